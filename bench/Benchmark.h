#pragma once

#include <functional>

// One figure of velmora-bench: printed as "name value unit".
struct Benchmark
{
    const char* name;
    const char* unit;
    std::function<double()> run;
};

// Time from a pool query to its success, over the delay of the answer that
// completes the quorum: how much the pool machinery itself adds.
double poolFinishRatio();

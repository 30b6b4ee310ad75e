#pragma once

#include <functional>

// One figure of velmora-bench: printed as "name value unit".
struct Benchmark
{
    const char* name;
    const char* unit;
    std::function<double()> run;
};

// Wall time of one exchange with the simulated logger over its reply window,
// in fast and in slow mode.
double exchangeRatioFast();
double exchangeRatioSlow();
// Process CPU time over wall time across 40 exchanges: a spinning wait is near 1.
double waitCpuFraction();
// The largest lateness of a 1 ms repeating timer during 40 exchanges.
double eventDelayMaxMs();
// The 21 queries of an extended-firmware read over 21 reply windows.
double readSequenceRatio();

// A full Read and a full Write of an extended-firmware multiuse logger through
// the real main window (offscreen, fast mode, clock included), over the reply
// windows they must wait; and the CPU time of the Read over its wall time.
double readWorkflowRatio();
double writeWorkflowRatio();
double readCpuFraction();

// Time from a pool query to its success, over the delay of the answer that
// completes the quorum: how much the pool machinery itself adds.
double poolFinishRatio();

// The real program, started with the offscreen platform in German, so that
// its own and Qt's translations are loaded: median time from process start to
// the first show of the main window, and the median peak resident memory at
// that moment.
double startupMs();
double startupRssMb();

#pragma once

#include <functional>

// Waits that let the event loop sleep until something happens, so that a
// figure never pays for, or hides behind, a loop that spins.
class BenchWait
{
public:
    // Until the condition holds, or the time is up; whether it holds.
    static bool lUntil(const std::function<bool()>& condition, int timeoutMs);
    // The events of the next milliseconds.
    static void lFor(int ms);
};

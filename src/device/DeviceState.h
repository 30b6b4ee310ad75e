#pragma once

// The states a logger reports to "x", by their codes: the one list the tool,
// its sequences and the simulator share. IDLE and FINISHED are the codes the
// firmware documents; RECORDING and DONE follow the same one-bit pattern.
#include <limits>

namespace DeviceState {
// Not asked yet, or the answer was no number. Any code a logger may answer,
// -1 included, is a state (one the tool may not know); only this one is not.
constexpr int NotRead = std::numeric_limits<int>::min();
constexpr int Idle = 2; // waiting for a configuration and a START
constexpr int Recording = 4; // started: measuring
constexpr int Done = 8; // stopped, reports seen: presents them as a drive
constexpr int Finished = 16; // stopped: the reports are waiting

// A recording or stopped logger is shown as it is: a configuration or a
// START would at best be refused. A code without a name here is left to the
// firmware to judge.
constexpr bool lIsReadOnly(int state)
{
    return state == Recording || state == Done || state == Finished;
}
}

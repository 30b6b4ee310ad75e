#pragma once

// velmora-cli's exit status. With several loggers the run ends with the worst
// of theirs: a usage error, then a logger holding other values than written,
// then a failure, then a logger left locked, then success.
namespace CliExit {
constexpr int Success = 0;
constexpr int DeviceFailure = 1;
constexpr int Usage = 2;
constexpr int Mismatch = 3;
constexpr int Locked = 4;

constexpr int lSeverity(int code)
{
    switch (code) {
    case Success:
        return 0;
    case Locked:
        return 1;
    case DeviceFailure:
        return 2;
    case Mismatch:
        return 3;
    default:
        return 4;
    }
}

constexpr int lWorst(int first, int second)
{
    return lSeverity(second) > lSeverity(first) ? second : first;
}
}

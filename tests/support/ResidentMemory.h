#pragma once

#include <QtGlobal>

// The resident memory of this process as the kernel counts it (Linux), for
// the guards that check a hostile input leaves memory flat.
//
//     ResidentMemory::lResetPeak();
//     showHostileText();
//     QVERIFY(ResidentMemory::lPeakGrowthKib() < 16 * 1024);
class ResidentMemory
{
public:
    // Starts a new peak at the present resident size; false where the kernel
    // does not allow it (the peak then counts from the start of the process).
    static bool lResetPeak();
    // The peak resident size since the last reset, or the start; -1 if unknown.
    static qint64 lPeakKib();
    // The resident size now; -1 if unknown.
    static qint64 lCurrentKib();
    // How far the peak rose above the resident size at the last reset.
    static qint64 lPeakGrowthKib();

private:
    static qint64 statusKib(const char* field);
    static qint64 residentAtReset;
};

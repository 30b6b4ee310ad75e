#include "ResidentMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

qint64 ResidentMemory::residentAtReset = -1;

bool ResidentMemory::lResetPeak()
{
    // Writing 5 to clear_refs sets the peak back to the present resident size.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
    clearRefs.close();
    residentAtReset = reset ? statusKib("VmRSS:") : statusKib("VmHWM:");
    return reset;
}

qint64 ResidentMemory::lPeakKib()
{
    return statusKib("VmHWM:");
}

qint64 ResidentMemory::lPeakGrowthKib()
{
    const qint64 peak = lPeakKib();
    if (peak < 0 || residentAtReset < 0)
        return -1;
    // The kernel brings its per-thread counts together now and then, so the
    // two figures may disagree by a few pages: no growth is no growth.
    return qMax<qint64>(0, peak - residentAtReset);
}

qint64 ResidentMemory::statusKib(const char* field)
{
    // A file of /proc reports no size, so it is read whole rather than line by line up to its "end".
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(field);
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 ResidentMemory::lCurrentKib()
{
    return statusKib("VmRSS:");
}

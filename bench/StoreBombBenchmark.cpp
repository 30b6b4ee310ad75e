#include "Benchmark.h"

#include "StoreBomb.h"
#include "storage/PresetStorage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {
constexpr int FileSize = 1000 * 1000;
constexpr quint32 GiB = 1u << 30;

// A field of /proc/self/status, in kB; -1 where there is none.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QRegularExpression line(
        QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(field)), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// Linux sets the peak back to the present resident size on "5".
bool resetPeakRss()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Peak resident growth, in MiB, of one load of the file; -1 when it cannot be measured.
double loadGrowthMb(const QString& fileName)
{
    // The peak is only noted when memory is unmapped, so a thread of an
    // earlier benchmark that gives pages back between the two readings can
    // leave the peak below the start: such a reading says nothing, try again.
    constexpr int Attempts = 5;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        PresetStorage store;
        if (!resetPeakRss())
            return -1.0;
        const qint64 before = statusKb("VmRSS");
        store.lLoad(fileName);
        const qint64 peak = statusKb("VmHWM");
        if (before < 0 || peak < 0)
            return -1.0;
        if (peak >= before)
            return (peak - before) / 1024.0;
    }
    qWarning("store_bomb_rss_mb: the peak stayed below the start in every attempt");
    return -1.0;
}
}

// Both claims: the honest one must be refused unread, the lying one stopped
// while inflating. The larger growth counts.
double storeBombRssMb()
{
    QTemporaryDir dir;
    const QString honest = dir.filePath(QStringLiteral("honest.vpr"));
    const QString lying = dir.filePath(QStringLiteral("lying.vpr"));
    for (const auto& file : { qMakePair(honest, GiB), qMakePair(lying, quint32(100)) }) {
        const QByteArray content = StoreBomb::lFileOfSize(file.second, FileSize);
        // Within a percent of the size the figure is named after.
        if (content.size() > FileSize || content.size() < FileSize * 99 / 100)
            return -1.0;
        QFile out(file.first);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return -1.0;
    }
    double worst = 0.0;
    for (const QString& file : { honest, lying }) {
        const double growth = loadGrowthMb(file);
        if (growth < 0)
            return -1.0;
        worst = std::max(worst, growth);
    }
    return worst;
}

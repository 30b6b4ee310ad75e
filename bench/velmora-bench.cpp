// Measures what the reply wait costs: how close an exchange stays to its
// reply window, how little CPU the wait burns and how promptly other events
// still run. Prints one "name value unit" line a figure.

#include "LoggerSimulator.h"
#include "VelmoraInterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

constexpr int RatioExchanges = 20;
constexpr int CpuExchanges = 40;

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s %.4f %s\n", name, value, unit);
    std::fflush(stdout);
}

// Wall time of one exchange divided by its window, averaged over a run.
double exchangeRatio(VelmoraInterface& link, bool fast)
{
    link.lSetFastMode(fast);
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < RatioExchanges; ++i)
        link.lSendCommand(QStringLiteral("Gs"));
    return double(wall.nsecsElapsed()) / 1e6 / (RatioExchanges * double(link.lReplyWindow()));
}

// A 1 ms timer runs beside the exchanges; its worst lateness tells how long
// the wait ever kept events from running.
struct EventProbe
{
    QTimer timer;
    QElapsedTimer sinceLast;
    double maxDelayMs = 0.0;

    EventProbe()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const double interval = double(sinceLast.nsecsElapsed()) / 1e6;
            sinceLast.restart();
            maxDelayMs = qMax(maxDelayMs, interval - 1.0);
        });
    }
    void start()
    {
        sinceLast.start();
        timer.start();
    }
};

const char* const ReadSequence[] = {"i", "#", "e", "i", "m", "g", "Gt", "Gs", "Gd", "Gl", "G0",
    "G1", "G2", "G4", "G3", "Go", "Gz", "Ga", "Gp", "z", "l"};

double readSequenceRatio(VelmoraInterface& link)
{
    link.lSetFastMode(true);
    const int queries = int(sizeof(ReadSequence) / sizeof(ReadSequence[0]));
    QElapsedTimer wall;
    wall.start();
    for (const char* command : ReadSequence)
        link.lSendCommand(QLatin1String(command));
    return double(wall.nsecsElapsed()) / 1e6 / (queries * double(link.lReplyWindow()));
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The figures are about the wait, not about log output.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    LoggerSimulator simulator;
    if (!simulator.lOpen()) {
        std::fprintf(stderr, "cannot open the simulated logger: %s\n", qPrintable(simulator.lErrorString()));
        return 1;
    }
    simulator.lModel().multiuse = true;

    VelmoraInterface link;
    if (!link.lConnect(simulator.lSlavePath())) {
        std::fprintf(stderr, "cannot connect to the simulated logger on %s\n", qPrintable(simulator.lSlavePath()));
        return 1;
    }

    print("exchange_ratio_fast", exchangeRatio(link, true), "ratio");
    print("exchange_ratio_slow", exchangeRatio(link, false), "ratio");

    link.lSetFastMode(true);
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < CpuExchanges; ++i)
        link.lSendCommand(QStringLiteral("Gs"));
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    print("wait_cpu_fraction", (processCpuSeconds() - cpuBefore) / wallSeconds, "fraction");

    // A second run with the probe, so that its thousand wake-ups a second are
    // not counted as CPU burnt by the wait.
    EventProbe probe;
    probe.start();
    for (int i = 0; i < CpuExchanges; ++i)
        link.lSendCommand(QStringLiteral("Gs"));
    probe.timer.stop();
    print("event_delay_max_ms", probe.maxDelayMs, "ms");

    print("read_sequence_ratio", readSequenceRatio(link), "ratio");
    link.lDisconnect();
    return 0;
}

#include "Benchmark.h"

#include "LoggerSimulator.h"
#include "device/VelmoraInterface.h"

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>
#include <memory>

namespace {
constexpr int RatioExchanges = 20;
constexpr int CpuExchanges = 40;

// The queries of a full read of an extended-firmware multiuse logger, in the
// read workflow's order.
const char* const ReadSequence[] = { "i", "#", "e", "i", "m", "g", "Gt", "Gs", "Gd", "Gl", "G0", "G1", "G2", "G4", "G3",
    "Go", "Gz", "Ga", "Gp", "z", "l" };

// One simulated logger and one connected link, shared by the device figures.
struct DeviceFixture
{
    LoggerSimulator simulator;
    VelmoraInterface link;
    bool ready = false;

    DeviceFixture()
    {
        if (!simulator.lOpen())
            return;
        simulator.lModel().multiuse = true;
        ready = link.lConnect(simulator.lSlavePath());
    }
};

VelmoraInterface* connectedLink()
{
    static DeviceFixture fixture;
    return fixture.ready ? &fixture.link : nullptr;
}

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double exchangesOverWindows(VelmoraInterface& link, int exchanges)
{
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < exchanges; ++i)
        link.lSendCommand(QStringLiteral("Gs"));
    return double(wall.nsecsElapsed()) / 1e6 / (exchanges * double(link.lReplyWindow()));
}

double exchangeRatio(bool fast)
{
    VelmoraInterface* link = connectedLink();
    if (!link)
        return qQNaN();
    link->lSetFastMode(fast);
    const double ratio = exchangesOverWindows(*link, RatioExchanges);
    link->lSetFastMode(true);
    return ratio;
}
}

double exchangeRatioFast()
{
    return exchangeRatio(true);
}

double exchangeRatioSlow()
{
    return exchangeRatio(false);
}

double waitCpuFraction()
{
    VelmoraInterface* link = connectedLink();
    if (!link)
        return qQNaN();
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    exchangesOverWindows(*link, CpuExchanges);
    return (processCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
}

double eventDelayMaxMs()
{
    VelmoraInterface* link = connectedLink();
    if (!link)
        return qQNaN();
    // A 1 ms timer runs beside the exchanges; its worst lateness is the
    // longest time the wait ever kept an event from running. It runs apart
    // from the CPU figure so that its own wake-ups are not counted there.
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QElapsedTimer sinceLast;
    double maxDelayMs = 0.0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        maxDelayMs = qMax(maxDelayMs, double(sinceLast.nsecsElapsed()) / 1e6 - 1.0);
        sinceLast.restart();
    });
    sinceLast.start();
    probe.start();
    exchangesOverWindows(*link, CpuExchanges);
    return maxDelayMs;
}

double readSequenceRatio()
{
    VelmoraInterface* link = connectedLink();
    if (!link)
        return qQNaN();
    const int queries = int(sizeof(ReadSequence) / sizeof(ReadSequence[0]));
    QElapsedTimer wall;
    wall.start();
    for (const char* command : ReadSequence)
        link->lSendCommand(QLatin1String(command));
    return double(wall.nsecsElapsed()) / 1e6 / (queries * double(link->lReplyWindow()));
}

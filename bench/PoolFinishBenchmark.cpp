/*
 * Measures how long a time query to seven loopback servers takes compared with the answer that
 * completes its quorum. The servers answer 10 ms apart, each round uses a new TimeManager, and the
 * median of seven rounds is returned.
 */
#include "Benchmark.h"

#include "SntpResponder.h"
#include "time/TimeManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int PoolSize = 7;
constexpr int StepMs = 10;
constexpr int Rounds = 7;
// The fifth answer completes the quorum of seven.
constexpr double QuorumDelayMs = 5 * StepMs;

// A failed round counts as infinite and sorts last, so the median stays finite with up to three
// failures in seven.
double oneRound(const QStringList& hosts, quint16 port)
{
    TimeManager manager;
    manager.lSetServerPort(port);
    QEventLoop loop;
    QObject::connect(&manager, &TimeManager::sQuerySuccesful, &loop, &QEventLoop::quit);
    QObject::connect(&manager, &TimeManager::sQueryTimeout, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);

    QElapsedTimer clock;
    clock.start();
    manager.lQueryServerPool(hosts);
    loop.exec();
    const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    return manager.lIsQuerySuccessful() ? elapsedMs : qInf();
}
}

double poolFinishRatio()
{
    std::vector<std::unique_ptr<SntpResponder>> responders;
    QList<SntpResponder*> pool;
    QStringList hosts;
    for (int i = 0; i < PoolSize; ++i) {
        responders.push_back(std::make_unique<SntpResponder>());
        // Delays run from 10 to 70 ms, the fifth being 50 ms; a round of 60 ms thus gives a ratio
        // of 1.2.
        responders.back()->setReplyDelay((i + 1) * StepMs);
        pool.append(responders.back().get());
    }
    if (!SntpResponder::listenPool(pool))
        return qQNaN();
    for (SntpResponder* responder : pool)
        hosts.append(responder->address().toString());

    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round)
        ratios.push_back(oneRound(hosts, pool.first()->port()) / QuorumDelayMs);
    std::nth_element(ratios.begin(), ratios.begin() + Rounds / 2, ratios.end());
    return ratios[Rounds / 2];
}

#include "Benchmark.h"

#include "SntpResponder.h"
#include "time/TimeManager.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int PoolSize = 7;
constexpr int WrongServers = 3;
constexpr int StepMs = 10;
constexpr int Rounds = 7;
constexpr qint64 HourMs = 3600 * 1000;
// The reference may be off by the round trip's asymmetry, far below the hour
// the wrong servers are off.
constexpr qint64 TrueTimeSlackMs = 1000;

// The time from the query to the pool's decision, or a negative number when
// the decision was not the true time.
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
    if (!manager.lIsQuerySuccessful()) {
        qCritical().noquote() << "pool_majority_ms: the pool failed:" << manager.lFailureReason();
        return -1;
    }
    const qint64 offMs = manager.lReferenceTime().toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    if (qAbs(offMs) > TrueTimeSlackMs) {
        qCritical().noquote() << "pool_majority_ms: the reference is" << offMs << "ms off the true time";
        return -1;
    }
    return elapsedMs;
}
}

// Three servers an hour ahead answer first; the four right ones after them.
double poolMajorityMs()
{
    std::vector<std::unique_ptr<SntpResponder>> responders;
    QList<SntpResponder*> pool;
    QStringList hosts;
    for (int i = 0; i < PoolSize; ++i) {
        responders.push_back(std::make_unique<SntpResponder>());
        responders.back()->setReplyDelay((i + 1) * StepMs);
        if (i < WrongServers)
            responders.back()->setClockAhead(HourMs);
        pool.append(responders.back().get());
    }
    if (!SntpResponder::listenPool(pool)) {
        qCritical() << "pool_majority_ms: no loopback servers";
        return qQNaN();
    }
    for (SntpResponder* responder : pool)
        hosts.append(responder->address().toString());

    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        const double ms = oneRound(hosts, pool.first()->port());
        if (ms < 0)
            return qQNaN();
        times.push_back(ms);
    }
    std::nth_element(times.begin(), times.begin() + Rounds / 2, times.end());
    return times[Rounds / 2];
}

/*
 * Passes the chosen servers on to a borrowed time manager as queries and reads the outcome back
 * from it. The object itself keeps just two things, whether a server is wanted and which pool
 * hosts were asked; the offset, the stratum and the query state stay with the manager, so a
 * snapshot shows its state at the moment of the call. A query is announced by signal before the
 * manager is told to start it.
 */
#include "session/ReferenceTime.h"

#include "session/ToolSettings.h"
#include "time/TimeManager.h"

#include <QEventLoop>
#include <QTimer>

const QStringList ReferenceTime::DefaultHosts = {
    QStringLiteral("time.cloudflare.com"),
    QStringLiteral("ptbtime1.ptb.de"),
    QStringLiteral("ntp1.inrim.it"),
    QStringLiteral("0.pool.ntp.org"),
    QStringLiteral("1.pool.ntp.org"),
    QStringLiteral("0.cn.pool.ntp.org"),
    QStringLiteral("1.cn.pool.ntp.org"),
};

ReferenceTime::ReferenceTime(TimeManager& manager, QObject* parent)
    : QObject(parent)
    , manager(manager)
{
}

QString ReferenceTime::lHostOf(const QString& entry)
{
    return entry.section(QLatin1Char(' '), 0, 0);
}

QStringList ReferenceTime::lHostsOf(const QStringList& entries)
{
    QStringList hosts;
    for (const QString& entry : entries)
        hosts.append(lHostOf(entry));
    return hosts;
}

QString ReferenceTime::lSelectedHost(const QString& storedHost, const QStringList& entries)
{
    // An unknown host gives -1, raised to 0 for the first entry, and value() turns an empty list
    // into an empty string. With "a (Recommended)" and "b" offered, a stored "b" finds index 1,
    // while a stored "a" equals no whole entry and still ends as "a" through index 0.
    const int index = entries.indexOf(storedHost);
    return lHostOf(entries.value(qMax(index, 0)));
}

ReferenceTime::Query ReferenceTime::lApply(const ToolSettings& settings, const QStringList& entries)
{
    return lApply(settings.lIsTimeConfigEnabled(), settings.lUseServerPool(),
        lSelectedHost(settings.lTimeServer(), entries), entries);
}

ReferenceTime::Query ReferenceTime::lApply(
    bool timeConfigEnabled, bool pool, const QString& singleHost, const QStringList& entries)
{
    // Set ahead of the early returns: switching off takes effect although the manager keeps its
    // offset, and switching on again takes that offset up even when no query is started.
    serverWanted = timeConfigEnabled;
    if (!timeConfigEnabled)
        return Query::None;
    if (pool) {
        poolHosts = lHostsOf(entries);
        emit sQueryStarted(Query::Pool, QString());
        manager.lQueryServerPool(poolHosts);
        return Query::Pool;
    }
    if (singleHost == manager.lServerName())
        return Query::AlreadyAsked;
    lQueryHost(singleHost);
    return Query::SingleServer;
}

void ReferenceTime::lQueryHost(const QString& host)
{
    serverWanted = true;
    poolHosts.clear();
    emit sQueryStarted(Query::SingleServer, host);
    manager.lQuerySingleServer(host);
}

void ReferenceTime::lUseComputerClock()
{
    serverWanted = false;
}

bool ReferenceTime::lWaitForOutcome(int timeoutMs)
{
    // With no query running, no signal would come to end the loop, and the call would last the
    // full timeout.
    if (manager.lIsQuerying()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(&manager, &TimeManager::sQuerySuccesful, &loop, &QEventLoop::quit);
        connect(&manager, &TimeManager::sQueryTimeout, &loop, &QEventLoop::quit);
        deadline.start(timeoutMs);
        loop.exec();
    }
    // After the deadline the query may still be running, which counts as no success; it is not
    // cancelled here.
    return !manager.lIsQuerying() && manager.lIsQuerySuccessful();
}

// An answer once adopted stays the reference, carried forward, when a later
// query fails: the time manager's clock keeps it, and so does the snapshot.
bool ReferenceTime::lIsFromServer() const
{
    return serverWanted && manager.lReferenceOffsetMs().has_value();
}

QString ReferenceTime::lServerName() const
{
    return manager.lIsPoolMode() ? poolHosts.join(QStringLiteral(", ")) : manager.lServerName();
}

ReferenceSnapshot ReferenceTime::lSnapshot() const
{
    ReferenceSnapshot snapshot;
    if (!lIsFromServer())
        return snapshot;
    // lIsFromServer has checked that the offset exists, so it can be dereferenced.
    snapshot.offsetMs = *manager.lReferenceOffsetMs();
    snapshot.source.fromServer = true;
    snapshot.source.server = lServerName();
    snapshot.source.stratum = manager.lReferenceStratum();
    snapshot.source.offsetMs = snapshot.offsetMs;
    return snapshot;
}

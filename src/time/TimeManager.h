#pragma once

#include "time/ClockFunction.h"
#include "time/TimeKeeper.h"
#include "time/TimePoolWorker.h"
#include "time/TimeZoneEntry.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

// Keeps the application's reference time: a running clock that starts as the
// computer's clock and is set from NTP answers, either from one server or from
// a pool of servers with a quorum, whose median answer is taken. Also holds the
// fixed time-zone table and the lookups that match a logger's clock or offset
// to a zone.
class TimeManager : public QObject
{
    Q_OBJECT

public:
    explicit TimeManager(QObject* parent = nullptr);
    ~TimeManager() override;

    void lQuerySingleServer(const QString& host);
    void lQueryServerPool(const QStringList& hosts);
    // The NTP port of the servers asked from now on; tests and the demo use
    // loopback servers on unprivileged ports.
    void lSetServerPort(quint16 port);
    // Shorter intervals for tests, from the next query on.
    void lSetQueryTimings(int requestIntervalMs, int queryTimeoutMs);
    // The computer's clock as the queries read it; given before the first
    // query, as the reference restarts from it.
    void lSetClock(const ClockFunction& clock);

    bool lIsQuerying() const;
    bool lIsQuerySuccessful() const;
    bool lIsQueryTimedOut() const;
    bool lIsPoolMode() const;
    QString lServerName() const;

    QDateTime lReferenceTime() const;
    QDateTime lReferenceTimeLocal() const;
    // The answer the reference was last set from, for the configuration
    // records: its stratum (of a pool, the highest among the answers its
    // median was taken from) and the reference minus the computer's clock
    // when it was adopted. Empty before any query succeeded.
    std::optional<int> lReferenceStratum() const;
    std::optional<qint64> lReferenceOffsetMs() const;

    const QVector<TimeZoneEntry>& lTimeZones() const;
    TimeZoneEntry lTimeZoneForOffset(int seconds) const;
    TimeZoneEntry lTimeZoneForDate(const QDate& date, const QTime& time) const;
    TimeZoneEntry lTimeZoneByName(const QString& name) const;

signals:
    void sQuerySuccesful();
    void sQueryTimeout();

private slots:
    void plOnSingleWorkerReply(const QDateTime& time);
    void plOnSingleWorkerTimeout();
    void plOnPoolWorkerReply(const QDateTime& time);
    void plOnPoolWorkerTimeout();

private:
    void fillTimeZones();
    void discardPoolWorkers();
    void adoptMedianAnswer();
    void finishPool();
    void finishQuery(bool succeeded);

    QString serverName;
    int poolSize = 0;
    // Each answer of the running pool query as its server's clock minus ours
    // when it arrived, so that answers that came at different moments compare.
    QVector<qint64> answerOffsets;
    QVector<int> answerStrata;
    std::optional<int> referenceStratum;
    std::optional<qint64> referenceOffsetMs;
    // Pool workers that have neither answered nor given up yet.
    int pendingWorkers = 0;
    TimePoolWorker singleWorker;
    TimeKeeper referenceClock;
    QVector<TimeZoneEntry> timeZones;
    std::vector<std::unique_ptr<TimePoolWorker>> poolWorkers;
    bool querying = false;
    bool success = false;
    bool timedOut = false;
    bool poolMode = false;
    quint16 serverPort = TimePoolWorker::DefaultServerPort;
    int requestIntervalMs = TimePoolWorker::DefaultRequestIntervalMs;
    int queryTimeoutMs = TimePoolWorker::DefaultQueryTimeoutMs;
    ClockFunction clock = systemClockMSecs;
    // Ends the pool query when its workers' time is up.
    QTimer poolDeadline;
};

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
// a pool of servers with a quorum. A pool's answer is the median of the
// largest group of answers that agree within a second, and only when that
// group is a majority of the answers; otherwise the query fails and the
// reference stays as it was. Also holds the fixed time-zone table and the
// lookups that match a logger's clock or offset to a zone.
class TimeManager : public QObject
{
    Q_OBJECT

public:
    // Why the last query failed.
    enum class Failure
    {
        None, // it succeeded, runs, or none was made
        NoAnswer, // no answer, or too few for the pool's quorum
        ServersDisagree, // the pool's answers have no majority that agrees
    };
    Q_ENUM(Failure)

    // Answers that differ by no more than this agree.
    static constexpr qint64 AgreementMs = 1000;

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
    Failure lFailure() const;
    // The failure in a sentence for the user; empty when there is none.
    QString lFailureReason() const;

    QDateTime lReferenceTime() const;
    QDateTime lReferenceTimeLocal() const;
    // The answer the reference was last set from, for the configuration
    // records: its stratum (of a pool, the highest in the group of answers
    // that agreed) and the reference minus the computer's clock when it was
    // adopted. Empty before any query succeeded.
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
    struct Answer
    {
        // The server's clock minus ours when the answer arrived, so that
        // answers that came at different moments compare.
        qint64 offsetMs = 0;
        int stratum = 0;
    };

    void fillTimeZones();
    void discardPoolWorkers();
    void cancelPoolWorkers();
    QVector<Answer> agreeingAnswers() const;
    void adoptAnswer(const QVector<Answer>& group);
    void finishPool();
    void finishQuery(Failure failure);

    QString serverName;
    int poolSize = 0;
    // The answers of the running pool query, in the order they came.
    QVector<Answer> answers;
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
    Failure failure = Failure::None;
    quint16 serverPort = TimePoolWorker::DefaultServerPort;
    int requestIntervalMs = TimePoolWorker::DefaultRequestIntervalMs;
    int queryTimeoutMs = TimePoolWorker::DefaultQueryTimeoutMs;
    ClockFunction clock = systemClockMSecs;
    // Ends the pool query when its workers' time is up.
    QTimer poolDeadline;
};

#include "time/TimeManager.h"

#include "common/LogText.h"

#include <QDebug>

#include <algorithm>

namespace {
// Seven hosts finish early at the fifth answer and succeed at the deadline
// with three; whatever the number of hosts, no answer is never a success.
int earlyQuorum(int hosts)
{
    return std::max(1, hosts * 3 / 4);
}

int deadlineQuorum(int hosts)
{
    return std::max(1, hosts / 2);
}

// With an even count, the mean of the middle two.
qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values.at(middle);
    return (values.at(middle - 1) + values.at(middle)) / 2;
}

QString logTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}
}

TimeManager::TimeManager(QObject* parent)
    : QObject(parent)
{
    referenceClock.lSetRunning(true);
    fillTimeZones();
    connect(&singleWorker, &TimePoolWorker::sQuerySuccesful, this, &TimeManager::plOnSingleWorkerReply);
    connect(&singleWorker, &TimePoolWorker::sQueryTimeout, this, &TimeManager::plOnSingleWorkerTimeout);
    poolDeadline.setSingleShot(true);
    poolDeadline.setTimerType(Qt::PreciseTimer);
    connect(&poolDeadline, &QTimer::timeout, this, &TimeManager::finishPool);
}

TimeManager::~TimeManager()
{
    poolWorkers.clear();
}

void TimeManager::lQuerySingleServer(const QString& host)
{
    // A pool query still running must not finish this one with its answers.
    discardPoolWorkers();
    serverName = host;
    success = false;
    timedOut = false;
    querying = true;
    poolMode = false;
    qDebug().noquote().nospace() << "Querying " << LogText::escaped(host);
    singleWorker.lQuery(host);
}

void TimeManager::lQueryServerPool(const QStringList& hosts)
{
    singleWorker.lCancel();
    discardPoolWorkers();
    answerOffsets.clear();
    answerStrata.clear();
    poolSize = hosts.size();
    pendingWorkers = poolSize;
    serverName.clear();
    querying = true;
    success = false;
    timedOut = false;
    poolMode = true;
    if (hosts.isEmpty()) {
        qDebug() << "No time servers to ask.";
        finishPool();
        return;
    }
    for (const QString& host : hosts) {
        auto worker = std::make_unique<TimePoolWorker>(serverPort, requestIntervalMs, queryTimeoutMs);
        worker->lSetClock(clock);
        connect(worker.get(), &TimePoolWorker::sQuerySuccesful, this, &TimeManager::plOnPoolWorkerReply);
        connect(worker.get(), &TimePoolWorker::sQueryTimeout, this, &TimeManager::plOnPoolWorkerTimeout);
        worker->lQuery(host);
        poolWorkers.push_back(std::move(worker));
    }
    poolDeadline.start(queryTimeoutMs);
}

void TimeManager::lSetServerPort(quint16 port)
{
    serverPort = port;
    singleWorker.lSetServerPort(port);
}

void TimeManager::lSetQueryTimings(int newRequestIntervalMs, int newQueryTimeoutMs)
{
    requestIntervalMs = newRequestIntervalMs;
    queryTimeoutMs = newQueryTimeoutMs;
    singleWorker.lSetTimings(newRequestIntervalMs, newQueryTimeoutMs);
}

void TimeManager::lSetClock(const ClockFunction& newClock)
{
    clock = newClock;
    singleWorker.lSetClock(newClock);
    referenceClock.lSetClock(newClock);
    referenceClock.lSetTime(QDateTime::fromMSecsSinceEpoch(newClock()));
}

bool TimeManager::lIsQuerying() const
{
    return querying;
}

bool TimeManager::lIsQuerySuccessful() const
{
    return success;
}

bool TimeManager::lIsQueryTimedOut() const
{
    return timedOut;
}

bool TimeManager::lIsPoolMode() const
{
    return poolMode;
}

QString TimeManager::lServerName() const
{
    return serverName;
}

QDateTime TimeManager::lReferenceTime() const
{
    return referenceClock.lTimeUtc();
}

std::optional<int> TimeManager::lReferenceStratum() const
{
    return referenceStratum;
}

std::optional<qint64> TimeManager::lReferenceOffsetMs() const
{
    return referenceOffsetMs;
}

QDateTime TimeManager::lReferenceTimeLocal() const
{
    return referenceClock.lTime().toLocalTime();
}

void TimeManager::plOnSingleWorkerReply(const QDateTime& time)
{
    if (!querying || poolMode)
        return;
    referenceClock.lSetTime(time);
    referenceStratum = singleWorker.lLastStratum();
    referenceOffsetMs = time.toMSecsSinceEpoch() - clock();
    finishQuery(true);
}

void TimeManager::plOnSingleWorkerTimeout()
{
    if (!querying || poolMode)
        return;
    finishQuery(false);
}

void TimeManager::plOnPoolWorkerReply(const QDateTime& time)
{
    if (!querying || !poolMode)
        return;
    answerOffsets.append(time.toMSecsSinceEpoch() - clock());
    const auto* worker = qobject_cast<const TimePoolWorker*>(sender());
    answerStrata.append(worker ? worker->lLastStratum() : 0);
    --pendingWorkers;
    if (answerOffsets.size() >= earlyQuorum(poolSize)) {
        poolDeadline.stop();
        adoptMedianAnswer();
        qDebug().noquote() << "75% of answers. Finishing pool query:" << logTime(lReferenceTime());
        finishQuery(true);
        return;
    }
    if (pendingWorkers == 0)
        finishPool();
}

// A worker gives up at the query's deadline, or earlier when every address of
// its host refused us. An early one is only a server without an answer: were
// it the pool's timeout, one server's kiss-o'-death would fail the whole
// query before the others could answer. The pool is decided at its deadline,
// or as soon as no worker is left that could still answer.
void TimeManager::plOnPoolWorkerTimeout()
{
    if (!querying || !poolMode)
        return;
    --pendingWorkers;
    if (pendingWorkers == 0)
        finishPool();
}

// The median of the answers, carried forward to this moment: one server far
// off among good ones cannot move it.
void TimeManager::adoptMedianAnswer()
{
    const qint64 offset = median(answerOffsets);
    const QDateTime reference = QDateTime::fromMSecsSinceEpoch(clock() + offset);
    referenceOffsetMs = offset;
    referenceStratum = *std::max_element(answerStrata.cbegin(), answerStrata.cend());
    qDebug().noquote().nospace() << "Updating time to " << logTime(reference);
    referenceClock.lSetTime(reference);
}

void TimeManager::finishPool()
{
    if (!querying || !poolMode)
        return;
    poolDeadline.stop();
    if (answerOffsets.size() < deadlineQuorum(poolSize)) {
        qDebug() << "Pool query timeout.";
        finishQuery(false);
        return;
    }
    adoptMedianAnswer();
    qDebug().noquote() << "Timeout but 50% answers. Finishing pool query:" << logTime(lReferenceTime());
    finishQuery(true);
}

void TimeManager::discardPoolWorkers()
{
    poolDeadline.stop();
    // A new query may be started from a slot connected to this manager's
    // signals, that is from inside an old worker's own reply handling: cut the
    // old workers off and silence them at once, but delete them only once that
    // handling is over.
    for (auto& worker : poolWorkers) {
        disconnect(worker.get(), nullptr, this, nullptr);
        worker->lCancel();
        worker.release()->deleteLater();
    }
    poolWorkers.clear();
}

void TimeManager::finishQuery(bool succeeded)
{
    querying = false;
    success = succeeded;
    timedOut = !succeeded;
    if (succeeded)
        emit sQuerySuccesful();
    else
        emit sQueryTimeout();
}

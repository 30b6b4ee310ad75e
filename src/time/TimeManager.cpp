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
    failure = Failure::None;
    querying = true;
    poolMode = false;
    qDebug().noquote().nospace() << "Querying " << LogText::escaped(host);
    singleWorker.lQuery(host);
}

void TimeManager::lQueryServerPool(const QStringList& hosts)
{
    singleWorker.lCancel();
    discardPoolWorkers();
    answers.clear();
    poolSize = hosts.size();
    pendingWorkers = poolSize;
    serverName.clear();
    querying = true;
    success = false;
    timedOut = false;
    failure = Failure::None;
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

TimeManager::Failure TimeManager::lFailure() const
{
    return failure;
}

QString TimeManager::lFailureReason() const
{
    switch (failure) {
    case Failure::None:
        break;
    case Failure::NoAnswer:
        return tr("No time server answered");
    case Failure::ServersDisagree:
        return tr("The time servers disagree");
    }
    return QString();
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
    finishQuery(Failure::None);
}

void TimeManager::plOnSingleWorkerTimeout()
{
    if (!querying || poolMode)
        return;
    finishQuery(Failure::NoAnswer);
}

// The pool decides before its deadline once it has its early quorum and the
// answers that agree are a majority that the answers still to come could not
// overturn, whatever they say. Two fast servers an hour ahead among five are
// then not the time: they are two of the answers in, but not a majority of
// five.
void TimeManager::plOnPoolWorkerReply(const QDateTime& time)
{
    if (!querying || !poolMode)
        return;
    const auto* worker = qobject_cast<const TimePoolWorker*>(sender());
    answers.append({ time.toMSecsSinceEpoch() - clock(), worker ? worker->lLastStratum() : 0 });
    --pendingWorkers;
    if (answers.size() >= earlyQuorum(poolSize)) {
        const QVector<Answer> group = agreeingAnswers();
        if (2 * group.size() > answers.size() + pendingWorkers) {
            poolDeadline.stop();
            adoptAnswer(group);
            qDebug().noquote() << "75% of answers. Finishing pool query:" << logTime(lReferenceTime());
            finishQuery(Failure::None);
            return;
        }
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

// The largest group of answers that agree, all within AgreementMs of each
// other, in the order of their offsets; of groups as large, the one spread
// least, and of those the one furthest behind.
QVector<TimeManager::Answer> TimeManager::agreeingAnswers() const
{
    QVector<Answer> sorted = answers;
    std::sort(sorted.begin(), sorted.end(), [](const Answer& a, const Answer& b) { return a.offsetMs < b.offsetMs; });
    int bestFirst = 0;
    int bestCount = 0;
    qint64 bestSpread = 0;
    int last = 0;
    for (int first = 0; first < sorted.size(); ++first) {
        last = std::max(last, first);
        while (last + 1 < sorted.size() && sorted.at(last + 1).offsetMs - sorted.at(first).offsetMs <= AgreementMs)
            ++last;
        const int count = last - first + 1;
        const qint64 spread = sorted.at(last).offsetMs - sorted.at(first).offsetMs;
        if (count > bestCount || (count == bestCount && spread < bestSpread)) {
            bestFirst = first;
            bestCount = count;
            bestSpread = spread;
        }
    }
    return sorted.mid(bestFirst, bestCount);
}

// The median answer of the group, carried forward to this moment; of an even
// number, the later of the middle two rather than their mean, so that the
// reference is a time one of the servers gave.
void TimeManager::adoptAnswer(const QVector<Answer>& group)
{
    const Answer& median = group.at(group.size() / 2);
    const QDateTime reference = QDateTime::fromMSecsSinceEpoch(clock() + median.offsetMs);
    referenceOffsetMs = median.offsetMs;
    int stratum = 0;
    for (const Answer& answer : group)
        stratum = std::max(stratum, answer.stratum);
    referenceStratum = stratum;
    qDebug().noquote().nospace() << "Updating time to " << logTime(reference);
    referenceClock.lSetTime(reference);
}

void TimeManager::finishPool()
{
    if (!querying || !poolMode)
        return;
    poolDeadline.stop();
    if (answers.size() < deadlineQuorum(poolSize)) {
        qDebug() << "Pool query timeout.";
        finishQuery(Failure::NoAnswer);
        return;
    }
    const QVector<Answer> group = agreeingAnswers();
    if (2 * group.size() <= answers.size()) {
        qDebug().noquote().nospace() << "The time servers disagree: of " << answers.size() << " answers, at most "
                                     << group.size() << " agree.";
        finishQuery(Failure::ServersDisagree);
        return;
    }
    adoptAnswer(group);
    qDebug().noquote() << "Timeout but 50% answers. Finishing pool query:" << logTime(lReferenceTime());
    finishQuery(Failure::None);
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

// Once the pool is decided, the servers that have not answered yet are asked
// no more: their answers would change nothing.
void TimeManager::cancelPoolWorkers()
{
    for (auto& worker : poolWorkers)
        worker->lCancel();
}

void TimeManager::finishQuery(Failure outcome)
{
    if (poolMode)
        cancelPoolWorkers();
    querying = false;
    failure = outcome;
    success = outcome == Failure::None;
    timedOut = !success;
    if (success)
        emit sQuerySuccesful();
    else
        emit sQueryTimeout();
}

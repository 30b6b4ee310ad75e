#include "TimeManager.h"

#include <QDebug>

TimeManager::TimeManager(QObject* parent)
    : QObject(parent)
{
    referenceClock.lSetRunning(true);
    fillTimeZones();
    connect(&singleWorker, &TimePoolWorker::sQuerySuccesful, this, &TimeManager::plOnSingleWorkerReply);
    connect(&singleWorker, &TimePoolWorker::sQueryTimeout, this, &TimeManager::plOnSingleWorkerTimeout);
}

TimeManager::~TimeManager()
{
    poolWorkers.clear();
}

void TimeManager::lQuerySingleServer(const QString& host)
{
    serverName = host;
    success = false;
    timedOut = false;
    querying = true;
    poolMode = false;
    qDebug().noquote().nospace() << "Querying " << host;
    singleWorker.lQuery(host);
}

void TimeManager::lQueryServerPool(const QStringList& hosts)
{
    discardPoolWorkers();
    answerCount = 0;
    poolSize = hosts.size();
    serverName.clear();
    querying = true;
    success = false;
    timedOut = false;
    poolMode = true;
    for (const QString& host : hosts) {
        auto worker = std::make_unique<TimePoolWorker>(serverPort);
        connect(worker.get(), &TimePoolWorker::sQuerySuccesful, this, &TimeManager::plOnPoolWorkerReply);
        connect(worker.get(), &TimePoolWorker::sQueryTimeout, this, &TimeManager::plOnPoolWorkerTimeout);
        worker->lQuery(host);
        poolWorkers.push_back(std::move(worker));
    }
}

void TimeManager::lSetServerPort(quint16 port)
{
    serverPort = port;
    singleWorker.lSetServerPort(port);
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

QDateTime TimeManager::lReferenceTimeLocal() const
{
    return referenceClock.lTime().toLocalTime();
}

void TimeManager::plOnSingleWorkerReply(const QDateTime& time)
{
    referenceClock.lSetTime(time);
    finishQuery(true);
}

void TimeManager::plOnSingleWorkerTimeout()
{
    finishQuery(false);
}

void TimeManager::plOnPoolWorkerReply(const QDateTime& time)
{
    if (!querying)
        return;
    const int earlierAnswers = answerCount++;
    // The latest answer wins: a pool server that lags behind the others must
    // not pull the reference back.
    if (earlierAnswers == 0 || time.toSecsSinceEpoch() > referenceClock.lTimeUtc().toSecsSinceEpoch()) {
        qDebug().noquote().nospace() << "Updating time to " << time.toUTC().toString(Qt::ISODateWithMs);
        referenceClock.lSetTime(time);
    }
    if (answerCount >= poolSize * 3 / 4) {
        qDebug().noquote() << "75% of answers. Finishing pool query:" << lReferenceTime().toString(Qt::ISODateWithMs);
        finishQuery(true);
    }
}

void TimeManager::plOnPoolWorkerTimeout()
{
    if (!querying)
        return;
    // All pool workers started together, so the first timeout decides the query.
    if (answerCount < poolSize / 2) {
        qDebug() << "Pool query timeout.";
        finishQuery(false);
        return;
    }
    qDebug().noquote() << "Timeout but 50% answers. Finishing pool query:"
                       << lReferenceTime().toString(Qt::ISODateWithMs);
    finishQuery(true);
}

void TimeManager::discardPoolWorkers()
{
    // A new pool query may be started from a slot connected to this manager's
    // signals, that is from inside an old worker's own reply handling: cut the
    // old workers off at once but delete them only once that handling is over.
    for (auto& worker : poolWorkers) {
        disconnect(worker.get(), nullptr, this, nullptr);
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

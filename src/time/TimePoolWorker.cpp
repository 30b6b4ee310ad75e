#include "TimePoolWorker.h"

#include <QDebug>

namespace {
constexpr int ServerMode = 4;
constexpr int AlarmLeap = 3;
constexpr int MaxStratum = 15;
}

TimePoolWorker::TimePoolWorker(quint16 serverPort, int requestIntervalMs, int queryTimeoutMs, QObject* parent)
    : QObject(parent)
    , serverPort(serverPort)
    , requestIntervalMs(requestIntervalMs)
    , queryTimeoutMs(queryTimeoutMs)
{
    // A coarse timer may fire up to 5 % early, which would cut the query short by half a second.
    timeoutTimer.setTimerType(Qt::PreciseTimer);
    connect(&requestTimer, &QTimer::timeout, this, &TimePoolWorker::plEmitNtpRequest);
    connect(&timeoutTimer, &QTimer::timeout, this, &TimePoolWorker::plTimeout);
    connect(&client, &NtpClient::replyReceived, this, &TimePoolWorker::plOnNtpReply);
}

void TimePoolWorker::lQuery(const QString& host)
{
    // A query that replaces a running one must not ask, or hear, the old
    // server: the old lookup's result is recognised by its id and dropped. It is
    // not aborted, as Qt 5.15 then never frees the receiver it holds for it.
    requestTimer.stop();
    hostName = host;
    sentTimestamps.clear();
    qDebug().noquote() << "[PoolWorker] Querying:" << host;
    lookupId = QHostInfo::lookupHost(host, this, &TimePoolWorker::plOnServerInfo);
    timeoutTimer.start(queryTimeoutMs);
}

void TimePoolWorker::lSetServerPort(quint16 port)
{
    serverPort = port;
}

void TimePoolWorker::plOnServerInfo(const QHostInfo& host)
{
    // The lookup of a query that was replaced.
    if (host.lookupId() != lookupId)
        return;
    lookupId = NoLookup;
    if (!isQuerying() || host.error() != QHostInfo::NoError || host.addresses().isEmpty())
        return;
    serverAddress = host.addresses().constFirst();
    qDebug().noquote() << "[PoolWorker] Got HostInfo:" << serverAddress.toString();
    requestTimer.start(requestIntervalMs);
    plEmitNtpRequest();
}

void TimePoolWorker::plEmitNtpRequest()
{
    qDebug().noquote() << "[PoolWorker] Emitting NTP request against" << serverAddress.toString();
    quint64 transmitTimestamp = 0;
    if (client.sendRequest(serverAddress, serverPort, &transmitTimestamp))
        sentTimestamps.append(transmitTimestamp);
}

void TimePoolWorker::plOnNtpReply(const QHostAddress& address, quint16 port, const NtpReply& reply)
{
    if (!isQuerying())
        return;
    const QString refusal = refusalReason(address, port, reply);
    if (!refusal.isEmpty()) {
        qDebug().noquote() << "[PoolWorker] Ignoring NTP reply:" << refusal;
        return;
    }
    requestTimer.stop();
    timeoutTimer.stop();
    const QDateTime time = reply.transmitTime();
    qDebug().noquote() << "[PoolWorker] Got NTP reply:" << time.toUTC().toString(Qt::ISODateWithMs);
    emit sQuerySuccesful(time);
}

void TimePoolWorker::plTimeout()
{
    requestTimer.stop();
    timeoutTimer.stop();
    qDebug().noquote() << "[PoolWorker] Timeout for" << hostName;
    emit sQueryTimeout();
}

bool TimePoolWorker::isQuerying() const
{
    return timeoutTimer.isActive();
}

// Anyone who can guess the client's port can send it a datagram, and a server
// that is not synchronised should not set anyone's clock: a reply counts only
// when it comes from the server asked, is a server-mode answer of a version we
// speak from a synchronised server and echoes one of our own requests.
QString TimePoolWorker::refusalReason(const QHostAddress& address, quint16 port, const NtpReply& reply) const
{
    if (!address.isEqual(serverAddress, QHostAddress::TolerantConversion) || port != serverPort)
        return QStringLiteral("from %1 port %2, not the server").arg(address.toString()).arg(port);
    if (reply.mode() != ServerMode)
        return QStringLiteral("mode %1").arg(reply.mode());
    if (reply.versionNumber() < 3 || reply.versionNumber() > 4)
        return QStringLiteral("version %1").arg(reply.versionNumber());
    if (reply.stratum() < 1 || reply.stratum() > MaxStratum)
        return QStringLiteral("stratum %1").arg(reply.stratum());
    if (reply.leapIndicator() == AlarmLeap)
        return QStringLiteral("server not synchronised");
    if (reply.transmitTimestamp() == 0)
        return QStringLiteral("no transmit time");
    if (!sentTimestamps.contains(reply.originTimestamp()))
        return QStringLiteral("origin matches no request of this query");
    return QString();
}

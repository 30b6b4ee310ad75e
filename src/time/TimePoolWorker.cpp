#include "time/TimePoolWorker.h"

#include "common/LogText.h"
#include "time/BuildDate.h"
#include "time/NtpPacket.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {
constexpr int MaxStratum = 15;
constexpr int KissStratum = 0;

// The kiss codes that tell a client to stop asking: access denied, access
// restricted, rate exceeded.
const QStringList StopCodes = { QStringLiteral("DENY"), QStringLiteral("RSTR"), QStringLiteral("RATE") };

QString logTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Addresses come from the resolver and from datagrams: outside input.
QString logAddress(const QHostAddress& address)
{
    return LogText::escaped(address.toString());
}
}

TimePoolWorker::TimePoolWorker(quint16 serverPort, int requestIntervalMs, int queryTimeoutMs, QObject* parent)
    : QObject(parent)
    , serverPort(serverPort)
    , requestIntervalMs(requestIntervalMs)
    , queryTimeoutMs(queryTimeoutMs)
{
    // A coarse timer may fire up to 5 % early, which would cut the query short by half a second.
    timeoutTimer.setTimerType(Qt::PreciseTimer);
    requestTimer.setSingleShot(true);
    turnTimer.setSingleShot(true);
    turnTimer.setTimerType(Qt::PreciseTimer);
    connect(&requestTimer, &QTimer::timeout, this, &TimePoolWorker::plEmitNtpRequest);
    connect(&turnTimer, &QTimer::timeout, this, &TimePoolWorker::plNextTurn);
    connect(&timeoutTimer, &QTimer::timeout, this, &TimePoolWorker::plTimeout);
    connect(&client, &NtpClient::replyReceived, this, &TimePoolWorker::plOnNtpReply);
    connect(&client, &NtpClient::sUnreachable, this, &TimePoolWorker::plOnUnreachable);
    // The socket is opened by each query.
    client.lClose();
}

void TimePoolWorker::lQuery(const QString& host)
{
    // A query that replaces a running one must not ask, or hear, the old
    // server: the old lookup's result is recognised by its id and dropped. It is
    // not aborted, as Qt 5.15 then never frees the receiver it holds for it.
    lCancel();
    hostName = host;
    qDebug().noquote() << "[PoolWorker] Querying:" << LogText::escaped(host);
    queryClock.start();
    timeoutTimer.start(queryTimeoutMs);
    // Without a socket no server can be asked: the query runs out like one
    // against a server that does not answer. Each query has a socket of its
    // own, so that nothing sent to an earlier one's port reaches it.
    if (!client.lOpen()) {
        qWarning().noquote() << "[PoolWorker] Cannot bind NTP socket:" << client.errorString();
        return;
    }
    startLookup(host);
}

// The socket is closed at once rather than with the worker: a caller that
// replaces its workers many times before the event loop runs again would
// otherwise hold a descriptor for each.
void TimePoolWorker::lCancel()
{
    requestTimer.stop();
    turnTimer.stop();
    timeoutTimer.stop();
    lookupId = NoLookup;
    addresses.clear();
    refused.clear();
    hadTurn.clear();
    lastAskedMs.clear();
    currentAddress = NoAddress;
    sentRequests.clear();
    client.lClose();
}

void TimePoolWorker::lSetServerPort(quint16 port)
{
    serverPort = port;
}

void TimePoolWorker::lSetTimings(int newRequestIntervalMs, int newQueryTimeoutMs)
{
    requestIntervalMs = newRequestIntervalMs;
    queryTimeoutMs = newQueryTimeoutMs;
}

void TimePoolWorker::lSetClock(const ClockFunction& newClock)
{
    clock = newClock;
    client.setClock(newClock);
}

void TimePoolWorker::lSetHostLookup(const HostLookup& lookup)
{
    hostLookup = lookup;
}

void TimePoolWorker::startLookup(const QString& host)
{
    if (!hostLookup) {
        lookupId = QHostInfo::lookupHost(host, this, &TimePoolWorker::plOnServerInfo);
        return;
    }
    // Delivered later, as the system's resolver delivers its results.
    lookupId = --scriptedLookupId;
    QHostInfo info(lookupId);
    info.setHostName(host);
    info.setAddresses(hostLookup(host));
    if (info.addresses().isEmpty())
        info.setError(QHostInfo::HostNotFound);
    QMetaObject::invokeMethod(
        this, [this, info] { plOnServerInfo(info); }, Qt::QueuedConnection);
}

void TimePoolWorker::plOnServerInfo(const QHostInfo& host)
{
    // The lookup of a query that was replaced.
    if (host.lookupId() != lookupId)
        return;
    lookupId = NoLookup;
    if (!isQuerying() || host.error() != QHostInfo::NoError || host.addresses().isEmpty())
        return;
    addresses = host.addresses();
    refused.fill(false, addresses.size());
    hadTurn.fill(false, addresses.size());
    lastAskedMs.fill(-1, addresses.size());
    qDebug().noquote() << "[PoolWorker] Got HostInfo:" << logAddress(addresses.constFirst());
    startTurn(0);
}

// Each address of the name gets a turn of the time left divided among the
// addresses still to come, so that every one of them is asked within the
// query however many the name has (a pool name may have a dozen). A turn is
// at least half a second: an internet server answers well within that. An
// address is asked when its turn starts and then at every request interval;
// a name with one address is asked every second for the whole query. After
// the last address the round starts again from the first.
void TimePoolWorker::startTurn(int index)
{
    int left = 0;
    for (int i = 0; i < addresses.size(); ++i) {
        if (!refused.at(i) && !hadTurn.at(i))
            ++left;
    }
    currentAddress = index;
    hadTurn[index] = true;
    const qint64 remainingMs = queryTimeoutMs - queryClock.elapsed();
    turnTimer.start(int(qMax<qint64>(MinAddressTurnMs, remainingMs / qMax(left, 1))));
    scheduleRequest();
}

// At once, unless the address was asked less than a request interval ago: a
// round of addresses that all refuse at once must not go round at the speed
// of the network.
void TimePoolWorker::scheduleRequest()
{
    const qint64 last = lastAskedMs.at(currentAddress);
    const qint64 waitMs = last < 0 ? 0 : last + requestIntervalMs - queryClock.elapsed();
    requestTimer.start(int(qMax<qint64>(0, waitMs)));
}

// An address that cannot be sent to at all (an IPv6 address on a network
// without IPv6) gives up its turn at once, as one where nothing listens does
// when the system tells us so.
void TimePoolWorker::plEmitNtpRequest()
{
    if (currentAddress == NoAddress)
        return;
    const QHostAddress& address = addresses.at(currentAddress);
    lastAskedMs[currentAddress] = queryClock.elapsed();
    qDebug().noquote() << "[PoolWorker] Emitting NTP request against" << logAddress(address);
    quint64 transmitTimestamp = 0;
    if (client.sendRequest(address, serverPort, &transmitTimestamp)) {
        sentRequests.append({ address, transmitTimestamp });
        requestTimer.start(requestIntervalMs);
        return;
    }
    qDebug().noquote() << "[PoolWorker] Cannot send to" << logAddress(address) << ":" << client.errorString();
    plNextTurn();
}

// The next address of this round that did not refuse us; when every one had
// its turn, a new round begins after the current address.
void TimePoolWorker::plNextTurn()
{
    if (currentAddress == NoAddress)
        return;
    turnTimer.stop();
    requestTimer.stop();
    int next = NoAddress;
    for (int step = 1; step <= addresses.size() && next == NoAddress; ++step) {
        const int candidate = (currentAddress + step) % addresses.size();
        if (!refused.at(candidate) && !hadTurn.at(candidate))
            next = candidate;
    }
    if (next == NoAddress) {
        hadTurn.fill(false);
        next = nextAddressAfter(currentAddress);
    }
    if (next != currentAddress)
        qDebug().noquote() << "[PoolWorker] Trying next address:" << logAddress(addresses.at(next));
    startTurn(next);
}

// Only the address whose turn it is: a refusal of an address asked earlier
// comes too late to change anything.
void TimePoolWorker::plOnUnreachable(const QHostAddress& address, quint16 port)
{
    if (!isQuerying() || currentAddress == NoAddress || port != serverPort
        || !address.isEqual(addresses.at(currentAddress), QHostAddress::TolerantConversion))
        return;
    qDebug().noquote() << "[PoolWorker] Unreachable:" << logAddress(address);
    plNextTurn();
}

void TimePoolWorker::plOnNtpReply(const QHostAddress& address, quint16 port, const NtpReply& reply)
{
    if (!isQuerying())
        return;
    bool stopAsking = false;
    const QString refusal = refusalReason(address, port, reply, &stopAsking);
    if (!refusal.isEmpty()) {
        qDebug().noquote() << "[PoolWorker] Ignoring NTP reply:" << refusal;
        if (stopAsking)
            refuseAddress(address);
        return;
    }
    endQuery();
    // The server's time when its reply arrived: the arrival on our clock plus
    // the clock offset measured over the round trip, so that a reply held on
    // the way is not taken as the time it was sent.
    const QDateTime time = reply.destinationTime().addMSecs(reply.localClockOffset());
    qDebug().noquote() << "[PoolWorker] Got NTP reply:" << logTime(time);
    lastStratum = reply.stratum();
    emit sQuerySuccesful(time);
}

void TimePoolWorker::plTimeout()
{
    endQuery();
    qDebug().noquote() << "[PoolWorker] Timeout for" << LogText::escaped(hostName);
    emit sQueryTimeout();
}

bool TimePoolWorker::isQuerying() const
{
    return timeoutTimer.isActive();
}

bool TimePoolWorker::wasAsked(const QHostAddress& address) const
{
    for (const SentRequest& request : sentRequests) {
        if (request.address.isEqual(address, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

// Anyone who can guess the client's port can send it a datagram, and a server
// that is not synchronised should not set anyone's clock: a reply counts only
// when it comes from an address asked and echoes one of the requests sent
// there, is a server-mode answer of a version we speak from a synchronised
// server, and tells a time that can be right. A kiss-o'-death is believed only
// from the server asked, in answer to our request, so that nobody else can
// silence a server for us; `stopAsking` then tells the caller to leave it.
QString TimePoolWorker::refusalReason(
    const QHostAddress& address, quint16 port, const NtpReply& reply, bool* stopAsking) const
{
    if (!wasAsked(address) || port != serverPort)
        return QStringLiteral("from %1 port %2, not the server").arg(logAddress(address)).arg(port);
    const quint64 origin = reply.originTimestamp();
    const auto request = std::find_if(sentRequests.cbegin(), sentRequests.cend(), [&](const SentRequest& sent) {
        return sent.transmitTimestamp == origin && sent.address.isEqual(address, QHostAddress::TolerantConversion);
    });
    if (request == sentRequests.cend())
        return QStringLiteral("origin matches no request of this query");
    if (reply.mode() != NtpPacket::ServerMode)
        return QStringLiteral("mode %1").arg(reply.mode());
    if (reply.versionNumber() < 3 || reply.versionNumber() > 4)
        return QStringLiteral("version %1").arg(reply.versionNumber());
    const QString kiss = kissCode(reply);
    if (!kiss.isEmpty()) {
        *stopAsking = true;
        return QStringLiteral("kiss-o'-death %1 from %2, not asked again").arg(kiss, logAddress(request->address));
    }
    if (reply.stratum() < 1 || reply.stratum() > MaxStratum)
        return QStringLiteral("stratum %1").arg(reply.stratum());
    if (reply.leapIndicator() == NtpPacket::AlarmLeap)
        return QStringLiteral("server not synchronised");
    if (reply.transmitTimestamp() == 0)
        return QStringLiteral("no transmit time");
    // A server clock that reads earlier than the day this tool was built is
    // wrong, whatever else the reply says.
    const QDateTime received = reply.receiveTime();
    const QDateTime transmitted = reply.transmitTime();
    if (qMin(received, transmitted).toSecsSinceEpoch() < velmoraBuildDateSecs)
        return QStringLiteral("server time %1 before the build date").arg(logTime(qMin(received, transmitted)));
    return QString();
}

// The kiss code of a kiss-o'-death that asks us to stop, or empty.
QString TimePoolWorker::kissCode(const NtpReply& reply) const
{
    if (reply.stratum() != KissStratum)
        return QString();
    std::array<char, 4> bytes {};
    qToBigEndian(reply.referenceId(), bytes.data());
    const QString code = QString::fromLatin1(bytes.data(), int(bytes.size()));
    return StopCodes.contains(code) ? code : QString();
}

// A server that sent a kiss-o'-death is not asked again in this query. When
// no address of the name is left, waiting out the query would change nothing:
// it ends at once, as one without an answer.
void TimePoolWorker::refuseAddress(const QHostAddress& address)
{
    for (int i = 0; i < addresses.size(); ++i) {
        if (addresses.at(i).isEqual(address, QHostAddress::TolerantConversion))
            refused[i] = true;
    }
    if (!refused.contains(false)) {
        endQuery();
        qDebug().noquote() << "[PoolWorker] Refused by" << LogText::escaped(hostName);
        emit sQueryTimeout();
        return;
    }
    if (refused.at(currentAddress))
        plNextTurn();
}

// The next address after `index` that did not refuse us, going round; `index`
// itself when no other is left.
int TimePoolWorker::nextAddressAfter(int index) const
{
    for (int step = 1; step < addresses.size(); ++step) {
        const int candidate = (index + step) % addresses.size();
        if (!refused.at(candidate))
            return candidate;
    }
    return index;
}

void TimePoolWorker::endQuery()
{
    requestTimer.stop();
    turnTimer.stop();
    timeoutTimer.stop();
    currentAddress = NoAddress;
    client.lClose();
}

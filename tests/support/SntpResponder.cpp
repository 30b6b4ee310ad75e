/*
 * Answers SNTP requests over UDP from the event loop. Each datagram read goes to receive(), which
 * takes the receive stamp, and then to answer(), which picks the shape of the reply and takes the
 * transmit stamp; the inbound, reply and outbound delays lie before, between and after these two.
 * Two further sockets serve only to send a reply from a source the client did not ask. listen() or
 * listenPool() must bind the sockets before a request can arrive.
 */
#include "SntpResponder.h"

#include "time/NtpPacket.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <array>
#include <cmath>

using namespace NtpPacket;

namespace {
// Seconds between 1900, where NTP starts to count, and 1970, where Unix time does.
constexpr qint64 NtpToUnixSecs = 2208988800LL;

// Rounds the fraction up so that a client truncating to milliseconds reads
// back exactly the milliseconds of `time`. The seconds of a time after the
// 2036 wrap keep their low 32 bits, as a server of that era sends them.
quint64 exactTimestamp(const QDateTime& time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    // Floor rather than plain division keeps msPart within 0 to 999 before 1970 too: -1 ms gives
    // second -1 and 999 ms.
    const qint64 seconds = qint64(std::floor(ms / 1000.0));
    const qint64 msPart = ms - seconds * 1000;
    // For 1 ms this gives 4294968, which reads back as 1.0000002 ms and truncates to 1; rounded
    // down, 4294967 would read back as 0.
    const quint64 fraction = quint64((msPart << 32) + 999) / 1000;
    return (quint64(quint32(seconds + NtpToUnixSecs)) << 32) | quint32(fraction);
}
}

SntpResponder::SntpResponder(QObject* parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
    , otherPortSocket(new QUdpSocket(this))
    , otherAddressSocket(new QUdpSocket(this))
{
    connect(socket, &QUdpSocket::readyRead, this, &SntpResponder::readRequests);
}

SntpResponder::~SntpResponder() = default;

bool SntpResponder::listen(const QHostAddress& address, quint16 port)
{
    // The main socket has to be bound first, since bindOtherSources() takes its address from it.
    return socket->bind(address, port) && bindOtherSources();
}

bool SntpResponder::bindOtherSources()
{
    // No server of a test listens on this address.
    return otherPortSocket->bind(address(), 0)
        && otherAddressSocket->bind(QHostAddress(QStringLiteral("127.0.0.250")), 0);
}

QHostAddress SntpResponder::address() const
{
    return socket->localAddress();
}

quint16 SntpResponder::port() const
{
    return socket->localPort();
}

void SntpResponder::setServerTime(const QDateTime& time)
{
    serverTime = time;
}

void SntpResponder::setClockAhead(qint64 ms)
{
    clockAheadMs = ms;
}

void SntpResponder::setReplyDelay(int ms)
{
    replyDelayMs = ms;
}

void SntpResponder::setPathDelay(int inboundMs, int outboundMs)
{
    inboundDelayMs = inboundMs;
    outboundDelayMs = outboundMs;
}

void SntpResponder::setNoise(int datagrams)
{
    noiseDatagrams = datagrams;
}

void SntpResponder::setSilent(bool silentServer)
{
    silent = silentServer;
}

void SntpResponder::setFault(const SntpReplyShape& shape, int replies)
{
    fault = shape;
    faultyReplies = replies;
}

int SntpResponder::requestCount() const
{
    return requests;
}

QByteArray SntpResponder::lastRequest() const
{
    return last;
}

bool SntpResponder::listenPool(const QList<SntpResponder*>& responders)
{
    // The first bind picks a free port; another process may hold it on one of
    // the other addresses, so try a few.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // 0 lets the system choose for the first responder; the others then ask for the port it
        // got.
        quint16 port = 0;
        int bound = 0;
        while (bound < responders.size()) {
            SntpResponder* responder = responders.at(bound);
            if (!responder->socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(bound + 1)), port))
                break;
            port = responder->port();
            ++bound;
        }
        if (bound == responders.size()) {
            for (SntpResponder* responder : responders) {
                if (!responder->bindOtherSources())
                    return false;
            }
            return true;
        }
        // Gives up the sockets bound so far, so that the next attempt can bind them again on a new
        // port.
        for (int i = 0; i < bound; ++i)
            responders.at(i)->socket->close();
    }
    return false;
}

QByteArray SntpResponder::reply(
    const QByteArray& request, const QDateTime& receiveTime, const QDateTime& transmitTime, const SntpReplyShape& shape)
{
    std::array<uchar, HeaderSize> packet {};
    packet[FlagsOffset] = flags(shape.leap, shape.version, shape.mode);
    packet[StratumOffset] = uchar(shape.stratum);
    packet[PollOffset] = 6; // 64 s
    packet[PrecisionOffset] = uchar(-20); // about a microsecond
    for (int i = 0; i < qMin(shape.referenceId.size(), 4); ++i)
        packet[size_t(ReferenceIdOffset + i)] = uchar(shape.referenceId.at(i));
    // The client's transmit stamp goes back as the origin, by which a client matches a reply to
    // its request. A request shorter than a header gets origin 0.
    quint64 origin = request.size() >= HeaderSize ? qFromBigEndian<quint64>(request.constData() + TransmitOffset) : 0;
    if (shape.wrongOrigin)
        origin += 1;
    qToBigEndian(origin, packet.data() + OriginOffset);
    qToBigEndian(shape.zeroTransmit ? 0 : exactTimestamp(receiveTime), packet.data() + ReceiveOffset);
    qToBigEndian(shape.zeroTransmit ? 0 : exactTimestamp(transmitTime), packet.data() + TransmitOffset);
    return QByteArray(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
}

QByteArray SntpResponder::noise()
{
    QRandomGenerator* random = QRandomGenerator::global();
    // 0 to 199 bytes, so an empty datagram can occur too.
    QByteArray datagram(int(random->bounded(200)), '\0');
    for (char& byte : datagram)
        byte = char(random->bounded(256));
    return datagram;
}

void SntpResponder::readRequests()
{
    // One readyRead may stand for several datagrams, so all that are pending are read.
    while (socket->hasPendingDatagrams()) {
        QByteArray request(int(socket->pendingDatagramSize()), '\0');
        QHostAddress client;
        quint16 clientPort = 0;
        if (socket->readDatagram(request.data(), request.size(), &client, &clientPort) < 0)
            break;
        // Counted and signalled before the silent check, so a test can see requests that get no
        // answer.
        ++requests;
        last = request;
        emit requestReceived();
        if (silent)
            continue;
        later(inboundDelayMs, [=] { receive(request, client, clientPort); });
    }
}

QDateTime SntpResponder::now() const
{
    // With a fixed server time the clock stands still: both stamps come out equal and clockAheadMs
    // plays no part.
    return serverTime.isValid() ? serverTime : QDateTime::currentDateTimeUtc().addMSecs(clockAheadMs);
}

void SntpResponder::later(int ms, const std::function<void()>& action)
{
    // Without a delay the action runs inside this call, so with all delays 0 the reply is sent
    // before readRequests() goes on. With one, the timer is bound to this object and an action
    // still waiting is dropped when the responder is destroyed; the lambdas hold copies because
    // their caller has returned by then.
    if (ms > 0)
        QTimer::singleShot(ms, Qt::PreciseTimer, this, action);
    else
        action();
}

void SntpResponder::receive(const QByteArray& request, const QHostAddress& client, quint16 clientPort)
{
    const QDateTime received = now();
    later(replyDelayMs, [=] { answer(request, received, client, clientPort); });
}

void SntpResponder::answer(
    const QByteArray& request, const QDateTime& received, const QHostAddress& client, quint16 clientPort)
{
    SntpReplyShape shape;
    // Only requests that get an answer use up a faulty reply; silent ones never come here.
    if (faultyReplies > 0) {
        shape = fault;
        --faultyReplies;
    }
    const QDateTime receiveTime = shape.time.isValid() ? shape.time : received;
    const QDateTime transmitTime = shape.time.isValid() ? shape.time : now();
    // Built before the outbound delay, which must not show in the transmit stamp. With delays of
    // 100 inbound, 50 held and 30 outbound, a request sent at 0 ms is stamped 100 and 150, and its
    // reply leaves at 180.
    const QByteArray datagram = reply(request, receiveTime, transmitTime, shape);
    QUdpSocket* from = socket;
    if (shape.source == SntpReplyShape::Source::OtherPort)
        from = otherPortSocket;
    else if (shape.source == SntpReplyShape::Source::OtherAddress)
        from = otherAddressSocket;
    later(outboundDelayMs, [=] {
        // Noise comes from the server's own port even when the reply itself takes another source.
        for (int i = 0; i < noiseDatagrams; ++i)
            socket->writeDatagram(noise(), client, clientPort);
        from->writeDatagram(datagram, client, clientPort);
        emit replied();
    });
}

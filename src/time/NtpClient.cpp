#include "time/NtpClient.h"

#include <QDateTime>
#include <QUdpSocket>
#include <QVector>
#include <QtEndian>

#include <array>
#include <utility>

#ifdef Q_OS_LINUX
#include <linux/errqueue.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <cstring>
#endif

using namespace NtpPacket;

namespace {
#ifdef Q_OS_LINUX
// The system tells an unconnected UDP socket nothing of the ICMP errors its
// datagrams caused, unless asked to queue them; the queued error names the
// address the datagram went to. The arrival stamps let a reply that waited
// behind others be timed when it came, not when it was read.
void enableSocketReports(qintptr descriptor)
{
    const int on = 1;
    const int fd = int(descriptor);
    // The socket is IPv6 with IPv4 mapped, or IPv4 alone: one of the first two fails.
    ::setsockopt(fd, SOL_IP, IP_RECVERR, &on, sizeof on);
    ::setsockopt(fd, SOL_IPV6, IPV6_RECVERR, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on);
}

struct Undelivered
{
    QHostAddress address;
    quint16 port = 0;
};

quint16 portOf(const sockaddr_storage& name)
{
    if (name.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&name)->sin_port);
    if (name.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&name)->sin6_port);
    return 0;
}

// Empties the socket's error queue, also of errors that are no refusal: a
// queued error keeps the socket readable, and the event loop would spin on it.
QVector<Undelivered> takeUndelivered(qintptr descriptor)
{
    QVector<Undelivered> undelivered;
    for (;;) {
        sockaddr_storage name {};
        alignas(cmsghdr) std::array<char, 512> control {};
        std::array<char, HeaderSize> data {};
        iovec vector { data.data(), data.size() };
        msghdr message {};
        message.msg_name = &name;
        message.msg_namelen = sizeof name;
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        if (::recvmsg(int(descriptor), &message, MSG_ERRQUEUE | MSG_DONTWAIT) < 0)
            return undelivered;
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            const bool ipv4 = header->cmsg_level == SOL_IP && header->cmsg_type == IP_RECVERR;
            const bool ipv6 = header->cmsg_level == SOL_IPV6 && header->cmsg_type == IPV6_RECVERR;
            if (!ipv4 && !ipv6)
                continue;
            sock_extended_err error {};
            std::memcpy(&error, CMSG_DATA(header), sizeof error);
            const bool icmp = error.ee_origin == SO_EE_ORIGIN_ICMP || error.ee_origin == SO_EE_ORIGIN_ICMP6;
            const bool unreachable
                = error.ee_errno == ECONNREFUSED || error.ee_errno == EHOSTUNREACH || error.ee_errno == ENETUNREACH;
            if (icmp && unreachable)
                undelivered.append({ QHostAddress(reinterpret_cast<const sockaddr*>(&name)), portOf(name) });
        }
    }
}

// When the next datagram reached this computer, by the system's clock, in
// milliseconds since the Unix epoch; 0 when the system does not say.
qint64 arrivalMSecs(qintptr descriptor)
{
    alignas(cmsghdr) std::array<char, 128> control {};
    char byte = 0;
    iovec vector { &byte, 1 };
    msghdr message {};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    if (::recvmsg(int(descriptor), &message, MSG_PEEK | MSG_DONTWAIT) < 0)
        return 0;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMP) {
            timeval stamp {};
            std::memcpy(&stamp, CMSG_DATA(header), sizeof stamp);
            return qint64(stamp.tv_sec) * 1000 + stamp.tv_usec / 1000;
        }
    }
    return 0;
}
#endif
}

NtpClient::NtpClient(QObject* parent)
    : NtpClient(QHostAddress::Any, 0, parent)
{
}

NtpClient::NtpClient(const QHostAddress& bindAddress, quint16 bindPort, QObject* parent)
    : QObject(parent)
    , bindAddress(bindAddress)
    , bindPort(bindPort)
{
    qRegisterMetaType<NtpReply>();
    lOpen();
}

bool NtpClient::lOpen()
{
    if (isBound())
        return true;
    if (socket)
        lClose();
    socket = new QUdpSocket(this);
    if (!socket->bind(bindAddress, bindPort))
        return false;
#ifdef Q_OS_LINUX
    enableSocketReports(socket->socketDescriptor());
#endif
    connect(socket, &QUdpSocket::readyRead, this, &NtpClient::readPendingDatagrams);
    return true;
}

// The socket object may be in the middle of telling us it is readable: its
// descriptor is closed now, the object itself deleted once that is over.
void NtpClient::lClose()
{
    if (!socket)
        return;
    disconnect(socket, nullptr, this, nullptr);
    closedError = socket->isValid() ? QStringLiteral("The socket is closed") : socket->errorString();
    socket->close();
    socket->deleteLater();
    socket = nullptr;
}

bool NtpClient::sendRequest(const QHostAddress& address, quint16 port, quint64* transmitTimestamp)
{
    if (!isBound())
        return false;
    QByteArray packet = requestPacket(clock());
    // A refusal of an earlier request not read yet fails the next send once,
    // without sending it: then it goes again, stamped anew.
    if (socket->writeDatagram(packet, address, port) < 0) {
        packet = requestPacket(clock());
        if (socket->writeDatagram(packet, address, port) < 0)
            return false;
    }
    if (transmitTimestamp)
        *transmitTimestamp = qFromBigEndian<quint64>(packet.constData() + TransmitOffset);
    return true;
}

QByteArray NtpClient::requestPacket(qint64 transmitMSecsSinceEpoch)
{
    std::array<uchar, HeaderSize> packet {};
    packet[FlagsOffset] = flags(0, Version, ClientMode);
    qToBigEndian(NtpReply::fromMSecsSinceEpoch(transmitMSecsSinceEpoch), packet.data() + TransmitOffset);
    return QByteArray(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
}

void NtpClient::setClock(const ClockFunction& newClock)
{
    clock = newClock;
}

bool NtpClient::isBound() const
{
    return socket && socket->state() == QAbstractSocket::BoundState;
}

QString NtpClient::errorString() const
{
    return socket ? socket->errorString() : closedError;
}

// A slot connected to our signals may close the socket, or close it and open
// another: reading stops with the socket it began on.
void NtpClient::readPendingDatagrams()
{
    QUdpSocket* const reading = socket;
    if (!reading)
        return;
    reportUndelivered();
    for (int read = 0; read < MaxDatagramsPerNotification && socket == reading; ++read) {
        // Qt tells of this socket again only once it was read from, so the
        // first read is tried even when nothing seems to be waiting.
        if (read > 0 && !reading->hasPendingDatagrams())
            break;
        const QDateTime arrival = arrivalOfNextDatagram();
        QByteArray buffer(PacketSize, '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        // A longer datagram is cut to its first PacketSize bytes; the rest is discarded.
        const qint64 size = reading->readDatagram(buffer.data(), buffer.size(), &sender, &senderPort);
        // A failed read may leave the datagram queued; the socket stays
        // readable, so the next notification tries again.
        if (size < 0)
            break;
        if (size < HeaderSize)
            continue;
        emit replyReceived(sender, senderPort, NtpReply(buffer, arrival));
    }
}

void NtpClient::reportUndelivered()
{
#ifdef Q_OS_LINUX
    QUdpSocket* const reporting = socket;
    const QVector<Undelivered> undelivered = takeUndelivered(socket->socketDescriptor());
    for (const Undelivered& request : undelivered) {
        if (socket != reporting)
            return;
        emit sUnreachable(request.address, request.port);
    }
#endif
}

// On our clock: now, less the time the datagram has waited in the socket
// since it arrived.
QDateTime NtpClient::arrivalOfNextDatagram() const
{
    qint64 waitedMs = 0;
#ifdef Q_OS_LINUX
    const qint64 arrivedMs = arrivalMSecs(socket->socketDescriptor());
    if (arrivedMs > 0)
        waitedMs = qMax<qint64>(0, QDateTime::currentMSecsSinceEpoch() - arrivedMs);
#endif
    return QDateTime::fromMSecsSinceEpoch(clock() - waitedMs);
}

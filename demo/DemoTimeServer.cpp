/*
 * Answers NTP client requests on a loopback UDP socket from the computer's clock. Once lListen has
 * bound the socket, readyRead leads to answerRequests, which passes each datagram to lReply and
 * sends back what it builds; an empty result means the request gets no answer. lReply keeps no
 * state and takes both times as arguments, so the same input gives the same bytes.
 */
#include "DemoTimeServer.h"

#include "time/NtpPacket.h"
#include "time/NtpReply.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

using namespace NtpPacket;

namespace {
constexpr int Stratum = 2;
constexpr qint8 PrecisionLog2 = -20; // about a microsecond

void putTimestamp(QByteArray& packet, int offset, quint64 timestamp)
{
    // Writes eight bytes in network order with no bounds check, so the packet must already reach
    // offset + 8.
    qToBigEndian(timestamp, packet.data() + offset);
}
}

DemoTimeServer::DemoTimeServer(QObject* parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
{
    connect(socket, &QUdpSocket::readyRead, this, &DemoTimeServer::answerRequests);
}

bool DemoTimeServer::lListen()
{
    return socket->bind(QHostAddress(QHostAddress::LocalHost), 0);
}

QHostAddress DemoTimeServer::lAddress() const
{
    return socket->localAddress();
}

quint16 DemoTimeServer::lPort() const
{
    return socket->localPort();
}

QString DemoTimeServer::lErrorString() const
{
    return socket->errorString();
}

QByteArray DemoTimeServer::lReply(const QByteArray& request, qint64 receivedMs, qint64 transmitMs)
{
    if (request.size() < HeaderSize)
        return QByteArray();
    // The first byte holds two leap bits, three version bits and three mode bits: 0x23 is 00 100
    // 011, version 4 and mode 3, a client.
    const int version = (quint8(request.at(FlagsOffset)) >> 3) & 0x07;
    if ((quint8(request.at(FlagsOffset)) & 0x07) != ClientMode || version < 3 || version > 4)
        return QByteArray();

    // Zero-filled, so header fields not set below go out as zero.
    QByteArray packet(HeaderSize, '\0');
    packet[FlagsOffset] = char(flags(0, version, ServerMode)); // no leap second pending
    packet[StratumOffset] = char(Stratum);
    packet[PollOffset] = request.at(PollOffset);
    packet[PrecisionOffset] = char(PrecisionLog2);
    // A stratum-2 server names its source by its IPv4 address: here, itself.
    qToBigEndian(QHostAddress(QHostAddress::LocalHost).toIPv4Address(), packet.data() + ReferenceIdOffset);
    putTimestamp(packet, ReferenceOffset, NtpReply::fromMSecsSinceEpoch(receivedMs));
    // The client matches the answer to its request by this copy of its transmit time.
    packet.replace(OriginOffset, TimestampSize, request.mid(TransmitOffset, TimestampSize));
    putTimestamp(packet, ReceiveOffset, NtpReply::fromMSecsSinceEpoch(receivedMs));
    putTimestamp(packet, TransmitOffset, NtpReply::fromMSecsSinceEpoch(transmitMs));
    return packet;
}

void DemoTimeServer::answerRequests()
{
    // One readyRead may stand for several datagrams, so the queue is emptied before returning.
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram request = socket->receiveDatagram();
        const qint64 received = QDateTime::currentMSecsSinceEpoch();
        const QByteArray reply = lReply(request.data(), received, QDateTime::currentMSecsSinceEpoch());
        if (!reply.isEmpty())
            socket->writeDatagram(reply, request.senderAddress(), quint16(request.senderPort()));
    }
}

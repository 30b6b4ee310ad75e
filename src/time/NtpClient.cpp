#include "time/NtpClient.h"

#include <QDateTime>
#include <QUdpSocket>
#include <QtEndian>

#include <array>

using namespace NtpPacket;

NtpClient::NtpClient(QObject* parent)
    : NtpClient(QHostAddress::Any, 0, parent)
{
}

NtpClient::NtpClient(const QHostAddress& bindAddress, quint16 bindPort, QObject* parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
{
    qRegisterMetaType<NtpReply>();
    socket->bind(bindAddress, bindPort);
    connect(socket, &QUdpSocket::readyRead, this, &NtpClient::readPendingDatagrams);
}

bool NtpClient::sendRequest(const QHostAddress& address, quint16 port, quint64* transmitTimestamp)
{
    if (!isBound())
        return false;
    const QByteArray packet = requestPacket(clock());
    if (socket->writeDatagram(packet, address, port) < 0)
        return false;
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
    return socket->state() == QAbstractSocket::BoundState;
}

QString NtpClient::errorString() const
{
    return socket->errorString();
}

void NtpClient::readPendingDatagrams()
{
    while (socket->hasPendingDatagrams()) {
        QByteArray buffer(PacketSize, '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        // A longer datagram is cut to its first PacketSize bytes; the rest is discarded.
        const qint64 size = socket->readDatagram(buffer.data(), buffer.size(), &sender, &senderPort);
        // A failed read may leave the datagram queued; trying again at once would spin.
        if (size < 0)
            break;
        if (size < HeaderSize)
            continue;
        emit replyReceived(sender, senderPort, NtpReply(buffer, QDateTime::fromMSecsSinceEpoch(clock())));
    }
}

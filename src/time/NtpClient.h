#pragma once

#include "time/ClockFunction.h"
#include "time/NtpReply.h"

#include <QHostAddress>
#include <QObject>

class QUdpSocket;

// A minimal SNTP client: sends client-mode requests and reports every reply
// datagram of at least a header's length. Deciding which reply to trust is
// left to the caller, who knows which server it asked.
class NtpClient : public QObject
{
    Q_OBJECT

public:
    // Datagrams read on one notification that the socket is readable; the
    // rest wait for the next, so that a flooded socket cannot hold up the
    // sockets of other servers sharing the thread.
    static constexpr int MaxDatagramsPerNotification = 8;

    explicit NtpClient(QObject* parent = nullptr);
    NtpClient(const QHostAddress& bindAddress, quint16 bindPort, QObject* parent = nullptr);

    // Sends one request stamped with the current time. When transmitTimestamp
    // is given it receives the raw stamp sent, which an honest server echoes
    // as the reply's origin timestamp.
    bool sendRequest(const QHostAddress& address, quint16 port, quint64* transmitTimestamp = nullptr);

    // The 48-byte request for a transmit time given in milliseconds since the Unix epoch.
    static QByteArray requestPacket(qint64 transmitMSecsSinceEpoch);

    // The clock that stamps requests and the arrival of replies.
    void setClock(const ClockFunction& clock);
    // The socket could be bound in the constructor or by lOpen; when not, nothing can be sent.
    bool isBound() const;
    QString errorString() const;
    // Binds a socket again after lClose, on a new port; true when bound.
    bool lOpen();
    // Closes the socket at once, also from a slot connected to replyReceived:
    // nothing more is sent or heard, and its file descriptor is free.
    void lClose();

signals:
    void replyReceived(const QHostAddress& address, quint16 port, const NtpReply& reply);
    // The system says a request to this address and port was not delivered:
    // nothing listens on the port there (an ICMP port unreachable), or the
    // host or its network cannot be reached.
    void sUnreachable(const QHostAddress& address, quint16 port);

public slots:
    void readPendingDatagrams();

private:
    void reportUndelivered();
    QDateTime arrivalOfNextDatagram() const;

    QUdpSocket* socket = nullptr;
    QHostAddress bindAddress;
    quint16 bindPort = 0;
    QString closedError;
    ClockFunction clock = systemClockMSecs;
};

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
    // The socket could be bound in the constructor; when not, nothing can be sent.
    bool isBound() const;
    QString errorString() const;

signals:
    void replyReceived(const QHostAddress& address, quint16 port, const NtpReply& reply);

public slots:
    void readPendingDatagrams();

private:
    QUdpSocket* socket = nullptr;
    ClockFunction clock = systemClockMSecs;
};

#pragma once

#include <QHostAddress>
#include <QObject>

class QUdpSocket;

// A time server on the loopback interface for the demo, so that the reference
// time, the zone display, the time zone editor and the clock written to the
// logger all work without a network. It answers every well-formed request with
// this computer's clock, as a synchronised server one hop from its source.
class DemoTimeServer : public QObject
{
    Q_OBJECT

public:
    explicit DemoTimeServer(QObject* parent = nullptr);

    // On 127.0.0.1, on a port the system chooses.
    bool lListen();
    QHostAddress lAddress() const;
    quint16 lPort() const;
    QString lErrorString() const;

    // The 48-byte answer to a request received at `receivedMs` and sent at `transmitMs`.
    static QByteArray lReply(const QByteArray& request, qint64 receivedMs, qint64 transmitMs);

private:
    void answerRequests();

    QUdpSocket* socket;
};

#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QMetaType>
#include <QObject>

#include <functional>

class QUdpSocket;

// What a reply looks like. The default is what an honest, synchronised server sends.
struct SntpReplyShape
{
    enum class Source
    {
        ServerPort, // the port the request went to, as a real server answers
        OtherPort, // the server's address but another port
        OtherAddress, // another loopback address
    };

    int leap = 0;
    int version = 4;
    int mode = 4;
    int stratum = 2;
    // Up to four bytes; with stratum 0 a kiss code such as "DENY".
    QByteArray referenceId;
    bool zeroTransmit = false;
    bool wrongOrigin = false;
    Source source = Source::ServerPort;
    // The receive and transmit time; null means the responder's clock.
    QDateTime time;
};
Q_DECLARE_METATYPE(SntpReplyShape)

// A loopback SNTP server for tests: answers each request with its clock,
// optionally late, silent or misbehaving for its first few replies. Its
// receive and transmit stamps are honest: the receive time is taken when the
// request reaches the server, the transmit time when the reply leaves it.
class SntpResponder : public QObject
{
    Q_OBJECT

public:
    explicit SntpResponder(QObject* parent = nullptr);
    ~SntpResponder() override;

    // Port 0 lets the system choose one.
    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    QHostAddress address() const;
    quint16 port() const;

    // A clock standing at `time`; null (the default) is a running clock, the
    // computer's clock plus the amount set with setClockAhead.
    void setServerTime(const QDateTime& time);
    void setClockAhead(qint64 ms);
    // How long the server holds a request between its receive and transmit stamps.
    void setReplyDelay(int ms);
    // How long a request travels to the server and its reply back to the client.
    void setPathDelay(int inboundMs, int outboundMs);
    void setSilent(bool silent);
    // Random datagrams of random length sent from the server's port before each reply.
    void setNoise(int datagrams);
    // The first `replies` replies take this shape; later ones are sound.
    void setFault(const SntpReplyShape& shape, int replies = 1);

    int requestCount() const;
    QByteArray lastRequest() const;

    // Binds the responders on 127.0.0.1, 127.0.0.2, ... sharing one port, as a
    // pool of servers reached through one NTP port.
    static bool listenPool(const QList<SntpResponder*>& responders);

    static QByteArray reply(const QByteArray& request, const QDateTime& receiveTime, const QDateTime& transmitTime,
        const SntpReplyShape& shape);

signals:
    void requestReceived();
    void replied();

private:
    static QByteArray noise();
    bool bindOtherSources();
    void readRequests();
    QDateTime now() const;
    void later(int ms, const std::function<void()>& action);
    void receive(const QByteArray& request, const QHostAddress& client, quint16 clientPort);
    void answer(const QByteArray& request, const QDateTime& received, const QHostAddress& client, quint16 clientPort);

    QUdpSocket* socket = nullptr;
    QUdpSocket* otherPortSocket = nullptr;
    QUdpSocket* otherAddressSocket = nullptr;
    QDateTime serverTime;
    qint64 clockAheadMs = 0;
    int replyDelayMs = 0;
    int inboundDelayMs = 0;
    int outboundDelayMs = 0;
    bool silent = false;
    int noiseDatagrams = 0;
    SntpReplyShape fault;
    int faultyReplies = 0;
    int requests = 0;
    QByteArray last;
};

#pragma once

#include "NtpClient.h"

#include <QDateTime>
#include <QHostAddress>
#include <QHostInfo>
#include <QObject>
#include <QTimer>
#include <QVector>

// One NTP query against one server given by host name: resolves the name,
// sends a request every second until an acceptable reply comes and gives up
// ten seconds after the query started. Every query ends with exactly one of
// sQuerySuccesful and sQueryTimeout.
class TimePoolWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultServerPort = 123;
    static constexpr int DefaultRequestIntervalMs = 1000;
    static constexpr int DefaultQueryTimeoutMs = 10000;

    // The intervals are there so that tests need not wait out the real ones.
    explicit TimePoolWorker(quint16 serverPort = DefaultServerPort, int requestIntervalMs = DefaultRequestIntervalMs,
        int queryTimeoutMs = DefaultQueryTimeoutMs, QObject* parent = nullptr);

    void lQuery(const QString& host);
    // Takes effect from the next request on.
    void lSetServerPort(quint16 port);

signals:
    void sQuerySuccesful(const QDateTime& time);
    void sQueryTimeout();

private slots:
    void plOnServerInfo(const QHostInfo& host);
    void plEmitNtpRequest();
    void plOnNtpReply(const QHostAddress& address, quint16 port, const NtpReply& reply);
    void plTimeout();

private:
    bool isQuerying() const;
    QString refusalReason(const QHostAddress& address, quint16 port, const NtpReply& reply) const;

    static constexpr int NoLookup = -1;

    QString hostName;
    int lookupId = NoLookup;
    QHostAddress serverAddress;
    QTimer requestTimer;
    QTimer timeoutTimer;
    NtpClient client;
    quint16 serverPort = DefaultServerPort;
    int requestIntervalMs = DefaultRequestIntervalMs;
    int queryTimeoutMs = DefaultQueryTimeoutMs;
    // The transmit stamps of this query's requests: a genuine reply echoes one of them.
    QVector<quint64> sentTimestamps;
};

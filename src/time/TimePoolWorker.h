#pragma once

#include "time/ClockFunction.h"
#include "time/NtpClient.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <functional>

// One NTP query against one server given by host name: resolves the name,
// sends a request every second until an acceptable reply comes and gives up
// ten seconds after the query started. A name that stands for several
// addresses has them asked in turn, each for its share of the time left.
// Every query ends with exactly one of sQuerySuccesful and sQueryTimeout
// (none when it is cancelled); the time reported is the server's time at the
// moment its reply arrived, corrected for the round trip. The socket is open
// only while a query runs.
class TimePoolWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultServerPort = 123;
    static constexpr int DefaultRequestIntervalMs = 1000;
    static constexpr int DefaultQueryTimeoutMs = 10000;
    // The shortest turn an address of the name gets, however many there are.
    static constexpr int MinAddressTurnMs = 500;

    // The addresses a host name stands for, in the order to try them.
    using HostLookup = std::function<QList<QHostAddress>(const QString& host)>;

    // The intervals are there so that tests need not wait out the real ones.
    explicit TimePoolWorker(quint16 serverPort = DefaultServerPort, int requestIntervalMs = DefaultRequestIntervalMs,
        int queryTimeoutMs = DefaultQueryTimeoutMs, QObject* parent = nullptr);

    void lQuery(const QString& host);
    // Ends a running query at once, without a signal: nothing more is sent or
    // heard, and the socket is closed.
    void lCancel();
    // Take effect from the next request or query on.
    void lSetServerPort(quint16 port);
    void lSetTimings(int requestIntervalMs, int queryTimeoutMs);
    void lSetClock(const ClockFunction& clock);
    // Replaces the system's resolver, for tests that need a name with several
    // addresses; an empty list is a name that does not resolve.
    void lSetHostLookup(const HostLookup& lookup);
    // The stratum of the reply the last successful query took; 0 before any.
    int lLastStratum() const { return lastStratum; }

signals:
    void sQuerySuccesful(const QDateTime& time);
    void sQueryTimeout();

private slots:
    void plOnServerInfo(const QHostInfo& host);
    void plEmitNtpRequest();
    void plOnNtpReply(const QHostAddress& address, quint16 port, const NtpReply& reply);
    void plOnUnreachable(const QHostAddress& address, quint16 port);
    void plNextTurn();
    void plTimeout();

private:
    struct SentRequest
    {
        QHostAddress address;
        quint64 transmitTimestamp = 0;
    };

    bool isQuerying() const;
    void startLookup(const QString& host);
    bool wasAsked(const QHostAddress& address) const;
    QString refusalReason(const QHostAddress& address, quint16 port, const NtpReply& reply, bool* stopAsking) const;
    QString kissCode(const NtpReply& reply) const;
    void refuseAddress(const QHostAddress& address);
    int nextAddressAfter(int index) const;
    void startTurn(int index);
    void scheduleRequest();
    void endQuery();

    static constexpr int NoLookup = 0;
    static constexpr int NoAddress = -1;

    QString hostName;
    int lookupId = NoLookup;
    // Ids of lookups answered by a replaced resolver; the system's are positive.
    int scriptedLookupId = NoLookup;
    QList<QHostAddress> addresses;
    // Addresses that sent a kiss-o'-death in this query: not asked again.
    QVector<bool> refused;
    // Addresses that had their turn in this round of the addresses.
    QVector<bool> hadTurn;
    // When each address was last asked, in milliseconds of the query; -1 never.
    QVector<qint64> lastAskedMs;
    int currentAddress = NoAddress;
    QElapsedTimer queryClock;
    QTimer requestTimer;
    // Ends the current address's turn.
    QTimer turnTimer;
    QTimer timeoutTimer;
    NtpClient client;
    quint16 serverPort = DefaultServerPort;
    int requestIntervalMs = DefaultRequestIntervalMs;
    int queryTimeoutMs = DefaultQueryTimeoutMs;
    HostLookup hostLookup;
    ClockFunction clock = systemClockMSecs;
    // The requests of this query: a genuine reply comes from an address asked
    // and echoes the transmit stamp of a request sent to it.
    QVector<SentRequest> sentRequests;
    int lastStratum = 0;
};

#pragma once

#include "session/ReferenceSnapshot.h"
#include "time/ClockFunction.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TimeManager;
class ToolSettings;

// The settings' time configuration turned into queries on the time manager,
// and the outcome as a reference snapshot for the sessions.
//
// The window applies the settings: with time configuration on, the pool asks
// every offered server at once by its bare host name (an entry's text up to
// its first blank, so "host (Recommended)" asks "host"); a single server is
// asked only when it is not the one asked last, as the same server again
// would only repeat its answer, or its silence. A command line asks one given
// host, or none, and waits for the outcome.
class ReferenceTime : public QObject
{
    Q_OBJECT

public:
    enum class Query
    {
        None, // time configuration is off: the computer's clock is the reference
        Pool,
        SingleServer,
        AlreadyAsked, // the single server is the one asked last: nothing started
    };
    Q_ENUM(Query)

    // The servers a first start offers, in the order they are listed; the
    // first is the recommended one.
    static const QStringList DefaultHosts;

    explicit ReferenceTime(TimeManager& manager, QObject* parent = nullptr);

    static QString lHostOf(const QString& entry);
    static QStringList lHostsOf(const QStringList& entries);
    // The single server the settings choose among the offered entries: the
    // stored host when it is one of the entries exactly, else the first entry's.
    static QString lSelectedHost(const QString& storedHost, const QStringList& entries);

    Query lApply(const ToolSettings& settings, const QStringList& entries);
    Query lApply(bool timeConfigEnabled, bool pool, const QString& singleHost, const QStringList& entries);
    // Asks this host now, whatever was asked before.
    void lQueryHost(const QString& host);
    // No server: the computer's clock is the reference from now on.
    void lUseComputerClock();
    // Runs the event loop until the running query ends or timeoutMs passed;
    // true when the query succeeded.
    bool lWaitForOutcome(int timeoutMs);

    // A server's answer is the reference: one was adopted (a later query that
    // failed leaves it, carried forward) and time configuration is on. Whether
    // the last query succeeded is the time manager's lIsQuerySuccessful().
    bool lIsFromServer() const;
    // The pool, or the host asked; what the configuration records name.
    QString lServerName() const;
    ReferenceSnapshot lSnapshot() const;
    TimeManager& lManager() { return manager; }

signals:
    void sQueryStarted(ReferenceTime::Query query, const QString& host);

private:
    TimeManager& manager;
    bool serverWanted = false;
    QStringList poolHosts;
};

#include "SntpResponder.h"
#include "UdpFlooder.h"
#include "time/BuildDate.h"
#include "time/TimePoolWorker.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {
// Later than the day this build was made: the worker takes no earlier time.
const QDateTime ServerTime = QDateTime::currentDateTimeUtc().addDays(40);
const QDateTime FaultyTime = ServerTime.addDays(300);
const QDateTime BuildDate = QDateTime::fromSecsSinceEpoch(velmoraBuildDateSecs, Qt::UTC);
const QString Server = QStringLiteral("127.0.0.1");
// A server's standing clock is read back plus half the round trip; a running
// one give or take half the difference between the ways there and back. On a
// loaded machine either is far below the seconds a test tells apart.
constexpr qint64 SlackMs = 300;
// Where a test only tells which answer was taken, the answers lie days apart;
// a reply held on a standing clock reads back late by half the hold.
constexpr qint64 WhichAnswerSlackMs = 60 * 1000;

SntpReplyShape shape(std::function<void(SntpReplyShape&)> edit)
{
    SntpReplyShape result;
    result.time = FaultyTime;
    edit(result);
    return result;
}

SntpReplyShape kiss(const char* code)
{
    return shape([code](auto& s) {
        s.stratum = 0;
        s.referenceId = code;
    });
}

QDateTime utc(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

bool near(const QDateTime& time, const QDateTime& expected, qint64 slackMs = SlackMs)
{
    return time.isValid() && qAbs(time.msecsTo(expected)) <= slackMs;
}

QString shown(const QDateTime& time, const QDateTime& expected)
{
    return time.toUTC().toString(Qt::ISODateWithMs) + QStringLiteral(", expected ")
        + expected.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime answerOf(const QSignalSpy& successes)
{
    return successes.isEmpty() ? QDateTime() : successes.first().first().toDateTime();
}

// A computer clock that runs at the real pace from `now`.
ClockFunction clockFrom(const QDateTime& now)
{
    const qint64 shift = now.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    return [shift] { return QDateTime::currentMSecsSinceEpoch() + shift; };
}

// In the address tests each of the two addresses has a turn of half the
// query: the first is asked at 0, 250, 500 and 750 ms, the second from
// 1000 ms on. A reply 600 ms late arrives within the first's turn, one 1200 ms
// late in the second's.
constexpr int TurnIntervalMs = 250;
constexpr int AddressesQueryTimeoutMs = 8 * TurnIntervalMs;

// How the responders behave in the address tests.
void behave(SntpResponder& responder, const QString& behaviour)
{
    if (behaviour == QLatin1String("silent"))
        responder.setSilent(true);
    else if (behaviour == QLatin1String("refuses"))
        responder.setFault(kiss("DENY"), 100);
    else if (behaviour == QLatin1String("answers late"))
        responder.setReplyDelay(600);
    else if (behaviour == QLatin1String("answers after its turn"))
        responder.setReplyDelay(1200);
}

// A query timeout no test waits for: a query with it that ended was ended by
// something else.
constexpr int UnreachedTimeoutMs = 10 * 60 * 1000;

// A loopback address where no server of a test listens: a request sent there
// is refused by the system with an ICMP port unreachable.
QHostAddress nobodyListens(int index)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(100 + index));
}
}

class TestTimePoolWorker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answerGivesServerTime();
    void silentServerTimesOutAtTheQueryTimeout();
    void refusedReplies_data();
    void refusedReplies();
    void kissOfDeath_data();
    void kissOfDeath();
    void timesOfTheNextEra_data();
    void timesOfTheNextEra();
    void roundTripCorrection_data();
    void roundTripCorrection();
    void noiseFromServerIsIgnored();
    void floodedServerHoldsUpNoOther();
    void secondReplyIsIgnored();
    void replyAroundTimeout_data();
    void replyAroundTimeout();
    void unresolvableHost_data();
    void unresolvableHost();
    void newQueryDropsTheEarlierLookup();
    void addressesInTurn_data();
    void addressesInTurn();
    void everyAddressGetsATurn_data();
    void everyAddressGetsATurn();
    void unboundSocketIsAServerWithoutAnswer();
    void cancelStopsSending();

private:
    std::unique_ptr<SntpResponder> responder;
};

void TestTimePoolWorker::init()
{
    responder = std::make_unique<SntpResponder>();
    QVERIFY(responder->listen());
    responder->setServerTime(ServerTime);
}

void TestTimePoolWorker::answerGivesServerTime()
{
    TimePoolWorker worker(responder->port(), 100, 600);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);

    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Querying: 127.0.0.1");
    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Got HostInfo: 127.0.0.1");
    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Emitting NTP request against 127.0.0.1");
    QTest::ignoreMessage(QtDebugMsg,
        QRegularExpression(
            QStringLiteral("^\\[PoolWorker\\] Got NTP reply: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")));
    worker.lQuery(Server);
    QVERIFY(successes.wait(5000));

    const QDateTime time = answerOf(successes);
    QVERIFY2(near(time, ServerTime), qPrintable(shown(time, ServerTime)));
    QCOMPARE(time.timeSpec(), Qt::LocalTime);
    // Past several request ticks and the timeout: the query is over.
    QTest::qWait(900);
    QCOMPARE(successes.count(), 1);
    QCOMPARE(timeouts.count(), 0);
    QCOMPARE(responder->requestCount(), 1);
}

// Timed as in production, a request an interval for ten intervals, a fifth as long.
void TestTimePoolWorker::silentServerTimesOutAtTheQueryTimeout()
{
    constexpr int RequestIntervalMs = TimePoolWorker::DefaultRequestIntervalMs / 5;
    constexpr int QueryTimeoutMs = TimePoolWorker::DefaultQueryTimeoutMs / 5;
    responder->setSilent(true);
    TimePoolWorker worker(responder->port(), RequestIntervalMs, QueryTimeoutMs);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);

    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Timeout for 127.0.0.1");
    QElapsedTimer clock;
    clock.start();
    worker.lQuery(Server);
    QVERIFY(timeouts.wait(QueryTimeoutMs + 10000));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= QueryTimeoutMs - QueryTimeoutMs / 100, qPrintable(QString::number(elapsed)));

    // A request an interval, the last perhaps at the very moment of the
    // timeout; none once the query has ended. The responder shares this
    // thread, so a request sent just before the timeout is counted once the
    // loop runs again.
    QTest::qWait(RequestIntervalMs);
    const int requests = responder->requestCount();
    QVERIFY2(requests >= 5 && requests <= 11, qPrintable(QString::number(requests)));
    QTest::qWait(5 * RequestIntervalMs);
    QCOMPARE(responder->requestCount(), requests);
    QCOMPARE(timeouts.count(), 1);
    QCOMPARE(successes.count(), 0);
}

void TestTimePoolWorker::refusedReplies_data()
{
    using Source = SntpReplyShape::Source;
    QTest::addColumn<SntpReplyShape>("fault");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("from another port") << shape([](auto& s) { s.source = Source::OtherPort; }) << false;
    QTest::newRow("from another address") << shape([](auto& s) { s.source = Source::OtherAddress; }) << false;
    QTest::newRow("client mode") << shape([](auto& s) { s.mode = 3; }) << false;
    QTest::newRow("broadcast mode") << shape([](auto& s) { s.mode = 5; }) << false;
    QTest::newRow("version 2") << shape([](auto& s) { s.version = 2; }) << false;
    QTest::newRow("version 5") << shape([](auto& s) { s.version = 5; }) << false;
    QTest::newRow("version 3 accepted") << shape([](auto& s) { s.version = 3; }) << true;
    QTest::newRow("stratum 0 without a kiss code") << shape([](auto& s) { s.stratum = 0; }) << false;
    QTest::newRow("stratum 0 kiss code INIT: asked again") << kiss("INIT") << false;
    QTest::newRow("DENY as a stratum 2 source address accepted")
        << shape([](auto& s) { s.referenceId = "DENY"; }) << true;
    QTest::newRow("stratum 16 unsynchronised") << shape([](auto& s) { s.stratum = 16; }) << false;
    QTest::newRow("stratum 1 accepted") << shape([](auto& s) { s.stratum = 1; }) << true;
    QTest::newRow("stratum 15 accepted") << shape([](auto& s) { s.stratum = 15; }) << true;
    QTest::newRow("leap 3 alarm") << shape([](auto& s) { s.leap = 3; }) << false;
    QTest::newRow("leap 1 accepted") << shape([](auto& s) { s.leap = 1; }) << true;
    QTest::newRow("zero transmit time") << shape([](auto& s) { s.zeroTransmit = true; }) << false;
    QTest::newRow("origin of no request") << shape([](auto& s) { s.wrongOrigin = true; }) << false;
    QTest::newRow("a day before the build date") << shape([](auto& s) { s.time = BuildDate.addDays(-1); }) << false;
    QTest::newRow("a clock reset to 1990") << shape([](auto& s) { s.time = utc(1990, 1, 1, 0); }) << false;
    QTest::newRow("on the build date accepted") << shape([](auto& s) { s.time = BuildDate; }) << true;
}

// A refused reply leaves the query running: the next request's sound answer is taken.
void TestTimePoolWorker::refusedReplies()
{
    QFETCH(SntpReplyShape, fault);
    QFETCH(bool, accepted);

    responder->setFault(fault, 1);
    TimePoolWorker worker(responder->port(), 100, 5000);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    if (!accepted)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[PoolWorker\\] Ignoring NTP reply: ")));
    worker.lQuery(Server);
    QVERIFY(successes.wait(5000));

    const QDateTime expected = accepted ? fault.time : ServerTime;
    QVERIFY2(near(answerOf(successes), expected, WhichAnswerSlackMs), qPrintable(shown(answerOf(successes), expected)));
    QCOMPARE(responder->requestCount() >= 2, !accepted);
    QCOMPARE(successes.count(), 1);
    QCOMPARE(timeouts.count(), 0);
}

void TestTimePoolWorker::kissOfDeath_data()
{
    QTest::addColumn<SntpReplyShape>("fault");
    QTest::addColumn<bool>("stops");

    QTest::newRow("DENY: access denied") << kiss("DENY") << true;
    QTest::newRow("RSTR: access restricted") << kiss("RSTR") << true;
    QTest::newRow("RATE: rate exceeded") << kiss("RATE") << true;
    // Nobody but the server asked may silence it.
    SntpReplyShape forged = kiss("DENY");
    forged.wrongOrigin = true;
    QTest::newRow("DENY echoing no request of ours") << forged << false;
    forged = kiss("DENY");
    forged.source = SntpReplyShape::Source::OtherAddress;
    QTest::newRow("DENY from another address") << forged << false;
}

// A kiss-o'-death from the only address of the name ends the query at once,
// as one without an answer, and the server is not asked again.
void TestTimePoolWorker::kissOfDeath()
{
    QFETCH(SntpReplyShape, fault);
    QFETCH(bool, stops);

    responder->setFault(fault, 1);
    // Long enough between requests for the refusal to arrive before the next
    // one is due. The query's own timeout is out of the test's reach, so that
    // a query that ends at all was ended by the refusal.
    constexpr int RequestIntervalMs = 400;
    TimePoolWorker worker(responder->port(), RequestIntervalMs, UnreachedTimeoutMs);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    if (stops) {
        QTest::ignoreMessage(QtDebugMsg,
            QRegularExpression(QStringLiteral(
                "^\\[PoolWorker\\] Ignoring NTP reply: kiss-o'-death %1 from 127.0.0.1, not asked again$")
                                   .arg(QString::fromLatin1(fault.referenceId))));
        QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Refused by 127.0.0.1");
    }
    worker.lQuery(Server);

    if (!stops) {
        QVERIFY(successes.wait(5000));
        QVERIFY2(near(answerOf(successes), ServerTime, WhichAnswerSlackMs),
            qPrintable(shown(answerOf(successes), ServerTime)));
        return;
    }
    QVERIFY(timeouts.wait(10000));
    // Past the next requests' times: nothing more was sent.
    QTest::qWait(3 * RequestIntervalMs);
    QCOMPARE(responder->requestCount(), 1);
    QCOMPARE(timeouts.count(), 1);
    QCOMPARE(successes.count(), 0);
}

void TestTimePoolWorker::timesOfTheNextEra_data()
{
    QTest::addColumn<QDateTime>("computerClock");
    QTest::addColumn<QDateTime>("serverClock");

    QTest::newRow("computer and server in 2037") << utc(2037, 6, 15, 12) << utc(2037, 6, 15, 12);
    QTest::newRow("server an hour ahead in 2040") << utc(2040, 2, 29, 12) << utc(2040, 2, 29, 13);
    QTest::newRow("computer before the wrap, server after it")
        << utc(2036, 2, 7, 6, 28, 10) << utc(2036, 2, 7, 6, 28, 20);
    QTest::newRow("computer after the wrap, server before it")
        << utc(2036, 2, 7, 6, 28, 20) << utc(2036, 2, 7, 6, 28, 12);
    QTest::newRow("computer today, server in 2038") << QDateTime::currentDateTimeUtc() << utc(2038, 3, 1, 0);
    QTest::newRow("computer in 2039, server today") << utc(2039, 11, 30, 23) << QDateTime::currentDateTimeUtc();
}

// Both clocks run; the request is stamped from the computer's clock, so the
// origin a server echoes and the arrival are in the next era too.
void TestTimePoolWorker::timesOfTheNextEra()
{
    QFETCH(QDateTime, computerClock);
    QFETCH(QDateTime, serverClock);

    const qint64 serverAhead = serverClock.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    responder->setServerTime(QDateTime());
    responder->setClockAhead(serverAhead);
    TimePoolWorker worker(responder->port(), 1000, 5000);
    worker.lSetClock(clockFrom(computerClock));
    QDateTime serverAtArrival;
    QDateTime answer;
    connect(&worker, &TimePoolWorker::sQuerySuccesful, this, [&](const QDateTime& time) {
        answer = time;
        serverAtArrival = QDateTime::currentDateTimeUtc().addMSecs(serverAhead);
    });
    worker.lQuery(Server);

    QTRY_VERIFY_WITH_TIMEOUT(answer.isValid(), 5000);
    QVERIFY2(near(answer, serverAtArrival), qPrintable(shown(answer, serverAtArrival)));
    QCOMPARE(responder->requestCount(), 1);
}

void TestTimePoolWorker::roundTripCorrection_data()
{
    QTest::addColumn<int>("inboundMs");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("outboundMs");

    QTest::newRow("no delay") << 0 << 0 << 0;
    // Taken as the time it was sent, this reply would leave the reference a second behind.
    QTest::newRow("two seconds on the way, one each way") << 1000 << 0 << 1000;
    QTest::newRow("held a second and a half by the server") << 0 << 1500 << 0;
    QTest::newRow("delayed both ways and held") << 400 << 700 << 400;
}

// The server's clock runs an hour ahead; the answer is its time when the reply arrived.
void TestTimePoolWorker::roundTripCorrection()
{
    QFETCH(int, inboundMs);
    QFETCH(int, heldMs);
    QFETCH(int, outboundMs);

    constexpr qint64 HourMs = 3600 * 1000;
    responder->setServerTime(QDateTime());
    responder->setClockAhead(HourMs);
    responder->setPathDelay(inboundMs, outboundMs);
    responder->setReplyDelay(heldMs);
    // One request only, so that the reply under test is the only one.
    TimePoolWorker worker(responder->port(), 60000, 8000);
    QDateTime serverAtArrival;
    QDateTime answer;
    connect(&worker, &TimePoolWorker::sQuerySuccesful, this, [&](const QDateTime& time) {
        answer = time;
        serverAtArrival = QDateTime::currentDateTimeUtc().addMSecs(HourMs);
    });
    worker.lQuery(Server);

    QTRY_VERIFY_WITH_TIMEOUT(answer.isValid(), 7000);
    QVERIFY2(near(answer, serverAtArrival), qPrintable(shown(answer, serverAtArrival)));
}

void TestTimePoolWorker::noiseFromServerIsIgnored()
{
    responder->setNoise(200);
    TimePoolWorker worker(responder->port(), 100, 5000);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    worker.lQuery(Server);
    QVERIFY(successes.wait(5000));
    QVERIFY2(
        near(answerOf(successes), ServerTime, WhichAnswerSlackMs), qPrintable(shown(answerOf(successes), ServerTime)));
}

// Two workers on one thread, as a pool's are: the first one's server floods
// its socket without pause, the second's answers a little later. Read to the
// last datagram at every notification, the flooded socket would keep the
// thread until the flood ends.
void TestTimePoolWorker::floodedServerHoldsUpNoOther()
{
    constexpr int FloodMs = 4000;
    UdpFlooder flooder;
    QVERIFY(flooder.start(QHostAddress::LocalHost, FloodMs));
    responder->setReplyDelay(300);
    TimePoolWorker flooded(flooder.port(), 1000, 8000);
    TimePoolWorker other(responder->port(), 1000, 8000);
    QSignalSpy floodedAnswers(&flooded, &TimePoolWorker::sQuerySuccesful);
    bool floodWasOn = false;
    QDateTime answer;
    connect(&other, &TimePoolWorker::sQuerySuccesful, this, [&](const QDateTime& time) {
        floodWasOn = flooder.isFlooding();
        answer = time;
    });
    // The other's request goes first: while the flood is on, the test's own
    // wait would be held up as well.
    other.lQuery(Server);
    flooded.lQuery(Server);
    QTRY_VERIFY_WITH_TIMEOUT(answer.isValid(), FloodMs + 5000);
    const qint64 sentBefore = flooder.sentCount();
    QVERIFY2(floodWasOn, qPrintable(QStringLiteral("the answer came after the flood of %1 datagrams").arg(sentBefore)));
    QVERIFY(near(answer, ServerTime, WhichAnswerSlackMs));
    QVERIFY(sentBefore > 0);
    flooder.stop();
    QCOMPARE(floodedAnswers.count(), 0);
}

void TestTimePoolWorker::secondReplyIsIgnored()
{
    // Replies come late enough for several requests to be out; the first
    // reply carries its own time.
    SntpReplyShape first;
    first.time = FaultyTime;
    responder->setFault(first, 1);
    responder->setReplyDelay(250);
    TimePoolWorker worker(responder->port(), 100, 5000);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy replies(responder.get(), &SntpResponder::replied);
    worker.lQuery(Server);

    QTRY_VERIFY_WITH_TIMEOUT(replies.count() >= 2, 5000);
    QTest::qWait(200);
    QCOMPARE(successes.count(), 1);
    QVERIFY2(
        near(answerOf(successes), FaultyTime, WhichAnswerSlackMs), qPrintable(shown(answerOf(successes), FaultyTime)));
}

void TestTimePoolWorker::replyAroundTimeout_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<bool>("taken");

    QTest::newRow("reply before the timeout is taken") << 500 << true;
    QTest::newRow("reply after the timeout is ignored") << 1500 << false;
}

void TestTimePoolWorker::replyAroundTimeout()
{
    QFETCH(int, delay);
    QFETCH(bool, taken);

    responder->setReplyDelay(delay);
    // One request only, so that the reply under test is the only one.
    TimePoolWorker worker(responder->port(), 60000, 1000);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    QSignalSpy replies(responder.get(), &SntpResponder::replied);
    worker.lQuery(Server);

    QVERIFY(replies.wait(5000));
    QTest::qWait(taken ? 1000 : 300);
    QCOMPARE(successes.count(), taken ? 1 : 0);
    QCOMPARE(timeouts.count(), taken ? 0 : 1);
}

void TestTimePoolWorker::unresolvableHost_data()
{
    QTest::addColumn<QString>("host");

    QTest::newRow("reserved invalid domain") << QStringLiteral("time.invalid");
    QTest::newRow("host followed by a label") << QStringLiteral("127.0.0.1 (Recommended)");
}

void TestTimePoolWorker::unresolvableHost()
{
    QFETCH(QString, host);

    TimePoolWorker worker(responder->port(), 100, 800);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    QElapsedTimer clock;
    clock.start();
    worker.lQuery(host);
    QVERIFY(timeouts.wait(5000));
    // The timeout runs from the query, not from the end of the lookup.
    QVERIFY(clock.elapsed() >= 790);
    QTest::qWait(300);
    QCOMPARE(timeouts.count(), 1);
    QCOMPARE(successes.count(), 0);
    QCOMPARE(responder->requestCount(), 0);
}

// A query for another host while the first host's name is still being
// resolved: the first lookup must not lead the new query to the old server.
void TestTimePoolWorker::newQueryDropsTheEarlierLookup()
{
    SntpResponder previous;
    SntpResponder chosen;
    QVERIFY(SntpResponder::listenPool({ &chosen, &previous }));
    previous.setServerTime(FaultyTime);
    chosen.setServerTime(ServerTime);
    // The chosen server answers late, so the earlier lookup ends while the new query runs.
    chosen.setReplyDelay(500);
    TimePoolWorker worker(chosen.port(), 100, 5000);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);

    worker.lQuery(QStringLiteral("127.0.0.2"));
    worker.lQuery(Server);
    QVERIFY(successes.wait(5000));
    QTest::qWait(300);
    QCOMPARE(successes.count(), 1);
    QVERIFY2(
        near(answerOf(successes), ServerTime, WhichAnswerSlackMs), qPrintable(shown(answerOf(successes), ServerTime)));
    QCOMPARE(previous.requestCount(), 0);
}

void TestTimePoolWorker::addressesInTurn_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answeredBy");
    // The requests each server saw: at least the first number, at most the second.
    QTest::addColumn<QPair<int, int>>("firstRequests");
    QTest::addColumn<QPair<int, int>>("secondRequests");
    QTest::addColumn<int>("queryTimeoutMs");

    using Range = QPair<int, int>;
    QTest::newRow("first silent: the second is asked when the first's turn is over")
        << "silent"
        << "answers"
        << "second" << Range(4, 5) << Range(1, 1) << AddressesQueryTimeoutMs;
    QTest::newRow("first refuses: the second is asked at once")
        << "refuses"
        << "answers"
        << "second" << Range(1, 1) << Range(1, 1) << AddressesQueryTimeoutMs;
    QTest::newRow("first answers: the second is never asked")
        << "answers"
        << "answers"
        << "first" << Range(1, 1) << Range(0, 0) << AddressesQueryTimeoutMs;
    QTest::newRow("first answers late, within its turn")
        << "answers late"
        << "silent"
        << "first" << Range(3, 3) << Range(0, 0) << AddressesQueryTimeoutMs;
    QTest::newRow("first answers after its turn, while the second is asked")
        << "answers after its turn"
        << "silent"
        << "first" << Range(4, 5) << Range(1, 2) << AddressesQueryTimeoutMs;
    QTest::newRow("both silent: asked in turn until the timeout")
        << "silent"
        << "silent"
        << "" << Range(4, 6) << Range(4, 6) << AddressesQueryTimeoutMs;
    QTest::newRow("both refuse: the query ends at once") << "refuses"
                                                         << "refuses"
                                                         << "" << Range(1, 1) << Range(1, 1) << UnreachedTimeoutMs;
}

// A name that stands for two addresses, as a name with an IPv6 address first
// may on a network without IPv6; the resolver is scripted, as this machine has
// no such name to offer.
void TestTimePoolWorker::addressesInTurn()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answeredBy);
    using Range = QPair<int, int>;
    QFETCH(Range, firstRequests);
    QFETCH(Range, secondRequests);
    QFETCH(int, queryTimeoutMs);

    SntpResponder firstServer;
    SntpResponder secondServer;
    QVERIFY(SntpResponder::listenPool({ &secondServer, &firstServer }));
    firstServer.setServerTime(ServerTime);
    secondServer.setServerTime(FaultyTime);
    behave(firstServer, first);
    behave(secondServer, second);
    TimePoolWorker worker(firstServer.port(), TurnIntervalMs, queryTimeoutMs);
    worker.lSetHostLookup([&](const QString&) {
        return QList<QHostAddress> { firstServer.address(), secondServer.address() };
    });
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    QElapsedTimer clock;
    clock.start();
    worker.lQuery(QStringLiteral("two.example"));

    QTRY_VERIFY_WITH_TIMEOUT(successes.count() + timeouts.count() == 1, 5000);
    const qint64 elapsed = clock.elapsed();
    QTest::qWait(300);
    QCOMPARE(successes.count() + timeouts.count(), 1);
    if (answeredBy.isEmpty()) {
        QCOMPARE(timeouts.count(), 1);
        // Refused by every address, the query does not wait out its time: it
        // ends, with its timeout out of reach. Without an answer it lasts its time.
        if (queryTimeoutMs != UnreachedTimeoutMs)
            QVERIFY2(elapsed >= queryTimeoutMs - 200, qPrintable(QString::number(elapsed)));
    } else {
        const QDateTime expected = answeredBy == QLatin1String("first") ? ServerTime : FaultyTime;
        QVERIFY2(
            near(answerOf(successes), expected, WhichAnswerSlackMs), qPrintable(shown(answerOf(successes), expected)));
    }
    const auto within = [](const SntpResponder& server, const Range& range) {
        return server.requestCount() >= range.first && server.requestCount() <= range.second;
    };
    QVERIFY2(within(firstServer, firstRequests) && within(secondServer, secondRequests),
        qPrintable(
            QStringLiteral("%1 and %2 requests").arg(firstServer.requestCount()).arg(secondServer.requestCount())));
}

void TestTimePoolWorker::everyAddressGetsATurn_data()
{
    // One letter an address, in the order the name gives them: S a server
    // that stays silent, U an address where nothing listens, A the server
    // that answers.
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<int>("requestIntervalMs");
    QTest::addColumn<int>("queryTimeoutMs");

    // Two requests of half a second each would reach the fourth address only.
    QTest::newRow("six silent addresses, then one that answers") << "SSSSSSA" << 500 << 3600;
    // Half a second each would reach the fifth address only.
    QTest::newRow("twelve addresses where nothing listens, then one that answers") << "UUUUUUUUUUUUA" << 500 << 2000;
    QTest::newRow("nothing listens at every other address") << "USUSUSA" << 500 << 2500;
}

// A name with many addresses, each a real loopback address: the last one
// answers, and the query's time is shared so that it is asked in time.
void TestTimePoolWorker::everyAddressGetsATurn()
{
    QFETCH(QString, addresses);
    QFETCH(int, requestIntervalMs);
    QFETCH(int, queryTimeoutMs);

    std::vector<std::unique_ptr<SntpResponder>> servers;
    QList<SntpResponder*> pool;
    for (const QChar kind : addresses) {
        if (kind == QLatin1Char('U'))
            continue;
        servers.push_back(std::make_unique<SntpResponder>());
        servers.back()->setSilent(kind == QLatin1Char('S'));
        servers.back()->setServerTime(kind == QLatin1Char('A') ? ServerTime : FaultyTime);
        pool.append(servers.back().get());
    }
    QVERIFY(SntpResponder::listenPool(pool));
    QList<QHostAddress> list;
    int server = 0;
    for (int i = 0; i < addresses.size(); ++i)
        list.append(addresses.at(i) == QLatin1Char('U') ? nobodyListens(i) : pool.at(server++)->address());

    TimePoolWorker worker(pool.first()->port(), requestIntervalMs, queryTimeoutMs);
    worker.lSetHostLookup([&](const QString&) { return list; });
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    worker.lQuery(QStringLiteral("many.example"));
    QTRY_VERIFY_WITH_TIMEOUT(successes.count() + timeouts.count() == 1, queryTimeoutMs + 5000);

    QCOMPARE(timeouts.count(), 0);
    QVERIFY2(
        near(answerOf(successes), ServerTime, WhichAnswerSlackMs), qPrintable(shown(answerOf(successes), ServerTime)));
    for (const SntpResponder* asked : pool)
        QVERIFY2(asked->requestCount() >= 1, qPrintable(asked->address().toString()));
}

// Without a socket (here: no file descriptor left when the query starts)
// the worker says so and its query runs out like one against a silent server.
void TestTimePoolWorker::unboundSocketIsAServerWithoutAnswer()
{
    TimePoolWorker worker(responder->port(), 100, 600);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^\\[PoolWorker\\] Cannot bind NTP socket: ")));

    rlimit limits {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limits), 0);
    const rlimit none { 0, limits.rlim_max };
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
    worker.lQuery(Server);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limits), 0);

    QVERIFY(timeouts.wait(5000));
    QVERIFY(clock.elapsed() >= 590);
    QCOMPARE(successes.count(), 0);
    QCOMPARE(responder->requestCount(), 0);
}

void TestTimePoolWorker::cancelStopsSending()
{
    responder->setSilent(true);
    constexpr int RequestIntervalMs = 200;
    TimePoolWorker worker(responder->port(), RequestIntervalMs, 5000);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);
    worker.lQuery(Server);
    QTRY_VERIFY_WITH_TIMEOUT(responder->requestCount() >= 2, 5000);

    worker.lCancel();
    // A request sent just before may still be on its way.
    QTest::qWait(RequestIntervalMs / 4);
    const int requests = responder->requestCount();
    QTest::qWait(4 * RequestIntervalMs);
    QCOMPARE(responder->requestCount(), requests);
    QCOMPARE(successes.count() + timeouts.count(), 0);
}

QTEST_GUILESS_MAIN(TestTimePoolWorker)
#include "tst_timepoolworker.moc"

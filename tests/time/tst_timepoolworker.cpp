#include "SntpResponder.h"
#include "TimePoolWorker.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QDateTime ServerTime(QDate(2021, 6, 1), QTime(10, 20, 30, 456), Qt::UTC);
const QDateTime FaultyTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
const QString Server = QStringLiteral("127.0.0.1");

SntpReplyShape shape(std::function<void(SntpReplyShape&)> edit)
{
    SntpReplyShape result;
    result.time = FaultyTime;
    edit(result);
    return result;
}
}

class TestTimePoolWorker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answerGivesTransmitTime();
    void silentServerTimesOutAfterTenSeconds();
    void refusedReplies_data();
    void refusedReplies();
    void noiseFromServerIsIgnored();
    void secondReplyIsIgnored();
    void replyAroundTimeout_data();
    void replyAroundTimeout();
    void unresolvableHost_data();
    void unresolvableHost();
    void newQueryDropsTheEarlierLookup();

private:
    std::unique_ptr<SntpResponder> responder;
};

void TestTimePoolWorker::init()
{
    responder = std::make_unique<SntpResponder>();
    QVERIFY(responder->listen());
    responder->setServerTime(ServerTime);
}

void TestTimePoolWorker::answerGivesTransmitTime()
{
    TimePoolWorker worker(responder->port(), 100, 600);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);

    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Querying: 127.0.0.1");
    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Got HostInfo: 127.0.0.1");
    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Emitting NTP request against 127.0.0.1");
    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Got NTP reply: 2021-06-01T10:20:30.456Z");
    worker.lQuery(Server);
    QVERIFY(successes.wait(5000));

    const QDateTime time = successes.first().first().toDateTime();
    QCOMPARE(time, ServerTime);
    QCOMPARE(time.timeSpec(), Qt::LocalTime);
    // Past several request ticks and the timeout: the query is over.
    QTest::qWait(900);
    QCOMPARE(successes.count(), 1);
    QCOMPARE(timeouts.count(), 0);
    QCOMPARE(responder->requestCount(), 1);
}

void TestTimePoolWorker::silentServerTimesOutAfterTenSeconds()
{
    responder->setSilent(true);
    TimePoolWorker worker(responder->port());
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    QSignalSpy timeouts(&worker, &TimePoolWorker::sQueryTimeout);

    QTest::ignoreMessage(QtDebugMsg, "[PoolWorker] Timeout for 127.0.0.1");
    QElapsedTimer clock;
    clock.start();
    worker.lQuery(Server);
    QVERIFY(timeouts.wait(20000));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 9900, qPrintable(QString::number(elapsed)));

    // A request a second, the last perhaps at the very moment of the timeout;
    // none once the query has ended.
    const int requests = responder->requestCount();
    QVERIFY2(requests >= 5 && requests <= 11, qPrintable(QString::number(requests)));
    QTest::qWait(1500);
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
    QTest::newRow("stratum 0 kiss-o'-death") << shape([](auto& s) { s.stratum = 0; }) << false;
    QTest::newRow("stratum 16 unsynchronised") << shape([](auto& s) { s.stratum = 16; }) << false;
    QTest::newRow("stratum 1 accepted") << shape([](auto& s) { s.stratum = 1; }) << true;
    QTest::newRow("stratum 15 accepted") << shape([](auto& s) { s.stratum = 15; }) << true;
    QTest::newRow("leap 3 alarm") << shape([](auto& s) { s.leap = 3; }) << false;
    QTest::newRow("leap 1 accepted") << shape([](auto& s) { s.leap = 1; }) << true;
    QTest::newRow("zero transmit time") << shape([](auto& s) { s.zeroTransmit = true; }) << false;
    QTest::newRow("origin of no request") << shape([](auto& s) { s.wrongOrigin = true; }) << false;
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
    worker.lQuery(Server);
    QVERIFY(successes.wait(5000));

    QCOMPARE(successes.first().first().toDateTime(), accepted ? FaultyTime : ServerTime);
    QCOMPARE(responder->requestCount() >= 2, !accepted);
    QCOMPARE(successes.count(), 1);
    QCOMPARE(timeouts.count(), 0);
}

void TestTimePoolWorker::noiseFromServerIsIgnored()
{
    responder->setNoise(200);
    TimePoolWorker worker(responder->port(), 100, 5000);
    QSignalSpy successes(&worker, &TimePoolWorker::sQuerySuccesful);
    worker.lQuery(Server);
    QVERIFY(successes.wait(5000));
    QCOMPARE(successes.first().first().toDateTime(), ServerTime);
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
    QCOMPARE(successes.first().first().toDateTime(), FaultyTime);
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
    QCOMPARE(successes.first().first().toDateTime(), ServerTime);
    QCOMPARE(previous.requestCount(), 0);
}

QTEST_GUILESS_MAIN(TestTimePoolWorker)
#include "tst_timepoolworker.moc"

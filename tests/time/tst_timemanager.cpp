#include "SntpResponder.h"
#include "time/TimeManager.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <QDir>

#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace {
constexpr int PoolSize = 7;
constexpr qint64 SecondMs = 1000;
constexpr qint64 HourMs = 3600 * SecondMs;
constexpr qint64 DayMs = 24 * HourMs;
// An answer is its server's clock when it arrived, give or take half the
// difference between the ways there and back; far below what a test tells apart.
constexpr qint64 SlackMs = 300;
constexpr int Hour = 3600 * 1000;
constexpr int Day = 24 * Hour;
// A server that does not answer, in a row of server clocks.
constexpr int Silent = INT_MIN;
// A server that sends a kiss-o'-death.
constexpr int Refuses = INT_MIN + 1;
// Short timings for the tests that need a query to run out.
constexpr int RequestIntervalMs = 50;
constexpr int QueryTimeoutMs = 1500;
// A query timeout no test waits for.
constexpr int UnreachedTimeoutMs = 10 * 60 * 1000;

QDateTime utc(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC);
}

// A computer clock that runs at the real pace from `now`.
ClockFunction clockFrom(const QDateTime& now)
{
    const qint64 shift = now.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    return [shift] { return QDateTime::currentMSecsSinceEpoch() + shift; };
}

// The process's open file descriptors.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}
}

class TestTimeManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void referenceBeforeAnyQueryIsComputerClock();
    void singleServerQuery();
    void poolSucceedsOnceAtFifthAnswer();
    void referenceFromTheAgreeingMajority_data();
    void referenceFromTheAgreeingMajority();
    void disagreementKeepsTheReference();
    void stratumOfTheAgreeingAnswers();
    void undecidedServersAreAskedNoMore();
    void restartsHoldNoDescriptors();
    void quorumAtFirstTimeout_data();
    void quorumAtFirstTimeout();
    void quorumForAnyPool_data();
    void quorumForAnyPool();
    void secondPoolQueryDiscardsFirst();
    void overlappingQueries_data();
    void overlappingQueries();
    void replacedWorkersStopSending();
    void singleQueryAfterPoolReportsServerName();
    void referenceInTheNextEra_data();
    void referenceInTheNextEra();

private:
    // Responder i answers after (i + 1) * stepMs with its clock this many
    // milliseconds ahead of the computer's; or not at all (Silent), or with a
    // kiss-o'-death (Refuses).
    void answerInTurn(int stepMs, const QVector<int>& aheadMs);
    // How far the reference is ahead of the computer's clock when the success
    // signal is emitted, before the running clock has ticked on; null if no
    // success came in time.
    std::optional<qint64> referenceAheadAtSuccess(TimeManager& manager);

    std::vector<std::unique_ptr<SntpResponder>> responders;
    QStringList hosts;
    quint16 port = 0;
    // How far the computer's clock of a test runs ahead of the real one.
    qint64 clockShiftMs = 0;
};

void TestTimeManager::init()
{
    clockShiftMs = 0;
    responders.clear();
    QList<SntpResponder*> pool;
    for (int i = 0; i < PoolSize; ++i) {
        responders.push_back(std::make_unique<SntpResponder>());
        pool.append(responders.back().get());
    }
    QVERIFY(SntpResponder::listenPool(pool));
    port = responders.front()->port();
    hosts.clear();
    for (const auto& responder : responders)
        hosts.append(responder->address().toString());
}

void TestTimeManager::answerInTurn(int stepMs, const QVector<int>& aheadMs)
{
    for (int i = 0; i < aheadMs.size(); ++i) {
        SntpResponder& responder = *responders[size_t(i)];
        responder.setReplyDelay((i + 1) * stepMs);
        if (aheadMs[i] == Silent) {
            responder.setSilent(true);
        } else if (aheadMs[i] == Refuses) {
            SntpReplyShape kiss;
            kiss.stratum = 0;
            kiss.referenceId = "RATE";
            responder.setFault(kiss, 100);
        } else {
            responder.setClockAhead(clockShiftMs + aheadMs[i]);
        }
    }
}

std::optional<qint64> TestTimeManager::referenceAheadAtSuccess(TimeManager& manager)
{
    std::optional<qint64> ahead;
    const auto connection = connect(&manager, &TimeManager::sQuerySuccesful, this, [&] {
        ahead = manager.lReferenceTime().toMSecsSinceEpoch() - (QDateTime::currentMSecsSinceEpoch() + clockShiftMs);
    });
    const bool succeeded = QTest::qWaitFor([&] { return ahead.has_value(); }, 15000);
    disconnect(connection);
    return succeeded ? ahead : std::nullopt;
}

void TestTimeManager::referenceBeforeAnyQueryIsComputerClock()
{
    const TimeManager manager;
    QCOMPARE(manager.lReferenceTime().timeSpec(), Qt::UTC);
    QVERIFY(qAbs(manager.lReferenceTime().msecsTo(QDateTime::currentDateTimeUtc())) < 1000);
    QCOMPARE(manager.lReferenceTimeLocal().timeSpec(), Qt::LocalTime);
    QCOMPARE(manager.lReferenceTimeLocal(), manager.lReferenceTime());
    QVERIFY(!manager.lIsQuerying() && !manager.lIsQuerySuccessful() && !manager.lIsQueryTimedOut());
    QVERIFY(!manager.lIsPoolMode());
}

void TestTimeManager::singleServerQuery()
{
    responders[2]->setClockAhead(DayMs);
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);

    QTest::ignoreMessage(QtDebugMsg, "Querying 127.0.0.3");
    manager.lQuerySingleServer(QStringLiteral("127.0.0.3"));
    QVERIFY(manager.lIsQuerying());
    QCOMPARE(manager.lServerName(), QStringLiteral("127.0.0.3"));
    QVERIFY(!manager.lIsPoolMode());

    const std::optional<qint64> ahead = referenceAheadAtSuccess(manager);
    QVERIFY(ahead.has_value());
    QVERIFY2(qAbs(*ahead - DayMs) <= SlackMs, qPrintable(QString::number(*ahead)));
    QCOMPARE(successes.count(), 1);
    QVERIFY(!manager.lIsQuerying() && manager.lIsQuerySuccessful() && !manager.lIsQueryTimedOut());
    QCOMPARE(responders[2]->requestCount(), 1);
}

void TestTimeManager::poolSucceedsOnceAtFifthAnswer()
{
    // The first five agree, the last two are a day ahead: whatever they say,
    // five of seven agree, so the pool need not wait for them.
    answerInTurn(60, { 0, 100, 200, 300, 400, Day, Day });
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);
    QSignalSpy sixthReply(responders[5].get(), &SntpResponder::replied);
    int sixthRepliesAtSuccess = -1;
    connect(&manager, &TimeManager::sQuerySuccesful, this, [&] { sixthRepliesAtSuccess = sixthReply.count(); });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Updating time to \\d{4}-")));
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression(QStringLiteral("^75% of answers. Finishing pool query: \\d{4}-")));

    manager.lQueryServerPool(hosts);
    QVERIFY(manager.lIsQuerying() && manager.lIsPoolMode());
    QVERIFY(manager.lServerName().isEmpty());
    // The median of the first five answers.
    const std::optional<qint64> ahead = referenceAheadAtSuccess(manager);
    QVERIFY(ahead.has_value());
    QVERIFY2(qAbs(*ahead - 200) <= SlackMs, qPrintable(QString::number(*ahead)));
    QCOMPARE(sixthRepliesAtSuccess, 0);
    QVERIFY(!manager.lIsQuerying() && manager.lIsQuerySuccessful() && !manager.lIsQueryTimedOut());
    QCOMPARE(manager.lFailure(), TimeManager::Failure::None);
    QVERIFY(manager.lFailureReason().isEmpty());

    QSignalSpy lastReply(responders.back().get(), &SntpResponder::replied);
    QVERIFY(lastReply.count() == 1 || lastReply.wait(5000));
    QTest::qWait(100);
    QCOMPARE(successes.count(), 1);
    QCOMPARE(timeouts.count(), 0);
    // The sixth and seventh answers, a day ahead, were not taken.
    QVERIFY(manager.lReferenceTime() < QDateTime::currentDateTimeUtc().addSecs(2));
}

void TestTimeManager::referenceFromTheAgreeingMajority_data()
{
    QTest::addColumn<QVector<int>>("aheadMs");
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<int>("expectedAheadMs");

    // Answers come in the order given, 40 ms apart; as many hosts as answers.
    QTest::newRow("all agree") << QVector<int>(7, 9000) << true << 9000;
    QTest::newRow("the first answer a day ahead") << QVector<int> { Day, 0, 0, 0, 0, 0, 0 } << true << 0;
    QTest::newRow("the first answer a day behind") << QVector<int> { -Day, 0, 0, 0, 0, 0, 0 } << true << 0;
    QTest::newRow("the fifth answer a day ahead") << QVector<int> { 0, 0, 0, 0, Day, 0, 0 } << true << 0;
    QTest::newRow("two servers an hour off either way") << QVector<int> { Hour, -Hour, 0, 0, 0, 0, 0 } << true << 0;
    QTest::newRow("two fast servers an hour ahead, of five") << QVector<int> { Hour, Hour, 0, 0, 0 } << true << 0;
    QTest::newRow("three fast servers an hour ahead, of seven")
        << QVector<int> { Hour, Hour, Hour, 0, 0, 0, 0 } << true << 0;
    QTest::newRow("answers within a second agree: their median")
        << QVector<int> { 0, 800, 200, 600, 400, Silent, Silent } << true << 400;
    // Decided at the fourth answer of six.
    QTest::newRow("two pairs within a second: one of the answers, not their mean")
        << QVector<int> { 0, 0, 850, 850, Silent, Silent } << true << 850;
    QTest::newRow("at the deadline, three of five agree")
        << QVector<int> { Hour, Hour, 0, 0, 0, Silent, Silent } << true << 0;
    QTest::newRow("two against two") << QVector<int> { 0, 0, Hour, Hour } << false << 0;
    QTest::newRow("no two answers within a second")
        << QVector<int> { 0, 2000, 4000, 6000, 8000, 10000, 12000 } << false << 0;
    QTest::newRow("three of seven agree, no majority")
        << QVector<int> { 0, 0, 0, Hour, Hour, 2 * Hour, 2 * Hour } << false << 0;
    QTest::newRow("at the deadline, a pair of four")
        << QVector<int> { 1000, 1500, 10000, 20000, Silent, Silent, Silent } << false << 0;
    QTest::newRow("at the deadline, three different answers")
        << QVector<int> { Day, 4000, -Day, Silent, Silent, Silent, Silent } << false << 0;
}

// The largest group of answers within a second of each other is the time
// when it is a majority of the answers, and its median answer is taken; with
// no majority the query fails and says why.
void TestTimeManager::referenceFromTheAgreeingMajority()
{
    QFETCH(QVector<int>, aheadMs);
    QFETCH(bool, agreed);
    QFETCH(int, expectedAheadMs);

    // A month from now, so that a server a day behind is still after the build date.
    clockShiftMs = 30 * DayMs;
    answerInTurn(40, aheadMs);
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lSetQueryTimings(RequestIntervalMs, QueryTimeoutMs);
    manager.lSetClock(clockFrom(QDateTime::currentDateTimeUtc().addMSecs(clockShiftMs)));
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);
    if (!agreed)
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^The time servers disagree: of \\d+ answers")));
    manager.lQueryServerPool(hosts.mid(0, aheadMs.size()));

    if (agreed) {
        const std::optional<qint64> ahead = referenceAheadAtSuccess(manager);
        QVERIFY(ahead.has_value());
        QVERIFY2(qAbs(*ahead - expectedAheadMs) <= SlackMs, qPrintable(QString::number(*ahead)));
        QVERIFY(manager.lReferenceOffsetMs().has_value());
        QVERIFY2(qAbs(*manager.lReferenceOffsetMs() - expectedAheadMs) <= SlackMs,
            qPrintable(QString::number(*manager.lReferenceOffsetMs())));
        QCOMPARE(manager.lFailure(), TimeManager::Failure::None);
        return;
    }
    QVERIFY(timeouts.wait(QueryTimeoutMs + 5000));
    QVERIFY(!manager.lIsQuerySuccessful() && manager.lIsQueryTimedOut());
    QCOMPARE(manager.lFailure(), TimeManager::Failure::ServersDisagree);
    QCOMPARE(manager.lFailureReason(), QStringLiteral("The time servers disagree"));
    // Nothing was adopted: the reference is still the computer's clock, as
    // of its last tick.
    QVERIFY(!manager.lReferenceOffsetMs().has_value());
    QVERIFY(!manager.lReferenceStratum().has_value());
    const qint64 computer = QDateTime::currentMSecsSinceEpoch() + clockShiftMs;
    QVERIFY2(qAbs(manager.lReferenceTime().toMSecsSinceEpoch() - computer) <= SlackMs + SecondMs,
        qPrintable(manager.lReferenceTime().toString(Qt::ISODateWithMs)));
}

// An earlier answer stays the reference, carried forward, when the servers
// later disagree; so do its stratum and offset.
void TestTimeManager::disagreementKeepsTheReference()
{
    answerInTurn(20, { Hour, Hour, Hour, Hour });
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lSetQueryTimings(RequestIntervalMs, QueryTimeoutMs);
    manager.lQueryServerPool(hosts.mid(0, 4));
    const std::optional<qint64> ahead = referenceAheadAtSuccess(manager);
    QVERIFY(ahead.has_value());
    QVERIFY2(qAbs(*ahead - Hour) <= SlackMs, qPrintable(QString::number(*ahead)));
    const std::optional<qint64> offset = manager.lReferenceOffsetMs();
    const std::optional<int> stratum = manager.lReferenceStratum();
    QVERIFY(offset.has_value() && stratum.has_value());

    answerInTurn(20, { 0, 0, 2 * Hour, 2 * Hour });
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);
    QTest::ignoreMessage(QtDebugMsg, "The time servers disagree: of 4 answers, at most 2 agree.");
    manager.lQueryServerPool(hosts.mid(0, 4));
    QVERIFY(timeouts.wait(QueryTimeoutMs + 5000));
    QCOMPARE(manager.lFailure(), TimeManager::Failure::ServersDisagree);
    QCOMPARE(manager.lReferenceOffsetMs(), offset);
    QCOMPARE(manager.lReferenceStratum(), stratum);
    // As of the running clock's last tick.
    const qint64 stillAhead = manager.lReferenceTime().toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    QVERIFY2(qAbs(stillAhead - Hour) <= SlackMs + SecondMs, qPrintable(QString::number(stillAhead)));
}

// The stratum the records name is the agreeing servers', not that of a
// server outvoted.
void TestTimeManager::stratumOfTheAgreeingAnswers()
{
    answerInTurn(40, { Hour, Hour, 0, 0, 0, 0, 0 });
    SntpReplyShape outvoted;
    outvoted.stratum = 9;
    outvoted.time = QDateTime::currentDateTimeUtc().addMSecs(Hour);
    for (int i = 0; i < 2; ++i)
        responders[size_t(i)]->setFault(outvoted, 100);
    SntpReplyShape agreeing;
    agreeing.stratum = 3;
    for (int i = 2; i < PoolSize; ++i)
        responders[size_t(i)]->setFault(agreeing, 100);
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lQueryServerPool(hosts);

    const std::optional<qint64> ahead = referenceAheadAtSuccess(manager);
    QVERIFY(ahead.has_value());
    QVERIFY2(qAbs(*ahead) <= SlackMs, qPrintable(QString::number(*ahead)));
    QCOMPARE(manager.lReferenceStratum(), std::optional<int>(3));
    QVERIFY(manager.lReferenceOffsetMs().has_value());
    QVERIFY2(
        qAbs(*manager.lReferenceOffsetMs()) <= SlackMs, qPrintable(QString::number(*manager.lReferenceOffsetMs())));
}

// Decided at the fifth answer, the pool asks its two silent servers no more.
void TestTimeManager::undecidedServersAreAskedNoMore()
{
    answerInTurn(20, { 0, 0, 0, 0, 0, Silent, Silent });
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lSetQueryTimings(RequestIntervalMs, 5000);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    manager.lQueryServerPool(hosts);
    QVERIFY(successes.wait(5000));
    // A request sent just before may still be on its way.
    QTest::qWait(RequestIntervalMs / 2);
    const int sixth = responders[5]->requestCount();
    const int seventh = responders[6]->requestCount();
    QVERIFY(sixth >= 1 && seventh >= 1);
    QTest::qWait(6 * RequestIntervalMs);
    QCOMPARE(responders[5]->requestCount(), sixth);
    QCOMPARE(responders[6]->requestCount(), seventh);
}

// A caller that restarts the pool query many times before the event loop
// runs again, as a settings change repeated quickly may: each worker let go
// closes its socket at once, so the descriptors stay those of one pool.
void TestTimeManager::restartsHoldNoDescriptors()
{
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    manager.lQueryServerPool(hosts);
    const int oneQuery = openDescriptors();
    int most = oneQuery;
    for (int i = 0; i < 200; ++i) {
        manager.lQueryServerPool(hosts);
        most = std::max(most, openDescriptors());
    }
    QVERIFY2(
        most <= oneQuery + PoolSize, qPrintable(QStringLiteral("%1 open, %2 after one query").arg(most).arg(oneQuery)));
    // The last query is as good as the first.
    QVERIFY(successes.wait(5000));
    QCOMPARE(successes.count(), 1);
    QVERIFY(qAbs(manager.lReferenceTime().msecsTo(QDateTime::currentDateTimeUtc())) <= SlackMs + SecondMs);
}

void TestTimeManager::quorumAtFirstTimeout_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("two answers of seven fail") << 2 << false;
    QTest::newRow("three answers of seven succeed") << 3 << true;
}

// Decided when the pool's workers time out, on the tests' short timings.
void TestTimeManager::quorumAtFirstTimeout()
{
    QFETCH(int, answers);
    QFETCH(bool, succeeds);

    for (int i = answers; i < PoolSize; ++i)
        responders[i]->setSilent(true);
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lSetQueryTimings(RequestIntervalMs, QueryTimeoutMs);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);
    if (succeeds)
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^Timeout but 50% answers. Finishing pool query: \\d{4}-")));
    else
        QTest::ignoreMessage(QtDebugMsg, "Pool query timeout.");

    QElapsedTimer clock;
    clock.start();
    manager.lQueryServerPool(hosts);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.lIsQuerying(), QueryTimeoutMs + 10000);
    QVERIFY2(clock.elapsed() >= QueryTimeoutMs - QueryTimeoutMs / 100, qPrintable(QString::number(clock.elapsed())));
    // Every worker times out at about the same moment; only the first counts.
    QTest::qWait(500);
    QCOMPARE(successes.count(), succeeds ? 1 : 0);
    QCOMPARE(timeouts.count(), succeeds ? 0 : 1);
    QCOMPARE(manager.lIsQuerySuccessful(), succeeds);
    QCOMPARE(manager.lIsQueryTimedOut(), !succeeds);
}

void TestTimeManager::quorumForAnyPool_data()
{
    QTest::addColumn<QVector<int>>("servers");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("beforeDeadline");
    QTest::addColumn<QString>("log");

    const QString early = QStringLiteral("^75% of answers. Finishing pool query: ");
    const QString atDeadline = QStringLiteral("^Timeout but 50% answers. Finishing pool query: ");
    const QString failed = QStringLiteral("^Pool query timeout.$");
    QTest::newRow("no hosts: fails at once") << QVector<int> {} << false << true << failed;
    QTest::newRow("one silent host fails") << QVector<int> { Silent } << false << false << failed;
    QTest::newRow("one host that answers") << QVector<int> { 0 } << true << true << early;
    // The silent one could still answer otherwise: one of two is no majority yet.
    QTest::newRow("two hosts, one answers: at the deadline")
        << QVector<int> { Silent, 0 } << true << false << atDeadline;
    QTest::newRow("three hosts, one answers: at the deadline")
        << QVector<int> { 0, Silent, Silent } << true << false << atDeadline;
    // Were the refusal the pool's timeout, the query would fail before anyone answered.
    QTest::newRow("seven hosts, the first refuses and three answer")
        << QVector<int> { Refuses, 0, 0, 0, Silent, Silent, Silent } << true << false << atDeadline;
    QTest::newRow("seven hosts, two answers and five refuse")
        << QVector<int> { 0, 0, Refuses, Refuses, Refuses, Refuses, Refuses } << false << true << failed;
    QTest::newRow("seven hosts, four answers and three refuse")
        << QVector<int> { 0, 0, 0, 0, Refuses, Refuses, Refuses } << true << true << atDeadline;
    QTest::newRow("seven hosts all refuse") << QVector<int>(7, Refuses) << false << true << failed;
}

// The quorum of seven (five early, three at the deadline) scaled to any pool,
// never below one answer; a server that refused us is one without an answer.
void TestTimeManager::quorumForAnyPool()
{
    QFETCH(QVector<int>, servers);
    QFETCH(bool, succeeds);
    QFETCH(bool, beforeDeadline);
    QFETCH(QString, log);

    answerInTurn(40, servers);
    TimeManager manager;
    manager.lSetServerPort(port);
    // A query to be decided before its deadline gets one the test never
    // reaches, so that being decided at all tells; one to be decided at the
    // deadline gets the short one, and must last it out.
    manager.lSetQueryTimings(RequestIntervalMs, beforeDeadline ? UnreachedTimeoutMs : QueryTimeoutMs);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(log));

    QElapsedTimer clock;
    clock.start();
    manager.lQueryServerPool(hosts.mid(0, servers.size()));
    QTRY_VERIFY_WITH_TIMEOUT(!manager.lIsQuerying(), QueryTimeoutMs + 10000);
    const qint64 elapsed = clock.elapsed();
    if (!beforeDeadline)
        QVERIFY2(elapsed >= QueryTimeoutMs - 300, qPrintable(QString::number(elapsed)));
    QTest::qWait(300);
    QCOMPARE(successes.count(), succeeds ? 1 : 0);
    QCOMPARE(timeouts.count(), succeeds ? 0 : 1);
    QCOMPARE(manager.lIsQuerySuccessful(), succeeds);
    QCOMPARE(manager.lIsQueryTimedOut(), !succeeds);
    QCOMPARE(manager.lFailure(), succeeds ? TimeManager::Failure::None : TimeManager::Failure::NoAnswer);
    if (succeeds)
        QVERIFY(qAbs(manager.lReferenceTime().msecsTo(QDateTime::currentDateTimeUtc())) <= SlackMs + 1000);
}

// Each server's first reply, the one to the first query, is a day ahead;
// the second query's replies are right.
void TestTimeManager::secondPoolQueryDiscardsFirst()
{
    answerInTurn(60, QVector<int>(PoolSize, 0));
    SntpReplyShape dayAhead;
    dayAhead.time = QDateTime::currentDateTimeUtc().addDays(1);
    for (const auto& responder : responders)
        responder->setFault(dayAhead, 1);
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);

    manager.lQueryServerPool(hosts);
    // Three answers in: the first query has counted them and four are on their way.
    QSignalSpy replies(responders[2].get(), &SntpResponder::replied);
    QVERIFY(replies.wait(5000));
    manager.lQueryServerPool(hosts);

    // Had the first query's answers still been counted, or its late workers
    // still been heard, the second would have been decided a day ahead.
    const std::optional<qint64> ahead = referenceAheadAtSuccess(manager);
    QVERIFY(ahead.has_value());
    QVERIFY2(qAbs(*ahead) <= SlackMs, qPrintable(QString::number(*ahead)));
    QTest::qWait(600);
    QCOMPARE(successes.count(), 1);
}

void TestTimeManager::overlappingQueries_data()
{
    QTest::addColumn<bool>("poolFirst");

    QTest::newRow("single query started while a pool query runs") << true;
    QTest::newRow("pool query started while a single query runs") << false;
}

// The first query's servers answer soon and a day ahead, the second's later
// and right: only the second query's answers may finish it.
void TestTimeManager::overlappingQueries()
{
    QFETCH(bool, poolFirst);

    const QStringList firstHosts = poolFirst ? hosts.mid(0, 6) : hosts.mid(6, 1);
    const QStringList secondHosts = poolFirst ? hosts.mid(6, 1) : hosts.mid(0, 6);
    for (int i = 0; i < PoolSize; ++i) {
        const bool first = firstHosts.contains(hosts.at(i));
        responders[i]->setClockAhead(first ? DayMs : 0);
        responders[i]->setReplyDelay(first ? 100 : 400);
    }
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);

    if (poolFirst) {
        manager.lQueryServerPool(firstHosts);
        manager.lQuerySingleServer(secondHosts.first());
    } else {
        manager.lQuerySingleServer(firstHosts.first());
        manager.lQueryServerPool(secondHosts);
    }
    QCOMPARE(manager.lIsPoolMode(), !poolFirst);

    const std::optional<qint64> ahead = referenceAheadAtSuccess(manager);
    QVERIFY(ahead.has_value());
    QVERIFY2(qAbs(*ahead) <= SlackMs, qPrintable(QString::number(*ahead)));
    QTest::qWait(300);
    QCOMPARE(successes.count(), 1);
    QCOMPARE(timeouts.count(), 0);
}

// Workers of a replaced pool query are silenced at once, not when they are deleted.
void TestTimeManager::replacedWorkersStopSending()
{
    for (int i = 0; i < 3; ++i)
        responders[i]->setSilent(true);
    constexpr int SlowRequestIntervalMs = 200;
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lSetQueryTimings(SlowRequestIntervalMs, 5000);

    manager.lQueryServerPool(hosts.mid(0, 3));
    QTRY_VERIFY_WITH_TIMEOUT(responders[2]->requestCount() >= 2, 5000);
    manager.lQueryServerPool(hosts.mid(3, 4));
    // A request sent just before may still be on its way.
    QTest::qWait(SlowRequestIntervalMs / 4);
    QVector<int> asked;
    for (int i = 0; i < 3; ++i)
        asked.append(responders[i]->requestCount());
    QTest::qWait(4 * SlowRequestIntervalMs);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(responders[i]->requestCount(), asked[i]);
}

void TestTimeManager::singleQueryAfterPoolReportsServerName()
{
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);

    manager.lQueryServerPool(hosts);
    QVERIFY(successes.wait(5000));
    manager.lQuerySingleServer(QStringLiteral("127.0.0.2"));
    QVERIFY(successes.wait(5000));
    QCOMPARE(manager.lServerName(), QStringLiteral("127.0.0.2"));
    QVERIFY(!manager.lIsPoolMode());

    manager.lQueryServerPool(hosts);
    QVERIFY(manager.lServerName().isEmpty());
    QVERIFY(manager.lIsPoolMode());
    QVERIFY(successes.wait(5000));
}

void TestTimeManager::referenceInTheNextEra_data()
{
    QTest::addColumn<QDateTime>("computerClock");
    QTest::addColumn<qint64>("serversAheadMs");
    QTest::addColumn<bool>("pool");

    QTest::newRow("single server in 2037") << utc(2037, 6, 15, 12) << 0LL << false;
    QTest::newRow("pool in 2037") << utc(2037, 6, 15, 12) << 0LL << true;
    QTest::newRow("pool in 2040, servers an hour ahead") << utc(2040, 2, 29, 12) << HourMs << true;
    QTest::newRow("computer in 2036 before the wrap, servers a day after it") << utc(2036, 2, 7, 0) << DayMs << true;
}

// The computer's clock in the next NTP era, and servers there too: the
// reference follows them and never falls back to 1900.
void TestTimeManager::referenceInTheNextEra()
{
    QFETCH(QDateTime, computerClock);
    QFETCH(qint64, serversAheadMs);
    QFETCH(bool, pool);

    const qint64 shift = computerClock.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    for (const auto& responder : responders)
        responder->setClockAhead(shift + serversAheadMs);
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lSetClock(clockFrom(computerClock));
    QVERIFY(qAbs(manager.lReferenceTime().msecsTo(computerClock)) < 1000);

    qint64 referenceAhead = 0;
    connect(&manager, &TimeManager::sQuerySuccesful, this, [&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch() + shift;
        referenceAhead = manager.lReferenceTime().toMSecsSinceEpoch() - now;
    });
    if (pool)
        manager.lQueryServerPool(hosts);
    else
        manager.lQuerySingleServer(hosts.first());
    QTRY_VERIFY_WITH_TIMEOUT(!manager.lIsQuerying(), 5000);
    QVERIFY(manager.lIsQuerySuccessful());
    QVERIFY2(qAbs(referenceAhead - serversAheadMs) <= SlackMs, qPrintable(QString::number(referenceAhead)));
    QVERIFY(manager.lReferenceTime().date().year() >= 2036);
}

QTEST_GUILESS_MAIN(TestTimeManager)
#include "tst_timemanager.moc"

#include "SntpResponder.h"
#include "TimeManager.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Earlier than the computer's clock, so that only a first answer can be adopted over it.
const QDateTime Base(QDate(2020, 5, 4), QTime(12, 0), Qt::UTC);
constexpr int PoolSize = 7;
}

class TestTimeManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void referenceBeforeAnyQueryIsComputerClock();
    void singleServerQuery();
    void poolSucceedsOnceAtFifthAnswer();
    void latestAnswerWins();
    void quorumAtFirstTimeout_data();
    void quorumAtFirstTimeout();
    void secondPoolQueryDiscardsFirst();
    void singleQueryAfterPoolReportsServerName();

private:
    // Responder i answers after (i + 1) * stepMs with Base plus (i + 1) seconds.
    void answerInTurn(int stepMs);
    QDateTime referenceAtSuccess(TimeManager& manager);

    std::vector<std::unique_ptr<SntpResponder>> responders;
    QStringList hosts;
    quint16 port = 0;
};

void TestTimeManager::init()
{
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

void TestTimeManager::answerInTurn(int stepMs)
{
    for (int i = 0; i < PoolSize; ++i) {
        responders[i]->setReplyDelay((i + 1) * stepMs);
        responders[i]->setServerTime(Base.addSecs(i + 1));
    }
}

// The reference as it stands when the success signal is emitted, before the
// running clock has had a chance to tick on; null if no success came.
QDateTime TestTimeManager::referenceAtSuccess(TimeManager& manager)
{
    QDateTime reference;
    const auto connection
        = connect(&manager, &TimeManager::sQuerySuccesful, this, [&] { reference = manager.lReferenceTime(); });
    const bool succeeded = QTest::qWaitFor([&] { return reference.isValid(); }, 15000);
    disconnect(connection);
    return succeeded ? reference : QDateTime();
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
    responders[2]->setServerTime(Base);
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);

    QTest::ignoreMessage(QtDebugMsg, "Querying 127.0.0.3");
    manager.lQuerySingleServer(QStringLiteral("127.0.0.3"));
    QVERIFY(manager.lIsQuerying());
    QCOMPARE(manager.lServerName(), QStringLiteral("127.0.0.3"));
    QVERIFY(!manager.lIsPoolMode());

    const QDateTime reference = referenceAtSuccess(manager);
    QCOMPARE(reference, Base);
    QCOMPARE(successes.count(), 1);
    QVERIFY(!manager.lIsQuerying() && manager.lIsQuerySuccessful() && !manager.lIsQueryTimedOut());
    QCOMPARE(responders[2]->requestCount(), 1);
}

void TestTimeManager::poolSucceedsOnceAtFifthAnswer()
{
    answerInTurn(60);
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression(QStringLiteral("^75% of answers. Finishing pool query: 2020-05-04T12:00:05")));

    manager.lQueryServerPool(hosts);
    QVERIFY(manager.lIsQuerying() && manager.lIsPoolMode());
    QVERIFY(manager.lServerName().isEmpty());
    // Each answer is later than the last, so the reference shows which answer finished the query.
    QCOMPARE(referenceAtSuccess(manager), Base.addSecs(5));
    QVERIFY(!manager.lIsQuerying() && manager.lIsQuerySuccessful() && !manager.lIsQueryTimedOut());

    QSignalSpy lastReply(responders.back().get(), &SntpResponder::replied);
    QVERIFY(lastReply.count() == 1 || lastReply.wait(5000));
    QTest::qWait(100);
    QCOMPARE(successes.count(), 1);
    QCOMPARE(timeouts.count(), 0);
    // The sixth and seventh answers, later still, were not adopted.
    QVERIFY(manager.lReferenceTime() < Base.addSecs(6));
}

void TestTimeManager::latestAnswerWins()
{
    const QVector<QDateTime> answers = {
        Base.addMSecs(5000), // first: adopted
        Base.addMSecs(3000), // earlier than the running reference
        Base.addMSecs(7100), // adopted
        Base.addMSecs(7900), // the same whole second: counted, not adopted
        Base.addMSecs(6000), // counted: the fifth answer finishes the query
        Base.addSecs(60), // after the end: ignored
        Base.addSecs(60),
    };
    for (int i = 0; i < PoolSize; ++i) {
        responders[i]->setReplyDelay((i + 1) * 60);
        responders[i]->setServerTime(answers[i]);
    }
    TimeManager manager;
    manager.lSetServerPort(port);
    manager.lQueryServerPool(hosts);

    const QDateTime reference = referenceAtSuccess(manager);
    QVERIFY2(reference >= answers[2] && reference < answers[3], qPrintable(reference.toString(Qt::ISODateWithMs)));
    QSignalSpy lastReply(responders.back().get(), &SntpResponder::replied);
    QVERIFY(lastReply.count() == 1 || lastReply.wait(5000));
    QTest::qWait(100);
    QVERIFY(manager.lReferenceTime() < Base.addSecs(30));
}

void TestTimeManager::quorumAtFirstTimeout_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("two answers of seven fail") << 2 << false;
    QTest::newRow("three answers of seven succeed") << 3 << true;
}

// These wait out the real ten-second timeout of the pool's workers.
void TestTimeManager::quorumAtFirstTimeout()
{
    QFETCH(int, answers);
    QFETCH(bool, succeeds);

    for (int i = answers; i < PoolSize; ++i)
        responders[i]->setSilent(true);
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);
    if (succeeds)
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression(QStringLiteral("^Timeout but 50% answers. Finishing pool query: \\d{4}-")));
    else
        QTest::ignoreMessage(QtDebugMsg, "Pool query timeout.");

    manager.lQueryServerPool(hosts);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.lIsQuerying(), 20000);
    // Every worker times out at about the same moment; only the first counts.
    QTest::qWait(500);
    QCOMPARE(successes.count(), succeeds ? 1 : 0);
    QCOMPARE(timeouts.count(), succeeds ? 0 : 1);
    QCOMPARE(manager.lIsQuerySuccessful(), succeeds);
    QCOMPARE(manager.lIsQueryTimedOut(), !succeeds);
}

void TestTimeManager::secondPoolQueryDiscardsFirst()
{
    answerInTurn(60);
    TimeManager manager;
    manager.lSetServerPort(port);
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);

    manager.lQueryServerPool(hosts);
    // Three answers in: the first query has counted them and four are on their way.
    QTRY_VERIFY_WITH_TIMEOUT(
        manager.lReferenceTime() >= Base.addSecs(3) && manager.lReferenceTime() < Base.addSecs(60), 5000);
    manager.lQueryServerPool(hosts);

    // Had the first query's answers still been counted, or its late workers
    // still been heard, the query would have finished before the fifth
    // answer of the second, with another reference.
    QCOMPARE(referenceAtSuccess(manager), Base.addSecs(5));
    QTest::qWait(600);
    QCOMPARE(successes.count(), 1);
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

QTEST_GUILESS_MAIN(TestTimeManager)
#include "tst_timemanager.moc"

/*
 * Checks a clock that starts from a given time, or from the computer's, and moves on by itself
 * with a signal about once a second. The tests run in real time, so they wait for sUpdate and
 * accept a range of milliseconds instead of exact values.
 */
#include "time/TimeKeeper.h"

#include <QSignalSpy>
#include <QtTest>

class TestTimeKeeper : public QObject
{
    Q_OBJECT

private slots:
    void utcValueKeptUntilFirstTick();
    void ticksOncePerSecondFromTheSetTime();
    void stopKeepsOffsetSoRestartJumpsAhead();
    void twoKeepersFromOneValueStayTogether();
    void defaultConstructedFollowsComputerClock();
};

void TestTimeKeeper::utcValueKeptUntilFirstTick()
{
    const QDateTime start(QDate(2019, 1, 1), QTime(0, 0), Qt::UTC);
    TimeKeeper keeper(start);
    QCOMPARE(keeper.lTime().timeSpec(), Qt::UTC);
    QCOMPARE(keeper.lTime(), start);
    QVERIFY(keeper.lIsRunning());

    QSignalSpy spy(&keeper, &TimeKeeper::sUpdate);
    QVERIFY(spy.wait(1500));
    // After a tick the value is a local-time view of the same running instant.
    QCOMPARE(keeper.lTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(keeper.lTimeUtc().timeSpec(), Qt::UTC);
    const qint64 ahead = start.msecsTo(keeper.lTimeUtc());
    QVERIFY2(ahead >= 900 && ahead <= 1500, qPrintable(QString::number(ahead)));
}

void TestTimeKeeper::ticksOncePerSecondFromTheSetTime()
{
    const QDateTime start(QDate(2019, 1, 1), QTime(0, 0), Qt::UTC);
    TimeKeeper keeper(start);
    QSignalSpy spy(&keeper, &TimeKeeper::sUpdate);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 3600);
    // The start has zero seconds, so after three ticks the seconds field equals the number of
    // ticks.
    QCOMPARE(keeper.lTimeUtc().time().second(), 3);
    QCOMPARE(spy.last().at(0).toDateTime(), keeper.lTime());
}

void TestTimeKeeper::stopKeepsOffsetSoRestartJumpsAhead()
{
    const QDateTime start(QDate(2030, 6, 1), QTime(12, 0), Qt::UTC);
    TimeKeeper keeper(start);
    keeper.lSetRunning(false);
    QVERIFY(!keeper.lIsRunning());

    QSignalSpy spy(&keeper, &TimeKeeper::sUpdate);
    // Longer than one tick, so a keeper still running would have signalled by now.
    QTest::qWait(1300);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(keeper.lTime(), start);

    keeper.lSetRunning(true);
    QVERIFY(spy.wait(1500));
    // The keeper does not pause: the time it was stopped is not lost.
    const qint64 ahead = start.msecsTo(keeper.lTimeUtc());
    // 1300 ms stopped plus about 1000 ms to the next tick makes roughly 2300. A keeper that paused
    // would show only about 1000.
    QVERIFY2(ahead >= 2200 && ahead <= 3000, qPrintable(QString::number(ahead)));
}

void TestTimeKeeper::twoKeepersFromOneValueStayTogether()
{
    const QDateTime start(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    TimeKeeper first(start);
    TimeKeeper second(start);
    QSignalSpy spy(&second, &TimeKeeper::sUpdate);
    QVERIFY(spy.wait(1500));
    // The spy watches only the second keeper; the first has its own timer and may tick slightly
    // later.
    QTRY_VERIFY_WITH_TIMEOUT(first.lTime() != start, 1500);
    // Up to a second apart is accepted, as one keeper may have ticked once more than the other.
    QVERIFY(qAbs(first.lTimeUtc().msecsTo(second.lTimeUtc())) <= 1000);
}

void TestTimeKeeper::defaultConstructedFollowsComputerClock()
{
    TimeKeeper keeper;
    QVERIFY(qAbs(keeper.lTime().msecsTo(QDateTime::currentDateTime())) < 1000);
    QCOMPARE(keeper.lTime().timeSpec(), Qt::LocalTime);
}

QTEST_GUILESS_MAIN(TestTimeKeeper)
#include "tst_timekeeper.moc"

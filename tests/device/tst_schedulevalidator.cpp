/*
 * Checks the verdict on automatic START and STOP dates against a fixed present, so no result
 * depends on when the test runs. Each row switches the two dates on or off separately and gives
 * them on the logger's clock; one call then turns them into a verdict.
 */
#include "device/ScheduleValidator.h"

#include <QtTest>

using Verdict = ScheduleValidator::Verdict;

// The automatic dates are device wall-clock times: with the logger at UTC+5:30
// a date "ten minutes from now" reads now + 5:30 + 0:10 in UTC digits.
class TestScheduleValidator : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
};

namespace {
const QDateTime Now = QDateTime(QDate(2027, 3, 1), QTime(9, 30), Qt::UTC);
// UTC+5:30 in seconds: 5 * 3600 + 30 * 60 = 19800.
constexpr int Zone = 19800;

// Seconds from now, on the logger's wall clock.
QDateTime deviceIn(int seconds)
{
    return Now.addSecs(Zone + seconds);
}
}

void TestScheduleValidator::check_data()
{
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<bool>("stopEnabled");
    QTest::addColumn<QDateTime>("stop");
    QTest::addColumn<Verdict>("verdict");

    const QDateTime past = deviceIn(-3600);
    QTest::newRow("no dates") << false << past << false << past << Verdict::Valid;
    QTest::newRow("START in 9 minutes") << true << deviceIn(540) << false << past << Verdict::StartTooSoon;
    QTest::newRow("START in 10 minutes") << true << deviceIn(600) << false << past << Verdict::Valid;
    // Read on the logger's clock, this date lies 19800 - 600 = 19200 s in the past, that is 5:20
    // hours.
    QTest::newRow("START 10 minutes ahead in UTC, not on the logger's clock")
        << true << Now.addSecs(600) << false << past << Verdict::StartTooSoon;
    QTest::newRow("START set but no date") << true << QDateTime() << false << past << Verdict::StartTooSoon;
    QTest::newRow("STOP in 19 minutes") << false << past << true << deviceIn(1140) << Verdict::StopTooSoon;
    QTest::newRow("STOP in 20 minutes") << false << past << true << deviceIn(1200) << Verdict::Valid;
    // With both dates on, START may be past; STOP is measured from START, not from now.
    QTest::newRow("both: START an hour ago, STOP 10 minutes after it")
        << true << past << true << past.addSecs(600) << Verdict::Valid;
    // 599 s is one second short of the 600 s the row above accepts.
    QTest::newRow("both: STOP 9:59 after START")
        << true << deviceIn(7200) << true << deviceIn(7200 + 599) << Verdict::StopTooCloseToStart;
    QTest::newRow("both: STOP before START")
        << true << deviceIn(7200) << true << deviceIn(3600) << Verdict::StopTooCloseToStart;
}

void TestScheduleValidator::check()
{
    QFETCH(bool, startEnabled);
    QFETCH(QDateTime, start);
    QFETCH(bool, stopEnabled);
    QFETCH(QDateTime, stop);
    QFETCH(Verdict, verdict);
    QCOMPARE(ScheduleValidator::lCheck(startEnabled, start, stopEnabled, stop, Zone, Now), verdict);
}

QTEST_GUILESS_MAIN(TestScheduleValidator)
#include "tst_schedulevalidator.moc"

// The zone rules both front ends use: the window through its time manager,
// a logger's thread of the command line with a copy of the table.
#include "time/LoggerZone.h"
#include "time/TimeManager.h"

#include <QtTest>

// QtTest runs each _data slot ahead of the test of the same name and calls that test once per row.
// The manager is here only to supply the zone table.
class TestLoggerZone : public QObject
{
    Q_OBJECT

private slots:
    void zoneOfClock_data();
    void zoneOfClock();
    void zoneOfOffset_data();
    void zoneOfOffset();
    void reportLine_data();
    void reportLine();

private:
    const TimeManager manager;
};

namespace {
const QDateTime Reference(QDate(2031, 6, 1), QTime(12, 0), Qt::UTC);
}

void TestLoggerZone::zoneOfClock_data()
{
    QTest::addColumn<QDateTime>("reading");
    QTest::addColumn<QDateTime>("reference");
    QTest::addColumn<QString>("zone");

    const QDate day = Reference.date();
    QTest::newRow("the reference's own digits") << QDateTime(day, QTime(12, 0), Qt::UTC) << Reference << "GMT";
    QTest::newRow("an hour ahead, seconds off") << QDateTime(day, QTime(13, 0, 40), Qt::UTC) << Reference << "GMT+1:00";
    QTest::newRow("half an hour zone west") << QDateTime(day, QTime(8, 29), Qt::UTC) << Reference << "GMT-3:30";
    // Read as a moment, 17:30 at +1:00 is 16:30 UTC, four and a half hours ahead. The expected
    // +5:30 comes from comparing the bare digits 17:30 with 12:00.
    QTest::newRow("the digits count, not the reading's own label")
        << QDateTime(day, QTime(17, 30), Qt::OffsetFromUTC, 3600) << Reference << "GMT+5:30";
    // This reference shows 14:00 on its own clock but is still 12:00 UTC. The reference is taken
    // as a moment, unlike the reading, so the result is +1:00 and not -1:00.
    QTest::newRow("a reference in another label is the same moment")
        << QDateTime(day, QTime(13, 0), Qt::UTC) << Reference.toOffsetFromUtc(7200) << "GMT+1:00";
    // The reading is 23 hours ahead, 11 hours from the +12:00 row, and still matches.
    QTest::newRow("nearer +12:00 than anything west")
        << QDateTime(day.addDays(1), QTime(11, 0), Qt::UTC) << Reference << "GMT+12:00";
    QTest::newRow("two days off matches nothing")
        << QDateTime(day.addDays(2), QTime(12, 0), Qt::UTC) << Reference << "";
    QTest::newRow("no reading matches nothing") << QDateTime() << Reference << "";
    QTest::newRow("no reference matches nothing") << QDateTime(day, QTime(12, 0), Qt::UTC) << QDateTime() << "";
}

void TestLoggerZone::zoneOfClock()
{
    QFETCH(QDateTime, reading);
    QFETCH(QDateTime, reference);
    QFETCH(QString, zone);
    const TimeZoneEntry entry = LoggerZone::lOfClock(manager.lTimeZones(), reading, reference);
    QCOMPARE(entry.name, zone);
    // A failed lookup is told by status -1 along with the empty name; a match has status 0.
    QCOMPARE(entry.status, zone.isEmpty() ? -1 : 0);
}

void TestLoggerZone::zoneOfOffset_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("zone");

    QTest::newRow("UTC") << 0 << "GMT";
    QTest::newRow("half-hour zone east") << 19800 << "GMT+5:30";
    // 5400 s lies 1800 s from both +1:00 and +2:00, so a tie must not replace the row found first.
    QTest::newRow("half-way between rows: earlier row") << 5400 << "GMT+1:00";
    QTest::newRow("+13:00 nearest +12:00") << 46800 << "GMT+12:00";
    // 86400 s is exactly twelve hours from +12:00 and already too far, while the 11 hours in
    // zoneOfClock_data still match.
    QTest::newRow("twelve hours past the last row: nothing") << 43200 + 12 * 3600 << "";
}

void TestLoggerZone::zoneOfOffset()
{
    QFETCH(int, seconds);
    QFETCH(QString, zone);
    QCOMPARE(LoggerZone::lOfOffset(manager.lTimeZones(), seconds).name, zone);
}

void TestLoggerZone::reportLine_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("line");

    QTest::newRow("older firmware in another zone")
        << "GMT-3:30" << false << "ALL DATES/TIMES ARE GMT-3:30. IGNORE GMT REMARK BELOW.";
    QTest::newRow("older firmware in GMT: the reports say it") << "GMT" << false << "";
    QTest::newRow("older firmware, no zone") << "" << false << "";
    QTest::newRow("extended firmware keeps its zone") << "GMT+1:00" << true << "";
}

void TestLoggerZone::reportLine()
{
    QFETCH(QString, zone);
    QFETCH(bool, extended);
    QFETCH(QString, line);
    QCOMPARE(LoggerZone::lReportLine(zone, extended), line);
    // Ties the constant to the table: renaming or moving the first row without changing
    // ReportZoneName fails here.
    QCOMPARE(LoggerZone::ReportZoneName, manager.lTimeZones().first().name);
}

QTEST_GUILESS_MAIN(TestLoggerZone)
#include "tst_loggerzone.moc"

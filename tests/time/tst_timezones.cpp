#include "SntpResponder.h"
#include "time/TimeManager.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

class TestTimeZones : public QObject
{
    Q_OBJECT

private slots:
    void tableNamesMatchOffsets();
    void zoneForOffset_data();
    void zoneForOffset();
    void zoneForDate_data();
    void zoneForDate();
    void invalidReadingMatchesNoZone_data();
    void invalidReadingMatchesNoZone();
    void zoneByName_data();
    void zoneByName();
};

void TestTimeZones::tableNamesMatchOffsets()
{
    const TimeManager manager;
    const QVector<TimeZoneEntry>& zones = manager.lTimeZones();
    QCOMPARE(zones.size(), 27);
    QCOMPARE(zones.first().name, QStringLiteral("GMT"));

    const QRegularExpression format(QStringLiteral("^GMT([+-])(\\d{1,2}):(00|30)$"));
    QSet<int> offsets;
    for (int i = 1; i < zones.size(); ++i) {
        const TimeZoneEntry& zone = zones.at(i);
        const QRegularExpressionMatch match = format.match(zone.name);
        QVERIFY2(match.hasMatch(), qPrintable(zone.name));
        const int sign = match.captured(1) == QLatin1String("-") ? -1 : 1;
        const int seconds = sign * (match.captured(2).toInt() * 3600 + match.captured(3).toInt() * 60);
        QVERIFY2(zone.offset == seconds, qPrintable(zone.name));
        QCOMPARE(zone.status, 0);
        offsets.insert(zone.offset);
    }
    QCOMPARE(offsets.size(), 26);
    // East of UTC ascending to +12:00, then west from -11:00 upwards; no -2:00 and no -12:00.
    QCOMPARE(zones.at(15).name, QStringLiteral("GMT+12:00"));
    QCOMPARE(zones.at(16).name, QStringLiteral("GMT-11:00"));
    QCOMPARE(zones.last().name, QStringLiteral("GMT-1:00"));
    QVERIFY(!offsets.contains(-7200) && !offsets.contains(-43200));
}

void TestTimeZones::zoneForOffset_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("zone");

    QTest::newRow("UTC") << 0 << "GMT";
    QTest::newRow("one hour east") << 3600 << "GMT+1:00";
    QTest::newRow("half-hour zone east") << 19800 << "GMT+5:30";
    QTest::newRow("half-hour zone west") << -12600 << "GMT-3:30";
    QTest::newRow("half-way between rows: earlier row") << 5400 << "GMT+1:00";
    QTest::newRow("missing -2:00: earlier of two neighbours") << -7200 << "GMT-3:00";
    QTest::newRow("-12:00 nearest -11:00") << -43200 << "GMT-11:00";
    QTest::newRow("+13:00 nearest +12:00") << 46800 << "GMT+12:00";
    QTest::newRow("a day: nothing matches") << 86400 << "";
}

void TestTimeZones::zoneForOffset()
{
    QFETCH(int, seconds);
    QFETCH(QString, zone);

    const TimeManager manager;
    if (zone.isEmpty())
        QTest::ignoreMessage(
            QtDebugMsg, qPrintable(QStringLiteral("Unable to match Timezone for offset %1").arg(seconds)));
    const TimeZoneEntry entry = manager.lTimeZoneForOffset(seconds);
    QCOMPARE(entry.name, zone);
    QCOMPARE(entry.status, zone.isEmpty() ? -1 : 0);
    if (zone.isEmpty())
        QCOMPARE(entry.offset, 0);
}

void TestTimeZones::zoneForDate_data()
{
    QTest::addColumn<QDateTime>("reading");
    QTest::addColumn<QString>("zone");

    const QDate day(2089, 3, 1);
    QTest::newRow("an hour ahead, seconds off") << QDateTime(day, QTime(13, 0, 5)) << "GMT+1:00";
    QTest::newRow("nearer -5:00 than -6:00") << QDateTime(day, QTime(6, 31)) << "GMT-5:00";
    QTest::newRow("a day less an hour ahead is still +12:00") << QDateTime(day.addDays(1), QTime(11, 0)) << "GMT+12:00";
    QTest::newRow("two days ahead matches nothing") << QDateTime(day.addDays(2), QTime(12, 0)) << "";
}

// The reference comes from a loopback server reporting 2089-03-01 12:00:00 UTC,
// a time no server can claim before the tool was built, and near enough to
// the build for its era to read right.
void TestTimeZones::zoneForDate()
{
    QFETCH(QDateTime, reading);
    QFETCH(QString, zone);

    SntpResponder server;
    QVERIFY(server.listen());
    server.setServerTime(QDateTime(QDate(2089, 3, 1), QTime(12, 0), Qt::UTC));
    TimeManager manager;
    manager.lSetServerPort(server.port());
    QSignalSpy successes(&manager, &TimeManager::sQuerySuccesful);
    manager.lQuerySingleServer(QStringLiteral("127.0.0.1"));
    QVERIFY(successes.wait(5000));

    QTest::ignoreMessage(QtDebugMsg,
        qPrintable(QStringLiteral("Matching: %1 %2")
                       .arg(reading.date().toString(Qt::ISODate), reading.time().toString(Qt::ISODate))));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Ref\\(UTC\\): 2089-03-01T12:00:0")));
    if (zone.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "Unable to match Timezone for date 2089-03-03 12:00:00");
    const TimeZoneEntry entry = manager.lTimeZoneForDate(reading.date(), reading.time());
    QCOMPARE(entry.name, zone);
    QCOMPARE(entry.status, zone.isEmpty() ? -1 : 0);
}

void TestTimeZones::invalidReadingMatchesNoZone_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");

    QTest::newRow("no date, noon") << QDate() << QTime(12, 0);
    QTest::newRow("the 30th of February") << QDate(2089, 2, 30) << QTime(12, 0);
    QTest::newRow("a date without a time") << QDate(2089, 3, 1) << QTime();
    QTest::newRow("hour 25") << QDate(2089, 3, 1) << QTime(25, 0);
    QTest::newRow("neither") << QDate() << QTime();
}

// Whatever the reference, a reading that is no moment matches no row; the
// first row, GMT, is no better a guess than any other.
void TestTimeZones::invalidReadingMatchesNoZone()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);

    const TimeManager manager;
    QTest::ignoreMessage(QtDebugMsg, "Unable to match Timezone for an invalid date or time");
    const TimeZoneEntry entry = manager.lTimeZoneForDate(date, time);
    QCOMPARE(entry.name, QString());
    QCOMPARE(entry.status, -1);
    QCOMPARE(entry.offset, 0);
}

void TestTimeZones::zoneByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("status");

    QTest::newRow("half-hour zone") << "GMT+5:30" << 19800 << 0;
    QTest::newRow("first row") << "GMT" << 0 << 0;
    QTest::newRow("lower case is another name") << "gmt+5:30" << 0 << -1;
    QTest::newRow("a zone not in the table") << "GMT-2:00" << 0 << -1;
    QTest::newRow("empty name") << "" << 0 << -1;
}

void TestTimeZones::zoneByName()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, status);

    const TimeZoneEntry entry = TimeManager().lTimeZoneByName(name);
    QCOMPARE(entry.offset, offset);
    QCOMPARE(entry.status, status);
    QCOMPARE(entry.name, status == 0 ? name : QString());
}

QTEST_GUILESS_MAIN(TestTimeZones)
#include "tst_timezones.moc"

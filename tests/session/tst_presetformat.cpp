/*
 * Checks how a preset's text keys become a PresetRecord and how a record becomes text keys again.
 * The tests start from one complete set of entries, change or remove some, and push them through
 * an in-memory store, so no file is involved. What comes out is compared as record fields, as the
 * entries written back, or as the configuration that results when the record is applied over a
 * base.
 */
#include "session/PresetFormat.h"
#include "storage/PresetStorage.h"

#include <QtTest>

using Entries = QMap<QString, QString>;

namespace {
// Loads from raw strings, so a test can offer values that lToStore would not write itself, such as
// 25:00:00.
PresetRecord fromEntries(const Entries& entries)
{
    PresetStorage store;
    store.lSetEntries(entries);
    return PresetFormat::lFromStore(store);
}

// The values are spelled exactly as the format writes them, since the round trip compares text:
// 8.50 would load like 8.5 but fail there. A new preset key belongs here too, or the round trip
// does not cover it.
const Entries FullPreset = {
    { "mintemp", "2" },
    { "maxtemp", "8.5" },
    { "samplet", "900" },
    { "startdl", "3600" },
    { "timezone", "GMT+1:00" },
    { "sender", "Norvale Labs" },
    { "recipient", "Clinic 7" },
    { "info", "Keep cold" },
    { "type", "Air" },
    { "buttonlock", "1" },
    { "policies", "4355" },
    { "password", "s3cret" },
    { "startdate_en", "1" },
    { "startdate", "08:30:00 01/03/2030" },
    { "stopdate_en", "1" },
    { "stopdate", "02:30:00 31/03/2030" },
};
}

// The preset keys both ways, as the window has always read and written them.
class TestPresetFormat : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyLoads();
    void roundTripOfEveryKey();
    void loadRules_data();
    void loadRules();
    void absentOptionalKeysLeaveTheBase();
    void saveKeepsKeysItDoesNotSet();
};

void TestPresetFormat::everyKeyLoads()
{
    const PresetRecord record = fromEntries(FullPreset);
    const DeviceConfiguration& c = record.configuration;
    QCOMPARE(c.minTemperature, 2.0f);
    QCOMPARE(c.maxTemperature, 8.5f);
    QCOMPARE(c.samplingTime, 900);
    QCOMPARE(c.startDelay, 3600);
    QCOMPARE(record.zoneName, QStringLiteral("GMT+1:00"));
    // The list is compared whole, so its length and the order of its slots count as well. The
    // fifth slot has no key among the entries and stays an empty string.
    QCOMPARE(c.reportTexts,
        QStringList({ QStringLiteral("Norvale Labs"), QStringLiteral("Clinic 7"), QStringLiteral("Keep cold"),
            QStringLiteral("Air"), QString() }));
    QVERIFY(c.buttonLock);
    QVERIFY(record.hasPolicies);
    // The key holds decimal text: 4355 is 4096 + 256 + 3, which is 0x1103.
    QCOMPARE(c.policies, 0x1103);
    QVERIFY(record.hasPassword);
    QCOMPARE(c.password, QStringLiteral("s3cret"));
    QVERIFY(record.hasStartDate && c.startEnabled);
    // The stored date has the day first, so 01/03 is the first of March.
    QCOMPARE(c.startDate, QDateTime(QDate(2030, 3, 1), QTime(8, 30), Qt::UTC));
    // 02:30 on the night the clocks go forward in the test's own zone: a
    // wall-clock time of the logger, kept as it is.
    QVERIFY(record.hasStopDate && c.stopEnabled);
    // UTC has no clock change, so 02:30 exists on this date; read as local time it could fall into
    // the skipped hour.
    QCOMPARE(c.stopDate, QDateTime(QDate(2030, 3, 31), QTime(2, 30), Qt::UTC));
}

void TestPresetFormat::roundTripOfEveryKey()
{
    PresetStorage written;
    PresetFormat::lToStore(fromEntries(FullPreset), &written);
    // Whole maps are compared, so an extra key fails the test just as a missing or reworded one
    // does.
    QCOMPARE(written.lEntries(), FullPreset);

    // Without dates: the flags say so and no date key is written.
    Entries noDates = FullPreset;
    noDates["startdate_en"] = "0";
    noDates["stopdate_en"] = "0";
    noDates.remove("startdate");
    noDates.remove("stopdate");
    // A fresh store is needed because lToStore leaves keys it does not set: the dates of the first
    // save would still be in the other one.
    PresetStorage again;
    PresetFormat::lToStore(fromEntries(noDates), &again);
    QCOMPARE(again.lEntries(), noDates);
}

void TestPresetFormat::loadRules_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("loaded"); // what the record holds, as text

    QTest::newRow("policies not a number: ignored") << "policies"
                                                    << "lots"
                                                    << "absent";
    // 65536 is 0x10000, one more than sixteen bits can hold.
    QTest::newRow("policies wider than sixteen bits: ignored") << "policies"
                                                               << "65536"
                                                               << "absent";
    QTest::newRow("policies negative: ignored") << "policies"
                                                << "-1"
                                                << "absent";
    // Zero is a real value, so hasPolicies has to tell it from a missing key.
    QTest::newRow("policies 0") << "policies"
                                << "0"
                                << "0";
    // Cleared differs from absent: the record still says it has a start date, but a disabled and
    // invalid one, even though startdate_en stays 1 in these entries.
    QTest::newRow("date with hour 25: cleared") << "startdate"
                                                << "25:00:00 01/03/2030"
                                                << "cleared";
    QTest::newRow("date in another format: cleared") << "startdate"
                                                     << "2030-03-01 08:30"
                                                     << "cleared";
    // Blank here is one space, not an empty string, and that is what the slot must hold.
    QTest::newRow("unknown type: blank") << "type"
                                         << "Rail"
                                         << " ";
    QTest::newRow("type in lower case: blank") << "type"
                                               << "sea"
                                               << " ";
    QTest::newRow("button lock any number") << "buttonlock"
                                            << "7"
                                            << "on";
    QTest::newRow("button lock no number") << "buttonlock"
                                           << "yes"
                                           << "off";
    QTest::newRow("sampling no number: 0") << "samplet"
                                           << "ten"
                                           << "0";
}

void TestPresetFormat::loadRules()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, loaded);
    Entries entries = FullPreset;
    entries[key] = value;
    const PresetRecord record = fromEntries(entries);
    const DeviceConfiguration& c = record.configuration;
    // Each key is judged by its own field. A row with a key not named here falls to the last
    // branch and is compared with the sampling time, so a new key needs a branch of its own.
    if (key == QLatin1String("policies"))
        QCOMPARE(record.hasPolicies ? QString::number(c.policies) : QStringLiteral("absent"), loaded);
    else if (key == QLatin1String("startdate"))
        QCOMPARE(record.hasStartDate && !c.startEnabled && !c.startDate.isValid() ? QStringLiteral("cleared")
                                                                                  : QStringLiteral("kept"),
            loaded);
    else if (key == QLatin1String("type"))
        QCOMPARE(c.lReportText(DeviceConfiguration::ShipmentTypeSlot), loaded);
    else if (key == QLatin1String("buttonlock"))
        QCOMPARE(c.buttonLock ? QStringLiteral("on") : QStringLiteral("off"), loaded);
    else
        QCOMPARE(QString::number(c.samplingTime), loaded);
}

void TestPresetFormat::absentOptionalKeysLeaveTheBase()
{
    Entries entries = FullPreset;
    for (const char* key : { "policies", "password", "startdate_en", "startdate", "stopdate_en", "stopdate" })
        entries.remove(QLatin1String(key));
    const PresetRecord record = fromEntries(entries);
    QVERIFY(!record.hasPolicies && !record.hasPassword && !record.hasStartDate && !record.hasStopDate);

    // The base's policies, password and start date differ from those in FullPreset, so neither a
    // preset value nor a default can pass for a kept one.
    DeviceConfiguration base;
    base.policies = 0x0101;
    base.password = QStringLiteral("kept");
    base.startEnabled = true;
    base.startDate = QDateTime(QDate(2031, 1, 1), QTime(0, 0), Qt::UTC);
    base.reportTexts[DeviceConfiguration::BarcodeSlot] = QStringLiteral("BC-77");
    const DeviceConfiguration applied = PresetFormat::lApplied(record, base);
    QCOMPARE(applied.policies, 0x0101);
    QCOMPARE(applied.password, QStringLiteral("kept"));
    QVERIFY(applied.startEnabled);
    QCOMPARE(applied.startDate, base.startDate);
    QCOMPARE(applied.samplingTime, 900);
    QCOMPARE(applied.lReportText(DeviceConfiguration::SenderSlot), QStringLiteral("Norvale Labs"));
    // The preset has no barcode key: the logger's barcode stays.
    QCOMPARE(applied.lReportText(DeviceConfiguration::BarcodeSlot), QStringLiteral("BC-77"));

    // A file that says a date is off clears the base's date.
    entries["startdate_en"] = "0";
    QVERIFY(!PresetFormat::lApplied(fromEntries(entries), base).startEnabled);
}

void TestPresetFormat::saveKeepsKeysItDoesNotSet()
{
    PresetStorage store;
    store.lSetValue(QStringLiteral("startdate"), QStringLiteral("08:30:00 01/03/2030"));
    store.lSetValue(QStringLiteral("futurekey"), QStringLiteral("kept"));
    // The record still carries a date, only its flag is switched off. Saving it must set
    // startdate_en to 0 and leave alone both the date text already in the store and the key the
    // format does not know.
    PresetRecord record = fromEntries(FullPreset);
    record.configuration.startEnabled = false;
    PresetFormat::lToStore(record, &store);
    QCOMPARE(store.lValue(QStringLiteral("startdate_en")), QStringLiteral("0"));
    QCOMPARE(store.lValue(QStringLiteral("startdate")), QStringLiteral("08:30:00 01/03/2030"));
    QCOMPARE(store.lValue(QStringLiteral("futurekey")), QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TestPresetFormat)
#include "tst_presetformat.moc"

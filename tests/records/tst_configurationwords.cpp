#include "RecordSamples.h"
#include "records/ConfigurationWords.h"

#include <QtTest>

namespace {
const QLocale English(QLocale::English, QLocale::UnitedStates);

QString valueOf(const QVector<ConfigurationWords::Field>& fields, const QString& key)
{
    for (const ConfigurationWords::Field& field : fields) {
        if (field.key == key)
            return field.value;
    }
    return QStringLiteral("<no %1>").arg(key);
}

const ConfigurationWords::Row* rowOf(const QVector<ConfigurationWords::Row>& rows, const QString& key)
{
    for (const ConfigurationWords::Row& row : rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

using Change = std::function<void(DeviceConfiguration*)>;
}

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ConfigurationRecord::WriteProgress)

class TestConfigurationWords : public QObject
{
    Q_OBJECT

private slots:
    void settingsInWords_data();
    void settingsInWords();
    void datesAndNumbersFollowTheLocale();
    void olderFirmwareHasNoExtendedSettings();
    void rowsSideBySide();
    void verificationInOneSentence();
    void timeSourceInWords();
    void writeProgressInWords_data();
    void writeProgressInWords();
};

void TestConfigurationWords::settingsInWords_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("words");

    const auto sampling
        = [](int seconds) { return Change([seconds](DeviceConfiguration* c) { c->samplingTime = seconds; }); };
    QTest::newRow("ten minutes") << sampling(600) << "samplingTime"
                                 << "10 minutes";
    QTest::newRow("one hour") << sampling(3600) << "samplingTime"
                              << "1 hour";
    QTest::newRow("ninety minutes") << sampling(5400) << "samplingTime"
                                    << "90 minutes";
    QTest::newRow("seconds") << sampling(45) << "samplingTime"
                             << "45 seconds";
    QTest::newRow("no start delay") << Change([](DeviceConfiguration* c) { c->startDelay = 0; }) << "startDelay"
                                    << "none";
    QTest::newRow("minimum") << Change([](DeviceConfiguration*) {}) << "minTemperature"
                             << "-20 °C";
    QTest::newRow("maximum with a fraction") << Change([](DeviceConfiguration*) {}) << "maxTemperature"
                                             << "8.5 °C";
    QTest::newRow("half-hour zone east") << Change([](DeviceConfiguration* c) { c->timeZoneOffset = 19800; })
                                         << "timeZoneOffset"
                                         << "UTC+05:30";
    QTest::newRow("half-hour zone west") << Change([](DeviceConfiguration* c) { c->timeZoneOffset = -12600; })
                                         << "timeZoneOffset"
                                         << "UTC-03:30";
    QTest::newRow("button lock") << Change([](DeviceConfiguration*) {}) << "buttonLock"
                                 << "on";
    QTest::newRow("no shipment type") << Change([](DeviceConfiguration* c) { c->reportTexts[3] = QStringLiteral(" "); })
                                      << "shipmentType"
                                      << "(none)";
    QTest::newRow("configuration password") << Change([](DeviceConfiguration*) {}) << "policies.configurationPassword"
                                            << "required";
    QTest::newRow("report password every time")
        << Change([](DeviceConfiguration* c) { c->policies |= DeviceConfiguration::ReportPasswordAlways; })
        << "policies.reportPassword"
        << "every time";
    QTest::newRow("no START by software")
        << Change([](DeviceConfiguration* c) { c->policies &= ~DeviceConfiguration::StartBySoftware; })
        << "policies.startBySoftware"
        << "not allowed";
    QTest::newRow("reset only after stop")
        << Change([](DeviceConfiguration* c) { c->policies |= DeviceConfiguration::ResetOnlyWhenDone; })
        << "policies.reset"
        << "only after STOP";
    QTest::newRow("policies word") << Change([](DeviceConfiguration*) {}) << "policies"
                                   << "263 (0x0107)";
    QTest::newRow("automatic start") << Change([](DeviceConfiguration*) {}) << "startDate"
                                     << "06:00:00 03/May/2024";
    QTest::newRow("no automatic stop") << Change([](DeviceConfiguration*) {}) << "stopDate"
                                       << "off";
    QTest::newRow("markup stays text") << Change([](DeviceConfiguration* c) { c->reportTexts[0] = "<b>x</b>&amp;"; })
                                       << "senderText"
                                       << "<b>x</b>&amp;";
}

void TestConfigurationWords::settingsInWords()
{
    QFETCH(Change, change);
    QFETCH(QString, key);
    QFETCH(QString, words);
    DeviceConfiguration configuration = RecordSamples::configuration(QStringLiteral("NV-1"));
    change(&configuration);
    QCOMPARE(valueOf(ConfigurationWords(English).lFields(configuration), key), words);
}

void TestConfigurationWords::datesAndNumbersFollowTheLocale()
{
    const ConfigurationWords german(QLocale(QLocale::German, QLocale::Germany));
    const QVector<ConfigurationWords::Field> fields
        = german.lFields(RecordSamples::configuration(QStringLiteral("NV-1")));
    QCOMPARE(valueOf(fields, "startDate"), QStringLiteral("06:00:00 03/Mai/2024"));
    QCOMPARE(valueOf(fields, "maxTemperature"), QStringLiteral("8,5 °C"));
    QCOMPARE(german.lUtcTime(QDateTime(QDate(2024, 3, 1), QTime(23, 30), Qt::OffsetFromUTC, -3600)),
        QStringLiteral("00:30:00 02/März/2024 UTC"));
}

void TestConfigurationWords::olderFirmwareHasNoExtendedSettings()
{
    DeviceConfiguration configuration = RecordSamples::configuration(QStringLiteral("NV-1"));
    configuration.firmwareVersion = QStringLiteral("1.1.9");
    QStringList keys;
    for (const ConfigurationWords::Field& field : ConfigurationWords(English).lFields(configuration))
        keys.append(field.key);
    QVERIFY(keys.contains(QStringLiteral("samplingTime")));
    for (const char* key : { "timeZoneOffset", "policies", "policies.startByButton", "startDate", "lowBattery" })
        QVERIFY2(!keys.contains(QLatin1String(key)), key);
}

void TestConfigurationWords::rowsSideBySide()
{
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"), 3);
    // The logger holds five minutes where eight were written.
    for (ConfigurationRecord::FieldCheck& check : record.checks) {
        if (check.field == QLatin1String("samplingTime")) {
            check.found = QStringLiteral("300");
            check.matches = false;
        }
    }
    record.checks.append({ QStringLiteral("batteryVoltage"), QStringLiteral("3.0 V"), QStringLiteral("3.0 V"), true });
    const QVector<ConfigurationWords::Row> rows = ConfigurationWords(English).lRows(record);

    const ConfigurationWords::Row* sampling = rowOf(rows, "samplingTime");
    QVERIFY(sampling);
    QCOMPARE(sampling->before, QStringLiteral("10 minutes"));
    QCOMPARE(sampling->after, QStringLiteral("8 minutes"));
    QVERIFY(sampling->changed);
    QVERIFY(sampling->checked && !sampling->matches);
    QCOMPARE(sampling->verification, QStringLiteral("read back as 300"));

    const ConfigurationWords::Row* sender = rowOf(rows, "senderText");
    QVERIFY(sender && !sender->changed && sender->checked && sender->matches);
    QCOMPARE(sender->verification, QStringLiteral("read back as written"));
    QVERIFY(rowOf(rows, "informationText")->changed);
    // The clock runs on between read and write; it counts as changed because the write set it.
    const ConfigurationWords::Row* clock = rowOf(rows, "deviceTime");
    QVERIFY(clock->changed && clock->checked);
    QVERIFY2(clock->after.endsWith(QLatin1String("(set from the reference time)")), qPrintable(clock->after));
    // One check verifies every row of the policies.
    QVERIFY(rowOf(rows, "policies.stopByButton")->checked && rowOf(rows, "policies")->checked);
    QCOMPARE(rowOf(rows, "password")->after, QStringLiteral("set (changed)"));
    QVERIFY(!rowOf(rows, "password")->hasBefore);
    const ConfigurationWords::Row* other = rowOf(rows, "check:batteryVoltage");
    QVERIFY(other && other->checked && other->matches);
    QCOMPARE(other->name, QStringLiteral("batteryVoltage"));

    // A start records no configuration written: only the one read.
    ConfigurationRecord start = record;
    start.after.reset();
    start.checks.clear();
    const QVector<ConfigurationWords::Row> started = ConfigurationWords(English).lRows(start);
    QCOMPARE(rowOf(started, "samplingTime")->before, QStringLiteral("10 minutes"));
    QVERIFY(!rowOf(started, "samplingTime")->hasAfter && !rowOf(started, "samplingTime")->changed);
    QVERIFY(!rowOf(started, "password"));
}

void TestConfigurationWords::verificationInOneSentence()
{
    const ConfigurationWords words(English);
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"));
    QCOMPARE(words.lVerificationSummary(record), QStringLiteral("All 16 checked settings read back as written."));
    record.checks[2].matches = false;
    record.checks[10].matches = false;
    QCOMPARE(words.lVerificationSummary(record),
        QStringLiteral("2 of 16 checked settings read back differently: Sampling time, Policies."));
    // A field the logger cannot give back is counted neither way.
    record.checks[2].matches = true;
    record.checks[10].matches = true;
    ConfigurationRecord::FieldCheck& password = record.checks[14];
    password.checked = false;
    password.matches = false;
    QCOMPARE(password.field, QStringLiteral("password"));
    QCOMPARE(words.lVerificationSummary(record),
        QStringLiteral("All 15 checked settings read back as written. Not checkable by read-back: Password."));
    QCOMPARE(words.lCheckResult(password), QStringLiteral("not checkable by read-back"));
    const QVector<ConfigurationWords::Row> rows = words.lRows(record);
    const ConfigurationWords::Row* row = rowOf(rows, QStringLiteral("password"));
    QVERIFY(row);
    QVERIFY(!row->checked);
    QCOMPARE(row->verification, QStringLiteral("not checkable by read-back"));
    QCOMPARE(words.lState(-1), QStringLiteral("Unknown (-1)"));
    QCOMPARE(words.lState(DeviceState::NotRead), QStringLiteral("not read"));
    record.checks.clear();
    QCOMPARE(words.lVerificationSummary(record), QStringLiteral("No read-back comparison was recorded."));
}

void TestConfigurationWords::timeSourceInWords()
{
    const ConfigurationWords words(English);
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"));
    QCOMPARE(words.lTimeSource(record),
        QStringLiteral("time server ntp1.norvale.example, ntp2.norvale.example, ntp3.norvale.example, stratum 2, "
                       "the computer's clock was 183 ms ahead"));
    record.clockOffsetMs = 40;
    record.timeStratum.reset();
    QVERIFY(words.lTimeSource(record).endsWith(QLatin1String("example, the computer's clock was 40 ms behind")));
    record.timeSource = ConfigurationRecord::TimeSource::ComputerClock;
    QCOMPARE(words.lTimeSource(record), QStringLiteral("the computer's clock (no time server was used)"));
}

void TestConfigurationWords::writeProgressInWords_data()
{
    using Failure = ConfigurationRecord::WriteProgress::Failure;
    QTest::addColumn<ConfigurationRecord::WriteProgress>("progress");
    QTest::addColumn<QString>("words");

    QTest::newRow("refused") << ConfigurationRecord::WriteProgress { { "tempRange", "samplingTime" }, "startDelay",
        "Sd00000600", "err", Failure::Refused }
                             << "The logger acknowledged: Temperature range, Sampling time. It stopped at Start delay "
                                "(command \"Sd00000600\"): the logger answered \"err\".";
    QTest::newRow("no answer") << ConfigurationRecord::WriteProgress { {}, "tempRange", "St0200000008000", "",
        Failure::NoAnswer }
                               << "The logger acknowledged none of the settings written. It stopped at Temperature "
                                  "range (command \"St0200000008000\"): no answer.";
    QTest::newRow("unplugged") << ConfigurationRecord::WriteProgress { { "commit" }, "policies", "So004355", "",
        Failure::Disconnected }
                               << "The logger acknowledged: Commit of the texts. It stopped at Policies (command "
                                  "\"So004355\"): the logger was disconnected.";
    QTest::newRow("value refused before sending")
        << ConfigurationRecord::WriteProgress { {}, "tempRange", "", "", Failure::NotSent }
        << "The logger acknowledged none of the settings written. It stopped at Temperature range: its value cannot "
           "be sent.";
    QTest::newRow("cancelled")
        << ConfigurationRecord::WriteProgress { { "tempRange", "clock" }, "", "", "", Failure::None }
        << "The logger acknowledged: Temperature range, Clock of the logger. The write was stopped "
           "after that.";
}

void TestConfigurationWords::writeProgressInWords()
{
    QFETCH(ConfigurationRecord::WriteProgress, progress);
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"));
    QCOMPARE(ConfigurationWords(English).lWriteProgress(record), QString());
    record.progress = progress;
    QTEST(ConfigurationWords(English).lWriteProgress(record), "words");
}

QTEST_GUILESS_MAIN(TestConfigurationWords)
#include "tst_configurationwords.moc"

/*
 * Checks the words in which a logger's configuration, its before-and-after record, its read-back
 * checks and its write progress are shown. Samples come from RecordSamples, a test alters the one
 * value it is about, and the text ConfigurationWords builds is compared literally. Small lookup
 * helpers find a field, a row or a check by its key, so a test does not depend on positions. Where
 * many cases share one path, a data function fills a table and the test of the same name runs once
 * for each line of it. Tests share no record; the state that reaches beyond a single object is the
 * translator, installed for the whole application while a Translation lives.
 */
#include "RecordSamples.h"
#include "records/ConfigurationWords.h"
#include "session/WriteVerification.h"

#include <QMetaEnum>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// Fixed locales, so the expected texts do not depend on the regional settings of the machine that
// runs the tests.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);

// Returns the value by copy, so it may be called on a temporary list. A missing key gives a text
// that names it, such as "<no startDate>", which makes a failed comparison say what was absent
// instead of showing an empty string.
QString valueOf(const QVector<ConfigurationWords::Field>& fields, const QString& key)
{
    for (const ConfigurationWords::Field& field : fields) {
        if (field.key == key)
            return field.value;
    }
    return QStringLiteral("<no %1>").arg(key);
}

// The pointer leads into the caller's vector: keep that vector in a variable and unchanged for as
// long as the row is used. A missing key gives nullptr, so test the result first where the row may
// be absent.
const ConfigurationWords::Row* rowOf(const QVector<ConfigurationWords::Row>& rows, const QString& key)
{
    for (const ConfigurationWords::Row& row : rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// Finds the check through the same key the session records it under and returns it for editing in
// place. The pointer leads into record->checks and must not be used after that list has grown or
// been replaced.
ConfigurationRecord::FieldCheck* checkOf(ConfigurationRecord* record, WriteVerification::Field field)
{
    for (ConfigurationRecord::FieldCheck& check : record->checks) {
        if (check.field == WriteVerification::lKey(field))
            return &check;
    }
    return nullptr;
}

// Keeps order and repeats, so a setting shown twice can be noticed by the caller.
QStringList keysOf(const QVector<ConfigurationWords::Row>& rows)
{
    QStringList keys;
    for (const ConfigurationWords::Row& row : rows)
        keys.append(row.key);
    return keys;
}

// The translation of a language, installed while it lives.
class Translation
{
public:
    // English returns before a translator is created, because the source texts are English
    // already. For other languages the first two letters of the locale name choose the catalogue:
    // "de_DE" gives the ending "de". A translator that failed to load is not installed, and the
    // caller learns of it through lIsLoaded().
    explicit Translation(const QLocale& locale)
    {
        if (locale.language() == QLocale::English)
            return;
        const QString name = QStringLiteral("velmara-config-gui_") + locale.name().left(2);
        translator = std::make_unique<QTranslator>();
        loaded = translator->load(name, QStringLiteral(VELMORA_RUN_DIR));
        if (loaded)
            QCoreApplication::installTranslator(translator.get());
    }
    // Takes the translator out again so that the next table line, perhaps in another language,
    // starts without it. For one that was never installed removeTranslator() merely returns false.
    ~Translation()
    {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
    // Having no translator counts as loaded, since English needs none; false therefore means that
    // a catalogue was wanted and could not be read.
    bool lIsLoaded() const { return !translator || loaded; }

private:
    std::unique_ptr<QTranslator> translator;
    bool loaded = false;
};

using Change = std::function<void(DeviceConfiguration*)>;
}

// Qt Test carries table values through QVariant, so a type used as a column must be known to the
// meta-type system. The macro specialises a Qt template and has to stand at global scope, outside
// the unnamed namespace above.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ConfigurationRecord::WriteProgress)

class TestConfigurationWords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot whose name ends in _data to fill the table for the slot with the same
    // name without that ending. Rename both together, or the test runs without its table and its
    // QFETCH fails.
    void settingsInWords_data();
    void settingsInWords();
    void datesAndNumbersFollowTheLocale();
    void olderFirmwareHasNoExtendedSettings();
    void rowsSideBySide();
    void eachCheckOnTheRowOfItsSetting_data();
    void eachCheckOnTheRowOfItsSetting();
    void checkValuesInWords_data();
    void checkValuesInWords();
    void policyRowsDifferByTheirOwnBits();
    void verificationInOneSentence();
    void timeSourceInWords();
    void writeProgressInWords_data();
    void writeProgressInWords();
};

// A line holds a change to the sample configuration, the key of the field to look at and the words
// expected there. Lines with an empty change rely on the sample's own values, so altering the
// sample in RecordSamples can break them.
void TestConfigurationWords::settingsInWords_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("words");

    // The seconds are captured by value because the change runs later, in the test, when this
    // function has long returned.
    const auto sampling
        = [](int seconds) { return Change([seconds](DeviceConfiguration* c) { c->samplingTime = seconds; }); };
    QTest::newRow("ten minutes") << sampling(600) << "samplingTime"
                                 << "10 minutes";
    QTest::newRow("one hour") << sampling(3600) << "samplingTime"
                              << "1 hour";
    // The unit is the largest one that divides the period evenly: 5400 s is one and a half hours,
    // so it is given as 90 minutes, while 3600 s becomes 1 hour and 45 s stays in seconds.
    QTest::newRow("ninety minutes") << sampling(5400) << "samplingTime"
                                    << "90 minutes";
    QTest::newRow("seconds") << sampling(45) << "samplingTime"
                             << "45 seconds";
    // A delay of zero has a word of its own and does not read "0 seconds".
    QTest::newRow("no start delay") << Change([](DeviceConfiguration* c) { c->startDelay = 0; }) << "startDelay"
                                    << "none";
    QTest::newRow("minimum") << Change([](DeviceConfiguration*) {}) << "minTemperature"
                             << "-20 °C";
    QTest::newRow("maximum with a fraction") << Change([](DeviceConfiguration*) {}) << "maxTemperature"
                                             << "8.5 °C";
    // As many decimals as the logger's thousandths need, never a float's noise.
    QTest::newRow("thousandths") << Change([](DeviceConfiguration* c) { c->maxTemperature = 2.349f; })
                                 << "maxTemperature"
                                 << "2.349 °C";
    // As a float 2.35 is about 2.3499999. Rounding to thousandths gives 2.350, and dropping the
    // trailing zero leaves 2.35.
    QTest::newRow("hundredths") << Change([](DeviceConfiguration* c) { c->maxTemperature = 2.35f; }) << "maxTemperature"
                                << "2.35 °C";
    // The whole part is zero here, so the minus sign must not be lost with it.
    QTest::newRow("a tenth below zero") << Change([](DeviceConfiguration* c) { c->minTemperature = -0.1f; })
                                        << "minTemperature"
                                        << "-0.1 °C";
    // 4.00049 rounds to 4.000 in thousandths, and then the decimals go altogether.
    QTest::newRow("finer than the logger keeps")
        << Change([](DeviceConfiguration* c) { c->minTemperature = 4.00049f; }) << "minTemperature"
        << "4 °C";
    // 19800 s are 5 hours (18000 s) and 30 minutes (1800 s).
    QTest::newRow("half-hour zone east") << Change([](DeviceConfiguration* c) { c->timeZoneOffset = 19800; })
                                         << "timeZoneOffset"
                                         << "UTC+05:30";
    // -12600 s are 3 hours and 30 minutes west. The sign applies to the whole offset, so hours and
    // minutes are taken from its size; rounding down to whole hours first would give -04.
    QTest::newRow("half-hour zone west") << Change([](DeviceConfiguration* c) { c->timeZoneOffset = -12600; })
                                         << "timeZoneOffset"
                                         << "UTC-03:30";
    QTest::newRow("button lock") << Change([](DeviceConfiguration*) {}) << "buttonLock"
                                 << "on";
    // A text of nothing but a blank counts as empty. Index 3 of the report texts is the shipment
    // type, index 0 the sender.
    QTest::newRow("no shipment type") << Change([](DeviceConfiguration* c) { c->reportTexts[3] = QStringLiteral(" "); })
                                      << "shipmentType"
                                      << "(none)";
    QTest::newRow("configuration password") << Change([](DeviceConfiguration*) {}) << "policies.configurationPassword"
                                            << "required";
    // The policies are bits of one word, so the change sets its own bit and leaves the others of
    // the sample as they are.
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
    // The whole word is shown in decimal and in four hexadecimal digits: 0x0107 is 256 + 7 = 263.
    QTest::newRow("policies word") << Change([](DeviceConfiguration*) {}) << "policies"
                                   << "263 (0x0107)";
    QTest::newRow("automatic start") << Change([](DeviceConfiguration*) {}) << "startDate"
                                     << "06:00:00 03/May/2024";
    QTest::newRow("no automatic stop") << Change([](DeviceConfiguration*) {}) << "stopDate"
                                       << "off";
    // The words are plain text: markup is neither interpreted nor escaped here, so whoever puts
    // them into rich text has to escape them.
    QTest::newRow("markup stays text") << Change([](DeviceConfiguration* c) { c->reportTexts[0] = "<b>x</b>&amp;"; })
                                       << "senderText"
                                       << "<b>x</b>&amp;";
}

// Each line starts from a fresh sample, so a change made for one cannot leak into the next.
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
    // No translator is installed: the month names and the decimal comma come from QLocale alone.
    const ConfigurationWords german(QLocale(QLocale::German, QLocale::Germany));
    const QVector<ConfigurationWords::Field> fields
        = german.lFields(RecordSamples::configuration(QStringLiteral("NV-1")));
    QCOMPARE(valueOf(fields, "startDate"), QStringLiteral("06:00:00 03/Mai/2024"));
    QCOMPARE(valueOf(fields, "maxTemperature"), QStringLiteral("8,5 °C"));
    // 23:30 at one hour west of UTC is 00:30 UTC on the following day, so the date has to move
    // along with the time. 2024 is a leap year, but the start on 1 March keeps February out of it.
    QCOMPARE(german.lUtcTime(QDateTime(QDate(2024, 3, 1), QTime(23, 30), Qt::OffsetFromUTC, -3600)),
        QStringLiteral("00:30:00 02/März/2024 UTC"));
    // With the offset of this computer's zone at that moment (the tests run in Rome's).
    QCOMPARE(german.lZonedTime(QDateTime(QDate(2026, 12, 19), QTime(16, 18, 40), Qt::UTC)),
        QStringLiteral("2026-12-19 17:18 UTC+01:00"));
    // The same zone in June is two hours ahead, so the offset must be looked up for the moment
    // shown and not for today.
    QCOMPARE(german.lZonedTime(QDateTime(QDate(2024, 6, 10), QTime(8, 0), Qt::UTC)),
        QStringLiteral("2024-06-10 10:00 UTC+02:00"));
}

void TestConfigurationWords::olderFirmwareHasNoExtendedSettings()
{
    DeviceConfiguration configuration = RecordSamples::configuration(QStringLiteral("NV-1"));
    configuration.firmwareVersion = QStringLiteral("1.1.9");
    QStringList keys;
    for (const ConfigurationWords::Field& field : ConfigurationWords(English).lFields(configuration))
        keys.append(field.key);
    // A setting that older firmware does have must still be there; otherwise an empty list would
    // pass the loop below.
    QVERIFY(keys.contains(QStringLiteral("samplingTime")));
    for (const char* key : { "timeZoneOffset", "policies", "policies.startByButton", "startDate", "lowBattery" })
        QVERIFY2(!keys.contains(QLatin1String(key)), key);
}

void TestConfigurationWords::rowsSideBySide()
{
    // In this sample the sampling time goes from 10 minutes before to 8 minutes after the write,
    // which the expectations below build on.
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"), 3);
    // The logger holds five minutes where eight were written.
    ConfigurationRecord::FieldCheck* samplingCheck = checkOf(&record, WriteVerification::Field::SamplingTime);
    QVERIFY(samplingCheck);
    // Checks store the raw form, a number of seconds with its unit; 300 s is what the row later
    // words as 5 minutes.
    samplingCheck->found = QStringLiteral("300 s");
    samplingCheck->matches = false;
    // A check whose key belongs to no setting. It is appended after the last use of samplingCheck,
    // because appending may move the elements and leave that pointer dangling.
    record.checks.append({ QStringLiteral("batteryVoltage"), QStringLiteral("3.0 V"), QStringLiteral("3.0 V"), true });
    const QVector<ConfigurationWords::Row> rows = ConfigurationWords(English).lRows(record);
    // Each setting once: the only row of its own is the check no setting shows.
    const QStringList keys = keysOf(rows);
    // A set drops repeats, so equal sizes mean that no key occurs twice.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    // The prefix "check:" marks a row made for a check alone. With a single such row, the other
    // checks must all have found the row of their setting.
    QCOMPARE(keys.filter(QStringLiteral("check:")), QStringList { QStringLiteral("check:batteryVoltage") });

    const ConfigurationWords::Row* sampling = rowOf(rows, "samplingTime");
    QVERIFY(sampling);
    QCOMPARE(sampling->before, QStringLiteral("10 minutes"));
    QCOMPARE(sampling->after, QStringLiteral("8 minutes"));
    QVERIFY(sampling->changed);
    // Two separate facts: the value could be read back, and it differed from what was written.
    QVERIFY(sampling->checked && !sampling->matches);
    QCOMPARE(sampling->verification, QStringLiteral("read back as 5 minutes"));

    const ConfigurationWords::Row* sender = rowOf(rows, "senderText");
    QVERIFY(sender && !sender->changed && sender->checked && sender->matches);
    QCOMPARE(sender->verification, QStringLiteral("read back as written"));
    QVERIFY(rowOf(rows, "informationText")->changed);
    // The clock runs on between read and write; it counts as changed because the write set it.
    const ConfigurationWords::Row* clock = rowOf(rows, "deviceTime");
    QVERIFY(clock->changed && clock->checked && clock->matches);
    QCOMPARE(clock->verification, QStringLiteral("read back as written"));
    QVERIFY2(clock->after.endsWith(QLatin1String("(set from the reference time)")), qPrintable(clock->after));
    // Each bound of the range has its own check.
    for (const char* bound : { "minTemperature", "maxTemperature" }) {
        QVERIFY2(rowOf(rows, bound)->hasCheck && rowOf(rows, bound)->matches, bound);
        QCOMPARE(rowOf(rows, bound)->verification, QStringLiteral("read back as written"));
    }
    // One check verifies every row of the policies.
    QVERIFY(rowOf(rows, "policies.stopByButton")->checked && rowOf(rows, "policies")->checked);
    // The row says that a password was set and that it changed, but does not show it, and it has
    // no value on the side before.
    QCOMPARE(rowOf(rows, "password")->after, QStringLiteral("set (changed)"));
    QVERIFY(!rowOf(rows, "password")->hasBefore);
    const ConfigurationWords::Row* other = rowOf(rows, "check:batteryVoltage");
    QVERIFY(other && other->checked && other->matches);
    // For an unknown key there is neither a name nor a form to translate, so key and value appear
    // as recorded.
    QCOMPARE(other->name, QStringLiteral("batteryVoltage"));
    QCOMPARE(other->after, QStringLiteral("3.0 V"));

    // A check of a setting the configuration has no row for still reads as that setting.
    ConfigurationRecord older = RecordSamples::write(QStringLiteral("NV-1"), 3);
    // Both sides get the older version, so neither configuration yields a time zone row. The check
    // then gets its own row, but is still named and worded like the setting, not shown as raw
    // seconds.
    older.after->firmwareVersion = QStringLiteral("1.1.9");
    older.before->firmwareVersion = QStringLiteral("1.1.9");
    const QVector<ConfigurationWords::Row> olderRows = ConfigurationWords(English).lRows(older);
    const ConfigurationWords::Row* zone = rowOf(olderRows, "check:timeZoneOffset");
    QVERIFY(zone);
    QCOMPARE(zone->name, QStringLiteral("Time zone of the logger"));
    QCOMPARE(zone->after, QStringLiteral("UTC+01:00"));

    // A start records no configuration written: only the one read.
    ConfigurationRecord start = record;
    start.after.reset();
    start.checks.clear();
    const QVector<ConfigurationWords::Row> started = ConfigurationWords(English).lRows(start);
    // With one side missing there is nothing to compare, so the value read stays in the column
    // before and the row does not count as changed.
    QCOMPARE(rowOf(started, "samplingTime")->before, QStringLiteral("10 minutes"));
    QVERIFY(!rowOf(started, "samplingTime")->hasAfter && !rowOf(started, "samplingTime")->changed);
    // Nothing was written and no checks are left, so there is nothing to say about a password
    // either.
    QVERIFY(!rowOf(started, "password"));
}

void TestConfigurationWords::eachCheckOnTheRowOfItsSetting_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("rows");

    using Check = WriteVerification::Field;
    // The order matters: the test compares the keys as a list, in the order the table shows them,
    // with the whole word after its single policies.
    const QStringList policyRows { "policies.configurationPassword", "policies.reportPassword",
        "policies.startByButton", "policies.startBySoftware", "policies.stopByButton", "policies.stopOnUsb",
        "policies.reset", "policies" };
    const QList<QPair<Check, QStringList>> expected {
        { Check::MinTemperature, { "minTemperature" } },
        { Check::MaxTemperature, { "maxTemperature" } },
        { Check::SamplingTime, { "samplingTime" } },
        { Check::StartDelay, { "startDelay" } },
        { Check::ButtonLock, { "buttonLock" } },
        { Check::SenderText, { "senderText" } },
        { Check::RecipientText, { "recipientText" } },
        { Check::InformationText, { "informationText" } },
        { Check::BarcodeText, { "barcodeText" } },
        { Check::ShipmentType, { "shipmentType" } },
        { Check::Policies, policyRows },
        { Check::TimeZoneOffset, { "timeZoneOffset" } },
        { Check::StartDate, { "startDate" } },
        { Check::StopDate, { "stopDate" } },
        { Check::Password, { "password" } },
        { Check::Clock, { "deviceTime" } },
    };
    // Every field the read-back knows has its row here.
    const QMetaEnum fields = QMetaEnum::fromType<Check>();
    // One enumerator has no entry, hence the minus one: 16 entries against 17 enumerators. A newly
    // added enumerator fails here until its row is entered above.
    QCOMPARE(expected.size(), fields.keyCount() - 1);
    for (const auto& entry : expected)
        QTest::newRow(qPrintable(WriteVerification::lKey(entry.first))) << int(entry.first) << entry.second;
}

// Each check the session records, under the key it records it with, lands
// on the row of the setting it verifies and nowhere else.
void TestConfigurationWords::eachCheckOnTheRowOfItsSetting()
{
    // The enumerator travels through the table as an int and is turned back into a field below.
    QFETCH(int, field);
    QFETCH(QStringList, rows);
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"), 3);
    // Without the sample's own checks, a row with a result can have it only from the one check
    // appended next.
    record.checks.clear();
    // "found" is not in the form of any field, so it stays as it is and one expectation serves for
    // all of them. For the policies it cannot be split into bits either, and then all eight rows
    // count as differing.
    record.checks.append({ WriteVerification::lKey(WriteVerification::Field(field)), QStringLiteral("wanted"),
        QStringLiteral("found"), false });
    QStringList checked;
    for (const ConfigurationWords::Row& row : ConfigurationWords(English).lRows(record)) {
        if (!row.hasCheck)
            continue;
        checked.append(row.key);
        QVERIFY(row.checked && !row.matches);
        QCOMPARE(row.verification, QStringLiteral("read back as found"));
    }
    // Comparing the whole list catches a check that is missing from a row as well as one that
    // turns up on a row too many.
    QCOMPARE(checked, rows);
}

// A line gives the language, the field, the text as a check stores it and the words expected. The
// field decides how the text is read, so the same text can be translated for one field and left
// alone for another.
void TestConfigurationWords::checkValuesInWords_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("words");

    using Check = WriteVerification::Field;
    const auto row = [](const char* name, const QLocale& locale, Check field, const QString& stored,
                         const QString& words) { QTest::newRow(name) << locale << int(field) << stored << words; };
    // Stored temperatures have three decimals. The words drop trailing zeros and use the decimal
    // sign of the language, so "2.500" becomes "2,5" in French.
    row("whole degrees", English, Check::MinTemperature, "-20.000 °C", "-20 °C");
    row("thousandths in German", German, Check::MaxTemperature, "2.349 °C", "2,349 °C");
    row("a half in French", French, Check::MaxTemperature, "2.500 °C", "2,5 °C");
    row("a half below zero", English, Check::MinTemperature, "-0.500 °C", "-0.5 °C");
    row("minus twenty in German", German, Check::MinTemperature, "-20.000 °C", "-20 °C");
    row("minutes", English, Check::SamplingTime, "1200 s", "20 minutes");
    row("minutes in German", German, Check::SamplingTime, "1200 s", "20 Minuten");
    // A no-break space stands between number and unit in the French text; an ordinary space would
    // fail the comparison.
    row("seconds in French", French, Check::StartDelay, "45 s", "45\u00a0secondes");
    // 1201 s is not a whole number of minutes, so it stays in seconds and gets the German
    // thousands separator.
    row("thousands of seconds in German", German, Check::StartDelay, "1201 s", "1.201 Sekunden");
    row("hours", English, Check::StartDelay, "7200 s", "2 hours");
    // The stored offset carries its sign even when positive; the same number without a sign is
    // left untouched further down.
    row("zone east", German, Check::TimeZoneOffset, "+3600 s", "UTC+01:00");
    row("zone west", English, Check::TimeZoneOffset, "-12600 s", "UTC-03:30");
    // The decimal number is grouped as the language does it, while the hexadecimal one keeps its
    // stored form.
    row("policies word", English, Check::Policies, "4355 (0x1103)", "4,355 (0x1103)");
    row("policies word in German", German, Check::Policies, "4355 (0x1103)", "4.355 (0x1103)");
    row("automatic start in German", German, Check::StartDate, "2024-05-03 06:00:00", "06:00:00 03/Mai/2024");
    row("no automatic stop", English, Check::StopDate, "none", "off");
    row("no automatic stop in German", German, Check::StopDate, "none", "aus");
    row("clock with its zone", English, Check::Clock, "2024-05-02 10:16:00 (UTC+01:00)",
        "10:16:00 02/May/2024 (UTC+01:00)");
    // In Central European time the clocks jumped from 02:00 to 03:00 on this day, so 02:30 did not
    // exist there. The logger's time must be worded as it stands and not be passed through the
    // computer's zone, which would shift it.
    row("clock of an older logger", French, Check::Clock, "2024-03-31 02:30:00", "02:30:00 31/mars/2024");
    row("button lock in German", German, Check::ButtonLock, "off", "aus");
    row("password refused", English, Check::Password, "refused", "refused");
    // What is not in the form its field gives stays as it is.
    row("temperature of two decimals", German, Check::MinTemperature, "12.50 °C", "12.50 °C");
    row("temperature in words", English, Check::MinTemperature, "twenty", "twenty");
    // The number must match as a whole; digits inside markup are not picked out.
    row("period with markup", English, Check::SamplingTime, "<b>1200</b> s", "<b>1200</b> s");
    row("zone without its sign", English, Check::TimeZoneOffset, "3600 s", "3600 s");
    // February 2024 had 29 days. An impossible date is shown as recorded and not moved to 1 March.
    row("date that does not exist", English, Check::StartDate, "2024-02-30 06:00:00", "2024-02-30 06:00:00");
    // This looks like a period, but the sender is free text, so nothing in it is converted.
    row("a text", German, Check::SenderText, "1200 s", "1200 s");
}

// The records keep the check's own forms ("-20.000 °C", which German reads as
// minus twenty thousand); the words give them in the language and the
// precision the logger holds.
void TestConfigurationWords::checkValuesInWords()
{
    QFETCH(QLocale, locale);
    QFETCH(int, field);
    QFETCH(QString, stored);
    QFETCH(QString, words);
    // Must stay a named variable that outlives the calls below, because the translator is removed
    // when it goes out of scope.
    const Translation translation(locale);
    // Without this check a missing catalogue would appear as a puzzling difference between English
    // and translated words.
    QVERIFY(translation.lIsLoaded());
    const ConfigurationWords wording(locale);
    const QString key = WriteVerification::lKey(WriteVerification::Field(field));
    QCOMPARE(wording.lCheckValue(key, stored), words);

    // A value read back otherwise is named in the same words.
    const ConfigurationRecord::FieldCheck differing { key, QStringLiteral("x"), stored, false };
    // The sentence around the value is translated too, so only the value inside it is looked for.
    QVERIFY2(wording.lCheckResult(differing).contains(words), qPrintable(wording.lCheckResult(differing)));
}

// One check reads the whole policies word; the rows of the single policies
// show which of them the logger holds otherwise.
void TestConfigurationWords::policyRowsDifferByTheirOwnBits()
{
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"), 3);
    ConfigurationRecord::FieldCheck* policies = checkOf(&record, WriteVerification::Field::Policies);
    QVERIFY(policies);
    // Clears one bit of the word that was written; what remains is 261, or 0x0105.
    const int held = record.after->policies & ~DeviceConfiguration::StartBySoftware;
    // Has to follow the form in which checks store the word, "261 (0x0105)" with four padded
    // digits, so that the rows can read the bits back out of it.
    policies->found = QStringLiteral("%1 (0x%2)").arg(held).arg(held, 4, 16, QLatin1Char('0'));
    policies->matches = false;
    const ConfigurationWords words(English);
    QStringList differing;
    for (const ConfigurationWords::Row& row : words.lRows(record)) {
        if (row.hasCheck && !row.matches)
            differing.append(row.key);
    }
    // A policy row compares its own bits and the row of the whole word compares all of them, so
    // one cleared bit makes exactly two rows differ.
    QCOMPARE(differing, QStringList({ "policies.startBySoftware", "policies" }));
    const QVector<ConfigurationWords::Row> rows = words.lRows(record);
    QCOMPARE(rowOf(rows, "policies.startBySoftware")->verification, QStringLiteral("read back as not allowed"));
    QCOMPARE(rowOf(rows, "policies")->verification, QStringLiteral("read back as 261 (0x0105)"));
    QCOMPARE(rowOf(rows, "policies.startByButton")->verification, QStringLiteral("read back as written"));
    // The summary counts rows, not checks: the single policies check appears here as two differing
    // settings.
    QCOMPARE(words.lVerificationSummary(record),
        QStringLiteral("2 of 23 checked settings read back differently: START with this tool, Policies word."));
}

void TestConfigurationWords::verificationInOneSentence()
{
    using Check = WriteVerification::Field;
    const ConfigurationWords words(English);
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"));
    // As many settings as the table has rows with a result: the policies are eight of them.
    int rowsWithResult = 0;
    for (const ConfigurationWords::Row& row : words.lRows(record))
        rowsWithResult += row.hasCheck ? 1 : 0;
    // 16 checks are recorded, one of which covers the eight policy rows: 15 + 8 = 23.
    QCOMPARE(rowsWithResult, 23);
    QCOMPARE(words.lVerificationSummary(record), QStringLiteral("All 23 checked settings read back as written."));
    checkOf(&record, Check::SamplingTime)->matches = false;
    checkOf(&record, Check::MaxTemperature)->matches = false;
    QCOMPARE(words.lVerificationSummary(record),
        QStringLiteral("2 of 23 checked settings read back differently: Sampling time, Maximum temperature."));
    // A field the logger cannot give back is counted neither way.
    checkOf(&record, Check::SamplingTime)->matches = true;
    checkOf(&record, Check::MaxTemperature)->matches = true;
    // A reference into record.checks. It is last used to build the new list further down; once
    // that list replaces the old one, the reference must not be touched.
    ConfigurationRecord::FieldCheck& password = *checkOf(&record, Check::Password);
    // A check that could not be made has matches false as well, so checked must be looked at
    // first. The password then leaves the count, 23 - 1 = 22, and is named separately.
    password.checked = false;
    password.matches = false;
    QCOMPARE(words.lVerificationSummary(record),
        QStringLiteral("All 22 checked settings read back as written. Not checkable by read-back: Password."));
    QCOMPARE(words.lCheckResult(password), QStringLiteral("not checkable by read-back"));
    const QVector<ConfigurationWords::Row> rows = words.lRows(record);
    const ConfigurationWords::Row* row = rowOf(rows, QStringLiteral("password"));
    QVERIFY(row);
    // hasCheck says that a check was recorded, checked that it could be carried out; the row needs
    // both to tell this case from a setting without any check.
    QVERIFY(row->hasCheck && !row->checked);
    QCOMPARE(row->verification, QStringLiteral("not checkable by read-back"));
    // Nothing that could be checked at all.
    record.checks = { password };
    QCOMPARE(words.lVerificationSummary(record),
        QStringLiteral("No setting could be checked by read-back. Not checkable by read-back: Password."));
    // A state number without a name is shown with the number, so it can still be looked up.
    QCOMPARE(words.lState(-1), QStringLiteral("Unknown (-1)"));
    QCOMPARE(words.lState(DeviceState::NotRead), QStringLiteral("not read"));
    record.checks.clear();
    // An empty list reads differently from one whose checks could not be made: here no comparison
    // took place at all.
    QCOMPARE(words.lVerificationSummary(record), QStringLiteral("No read-back comparison was recorded."));
}

void TestConfigurationWords::timeSourceInWords()
{
    const ConfigurationWords words(English);
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"));
    QCOMPARE(words.lTimeSource(record),
        QStringLiteral("time server ntp1.norvale.example, ntp2.norvale.example, ntp3.norvale.example, stratum 2, "
                       "the computer's clock was 183 ms ahead"));
    // A positive offset means that the computer's clock is behind. Only the sign chooses the word;
    // the number is given without it.
    record.clockOffsetMs = 40;
    // Without a stratum its part of the sentence goes together with its comma, so the clock
    // follows the last server name directly.
    record.timeStratum.reset();
    QVERIFY(words.lTimeSource(record).endsWith(QLatin1String("example, the computer's clock was 40 ms behind")));
    // The record still holds the servers and the offset, but the source decides: none of them may
    // be mentioned when the computer's clock was used.
    record.timeSource = ConfigurationRecord::TimeSource::ComputerClock;
    QCOMPARE(words.lTimeSource(record), QStringLiteral("the computer's clock (no time server was used)"));
}

// The values of WriteProgress stand in this order: the keys acknowledged, the key it stopped at,
// the command sent, the logger's answer and the kind of failure. Keys name steps of the write, so
// "tempRange" covers both temperature bounds, which the checks treat separately.
void TestConfigurationWords::writeProgressInWords_data()
{
    using Failure = ConfigurationRecord::WriteProgress::Failure;
    QTest::addColumn<ConfigurationRecord::WriteProgress>("progress");
    QTest::addColumn<QString>("words");

    QTest::newRow("refused") << ConfigurationRecord::WriteProgress { { "tempRange", "samplingTime" }, "startDelay",
        "Sd00000600", "err", Failure::Refused }
                             << "The logger acknowledged: Temperature range, Sampling time. It stopped at Start delay "
                                "(command \"Sd00000600\"): the logger answered \"err\".";
    // An empty list of acknowledged steps gets a sentence of its own instead of a colon with
    // nothing behind it.
    QTest::newRow("no answer") << ConfigurationRecord::WriteProgress { {}, "tempRange", "St0200000008000", "",
        Failure::NoAnswer }
                               << "The logger acknowledged none of the settings written. It stopped at Temperature "
                                  "range (command \"St0200000008000\"): no answer.";
    QTest::newRow("unplugged") << ConfigurationRecord::WriteProgress { { "commit" }, "policies", "So004355", "",
        Failure::Disconnected }
                               << "The logger acknowledged: Commit of the texts. It stopped at Policies (command "
                                  "\"So004355\"): the logger was disconnected.";
    // No command went out, so none is quoted; the failure kind tells this apart from a missing
    // answer, where the answer is empty as well.
    QTest::newRow("value refused before sending")
        << ConfigurationRecord::WriteProgress { {}, "tempRange", "", "", Failure::NotSent }
        << "The logger acknowledged none of the settings written. It stopped at Temperature range: its value cannot "
           "be sent.";
    // Stopped between two steps: there is no failure and no key to name, so the sentence ends with
    // what was acknowledged.
    QTest::newRow("cancelled")
        << ConfigurationRecord::WriteProgress { { "tempRange", "deviceTime" }, "", "", "", Failure::None }
        << "The logger acknowledged: Temperature range, Clock of the logger. The write was stopped "
           "after that.";
}

void TestConfigurationWords::writeProgressInWords()
{
    QFETCH(ConfigurationRecord::WriteProgress, progress);
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"));
    // The sample write carries no progress, and then there must be no text at all.
    QCOMPARE(ConfigurationWords(English).lWriteProgress(record), QString());
    record.progress = progress;
    // QTEST fetches the expected value from the column of that name itself, so "words" needs no
    // QFETCH here.
    QTEST(ConfigurationWords(English).lWriteProgress(record), "words");
}

// Creates a QCoreApplication without a GUI, which is what installing a translator needs. The
// include below is required because the class with Q_OBJECT is defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestConfigurationWords)
#include "tst_configurationwords.moc"

/*
 * Checks the JSON form, the row form and the hash of configuration records. Records are sent
 * through each form and back, compared byte for byte with literals kept here, and damaged in one
 * place at a time to see that reading fails or the hash changes. Each test with a _data slot is
 * run by Qt Test once for each row of that slot. frozenRecord() and FrozenForm describe the same
 * record, one as members and one as bytes, so a change to either needs the matching change in the
 * other.
 */
#include "RecordSamples.h"
#include "records/CanonicalJson.h"
#include "records/ConfigurationJson.h"
#include "records/ConfigurationRecord.h"
#include "records/RecordRow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// Lets a configuration travel in a QVariant, which addColumn() and QFETCH need. The macro has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(DeviceConfiguration)

namespace {
// Builds a text from raw UTF-16 units without checking them, so that a test can hold a NUL inside
// the text or half a surrogate pair.
QString withChars(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text += QChar(unit);
    return text;
}

// A record with every member fixed, whose canonical form is written out below.
ConfigurationRecord frozenRecord()
{
    // The before and after configurations are left unset and appear as null in the canonical form.
    ConfigurationRecord record;
    record.uid = QStringLiteral("0b5c7a9e-4f6d-4c1e-9a3b-2d8e6f1a7c40");
    record.station = QStringLiteral("desk-1");
    record.sequence = 7;
    record.previousHash = QStringLiteral("ab12");
    // Becomes "2024-03-31T01:30:05.250Z": UTC, with milliseconds and a closing Z.
    record.time = QDateTime(QDate(2024, 3, 31), QTime(1, 30, 5, 250), Qt::UTC);
    record.timeSource = ConfigurationRecord::TimeSource::TimeServer;
    record.timeServer = QStringLiteral("ntp.example");
    record.timeStratum = 2;
    record.clockOffsetMs = -183;
    record.user = QStringLiteral("anna");
    record.toolVersion = QStringLiteral("1.3.3");
    // The quote here and the line break in the message put escaping under test: A"1 is written as
    // A\"1.
    record.serial = QStringLiteral("A\"1");
    record.firmware = QStringLiteral("1.2.0");
    record.multiuse = false;
    record.deviceState = 2;
    // The order is field, wanted, found, matches. The canonical form sorts the same members by
    // key, so found comes before wanted there.
    record.checks = { { QStringLiteral("samplingTime"), QStringLiteral("600"), QStringLiteral("300"), false } };
    record.passwordSet = true;
    record.action = ConfigurationRecord::Action::Verify;
    record.outcome = ConfigurationRecord::Outcome::Mismatch;
    record.message = QStringLiteral("Line\nTwo");
    return record;
}

// The exact bytes that are hashed: keys sorted, no blanks, unset configurations as null. multiuse
// appears as the word in kind and deviceState as state. The record's own hash is not a member,
// since it is computed from these bytes.
const QByteArray FrozenForm = "{\"action\":\"verify\",\"after\":null,\"before\":null,"
                              "\"checks\":[{\"field\":\"samplingTime\",\"found\":\"300\",\"matches\":false,"
                              "\"wanted\":\"600\"}],\"clockOffsetMs\":-183,\"firmware\":\"1.2.0\",\"format\":1,"
                              "\"kind\":\"single-use\",\"message\":\"Line\\nTwo\",\"outcome\":\"mismatch\","
                              "\"passwordChanged\":false,\"passwordSet\":true,\"previousHash\":\"ab12\","
                              "\"sequence\":7,\"serial\":\"A\\\"1\",\"state\":2,\"station\":\"desk-1\","
                              "\"time\":\"2024-03-31T01:30:05.250Z\",\"timeServer\":\"ntp.example\","
                              "\"timeSource\":\"time server\",\"timeStratum\":2,\"toolVersion\":\"1.3.3\","
                              "\"uid\":\"0b5c7a9e-4f6d-4c1e-9a3b-2d8e6f1a7c40\",\"user\":\"anna\"}";
}

// The canonical form of the configuration built in configurationFormIsFrozen(). Temperatures are
// whole thousandths, so 8.5 is 8500, and the dates carry no Z because they are wall-clock times of
// the logger. There is no member for the password or the device state.
const QByteArray FrozenConfiguration
    = "{\"buttonLock\":true,\"deviceName\":\"Velmora USB\",\"deviceTime\":\"2024-05-02T09:15:30.000\","
      "\"firmwareVersion\":\"1.2.0\",\"hardwareRevision\":\"C\",\"lastReset\":\"2024-04-30T17:02:11.000\","
      "\"lowBattery\":true,\"maxTemperatureMilli\":8500,\"minTemperatureMilli\":-20000,\"multiuse\":true,"
      "\"policies\":263,\"reportTexts\":[\"Norvale Pharma GmbH, Lagerstr. 4\",\"Clinica San Marco, Via Roma 12\","
      "\"Vaccines, keep between 2 and 8 C\",\"Air\",\"NV0042\"],\"samplingTime\":600,\"sendClock\":false,"
      "\"serialNumber\":\"NV-101\",\"startDate\":\"2024-05-03T06:00:00.000\",\"startDelay\":1800,"
      "\"startEnabled\":true,\"stopDate\":\"2024-05-09T18:45:00.125\",\"stopEnabled\":true,"
      "\"timeZoneOffset\":3600}";

// Holds no fields: each test builds its own records, so none depends on another having run before
// it.
class TestConfigurationRecord : public QObject
{
    Q_OBJECT

private slots:
    void canonicalJson_data();
    void canonicalJson();
    void configurationRoundTrip_data();
    void configurationRoundTrip();
    void configurationNeverHoldsPassword();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void computerClockHasNoServerValues();
    void rejectsUnknownWords_data();
    void rejectsUnknownWords();

    void writeProgressInsideAfter();
    void wallClockTexts_data();
    void wallClockTexts();

    void canonicalFormIsFrozen();
    void configurationFormIsFrozen();
    void everyColumnEntersTheHash();
    void textsAreStoredAsHashed();
};

void TestConfigurationRecord::canonicalJson_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QByteArray>("expected");

    // Keys sort by character code, so the capital C (0x43) comes before a (0x61).
    QTest::newRow("keys sorted, no blanks")
        << QJsonValue(QJsonObject { { "b", 1 }, { "a", true }, { "C", QJsonValue() } })
        << QByteArray("{\"C\":null,\"a\":true,\"b\":1}");
    // Sorting reaches objects inside arrays, but the array's own order carries meaning and stays
    // 3, 1.
    QTest::newRow("nested objects sorted, arrays kept")
        << QJsonValue(QJsonObject { { "z", QJsonArray { 3, 1, QJsonObject { { "y", 0 }, { "x", false } } } } })
        << QByteArray("{\"z\":[3,1,{\"x\":false,\"y\":0}]}");
    // 9007199254740991 is 2^53 - 1, the top of the range in which a double holds every integer
    // exactly. It must come out in plain digits, without an exponent.
    QTest::newRow("negative and large integers")
        << QJsonValue(QJsonArray { -42, qint64(9007199254740991LL), 0 }) << QByteArray("[-42,9007199254740991,0]");
    QTest::newRow("quote and backslash") << QJsonValue(QStringLiteral("a\"b\\c")) << QByteArray("\"a\\\"b\\\\c\"");
    QTest::newRow("short escapes") << QJsonValue(QStringLiteral("\b\f\n\r\t")) << QByteArray("\"\\b\\f\\n\\r\\t\"");
    QTest::newRow("other control characters")
        << QJsonValue(withChars({ 0x00, 0x01, 0x1f, 0x7f })) << QByteArray("\"\\u0000\\u0001\\u001f\x7f\"");
    // The expected literals are split after some hex escapes because C++ would read a following C,
    // e or b as one more hex digit: \xb0 followed directly by C would be a different escape.
    QTest::newRow("slash and non-ASCII as they are") << QJsonValue(QStringLiteral("2/8 °C, Größe, ±"))
                                                     << QByteArray("\"2/8 \xc2\xb0"
                                                                   "C, Gr\xc3\xb6\xc3\x9f"
                                                                   "e, \xc2\xb1\"");
    // 0xd83d and 0xde00 together encode U+1F600, which is the four bytes f0 9f 98 80 in UTF-8, not
    // two sequences of three bytes.
    QTest::newRow("surrogate pair as four bytes")
        << QJsonValue(withChars({ 0xd83d, 0xde00 })) << QByteArray("\"\xf0\x9f\x98\x80\"");
    // 0xd800 is followed by a letter and 0xdc00 ends the text, so neither has a partner. Each is
    // replaced on its own by ef bf bd, and the letters around them stay.
    QTest::newRow("lone surrogate as U+FFFD") << QJsonValue(withChars({ 0x61, 0xd800, 0x62, 0xdc00 }))
                                              << QByteArray("\"a\xef\xbf\xbd"
                                                            "b\xef\xbf\xbd\"");
}

void TestConfigurationRecord::canonicalJson()
{
    QFETCH(QJsonValue, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(CanonicalJson::lSerialised(value), expected);
}

void TestConfigurationRecord::configurationRoundTrip_data()
{
    QTest::addColumn<DeviceConfiguration>("configuration");

    QTest::newRow("extended multiuse, all dates") << RecordSamples::configuration(QStringLiteral("NV-100"));
    DeviceConfiguration older;
    older.deviceName = QStringLiteral("Velmora USB");
    older.firmwareVersion = QStringLiteral("01.01.005");
    // Neither -5.001 nor 7.3 is exact in binary. They must become -5001 and 7300 thousandths and
    // then return to the very same floats.
    older.minTemperature = -5.001f;
    older.maxTemperature = 7.3f;
    // A text of one blank must come back as one blank, neither trimmed nor taken for an empty
    // slot.
    older.reportTexts[DeviceConfiguration::ShipmentTypeSlot] = QStringLiteral(" ");
    QTest::newRow("older firmware, no dates, odd thousandths") << older;
    DeviceConfiguration springForward = RecordSamples::configuration(QStringLiteral("NV-101"));
    // 02:30 does not exist in Rome on that night; the logger's clock may still show it.
    springForward.startDate = QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC);
    // The last millisecond of the skipped hour. Qt::UTC serves as a carrier for wall-clock time
    // here, because UTC skips no hour and so shifts nothing.
    springForward.deviceTime = QDateTime(QDate(2024, 3, 31), QTime(2, 59, 59, 999), Qt::UTC);
    QTest::newRow("wall-clock times in the hour a zone skips") << springForward;
}

void TestConfigurationRecord::configurationRoundTrip()
{
    QFETCH(DeviceConfiguration, configuration);
    DeviceConfiguration read;
    QVERIFY(ConfigurationJson::lFromJson(ConfigurationJson::lToJson(configuration), &read));
    // Equal JSON alone is not enough: a member that lToJson() dropped would be missing on both
    // sides and still compare equal. The values below are therefore compared directly as well.
    QCOMPARE(ConfigurationJson::lToJson(read), ConfigurationJson::lToJson(configuration));
    QCOMPARE(read.minTemperature, configuration.minTemperature);
    QCOMPARE(read.maxTemperature, configuration.maxTemperature);
    QCOMPARE(read.startDate, configuration.startDate);
    QCOMPARE(read.deviceTime, configuration.deviceTime);
    QCOMPARE(read.lastReset, configuration.lastReset);
    QCOMPARE(read.reportTexts, configuration.reportTexts);
}

void TestConfigurationRecord::configurationNeverHoldsPassword()
{
    const ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-102"));
    // Makes sure the sample really carries the password; without this the searches below would
    // pass for a record that never had one.
    QVERIFY(record.after->password == QLatin1String("secret"));
    const QByteArray json = QJsonDocument(record.lToJson()).toJson();
    QVERIFY2(!json.contains("secret"), json.constData());
    // The row is what gets hashed, so its form is searched too and not only the record's JSON.
    QVERIFY(!RecordRow::lFromRecord(record).lCanonicalForm().contains("secret"));
    QVERIFY(record.passwordSet);
    QVERIFY(record.passwordChanged);

    // The first argument is the password before, the second the one after. passwordSet follows the
    // second alone and passwordChanged whether the two differ: "same" twice is set but unchanged,
    // "old" to empty is changed but not set.
    ConfigurationRecord kept;
    kept.lSetPasswords(QStringLiteral("same"), QStringLiteral("same"));
    QVERIFY(kept.passwordSet);
    QVERIFY(!kept.passwordChanged);
    kept.lSetPasswords(QStringLiteral("old"), QString());
    QVERIFY(!kept.passwordSet);
    QVERIFY(kept.passwordChanged);
}

void TestConfigurationRecord::recordRoundTrip_data()
{
    QTest::addColumn<ConfigurationRecord>("record");

    ConfigurationRecord write = RecordSamples::write(QStringLiteral("NV-103"), 5);
    // No stored form carries the password, so it could not come back. Clearing it leaves a record
    // that can be returned whole.
    write.after->password.clear();
    QTest::newRow("write with checks") << write;
    QTest::newRow("verify without configurations") << frozenRecord();
    // Apart from the members set here the record keeps its defaults, so empty texts and an unset
    // device state go through both forms as well.
    ConfigurationRecord start;
    start.time = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    start.action = ConfigurationRecord::Action::Start;
    start.outcome = ConfigurationRecord::Outcome::Cancelled;
    start.before = RecordSamples::configuration(QStringLiteral("NV-104"));
    QTest::newRow("cancelled start, state unknown") << start;
    ConfigurationRecord unchecked = frozenRecord();
    // The last false marks the field as one that could not be checked, which is different from one
    // that was checked and did not match.
    unchecked.checks.append({ QStringLiteral("password"), QStringLiteral("none"), QString(), false, false });
    unchecked.deviceState = -1;
    QTest::newRow("a field not checkable, a state code of -1") << unchecked;
    ConfigurationRecord failed = RecordSamples::write(QStringLiteral("NV-108"), 2);
    failed.after->password.clear();
    failed.checks.clear();
    failed.outcome = ConfigurationRecord::Outcome::Failed;
    // The order is acknowledged steps, the step that stopped the write, the command sent, the
    // logger's answer and the kind of failure. The answer holds quotes and an escape character, so
    // it also has to survive escaping.
    failed.progress = ConfigurationRecord::WriteProgress { { "tempRange", "deviceTime" }, "samplingTime", "Ss00000900",
        "err \"busy\"\x1b", ConfigurationRecord::WriteProgress::Failure::Refused };
    QTest::newRow("a failed write with what the logger took") << failed;
    // Copied from the failed write, so the checks stay empty. The write stopped between steps: one
    // step is acknowledged, and there is no current step, command, answer or failure to report.
    ConfigurationRecord cancelled = failed;
    cancelled.outcome = ConfigurationRecord::Outcome::Cancelled;
    cancelled.progress = ConfigurationRecord::WriteProgress { { "tempRange" }, "", "", "",
        ConfigurationRecord::WriteProgress::Failure::None };
    QTest::newRow("a cancelled write") << cancelled;
}

void TestConfigurationRecord::recordRoundTrip()
{
    QFETCH(ConfigurationRecord, record);
    ConfigurationRecord fromJson;
    QVERIFY(ConfigurationRecord::lFromJson(record.lToJson(), &fromJson));
    QCOMPARE(fromJson.lToJson(), record.lToJson());

    // The second route goes through the row of column values. Its result is compared with the same
    // JSON, so both routes must agree with the record and therefore with each other.
    ConfigurationRecord fromRow;
    const RecordRow row = RecordRow::lFromRecord(record);
    QVERIFY(row.lToRecord(&fromRow));
    QCOMPARE(fromRow.lToJson(), record.lToJson());
    // A record read from a row must give the same canonical bytes again, or its hash would no
    // longer match the stored one.
    QCOMPARE(RecordRow::lFromRecord(fromRow).lCanonicalForm(), row.lCanonicalForm());
    QCOMPARE(fromRow.progress, record.progress);
}

// A failed write keeps what the logger acknowledged inside its after object,
// and only there: a record without it has the form it always had.
void TestConfigurationRecord::writeProgressInsideAfter()
{
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-109"));
    record.after->password.clear();
    // The form without progress, kept as the yardstick for the form with it further down.
    const QByteArray whole = RecordRow::lFromRecord(record).lCanonicalForm();
    QVERIFY(!whole.contains("progress"));
    QVERIFY(!record.lToJson().value("after").toObject().contains("progress"));

    record.progress = ConfigurationRecord::WriteProgress { { "tempRange", "timeZoneOffset" }, "deviceTime",
        "u1797704395", "", ConfigurationRecord::WriteProgress::Failure::NoAnswer };
    const QJsonObject json = record.lToJson();
    const QJsonObject progress = json.value("after").toObject().value("progress").toObject();
    // Compared as an array, so the order in which the steps were acknowledged has to be kept.
    QCOMPARE(progress.value("acknowledged").toArray(), (QJsonArray { "tempRange", "timeZoneOffset" }));
    QCOMPARE(progress.value("step").toString(), QStringLiteral("deviceTime"));
    QCOMPARE(progress.value("command").toString(), QStringLiteral("u1797704395"));
    QCOMPARE(progress.value("failure").toString(), QStringLiteral("no answer"));
    // Looks at the top level only: progress belongs inside after, and a member of its own would
    // alter the set of members that is hashed.
    QVERIFY(!json.contains("progress"));
    // Below, the part from the comma before "progress" to the next closing brace is cut out, and
    // the rest must equal the earlier form. This works because policies sorts before progress, so
    // there is a comma, and because progress holds no nested object and no text with a brace.
    const QByteArray form = RecordRow::lFromRecord(record).lCanonicalForm();
    QVERIFY(form.contains("\"progress\":{\"acknowledged\":[\"tempRange\",\"timeZoneOffset\"],\"answer\":\"\","
                          "\"command\":\"u1797704395\",\"failure\":\"no answer\",\"step\":\"deviceTime\"}"));
    // The rest of the form is the record's without it.
    QCOMPARE(QByteArray(form).replace(form.indexOf(",\"progress\":"),
                 form.indexOf("}", form.indexOf(",\"progress\":")) + 1 - form.indexOf(",\"progress\":"), QByteArray()),
        whole);

    // A failure word no build writes is no record.
    QJsonObject after = json.value("after").toObject();
    // QJsonObject is a value type and value() returns a copy, so the change has to be put back
    // level by level: failure into progress, progress into after, after into the record.
    QJsonObject changed = progress;
    changed.insert("failure", "exploded");
    after.insert("progress", changed);
    QJsonObject damaged = json;
    damaged.insert("after", after);
    ConfigurationRecord read;
    // The undamaged JSON is read first, so that the refusal of the damaged one can only come from
    // the changed word.
    QVERIFY(ConfigurationRecord::lFromJson(json, &read));
    QVERIFY(!ConfigurationRecord::lFromJson(damaged, &read));
}

void TestConfigurationRecord::computerClockHasNoServerValues()
{
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-105"));
    record.timeSource = ConfigurationRecord::TimeSource::ComputerClock;
    const QJsonObject json = record.lToJson();
    QCOMPARE(json.value("timeSource").toString(), QStringLiteral("computer clock"));
    QCOMPARE(json.value("timeServer").toString(), QString());
    // isNull() is false for a missing member, so the stratum and the offset must be present as
    // null and not left out. The set of members then stays the same whatever the time source.
    QVERIFY(json.value("timeStratum").isNull());
    QVERIFY(json.value("clockOffsetMs").isNull());
}

// Each row replaces one member of an otherwise valid record. Besides unknown words there are
// values of the wrong shape: a time without its Z, a format other than 1, a number in place of a
// configuration, and a check that names its field but lacks wanted, found and matches.
void TestConfigurationRecord::rejectsUnknownWords_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("action") << "action" << QJsonValue("erase");
    QTest::newRow("outcome") << "outcome" << QJsonValue("fine");
    QTest::newRow("kind") << "kind" << QJsonValue("reusable");
    QTest::newRow("time source") << "timeSource" << QJsonValue("sundial");
    QTest::newRow("time without zone") << "time" << QJsonValue("2024-05-02T09:16:00.000");
    QTest::newRow("format") << "format" << QJsonValue(2);
    QTest::newRow("configuration not an object") << "after" << QJsonValue(7);
    QTest::newRow("check without its values")
        << "checks" << QJsonValue(QJsonArray { QJsonObject { { "field", "x" } } });
}

void TestConfigurationRecord::rejectsUnknownWords()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QJsonObject json = RecordSamples::write(QStringLiteral("NV-106")).lToJson();
    ConfigurationRecord read;
    // The sample must be readable before the change, otherwise the refusal below would prove
    // nothing about the replaced member.
    QVERIFY(ConfigurationRecord::lFromJson(json, &read));
    json.insert(key, value);
    QVERIFY(!ConfigurationRecord::lFromJson(json, &read));
}

void TestConfigurationRecord::canonicalFormIsFrozen()
{
    // Records written by earlier builds verify only while this stays as it is.
    const RecordRow row = RecordRow::lFromRecord(frozenRecord());
    QCOMPARE(row.lCanonicalForm(), FrozenForm);
    // Hashes the literal and not the row's own output, which ties lComputedHash() to the SHA-256
    // of exactly these bytes, written in lower-case hex.
    QCOMPARE(row.lComputedHash(),
        QString::fromLatin1(QCryptographicHash::hash(FrozenForm, QCryptographicHash::Sha256).toHex()));
    // One member for each column: a column added without a place in the form, or a member without
    // a column, makes the counts differ.
    QCOMPARE(QJsonDocument::fromJson(FrozenForm).object().size(), RecordRow::lColumns().size());
}

// A configuration is stored, and hashed, in this form; records already kept
// rely on it member for member.
void TestConfigurationRecord::configurationFormIsFrozen()
{
    DeviceConfiguration configuration = RecordSamples::configuration(QStringLiteral("NV-101"));
    configuration.stopEnabled = true;
    // The 125 milliseconds show that the fraction is kept: the text ends in .125, where the other
    // dates end in .000.
    configuration.stopDate = QDateTime(QDate(2024, 5, 9), QTime(18, 45, 0, 125), Qt::UTC);
    configuration.lowBattery = true;
    configuration.deviceState = 3; // not the configuration's: the record's own member
    const QByteArray stored = CanonicalJson::lSerialised(ConfigurationJson::lToJson(configuration));
    // On failure the form actually produced is printed, ready to be compared with the literal.
    QVERIFY2(stored == FrozenConfiguration, stored.constData());
}

void TestConfigurationRecord::everyColumnEntersTheHash()
{
    const RecordRow original = RecordRow::lFromRecord(RecordSamples::write(QStringLiteral("NV-107")));
    // Goes through the column list itself, so a column added later is covered without a change
    // here. values and lColumns() share their index.
    for (int i = 0; i < RecordRow::lColumns().size(); ++i) {
        // A fresh copy each time, so exactly one column differs from the original and a changed
        // hash can only come from it.
        RecordRow changed = original;
        const QVariant value = changed.values[i];
        switch (RecordRow::lColumns()[i].type) {
        case RecordRow::Type::Text:
            changed.values[i] = value.toString() + QLatin1Char('x');
            break;
        case RecordRow::Type::Integer:
        case RecordRow::Type::OptionalInteger:
            // An optional integer without a value reads as 0 and becomes 1, which tests the step
            // from null to a number.
            changed.values[i] = value.toLongLong() + 1;
            break;
        case RecordRow::Type::Boolean:
            changed.values[i] = !value.toBool();
            break;
        case RecordRow::Type::Json:
            // Edits the stored text directly. The sample must contain "true" or "600" in each JSON
            // column, because a value with neither would stay as it was and fail the check below.
            changed.values[i] = value.toByteArray().replace("true", "false").replace("600", "601");
            break;
        }
        // Gives the column's name as the message, since the loop would otherwise not show which
        // one was left out of the hash.
        QVERIFY2(changed.lComputedHash() != original.lComputedHash(), RecordRow::lColumns()[i].name);
    }
}

void TestConfigurationRecord::textsAreStoredAsHashed()
{
    // The serial is "NV", a NUL and "1"; the message is "ok" followed by half a surrogate pair.
    ConfigurationRecord record = RecordSamples::write(withChars({ 0x4e, 0x56, 0x00, 0x31 }));
    record.message = withChars({ 0x6f, 0x6b, 0xdc00 });
    const RecordRow row = RecordRow::lFromRecord(record);
    const QString replacement(QChar::ReplacementCharacter);
    QCOMPARE(
        row.values[RecordRow::lIndexOf("serial")].toString(), QStringLiteral("NV") + replacement + QStringLiteral("1"));
    ConfigurationRecord stored;
    QVERIFY(row.lToRecord(&stored));
    QCOMPARE(stored.message, QStringLiteral("ok") + replacement);
    // Replacing is stable: U+FFFD is an ordinary character the second time round, so the record
    // read back gives the same bytes and the same hash.
    QCOMPARE(RecordRow::lFromRecord(stored).lCanonicalForm(), row.lCanonicalForm());
}

void TestConfigurationRecord::wallClockTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected"); // invalid: no time

    // Builds the expected times in UTC, the form in which lWallClockFrom() returns wall-clock
    // times.
    const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    QTest::newRow("as written") << "2026-12-19T22:04:05.123" << utc(2026, 12, 19, 22, 4, 5, 123);
    // The hour a change to summer time skips in the test's zone is a time all the same.
    QTest::newRow("an hour local time skips") << "2026-03-29T02:30:00.000" << utc(2026, 3, 29, 2, 30, 0, 0);
    QTest::newRow("leap day") << "2028-02-29T23:59:59.999" << utc(2028, 2, 29, 23, 59, 59, 999);
    // A day the calendar lacks is refused and not carried over to 1 March; 2027 is no leap year,
    // while 2028 above is.
    QTest::newRow("no leap day") << "2027-02-29T00:00:00.000" << QDateTime();
    QTest::newRow("month 13") << "2026-13-01T00:00:00.000" << QDateTime();
    // Hour 24 is not taken as midnight of the next day, which would read back as a different text
    // from the one written.
    QTest::newRow("hour 24") << "2026-12-19T24:00:00.000" << QDateTime();
    QTest::newRow("a letter for a digit") << "2026-12-1xT22:04:05.123" << QDateTime();
    QTest::newRow("a blank for the T") << "2026-12-19 22:04:05.123" << QDateTime();
    // The milliseconds are required, so each time has only one spelling.
    QTest::newRow("no milliseconds") << "2026-12-19T22:04:05" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
}

// The times in a record read back as written, the hour local time skips
// included, and nothing else is read as a time.
void TestConfigurationRecord::wallClockTexts()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime read = ConfigurationJson::lWallClockFrom(QJsonValue(text));
    // Validity is settled first; for the rows without a time there is nothing more to compare.
    QCOMPARE(read.isValid(), expected.isValid());
    if (!expected.isValid())
        return;
    QCOMPARE(read, expected);
    // QDateTime compares moments, so an equal time in another zone would pass the line above. The
    // UTC mark is therefore checked on its own.
    QCOMPARE(read.timeSpec(), Qt::UTC);
    // Writing the time again must give the original text, character for character.
    QCOMPARE(ConfigurationJson::lWallClock(read).toString(), text);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConfigurationRecord)
#include "tst_configurationrecord.moc"

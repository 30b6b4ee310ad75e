#include "CliFixture.h"
#include "device/LoggerFields.h"
#include "records/ConfigurationJson.h"
#include "records/ConfigurationWords.h"
#include "session/PresetFormat.h"
#include "storage/PresetStorage.h"

#include <QSet>
#include <QtTest>

using Row = LoggerFields::Row;

namespace {
QString latin1(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

QSet<QString> setOf(const QStringList& keys)
{
    return QSet<QString>(keys.begin(), keys.end());
}

// A configuration with every setting the firmware and kind allow, each one set.
DeviceConfiguration everySetting(const QString& firmware, bool multiuse)
{
    DeviceConfiguration configuration;
    configuration.firmwareVersion = firmware;
    configuration.multiuse = multiuse;
    configuration.policies = 0x0107;
    configuration.password = QStringLiteral("s3cret");
    configuration.startEnabled = true;
    configuration.startDate = QDateTime(QDate(2036, 1, 1), QTime(0, 0), Qt::UTC);
    configuration.stopEnabled = true;
    configuration.stopDate = QDateTime(QDate(2036, 1, 2), QTime(0, 0), Qt::UTC);
    return configuration;
}
}

// The parts above the device layer that store or print a field, each by its
// own code, against the field table's keys: a field added to the table and
// forgotten in one of them, or one of them given a field the table lacks,
// fails here. The table's keys are held to what stored records and presets
// already use by tst_loggerfields.
class TestFieldKeys : public QObject
{
    Q_OBJECT

private slots:
    void recordsHoldEveryRecordKey();
    void wordsListEveryField_data();
    void wordsListEveryField();
    void presetsHoldEveryPresetKey();
    void commandLineListsEveryLoggerKey();
};

// A configuration in the records holds one member per record key, no other.
void TestFieldKeys::recordsHoldEveryRecordKey()
{
    QStringList expected;
    for (const Row& row : LoggerFields::lRows()) {
        if (row.recordKey)
            expected.append(latin1(row.recordKey));
        if (row.recordSwitchKey)
            expected.append(latin1(row.recordSwitchKey));
    }
    const QJsonObject stored = ConfigurationJson::lToJson(everySetting(QStringLiteral("1.2.0"), true));
    QCOMPARE(setOf(stored.keys()), setOf(expected));
    DeviceConfiguration back;
    QVERIFY(ConfigurationJson::lFromJson(stored, &back));
}

void TestFieldKeys::wordsListEveryField_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("multiuse");

    QTest::newRow("older firmware") << "1.1.999" << false;
    QTest::newRow("older firmware, multiuse") << "1.1.999" << true;
    QTest::newRow("extended firmware") << "1.2.0" << false;
    QTest::newRow("extended firmware, multiuse") << "1.3.1" << true;
}

// The words list the settings a logger has in the table's order, each under
// its words key and with its own read-back check's key, so that the history
// and the certificate put each check on its setting's row.
void TestFieldKeys::wordsListEveryField()
{
    QFETCH(QString, firmware);
    QFETCH(bool, multiuse);
    const DeviceConfiguration configuration = everySetting(firmware, multiuse);
    const bool extended = configuration.lIsExtendedFirmware();

    QStringList expected;
    QStringList expectedChecks;
    for (const Row& row : LoggerFields::lRows()) {
        if (row.words == LoggerFields::Words::None || !row.lOnLogger(extended, multiuse))
            continue;
        expected.append(latin1(row.wordsKey));
        expectedChecks.append(latin1(row.checkKey));
    }
    QStringList listed;
    QStringList checks;
    // The policies word comes with a row per policy, which its check verifies too.
    const QString policiesCheck = LoggerFields::lCheckKey(LoggerFields::Check::Policies);
    for (const ConfigurationWords::Field& field : ConfigurationWords().lFields(configuration)) {
        if (field.key.startsWith(QLatin1String("policies."))) {
            QCOMPARE(field.check, policiesCheck);
            continue;
        }
        listed.append(field.key);
        checks.append(field.check);
    }
    QCOMPARE(listed, expected);
    QCOMPARE(checks, expectedChecks);
}

// A preset that sets everything a preset can hold is saved under every preset key, and no other.
void TestFieldKeys::presetsHoldEveryPresetKey()
{
    PresetRecord record;
    record.configuration = everySetting(QStringLiteral("1.2.0"), false);
    record.zoneName = QStringLiteral("Europe/Rome");
    record.hasPolicies = true;
    record.hasPassword = true;
    record.hasStartDate = true;
    record.hasStopDate = true;
    PresetStorage store;
    PresetFormat::lToStore(record, &store);
    QCOMPARE(setOf(store.lKeys()), setOf(LoggerFields::lPresetKeys()));
}

// The command line's list of loggers names each logger by the table's keys.
void TestFieldKeys::commandLineListsEveryLoggerKey()
{
    CliFixture fixture;
    fixture.lAddLogger([](SimulatedLogger& model, SimulatorFaults&) {
        model.firmwareVersion = QStringLiteral("1.2.0");
        model.multiuse = true;
    });
    QVERIFY(fixture.lIsReady());
    const CliResult listed = fixture.lRun({ "list", "--format", "json" });
    QCOMPARE(listed.exitCode, 0);
    const QList<QJsonObject> loggers = listed.lJson(QStringLiteral("logger"));
    QCOMPARE(loggers.size(), 1);
    int keys = 0;
    for (const Row& row : LoggerFields::lRows()) {
        if (!row.cliKey)
            continue;
        ++keys;
        const QJsonValue value = loggers.first().value(latin1(row.cliKey));
        QVERIFY2(!value.isUndefined() && !value.isNull(), row.cliKey);
    }
    QVERIFY(keys > 0);
}

QTEST_GUILESS_MAIN(TestFieldKeys)
#include "tst_fieldkeys.moc"

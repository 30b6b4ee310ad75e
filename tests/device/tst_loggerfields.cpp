/*
 * Holds the table of logger fields to the code that relies on it, using a simulated logger and a
 * real link to it. Some tests look at the table alone: whether each step and check has a row, and
 * whether the stored keys keep their spelling. The others run a read, a write and a read-back
 * against the simulator and compare the steps and commands seen with what the table lists. A new
 * simulator and link are made for each data row, and connectLink must set the model up before a
 * sequence can run.
 */
#include "CommandGrammar.h"
#include "LoggerSimulator.h"
#include "TestReplyWindow.h"
#include "device/LoggerFields.h"
#include "device/ReadSequence.h"
#include "device/ReportText.h"
#include "device/VelmoraInterface.h"
#include "device/WriteSequence.h"
#include "session/WriteVerification.h"

#include <QMetaEnum>
#include <QSet>
#include <QtTest>

#include <memory>

using Row = LoggerFields::Row;
using Kind = LoggerFields::Kind;
using ReadStep = LoggerFields::ReadStep;
using WriteStep = LoggerFields::WriteStep;
using Check = LoggerFields::Check;
using Commands = QList<QByteArray>;

namespace {
// Walks the enum's meta-object, so a new enumerator is covered without a change here. This needs
// an enum known to the meta-object system and having a None, which stands for no step or check and
// is left out.
template <typename Enum> QVector<Enum> everyValue()
{
    const QMetaEnum values = QMetaEnum::fromType<Enum>();
    QVector<Enum> list;
    for (int i = 0; i < values.keyCount(); ++i) {
        if (Enum(values.value(i)) != Enum::None)
            list.append(Enum(values.value(i)));
    }
    return list;
}

// Gives the enumerator's name as written in the code, for naming data rows. A value without an
// enumerator gives an empty name.
template <typename Enum> QByteArray nameOf(Enum value)
{
    return QByteArray(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

// Names a row by the first of three that it has: its words key, its step key, or else the name of
// its read step. Not every row has a words key, since some are not settings to be listed.
QByteArray rowName(const Row& row)
{
    if (row.wordsKey)
        return row.wordsKey;
    return row.stepKey ? QByteArray(row.stepKey) : nameOf(row.readStep);
}
}

// The table of the logger's fields against the parts that go by it: each
// step and check has its field, the stored keys are those the records and
// presets already hold, the sequences take as many steps as the table says
// (the session's progress totals are its counts), and each command named is
// the one the link sends and the simulator knows.
class TestLoggerFields : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row but after the _data function, so the _data
    // functions can use the table only, not the simulator or the link.
    void init();
    void cleanup();

    void everyStepAndCheckHasItsField_data();
    void everyStepAndCheckHasItsField();
    void checkKeysAsStored_data();
    void checkKeysAsStored();
    void stepKeysAsStored_data();
    void stepKeysAsStored();
    void recordAndPresetKeysAsStored();
    void stepsAsTheSequencesTakeThem_data();
    void stepsAsTheSequencesTakeThem();
    void commandsAsTheLinkSendsThem_data();
    void commandsAsTheLinkSendsThem();

private:
    void connectLink(const QString& firmware, bool multiuse);
    bool query(const Row& row);
    bool set(const Row& row, const DeviceConfiguration& values);

    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<VelmoraInterface> link;
};

void TestLoggerFields::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    link = std::make_unique<VelmoraInterface>();
    link->lSetReplyWindowForTests(TestReplyWindow::Ms);
}

void TestLoggerFields::cleanup()
{
    // The link goes first, so that it lets go of the simulator's port before the simulator behind
    // it is gone.
    link.reset();
    simulator.reset();
}

void TestLoggerFields::connectLink(const QString& firmware, bool multiuse)
{
    // The model is given its firmware and kind before the link connects, so that whatever the link
    // learns on connecting already fits them.
    simulator->lModel().firmwareVersion = firmware;
    simulator->lModel().multiuse = multiuse;
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    // Clears away what connecting may have sent, so that the log starts with the caller's own
    // commands.
    simulator->lClearCommandLog();
}

void TestLoggerFields::everyStepAndCheckHasItsField_data()
{
    QTest::addColumn<int>("fields");

    // Several rows may share a step, as the two temperature bounds do with the range, so the
    // number of rows is recorded and has only to be above zero.
    for (const ReadStep step : everyValue<ReadStep>())
        QTest::newRow("read " + nameOf(step)) << LoggerFields::lRowsOf(step).size();
    for (const WriteStep step : everyValue<WriteStep>())
        QTest::newRow("write " + nameOf(step)) << LoggerFields::lRowsOf(step).size();
    // lRow gives a single row for a check, so the count is 1 if that row really carries the check
    // and 0 if it does not.
    for (const Check check : everyValue<Check>())
        QTest::newRow("check " + nameOf(check)) << int(LoggerFields::lRow(check).check == check);
}

// A step or a check the table has no field for would be skipped by every
// sequence and named by no record.
void TestLoggerFields::everyStepAndCheckHasItsField()
{
    QFETCH(int, fields);
    QVERIFY(fields > 0);
}

void TestLoggerFields::checkKeysAsStored_data()
{
    QTest::addColumn<Check>("check");
    QTest::addColumn<QString>("key");

    // The records keep every read-back check under these keys, and are hashed with them.
    const QList<QPair<Check, QString>> keys {
        { Check::MinTemperature, "minTemperatureMilli" },
        { Check::MaxTemperature, "maxTemperatureMilli" },
        { Check::SamplingTime, "samplingTime" },
        { Check::StartDelay, "startDelay" },
        { Check::ButtonLock, "buttonLock" },
        { Check::SenderText, "sender" },
        { Check::RecipientText, "recipient" },
        { Check::InformationText, "information" },
        { Check::BarcodeText, "barcode" },
        { Check::ShipmentType, "shipmentType" },
        { Check::Policies, "policies" },
        { Check::StartDate, "startDate" },
        { Check::StopDate, "stopDate" },
        { Check::TimeZoneOffset, "timeZoneOffset" },
        { Check::Clock, "deviceTime" },
        { Check::Password, "password" },
    };
    // The pairs are spelled out rather than taken from the table, as a key renamed there would
    // otherwise agree with itself. A new check needs a pair here to have its key held.
    for (const auto& entry : keys)
        QTest::newRow(nameOf(entry.first)) << entry.first << entry.second;
}

void TestLoggerFields::checkKeysAsStored()
{
    QFETCH(Check, check);
    QFETCH(QString, key);
    QCOMPARE(LoggerFields::lCheckKey(check), key);
    // The read-back has its own call for the key, which must give the same answer as the table.
    QCOMPARE(WriteVerification::lKey(check), key);
}

void TestLoggerFields::stepKeysAsStored_data()
{
    // Step keys are not check keys: the sender is "senderText" as a step but "sender" as a check,
    // and the single step "tempRange" covers two checks. Commit is a step without a check.
    QTest::addColumn<WriteStep>("step");
    QTest::addColumn<QString>("key");

    // A write that did not end as sent records the steps it got through by these.
    const QList<QPair<WriteStep, QString>> keys {
        { WriteStep::TempRange, "tempRange" },
        { WriteStep::TimeZoneOffset, "timeZoneOffset" },
        { WriteStep::Clock, "deviceTime" },
        { WriteStep::SamplingTime, "samplingTime" },
        { WriteStep::StartDelay, "startDelay" },
        { WriteStep::ButtonLock, "buttonLock" },
        { WriteStep::SenderText, "senderText" },
        { WriteStep::RecipientText, "recipientText" },
        { WriteStep::InformationText, "informationText" },
        { WriteStep::BarcodeText, "barcodeText" },
        { WriteStep::ShipmentType, "shipmentType" },
        { WriteStep::Commit, "commit" },
        { WriteStep::Policies, "policies" },
        { WriteStep::StartDate, "startDate" },
        { WriteStep::StopDate, "stopDate" },
        { WriteStep::Password, "password" },
    };
    for (const auto& entry : keys)
        QTest::newRow(nameOf(entry.first)) << entry.first << entry.second;
}

void TestLoggerFields::stepKeysAsStored()
{
    QFETCH(WriteStep, step);
    QFETCH(QString, key);
    QCOMPARE(LoggerFields::lStepKey(step), key);
    QCOMPARE(WriteSequence::lKey(step), key);
}

// A configuration in the records holds these members, and a preset these
// entries; a field added later adds its own, these stay.
void TestLoggerFields::recordAndPresetKeysAsStored()
{
    QSet<QString> recordKeys;
    for (const Row& row : LoggerFields::lRows()) {
        // Rows marked as absent in older records are passed over, so a field added later with that
        // mark leaves the fixed list below valid.
        if (row.recordKey && !row.absentInOlderRecords)
            recordKeys.insert(QString::fromLatin1(row.recordKey));
        // One row can put two members into a record, its value and the switch that turns it on.
        if (row.recordSwitchKey && !row.absentInOlderRecords)
            recordKeys.insert(QString::fromLatin1(row.recordSwitchKey));
    }
    const QSet<QString> stored { "buttonLock", "deviceName", "deviceTime", "firmwareVersion", "hardwareRevision",
        "lastReset", "lowBattery", "maxTemperatureMilli", "minTemperatureMilli", "multiuse", "policies", "reportTexts",
        "samplingTime", "sendClock", "serialNumber", "startDate", "startDelay", "startEnabled", "stopDate",
        "stopEnabled", "timeZoneOffset" };
    // Compared as whole sets, so a missing member fails and so does a new one that is not marked
    // as absent in older records.
    QCOMPARE(recordKeys, stored);

    const QStringList presetKeys = LoggerFields::lPresetKeys();
    // Presets are held less tightly than records: these keys must be there, but others may join
    // them.
    for (const char* key : { "mintemp", "maxtemp", "samplet", "startdl", "timezone", "sender", "recipient", "info",
             "type", "buttonlock", "policies", "password", "startdate_en", "startdate", "stopdate_en", "stopdate" })
        QVERIFY2(presetKeys.contains(QLatin1String(key)), key);
    // A set drops duplicates, so equal sizes prove that no two rows claim the same preset key.
    QCOMPARE(QSet<QString>(presetKeys.begin(), presetKeys.end()).size(), presetKeys.size());
}

void TestLoggerFields::stepsAsTheSequencesTakeThem_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<bool>("sendClock");

    // 1.1.999 and 1.2.0 lie on either side of the step to extended firmware. Multiuse bears on the
    // list of read steps, while sending the clock bears on the lists of write steps and checks.
    QTest::newRow("older firmware, clock sent") << "1.1.999" << false << true;
    QTest::newRow("older firmware, clock kept") << "1.1.999" << false << false;
    QTest::newRow("older firmware, multiuse") << "1.1.999" << true << true;
    QTest::newRow("extended firmware, clock sent") << "1.2.0" << false << true;
    QTest::newRow("extended firmware, clock kept") << "1.2.0" << false << false;
    QTest::newRow("extended firmware, multiuse") << "1.3.1" << true << true;
}

// The table's step lists, from which the session counts its progress, are
// the steps the sequences take, in their order; the read-back asks one query
// per check the table lists, the range's two bounds in one.
void TestLoggerFields::stepsAsTheSequencesTakeThem()
{
    QFETCH(QString, firmware);
    QFETCH(bool, multiuse);
    QFETCH(bool, sendClock);
    simulator->lModel().lastReset = 1700000000;
    connectLink(firmware, multiuse);
    const bool extended = DeviceConfiguration::lIsExtendedFirmware(firmware);

    ReadSequence read(*link);
    QVector<ReadStep> readSteps;
    // Connected before the sequence starts, so that no step is missed. Steps are collected in the
    // order they finish, and the comparison below is sensitive to that order.
    connect(&read, &ReadSequence::sStepDone, this, [&readSteps](ReadStep step) { readSteps.append(step); });
    QCOMPARE(read.lPrepare(), ReadSequence::Access::Open);
    QCOMPARE(read.lRun().result, ReadSequence::Result::Succeeded);
    QCOMPARE(readSteps, LoggerFields::lReadSteps(extended, multiuse));

    // Starts from what the logger holds, so every setting has a value the logger accepts. Only the
    // sampling time, the password and the clock choice are then changed.
    DeviceConfiguration wanted = read.lConfiguration();
    wanted.samplingTime = 1200;
    wanted.password = QStringLiteral("s3cret");
    wanted.sendClock = sendClock;
    WriteSequence write(*link, wanted);
    QVector<WriteStep> writeSteps;
    connect(&write, &WriteSequence::sStepDone, this, [&writeSteps](WriteStep step) { writeSteps.append(step); });
    // Taken before the run, because the clock goes out in the course of it and the read-back is
    // told a time along with the clock sent.
    const qint64 writtenAt = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(write.lRun().result, WriteSequence::Result::Written);
    QCOMPARE(writeSteps, LoggerFields::lWriteSteps(extended, sendClock));

    // Drops the commands of the read and the write, so that the log counts the read-back alone.
    simulator->lClearCommandLog();
    WriteVerification verification(*link, wanted, systemClockMSecs);
    // Without a clock sent there is nothing to hold the logger's clock against, and the expected
    // checks are asked for with the same flag.
    if (sendClock)
        verification.lSetClockSent(write.lSentClock(), writtenAt);
    const WriteVerification::Outcome compared = verification.lRun();
    QCOMPARE(compared.result, WriteVerification::Result::Matches);
    QVector<Check> checked;
    // The outcome keeps its checks in the order they were made, so this list is compared with the
    // table's order as well as its content.
    for (const WriteVerification::Check& check : compared.checks)
        checked.append(check.field);
    QCOMPARE(checked, LoggerFields::lChecks(extended, sendClock));
    // Besides the lock, which extended firmware is asked first.
    const int queries = simulator->lCommandLog().size() - (extended ? 1 : 0);
    // Compared with the queries and not with the checks: minimum and maximum temperature are two
    // entries in checked but one command in the log.
    QCOMPARE(queries, LoggerFields::lCheckQueries(extended, sendClock).size());
    // The read-back's own count, used for progress, must go by queries too, or progress would not
    // end at its total.
    QCOMPARE(verification.lFieldCount(), queries);
}

void TestLoggerFields::commandsAsTheLinkSendsThem_data()
{
    QTest::addColumn<int>("index");

    // The index goes into the data instead of the row itself, so Row need not be a type that Qt's
    // meta-type system knows.
    for (int i = 0; i < LoggerFields::lRows().size(); ++i)
        QTest::newRow(rowName(LoggerFields::lRows().at(i))) << i;
}

// Sends the query of one row by the call that fits its kind. The kind decides which member pointer
// of the row is used, so a row whose kind and pointer do not belong together would call through
// the wrong one.
bool TestLoggerFields::query(const Row& row)
{
    switch (row.kind) {
    case Kind::Identity:
        return link->lGetIdentity();
    case Kind::Text:
        // Only the command sent matters here, so the answer's destination is null. The raw pointer
        // is fetched because std::unique_ptr has no ->* operator.
        return (link.get()->*row.textQuery)(nullptr);
    case Kind::Number:
        return (link.get()->*row.numberQuery)(nullptr);
    case Kind::Flag:
        return (link.get()->*row.flagQuery)(nullptr);
    case Kind::Clock:
        return link->lGetDeviceTime();
    case Kind::TemperatureBound:
        // Both bounds are asked for by one command, so the rows for minimum and maximum send the
        // same query.
        return link->lGetTempRange();
    case Kind::ReportText:
    case Kind::ShipmentType:
        // The shipment type is kept in a text slot like the report texts, so the slot alone tells
        // them apart.
        return link->lGetTextField(row.slot);
    case Kind::Date:
        return (link.get()->*row.dateQuery)(nullptr, nullptr);
    // A password cannot be read back and a command has no value, so there is nothing to ask. False
    // makes the test fail if such a row names a query all the same.
    case Kind::Password:
    case Kind::Command:
        break;
    }
    return false;
}

// The counterpart of query for writing. It takes each value out of the given configuration through
// the row's member pointer, so the test needs no values of its own for any field.
bool TestLoggerFields::set(const Row& row, const DeviceConfiguration& values)
{
    switch (row.kind) {
    case Kind::Number:
        return (link.get()->*row.numberSetter)(values.*row.number);
    case Kind::Flag:
        return (link.get()->*row.flagSetter)(values.*row.flag);
    case Kind::Clock:
        return link->lSetClock(values.*row.date);
    case Kind::TemperatureBound:
        // The range can be set only as a whole, so either bound's row sends both values.
        return link->lSetTempRange(values.minTemperature, values.maxTemperature);
    case Kind::ReportText:
    case Kind::ShipmentType:
        return link->lSetTextField(row.slot, values.lReportText(row.slot), ReportText::lCommandWidth(row.slot));
    case Kind::Date:
        // A date goes out together with its switch, so the row has to name both the flag and the
        // date.
        return (link.get()->*row.dateSetter)(values.*row.flag, values.*row.date);
    case Kind::Password:
        return (link.get()->*row.textSetter)(values.*row.text);
    case Kind::Command:
        // A command such as the commit takes no value and is simply sent.
        return (link.get()->*row.command)();
    // Identity and plain text fields can only be read, so a row of these kinds that names a setter
    // fails the test.
    case Kind::Identity:
    case Kind::Text:
        break;
    }
    return false;
}

// Each command the table names is the one its field's call on the link
// sends, and one the simulated logger knows, on the firmware the table says.
void TestLoggerFields::commandsAsTheLinkSendsThem()
{
    QFETCH(int, index);
    const Row row = LoggerFields::lRows().at(index);
    // Extended firmware on a multiuse logger, so that rows limited to either of them are answered
    // as well.
    connectLink(QStringLiteral("1.2.0"), true);
    ReadSequence read(*link);
    QCOMPARE(read.lPrepare(), ReadSequence::Access::Open);
    QCOMPARE(read.lRun().result, ReadSequence::Result::Succeeded);
    // Read from the logger first, so that set writes back values it already holds.
    const DeviceConfiguration values = read.lConfiguration();
    const bool extendedOnly = row.firmware != LoggerFields::Firmware::Every;

    // The query and the read step must be both there or both missing: a step without a query could
    // send nothing, and a query without a step would never be reached by a read.
    QCOMPARE(row.query != nullptr, row.readStep != ReadStep::None);
    if (row.query) {
        simulator->lClearCommandLog();
        QVERIFY(query(row));
        // The log must hold this one command and nothing else, which also shows that the call
        // sends no extra queries along the way.
        QCOMPARE(simulator->lCommandLog(), Commands { row.query });
        const CommandGrammar::Entry* entry = CommandGrammar::find(row.query);
        QVERIFY(entry);
        // The entry found must carry exactly this prefix; one that merely matches the command by a
        // shorter prefix would belong to another.
        QCOMPARE(QByteArray(entry->prefix), QByteArray(row.query));
        // The simulator must confine the command to extended firmware exactly when the table does.
        QCOMPARE(entry->extended, extendedOnly);
    }
    QCOMPARE(row.setter != nullptr, row.writeStep != WriteStep::None);
    if (row.setter) {
        simulator->lClearCommandLog();
        QVERIFY(set(row, values));
        // Checked before the first entry is taken below, as an empty log has none.
        QCOMPARE(simulator->lCommandLog().size(), 1);
        // A setter is followed by its values, so only the start of the command is compared, while
        // a query has to match in full.
        QVERIFY2(simulator->lCommandLog().first().startsWith(row.setter), simulator->lCommandLog().first());
        const CommandGrammar::Entry* entry = CommandGrammar::find(row.setter);
        QVERIFY(entry);
        QCOMPARE(QByteArray(entry->prefix), QByteArray(row.setter));
        QCOMPARE(entry->extended, extendedOnly);
    }
}

QTEST_GUILESS_MAIN(TestLoggerFields)
#include "tst_loggerfields.moc"

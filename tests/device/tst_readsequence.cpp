/*
 * Drives ReadSequence through a VelmoraInterface against the simulated logger and checks the
 * record it builds, the commands it sends and the step at which it stops. A read has two phases
 * that must come in this order: lPrepare() identifies the logger and settles its lock, and lRun()
 * asks for the values if access is open. Faults, raw replies and model values are set on the
 * simulator, which both phases then meet on the wire. The command log is the main witness, and
 * connectLink() empties it so that it begins with the "i" of lPrepare().
 */
#include "LogCapture.h"
#include "LoggerSimulator.h"
#include "TestReplyWindow.h"
#include "device/ReadSequence.h"
#include "device/VelmoraInterface.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Commands = QList<QByteArray>;
using Step = ReadSequence::Step;

namespace {
// Not a command: failures() turns it into an empty onlyCommand, which silences the logger for
// whatever is asked.
const QByteArray AllCommands = "*";

// The first "i" comes from lPrepare(), the second from lRun(), after the serial number. The texts
// are not asked in the order of their digits: G4, the barcode, goes before G3, the shipment type.
const Commands OlderRead = { "i", "e", "i", "x", "m", "g", "Gt", "Gs", "Gd", "Gl", "G0", "G1", "G2", "G4", "G3" };
const Commands ExtendedTail = { "Go", "Gz", "Ga", "Gp" };

// Builds the full log of firmware 1.2.0 and later from the older one. The lock query "#" belongs
// to lPrepare() and so follows the first "i"; the tail comes after G3, "z" is for multiuse
// loggers, and the battery query "l" closes the read. That makes 21 commands for a single-use
// logger and 22 for a multiuse one.
Commands extendedRead(bool multiuse)
{
    Commands commands = OlderRead;
    commands.insert(1, "#");
    commands += ExtendedTail;
    if (multiuse)
        commands += "z";
    return commands + Commands { "l" };
}

// Every step from the first up to and including the last, in enum order.
QList<Step> stepsUpTo(Step last, Step skipped = Step::None)
{
    QList<Step> steps;
    // Counts through the enum's values, so a step added to or moved within the enum changes what
    // these tests expect.
    for (int step = int(Step::SerialNumber); step <= int(last); ++step) {
        if (Step(step) != skipped)
            steps.append(Step(step));
    }
    return steps;
}
}

// The read sequence against the simulated logger over a real pseudo-terminal:
// what it asks, in which order, and where it stops.
class TestReadSequence : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandOrder_data();
    void commandOrder();
    void recordHoldsWhatTheLoggerSaid();
    void lastReset_data();
    void lastReset();
    void clockCorrection_data();
    void clockCorrection();
    void lostClockOfSingleUseLoggerIsLeftAlone();
    void heldValues_data();
    void heldValues();
    void failingTextSkipsTheLaterTexts_data();
    void failingTextSkipsTheLaterTexts();
    void cancel_data();
    void cancel();
    void failures_data();
    void failures();
    void loggerVanishingMidRead();
    void identityCheckedOnEveryReply_data();
    void identityCheckedOnEveryReply();
    void access_data();
    void access();

private:
    // Sets the firmware version before connecting, since the version decides which commands the
    // read sends. A test that needs a different model has to change it before this call or accept
    // that the connect saw the old one.
    void connectLink(const QString& firmware = QStringLiteral("1.2.0"));
    ReadSequence::Outcome runRead(ReadSequence& read);

    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<VelmoraInterface> link;
};

void TestReadSequence::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    link = std::make_unique<VelmoraInterface>();
    link->lSetReplyWindowForTests(TestReplyWindow::Ms);
}

void TestReadSequence::cleanup()
{
    link.reset();
    // The link goes first, while the port it is connected to still exists.
    simulator.reset();
}

void TestReadSequence::connectLink(const QString& firmware)
{
    simulator->lModel().firmwareVersion = firmware;
    // A failing QVERIFY leaves this helper and marks the test as failed, but the calling test goes
    // on with its next line.
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    simulator->lClearCommandLog();
}

// Takes a read through both phases. If lPrepare() does not report Open, lRun() is not called: the
// caller gets a default Outcome, and the log names the access that was found.
ReadSequence::Outcome TestReadSequence::runRead(ReadSequence& read)
{
    const ReadSequence::Access access = read.lPrepare();
    if (access != ReadSequence::Access::Open) {
        qWarning() << "read not open:" << access;
        return {};
    }
    return read.lRun();
}

void TestReadSequence::commandOrder_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<QList<Step>>("steps");

    // Older firmware ends at the shipment type.
    QTest::newRow("older firmware") << "1.1.999" << false << OlderRead << stepsUpTo(Step::ShipmentType);
    // Being multiuse is not enough for "z": the older firmware gets the same commands as a
    // single-use logger.
    QTest::newRow("older firmware, multiuse: no last reset")
        << "1.1.999" << true << OlderRead << stepsUpTo(Step::ShipmentType);
    // LastReset is missing from the expected steps because a skipped query reports no step either.
    QTest::newRow("extended firmware 1.2.0, single-use")
        << "1.2.0" << false << extendedRead(false) << stepsUpTo(Step::LowBattery, Step::LastReset);
    QTest::newRow("extended firmware, multiuse")
        << "1.3.1" << true << extendedRead(true) << stepsUpTo(Step::LowBattery);
}

// Compares two traces of one read, the commands that reached the logger and the steps announced by
// sStepDone, so a step that is asked but not announced shows up, as does the reverse.
void TestReadSequence::commandOrder()
{
    QFETCH(QString, firmware);
    QFETCH(bool, multiuse);
    QFETCH(Commands, commands);
    QFETCH(QList<Step>, steps);
    simulator->lModel().multiuse = multiuse;
    simulator->lModel().lastReset = 1700000000;
    connectLink(firmware);

    ReadSequence read(*link);
    QSignalSpy done(&read, &ReadSequence::sStepDone);
    const ReadSequence::Outcome outcome = runRead(read);

    QCOMPARE(outcome.result, ReadSequence::Result::Succeeded);
    QVERIFY(outcome.configurationComplete);
    QCOMPARE(simulator->lCommandLog(), commands);
    QList<Step> stepsDone;
    for (const QList<QVariant>& signal : done)
        stepsDone.append(signal.at(0).value<Step>());
    QCOMPARE(stepsDone, steps);
}

// Gives the model values that differ from one another and checks that each lands in its own field,
// converted to the record's units: -30000 thousandths become -30.0 degrees, and a timestamp
// becomes a UTC date.
void TestReadSequence::recordHoldsWhatTheLoggerSaid()
{
    SimulatedLogger& model = simulator->lModel();
    // The leading zeros have to go in two places: the version must still count as 1.2 or later,
    // and it is displayed as 1.2.3.
    model.firmwareVersion = QStringLiteral("01.02.003");
    model.hardwareRevision = QStringLiteral("C");
    model.serialNumber = QStringLiteral("VM2026009999");
    model.multiuse = true;
    model.minTempMilli = -30000;
    model.maxTempMilli = -15000;
    model.samplingTime = 3600;
    model.startDelay = 120;
    model.buttonLock = true;
    // The blanks around the first text are there to be trimmed; the record holds "Norvale Labs".
    model.texts = QStringList { "  Norvale Labs  ", "Clinic 7", "Keep cold", "Sea", "BC-42" };
    model.policies = 0x1D07;
    model.timeZoneOffset = -10800;
    model.startTimestamp = 1803889800;
    // Zero stands for no STOP date: the record must have stopEnabled off and an invalid date, not
    // the first second of 1970.
    model.stopTimestamp = 0;
    model.lowBattery = true;
    model.clockOffsetSecs = -86400;
    model.state = SimulatedLogger::kStateRecording;
    // Connects by itself, because connectLink() would overwrite the firmware version set above.
    QVERIFY(link->lConnect(simulator->lSlavePath()));

    ReadSequence read(*link);
    // Remembers what the record held when the step was announced. A listener may read a value as
    // soon as its step is done, without waiting for the end of the read.
    float minAtItsStep = 0.0f;
    connect(&read, &ReadSequence::sStepDone, this, [&](Step step) {
        if (step == Step::TempRange)
            minAtItsStep = read.lConfiguration().minTemperature;
    });
    // Taken before the read starts, so the logger's answer can be later than this by as long as
    // the read takes.
    const qint64 expectedClock = QDateTime::currentSecsSinceEpoch() - 86400;
    QElapsedTimer reading;
    reading.start();
    QCOMPARE(runRead(read).result, ReadSequence::Result::Succeeded);
    const qint64 readSecs = reading.elapsed() / 1000;

    const DeviceConfiguration& record = read.lConfiguration();
    QCOMPARE(minAtItsStep, -30.0f);
    QCOMPARE(record.deviceName, QStringLiteral("Velmora USB"));
    QCOMPARE(record.lDisplayedFirmwareVersion(), QStringLiteral("1.2.3"));
    QCOMPARE(record.hardwareRevision, QStringLiteral("C"));
    QCOMPARE(record.serialNumber, QStringLiteral("VM2026009999"));
    QCOMPARE(record.deviceState, DeviceState::Recording);
    QVERIFY(record.multiuse);
    // Read at some moment of the read, a day behind.
    const qint64 clockAhead = record.deviceTime.toSecsSinceEpoch() - expectedClock;
    // One second of slack on either side covers the rounding to whole seconds. After a read of 2
    // s, anything from -1 to 3 passes.
    QVERIFY2(clockAhead >= -1 && clockAhead <= readSecs + 1, qPrintable(QString::number(clockAhead)));
    QCOMPARE(record.deviceTime.timeSpec(), Qt::UTC);
    QCOMPARE(record.minTemperature, -30.0f);
    QCOMPARE(record.maxTemperature, -15.0f);
    QCOMPARE(record.samplingTime, 3600);
    QCOMPARE(record.startDelay, 120);
    QVERIFY(record.buttonLock);
    QCOMPARE(record.reportTexts, QStringList({ "Norvale Labs", "Clinic 7", "Keep cold", "Sea", "BC-42" }));
    QCOMPARE(record.policies, 0x1D07);
    QCOMPARE(record.timeZoneOffset, -10800);
    QVERIFY(record.startEnabled);
    QCOMPARE(record.startDate, QDateTime::fromSecsSinceEpoch(1803889800, Qt::UTC));
    QVERIFY(!record.stopEnabled);
    QVERIFY(!record.stopDate.isValid());
    QVERIFY(record.lowBattery);
}

// The last reset is a value the read can do without: a zero and an unreadable answer both leave an
// invalid date, and neither fails the read.
void TestReadSequence::lastReset_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QDateTime>("lastReset");

    QTest::newRow("a time") << QByteArray("1700000000\r\n") << QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    QTest::newRow("none") << QByteArray("0\r\n") << QDateTime();
    QTest::newRow("garbled: ignored") << QByteArray("soon\r\n") << QDateTime();
}

void TestReadSequence::lastReset()
{
    QFETCH(QByteArray, raw);
    QFETCH(QDateTime, lastReset);
    simulator->lModel().multiuse = true;
    simulator->lFaults().rawReplies.insert("z", raw);
    connectLink();

    ReadSequence read(*link);
    const ReadSequence::Outcome outcome = runRead(read);
    QCOMPARE(outcome.result, ReadSequence::Result::Succeeded);
    QCOMPARE(read.lConfiguration().lastReset, lastReset);
    // The battery is asked after "z" even when that answer was garbled.
    QCOMPARE(simulator->lCommandLog().mid(simulator->lCommandLog().size() - 2), Commands({ "z", "l" }));
}

// The limit is the start of 2017 in UTC, 1483228800. One second earlier counts as a lost clock,
// the limit itself as a good one.
void TestReadSequence::clockCorrection_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<bool>("corrected");

    QTest::newRow("extended, last second of 2016") << "1.2.0" << qint64(1483228799) << true;
    QTest::newRow("extended, clock lost") << "1.2.0" << qint64(0) << true;
    QTest::newRow("extended, first second of 2017") << "1.2.0" << qint64(1483228800) << false;
    QTest::newRow("older firmware is never corrected") << "1.1.999" << qint64(1483228799) << false;
}

// Multiuse loggers, whose clock is not judged.
void TestReadSequence::clockCorrection()
{
    QFETCH(QString, firmware);
    QFETCH(qint64, clock);
    QFETCH(bool, corrected);
    simulator->lModel().multiuse = true;
    // An offset other than zero, so that the correction has something to reset and the check for 0
    // below means something.
    simulator->lModel().timeZoneOffset = 3600;
    // A raw reply: the model's clock would tick on while the test sets up.
    simulator->lFaults().rawReplies.insert("g", QByteArray::number(clock) + "\r\n");
    connectLink(firmware);

    LogCapture log;
    ReadSequence read(*link);
    // The computer's clock, as the correction reads it, stands at a known moment.
    const qint64 now = 1935662400; // 2031-05-05 12:00:00 UTC
    // The clock is supplied in milliseconds, while "u" carries seconds, hence the factor of 1000.
    read.lSetClock([now]() { return now * 1000; });
    const ReadSequence::Outcome outcome = runRead(read);
    QCOMPARE(outcome.result, ReadSequence::Result::Succeeded);
    QCOMPARE(outcome.clockCorrected, corrected);
    QCOMPARE(log.contains(QStringLiteral("Detected inconsistent time/date. Fixing.")), corrected);

    const Commands commands = simulator->lCommandLog();
    // The correction has to come straight after the clock was read. The commands following "g" are
    // "u1935662400", "Sz00000000" and then "Gt"; without a correction "Gt" follows at once.
    const int g = commands.indexOf("g");
    if (corrected) {
        QCOMPARE(commands.at(g + 1), "u" + QByteArray::number(now));
        QCOMPARE(commands.at(g + 2), QByteArray("Sz00000000"));
        QCOMPARE(commands.at(g + 3), QByteArray("Gt"));
        // The raw reply to "g" would still give the old time, so this value can only come from the
        // correction itself.
        QCOMPARE(read.lConfiguration().deviceTime.toSecsSinceEpoch(), now);
        QCOMPARE(read.lConfiguration().timeZoneOffset, 0);
    } else {
        QCOMPARE(commands.at(g + 1), QByteArray("Gt"));
        QCOMPARE(read.lConfiguration().deviceTime.toSecsSinceEpoch(), clock);
    }
}

// A single-use logger that lost its clock is refused, and must stay refused:
// its clock is not set behind the refusal, read after read.
void TestReadSequence::lostClockOfSingleUseLoggerIsLeftAlone()
{
    // Shifts the simulated clock so that it stands at the last second of 2016 now and ticks on
    // from there.
    simulator->lModel().clockOffsetSecs = 1483228799 - QDateTime::currentSecsSinceEpoch();
    QElapsedTimer sinceSet;
    sinceSet.start();
    connectLink();
    // The second attempt is the one that matters: had the first read set the clock, the logger
    // would look plausible now and be accepted.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ReadSequence read(*link);
        const ReadSequence::Outcome outcome = runRead(read);
        QCOMPARE(outcome.result, ReadSequence::Result::Succeeded);
        QVERIFY(!outcome.clockCorrected);
        // Never set: only the time since the test set it has gone by.
        QVERIFY(read.lConfiguration().deviceTime.toSecsSinceEpoch() <= 1483228799 + sinceSet.elapsed() / 1000 + 1);
        QVERIFY2(!link->lIsClockPlausible(QDateTime::currentDateTimeUtc()), qPrintable(QString::number(attempt)));
    }
    // Looks through the log of both reads for the two commands of the correction, setting the
    // clock and resetting the zone offset.
    for (const QByteArray& command : simulator->lCommandLog())
        QVERIFY2(!command.startsWith('u') && !command.startsWith("Sz"), command.constData());
}

// A row replaces one answer and lists the values whose panel display differs from what the logger
// holds. The last three columns run in parallel, one entry for each finding; empty lists mean that
// nothing is held back.
void TestReadSequence::heldValues_data()
{
    using Value = SetupValueCheck::Value;
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("raw"); // the logger's answer to it
    QTest::addColumn<QList<Value>>("values"); // named, in this order
    QTest::addColumn<QList<bool>>("unreadable");
    QTest::addColumn<QList<double>>("shown");

    QTest::newRow("every value as the panels show it")
        << QByteArray("Gs") << QByteArray("3600\r\n") << QList<Value>() << QList<bool>() << QList<double>();
    QTest::newRow("sampling of 90 s, shown as one minute")
        << QByteArray("Gs") << QByteArray("90\r\n") << QList<Value>({ Value::SamplingTime }) << QList<bool>({ false })
        << QList<double>({ 60 });
    // Unlike a state or clock that is not a number, an unreadable sampling time does not fail the
    // read. It becomes a finding with the unreadable flag, shown as the panel's least value, 60 s.
    QTest::newRow("sampling not a number, held as 0")
        << QByteArray("Gs") << QByteArray("ten\r\n") << QList<Value>({ Value::SamplingTime }) << QList<bool>({ true })
        << QList<double>({ 60 });
    // The panel ends at 960 minutes, so 86400 s is shown as 960 * 60 = 57600 s.
    QTest::newRow("start delay beyond 960 minutes")
        << QByteArray("Gd") << QByteArray("86400\r\n") << QList<Value>({ Value::StartDelay }) << QList<bool>({ false })
        << QList<double>({ 57600 });
    // -35.0 degrees lies outside the panel's range and is shown as its lower end, -30.0.
    QTest::newRow("minimum below the panel's range")
        << QByteArray("Gt") << QByteArray("-35000,8000\r\n") << QList<Value>({ Value::MinTemperature })
        << QList<bool>({ false }) << QList<double>({ -30.0 });
    // The panel has two decimals: 2.345 is shown as 2.35, which is not what the logger holds.
    QTest::newRow("thousandths of a degree")
        << QByteArray("Gt") << QByteArray("2345,8000\r\n") << QList<Value>({ Value::MinTemperature })
        << QList<bool>({ false }) << QList<double>({ 2.35 });
    // 2.35 held as a float is just below it, and the wire truncates: a write of
    // what the panel shows sends 2349 again, so nothing is held back.
    QTest::newRow("2.349 degrees, what a write of 2.35 sends")
        << QByteArray("Gt") << QByteArray("2349,8000\r\n") << QList<Value>() << QList<bool>() << QList<double>();
    // Two fields are enough for the range to be accepted, even if neither is a number; a single
    // field fails the read, as failures() shows.
    QTest::newRow("both bounds unreadable") << QByteArray("Gt") << QByteArray("cold,warm\r\n")
                                            << QList<Value>({ Value::MinTemperature, Value::MaxTemperature })
                                            << QList<bool>({ true, true }) << QList<double>({ 0.0, 0.0 });
}

void TestReadSequence::heldValues()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, raw);
    QFETCH(QList<SetupValueCheck::Value>, values);
    QFETCH(QList<bool>, unreadable);
    QFETCH(QList<double>, shown);
    simulator->lFaults().rawReplies.insert(command, raw);
    connectLink();

    ReadSequence read(*link);
    QCOMPARE(runRead(read).result, ReadSequence::Result::Succeeded);
    const QList<SetupValueCheck::Finding> findings = read.lHeldValues();
    // Must come before the loop: on a mismatch the test ends here, and at(i) is never called past
    // the end of a list.
    QCOMPARE(findings.size(), values.size());
    for (int i = 0; i < findings.size(); ++i) {
        QCOMPARE(findings.at(i).value, values.at(i));
        QCOMPARE(findings.at(i).unreadable, unreadable.at(i));
        QVERIFY2(qAbs(findings.at(i).shown - shown.at(i)) < 1e-6, qPrintable(QString::number(findings.at(i).shown)));
        // The finding quotes the logger's own words, such as "ten", so that they can be shown to
        // the user.
        if (unreadable.at(i))
            QVERIFY(raw.contains(findings.at(i).answer.toUtf8()));
    }
}

// After a text that fails, the remaining ones are left empty without being asked, except the
// shipment type: G3 is still sent. Texts read before the failure are kept.
void TestReadSequence::failingTextSkipsTheLaterTexts_data()
{
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Commands>("textCommands");

    QTest::newRow("sender") << QByteArray("G0") << QStringList({ "", "", "", "Air", "" }) << Commands({ "G0", "G3" });
    QTest::newRow("recipient") << QByteArray("G1") << QStringList({ "Sender", "", "", "Air", "" })
                               << Commands({ "G0", "G1", "G3" });
}

void TestReadSequence::failingTextSkipsTheLaterTexts()
{
    QFETCH(QByteArray, failing);
    QFETCH(QStringList, texts);
    QFETCH(Commands, textCommands);
    simulator->lModel().texts = QStringList { "Sender", "Recipient", "Info", "Air", "Barcode" };
    simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
    // Confines the silence to one command, so the connect and the other queries still get answers.
    simulator->lFaults().onlyCommand = failing;
    connectLink();

    ReadSequence read(*link);
    const ReadSequence::Outcome outcome = runRead(read);
    QCOMPARE(outcome.result, ReadSequence::Result::Succeeded);
    QVERIFY(outcome.configurationComplete);
    // The slot is the digit of the command: "G1" failing gives slot 1.
    QCOMPARE(outcome.failedTextSlot, failing.right(1).toInt());
    QCOMPARE(read.lConfiguration().reportTexts, texts);

    Commands expected = extendedRead(false);
    // Cuts the whole block from G0 to G3 out of the normal log and puts the row's commands in its
    // place, behind "Gl". For the recipient that gives Gl, G0, G1, G3, Go.
    expected.erase(expected.begin() + expected.indexOf("G0"), expected.begin() + expected.indexOf("G3") + 1);
    for (int i = 0; i < textCommands.size(); ++i)
        expected.insert(expected.indexOf("Gl") + 1 + i, textCommands.at(i));
    QCOMPARE(simulator->lCommandLog(), expected);
}

// The configuration counts as complete once the STOP date is read. A cancel during "z" or "l"
// therefore still leaves a usable record, while one during "Gp" does not.
void TestReadSequence::cancel_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<QByteArray>("pressedDuring");
    QTest::addColumn<QByteArray>("lastCommand");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<Step>("lastStepDone");

    // The step under way when the cancel arrives is not announced, so here no step is done at all.
    QTest::newRow("first query") << "1.2.0" << false << QByteArray("e") << QByteArray("e") << false << Step::None;
    // A cancel among the texts acts like a failed text: G2 and G4 are skipped and G3 is the last
    // command sent.
    QTest::newRow("texts: the shipment type is still asked")
        << "1.2.0" << false << QByteArray("G1") << QByteArray("G3") << false << Step::SenderText;
    QTest::newRow("older firmware, shipment type")
        << "1.1.0" << false << QByteArray("G3") << QByteArray("G3") << false << Step::BarcodeText;
    QTest::newRow("STOP date") << "1.2.0" << false << QByteArray("Gp") << QByteArray("Gp") << false << Step::StartDate;
    QTest::newRow("last reset") << "1.2.0" << true << QByteArray("z") << QByteArray("z") << true << Step::StopDate;
    QTest::newRow("battery, the last query")
        << "1.2.0" << false << QByteArray("l") << QByteArray("l") << true << Step::StopDate;
}

void TestReadSequence::cancel()
{
    QFETCH(QString, firmware);
    QFETCH(bool, multiuse);
    QFETCH(QByteArray, pressedDuring);
    QFETCH(QByteArray, lastCommand);
    QFETCH(bool, complete);
    QFETCH(Step, lastStepDone);
    simulator->lModel().multiuse = multiuse;
    connectLink(firmware);

    ReadSequence read(*link);
    // Pressed while the logger is being asked, as a user's click arrives
    // during the reply window.
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, &read, [&](const QByteArray& command) {
        if (command == pressedDuring)
            read.lCancel();
    });
    QSignalSpy done(&read, &ReadSequence::sStepDone);
    const ReadSequence::Outcome outcome = runRead(read);

    QCOMPARE(outcome.result, ReadSequence::Result::Cancelled);
    QCOMPARE(outcome.configurationComplete, complete);
    QCOMPARE(simulator->lCommandLog().last(), lastCommand);
    // The spy is empty if the cancel came during the first query; last() must not be called on it
    // then.
    QCOMPARE(done.isEmpty() ? Step::None : done.last().at(0).value<Step>(), lastStepDone);
}

// Covers answers that never come and answers that cannot be read; both end the read at the step
// that asked.
void TestReadSequence::failures_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("raw"); // empty: the logger stays silent
    QTest::addColumn<Step>("failedStep");
    QTest::addColumn<bool>("complete");

    // lPrepare() reports Open even here and leaves it to lRun() to fail, at the identity.
    QTest::newRow("silent logger") << AllCommands << QByteArray() << Step::Identity << false;
    QTest::newRow("serial number") << QByteArray("e") << QByteArray() << Step::SerialNumber << false;
    QTest::newRow("state not a number") << QByteArray("x") << QByteArray("busy\r\n") << Step::DeviceState << false;
    QTest::newRow("clock empty") << QByteArray("g") << QByteArray("\r\n") << Step::DeviceTime << false;
    // The range needs two fields, separated by a comma.
    QTest::newRow("range with one field") << QByteArray("Gt") << QByteArray("5000\r\n") << Step::TempRange << false;
    QTest::newRow("shipment type") << QByteArray("G3") << QByteArray() << Step::ShipmentType << false;
    QTest::newRow("policies not a number") << QByteArray("Go") << QByteArray("abc\r\n") << Step::Policies << false;
    QTest::newRow("zone offset") << QByteArray("Gz") << QByteArray() << Step::TimeZoneOffset << false;
    QTest::newRow("STOP date garbled") << QByteArray("Gp") << QByteArray("x\r\n") << Step::StopDate << false;
    // The battery is asked after the last configuration value, so its failure fails the read but
    // leaves the configuration complete.
    QTest::newRow("battery only: the configuration stands")
        << QByteArray("l") << QByteArray() << Step::LowBattery << true;
}

void TestReadSequence::failures()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, raw);
    QFETCH(Step, failedStep);
    QFETCH(bool, complete);
    // Connects while the logger still answers; the fault is set afterwards, or there would be no
    // link to read from.
    connectLink();
    if (!raw.isEmpty()) {
        simulator->lFaults().rawReplies.insert(command, raw);
    } else {
        simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
        simulator->lFaults().onlyCommand = command == AllCommands ? QByteArray() : command;
    }

    ReadSequence read(*link);
    QCOMPARE(read.lPrepare(), ReadSequence::Access::Open);
    const ReadSequence::Outcome outcome = read.lRun();

    QCOMPARE(outcome.result, ReadSequence::Result::Failed);
    QCOMPARE(outcome.failedStep, failedStep);
    QCOMPARE(outcome.configurationComplete, complete);
    // Nothing is asked after the failure.
    QCOMPARE(simulator->lCommandLog().last(), command == AllCommands ? QByteArray("i") : command);
}

void TestReadSequence::loggerVanishingMidRead()
{
    // Empties the log but not the count of commands that the fault below goes by. The "i" of the
    // connect is the first of the nine, two more belong to lPrepare(), and six to lRun().
    connectLink();
    // Pulled out after answering the temperature range: the identification of
    // the connect, "i" and "#", then e, i, x, m, g, Gt.
    simulator->lFaults().vanishAfterCommands = 9;

    ReadSequence read(*link);
    const ReadSequence::Outcome outcome = runRead(read);
    // Tells a logger that is gone from one that is merely silent; the outcome is Failed in both
    // cases.
    QVERIFY(read.lLoggerVanished());
    QCOMPARE(outcome.result, ReadSequence::Result::Failed);
    // The range was answered, so the failure falls on the step after it. Its "Gs" never reached
    // the logger, and the log ends at "Gt".
    QCOMPARE(outcome.failedStep, Step::SamplingTime);
    QVERIFY(!outcome.configurationComplete);
    QCOMPARE(simulator->lCommandLog().last(), QByteArray("Gt"));
    // The plausibility check that follows fails too, so the logger is refused.
    QVERIFY(!link->lIsClockPlausible(QDateTime::currentDateTimeUtc()));
}

void TestReadSequence::identityCheckedOnEveryReply_data()
{
    QTest::addColumn<QString>("firstName"); // answers the first "i", that of lPrepare()
    QTest::addColumn<QString>("secondName"); // answers the read's own "i"
    QTest::addColumn<Commands>("commands");

    // A wrong name in lPrepare() ends the exchange: neither the lock query nor anything of lRun()
    // is sent.
    const Commands firstAsked = { "i" };
    const Commands secondAsked = { "i", "#", "e", "i" };
    QTest::newRow("another device at the first question") << "Other USB"
                                                          << "Other USB" << firstAsked;
    // The second name is right and still does not help, as the first reply has already decided.
    QTest::newRow("markup in place of the name at the first question") << "<img src=\"/dev/zero\">"
                                                                       << "Velmora USB" << firstAsked;
    // A single blank at the end is enough to refuse the name; it is compared as it stands, without
    // trimming.
    QTest::newRow("the name with a blank at the read's question") << "Velmora USB"
                                                                  << "Velmora USB " << secondAsked;
    // The right name is contained in this reply, so a search for it within the text would wrongly
    // accept the device.
    QTest::newRow("markup in place of the name at the read's question")
        << "Velmora USB"
        << "<a href=\"https://example.com/\">Velmora USB</a>" << secondAsked;
}

// Another device, or a logger that names itself otherwise after the connect,
// fails the read at its identity; nothing of it reaches the configuration.
void TestReadSequence::identityCheckedOnEveryReply()
{
    QFETCH(QString, firstName);
    QFETCH(QString, secondName);
    QFETCH(Commands, commands);
    // Connects under the proper name first; the model is renamed afterwards, so the read has to
    // notice the change by itself.
    connectLink();
    simulator->lModel().deviceName = firstName;

    ReadSequence read(*link);
    QSignalSpy done(&read, &ReadSequence::sStepDone);
    LogCapture log;
    // The wrong name does not show in the access: lPrepare() says Open, and lRun() reports the
    // failure.
    QCOMPARE(read.lPrepare(), ReadSequence::Access::Open);
    simulator->lModel().deviceName = secondName;
    const ReadSequence::Outcome outcome = read.lRun();

    QCOMPARE(outcome.result, ReadSequence::Result::Failed);
    QCOMPARE(outcome.failedStep, Step::Identity);
    QVERIFY(!outcome.configurationComplete);
    QCOMPARE(simulator->lCommandLog(), commands);
    QVERIFY(read.lConfiguration().deviceName.isEmpty());
    for (const QList<QVariant>& step : qAsConst(done))
        QVERIFY(step.at(0).value<Step>() != Step::Identity);
    // Exactly one warning, whether the name was wrong in the first reply or in the second.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("Velmora: not the logger's identification:")), 1);
}

namespace {
// What the test installs as unlock handler. None means that no handler is set at all, while
// Declines sets one that returns an untouched result; both leave the logger locked.
enum class Handler
{
    None,
    Declines,
    Unlocks,
};
}
// Needed to carry the enum through a QVariant, as addColumn() and QFETCH do. The macro has to
// stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(Handler)

void TestReadSequence::access_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("state");
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QByteArray>("lockReply"); // empty: as the model says
    QTest::addColumn<ReadSequence::Access>("access");
    QTest::addColumn<Commands>("commands");

    using A = ReadSequence::Access;
    const Commands asked = { "i", "#" };
    // The unlock sends "?" followed by the password, and the handler then asks "x" for the state,
    // which lPrepare() uses to tell Open from Finished.
    const Commands unlocked = { "i", "#", "?s3cret", "x" };
    QTest::newRow("not locked") << "1.2.0" << false << 2 << Handler::Unlocks << QByteArray() << A::Open << asked;
    QTest::newRow("unlocked by the handler")
        << "1.2.0" << true << 2 << Handler::Unlocks << QByteArray() << A::Open << unlocked;
    QTest::newRow("unlock declined") << "1.2.0" << true << 2 << Handler::Declines << QByteArray() << A::StillLocked
                                     << asked;
    QTest::newRow("no handler") << "1.2.0" << true << 2 << Handler::None << QByteArray() << A::StillLocked << asked;
    QTest::newRow("unlocked in the FINISHED state")
        << "1.2.0" << true << 16 << Handler::Unlocks << QByteArray() << A::Finished << unlocked;
    // A lock query without a readable answer is not taken as unlocked: the handler is not called,
    // and access is refused.
    QTest::newRow("lock query garbled") << "1.2.0" << false << 2 << Handler::Unlocks << QByteArray("?\r\n")
                                        << A::LockQueryFailed << asked;
    // The model is locked, but firmware before 1.2.0 gets no "#", so the read goes ahead.
    QTest::newRow("older firmware is never asked")
        << "1.1.999" << true << 2 << Handler::Unlocks << QByteArray() << A::Open << Commands({ "i" });
}

void TestReadSequence::access()
{
    QFETCH(QString, firmware);
    QFETCH(bool, locked);
    QFETCH(int, state);
    QFETCH(Handler, handler);
    QFETCH(QByteArray, lockReply);
    QFETCH(ReadSequence::Access, access);
    QFETCH(Commands, commands);
    simulator->lModel().password = QStringLiteral("s3cret");
    simulator->lModel().locked = locked;
    simulator->lModel().state = state;
    if (!lockReply.isEmpty())
        simulator->lFaults().rawReplies.insert("#", lockReply);
    connectLink(firmware);

    ReadSequence read(*link);
    if (handler != Handler::None) {
        read.lSetUnlockHandler([&] {
            ReadSequence::UnlockResult result;
            // The state is fetched only if the unlock exchange went through; otherwise the result
            // keeps its defaults.
            if (handler == Handler::Unlocks && link->lUnlock(QStringLiteral("s3cret"), &result.unlocked))
                link->lGetDeviceState(&result.deviceState);
            return result;
        });
    }
    QCOMPARE(read.lPrepare(), access);
    QCOMPARE(simulator->lCommandLog(), commands);
    // lRun() is meant for open access alone, so the refused rows end here.
    if (access != ReadSequence::Access::Open)
        return;

    const ReadSequence::Outcome outcome = read.lRun();
    QCOMPARE(outcome.result, ReadSequence::Result::Succeeded);
    // Skips the commands of lPrepare() and looks at the next two: lRun() starts with the serial
    // number, without repeating the lock query.
    QCOMPARE(simulator->lCommandLog().mid(commands.size(), 2), Commands({ "e", "i" }));
}

QTEST_GUILESS_MAIN(TestReadSequence)
#include "tst_readsequence.moc"

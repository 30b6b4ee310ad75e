/*
 * Runs a WriteSequence against LoggerSimulator and compares the simulator's command log, byte for
 * byte, with a list built by expectedCommands(). init() opens a fresh simulator and link, then
 * connectLink() fixes the firmware, reads the identity and empties the log, so the log a test
 * reads holds the commands of the write alone. Faults are armed after that and before lRun(). The
 * outcome is checked beside the log: the result, the step that failed and the steps acknowledged.
 */
#include "LoggerSimulator.h"
#include "TestReplyWindow.h"
#include "device/VelmoraInterface.h"
#include "device/WriteSequence.h"

#include <QtTest>

#include <functional>
#include <memory>

using Commands = QList<QByteArray>;
using Step = WriteSequence::Step;
using Tweak = std::function<void(DeviceConfiguration&)>;
// Lets a std::function travel in a QVariant, which is how addColumn<Tweak>() and QFETCH store and
// fetch the rows of failures().
Q_DECLARE_METATYPE(Tweak)

namespace {
// 2027-03-01 09:30:00 on the logger's wall clock.
const QDateTime DeviceClock = QDateTime::fromSecsSinceEpoch(1803889800, Qt::UTC);
// Must stay the same number as in DeviceClock: the configuration sends the one, and the expected
// seconds of "u" are worked out from the other.
constexpr qint64 DeviceClockSecs = 1803889800;

// Fills a command with spaces up to the width, which counts the two-character prefix: "S0Norvale
// Labs" is 14 bytes and gets 46 spaces, leaving 58 for a text in a 60-byte command. A longer
// command would come back uncut, since leftJustified() does not truncate by default.
QByteArray padded(const QByteArray& command, int width)
{
    return command.leftJustified(width, ' ');
}

// Automatic dates far enough ahead to stay valid, and still within the
// logger's 32-bit seconds.
const QDateTime StartDate = QDateTime::fromSecsSinceEpoch(2082758400, Qt::UTC); // 2036-01-01 00:00
const QDateTime StopDate = StartDate.addDays(1);

DeviceConfiguration sampleConfiguration()
{
    DeviceConfiguration configuration;
    configuration.minTemperature = -20.5f;
    configuration.maxTemperature = 8.0f;
    configuration.samplingTime = 1200;
    configuration.startDelay = 600;
    configuration.buttonLock = true;
    configuration.reportTexts = QStringList { "Norvale Labs", "Clinic 7", "Keep cold", "Air", "BC-42" };
    // Goes out in decimal: 0x1103 is 4096 + 256 + 3 = 4355, sent as "So004355".
    configuration.policies = 0x1103;
    configuration.timeZoneOffset = 3600;
    configuration.deviceTime = DeviceClock;
    configuration.startEnabled = true;
    configuration.startDate = StartDate;
    configuration.stopEnabled = true;
    configuration.stopDate = StopDate;
    configuration.password = QStringLiteral("s3cret");
    configuration.sendClock = true;
    return configuration;
}

// The commands of a write; "u" stands alone, its seconds are checked apart.
Commands expectedCommands(const DeviceConfiguration& configuration, bool extended)
{
    // Two eight-character fields in thousandths of a degree: -20.5 gives "-0020500" and 8.0 gives
    // "00008000".
    Commands commands = { "St-002050000008000" };
    // The zone offset goes ahead of the clock and is meant for extended firmware; without
    // sendClock neither of the two is sent.
    if (configuration.sendClock) {
        if (extended)
            commands += "Sz00003600";
        commands += "u";
    }
    // The order is that of the wire, not of the slots: "S4" is sent before "S3", and "S3" goes
    // without padding. "k" closes the part both kinds of firmware get.
    commands += { "Ss00001200", "Sd00000600", "Sl1", padded("S0Norvale Labs", 60), padded("S1Clinic 7", 60),
        padded("S2Keep cold", 60), padded("S4BC-42", 10), "S3Air", "k" };
    // These come after "k", so with the clock sent, a failure in one of them finds at least the
    // twelve commands up to "k" already acknowledged.
    if (extended) {
        commands += { "So004355", "Sa2082758400", "Sp2082844800", "!s3cret" };
    }
    return commands;
}
}

// The write sequence against the simulated logger over a real pseudo-terminal:
// the exact bytes it sends, in which order, and where it stops.
class TestWriteSequence : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandSequence_data();
    void commandSequence();
    void failingTextSkipsTheLaterTexts_data();
    void failingTextSkipsTheLaterTexts();
    void loggerVanishingMidWrite();
    void cancel_data();
    void cancel();
    void failures_data();
    void failures();
    void invalidDatesSendNothing_data();
    void invalidDatesSendNothing();

private:
    void connectLink(const QString& firmware = QStringLiteral("1.2.0"));
    // The log with the seconds of "u" checked against the expected clock and cut off.
    Commands commandsWithClockChecked(qint64 expectedClock);

    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<VelmoraInterface> link;
};

void TestWriteSequence::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    link = std::make_unique<VelmoraInterface>();
    link->lSetReplyWindowForTests(TestReplyWindow::Ms);
}

void TestWriteSequence::cleanup()
{
    link.reset();
    simulator.reset();
}

void TestWriteSequence::connectLink(const QString& firmware)
{
    // Set before lGetIdentity() reads it, since the write goes by the firmware found in that
    // reply.
    simulator->lModel().firmwareVersion = firmware;
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    // The write relies on the firmware the read found.
    QVERIFY(link->lGetIdentity());
    // Removes the commands of the connection from the log, but not from the count behind
    // vanishAfterCommands.
    simulator->lClearCommandLog();
}

// Reduces a "u" command to its bare letter when its seconds lie between expectedClock and two
// seconds later. A command outside that range stays as sent, so the caller's comparison with the
// expected list fails and prints it.
Commands TestWriteSequence::commandsWithClockChecked(qint64 expectedClock)
{
    Commands commands = simulator->lCommandLog();
    for (QByteArray& command : commands) {
        if (command.startsWith('u')) {
            // The clock is carried forward while the write runs: a fraction
            // of a second, more on a busy machine.
            const qint64 sent = command.mid(1).toLongLong();
            // One letter and ten digits make 11 bytes; a shorter or longer command is refused even
            // if its value fits.
            if (command.size() != 11 || sent < expectedClock || sent > expectedClock + 2)
                qWarning() << "clock sent:" << command << "expected about" << expectedClock;
            else
                command = "u";
        }
    }
    return commands;
}

void TestWriteSequence::commandSequence_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("sendClock");
    QTest::addColumn<qint64>("clock");

    // Extended firmware keeps real time and its offset apart: the wall clock
    // minus one hour. Older firmware holds the zone in its clock.
    QTest::newRow("extended, time configuration on") << "1.2.0" << true << DeviceClockSecs - 3600;
    // The zero is a filler: without the clock no "u" is sent and the expected value is not looked
    // at.
    QTest::newRow("extended, time configuration off") << "1.2.0" << false << qint64(0);
    QTest::newRow("older, time configuration on") << "1.1.999" << true << DeviceClockSecs;
    QTest::newRow("older, time configuration off") << "1.1.999" << false << qint64(0);
}

void TestWriteSequence::commandSequence()
{
    QFETCH(QString, firmware);
    QFETCH(bool, sendClock);
    QFETCH(qint64, clock);
    connectLink(firmware);
    DeviceConfiguration configuration = sampleConfiguration();
    configuration.sendClock = sendClock;

    WriteSequence write(*link, configuration);
    QList<Step> done;
    connect(&write, &WriteSequence::sStepDone, this, [&done](Step step) { done.append(step); });
    const WriteSequence::Outcome outcome = write.lRun();

    QCOMPARE(outcome.result, WriteSequence::Result::Written);
    const Commands sent = commandsWithClockChecked(clock);
    QCOMPARE(sent, expectedCommands(configuration, link->lIsExtendedFirmware()));
    // One step done for every command acknowledged, in the order sent.
    QCOMPARE(done.size(), sent.size());
    QCOMPARE(done, outcome.acknowledged);
}

// The texts form a chain in the order S0, S1, S2, S4: when one fails, the later ones are not sent.
// "unwritten" holds the slots of the failed text and those behind it, "skipped" just the commands
// that must be absent from the log.
void TestWriteSequence::failingTextSkipsTheLaterTexts_data()
{
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QList<int>>("unwritten");
    QTest::addColumn<Commands>("skipped");

    QTest::newRow("sender") << QByteArray("S0") << QList<int>({ 0, 1, 2, 4 })
                            << Commands({ padded("S1Clinic 7", 60), padded("S2Keep cold", 60), padded("S4BC-42", 10) });
    QTest::newRow("recipient") << QByteArray("S1") << QList<int>({ 1, 2, 4 })
                               << Commands({ padded("S2Keep cold", 60), padded("S4BC-42", 10) });
    QTest::newRow("barcode, the last text") << QByteArray("S4") << QList<int>({ 4 }) << Commands();
}

// The write goes on with the shipment type and the rest, and does not count
// as written: the logger's report would name the wrong people.
void TestWriteSequence::failingTextSkipsTheLaterTexts()
{
    QFETCH(QByteArray, failing);
    QFETCH(QList<int>, unwritten);
    QFETCH(Commands, skipped);
    connectLink();
    simulator->lFaults().kind = SimulatorFaults::Kind::Fail;
    simulator->lFaults().onlyCommand = failing;
    const DeviceConfiguration configuration = sampleConfiguration();

    WriteSequence write(*link, configuration);
    const WriteSequence::Outcome outcome = write.lRun();

    QCOMPARE(outcome.result, WriteSequence::Result::Incomplete);
    QCOMPARE(outcome.failedTextSlot, unwritten.first());
    QCOMPARE(outcome.unwrittenTextSlots, unwritten);
    Commands expected = expectedCommands(configuration, true);
    // The failing command itself stays in the list, as it was sent and answered; with "S1"
    // failing, the log goes from S1 straight to "S3Air".
    for (const QByteArray& command : skipped)
        expected.removeOne(command);
    QCOMPARE(commandsWithClockChecked(DeviceClockSecs - 3600), expected);
}

void TestWriteSequence::loggerVanishingMidWrite()
{
    connectLink();
    // Counted from the pty's opening: the two "i" of the connection, then St, Sz, u and Ss.
    simulator->lFaults().vanishAfterCommands = 6;
    WriteSequence write(*link, sampleConfiguration());
    const WriteSequence::Outcome outcome = write.lRun();

    QCOMPARE(outcome.result, WriteSequence::Result::Failed);
    // The seventh command, "Sd", is the first to find no logger, so the step that fails is the
    // start delay.
    QCOMPARE(outcome.failedStep, Step::StartDelay);
    QVERIFY(write.lLoggerVanished());
}

void TestWriteSequence::cancel_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QByteArray>("pressedDuring");
    QTest::addColumn<QByteArray>("lastCommand");
    // True for "Sz" and "u" on extended firmware, where the two together set the time; false for
    // "u" on older firmware, which gets no offset.
    QTest::addColumn<bool>("duringClock");

    QTest::newRow("sampling time") << "1.2.0" << QByteArray("Ss") << QByteArray("Ss") << false;
    QTest::newRow("zone offset") << "1.2.0" << QByteArray("Sz") << QByteArray("Sz") << true;
    QTest::newRow("clock") << "1.2.0" << QByteArray("u") << QByteArray("u") << true;
    QTest::newRow("clock, older firmware") << "1.1.999" << QByteArray("u") << QByteArray("u") << false;
    QTest::newRow("texts: the shipment type is still sent")
        << "1.2.0" << QByteArray("S1") << QByteArray("S3Air") << false;
    // Nothing is left to stop after this command, yet the result is still Cancelled.
    QTest::newRow("password, the last command") << "1.2.0" << QByteArray("!") << QByteArray("!s3cret") << false;
}

void TestWriteSequence::cancel()
{
    QFETCH(QString, firmware);
    QFETCH(QByteArray, pressedDuring);
    QFETCH(QByteArray, lastCommand);
    QFETCH(bool, duringClock);
    connectLink(firmware);

    WriteSequence write(*link, sampleConfiguration());
    // The write is the context object, so the connection ends with it. lCancel() arrives while
    // lRun() is still working on the command just received.
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, &write, [&](const QByteArray& command) {
        if (command.startsWith(pressedDuring))
            write.lCancel();
    });
    const WriteSequence::Outcome outcome = write.lRun();

    QCOMPARE(outcome.result, WriteSequence::Result::Cancelled);
    QCOMPARE(outcome.cancelledDuringClock, duringClock);
    QCOMPARE(simulator->lCommandLog().last().startsWith(lastCommand), true);
}

// Rows of two kinds: a command named in "failing" is sent and refused by the logger, while an
// empty one goes with a tweak that makes a value unfit to send, so the log stops short of that
// command.
void TestWriteSequence::failures_data()
{
    QTest::addColumn<QByteArray>("failing"); // commands the logger answers "err"; empty: none
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<Step>("failedStep");
    QTest::addColumn<Commands>("commands"); // what was sent, "u" without its seconds

    const Tweak none = [](DeviceConfiguration&) {};
    const DeviceConfiguration sample = sampleConfiguration();
    const Commands all = expectedCommands(sample, true);
    // The full sequence up to and including the given command, matched as a whole element:
    // upTo("u") is St, Sz and u.
    const auto upTo = [&](const QByteArray& last) { return all.mid(0, all.indexOf(last) + 1); };

    QTest::newRow("range refused by the logger") << QByteArray("St") << none << Step::TempRange << upTo(all.first());
    QTest::newRow("range narrower than a degree: nothing sent") << QByteArray() << Tweak([](DeviceConfiguration& c) {
        c.minTemperature = 2.0f;
        c.maxTemperature = 2.99f;
    }) << Step::TempRange << Commands();
    QTest::newRow("sampling under a minute: not sent")
        << QByteArray() << Tweak([](DeviceConfiguration& c) { c.samplingTime = 30; }) << Step::SamplingTime
        << upTo("u");
    QTest::newRow("invalid clock: not sent")
        << QByteArray() << Tweak([](DeviceConfiguration& c) { c.deviceTime = QDateTime(); }) << Step::Clock
        << upTo("Sz00003600");
    QTest::newRow("commit refused") << QByteArray("k") << none << Step::Commit << upTo("k");
    // 0x10103 needs seventeen bits. The policies come after "k", so twelve commands are
    // acknowledged before the step fails.
    QTest::newRow("policies wider than sixteen bits: not sent")
        << QByteArray() << Tweak([](DeviceConfiguration& c) { c.policies = 0x10103; }) << Step::Policies << upTo("k");
    QTest::newRow("password refused") << QByteArray("!") << none << Step::Password << all;
}

void TestWriteSequence::failures()
{
    QFETCH(QByteArray, failing);
    QFETCH(Tweak, tweak);
    QFETCH(Step, failedStep);
    QFETCH(Commands, commands);
    connectLink();
    if (!failing.isEmpty()) {
        simulator->lFaults().kind = SimulatorFaults::Kind::Fail;
        simulator->lFaults().onlyCommand = failing;
    }
    DeviceConfiguration configuration = sampleConfiguration();
    tweak(configuration);

    WriteSequence write(*link, configuration);
    const WriteSequence::Outcome outcome = write.lRun();

    QCOMPARE(outcome.result, WriteSequence::Result::Failed);
    QCOMPARE(outcome.failedStep, failedStep);
    QVERIFY(!outcome.cancelledDuringClock);
    QVERIFY(!write.lLoggerVanished());
    QCOMPARE(commandsWithClockChecked(DeviceClockSecs - 3600), commands);

    // The failed command as it went out (never the password) and the
    // logger's answer; or nothing sent, when its value could not go out.
    const WriteSequence::Failure& failure = outcome.failure;
    const bool sent = !failing.isEmpty();
    QCOMPARE(failure.step, failedStep);
    QCOMPARE(failure.sent, sent);
    QCOMPARE(failure.answered, sent);
    QCOMPARE(failure.answer, sent ? QStringLiteral("err") : QString());
    QCOMPARE(failure.command,
        !sent                ? QString()
            : failing == "!" ? QStringLiteral("!")
                             : QString::fromUtf8(commands.last()));
    QVERIFY(!failure.disconnected);
    // The refused command is in the log but not acknowledged: for "k" that is 12 sent and 11
    // acknowledged. A value that was not sent leaves the two counts equal.
    QCOMPARE(outcome.acknowledged.size(), commands.size() - (sent ? 1 : 0));
    QVERIFY(!outcome.acknowledged.contains(failedStep));
}

void TestWriteSequence::invalidDatesSendNothing_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<ScheduleValidator::Verdict>("verdict");

    QTest::newRow("extended firmware") << "1.2.0" << ScheduleValidator::Verdict::StartTooSoon;
    QTest::newRow("older firmware has no dates") << "1.1.999" << ScheduleValidator::Verdict::Valid;
}

// lCheckDates() gives the verdict without a run, and lRun() must reach the same one before its
// first command. With STOP switched off, the START date alone is judged.
void TestWriteSequence::invalidDatesSendNothing()
{
    QFETCH(QString, firmware);
    QFETCH(ScheduleValidator::Verdict, verdict);
    connectLink(firmware);
    DeviceConfiguration configuration = sampleConfiguration();
    configuration.stopEnabled = false;
    // Five minutes ahead on the logger's clock.
    configuration.startDate = QDateTime::currentDateTimeUtc().addSecs(3600 + 300);

    WriteSequence write(*link, configuration);
    QCOMPARE(write.lCheckDates(), verdict);
    const WriteSequence::Outcome outcome = write.lRun();

    QCOMPARE(outcome.dates, verdict);
    if (verdict == ScheduleValidator::Verdict::Valid) {
        QCOMPARE(outcome.result, WriteSequence::Result::Written);
    } else {
        QCOMPARE(outcome.result, WriteSequence::Result::DatesInvalid);
        QVERIFY(simulator->lCommandLog().isEmpty());
    }
}

// Needs no display: a QCoreApplication is enough for the event loop. The .moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWriteSequence)
#include "tst_writesequence.moc"

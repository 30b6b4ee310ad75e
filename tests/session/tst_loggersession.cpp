/*
 * Drives a logger session against a simulated logger and checks what it returns, what it asks the
 * user, which commands reach the logger and which records it emits. Nearly every test is a pair: a
 * table of rows, and a function that Qt Test runs once per row. The usual path is to set up the
 * simulated model, connect and read, arm a fault or queue answers, clear the command log, then
 * call a write or a start and compare. The order matters: faults armed before the first read would
 * hit that read, and a log that is not cleared would mix its commands with those under test. The
 * simulator, session, link and queued answers come from the base class and are shared by the tests
 * here.
 */
#include "LogCapture.h"
#include "SessionTestCase.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionSamples;

// A table below has a column of this enum, and QTest::addColumn takes only types known to Qt's
// metatype system.
Q_DECLARE_METATYPE(SessionRecord::WriteProgress::Failure)

// The session against the simulated logger: connecting, unlocking, reading,
// starting, a logger pulled out, and what it hands to the records.
class TestLoggerSession : public SessionTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. Where a slot has a partner ending in _data, that
    // one runs first and fills the table. recordsWithoutPassword has no partner and runs once.
    void connectTo_data();
    void connectTo();
    void unlock_data();
    void unlock();
    void readOnlyLogger_data();
    void readOnlyLogger();
    void implausibleClockIsRefused_data();
    void implausibleClockIsRefused();
    void hangUp_data();
    void hangUp();
    void start_data();
    void start();
    void writeAndStart_data();
    void writeAndStart();
    void policiesAskingForAMissingPassword_data();
    void policiesAskingForAMissingPassword();
    void writeAndStartWithoutPassword_data();
    void writeAndStartWithoutPassword();
    void resumeAfterReplug_data();
    void resumeAfterReplug();
    void recordsWithoutPassword();
    void startRecordSaysWhatTheLoggerHolds_data();
    void startRecordSaysWhatTheLoggerHolds();
    void failedWriteNamesItsStep_data();
    void failedWriteNamesItsStep();
    void writeBegunIsKeptBeforeTheFirstSetter_data();
    void writeBegunIsKeptBeforeTheFirstSetter();
    void halfWrittenLoggerIsAskedAbout_data();
    void halfWrittenLoggerIsAskedAbout();
    void progressCountsEveryStepTaken_data();
    void progressCountsEveryStepTaken();
};

// An empty serial marks a row in which connecting must fail; connectTo branches on it, so a new
// failing row has to leave it empty.
void TestLoggerSession::connectTo_data()
{
    QTest::addColumn<QString>("target"); // auto, port, serial:<serial>, other-port
    QTest::addColumn<bool>("twoLoggers");
    QTest::addColumn<bool>("secondLocked");
    QTest::addColumn<LoggerSession::ConnectOutcome::Result>("result");
    QTest::addColumn<QString>("serial");

    using R = LoggerSession::ConnectOutcome::Result;
    QTest::newRow("auto") << "auto" << false << false << R::Connected << "VM2026000123";
    QTest::newRow("auto takes the first of two") << "auto" << true << false << R::Connected << "VM2026000123";
    QTest::newRow("port path") << "port" << false << false << R::Connected << "VM2026000123";
    QTest::newRow("serial of the second logger")
        << "serial:VM2026000999" << true << false << R::Connected << "VM2026000999";
    QTest::newRow("serial nobody has") << "serial:VM0" << true << false << R::SerialNotFound << "";
    // The same serial as two rows above, but the logger is locked: the session does not match it
    // by serial, and connectTo expects its port in lockedPorts instead.
    QTest::newRow("serial of a locked logger: not guessed")
        << "serial:VM2026000999" << true << true << R::SerialNotFound << "";
    QTest::newRow("a port that is no logger") << "other-port" << true << false << R::NotALogger << "";
}

// Builds the target from the row's text, connects, and on success reads as well, because the
// serial in the read is what proves which of two loggers answered.
void TestLoggerSession::connectTo()
{
    QFETCH(QString, target);
    QFETCH(bool, twoLoggers);
    QFETCH(bool, secondLocked);
    // The second simulator is opened only for rows that need it, with its own serial and password,
    // so the two loggers can be told apart.
    if (twoLoggers) {
        second = std::make_unique<LoggerSimulator>();
        QVERIFY(second->lOpen());
        second->lModel().serialNumber = QStringLiteral("VM2026000999");
        second->lModel().password = QStringLiteral("other");
        second->lModel().locked = secondLocked;
        // With another device name the port still answers, but not as a logger, which is what the
        // NotALogger row needs.
        if (target == QLatin1String("other-port"))
            second->lModel().deviceName = QStringLiteral("Thermo Box");
    }
    // The automatic target stays in force when no branch matches. "serial:" is seven characters
    // long, so mid(7) turns "serial:VM2026000999" into "VM2026000999".
    Session::ConnectTarget connectTarget = Session::ConnectTarget::lAuto();
    if (target == QLatin1String("port"))
        connectTarget = Session::ConnectTarget::lPort(simulator->lSlavePath());
    else if (target == QLatin1String("other-port"))
        connectTarget = Session::ConnectTarget::lPort(second->lSlavePath());
    else if (target.startsWith(QLatin1String("serial:")))
        connectTarget = Session::ConnectTarget::lSerial(target.mid(7));

    // The spy has to exist before lConnect, or the one state change counted below would be missed.
    QSignalSpy states(session.get(), &LoggerSession::sConnectionStateChanged);
    const auto outcome = session->lConnect(connectTarget);
    QTEST(outcome.result, "result");
    QFETCH(QString, serial);
    // A failed connect must leave neither the session nor the link connected. The list of locked
    // ports names the second logger in the locked row and is empty in the other failing rows.
    if (serial.isEmpty()) {
        QVERIFY(!session->lIsConnected());
        QVERIFY(!link->lIsConnected());
        QCOMPARE(outcome.lockedPorts, secondLocked ? QStringList { second->lSlavePath() } : QStringList());
        return;
    }
    // One signal for the whole connect: trying ports on the way must not show up as further state
    // changes.
    QCOMPARE(states.count(), 1);
    QCOMPARE(session->lConnectionState(), LoggerSession::ConnectionState::Connected);
    QCOMPARE(session->lRead().result, ReadResult::Read);
    QCOMPARE(session->lLastRead().serialNumber, serial);
}

// The questions column counts how often a password is asked for. When the queued answers run out,
// the next question counts as given up, so one wrong password makes two questions and an empty
// list makes one.
void TestLoggerSession::unlock_data()
{
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<int>("state");
    QTest::addColumn<ReadResult>("result");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("connected");

    const QStringList right { Password };
    QTest::newRow("right password") << right << int(DeviceState::Idle) << ReadResult::Read << 1 << true;
    QTest::newRow("wrong, wrong, then right")
        << QStringList { "guess", "s3cre", Password } << int(DeviceState::Idle) << ReadResult::Read << 3 << true;
    QTest::newRow("wrong, then given up")
        << QStringList { "guess" } << int(DeviceState::Idle) << ReadResult::Locked << 2 << false;
    QTest::newRow("cancelled") << QStringList() << int(DeviceState::Idle) << ReadResult::Locked << 1 << false;
    // The password is accepted here, yet the read ends as Finished and the connection is closed,
    // so a right password alone does not mean Read.
    QTest::newRow("unlocked, but finished: it shows its reports")
        << right << int(DeviceState::Finished) << ReadResult::Finished << 1 << false;
}

// Unlocking happens inside lRead, not inside lConnect: connecting to the locked logger succeeds in
// every row, and the questions are counted after the read.
void TestLoggerSession::unlock()
{
    QFETCH(QStringList, passwords);
    QFETCH(int, state);
    SimulatedLogger& model = simulator->lModel();
    model.password = Password;
    model.locked = true;
    model.state = state;
    // The first three texts are the sender, recipient and information that the unlock question
    // must show while the logger is still locked.
    model.texts = QStringList { "Norvale Labs", "Clinic 7", "Vaccines", "Air", "" };
    answers.passwords = passwords;

    QCOMPARE(session->lConnect(Session::ConnectTarget::lAuto()).result, Session::ConnectOutcome::Result::Connected);
    const auto outcome = session->lRead();
    QTEST(outcome.result, "result");
    QTEST(int(answers.unlockRequests.size()), "questions");
    QTEST(session->lIsConnected(), "connected");
    // Every row starts locked, so there is at least one request and first() is valid. The first
    // question must not claim that a password was refused.
    const auto& first = answers.unlockRequests.first();
    QCOMPARE(first.deviceState, state);
    QCOMPARE(first.sender, QStringLiteral("Norvale Labs"));
    QCOMPARE(first.recipient, QStringLiteral("Clinic 7"));
    QCOMPARE(first.information, QStringLiteral("Vaccines"));
    QVERIFY(!first.refused);
    // Attempts count from 1. With two wrong passwords and then the right one there are three
    // requests, and the last has attempt 3 and is marked as refused.
    if (answers.unlockRequests.size() > 1) {
        QVERIFY(answers.unlockRequests.last().refused);
        QCOMPARE(answers.unlockRequests.last().attempt, answers.unlockRequests.size());
    }
    if (outcome.result != ReadResult::Read)
        return;
    // The logger never tells its password: the one that unlocked it is kept,
    // so that a write based on the read sends it again.
    QCOMPARE(session->lLastRead().password, Password);
    DeviceConfiguration configuration = wanted();
    configuration.password = session->lLastRead().password;
    // Drops what the unlocking and the read sent, so the password command found below can only
    // come from the write.
    simulator->lClearCommandLog();
    QCOMPARE(session->lWrite(configuration).result, WriteResult::Verified);
    QVERIFY(simulator->lCommandLog().contains("!" + Password.toUtf8()));
    QCOMPARE(model.password, Password);
}

// Three device states in which the session may read the logger but must neither write nor start
// it.
void TestLoggerSession::readOnlyLogger_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("recording") << int(DeviceState::Recording);
    QTest::newRow("done") << int(DeviceState::Done);
    QTest::newRow("finished") << int(DeviceState::Finished);
}

// Checks that the refusal is made in the session itself: after the read, neither the write nor the
// start may send a command.
void TestLoggerSession::readOnlyLogger()
{
    QFETCH(int, state);
    simulator->lModel().state = state;
    QVERIFY(connectAndRead());
    QVERIFY(session->lIsReadOnly());
    QCOMPARE(session->lDeviceState(), state);
    // Cleared once here and compared with an empty list at the end, so that one comparison covers
    // both the write and the start.
    simulator->lClearCommandLog();
    const auto written = session->lWrite(wanted());
    QCOMPARE(written.result, WriteResult::NotSent);
    QCOMPARE(written.refusal, LoggerSession::WriteOutcome::Refusal::ReadOnlyLogger);
    QCOMPARE(LoggerSession::lDescribe(written),
        QStringLiteral("Nothing was written: the logger is recording or has finished."));
    // With the confirmation already granted, a refused start cannot be mistaken for a declined
    // one. The empty list of questions shows that the refusal comes before the user is asked.
    answers.confirmStart = true;
    QCOMPARE(session->lStart().result, StartResult::ReadOnlyLogger);
    QCOMPARE(simulator->lCommandLog(), Commands());
    QVERIFY(answers.asked.isEmpty());
}

// Both rows end with the connection closed, but for different reasons: one clock is judged wrong,
// the other could not be judged at all.
void TestLoggerSession::implausibleClockIsRefused_data()
{
    QTest::addColumn<bool>("unanswered"); // the clock check's own "m"; else the clock is three days behind
    QTest::addColumn<ReadResult>("result");
    QTest::newRow("three days behind: refused") << false << ReadResult::Read;
    QTest::newRow("the check unanswered: a failed read, no verdict") << true << ReadResult::Failed;
}

void TestLoggerSession::implausibleClockIsRefused()
{
    QFETCH(bool, unanswered);
    // The silence is armed when "g" arrives, not at the start, so an "m" sent before that is still
    // answered and the fault meets the clock check's own. In the other row the clock is simply set
    // 259200 seconds back.
    if (unanswered)
        connect(simulator.get(), &LoggerSimulator::sCommandReceived, this, [this](const QByteArray& command) {
            if (command != "g")
                return;
            simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
            simulator->lFaults().onlyCommand = "m";
        });
    else
        simulator->lModel().clockOffsetSecs = -3 * 24 * 3600;
    QCOMPARE(session->lConnect(Session::ConnectTarget::lAuto()).result, Session::ConnectOutcome::Result::Connected);
    // For the clock that is behind, the result is still Read: the data came through, and the
    // verdict on the device is carried apart from it in invalidDevice. An unanswered check sets
    // clockUnanswered and must not set invalidDevice.
    const auto outcome = session->lRead();
    QTEST(outcome.result, "result");
    QCOMPARE(outcome.invalidDevice, !unanswered);
    QCOMPARE(outcome.clockUnanswered, unanswered);
    QVERIFY(outcome.connectionClosed);
    QVERIFY(!session->lIsConnected());
    // Even the row whose read succeeded keeps no read, so nothing later can build on data from a
    // refused logger.
    QVERIFY(!session->lHasRead());
}

// The prefix names the command on which the logger goes away, and during names the activity which
// that command belongs to.
void TestLoggerSession::hangUp_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QString>("during");

    QTest::newRow("mid-read") << QByteArray("Gs") << "read";
    QTest::newRow("mid-write") << QByteArray("Sd") << "write";
    QTest::newRow("mid-verification") << QByteArray("Gd") << "verify";
    QTest::newRow("mid-start") << QByteArray("a") << "start";
}

// Lets the port vanish in the middle of an activity and checks that the result says Disconnected
// and the session ends up as Lost.
void TestLoggerSession::hangUp()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QString, during);
    QSignalSpy states(session.get(), &LoggerSession::sConnectionStateChanged);
    QCOMPARE(session->lConnect(Session::ConnectTarget::lAuto()).result, Session::ConnectOutcome::Result::Connected);
    if (during == QLatin1String("read")) {
        // For the read row the fault is armed before the first read. The other rows arm it after
        // that read, so that it lands in the write, the read-back or the start instead.
        vanishOn(prefix);
        QCOMPARE(session->lRead().result, ReadResult::Disconnected);
        QVERIFY(!session->lHasRead());
    } else {
        QCOMPARE(session->lRead().result, ReadResult::Read);
        vanishOn(prefix);
        if (during == QLatin1String("start")) {
            answers.confirmStart = true;
            QCOMPARE(session->lStart().result, StartResult::Disconnected);
        } else {
            const auto outcome = session->lWrite(wanted());
            QCOMPARE(outcome.result, WriteResult::Disconnected);
            // The same Disconnected result covers setting and checking. disconnectedWhile tells
            // them apart, which matters because a logger lost during the check had already been
            // sent its settings.
            QCOMPARE(outcome.disconnectedWhile,
                during == QLatin1String("verify") ? LoggerSession::Activity::Verifying
                                                  : LoggerSession::Activity::Writing);
            QVERIFY(LoggerSession::lDescribe(outcome).contains(QLatin1String("disconnected")));
        }
    }
    QCOMPARE(session->lConnectionState(), LoggerSession::ConnectionState::Lost);
    // The state must also have been announced: the last signal carries Lost, so a listener that
    // goes by signals alone agrees with the getter.
    QCOMPARE(states.last().at(0).value<LoggerSession::ConnectionState>(), LoggerSession::ConnectionState::Lost);
}

// Each row has a tweak that changes the model or arms a fault. The aSent column tells whether "a",
// the start command, may reach the logger.
void TestLoggerSession::start_data()
{
    QTest::addColumn<Tweak>("tweak");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<StartResult>("result");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("aSent");

    const Tweak none = [](SimulatedLogger&, SimulatorFaults&) {};
    QTest::newRow("started") << none << true << StartResult::Started << "" << true;
    QTest::newRow("confirmation declined") << none << false << StartResult::Declined << "" << false;
    QTest::newRow("software START disabled by the policies")
        << Tweak([](SimulatedLogger& model, SimulatorFaults&) { model.policies = 0x0101; }) << true
        << StartResult::SoftwareStartDisabled << "" << false;
    // Silence on "Go" alone: without an answer on the policies the session must not assume that a
    // start is allowed, so "a" is not sent.
    QTest::newRow("policies unanswered") << Tweak([](SimulatedLogger&, SimulatorFaults& faults) {
        faults.kind = SimulatorFaults::Kind::Silent;
        faults.onlyCommand = "Go";
    }) << true << StartResult::PolicyQueryFailed
                                         << "" << false;
    // The raw reply is "err battery too low" with a line end; the reason expected is "battery too
    // low", so the "err " in front and the line end have to be cut off.
    QTest::newRow("refused by the logger with its reason") << Tweak([](SimulatedLogger&, SimulatorFaults& faults) {
        faults.rawReplies.insert("a", "err battery too low\r\n");
    }) << true << StartResult::Refused << "battery too low" << true;
}

// Runs one start per row and follows it through the result, the command log, the questions, the
// record and the device state.
void TestLoggerSession::start()
{
    QFETCH(Tweak, tweak);
    QFETCH(bool, confirm);
    QVERIFY(connectAndRead());
    // Applied after the read, so the session has read an ordinary logger. The disabled software
    // start can therefore be noticed only if the start asks for the policies afresh.
    tweak(simulator->lModel(), simulator->lFaults());
    answers.confirmStart = confirm;
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    simulator->lClearCommandLog();
    const auto outcome = session->lStart();
    QTEST(outcome.result, "result");
    QTEST(outcome.reason, "reason");
    QTEST(simulator->lCommandLog().contains("a"), "aSent");
    // The confirmation is asked for exactly once in every row, including those in which the logger
    // or its policies then prevent the start.
    QCOMPARE(answers.asked, QList<Question> { Question::ConfirmStart });
    // Declining is the user's choice and leaves no record. The other outcomes, failures included,
    // leave exactly one.
    if (outcome.result == StartResult::Declined) {
        QCOMPARE(records.count(), 0);
        return;
    }
    QCOMPARE(records.count(), 1);
    const auto done = records.first().first().value<SessionRecord>();
    QCOMPARE(done.action, SessionRecord::Action::Start);
    // The record repeats the sentence that lDescribe gives for the outcome, so what the user reads
    // and what is kept cannot drift apart.
    QCOMPARE(done.message, LoggerSession::lDescribe(outcome));
    if (outcome.result == StartResult::Started) {
        QCOMPARE(done.outcome, SessionRecord::Outcome::Succeeded);
        // Checked on both sides: the session's own idea of the state has to follow the logger
        // without another read.
        QCOMPARE(session->lDeviceState(), int(DeviceState::Recording));
        QCOMPARE(simulator->lModel().state, int(DeviceState::Recording));
        QVERIFY(session->lIsConnected());
    } else {
        QCOMPARE(done.outcome, SessionRecord::Outcome::Failed);
    }
}

// The kept column lists setters whose value the logger does not take over. With "Ss" kept the
// sampling time stays as it was, the verification finds the difference, and the start must not
// follow.
void TestLoggerSession::writeAndStart_data()
{
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<SessionQuestions::UnwrittenChanges>("choice");
    QTest::addColumn<StartResult>("result");
    QTest::addColumn<bool>("aSent");

    using Choice = SessionQuestions::UnwrittenChanges;
    QTest::newRow("written, verified, started")
        << QByteArrayList() << Choice::WriteAndStart << StartResult::Started << true;
    QTest::newRow("not verified: not started")
        << QByteArrayList { "Ss" } << Choice::WriteAndStart << StartResult::WriteFailed << false;
    QTest::newRow("start as it is") << QByteArrayList() << Choice::StartAsIs << StartResult::Started << true;
    QTest::newRow("cancelled") << QByteArrayList() << Choice::Cancel << StartResult::Declined << false;
}

// Starts with changes that have not been written yet and checks that the user's choice decides
// whether a write goes first.
void TestLoggerSession::writeAndStart()
{
    QFETCH(QByteArrayList, kept);
    QFETCH(SessionQuestions::UnwrittenChanges, choice);
    QVERIFY(connectAndRead());
    simulator->lFaults().keptSetters = kept;
    answers.confirmStart = true;
    answers.unwrittenChanges = choice;
    const DeviceConfiguration changes = wanted();
    LoggerSession::StartOptions options;
    // The options hold a pointer, not a copy, so the changes have to stay alive until lStart
    // returns.
    options.unwrittenChanges = &changes;
    simulator->lClearCommandLog();
    const auto outcome = session->lStart(options);
    QTEST(outcome.result, "result");
    QTEST(simulator->lCommandLog().contains("a"), "aSent");
    // wroteFirst tells that a write was made, not that it succeeded: it is true in the row that
    // ends as WriteFailed. The command "Ss00001200" is the sampling time of 1200 seconds, filled
    // up to eight digits.
    QCOMPARE(outcome.wroteFirst, choice == SessionQuestions::UnwrittenChanges::WriteAndStart);
    QCOMPARE(simulator->lCommandLog().contains("Ss00001200"), outcome.wroteFirst);
    // The changes are asked about first, then the start is confirmed.
    QCOMPARE(answers.asked.first(), Question::StartWithUnwrittenChanges);
    // This holds for the row with the failed verification too, so the start is confirmed before
    // the result of the write is known.
    if (choice != SessionQuestions::UnwrittenChanges::Cancel)
        QCOMPARE(answers.asked.at(1), Question::ConfirmStart);

    // A command line refuses to start after a write that did not succeed.
    if (outcome.result == StartResult::WriteFailed) {
        // The second start carries no changes. It must be refused because of the write remembered
        // from the first, which shows that the session keeps that result between calls.
        LoggerSession::StartOptions strict;
        strict.afterSucceededWriteOnly = true;
        QCOMPARE(session->lStart(strict).result, StartResult::LastWriteFailed);
    }
}

// The answer matters only where asked is true. In the other rows it is false, so a question asked
// by mistake would turn the expected Verified into NotSent.
void TestLoggerSession::policiesAskingForAMissingPassword_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("policies");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("answer"); // to the question, when it comes
    QTest::addColumn<bool>("asked");
    QTest::addColumn<WriteResult>("result");

    QTest::newRow("configuration password, none set, no")
        << "1.2.0" << 0x0107 << "" << false << true << WriteResult::NotSent;
    QTest::newRow("reports once, none set, yes") << "1.2.0" << 0x0503 << "" << true << true << WriteResult::Verified;
    QTest::newRow("reports every time, none set, no")
        << "1.2.0" << 0x0903 << "" << false << true << WriteResult::NotSent;
    QTest::newRow("no policy asks for one") << "1.2.0" << 0x1103 << "" << false << false << WriteResult::Verified;
    QTest::newRow("a password is set") << "1.2.0" << 0x0107 << "pw" << false << false << WriteResult::Verified;
    // The same policies and empty password as the first row, but with firmware that stores
    // neither, so there is nothing to lock and nothing to ask.
    QTest::newRow("an older logger keeps neither")
        << "1.1.5" << 0x0107 << "" << false << false << WriteResult::Verified;
}

// Policies that ask for a password, written without one, lock the logger
// behind a password nobody set: the session asks, whoever writes, and no
// sends nothing at all.
void TestLoggerSession::policiesAskingForAMissingPassword()
{
    QFETCH(QString, firmware);
    QFETCH(int, policies);
    QFETCH(QString, password);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    // Set before the connection is made, so that the session reads this version and decides by it.
    simulator->lModel().firmwareVersion = firmware;
    QVERIFY(connectAndRead());
    answers.writeWithoutPassword = answer;
    DeviceConfiguration configuration = wanted();
    configuration.policies = policies;
    configuration.password = password;
    simulator->lClearCommandLog();

    const auto outcome = session->lWrite(configuration);
    QTEST(outcome.result, "result");
    // Counted rather than just looked for: a second question for the same write would fail here.
    QCOMPARE(answers.asked.count(Question::WriteWithoutPassword), asked ? 1 : 0);
    // A refused write leaves no trace: no command, no "write begun" record, and a sampling time
    // that still equals the one read.
    if (outcome.result == WriteResult::NotSent) {
        QCOMPARE(outcome.refusal, LoggerSession::WriteOutcome::Refusal::PasswordMissing);
        QVERIFY(simulator->lCommandLog().isEmpty());
        QVERIFY(begun.isEmpty());
        QVERIFY(LoggerSession::lDescribe(outcome).contains(QLatin1String("no password is set")));
        QCOMPARE(simulator->lModel().samplingTime, session->lLastRead().samplingTime);
        return;
    }
    QCOMPARE(simulator->lModel().samplingTime, 1200);
    // The older firmware does not keep the policies, so they are compared just for the version
    // that does.
    if (firmware == QLatin1String("1.2.0"))
        QCOMPARE(int(simulator->lModel().policies), policies);
}

// Puts the missing password and the unwritten changes together, so that one start may raise three
// questions.
void TestLoggerSession::writeAndStartWithoutPassword_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<StartResult>("result");

    QTest::newRow("no: nothing written, nothing started") << false << StartResult::Declined;
    QTest::newRow("yes: asked once, written and started") << true << StartResult::Started;
}

// A write before a start asks before the start is confirmed, and only once.
void TestLoggerSession::writeAndStartWithoutPassword()
{
    QFETCH(bool, answer);
    QVERIFY(connectAndRead());
    answers.confirmStart = true;
    answers.unwrittenChanges = SessionQuestions::UnwrittenChanges::WriteAndStart;
    answers.writeWithoutPassword = answer;
    DeviceConfiguration changes = wanted();
    // The same policies, again with an empty password, that raise the question in the table above.
    changes.policies = 0x0107;
    changes.password.clear();
    LoggerSession::StartOptions options;
    options.unwrittenChanges = &changes;
    simulator->lClearCommandLog();

    const auto outcome = session->lStart(options);
    QTEST(outcome.result, "result");
    // The order is part of the check. A no to the missing password ends the sequence, so the
    // confirmation of the start is not asked for at all.
    const QList<Question> questions = answer
        ? QList<Question> { Question::StartWithUnwrittenChanges, Question::WriteWithoutPassword,
              Question::ConfirmStart }
        : QList<Question> { Question::StartWithUnwrittenChanges, Question::WriteWithoutPassword };
    QCOMPARE(answers.asked, questions);
    // After a no, wroteFirst is false, the command log is empty and the logger stays idle; after a
    // yes, all three are the other way round.
    QCOMPARE(outcome.wroteFirst, answer);
    QCOMPARE(simulator->lCommandLog().isEmpty(), !answer);
    QCOMPARE(simulator->lModel().state, answer ? int(DeviceState::Recording) : int(DeviceState::Idle));
}

// Follows one verified write through its two records and checks that they carry the time source,
// the configuration before and after, and what happened to the password, but not the password
// itself.
void TestLoggerSession::recordsWithoutPassword()
{
    // The reference must be set before the write, since the records take their time source from
    // it: server, stratum and an offset of 1500 ms are compared again below.
    ReferenceSnapshot reference;
    reference.offsetMs = 1500;
    reference.source.fromServer = true;
    reference.source.server = QStringLiteral("time.example");
    reference.source.stratum = 2;
    reference.source.offsetMs = 1500;
    session->lSetReference(reference);
    // The logger starts locked with a password other than the one to be written, so the session
    // knows the old one from unlocking and can report the new one as a change.
    const QString oldPassword = QStringLiteral("Tr0ub4dor");
    simulator->lModel().password = oldPassword;
    simulator->lModel().locked = true;
    answers.passwords = QStringList { oldPassword };
    QVERIFY(connectAndRead());
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    QCOMPARE(session->lWrite(wanted()).result, WriteResult::Verified);
    // One record for the write and one for its verification, in that order. The "write begun"
    // record is handed over separately and does not arrive through this signal.
    QCOMPARE(records.count(), 2);

    const auto written = records.at(0).at(0).value<SessionRecord>();
    QCOMPARE(written.action, SessionRecord::Action::Write);
    QCOMPARE(written.outcome, SessionRecord::Outcome::Succeeded);
    QVERIFY2(!written.message.contains(QStringLiteral("not verified")), qPrintable(written.message));
    QCOMPARE(written.serial, QStringLiteral("VM2026000123"));
    QCOMPARE(written.firmware, QStringLiteral("1.2.0"));
    QCOMPARE(written.deviceState, int(DeviceState::Idle));
    QVERIFY(!written.multiuse);
    QVERIFY(written.timeSource.fromServer);
    QCOMPARE(written.timeSource.server, QStringLiteral("time.example"));
    QCOMPARE(written.timeSource.stratum, std::optional<int>(2));
    QCOMPARE(written.timeSource.offsetMs, std::optional<qint64>(1500));
    QVERIFY(qAbs(written.time.toMSecsSinceEpoch() - (QDateTime::currentMSecsSinceEpoch() + 1500)) < 10000);
    // before comes from the read and after from what was to be written, so the sampling times are
    // 600 and 1200 seconds. Both are tested for presence first because they are read through right
    // after.
    QVERIFY(written.before && written.after);
    QCOMPARE(written.before->samplingTime, 600);
    QCOMPARE(written.after->samplingTime, 1200);
    QVERIFY(written.passwordSet);
    QVERIFY(written.passwordChanged);
    // The field comparisons belong to the verification, so the write record has none and the
    // verify record below has all 16.
    QVERIFY(written.checks.isEmpty());

    const auto verified = records.at(1).at(0).value<SessionRecord>();
    QCOMPARE(verified.action, SessionRecord::Action::Verify);
    QCOMPARE(verified.outcome, SessionRecord::Outcome::Succeeded);
    QCOMPARE(verified.checks.size(), 16);
    // Neither password leaves the session.
    for (const SessionRecord& done : { written, verified }) {
        QVERIFY(done.before->password.isEmpty());
        QVERIFY(done.after->password.isEmpty());
        QVERIFY(!done.message.contains(Password) && !done.message.contains(oldPassword));
        // The checks hold values as text, wanted and found, and would be a second way for a
        // password to get out.
        for (const SessionRecord::FieldCheck& check : done.checks) {
            for (const QString& value : { check.wanted, check.found })
                QVERIFY(!value.contains(Password) && !value.contains(oldPassword));
        }
    }

    // The same password again: set, not changed.
    records.clear();
    // By now the logger holds this password, so the second write still sets one but no longer
    // changes it.
    QCOMPARE(session->lWrite(wanted()).result, WriteResult::Verified);
    const auto again = records.at(0).at(0).value<SessionRecord>();
    QVERIFY(again.passwordSet);
    QVERIFY(!again.passwordChanged);
}

// resumed is both the expected return value of lResume and the expected connection state
// afterwards.
void TestLoggerSession::resumeAfterReplug_data()
{
    QTest::addColumn<bool>("relocked");
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<bool>("resumed");
    QTest::newRow("same logger") << false << QStringList() << true;
    QTest::newRow("locked itself, unlocked again") << true << QStringList { Password } << true;
    QTest::newRow("locked itself, not unlocked") << true << QStringList() << false;
}

// Pulls the logger out, plugs it in again and lets the session go on, with the logger possibly
// locked after its return.
void TestLoggerSession::resumeAfterReplug()
{
    QFETCH(bool, relocked);
    QFETCH(QStringList, passwords);
    simulator->lModel().password = Password;
    QVERIFY(connectAndRead());
    simulator->lVanish();
    // The query fails because the port is gone, and after that the session must report the
    // connection as Lost.
    QVERIFY(!link->lGetDeviceState());
    QCOMPARE(session->lConnectionState(), LoggerSession::ConnectionState::Lost);
    // Changed while the logger is away, as if it had locked itself. It was open at the first read,
    // so the passwords are queued only for the resume.
    simulator->lModel().locked = relocked;
    QVERIFY(simulator->lReplug());
    // What the return watch does: the link connects to the port that came back.
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    answers.passwords = passwords;
    // If the logger cannot be unlocked again, lResume returns false and must not leave the session
    // connected to it.
    QTEST(session->lResume(), "resumed");
    QTEST(session->lIsConnected(), "resumed");
}

// The text in the first column steers the test, which looks for "verified write", "Ss kept", "at
// Sd" and "Gs silent" in it. Changing the wording changes which faults are armed.
void TestLoggerSession::startRecordSaysWhatTheLoggerHolds_data()
{
    QTest::addColumn<QString>("before"); // what the session does before the start
    QTest::addColumn<int>("samplingTime"); // what the start record says the logger holds
    QTest::addColumn<int>("startDelay");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("readAgain"); // the logger is read between the write and "a"
    QTest::addColumn<StartResult>("result");

    // The write sends 1200 s, 600 s and "Norvale Labs"; the logger holds 600 s, 900 s and "Old sender".
    QTest::newRow("no write: the read") << "nothing" << 600 << 900 << "Old sender" << false << StartResult::Started;
    // What was sent and confirmed by the read-back is known to be in the logger, so no further
    // read is needed before the start.
    QTest::newRow("a verified write: what it sent and the read-back confirmed")
        << "verified write" << 1200 << 600 << "Norvale Labs" << false << StartResult::Started;
    // Without verification nobody noticed that "Ss" was not taken over. The new read finds 600
    // seconds there, next to the written start delay and sender.
    QTest::newRow("a write not verified, the sampling time kept: read again")
        << "unverified write, Ss kept" << 600 << 600 << "Norvale Labs" << true << StartResult::Started;
    // The sampling time goes out before the start delay. So 1200 has arrived, "Sd" is refused and
    // leaves 900, and the texts that would follow are not sent, which leaves the old sender.
    QTest::newRow("a write that failed at the start delay: read again")
        << "write failing at Sd" << 1200 << 900 << "Old sender" << true << StartResult::Started;
    // The zeros and the empty sender are fillers: the test returns before it compares them, as a
    // failed read leaves no configuration to record.
    QTest::newRow("read again, and that read fails: not started")
        << "write failing at Sd, then Gs silent" << 0 << 0 << "" << true << StartResult::ReadFailed;
}

// The start record, and the certificate made from it, tell what the logger
// records with: never the configuration read before a write.
void TestLoggerSession::startRecordSaysWhatTheLoggerHolds()
{
    QFETCH(QString, before);
    SimulatedLogger& model = simulator->lModel();
    // Set before the read and different from what is written later, so that a record built from an
    // old read, or from the mere intention, gives itself away.
    model.startDelay = 900;
    model.texts[0] = QStringLiteral("Old sender");
    QVERIFY(connectAndRead());
    if (before != QLatin1String("nothing")) {
        // Verification is switched off in all rows with a write but one; otherwise the read-back
        // would already have shown what the logger holds.
        session->lSetVerifiesWrites(before == QLatin1String("verified write"));
        if (before.endsWith(QLatin1String("Ss kept")))
            simulator->lFaults().keptSetters = { "Ss" };
        if (before.contains(QLatin1String("at Sd"))) {
            simulator->lFaults().kind = SimulatorFaults::Kind::Fail;
            simulator->lFaults().onlyCommand = "Sd";
        }
        session->lWrite(wanted());
        // Takes the write's fault away so that the start meets a working logger. The silent "Gs"
        // is armed after this, or it would be wiped out as well.
        simulator->lFaults() = SimulatorFaults();
        if (before.endsWith(QLatin1String("Gs silent"))) {
            simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
            simulator->lFaults().onlyCommand = "Gs";
        }
    }
    answers.confirmStart = true;
    // A logger left half-written is started only when the question says so.
    answers.startHalfWritten = true;
    // Created after the write, so the one record expected below is the start's.
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    simulator->lClearCommandLog();
    const auto outcome = session->lStart();
    QTEST(outcome.result, "result");
    const Commands log = simulator->lCommandLog();
    QFETCH(bool, readAgain);
    // Looks at the commands before "a". If "a" was not sent, indexOf gives -1 and mid(0, -1)
    // returns the whole log, so the check also works for the start that fails.
    QCOMPARE(log.mid(0, log.indexOf("a")).contains("Gs"), readAgain);

    QCOMPARE(records.count(), 1);
    const auto started = records.first().first().value<SessionRecord>();
    QCOMPARE(started.action, SessionRecord::Action::Start);
    QCOMPARE(started.message, LoggerSession::lDescribe(outcome));
    if (outcome.result != StartResult::Started) {
        // Nothing is claimed of a logger that was neither read nor started.
        QVERIFY(!log.contains("a"));
        QCOMPARE(started.outcome, SessionRecord::Outcome::Failed);
        QVERIFY(!started.after.has_value());
        return;
    }
    // As it starts, the logger holds one configuration: before and after alike.
    QVERIFY(started.after.has_value());
    QVERIFY(started.before.has_value());
    // Both copies go through the same checks, so a before left over from the read ahead of the
    // write would fail here.
    for (const DeviceConfiguration& held : { *started.after, *started.before }) {
        QTEST(held.samplingTime, "samplingTime");
        QTEST(held.startDelay, "startDelay");
        QTEST(held.lReportText(DeviceConfiguration::SenderSlot).trimmed(), "sender");
        QCOMPARE(held.serialNumber, QStringLiteral("VM2026000123"));
        QVERIFY(held.password.isEmpty());
    }
}

void TestLoggerSession::failedWriteNamesItsStep_data()
{
    QTest::addColumn<QString>("fault"); // refused, silent, unplugged, cancelled: on the command with the prefix
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<WriteResult>("result");
    // The order counts: for the failing rows the second entry must be the quoted command, because
    // the test searches the diagnostic log for it.
    QTest::addColumn<QStringList>("said"); // in the record's message and the diagnostic log
    QTest::addColumn<QStringList>("acknowledged");
    QTest::addColumn<SessionRecord::WriteProgress::Failure>("failure");
    QTest::addColumn<QString>("answer");

    using Failure = SessionRecord::WriteProgress::Failure;
    // The steps acknowledged before "Sd", in the order they are sent. The rows that stop at the
    // start delay must report just these four.
    const QStringList beforeDelay { "tempRange", "timeZoneOffset", "deviceTime", "samplingTime" };
    QTest::newRow("refused at the start delay")
        << "refused" << QByteArray("Sd") << WriteResult::Failed
        << QStringList { "start delay", "\"Sd00000600\"", "the logger answered \"err\"" } << beforeDelay
        << Failure::Refused << "err";
    QTest::newRow("no answer at the start delay")
        << "silent" << QByteArray("Sd") << WriteResult::Failed
        << QStringList { "start delay", "\"Sd00000600\"", "no answer" } << beforeDelay << Failure::NoAnswer << "";
    QTest::newRow("unplugged at the start delay") << "unplugged" << QByteArray("Sd") << WriteResult::Disconnected
                                                  << QStringList { "start delay", "\"Sd00000600\"", "disconnected" }
                                                  << beforeDelay << Failure::Disconnected << "";
    // The password is sent after fifteen other steps, so all of them are acknowledged. The command
    // is quoted as a bare "!" because what follows it would be the password.
    QTest::newRow("refused at the password: the password is not said")
        << "refused" << QByteArray("!") << WriteResult::Failed
        << QStringList { "password", "\"!\"", "the logger answered \"err\"" }
        << QStringList { "tempRange", "timeZoneOffset", "deviceTime", "samplingTime", "startDelay", "buttonLock",
               "senderText", "recipientText", "informationText", "barcodeText", "shipmentType", "commit", "policies",
               "startDate", "stopDate" }
        << Failure::Refused << "err";
    // The cancel comes while "Ss" is under way, yet the sampling time counts as acknowledged: the
    // step in progress is finished, and the write stops before the next one.
    QTest::newRow("cancelled at the sampling time")
        << "cancelled" << QByteArray("Ss") << WriteResult::Cancelled
        << QStringList { "cancelled after the sampling time" }
        << QStringList { "tempRange", "timeZoneOffset", "deviceTime", "samplingTime" } << Failure::None << "";
}

// A write that does not end names where it stopped: the command, and the
// logger's answer, or none, or the port that hung up; its record keeps what
// the logger acknowledged apart from what was only meant to be written.
void TestLoggerSession::failedWriteNamesItsStep()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, prefix);
    QVERIFY(connectAndRead());
    // Four kinds of fault are set up in three ways: the port vanishes, the session is cancelled
    // from inside the simulator's signal, or the simulator refuses or keeps silent.
    if (fault == QLatin1String("unplugged"))
        vanishOn(prefix);
    else if (fault == QLatin1String("cancelled"))
        connect(simulator.get(), &LoggerSimulator::sCommandReceived, session.get(), [&](const QByteArray& command) {
            // This runs while lWrite is still waiting for its answer, so the cancel reaches a
            // write in progress.
            if (command.startsWith(prefix))
                session->lCancel();
        });
    else
        simulator->lFaults().kind
            = fault == QLatin1String("refused") ? SimulatorFaults::Kind::Fail : SimulatorFaults::Kind::Silent;
    // The refused and silent rows aim the simulator's fault at the prefix. The other two bring
    // their own trouble and name a command that is not sent.
    simulator->lFaults().onlyCommand
        = fault == QLatin1String("refused") || fault == QLatin1String("silent") ? prefix : QByteArray("none");
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    const LogCapture log;
    DeviceConfiguration configuration = wanted();
    const auto outcome = session->lWrite(configuration);
    QTEST(outcome.result, "result");

    // A write that stops early is not verified, so there is one record here where a completed
    // write leaves two.
    QCOMPARE(records.count(), 1);
    const auto written = records.first().first().value<SessionRecord>();
    QCOMPARE(written.action, SessionRecord::Action::Write);
    QCOMPARE(written.message, LoggerSession::lDescribe(outcome));
    QFETCH(QStringList, said);
    for (const QString& words : said)
        QVERIFY2(written.message.contains(words), qPrintable(written.message));
    QVERIFY(!written.message.contains(Password));
    // A failure must also reach the diagnostic log as a warning with the command in it; a
    // cancelled write has no failed command to name.
    if (fault != QLatin1String("cancelled")) {
        bool logged = false;
        for (const LogCapture::Entry& entry : log.entries())
            logged = logged || (entry.type == QtWarningMsg && entry.text.contains(said.at(1)));
        QVERIFY2(logged, qPrintable(said.at(1)));
    }
    // Goes through the entries of every level, not just the warnings, since a debug line could
    // give the password away as well.
    for (const LogCapture::Entry& entry : log.entries())
        QVERIFY(!entry.text.contains(Password));

    // What was meant, in full; what the logger took, step by step; where it stopped.
    QVERIFY(written.after.has_value());
    QCOMPARE(written.after->samplingTime, configuration.samplingTime);
    QCOMPARE(written.after->policies, configuration.policies);
    QVERIFY(written.progress.has_value());
    QTEST(written.progress->acknowledged, "acknowledged");
    QTEST(written.progress->failure, "failure");
    QTEST(written.progress->answer, "answer");
    // Cancelling is no failure of a step, so neither a step nor a command may be named.
    if (fault == QLatin1String("cancelled")) {
        QVERIFY(written.progress->failedStep.isEmpty());
        QVERIFY(written.progress->command.isEmpty());
        return;
    }
    // The table's failing rows stop at "Sd" or at "!", and this line knows just those two. A row
    // with another prefix needs its step and command added here and in the next line.
    QCOMPARE(written.progress->failedStep, prefix == "Sd" ? QStringLiteral("startDelay") : QStringLiteral("password"));
    QCOMPARE(written.progress->command, prefix == "Sd" ? QStringLiteral("Sd00000600") : QStringLiteral("!"));
}

// Three ways the "write begun" record can fare. The write itself must succeed in each of them.
void TestLoggerSession::writeBegunIsKeptBeforeTheFirstSetter_data()
{
    QTest::addColumn<QString>("keeper"); // stores, fails, none
    QTest::newRow("stored") << "stores";
    QTest::newRow("the record cannot be stored: said, and the write goes on") << "fails";
    QTest::newRow("no keeper: it goes out with the other records") << "none";
}

// The trail comes first: a write hands its "write begun" record over and
// sends nothing until that returns, and it says when the record was not stored.
void TestLoggerSession::writeBegunIsKeptBeforeTheFirstSetter()
{
    QFETCH(QString, keeper);
    QVERIFY(connectAndRead());
    // Sets whether the keeper reports the record as stored. In the last row an empty function
    // takes the keeper away altogether.
    keepsBegun = keeper != QLatin1String("fails");
    if (keeper == QLatin1String("none"))
        session->lSetBeginKeeper({});
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    simulator->lClearCommandLog();
    const DeviceConfiguration configuration = wanted();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Verified);
    QCOMPARE(simulator->lModel().samplingTime, configuration.samplingTime);

    QList<SessionRecord> handed;
    // Unpacks the signals into records, in the order they were emitted, so that they can be
    // counted and compared.
    for (const QList<QVariant>& record : records)
        handed.append(record.first().value<SessionRecord>());
    // Without a keeper the begin record comes first among three: begin, write, verify. It does not
    // count as stored, but there is no problem to report either, since no attempt to store it
    // failed.
    if (keeper == QLatin1String("none")) {
        QVERIFY(begun.isEmpty());
        QCOMPARE(handed.size(), 3);
        QCOMPARE(handed.first().action, SessionRecord::Action::Begin);
        QVERIFY(!outcome.beginStored);
        QVERIFY(outcome.beginProblem.isEmpty());
        return;
    }
    // With a keeper the begin record goes there and not out through the signal, so two records
    // remain, the write first. This holds even when the keeper fails.
    QCOMPARE(begun.size(), 1);
    QCOMPARE(handed.size(), 2);
    QCOMPARE(handed.first().action, SessionRecord::Action::Write);
    // Nothing but the read had reached the logger: no setter before the record.
    QCOMPARE(receivedWhenBegun.first(), Commands());
    const SessionRecord& record = begun.first();
    QCOMPARE(record.action, SessionRecord::Action::Begin);
    QCOMPARE(record.outcome, SessionRecord::Outcome::Succeeded);
    QCOMPARE(record.serial, QStringLiteral("VM2026000123"));
    QVERIFY(record.before && record.after);
    QCOMPARE(record.before->samplingTime, 600);
    // The record states the intention before anything is sent: after is what will be written,
    // without its password, and there is no progress yet.
    QCOMPARE(record.after->samplingTime, configuration.samplingTime);
    QVERIFY(record.after->password.isEmpty());
    QVERIFY(!record.progress);
    // A keeper that fails does not stop the write, but the outcome has to say so and pass on the
    // reason.
    QCOMPARE(outcome.beginStored, keepsBegun);
    QCOMPARE(outcome.beginProblem, keepsBegun ? QString() : QStringLiteral("The disk holding the records is full."));

    // A write refused before it sends anything begins no record.
    begun.clear();
    // With a start date one day in the past the configuration is refused before sending, so the
    // trail must not show a write that was not begun.
    DeviceConfiguration outdated = configuration;
    outdated.stopEnabled = false;
    outdated.startDate = QDateTime::currentDateTimeUtc().addDays(-1);
    QCOMPARE(session->lWrite(outdated).result, WriteResult::NotSent);
    QVERIFY(begun.isEmpty());
}

// halfWritten is the state expected just before the start, after the session's own write if there
// is one. That is why the row with the verified write expects false although the records say
// half-written.
void TestLoggerSession::halfWrittenLoggerIsAskedAbout_data()
{
    QTest::addColumn<QString>("records"); // what the station's records say at the read
    QTest::addColumn<QString>("write"); // what this session does before the start: none, failing, verified
    QTest::addColumn<bool>("halfWritten");
    QTest::addColumn<bool>("startAnyway"); // the question's answer
    QTest::addColumn<StartResult>("result");

    QTest::newRow("the records say complete") << "complete"
                                              << "none" << false << false << StartResult::Started;
    QTest::newRow("the records say half-written: not started") << "half"
                                                               << "none" << true << false << StartResult::HalfWritten;
    QTest::newRow("the records say half-written: started when told") << "half"
                                                                     << "none" << true << true << StartResult::Started;
    QTest::newRow("the records say half-written, a verified write clears it")
        << "half"
        << "verified" << false << false << StartResult::Started;
    QTest::newRow("this session's write failed") << "unknown"
                                                 << "failing" << true << false << StartResult::HalfWritten;
}

// The session asks the records after every read and counts its own writes:
// a start asks before it starts a logger that may hold part of a configuration.
void TestLoggerSession::halfWrittenLoggerIsAskedAbout()
{
    QFETCH(QString, records);
    QFETCH(QString, write);
    QFETCH(bool, startAnyway);
    QStringList asked;
    // Plays the station's records: it answers as the row says and notes each serial it is asked
    // about.
    session->lSetLastWriteCheck([&](const QString& serial) {
        asked.append(serial);
        return records == QLatin1String("half")    ? SessionRecord::LastWrite::HalfWritten
            : records == QLatin1String("complete") ? SessionRecord::LastWrite::Complete
                                                   : SessionRecord::LastWrite::Unknown;
    });
    QVERIFY(connectAndRead());
    // One read leads to exactly one question to the records, with the serial that was just read.
    QCOMPARE(asked, QStringList { QStringLiteral("VM2026000123") });
    QCOMPARE(session->lIsHalfWritten(), records == QLatin1String("half"));
    if (write == QLatin1String("failing")) {
        // The refusal at "Sd" comes after earlier settings were accepted, so the logger is left
        // with part of the new configuration.
        simulator->lFaults().kind = SimulatorFaults::Kind::Fail;
        simulator->lFaults().onlyCommand = "Sd";
    }
    if (write != QLatin1String("none"))
        session->lWrite(wanted());
    // Cleared before the start, so that a start that does not happen is due to the half-written
    // state and not to a fault still armed.
    simulator->lFaults() = SimulatorFaults();
    QTEST(session->lIsHalfWritten(), "halfWritten");

    answers.confirmStart = true;
    answers.startHalfWritten = startAnyway;
    simulator->lClearCommandLog();
    const auto outcome = session->lStart();
    QTEST(outcome.result, "result");
    QCOMPARE(simulator->lCommandLog().contains("a"), outcome.result == StartResult::Started);
    QFETCH(bool, halfWritten);
    // The question must come exactly when the logger counts as half-written. In the other rows the
    // answer is no, so a needless question would also stop the start.
    QCOMPARE(answers.asked.contains(Question::StartHalfWritten), halfWritten);
    // Declining here ends the start before the usual confirmation, and the text tells the user
    // what to do instead.
    if (outcome.result == StartResult::HalfWritten) {
        QVERIFY(!answers.asked.contains(Question::ConfirmStart));
        QCOMPARE(LoggerSession::lDescribe(outcome),
            QStringLiteral(
                "Not started: the last write to this logger did not complete: write it again before starting."));
    }
}

// 1.1.999 lies just below 1.2.0, so these rows catch a comparison that takes a large last number
// for a newer version. The number of steps depends on firmware, multiuse and clock, so a fixed
// total would not do.
void TestLoggerSession::progressCountsEveryStepTaken_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<bool>("sendClock");

    QTest::newRow("older firmware, clock sent") << "1.1.999" << false << true;
    QTest::newRow("older firmware, clock kept") << "1.1.999" << false << false;
    QTest::newRow("extended firmware, clock sent") << "1.2.0" << false << true;
    QTest::newRow("extended firmware, clock kept") << "1.2.0" << false << false;
    QTest::newRow("extended firmware, multiuse") << "1.3.1" << true << true;
}

namespace {
// The steps one activity reported, in order.
QList<int> stepsOf(const QSignalSpy& progress, LoggerSession::Activity activity, int* total)
{
    // The signal carries the activity, the step and the total, in that order. total is written
    // just for matching signals, so it ends up with the last one reported and keeps the caller's
    // value if there was none.
    QList<int> steps;
    for (const QList<QVariant>& signal : progress) {
        if (signal.at(0).value<LoggerSession::Activity>() != activity)
            continue;
        steps.append(signal.at(1).toInt());
        *total = signal.at(2).toInt();
    }
    return steps;
}

// One report per step taken, then the total once more as the activity ends.
QList<int> oneByOneTo(int total)
{
    // For a total of 3 this gives 1, 2, 3, 3.
    QList<int> steps;
    for (int step = 1; step <= total; ++step)
        steps.append(step);
    steps.append(total);
    return steps;
}
}

// A total that counted a step the sequence does not take, or missed one it
// takes, would end short of the bar or jump to it.
void TestLoggerSession::progressCountsEveryStepTaken()
{
    QFETCH(QString, firmware);
    QFETCH(bool, multiuse);
    QFETCH(bool, sendClock);
    // Firmware and multiuse are set before connecting, so the session sees them from its first
    // query on.
    simulator->lModel().firmwareVersion = firmware;
    simulator->lModel().multiuse = multiuse;
    QCOMPARE(session->lConnect(Session::ConnectTarget::lAuto()).result, Session::ConnectOutcome::Result::Connected);

    // sReadStep reports the steps on its own, which gives a count to hold the announced progress
    // against.
    QSignalSpy reading(session.get(), &LoggerSession::sProgress);
    QSignalSpy readSteps(session.get(), &LoggerSession::sReadStep);
    QCOMPARE(session->lRead().result, ReadResult::Read);
    // Filled by stepsOf in the next comparison and checked in the one after it, so those two have
    // to stay in this order.
    int total = 0;
    QCOMPARE(stepsOf(reading, LoggerSession::Activity::Reading, &total), oneByOneTo(readSteps.count()));
    QCOMPARE(total, readSteps.count());

    DeviceConfiguration changes = wanted();
    changes.sendClock = sendClock;
    simulator->lClearCommandLog();
    // The write is followed by its read-back, which reports as another activity; stepsOf filters
    // that out of this spy.
    QSignalSpy writing(session.get(), &LoggerSession::sProgress);
    const auto outcome = session->lWrite(changes);
    QCOMPARE(outcome.result, WriteResult::Verified);
    // Every command of the write, up to the read-back's first query ("#" or a
    // "G"), is one step.
    const Commands log = simulator->lCommandLog();
    const auto query = [](const QByteArray& command) { return command == "#" || command.startsWith('G'); };
    // The position of the first query equals the number of commands before it: if it is at index
    // 15, fifteen commands were sent by the write itself.
    const int sent = int(std::find_if(log.begin(), log.end(), query) - log.begin());
    // Without a query in the log, find_if would return the end and the whole log would count as
    // the write; this makes sure that the read-back was found.
    QVERIFY(sent < log.size());
    QCOMPARE(stepsOf(writing, LoggerSession::Activity::Writing, &total), oneByOneTo(sent));
    QCOMPARE(total, sent);
}

// Provides a main that needs no display. The moc file is included below because the class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestLoggerSession)
#include "tst_loggersession.moc"

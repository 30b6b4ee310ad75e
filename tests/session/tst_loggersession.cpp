#include "LoggerSimulator.h"
#include "device/VelmoraInterface.h"
#include "device/WriteSequence.h"
#include "session/LoggerSession.h"
#include "session/SessionAnswers.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Commands = QList<QByteArray>;
using Session = LoggerSession;
using ReadResult = LoggerSession::ReadOutcome::Result;
using WriteResult = LoggerSession::WriteOutcome::Result;
using StartResult = LoggerSession::StartOutcome::Result;
using Question = SessionAnswers::Question;
using Tweak = std::function<void(SimulatedLogger&, SimulatorFaults&)>;
Q_DECLARE_METATYPE(Tweak)
Q_DECLARE_METATYPE(ReadResult)
Q_DECLARE_METATYPE(WriteResult)
Q_DECLARE_METATYPE(StartResult)
Q_DECLARE_METATYPE(LoggerSession::ConnectOutcome::Result)
Q_DECLARE_METATYPE(SessionQuestions::UnwrittenChanges)

namespace {
// Far enough ahead to stay valid, within the logger's 32-bit seconds.
const QDateTime StartDate = QDateTime::fromSecsSinceEpoch(2082758400, Qt::UTC); // 2036-01-01 00:00
const QDateTime StopDate = StartDate.addDays(1);
const QString Password = QStringLiteral("s3cret");
constexpr int ZoneOffset = 3600;

// What a clean write with verification reads back on extended firmware.
const Commands ReadBack
    = { "#", "Gt", "Gs", "Gd", "Gl", "G0", "G1", "G2", "G4", "G3", "Go", "Ga", "Gp", "Gz", "g", "?s3cret" };

QStringList names(const QVector<WriteVerification::Check>& checks)
{
    QStringList keys;
    for (const WriteVerification::Check& check : checks)
        keys.append(WriteVerification::lKey(check.field));
    return keys;
}

// "u" with its seconds cut off: they depend on the moment it left.
Commands withoutClockSeconds(Commands commands)
{
    for (QByteArray& command : commands) {
        if (command.startsWith('u'))
            command = "u";
    }
    return commands;
}
}

// The session against the simulated logger over a real pseudo-terminal, its
// questions answered from a script.
class TestLoggerSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connectTo_data();
    void connectTo();
    void unlock_data();
    void unlock();
    void readOnlyLogger_data();
    void readOnlyLogger();
    void implausibleClockIsRefused();
    void writeThenVerifyClean();
    void setterKeepingItsOldValue_data();
    void setterKeepingItsOldValue();
    void verifyOffSendsTheWriteSequenceAlone();
    void olderFirmwareVerifiesWhatItWrites();
    void textsCleanedBeforeSendingAndComparedAsSent();
    void passwordCheckedWhereTheLoggerLockedItself_data();
    void passwordCheckedWhereTheLoggerLockedItself();
    void clockCarriedForwardBySessionClock_data();
    void clockCarriedForwardBySessionClock();
    void hangUp_data();
    void hangUp();
    void start_data();
    void start();
    void writeAndStart_data();
    void writeAndStart();
    void heldValuesAsked_data();
    void heldValuesAsked();
    void outdatedDatesSendNothing();
    void recordsWithoutPassword();
    void verifyOnlyCompares();
    void resumeAfterReplug_data();
    void resumeAfterReplug();

private:
    bool connectAndRead();
    DeviceConfiguration wanted() const;
    void vanishOn(const QByteArray& prefix);

    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<LoggerSimulator> second;
    QSharedPointer<VelmoraInterface> link;
    std::unique_ptr<LoggerSession> session;
    SessionAnswers answers;
};

void TestLoggerSession::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    second.reset();
    link.reset(new VelmoraInterface);
    link->lSetPortLister([this]() {
        SerialPortDescriptorList ports = simulator->lListedPorts();
        if (second)
            ports += second->lListedPorts();
        return ports;
    });
    session = std::make_unique<LoggerSession>(link);
    answers = SessionAnswers();
    session->lSetQuestions(&answers);
}

void TestLoggerSession::cleanup()
{
    session.reset();
    link.reset();
    second.reset();
    simulator.reset();
}

bool TestLoggerSession::connectAndRead()
{
    if (session->lConnect(Session::ConnectTarget::lAuto()).result != Session::ConnectOutcome::Result::Connected)
        return false;
    return session->lRead().result == ReadResult::Read;
}

DeviceConfiguration TestLoggerSession::wanted() const
{
    DeviceConfiguration configuration = session->lLastRead();
    configuration.minTemperature = -20.5f;
    configuration.maxTemperature = 8.0f;
    configuration.samplingTime = 1200;
    configuration.startDelay = 600;
    configuration.buttonLock = true;
    configuration.reportTexts = QStringList { "Norvale Labs", "Clinic 7", "Keep cold", "Air", "BC-42" };
    configuration.policies = 0x1103;
    configuration.timeZoneOffset = ZoneOffset;
    configuration.startEnabled = true;
    configuration.startDate = StartDate;
    configuration.stopEnabled = true;
    configuration.stopDate = StopDate;
    configuration.password = Password;
    configuration.sendClock = true;
    configuration.deviceTime = session->lWallClockNow(ZoneOffset);
    return configuration;
}

void TestLoggerSession::vanishOn(const QByteArray& prefix)
{
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, this, [this, prefix](const QByteArray& command) {
        if (command.startsWith(prefix))
            simulator->lVanish();
    });
}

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
    QTest::newRow("serial of a locked logger: not guessed")
        << "serial:VM2026000999" << true << true << R::SerialNotFound << "";
    QTest::newRow("a port that is no logger") << "other-port" << true << false << R::NotALogger << "";
}

void TestLoggerSession::connectTo()
{
    QFETCH(QString, target);
    QFETCH(bool, twoLoggers);
    QFETCH(bool, secondLocked);
    if (twoLoggers) {
        second = std::make_unique<LoggerSimulator>();
        QVERIFY(second->lOpen());
        second->lModel().serialNumber = QStringLiteral("VM2026000999");
        second->lModel().password = QStringLiteral("other");
        second->lModel().locked = secondLocked;
        if (target == QLatin1String("other-port"))
            second->lModel().deviceName = QStringLiteral("Thermo Box");
    }
    Session::ConnectTarget connectTarget = Session::ConnectTarget::lAuto();
    if (target == QLatin1String("port"))
        connectTarget = Session::ConnectTarget::lPort(simulator->lSlavePath());
    else if (target == QLatin1String("other-port"))
        connectTarget = Session::ConnectTarget::lPort(second->lSlavePath());
    else if (target.startsWith(QLatin1String("serial:")))
        connectTarget = Session::ConnectTarget::lSerial(target.mid(7));

    QSignalSpy states(session.get(), &LoggerSession::sConnectionStateChanged);
    const auto outcome = session->lConnect(connectTarget);
    QTEST(outcome.result, "result");
    QFETCH(QString, serial);
    if (serial.isEmpty()) {
        QVERIFY(!session->lIsConnected());
        QVERIFY(!link->lIsConnected());
        QCOMPARE(outcome.lockedPorts, secondLocked ? QStringList { second->lSlavePath() } : QStringList());
        return;
    }
    QCOMPARE(states.count(), 1);
    QCOMPARE(session->lConnectionState(), LoggerSession::ConnectionState::Connected);
    QCOMPARE(session->lRead().result, ReadResult::Read);
    QCOMPARE(session->lLastRead().serialNumber, serial);
}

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
    QTest::newRow("unlocked, but finished: it shows its reports")
        << right << int(DeviceState::Finished) << ReadResult::Finished << 1 << false;
}

void TestLoggerSession::unlock()
{
    QFETCH(QStringList, passwords);
    QFETCH(int, state);
    SimulatedLogger& model = simulator->lModel();
    model.password = Password;
    model.locked = true;
    model.state = state;
    model.texts = QStringList { "Norvale Labs", "Clinic 7", "Vaccines", "Air", "" };
    answers.passwords = passwords;

    QCOMPARE(session->lConnect(Session::ConnectTarget::lAuto()).result, Session::ConnectOutcome::Result::Connected);
    const auto outcome = session->lRead();
    QTEST(outcome.result, "result");
    QTEST(int(answers.unlockRequests.size()), "questions");
    QTEST(session->lIsConnected(), "connected");
    const auto& first = answers.unlockRequests.first();
    QCOMPARE(first.deviceState, state);
    QCOMPARE(first.sender, QStringLiteral("Norvale Labs"));
    QCOMPARE(first.recipient, QStringLiteral("Clinic 7"));
    QCOMPARE(first.information, QStringLiteral("Vaccines"));
    QVERIFY(!first.refused);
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
    simulator->lClearCommandLog();
    QCOMPARE(session->lWrite(configuration).result, WriteResult::Verified);
    QVERIFY(simulator->lCommandLog().contains("!" + Password.toUtf8()));
    QCOMPARE(model.password, Password);
}

void TestLoggerSession::readOnlyLogger_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("recording") << int(DeviceState::Recording);
    QTest::newRow("done") << int(DeviceState::Done);
    QTest::newRow("finished") << int(DeviceState::Finished);
}

void TestLoggerSession::readOnlyLogger()
{
    QFETCH(int, state);
    simulator->lModel().state = state;
    QVERIFY(connectAndRead());
    QVERIFY(session->lIsReadOnly());
    QCOMPARE(session->lDeviceState(), state);
    simulator->lClearCommandLog();
    const auto written = session->lWrite(wanted());
    QCOMPARE(written.result, WriteResult::NotSent);
    QCOMPARE(written.refusal, LoggerSession::WriteOutcome::Refusal::ReadOnlyLogger);
    answers.confirmStart = true;
    QCOMPARE(session->lStart().result, StartResult::ReadOnlyLogger);
    QCOMPARE(simulator->lCommandLog(), Commands());
    QVERIFY(answers.asked.isEmpty());
}

void TestLoggerSession::implausibleClockIsRefused()
{
    simulator->lModel().clockOffsetSecs = -3 * 24 * 3600;
    QCOMPARE(session->lConnect(Session::ConnectTarget::lAuto()).result, Session::ConnectOutcome::Result::Connected);
    const auto outcome = session->lRead();
    QVERIFY(outcome.invalidDevice);
    QVERIFY(outcome.connectionClosed);
    QVERIFY(!session->lIsConnected());
    QVERIFY(!session->lHasRead());
}

void TestLoggerSession::writeThenVerifyClean()
{
    QVERIFY(connectAndRead());
    QSignalSpy progress(session.get(), &LoggerSession::sProgress);
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(wanted());
    QCOMPARE(outcome.result, WriteResult::Verified);
    QVERIFY(outcome.lSucceeded());
    QVERIFY(outcome.verificationRan);
    QCOMPARE(outcome.verification.lMismatches().size(), 0);
    QCOMPARE(names(outcome.verification.checks),
        QStringList({ "minTemperatureMilli", "maxTemperatureMilli", "samplingTime", "startDelay", "buttonLock",
            "sender", "recipient", "information", "barcode", "shipmentType", "policies", "startDate", "stopDate",
            "timeZoneOffset", "deviceTime", "password" }));
    // The write's sixteen commands, then the read-back.
    const Commands log = withoutClockSeconds(simulator->lCommandLog());
    QCOMPARE(log.mid(16), ReadBack);
    QCOMPARE(log.at(2), QByteArray("u"));

    // Progress: step of total for each activity, ending at the total.
    QList<int> writeSteps;
    int verifyTotal = 0;
    int verifyLast = 0;
    for (const QList<QVariant>& signal : progress) {
        const auto activity = signal.at(0).value<LoggerSession::Activity>();
        if (activity == LoggerSession::Activity::Writing)
            writeSteps.append(signal.at(1).toInt());
        if (activity == LoggerSession::Activity::Verifying) {
            verifyLast = signal.at(1).toInt();
            verifyTotal = signal.at(2).toInt();
        }
    }
    QCOMPARE(writeSteps.first(), 1);
    QCOMPARE(writeSteps.last(), 16);
    QCOMPARE(verifyTotal, 15);
    QCOMPARE(verifyLast, verifyTotal);
    QCOMPARE(LoggerSession::lDescribe(outcome),
        QStringLiteral("Written and verified: the logger holds every value written."));
}

void TestLoggerSession::setterKeepingItsOldValue_data()
{
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("wantedFound"); // of the first field

    QTest::newRow("sampling time") << QByteArrayList { "Ss" } << QStringList { "samplingTime" }
                                   << QStringList { "1200 s", "600 s" };
    QTest::newRow("range") << QByteArrayList { "St" } << QStringList { "minTemperatureMilli" }
                           << QStringList { "-20.500 \u00b0C", "-20.000 \u00b0C" };
    QTest::newRow("recipient text") << QByteArrayList { "S1" } << QStringList { "recipient" }
                                    << QStringList { "Clinic 7", "" };
    QTest::newRow("policies and the start date")
        << QByteArrayList { "So", "Sa" } << QStringList { "policies", "startDate" }
        << QStringList { "4355 (0x1103)", "259 (0x0103)" };
    QTest::newRow("zone offset") << QByteArrayList { "Sz" } << QStringList { "timeZoneOffset" }
                                 << QStringList { "+3600 s", "+0 s" };
    QTest::newRow("clock") << QByteArrayList { "u" } << QStringList { "deviceTime" } << QStringList();
    QTest::newRow("password") << QByteArrayList { "!" } << QStringList { "password" }
                              << QStringList { "accepted", "refused" };
}

void TestLoggerSession::setterKeepingItsOldValue()
{
    QFETCH(QByteArrayList, kept);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, wantedFound);
    // An hour off: a clock that kept its value is far from the one sent.
    simulator->lModel().clockOffsetSecs = -3600;
    simulator->lModel().password = QStringLiteral("old");
    QVERIFY(connectAndRead());
    simulator->lFaults().keptSetters = kept;
    QSignalSpy records(session.get(), &LoggerSession::sRecord);

    const auto outcome = session->lWrite(wanted());
    QCOMPARE(outcome.result, WriteResult::Mismatch);
    QVERIFY(!outcome.lSucceeded());
    QCOMPARE(names(outcome.verification.lMismatches()), fields);
    const WriteVerification::Check first = outcome.verification.lMismatches().first();
    if (!wantedFound.isEmpty()) {
        QCOMPARE(first.wanted, wantedFound.at(0));
        QCOMPARE(first.found, wantedFound.at(1));
    } else {
        QVERIFY(first.wanted != first.found);
    }
    QVERIFY(LoggerSession::lDescribe(outcome).contains(WriteVerification::lName(first.field)));
    // The write itself went through: its record succeeded, the verification's did not.
    QCOMPARE(records.count(), 2);
    QCOMPARE(records.at(0).at(0).value<SessionRecord>().outcome, SessionRecord::Outcome::Succeeded);
    const auto verification = records.at(1).at(0).value<SessionRecord>();
    QCOMPARE(verification.action, SessionRecord::Action::Verify);
    QCOMPARE(verification.outcome, SessionRecord::Outcome::Mismatch);
    int mismatched = 0;
    for (const SessionRecord::FieldCheck& check : verification.checks)
        mismatched += check.matches ? 0 : 1;
    QCOMPARE(mismatched, fields.size());
}

void TestLoggerSession::verifyOffSendsTheWriteSequenceAlone()
{
    QVERIFY(connectAndRead());
    const DeviceConfiguration configuration = wanted();
    session->lSetVerifiesWrites(false);
    simulator->lClearCommandLog();
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Written);
    QVERIFY(!outcome.verificationRan);
    const Commands bySession = withoutClockSeconds(simulator->lCommandLog());
    QCOMPARE(records.count(), 1);

    simulator->lClearCommandLog();
    WriteSequence alone(*link, configuration);
    QCOMPARE(alone.lRun().result, WriteSequence::Result::Written);
    QCOMPARE(bySession, withoutClockSeconds(simulator->lCommandLog()));
    QCOMPARE(bySession.size(), 16);
}

// Older firmware keeps no policies, dates, zone or password: none is
// written, so none is compared; its clock holds the zone itself.
void TestLoggerSession::olderFirmwareVerifiesWhatItWrites()
{
    simulator->lModel().firmwareVersion = QStringLiteral("1.1.5");
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    configuration.deviceTime = session->lWallClockNow(ZoneOffset);
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Verified);
    QCOMPARE(names(outcome.verification.checks),
        QStringList({ "minTemperatureMilli", "maxTemperatureMilli", "samplingTime", "startDelay", "buttonLock",
            "sender", "recipient", "information", "barcode", "shipmentType", "deviceTime" }));
    QCOMPARE(withoutClockSeconds(simulator->lCommandLog()).mid(11),
        Commands({ "Gt", "Gs", "Gd", "Gl", "G0", "G1", "G2", "G4", "G3", "g" }));
}

void TestLoggerSession::textsCleanedBeforeSendingAndComparedAsSent()
{
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    const QString longInfo = QString(59, QLatin1Char('i')) + QStringLiteral("Æ and more");
    configuration.reportTexts = QStringList { "Müller Straße", "Œuvre", longInfo, "Sea", "ÅB-1234567890" };
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Verified);
    const Commands log = simulator->lCommandLog();
    QVERIFY(log.contains(QByteArray("S0Muller Strase").leftJustified(60, ' ')));
    QVERIFY(log.contains(QByteArray("S1OEuvre").leftJustified(60, ' ')));
    QVERIFY(log.contains("S2" + QByteArray(59, 'i') + "A"));
    QVERIFY(log.contains("S4AB-1234567"));
    QCOMPARE(outcome.sent.lReportText(DeviceConfiguration::SenderSlot), QStringLiteral("Muller Strase"));
    for (const WriteVerification::Check& check : outcome.verification.checks) {
        if (check.field == WriteVerification::Field::InformationText)
            QCOMPARE(check.found, QString(59, QLatin1Char('i')) + QStringLiteral("A"));
    }
}

void TestLoggerSession::passwordCheckedWhereTheLoggerLockedItself_data()
{
    QTest::addColumn<bool>("passwordKept");
    QTest::newRow("new password accepted") << false;
    QTest::newRow("logger kept the old password") << true;
}

// A logger that locks itself again (as it does when unplugged) answers only
// its unlock: the password written is the one that must open it.
void TestLoggerSession::passwordCheckedWhereTheLoggerLockedItself()
{
    QFETCH(bool, passwordKept);
    SimulatedLogger& model = simulator->lModel();
    model.password = QStringLiteral("old");
    model.locked = true;
    answers.passwords = QStringList { QStringLiteral("old") };
    QVERIFY(connectAndRead());
    if (passwordKept)
        simulator->lFaults().keptSetters = { "!" };
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, this, [&model](const QByteArray& command) {
        if (command == "#")
            model.locked = true;
    });
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(wanted());
    const Commands readBack = withoutClockSeconds(simulator->lCommandLog()).mid(16);
    QCOMPARE(readBack.mid(0, 2), Commands({ "#", "?s3cret" }));
    if (!passwordKept) {
        QCOMPARE(outcome.result, WriteResult::Verified);
        QVERIFY(!readBack.mid(2).contains("?s3cret"));
        return;
    }
    QCOMPARE(outcome.result, WriteResult::Mismatch);
    QVERIFY(outcome.verification.lockedOut);
    QCOMPARE(readBack.size(), 2);
    QCOMPARE(names(outcome.verification.lMismatches()), QStringList { "password" });
}

void TestLoggerSession::clockCarriedForwardBySessionClock_data()
{
    QTest::addColumn<bool>("loggerClockAlong");
    QTest::addColumn<bool>("matches");
    QTest::newRow("five seconds pass for both") << true << true;
    QTest::newRow("five seconds pass, the logger's clock stands") << false << false;
}

// Time that only has to pass is the session's clock, not a wait: after the
// clock was sent, the session's clock moves five seconds on.
void TestLoggerSession::clockCarriedForwardBySessionClock()
{
    QFETCH(bool, loggerClockAlong);
    qint64 jumpMs = 0;
    session->lSetClock([&jumpMs]() { return QDateTime::currentMSecsSinceEpoch() + jumpMs; });
    QVERIFY(connectAndRead());
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, this, [&](const QByteArray& command) {
        if (!command.startsWith("Ss"))
            return;
        jumpMs = 5000;
        if (loggerClockAlong)
            simulator->lModel().clockOffsetSecs += 5;
    });
    const auto outcome = session->lWrite(wanted());
    bool clockChecked = false;
    for (const WriteVerification::Check& check : outcome.verification.checks) {
        if (check.field == WriteVerification::Field::Clock) {
            clockChecked = true;
            QTEST(check.matches, "matches");
        }
    }
    QVERIFY(clockChecked);
}

void TestLoggerSession::hangUp_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QString>("during");

    QTest::newRow("mid-read") << QByteArray("Gs") << "read";
    QTest::newRow("mid-write") << QByteArray("Sd") << "write";
    QTest::newRow("mid-verification") << QByteArray("Gd") << "verify";
    QTest::newRow("mid-start") << QByteArray("a") << "start";
}

void TestLoggerSession::hangUp()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QString, during);
    QSignalSpy states(session.get(), &LoggerSession::sConnectionStateChanged);
    QCOMPARE(session->lConnect(Session::ConnectTarget::lAuto()).result, Session::ConnectOutcome::Result::Connected);
    if (during == QLatin1String("read")) {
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
            QCOMPARE(outcome.disconnectedWhile,
                during == QLatin1String("verify") ? LoggerSession::Activity::Verifying
                                                  : LoggerSession::Activity::Writing);
            QVERIFY(LoggerSession::lDescribe(outcome).contains(QLatin1String("disconnected")));
        }
    }
    QCOMPARE(session->lConnectionState(), LoggerSession::ConnectionState::Lost);
    QCOMPARE(states.last().at(0).value<LoggerSession::ConnectionState>(), LoggerSession::ConnectionState::Lost);
}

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
    QTest::newRow("policies unanswered") << Tweak([](SimulatedLogger&, SimulatorFaults& faults) {
        faults.kind = SimulatorFaults::Kind::Silent;
        faults.onlyCommand = "Go";
    }) << true << StartResult::PolicyQueryFailed
                                         << "" << false;
    QTest::newRow("refused by the logger with its reason") << Tweak([](SimulatedLogger&, SimulatorFaults& faults) {
        faults.rawReplies.insert("a", "err battery too low\r\n");
    }) << true << StartResult::Refused << "battery too low" << true;
}

void TestLoggerSession::start()
{
    QFETCH(Tweak, tweak);
    QFETCH(bool, confirm);
    QVERIFY(connectAndRead());
    tweak(simulator->lModel(), simulator->lFaults());
    answers.confirmStart = confirm;
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    simulator->lClearCommandLog();
    const auto outcome = session->lStart();
    QTEST(outcome.result, "result");
    QTEST(outcome.reason, "reason");
    QTEST(simulator->lCommandLog().contains("a"), "aSent");
    QCOMPARE(answers.asked, QList<Question> { Question::ConfirmStart });
    if (outcome.result == StartResult::Declined) {
        QCOMPARE(records.count(), 0);
        return;
    }
    QCOMPARE(records.count(), 1);
    const auto done = records.first().first().value<SessionRecord>();
    QCOMPARE(done.action, SessionRecord::Action::Start);
    QCOMPARE(done.message, LoggerSession::lDescribe(outcome));
    if (outcome.result == StartResult::Started) {
        QCOMPARE(done.outcome, SessionRecord::Outcome::Succeeded);
        QCOMPARE(session->lDeviceState(), int(DeviceState::Recording));
        QCOMPARE(simulator->lModel().state, int(DeviceState::Recording));
        QVERIFY(session->lIsConnected());
    } else {
        QCOMPARE(done.outcome, SessionRecord::Outcome::Failed);
    }
}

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
    options.unwrittenChanges = &changes;
    simulator->lClearCommandLog();
    const auto outcome = session->lStart(options);
    QTEST(outcome.result, "result");
    QTEST(simulator->lCommandLog().contains("a"), "aSent");
    QCOMPARE(outcome.wroteFirst, choice == SessionQuestions::UnwrittenChanges::WriteAndStart);
    QCOMPARE(simulator->lCommandLog().contains("Ss00001200"), outcome.wroteFirst);
    // The changes are asked about first, then the start is confirmed.
    QCOMPARE(answers.asked.first(), Question::StartWithUnwrittenChanges);
    if (choice != SessionQuestions::UnwrittenChanges::Cancel)
        QCOMPARE(answers.asked.at(1), Question::ConfirmStart);

    // A command line refuses to start after a write that did not succeed.
    if (outcome.result == StartResult::WriteFailed) {
        LoggerSession::StartOptions strict;
        strict.afterSucceededWriteOnly = true;
        QCOMPARE(session->lStart(strict).result, StartResult::LastWriteFailed);
    }
}

void TestLoggerSession::heldValuesAsked_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<WriteResult>("result");
    QTest::newRow("kept") << false << WriteResult::NotSent;
    QTest::newRow("replaced") << true << WriteResult::Verified;
}

void TestLoggerSession::heldValuesAsked()
{
    QFETCH(bool, replace);
    simulator->lModel().samplingTime = 90;
    QVERIFY(connectAndRead());
    QCOMPARE(session->lHeldValues().size(), 1);
    answers.replaceHeldValues = replace;
    DeviceConfiguration configuration = wanted();
    // What the panel shows for 90 s: one minute.
    configuration.samplingTime = 60;
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QTEST(outcome.result, "result");
    QCOMPARE(answers.asked, QList<Question> { Question::ReplaceHeldValues });
    QCOMPARE(simulator->lCommandLog().isEmpty(), !replace);
    if (!replace) {
        QCOMPARE(outcome.refusal, LoggerSession::WriteOutcome::Refusal::HeldValuesKept);
        // Another value is no replacement of the held one: no question.
        configuration.samplingTime = 120;
        QCOMPARE(session->lWrite(configuration).result, WriteResult::Verified);
        QCOMPARE(answers.asked.size(), 1);
    } else {
        QVERIFY(session->lHeldValues().isEmpty());
    }
}

void TestLoggerSession::outdatedDatesSendNothing()
{
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    configuration.stopEnabled = false;
    configuration.startDate = session->lWallClockNow(ZoneOffset).addSecs(5 * 60);
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::NotSent);
    QCOMPARE(outcome.refusal, LoggerSession::WriteOutcome::Refusal::DatesInvalid);
    QCOMPARE(outcome.dates, ScheduleValidator::Verdict::StartTooSoon);
    QCOMPARE(simulator->lCommandLog(), Commands());
}

void TestLoggerSession::recordsWithoutPassword()
{
    ReferenceSnapshot reference;
    reference.offsetMs = 1500;
    reference.source.fromServer = true;
    reference.source.server = QStringLiteral("time.example");
    reference.source.stratum = 2;
    reference.source.offsetMs = 1500;
    session->lSetReference(reference);
    const QString oldPassword = QStringLiteral("Tr0ub4dor");
    simulator->lModel().password = oldPassword;
    simulator->lModel().locked = true;
    answers.passwords = QStringList { oldPassword };
    QVERIFY(connectAndRead());
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    QCOMPARE(session->lWrite(wanted()).result, WriteResult::Verified);
    QCOMPARE(records.count(), 2);

    const auto written = records.at(0).at(0).value<SessionRecord>();
    QCOMPARE(written.action, SessionRecord::Action::Write);
    QCOMPARE(written.outcome, SessionRecord::Outcome::Succeeded);
    QCOMPARE(written.serial, QStringLiteral("VM2026000123"));
    QCOMPARE(written.firmware, QStringLiteral("1.2.0"));
    QCOMPARE(written.deviceState, int(DeviceState::Idle));
    QVERIFY(!written.multiuse);
    QVERIFY(written.timeSource.fromServer);
    QCOMPARE(written.timeSource.server, QStringLiteral("time.example"));
    QCOMPARE(written.timeSource.stratum, std::optional<int>(2));
    QCOMPARE(written.timeSource.offsetMs, std::optional<qint64>(1500));
    QVERIFY(qAbs(written.time.toMSecsSinceEpoch() - (QDateTime::currentMSecsSinceEpoch() + 1500)) < 10000);
    QVERIFY(written.before && written.after);
    QCOMPARE(written.before->samplingTime, 600);
    QCOMPARE(written.after->samplingTime, 1200);
    QVERIFY(written.passwordSet);
    QVERIFY(written.passwordChanged);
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
        for (const SessionRecord::FieldCheck& check : done.checks) {
            for (const QString& value : { check.wanted, check.found })
                QVERIFY(!value.contains(Password) && !value.contains(oldPassword));
        }
    }

    // The same password again: set, not changed.
    records.clear();
    QCOMPARE(session->lWrite(wanted()).result, WriteResult::Verified);
    const auto again = records.at(0).at(0).value<SessionRecord>();
    QVERIFY(again.passwordSet);
    QVERIFY(!again.passwordChanged);
}

void TestLoggerSession::verifyOnlyCompares()
{
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    QCOMPARE(session->lWrite(configuration).result, WriteResult::Verified);
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    simulator->lClearCommandLog();
    const auto same = session->lVerify(configuration);
    QCOMPARE(same.result, WriteVerification::Result::Matches);
    // Nothing is written, and no clock was sent to compare with.
    for (const QByteArray& command : simulator->lCommandLog())
        QVERIFY2(!command.startsWith('S') && !command.startsWith('u') && !command.startsWith('!'), command);
    QVERIFY(!names(same.checks).contains(QStringLiteral("deviceTime")));
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.first().first().value<SessionRecord>().action, SessionRecord::Action::Verify);

    configuration.startDelay = 1800;
    const auto other = session->lVerify(configuration);
    QCOMPARE(other.result, WriteVerification::Result::Mismatch);
    QCOMPARE(names(other.lMismatches()), QStringList { "startDelay" });
}

void TestLoggerSession::resumeAfterReplug_data()
{
    QTest::addColumn<bool>("relocked");
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<bool>("resumed");
    QTest::newRow("same logger") << false << QStringList() << true;
    QTest::newRow("locked itself, unlocked again") << true << QStringList { Password } << true;
    QTest::newRow("locked itself, not unlocked") << true << QStringList() << false;
}

void TestLoggerSession::resumeAfterReplug()
{
    QFETCH(bool, relocked);
    QFETCH(QStringList, passwords);
    simulator->lModel().password = Password;
    QVERIFY(connectAndRead());
    simulator->lVanish();
    QVERIFY(!link->lGetDeviceState());
    QCOMPARE(session->lConnectionState(), LoggerSession::ConnectionState::Lost);
    simulator->lModel().locked = relocked;
    QVERIFY(simulator->lReplug());
    // What the return watch does: the link connects to the port that came back.
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    answers.passwords = passwords;
    QTEST(session->lResume(), "resumed");
    QTEST(session->lIsConnected(), "resumed");
}

QTEST_GUILESS_MAIN(TestLoggerSession)
#include "tst_loggersession.moc"

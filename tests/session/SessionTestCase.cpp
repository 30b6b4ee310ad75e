/*
 * Gives each session test a fresh simulated logger, device link and session, and takes them down
 * again afterwards. The port lister and the begin keeper are callbacks into the fixture, so a test
 * steers them by changing members while the session runs. The helpers connect and read, build a
 * configuration to write, or cut the logger off mid-exchange.
 */
#include "SessionTestCase.h"

#include "TestReplyWindow.h"

#include <QtTest>

namespace SessionSamples {
const QDateTime StartDate = QDateTime::fromSecsSinceEpoch(2082758400, Qt::UTC);
// Must stay below StartDate, as it is computed from it during static initialisation; it comes to
// 2082844800 seconds.
const QDateTime StopDate = StartDate.addDays(1);
const QString Password = QStringLiteral("s3cret");

QStringList names(const QVector<WriteVerification::Check>& checks)
{
    QStringList keys;
    for (const WriteVerification::Check& check : checks)
        keys.append(WriteVerification::lKey(check.field));
    return keys;
}

// Works on its own copy and keeps each command's place, so order and count still compare: "u123"
// becomes "u".
Commands withoutClockSeconds(Commands commands)
{
    for (QByteArray& command : commands) {
        if (command.startsWith('u'))
            command = "u";
    }
    return commands;
}
}

using namespace SessionSamples;

void SessionTestCase::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    second.reset();
    link.reset(new VelmoraInterface);
    link->lSetReplyWindowForTests(TestReplyWindow::Ms);
    // Looks at second on each call, so a test can add that logger after init().
    link->lSetPortLister([this]() {
        SerialPortDescriptorList ports = simulator->lListedPorts();
        if (second)
            ports += second->lListedPorts();
        return ports;
    });
    session = std::make_unique<LoggerSession>(link);
    answers = SessionAnswers();
    session->lSetQuestions(&answers);
    begun.clear();
    receivedWhenBegun.clear();
    keepsBegun = true;
    // The record and the commands received so far are noted even when the keeper then refuses.
    session->lSetBeginKeeper([this](const SessionRecord& record, QString* problem) {
        begun.append(record);
        receivedWhenBegun.append(simulator->lCommandLog());
        if (!keepsBegun)
            *problem = QStringLiteral("The disk holding the records is full.");
        return keepsBegun;
    });
}

// The link's port lister reads both simulators, so session and link go first.
void SessionTestCase::cleanup()
{
    session.reset();
    link.reset();
    second.reset();
    simulator.reset();
}

bool SessionTestCase::connectAndRead()
{
    if (session->lConnect(Session::ConnectTarget::lAuto()).result != Session::ConnectOutcome::Result::Connected)
        return false;
    return session->lRead().result == ReadResult::Read;
}

DeviceConfiguration SessionTestCase::wanted() const
{
    // Needs an earlier read; fields not set below keep the values read.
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

void SessionTestCase::vanishOn(const QByteArray& prefix)
{
    // The connection ends with this simulator, so it does not reach the next test. An empty prefix
    // matches every command.
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, this, [this, prefix](const QByteArray& command) {
        if (command.startsWith(prefix))
            simulator->lVanish();
    });
}

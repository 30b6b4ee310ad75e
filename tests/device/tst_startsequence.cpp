/*
 * Runs the start sequence over a real link against a simulated logger and compares the outcome,
 * the reason given and the exact commands sent. Each row sets up the logger's model and its faults
 * before the link connects, and clears the command log afterwards, so that the log holds just what
 * the sequence sent. A second, smaller test feeds refusal replies straight to the function that
 * extracts the reason, without a logger.
 */
#include "LoggerSimulator.h"
#include "TestReplyWindow.h"
#include "device/StartSequence.h"
#include "device/VelmoraInterface.h"

#include <QtTest>

#include <memory>

using Commands = QList<QByteArray>;

// Starting the simulated logger: the policy check on extended firmware, then "a".
class TestStartSequence : public QObject
{
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void refusalReason_data();
    void refusalReason();
};

void TestStartSequence::start_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("policies");
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("policyReply"); // empty: as the model says
    QTest::addColumn<bool>("startRefused");
    QTest::addColumn<QByteArray>("vanishOn"); // the logger is pulled out when this command arrives
    QTest::addColumn<StartSequence::Outcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Commands>("commands");

    using O = StartSequence::Outcome;
    const int idle = SimulatedLogger::kStateIdle;
    // Version 1.1.999 lies just below 1.2.0, from which the policies are asked for, so "a" goes
    // out at once.
    QTest::newRow("older firmware: no policy query") << "1.1.999" << 0x0103 << idle << QByteArray() << false
                                                     << QByteArray() << O::Started << QString() << Commands({ "a" });
    QTest::newRow("software START allowed") << "1.2.0" << 0x0103 << idle << QByteArray() << false << QByteArray()
                                            << O::Started << QString() << Commands({ "Go", "a" });
    // 0x0101 differs from the 0x0103 above in the bit 0x0002 alone. Without that bit the sequence
    // ends before "a" is sent.
    QTest::newRow("button START and STOP only") << "1.2.0" << 0x0101 << idle << QByteArray() << false << QByteArray()
                                                << O::SoftwareStartDisabled << QString() << Commands({ "Go" });
    QTest::newRow("policy query unanswered") << "1.2.0" << 0x0103 << idle << QByteArray("\r\n") << false << QByteArray()
                                             << O::PolicyQueryFailed << QString() << Commands({ "Go" });
    // 259 is 0x0103, which would allow the start. The trailing letter must spoil the whole word,
    // since a reader that stopped at the first bad character would go on to start the logger.
    QTest::newRow("policy word garbled") << "1.2.0" << 0x0103 << idle << QByteArray("259x\r\n") << false << QByteArray()
                                         << O::PolicyQueryFailed << QString() << Commands({ "Go" });
    QTest::newRow("start not acknowledged, no reason given")
        << "1.2.0" << 0x0103 << idle << QByteArray() << true << QByteArray() << O::Failed << QString()
        << Commands({ "Go", "a" });
    // Started with its button since it was read.
    QTest::newRow("already recording: the logger says so")
        << "1.2.0" << 0x0103 << SimulatedLogger::kStateRecording << QByteArray() << false << QByteArray() << O::Failed
        << QStringLiteral("already recording") << Commands({ "Go", "a" });
    QTest::newRow("pulled out during the start")
        << "1.2.0" << 0x0103 << idle << QByteArray() << false << QByteArray("a") << O::LoggerVanished << QString()
        << Commands({ "Go", "a" });
    QTest::newRow("pulled out during the policy query")
        << "1.2.0" << 0x0103 << idle << QByteArray() << false << QByteArray("Go") << O::LoggerVanished << QString()
        << Commands({ "Go" });
}

void TestStartSequence::start()
{
    QFETCH(QString, firmware);
    QFETCH(int, policies);
    QFETCH(int, state);
    QFETCH(QByteArray, policyReply);
    QFETCH(bool, startRefused);
    QFETCH(QByteArray, vanishOn);
    QFETCH(StartSequence::Outcome, outcome);
    QFETCH(QString, reason);
    QFETCH(Commands, commands);

    LoggerSimulator simulator;
    QVERIFY2(simulator.lOpen(), qPrintable(simulator.lErrorString()));
    simulator.lModel().firmwareVersion = firmware;
    simulator.lModel().policies = quint16(policies);
    simulator.lModel().state = state;
    // An empty column leaves the answer to the model, which then reports the policies set above.
    if (!policyReply.isEmpty())
        simulator.lFaults().rawReplies.insert("Go", policyReply);
    if (startRefused) {
        simulator.lFaults().kind = SimulatorFaults::Kind::Fail;
        // Limits the fault to the start command; the identification and the policy query are still
        // answered.
        simulator.lFaults().onlyCommand = "a";
    }
    // Pulls the logger out at the moment the chosen command arrives, thus while the sequence is
    // still waiting for its reply.
    connect(&simulator, &LoggerSimulator::sCommandReceived, &simulator, [&](const QByteArray& command) {
        if (!vanishOn.isEmpty() && command == vanishOn)
            simulator.lVanish();
    });
    VelmoraInterface link;
    link.lSetReplyWindowForTests(TestReplyWindow::Ms);
    QVERIFY(link.lConnect(simulator.lSlavePath()));
    QVERIFY(link.lGetIdentity());
    // Drops the identification commands, which would otherwise stand in front of the expected
    // ones.
    simulator.lClearCommandLog();

    StartSequence start(link);
    QCOMPARE(start.lRun(), outcome);
    QCOMPARE(start.lRefusalReason(), reason);
    QCOMPARE(simulator.lCommandLog(), commands);
    // A logger that was recording beforehand does not count as started. Without the first
    // condition the "already recording" row would look like a success in the model.
    const bool started
        = state != SimulatedLogger::kStateRecording && simulator.lModel().state == SimulatedLogger::kStateRecording;
    // Checks the outcome against the logger itself: Started may be reported only if the model
    // really began recording, and must be if it did.
    QCOMPARE(started, outcome == StartSequence::Outcome::Started);
    link.lDisconnect();
}

void TestStartSequence::refusalReason_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("reason");

    QTest::newRow("the firmware's refusal") << "err already recording"
                                            << "already recording";
    QTest::newRow("with a colon") << "ERR: not idle"
                                  << "not idle";
    // The word alone carries no reason, so the result is empty and not "err".
    QTest::newRow("a bare err") << "err"
                                << "";
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("no err word: the whole reply") << "busy"
                                                  << "busy";
    // The word is taken off only when it stands by itself; here cutting three letters would leave
    // "and pending".
    QTest::newRow("err only as the start of a word") << "errand pending"
                                                     << "errand pending";
}

void TestStartSequence::refusalReason()
{
    QFETCH(QString, reply);
    QFETCH(QString, reason);
    QCOMPARE(StartSequence::lReasonIn(reply), reason);
}

QTEST_GUILESS_MAIN(TestStartSequence)
#include "tst_startsequence.moc"

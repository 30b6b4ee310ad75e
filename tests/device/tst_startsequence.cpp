#include "LoggerSimulator.h"
#include "StartSequence.h"
#include "VelmoraInterface.h"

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
};

void TestStartSequence::start_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("policies");
    QTest::addColumn<QByteArray>("policyReply"); // empty: as the model says
    QTest::addColumn<bool>("startRefused");
    QTest::addColumn<StartSequence::Outcome>("outcome");
    QTest::addColumn<Commands>("commands");

    using O = StartSequence::Outcome;
    QTest::newRow("older firmware: no policy query")
        << "1.1.999" << 0x0103 << QByteArray() << false << O::Started << Commands({ "a" });
    QTest::newRow("software START allowed")
        << "1.2.0" << 0x0103 << QByteArray() << false << O::Started << Commands({ "Go", "a" });
    QTest::newRow("button START and STOP only")
        << "1.2.0" << 0x0101 << QByteArray() << false << O::SoftwareStartDisabled << Commands({ "Go" });
    QTest::newRow("policy query unanswered")
        << "1.2.0" << 0x0103 << QByteArray("\r\n") << false << O::PolicyQueryFailed << Commands({ "Go" });
    QTest::newRow("policy word garbled") << "1.2.0" << 0x0103 << QByteArray("259x\r\n") << false << O::PolicyQueryFailed
                                         << Commands({ "Go" });
    QTest::newRow("start not acknowledged")
        << "1.2.0" << 0x0103 << QByteArray() << true << O::Failed << Commands({ "Go", "a" });
}

void TestStartSequence::start()
{
    QFETCH(QString, firmware);
    QFETCH(int, policies);
    QFETCH(QByteArray, policyReply);
    QFETCH(bool, startRefused);
    QFETCH(StartSequence::Outcome, outcome);
    QFETCH(Commands, commands);

    LoggerSimulator simulator;
    QVERIFY2(simulator.lOpen(), qPrintable(simulator.lErrorString()));
    simulator.lModel().firmwareVersion = firmware;
    simulator.lModel().policies = quint16(policies);
    if (!policyReply.isEmpty())
        simulator.lFaults().rawReplies.insert("Go", policyReply);
    if (startRefused) {
        simulator.lFaults().kind = SimulatorFaults::Kind::Fail;
        simulator.lFaults().onlyCommand = "a";
    }
    VelmoraInterface link;
    QVERIFY(link.lConnect(simulator.lSlavePath()));
    QVERIFY(link.lGetIdentity());
    simulator.lClearCommandLog();

    QCOMPARE(StartSequence(link).lRun(), outcome);
    QCOMPARE(simulator.lCommandLog(), commands);
    const bool recording = simulator.lModel().state == SimulatedLogger::kStateRecording;
    QCOMPARE(recording, outcome == StartSequence::Outcome::Started);
    link.lDisconnect();
}

QTEST_GUILESS_MAIN(TestStartSequence)
#include "tst_startsequence.moc"

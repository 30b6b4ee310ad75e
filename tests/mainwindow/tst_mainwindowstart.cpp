#include "LoggerWindow.h"
#include "VelmoraInterface.h"
#include "WorkflowTexts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace WorkflowTexts;
using Commands = QList<QByteArray>;
using Answers = QList<QMessageBox::StandardButton>;
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(SimulatorFaults::Kind)

// Start the logger through the main window, against the simulated logger over
// a pseudo-terminal: the confirmations, the policy check and the disconnect.
class TestMainWindowStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void start_data();
    void start();

private:
    std::unique_ptr<LoggerWindow> fixture;
};

void TestMainWindowStart::initTestCase()
{
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowStart::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
}

void TestMainWindowStart::cleanup()
{
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

void TestMainWindowStart::start_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("policies");
    QTest::addColumn<SimulatorFaults::Kind>("fault"); // on the policy query and the start command
    QTest::addColumn<QByteArray>("faultCommand");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<bool>("connected");

    const auto none = SimulatorFaults::Kind::None;
    const Answers yes = { QMessageBox::Yes };
    QTest::newRow("older firmware: no policy query") << "1.1.5" << 0x0103 << none << QByteArray() << false << yes
                                                     << QStringList { StartConfirmation } << Commands { "a" } << false;
    QTest::newRow("extended firmware") << "1.2.0" << 0x0103 << none << QByteArray() << false << yes
                                       << QStringList { StartConfirmation } << Commands { "Go", "a" } << false;
    QTest::newRow("confirmation declined")
        << "1.2.0" << 0x0103 << none << QByteArray() << false << Answers { QMessageBox::No }
        << QStringList { StartConfirmation } << Commands() << true;
    QTest::newRow("pending edits, first question declined")
        << "1.2.0" << 0x0103 << none << QByteArray() << true << Answers { QMessageBox::No }
        << QStringList { StartWithModifications } << Commands() << true;
    // Started, but the user keeps the recording logger connected.
    QTest::newRow("pending edits, disconnect declined")
        << "1.2.0" << 0x0103 << none << QByteArray() << true
        << Answers { QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No }
        << QStringList { StartWithModifications, StartConfirmation, DisconnectQuestion } << Commands { "Go", "a" }
        << true;
    QTest::newRow("button START and STOP only")
        << "1.2.0" << 0x0101 << none << QByteArray() << false << Answers { QMessageBox::Yes, QMessageBox::Ok }
        << QStringList { StartConfirmation, SoftwareStartDisabled } << Commands { "Go" } << true;
    QTest::newRow("policy query unanswered")
        << "1.2.0" << 0x0103 << SimulatorFaults::Kind::Silent << QByteArray("Go") << false
        << Answers { QMessageBox::Yes, QMessageBox::Ok } << QStringList { StartConfirmation, StartPolicyUnknown }
        << Commands { "Go" } << true;
    QTest::newRow("start refused") << "1.2.0" << 0x0103 << SimulatorFaults::Kind::Fail << QByteArray("a") << false
                                   << Answers { QMessageBox::Yes, QMessageBox::Ok }
                                   << QStringList { StartConfirmation, StartFailed } << Commands { "Go", "a" } << true;
}

void TestMainWindowStart::start()
{
    QFETCH(QString, firmware);
    QFETCH(int, policies);
    QFETCH(SimulatorFaults::Kind, fault);
    QFETCH(QByteArray, faultCommand);
    QFETCH(bool, edited);
    QFETCH(Answers, answers);
    QFETCH(QStringList, boxes);
    QFETCH(Commands, commands);
    QFETCH(bool, connected);
    fixture->lModel().firmwareVersion = firmware;
    fixture->lModel().policies = quint16(policies);
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    fixture->lFaultOn(fault, faultCommand);
    if (edited)
        fixture->lWidget<QLineEdit>("lineSender")->setText(QStringLiteral("Acme"));
    fixture->lSimulator().lClearCommandLog();

    for (const QMessageBox::StandardButton answer : answers)
        fixture->lAnswerer().lPress(answer);
    fixture->lClick("buttonStart");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(), boxes);
    const QStringList titles = fixture->lBoxTitles();
    QCOMPARE(titles.contains(QStringLiteral("Confirm")), boxes.contains(StartConfirmation));
    QCOMPARE(titles.contains(QStringLiteral("Starting logger")), boxes.contains(StartWithModifications));
    QCOMPARE(titles.contains(QStringLiteral("Software START is disabled")), boxes.contains(SoftwareStartDisabled));
    QCOMPARE(
        titles.contains(QStringLiteral("Error")), boxes.contains(StartFailed) || boxes.contains(StartPolicyUnknown));
    QCOMPARE(fixture->lSimulator().lCommandLog(), commands);

    const bool started = commands.contains("a") && fault == SimulatorFaults::Kind::None;
    QCOMPARE(fixture->lModel().state, started ? SimulatedLogger::kStateRecording : SimulatedLogger::kStateIdle);
    QCOMPARE(fixture->lWindow().lDeviceLink()->lIsConnected(), connected);
    QCOMPARE(fixture->lWidget<QPushButton>("buttonConnect")->text(),
        connected ? QStringLiteral("Dis&connect") : QStringLiteral("&Connect"));
}

QTEST_MAIN(TestMainWindowStart)
#include "tst_mainwindowstart.moc"

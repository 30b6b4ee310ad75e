#include "LoggerWindow.h"
#include "WorkflowTexts.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

// What the status bar says about the last action stays until the next action:
// looking through the menus does not wipe it.
class TestMainWindowStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failureStaysUntilTheNextAction();
    void connectKeepsTheReadFailure();
    void timeNewsKeepsAWorkflowFailure_data();
    void timeNewsKeepsAWorkflowFailure();

private:
    std::unique_ptr<LoggerWindow> fixture;
};

void TestMainWindowStatus::initTestCase()
{
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowStatus::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
}

void TestMainWindowStatus::cleanup()
{
    fixture.reset();
}

void TestMainWindowStatus::failureStaysUntilTheNextAction()
{
    MainWindow& window = fixture->lShow();
    QVERIFY(fixture->lConnect());
    // The battery query goes unanswered: the read fails and says so.
    fixture->lFaultOn(SimulatorFaults::Kind::Silent, "l");
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lClick("buttonRead");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    const QString failure = fixture->lStatus();
    QVERIFY(!failure.isEmpty());

    // Through both menus by keyboard, every entry passed over, and by mouse.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* file = window.findChild<QMenu*>(QStringLiteral("menuFile"));
    auto* help = window.findChild<QMenu*>(QStringLiteral("menuAbout"));
    QTest::keyClick(&window, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    for (int i = 0; i < file->actions().size(); ++i)
        QTest::keyClick(file, Qt::Key_Down);
    QTest::keyClick(file, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    for (int i = 0; i < help->actions().size(); ++i)
        QTest::keyClick(help, Qt::Key_Down);
    QTest::mouseMove(help, help->actionGeometry(help->actions().first()).center());
    QTest::keyClick(help, Qt::Key_Escape);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(fixture->lStatus(), failure);

    // The next action tells its own outcome.
    fixture->lClick("buttonConnect");
    QTRY_VERIFY(fixture->lStatus() != failure);
}

// Connected, but the read failed: the status bar says the read failed, not
// merely that the window is connected.
void TestMainWindowStatus::connectKeepsTheReadFailure()
{
    fixture->lShow();
    fixture->lFaultOn(SimulatorFaults::Kind::Silent, "l");
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    QVERIFY(fixture->lConnect());
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(), QStringList({ WorkflowTexts::ReadFailed, WorkflowTexts::ConnectedButFailed }));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Read failed. Please retry."));
    QCOMPARE(fixture->lWidget<QPushButton>("buttonConnect")->text(), QStringLiteral("Dis&connect"));
}

void TestMainWindowStatus::timeNewsKeepsAWorkflowFailure_data()
{
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QString>("status");

    QTest::newRow("after a failed read") << true << QStringLiteral("Read failed. Please retry.");
    QTest::newRow("after a read") << false << QStringLiteral("Successfully fetched time and date from 127.0.0.1.");
}

// The time server's answer comes whenever it comes; a failure the user has
// not acted on yet stays in the status bar.
void TestMainWindowStatus::timeNewsKeepsAWorkflowFailure()
{
    QFETCH(bool, readFails);
    QFETCH(QString, status);
    QVERIFY(fixture->lWriteConfig({ { "disabletime", "0" }, { "useserverpool", "0" } }));
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    if (readFails) {
        fixture->lFaultOn(SimulatorFaults::Kind::Silent, "l");
        fixture->lAnswerer().lPress(QMessageBox::Ok);
    }
    fixture->lClick("buttonRead");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    fixture->lFaultOn(SimulatorFaults::Kind::None, QByteArray());

    QVERIFY(fixture->lFetchReferenceTime());
    QCOMPARE(fixture->lStatus(), status);
}

QTEST_MAIN(TestMainWindowStatus)
#include "tst_mainwindowstatus.moc"

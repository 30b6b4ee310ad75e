#include "LoggerWindow.h"
#include "VelmoraInterface.h"
#include "WorkflowTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QtTest>

#include <memory>

using namespace WorkflowTexts;
using Commands = QList<QByteArray>;

namespace {
const QString Password = QStringLiteral("s3cret");
const QString UnlockTitle = QStringLiteral("Password protected device");

// Types a password into the unlock dialog and presses OK.
ModalAnswerer::Action enterPassword(const QString& password)
{
    return [password](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("linePassw"))->setText(password);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    };
}

ModalAnswerer::Action cancelDialog()
{
    return [](QWidget* dialog) {
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    };
}
}

// Connect and Disconnect through the main window's toggle button, against
// the simulated logger over a pseudo-terminal; the unlock of a
// password-protected logger on the way in.
class TestMainWindowConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noDeviceFound_data();
    void noDeviceFound();
    void connectThenDisconnect_data();
    void connectThenDisconnect();
    void lockedLogger_data();
    void lockedLogger();

private:
    void verifyDisconnected();

    std::unique_ptr<LoggerWindow> fixture;
};

void TestMainWindowConnect::initTestCase()
{
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowConnect::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
}

void TestMainWindowConnect::cleanup()
{
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

void TestMainWindowConnect::verifyDisconnected()
{
    QVERIFY(!fixture->lWindow().lDeviceLink()->lIsConnected());
    auto* button = fixture->lWidget<QPushButton>("buttonConnect");
    QCOMPARE(button->text(), QStringLiteral("&Connect"));
    QCOMPARE(button->toolTip(), QStringLiteral("Connect to device (Ctrl+K)"));
    for (const char* name : { "buttonRead", "buttonWrite", "buttonStart", "lineSender" })
        QVERIFY2(!fixture->lWidget<QWidget>(name)->isEnabled(), name);
}

void TestMainWindowConnect::noDeviceFound_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no port listed") << "none";
    QTest::newRow("port held by another program") << "held";
    QTest::newRow("port opens but does not identify") << "other device";
}

void TestMainWindowConnect::noDeviceFound()
{
    QFETCH(QString, situation);
    MainWindow& window = fixture->lShow();
    QSerialPort holder(fixture->lSimulator().lSlavePath());
    if (situation == QLatin1String("none"))
        window.lDeviceLink()->lSetPortLister([] { return SerialPortDescriptorList(); });
    else if (situation == QLatin1String("held"))
        QVERIFY(holder.open(QIODevice::ReadWrite));
    else
        fixture->lModel().deviceName = QStringLiteral("Other USB");

    fixture->lAnswerer().lPress(QMessageBox::Ok);
    QVERIFY(!fixture->lConnect());
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Notice" });
    QCOMPARE(fixture->lBoxTexts(), QStringList { NoDevice });
    verifyDisconnected();
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), QStringLiteral(" - "));

    // Told that there is no logger, the user may use the port elsewhere.
    holder.close();
    QVERIFY(holder.open(QIODevice::ReadWrite));
}

void TestMainWindowConnect::connectThenDisconnect_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question expected
    QTest::addColumn<bool>("disconnects");

    QTest::newRow("nothing edited") << false << QMessageBox::NoButton << true;
    QTest::newRow("pending edits, answer No") << true << QMessageBox::No << false;
    QTest::newRow("pending edits, answer Yes") << true << QMessageBox::Yes << true;
}

void TestMainWindowConnect::connectThenDisconnect()
{
    QFETCH(bool, edited);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, disconnects);
    MainWindow& window = fixture->lShow();
    const QSharedPointer<VelmoraInterface> link = window.lDeviceLink();

    QVERIFY(fixture->lConnect());
    QVERIFY(fixture->lBoxTitles().isEmpty());
    const QString portName = link->lPortName();
    QVERIFY2(fixture->lSimulator().lSlavePath().endsWith(portName), qPrintable(portName));
    auto* button = fixture->lWidget<QPushButton>("buttonConnect");
    QCOMPARE(button->text(), QStringLiteral("Dis&connect"));
    QCOMPARE(button->toolTip(), QStringLiteral("Disconnect from device (Ctrl+K)"));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Connected to device on ") + portName);
    QCOMPARE(window.windowTitle(), TitleBase);
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), fixture->lModel().serialNumber);
    QVERIFY(fixture->lWidget<QPushButton>("buttonWrite")->isEnabled());

    if (edited)
        QTest::keyClicks(fixture->lWidget<QLineEdit>("lineSender"), QStringLiteral("Acme"));
    if (answer != QMessageBox::NoButton)
        fixture->lAnswerer().lPress(answer);
    fixture->lClick("buttonConnect");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), answer != QMessageBox::NoButton ? QStringList { "Disconnecting" } : QStringList());
    if (answer != QMessageBox::NoButton)
        QCOMPARE(fixture->lBoxTexts(), QStringList { DisconnectQuestion });

    if (!disconnects) {
        QVERIFY(link->lIsConnected());
        QCOMPARE(button->text(), QStringLiteral("Dis&connect"));
        QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), QStringLiteral("Acme"));
        QCOMPARE(window.windowTitle(), TitleBase + QLatin1Char('*'));
        return;
    }
    verifyDisconnected();
    QCOMPARE(fixture->lStatus(), QStringLiteral("Disconnected from ") + portName);
    QCOMPARE(window.windowTitle(), TitleBase);
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), QString());
    // The logger's clock stops with the link: its label stays empty.
    QCOMPARE(fixture->lWidget<QLabel>("labelDateTime")->text(), QStringLiteral(" - "));
    QTest::qWait(1200);
    QCOMPARE(fixture->lWidget<QLabel>("labelDateTime")->text(), QStringLiteral(" - "));
}

void TestMainWindowConnect::lockedLogger_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("passwords"); // empty: the dialog is cancelled
    QTest::addColumn<bool>("vanishOnUnlock");
    QTest::addColumn<QStringList>("boxes"); // the texts of the boxes over the dialog
    QTest::addColumn<bool>("connected");

    QTest::newRow("three wrong passwords, then the right one")
        << 2 << QStringList { "guess1", "guess2", "guess3", Password } << false
        << QStringList { IncorrectPassword, IncorrectPassword, IncorrectPassword } << true;
    QTest::newRow("unlocked in the FINISHED state")
        << 16 << QStringList { Password } << false << QStringList() << false;
    QTest::newRow("unlock cancelled") << 2 << QStringList() << false << QStringList() << false;
    QTest::newRow("link fails while unlocking")
        << 2 << QStringList { Password } << true << QStringList { UnlockFailed } << false;
}

void TestMainWindowConnect::lockedLogger()
{
    QFETCH(int, state);
    QFETCH(QStringList, passwords);
    QFETCH(bool, vanishOnUnlock);
    QFETCH(QStringList, boxes);
    QFETCH(bool, connected);
    fixture->lModel().password = Password;
    fixture->lModel().locked = true;
    fixture->lModel().state = state;
    fixture->lModel().texts[0] = QStringLiteral("Norvale Labs");
    if (vanishOnUnlock)
        fixture->lVanishOn("?");
    fixture->lShow();

    ModalAnswerer& answerer = fixture->lAnswerer();
    QStringList expectedTitles;
    if (passwords.isEmpty()) {
        answerer.lHandle("PasswordDialog", cancelDialog());
        expectedTitles << UnlockTitle;
    }
    for (const QString& password : passwords) {
        answerer.lHandle("PasswordDialog", enterPassword(password));
        expectedTitles << UnlockTitle;
        if (password != Password || vanishOnUnlock) {
            answerer.lPress(QMessageBox::Ok);
            expectedTitles << QStringLiteral("Unlock device");
        }
    }
    QCOMPARE(fixture->lConnect(), connected);
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), expectedTitles);
    QStringList texts = fixture->lBoxTexts();
    texts.removeAll(QString());
    QCOMPARE(texts, boxes);

    const Commands log = fixture->lSimulator().lCommandLog();
    if (connected) {
        QVERIFY(!fixture->lModel().locked);
        QCOMPARE(fixture->lStatus().left(23), QStringLiteral("Connected to device on "));
        QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), QStringLiteral("Norvale Labs"));
        QVERIFY(log.contains("l"));
        return;
    }
    verifyDisconnected();
    // Nothing beyond the unlock was asked.
    QVERIFY2(!log.contains("e"), qPrintable(QString::number(log.size())));
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), QStringLiteral(" - "));
}

QTEST_MAIN(TestMainWindowConnect)
#include "tst_mainwindowconnect.moc"

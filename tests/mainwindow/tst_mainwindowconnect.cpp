/*
 * Runs the connection's life cycle through the main window: connecting, unlocking, disconnecting,
 * losing the logger and getting it back. A LoggerWindow fixture joins the window, the simulated
 * logger with its changeable model, and the queue of answers for modal boxes. A test typically
 * sets up the model, queues its answers, clicks a button or replugs the logger, and then compares
 * box titles and texts, widgets and the simulator's command log. Answers must be queued before the
 * step that opens the box, as the box blocks that step. A fresh fixture is made for each data row,
 * and cleanup() fails the row if a box appeared that nobody expected.
 */
#include "LoggerWindow.h"
#include "WorkflowTexts.h"
#include "device/VelmoraInterface.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QtTest>

#include <memory>

using namespace WorkflowTexts;
using Commands = QList<QByteArray>;
using Answers = QList<QMessageBox::StandardButton>;
// Needed to use a list of answers as a column of a data table.
Q_DECLARE_METATYPE(Answers)

namespace {
// Serves both as the model's password and as the right entry in the dialog, so any other text
// counts as a wrong password.
const QString Password = QStringLiteral("s3cret");
const QString UnlockTitle = QStringLiteral("Password protected device");

// Types a password into the unlock dialog and presses OK.
ModalAnswerer::Action enterPassword(const QString& password)
{
    // The password is captured by value, because the action runs later, when the dialog opens and
    // this function has long returned.
    return [password](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("linePassw"))->setText(password);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    };
}

// The counterpart of enterPassword(): leaves the dialog without sending a password.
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
    void unplugWhileConnected_data();
    void unplugWhileConnected();
    void unplugDuringWorkflow_data();
    void unplugDuringWorkflow();
    void connectWhileTheLoggerIsAway();
    void comesBackLocked_data();
    void comesBackLocked();

private:
    // A failed check in these helpers ends only the helper; the calling test continues, although
    // it is already marked as failed.
    void verifyDisconnected();
    // Connected, with the sender edited if asked; then the logger is pulled out.
    void connectAndUnplug(bool edited);
    void verifyShownAsLost(const QString& sender);

    // Rebuilt by init() for each row, so a changed model, a queued answer or a vanished logger
    // does not carry over.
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

// Collects the boxes that no test had prepared for, so an extra message fails the row even when
// its own checks passed.
void TestMainWindowConnect::cleanup()
{
    // Copied before the reset below, since the record belongs to the fixture.
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    // Torn down before the check: a failing QVERIFY2 returns at once and would otherwise leave the
    // window and the simulator alive.
    fixture.reset();
    // value(0) gives a default entry for an empty list, so the message can be put together even
    // when there is nothing to report.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

// The state after a deliberate disconnect or a failed connect: the button offers Connect again,
// and both the workflows and the input are locked.
void TestMainWindowConnect::verifyDisconnected()
{
    QVERIFY(!fixture->lWindow().lDeviceLink()->lIsConnected());
    auto* button = fixture->lWidget<QPushButton>("buttonConnect");
    // The ampersand marks the mnemonic and is part of the button's text, so it has to be in the
    // comparison.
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

// Three different causes must end alike: one notice with the same text, a disconnected window and
// empty panels.
void TestMainWindowConnect::noDeviceFound()
{
    QFETCH(QString, situation);
    MainWindow& window = fixture->lShow();
    // Just constructed here; it is opened in the "held" row, where QSerialPort's exclusive access
    // keeps the window from opening the port.
    QSerialPort holder(fixture->lSimulator().lSlavePath());
    if (situation == QLatin1String("none"))
        window.lDeviceLink()->lSetPortLister([] { return SerialPortDescriptorList(); });
    else if (situation == QLatin1String("held"))
        QVERIFY(holder.open(QIODevice::ReadWrite));
    else
        fixture->lModel().deviceName = QStringLiteral("Other USB");

    fixture->lAnswerer().lPress(QMessageBox::Ok);
    // Returns false when no connection came about. The notice was answered by the OK queued on the
    // line above.
    QVERIFY(!fixture->lConnect());
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Notice" });
    QCOMPARE(fixture->lBoxTexts(), QStringList { NoDevice });
    verifyDisconnected();
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), QStringLiteral(" - "));

    // Told that there is no logger, the user may use the port elsewhere.
    holder.close();
    // Opening succeeds only if the window has let go of the port. The close() before it matters
    // for the "held" row, where this same object still has the port open.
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

// The toggle button first connects and then disconnects. Pending edits bring up a question in
// between, and answering No must leave the link, the typed text and the title mark as they were.
void TestMainWindowConnect::connectThenDisconnect()
{
    QFETCH(bool, edited);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, disconnects);
    MainWindow& window = fixture->lShow();
    const QSharedPointer<VelmoraInterface> link = window.lDeviceLink();

    QVERIFY(fixture->lConnect());
    QVERIFY(fixture->lBoxTitles().isEmpty());
    // Kept now, because the status text after disconnecting names the port as well. The link
    // reports a short name, so it is compared with the end of the simulator's path.
    const QString portName = link->lPortName();
    QVERIFY2(fixture->lSimulator().lSlavePath().endsWith(portName), qPrintable(portName));
    auto* button = fixture->lWidget<QPushButton>("buttonConnect");
    QCOMPARE(button->text(), QStringLiteral("Dis&connect"));
    QCOMPARE(button->toolTip(), QStringLiteral("Disconnect from device (Ctrl+K)"));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Connected to device on ") + portName);
    // Filling the panels with the logger's data must not count as an edit.
    QCOMPARE(window.windowTitle(), TitleBase);
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), fixture->lModel().serialNumber);
    QVERIFY(fixture->lWidget<QPushButton>("buttonWrite")->isEnabled());

    if (edited)
        QTest::keyClicks(fixture->lWidget<QLineEdit>("lineSender"), QStringLiteral("Acme"));
    if (answer != QMessageBox::NoButton)
        fixture->lAnswerer().lPress(answer);
    fixture->lClick("buttonConnect");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    // Without edits the list must be empty, so a needless question fails here.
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
    // Disconnecting clears what was typed, which is why the question is asked first.
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), QString());
    // The logger's clock stops with the link: its label stays empty.
    QCOMPARE(fixture->lWidget<QLabel>("labelDateTime")->text(), QStringLiteral(" - "));
    // Waits longer than a second, so that a clock still ticking once a second would have
    // overwritten the label by the next check.
    QTest::qWait(1200);
    QCOMPARE(fixture->lWidget<QLabel>("labelDateTime")->text(), QStringLiteral(" - "));
}

void TestMainWindowConnect::lockedLogger_data()
{
    QTest::addColumn<int>("state");
    // The dialog opens once for each entry, in this order.
    QTest::addColumn<QStringList>("passwords"); // empty: the dialog is cancelled
    QTest::addColumn<bool>("vanishOnUnlock");
    // Holds message box texts only; the password dialogs are counted through the titles.
    QTest::addColumn<QStringList>("boxes"); // the texts of the boxes over the dialog
    QTest::addColumn<bool>("connected");

    // Gives four dialogs and three error boxes: a wrong password brings the dialog back, and three
    // failures do not end the attempt.
    QTest::newRow("three wrong passwords, then the right one")
        << 2 << QStringList { "guess1", "guess2", "guess3", Password } << false
        << QStringList { IncorrectPassword, IncorrectPassword, IncorrectPassword } << true;
    // The password is accepted without an error box, and still no connection results.
    QTest::newRow("unlocked in the FINISHED state")
        << 16 << QStringList { Password } << false << QStringList() << false;
    QTest::newRow("unlock cancelled") << 2 << QStringList() << false << QStringList() << false;
    QTest::newRow("link fails while unlocking")
        << 2 << QStringList { Password } << true << QStringList { UnlockFailed } << false;
}

// Builds the expected sequence of dialogs and boxes from the row while queueing the answers, then
// checks that connecting went through exactly that sequence.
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
    // The unlock command begins with "?", so the logger disappears at the moment the password is
    // sent.
    if (vanishOnUnlock)
        fixture->lVanishOn("?");
    fixture->lShow();

    ModalAnswerer& answerer = fixture->lAnswerer();
    QStringList expectedTitles;
    if (passwords.isEmpty()) {
        answerer.lHandle("PasswordDialog", cancelDialog());
        expectedTitles << UnlockTitle;
    }
    // A dialog is followed by an "Unlock device" box if the password is wrong or the link fails.
    // With three wrong passwords and the right one this gives seven titles: three pairs of dialog
    // and box, then one last dialog.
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
    // Dialogs without a message text leave an empty string in the list; dropping those leaves the
    // texts of the boxes.
    texts.removeAll(QString());
    QCOMPARE(texts, boxes);

    // A copy, so the checks below still see the commands of the connect after the simulator's log
    // is cleared.
    const Commands log = fixture->lSimulator().lCommandLog();
    if (connected) {
        QVERIFY(!fixture->lModel().locked);
        // Compares the first 23 characters, the length of the fixed part, because the port name
        // behind it varies.
        QCOMPARE(fixture->lStatus().left(23), QStringLiteral("Connected to device on "));
        QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), QStringLiteral("Norvale Labs"));
        QVERIFY(log.contains("l"));
        // The password cannot be read back: the one that unlocked the logger is
        // kept, and a Write sends it again instead of removing it.
        fixture->lSimulator().lClearCommandLog();
        fixture->lClick("buttonWrite");
        QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified"));
        // The write sends the password after a "!". The log was cleared before the click, so this
        // entry belongs to the write and not to the unlock.
        QVERIFY(fixture->lSimulator().lCommandLog().contains("!" + Password.toUtf8()));
        QCOMPARE(fixture->lModel().password, Password);
        return;
    }
    // Reached by the FINISHED, cancelled and failed rows: they must all look like an ordinary
    // disconnected window.
    verifyDisconnected();
    // Nothing beyond the unlock was asked.
    QVERIFY2(!log.contains("e"), qPrintable(QString::number(log.size())));
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), QStringLiteral(" - "));
}

void TestMainWindowConnect::connectAndUnplug(bool edited)
{
    // Set before connecting, so that the connect reads it into the sender line.
    fixture->lModel().texts[0] = QStringLiteral("Norvale Labs");
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    // setText() replaces the text that was read; typed keys would be added to it.
    if (edited)
        fixture->lWidget<QLineEdit>("lineSender")->setText(QStringLiteral("Acme"));
    fixture->lSimulator().lVanish();
    // The loss is noticed through the event loop. Waiting for the status text means that callers
    // start from a window that already knows about it.
    QTRY_COMPARE(fixture->lStatus(), LoggerDisconnected);
}

// At once, without any action: said in the status bar and the panel, nothing
// can be sent, and what the user typed stays.
void TestMainWindowConnect::verifyShownAsLost(const QString& sender)
{
    // Differs from verifyDisconnected() in that the panels keep their contents and a notice stays
    // visible, because the logger may come back.
    QCOMPARE(fixture->lStatus(), LoggerDisconnected);
    QCOMPARE(fixture->lWidget<QLabel>("labelDeviceState")->text(), LoggerDisconnected);
    QVERIFY(fixture->lWidget<QLabel>("labelDeviceNotice")->isVisible());
    QVERIFY(!fixture->lWindow().lDeviceLink()->lIsConnected());
    QCOMPARE(fixture->lWidget<QPushButton>("buttonConnect")->text(), QStringLiteral("&Connect"));
    // A manual connect must remain possible while the window waits.
    QVERIFY(fixture->lWidget<QPushButton>("buttonConnect")->isEnabled());
    for (const char* name : { "buttonRead", "buttonWrite", "buttonStart", "lineSender", "comboSampling" })
        QVERIFY2(!fixture->lWidget<QWidget>(name)->isEnabled(), name);
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), sender);
}

// A returning logger is recognised by its serial number. The same one leads to a question even
// without edits; a different one leads to a question only if edits would be lost.
void TestMainWindowConnect::unplugWhileConnected_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("sameLogger");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question expected
    QTest::addColumn<QString>("sender"); // shown at the end
    QTest::addColumn<bool>("connected");

    using B = QMessageBox;
    QTest::newRow("the same logger, reconnected") << true << true << B::Yes << "Acme" << true;
    // Declining leaves the window in the lost state with the edits still shown, although the
    // logger is attached.
    QTest::newRow("the same logger, left alone") << true << true << B::No << "Acme" << false;
    QTest::newRow("the same logger, nothing edited") << false << true << B::Yes << "Norvale Labs" << true;
    QTest::newRow("another logger, the edits given up") << true << false << B::Yes << "Other Labs" << true;
    QTest::newRow("another logger, the edits kept") << true << false << B::No << "Acme" << false;
    // There is nothing to lose here, so no box may appear; cleanup() would report one.
    QTest::newRow("another logger, nothing edited: read at once")
        << false << false << B::NoButton << "Other Labs" << true;
}

void TestMainWindowConnect::unplugWhileConnected()
{
    QFETCH(bool, edited);
    QFETCH(bool, sameLogger);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, sender);
    QFETCH(bool, connected);
    connectAndUnplug(edited);
    // What the sender line shows at the moment of the loss: the edit if there was one, otherwise
    // the text read from the logger.
    const QString before = edited ? QStringLiteral("Acme") : QStringLiteral("Norvale Labs");
    verifyShownAsLost(before);
    QCOMPARE(fixture->lWindow().windowTitle(), edited ? TitleBase + QLatin1Char('*') : TitleBase);
    // The window looks for the logger while it is away and finds nothing.
    QTest::qWait(1500);
    // A failed search in the background must stay silent, unlike a connect asked for by the user.
    QVERIFY(fixture->lBoxTitles().isEmpty());

    const QString serial = sameLogger ? fixture->lModel().serialNumber : QStringLiteral("VM2026000999");
    // Copied before the model is changed below, because the question about another logger names
    // both serials.
    const QString lostSerial = fixture->lModel().serialNumber;
    if (!sameLogger) {
        fixture->lModel().serialNumber = serial;
        fixture->lModel().texts[0] = QStringLiteral("Other Labs");
    }
    // Queued ahead of the replug, as the question appears by itself and not after a click.
    if (answer != QMessageBox::NoButton)
        fixture->lAnswerer().lPress(answer);
    QVERIFY(fixture->lSimulator().lReplug());
    if (answer != QMessageBox::NoButton) {
        QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
        const QString text = sameLogger ? attachedAgain(serial) : otherLoggerAttached(serial, lostSerial);
        QCOMPARE(fixture->lBoxTexts(), QStringList { text });
    }
    // Reconnecting goes on in the event loop, so the state is polled until it matches.
    QTRY_COMPARE(fixture->lWindow().lDeviceLink()->lIsConnected(), connected);
    if (!connected) {
        verifyShownAsLost(sender);
        return;
    }
    // An open link is not enough: the button is enabled again once the window is ready for use,
    // and the panels are compared after that.
    QTRY_VERIFY(fixture->lWidget<QPushButton>("buttonWrite")->isEnabled());
    QCOMPARE(fixture->lWidget<QPushButton>("buttonConnect")->text(), QStringLiteral("Dis&connect"));
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), sender);
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), serial);
    QCOMPARE(fixture->lWidget<QLabel>("labelDeviceState")->text(), QStringLiteral("Idle"));
    QVERIFY(!fixture->lWidget<QLabel>("labelDeviceNotice")->isVisible());
    // Resuming means the same logger and the answer Yes. Only then do the edits survive, and with
    // them the asterisk: with another logger and Yes, the panels are read anew and the title is
    // plain.
    const bool resumed = sameLogger && answer == QMessageBox::Yes;
    QCOMPARE(fixture->lWindow().windowTitle(), resumed && edited ? TitleBase + QLatin1Char('*') : TitleBase);
    // Both texts are cut to 19 characters so that one comparison serves the two cases and leaves
    // out the varying end.
    QCOMPARE(fixture->lStatus().left(19),
        resumed ? QStringLiteral("Reconnected to devi") : QStringLiteral("Connected to device"));
}

void TestMainWindowConnect::unplugDuringWorkflow_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<Answers>("answers"); // the workflow's questions
    // The command on whose arrival the logger disappears, which places the loss in the middle of
    // the workflow.
    QTest::addColumn<QByteArray>("pulledOutOn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("editsKept");

    using B = QMessageBox;
    // The read replaces the panels, so what is left of a broken read belongs to neither the user
    // nor the logger and is cleared.
    QTest::newRow("read: the panels are emptied")
        << QByteArray("buttonRead") << Answers({ B::Yes }) << QByteArray("Gd") << DisconnectedDuringRead << false;
    // The write asks nothing, so the only box is the final message.
    QTest::newRow("write: the edits stay")
        << QByteArray("buttonWrite") << Answers() << QByteArray("Sd") << DisconnectedDuringWrite << true;
    // Two questions come before the start, so the box texts number three with the final message.
    QTest::newRow("start: the edits stay") << QByteArray("buttonStart") << Answers({ B::Yes, B::Yes })
                                           << QByteArray("a") << DisconnectedDuringStart << true;
}

// The workflow ends naming the cause, not advising the slow reply window;
// once the logger is back the window carries on with it.
void TestMainWindowConnect::unplugDuringWorkflow()
{
    QFETCH(QByteArray, button);
    QFETCH(Answers, answers);
    QFETCH(QByteArray, pulledOutOn);
    QFETCH(QString, message);
    QFETCH(bool, editsKept);
    fixture->lModel().texts[0] = QStringLiteral("Norvale Labs");
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    // An edit made after connecting; whether it survives is what separates the rows.
    fixture->lWidget<QLineEdit>("lineSender")->setText(QStringLiteral("Acme"));
    // Set up after the connect, so that the connect's own commands cannot set it off.
    fixture->lVanishOn(pulledOutOn);

    for (const QMessageBox::StandardButton answer : answers)
        fixture->lAnswerer().lPress(answer);
    // Closes the message that ends the workflow, after the questions queued above.
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lClick(button.constData());
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts().last(), message);
    // One message on top of the questions: a broken workflow must not report the same loss twice.
    QCOMPARE(fixture->lBoxTexts().size(), answers.size() + 1);
    QVERIFY(!fixture->lProgressDialog());
    verifyShownAsLost(editsKept ? QStringLiteral("Acme") : QString());
    QCOMPARE(fixture->lWindow().windowTitle(), editsKept ? TitleBase + QLatin1Char('*') : TitleBase);
    if (!editsKept)
        QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), QStringLiteral(" - "));
    // Being cut off must not leave the logger started, not even in the start row.
    QCOMPARE(fixture->lModel().state, SimulatedLogger::kStateIdle);

    // Back: the same logger is offered with the edits; a half-read one is read again.
    const int before = fixture->lAnswerer().lAnsweredCount();
    if (editsKept)
        fixture->lAnswerer().lPress(QMessageBox::Yes);
    // Drops the simulator's connections to the fixture, so that the disappearance set up above
    // does not happen again. This has to precede the replug, because the new read and the final
    // write may send the same command.
    fixture->lSimulator().disconnect(fixture.get());
    QVERIFY(fixture->lSimulator().lReplug());
    QTRY_VERIFY(fixture->lWidget<QPushButton>("buttonWrite")->isEnabled());
    // One more answer if edits are offered back, none if the logger is simply read again.
    QCOMPARE(fixture->lAnswerer().lAnsweredCount(), before + (editsKept ? 1 : 0));
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(),
        editsKept ? QStringLiteral("Acme") : QStringLiteral("Norvale Labs"));
    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), VerifiedWithoutPassword);
    // Shows that the window really works with the returned logger: the kept edit arrives in it,
    // while after a broken read its own text is written back.
    QCOMPARE(fixture->lModel().texts[0], editsKept ? QStringLiteral("Acme") : QStringLiteral("Norvale Labs"));
}

// A connect that fails during the absence must not end the watch for the lost logger or touch the
// edits.
void TestMainWindowConnect::connectWhileTheLoggerIsAway()
{
    connectAndUnplug(true);
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lClick("buttonConnect");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    // The user asked for this attempt, so it gets the usual notice.
    QCOMPARE(fixture->lBoxTexts(), QStringList { NoDevice });
    verifyShownAsLost(QStringLiteral("Acme"));

    // Still watched for: back, it is offered again.
    fixture->lAnswerer().lPress(QMessageBox::Yes);
    QVERIFY(fixture->lSimulator().lReplug());
    QTRY_VERIFY(fixture->lWindow().lDeviceLink()->lIsConnected());
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    // The texts pile up over the test: the notice from the failed connect comes first, the offer
    // last.
    QCOMPARE(fixture->lBoxTexts().last(), attachedAgain(fixture->lModel().serialNumber));
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), QStringLiteral("Acme"));
}

void TestMainWindowConnect::comesBackLocked_data()
{
    QTest::addColumn<bool>("sameLogger");
    QTest::addColumn<QMessageBox::StandardButton>("unlock"); // the answer to the locked logger's question
    // Has a meaning only if the question was answered with Yes; otherwise no dialog opens.
    QTest::addColumn<bool>("passwordGiven"); // in the unlock dialog; else cancelled
    QTest::addColumn<QString>("sender"); // shown at the end
    QTest::addColumn<bool>("connected");

    using B = QMessageBox;
    QTest::newRow("the same logger, unlocked: the edits kept") << true << B::Yes << true << "Acme" << true;
    // Takes two questions: first whether to unlock, then, with the serial known, whether to give
    // up the edits for the other logger.
    QTest::newRow("another logger, unlocked: read as another") << false << B::Yes << true << "Other Labs" << true;
    QTest::newRow("the unlock cancelled: still away, the edits kept") << true << B::Yes << false << "Acme" << false;
    QTest::newRow("left locked: still away, the edits kept") << true << B::No << false << "Acme" << false;
}

// Unplugged while unlocked, it comes back locked and keeps its serial to
// itself: the window offers to unlock it, and then its serial tells whether
// the edits belong to it.
void TestMainWindowConnect::comesBackLocked()
{
    QFETCH(bool, sameLogger);
    QFETCH(QMessageBox::StandardButton, unlock);
    QFETCH(bool, passwordGiven);
    QFETCH(QString, sender);
    QFETCH(bool, connected);
    // The model has a password but is not locked yet, so the first connect runs without an unlock
    // dialog.
    fixture->lModel().password = Password;
    connectAndUnplug(true);
    verifyShownAsLost(QStringLiteral("Acme"));
    const QString lostSerial = fixture->lModel().serialNumber;
    const QString otherSerial = QStringLiteral("VM2026000999");
    // Locked after the loss was noticed and before the replug, so the window meets a logger that
    // it can no longer identify.
    fixture->lModel().locked = true;
    if (!sameLogger) {
        fixture->lModel().serialNumber = otherSerial;
        fixture->lModel().texts[0] = QStringLiteral("Other Labs");
    }

    ModalAnswerer& answerer = fixture->lAnswerer();
    // The expected texts start with the lock question in every row, since the serial, and with it
    // the other question, comes after the unlock.
    QStringList texts { LockedLoggerAttached };
    answerer.lPress(unlock);
    if (unlock == QMessageBox::Yes)
        answerer.lHandle("PasswordDialog", passwordGiven ? enterPassword(Password) : cancelDialog());
    if (!sameLogger) {
        answerer.lPress(QMessageBox::Yes);
        texts << otherLoggerAttached(otherSerial, lostSerial);
    }
    // From here on the log holds just what the returned logger was sent.
    fixture->lSimulator().lClearCommandLog();
    QVERIFY(fixture->lSimulator().lReplug());
    QTRY_VERIFY(answerer.lAllAnswered());
    QStringList shown = fixture->lBoxTexts();
    // The password dialog has no message text and leaves an empty entry, which is not part of the
    // expected texts.
    shown.removeAll(QString());
    QCOMPARE(shown, texts);
    QCOMPARE(fixture->lBoxTitles().first(), QStringLiteral("Locked logger attached"));
    // Nothing but its unlock was asked of it while it was locked.
    const Commands log = fixture->lSimulator().lCommandLog();
    // Gives -1 if no password was sent, and then the whole log is searched. Otherwise the search
    // covers the entries before the unlock: with the password at index 2, entries 0 and 1 must not
    // be "e".
    const int unlocked = log.indexOf("?" + Password.toUtf8());
    QVERIFY(!log.mid(0, unlocked < 0 ? log.size() : unlocked).contains("e"));

    QTRY_COMPARE(fixture->lWindow().lDeviceLink()->lIsConnected(), connected);
    if (!connected) {
        verifyShownAsLost(sender);
        // Neither cancelling nor answering No may change the logger.
        QVERIFY(fixture->lModel().locked);
        return;
    }
    QTRY_VERIFY(fixture->lWidget<QPushButton>("buttonWrite")->isEnabled());
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), sender);
    QCOMPARE(fixture->lWidget<QLabel>("labelSerial")->text(), sameLogger ? lostSerial : otherSerial);
    // The edits belong to the lost logger, so the pending mark returns with that one and not with
    // another.
    QCOMPARE(fixture->lWindow().windowTitle(), sameLogger ? TitleBase + QLatin1Char('*') : TitleBase);
    QCOMPARE(fixture->lStatus().left(19),
        sameLogger ? QStringLiteral("Reconnected to devi") : QStringLiteral("Connected to device"));
    // The password that unlocked it goes out again with the next write instead of being removed.
    fixture->lSimulator().lClearCommandLog();
    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified"));
    QVERIFY(fixture->lSimulator().lCommandLog().contains("!" + Password.toUtf8()));
    QCOMPARE(fixture->lModel().password, Password);
    // For the same logger this is the edit that outlived the unplugging; for another one it is
    // that logger's own text, unchanged.
    QCOMPARE(fixture->lModel().texts[0], sender);
}

QTEST_MAIN(TestMainWindowConnect)
#include "tst_mainwindowconnect.moc"

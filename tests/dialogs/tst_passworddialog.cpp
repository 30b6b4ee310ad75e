/*
 * Runs the unlock dialog against a simulated logger that starts out locked, and checks its labels,
 * its password tries and what it does when the link breaks. init() makes a new simulator, link and
 * dialog for every test row, and connectLink() then joins link and simulator and empties the
 * command log, so that a test can compare the exact commands that follow. Showing the dialog is
 * what makes it read the logger. Modal windows block the caller, so a test queues its answers in a
 * ModalAnswerer before it opens the first one.
 */
#include "LoggerSimulator.h"
#include "ModalAnswerer.h"
#include "TestReplyWindow.h"
#include "device/ReadSequence.h"
#include "device/VelmoraInterface.h"
#include "dialogs/PasswordDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using Commands = QList<QByteArray>;

namespace {
// All lower case, so that the try with "S3CRET" differs from it in nothing but case.
const QString Password = QStringLiteral("s3cret");
const QString IdleText
    = QStringLiteral("The device is in the IDLE state.\nAfter unlocking, it will be configurable with this tool.");
const QString FinishedText = QStringLiteral(
    "The device is in the FINISHED state.\nAfter unlocking, the measurement reports will become available.");

// Searches all descendants by object name, which ties these tests to the names and types of the
// dialog's widgets. An unknown name, or a widget of another type, gives null, and the warning
// tells which one was wanted.
template <typename T> T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning() << "no widget" << name;
    return widget;
}

// Types a password into the dialog and presses OK.
ModalAnswerer::Action enter(const QString& password, QStringList* fieldsFound = nullptr)
{
    // Everything is captured by value because the action runs later, once the dialog is open. For
    // fieldsFound that copies the pointer alone, so the caller's list has to live until the
    // answers are done.
    return [=](QWidget* dialog) {
        auto* field = child<QLineEdit>(dialog, "linePassw");
        // The old text is noted before it is overwritten, which shows what the dialog itself left
        // in the field.
        if (fieldsFound)
            fieldsFound->append(field->text());
        field->setText(password);
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
}
}

// The unlock dialog against a locked simulated logger over a pseudo-terminal.
class TestPasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wrongPasswordsThenTheRightOne_data();
    void wrongPasswordsThenTheRightOne();
    void labels_data();
    void labels();
    void labelsKeptWhenTheLinkFailsWhileShowing();
    void linkFailureWhileUnlocking();
    void moreAndLess();

private:
    void connectLink();

    std::unique_ptr<LoggerSimulator> simulator;
    QSharedPointer<VelmoraInterface> link;
    std::unique_ptr<PasswordDialog> dialog;
};

void TestPasswordDialog::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    simulator->lModel().password = Password;
    simulator->lModel().locked = true;
    // The first three are the sender, recipient and information texts. The blanks around the first
    // one are expected to be gone from the label.
    simulator->lModel().texts = QStringList { "  Norvale Labs ", "Clinic 7", "Keep cold", "Air", "BC-42" };
    link = QSharedPointer<VelmoraInterface>::create();
    link->lSetReplyWindowForTests(TestReplyWindow::Ms);
    dialog = std::make_unique<PasswordDialog>();
    dialog->lSetInterface(link);
}

void TestPasswordDialog::cleanup()
{
    // Users go before what they use: the dialog shares the link, and the link talks to the
    // simulator's terminal. Resetting the link first would drop just this reference and leave the
    // dialog holding the other.
    dialog.reset();
    link.reset();
    simulator.reset();
}

void TestPasswordDialog::connectLink()
{
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    // Connecting already sends a command of its own. Dropping it here lets the expected logs begin
    // with what the test itself causes.
    simulator->lClearCommandLog();
}

void TestPasswordDialog::wrongPasswordsThenTheRightOne_data()
{
    // Both rows go through the same tries. The state decides what lPrepare() returns after
    // unlocking, and thereby whether a full read follows.
    QTest::addColumn<int>("state");
    QTest::addColumn<ReadSequence::Access>("access");

    QTest::newRow("IDLE: the read goes on") << 2 << ReadSequence::Access::Open;
    QTest::newRow("FINISHED: the logger is left to show its reports") << 16 << ReadSequence::Access::Finished;
}

void TestPasswordDialog::wrongPasswordsThenTheRightOne()
{
    QFETCH(int, state);
    QFETCH(ReadSequence::Access, access);
    simulator->lModel().state = state;
    connectLink();

    // An empty password is sent too: the logger judges it, not the dialog.
    const QStringList wrong = { QString(), QStringLiteral("guess"), QStringLiteral("S3CRET") };
    QStringList fieldsFound;
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    // A wrong password brings up two windows, the dialog and then the message box, and the answers
    // are queued in that order. Three wrong tries and the right one make 3 * 2 + 1 = 7 answers.
    for (const QString& password : wrong) {
        answerer.lHandle("PasswordDialog", enter(password, &fieldsFound));
        answerer.lPress(QMessageBox::Ok);
    }
    answerer.lHandle("PasswordDialog", enter(Password, &fieldsFound));

    ReadSequence read(*link);
    // Runs inside lPrepare() when the logger turns out to be locked. The sequence learns the
    // outcome from the returned pair, not from the dialog's result code.
    read.lSetUnlockHandler([this] {
        dialog->exec();
        return ReadSequence::UnlockResult { dialog->lIsUnlocked(), dialog->lDeviceState() };
    });
    QCOMPARE(read.lPrepare(), access);

    QVERIFY(answerer.lAllAnswered());
    QVERIFY(answerer.lUnexpected().isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(dialog->lIsUnlocked());
    QCOMPARE(dialog->lDeviceState(), state);
    // With the dialog's own title taken out, the message boxes remain: one for every wrong
    // password and none for the right one.
    QStringList boxTitles = answerer.lTitles();
    boxTitles.removeAll(QStringLiteral("Password protected device"));
    QCOMPARE(boxTitles, QStringList({ "Unlock device", "Unlock device", "Unlock device" }));
    for (const ModalAnswerer::Seen& box : answerer.lSeen()) {
        if (box.className == QLatin1String("QMessageBox"))
            QCOMPARE(box.text, QStringLiteral("Incorrect password."));
    }
    // Every try starts from an empty field.
    QCOMPARE(fieldsFound, QStringList({ "", "", "", "" }));
    // "i" and "#" come from lPrepare(), "x" and G0 to G2 from showing the dialog. Those four
    // appear once for four tries, so the logger is not read again between them. A password is sent
    // behind "?", which makes the empty one a bare "?".
    QCOMPARE(
        simulator->lCommandLog(), Commands({ "i", "#", "x", "G0", "G1", "G2", "?", "?guess", "?S3CRET", "?s3cret" }));
    QVERIFY(!simulator->lModel().locked);

    if (access == ReadSequence::Access::Open)
        QCOMPARE(read.lRun().result, ReadSequence::Result::Succeeded);
}

void TestPasswordDialog::labels_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("labels"); // sender, recipient, information, state

    // An empty text is shown as " - ", and so is a state other than 2 and 16, as the row with
    // state 5 expects.
    QTest::newRow("IDLE, no texts") << 2 << QStringList({ "", "", "", " ", "" })
                                    << QStringList({ " - ", " - ", " - ", IdleText });
    QTest::newRow("FINISHED, texts trimmed")
        << 16 << QStringList({ "  Norvale Labs ", "Clinic 7", "Keep cold", "Air", "" })
        << QStringList({ "Norvale Labs", "Clinic 7", "Keep cold", FinishedText });
    QTest::newRow("another state") << 5 << QStringList({ "Sender", "", "Info", " ", "" })
                                   << QStringList({ "Sender", " - ", "Info", " - " });
    // Whoever wrote the texts last chose them; they are shown as the characters they are.
    QTest::newRow("markup shown as text")
        << 2 << QStringList({ "<b>Norvale</b>", "<img src=\"/dev/zero\">", "&amp;lt;", " ", "" })
        << QStringList({ "<b>Norvale</b>", "<img src=\"/dev/zero\">", "&amp;lt;", IdleText });
}

void TestPasswordDialog::labels()
{
    QFETCH(int, state);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, labels);
    simulator->lModel().state = state;
    simulator->lModel().texts = texts;
    connectLink();

    dialog->show();
    QStringList shown;
    for (const char* name : { "labelSender", "labelRecipient", "labelInformation", "labelState" }) {
        const QLabel* label = child<QLabel>(dialog.get(), name);
        shown.append(label->text());
        // text() returns the same string in any format, so comparing texts would not notice markup
        // being rendered. QLabel's default format guesses, and would treat "<b>Norvale</b>" as
        // rich text.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(shown, labels);
    QCOMPARE(dialog->lDeviceState(), state);

    dialog->reject();
    QVERIFY(!dialog->lIsUnlocked());
    QCOMPARE(simulator->lCommandLog(), Commands({ "x", "G0", "G1", "G2" }));
}

void TestPasswordDialog::labelsKeptWhenTheLinkFailsWhileShowing()
{
    connectLink();
    auto* sender = child<QLabel>(dialog.get(), "labelSender");
    auto* state = child<QLabel>(dialog.get(), "labelState");
    // Rejecting closes the dialog, so that the next call shows it anew and triggers another
    // reading.
    const auto showOnce = [this] {
        dialog->show();
        dialog->reject();
    };

    // "x" and "G0" are still answered, so state and sender have already arrived when "G1" fails.
    // Neither may reach its label.
    simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
    simulator->lFaults().onlyCommand = "G1";
    showOnce();
    // The bare "-" is what the labels hold before a first complete reading, unlike the " - " with
    // blanks that stands for an empty text.
    QCOMPARE(sender->text(), QStringLiteral("-"));
    QCOMPARE(state->text(), QStringLiteral("-"));

    simulator->lFaults().kind = SimulatorFaults::Kind::None;
    showOnce();
    QCOMPARE(sender->text(), QStringLiteral("Norvale Labs"));

    // A half-read logger would show the texts of two shipments at once.
    simulator->lModel().texts[0] = QStringLiteral("Other sender");
    simulator->lModel().state = 16;
    // onlyCommand still holds "G1", so the same command goes unanswered as before.
    simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
    showOnce();
    QCOMPARE(sender->text(), QStringLiteral("Norvale Labs"));
    QCOMPARE(state->text(), IdleText);
}

void TestPasswordDialog::linkFailureWhileUnlocking()
{
    connectLink();
    // The logger is pulled out once it has answered the state and the texts
    // (the count includes the identification of the connect).
    simulator->lFaults().vanishAfterCommands = 5;
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    answerer.lHandle("PasswordDialog", enter(Password));
    answerer.lPress(QMessageBox::Ok);

    // A broken link closes the dialog as accepted too, so a caller has to ask lIsUnlocked() and
    // cannot go by the result.
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QVERIFY(answerer.lAllAnswered());
    QVERIFY(answerer.lUnexpected().isEmpty());
    QVERIFY(!dialog->lIsUnlocked());
    QCOMPARE(child<QLabel>(dialog.get(), "labelSender")->text(), QStringLiteral("Norvale Labs"));
    QCOMPARE(answerer.lTitles(), QStringList({ "Password protected device", "Unlock device" }));
    QCOMPARE(answerer.lTexts().last(), QStringLiteral("Failed while trying to unlock device."));
}

void TestPasswordDialog::moreAndLess()
{
    connectLink();
    auto* group = child<QGroupBox>(dialog.get(), "groupInfo");
    auto* toggle = child<QPushButton>(dialog.get(), "buttonToggleInfo");
    auto* field = child<QLineEdit>(dialog.get(), "linePassw");

    dialog->show();
    QVERIFY(!group->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("More..."));
    // The layout fixes the size to its hint once it has settled on the texts.
    QTRY_COMPARE(dialog->size(), dialog->sizeHint());
    // Taken after the size has settled, because the last comparison expects exactly this height
    // again. Layout changes arrive through the event loop, hence the retrying checks.
    const int compact = dialog->height();

    toggle->click();
    QVERIFY(group->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("Less..."));
    QTRY_VERIFY(dialog->height() > compact);

    toggle->click();
    QVERIFY(!group->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("More..."));
    QTRY_COMPARE(dialog->height(), compact);

    // Every showing starts over: details hidden, no password.
    toggle->click();
    field->setText(QStringLiteral("half typed"));
    dialog->reject();
    dialog->show();
    QVERIFY(!group->isVisible());
    QVERIFY(field->text().isEmpty());
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    dialog->reject();
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"

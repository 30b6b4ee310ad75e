/*
 * Drives the main window's Start button and checks that the boxes, the commands sent, the logger's
 * state and the status bar agree. Rows set up the simulated logger, the helpers connect it and
 * queue answers for the modal boxes, and the click then runs the whole chain of questions. The
 * command log is cleared once the connection stands, so what it holds afterwards comes from the
 * action under test. Where a start succeeds, verifyStarted makes the closing check. Besides plain
 * starts, the cases cover Enter as the answer, writing before starting, and a logger left
 * half-written.
 */
#include "LoggerWindow.h"
#include "WorkflowTexts.h"
#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace WorkflowTexts;
using Commands = QList<QByteArray>;
using Answers = QList<QMessageBox::StandardButton>;
// QTest keeps the values of a data column by meta-type, so types used in addColumn and QFETCH have
// to be registered. Commands needs no line here, because Qt already knows QList<QByteArray>.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(SimulatorFaults::Kind)

namespace {
// Has to equal the serial number the simulated logger reports, since verifyStarted looks for it in
// the status text.
const QString Serial = QStringLiteral("VM2026000123");
// Has to follow the format the window prints, because verifyStarted parses the shown time back
// with it.
const QString DisplayFormat = QStringLiteral("hh:mm:ss dd/MMM/yyyy");
}

// Start the logger through the main window, against the simulated logger over
// a pseudo-terminal: the confirmations, the policy check, the result and the
// disconnect.
class TestMainWindowStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Runs after each data row, as init runs before it, so no row sees the logger or the boxes of
    // another.
    void cleanup();

    void start_data();
    void start();
    void enterDoesNotStart_data();
    void enterDoesNotStart();
    void writeAndStart_data();
    void writeAndStart();
    void writeAndStartWithoutPassword_data();
    void writeAndStartWithoutPassword();
    void halfWrittenLoggerIsNotStartedOnEnter();

private:
    void connectLogger(bool edited);
    void pressStart(const Answers& answers);
    // The texts of the boxes, the result of a start cut to its fixed part.
    QStringList boxTexts() const;
    void verifyStarted();

    // Null between tests: init fills it and cleanup empties it.
    std::unique_ptr<LoggerWindow> fixture;
};

void TestMainWindowStart::initTestCase()
{
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowStart::init()
{
    // cleanup has emptied the pointer by now. Assigning over a live fixture would build the new
    // one before the old one is destroyed.
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
}

void TestMainWindowStart::cleanup()
{
    // Copied out before the reset destroys the fixture. The check comes last because a failing
    // QVERIFY2 returns at once and would leave the fixture alive into the next init. With an empty
    // list value(0) gives a default entry, where at(0) would be out of range.
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

void TestMainWindowStart::connectLogger(bool edited)
{
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    // Edited after connecting, so the text is a change against the logger, whose own sender is
    // empty.
    if (edited)
        fixture->lWidget<QLineEdit>("lineSender")->setText(QStringLiteral("Acme"));
    // Last, so that the commands of connecting are not in the log: the tests compare it with exact
    // lists such as "Go", "a", or expect it to be empty.
    fixture->lSimulator().lClearCommandLog();
}

void TestMainWindowStart::pressStart(const Answers& answers)
{
    // Queued before the click that opens the boxes, in the order the boxes are expected.
    for (const QMessageBox::StandardButton answer : answers)
        fixture->lAnswerer().lPress(answer);
    fixture->lClick("buttonStart");
    // Polls, by default for up to five seconds. A row that lists more answers than boxes appear
    // fails here; a wrong or additional box shows up when the texts are compared.
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
}

QStringList TestMainWindowStart::boxTexts() const
{
    QStringList texts = fixture->lBoxTexts();
    // Changes the local copy alone. The serial number and time after StartedPrefix differ from run
    // to run, so rows can list the bare prefix; verifyStarted checks the part cut off here.
    for (QString& text : texts) {
        if (text.startsWith(StartedPrefix))
            text = StartedPrefix;
    }
    return texts;
}

// "Recording started on <serial> at <local time>", in the status bar and in its box.
void TestMainWindowStart::verifyStarted()
{
    // Asks the simulated logger itself, so a window that merely claims success does not pass.
    QCOMPARE(fixture->lModel().state, SimulatedLogger::kStateRecording);
    const QString status = fixture->lStatus();
    const QString prefix = StartedPrefix + Serial + QStringLiteral(" at ");
    QVERIFY2(status.startsWith(prefix), qPrintable(status));
    QVERIFY(fixture->lBoxTexts().contains(status));
    // The month is a name in this format, so the text is parsed with the default locale.
    const QDateTime shown = QLocale().toDateTime(status.mid(prefix.size()), DisplayFormat);
    // The validity check is needed: secsTo gives 0 for an invalid time, which would pass as no
    // difference. A time shown 4 seconds ago passes, one shown 6 seconds ago does not.
    QVERIFY2(shown.isValid() && qAbs(shown.secsTo(QDateTime::currentDateTime())) <= 5, qPrintable(status));
    // Cannot be -1, as the text was found among the boxes above. Titles and texts share their
    // index.
    const int result = fixture->lBoxTexts().indexOf(status);
    QCOMPARE(fixture->lBoxTitles().at(result), QStringLiteral("Logger started"));
}

void TestMainWindowStart::start_data()
{
    // Each row streams its values in the order of these columns. Plain string literals can fill a
    // QString column, while the QByteArray columns get explicit QByteArray values.
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("policies");
    QTest::addColumn<int>("stateAfterRead"); // the logger's state when Start is pressed
    QTest::addColumn<SimulatorFaults::Kind>("fault"); // on the policy query and the start command
    QTest::addColumn<QByteArray>("faultCommand");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("status"); // empty: the result of a start

    const auto none = SimulatorFaults::Kind::None;
    // An int, like the column it fills: QTest rejects a value whose type differs from the
    // column's.
    const int idle = SimulatedLogger::kStateIdle;
    // Yes to the confirmation, then Ok to the box with the result, be it success or failure.
    const Answers yesOk = { QMessageBox::Yes, QMessageBox::Ok };
    QTest::newRow("older firmware: no policy query")
        << "1.1.5" << 0x0103 << idle << none << QByteArray() << false << yesOk
        << QStringList { StartConfirmation, StartedPrefix } << Commands { "a" } << false << QString();
    // This firmware is asked for its policies with "Go" before "a" is sent. With no edits pending,
    // the window disconnects after the start without a question, hence false for connected.
    QTest::newRow("extended firmware") << "1.2.0" << 0x0103 << idle << none << QByteArray() << false << yesOk
                                       << QStringList { StartConfirmation, StartedPrefix } << Commands { "Go", "a" }
                                       << false << QString();
    // The empty command list shows that even the policy query waits for the confirmation.
    QTest::newRow("confirmation declined")
        << "1.2.0" << 0x0103 << idle << none << QByteArray() << false << Answers { QMessageBox::No }
        << QStringList { StartConfirmation } << Commands() << true << QStringLiteral("Connected to device on ");
    QTest::newRow("pending edits, first question declined")
        << "1.2.0" << 0x0103 << idle << none << QByteArray() << true << Answers { QMessageBox::No }
        << QStringList { StartWithModifications } << Commands() << true << QStringLiteral("Connected to device on ");
    // Started without writing, and the user keeps the recording logger connected: it is read-only now.
    QTest::newRow("pending edits, disconnect declined")
        << "1.2.0" << 0x0103 << idle << none << QByteArray() << true
        << Answers { QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No }
        << QStringList { StartWithModifications, StartConfirmation, StartedPrefix, DisconnectQuestion }
        << Commands { "Go", "a" } << true << QString();
    // 0x0101 lacks the bit 0x0002 that the other rows have set in 0x0103. The answer to "Go" then
    // ends the start before "a" is sent.
    QTest::newRow("button START and STOP only")
        << "1.2.0" << 0x0101 << idle << none << QByteArray() << false << yesOk
        << QStringList { StartConfirmation, SoftwareStartDisabled } << Commands { "Go" } << true
        << QStringLiteral("Start failed: software START is disabled");
    // No answer counts against the start: without known policies "a" is not sent.
    QTest::newRow("policy query unanswered")
        << "1.2.0" << 0x0103 << idle << SimulatorFaults::Kind::Silent << QByteArray("Go") << false << yesOk
        << QStringList { StartConfirmation, StartPolicyUnknown } << Commands { "Go" } << true
        << QStringLiteral("Start failed");
    // The log also holds commands the logger refused, so "a" is expected although nothing was
    // started.
    QTest::newRow("start refused without a reason")
        << "1.2.0" << 0x0103 << idle << SimulatorFaults::Kind::Fail << QByteArray("a") << false << yesOk
        << QStringList { StartConfirmation, StartFailed } << Commands { "Go", "a" } << true
        << QStringLiteral("Start failed");
    // Started with its button after the read: the logger says why it refuses.
    QTest::newRow("start refused: already recording")
        << "1.2.0" << 0x0103 << int(SimulatedLogger::kStateRecording) << none << QByteArray() << false << yesOk
        << QStringList { StartConfirmation, StartFailed + QStringLiteral("\nThe logger answered: already recording") }
        << Commands { "Go", "a" } << true << QStringLiteral("Start failed: already recording");
}

void TestMainWindowStart::start()
{
    QFETCH(QString, firmware);
    QFETCH(int, policies);
    QFETCH(int, stateAfterRead);
    QFETCH(SimulatorFaults::Kind, fault);
    QFETCH(QByteArray, faultCommand);
    QFETCH(bool, edited);
    QFETCH(Answers, answers);
    QFETCH(QStringList, boxes);
    QFETCH(Commands, commands);
    QFETCH(bool, connected);
    QFETCH(QString, status);
    // Set before connecting, so that the window reads these values when it connects.
    fixture->lModel().firmwareVersion = firmware;
    fixture->lModel().policies = quint16(policies);
    connectLogger(edited);
    // Set after connecting, so that the fault hits the start and not the read before it.
    fixture->lFaultOn(fault, faultCommand);
    // Changed behind the window's back: the window still goes by the state it read, and learns of
    // a recording logger from the refusal of "a".
    fixture->lModel().state = stateAfterRead;

    pressStart(answers);
    QCOMPARE(boxTexts(), boxes);
    const QStringList titles = fixture->lBoxTitles();
    // Comparing two booleans checks both directions: the title appears when its text is expected
    // and is absent when it is not.
    QCOMPARE(titles.contains(QStringLiteral("Confirm")), boxes.contains(StartConfirmation));
    QCOMPARE(titles.contains(QStringLiteral("Starting logger")), boxes.contains(StartWithModifications));
    QCOMPARE(titles.contains(QStringLiteral("Software START is disabled")), boxes.contains(SoftwareStartDisabled));
    // Both failures share this title. The start failure is matched by its beginning, since one row
    // appends the logger's answer. last() needs a non-empty list, so a row has to name at least
    // one box.
    QCOMPARE(titles.contains(QStringLiteral("Error")),
        boxes.contains(StartPolicyUnknown) || boxes.last().startsWith(StartFailed));
    QCOMPARE(fixture->lSimulator().lCommandLog(), commands);

    QCOMPARE(fixture->lWindow().lDeviceLink()->lIsConnected(), connected);
    QCOMPARE(fixture->lWidget<QPushButton>("buttonConnect")->text(),
        connected ? QStringLiteral("Dis&connect") : QStringLiteral("&Connect"));
    // A status in the row means nothing was started. It is compared as a prefix, because texts
    // such as "Connected to device on " go on with a varying part.
    if (!status.isEmpty()) {
        QVERIFY2(fixture->lStatus().startsWith(status), qPrintable(fixture->lStatus()));
        // Compared with the row's own state and not with idle: the logger that was already
        // recording has to stay so.
        QCOMPARE(fixture->lModel().state, stateAfterRead);
        return;
    }
    verifyStarted();
    // Reached by the row that declines the disconnect; the other successful starts end
    // disconnected.
    if (connected) {
        QCOMPARE(fixture->lWidget<QLabel>("labelDeviceState")->text(), QStringLiteral("Recording"));
        QVERIFY(!fixture->lWidget<QPushButton>("buttonStart")->isEnabled());
        QVERIFY(!fixture->lWidget<QPushButton>("buttonWrite")->isEnabled());
    }
}

void TestMainWindowStart::enterDoesNotStart_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("box");

    // Pending edits decide which question comes first, and so which one Enter has to decline.
    QTest::newRow("pending edits") << true << StartWithModifications;
    QTest::newRow("nothing edited") << false << StartConfirmation;
}

// Enter answers every question with No: a logger is never started by accident.
void TestMainWindowStart::enterDoesNotStart()
{
    QFETCH(bool, edited);
    QFETCH(QString, box);
    connectLogger(edited);
    fixture->lPressEnter();
    fixture->lClick("buttonStart");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    // Exactly one box: a No at the first question ends the start without a second one.
    QCOMPARE(fixture->lBoxTexts(), QStringList { box });
    // That nothing is sent cannot be polled for, so a late command gets some time to arrive before
    // the log is checked.
    QTest::qWait(100);
    QVERIFY(fixture->lSimulator().lCommandLog().isEmpty());
    QCOMPARE(fixture->lModel().state, SimulatedLogger::kStateIdle);
    QVERIFY(fixture->lWindow().lDeviceLink()->lIsConnected());
}

void TestMainWindowStart::writeAndStart_data()
{
    QTest::addColumn<QByteArray>("failing"); // the logger refuses commands starting so; empty: none
    QTest::addColumn<QByteArray>("kept"); // the logger answers "ok" to this setter and keeps its value
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("started");

    // In order: Save at the question about the edits, Yes at the confirmation, Ok at the write's
    // failure and Ok at StartNotWritten.
    const Answers writeFirst = { QMessageBox::Save, QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Ok };
    // A successful run shows one result box, so the fourth answer is cut off; left in the queue,
    // it would make pressStart time out.
    QTest::newRow("written, then started")
        << QByteArray() << QByteArray() << writeFirst.mid(0, 3)
        << QStringList { StartWithModifications, StartConfirmation, StartedPrefix } << true;
    QTest::newRow("the write fails: not started")
        << QByteArray("Ss") << QByteArray() << writeFirst
        << QStringList { StartWithModifications, StartConfirmation, WriteFailed, StartNotWritten } << false;
    // Refused report texts are reported by field name as an incomplete write, unlike the refused
    // "Ss" above, which gives WriteFailed. Either way the start is called off.
    QTest::newRow("a report text fails: not started")
        << QByteArray("S0") << QByteArray() << writeFirst
        << QStringList { StartWithModifications, StartConfirmation,
               writeIncomplete(QStringLiteral("Sender, Recipient, Information, Barcode")), StartNotWritten }
        << false;
    // Written, but read back it is not what was written.
    QTest::newRow("the sender is not verified: not started")
        << QByteArray() << QByteArray("S0") << writeFirst
        << QStringList { StartWithModifications, StartConfirmation,
               QStringLiteral("The settings were written, but reading them back shows other values on the device:\n\n"
                              "Sender: written \"Acme\", found \"\"\n\nPlease retry the Write operation."),
               StartNotWritten }
        << false;
    // The confirmation comes before the write, so a No there leaves the logger untouched.
    QTest::newRow("declined at the confirmation: nothing written")
        << QByteArray() << QByteArray() << Answers { QMessageBox::Save, QMessageBox::No }
        << QStringList { StartWithModifications, StartConfirmation } << false;
}

void TestMainWindowStart::writeAndStart()
{
    QFETCH(QByteArray, failing);
    QFETCH(QByteArray, kept);
    QFETCH(Answers, answers);
    QFETCH(QStringList, boxes);
    QFETCH(bool, started);
    connectLogger(true);
    if (!failing.isEmpty())
        fixture->lFaultOn(SimulatorFaults::Kind::Fail, failing);
    if (!kept.isEmpty())
        fixture->lSimulator().lFaults().keptSetters = { kept };

    pressStart(answers);
    QCOMPARE(boxTexts(), boxes);
    const Commands log = fixture->lSimulator().lCommandLog();
    // Matches a whole command equal to "a", not a command that contains the letter.
    QCOMPARE(log.contains("a"), started);
    if (started) {
        // Written in full first, then started.
        QCOMPARE(fixture->lModel().texts[0], QStringLiteral("Acme"));
        // The policy query and the start are the last two commands, so everything written went out
        // before them.
        QCOMPARE(log.mid(log.size() - 2), Commands({ "Go", "a" }));
        verifyStarted();
        QVERIFY(!fixture->lWindow().lDeviceLink()->lIsConnected());
        return;
    }
    QCOMPARE(fixture->lModel().state, SimulatedLogger::kStateIdle);
    QVERIFY(fixture->lWindow().lDeviceLink()->lIsConnected());
    // The asterisk marks pending edits. It has to survive a failed or unverified write, so that
    // the user can try again.
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
    QCOMPARE(fixture->lWidget<QLineEdit>("lineSender")->text(), QStringLiteral("Acme"));
    // Without StartNotWritten the start was declined at the confirmation, and the log has to be
    // empty. After a failed write it is not, as commands had been sent by then.
    if (boxes.contains(StartNotWritten))
        QCOMPARE(fixture->lStatus(), StartNotWritten);
    else
        QVERIFY(log.isEmpty());
}

void TestMainWindowStart::writeAndStartWithoutPassword_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("started");

    QTest::newRow("No: nothing written, nothing started")
        << Answers { QMessageBox::Save, QMessageBox::No } << QStringList { StartWithModifications, NoPasswordQuestion }
        << false;
    // Four answers for four boxes: the password question sits between the choice to write and the
    // confirmation, and appears once.
    QTest::newRow("Yes: written, then started")
        << Answers { QMessageBox::Save, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok }
        << QStringList { StartWithModifications, NoPasswordQuestion, StartConfirmation, StartedPrefix } << true;
}

// Write and Start asks what a Write asks of policies that want a password
// with none set, once and before the start is confirmed.
void TestMainWindowStart::writeAndStartWithoutPassword()
{
    QFETCH(Answers, answers);
    QFETCH(QStringList, boxes);
    QFETCH(bool, started);
    connectLogger(true);
    auto* advanced = fixture->lWindow().findChild<AdvancedOptionsDialog*>();
    QVERIFY(advanced);
    // 0x0107 is 263 in decimal, which the write sends as "So000263", padded to six digits.
    advanced->lSetPolicyWord(0x0107);
    advanced->lSetPasswordText(QString());

    pressStart(answers);
    QCOMPARE(boxTexts(), boxes);
    const Commands log = fixture->lSimulator().lCommandLog();
    if (started) {
        QVERIFY(log.contains("So000263"));
        verifyStarted();
        return;
    }
    QVERIFY(log.isEmpty());
    QCOMPARE(fixture->lModel().state, SimulatedLogger::kStateIdle);
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
}

// A write that failed leaves the logger half-written, as the station's
// records say on every connect: the window says so, and a start asks with
// No as what Enter gives, until a write completes.
void TestMainWindowStart::halfWrittenLoggerIsNotStartedOnEnter()
{
    connectLogger(false);
    // The same label serves the whole test, since disconnecting and connecting again keep the
    // window.
    auto* notice = fixture->lWidget<QLabel>("labelDeviceNotice");
    QVERIFY(!notice->isVisible());
    // Refusing "Sd" makes the write fail partway, which is what leaves the logger half-written.
    fixture->lFaultOn(SimulatorFaults::Kind::Fail, "Sd");
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lClick("buttonWrite");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(), QStringList { WriteFailed });
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(HalfWrittenNotice), qPrintable(notice->text()));

    // Connected again, the window knows it from the records alone.
    fixture->lFaultOn(SimulatorFaults::Kind::None, QByteArray());
    // Disconnecting asks a question here, and Yes lets it go on.
    fixture->lAnswerer().lPress(QMessageBox::Yes);
    fixture->lClick("buttonConnect");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QVERIFY(!fixture->lWindow().lDeviceLink()->lIsConnected());
    QVERIFY(!notice->isVisible());
    QVERIFY(fixture->lConnect());
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(HalfWrittenNotice), qPrintable(notice->text()));

    // Connecting again has filled the log, so it is emptied before looking for a start command.
    fixture->lSimulator().lClearCommandLog();
    // The fixture keeps the boxes of the whole test. Two were answered so far, the failed write's
    // and the disconnect question, so mid(2) leaves those of this start.
    const int answered = fixture->lAnswerer().lAnsweredCount();
    fixture->lPressEnter();
    fixture->lClick("buttonStart");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts().mid(answered), QStringList { HalfWrittenQuestion });
    QCOMPARE(fixture->lBoxTitles().mid(answered), QStringList { "Starting logger" });
    QVERIFY(!fixture->lSimulator().lCommandLog().contains("a"));
    QCOMPARE(fixture->lModel().state, SimulatedLogger::kStateIdle);

    // Written whole and verified: nothing more to say, and the start only confirms.
    fixture->lClick("buttonWrite");
    // Read without polling, so this relies on the click returning after the write has finished.
    QCOMPARE(fixture->lStatus(), VerifiedWithoutPassword);
    QVERIFY(!notice->isVisible());
    const int beforeStart = fixture->lAnswerer().lAnsweredCount();
    pressStart({ QMessageBox::Yes, QMessageBox::Ok });
    // Skips the three boxes answered earlier. value() gives an empty text if a box is missing, so
    // the comparison fails instead of reading out of range.
    QStringList texts = fixture->lBoxTexts().mid(beforeStart);
    QCOMPARE(texts.value(0), StartConfirmation);
    QVERIFY(texts.value(1).startsWith(StartedPrefix));
    verifyStarted();
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowStart)
#include "tst_mainwindowstart.moc"

#include "LoggerWindow.h"
#include "WorkflowTexts.h"
#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

using namespace WorkflowTexts;
using Commands = QList<QByteArray>;
using Setup = std::function<void(LoggerWindow&)>;
Q_DECLARE_METATYPE(Setup)

namespace {
// The logger's wall clock runs an hour ahead of UTC, in its zone GMT+1:00.
constexpr int ZoneOffset = 3600;
const QDateTime StartDate = QDateTime::fromSecsSinceEpoch(2082758400, Qt::UTC); // 2036-01-01 00:00
const QDateTime StopDate = StartDate.addDays(1);

QByteArray padded(const QByteArray& command, int width)
{
    return command.leftJustified(width, ' ');
}

// What the window below sends; "u" stands alone, its seconds are checked apart.
Commands expectedWrite(bool extended, bool clock)
{
    Commands commands = { "St-002050000008000" };
    if (clock && extended)
        commands += "Sz00003600";
    if (clock)
        commands += "u";
    commands += { "Ss00001200", "Sd00000600", "Sl1", padded("S0Norvale Labs", 60), padded("S1Clinic 7", 60),
        padded("S2Keep cold", 60), padded("S4BC-42", 10), "S3Land", "k" };
    if (extended)
        commands += { "So004355", "Sa2082758400", "Sp2082844800", "!s3cret" };
    return commands;
}
}

// Write to device through the main window, against the simulated logger over
// a pseudo-terminal: the bytes that reach the logger, what the user is told
// and whether the window stays marked modified.
class TestMainWindowWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandBytes_data();
    void commandBytes();
    void failingRecipientText();
    void cancel_data();
    void cancel();
    void badLogger_data();
    void badLogger();
    void outdatedDates_data();
    void outdatedDates();
    void advancedOptions_data();
    void advancedOptions();
    void heldValues_data();
    void heldValues();
    void passwordPolicyWithoutPassword_data();
    void passwordPolicyWithoutPassword();
    void verification_data();
    void verification();
    void verifiedAsTheLoggerKeepsIt_data();
    void verifiedAsTheLoggerKeepsIt();
    void refusedWriteIsNoFailedWrite_data();
    void refusedWriteIsNoFailedWrite();

private:
    template <typename T> T* widget(const char* name) const { return fixture->lWidget<T>(name); }
    // Connects a logger of that kind and sets the window up as expectedWrite() sends it.
    void connectAndEdit(bool extended, bool timeConfiguration = false, bool referenceTime = true);
    AdvancedOptionsDialog* advanced() const { return fixture->lWindow().findChild<AdvancedOptionsDialog*>(); }
    // The log with the seconds of "u" checked against the expected clock and cut off.
    Commands commandsWithClockChecked(qint64 expectedClock) const;
    void write(const QStringList& boxes);

    std::unique_ptr<LoggerWindow> fixture;
    // "Verify after writing", as the settings file gives it to the window.
    bool verifyWrites = true;
};

void TestMainWindowWrite::initTestCase()
{
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowWrite::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
    verifyWrites = true;
}

void TestMainWindowWrite::cleanup()
{
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

void TestMainWindowWrite::connectAndEdit(bool extended, bool timeConfiguration, bool referenceTime)
{
    fixture->lModel().firmwareVersion = extended ? QStringLiteral("1.2.0") : QStringLiteral("1.1.5");
    fixture->lModel().timeZoneOffset = ZoneOffset;
    fixture->lModel().clockOffsetSecs = ZoneOffset;
    QVERIFY(fixture->lWriteConfig(
        { { "disabletime", timeConfiguration ? "0" : "1" }, { "verifywrite", verifyWrites ? "1" : "0" } }));
    fixture->lShow();
    if (referenceTime)
        QVERIFY(fixture->lFetchReferenceTime());
    QVERIFY(fixture->lConnect());

    widget<QComboBox>("comboTemp")->setCurrentText(QStringLiteral("Custom"));
    widget<QDoubleSpinBox>("spindTempMin")->setValue(-20.5);
    widget<QDoubleSpinBox>("spindTempMax")->setValue(8.0);
    widget<QComboBox>("comboSampling")->setCurrentText(QStringLiteral("Custom"));
    widget<QSpinBox>("spinSampling")->setValue(20);
    widget<QComboBox>("comboDelay")->setCurrentText(QStringLiteral("10 minutes"));
    widget<QCheckBox>("checkLock")->setChecked(true);
    widget<QLineEdit>("lineSender")->setText(QStringLiteral("Norvale Labs"));
    widget<QLineEdit>("lineRecipient")->setText(QStringLiteral("Clinic 7"));
    widget<QLineEdit>("lineInfo")->setText(QStringLiteral("Keep cold"));
    widget<QLineEdit>("lineBarcode")->setText(QStringLiteral("BC-42"));
    widget<QComboBox>("comboType")->setCurrentText(QStringLiteral("Land"));
    advanced()->lSetPolicyWord(0x1103);
    advanced()->lSetStartDate(true, StartDate);
    advanced()->lSetStopDate(true, StopDate);
    advanced()->lSetPasswordText(QStringLiteral("s3cret"));
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
    fixture->lSimulator().lClearCommandLog();
}

Commands TestMainWindowWrite::commandsWithClockChecked(qint64 expectedClock) const
{
    Commands commands = fixture->lSimulator().lCommandLog();
    for (QByteArray& command : commands) {
        if (!command.startsWith('u'))
            continue;
        const qint64 sent = command.mid(1).toLongLong();
        if (command.size() == 11 && qAbs(sent - expectedClock) <= 3)
            command = "u";
        else
            qWarning() << "clock sent:" << command << "expected about" << expectedClock;
    }
    return commands;
}

// Presses Write with every box answered OK, and checks that those were the boxes.
void TestMainWindowWrite::write(const QStringList& boxes)
{
    const int before = fixture->lAnswerer().lAnsweredCount();
    for (int i = 0; i < boxes.size(); ++i)
        fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lClick("buttonWrite");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts().mid(before), boxes);
    QVERIFY(!fixture->lProgressDialog());
    QVERIFY(widget<QPushButton>("buttonWrite")->isEnabled());
}

void TestMainWindowWrite::commandBytes_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("timeConfiguration");
    QTest::addColumn<bool>("referenceTime");
    QTest::addColumn<bool>("clock");

    QTest::newRow("older firmware, time configuration off") << false << false << true << false;
    QTest::newRow("older firmware, time configuration on") << false << true << true << true;
    QTest::newRow("extended firmware, time configuration off") << true << false << true << false;
    QTest::newRow("extended firmware, time configuration on") << true << true << true << true;
    QTest::newRow("extended firmware, no reference time") << true << true << false << false;
}

void TestMainWindowWrite::commandBytes()
{
    QFETCH(bool, extended);
    QFETCH(bool, timeConfiguration);
    QFETCH(bool, referenceTime);
    QFETCH(bool, clock);
    // Without the read-back, exactly these commands.
    verifyWrites = false;
    connectAndEdit(extended, timeConfiguration, referenceTime);

    write({});
    // The logger keeps real time: its wall clock minus its zone on extended
    // firmware, the wall clock itself on older firmware; the reference time
    // as it was when the clock went out, however long the rest took.
    const qint64 now = fixture->lReferenceAtClockCommand().isValid()
        ? fixture->lReferenceAtClockCommand().toSecsSinceEpoch()
        : QDateTime::currentSecsSinceEpoch();
    QCOMPARE(commandsWithClockChecked(extended ? now : now + ZoneOffset), expectedWrite(extended, clock));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful"));
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase);
}

// The write goes on past the failed text, and then says which texts the
// logger does not hold: the report would name the wrong recipient.
void TestMainWindowWrite::failingRecipientText()
{
    fixture->lFaultOn(SimulatorFaults::Kind::Fail, "S1");
    connectAndEdit(true);

    write({ writeIncomplete(QStringLiteral("Recipient, Information, Barcode")) });
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Warning" });
    Commands expected = expectedWrite(true, false);
    expected.removeAll(padded("S2Keep cold", 60));
    expected.removeAll(padded("S4BC-42", 10));
    QCOMPARE(fixture->lSimulator().lCommandLog(), expected);
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write incomplete"));
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
}

void TestMainWindowWrite::cancel_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("after the sampling time") << QByteArray("Ss") << QStringList { WriteCancelled };
    // The logger may hold a clock that does not fit its zone.
    QTest::newRow("after the zone offset") << QByteArray("Sz") << QStringList { WriteCancelled, WriteFailed };
    QTest::newRow("after the clock") << QByteArray("u") << QStringList { WriteCancelled, WriteFailed };
}

void TestMainWindowWrite::cancel()
{
    QFETCH(QByteArray, command);
    QFETCH(QStringList, boxes);
    connectAndEdit(true, true);
    fixture->lCancelOn(command);

    write(boxes);
    QVERIFY(fixture->lSimulator().lCommandLog().last().startsWith(command));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write failed. Please retry"));
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
}

void TestMainWindowWrite::badLogger_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("lastCommand");

    QTest::newRow("sampling time refused")
        << Setup([](LoggerWindow& fixture) { fixture.lFaultOn(SimulatorFaults::Kind::Fail, "Ss"); })
        << QByteArray("Ss");
    QTest::newRow("acknowledged in capitals")
        << Setup([](LoggerWindow& fixture) { fixture.lFaultOn(SimulatorFaults::Kind::UpperCaseOk, "St"); })
        << QByteArray("St");
    QTest::newRow("nonsense for the policies")
        << Setup([](LoggerWindow& fixture) { fixture.lFaultOn(SimulatorFaults::Kind::Garbage, "So"); })
        << QByteArray("So");
    QTest::newRow("password unanswered") << Setup([](LoggerWindow& fixture) {
        fixture.lFaultOn(SimulatorFaults::Kind::Silent, "!");
    }) << QByteArray("!");
}

// The window starts unmodified: a write that did not complete marks it.
void TestMainWindowWrite::badLogger()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, lastCommand);
    connectAndEdit(true);
    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase);
    fixture->lSimulator().lClearCommandLog();
    setup(*fixture);

    write({ WriteFailed });
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Warning" });
    QVERIFY(fixture->lSimulator().lCommandLog().last().startsWith(lastCommand));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write failed. Please retry"));
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
}

void TestMainWindowWrite::outdatedDates_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("with pending edits") << true;
    QTest::newRow("nothing edited") << false;
}

void TestMainWindowWrite::outdatedDates()
{
    QFETCH(bool, edited);
    connectAndEdit(true);
    if (!edited)
        fixture->lClick("buttonWrite");
    fixture->lSimulator().lClearCommandLog();
    // Five minutes ahead on the logger's clock: it would start before it is on its way.
    const QDateTime soon = QDateTime::currentDateTimeUtc().addSecs(ZoneOffset + 300);
    advanced()->lSetStartDate(true, soon);
    advanced()->lSetStopDate(false, QDateTime());

    write({ OutdatedDates });
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Check your START/STOP dates" });
    QVERIFY(fixture->lSimulator().lCommandLog().isEmpty());
    QCOMPARE(fixture->lWindow().windowTitle(), edited ? TitleBase + QLatin1Char('*') : TitleBase);
}

void TestMainWindowWrite::advancedOptions_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QByteArray>("policies");
    QTest::addColumn<QByteArray>("lock");

    // Software START off; the bit 0x1000 that the dialog does not know stays.
    QTest::newRow("accepted") << true << QByteArray("So004353") << QByteArray("Sl1");
    QTest::newRow("cancelled") << false << QByteArray("So004355") << QByteArray("Sl0");
}

void TestMainWindowWrite::advancedOptions()
{
    QFETCH(bool, accept);
    QFETCH(QByteArray, policies);
    QFETCH(QByteArray, lock);
    connectAndEdit(true);
    widget<QCheckBox>("checkLock")->setChecked(false);
    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase);

    bool lockShown = true;
    fixture->lAnswerer().lHandle("AdvancedOptionsDialog", [&](QWidget* dialog) {
        auto* lockButton = dialog->findChild<QCheckBox*>(QStringLiteral("checkLockButton"));
        lockShown = lockButton->isChecked();
        lockButton->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("checkStartSoftware"))->setChecked(false);
        const auto button = accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(button)->click();
    });
    fixture->lClick("buttonAdvanced");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Advanced Options" });
    QVERIFY(!lockShown);
    // The zone of the offset the logger reported.
    QCOMPARE(advanced()->lZoneName(), QStringLiteral("GMT+1:00"));
    QCOMPARE(advanced()->lZoneOffset(), ZoneOffset);
    QCOMPARE(fixture->lWindow().windowTitle(), accept ? TitleBase + QLatin1Char('*') : TitleBase);
    QCOMPARE(widget<QCheckBox>("checkLock")->isChecked(), accept);

    fixture->lSimulator().lClearCommandLog();
    write({});
    const Commands log = fixture->lSimulator().lCommandLog();
    QVERIFY2(log.contains(policies), qPrintable(QString::fromLatin1(log.value(log.size() - 4))));
    QVERIFY(log.contains(lock));
}

namespace {
enum class Before
{
    Declined, // the question is answered No
    Accepted, // the question is answered Yes
    Edited, // the user set the value before writing: nothing to ask
};
}
Q_DECLARE_METATYPE(Before)

void TestMainWindowWrite::heldValues_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("item"); // as the boxes list it
    QTest::addColumn<Before>("before");
    QTest::addColumn<QByteArray>("sent"); // the sampling time written; empty: nothing is written

    const QString ninety = QStringLiteral("Sampling time: the device holds 90 seconds; shown as 1 min");
    QTest::newRow("90 s, replacing declined")
        << QByteArray("Gs") << QByteArray("90\r\n") << ninety << Before::Declined << QByteArray();
    QTest::newRow("90 s, replaced") << QByteArray("Gs") << QByteArray("90\r\n") << ninety << Before::Accepted
                                    << QByteArray("Ss00000060");
    QTest::newRow("90 s, set by the user")
        << QByteArray("Gs") << QByteArray("90\r\n") << ninety << Before::Edited << QByteArray("Ss00000300");
    // The logger's answer is its own text: escaped in the list.
    QTest::newRow("an answer that is no number")
        << QByteArray("Gs") << QByteArray("<b>x</b>\r\n")
        << QStringLiteral("Sampling time: the device's answer &quot;&lt;b&gt;x&lt;/b&gt;&quot; is not a number; "
                          "shown as 1 min")
        << Before::Accepted << QByteArray("Ss00000060");
}

// Values the panel shows rounded, or could not read, are named after the
// read, marked, and not replaced by a Write without asking.
void TestMainWindowWrite::heldValues()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, answer);
    QFETCH(QString, item);
    QFETCH(Before, before);
    QFETCH(QByteArray, sent);
    fixture->lSimulator().lFaults().rawReplies.insert(query, answer);
    // The fixed reply stays: a read-back would find it again.
    QVERIFY(fixture->lWriteConfig({ { "disabletime", "1" }, { "verifywrite", "0" } }));
    fixture->lShow();
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    QVERIFY(fixture->lConnect());
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Values not shown exactly" });
    const QString listed = QStringLiteral("<li>") + item + QStringLiteral("</li>");
    QCOMPARE(fixture->lBoxTexts(), QStringList { heldValuesWarning(listed) });
    auto* spin = widget<QSpinBox>("spinSampling");
    QVERIFY(!spin->styleSheet().isEmpty());
    QVERIFY(!spin->toolTip().isEmpty());
    QVERIFY(widget<QDoubleSpinBox>("spindTempMin")->styleSheet().isEmpty());

    if (before == Before::Edited) {
        widget<QComboBox>("comboSampling")->setCurrentText(QStringLiteral("5 minutes"));
        QVERIFY(spin->styleSheet().isEmpty());
    }
    fixture->lSimulator().lClearCommandLog();
    const int asked = fixture->lAnswerer().lAnsweredCount();
    if (before != Before::Edited)
        fixture->lAnswerer().lPress(before == Before::Accepted ? QMessageBox::Yes : QMessageBox::No);
    fixture->lClick("buttonWrite");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    if (before != Before::Edited) {
        QCOMPARE(fixture->lBoxTitles().mid(asked), QStringList { "Write to device" });
        QCOMPARE(fixture->lBoxTexts().mid(asked), QStringList { heldValuesQuestion(listed) });
    } else {
        QCOMPARE(fixture->lAnswerer().lAnsweredCount(), asked);
    }
    const Commands log = fixture->lSimulator().lCommandLog();
    if (sent.isEmpty()) {
        QVERIFY(log.isEmpty());
        QVERIFY(!spin->styleSheet().isEmpty());
        return;
    }
    QVERIFY2(log.contains(sent), qPrintable(QString::fromLatin1(log.value(3))));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful"));
    // The logger now holds what is shown.
    QVERIFY(spin->styleSheet().isEmpty());
    fixture->lSimulator().lClearCommandLog();
    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lAnswerer().lAnsweredCount(), asked + (before == Before::Edited ? 0 : 1));
    QVERIFY(fixture->lSimulator().lCommandLog().contains(sent));
}

void TestMainWindowWrite::passwordPolicyWithoutPassword_data()
{
    QTest::addColumn<int>("policies");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("answer"); // a QMessageBox button; 0: Enter, -1: no question expected
    QTest::addColumn<bool>("sent");

    QTest::newRow("configuration password, No") << 0x0004 << QString() << int(QMessageBox::No) << false;
    QTest::newRow("report password once, Yes") << 0x0400 << QString() << int(QMessageBox::Yes) << true;
    QTest::newRow("report password always, Enter") << 0x0800 << QString() << 0 << false;
    QTest::newRow("no password policy") << 0x1103 << QString() << -1 << true;
    QTest::newRow("password given") << 0x0C04 << QStringLiteral("pw") << -1 << true;
}

// Policies that ask for a password, with none to ask for, lock the user out
// of what they meant to protect: the write asks first, and No sends nothing.
void TestMainWindowWrite::passwordPolicyWithoutPassword()
{
    QFETCH(int, policies);
    QFETCH(QString, password);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    connectAndEdit(true);
    advanced()->lSetPolicyWord(policies);
    advanced()->lSetPasswordText(password);

    const int before = fixture->lAnswerer().lAnsweredCount();
    if (answer == 0)
        fixture->lPressEnter();
    else if (answer > 0)
        fixture->lAnswerer().lPress(QMessageBox::StandardButton(answer));
    fixture->lClick("buttonWrite");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts().mid(before), answer >= 0 ? QStringList { NoPasswordQuestion } : QStringList());

    const Commands log = fixture->lSimulator().lCommandLog();
    QCOMPARE(!log.isEmpty(), sent);
    if (sent) {
        QVERIFY(log.contains("So" + QByteArray::number(policies).rightJustified(6, '0')));
        QCOMPARE(fixture->lStatus(),
            password.isEmpty() ? VerifiedWithoutPassword : QStringLiteral("Write successful and verified"));
    } else {
        QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
        QVERIFY(widget<QPushButton>("buttonWrite")->isEnabled());
    }
}

void TestMainWindowWrite::refusedWriteIsNoFailedWrite_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("recording") << int(SimulatedLogger::kStateRecording);
    QTest::newRow("done") << int(SimulatedLogger::kStateDone);
}

// A recording or finished logger is not written: its Write button is off,
// and the write behind it, called all the same, refuses before sending
// anything. Nothing reached the logger, so nothing is said to be undefined.
void TestMainWindowWrite::refusedWriteIsNoFailedWrite()
{
    QFETCH(int, state);
    fixture->lModel().state = state;
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    QVERIFY(!widget<QPushButton>("buttonWrite")->isEnabled());
    fixture->lSimulator().lClearCommandLog();
    const int before = fixture->lBoxTexts().size();

    fixture->lAnswerer().lPress(QMessageBox::Ok);
    bool sentOrRefused = false;
    QVERIFY(QMetaObject::invokeMethod(
        &fixture->lWindow(), "plWriteToDevice", Qt::DirectConnection, Q_RETURN_ARG(bool, sentOrRefused)));
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QVERIFY(sentOrRefused);
    QCOMPARE(fixture->lBoxTexts().mid(before),
        QStringList { QStringLiteral("Nothing was written: the logger is recording or has finished.") });
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write refused: nothing was written"));
    QCOMPARE(fixture->lSimulator().lCommandLog(), Commands());
    QCOMPARE(fixture->lModel().state, state);
}

void TestMainWindowWrite::verification_data()
{
    QTest::addColumn<QList<QByteArray>>("kept"); // setters that answer "ok" and change nothing
    QTest::addColumn<QByteArray>("silent"); // a query that goes unanswered
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("verified") << QList<QByteArray>() << QByteArray() << QStringLiteral("Write successful and verified")
                              << QStringList();
    QTest::newRow("sampling time and recipient kept")
        << QList<QByteArray> { "Ss", "S1" } << QByteArray()
        << QStringLiteral("Write not verified: the device holds other values")
        << QStringList { QStringLiteral("The settings were written, but reading them back shows other values on the "
                                        "device:\n\nSampling time: written \"1200 s\", found \"300 s\"\n"
                                        "Recipient: written \"Clinic 7\", found \"Old recipient\"\n\n"
                                        "Please retry the Write operation.") };
    QTest::newRow("reading back fails")
        << QList<QByteArray>() << QByteArray("G0") << QStringLiteral("Write not verified: reading back failed")
        << QStringList { QStringLiteral("The settings were written, but reading them back failed, so they are not "
                                        "verified.\nPlease retry the Write operation.") };
}

// "Verify after writing" is on by default: the settings are read back, and
// only a logger that holds them all is a success; every field it holds
// otherwise is named with both values, and the edits stay marked as unwritten.
void TestMainWindowWrite::verification()
{
    QFETCH(QList<QByteArray>, kept);
    QFETCH(QByteArray, silent);
    QFETCH(QString, status);
    QFETCH(QStringList, boxes);
    fixture->lModel().samplingTime = 300;
    fixture->lModel().texts[1] = QStringLiteral("Old recipient");
    connectAndEdit(true);
    fixture->lSimulator().lFaults().keptSetters = kept;
    if (!silent.isEmpty())
        fixture->lFaultOn(SimulatorFaults::Kind::Silent, silent);

    write(boxes);
    const Commands log = fixture->lSimulator().lCommandLog();
    // Everything was sent first, then read back.
    const Commands sent = expectedWrite(true, false);
    QCOMPARE(log.mid(0, sent.size()), sent);
    QVERIFY(log.size() > sent.size());
    QCOMPARE(fixture->lStatus(), status);
    QCOMPARE(fixture->lWindow().windowTitle(), boxes.isEmpty() ? TitleBase : TitleBase + QLatin1Char('*'));
}

void TestMainWindowWrite::verifiedAsTheLoggerKeepsIt_data()
{
    QTest::addColumn<bool>("timeConfiguration");
    QTest::addColumn<bool>("refusesEmptyProbe");
    QTest::newRow("time configuration on, the logger's clock reads its zone's wall clock") << true << false;
    QTest::newRow("no password written, the empty unlock probe refused") << false << true;
}

// Loggers that keep to their contract, not to the simulator's habits: a
// clock that reads as the wall clock of the zone written, and a logger
// without a password that answers "?" alone with anything. Both verify.
void TestMainWindowWrite::verifiedAsTheLoggerKeepsIt()
{
    QFETCH(bool, timeConfiguration);
    QFETCH(bool, refusesEmptyProbe);
    fixture->lSimulator().lFaults().refusesEmptyUnlock = refusesEmptyProbe;
    connectAndEdit(true, timeConfiguration);
    if (refusesEmptyProbe)
        advanced()->lSetPasswordText(QString());

    write({});
    QCOMPARE(fixture->lStatus(),
        refusesEmptyProbe ? VerifiedWithoutPassword : QStringLiteral("Write successful and verified"));
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase);
    const SimulatedLogger& model = fixture->lModel();
    if (timeConfiguration) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(model.timeZoneOffset, ZoneOffset);
        QVERIFY2(qAbs(model.clockSecs() - now - ZoneOffset) <= 2, qPrintable(QString::number(model.clockSecs())));
    }
    for (const QByteArray& command : fixture->lSimulator().lCommandLog())
        QVERIFY2(!refusesEmptyProbe || !command.startsWith('?'), command.constData());
}

QTEST_MAIN(TestMainWindowWrite)
#include "tst_mainwindowwrite.moc"

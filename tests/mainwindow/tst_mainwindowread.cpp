/*
 * Lets the main window connect to a simulated logger and compares the widgets, the message boxes
 * and the commands the logger received with what is expected. A LoggerWindow built for each test
 * run holds the window, the simulator with its model and faults, and the prepared answers to
 * boxes. Connecting already reads the logger, so model values and faults must be in place before
 * the connect or click they are meant for, and answers before the box that needs them. The command
 * log shows the order of the queries and also what was not asked or written.
 */
#include "LoggerWindow.h"
#include "WorkflowTexts.h"
#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

using namespace WorkflowTexts;
using Commands = QList<QByteArray>;
using Setup = std::function<void(LoggerWindow&)>;
// Lets a std::function travel through a QtTest data column: addColumn<Setup>() and QFETCH(Setup,
// setup) in badLogger need the type known to Qt's meta-type system. The macro has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

namespace {
// Has to match the text of labelDateTime exactly. If the window's format changes, parsing fails
// and shownClockDistance() returns its maximum, so the clock checks fail instead of passing by
// chance.
const QString DisplayFormat = QStringLiteral("hh:mm:ss dd/MMM/yyyy");
// Automatic dates as the logger's wall clock shows them.
constexpr qint64 StartSecs = 2082758400; // 2036-01-01 00:00
// 86400 seconds are one day, so the two dates differ and a mix-up of START and STOP shows in the
// comparison.
constexpr qint64 StopSecs = StartSecs + 86400;
// Compared character by character with the label's text, markup included. The blank after the
// opening quote of the style is part of this string, while the two below have none.
const QString LowBattery
    = QStringLiteral("<p><span style=\" font-weight:600; color:#ff0000;\">The device's battery is LOW.</span></p>");
const QString ReplaceBattery = QStringLiteral(
    "<p><span style=\"font-weight:600; color:#ff0000;\">Please replace the battery immediately.</span></p>");
const QString DoNotUse = QStringLiteral(
    "<p><span style=\"font-weight:600; color:#ff0000;\">Please refrain from using this device.</span></p>");

// The seconds the shown device clock is away from the given moment.
qint64 shownClockDistance(const QLabel* label, qint64 expectedSecs)
{
    // fromString() takes the digits as local time. Setting the spec to UTC afterwards keeps the
    // digits and changes only their meaning, so the result does not depend on the computer's time
    // zone: 01:00:00 on the label counts as 01:00:00 UTC.
    QDateTime shown = QDateTime::fromString(label->text(), DisplayFormat);
    shown.setTimeSpec(Qt::UTC);
    // An unreadable label gives the largest distance there is, so a caller's "<= 3" cannot hold
    // for it.
    if (!shown.isValid())
        return std::numeric_limits<qint64>::max();
    return qAbs(shown.toSecsSinceEpoch() - expectedSecs);
}
}

// Read from device through the main window, against the simulated logger over
// a pseudo-terminal: what the window shows, asks and refuses.
class TestMainWindowRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest pairs a slot with the one of the same name plus "_data" and runs the test once for
    // each row, with init() and cleanup() around each run.
    void readFillsTheWindow_data();
    void readFillsTheWindow();
    void clockBefore2017_data();
    void clockBefore2017();
    void failingTextSkipsTheLaterTexts_data();
    void failingTextSkipsTheLaterTexts();
    void cancelDuringTheTexts();
    void lowBattery_data();
    void lowBattery();
    void badLogger_data();
    void badLogger();
    void readWithPendingEdits_data();
    void readWithPendingEdits();
    void lockQueryFailsOnRead();
    void deviceState_data();
    void deviceState();
    void lostClockStaysRefused();

private:
    // Works only between init() and cleanup(), while the fixture exists.
    template <typename T> T* widget(const char* name) const { return fixture->lWidget<T>(name); }
    void verifyConnected(bool connected);

    // Made anew in init() and destroyed in cleanup(), so no model value, fault, log entry or box
    // passes from one row to the next.
    std::unique_ptr<LoggerWindow> fixture;
};

void TestMainWindowRead::initTestCase()
{
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
}

// If the fixture is not ready, the failed check here makes QtTest skip the test function, so the
// tests themselves need not ask again.
void TestMainWindowRead::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
}

// The boxes are copied out before the fixture goes, and the fixture goes before the check, because
// a failing QVERIFY2 returns at once. value(0) gives an empty entry when the list is empty, so
// building the message is fine in the good case too.
void TestMainWindowRead::cleanup()
{
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

// Connected: the controls are usable; not connected: the window is back to its empty state.
void TestMainWindowRead::verifyConnected(bool connected)
{
    // A failing check returns from this helper and not from the test that called it. QtTest has
    // recorded the failure by then, but the caller's next lines still run.
    QCOMPARE(fixture->lWindow().lDeviceLink()->lIsConnected(), connected);
    QCOMPARE(widget<QPushButton>("buttonConnect")->text(), connected ? QStringLiteral("Dis&connect") : "&Connect");
    QCOMPARE(widget<QPushButton>("buttonConnect")->isEnabled(), true);
    if (!connected) {
        QVERIFY(!widget<QPushButton>("buttonWrite")->isEnabled());
        QCOMPARE(widget<QLabel>("labelSerial")->text(), QStringLiteral(" - "));
    }
}

void TestMainWindowRead::readFillsTheWindow_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<QString>("shownFirmware");
    QTest::addColumn<bool>("extended");

    // The shown version drops leading zeros: 01.02.003 becomes 1.2.3. The two rows differ in
    // firmware and kind at once, so the checks below that depend on one of them use its own flag.
    QTest::newRow("older firmware, single-use") << "01.01.999" << false << "1.1.999" << false;
    QTest::newRow("extended firmware, multiuse") << "01.02.003" << true << "1.2.3" << true;
}

void TestMainWindowRead::readFillsTheWindow()
{
    QFETCH(QString, firmware);
    QFETCH(bool, multiuse);
    QFETCH(QString, shownFirmware);
    QFETCH(bool, extended);
    SimulatedLogger& model = fixture->lModel();
    model.firmwareVersion = firmware;
    model.multiuse = multiuse;
    model.hardwareRevision = QStringLiteral("C");
    model.serialNumber = QStringLiteral("VM2026000777");
    model.timeZoneOffset = 3600;
    model.clockOffsetSecs = 3600; // the logger's wall clock runs an hour ahead of UTC
    model.samplingTime = 1260; // 21 minutes: no fixed entry
    model.startDelay = 3600;
    // Thousandths of a degree: -5000 and 12500 must appear as -5.0 and 12.5 in the spin boxes.
    model.minTempMilli = -5000;
    model.maxTempMilli = 12500;
    model.buttonLock = true;
    // The position decides the field: 0 sender, 1 recipient, 2 information, 3 the entry of
    // comboType, 4 barcode. The blanks around some texts are there to show that the window trims
    // them.
    model.texts = QStringList { "  Norvale Labs ", "Clinic 7", "Keep cold ", "Sea", " BC-42" };
    model.policies = 0x1503; // 0x1000 means nothing to the tool and is kept
    model.startTimestamp = StartSecs;
    model.stopTimestamp = StopSecs;
    model.lastReset = 1700000000;
    MainWindow& window = fixture->lShow();
    // A full multiuse read counts past the progress maximum; the dialog must stay up to the end.
    bool progressShownAtLastQuery = false;
    // Connected before lConnect(), since the read happens inside it. The flag is overwritten at
    // each "l", so the last one counts.
    connect(&fixture->lSimulator(), &LoggerSimulator::sCommandReceived, this, [&](const QByteArray& command) {
        if (command == "l")
            progressShownAtLastQuery = fixture->lProgressDialog() != nullptr;
    });

    QVERIFY(fixture->lConnect());
    QVERIFY(fixture->lBoxTitles().isEmpty());
    QCOMPARE(window.windowTitle(), TitleBase);
    // In the older single-use row the flag must stay false. That holds if "l" is not asked and
    // also if no dialog is up at that moment; the check does not tell the two apart.
    QCOMPARE(progressShownAtLastQuery, extended);

    QCOMPARE(widget<QLabel>("labelDeviceName")->text(), QStringLiteral("Velmora USB"));
    QCOMPARE(widget<QLabel>("labelFirmwareVersion")->text(), shownFirmware);
    QCOMPARE(widget<QLabel>("labelHardwareRevision")->text(), QStringLiteral("C"));
    QCOMPARE(widget<QLabel>("labelSerial")->text(), QStringLiteral("VM2026000777"));
    QCOMPARE(widget<QLabel>("labelType")->text(), multiuse ? QStringLiteral("Multiuse") : "Single-use");
    // The label shows the logger's wall clock and shownClockDistance() reads its digits as UTC, so
    // the 3600 seconds of the model's offset are added here as well. Three seconds are allowed for
    // the time between the reading and this check.
    const qint64 deviceNow = QDateTime::currentSecsSinceEpoch() + 3600;
    QVERIFY2(shownClockDistance(widget<QLabel>("labelDateTime"), deviceNow) <= 3,
        qPrintable(widget<QLabel>("labelDateTime")->text()));

    QCOMPARE(widget<QComboBox>("comboSampling")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QSpinBox>("spinSampling")->value(), 21);
    QVERIFY(widget<QSpinBox>("spinSampling")->isEnabled());
    // 3600 seconds match a fixed entry, so the spin box shows 60 minutes and is disabled. The 1260
    // seconds of the sampling time match none, which gives "Custom" with an open spin box holding
    // 21.
    QCOMPARE(widget<QComboBox>("comboDelay")->currentText(), QStringLiteral("1 hour"));
    QCOMPARE(widget<QSpinBox>("spinDelay")->value(), 60);
    QVERIFY(!widget<QSpinBox>("spinDelay")->isEnabled());
    QCOMPARE(widget<QComboBox>("comboTemp")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QDoubleSpinBox>("spindTempMin")->value(), -5.0);
    QCOMPARE(widget<QDoubleSpinBox>("spindTempMax")->value(), 12.5);
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), QStringLiteral("Norvale Labs"));
    QCOMPARE(widget<QLineEdit>("lineRecipient")->text(), QStringLiteral("Clinic 7"));
    QCOMPARE(widget<QLineEdit>("lineInfo")->text(), QStringLiteral("Keep cold"));
    QCOMPARE(widget<QLineEdit>("lineBarcode")->text(), QStringLiteral("BC-42"));
    QCOMPARE(widget<QComboBox>("comboType")->currentText(), QStringLiteral("Sea"));
    QVERIFY(widget<QCheckBox>("checkLock")->isChecked());

    // The lock of an extended-firmware logger is edited with its other security settings.
    QCOMPARE(widget<QPushButton>("buttonAdvanced")->isVisible(), extended);
    // isVisible() also asks whether the parents are shown, so these checks need the window that
    // lShow() put up.
    QCOMPARE(widget<QCheckBox>("checkLock")->isVisible(), !extended);
    QCOMPARE(widget<QLabel>("labelLastReset")->isVisible(), extended && multiuse);
    QCOMPARE(widget<QLabel>("labelLastResetStatic")->isVisible(), extended && multiuse);
    if (extended && multiuse)
        QCOMPARE(widget<QLabel>("labelLastReset")->text(), QStringLiteral("22:13:20 14/Nov/2023 (GMT)"));
    // The zone follows from the offset the logger reported, without a reference time.
    QCOMPARE(widget<QLabel>("labelTimeZone")->isVisible(), extended);
    if (extended)
        QCOMPARE(widget<QLabel>("labelTimeZone")->text(), QStringLiteral("GMT+1:00"));

    const auto* advanced = window.findChild<AdvancedOptionsDialog*>();
    QVERIFY(advanced->lLockButton());
    bool startEnabled = false;
    bool stopEnabled = false;
    QDateTime start;
    QDateTime stop;
    advanced->lGetStartDate(&startEnabled, &start);
    advanced->lGetStopDate(&stopEnabled, &stop);
    // The model holds both dates, the zone and 0x1503 in both rows. With the older firmware the
    // dialog must still have the dates off, an offset of 0 and the word 0x0103.
    QCOMPARE(startEnabled, extended);
    QCOMPARE(stopEnabled, extended);
    QCOMPARE(advanced->lPolicyWord(), extended ? 0x1503 : 0x0103);
    QCOMPARE(advanced->lZoneOffset(), extended ? 3600 : 0);
    if (extended) {
        QCOMPARE(start.toSecsSinceEpoch(), StartSecs);
        QCOMPARE(stop.toSecsSinceEpoch(), StopSecs);
    }
    // Last of all, the clock was judged against the reference.
    QCOMPARE(fixture->lSimulator().lCommandLog().last(), QByteArray("m"));
}

void TestMainWindowRead::clockBefore2017_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("corrected");

    // 1.1.999 and 1.2.0 stand directly on either side of the step from older to extended firmware.
    QTest::newRow("extended firmware: set to the computer's clock") << "1.2.0" << true;
    QTest::newRow("older firmware: shown as read") << "1.1.999" << false;
}

// Multiuse loggers, whose clock is not judged: what is shown is the reading or its correction.
void TestMainWindowRead::clockBefore2017()
{
    QFETCH(QString, firmware);
    QFETCH(bool, corrected);
    fixture->lModel().firmwareVersion = firmware;
    fixture->lModel().multiuse = true;
    fixture->lModel().timeZoneOffset = 7200;
    // 1483228799 is 2016-12-31 23:59:59 UTC, one second before the limit in the test's name. A raw
    // reply is fixed text, so the reading is the same however long the connect takes.
    fixture->lSimulator().lFaults().rawReplies.insert("g", "1483228799\r\n");
    fixture->lShow();

    // Started before the connect, so the elapsed time covers at least the time since the reading.
    // It may run a little ahead of it, which the two seconds of tolerance below take up.
    QElapsedTimer sinceRead;
    sinceRead.start();
    QVERIFY(fixture->lConnect());
    QVERIFY(fixture->lBoxTitles().isEmpty());
    const Commands log = fixture->lSimulator().lCommandLog();
    const int clockQuery = log.indexOf("g");
    auto* label = widget<QLabel>("labelDateTime");
    if (corrected) {
        QVERIFY(log.at(clockQuery + 1).startsWith('u'));
        // The zone is written as zero right after the clock, although the model reports 7200. The
        // label is therefore compared with plain UTC, with nothing added.
        QCOMPARE(log.at(clockQuery + 2), QByteArray("Sz00000000"));
        QVERIFY2(shownClockDistance(label, QDateTime::currentSecsSinceEpoch()) <= 3, qPrintable(label->text()));
        return;
    }
    // No write comes between the clock query and the next reading, so the old clock was left
    // alone.
    QCOMPARE(log.at(clockQuery + 1), QByteArray("Gt"));
    // The clock runs on from the reading.
    const qint64 expected = 1483228799 + sinceRead.elapsed() / 1000;
    QVERIFY2(shownClockDistance(label, expected) <= 2, qPrintable(label->text()));
}

void TestMainWindowRead::failingTextSkipsTheLaterTexts_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QStringList>("shown"); // sender, recipient, information, barcode

    // An unanswered text leaves its own field and those after it empty, while the ones before it
    // stay: with G1 silent the sender is kept and recipient, information and barcode are blank.
    QTest::newRow("sender fails") << QByteArray("G0") << QStringList { "", "", "", "" };
    QTest::newRow("recipient fails") << QByteArray("G1") << QStringList { "Norvale Labs", "", "", "" };
}

void TestMainWindowRead::failingTextSkipsTheLaterTexts()
{
    QFETCH(QByteArray, command);
    QFETCH(QStringList, shown);
    fixture->lModel().texts = QStringList { "Norvale Labs", "Clinic 7", "Keep cold", "Land", "BC-42" };
    fixture->lModel().policies = 0x0107;
    fixture->lFaultOn(SimulatorFaults::Kind::Silent, command);
    MainWindow& window = fixture->lShow();

    // A missing text does not count as a failed read: the connect succeeds and no box comes up.
    QVERIFY(fixture->lConnect());
    QVERIFY(fixture->lBoxTitles().isEmpty());
    const QStringList texts = { widget<QLineEdit>("lineSender")->text(), widget<QLineEdit>("lineRecipient")->text(),
        widget<QLineEdit>("lineInfo")->text(), widget<QLineEdit>("lineBarcode")->text() };
    QCOMPARE(texts, shown);
    // The type and the policies are still there, so the skipping is limited to the four text
    // fields.
    QCOMPARE(widget<QComboBox>("comboType")->currentText(), QStringLiteral("Land"));
    QCOMPARE(window.findChild<AdvancedOptionsDialog*>()->lPolicyWord(), 0x0107);
    // Compares the 23 characters of the fixed beginning; what follows them is left unchecked.
    QCOMPARE(fixture->lStatus().left(23), QStringLiteral("Connected to device on "));
}

void TestMainWindowRead::cancelDuringTheTexts()
{
    fixture->lCancelOn("G1");
    fixture->lShow();
    // Prepared before lConnect(), because the box opens while that call is running and needs its
    // answer then.
    fixture->lAnswerer().lPress(QMessageBox::Ok);

    QVERIFY(!fixture->lConnect());
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    // A cancelled read tells nothing of its own.
    QCOMPARE(fixture->lBoxTexts(), QStringList { ConnectedButFailed });
    const Commands log = fixture->lSimulator().lCommandLog();
    // G3 is in the log although the cancel falls on G1 and G2 was not sent: the type is asked
    // ahead of the recipient. This is also why the type survives a failing text in the test above.
    QVERIFY(log.contains("G3"));
    QVERIFY(!log.contains("G2"));
    QVERIFY(!log.contains("Go"));
    verifyConnected(false);
    QCOMPARE(fixture->lStatus().left(18), QStringLiteral("Disconnected from "));
    QVERIFY(!fixture->lProgressDialog());
}

void TestMainWindowRead::lowBattery_data()
{
    QTest::addColumn<bool>("low");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<QString>("shown");

    // The first sentence is the same for both kinds. The second depends on the kind: a multiuse
    // logger gets a new battery, a single-use one is not to be used.
    QTest::newRow("single-use, low") << true << false << LowBattery + DoNotUse;
    QTest::newRow("multiuse, low") << true << true << LowBattery + ReplaceBattery;
    QTest::newRow("battery fine") << false << true << QString();
}

void TestMainWindowRead::lowBattery()
{
    QFETCH(bool, low);
    QFETCH(bool, multiuse);
    QFETCH(QString, shown);
    fixture->lModel().lowBattery = low;
    fixture->lModel().multiuse = multiuse;
    fixture->lShow();

    QVERIFY(fixture->lConnect());
    QCOMPARE(widget<QLabel>("labelLowBattery")->text(), shown);
    // Never reset: the logger answers 0, and there is no date to show.
    QVERIFY(widget<QLabel>("labelLastReset")->isHidden());
    // isHidden() looks at the label itself, while isVisible() would also be false for a label
    // whose parent is not shown.
    QVERIFY(widget<QLabel>("labelLastResetStatic")->isHidden());
}

namespace {
// Takes a pointer to the simulator, so that a signal handler can start the fault in the middle of
// a read. It overwrites the fault kind and the command it applies to, so a fault set there earlier
// is replaced.
void silence(LoggerSimulator* simulator, const QByteArray& prefix)
{
    simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
    simulator->lFaults().onlyCommand = prefix;
}
}

void TestMainWindowRead::badLogger_data()
{
    // Each lambda below is wrapped in Setup(...), because operator<< stores the type it is given
    // and a bare lambda has a type of its own that would not match this column.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("editable");

    // Named as what it is, not as a slow logger.
    QTest::newRow("logger pulled out in the middle") << Setup([](LoggerWindow& fixture) { fixture.lVanishOn("Gd"); })
                                                     << QStringList { DisconnectedDuringRead } << false << false;
    // A failure during the connect gives two boxes in this order: first that the read failed, then
    // that the connection was made but the read was not.
    QTest::newRow("sampling time unanswered")
        << Setup([](LoggerWindow& fixture) { fixture.lFaultOn(SimulatorFaults::Kind::Silent, "Gs"); })
        << QStringList { ReadFailed, ConnectedButFailed } << false << false;
    // Here the logger does answer, but with text that is no temperature range. The result must be
    // the same as for no answer.
    QTest::newRow("temperature range is nonsense")
        << Setup([](LoggerWindow& fixture) { fixture.lSimulator().lFaults().rawReplies.insert("Gt", "nonsense\r\n"); })
        << QStringList { ReadFailed, ConnectedButFailed } << false << false;
    QTest::newRow("automatic STOP date unanswered")
        << Setup([](LoggerWindow& fixture) { fixture.lFaultOn(SimulatorFaults::Kind::Silent, "Gp"); })
        << QStringList { ReadFailed, ConnectedButFailed } << false << false;
    // Everything that is configured was read; the logger stays connected.
    QTest::newRow("battery state unanswered")
        << Setup([](LoggerWindow& fixture) { fixture.lFaultOn(SimulatorFaults::Kind::Silent, "l"); })
        << QStringList { ReadFailed, ConnectedButFailed } << true << true;
    // Whether the logger is locked is unknown: nothing is read, and a
    // connection that can do nothing is not kept.
    QTest::newRow("lock state unanswered")
        << Setup([](LoggerWindow& fixture) { fixture.lFaultOn(SimulatorFaults::Kind::Silent, "#"); })
        << QStringList { LockUnknown } << false << false;
    // Three days are 259200 seconds. readFillsTheWindow() has the counterpart: a single-use logger
    // 3600 seconds ahead, with a zone offset of 3600, is accepted.
    QTest::newRow("single-use logger three days behind")
        << Setup([](LoggerWindow& fixture) { fixture.lModel().clockOffsetSecs = -3 * 86400; })
        << QStringList { InvalidDevice } << false << false;
    // The kind asked again for the clock check, and no answer: a missed reply, not a clock found wrong.
    QTest::newRow("the clock check's question unanswered") << Setup([](LoggerWindow& fixture) {
        // The setup returns before the read begins, so the handler keeps its own copy of the
        // pointer. The simulator is also the context object, which ends the connection together
        // with it.
        LoggerSimulator* simulator = &fixture.lSimulator();
        QObject::connect(
            simulator, &LoggerSimulator::sCommandReceived, simulator, [simulator](const QByteArray& command) {
                // "m" must still be answered the first time it is asked. Waiting for the clock
                // query "g" makes the fault hit the second question; silent from the start, it
                // would stop the read earlier and test something else.
                if (command == "g")
                    silence(simulator, "m");
            });
    }) << QStringList { ReadFailed, ConnectedButFailed } << false
                                                           << false;
}

void TestMainWindowRead::badLogger()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, boxes);
    QFETCH(bool, connected);
    QFETCH(bool, editable);
    // Runs before the window is shown and connected, so faults, model values and signal handlers
    // are in place for the first command.
    setup(*fixture);
    fixture->lShow();
    // One Ok for each expected box. The exact comparison of the texts below then covers their
    // number and their order.
    for (int i = 0; i < boxes.size(); ++i)
        fixture->lAnswerer().lPress(QMessageBox::Ok);

    QCOMPARE(fixture->lConnect(), connected);
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(), boxes);
    for (const QString& title : fixture->lBoxTitles())
        QVERIFY2(title == QLatin1String("Warning") || title == QLatin1String("Notice"), qPrintable(title));
    verifyConnected(connected);
    QVERIFY(!fixture->lProgressDialog());
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase);
    // The five controls must agree with the row's flag, so one left enabled on a closed connection
    // fails here under its own name.
    for (const char* name : { "buttonRead", "buttonWrite", "buttonStart", "lineSender", "comboSampling" })
        QVERIFY2(widget<QWidget>(name)->isEnabled() == editable, name);
}

void TestMainWindowRead::readWithPendingEdits_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("answer No: nothing is read") << QMessageBox::No;
    QTest::newRow("answer Yes: the edits give way") << QMessageBox::Yes;
}

void TestMainWindowRead::readWithPendingEdits()
{
    QFETCH(QMessageBox::StandardButton, answer);
    fixture->lModel().texts[0] = QStringLiteral("Norvale Labs");
    MainWindow& window = fixture->lShow();
    QVERIFY(fixture->lConnect());
    widget<QLineEdit>("lineSender")->setText(QStringLiteral("Acme"));
    // The connect has already filled the log with its own read. Once it is emptied, an empty log
    // after the answer No proves that the logger was not asked anything.
    fixture->lSimulator().lClearCommandLog();

    fixture->lAnswerer().lPress(answer);
    fixture->lClick("buttonRead");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Read from device" });
    QCOMPARE(fixture->lBoxTexts(), QStringList { ReadQuestion });
    QVERIFY(widget<QPushButton>("buttonWrite")->isEnabled());
    if (answer == QMessageBox::No) {
        QVERIFY(fixture->lSimulator().lCommandLog().isEmpty());
        QCOMPARE(widget<QLineEdit>("lineSender")->text(), QStringLiteral("Acme"));
        // The asterisk marks the edit as still pending; after Yes the title must be without it,
        // since the window then shows what the logger holds.
        QCOMPARE(window.windowTitle(), TitleBase + QLatin1Char('*'));
        return;
    }
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), QStringLiteral("Norvale Labs"));
    QCOMPARE(window.windowTitle(), TitleBase);
    QCOMPARE(fixture->lStatus(), QStringLiteral("Read successful"));
}

// Read pressed on a connected logger that then cannot tell its lock: the
// window does not stay connected with nothing usable.
void TestMainWindowRead::lockQueryFailsOnRead()
{
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    // Set after the connect has succeeded, because connecting asks "#" too: a fault from the start
    // would be the "lock state unanswered" row of badLogger instead.
    fixture->lFaultOn(SimulatorFaults::Kind::Silent, "#");
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lClick("buttonRead");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(), QStringList { LockUnknown });
    verifyConnected(false);
    QCOMPARE(fixture->lStatus(), QStringLiteral("Read failed. The connection was closed."));
    QVERIFY(!widget<QPushButton>("buttonRead")->isEnabled());
}

void TestMainWindowRead::deviceState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("editable");

    // The casts give the column the int it was declared with, which QFETCH(int, state) then
    // expects.
    QTest::newRow("idle") << int(SimulatedLogger::kStateIdle) << "Idle" << true;
    QTest::newRow("recording: read-only, no Start") << int(SimulatedLogger::kStateRecording) << "Recording" << false;
    QTest::newRow("finished without a password") << int(SimulatedLogger::kStateFinished) << "Finished" << false;
    // A code without a name is shown as its number and does not close the window for editing; the
    // recording and finished states do.
    QTest::newRow("a state without a name: the firmware judges") << 5 << "Unknown (5)" << true;
    // -1 is a code like any other, not "not read".
    QTest::newRow("state -1") << -1 << "Unknown (-1)" << true;
}

void TestMainWindowRead::deviceState()
{
    QFETCH(int, state);
    QFETCH(QString, shown);
    QFETCH(bool, editable);
    fixture->lModel().state = state;
    fixture->lShow();

    QVERIFY(fixture->lConnect());
    QVERIFY(fixture->lBoxTitles().isEmpty());
    QCOMPARE(widget<QLabel>("labelDeviceState")->text(), shown);
    // The notice appears exactly when the fields are closed, so the user is told why nothing can
    // be edited.
    QCOMPARE(widget<QLabel>("labelDeviceNotice")->isVisible(), !editable);
    if (state == SimulatedLogger::kStateRecording)
        QVERIFY2(widget<QLabel>("labelDeviceNotice")->text().contains(QStringLiteral("recording")),
            qPrintable(widget<QLabel>("labelDeviceNotice")->text()));
    for (const char* name : { "buttonWrite", "buttonStart", "buttonAdvanced", "lineSender", "comboSampling" })
        QVERIFY2(widget<QWidget>(name)->isEnabled() == editable, name);
    // It can still be read again, and stays as it is.
    verifyConnected(true);
    // Works in the read-only states as well, since reading changes nothing on the logger. The
    // checks after it make sure that a second read does not open the fields of a recording logger.
    fixture->lClick("buttonRead");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Read successful"));
    QCOMPARE(widget<QPushButton>("buttonWrite")->isEnabled(), editable);
    QCOMPARE(widget<QLabel>("labelDeviceState")->text(), shown);
}

// A single-use logger whose clock was lost is refused, and no clock is
// written behind the refusal: pressing Connect again refuses it again.
void TestMainWindowRead::lostClockStaysRefused()
{
    // Moves the simulated clock to 2016-12-31 23:59:59 UTC at this moment. With a computer time of
    // 1800000000, for example, the offset is -316771201 seconds.
    fixture->lModel().clockOffsetSecs = 1483228799 - QDateTime::currentSecsSinceEpoch();
    fixture->lShow();
    // The second attempt is the real test: had the first refusal set the logger's clock, this one
    // would find a good clock and connect.
    for (int attempt = 0; attempt < 2; ++attempt) {
        fixture->lAnswerer().lPress(QMessageBox::Ok);
        QVERIFY(!fixture->lConnect());
        QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
        // The list of boxes grows over both attempts, so the newest entry is the one that belongs
        // to this attempt.
        QCOMPARE(fixture->lBoxTexts().last(), InvalidDevice);
        verifyConnected(false);
    }
    QCOMPARE(fixture->lBoxTexts(), QStringList({ InvalidDevice, InvalidDevice }));
    // The log covers both attempts. 'u' and "Sz" are the commands with which clockBefore2017()
    // sees the clock and the zone being corrected, and neither may appear here.
    for (const QByteArray& command : fixture->lSimulator().lCommandLog())
        QVERIFY2(!command.startsWith('u') && !command.startsWith("Sz"), command.constData());
}

// Supplies main() with the application object the widgets need. The moc file follows because the
// Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestMainWindowRead)
#include "tst_mainwindowread.moc"

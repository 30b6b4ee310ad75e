/*
 * Drives the main window through its own widgets, looked up by object name, and checks what the
 * user would see: title, enabled state, clipboard, message boxes, size and font. For each test
 * row, init() moves the process into an empty temporary directory, so the relative file "vlconf"
 * exists only if the test writes it or the window saves it. Tests that depend on stored settings
 * call writeConfig() before showWindow(), because the settings have to be in place when the window
 * is built. Answers to modal boxes are queued on a ModalAnswerer before the action that opens the
 * box. The window is a local of the test, so it is gone before cleanup() removes the directory.
 */
#include "LoggerSimulator.h"
#include "ModalAnswerer.h"
#include "OfflineSeams.h"
#include "SntpResponder.h"
#include "device/VelmoraInterface.h"
#include "mainwindow/MainWindow.h"
#include "storage/PresetStorage.h"
#include "time/TimeManager.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using WindowEdit = std::function<void(MainWindow&)>;
using Entries = QMap<QString, QString>;
// The data tables store values by meta-type, so a column of this type needs the declaration for
// addColumn() and QFETCH.
Q_DECLARE_METATYPE(WindowEdit)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {
// The title with no pending edits. A tracked edit adds a single '*', so the tests compare with
// either this text or this text plus the asterisk.
const QString TitleBase = QStringLiteral("Velmora Configuration Tool");
const QString ExitText
    = QStringLiteral("There are modifications that were not written to the device.\nDo you really wish to exit?");

// The name and the type must both match an existing child: findChild() returns null otherwise, and
// the callers use the result without checking it.
template <typename T> T* child(const QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}
}

// The main window in a scratch working directory, so that "vlconf" is the
// test's own: state, change tracking, enabling, shortcuts, the label menu,
// closing and the settings it applies.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstShowEmptiesThePanelsOnce();
    void trackedEditMarksTheTitleOnce_data();
    void trackedEditMarksTheTitleOnce();
    void spinBoxesAreNotTracked();
    void comboChangeIsTrackedBeforeItsUpdate_data();
    void comboChangeIsTrackedBeforeItsUpdate();
    void enablingRules_data();
    void enablingRules();
    void shortcutsClickTheirButtons_data();
    void shortcutsClickTheirButtons();
    void labelMenuCopiesText_data();
    void labelMenuCopiesText();
    void closing_data();
    void closing();
    void storedSettingsAreApplied_data();
    void storedSettingsAreApplied();
    void acceptedSettingsEnableThePresetButton_data();
    void acceptedSettingsEnableThePresetButton();
    void storedWindowSize_data();
    void storedWindowSize();

private:
    // Must run before showWindow() for the window to start with these entries.
    static void writeConfig(const Entries& entries);
    static std::unique_ptr<MainWindow> showWindow();

    // Owns the scratch directory; destroying it deletes the directory with whatever the window
    // saved there.
    std::unique_ptr<QTemporaryDir> workDir;
    // Where the process was before init(), so that cleanup() can go back.
    QString previousDir;
};

// Qt Test calls this before every data row, not just once per test function, so rows cannot see
// each other's files.
void TestMainWindow::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    // Has to be read before setCurrent() below, which replaces it.
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void TestMainWindow::cleanup()
{
    // Leave the directory first: removing it while it is still current would leave the process in
    // a path that no longer exists.
    QDir::setCurrent(previousDir);
    workDir.reset();
}

// An empty map still ends in a saved file, so a test that wants no configuration file must not
// call this at all. A failed save is recorded as a test failure, but QVERIFY returns only from
// this helper and the calling test goes on.
void TestMainWindow::writeConfig(const Entries& entries)
{
    PresetStorage config;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        config.lSetValue(entry.key(), entry.value());
    QVERIFY(config.lSave(QStringLiteral("vlconf")));
}

// Builds the window from the offline context and shows it. A window that is not exposed in time
// gives a warning and not a failure, since many checks only need the widgets to exist.
std::unique_ptr<MainWindow> TestMainWindow::showWindow()
{
    auto window = std::make_unique<MainWindow>(OfflineSeams::lContext());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("The main window was not exposed");
    return window;
}

// Checks the empty state after the first show, then tells two things apart: a later show must keep
// the contents, while an explicit lResetPanels() must clear them.
void TestMainWindow::firstShowEmptiesThePanelsOnce()
{
    const auto window = showWindow();
    const QStringList valueLabels = { "labelDeviceName", "labelFirmwareVersion", "labelHardwareRevision",
        "labelDateTime", "labelType", "labelSerial" };
    for (const QString& name : valueLabels)
        QCOMPARE(window->findChild<QLabel*>(name)->text(), QStringLiteral(" - "));
    // isHidden() asks whether the widget itself was hidden, independent of whether its parents are
    // on screen.
    for (const char* name : { "labelTimeZone", "labelTimeZoneStatic", "labelLastReset", "labelLastResetStatic" })
        QVERIFY2(child<QLabel>(*window, name)->isHidden(), name);
    QVERIFY(child<QToolButton>(*window, "buttonToolTimeZone")->isHidden());
    QVERIFY(child<QPushButton>(*window, "buttonAdvanced")->isHidden());
    QVERIFY(!child<QLineEdit>(*window, "lineSender")->isEnabled());
    QCOMPARE(window->windowTitle(), TitleBase);

    // Restoring a minimised window shows it again; what the user entered stays.
    window->lDisableDeviceControls(false);
    // Key events reach the line only while it is enabled, hence the call above. Text, combo index
    // and label are each moved off their empty state so that a wrongful reset would show.
    QTest::keyClicks(child<QLineEdit>(*window, "lineSender"), QStringLiteral("Kept"));
    child<QComboBox>(*window, "comboTemp")->setCurrentIndex(7);
    child<QLabel>(*window, "labelSerial")->setText(QStringLiteral("00123"));
    // Hiding and showing delivers a second show event, which is what restoring the window amounts
    // to here.
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(child<QLineEdit>(*window, "lineSender")->text(), QStringLiteral("Kept"));
    QCOMPARE(child<QLabel>(*window, "labelSerial")->text(), QStringLiteral("00123"));
    QVERIFY(child<QLineEdit>(*window, "lineSender")->isEnabled());

    // Disabled by hand so that the last check of this test proves that the reset enables it again,
    // rather than finding it enabled from before.
    child<QLineEdit>(*window, "lineInfo")->setEnabled(false);
    window->lResetPanels();
    QCOMPARE(child<QLineEdit>(*window, "lineSender")->text(), QString());
    // The counter next to the line has to follow the cleared text: "Kept" had four characters, now
    // there are none of 60.
    QCOMPARE(child<QLabel>(*window, "labelCountSender")->text(), QStringLiteral("(0/60)"));
    QCOMPARE(child<QLabel>(*window, "labelSerial")->text(), QStringLiteral(" - "));
    // The index was set to 7 above, so 0 can only come from the reset.
    QCOMPARE(child<QComboBox>(*window, "comboTemp")->currentIndex(), 0);
    QCOMPARE(child<QSpinBox>(*window, "spinSampling")->value(), 1);
    QVERIFY(child<QLineEdit>(*window, "lineInfo")->isEnabled());
}

// Each row carries a function that performs one edit, so a single test body covers line edits,
// combo boxes and the check box alike.
void TestMainWindow::trackedEditMarksTheTitleOnce_data()
{
    QTest::addColumn<WindowEdit>("edit");

    // The returned function outlives this one, as it is kept in the data table. Capturing the
    // pointer by value is enough because the names passed in are string literals.
    const auto typeInto = [](const char* name) {
        return WindowEdit([name](MainWindow& window) { QTest::keyClicks(child<QLineEdit>(window, name), "ab"); });
    };
    // Moves to the next entry and wraps at the end: with 5 entries, index 2 becomes 3 and index 4
    // becomes 0. The index must really change, since setCurrentIndex() with the current index
    // emits no change signal; this needs a combo box of at least two entries.
    const auto choose = [](const char* name) {
        return WindowEdit([name](MainWindow& window) {
            QComboBox* combo = child<QComboBox>(window, name);
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        });
    };
    QTest::newRow("typing a sender") << typeInto("lineSender");
    QTest::newRow("typing a recipient") << typeInto("lineRecipient");
    QTest::newRow("typing information") << typeInto("lineInfo");
    QTest::newRow("typing a barcode") << typeInto("lineBarcode");
    QTest::newRow("choosing a sampling time") << choose("comboSampling");
    QTest::newRow("choosing a start delay") << choose("comboDelay");
    QTest::newRow("choosing a temperature range") << choose("comboTemp");
    QTest::newRow("choosing a shipment type") << choose("comboType");
    // Applied twice, the click ticks and unticks the box. The title must keep its mark even though
    // the value is back where it began.
    QTest::newRow("toggling the button lock")
        << WindowEdit([](MainWindow& window) { child<QCheckBox>(window, "checkLock")->click(); });
}

// Applies the same edit twice: the first must add the asterisk, the second must neither add
// another nor take it away.
void TestMainWindow::trackedEditMarksTheTitleOnce()
{
    QFETCH(WindowEdit, edit);
    const auto window = showWindow();
    window->lDisableDeviceControls(false);
    // Enabling the controls is not an edit; checked here so that the asterisk below can be
    // credited to the edit.
    QCOMPARE(window->windowTitle(), TitleBase);

    edit(*window);
    QCOMPARE(window->windowTitle(), TitleBase + QLatin1Char('*'));
    edit(*window);
    QCOMPARE(window->windowTitle(), TitleBase + QLatin1Char('*'));
}

// setValue() works on a disabled spin box too and emits its change signals, so an unmarked title
// here means that the window does not track these inputs, not that nothing happened.
void TestMainWindow::spinBoxesAreNotTracked()
{
    const auto window = showWindow();
    window->lDisableDeviceControls(false);
    child<QSpinBox>(*window, "spinSampling")->setValue(33);
    child<QSpinBox>(*window, "spinDelay")->setValue(44);
    child<QDoubleSpinBox>(*window, "spindTempMin")->setValue(3.5);
    child<QDoubleSpinBox>(*window, "spindTempMax")->setValue(9.5);
    QCOMPARE(window->windowTitle(), TitleBase);
}

void TestMainWindow::comboChangeIsTrackedBeforeItsUpdate_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("spin"); // set by the combo box's update slot
    // Must select an entry whose value differs from what the spin box holds, or the spin box emits
    // nothing and the test has no title to look at.
    QTest::addColumn<int>("index");

    QTest::newRow("sampling time") << "comboSampling"
                                   << "spinSampling" << 5;
    QTest::newRow("start delay") << "comboDelay"
                                 << "spinDelay" << 3;
    QTest::newRow("temperature range") << "comboTemp"
                                       << "spindTempMin" << 4;
}

// Observes the order of two reactions to one combo change. The spin box is changed by the combo's
// update, so reading the title from the spin box's own signal shows whether the edit had been
// marked by then. Were the mark set after the update, the first recorded title would lack the
// asterisk.
void TestMainWindow::comboChangeIsTrackedBeforeItsUpdate()
{
    QFETCH(QString, combo);
    QFETCH(QString, spin);
    QFETCH(int, index);
    const auto window = showWindow();
    window->lDisableDeviceControls(false);

    QStringList titlesDuringUpdate;
    // Looked up by the common base class, because the rows name integer and floating-point spin
    // boxes.
    auto* spinBox = window->findChild<QAbstractSpinBox*>(spin);
    const auto record = [&]() { titlesDuringUpdate << window->windowTitle(); };
    // The two kinds have separate valueChanged signals with overloads, so the cast decides which
    // one to connect and qOverload picks the signature.
    if (auto* integer = qobject_cast<QSpinBox*>(spinBox))
        connect(integer, qOverload<int>(&QSpinBox::valueChanged), this, record);
    else
        connect(qobject_cast<QDoubleSpinBox*>(spinBox), qOverload<double>(&QDoubleSpinBox::valueChanged), this, record);

    window->findChild<QComboBox*>(combo)->setCurrentIndex(index);
    // Guards first() below, which needs a non-empty list, and proves that the update changed the
    // spin box at all.
    QVERIFY(!titlesDuringUpdate.isEmpty());
    QCOMPARE(titlesDuringUpdate.first(), TitleBase + QLatin1Char('*'));
}

// The expected columns follow two rules: the preset button needs a connection and an enabled
// preset; the time zone button needs a connection, time configuration and an answered time query.
// In the row with no time answer, for example, the preset button is on and the time zone button
// off.
void TestMainWindow::enablingRules_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("presetEnabled");
    QTest::addColumn<bool>("timeConfig");
    QTest::addColumn<bool>("timeAnswered");
    QTest::addColumn<bool>("presetButton");
    QTest::addColumn<bool>("timeZoneButton");

    // The other conditions are met in this row, so the missing connection alone must keep both
    // buttons off.
    QTest::newRow("not connected") << false << true << true << true << false << false;
    QTest::newRow("connected, preset and time configuration off") << true << false << false << true << false << false;
    QTest::newRow("connected, no time answer yet") << true << true << true << false << true << false;
    QTest::newRow("connected, time answered") << true << true << true << true << true << true;
    QTest::newRow("connected, time configuration off") << true << true << false << true << true << false;
}

// Sets up the conditions from the row, calls lDisableDeviceControls() once and reads the resulting
// state of the widgets.
void TestMainWindow::enablingRules()
{
    QFETCH(bool, connected);
    QFETCH(bool, presetEnabled);
    QFETCH(bool, timeConfig);
    QFETCH(bool, timeAnswered);
    QFETCH(bool, presetButton);
    QFETCH(bool, timeZoneButton);

    // The stored time setting is inverted: "disabletime" is "0" when the row wants time
    // configuration on. The preset file itself is not created, as enabling the button does not
    // depend on it.
    writeConfig({ { "preseten", presetEnabled ? "1" : "0" }, { "presetpath", "default.vpr" },
        { "disabletime", timeConfig ? "0" : "1" } });
    const auto window = showWindow();
    SntpResponder responder;
    // A responder on the loopback address gives the time answer, so no outside server is needed.
    // The 20 seconds are an upper limit; the wait ends as soon as the query has succeeded.
    if (timeAnswered) {
        QVERIFY(responder.listen());
        const QSharedPointer<TimeManager> timeManager = window->lTimeManager();
        timeManager->lSetServerPort(responder.port());
        timeManager->lQuerySingleServer(QStringLiteral("127.0.0.1"));
        QTRY_VERIFY_WITH_TIMEOUT(timeManager->lIsQuerySuccessful(), 20000);
    }

    // Comes after the time answer, so that the rules are worked out with the answer already in.
    window->lDisableDeviceControls(!connected);

    const QStringList deviceControls
        = { "lineSender", "lineRecipient", "lineInfo", "lineBarcode", "comboTemp", "comboSampling", "comboDelay",
              "comboType", "checkLock", "buttonRead", "buttonWrite", "buttonAdvanced", "buttonStart" };
    // Comparing with the flag checks both directions: enabled when connected, disabled when not.
    for (const QString& name : deviceControls)
        QVERIFY2(window->findChild<QWidget*>(name)->isEnabled() == connected, qPrintable(name));
    // Actions are not widgets, so they cannot be part of the list above.
    QCOMPARE(child<QAction>(*window, "actionSave")->isEnabled(), connected);
    QCOMPARE(child<QAction>(*window, "actionLoad")->isEnabled(), connected);
    // The combo boxes show fixed values, so the custom inputs stay locked either way.
    for (const char* name : { "spinSampling", "spinDelay", "spindTempMin", "spindTempMax" })
        QVERIFY2(!child<QWidget>(*window, name)->isEnabled(), name);
    // Connecting and opening the settings must stay possible in either state.
    QVERIFY(child<QPushButton>(*window, "buttonConnect")->isEnabled());
    QVERIFY(child<QAction>(*window, "actionSettings")->isEnabled());
    QCOMPARE(child<QPushButton>(*window, "buttonPreset")->isEnabled(), presetButton);
    QCOMPARE(child<QToolButton>(*window, "buttonToolTimeZone")->isEnabled(), timeZoneButton);
}

void TestMainWindow::shortcutsClickTheirButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("connected");
    // Expected count of clicked() signals. A disabled button ignores its shortcut, which gives 0.
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("Ctrl+K while not connected") << "buttonConnect"
                                                << "Ctrl+K" << false << 1 << "Connect to device (Ctrl+K)";
    QTest::newRow("Ctrl+R while not connected") << "buttonRead"
                                                << "Ctrl+R" << false << 0 << "Read data from device (Ctrl+R)";
    QTest::newRow("Ctrl+R while connected") << "buttonRead"
                                            << "Ctrl+R" << true << 1 << "Read data from device (Ctrl+R)";
    QTest::newRow("Ctrl+W while connected") << "buttonWrite"
                                            << "Ctrl+W" << true << 1 << "Write data to device (Ctrl+W)";
    QTest::newRow("Ctrl+A while connected") << "buttonStart"
                                            << "Ctrl+A" << true << 1 << "Start device (Ctrl+A)";
    QTest::newRow("Ctrl+P while not connected") << "buttonPreset"
                                                << "Ctrl+P" << false << 0 << "Load default preset (Ctrl+P)";
    QTest::newRow("Ctrl+P while connected") << "buttonPreset"
                                            << "Ctrl+P" << true << 1 << "Load default preset (Ctrl+P)";
}

void TestMainWindow::shortcutsClickTheirButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, keys);
    QFETCH(bool, connected);
    QFETCH(int, clicks);
    QFETCH(QString, toolTip);

    // With the preset enabled in the settings, the connection alone decides whether Ctrl+P works.
    writeConfig({ { "preseten", "1" }, { "presetpath", "default.vpr" } });
    const auto window = showWindow();
    // Shortcuts are delivered to the active window, so the keys must not be sent before activation
    // is confirmed.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->lDisableDeviceControls(!connected);

    auto* pushButton = window->findChild<QPushButton*>(button);
    QCOMPARE(pushButton->toolTip(), toolTip);
    // Without a logger or the preset file, each click ends in one box: a
    // question for the device workflows, the load error for the preset.
    window->lDeviceLink()->lSetPortLister([] { return SerialPortDescriptorList(); });
    // Filled before the keys are sent: a click runs into a modal box, and the test could not
    // answer it from the line after.
    ModalAnswerer answerer;
    if (clicks > 0)
        answerer.lPress(button == QLatin1String("buttonPreset") ? QMessageBox::Ok : QMessageBox::No);
    // Counts the signal itself, so a shortcut that ran the workflow without going through the
    // button would be noticed.
    QSignalSpy clicked(pushButton, &QPushButton::clicked);
    QTest::keySequence(window.get(), QKeySequence(keys));
    QCOMPARE(clicked.count(), clicks);
    // Without a click nothing was queued, so there is no box to wait for.
    QTRY_VERIFY(answerer.lAllAnswered());
}

void TestMainWindow::labelMenuCopiesText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hasMenu");

    for (const char* name : { "labelDeviceName", "labelFirmwareVersion", "labelHardwareRevision", "labelSerial",
             "labelType", "labelLastReset" })
        QTest::newRow(name) << name << true;
    // These two labels are the counter-examples: a request on them must open nothing.
    QTest::newRow("labelDateTime") << "labelDateTime" << false;
    QTest::newRow("labelTimeZone") << "labelTimeZone" << false;
}

void TestMainWindow::labelMenuCopiesText()
{
    QFETCH(QString, label);
    QFETCH(bool, hasMenu);
    const auto window = showWindow();
    auto* target = window->findChild<QLabel*>(label);
    // The text contains the label's name, so the clipboard shows which label it was copied from.
    target->setText(QStringLiteral("text of ") + label);
    // A known starting content, so that "nothing was copied" can be told from an empty clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    ModalAnswerer answerer;
    answerer.lChooseMenuAction(QStringLiteral("Copy as text..."));
    // The event takes the position twice, relative to the label and on the screen; both must
    // describe the same point.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &request);

    // The queued menu choice stays unused here, so the check is that nothing was answered, not
    // that the queue is empty.
    if (!hasMenu) {
        QCOMPARE(answerer.lAnsweredCount(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        return;
    }
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).className, QStringLiteral("QMenu"));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("text of ") + label);
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question expected
    QTest::addColumn<bool>("closes");

    QTest::newRow("unmodified closes without asking") << false << QMessageBox::NoButton << true;
    QTest::newRow("modified, answer No") << true << QMessageBox::No << false;
    QTest::newRow("modified, answer Yes") << true << QMessageBox::Yes << true;
}

// Runs close() against a connected simulated logger, so that the fate of the window, the link and
// the configuration file can be checked together. A refused close must leave the window visible,
// the link up and no file written.
void TestMainWindow::closing()
{
    QFETCH(bool, modified);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);

    LoggerSimulator simulator;
    QVERIFY(simulator.lOpen());
    const auto window = showWindow();
    const QSharedPointer<VelmoraInterface> link = window->lDeviceLink();
    // The link is opened directly and not through the Connect button, so the controls have to be
    // enabled by hand on the next line.
    QVERIFY(link->lConnect(simulator.lSlavePath()));
    window->lDisableDeviceControls(false);
    if (modified)
        QTest::keyClicks(child<QLineEdit>(*window, "lineSender"), QStringLiteral("Acme"));
    // Gives the window a size other than the one it was shown with. The saved values are compared
    // with the window's real size and not with 800 by 700, in case the platform adjusts the
    // request.
    window->resize(800, 700);

    ModalAnswerer answerer;
    if (answer != QMessageBox::NoButton)
        answerer.lPress(answer);
    // close() returns whether the window accepted the close event, which for a modified window
    // depends on the queued answer.
    QCOMPARE(window->close(), closes);

    if (answer != QMessageBox::NoButton) {
        QTRY_VERIFY(answerer.lAllAnswered());
        QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Exit"));
        QCOMPARE(answerer.lSeen().at(0).text, ExitText);
    }
    QCOMPARE(answerer.lAnsweredCount(), answer != QMessageBox::NoButton ? 1 : 0);
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(link->lIsConnected(), !closes);
    QCOMPARE(QFile::exists(QStringLiteral("vlconf")), closes);
    if (!closes)
        return;
    // Read back through a fresh object, so the values come from the file.
    PresetStorage saved;
    QVERIFY(saved.lLoad(QStringLiteral("vlconf")));
    QCOMPARE(saved.lValue(QStringLiteral("winwidth")), QString::number(window->width()));
    QCOMPARE(saved.lValue(QStringLiteral("winheight")), QString::number(window->height()));
}

// Sizes outside the accepted range are limited: 100000 becomes 40 and 2 becomes 4. Zero, negative,
// missing or non-numeric sizes count as no size and give the application's own.
void TestMainWindow::storedSettingsAreApplied_data()
{
    QTest::addColumn<Entries>("entries"); // empty: no configuration file
    QTest::addColumn<int>("fontSize"); // 0: the application's own
    QTest::addColumn<bool>("fastMode");

    QTest::newRow("no configuration file") << Entries() << 0 << true;
    QTest::newRow("stored font size and slow mode")
        << Entries { { "fontsize", "14" }, { "disablefast", "1" } } << 14 << false;
    QTest::newRow("font size far too large") << Entries { { "fontsize", "100000" } } << 40 << true;
    // A size that means nothing is the normal size, never the smallest.
    QTest::newRow("font size missing") << Entries { { "disablefast", "0" } } << 0 << true;
    QTest::newRow("font size zero") << Entries { { "fontsize", "0" } } << 0 << true;
    QTest::newRow("font size negative") << Entries { { "fontsize", "-7" } } << 0 << true;
    QTest::newRow("font size not a number") << Entries { { "fontsize", "huge" } } << 0 << true;
    QTest::newRow("font size below the smallest") << Entries { { "fontsize", "2" } } << 4 << true;
}

void TestMainWindow::storedSettingsAreApplied()
{
    QFETCH(Entries, entries);
    QFETCH(int, fontSize);
    QFETCH(bool, fastMode);
    // The row without entries must run with no file at all, not with an empty one.
    if (!entries.isEmpty())
        writeConfig(entries);
    if (fontSize == 0)
        fontSize = QApplication::font().pointSize();

    const auto window = showWindow();
    // The toolkit's own size needs no style sheet; the look is the same.
    const bool normal = fontSize == QApplication::font().pointSize();
    QCOMPARE(window->styleSheet(), normal ? QString() : QStringLiteral("font-size: %1pt").arg(fontSize));
    // QFontInfo reports the font really in use, so this shows that the size reached a label inside
    // the window and not just the style sheet's text.
    QCOMPARE(QFontInfo(window->findChild<QLabel*>(QStringLiteral("labelSerial"))->font()).pointSize(), fontSize);
    // Stored the other way round: "disablefast" set to "1" means no fast mode, and a missing entry
    // means fast.
    QCOMPARE(window->lDeviceLink()->lIsFastMode(), fastMode);
}

void TestMainWindow::acceptedSettingsEnableThePresetButton_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("not connected") << false;
}

// Starts without a configuration file, so the preset is off and its button disabled in both rows.
// Accepting the dialog must then enable it at once, but only when connected.
void TestMainWindow::acceptedSettingsEnableThePresetButton()
{
    QFETCH(bool, connected);
    const auto window = showWindow();
    window->lDisableDeviceControls(!connected);
    QVERIFY(!child<QPushButton>(*window, "buttonPreset")->isEnabled());

    ModalAnswerer answerer;
    // Runs while the settings dialog is open and finishes by pressing OK, which lets trigger()
    // below return.
    answerer.lHandle([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("lineFilename"))->setText(QStringLiteral("default.vpr"));
        dialog->findChild<QCheckBox*>(QStringLiteral("checkPreset"))->setChecked(true);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    child<QAction>(*window, "actionSettings")->trigger();
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Settings"));

    QCOMPARE(child<QPushButton>(*window, "buttonPreset")->isEnabled(), connected);
    // The window is still open here, so the entry was saved by accepting the dialog and not by
    // closing.
    PresetStorage saved;
    QVERIFY(saved.lLoad(QStringLiteral("vlconf")));
    QCOMPARE(saved.lValue(QStringLiteral("preseten")), QStringLiteral("1"));
}

// The two sizes count as a pair: when one is missing, zero or negative, the other is ignored as
// well. A stored width of 900 without a height gives the designed size, not a window 900 wide.
void TestMainWindow::storedWindowSize_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QSize>("size"); // (0, 0): the designed size; invalid: no larger than the screen allows

    const QSize designed(0, 0);
    QTest::newRow("both stored") << Entries { { "winwidth", "700" }, { "winheight", "500" } } << QSize(700, 500);
    QTest::newRow("height missing") << Entries { { "winwidth", "900" } } << designed;
    QTest::newRow("width zero") << Entries { { "winwidth", "0" }, { "winheight", "700" } } << designed;
    QTest::newRow("negative") << Entries { { "winwidth", "-5" }, { "winheight", "700" } } << designed;
    QTest::newRow("far larger than any screen")
        << Entries { { "winwidth", "100000" }, { "winheight", "100000" } } << QSize();
}

void TestMainWindow::storedWindowSize()
{
    QFETCH(Entries, entries);
    // Two special values share this column: QSize(0, 0) is valid and is replaced below by the
    // measured default, while a default-constructed QSize is invalid and selects the screen check
    // at the end.
    QFETCH(QSize, size);
    // Without a configuration file the window has its designed size, within the screen.
    if (size == QSize(0, 0))
        size = MainWindow(OfflineSeams::lContext()).size();
    // Must come after the measurement above, or the reference window would itself take its size
    // from this file.
    writeConfig(entries);
    const auto window = showWindow();
    if (size.isValid()) {
        QCOMPARE(window->size(), size);
        return;
    }
    // The window may fill the available screen area but cannot go below its minimum size, so the
    // larger value counts in each direction. With 800 by 600 available and a minimum of 900 by
    // 500, the bound is 900 by 600.
    const QSize bound = window->screen()->availableSize().expandedTo(window->minimumSize());
    QVERIFY2(window->width() <= bound.width() && window->height() <= bound.height(),
        qPrintable(QStringLiteral("%1x%2").arg(window->width()).arg(window->height())));
}

// The include that follows brings in the generated meta-object code, which is needed there because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

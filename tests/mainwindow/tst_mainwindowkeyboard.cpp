#include "ModalAnswerer.h"
#include "WindowsInLanguage.h"
#include "mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {
// A widget by its object name; a button of a button box by the box's name
// and its text, which is the one Qt gives it.
QString nameOf(QWidget* widget)
{
    // The editor inside a spin box stands for the spin box.
    while (widget && widget->objectName().startsWith(QLatin1String("qt_")))
        widget = widget->parentWidget();
    if (!widget)
        return QString();
    if (auto* box = qobject_cast<QDialogButtonBox*>(widget->parentWidget())) {
        const auto button = box->standardButton(qobject_cast<QAbstractButton*>(widget));
        if (button == QDialogButtonBox::Close)
            return box->objectName() + QStringLiteral(".Close");
        return box->objectName() + (button == QDialogButtonBox::Ok ? QStringLiteral(".Ok") : QStringLiteral(".Cancel"));
    }
    return widget->objectName();
}

// The widgets Tab visits, from the first one round to it again.
QStringList tabChain(QWidget* window, const QString& first)
{
    QWidget* start = window->findChild<QWidget*>(first);
    if (!start)
        return { QStringLiteral("no ") + first };
    QApplication::setActiveWindow(window);
    start->setFocus(Qt::TabFocusReason);
    QStringList chain;
    for (int step = 0; step < 40; ++step) {
        chain.append(nameOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (nameOf(QApplication::focusWidget()) == first)
            return chain;
    }
    return chain << QStringLiteral("no way back");
}

// Every Alt shortcut of a window, key to the object names that have it: the
// mnemonics of its buttons, of its labels that have a field to go to, of its
// group boxes and of its menus.
QMultiMap<int, QString> mnemonics(QWidget* window)
{
    QMultiMap<int, QString> found;
    const auto add = [&found, window](const QString& text, QWidget* owner) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        // A dialog is a window of its own, with shortcuts of its own.
        if (!key.isEmpty() && owner->window() == window)
            found.insert(key[0], owner->objectName());
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button->text(), button);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            add(label->text(), label);
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        add(group->title(), group);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* menu : main->menuBar()->actions())
            add(menu->text(), menu->menu());
        // The Connect button says Disconnect while a logger is connected.
        add(QCoreApplication::translate("MainWindow", "Dis&connect"),
            main->findChild<QWidget*>(QStringLiteral("buttonConnect")));
    }
    return found;
}

QStringList clashes(const QMultiMap<int, QString>& found)
{
    QStringList clashing;
    for (const int key : found.uniqueKeys()) {
        QStringList owners = found.values(key);
        owners.removeDuplicates();
        if (owners.size() > 1)
            clashing.append(QKeySequence(key).toString() + QStringLiteral(": ") + owners.join(QStringLiteral(", ")));
    }
    return clashing;
}

QStringList sortedOwners(const QMultiMap<int, QString>& found)
{
    QStringList owners = found.values();
    owners.sort();
    return owners;
}
}

// The windows by keyboard: where Tab goes, which Alt shortcuts there are, and
// that no button or field is left without a name to read out.
class TestMainWindowKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void mnemonicsAreUnique_data();
    void mnemonicsAreUnique();
    void everyControlIsNamed();
    void menuBarByKeyboard();
    void mnemonicsReachTheirControls();
    void quitClosesTheWindow();
};

void TestMainWindowKeyboard::tabFollowsTheScreen_data()
{
    QTest::addColumn<int>("window"); // index in WindowsInLanguage::lWindows()
    QTest::addColumn<QStringList>("chain");

    QTest::newRow("main window") << 0
                                 << QStringList { "buttonToolTimeZone", "comboSampling", "spinSampling", "comboDelay",
                                        "spinDelay", "comboTemp", "spindTempMin", "spindTempMax", "checkLock",
                                        "buttonAdvanced", "lineSender", "lineRecipient", "lineInfo", "lineBarcode",
                                        "comboType", "buttonConnect", "buttonRead", "buttonWrite", "buttonPreset",
                                        "buttonStart" };
    QTest::newRow("settings") << 1
                              << QStringList { "lineFilename", "buttonTool", "checkPreset", "spinFont", "comboLanguage",
                                     "comboServerList", "checkDisableTime", "checkUsePool", "checkDisableFast",
                                     "checkVerifyWrite", "checkRecordServer", "lineRecordHost", "spinRecordPort",
                                     "lineRecordDatabase", "lineRecordUser", "lineOperatorName", "lineSiteName",
                                     "buttonBox.Ok", "buttonBox.Cancel" };
    // One stop per group of radio buttons: its chosen one.
    QTest::newRow("advanced options") << 2
                                      << QStringList { "checkLockButton", "checkConfigPassw", "radioPasswNone",
                                             "linePassw", "buttonShow", "checkStartButton", "checkStartSoftware",
                                             "checkStopButton", "checkStopUSBAttach", "checkStartDate", "toolStartDate",
                                             "checkStopDate", "toolStopDate", "radioResetAlways", "buttonBox.Ok",
                                             "buttonBox.Cancel" };
    QTest::newRow("unlock") << 3 << QStringList { "linePassw", "buttonToggleInfo", "buttonBox.Ok", "buttonBox.Cancel" };
    QTest::newRow("time zone editor") << 4 << QStringList { "comboTimezone", "buttonBox.Ok", "buttonBox.Cancel" };
    // Tab goes through a date's day, month and year.
    QTest::newRow("history") << 5
                             << QStringList { "lineSerial", "buttonRefresh", "comboPeriod", "dateSince", "dateSince",
                                    "dateSince", "dateUntil", "dateUntil", "dateUntil", "tableRecords", "tabDetails",
                                    "tableComparison", "buttonVerify", "buttonExport", "buttonCertificate",
                                    "buttonBox.Close" };
}

void TestMainWindowKeyboard::tabFollowsTheScreen()
{
    QFETCH(int, window);
    QFETCH(QStringList, chain);
    WindowsInLanguage windows(QStringLiteral("en_us"));
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    QWidget* shown = windows.lWindows().at(window);
    QVERIFY(WindowsInLanguage::lShow(shown));

    // The box's buttons follow the order the platform shows them in.
    if (auto* box = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        auto* ok = box->button(QDialogButtonBox::Ok);
        auto* cancel = box->button(QDialogButtonBox::Cancel);
        if (ok && cancel && cancel->x() < ok->x())
            chain.swapItemsAt(
                chain.indexOf(QStringLiteral("buttonBox.Ok")), chain.indexOf(QStringLiteral("buttonBox.Cancel")));
    }
    const QStringList visited = tabChain(shown, chain.first());
    QVERIFY2(visited == chain, qPrintable(visited.join(QStringLiteral(", "))));
}

void TestMainWindowKeyboard::mnemonicsAreUnique_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : WindowsInLanguage::lCodes())
        QTest::newRow(qPrintable(code)) << code;
}

// In every language: no two Alt shortcuts of a window are the same key, no
// two entries of a menu share a letter, and what has a shortcut in English
// keeps one.
void TestMainWindowKeyboard::mnemonicsAreUnique()
{
    QFETCH(QString, language);
    QList<QStringList> englishOwners;
    {
        WindowsInLanguage english(QStringLiteral("en_us"));
        QVERIFY2(english.lIsReady(), qPrintable(english.lError()));
        for (QWidget* window : english.lWindows())
            englishOwners.append(sortedOwners(mnemonics(window)));
    }

    WindowsInLanguage windows(language);
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    const QList<QWidget*> shown = windows.lWindows();
    for (int i = 0; i < shown.size(); ++i) {
        const QMultiMap<int, QString> found = mnemonics(shown.at(i));
        const QStringList clashing = clashes(found);
        QVERIFY2(clashing.isEmpty(),
            qPrintable(shown.at(i)->objectName() + QStringLiteral(": ") + clashing.join(QStringLiteral("; "))));
        QCOMPARE(sortedOwners(found), englishOwners.at(i));
    }
    for (QMenu* menu : windows.lWindow().findChildren<QMenu*>()) {
        QMap<int, QString> letters;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
            QVERIFY2(
                !letters.contains(key[0]), qPrintable(action->text() + QStringLiteral(" / ") + letters.value(key[0])));
            letters.insert(key[0], action->text());
        }
    }
}

// A button without words has a tooltip and a name for screen readers; every
// field has a label that names it (and takes its Alt shortcut).
void TestMainWindowKeyboard::everyControlIsNamed()
{
    WindowsInLanguage windows(QStringLiteral("en_us"));
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    for (QWidget* window : windows.lWindows()) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QString text = button->text().trimmed();
            // Qt's own parts (the menu bar's overflow arrow, a table's corner
            // button, a tab bar's scroll arrows) name themselves.
            if ((!text.isEmpty() && text != QLatin1String("..."))
                || button->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QAbstractItemView*>(button->parentWidget())
                || qobject_cast<QTabBar*>(button->parentWidget()))
                continue;
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        }
        QList<QWidget*> buddies;
        for (QLabel* label : window->findChildren<QLabel*>())
            buddies.append(label->buddy());
        QList<QWidget*> fields;
        for (QLineEdit* line : window->findChildren<QLineEdit*>())
            fields.append(line);
        for (QComboBox* combo : window->findChildren<QComboBox*>())
            fields.append(combo);
        for (QAbstractSpinBox* spin : window->findChildren<QAbstractSpinBox*>())
            fields.append(spin);
        for (QWidget* field : fields) {
            // The editors inside spin and combo boxes belong to their box.
            if (field->objectName().startsWith(QLatin1String("qt_")) || field->objectName().isEmpty())
                continue;
            QVERIFY2(
                buddies.contains(field), qPrintable(window->objectName() + QLatin1Char(' ') + field->objectName()));
        }
    }
}

void TestMainWindowKeyboard::menuBarByKeyboard()
{
    WindowsInLanguage windows(QStringLiteral("en_us"));
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    MainWindow& window = windows.lWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenuBar* bar = window.menuBar();
    auto* file = window.findChild<QMenu*>(QStringLiteral("menuFile"));
    auto* help = window.findChild<QMenu*>(QStringLiteral("menuAbout"));
    window.findChild<QWidget*>(QStringLiteral("lineSender"))->setFocus();

    // Alt alone puts the keyboard on the menu bar, at File.
    QTest::keyClick(&window, Qt::Key_Alt, Qt::AltModifier);
    QTRY_COMPARE(bar->activeAction(), file->menuAction());
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->activeAction());

    // F10 opens the File menu, Alt and the letter a menu.
    QTest::keyClick(&window, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), file);
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Alt and a label's letter goes to its field, a check box's letter ticks it,
// and the shortcuts the tool had keep working beside them.
void TestMainWindowKeyboard::mnemonicsReachTheirControls()
{
    WindowsInLanguage windows(QStringLiteral("en_us"));
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    MainWindow& window = windows.lWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("lineSender"));
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("spindTempMax"));
    auto* lock = window.findChild<QCheckBox*>(QStringLiteral("checkLock"));
    const bool locked = lock->isChecked();
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(lock->isChecked(), !locked);

    const QMap<QString, QString> keys
        = { { "actionSave", "Ctrl+S" }, { "actionLoad", "Ctrl+O" }, { "actionQuit", "Ctrl+Q" } };
    for (auto key = keys.cbegin(); key != keys.cend(); ++key)
        QCOMPARE(window.findChild<QAction*>(key.key())->shortcut(), QKeySequence(key.value()));
    const QMap<QString, QString> buttons = { { "buttonConnect", "Ctrl+K" }, { "buttonRead", "Ctrl+R" },
        { "buttonWrite", "Ctrl+W" }, { "buttonStart", "Ctrl+A" }, { "buttonPreset", "Ctrl+P" } };
    for (auto button = buttons.cbegin(); button != buttons.cend(); ++button) {
        const QList<QShortcut*> shortcuts = window.findChild<QWidget*>(button.key())->findChildren<QShortcut*>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(button.value()));
    }
}

// Ctrl+Q closes as the window's close button does: unwritten changes are asked about first.
void TestMainWindowKeyboard::quitClosesTheWindow()
{
    WindowsInLanguage windows(QStringLiteral("en_us"));
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    MainWindow& window = windows.lWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ModalAnswerer answerer;
    answerer.lPress(QMessageBox::No);
    answerer.lPress(QMessageBox::Yes);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(answerer.lAnsweredCount(), 1);
    QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Exit"));
    QVERIFY(window.isVisible());
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(answerer.lAllAnswered());
    QTRY_VERIFY(!window.isVisible());
}

QTEST_MAIN(TestMainWindowKeyboard)
#include "tst_mainwindowkeyboard.moc"

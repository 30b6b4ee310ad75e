/*
 * Drives the advanced options dialog through its real widgets, found by object name, and checks
 * both what the form shows and what the getters return afterwards. init() gives the dialog a fixed
 * clock and a zone, so date limits can be tested to the second. A typical test sets values,
 * announces the expected message boxes to a ModalAnswerer, shows the dialog, which loads the form
 * from the stored values, clicks, and then accepts or rejects. Boxes are announced before the
 * action that opens them, because the checks right after it expect them answered.
 */
#include "ModalAnswerer.h"
#include "dialogs/AdvancedOptionsDialog.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
// The logger's zone in these tests: a half-hour offset that a date mixed up
// between wall clock and real time cannot hide.
constexpr int Zone = 19800;
const QString ZoneName = QStringLiteral("GMT+5:30");

// The controls that mirror bits of the policy word. Their order matters: checkedControls() walks
// this list, and the rows compare its result as an ordered list.
const QStringList MappedControls
    = { "checkConfigPassw", "radioPasswNone", "radioPasswOnce", "radioPasswAlways", "checkStartButton",
          "checkStartSoftware", "checkStopButton", "checkStopUSBAttach", "radioResetAlways", "radioResetDone" };

// "Now" for the dialog, far from the real time, so that a date judged by the
// computer's clock instead of the dialog's fails.
const QDateTime Now(QDate(2033, 2, 14), QTime(9, 26, 53), Qt::UTC);

// The logger's wall clock a number of seconds from Now, labelled UTC: deviceIn(0) is 09:26:53 plus
// 5:30, so 14:56:53.
QDateTime deviceIn(int seconds)
{
    return Now.addSecs(Zone + seconds);
}
}

// The advanced options dialog, shown headless: what it loads into its form,
// what it keeps on OK and Cancel, and what it refuses.
class TestAdvancedOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void policyWordLoads_data();
    void policyWordLoads();
    void policyWordStores_data();
    void policyWordStores();
    void dateValidation_data();
    void dateValidation();
    void datesJudgedWhenChecked();
    void startAndStopPresence_data();
    void startAndStopPresence();
    void passwordTruncation_data();
    void passwordTruncation();
    void emptyPasswordRefusedAndStoredOneKept();
    void passwordOptionsEnableTheField();
    void cancelKeepsOnlyTheDateChoices();
    void datePicker_data();
    void datePicker();
    void datesKeepTheirWallClockFields();
    void resetTextFollowsTheFirmware_data();
    void resetTextFollowsTheFirmware();

private:
    template <typename T> T* child(const QString& name) const;
    void click(const QString& name) const;
    void pressOk() const;
    QStringList checkedControls() const;

    std::unique_ptr<AdvancedOptionsDialog> dialog;
};

// Runs before each data row, so no row sees values stored by another. The policy word is left
// unset, which the dialog treats as 0x0103: START by button and by software, STOP by button.
void TestAdvancedOptionsDialog::init()
{
    dialog = std::make_unique<AdvancedOptionsDialog>();
    dialog->lSetClock([] { return Now.toMSecsSinceEpoch(); });
    dialog->lSetZoneName(ZoneName);
    dialog->lSetZoneOffset(Zone);
}

void TestAdvancedOptionsDialog::cleanup()
{
    dialog.reset();
}

// Finds a widget by its object name and type. qFatal() ends the whole run on a missing name, so
// callers use the pointer without a check, and renaming a widget in the form breaks the tests
// here.
template <typename T> T* TestAdvancedOptionsDialog::child(const QString& name) const
{
    T* widget = dialog->findChild<T*>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// Toggles a check box from whatever state it was loaded with. A disabled button ignores click(),
// so an option must be enabled before a test can switch it.
void TestAdvancedOptionsDialog::click(const QString& name) const
{
    child<QAbstractButton>(name)->click();
}

void TestAdvancedOptionsDialog::pressOk() const
{
    child<QDialogButtonBox>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

QStringList TestAdvancedOptionsDialog::checkedControls() const
{
    QStringList checked;
    for (const QString& name : MappedControls + QStringList({ "checkLockButton", "checkStartDate", "checkStopDate" })) {
        if (child<QAbstractButton>(name)->isChecked())
            checked.append(name);
    }
    return checked;
}

// These rows and those of policyWordStores_data() pin down the bits: 0x0001 START by button,
// 0x0002 START by software, 0x0004 configuration password, 0x0100 STOP by button, 0x0200 STOP on
// USB, 0x0400 reports once, 0x0800 reports always, 0x2000 reset after STOP.
void TestAdvancedOptionsDialog::policyWordLoads_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QStringList>("checked");

    // -1 means the word is not set at all, which differs from 0x0000: the form then starts with
    // usable START and STOP options, not with none.
    QTest::newRow("never read") << -1
                                << QStringList({ "radioPasswNone", "checkStartButton", "checkStartSoftware",
                                       "checkStopButton", "radioResetAlways" });
    QTest::newRow("nothing allowed") << 0x0000 << QStringList({ "radioPasswNone", "radioResetAlways" });
    // The known bits add up to 0x2F07, and 0xD0F8 is the rest of the sixteen, so the form has to
    // look as it does for 0x0000.
    QTest::newRow("unknown bits only") << 0xD0F8 << QStringList({ "radioPasswNone", "radioResetAlways" });
    QTest::newRow("configuration password, reports once")
        << 0x0404 << QStringList({ "checkConfigPassw", "radioPasswOnce", "radioResetAlways" });
    QTest::newRow("both report bits: always wins") << 0x0C00 << QStringList({ "radioPasswAlways", "radioResetAlways" });
    QTest::newRow("USB stop, reset after STOP")
        << 0x2200 << QStringList({ "radioPasswNone", "checkStopUSBAttach", "radioResetDone" });
    QTest::newRow("every bit") << 0xFFFF
                               << QStringList({ "checkConfigPassw", "radioPasswAlways", "checkStartButton",
                                      "checkStartSoftware", "checkStopButton", "checkStopUSBAttach",
                                      "radioResetDone" });
}

void TestAdvancedOptionsDialog::policyWordLoads()
{
    QFETCH(int, word);
    QFETCH(QStringList, checked);
    if (word >= 0)
        dialog->lSetPolicyWord(word);

    dialog->show();
    QCOMPARE(checkedControls(), checked);
    dialog->reject();
}

void TestAdvancedOptionsDialog::policyWordStores_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("stored");

    // 0x1000 means nothing to the tool and must reach the logger as it came.
    QTest::newRow("unchanged, unknown bit kept") << 0x1103 << QStringList() << 0x1103;
    // 0x1D03 holds both 0x0400 and 0x0800. The form can show one radio button of the group, so
    // storing drops 0x0400 and gives 0x1903 without a click.
    QTest::newRow("both report bits: only always stays") << 0x1D03 << QStringList() << 0x1903;
    QTest::newRow("software START off") << 0x1103 << QStringList({ "checkStartSoftware" }) << 0x1101;
    // Clears 0x0100 and sets 0x0200. One STOP option has to remain, or OK would be refused.
    QTest::newRow("STOP on USB instead of button")
        << 0x1103 << QStringList({ "checkStopButton", "checkStopUSBAttach" }) << 0x1203;
    QTest::newRow("configuration password on") << 0x1103 << QStringList({ "checkConfigPassw" }) << 0x1107;
    QTest::newRow("reports once instead of always") << 0x1903 << QStringList({ "radioPasswOnce" }) << 0x1503;
    QTest::newRow("report password off") << 0x1903 << QStringList({ "radioPasswNone" }) << 0x1103;
    QTest::newRow("reset after STOP") << 0x1103 << QStringList({ "radioResetDone" }) << 0x3103;
    QTest::newRow("reset at any time") << 0x3103 << QStringList({ "radioResetAlways" }) << 0x1103;
    QTest::newRow("button lock is not a policy") << 0x1103 << QStringList({ "checkLockButton" }) << 0x1103;
}

void TestAdvancedOptionsDialog::policyWordStores()
{
    QFETCH(int, word);
    QFETCH(QStringList, clicks);
    QFETCH(int, stored);
    dialog->lSetPolicyWord(word);
    // The rows that switch on a password option need a password that is not empty, or OK would be
    // refused and the dialog stay open.
    dialog->lSetPasswordText(QStringLiteral("pw"));
    // Without this groupMultiuse stays disabled, as resetTextFollowsTheFirmware() checks, and
    // clicks on disabled controls have no effect.
    dialog->lSetMultiuse(true);

    ModalAnswerer answerer; // closes the password disclaimers
    answerer.lCloseUnexpected();
    dialog->show();
    for (const QString& name : clicks)
        click(name);
    pressOk();

    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(QString::number(dialog->lPolicyWord(), 16), QString::number(stored, 16));
    // The lock is kept outside the word, so the row that clicks it expects the same word and a
    // changed lock.
    QCOMPARE(dialog->lLockButton(), clicks.contains(QStringLiteral("checkLockButton")));
}

// Limits under test: START 600 seconds from now, STOP 1200 seconds from now, STOP 600 seconds
// after START. For each there is a row one second below the limit and one right on it, which shows
// that the limit itself is accepted.
void TestAdvancedOptionsDialog::dateValidation_data()
{
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<int>("startIn"); // seconds from now on the logger's clock
    QTest::addColumn<bool>("stopEnabled");
    QTest::addColumn<int>("stopIn");
    QTest::addColumn<QString>("title"); // empty: accepted
    QTest::addColumn<QString>("text");

    const QString startText = QStringLiteral(
        "<p>The START date/time must be at least 10 minutes after the current date/time. Please check your "
        "settings.</p>");
    const QString stopText = QStringLiteral(
        "<p>The STOP date/time must be at least 20 minutes after the current date/time. Please check your "
        "settings.</p>");
    const QString bothText = QStringLiteral(
        "<p>The STOP date/time must be at least 10 minutes after the START date/time. Please check your "
        "settings.</p>");

    // On the dialog's fixed clock the limits hold to the second.
    QTest::newRow("no dates") << false << 0 << false << 0 << QString() << QString();
    QTest::newRow("START in 9 minutes") << true << 540 << false << 0 << "Invalid START date" << startText;
    QTest::newRow("START in 9:59") << true << 599 << false << 0 << "Invalid START date" << startText;
    QTest::newRow("START in 10 minutes") << true << 600 << false << 0 << QString() << QString();
    QTest::newRow("STOP in 19:59") << false << 0 << true << 1199 << "Invalid STOP date" << stopText;
    QTest::newRow("STOP in 20 minutes") << false << 0 << true << 1200 << QString() << QString();
    // With both dates on, the gap between them is what counts: -3000 - (-3600) is 600 seconds,
    // accepted although both dates lie in the past.
    QTest::newRow("START an hour ago, STOP 10 minutes after it")
        << true << -3600 << true << -3000 << QString() << QString();
    QTest::newRow("STOP 9:59 after START")
        << true << 7200 << true << 7200 + 599 << "Invalid START and STOP date" << bothText;
}

void TestAdvancedOptionsDialog::dateValidation()
{
    QFETCH(bool, startEnabled);
    QFETCH(int, startIn);
    QFETCH(bool, stopEnabled);
    QFETCH(int, stopIn);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // In the rows with a disabled date it is deviceIn(0), which would break the limits if it were
    // judged, so they also show that it is ignored.
    dialog->lSetStartDate(startEnabled, deviceIn(startIn));
    dialog->lSetStopDate(stopEnabled, deviceIn(stopIn));
    const bool valid = title.isEmpty();

    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    // Hidden, as the write asks it: an answer and no message.
    QCOMPARE(dialog->lValidateDates(), valid);
    QVERIFY(answerer.lUnexpected().isEmpty());

    if (!valid)
        answerer.lPress(QMessageBox::Ok);
    dialog->show();
    pressOk();
    QVERIFY(answerer.lAllAnswered());
    QCOMPARE(dialog->isVisible(), !valid);
    if (!valid) {
        QCOMPARE(answerer.lTitles(), QStringList({ title }));
        QCOMPARE(answerer.lTexts().first(), text);
    }
    // Answered and unexpected boxes are counted together, so a second message after the refusal
    // fails the test too.
    QCOMPARE(answerer.lAnsweredCount() + answerer.lUnexpected().size(), valid ? 0 : 1);
}

void TestAdvancedOptionsDialog::datesJudgedWhenChecked()
{
    // A date valid when it was chosen runs out as the clock moves on: the
    // check asks the clock each time, not once.
    qint64 nowMs = Now.toMSecsSinceEpoch();
    dialog->lSetClock([&nowMs] { return nowMs; });
    dialog->lSetStartDate(true, deviceIn(900));
    QVERIFY(dialog->lValidateDates());
    // 900 - 300 leaves 600 seconds, exactly the limit; one second more leaves 599 and the date is
    // refused.
    nowMs += 300 * 1000;
    QVERIFY(dialog->lValidateDates());
    nowMs += 1000;
    QVERIFY(!dialog->lValidateDates());
}

// The clicks start from the default options, so clicking checkStartButton or checkStopButton
// switches it off. An automatic date counts as a START or STOP option of its own.
void TestAdvancedOptionsDialog::startAndStopPresence_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("titles"); // every message shown, in order
    QTest::addColumn<bool>("accepted");

    QTest::newRow("no START option") << QStringList({ "checkStartButton", "checkStartSoftware" })
                                     << QStringList({ "No START enabled" }) << false;
    // Ticking the box without a stored date brings a fresh one six hours ahead, which clears the
    // ten-minute limit.
    QTest::newRow("automatic START date as the only START")
        << QStringList({ "checkStartButton", "checkStartSoftware", "checkStartDate" }) << QStringList() << true;
    QTest::newRow("no STOP option") << QStringList({ "checkStopButton" }) << QStringList({ "No STOP enabled" })
                                    << false;
    QTest::newRow("automatic STOP date as the only STOP")
        << QStringList({ "checkStopButton", "checkStopDate" }) << QStringList() << true;
    // The first "Attention" is the warning for switching on a password option, the second the
    // notice about the combination; the dialog still closes.
    QTest::newRow("reports once, reset after STOP: a notice only")
        << QStringList({ "radioPasswOnce", "radioResetDone" }) << QStringList({ "Attention", "Attention" }) << true;
    QTest::newRow("configuration password, reset after STOP: no notice")
        << QStringList({ "checkConfigPassw", "radioResetDone" }) << QStringList({ "Attention" }) << true;
}

void TestAdvancedOptionsDialog::startAndStopPresence()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, titles);
    QFETCH(bool, accepted);
    dialog->lSetMultiuse(true);
    dialog->lSetPasswordText(QStringLiteral("pw"));
    // Far enough apart and ahead to pass the date checks.
    dialog->lSetStartDate(false, QDateTime());
    dialog->lSetStopDate(false, QDateTime());

    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    for (int i = 0; i < titles.size(); ++i)
        answerer.lPress(QMessageBox::Ok);
    dialog->show();
    for (const QString& name : clicks)
        click(name);
    pressOk();

    QCOMPARE(answerer.lTitles(), titles);
    QVERIFY(answerer.lUnexpected().isEmpty());
    QCOMPARE(dialog->isVisible(), !accepted);
    // value(0) gives an empty string for a row without titles, where first() would not be allowed.
    if (titles.value(0) == QLatin1String("No START enabled"))
        QCOMPARE(answerer.lTexts().first(),
            QStringLiteral(
                "<p>No valid START configuration enabled.<br>Please enable at least <b>one</b> START option.</p>"));
    if (titles.size() == 2)
        QVERIFY(answerer.lTexts().last().startsWith(
            QStringLiteral("<p>Your current security configuration is <b>valid</b>.<br> However,")));
}

void TestAdvancedOptionsDialog::passwordTruncation_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("storedLength");

    QTest::newRow("OK stores the cut password") << true << 30;
    QTest::newRow("Cancel keeps the stored one") << false << 35;
}

void TestAdvancedOptionsDialog::passwordTruncation()
{
    QFETCH(bool, ok);
    QFETCH(int, storedLength);
    // 35 characters: 30 that fit and the five of "-tail", so left(30) ends with "J".
    const QString longPassword = QStringLiteral("0123456789abcdefghijABCDEFGHIJ-tail");
    // 0x0107 is the default 0x0103 with the configuration password bit 0x0004 added, so the
    // password field is in use.
    dialog->lSetPolicyWord(0x0107);
    dialog->lSetPasswordText(longPassword);

    // A password from a preset is cut as it enters the field.
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    // Announced before show(), since loading the stored password into the field already opens the
    // message.
    answerer.lPress(QMessageBox::Ok);
    dialog->show();
    QVERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lTitles(), QStringList({ "Password too long" }));
    QCOMPARE(answerer.lTexts().first(),
        QStringLiteral("Password may not be larger than 30 characters.\nYour input was truncated."));
    auto* field = child<QLineEdit>(QStringLiteral("linePassw"));
    QCOMPARE(field->text(), longPassword.left(30));

    // So is pasted input, with one message.
    answerer.lPress(QMessageBox::Ok);
    // The field is emptied first so that the insertion starts from nothing; 70 characters go in at
    // once and must bring one message, not one per character.
    field->clear();
    field->insert(longPassword + longPassword);
    QVERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lAnsweredCount(), 2);
    QVERIFY(answerer.lUnexpected().isEmpty());
    QCOMPARE(field->text(), longPassword.left(30));

    if (ok)
        pressOk();
    else
        dialog->reject();
    QVERIFY(!dialog->isVisible());
    // For Cancel the length is 35, the full password, because the cut applied to the field alone.
    // OK stores the 30 characters the field shows.
    QCOMPARE(dialog->lPasswordText(), longPassword.left(storedLength));
}

void TestAdvancedOptionsDialog::emptyPasswordRefusedAndStoredOneKept()
{
    dialog->lSetPolicyWord(0x0107);
    dialog->lSetPasswordText(QStringLiteral("old"));
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    dialog->show();
    child<QLineEdit>(QStringLiteral("linePassw"))->clear();

    answerer.lPress(QMessageBox::Ok);
    pressOk();
    QVERIFY(dialog->isVisible());
    QCOMPARE(answerer.lTitles(), QStringList({ "Empty password field" }));
    QCOMPARE(answerer.lTexts().first(),
        QStringLiteral("<p>Please specify a password or disable any options requering it.</p>"));

    // With every password option off the field is not used at all.
    click(QStringLiteral("checkConfigPassw"));
    // The click took 0x0107 to 0x0103. With no password option left, OK passes over the empty
    // field and leaves "old" stored.
    pressOk();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->lPolicyWord(), 0x0103);
    QCOMPARE(dialog->lPasswordText(), QStringLiteral("old"));
    QCOMPARE(answerer.lAnsweredCount(), 1);
    QVERIFY(answerer.lUnexpected().isEmpty());
}

void TestAdvancedOptionsDialog::passwordOptionsEnableTheField()
{
    auto* field = child<QLineEdit>(QStringLiteral("linePassw"));
    auto* show = child<QPushButton>(QStringLiteral("buttonShow"));
    auto* notice = child<QLabel>(QStringLiteral("labelChangesEffect"));
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    // Shown first, because isVisible() is false for a child of a hidden window and the checks on
    // the notice would mean nothing.
    dialog->show();
    QVERIFY(!field->isEnabled());
    QVERIFY(!notice->isVisible());

    answerer.lPress(QMessageBox::Ok);
    click(QStringLiteral("checkConfigPassw"));
    QVERIFY(field->isEnabled());
    QVERIFY(show->isEnabled());
    QVERIFY(notice->isVisible());
    QCOMPARE(answerer.lTitles(), QStringList({ "Attention" }));
    QVERIFY(answerer.lTexts().first().startsWith(
        QStringLiteral("<p>Once a device is password protected, it can only be unlocked with the <b>Velmora")));

    // The password shows in clear only while Show is held.
    QTest::mousePress(show, Qt::LeftButton);
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    QTest::mouseRelease(show, Qt::LeftButton);
    QCOMPARE(field->echoMode(), QLineEdit::Password);

    // Switching the last option off warns of nothing.
    click(QStringLiteral("checkConfigPassw"));
    QVERIFY(!field->isEnabled());
    // A second option warns again when it is switched on; going back to radioPasswNone adds
    // nothing, so the titles stay at two.
    answerer.lPress(QMessageBox::Ok);
    click(QStringLiteral("radioPasswAlways"));
    click(QStringLiteral("radioPasswNone"));
    QVERIFY(!field->isEnabled());
    QCOMPARE(answerer.lTitles(), QStringList({ "Attention", "Attention" }));
    QVERIFY(answerer.lUnexpected().isEmpty());
    dialog->reject();
}

// Cancel drops the policy and lock changes, but the date choice is kept as it is made and
// survives. The second show() proves that the form is reloaded from the stored values, not left as
// the user clicked it.
void TestAdvancedOptionsDialog::cancelKeepsOnlyTheDateChoices()
{
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    dialog->show();
    click(QStringLiteral("checkStartSoftware"));
    click(QStringLiteral("checkLockButton"));
    click(QStringLiteral("checkStartDate"));
    QVERIFY(child<QToolButton>(QStringLiteral("toolStartDate"))->isEnabled());
    dialog->reject();

    QCOMPARE(dialog->lPolicyWord(), 0x0103);
    QVERIFY(!dialog->lLockButton());
    QVERIFY(dialog->lStartDateEnabled());
    dialog->show();
    QVERIFY(child<QCheckBox>(QStringLiteral("checkStartSoftware"))->isChecked());
    QVERIFY(!child<QCheckBox>(QStringLiteral("checkLockButton"))->isChecked());
    QVERIFY(child<QCheckBox>(QStringLiteral("checkStartDate"))->isChecked());
    dialog->reject();
    QCOMPARE(answerer.lAnsweredCount(), 0);
    QVERIFY(answerer.lUnexpected().isEmpty());
}

namespace {
enum class PickerAction
{
    PickAndOk,
    PickAndCancel,
    NowAndOk,
};
}
// Has to stand in the global namespace, after the enum and before addColumn<PickerAction>() first
// needs the type.
Q_DECLARE_METATYPE(PickerAction)

void TestAdvancedOptionsDialog::datePicker_data()
{
    QTest::addColumn<PickerAction>("action");
    QTest::newRow("a date picked") << PickerAction::PickAndOk;
    QTest::newRow("picker cancelled") << PickerAction::PickAndCancel;
    QTest::newRow("now on the logger's clock") << PickerAction::NowAndOk;
}

// The picker opens inside the click on toolStartDate, so the handler announced beforehand reads
// and works it there and leaves its findings in the locals for the checks that follow.
void TestAdvancedOptionsDialog::datePicker()
{
    QFETCH(PickerAction, action);
    const QDateTime initial(QDate(2031, 5, 4), QTime(10, 15), Qt::UTC);
    const QDateTime picked(QDate(2031, 6, 1), QTime(8, 45), Qt::UTC);
    dialog->lSetStartDate(true, initial);

    QString title;
    QString zoneLabel;
    QDateTime shownAtFirst;
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    answerer.lHandle("QDialog", [&](QWidget* picker) {
        title = picker->windowTitle();
        for (const QLabel* label : picker->findChildren<QLabel*>()) {
            if (label->text().endsWith(QLatin1String(": ")))
                zoneLabel = label->text();
        }
        auto* calendar = picker->findChild<QCalendarWidget*>(QStringLiteral("calendar"));
        auto* edit = picker->findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"));
        // Read before anything is changed. The date comes from the calendar and the time from the
        // edit, since the two widgets share the value.
        shownAtFirst = QDateTime(calendar->selectedDate(), edit->time(), Qt::UTC);
        // Sorted by their text: slot 0 is "Now", slot 1 is "Ok", and a button with another text
        // lands in slot 2, taken as the cancel button.
        QPushButton* buttons[3] = {};
        for (QPushButton* button : picker->findChildren<QPushButton*>())
            buttons[button->text() == QLatin1String("Now")  ? 0
                    : button->text() == QLatin1String("Ok") ? 1
                                                            : 2]
                = button;
        if (action == PickerAction::NowAndOk) {
            buttons[0]->click();
        } else {
            // The calendar leads the edit's date; the time is the edit's own.
            calendar->setSelectedDate(picked.date());
            edit->setTime(picked.time());
        }
        buttons[action == PickerAction::PickAndCancel ? 2 : 1]->click();
    });

    dialog->show();
    click(QStringLiteral("toolStartDate"));
    QVERIFY(answerer.lAllAnswered());
    QCOMPARE(title, QStringLiteral("Select a START Date and Time"));
    QCOMPARE(zoneLabel, ZoneName + QStringLiteral(": "));
    QCOMPARE(shownAtFirst, initial);

    // Kept even when the dialog itself is cancelled.
    dialog->reject();
    bool enabled = false;
    QDateTime stored;
    dialog->lGetStartDate(&enabled, &stored);
    QVERIFY(enabled);
    // "Now" yields deviceIn(0), 14:56:53 on the logger's clock and not 09:26:53 UTC; a cancelled
    // picker keeps the date set at the top.
    const QDateTime expected = action == PickerAction::PickAndOk ? picked
        : action == PickerAction::NowAndOk                       ? deviceIn(0)
                                                                 : initial;
    QCOMPARE(stored.toSecsSinceEpoch(), expected.toSecsSinceEpoch());
    // Shown again so that the label is read back from the stored date; for the picked one it gives
    // 08:45 on 1 June 2031 with the zone behind it.
    dialog->show();
    QCOMPARE(child<QCheckBox>(QStringLiteral("checkStartDate"))->text(),
        QStringLiteral("START automatically on: ") + expected.toString(QStringLiteral("hh:mm dd/MMM/yyyy"))
            + QStringLiteral(" (GMT+5:30)"));
    dialog->reject();
}

void TestAdvancedOptionsDialog::datesKeepTheirWallClockFields()
{
    // A date labelled with another zone still means the digits it shows:
    // they are what the logger's own clock will read.
    const QDateTime rome(QDate(2031, 5, 4), QTime(10, 15), Qt::LocalTime);
    // On a computer two hours ahead of UTC a conversion would turn 10:15 into 08:15; here the
    // digits stay and just the label changes to UTC.
    dialog->lSetStopDate(true, rome);
    bool enabled = false;
    QDateTime stop;
    dialog->lGetStopDate(&enabled, &stop);
    QVERIFY(enabled);
    QCOMPARE(stop.offsetFromUtc(), 0);
    QCOMPARE(stop.time(), QTime(10, 15));
    QCOMPARE(stop.date(), QDate(2031, 5, 4));

    // A date that is not set is never handed out, and a fresh one is offered
    // six hours from now on the logger's clock.
    const QDateTime untouched(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    QDateTime start = untouched;
    dialog->lSetStartDate(false, rome);
    dialog->lGetStartDate(&enabled, &start);
    QVERIFY(!enabled);
    QCOMPARE(start, untouched);
    ModalAnswerer answerer;
    answerer.lCloseUnexpected();
    dialog->show();
    click(QStringLiteral("checkStartDate"));
    // The click has stored a date 21600 seconds ahead, 20:56:53, and not the one handed over with
    // the disabled flag.
    dialog->lGetStartDate(&enabled, &start);
    QCOMPARE(start, deviceIn(21600));
    dialog->reject();
}

// The firmware number packs major, minor and patch in steps of a thousand: 1.2.0 is 1 * 1000000 +
// 2 * 1000 + 0 = 1002000. The wording changes with the next number, 1002001.
void TestAdvancedOptionsDialog::resetTextFollowsTheFirmware_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.2.0") << 1002000 << "Allow device RESET only after STOP";
    QTest::newRow("1.2.1") << 1002001 << "Allow device RESET only after reports are generated";
}

void TestAdvancedOptionsDialog::resetTextFollowsTheFirmware()
{
    QFETCH(int, firmware);
    QFETCH(QString, text);
    dialog->lSetFirmwareNumber(firmware);
    dialog->show();
    auto* reset = child<QRadioButton>(QStringLiteral("radioResetDone"));
    QCOMPARE(reset->text(), text);
    QCOMPARE(reset->toolTip().contains(QLatin1String("after viewing the reports at least once")), firmware > 1002000);
    QVERIFY(!child<QGroupBox>(QStringLiteral("groupMultiuse"))->isEnabled());
    dialog->reject();
}

QTEST_MAIN(TestAdvancedOptionsDialog)
#include "tst_advancedoptionsdialog.moc"

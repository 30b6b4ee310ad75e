/*
 * Moves a logger's security and schedule settings between stored values and a form. On showing,
 * the stored values fill the widgets; on acceptance, done() runs the password, date and policy
 * checks in turn, and one that fails keeps the dialog open with nothing copied back. Policies
 * travel as bits of a single word, tied to their buttons by one table that loading and storing
 * both walk. Date checks read the stored dates, while policy checks read the widgets. The zone
 * offset has to be set before the dates, because the default dates are worked out from it when a
 * date is set.
 */
#include "dialogs/AdvancedOptionsDialog.h"

#include "device/ScheduleValidator.h"
#include "dialogs/ScreenFit.h"
#include "ui_advancedoptionsdialog.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {
// Shared by the check box captions and the picker's edit field, so a date reads the same in both.
// MMM is the short month name.
const QString DateFormat = QStringLiteral("hh:mm dd/MMM/yyyy");

// The wall-clock fields of a date, labelled UTC, whatever its own label.
QDateTime wallClock(const QDateTime& date)
{
    // The fields are copied, not converted: 14:30 labelled +02:00 becomes 14:30 UTC, where toUTC()
    // would give 12:30.
    return QDateTime(date.date(), date.time(), Qt::UTC);
}
}

// Wires the form once. The stored values are not put into the widgets here but in showEvent(), so
// setters called between construction and showing take effect.
AdvancedOptionsDialog::AdvancedOptionsDialog(QWidget* parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::AdvancedOptionsDialog>())
{
    form->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The password shows in clear only while Show is held down.
    connect(form->buttonShow, &QPushButton::pressed, this, [this] { form->linePassw->setEchoMode(QLineEdit::Normal); });
    connect(
        form->buttonShow, &QPushButton::released, this, [this] { form->linePassw->setEchoMode(QLineEdit::Password); });
    // textChanged also fires for setText(), so a password loaded by showEvent() passes the same
    // length check as a typed one.
    connect(form->linePassw, &QLineEdit::textChanged, this, &AdvancedOptionsDialog::plCheckForPasswTruncation);

    // toggled fires for changes made by code as well as by the user, so the password field also
    // follows loadPolicyWord(). The casts give the list a single element type, as it mixes check
    // boxes and radio buttons.
    for (QAbstractButton* option :
        { static_cast<QAbstractButton*>(form->checkConfigPassw), static_cast<QAbstractButton*>(form->radioPasswAlways),
            static_cast<QAbstractButton*>(form->radioPasswOnce), static_cast<QAbstractButton*>(form->radioPasswNone) })
        connect(option, &QAbstractButton::toggled, this, &AdvancedOptionsDialog::plCheckIfPasswFieldEnabled);
    // clicked, unlike toggled, fires only for a user's action. With toggled, the disclaimer would
    // pop up whenever showEvent() loads a word with password bits.
    for (QAbstractButton* option :
        { static_cast<QAbstractButton*>(form->radioPasswOnce), static_cast<QAbstractButton*>(form->radioPasswAlways),
            static_cast<QAbstractButton*>(form->checkConfigPassw) })
        connect(option, &QAbstractButton::clicked, this, &AdvancedOptionsDialog::plShowPasswordDisclaimer);

    connect(form->toolStartDate, &QToolButton::clicked, this, &AdvancedOptionsDialog::plSelectStartDate);
    connect(form->toolStopDate, &QToolButton::clicked, this, &AdvancedOptionsDialog::plSelectStopDate);
    // setChecked() does not emit clicked, so loading the form does not run this slot; showEvent()
    // calls it itself once both boxes are set.
    connect(form->checkStartDate, &QCheckBox::clicked, this, &AdvancedOptionsDialog::plUpdateDateTimeDisplays);
    connect(form->checkStopDate, &QCheckBox::clicked, this, &AdvancedOptionsDialog::plUpdateDateTimeDisplays);
    // The label stays visible until the next showEvent() hides it again, even if the box is
    // cleared meanwhile.
    connect(form->checkConfigPassw, &QCheckBox::clicked, form->labelChangesEffect, &QLabel::show);
}

AdvancedOptionsDialog::~AdvancedOptionsDialog() = default;

// The one place that ties a button to its bit. loadPolicyWord() and storePolicyWord() walk the
// same list, so an option added here is both loaded and stored. The order matters for loading,
// where a later radio button of a group replaces an earlier one.
QList<AdvancedOptionsDialog::PolicyControl> AdvancedOptionsDialog::policyControls() const
{
    // "No password" and "reset at any time" carry no bit: they are what is
    // left when neither report bit, or the reset bit, is set.
    return {
        { form->checkConfigPassw, DeviceConfiguration::ConfigurationPassword },
        { form->radioPasswOnce, DeviceConfiguration::ReportPasswordOnce },
        { form->radioPasswAlways, DeviceConfiguration::ReportPasswordAlways },
        { form->checkStartButton, DeviceConfiguration::StartByButton },
        { form->checkStartSoftware, DeviceConfiguration::StartBySoftware },
        { form->checkStopButton, DeviceConfiguration::StopByButton },
        { form->checkStopUSBAttach, DeviceConfiguration::StopOnUsbAttach },
        { form->radioResetDone, DeviceConfiguration::ResetOnlyWhenDone },
    };
}

void AdvancedOptionsDialog::loadPolicyWord()
{
    // Radio buttons cannot be unchecked, only replaced: the bit-less choices
    // go first, then a set bit replaces them ("always" after "once", so with
    // both bits set "always" wins).
    form->radioPasswNone->setChecked(true);
    form->radioResetAlways->setChecked(true);
    // The bitwise result turns into a bool, so a mask counts as set when at least one of its bits
    // is.
    for (const PolicyControl& policy : policyControls())
        policy.control->setChecked(policyWord & policy.mask);
}

// Needs a form already filled by loadPolicyWord(), since each mapped bit is overwritten from its
// button. done() calls it only after the checks have passed.
void AdvancedOptionsDialog::storePolicyWord()
{
    // Only the mapped bits change; the others go back to the logger as read.
    for (const PolicyControl& policy : policyControls()) {
        // For a mask of 0x4 and a word of 0x81, a checked button gives 0x85; cleared again, 0x85 &
        // ~0x4 gives back 0x81, with the other bits untouched.
        if (policy.control->isChecked())
            policyWord |= policy.mask;
        else
            policyWord &= ~policy.mask;
    }
}

// Fills the form from the stored values. The check boxes must be set before
// plUpdateDateTimeDisplays(), which copies them back into startEnabled and stopEnabled: called
// earlier, it would overwrite the stored choices with whatever the form held from the last
// showing.
void AdvancedOptionsDialog::showEvent(QShowEvent* event)
{
    qDebug() << "Current policies:" << policyWord;
    form->labelChangesEffect->hide();
    // Hides the text again in case the last showing ended in clear mode.
    form->linePassw->setEchoMode(QLineEdit::Password);
    form->linePassw->setText(password);
    form->groupMultiuse->setEnabled(multiuse);
    form->checkStartDate->setChecked(startEnabled);
    form->checkStopDate->setChecked(stopEnabled);
    // The comparison is strict: 1002000 does not take this branch, 1002001 does.
    if (firmwareNumber > ReportResetFirmware) {
        form->radioResetDone->setText(tr("Allow device RESET only after reports are generated"));
        form->radioResetDone->setToolTip(
            tr("<html><head/><body><p>A Multiuse device can be RESET <span style=\"font-weight:600;\">only</span> in "
               "the DONE state (i.e., after measurements have been stopped) after viewing the reports at least "
               "once.</p></body></html>"));
    }
    loadPolicyWord();
    form->checkLockButton->setChecked(lockButton);
    // Called directly because toggled fires only on a change: if the loaded word matches the
    // buttons' present state, no signal comes to update the field.
    plCheckIfPasswFieldEnabled();
    plUpdateDateTimeDisplays();
    // As large as the texts need, within the screen: OK and Cancel stay in view.
    ScreenFit::lFit(this);
    QDialog::showEvent(event);
}

// Both OK and Cancel end here. A return before QDialog::done() leaves the dialog open for
// correction; a rejected result skips the checks and the copying, so the stored policies, password
// and lock setting stay as they were.
void AdvancedOptionsDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        // The field is enabled exactly when passwordRequired() holds, so an empty password is
        // refused only if an option needs one.
        if (form->linePassw->isEnabled() && form->linePassw->text().isEmpty()) {
            warn(tr("Empty password field"),
                tr("<p>Please specify a password or disable any options requering it.</p>"));
            return;
        }
        // Evaluated left to right: when the dates fail, the policies are not checked, so the user
        // sees one problem at a time. Both come before the first assignment, so a refusal leaves
        // nothing half stored.
        if (!lValidateDates() || !lValidatePolicies())
            return;
        storePolicyWord();
        // With no password option the field is disabled and the stored
        // password stays, so switching the options back on restores it.
        if (form->linePassw->isEnabled())
            password = form->linePassw->text();
        lockButton = form->checkLockButton->isChecked();
    }
    qDebug() << "Current policies:" << policyWord;
    QDialog::done(result);
}

// Reads the buttons, not policyWord, so it answers for the edits in progress. The reset and
// start/stop options do not count.
bool AdvancedOptionsDialog::passwordRequired() const
{
    return form->radioPasswAlways->isChecked() || form->radioPasswOnce->isChecked()
        || form->checkConfigPassw->isChecked();
}

void AdvancedOptionsDialog::plCheckIfPasswFieldEnabled()
{
    const bool enabled = passwordRequired();
    form->linePassw->setEnabled(enabled);
    form->buttonShow->setEnabled(enabled);
}

// Runs at each change of the text. The setText() at its end emits textChanged again; that nested
// call finds the length within the limit and returns at once, which ends the recursion.
void AdvancedOptionsDialog::plCheckForPasswTruncation()
{
    const QString text = form->linePassw->text();
    if (text.size() <= DeviceConfiguration::MaxPasswordLength)
        return;
    warn(tr("Password too long"),
        tr("Password may not be larger than %1 characters.\nYour input was truncated.")
            .arg(DeviceConfiguration::MaxPasswordLength));
    // Keeps the leading characters: text three characters over the limit loses its last three.
    form->linePassw->setText(text.left(DeviceConfiguration::MaxPasswordLength));
}

// Also runs when an option is switched off. It then stays silent if no other password option is
// left, but warns again if one still is.
void AdvancedOptionsDialog::plShowPasswordDisclaimer()
{
    if (!passwordRequired())
        return;
    warn(tr("Attention"),
        tr("<p>Once a device is password protected, it can only be unlocked with the <b>Velmora Configuration "
           "Tool</b>.<br>Ensure that the customer receiving the logger can install and use this software before "
           "shipping a locked <b>Velmora USB</b>.<br>Furthermore, note that it is <b>not possible</b> to recover or "
           "restore the password of a locked device.</p>"));
}

void AdvancedOptionsDialog::warn(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text);
}

// An empty function is replaced here because nowUtc() calls clock without testing it.
void AdvancedOptionsDialog::lSetClock(const ClockFunction& newClock)
{
    clock = newClock ? newClock : ClockFunction(systemClockMSecs);
}

// The clock counts milliseconds since the epoch. This is the real moment, with no zone offset, as
// lValidateDates() passes it on.
QDateTime AdvancedOptionsDialog::nowUtc() const
{
    return QDateTime::fromMSecsSinceEpoch(clock(), Qt::UTC);
}

// The logger's wall-clock reading now, still labelled UTC: at 12:00 UTC with an offset of 3600
// seconds it gives 13:00. Compare it only with other wall-clock dates, not with nowUtc().
QDateTime AdvancedOptionsDialog::deviceNow() const
{
    return nowUtc().addSecs(zoneOffset);
}

// When disabled, the given date is ignored and a suggestion takes its place: at a device time of
// 08:00 the start becomes 14:00. A later change of the zone offset does not move a date already
// stored.
void AdvancedOptionsDialog::lSetStartDate(bool enabled, const QDateTime& date)
{
    startEnabled = enabled;
    startDate = enabled ? wallClock(date) : deviceNow().addSecs(DefaultStartLeadSecs);
}

// Works as lSetStartDate() does, but the suggestion is the same device time one day later.
void AdvancedOptionsDialog::lSetStopDate(bool enabled, const QDateTime& date)
{
    stopEnabled = enabled;
    stopDate = enabled ? wallClock(date) : deviceNow().addSecs(DefaultStopLeadSecs);
}

// Either pointer may be null. With the start disabled the caller's date is left untouched, so the
// flag has to be read before the date is used.
void AdvancedOptionsDialog::lGetStartDate(bool* enabled, QDateTime* date) const
{
    if (enabled)
        *enabled = startEnabled;
    if (startEnabled && date)
        *date = QDateTime::fromSecsSinceEpoch(startDate.toSecsSinceEpoch(), Qt::OffsetFromUTC, 0);
}

void AdvancedOptionsDialog::lGetStopDate(bool* enabled, QDateTime* date) const
{
    if (enabled)
        *enabled = stopEnabled;
    if (stopEnabled && date)
        *date = QDateTime::fromSecsSinceEpoch(stopDate.toSecsSinceEpoch(), Qt::OffsetFromUTC, 0);
}

// Judges the stored flags and dates, which the date slots keep up to date, so it also works while
// the dialog is hidden. The dates are wall-clock readings but the current time is real UTC; the
// offset goes along to relate the two.
bool AdvancedOptionsDialog::lValidateDates()
{
    using Verdict = ScheduleValidator::Verdict;
    const Verdict verdict
        = ScheduleValidator::lCheck(startEnabled, startDate, stopEnabled, stopDate, zoneOffset, nowUtc());
    if (verdict == Verdict::Valid)
        return true;
    // A hidden dialog gives the bare answer, without a message box.
    if (!isVisible())
        return false;

    // The limits are in seconds and the messages in minutes: 300 would be shown as 5.
    const int minutes = 60;
    switch (verdict) {
    case Verdict::StartTooSoon:
        warn(tr("Invalid START date"),
            tr("<p>The START date/time must be at least %1 minutes after the current date/time. Please check your "
               "settings.</p>")
                .arg(ScheduleValidator::MinStartLeadSecs / minutes));
        break;
    case Verdict::StopTooSoon:
        warn(tr("Invalid STOP date"),
            tr("<p>The STOP date/time must be at least %1 minutes after the current date/time. Please check your "
               "settings.</p>")
                .arg(ScheduleValidator::MinStopLeadSecs / minutes));
        break;
    case Verdict::StopTooCloseToStart:
        warn(tr("Invalid START and STOP date"),
            tr("<p>The STOP date/time must be at least %1 minutes after the START date/time. Please check your "
               "settings.</p>")
                .arg(ScheduleValidator::MinStartStopGapSecs / minutes));
        break;
    case Verdict::Valid:
        break;
    }
    return false;
}

// Reads the buttons because policyWord still holds the old values at this point. A start and a
// stop option are each required; the password warning at the end informs but does not refuse.
bool AdvancedOptionsDialog::lValidatePolicies()
{
    if (!form->checkStartDate->isChecked() && !form->checkStartButton->isChecked()
        && !form->checkStartSoftware->isChecked()) {
        warn(tr("No START enabled"),
            tr("<p>No valid START configuration enabled.<br>Please enable at least <b>one</b> START option.</p>"));
        return false;
    }
    if (!form->checkStopDate->isChecked() && !form->checkStopButton->isChecked()
        && !form->checkStopUSBAttach->isChecked()) {
        warn(tr("No STOP enabled"),
            tr("<p>No valid STOP configuration enabled.<br>Please enable at least <b>one</b> STOP option.</p>"));
        return false;
    }
    // Valid, but one forgotten password away from a logger that can never be reset.
    if (form->radioResetDone->isChecked() && (form->radioPasswAlways->isChecked() || form->radioPasswOnce->isChecked()))
        warn(tr("Attention"),
            tr("<p>Your current security configuration is <b>valid</b>.<br> However, it only allows a RESET after the "
               "reports are generated, and <em>report generation</em> is password protected.<br>Please note that, "
               "in such configuration, forgetting the device's password will render it inoperative and "
               "non-resettable.<br>Please store its password properly.</p>"));
    return true;
}

// A disabled date shows a dash instead of the stored suggestion. The month name follows the
// application's default locale, and the zone name is added as text without converting the time.
QString AdvancedOptionsDialog::dateText(const QString& caption, bool enabled, const QDateTime& date) const
{
    if (!enabled)
        return caption + QStringLiteral(" - ");
    return caption + QLocale().toString(date, DateFormat) + QStringLiteral(" (") + zoneName + QStringLiteral(")");
}

// The check boxes are the source and the stored flags the copy, so the boxes must hold valid
// choices before each call. The picker buttons are enabled only with their date.
void AdvancedOptionsDialog::plUpdateDateTimeDisplays()
{
    // Stored at once: a date choice survives a Cancel of the dialog.
    startEnabled = form->checkStartDate->isChecked();
    stopEnabled = form->checkStopDate->isChecked();
    form->checkStartDate->setText(dateText(tr("START automatically on: "), startEnabled, startDate));
    form->checkStopDate->setText(dateText(tr("STOP automatically on: "), stopEnabled, stopDate));
    form->toolStartDate->setEnabled(startEnabled);
    form->toolStopDate->setEnabled(stopEnabled);
}

void AdvancedOptionsDialog::plSelectStartDate()
{
    // The result is not needed: after a cancel startDate is unchanged and the refresh shows the
    // same text.
    pickDate(&startDate, tr("Select a START Date and Time"));
    plUpdateDateTimeDisplays();
}

void AdvancedOptionsDialog::plSelectStopDate()
{
    pickDate(&stopDate, tr("Select a STOP Date and Time"));
    plUpdateDateTimeDisplays();
}

// Runs a modal picker and writes to *date only on Ok. The picker lives on the stack and owns its
// widgets, so they are deleted with it on either return.
bool AdvancedOptionsDialog::pickDate(QDateTime* date, const QString& title)
{
    QDialog picker(this);
    picker.setWindowTitle(title);
    picker.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QGridLayout(&picker);
    auto* calendar = new QCalendarWidget(&picker);
    calendar->setObjectName(QStringLiteral("calendar"));
    auto* edit = new QDateTimeEdit(&picker);
    edit->setObjectName(QStringLiteral("dateTimeEdit"));
    // Held in UTC so that a wall-clock time that the computer's own zone
    // skips (a daylight-saving gap) can still be chosen.
    edit->setTimeSpec(Qt::UTC);
    edit->setDisplayFormat(DateFormat);
    auto* buttonNow = new QPushButton(tr("Now"), &picker);
    auto* buttonOk = new QPushButton(tr("Ok"), &picker);
    auto* buttonCancel = new QPushButton(tr("Cancel"), &picker);
    layout->addWidget(calendar, 0, 0, 1, 4);
    // The zone names the field, for screen readers too.
    auto* zoneLabel = new QLabel(zoneName + QStringLiteral(": "), &picker);
    zoneLabel->setBuddy(edit);
    layout->addWidget(zoneLabel, 2, 0);
    layout->addWidget(edit, 2, 1, 1, 2);
    layout->addWidget(buttonNow, 2, 3);
    layout->addWidget(buttonOk, 4, 0, 1, 2);
    layout->addWidget(buttonCancel, 4, 2, 1, 2);

    // The stored dates already carry the UTC label, so toUTC() leaves their fields as they are.
    const QDateTime initial = date->toUTC();
    calendar->setSelectedDate(initial.date());
    edit->setDate(initial.date());
    edit->setTime(initial.time());

    // Calendar and field update each other. The loop ends because each signals only a real change,
    // and the time of day stays as typed when a day is clicked.
    connect(calendar, &QCalendarWidget::selectionChanged, edit, [=] { edit->setDate(calendar->selectedDate()); });
    connect(edit, &QDateTimeEdit::dateChanged, calendar, &QCalendarWidget::setSelectedDate);
    connect(buttonNow, &QPushButton::clicked, &picker, [=] {
        // The device's wall clock, not the computer's, since that is what the field holds.
        const QDateTime now = deviceNow();
        edit->setDateTime(now);
        calendar->setSelectedDate(now.date());
    });
    connect(buttonOk, &QPushButton::clicked, &picker, &QDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, &picker, &QDialog::reject);

    if (picker.exec() != QDialog::Accepted)
        return false;
    *date = QDateTime(edit->date(), edit->time(), Qt::UTC);
    qDebug() << "Selected timestamp:" << date->toSecsSinceEpoch();
    return true;
}

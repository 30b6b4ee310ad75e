/*
 * Keeps a one-second display of the reference time, the logger's clock and a previewed clock, and
 * turns the combo row into a UTC offset. The combo is filled from the time manager's zone table in
 * the same order, so its current index serves as the key into that table. Each showing works out
 * the zone suffixes once and preselects the logger's zone; the timer then only redraws the labels
 * from those stored values. The time manager has to be set before the dialog is shown, since
 * without one the slots and the show handler return early.
 */
#include "time/TimeZoneDialog.h"

#include "time/TimeManager.h"
#include "time/TimeZoneEntry.h"
#include "ui_timezonedialog.h"

#include <QDebug>
#include <QLocale>
#include <QMessageBox>
#include <QShowEvent>

namespace {
constexpr int RefreshMs = 1000;
}

TimeZoneDialog::TimeZoneDialog(QWidget* parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::TimeZoneDialog>())
{
    form->setupUi(this);
    // The server's name comes from the settings file: shown as text, never as markup.
    form->labelSource->setTextFormat(Qt::PlainText);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    refreshTimer.setInterval(RefreshMs);
    connect(&refreshTimer, &QTimer::timeout, this, &TimeZoneDialog::plUpdateDisplay);
    connect(
        form->comboTimezone, qOverload<int>(&QComboBox::currentIndexChanged), this, &TimeZoneDialog::plOnComboChange);
    connect(form->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->comboTimezone->setCurrentIndex(0);
}

// Defined here, where the generated form class is complete; the header only forward-declares it,
// and the unique_ptr needs the full type to delete it.
TimeZoneDialog::~TimeZoneDialog() = default;

void TimeZoneDialog::lSetTimeManager(const QSharedPointer<TimeManager>& manager)
{
    timeManager = manager;
    if (!timeManager)
        return;
    localClock.lSetTime(timeManager->lReferenceTime());
    // Listed in table order, so that a combo index is a row of the table.
    form->comboTimezone->clear();
    for (const TimeZoneEntry& zone : timeManager->lTimeZones())
        form->comboTimezone->addItem(zone.name);
    refreshTimer.start();
}

void TimeZoneDialog::lSetDeviceTime(const QDateTime& time)
{
    deviceClock.lSetTime(time);
}

int TimeZoneDialog::lSelectedOffset() const
{
    return selectedZone().offset;
}

QString TimeZoneDialog::lSelectedZoneName() const
{
    return selectedZone().name;
}

TimeZoneEntry TimeZoneDialog::selectedZone() const
{
    if (!timeManager)
        return TimeZoneEntry();
    // An index outside the table, such as -1 for no selection, yields the empty entry: no name,
    // offset 0, status -1.
    return timeManager->lTimeZones().value(form->comboTimezone->currentIndex());
}

QString TimeZoneDialog::zoneSuffix(const TimeZoneEntry& zone) const
{
    if (zone.status == -1)
        return tr(" (Time Zone Unknown)");
    return QStringLiteral(" (") + zone.name + QLatin1Char(')');
}

QString TimeZoneDialog::shown(const QDateTime& time) const
{
    return QLocale().toString(time, dateTimeFormat);
}

void TimeZoneDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!timeManager)
        return;
    form->labelSource->setText(timeManager->lIsPoolMode() ? tr("Server pool") : timeManager->lServerName());

    const QDateTime local = localClock.lTime().toLocalTime();
    // Matching the computer's local wall-clock digits against the reference time names the
    // computer's zone, just as the logger's digits name the logger's below.
    localZoneSuffix = zoneSuffix(timeManager->lTimeZoneForDate(local.date(), local.time()));

    // Each opening starts from the zone the logger is in now, not from an
    // earlier opening's choice.
    const QDateTime device = deviceClock.lTimeUtc();
    const TimeZoneEntry deviceZone = timeManager->lTimeZoneForDate(device.date(), device.time());
    deviceZoneSuffix = zoneSuffix(deviceZone);
    if (deviceZone.status == -1)
        form->comboTimezone->setCurrentIndex(0);
    else
        form->comboTimezone->setCurrentText(deviceZone.name);
    // Called directly because the combo emits no signal when the row set is already the current
    // one, which would leave the labels stale.
    plOnComboChange(form->comboTimezone->currentIndex());
}

void TimeZoneDialog::plOnComboChange(int index)
{
    // Clearing the combo reports index -1 while it holds no items.
    if (form->comboTimezone->count() < 1 || !timeManager)
        return;
    selectedOffset = timeManager->lTimeZones().value(index).offset;
    plUpdateDisplay();
}

void TimeZoneDialog::plUpdateDisplay()
{
    if (!timeManager)
        return;
    const QDateTime reference = timeManager->lReferenceTime();
    form->labelRefLocal->setText(shown(timeManager->lReferenceTimeLocal()) + localZoneSuffix);
    form->labelRefUTC->setText(shown(reference));
    // With a reference of 12:00:00 and GMT+5:30 chosen, adding 19800 seconds previews 17:30:00.
    form->labelNewDeviceTime->setText(shown(reference.addSecs(selectedOffset)));
    form->labelDeviceTime->setText(shown(deviceClock.lTimeUtc()) + deviceZoneSuffix);
}

// Both accept and reject end up here. Returning before the base call leaves the dialog open with
// its selection intact, so a declined confirmation lets the user choose again.
void TimeZoneDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("Attention"),
            tr("Are you sure you want to change the device's time setting?"), QMessageBox::Ok | QMessageBox::Cancel);
        // Escape and the box's close button count as Cancel.
        if (answer != QMessageBox::Ok)
            return;
    }
    qDebug().noquote() << "Chose offset:" << lSelectedOffset();
    QDialog::done(result);
}

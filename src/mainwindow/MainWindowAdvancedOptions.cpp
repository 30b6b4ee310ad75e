// The advanced options of an extended-firmware logger: security, START and
// STOP policies and automatic dates. The dialog holds these settings for the
// whole window; opening it hands it what the window knows of the logger.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "time/TimeManager.h"

void MainWindow::plProcessAdvancedOptionsDialog()
{
    // The zone the automatic dates are shown in: the logger's own offset once
    // it was read, else the zone its clock reading suggests.
    TimeZoneEntry zone = deviceOffsetKnown
        ? timeManager->lTimeZoneForOffset(deviceLink->lTimeZoneOffset())
        : timeManager->lTimeZoneForDate(deviceClock.lTimeUtc().date(), deviceClock.lTimeUtc().time());
    if (zone.status == -1)
        zone = timeManager->lTimeZoneByName(QStringLiteral("GMT"));

    advancedDialog->lSetZoneName(zone.name);
    advancedDialog->lSetZoneOffset(zone.offset);
    advancedDialog->lSetLockButton(ui->checkLock->isChecked());
    advancedDialog->lSetFirmwareNumber(deviceLink->lGetFirmwareNumber());
    if (advancedDialog->exec() != QDialog::Accepted)
        return;
    plChangesOcurred(true);
    ui->checkLock->setChecked(advancedDialog->lLockButton());
}

// The main window's share of the time service: the logger's clock as it is
// shown and will be written, and the zone the logger runs in.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "SettingsDialog.h"
#include "TimeManager.h"
#include "VelmoraInterface.h"

#include <QDebug>

// The clock holds the logger's wall-clock digits labelled UTC, so they are shown as UTC.
void MainWindow::plUpdateDateTime()
{
    ui->labelDateTime->setText(deviceClock.lTimeUtc().toString(displayDateFormat));
}

void MainWindow::lUpdateTimeZoneDisplay()
{
    TimeZoneEntry zone;
    // A logger that told us its offset is in that zone, whatever its clock reads.
    const bool offsetKnown = deviceLink->lIsExtendedFirmware() && deviceOffsetKnown;
    if (offsetKnown)
        zone = timeManager->lTimeZoneForOffset(deviceLink->lTimeZoneOffset());

    if (settingsDialog->lIsTimeConfigEnabled() && timeManager->lIsQuerySuccessful()) {
        qDebug() << "Updating time zone on UI...";
        if (!offsetKnown) {
            const QDateTime clock = deviceClock.lTimeUtc();
            zone = timeManager->lTimeZoneForDate(clock.date(), clock.time());
        }
        ui->buttonToolTimeZone->show();
        ui->buttonToolTimeZone->setEnabled(true);
    }

    if (zone.status == -1) {
        deviceZoneName = defaultZoneName;
        ui->labelTimeZone->hide();
        ui->labelTimeZoneStatic->hide();
        return;
    }
    deviceZoneName = zone.name;
    ui->labelTimeZone->setText(zone.name);
    ui->labelTimeZone->show();
    ui->labelTimeZoneStatic->show();
}

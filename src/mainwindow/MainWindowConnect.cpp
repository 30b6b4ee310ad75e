// Connect and disconnect: one toggle button. Connecting finds the logger,
// opens it and reads it completely; disconnecting closes the link and empties
// the panels. The read and start workflows call plConnect themselves to end a
// connection, so it also runs nested inside them.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "VelmoraInterface.h"

#include <QIcon>
#include <QMessageBox>

void MainWindow::plConnect()
{
    if (deviceLink->lIsConnected()) {
        disconnectDevice();
        return;
    }

    connectionValid = true;
    deviceLocked = false;
    if (!deviceLink->lAutoConnect()) {
        // A port that opened but did not identify is left open by the link;
        // the tool says no logger is attached, so it must not keep holding it.
        deviceLink->lDisconnect();
        QMessageBox::warning(this, tr("Notice"),
            tr("<p>No device found!<br>") + tr("Make sure the device is connected and try again.<br>")
                + tr("If your Velmora USB is already connected as a USB Thumb Drive, this software tool will be "
                     "<b>unable</b> to connect to it.</p>"));
        return;
    }

    plChangesOcurred(false);
    ui->statusBar->showMessage(tr("Connecting to device... "));
    const bool read = plReadFromDevice();
    if (!read && connectionValid) {
        QMessageBox::warning(this, tr("Notice"),
            tr("<p>Connected to device, but failed to read it correctly.<br>Please retry the Read operation.<br>If "
               "the issue persists, select <b>Disable fast Read/Write</b> under the <b>Settings</b> menu.</p>"));
    }
    // The invalid-device flow has already ended the connection.
    if (!connectionValid)
        return;
    // Not unlocked, or unlocked to present its reports: the logger is not to be configured.
    if (deviceLocked) {
        deviceLink->lDisconnect();
        lDisableDeviceControls(true);
        return;
    }
    // The read ended the connection after a failure.
    if (!deviceLink->lIsConnected())
        return;

    showConnectButton(true);
    ui->statusBar->showMessage(tr("Connected to device on %1").arg(deviceLink->lPortName()));
}

void MainWindow::disconnectDevice()
{
    if (pendingModifications) {
        const auto answer = QMessageBox::question(this, tr("Disconnecting"),
            tr("There are modifications that were not written to the device.\nDo you really wish to disconnect?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    deviceLink->lDisconnect();
    showConnectButton(false);
    ui->statusBar->showMessage(tr("Disconnected from %1").arg(deviceLink->lPortName()));
    lResetPanels();
    lDisableDeviceControls(true);
    deviceClock.lSetRunning(false);
    plChangesOcurred(false);
}

void MainWindow::showConnectButton(bool connected)
{
    if (connected) {
        ui->buttonConnect->setText(tr("Dis&connect"));
        ui->buttonConnect->setIcon(QIcon(QStringLiteral(":/icon_disconnect.png")));
        ui->buttonConnect->setToolTip(tr("Disconnect from device (%1)").arg(connectShortcutText));
        return;
    }
    ui->buttonConnect->setText(tr("&Connect"));
    ui->buttonConnect->setIcon(QIcon(QStringLiteral(":/icon_connect.png")));
    ui->buttonConnect->setToolTip(tr("Connect to device (%1)").arg(connectShortcutText));
}

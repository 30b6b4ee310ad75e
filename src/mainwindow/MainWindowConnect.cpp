// Connect and disconnect: one toggle button. Connecting finds the logger,
// opens it and reads it completely; disconnecting closes the link and empties
// the panels. The read and start workflows call plConnect themselves to end a
// connection, so it also runs nested inside them.
//
// A logger pulled out is shown as disconnected at once, with the panels kept;
// when it is plugged in again the window offers to carry on with it, and
// another logger is read as a new one.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace {
// The serial number is the logger's own text: shown as it is, never as markup.
QMessageBox::StandardButton askPlain(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}
}

void MainWindow::plConnect()
{
    if (deviceLink->lIsConnected()) {
        disconnectDevice();
        return;
    }
    if (loggerLost) {
        lookForLostLogger();
        return;
    }

    connectionValid = true;
    deviceLocked = false;
    // A port that opened but did not identify is not kept: the tool says no
    // logger is attached, so it must not keep holding it.
    if (session->lConnect(LoggerSession::ConnectTarget::lAuto()).result
        != LoggerSession::ConnectOutcome::Result::Connected) {
        showNoDeviceFound();
        return;
    }
    readNewLogger();
}

void MainWindow::showNoDeviceFound()
{
    QMessageBox::warning(this, tr("Notice"),
        tr("<p>No device found!<br>") + tr("Make sure the device is connected and try again.<br>")
            + tr("If your Velmora USB is already connected as a USB Thumb Drive, this software tool will be "
                 "<b>unable</b> to connect to it.</p>"));
}

// The link is connected to a logger the window has not shown yet.
void MainWindow::readNewLogger()
{
    certificateRecord.reset();
    connectionValid = true;
    deviceLocked = false;
    deviceState = DeviceState::NotRead;
    // A password kept for the previous logger is not this one's; the read
    // fills in the one that unlocks this logger, if it needs one.
    advancedDialog->lSetPasswordText(QString());
    plChangesOcurred(false);
    ui->statusBar->showMessage(tr("Connecting to device... "));
    const bool read = plReadFromDevice();
    // Pulled out on the way: the read has said so.
    if (loggerLost)
        return;
    // Unlocked before its read (it came back locked): the password goes out again with a write.
    if (deviceLink->lIsConnected() && advancedDialog->lPasswordText().isEmpty())
        advancedDialog->lSetPasswordText(session->lLastRead().password);
    if (!read && connectionValid) {
        QMessageBox::warning(this, tr("Notice"),
            tr("<p>Connected to device, but failed to read it correctly.<br>Please retry the Read operation.<br>If "
               "the issue persists, select <b>Disable fast Read/Write</b> under the <b>Settings</b> menu.</p>"));
    }
    // The invalid-device flow, or a read that could not tell the lock, has already ended the connection.
    if (!connectionValid)
        return;
    // Not unlocked, or unlocked to present its reports: the logger is not to be configured.
    if (deviceLocked) {
        session->lDisconnect();
        lDisableDeviceControls(true);
        return;
    }
    // The read ended the connection after a failure.
    if (!deviceLink->lIsConnected())
        return;

    showConnectButton(true);
    connectedSerial = deviceLink->lSerialNumber();
    // A failed read keeps its message: the button already shows the connection.
    if (read)
        ui->statusBar->showMessage(tr("Connected to device on %1").arg(session->lPortName()));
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
    closeConnection();
    ui->statusBar->showMessage(tr("Disconnected from %1").arg(session->lPortName()));
}

void MainWindow::closeConnection()
{
    session->lDisconnect();
    certificateRecord.reset();
    connectedSerial.clear();
    deviceState = DeviceState::NotRead;
    showConnectButton(false);
    lResetPanels();
    lDisableDeviceControls(true);
    deviceClock.lSetRunning(false);
    plChangesOcurred(false);
}

void MainWindow::showConnectButton(bool connected)
{
    if (connected) {
        ui->buttonConnect->setText(tr("Dis&connect"));
        ui->buttonConnect->setIcon(disconnectIcon);
        ui->buttonConnect->setToolTip(tr("Disconnect from device (%1)").arg(connectShortcutText));
        return;
    }
    ui->buttonConnect->setText(tr("&Connect"));
    ui->buttonConnect->setIcon(connectIcon);
    ui->buttonConnect->setToolTip(tr("Connect to device (%1)").arg(connectShortcutText));
}

// Runs from inside whatever exchange noticed the hang-up, so it only shows
// the new state: the workflow that was running ends with its own message.
void MainWindow::plOnConnectionLost()
{
    loggerLost = true;
    // While connecting there is nothing to keep: any logger that comes is new.
    returnWatch->lStart(connectedSerial);
    showConnectButton(false);
    lDisableDeviceControls(true);
    showLoggerLost();
}

void MainWindow::showLoggerLost()
{
    const QString lost = tr("Logger disconnected");
    ui->labelDeviceState->setText(lost);
    const QString notice = returnWatch->lLostSerial().isEmpty()
        ? tr("The logger was unplugged. Plug it in again to read it.")
        : tr("The logger was unplugged. Your edits are kept: plug it in again to carry on with it.");
    ui->labelDeviceNotice->setText(QStringLiteral("<b>") + notice + QStringLiteral("</b>"));
    ui->labelDeviceNotice->show();
    showFailureStatus(lost);
}

// The watch may connect only when nothing else is going on: no box or
// dialog open, no workflow with its progress dialog.
bool MainWindow::isIdleForWatch() const
{
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

// Connect pressed while the logger is away: look for it now.
void MainWindow::lookForLostLogger()
{
    returnWatch->lStop();
    const LoggerReturnWatch::Found found = returnWatch->lLookNow();
    if (found == LoggerReturnWatch::Found::Nothing) {
        showNoDeviceFound();
        returnWatch->lStart(returnWatch->lLostSerial());
        return;
    }
    plOnLoggerFound(found);
}

void MainWindow::plOnLoggerFound(LoggerReturnWatch::Found found)
{
    if (found == LoggerReturnWatch::Found::LockedLogger) {
        unlockReturnedLogger();
        return;
    }
    const QString serial = deviceLink->lSerialNumber();
    if (found == LoggerReturnWatch::Found::SameLogger) {
        const auto answer = askPlain(this, tr("Logger attached again"),
            tr("The logger %1 is attached again.\nDo you wish to reconnect to it and keep your edits?").arg(serial),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) {
            resumeLostLogger();
            return;
        }
        // Left alone; Connect looks for it again.
        deviceLink->lDisconnect();
        return;
    }
    readOtherLogger(serial);
}

void MainWindow::readOtherLogger(const QString& serial)
{
    if (pendingModifications) {
        const auto answer = askPlain(this, tr("Another logger attached"),
            tr("Another logger (%1) is attached.\nReading it replaces your edits, which were not written to the "
               "logger %2.\nDo you wish to read it?")
                .arg(serial, returnWatch->lLostSerial()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            deviceLink->lDisconnect();
            return;
        }
    }
    loggerLost = false;
    connectedSerial.clear();
    lResetPanels();
    session->lAdoptConnection();
    readNewLogger();
}

// Unplugged while unlocked, a logger may come back locked, and then it does
// not tell its serial: unlocked, its serial tells whether it is the one the
// edits are for. With nothing being edited it is simply read, unlock and all.
void MainWindow::unlockReturnedLogger()
{
    if (returnWatch->lLostSerial().isEmpty()) {
        readOtherLogger(QString());
        return;
    }
    const auto answer = askPlain(this, tr("Locked logger attached"),
        tr("A locked logger was attached: unlock it to see whether it is the one you were editing.\nDo you wish to "
           "unlock it?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) {
        // Left alone; Connect looks for it again.
        deviceLink->lDisconnect();
        return;
    }
    unlockAsked = false;
    const std::optional<QString> serial = session->lUnlockAttached();
    if (!serial) {
        deviceLink->lDisconnect();
        // A refused password has had its own boxes.
        if (!unlockAsked)
            QMessageBox::warning(this, tr("Warning"),
                tr("Reconnecting to the logger failed.\nYour edits are kept: press Connect to try again."));
        showLoggerLost();
        return;
    }
    if (*serial == returnWatch->lLostSerial()) {
        resumeLostLogger(unlockAsked);
        return;
    }
    readOtherLogger(*serial);
}

// The logger that went is back: the panels still hold the user's edits. It
// may have locked itself again, or been started by its button meanwhile.
void MainWindow::resumeLostLogger(bool unlockedBefore)
{
    // Unlocked on its return, or by the resume: the password that did it is the one to keep.
    unlockAsked = unlockedBefore;
    const bool resumed = session->lResume();
    if (unlockAsked && resumed)
        advancedDialog->lSetPasswordText(session->lKnownPassword());
    if (!resumed) {
        // A refused password has had its own boxes.
        if (!unlockAsked)
            QMessageBox::warning(this, tr("Warning"),
                tr("Reconnecting to the logger failed.\nYour edits are kept: press Connect to try again."));
        showLoggerLost();
        return;
    }
    loggerLost = false;
    connectedSerial = returnWatch->lLostSerial();
    deviceState = session->lDeviceState();
    lDisableDeviceControls(false);
    showDeviceState();
    showConnectButton(true);
    ui->statusBar->showMessage(tr("Reconnected to device on %1").arg(session->lPortName()));
}

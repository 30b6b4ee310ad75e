// Read from device: the read sequence asks the logger, this file shows what
// it answered. A locked logger goes to the unlock dialog first; the queries
// run behind a cancellable progress dialog; a logger whose clock cannot be
// trusted is refused at the end.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "AdvancedOptionsDialog.h"
#include "PasswordDialog.h"
#include "TimeManager.h"
#include "VelmoraInterface.h"

#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>

namespace {
constexpr int ProgressMaximum = 17;

// Shown for a read that failed, whether it got as far as the queries or not.
const char* const ReadFailedText = QT_TRANSLATE_NOOP("MainWindow",
    "<p>Read procedure failed.<br>Please retry the Read operation.<br>If the issue persists, select <b>Disable "
    "fast Read/Write</b> under the <b>Settings</b> menu.</p>");
}

bool MainWindow::plReadFromDevice()
{
    lDisableDeviceControls(true);
    if (pendingModifications) {
        const auto answer = QMessageBox::question(this, tr("Read from device"),
            tr("Reading from the device now will erase your changes.\nDo you wish to proceed?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            lDisableDeviceControls(false);
            return true;
        }
    }

    ReadSequence read(*deviceLink);
    read.lSetUnlockHandler([this]() {
        unlockDialog->exec();
        return ReadSequence::UnlockResult { unlockDialog->lIsUnlocked(), unlockDialog->lDeviceState() };
    });
    switch (read.lPrepare()) {
    case ReadSequence::Access::Open:
        deviceLocked = false;
        break;
    case ReadSequence::Access::StillLocked:
    case ReadSequence::Access::Finished:
        // The connect workflow closes the link; a FINISHED logger then offers its reports.
        deviceLocked = true;
        return true;
    case ReadSequence::Access::LockQueryFailed:
        // Whether the logger is locked is unknown, so nothing is read and
        // nothing may be edited; the user is told, as for any failed read.
        QMessageBox::warning(this, tr("Warning"), tr(ReadFailedText));
        ui->statusBar->showMessage(tr("Read failed. Please retry."));
        return false;
    }

    ui->statusBar->showMessage(tr("Reading from device on %1").arg(deviceLink->lPortName()));
    ui->labelDateTime->setStyleSheet(QString());

    QProgressDialog progress(tr("Reading from device"), tr("Cancel"), 0, ProgressMaximum, this);
    progress.setWindowTitle(windowTitleBase);
    progress.setWindowModality(Qt::WindowModal);
    // A full read of an extended multiuse logger counts one step past the
    // maximum; the dialog must not close or reset itself on the way.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.show();

    for (QLineEdit* line : { ui->lineSender, ui->lineRecipient, ui->lineInfo, ui->lineBarcode })
        line->clear();
    ui->labelLastReset->hide();
    ui->labelLastResetStatic->hide();
    catchUpBeforeExchange();

    connect(&progress, &QProgressDialog::canceled, &read, &ReadSequence::lCancel);
    connect(&read, &ReadSequence::sProgress, &progress,
        [&progress](int value) { progress.setValue(qMin(value, progress.maximum())); });
    connect(&read, &ReadSequence::sStepDone, this,
        [this, &read](ReadSequence::Step step) { showReadStep(step, read.lConfiguration()); });
    const ReadSequence::Outcome outcome = read.lRun();

    progress.setValue(ProgressMaximum);
    progress.close();
    const bool failed = outcome.result == ReadSequence::Result::Failed;
    if (failed)
        QMessageBox::warning(this, tr("Warning"), tr(ReadFailedText));
    const bool result = outcome.result == ReadSequence::Result::Succeeded;

    lDisableDeviceControls(false);
    plChangesOcurred(false);
    ui->statusBar->showMessage(result ? tr("Read successful") : tr("Read failed. Please retry."));
    showFirmwareKind(deviceLink->lIsExtendedFirmware());

    // The whole window was refilled and enabled again.
    catchUpBeforeExchange();
    if (!deviceLink->lIsClockPlausible(timeManager->lReferenceTime())) {
        lRejectInvalidDevice();
        return false;
    }
    lUpdateTimeZoneDisplay();
    // Panels that mix what two loggers said must not stay on screen.
    if (!outcome.configurationComplete)
        plConnect();
    return result;
}

void MainWindow::lRejectInvalidDevice()
{
    if (!deviceLink->lIsConnected())
        return;
    lDisableDeviceControls(true);
    connectionValid = false;
    ui->statusBar->showMessage(tr("Invalid device detected."));
    QMessageBox::warning(
        this, tr("Warning"), tr("This device is in an invalid state.\nNo connection can be established. Aborting."));
    plConnect();
}

void MainWindow::showReadStep(ReadSequence::Step step, const DeviceConfiguration& configuration)
{
    using Step = ReadSequence::Step;
    switch (step) {
    case Step::SerialNumber:
        ui->labelSerial->setText(configuration.serialNumber);
        break;
    case Step::Identity:
        ui->labelDeviceName->setText(configuration.deviceName);
        ui->labelHardwareRevision->setText(configuration.hardwareRevision);
        ui->labelFirmwareVersion->setText(configuration.lDisplayedFirmwareVersion());
        break;
    case Step::Multiuse:
        advancedDialog->lSetMultiuse(configuration.multiuse);
        // The maker's names for the two kinds, never translated.
        ui->labelType->setText(configuration.multiuse ? QStringLiteral("Multiuse") : QStringLiteral("Single-use"));
        break;
    case Step::DeviceTime:
        deviceClock.lSetTime(configuration.deviceTime);
        deviceClock.lSetRunning(true);
        plUpdateDateTime();
        break;
    case Step::TempRange:
        lSelectTempRange(configuration.minTemperature, configuration.maxTemperature);
        break;
    case Step::SamplingTime:
        lSelectSamplingTime(configuration.samplingTime);
        break;
    case Step::StartDelay:
        lSelectStartDelay(configuration.startDelay);
        break;
    case Step::ButtonLock:
        advancedDialog->lSetLockButton(configuration.buttonLock);
        ui->checkLock->setChecked(configuration.buttonLock);
        break;
    case Step::SenderText:
        ui->lineSender->setText(configuration.lReportText(DeviceConfiguration::SenderSlot));
        break;
    case Step::RecipientText:
        ui->lineRecipient->setText(configuration.lReportText(DeviceConfiguration::RecipientSlot));
        break;
    case Step::InformationText:
        ui->lineInfo->setText(configuration.lReportText(DeviceConfiguration::InformationSlot));
        break;
    case Step::BarcodeText:
        ui->lineBarcode->setText(configuration.lReportText(DeviceConfiguration::BarcodeSlot));
        break;
    case Step::ShipmentType:
        lSelectShipmentType(configuration.lReportText(DeviceConfiguration::ShipmentTypeSlot));
        break;
    case Step::Policies:
        advancedDialog->lSetPolicyWord(configuration.policies);
        break;
    case Step::TimeZoneOffset:
        advancedDialog->lSetZoneOffset(deviceLink->lTimeZoneOffset());
        deviceOffsetKnown = true;
        break;
    case Step::StartDate:
        advancedDialog->lSetStartDate(configuration.startEnabled, configuration.startDate);
        break;
    case Step::StopDate:
        advancedDialog->lSetStopDate(configuration.stopEnabled, configuration.stopDate);
        break;
    case Step::LastReset:
        showLastReset(configuration.lastReset);
        break;
    case Step::LowBattery:
        showLowBattery(configuration.lowBattery, configuration.multiuse);
        break;
    case Step::None:
        break;
    }
}

void MainWindow::showLastReset(const QDateTime& time)
{
    if (!time.isValid())
        return;
    ui->labelLastReset->setText(QLocale().toString(time.toUTC(), displayDateFormat) + QStringLiteral(" (GMT)"));
    ui->labelLastReset->show();
    ui->labelLastResetStatic->show();
}

void MainWindow::showLowBattery(bool low, bool multiuse)
{
    if (!low) {
        ui->labelLowBattery->clear();
        return;
    }
    const QString advice = multiuse
        ? tr("<p><span style=\"font-weight:600; color:#ff0000;\">Please replace the battery immediately.</span></p>")
        : tr("<p><span style=\"font-weight:600; color:#ff0000;\">Please refrain from using this device.</span></p>");
    ui->labelLowBattery->setText(
        tr("<p><span style=\" font-weight:600; color:#ff0000;\">The device's battery is LOW.</span></p>") + advice);
}

// The lock of an extended-firmware logger is edited with its other security
// settings in the advanced options dialog.
void MainWindow::showFirmwareKind(bool extended)
{
    ui->buttonAdvanced->setVisible(extended);
    ui->checkLock->setVisible(!extended);
}

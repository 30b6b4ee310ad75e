// Read from device: the read sequence asks the logger, this file shows what
// it answered. A locked logger goes to the unlock dialog first; the queries
// run behind a cancellable progress dialog; a logger whose clock cannot be
// trusted is refused at the end.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/PasswordDialog.h"
#include "session/ToolContext.h"
#include "time/TimeManager.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>

#include <algorithm>

namespace {
constexpr int SecondsPerMinute = 60;
// Marks a value in the setup panel that the logger holds otherwise.
const QString HeldValueStyle = QStringLiteral("background-color: #ffe08a;");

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

    // The progress dialog comes with the first value read: a locked logger
    // is asked for its password first.
    std::unique_ptr<QProgressDialog> progress;
    const auto started = [this, &progress](int total) {
        ui->statusBar->showMessage(tr("Reading from device on %1").arg(session->lPortName()));
        ui->labelDateTime->setStyleSheet(QString());
        progress = std::make_unique<QProgressDialog>(tr("Reading from device"), tr("Cancel"), 0, total, this);
        progress->setWindowTitle(windowTitleBase);
        progress->setWindowModality(Qt::WindowModal);
        // A multiuse logger on extended firmware counts one more step on the
        // way; the dialog must not close or reset itself before the end.
        progress->setAutoReset(false);
        progress->setAutoClose(false);
        progress->show();
        connect(progress.get(), &QProgressDialog::canceled, session.get(), &LoggerSession::lCancel);
        for (QLineEdit* line : { ui->lineSender, ui->lineRecipient, ui->lineInfo, ui->lineBarcode })
            line->clear();
        clearHeldValues();
        deviceState = DeviceState::NotRead;
        ui->labelLastReset->hide();
        ui->labelLastResetStatic->hide();
    };
    const QMetaObject::Connection onProgress = connect(
        session.get(), &LoggerSession::sProgress, this, [&](LoggerSession::Activity activity, int step, int total) {
            if (activity != LoggerSession::Activity::Reading)
                return;
            if (!progress)
                started(total);
            progress->setMaximum(total);
            progress->setValue(qMin(step, total));
        });
    const QMetaObject::Connection onStep
        = connect(session.get(), &LoggerSession::sReadStep, this, &MainWindow::showReadStep, Qt::DirectConnection);

    session->lSetReference(context->lReferenceTime().lSnapshot());
    unlockAsked = false;
    const LoggerSession::ReadOutcome outcome = session->lRead();
    disconnect(onProgress);
    disconnect(onStep);
    if (progress)
        progress->close();
    return showReadOutcome(outcome);
}

bool MainWindow::showReadOutcome(const LoggerSession::ReadOutcome& outcome)
{
    using Result = LoggerSession::ReadOutcome::Result;
    using Unlock = LoggerSession::ReadOutcome::Unlock;
    // The logger never tells its password. The one that unlocked it is
    // kept, so that a Write sends it again instead of removing it.
    if (outcome.unlock == Unlock::Unlocked)
        advancedDialog->lSetPasswordText(session->lKnownPassword());
    if (outcome.unlock == Unlock::Failed) {
        QMessageBox::warning(this, tr("Unlock device"), tr("Failed while trying to unlock device."));
        deviceLocked = true;
        return true;
    }
    switch (outcome.result) {
    case Result::Locked:
    case Result::Finished:
        // The connect workflow closes the link; a FINISHED logger then offers its reports.
        deviceLocked = true;
        return true;
    case Result::LockUnknown:
        endReadWithUnknownLock();
        return false;
    case Result::Disconnected:
        endReadOfVanishedLogger();
        return false;
    case Result::NotConnected:
        // Nothing to read from: the window stops offering what needs a logger.
        connectionValid = false;
        closeConnection();
        showNoDeviceFound();
        return false;
    case Result::Read:
    case Result::Failed:
    case Result::Cancelled:
        break;
    }
    deviceLocked = false;
    if (outcome.result == Result::Failed)
        QMessageBox::warning(this, tr("Warning"), tr(ReadFailedText));
    const bool result = outcome.result == Result::Read;

    lDisableDeviceControls(false);
    plChangesOcurred(false);
    if (result)
        ui->statusBar->showMessage(tr("Read successful"));
    else
        showFailureStatus(tr("Read failed. Please retry."));
    showFirmwareKind(session->lIsExtendedFirmware());

    // The whole window was refilled and enabled again.
    catchUpBeforeExchange();
    if (outcome.invalidDevice) {
        refuseInvalidDevice();
        return false;
    }
    lUpdateTimeZoneDisplay();
    // The zone is part of the configuration, which a recording logger does not take.
    if (DeviceState::lIsReadOnly(deviceState))
        ui->buttonToolTimeZone->setEnabled(false);
    // Panels that mix what two loggers said must not stay on screen; the
    // session has let the logger go.
    if (outcome.connectionClosed) {
        const QString port = session->lPortName();
        closeConnection();
        ui->statusBar->showMessage(tr("Disconnected from %1").arg(port));
        return result;
    }
    // The session has asked the records about this logger's last write by now.
    showDeviceState();
    markHeldValues(outcome.heldValues);
    if (!heldValues.isEmpty()) {
        QMessageBox::warning(this, tr("Values not shown exactly"),
            tr("<p>The device holds values that the panels cannot show exactly or could not read:</p>%1<p>They are "
               "marked in the panel. A Write replaces them with the values shown.</p>")
                .arg(heldValueList()));
    }
    return result;
}

std::optional<QString> MainWindow::lUnlockPassword(const UnlockRequest& request)
{
    unlockAsked = true;
    return unlockDialog->lAsk(request);
}

bool MainWindow::lReplaceHeldValues(const QList<SetupValueCheck::Finding>& /*held*/)
{
    return confirmReplacingHeldValues();
}

// Half of a logger is not shown: the panels are emptied and the logger is
// read again, as a new one, once it is back.
void MainWindow::endReadOfVanishedLogger()
{
    returnWatch->lStart(QString());
    connectedSerial.clear();
    deviceState = DeviceState::NotRead;
    lResetPanels();
    lDisableDeviceControls(true);
    plChangesOcurred(false);
    showLoggerLost();
    QMessageBox::warning(
        this, tr("Warning"), tr("The logger was disconnected during the read.\nPlug it in again to read it."));
}

// Whether the logger is locked is unknown, so nothing was read and nothing
// may be edited: a connection that can do nothing is not kept.
void MainWindow::endReadWithUnknownLock()
{
    connectionValid = false;
    closeConnection();
    showFailureStatus(tr("Read failed. The connection was closed."));
    QMessageBox::warning(this, tr("Warning"),
        tr("<p>Read procedure failed: the device did not tell whether it is password protected, so nothing was "
           "read.<br>The connection was closed. Please connect again.<br>If the issue persists, select <b>Disable "
           "fast Read/Write</b> under the <b>Settings</b> menu.</p>"));
}

void MainWindow::lRejectInvalidDevice()
{
    if (!deviceLink->lIsConnected())
        return;
    lDisableDeviceControls(true);
    connectionValid = false;
    showFailureStatus(tr("Invalid device detected."));
    QMessageBox::warning(
        this, tr("Warning"), tr("This device is in an invalid state.\nNo connection can be established. Aborting."));
    plConnect();
}

// The session has let the logger go already.
void MainWindow::refuseInvalidDevice()
{
    lDisableDeviceControls(true);
    connectionValid = false;
    showFailureStatus(tr("Invalid device detected."));
    QMessageBox::warning(
        this, tr("Warning"), tr("This device is in an invalid state.\nNo connection can be established. Aborting."));
    const QString port = session->lPortName();
    closeConnection();
    ui->statusBar->showMessage(tr("Disconnected from %1").arg(port));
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
    case Step::DeviceState:
        deviceState = configuration.deviceState;
        showDeviceState();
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

void MainWindow::showDeviceState()
{
    QString name;
    QString notice;
    switch (deviceState) {
    case DeviceState::NotRead:
        name = QStringLiteral(" - ");
        break;
    case DeviceState::Idle:
        name = tr("Idle");
        break;
    case DeviceState::Recording:
        name = tr("Recording");
        notice = tr("This logger is recording. Its settings are shown read-only: it can be neither configured nor "
                    "started.");
        break;
    case DeviceState::Done:
        name = tr("Done");
        notice = tr("This logger has finished recording. Its settings are shown read-only.");
        break;
    case DeviceState::Finished:
        name = tr("Finished");
        notice = tr("This logger has finished recording. Its settings are shown read-only.");
        break;
    default:
        name = tr("Unknown (%1)").arg(deviceState);
        break;
    }
    // What it holds may be part of a configuration: a start asks first.
    if (notice.isEmpty() && session->lIsConnected() && session->lIsHalfWritten())
        notice = tr("The last write to this logger did not complete: write it again before starting.");
    ui->labelDeviceState->setText(name);
    ui->labelDeviceNotice->setText(
        notice.isEmpty() ? QString() : QStringLiteral("<b>") + notice + QStringLiteral("</b>"));
    ui->labelDeviceNotice->setVisible(!notice.isEmpty());
}

// A marked value loses its mark as soon as the user (or a preset) sets it.
void MainWindow::connectHeldValues()
{
    for (QSpinBox* spin : { ui->spinSampling, ui->spinDelay })
        connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, spin]() { unmarkHeldValue(spin); });
    for (QDoubleSpinBox* spin : { ui->spindTempMin, ui->spindTempMax })
        connect(
            spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, spin]() { unmarkHeldValue(spin); });
}

void MainWindow::unmarkHeldValue(QWidget* widget)
{
    const auto marked = [&](const SetupValueCheck::Finding& held) { return heldValueWidget(held.value) == widget; };
    if (std::none_of(heldValues.cbegin(), heldValues.cend(), marked))
        return;
    heldValues.erase(std::remove_if(heldValues.begin(), heldValues.end(), marked), heldValues.end());
    widget->setStyleSheet(QString());
    widget->setToolTip(QString());
}

QWidget* MainWindow::heldValueWidget(SetupValueCheck::Value value) const
{
    switch (value) {
    case SetupValueCheck::Value::SamplingTime:
        return ui->spinSampling;
    case SetupValueCheck::Value::StartDelay:
        return ui->spinDelay;
    case SetupValueCheck::Value::MinTemperature:
        return ui->spindTempMin;
    case SetupValueCheck::Value::MaxTemperature:
        return ui->spindTempMax;
    }
    return nullptr;
}

void MainWindow::markHeldValues(const QList<SetupValueCheck::Finding>& findings)
{
    clearHeldValues();
    heldValues = findings;
    for (const SetupValueCheck::Finding& held : findings) {
        QWidget* widget = heldValueWidget(held.value);
        widget->setStyleSheet(HeldValueStyle);
        widget->setToolTip(heldValueText(held));
    }
}

void MainWindow::clearHeldValues()
{
    for (const SetupValueCheck::Finding& held : qAsConst(heldValues)) {
        QWidget* widget = heldValueWidget(held.value);
        widget->setStyleSheet(QString());
        widget->setToolTip(QString());
    }
    heldValues.clear();
}

// One line of plain text: what the logger holds and what the panel shows instead.
QString MainWindow::heldValueText(const SetupValueCheck::Finding& finding) const
{
    using Value = SetupValueCheck::Value;
    const bool period = finding.value == Value::SamplingTime || finding.value == Value::StartDelay;
    const QString name = finding.value == Value::SamplingTime ? tr("Sampling time")
        : finding.value == Value::StartDelay                  ? tr("Start delay")
        : finding.value == Value::MinTemperature              ? tr("Minimum temperature")
                                                              : tr("Maximum temperature");
    const QString shown = period
        ? tr("%1 min").arg(int(finding.shown) / SecondsPerMinute)
        : tr("%1 °C").arg(QString::number(finding.shown, 'f', SetupValueCheck::TemperatureDecimals));
    if (finding.unreadable)
        return tr("%1: the device's answer \"%2\" is not a number; shown as %3").arg(name, finding.answer, shown);
    const QString held
        = period ? tr("%1 seconds").arg(int(finding.held)) : tr("%1 °C").arg(QString::number(finding.held, 'f', 3));
    return tr("%1: the device holds %2; shown as %3").arg(name, held, shown);
}

// The findings as an HTML list; the logger's own answers are escaped.
QString MainWindow::heldValueList() const
{
    QString list = QStringLiteral("<ul>");
    for (const SetupValueCheck::Finding& held : heldValues)
        list += QStringLiteral("<li>") + heldValueText(held).toHtmlEscaped() + QStringLiteral("</li>");
    return list + QStringLiteral("</ul>");
}

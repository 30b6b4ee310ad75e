// Write to device: the window gathers what the user set up into a
// configuration record, the write sequence sends it behind a cancellable
// progress dialog, and the window reports the outcome. The window stays
// marked modified unless everything reached the logger.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/SettingsDialog.h"
#include "session/ToolContext.h"
#include "time/TimeManager.h"

#include <QMessageBox>
#include <QProgressDialog>

namespace {
constexpr int SecondsPerMinute = 60;
}

bool MainWindow::plWriteToDevice()
{
    // True also when the write stopped before sending anything.
    return writeToDevice() != WriteEnd::Failed;
}

MainWindow::WriteEnd MainWindow::writeToDevice()
{
    // The reference decides whether the clock goes out with the write.
    session->lSetReference(context->lReferenceTime().lSnapshot());
    const DeviceConfiguration configuration = configurationToWrite();
    // Checked first, before anything is asked; the session checks again.
    if (WriteSequence(*deviceLink, configuration).lCheckDates() != ScheduleValidator::Verdict::Valid) {
        refuseOutdatedDates();
        return WriteEnd::NotSent;
    }
    lDisableDeviceControls(true);
    ui->statusBar->showMessage(tr("Writing to device..."));

    std::unique_ptr<QProgressDialog> progress;
    const QMetaObject::Connection onProgress = followWriteProgress(&progress);
    catchUpBeforeExchange();
    const LoggerSession::WriteOutcome outcome = session->lWrite(configuration);
    disconnect(onProgress);
    if (progress)
        progress->close();
    const WriteEnd end = showWriteEnd(outcome);
    // A write that completed clears the notice of one that did not; one that did not sets it.
    if (!loggerLost)
        showDeviceState();
    showRecordProblem();
    return end;
}

// Shown once the session begins to send: a question about held values comes first.
QMetaObject::Connection MainWindow::followWriteProgress(std::unique_ptr<QProgressDialog>* progress)
{
    return connect(session.get(), &LoggerSession::sProgress, this,
        [this, progress](LoggerSession::Activity activity, int step, int total) {
            if (activity != LoggerSession::Activity::Writing && activity != LoggerSession::Activity::Verifying)
                return;
            if (!*progress) {
                *progress = std::make_unique<QProgressDialog>(tr("Writing to device"), tr("Cancel"), 0, total, this);
                (*progress)->setWindowTitle(windowTitleBase);
                (*progress)->setWindowModality(Qt::WindowModal);
                (*progress)->setAutoReset(false);
                (*progress)->setAutoClose(false);
                (*progress)->show();
                connect(progress->get(), &QProgressDialog::canceled, session.get(), &LoggerSession::lCancel);
            }
            if (activity == LoggerSession::Activity::Verifying)
                (*progress)->setLabelText(tr("Verifying the settings on the device"));
            (*progress)->setMaximum(total);
            (*progress)->setValue(qMin(step, total));
        });
}

MainWindow::WriteEnd MainWindow::showWriteEnd(const LoggerSession::WriteOutcome& outcome)
{
    using Result = LoggerSession::WriteOutcome::Result;
    using Refusal = LoggerSession::WriteOutcome::Refusal;
    if (outcome.result == Result::NotSent) {
        lDisableDeviceControls(false);
        switch (outcome.refusal) {
        case Refusal::DatesInvalid:
            // Only a write begun right at the limit gets here.
            refuseOutdatedDates();
            return WriteEnd::NotSent;
        case Refusal::HeldValuesKept:
        case Refusal::PasswordMissing:
        case Refusal::None:
            return WriteEnd::NotSent;
        case Refusal::ClockBeyondLogger:
            showFailureStatus(tr("Write refused: the reference time is beyond the logger's clock"));
            QMessageBox::warning(this, tr("Warning"), LoggerSession::lDescribe(outcome));
            return WriteEnd::NotSent;
        case Refusal::NotConnected:
            // Nothing to write to: the window stops offering what needs a logger.
            connectionValid = false;
            closeConnection();
            showNoDeviceFound();
            return WriteEnd::Failed;
        case Refusal::NothingRead:
        case Refusal::ReadOnlyLogger:
            // Nothing reached the logger: it holds what it held, so this is no failed write.
            plChangesOcurred(true);
            showFailureStatus(tr("Write refused: nothing was written"));
            QMessageBox::warning(this, tr("Warning"), LoggerSession::lDescribe(outcome));
            return WriteEnd::NotSent;
        }
        return WriteEnd::NotSent;
    }
    if (outcome.result == Result::Disconnected) {
        // The edits stay for the logger's return; the window already shows it gone.
        plChangesOcurred(true);
        QMessageBox::warning(this, tr("Warning"),
            tr("The logger was disconnected during the write.\nYour settings are kept: write them again once it is "
               "reconnected."));
        return WriteEnd::Failed;
    }
    showWriteOutcome(outcome.sequence);
    showVerification(outcome);
    return outcome.lSucceeded() ? WriteEnd::Written : WriteEnd::Failed;
}

// What reading the settings back showed. Only a write that matched is a
// success; otherwise the edits stay marked as not on the device.
void MainWindow::showVerification(const LoggerSession::WriteOutcome& outcome)
{
    using Result = LoggerSession::WriteOutcome::Result;
    switch (outcome.result) {
    case Result::Verified: {
        // What the logger gives no way to read back is said to be unchecked.
        QStringList unchecked;
        for (const WriteVerification::Check& check : outcome.verification.lUnchecked())
            unchecked.append(WriteVerification::lName(check.field));
        ui->statusBar->showMessage(unchecked.isEmpty()
                ? tr("Write successful and verified")
                : tr("Write successful and verified; not checkable by read-back: %1")
                      .arg(unchecked.join(QStringLiteral(", "))));
        return;
    }
    case Result::Mismatch: {
        plChangesOcurred(true);
        showFailureStatus(tr("Write not verified: the device holds other values"));
        QStringList lines;
        for (const WriteVerification::Check& check : outcome.verification.lMismatches())
            lines.append(tr("%1: written \"%2\", found \"%3\"")
                             .arg(WriteVerification::lName(check.field), check.wanted, check.found));
        // The values found are the logger's own text: shown as text, never as markup.
        QMessageBox box(QMessageBox::Warning, tr("Write not verified"),
            tr("The settings were written, but reading them back shows other values on the device:")
                + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                + tr("Please retry the Write operation."),
            QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    case Result::VerificationFailed:
        plChangesOcurred(true);
        showFailureStatus(tr("Write not verified: reading back failed"));
        QMessageBox::warning(this, tr("Write not verified"),
            tr("The settings were written, but reading them back failed, so they are not verified.\nPlease retry "
               "the Write operation."));
        return;
    default:
        return;
    }
}

void MainWindow::showWriteOutcome(const WriteSequence::Outcome& outcome)
{
    const bool cancelled = outcome.result == WriteSequence::Result::Cancelled;
    if (cancelled) {
        QMessageBox::warning(this, tr("Warning"),
            tr("Write procedure canceled by user.\nParameters on device may be in an undefined state.\nExecuting the "
               "procedure again is recommended."));
    }
    // A Cancel between the zone offset and the clock may leave a clock that
    // does not fit its zone: that is a failure as well.
    if (outcome.result == WriteSequence::Result::Failed || (cancelled && outcome.cancelledDuringClock)) {
        QMessageBox::warning(this, tr("Warning"),
            tr("<p>Write procedure failed.<br>Parameters on device may be in an undefined state.\nExecuting the "
               "procedure again is recommended.\nIf the issue persists, select <b>Disable fast Read/Write</b> under "
               "the <b>Settings</b> menu.</p>"));
    }
    const bool incomplete = outcome.result == WriteSequence::Result::Incomplete;
    if (incomplete) {
        QStringList texts;
        for (const int slot : outcome.unwrittenTextSlots)
            texts.append(reportTextName(slot));
        QMessageBox::warning(this, tr("Warning"),
            tr("<p>Write incomplete: these report texts were not written to the device: %1.<br>Everything else was "
               "written. Please retry the Write operation.</p>")
                .arg(texts.join(QStringLiteral(", "))));
    }

    const bool written = outcome.result == WriteSequence::Result::Written;
    // The logger now holds what the panels show, except for the texts.
    if (written || incomplete)
        clearHeldValues();
    lDisableDeviceControls(false);
    plChangesOcurred(!written);
    if (written)
        ui->statusBar->showMessage(tr("Write successful"));
    else
        showFailureStatus(incomplete ? tr("Write incomplete") : tr("Write failed. Please retry"));
}

QString MainWindow::reportTextName(int slot) const
{
    switch (slot) {
    case DeviceConfiguration::SenderSlot:
        return tr("Sender");
    case DeviceConfiguration::RecipientSlot:
        return tr("Recipient");
    case DeviceConfiguration::InformationSlot:
        return tr("Information");
    case DeviceConfiguration::BarcodeSlot:
        return tr("Barcode");
    default:
        return tr("Shipment type");
    }
}

// Asked before a write that would put the panel's rounded or default values
// in place of what the logger holds. No is the default: nothing is lost.
bool MainWindow::confirmReplacingHeldValues()
{
    QMessageBox box(QMessageBox::Question, tr("Write to device"),
        tr("<p>The device holds values that the panels cannot show exactly or could not read:</p>%1<p>Writing "
           "replaces them with the values shown. Do you wish to write?</p>")
            .arg(heldValueList()),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Policies that ask for a password with no password to ask for: the user
// may have forgotten to type it. No is the default: nothing is sent.
bool MainWindow::lWriteWithoutPassword()
{
    QMessageBox box(QMessageBox::Question, tr("Write to device"),
        tr("The security policies ask for a password, but no password is set.\nDo you wish to write without a "
           "password?"),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::refuseOutdatedDates()
{
    QMessageBox::warning(this, tr("Check your START/STOP dates"),
        tr("<p>Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). "
           "Please check the <b>Advanced Options</b> panel before continuing with the <b>Write</b> operation.</p>"));
}

DeviceConfiguration MainWindow::configurationToWrite() const
{
    DeviceConfiguration configuration;
    configuration.minTemperature = static_cast<float>(ui->spindTempMin->value());
    configuration.maxTemperature = static_cast<float>(ui->spindTempMax->value());
    configuration.samplingTime = ui->spinSampling->value() * SecondsPerMinute;
    configuration.startDelay = ui->spinDelay->value() * SecondsPerMinute;
    configuration.buttonLock = ui->checkLock->isChecked();

    configuration.reportTexts[DeviceConfiguration::SenderSlot] = ui->lineSender->text();
    configuration.reportTexts[DeviceConfiguration::RecipientSlot] = ui->lineRecipient->text();
    configuration.reportTexts[DeviceConfiguration::InformationSlot] = ui->lineInfo->text();
    configuration.reportTexts[DeviceConfiguration::BarcodeSlot] = ui->lineBarcode->text();
    configuration.reportTexts[DeviceConfiguration::ShipmentTypeSlot]
        = shipmentTypeNames.value(ui->comboType->currentIndex(), shipmentTypeNames.value(0));

    // Without a time server's answer the logger keeps its own clock and zone.
    configuration.sendClock = session->lSendsClock();
    configuration.deviceTime = deviceClock.lTimeUtc();
    configuration.timeZoneOffset = advancedDialog->lZoneOffset();

    configuration.policies = advancedDialog->lPolicyWord();
    advancedDialog->lGetStartDate(&configuration.startEnabled, &configuration.startDate);
    advancedDialog->lGetStopDate(&configuration.stopEnabled, &configuration.stopDate);
    configuration.password = advancedDialog->lPasswordText();
    return configuration;
}

// Start the logger: it begins recording, which cannot be undone from the
// tool, so the user confirms twice, with No as the answer Enter gives; edits
// not yet written can be written first. Afterwards the result is shown and
// the connection is closed.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"
#include "dialogs/HistoryDialog.h"
#include "session/ToolContext.h"

#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace {
// The logger's refusal is its own text: shown as it is, never as markup.
void informPlain(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}

void MainWindow::plStartLogger()
{
    // The session asks (the unwritten edits first, then the confirmation)
    // and writes the edits first when told to.
    session->lSetReference(context->lReferenceTime().lSnapshot());
    const DeviceConfiguration changes = configurationToWrite();
    LoggerSession::StartOptions options;
    options.unwrittenChanges = pendingModifications ? &changes : nullptr;
    std::unique_ptr<QProgressDialog> progress;
    const QMetaObject::Connection onProgress = followWriteProgress(&progress);
    const LoggerSession::StartOutcome outcome = session->lStart(options);
    disconnect(onProgress);
    if (progress)
        progress->close();

    if (outcome.wroteFirst && showWriteEnd(outcome.write) != WriteEnd::Written) {
        // The write has said what went wrong; a logger that went has said so too.
        if (loggerLost)
            return;
        showDeviceState();
        const QString notStarted = tr("The device was not started, because the write did not complete.");
        showFailureStatus(notStarted);
        QMessageBox::information(this, tr("Start"), notStarted);
        showRecordProblem();
        return;
    }
    showStartOutcome(outcome);
    showRecordProblem();
}

SessionQuestions::UnwrittenChanges MainWindow::lStartWithUnwrittenChanges()
{
    QMessageBox box(QMessageBox::Question, tr("Starting logger"),
        tr("There are modifications that were not written to the device.\nDo you really wish to start the "
           "device?")
            + QStringLiteral("\n\n")
            + tr("Started now, the device records with the settings it holds, not with your modifications. "
                 "\"Write and Start\" writes them first and starts only if they were all written."),
        QMessageBox::Save | QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Save)->setText(tr("Write and Start"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes)
        return UnwrittenChanges::StartAsIs;
    // The session asks next what a Write would ask before it sends.
    if (answer == QMessageBox::Save)
        return UnwrittenChanges::WriteAndStart;
    return UnwrittenChanges::Cancel;
}

// The logger may hold part of a configuration: No is the default, and what
// Enter gives.
bool MainWindow::lStartHalfWritten(const QString& /*serial*/)
{
    QMessageBox box(QMessageBox::Warning, tr("Starting logger"),
        tr("The last write to this logger did not complete: write it again before starting.") + QLatin1Char('\n')
            + tr("Do you wish to start it all the same?"),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool MainWindow::lConfirmStart(const QString& /*serial*/)
{
    return QMessageBox::question(this, tr("Confirm"),
               tr("Do you wish to start the device?\nThis operation cannot be undone."),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// With the record of the write that configured it, the box offers the
// certificate of that configuration, the start just made included: the proof
// of what the shipment's logger holds.
void MainWindow::showStarted(const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr("Logger started"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* save = nullptr;
    if (certificateRecord)
        save = box.addButton(tr("Save &certificate..."), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (save && box.clickedButton() == save)
        history().lSaveCertificate(*certificateRecord);
}

void MainWindow::showStartOutcome(const LoggerSession::StartOutcome& outcome)
{
    using Result = LoggerSession::StartOutcome::Result;
    const QString& reason = outcome.reason;
    switch (outcome.result) {
    case Result::Started: {
        const QString started = tr("Recording started on %1 at %2")
                                    .arg(deviceLink->lSerialNumber(),
                                        QLocale().toString(outcome.startedAt.toLocalTime(), displayDateFormat));
        deviceState = DeviceState::Recording;
        showDeviceState();
        lDisableDeviceControls(false);
        ui->statusBar->showMessage(started);
        showStarted(started);
        plConnect();
        // The disconnect has its own message; the result is what counts.
        ui->statusBar->showMessage(started);
        break;
    }
    case Result::Refused: {
        QString text = tr("Failed to start the device");
        QString status = tr("Start failed");
        if (!reason.isEmpty()) {
            text += QLatin1Char('\n') + tr("The logger answered: %1").arg(reason);
            status = tr("Start failed: %1").arg(reason);
        }
        showFailureStatus(status);
        informPlain(this, tr("Error"), text);
        break;
    }
    case Result::SoftwareStartDisabled:
        showFailureStatus(tr("Start failed: software START is disabled"));
        QMessageBox::warning(this, tr("Software START is disabled"), tr("Software START is disabled on this logger."));
        break;
    case Result::ReadFailed:
        showFailureStatus(tr("Start failed"));
        QMessageBox::warning(this, tr("Error"),
            tr("<p>The device was read again before the start, to record what it holds, and the read failed, so it "
               "was not started.<br>Please retry the Start operation.<br>If the issue persists, select <b>Disable "
               "fast Read/Write</b> under the <b>Settings</b> menu.</p>"));
        break;
    case Result::PolicyQueryFailed:
        // Whether this tool may start the logger is unknown, so it is not started.
        showFailureStatus(tr("Start failed"));
        QMessageBox::warning(this, tr("Error"),
            tr("Unable to read the START settings of the device, so it was not started.\nPlease retry the Start "
               "operation."));
        break;
    case Result::Disconnected:
        QMessageBox::warning(this, tr("Warning"),
            tr("The logger was disconnected during the start.\nWhether it started is unknown: plug it in again to see "
               "its state."));
        break;
    case Result::HalfWritten:
        showFailureStatus(tr("Not started: the last write did not complete"));
        break;
    case Result::Declined:
    case Result::WriteFailed:
        // Nothing was started; a write that failed has had its boxes.
        break;
    case Result::NotConnected:
        // Nothing to start: the window stops offering what needs a logger.
        connectionValid = false;
        closeConnection();
        showNoDeviceFound();
        break;
    case Result::ReadOnlyLogger:
    case Result::LastWriteFailed:
        showFailureStatus(tr("Start failed"));
        QMessageBox::warning(this, tr("Error"), LoggerSession::lDescribe(outcome));
        break;
    }
}

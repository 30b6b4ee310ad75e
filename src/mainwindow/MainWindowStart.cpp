// Start the logger: it begins recording, which cannot be undone from the
// tool, so the user confirms twice, with No as the answer Enter gives; edits
// not yet written can be written first. Afterwards the result is shown and
// the connection is closed.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"

#include <QLocale>
#include <QMessageBox>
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
    bool writeFirst = false;
    if (pendingModifications) {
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
        if (answer != QMessageBox::Save && answer != QMessageBox::Yes)
            return;
        writeFirst = answer == QMessageBox::Save;
    }
    const auto confirmed = QMessageBox::question(this, tr("Confirm"),
        tr("Do you wish to start the device?\nThis operation cannot be undone."), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No);
    if (confirmed != QMessageBox::Yes)
        return;

    if (writeFirst && writeToDevice() != WriteEnd::Written) {
        // The write has said what went wrong; a logger that went has said so too.
        if (loggerLost)
            return;
        const QString notStarted = tr("The device was not started, because the write did not complete.");
        showFailureStatus(notStarted);
        QMessageBox::information(this, tr("Start"), notStarted);
        return;
    }

    // The questions just closed over the window.
    catchUpBeforeExchange();
    StartSequence start(*deviceLink);
    const StartSequence::Outcome outcome = start.lRun();
    showStartOutcome(outcome, start.lRefusalReason());
}

void MainWindow::showStartOutcome(StartSequence::Outcome outcome, const QString& reason)
{
    switch (outcome) {
    case StartSequence::Outcome::Started: {
        const QString started = tr("Recording started on %1 at %2")
                                    .arg(deviceLink->lSerialNumber(),
                                        QLocale().toString(QDateTime::currentDateTime(), displayDateFormat));
        deviceState = DeviceState::Recording;
        showDeviceState();
        lDisableDeviceControls(false);
        ui->statusBar->showMessage(started);
        informPlain(this, tr("Logger started"), started);
        plConnect();
        // The disconnect has its own message; the result is what counts.
        ui->statusBar->showMessage(started);
        break;
    }
    case StartSequence::Outcome::Failed: {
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
    case StartSequence::Outcome::SoftwareStartDisabled:
        showFailureStatus(tr("Start failed: software START is disabled"));
        QMessageBox::warning(this, tr("Software START is disabled"), tr("Software START is disabled on this logger."));
        break;
    case StartSequence::Outcome::PolicyQueryFailed:
        // Whether this tool may start the logger is unknown, so it is not started.
        showFailureStatus(tr("Start failed"));
        QMessageBox::warning(this, tr("Error"),
            tr("Unable to read the START settings of the device, so it was not started.\nPlease retry the Start "
               "operation."));
        break;
    case StartSequence::Outcome::LoggerVanished:
        QMessageBox::warning(this, tr("Warning"),
            tr("The logger was disconnected during the start.\nWhether it started is unknown: plug it in again to see "
               "its state."));
        break;
    }
}

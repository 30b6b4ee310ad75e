// Start the logger: it begins recording, which cannot be undone from the
// tool, so the user confirms twice; afterwards the connection is closed.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "StartSequence.h"
#include "VelmoraInterface.h"

#include <QMessageBox>

void MainWindow::plStartLogger()
{
    if (pendingModifications) {
        const auto answer = QMessageBox::question(this, tr("Starting logger"),
            tr("There are modifications that were not written to the device.\nDo you really wish to start the "
               "device?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    const auto confirmed = QMessageBox::question(this, tr("Confirm"),
        tr("Do you wish to start the device?\nThis operation cannot be undone."), QMessageBox::Yes | QMessageBox::No);
    if (confirmed != QMessageBox::Yes)
        return;

    // The questions just closed over the window.
    catchUpBeforeExchange();
    switch (StartSequence(*deviceLink).lRun()) {
    case StartSequence::Outcome::Started:
        plConnect();
        break;
    case StartSequence::Outcome::Failed:
        QMessageBox::information(this, tr("Error"), tr("Failed to start the device"));
        break;
    case StartSequence::Outcome::SoftwareStartDisabled:
        QMessageBox::warning(this, tr("Software START is disabled"), tr("Software START is disabled on this logger."));
        break;
    case StartSequence::Outcome::PolicyQueryFailed:
        // Whether this tool may start the logger is unknown, so it is not started.
        QMessageBox::warning(this, tr("Error"),
            tr("Unable to read the START settings of the device, so it was not started.\nPlease retry the Start "
               "operation."));
        break;
    }
}

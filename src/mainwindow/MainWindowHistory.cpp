// The History window, and the station's configuration records it shows: the
// local database beside the settings file, or the server the settings name.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "dialogs/HistoryDialog.h"
#include "dialogs/SettingsDialog.h"
#include "records/RecordBook.h"
#include "records/StationRecords.h"

#include <QLabel>
#include <QMessageBox>

void MainWindow::connectHistory()
{
    connect(ui->actionHistory, &QAction::triggered, this, &MainWindow::lShowHistory);
}

// Built on first use: most runs never open it, and it costs the start-up time.
HistoryDialog& MainWindow::history()
{
    if (!historyDialog) {
        historyDialog.reset(new HistoryDialog(this));
        historyDialog->lSetBookSource([this](QString* whyNot) { return stationRecords(whyNot); });
        historyDialog->lSetSignatureSource([this]() {
            return ConfigurationCertificate::Signature { settingsDialog->lOperatorName(), settingsDialog->lSiteName() };
        });
    }
    return *historyDialog;
}

void MainWindow::lShowHistory()
{
    history().show();
    // Already open behind the main window: bring it forward.
    history().raise();
    history().activateWindow();
}

// Opened on first use and again after a failure, so that a database another
// program held locked is read once it lets go; the window says why until then.
// The History window and the workflows' records use this one book.
RecordBook* MainWindow::stationRecords(QString* whyNot)
{
    if (recordBook && recordBook->lIsOpen())
        return recordBook.data();
    std::unique_ptr<RecordBook> opened
        = StationRecords::lOpen(settingsDialog->lStore(), settingsDialog->lConfigFileName(), whyNot);
    if (!opened)
        return nullptr;
    recordBook.reset(opened.release());
    connect(recordBook.data(), &RecordBook::sWaitingChanged, this, &MainWindow::showRecordsWaiting);
    showRecordsWaiting(recordBook->lWaitingCount());
    return recordBook.data();
}

// Every write, verification and start the session did, and every write it
// began. The configuration work goes on whatever happens to its record.
bool MainWindow::keepRecord(const SessionRecord& done)
{
    QString why;
    RecordBook* book = stationRecords(&why);
    if (!book) {
        recordProblem = tr("The configuration records cannot be opened, so this was not recorded: %1").arg(why);
        return false;
    }
    const RecordBook::Appended appended = book->lAppend(StationRecords::lRecordOf(done));
    switch (appended.status) {
    case RecordBook::Appended::Status::Stored:
    case RecordBook::Appended::Status::Waiting:
        break;
    case RecordBook::Appended::Status::Held:
        recordProblem = tr("The configuration record could not be stored yet: %1\nIt is kept and stored as soon as "
                           "possible; it is lost if the program ends before.")
                            .arg(appended.error);
        break;
    case RecordBook::Appended::Status::Failed:
        recordProblem = tr("The configuration record could not be kept: %1").arg(appended.error);
        break;
    }
    const bool kept = appended.status != RecordBook::Appended::Status::Failed;
    if (done.action == SessionRecord::Action::Write || done.action == SessionRecord::Action::Verify) {
        if (kept && done.outcome == SessionRecord::Outcome::Succeeded)
            certificateRecord = appended.record;
        else
            certificateRecord.reset();
    }
    if (historyDialog && historyDialog->isVisible())
        historyDialog->lRefresh();
    showRecordsWaiting(book->lWaitingCount());
    return appended.status == RecordBook::Appended::Status::Stored
        || appended.status == RecordBook::Appended::Status::Waiting;
}

// The session sends the first setter once this returns: the record is on
// the disk by then, or the user is told after the write that it was not.
bool MainWindow::keepBegun(const SessionRecord& begun, QString* problem)
{
    if (keepRecord(begun))
        return true;
    *problem = recordProblem;
    beginWarning = tr("The record that this write began was not stored first: had the program ended during the "
                      "write, nothing would show that the logger may be half-written.");
    return false;
}

void MainWindow::showRecordsWaiting(int count)
{
    if (!recordsWaiting) {
        recordsWaiting = new QLabel(this);
        recordsWaiting->setObjectName(QStringLiteral("labelRecordsWaiting"));
        ui->statusBar->addPermanentWidget(recordsWaiting);
    }
    recordsWaiting->setText(tr("Records waiting for the records server: %1").arg(count));
    recordsWaiting->setVisible(count > 0);
}

void MainWindow::showRecordProblem()
{
    if (recordProblem.isEmpty() && beginWarning.isEmpty())
        return;
    QStringList problems { recordProblem, beginWarning };
    problems.removeAll(QString());
    QMessageBox box(QMessageBox::Warning, tr("Configuration records"), problems.join(QStringLiteral("\n\n")),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    recordProblem.clear();
    beginWarning.clear();
    box.exec();
}

// The History window, and the station's configuration records it shows: the
// local database beside the settings file, or the server the settings name.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "dialogs/HistoryDialog.h"
#include "dialogs/SettingsDialog.h"
#include "records/RecordBook.h"
#include "records/RecordSettings.h"

void MainWindow::connectHistory()
{
    historyDialog.reset(new HistoryDialog(this));
    historyDialog->lSetBookSource([this](QString* whyNot) { return stationRecords(whyNot); });
    connect(ui->actionHistory, &QAction::triggered, this, &MainWindow::lShowHistory);
}

void MainWindow::lShowHistory()
{
    historyDialog->show();
    // Already open behind the main window: bring it forward.
    historyDialog->raise();
    historyDialog->activateWindow();
}

// Opened on first use and again after a failure, so that a database another
// program held locked is read once it lets go; the window says why until then.
RecordBook* MainWindow::stationRecords(QString* whyNot)
{
    if (recordBook && recordBook->lIsOpen())
        return recordBook.data();
    if (!recordBook)
        recordBook.reset(new RecordBook);
    const RecordSettings settings = RecordSettings::lFromStore(settingsDialog->lStore());
    if (!recordBook->lOpen(settings, RecordSettings::lLocalPath(settingsDialog->lConfigFileName()), whyNot))
        return nullptr;
    return recordBook.data();
}

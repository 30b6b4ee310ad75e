/*
 * Runs the main window against a records database in a temporary working directory, once with a
 * good file and three times with a file it cannot use. Each test puts vlrecords.db in place first,
 * then builds the window, opens the history dialog through the menu action and checks the dialog's
 * child widgets by object name. The directory must be current before the window exists, since the
 * test never hands the window a path. The failure test ends by removing the bad file and
 * refreshing the same dialog.
 */
#include "OfflineSeams.h"
#include "RecordSamples.h"
#include "dialogs/HistoryDialog.h"
#include "mainwindow/MainWindow.h"
#include "records/RecordBook.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// What another program leaves in the file where the records belong.
enum class Spoiler
{
    Garbage,
    ForeignDatabase,
    Locked,
};
}

// Lets QTest carry the enum in a data column and QFETCH read it back; it has to stand outside the
// namespace.
Q_DECLARE_METATYPE(Spoiler)

// File > History in a scratch working directory: the window shows the
// station's records kept beside "vlconf", and says why when it cannot.
class TestMainWindowHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensTheStationsRecords();
    void staysUsableWhenTheRecordsCannotBeRead_data();
    void staysUsableWhenTheRecordsCannotBeRead();

private:
    HistoryDialog* openHistory(MainWindow& window);
    QString recordsPath() const { return workDir->filePath(QStringLiteral("vlrecords.db")); }

    // Made anew for each test and data row, so no database survives into the next one.
    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
};

void TestMainWindowHistory::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void TestMainWindowHistory::cleanup()
{
    // Leave the directory before deleting it: some platforms refuse to remove a process's current
    // directory.
    QDir::setCurrent(previousDir);
    workDir.reset();
}

// Returns null if the action is missing from the File menu itself, or if no dialog is on screen
// after triggering it.
HistoryDialog* TestMainWindowHistory::openHistory(MainWindow& window)
{
    auto* file = window.findChild<QMenu*>(QStringLiteral("menuFile"));
    auto* action = window.findChild<QAction*>(QStringLiteral("actionHistory"));
    if (!file || !action || !file->actions().contains(action))
        return nullptr;
    action->trigger();
    auto* history = window.findChild<HistoryDialog*>();
    return history && QTest::qWaitForWindowExposed(history) ? history : nullptr;
}

void TestMainWindowHistory::opensTheStationsRecords()
{
    {
        // The inner block destroys the book, so the test no longer has the file open when the
        // window reads it.
        RecordBook book;
        QString error;
        QVERIFY2(book.lOpen(RecordSettings(), recordsPath(), &error), qPrintable(error));
        QCOMPARE(
            book.lAppend(RecordSamples::write(QStringLiteral("NV-7"))).status, RecordBook::Appended::Status::Stored);
    }
    MainWindow window(OfflineSeams::lContext());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HistoryDialog* history = openHistory(window);
    QVERIFY(history);
    QCOMPARE(history->parentWidget(), &window);
    QVERIFY(!history->isModal());
    auto* table = history->findChild<QTableView*>(QStringLiteral("tableRecords"));
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("NV-7"));
    QCOMPARE(history->lSelectedRecord()->serial, QStringLiteral("NV-7"));
}

void TestMainWindowHistory::staysUsableWhenTheRecordsCannotBeRead_data()
{
    QTest::addColumn<Spoiler>("spoiler");
    // Only a fragment of the message, looked for with contains(), as the status also holds a fixed
    // opening and the path.
    QTest::addColumn<QString>("reason");

    QTest::newRow("damaged") << Spoiler::Garbage << "is damaged or not a records database";
    QTest::newRow("another program's database") << Spoiler::ForeignDatabase << "is not a records database";
    QTest::newRow("locked by another program") << Spoiler::Locked << "is locked by another program";
}

void TestMainWindowHistory::staysUsableWhenTheRecordsCannotBeRead()
{
    QFETCH(Spoiler, spoiler);
    QFETCH(QString, reason);
    // Declared outside the switch so that the process, and with it the lock, outlives the case.
    QProcess shell;
    switch (spoiler) {
    case Spoiler::Garbage: {
        QFile file(recordsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content matters: SQLite takes an empty file for a new database, but rejects one
        // without its header.
        file.write(QByteArray(8192, 'x'));
        break;
    }
    case Spoiler::ForeignDatabase: {
        {
            // The handle must be gone before removeDatabase(), or Qt warns that the connection is
            // still in use.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            database.setDatabaseName(recordsPath());
            QVERIFY(database.open());
            QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE shipments (id INTEGER PRIMARY KEY)")));
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        break;
    }
    case Spoiler::Locked: {
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
            QSKIP("Needs the sqlite3 shell (scripts/setup installs it)");
        // A program that keeps the whole file to itself, readers included.
        shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), recordsPath() });
        // The SELECT comes last, so its output shows that the statements before it have been
        // processed. The transaction stays open.
        shell.write("PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\nCREATE TABLE held (x);\nSELECT 'locked';\n");
        QByteArray output;
        // Gives up once five seconds pass without output; the check below then prints what did
        // arrive.
        while (!output.contains("locked") && shell.waitForReadyRead(5000))
            output += shell.readAll();
        QVERIFY2(output.contains("locked"), output.constData());
        break;
    }
    }

    MainWindow window(OfflineSeams::lContext());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HistoryDialog* history = openHistory(window);
    QVERIFY(history);
    auto* status = history->findChild<QLabel*>(QStringLiteral("labelStatus"));
    QVERIFY2(status->text().startsWith(QLatin1String("The configuration records cannot be shown: ")),
        qPrintable(status->text()));
    QVERIFY2(status->text().contains(reason), qPrintable(status->text()));
    QVERIFY2(status->text().contains(QDir::toNativeSeparators(recordsPath())), qPrintable(status->text()));
    for (const char* name : { "buttonVerify", "buttonExport", "buttonCertificate" })
        QVERIFY2(!history->findChild<QPushButton*>(QLatin1String(name))->isEnabled(), name);
    // The window goes on as before: nothing waits for the records.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("buttonConnect"))->isEnabled());

    // Once the file is the tool's again, Refresh reads it.
    if (spoiler == Spoiler::Locked) {
        // End of input makes the shell exit, which rolls back its open transaction and frees the
        // file for removal.
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished(5000));
    }
    QVERIFY(QFile::remove(recordsPath()));
    // SQLite could apply a leftover journal to a new database of the same name. Results are
    // ignored, as these files may not exist.
    for (const char* leftOver : { "-wal", "-shm", "-journal" })
        QFile::remove(recordsPath() + QLatin1String(leftOver));
    QTest::mouseClick(history->findChild<QPushButton*>(QStringLiteral("buttonRefresh")), Qt::LeftButton);
    // A missing file counts as no records, not as a failure, and Verify is enabled even with an
    // empty list.
    QCOMPARE(status->text(), QStringLiteral("There are no configuration records yet."));
    QVERIFY(history->findChild<QPushButton*>(QStringLiteral("buttonVerify"))->isEnabled());
}

QTEST_MAIN(TestMainWindowHistory)
#include "tst_mainwindowhistory.moc"

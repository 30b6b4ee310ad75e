#include "LoggerWindow.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/HistoryDialog.h"
#include "records/RecordBook.h"
#include "records/RecordFilter.h"
#include "records/RecordSettings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {
const QString Password = QStringLiteral("s3cret-Pw");
const QString RecordsFile = QStringLiteral("vlrecords.db");

QString recordsPath()
{
    return QDir::current().filePath(RecordsFile);
}

// Everything SQLite keeps on the disk for the database: the file and its journals.
QByteArray databaseBytes()
{
    QByteArray bytes;
    for (const QString& name : QDir::current().entryList({ RecordsFile + QLatin1Char('*') }, QDir::Files)) {
        QFile file(QDir::current().filePath(name));
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}
}

// The window keeps a record of every write, verification and start in the
// station's records beside its settings file, real SQLite files in the test's
// folder; a book that cannot be opened is said, and the work goes on.
class TestMainWindowRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writeAndStartAreRecorded();
    void writeBegunIsOnTheDiskBeforeTheFirstSetter();
    void unopenableBookKeepsTheWrite();
    void waitingRecordsAreCounted();

private:
    void connectAndEdit();

    std::unique_ptr<LoggerWindow> fixture;
};

void TestMainWindowRecords::initTestCase()
{
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowRecords::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
}

void TestMainWindowRecords::cleanup()
{
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

void TestMainWindowRecords::connectAndEdit()
{
    fixture->lModel().texts[0] = QStringLiteral("Old sender");
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    fixture->lWidget<QLineEdit>("lineSender")->setText(QStringLiteral("Norvale Labs"));
    fixture->lWindow().findChild<AdvancedOptionsDialog*>()->lSetPasswordText(Password);
}

// Write (verified) and start: four records with what was done, the logger,
// the configuration before and after, and never the password; the History
// window, open meanwhile, shows them; the start offers the certificate.
void TestMainWindowRecords::writeAndStartAreRecorded()
{
    connectAndEdit();
    MainWindow& window = fixture->lWindow();
    window.lShowHistory();
    auto* history = window.findChild<HistoryDialog*>();
    QVERIFY(history->isVisible());
    const QString certificate = QDir::current().filePath(QStringLiteral("certificate.pdf"));
    history->lSetFileChooser([&](const QString&, const QString&, const QString&) { return certificate; });

    // The name the Settings give is the one the certificate prints.
    window.findChild<QLineEdit*>(QStringLiteral("lineOperatorName"))->setText(QStringLiteral("Anna Rossi"));
    window.findChild<QLineEdit*>(QStringLiteral("lineSiteName"))->setText(QStringLiteral("Desk 4"));

    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified"));
    QCOMPARE(history->findChild<QTableView*>(QStringLiteral("tableRecords"))->model()->rowCount(), 3);

    fixture->lAnswerer().lPress(QMessageBox::Yes);
    fixture->lAnswerer().lHandle("QMessageBox", [](QWidget* box) {
        for (auto* button : box->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Save &certificate..."))
                button->click();
        }
    });
    fixture->lClick("buttonStart");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList({ "Confirm", "Logger started" }));
    QFile pdf(certificate);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), recordsPath(), &error), qPrintable(error));
    QVector<ConfigurationRecord> records;
    QVERIFY2(book.lQuery(RecordFilter(), &records, &error), qPrintable(error));
    QCOMPARE(records.size(), 4);
    using Action = ConfigurationRecord::Action;
    const QList<Action> actions = { Action::Begin, Action::Write, Action::Verify, Action::Start };
    for (int i = 0; i < records.size(); ++i) {
        const ConfigurationRecord& record = records.at(i);
        QCOMPARE(record.action, actions.at(i));
        QCOMPARE(record.outcome, ConfigurationRecord::Outcome::Succeeded);
        QCOMPARE(record.serial, fixture->lModel().serialNumber);
        QVERIFY(record.passwordSet);
        QVERIFY(record.before.has_value());
        QVERIFY(record.after.has_value());
        QCOMPARE(record.after->lReportText(DeviceConfiguration::SenderSlot).trimmed(), QStringLiteral("Norvale Labs"));
    }
    // The write's beginning, the write and its verification were made on what
    // was read; the logger started with what the write sent and the
    // read-back confirmed.
    for (const int i : { 0, 1, 2 })
        QCOMPARE(
            records.at(i).before->lReportText(DeviceConfiguration::SenderSlot).trimmed(), QStringLiteral("Old sender"));
    QCOMPARE(
        records.at(3).before->lReportText(DeviceConfiguration::SenderSlot).trimmed(), QStringLiteral("Norvale Labs"));
    QVERIFY(records.at(0).passwordChanged);
    QVERIFY(records.at(1).passwordChanged);
    QVERIFY(!records.at(2).checks.isEmpty());
    QVERIFY(book.lVerify().lIsIntact());

    // The certificate the start offered is the whole configuration's: the
    // write, its verification and the start just made, each setting with its
    // read-back as the real session recorded it.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { certificate, QStringLiteral("-") });
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString words = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        for (const char* expected : { "Configuration certificate", "Configured and verified by Anna Rossi",
                 "Site or company Desk 4", "Recording started", "Norvale Labs" })
            QVERIFY2(words.contains(QLatin1String(expected)), qPrintable(words));
        for (const char* key : { "minTemperatureMilli", "maxTemperatureMilli", "deviceTime", " sender " })
            QVERIFY2(!words.contains(QLatin1String(key)), key);
        QVERIFY2(words.contains(QRegularExpression(QStringLiteral("All \\d+ checked settings read back as written"))),
            qPrintable(words));
        const QString flat = QString(words).remove(QLatin1Char(' '));
        for (const ConfigurationRecord& record : records)
            QVERIFY2(flat.contains(record.hash), qPrintable(words));
    }
    book.lClose();
    // Neither in a record nor anywhere in the database's files.
    QVERIFY(!databaseBytes().isEmpty());
    QVERIFY(!databaseBytes().contains(Password.toUtf8()));
}

// When the first setter reaches the logger, the database on the disk already
// says that the write began: read by another connection, as a program would
// after a crash.
void TestMainWindowRecords::writeBegunIsOnTheDiskBeforeTheFirstSetter()
{
    connectAndEdit();
    QStringList onDisk;
    bool reached = false;
    connect(&fixture->lSimulator(), &LoggerSimulator::sCommandReceived, this, [&](const QByteArray& command) {
        if (reached || !command.startsWith("St"))
            return;
        reached = true;
        RecordBook reader;
        QString error;
        QVector<ConfigurationRecord> records;
        if (!reader.lOpen(RecordSettings(), recordsPath(), &error) || !reader.lQuery(RecordFilter(), &records, &error))
            onDisk.append(error);
        for (const ConfigurationRecord& record : records)
            onDisk.append(ConfigurationRecord::lActionName(record.action) + QLatin1Char(' ') + record.serial);
    });
    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified"));
    QVERIFY(reached);
    QCOMPARE(onDisk, QStringList { QStringLiteral("begin ") + fixture->lModel().serialNumber });
}

// A folder where the database should be: the records cannot be opened. The
// write still reaches the logger and says so; a box says why nothing was recorded.
void TestMainWindowRecords::unopenableBookKeepsTheWrite()
{
    QVERIFY(QDir::current().mkdir(RecordsFile));
    connectAndEdit();
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lClick("buttonWrite");
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Configuration records" });
    const QString text = fixture->lBoxTexts().value(0);
    QVERIFY2(text.startsWith(QStringLiteral("The configuration records cannot be opened, so this was not recorded: ")),
        qPrintable(text));
    QVERIFY2(text.contains(RecordsFile), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("The record that this write began was not stored first: had the program "
                                          "ended during the write, nothing would show that the logger may be "
                                          "half-written.")),
        qPrintable(text));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified"));
    QCOMPARE(fixture->lWindow().windowTitle(), QStringLiteral("Velmora Configuration Tool"));
    QCOMPARE(fixture->lModel().texts[0].trimmed(), QStringLiteral("Norvale Labs"));
}

// A records server that cannot be reached: the records wait in the outbox,
// and the status bar counts them.
void TestMainWindowRecords::waitingRecordsAreCounted()
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    QVERIFY(fixture->lWriteConfig({ { "disabletime", "1" }, { "recordserver", "1" }, { "recordhost", "127.0.0.1" },
        { "recordport", QString::number(closedPort) }, { "recorddatabase", "records" }, { "recorduser", "desk" } }));
    connectAndEdit();
    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified"));
    auto* waiting = fixture->lWidget<QLabel>("labelRecordsWaiting");
    QVERIFY(waiting);
    QTRY_VERIFY(waiting->isVisible());
    QCOMPARE(waiting->text(), QStringLiteral("Records waiting for the records server: 3"));
}

QTEST_MAIN(TestMainWindowRecords)
#include "tst_mainwindowrecords.moc"

/*
 * Drives the history window through its widgets, with key presses, clicks and row selections, and
 * compares what they show with records written to a SQLite book. Before each test and each data
 * row, init() builds a fresh folder, book and four records; cleanup() takes them down again.
 * append() keeps the records as the book returned them, so that ids and hashes can be expected
 * later. openDialog() gives the window its book and a scripted file chooser as callbacks, which
 * read the fixture's current members at every call. Records meant to be listed must be in the book
 * before the window is shown or refreshed.
 */
#include "ModalAnswerer.h"
#include "RecordSamples.h"
#include "dialogs/HistoryDialog.h"
#include "dialogs/RecordComparisonModel.h"
#include "records/RecordBook.h"
#include "records/RecordDatabase.h"
#include "records/RecordStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {
// Some expected texts below spell this name out, such as "number 4 of station desk-1", so a change
// here must be made there too.
const QString Station = QStringLiteral("desk-1");
// Times of the fixture's records, oldest first.
const QDateTime May2 = QDateTime(QDate(2024, 5, 2), QTime(9, 16), Qt::UTC);
// In Rome this is 23:30, still 20 May. The record made from it plus 60 seconds falls at 23:31,
// which puts two records close to the end of one local day for the date filter.
const QDateTime May20 = QDateTime(QDate(2024, 5, 20), QTime(21, 30), Qt::UTC);
const QDateTime June10 = QDateTime(QDate(2024, 6, 10), QTime(8, 0), Qt::UTC);
// These three texts hold tags, quotes and an ampersand. A widget that took them for rich text
// would show something else than the characters written here, and the comparisons would fail.
const QString HostileSerial = QStringLiteral("<b>NV</b>-9");
const QString HostileMessage = QStringLiteral("<img src=\"/etc/hosts\"> <a href=\"file:///\">done</a>");
const QString HostileSender = QStringLiteral("<i>Cold</i> & Co");

ConfigurationRecord sample(const QString& serial, int index, const QDateTime& time)
{
    // The index selects the sample's contents, so two records with the same serial can differ in
    // their settings: for NV-1, index 0 is written with a sampling time of 5 minutes and index 3
    // with 8 minutes.
    ConfigurationRecord record = RecordSamples::write(serial, index);
    record.time = time;
    return record;
}

QStringList times4(const QString& text)
{
    // One text for each of the four records that init() stores. A fifth record there would need
    // this helper and the row counts in the tests changed.
    return { text, text, text, text };
}

QStringList column(const QAbstractItemModel* model, int column)
{
    // Reads only the rows the model has loaded so far. In a long history that can be fewer than
    // the book holds.
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

int rowNamed(const QAbstractItemModel* model, const QString& name)
{
    // Returns the first row with the name, or -1 if there is none. A name that occurs twice goes
    // unnoticed here, which is why the side-by-side test looks for duplicates separately.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, RecordComparisonModel::SettingColumn).data().toString() == name)
            return row;
    }
    return -1;
}

QString fileContent(const QString& path)
{
    // Opened without the Text flag, so line ends come back as they are in the file and "\r\n" can
    // be counted. A file that cannot be opened gives an empty string, in which each count is 0.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A tooltip as Qt shows it: as rich text when it looks like markup.
QString shownTip(const QModelIndex& index)
{
    const QString tip = index.data(Qt::ToolTipRole).toString();
    // Follows the test Qt itself applies to tooltips. A tip holding the raw text "<i>Cold</i> &
    // Co" would lose its tags in the document and come out as "Cold & Co", while an escaped one
    // comes out with its tags readable. Non-breaking spaces are turned back so that the result can
    // be compared with the original text.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
}

// What the window asked for in one call of the file chooser. The tests check the caption, the
// suggested path and the filter without opening a real file dialog.
struct Choice
{
    QString caption;
    QString suggested;
    QString filter;
};
}

// The History window against a real SQLite book in a temporary folder, with
// its widgets found by name.
class TestHistoryDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsTheRecordsNewestFirst();
    void filters_data();
    void filters();
    void showsTheRecordSideBySide();
    void showsRecordTextsAsText();
    void showsHowFarAFailedWriteGot();
    void readsLongHistoriesAsTheViewScrolls();
    void exportsWhatTheFilterSelects();
    void savesTheCertificateOfTheChosenRecord();
    void certificateGathersTheWholeConfiguration();
    void chainCheckNamesTheAlteredRecord();
    void saysWhyItHasNothingToShow();

private:
    // Finds a child by its object name and type. An unknown name gives a warning and null, so the
    // names used in these tests must match those set in the dialog.
    template <typename T> T* widget(const char* name) const
    {
        T* found = dialog->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning() << "no widget" << name;
        return found;
    }
    void append(const ConfigurationRecord& record);
    void openDialog();
    void setSerial(const QString& serial);
    void setDates(const QDate& from, const QDate& to);
    QString status() const { return widget<QLabel>("labelStatus")->text(); }

    std::unique_ptr<QTemporaryDir> directory;
    // Kept apart from the book because two tests open the same file through a connection of their
    // own.
    QString path;
    std::unique_ptr<RecordBook> book;
    std::unique_ptr<HistoryDialog> dialog;
    // In the order of appending, oldest first, while the table lists the newest first. With the
    // four records of init(), row 0 is stored[3] and row 3 is stored[0]. Records that go straight
    // into a RecordStore are not in here.
    QVector<ConfigurationRecord> stored;
    // One entry for each time the chooser was asked, also when it answered with no file.
    QList<Choice> choices;
    // The chooser's next answer, read when it is called. It can be set before or after
    // openDialog(), and an empty string stands for a cancelled file dialog.
    QString chosenFile;
};

void TestHistoryDialog::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    path = directory->filePath(QStringLiteral("vlrecords.db"));
    book = std::make_unique<RecordBook>();
    RecordBook::Options options;
    // The station column of the table is expected to show this name for the records appended
    // through the book.
    options.station = Station;
    QString error;
    QVERIFY2(book->lOpen(RecordSettings(), path, &error, options), qPrintable(error));
    stored.clear();
    choices.clear();
    append(sample(QStringLiteral("NV-1"), 0, May2));
    append(sample(QStringLiteral("NV-2"), 1, May20));
    ConfigurationRecord hostile = sample(HostileSerial, 2, May20.addSecs(60));
    hostile.message = HostileMessage;
    // The sender is altered before the record is appended, so that the stored hash covers the
    // altered text. A change after append() would leave the expected data different from the book.
    hostile.after->reportTexts[DeviceConfiguration::SenderSlot] = HostileSender;
    append(hostile);
    ConfigurationRecord changed = sample(QStringLiteral("NV-1"), 3, June10);
    // The logger took five minutes where eight were written.
    for (ConfigurationRecord::FieldCheck& check : changed.checks) {
        // Both values are needed: the found text is what the table turns into "read back as 5
        // minutes" (300 s / 60), and the flag marks the check as failed. The outcome does not
        // follow from them and is set separately below.
        if (check.field == QLatin1String("samplingTime")) {
            check.found = QStringLiteral("300 s");
            check.matches = false;
        }
    }
    changed.outcome = ConfigurationRecord::Outcome::Mismatch;
    append(changed);
}

void TestHistoryDialog::cleanup()
{
    // The order matters. The window's source hands out a plain pointer to the book, so the window
    // goes first; the book has its file in the folder, so it is closed before the folder is
    // deleted.
    dialog.reset();
    book.reset();
    directory.reset();
}

void TestHistoryDialog::append(const ConfigurationRecord& record)
{
    // The record that comes back is the one to keep, since the tests need its id, uid and hash. If
    // the comparison below fails, only this helper is left: the test is marked as failed, but its
    // caller goes on and the record is missing from the list.
    const RecordBook::Appended appended = book->lAppend(record);
    QCOMPARE(appended.status, RecordBook::Appended::Status::Stored);
    stored.append(appended.record);
}

void TestHistoryDialog::openDialog()
{
    dialog = std::make_unique<HistoryDialog>();
    // Both callbacks are set before show(), because the window reads its records when it is shown.
    // The book is looked up at each call, so a test can replace it while the window is open.
    dialog->lSetBookSource([this](QString*) { return book.get(); });
    dialog->lSetFileChooser([this](const QString& caption, const QString& suggested, const QString& filter) {
        choices.append({ caption, suggested, filter });
        return chosenFile;
    });
    dialog->show();
    // Waits until the window is really on screen, since focus, key presses and scrolling in the
    // tests depend on it.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void TestHistoryDialog::setSerial(const QString& serial)
{
    auto* line = widget<QLineEdit>("lineSerial");
    // setText() alone does not count as an edit by the user. The Return key pressed in the focused
    // line is what submits the filter.
    line->setFocus();
    line->setText(serial);
    QTest::keyClick(line, Qt::Key_Return);
}

void TestHistoryDialog::setDates(const QDate& from, const QDate& to)
{
    auto* period = widget<QComboBox>("comboPeriod");
    // The period with dates of one's own has to be the last entry of the combo box. An entry added
    // after it would make this choose the wrong period.
    period->setCurrentIndex(period->count() - 1);
    widget<QDateEdit>("dateSince")->setDate(from);
    widget<QDateEdit>("dateUntil")->setDate(to);
}

void TestHistoryDialog::listsTheRecordsNewestFirst()
{
    openDialog();
    const QAbstractItemModel* model = widget<QTableView>("tableRecords")->model();
    QStringList headers;
    for (int section = 0; section < model->columnCount(); ++section)
        headers.append(model->headerData(section, Qt::Horizontal).toString());
    QCOMPARE(headers, QStringList({ "Time", "Station", "User", "Serial", "Action", "Outcome" }));
    QCOMPARE(model->rowCount(), 4);
    // In this computer's time (Rome: summer time, two hours ahead).
    QCOMPARE(column(model, 0),
        QStringList(
            { "10:00:00 10/Jun/2024", "23:31:00 20/May/2024", "23:30:00 20/May/2024", "11:16:00 02/May/2024" }));
    QCOMPARE(column(model, 1), times4(Station));
    QCOMPARE(column(model, 2), times4(RecordBook::lCurrentUser()));
    QCOMPARE(column(model, 3), QStringList({ "NV-1", HostileSerial, "NV-2", "NV-1" }));
    QCOMPARE(column(model, 4), times4(QStringLiteral("Write")));
    QCOMPARE(column(model, 5), QStringList({ "Mismatch", "Succeeded", "Succeeded", "Succeeded" }));
    // Singular, plural and empty lists have texts of their own; filters_data() expects "1 record."
    // and "No record matches the filter."
    QCOMPARE(status(), QStringLiteral("4 records."));
    // The newest is chosen, and a certificate can be made of it.
    QCOMPARE(dialog->lSelectedRecord()->uid, stored.last().uid);
    QVERIFY(widget<QPushButton>("buttonCertificate")->isEnabled());

    // Records added while the window was closed are there when it opens again.
    dialog->hide();
    // One day later than the newest record, so it must appear in row 0. The model pointer taken
    // before hiding is used again, which requires the table to keep its model when the window is
    // hidden and shown.
    append(sample(QStringLiteral("NV-3"), 4, June10.addDays(1)));
    dialog->show();
    QTRY_COMPARE(model->rowCount(), 5);
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("NV-3"));
}

void TestHistoryDialog::filters_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QDate>("from"); // invalid: all dates
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("times"); // UTC, as hh:mm dd.MM.
    QTest::addColumn<QString>("status");

    // Two records have this serial, those of 2 May and 10 June. The expected times are listed
    // newest first, like the rows.
    QTest::newRow("one logger") << "NV-1" << QDate() << QDate() << QStringList { "08:00 10.06.", "09:16 02.05." }
                                << "2 records.";
    // "NV" begins two of the serials but equals none of them, so the list must be empty.
    QTest::newRow("serial is matched whole")
        << "NV" << QDate() << QDate() << QStringList {} << "No record matches the filter.";
    QTest::newRow("blanks around the serial")
        << "  NV-2 " << QDate() << QDate() << QStringList { "21:30 20.05." } << "1 record.";
    // 20 May 23:30 in Rome is still the 20th there, and the last day counts whole.
    QTest::newRow("between two days") << "" << QDate(2024, 5, 3) << QDate(2024, 5, 20)
                                      << QStringList { "21:31 20.05.", "21:30 20.05." } << "2 records.";
    // The two dates are put in order: 21 May to 10 June holds only the June record, as the two of
    // 20 May lie one day before the range. Taken as given, the range would select nothing.
    QTest::newRow("days given the wrong way round")
        << "" << QDate(2024, 6, 10) << QDate(2024, 5, 21) << QStringList { "08:00 10.06." } << "1 record.";
    // With the same first and last day the range is still a whole day and not an empty one; the
    // record at 11:16 local time lies inside it.
    QTest::newRow("one day") << "" << QDate(2024, 5, 2) << QDate(2024, 5, 2) << QStringList { "09:16 02.05." }
                             << "1 record.";
    // Both conditions must hold. The serial alone leaves two records, and the start on 3 May drops
    // the one of the day before.
    QTest::newRow("logger and days") << "NV-1" << QDate(2024, 5, 3) << QDate(2024, 6, 30)
                                     << QStringList { "08:00 10.06." } << "1 record.";
}

void TestHistoryDialog::filters()
{
    QFETCH(QString, serial);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, times);
    QFETCH(QString, status);
    openDialog();
    setSerial(serial);
    // An invalid date in the data row leaves the period as the window sets it, which is to show
    // all dates.
    if (from.isValid())
        setDates(from, to);
    auto* table = widget<QTableView>("tableRecords");
    QStringList shown;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        // Traces each row back to its stored record and notes that record's UTC time. The serial
        // is not enough, since NV-1 occurs twice, so the shown local time must match as well. A
        // row that fits no record adds nothing, and the comparison of the lists then fails.
        for (const ConfigurationRecord& record : qAsConst(stored)) {
            if (table->model()->index(row, 3).data().toString() == record.serial
                && table->model()->index(row, 0).data().toString()
                    == QLocale().toString(record.time.toLocalTime(), QStringLiteral("hh:mm:ss dd/MMM/yyyy")))
                shown.append(record.time.toUTC().toString(QStringLiteral("hh:mm dd.MM.")));
        }
    }
    QCOMPARE(shown, times);
    // The local variable from the data row hides the method of the same name, hence the explicit
    // this.
    QCOMPARE(this->status(), status);
    // A certificate needs a chosen record, so the button must be off when the filter leaves no
    // rows.
    QCOMPARE(widget<QPushButton>("buttonCertificate")->isEnabled(), !times.isEmpty());
}

void TestHistoryDialog::showsTheRecordSideBySide()
{
    openDialog();
    const ConfigurationRecord& record = stored.last();
    QCOMPARE(dialog->lSelectedRecord()->uid, record.uid);
    const QString details = widget<QPlainTextEdit>("textRecord")->toPlainText();
    for (const QString& expected : { QStringLiteral("Record %1, number 4 of station desk-1").arg(record.id),
             QStringLiteral("Time: 10:00:00 10/Jun/2024 (08:00:00 10/Jun/2024 UTC)"),
             QStringLiteral("Time source: time server ntp1.norvale.example"),
             QStringLiteral("Logger: NV-1, firmware 1.2.0, Multiuse, state: Idle"),
             QStringLiteral("Action: Write, outcome: Mismatch"), QStringLiteral("Password: set (changed)"),
             QStringLiteral("Read-back: 1 of 23 checked settings read back differently: Sampling time."),
             QStringLiteral("Hash: ") + record.hash, QStringLiteral("Previous record's hash: ") + record.previousHash })
        QVERIFY2(details.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + details));

    const QAbstractItemModel* comparison = widget<QTableView>("tableComparison")->model();
    QStringList headers;
    for (int section = 0; section < comparison->columnCount(); ++section)
        headers.append(comparison->headerData(section, Qt::Horizontal).toString());
    QCOMPARE(headers, QStringList({ "Setting", "As read", "As written", "Read back" }));
    const int sampling = rowNamed(comparison, QStringLiteral("Sampling time"));
    // Checked before use, because the cells read below need a real row.
    QVERIFY(sampling >= 0);
    const auto cell = [comparison](int row, int column, int role = Qt::DisplayRole) {
        return comparison->index(row, column).data(role);
    };
    QCOMPARE(cell(sampling, RecordComparisonModel::BeforeColumn).toString(), QStringLiteral("10 minutes"));
    QCOMPARE(cell(sampling, RecordComparisonModel::AfterColumn).toString(), QStringLiteral("8 minutes"));
    QCOMPARE(cell(sampling, RecordComparisonModel::CheckColumn).toString(), QStringLiteral("read back as 5 minutes"));
    // This role describes the whole row and is asked of the first column here. The bold font and
    // the background are what the user sees of it, and both are checked on cells of their own.
    QVERIFY(cell(sampling, 0, RecordComparisonModel::ChangedRole).toBool());
    QVERIFY(cell(sampling, RecordComparisonModel::AfterColumn, Qt::FontRole).value<QFont>().bold());
    QVERIFY(cell(sampling, RecordComparisonModel::BeforeColumn, Qt::BackgroundRole).isValid());
    QCOMPARE(cell(sampling, RecordComparisonModel::CheckColumn, RecordComparisonModel::MatchesRole), QVariant(false));

    const int sender = rowNamed(comparison, QStringLiteral("Sender"));
    QCOMPARE(cell(sender, RecordComparisonModel::BeforeColumn).toString(),
        cell(sender, RecordComparisonModel::AfterColumn).toString());
    // The opposite case: an unchanged setting returns no font and no background at all, so that
    // the view draws the cell in its normal style.
    QVERIFY(!cell(sender, 0, RecordComparisonModel::ChangedRole).toBool());
    QVERIFY(!cell(sender, RecordComparisonModel::AfterColumn, Qt::FontRole).isValid());
    QVERIFY(!cell(sender, RecordComparisonModel::AfterColumn, Qt::BackgroundRole).isValid());
    QCOMPARE(cell(sender, RecordComparisonModel::CheckColumn).toString(), QStringLiteral("read back as written"));
    // Each setting once, its read-back on its own row: none named by the check's key.
    QStringList names = column(comparison, RecordComparisonModel::SettingColumn);
    for (const char* key : { "minTemperatureMilli", "maxTemperatureMilli", "sender", "deviceTime", "password" })
        QVERIFY2(!names.contains(QLatin1String(key)), key);
    // If a check were not joined to the row of its setting, that setting would appear a second
    // time. Removing duplicates must therefore leave the number of names as it was.
    const int rowCount = names.size();
    names.removeDuplicates();
    QCOMPARE(names.size(), rowCount);
    for (const char* name : { "Minimum temperature", "Maximum temperature", "Clock of the logger", "Recipient" }) {
        QCOMPARE(cell(rowNamed(comparison, QLatin1String(name)), RecordComparisonModel::CheckColumn).toString(),
            QStringLiteral("read back as written"));
    }
    QCOMPARE(cell(rowNamed(comparison, QStringLiteral("Maximum temperature")), RecordComparisonModel::AfterColumn)
                 .toString(),
        QStringLiteral("8.5 °C"));
    const int information = rowNamed(comparison, QStringLiteral("Information"));
    QCOMPARE(cell(information, RecordComparisonModel::AfterColumn).toString(), QStringLiteral("Shipment 3, keep cool"));
    QVERIFY(cell(information, 0, RecordComparisonModel::ChangedRole).toBool());

    // Another record shows its own details.
    widget<QTableView>("tableRecords")->selectRow(3);
    QCOMPARE(dialog->lSelectedRecord()->uid, stored.first().uid);
    QVERIFY(widget<QPlainTextEdit>("textRecord")->toPlainText().contains(stored.first().hash));
    QCOMPARE(cell(rowNamed(comparison, QStringLiteral("Sampling time")), RecordComparisonModel::AfterColumn).toString(),
        QStringLiteral("5 minutes"));
}

void TestHistoryDialog::showsRecordTextsAsText()
{
    openDialog();
    auto* table = widget<QTableView>("tableRecords");
    QCOMPARE(table->model()->index(1, 3).data().toString(), HostileSerial);
    table->selectRow(1);
    const QString details = widget<QPlainTextEdit>("textRecord")->toPlainText();
    QVERIFY2(details.contains(QStringLiteral("Message: ") + HostileMessage), qPrintable(details));
    QVERIFY(details.contains(QStringLiteral("Logger: ") + HostileSerial));
    const QAbstractItemModel* comparison = widget<QTableView>("tableComparison")->model();
    const int sender = rowNamed(comparison, QStringLiteral("Sender"));
    QCOMPARE(comparison->index(sender, RecordComparisonModel::AfterColumn).data().toString(), HostileSender);
    // Tooltips take markup for markup: what they show is the text as it stands.
    QCOMPARE(shownTip(comparison->index(sender, RecordComparisonModel::AfterColumn)), HostileSender);
    // Column 5 is the outcome, and its tooltip carries the record's message. Row 1 is the record
    // with markup in its texts, one minute newer than NV-2.
    QCOMPARE(shownTip(table->model()->index(1, 5)), HostileMessage);
    for (const char* name : { "labelStatus", "labelChain" })
        QCOMPARE(widget<QLabel>(name)->textFormat(), Qt::PlainText);
}

void TestHistoryDialog::readsLongHistoriesAsTheViewScrolls()
{
    {
        QString error;
        // A second connection to the file the book has open. The block ends it before the window
        // is opened, and the whole batch is appended in one call.
        RecordStore store(RecordDatabase::lOpenSqlite(path, &error));
        QVector<ConfigurationRecord> records;
        for (int i = 0; i < 446; ++i) {
            // The times start one minute after the newest record of init(), so these 446 rows come
            // before the four older ones. The serials run from NV-100 to NV-545, each used once.
            ConfigurationRecord record = sample(QStringLiteral("NV-%1").arg(100 + i), i, June10.addSecs(60 * (i + 1)));
            // These records do not pass through the book, so the station has to be filled in here.
            record.station = Station;
            records.append(record);
        }
        QVERIFY2(store.lAppend(&records, &error), qPrintable(error));
    }
    openDialog();
    auto* table = widget<QTableView>("tableRecords");
    QCOMPARE(table->model()->rowCount(), 200);
    QCOMPARE(status(), QStringLiteral("The newest 200 records are listed; older ones follow as you scroll down."));
    // A record added before the next page is read moves the older ones down by one.
    append(sample(QStringLiteral("NV-new"), 9, June10.addDays(30)));
    // The first page holds 200 of the 450 rows, so two more reads complete the list: 400, then
    // 450. Scrolling to the end makes the view ask its model for more, and the events are
    // processed so that it can. The limit of four rounds keeps the loop from running on if nothing
    // is loaded.
    for (int page = 0; page < 4 && table->model()->rowCount() < 450; ++page) {
        table->scrollToBottom();
        QApplication::processEvents();
    }
    QTRY_COMPARE(table->model()->rowCount(), 450);
    QCOMPARE(status(), QStringLiteral("450 records."));
    const QStringList serials = column(table->model(), 3);
    // Pages counted from the top of the table would repeat a row after the new record moved
    // everything down. 446 new serials plus NV-1, NV-2 and the one with markup make 449 different
    // ones, so any repeated row lowers the count. The record added meanwhile stays out until the
    // list is read anew.
    QCOMPARE(QSet<QString>(serials.begin(), serials.end()).size(), 450 - 1); // NV-1 twice
    QVERIFY(!serials.contains(QStringLiteral("NV-new")));
    QCOMPARE(serials.last(), QStringLiteral("NV-1"));
}

void TestHistoryDialog::exportsWhatTheFilterSelects()
{
    openDialog();
    setSerial(QStringLiteral("NV-1"));
    // Given without an extension, to show that ".csv" is added to the name.
    chosenFile = directory->filePath(QStringLiteral("exported"));
    QTest::mouseClick(widget<QPushButton>("buttonExport"), Qt::LeftButton);
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices[0].caption, QStringLiteral("Export the configuration history"));
    QCOMPARE(QFileInfo(choices[0].suggested).fileName(), QStringLiteral("configuration-history-NV-1.csv"));
    QCOMPARE(choices[0].filter, QStringLiteral("CSV files (*.csv)"));
    const QString written = chosenFile + QStringLiteral(".csv");
    const QString content = fileContent(written);
    // One header line and the two records of NV-1, each ended by "\r\n".
    QCOMPARE(content.count(QStringLiteral("\r\n")), 3);
    QVERIFY(content.contains(stored[0].hash) && content.contains(stored[3].hash));
    QVERIFY(!content.contains(stored[1].hash));
    QVERIFY2(status().endsWith(QStringLiteral("2 records were exported to %1.").arg(QDir::toNativeSeparators(written))),
        qPrintable(status()));

    // Everything, in the folder chosen last; the file is replaced.
    setSerial(QString());
    // Already ends in ".csv", so no second extension may be added and the first export is
    // overwritten. The header and four records give 5 line ends; appending to the old file would
    // give 8.
    chosenFile = written;
    QTest::mouseClick(widget<QPushButton>("buttonExport"), Qt::LeftButton);
    QCOMPARE(QFileInfo(choices[1].suggested).fileName(), QStringLiteral("configuration-history.csv"));
    QCOMPARE(QFileInfo(choices[1].suggested).absolutePath(), directory->path());
    QCOMPARE(fileContent(written).count(QStringLiteral("\r\n")), 5);
    // The serial stands between commas exactly as stored, with no quoting or escaping of its
    // markup.
    QVERIFY(fileContent(written).contains(QStringLiteral(",") + HostileSerial + QStringLiteral(",")));

    // No file chosen: nothing happens.
    chosenFile.clear();
    // The chooser is still asked, which is the third entry in the list, but its empty answer ends
    // the export without a message box.
    QTest::mouseClick(widget<QPushButton>("buttonExport"), Qt::LeftButton);
    QCOMPARE(choices.size(), 3);

    // A file that cannot be written says why.
    chosenFile = directory->filePath(QStringLiteral("missing/history.csv"));
    ModalAnswerer answerer;
    // Must be set up before the click: the message box is modal and holds up the click until
    // something presses its button.
    answerer.lPress(QMessageBox::Ok);
    QTest::mouseClick(widget<QPushButton>("buttonExport"), Qt::LeftButton);
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Export"));
    QVERIFY(answerer.lSeen().at(0).text.contains(QDir::toNativeSeparators(chosenFile)));
}

void TestHistoryDialog::savesTheCertificateOfTheChosenRecord()
{
    openDialog();
    // The upper-case extension counts as a PDF extension. The file is opened below under exactly
    // this name, so nothing may be added to it.
    chosenFile = directory->filePath(QStringLiteral("certificate.PDF"));
    QTest::mouseClick(widget<QPushButton>("buttonCertificate"), Qt::LeftButton);
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices[0].caption, QStringLiteral("Save the configuration certificate"));
    // The name uses the record's UTC time, 08:00:00, and not the 10:00:00 shown in the table, so
    // it does not depend on the computer's time zone.
    QCOMPARE(QFileInfo(choices[0].suggested).fileName(), QStringLiteral("certificate-NV-1-20240610-080000.pdf"));
    QFile file(chosenFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    file.close();
    QVERIFY2(status().endsWith(QStringLiteral("The certificate of record %1 was saved to %2.")
                                   .arg(stored.last().id)
                                   .arg(QDir::toNativeSeparators(chosenFile))),
        qPrintable(status()));
    // The contents are checked only where the tool is installed; the rest of the test runs without
    // it. All white space is removed from the text because a long hash can be broken over several
    // lines, which is why the expected phrase has no spaces either.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { chosenFile, QStringLiteral("-") });
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QRegularExpression("\\s"));
        QVERIFY(text.contains(stored.last().hash));
        QVERIFY(text.contains(QLatin1String("readbackas5minutes")));
    }

    // The record with markup in its serial gets a file name without it.
    widget<QTableView>("tableRecords")->selectRow(1);
    chosenFile.clear();
    QTest::mouseClick(widget<QPushButton>("buttonCertificate"), Qt::LeftButton);
    // The characters <, > and / each become an underscore: "<b>" turns into "_b_" and "</b>" into
    // "__b_", while letters, digits and the hyphen stay. The time is again UTC, 21:31:00.
    QCOMPARE(QFileInfo(choices[1].suggested).fileName(), QStringLiteral("certificate-_b_NV__b_-9-20240520-213100.pdf"));

    chosenFile = directory->filePath(QStringLiteral("missing/certificate.pdf"));
    ModalAnswerer answerer;
    answerer.lPress(QMessageBox::Ok);
    QTest::mouseClick(widget<QPushButton>("buttonCertificate"), Qt::LeftButton);
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Certificate"));
    QVERIFY(answerer.lSeen().at(0).text.contains(QDir::toNativeSeparators(chosenFile)));
}

// Chosen from its verification, the certificate holds the write and the
// start too, signed by whom the settings name.
void TestHistoryDialog::certificateGathersTheWholeConfiguration()
{
    // Skipped as a whole, unlike the check in the test before, since nearly everything here rests
    // on reading the text of the PDF.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("Needs pdftotext (poppler-utils) to read the certificate");
    QVector<ConfigurationRecord> configured = RecordSamples::configured(QStringLiteral("NV-5"), 1);
    // Thirty seconds apart from 09:00:00 UTC on, so the second record, the verification, is at
    // 09:00:30. That time appears in the expected file name.
    for (int i = 0; i < configured.size(); ++i)
        configured[i].time = June10.addSecs(3600 + 30 * i);
    for (const ConfigurationRecord& record : configured)
        append(record);
    // Taken from the stored records and not from the samples, because the certificate must show
    // the hashes of the records in the book.
    const QVector<ConfigurationRecord> mine = stored.mid(stored.size() - 3);
    openDialog();
    dialog->lSetSignatureSource([]() {
        return ConfigurationCertificate::Signature { QStringLiteral("Anna Rossi"), QStringLiteral("Plant 2") };
    });
    QVERIFY(dialog->lSelectRecord(mine[1].uid));
    QCOMPARE(dialog->lSelectedRecord()->action, ConfigurationRecord::Action::Verify);
    chosenFile = directory->filePath(QStringLiteral("configuration.pdf"));
    QTest::mouseClick(widget<QPushButton>("buttonCertificate"), Qt::LeftButton);
    // Named after the verification, whichever record was chosen.
    QCOMPARE(QFileInfo(choices.last().suggested).fileName(), QStringLiteral("certificate-NV-5-20240610-090030.pdf"));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { chosenFile, QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished(30000));
    // Runs of white space become single spaces, so that phrases can be found across line breaks.
    // The hashes need a second copy without spaces, as a break can fall inside them.
    const QString words = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY2(words.startsWith(QLatin1String("Configuration certificate")), qPrintable(words));
    QVERIFY2(words.contains(QLatin1String("Configured and verified by Anna Rossi")), qPrintable(words));
    QVERIFY(words.contains(QLatin1String("Site or company Plant 2")));
    QVERIFY(words.contains(QLatin1String("Recording started")));
    const QString flat = QString(words).remove(QLatin1Char(' '));
    for (const ConfigurationRecord& record : mine)
        QVERIFY2(flat.contains(record.hash), qPrintable(words));
}

void TestHistoryDialog::chainCheckNamesTheAlteredRecord()
{
    openDialog();
    auto* chain = widget<QLabel>("labelChain");
    QTest::mouseClick(widget<QPushButton>("buttonVerify"), Qt::LeftButton);
    QCOMPARE(chain->text(),
        QStringLiteral("No record was changed, removed or inserted since it was written.\n"
                       "The 4 records of station desk-1 are intact."));

    // Behind the tool's back: the protection removed, a message rewritten.
    {
        // A named connection of its own leaves the others in the process alone.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("backdoor"));
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec(QStringLiteral("DROP TRIGGER configuration_records_no_update")));
        // Changes the message but not the stored hash, so the record no longer agrees with it.
        // stored[1] is the second record of the station, hence "number 2" in the expected text.
        QVERIFY(query.exec(QStringLiteral("UPDATE configuration_records SET message = 'Nothing to see.' WHERE id = %1")
                               .arg(stored[1].id)));
        query.finish();
        database.close();
    }
    // Only possible here, after the block: Qt wants no database or query object left on a
    // connection when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("backdoor"));
    QTest::mouseClick(widget<QPushButton>("buttonVerify"), Qt::LeftButton);
    const QString text = chain->text();
    QVERIFY2(text.startsWith(QLatin1String("The check found records that are not as they were written:\n")),
        qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("trigger configuration_records_no_update is missing")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Record %1 (number 2 of station desk-1) was changed after it was written.")
                               .arg(stored[1].id)),
        qPrintable(text));
}

void TestHistoryDialog::saysWhyItHasNothingToShow()
{
    QString reason = QStringLiteral("vlrecords.db is locked by another program.");
    bool available = false;
    dialog = std::make_unique<HistoryDialog>();
    // Set up by hand instead of through openDialog(), because the source must first refuse. It
    // returns null and gives the reason through its argument; the flag is captured by reference,
    // so changing it later changes the next answer.
    dialog->lSetBookSource([this, &reason, &available](QString* whyNot) -> RecordBook* {
        if (available)
            return book.get();
        *whyNot = reason;
        return nullptr;
    });
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(status(), QStringLiteral("The configuration records cannot be shown: ") + reason);
    QCOMPARE(widget<QTableView>("tableRecords")->model()->rowCount(), 0);
    for (const char* name : { "buttonVerify", "buttonExport", "buttonCertificate" })
        QVERIFY2(!widget<QPushButton>(name)->isEnabled(), name);
    // Stays enabled without a book, since it is the way to try again.
    QVERIFY(widget<QPushButton>("buttonRefresh")->isEnabled());

    // Once the other program lets go, Refresh shows the records.
    available = true;
    QTest::mouseClick(widget<QPushButton>("buttonRefresh"), Qt::LeftButton);
    QCOMPARE(widget<QTableView>("tableRecords")->model()->rowCount(), 4);
    QCOMPARE(status(), QStringLiteral("4 records."));
    for (const char* name : { "buttonVerify", "buttonExport", "buttonCertificate" })
        QVERIFY2(widget<QPushButton>(name)->isEnabled(), name);

    // A book with no records yet.
    directory = std::make_unique<QTemporaryDir>();
    // The source returns whatever book is held at the time of the call, so the next Refresh
    // reaches this one without a new window.
    book = std::make_unique<RecordBook>();
    QString error;
    QVERIFY2(book->lOpen(RecordSettings(), directory->filePath(QStringLiteral("new.db")), &error), qPrintable(error));
    QTest::mouseClick(widget<QPushButton>("buttonRefresh"), Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("There are no configuration records yet."));
    // The check can be started on an empty book and has its own text for it, instead of calling
    // zero records intact.
    QTest::mouseClick(widget<QPushButton>("buttonVerify"), Qt::LeftButton);
    QCOMPARE(widget<QLabel>("labelChain")->text(), QStringLiteral("There are no records to check yet."));
}

// The write's beginning, then what the logger took and where the write
// stopped, beside the configuration meant.
void TestHistoryDialog::showsHowFarAFailedWriteGot()
{
    // One second before the failed write and of the same sample, so the pair stands for one
    // attempt and the failure is the newer row. No read-back took place in either, so their checks
    // are emptied.
    ConfigurationRecord begun = sample(QStringLiteral("NV-4"), 5, June10.addDays(2).addSecs(-1));
    begun.checks.clear();
    begun.action = ConfigurationRecord::Action::Begin;
    append(begun);
    ConfigurationRecord failed = sample(QStringLiteral("NV-4"), 5, June10.addDays(2));
    failed.checks.clear();
    failed.outcome = ConfigurationRecord::Outcome::Failed;
    failed.message = QStringLiteral("Write failed at the start delay.");
    // In order: the settings acknowledged, the one where the write stopped, the command sent, the
    // logger's answer and the kind of failure. The details text names the settings by their
    // captions, for example "tempRange" as "Temperature range", and quotes the command and the
    // answer unchanged, markup included.
    failed.progress = ConfigurationRecord::WriteProgress { { "tempRange", "samplingTime" }, "startDelay", "Sd00000600",
        "err<b>", ConfigurationRecord::WriteProgress::Failure::Refused };
    append(failed);
    openDialog();
    QCOMPARE(dialog->lSelectedRecord()->uid, stored.last().uid);
    const QString details = widget<QPlainTextEdit>("textRecord")->toPlainText();
    const QString expected = QStringLiteral("Write: The logger acknowledged: Temperature range, Sampling time. It "
                                            "stopped at Start delay (command \"Sd00000600\"): the logger answered "
                                            "\"err<b>\".");
    QVERIFY2(details.contains(expected), qPrintable(details));
    const QAbstractItemModel* model = widget<QTableView>("tableRecords")->model();
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("Write"));
    QCOMPARE(model->index(0, 5).data().toString(), QStringLiteral("Failed"));
    QCOMPARE(model->index(1, 4).data().toString(), QStringLiteral("Write begun"));
    widget<QTableView>("tableRecords")->selectRow(1);
    QTRY_VERIFY(widget<QPlainTextEdit>("textRecord")->toPlainText().contains(QLatin1String("Action: Write begun")));
    // A record of the beginning has no progress, so its details must not have that line. The colon
    // matters in the search, since "Action: Write begun" contains the word as well.
    QVERIFY(!widget<QPlainTextEdit>("textRecord")->toPlainText().contains(QLatin1String("Write: ")));
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is declared in
// this source, so the generated moc code has to be included after it.
QTEST_MAIN(TestHistoryDialog)
#include "tst_historydialog.moc"

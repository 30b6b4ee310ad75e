/*
 * Checks the export of configuration records as comma-separated values by reading it back with a
 * small strict parser and comparing the cells with the stored records. Records get into the
 * database through a book, or through a store where many are needed, and are written to a file or
 * a buffer. Special characters, formula-like texts, filters and long histories are covered, and so
 * are failures to read or write, after which an earlier file must be unchanged.
 */
#include "../storage/FailDevice.h"
#include "RecordSamples.h"
#include "records/ConfigurationJson.h"
#include "records/RecordBook.h"
#include "records/RecordCsv.h"
#include "records/RecordDatabase.h"
#include "records/RecordStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The expected header, in order. The tests also find cells by looking a name up here, so a column
// added to the export or moved in it has to be changed here too.
const QStringList Columns = { "id", "uid", "station", "sequence", "time", "timeSource", "timeServer", "timeStratum",
    "clockOffsetMs", "user", "toolVersion", "serial", "firmware", "kind", "state", "action", "outcome", "message",
    "passwordSet", "passwordChanged", "before", "after", "checks", "previousHash", "hash" };

// Reads comma-separated values as a spreadsheet does (RFC 4180): the cells of
// each line; empty when the text is not well formed.
QList<QStringList> parsed(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> lines;
    QStringList line;
    QString cell;
    // Inside quotes, commas and line breaks belong to the cell; only a quote has a meaning there.
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes in a quoted cell stand for one, so the second is skipped. "the ""cold""
            // room" is read as: the "cold" room.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && cell.isEmpty()) {
            // A quote opens a quoted cell only as its first character; further along in an
            // unquoted cell it ends up in the branch that rejects the text.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            line.append(cell);
            cell.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            // Only CR and LF together end a line. The last cell has no comma after it, so it is
            // added here, and the LF is skipped.
            line.append(cell);
            lines.append(line);
            line.clear();
            cell.clear();
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A stray quote or a lone CR or LF outside quotes makes the whole text malformed, so
            // the caller's check of the line count fails.
            return {};
        } else {
            cell += c;
        }
    }
    // Anything left over means an unclosed quote or a last line without CR LF. A complete text
    // leaves both cell and line empty.
    if (quoted || !cell.isEmpty() || !line.isEmpty())
        return {};
    return lines;
}

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// with content that is not empty.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fixed station name, so the exported cells can be compared with a literal on whatever machine
// the test runs.
RecordBook::Options stationOptions()
{
    RecordBook::Options options;
    options.station = QStringLiteral("desk-1");
    return options;
}
}

class TestRecordCsv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textCells_data();
    void textCells();
    void exportsWhatTheFilterSelects();
    void exportsLongHistoriesWhole();
    void exportsABegunAndAFailedWrite();
    void reportsWhatCannotBeWritten();

private:
    std::unique_ptr<QTemporaryDir> directory;
    QString path;
};

// Runs before each test function and data row, so each starts without a database; replacing the
// directory removes the previous one.
void TestRecordCsv::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    path = directory->filePath(QStringLiteral("vlrecords.db"));
}

// Pairs a text with the exact bytes of its cell. Commas, quotes and line breaks put the cell in
// quotes; a first character that a spreadsheet may take for the start of a formula gets an
// apostrophe in front.
void TestRecordCsv::textCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("cell");

    QTest::newRow("plain") << "NV-1042" << QByteArray("NV-1042");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("comma") << "Lagerstr. 4, Bern" << QByteArray("\"Lagerstr. 4, Bern\"");
    QTest::newRow("quotes") << "the \"cold\" room" << QByteArray("\"the \"\"cold\"\" room\"");
    QTest::newRow("line break") << "one\ntwo" << QByteArray("\"one\ntwo\"");
    QTest::newRow("carriage return inside") << "one\r\ntwo" << QByteArray("\"one\r\ntwo\"");
    QTest::newRow("not ASCII") << "Zürich – Genève" << QString("Zürich – Genève").toUtf8();
    QTest::newRow("formula") << "=1+2" << QByteArray("'=1+2");
    QTest::newRow("plus") << "+41 44 000" << QByteArray("'+41 44 000");
    QTest::newRow("minus") << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("at") << "@SUM(A1:A9)" << QByteArray("'@SUM(A1:A9)");
    // A tab in front needs the guard but no quotes, since it is not a separator here. In the next
    // row the carriage return needs both, and the apostrophe goes inside the quotes.
    QTest::newRow("tab first") << "\t=1" << QByteArray("'\t=1");
    QTest::newRow("carriage return first") << "\r=1" << QByteArray("\"'\r=1\"");
    QTest::newRow("formula with quotes and commas")
        << "=HYPERLINK(\"http://x.example\",\"open\")"
        << QByteArray("\"'=HYPERLINK(\"\"http://x.example\"\",\"\"open\"\")\"");
    // Only the first character counts: an equals sign further along gets no guard.
    QTest::newRow("equals later") << "a=b" << QByteArray("a=b");
}

void TestRecordCsv::textCells()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, cell);
    QCOMPARE(RecordCsv::lTextCell(text), cell);
    // What a spreadsheet reads back is the text, behind the guard if it needed one.
    const QList<QStringList> read = parsed(cell + "\r\n");
    // The cell was given a line end, without which parsed() would reject it. More than one line
    // here would mean that a line break had escaped its quotes.
    QCOMPARE(read.size(), 1);
    QString expected = text;
    // The guard is part of the text a reader gets: =1+2 comes back as '=1+2. It is looked for both
    // bare and behind an opening quote.
    if (cell.startsWith('\'') || cell.startsWith("\"'"))
        expected.prepend(QLatin1Char('\''));
    QCOMPARE(read.first(), QStringList { expected });
}

void TestRecordCsv::exportsWhatTheFilterSelects()
{
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), path, &error, stationOptions()), qPrintable(error));
    // The serial looks like a formula, the message has quotes and a line break, and a text inside
    // the configuration starts with an at sign, so one record tries text cells and JSON cells
    // alike.
    ConfigurationRecord hostile = RecordSamples::write(QStringLiteral("=cmd|' /C calc'!A0"), 1);
    hostile.message = QStringLiteral("Line one, \"quoted\"\nline two");
    hostile.before->reportTexts[DeviceConfiguration::SenderSlot] = QStringLiteral("@evil, \"inc\"");
    QVector<ConfigurationRecord> stored;
    for (const ConfigurationRecord& record :
        { RecordSamples::write(QStringLiteral("NV-1"), 0), hostile, RecordSamples::write(QStringLiteral("NV-1"), 2) }) {
        const RecordBook::Appended appended = book.lAppend(record);
        QCOMPARE(appended.status, RecordBook::Appended::Status::Stored);
        // Keeps the returned copy, because the id and hash compared below are those of the stored
        // record.
        stored.append(appended.record);
    }

    const QString csv = directory->filePath(QStringLiteral("history.csv"));
    int written = 0;
    QVERIFY2(RecordCsv::lSave(book, RecordFilter(), csv, &error, &written), qPrintable(error));
    QCOMPARE(written, 3);
    const QByteArray content = fileContent(csv);
    // The file begins with the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding. Its three bytes are cut off before parsing.
    QVERIFY(content.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> lines = parsed(content.mid(3));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), Columns);
    for (int i = 0; i < stored.size(); ++i) {
        const QStringList& line = lines.at(i + 1);
        QCOMPARE(line.size(), Columns.size());
        // Finds a cell by its column's name, so the checks do not depend on counting positions.
        const auto value = [&line](const char* column) { return line.at(Columns.indexOf(QLatin1String(column))); };
        QCOMPARE(value("id"), QString::number(stored[i].id));
        QCOMPARE(value("hash"), stored[i].hash);
        QCOMPARE(value("time"), ConfigurationRecord::lTimeText(stored[i].time));
        QCOMPARE(value("station"), QStringLiteral("desk-1"));
        QCOMPARE(value("clockOffsetMs"), QString::number(*stored[i].clockOffsetMs));
        QCOMPARE(value("passwordSet"), QStringLiteral("true"));
        QCOMPARE(value("action"), QStringLiteral("write"));
        // A configuration is one JSON object in one cell. Once the CSV quoting is undone it must
        // parse and equal the stored configuration.
        const QJsonObject before = QJsonDocument::fromJson(value("before").toUtf8()).object();
        QCOMPARE(before, ConfigurationJson::lToJson(*stored[i].before));
    }
    const QStringList& line = lines.at(2);
    // The serial gets the guard, while the message, which starts with a letter, comes back
    // unchanged with its quotes and line break.
    QCOMPARE(line.at(Columns.indexOf("serial")), QStringLiteral("'=cmd|' /C calc'!A0"));
    QCOMPARE(line.at(Columns.indexOf("message")), hostile.message);
    // The at sign stands in the middle of the JSON text and needs no guard. The backslashes come
    // from JSON's own escaping and remain after the CSV quotes are removed.
    QVERIFY(line.at(Columns.indexOf("before")).contains(QLatin1String("@evil, \\\"inc\\\"")));
    // The password is never written anywhere.
    QVERIFY(!content.contains("secret"));

    RecordFilter one;
    one.serial = QStringLiteral("NV-1");
    one.newestFirst = true;
    // Saves over the first export. The count is set anew and not added up, so it is 2 after having
    // been 3, and the newest record comes first.
    QVERIFY2(RecordCsv::lSave(book, one, csv, &error, &written), qPrintable(error));
    const QList<QStringList> filtered = parsed(fileContent(csv).mid(3));
    QCOMPARE(written, 2);
    QCOMPARE(filtered.size(), 3);
    QCOMPARE(filtered.at(1).at(0), QString::number(stored[2].id));
    QCOMPARE(filtered.at(2).at(0), QString::number(stored[0].id));
}

// A write's beginning and how far it got are in the export as they are in the record.
void TestRecordCsv::exportsABegunAndAFailedWrite()
{
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), path, &error, stationOptions()), qPrintable(error));
    ConfigurationRecord begun = RecordSamples::write(QStringLiteral("NV-1"), 0);
    begun.action = ConfigurationRecord::Action::Begin;
    begun.checks.clear();
    // A copy of the beginning, so the two records differ only in action, outcome and progress.
    ConfigurationRecord failed = begun;
    failed.action = ConfigurationRecord::Action::Write;
    failed.outcome = ConfigurationRecord::Outcome::Failed;
    failed.progress = ConfigurationRecord::WriteProgress { { "tempRange" }, "samplingTime", "Ss00000900", "err",
        ConfigurationRecord::WriteProgress::Failure::Refused };
    for (const ConfigurationRecord& record : { begun, failed })
        QCOMPARE(book.lAppend(record).status, RecordBook::Appended::Status::Stored);
    const QString csv = directory->filePath(QStringLiteral("history.csv"));
    QVERIFY2(RecordCsv::lSave(book, RecordFilter(), csv, &error), qPrintable(error));
    const QList<QStringList> lines = parsed(fileContent(csv).mid(3));
    QCOMPARE(lines.size(), 3);
    const int action = Columns.indexOf("action");
    const int after = Columns.indexOf("after");
    QCOMPARE(lines.at(1).at(action), QStringLiteral("begin"));
    QCOMPARE(lines.at(2).at(action), QStringLiteral("write"));
    // Progress has no column of its own; it is part of the JSON in the "after" cell, and a record
    // without progress must not show the key at all.
    QVERIFY(!lines.at(1).at(after).contains(QLatin1String("progress")));
    const QJsonObject progress
        = QJsonDocument::fromJson(lines.at(2).at(after).toUtf8()).object().value("progress").toObject();
    QCOMPARE(progress.value("step").toString(), QStringLiteral("samplingTime"));
    QCOMPARE(progress.value("answer").toString(), QStringLiteral("err"));
}

void TestRecordCsv::exportsLongHistoriesWhole()
{
    const int count = 1100;
    {
        // The block ends the store's life, and with it that of the database it owns, before the
        // book opens the same file.
        QString error;
        std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenSqlite(path, &error);
        QVERIFY2(database, qPrintable(error));
        RecordStore store(std::move(database));
        QVector<ConfigurationRecord> records;
        for (int i = 0; i < count; ++i) {
            ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-%1").arg(i % 2), i);
            // No book is involved in this append, so the station is set by hand to the name the
            // book is opened with later.
            record.station = QStringLiteral("desk-1");
            records.append(record);
        }
        // One call appends all 1100 records, which spares the test as many single appends through
        // the book.
        QVERIFY2(store.lAppend(&records, &error), qPrintable(error));
    }
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), path, &error, stationOptions()), qPrintable(error));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int written = 0;
    QVERIFY2(RecordCsv::lWrite(book, RecordFilter(), &buffer, &error, &written), qPrintable(error));
    QCOMPARE(written, count);
    const QList<QStringList> lines = parsed(buffer.data());
    QCOMPARE(lines.size(), count + 1);
    for (int i = 1; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).at(Columns.indexOf("sequence")), QString::number(i));

    RecordFilter limited;
    // Odd indices belong to NV-1, which makes 550 of the 1100 records. A limit of 507 therefore
    // cuts the result short, and serial and limit have to work together.
    limited.limit = 507;
    limited.serial = QStringLiteral("NV-1");
    QBuffer some;
    some.open(QIODevice::WriteOnly);
    QVERIFY2(RecordCsv::lWrite(book, limited, &some, &error, &written), qPrintable(error));
    QCOMPARE(written, limited.limit);
    QCOMPARE(parsed(some.data()).size(), limited.limit + 1);
}

void TestRecordCsv::reportsWhatCannotBeWritten()
{
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), path, &error, stationOptions()), qPrintable(error));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(
            book.lAppend(RecordSamples::write(QStringLiteral("NV-1"), i)).status, RecordBook::Appended::Status::Stored);

    // A device that takes no more.
    FailDevice full(RecordCsv::lHeader().size() + 10);
    // The device has room for the header and ten more bytes, so the writing breaks off within the
    // first record.
    full.open(QIODevice::WriteOnly);
    int written = -1;
    QVERIFY(!RecordCsv::lWrite(book, RecordFilter(), &full, &error, &written));
    QVERIFY2(error.startsWith(QLatin1String("The records could not be written")), qPrintable(error));
    // The count started at -1, so 0 shows that it was set even though the export failed, and that
    // the record cut off does not count.
    QCOMPARE(written, 0);

    // A folder that is not there.
    const QString nowhere = directory->filePath(QStringLiteral("missing/history.csv"));
    QVERIFY(!RecordCsv::lSave(book, RecordFilter(), nowhere, &error));
    // The message must name the target as the platform writes paths, and the failed attempt must
    // leave no file behind.
    QVERIFY2(error.contains(QDir::toNativeSeparators(nowhere)), qPrintable(error));
    QVERIFY(!QFile::exists(nowhere));

    // A file that is there stays as it was when the records cannot be read.
    const QString earlier = directory->filePath(QStringLiteral("earlier.csv"));
    {
        // The block closes the file, so its content is on disk before the export is tried on the
        // same path.
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept\r\n");
    }
    // With the book closed the records cannot be read. The target must not have been emptied by
    // then, so its old content has to be there afterwards, and the error is the book's own
    // message.
    book.lClose();
    QVERIFY(!RecordCsv::lSave(book, RecordFilter(), earlier, &error));
    QCOMPARE(error, RecordBook::tr("The configuration records are not open."));
    QCOMPARE(fileContent(earlier), QByteArray("kept\r\n"));
}

QTEST_GUILESS_MAIN(TestRecordCsv)
#include "tst_recordcsv.moc"

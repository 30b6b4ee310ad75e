/*
 * Turns stored rows into CSV text and writes them to a device or a file. lWrite() puts out the
 * header and then one line for each row that RecordBook::lEachRow() hands it, so an export is
 * never held in memory as a whole. The column table drives both header and lines, which keeps them
 * in step, and text and JSON values pass through lTextCell() for quoting. lSave() wraps lWrite()
 * in a file that replaces the old one only when everything has been written.
 */
#include "records/RecordCsv.h"

#include "records/CanonicalJson.h"
#include "records/RecordBook.h"
#include "records/RecordRow.h"

#include <QDir>
#include <QIODevice>
#include <QSaveFile>

namespace {
// The record's keys, in the order of the columns; id and hash are the row's own.
const char* const Columns[] = { "id", "uid", "station", "sequence", "time", "timeSource", "timeServer", "timeStratum",
    "clockOffsetMs", "user", "toolVersion", "serial", "firmware", "kind", "state", "action", "outcome", "message",
    "passwordSet", "passwordChanged", "before", "after", "checks", "previousHash", "hash" };

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// Where each column's value is in a row: -1 for the row's id, -2 for its hash.
const QVector<int>& columnPlaces()
{
    // The places are looked up once, on the first call, and reused for each line. The id and the
    // hash are members of the row and not among its values, hence the negative marks.
    static const QVector<int> places = [] {
        QVector<int> found;
        for (const char* column : Columns) {
            if (qstrcmp(column, "id") == 0)
                found.append(-1);
            else if (qstrcmp(column, "hash") == 0)
                found.append(-2);
            else
                found.append(RecordRow::lIndexOf(column));
        }
        return found;
    }();
    return places;
}

QByteArray cell(const QVariant& value, RecordRow::Type type)
{
    switch (type) {
    case RecordRow::Type::Text:
        return RecordCsv::lTextCell(value.toString());
    case RecordRow::Type::Integer:
    case RecordRow::Type::OptionalInteger:
        // Written by the tool itself, so a negative number stays a number.
        return value.isNull() ? QByteArray() : CanonicalJson::lInteger(value.toLongLong());
    case RecordRow::Type::Boolean:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    // JSON is full of commas and quotes, so it is quoted like text: {"a":1,"b":2} becomes
    // "{""a"":1,""b"":2}".
    case RecordRow::Type::Json:
        return value.isNull() ? QByteArray() : RecordCsv::lTextCell(QString::fromUtf8(value.toByteArray()));
    }
    return QByteArray();
}

bool put(QIODevice* device, const QByteArray& bytes, QString* error)
{
    // A short write counts as a failure just as -1 does, since a line cut off in the middle would
    // spoil the table.
    if (device->write(bytes) == bytes.size())
        return true;
    *error = RecordCsv::tr("The records could not be written: %1").arg(device->errorString());
    return false;
}
}

QByteArray RecordCsv::lHeader()
{
    QByteArrayList names;
    for (const char* column : Columns)
        names.append(column);
    return names.join(',') + LineEnd;
}

QByteArray RecordCsv::lLine(const RecordRow& row)
{
    QByteArrayList cells;
    for (const int place : columnPlaces()) {
        if (place == -1)
            cells.append(CanonicalJson::lInteger(row.id));
        else if (place == -2)
            cells.append(lTextCell(row.hash));
        else
            cells.append(cell(row.values.value(place), RecordRow::lColumns().at(place).type));
    }
    return cells.join(',') + LineEnd;
}

QByteArray RecordCsv::lLine(const ConfigurationRecord& record)
{
    return lLine(RecordRow::lFromRecord(record));
}

QByteArray RecordCsv::lTextCell(const QString& text)
{
    QString guarded = text;
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    // Spreadsheet programs read a cell with such a start as a formula, so an apostrophe goes in
    // front: =1+1 is written as '=1+1. This changes the text, and whoever reads the file back has
    // to allow for it.
    if (!guarded.isEmpty() && FormulaStarts.contains(guarded.at(0)))
        guarded.prepend(QLatin1Char('\''));
    QByteArray bytes = guarded.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r')) {
        // Inner quotes are doubled before the outer ones are added; the other way round the outer
        // ones would be doubled too. The text a"b becomes "a""b".
        bytes.replace('"', QByteArrayLiteral("\"\""));
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

bool RecordCsv::lWrite(RecordBook& book, const RecordFilter& filter, QIODevice* device, QString* error, int* written)
{
    int count = 0;
    if (!put(device, lHeader(), error)) {
        if (written)
            *written = 0;
        return false;
    }
    bool taken = true;
    const bool read = book.lEachRow(
        filter,
        [&](const RecordRow& row) {
            // The result is kept outside the visitor so that a device failure makes lWrite()
            // return false, whatever lEachRow() returns after being stopped. Only lines written in
            // full are counted, without the header.
            taken = put(device, lLine(row), error);
            count += taken ? 1 : 0;
            return taken;
        },
        error);
    if (written)
        *written = count;
    return read && taken;
}

bool RecordCsv::lSave(
    RecordBook& book, const RecordFilter& filter, const QString& fileName, QString* error, int* written)
{
    // QSaveFile writes to a temporary file and renames it on commit(), so a failed or cancelled
    // export leaves an existing file of that name as it was.
    QSaveFile file(fileName);
    const auto failed = [&file, &fileName, error](const QString& reason) {
        *error = tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(fileName), reason);
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    QString reason;
    // The mark tells spreadsheet programs that the text is UTF-8. It is written here and not in
    // lWrite(), so output to other devices starts directly with the header.
    if (file.write(ByteOrderMark) != ByteOrderMark.size())
        return failed(file.errorString());
    // lWrite() can fail through the file or through the database; the file's own error state tells
    // which, and only a file error gets the sentence with the file name.
    if (!lWrite(book, filter, &file, &reason, written)) {
        if (file.error() != QFileDevice::NoError)
            return failed(file.errorString());
        // The database's own sentence says what went wrong.
        file.cancelWriting();
        *error = reason;
        return false;
    }
    // Buffered data can still fail to reach the disk here, so success is reported only after the
    // commit.
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

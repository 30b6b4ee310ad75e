#include "records/RecordCsv.h"

#include "records/CanonicalJson.h"
#include "records/RecordBook.h"

#include <QDir>
#include <QIODevice>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>

namespace {
// The record's keys, in the order of the columns.
const char* const Columns[] = { "id", "uid", "station", "sequence", "time", "timeSource", "timeServer", "timeStratum",
    "clockOffsetMs", "user", "toolVersion", "serial", "firmware", "kind", "state", "action", "outcome", "message",
    "passwordSet", "passwordChanged", "before", "after", "checks", "previousHash", "hash" };

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray cell(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return RecordCsv::lTextCell(value.toString());
    case QJsonValue::Double:
        // Written by the tool itself, so a negative number stays a number.
        return CanonicalJson::lInteger(qint64(value.toDouble()));
    case QJsonValue::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QJsonValue::Object:
    case QJsonValue::Array:
        return RecordCsv::lTextCell(QString::fromUtf8(CanonicalJson::lSerialised(value)));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QByteArray();
}

bool put(QIODevice* device, const QByteArray& bytes, QString* error)
{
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

QByteArray RecordCsv::lLine(const ConfigurationRecord& record)
{
    const QJsonObject object = record.lToJson();
    QByteArrayList cells;
    for (const char* column : Columns)
        cells.append(cell(object.value(QLatin1String(column))));
    return cells.join(',') + LineEnd;
}

QByteArray RecordCsv::lTextCell(const QString& text)
{
    QString guarded = text;
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    if (!guarded.isEmpty() && FormulaStarts.contains(guarded.at(0)))
        guarded.prepend(QLatin1Char('\''));
    QByteArray bytes = guarded.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r')) {
        bytes.replace('"', QByteArrayLiteral("\"\""));
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

bool RecordCsv::lWrite(RecordBook& book, const RecordFilter& filter, QIODevice* device, QString* error, int* written)
{
    int count = 0;
    if (written)
        *written = 0;
    if (!put(device, lHeader(), error))
        return false;
    // Page by page. A record added while this runs moves the later pages on
    // by one: a record seen already is not written twice.
    RecordFilter page = filter;
    QSet<qint64> seen;
    for (;;) {
        page.limit = filter.limit > 0 ? qMin(PageSize, filter.limit - count) : PageSize;
        if (page.limit <= 0)
            break;
        QVector<ConfigurationRecord> records;
        if (!book.lQuery(page, &records, error))
            return false;
        for (const ConfigurationRecord& record : qAsConst(records)) {
            if (seen.contains(record.id))
                continue;
            seen.insert(record.id);
            if (!put(device, lLine(record), error))
                return false;
            ++count;
            if (written)
                *written = count;
        }
        if (records.size() < page.limit)
            break;
        page.offset += records.size();
    }
    return true;
}

bool RecordCsv::lSave(
    RecordBook& book, const RecordFilter& filter, const QString& fileName, QString* error, int* written)
{
    QSaveFile file(fileName);
    const auto failed = [&file, &fileName, error](const QString& reason) {
        *error = tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(fileName), reason);
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    QString reason;
    if (file.write(ByteOrderMark) != ByteOrderMark.size())
        return failed(file.errorString());
    if (!lWrite(book, filter, &file, &reason, written)) {
        if (file.error() != QFileDevice::NoError)
            return failed(file.errorString());
        // The database's own sentence says what went wrong.
        file.cancelWriting();
        *error = reason;
        return false;
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

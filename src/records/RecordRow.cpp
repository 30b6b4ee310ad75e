/*
 * Holds a record as the list of values its database row has, and converts between that list, the
 * record, SQL statements and the canonical JSON that is hashed. One table of columns drives all of
 * it, so the position in that table is the index into the values everywhere. For a new record,
 * lFromRecord() fills the row, lSetChain() places it in the chain and computes its hash, and
 * lBind() hands it to the insert statement. For a stored one, lFromQuery() fills the row and
 * lToRecord() gives the record back.
 */
#include "records/RecordRow.h"

#include "records/CanonicalJson.h"
#include "records/Sha256.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {
using Type = RecordRow::Type;

// Each entry gives the SQL name, the JSON key and the type. Reordering entries moves the select
// list, the insert and the values together and leaves the hash alone, which sorts by key. Renaming
// a key or changing a type can change the hashed form, so that stored hashes no longer match.
const QVector<RecordRow::Column> Columns = {
    { "uid", "uid", Type::Text },
    { "station", "station", Type::Text },
    { "sequence", "sequence", Type::Integer },
    { "previous_hash", "previousHash", Type::Text },
    { "recorded_at", "time", Type::Text },
    { "time_source", "timeSource", Type::Text },
    { "time_server", "timeServer", Type::Text },
    { "time_stratum", "timeStratum", Type::OptionalInteger },
    { "clock_offset_ms", "clockOffsetMs", Type::OptionalInteger },
    { "os_user", "user", Type::Text },
    { "tool_version", "toolVersion", Type::Text },
    { "serial", "serial", Type::Text },
    { "firmware", "firmware", Type::Text },
    { "kind", "kind", Type::Text },
    { "device_state", "state", Type::OptionalInteger },
    { "configuration_before", "before", Type::Json },
    { "configuration_after", "after", Type::Json },
    { "checks", "checks", Type::Json },
    { "password_set", "passwordSet", Type::Boolean },
    { "password_changed", "passwordChanged", Type::Boolean },
    { "action", "action", Type::Text },
    { "outcome", "outcome", Type::Text },
    { "message", "message", Type::Text },
    { "format", "format", Type::Integer },
};

// The columns in the order of their keys, and each key already quoted.
struct CanonicalOrder
{
    // Parallel to keys: keys[i] is the quoted key, with its colon, of the column numbered
    // columns[i].
    QVector<int> columns;
    QVector<QByteArray> keys;

    CanonicalOrder()
    {
        for (int i = 0; i < Columns.size(); ++i)
            columns.append(i);
        std::sort(columns.begin(), columns.end(),
            [](int a, int b) { return QString::fromLatin1(Columns[a].key) < QString::fromLatin1(Columns[b].key); });
        for (const int column : columns)
            keys.append(CanonicalJson::lQuoted(QString::fromLatin1(Columns[column].key)) + ':');
    }
};

const CanonicalOrder& canonicalOrder()
{
    // Built at the first call and then kept, so the sorting and quoting are done once and not for
    // every hash.
    static const CanonicalOrder order;
    return order;
}

// NUL cannot be stored in a PostgreSQL text, and a lone surrogate does not
// survive the database's UTF-8; both become U+FFFD before anything is hashed.
QString cleaned(QString text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A proper pair is one character and is skipped whole: D83D DE00 stays, while a D83D
        // followed by a letter is replaced.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isNull() || c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    // Never a null text: the database would take it for NULL.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// JSON columns are appended as the bytes they hold, without parsing, so a stored configuration
// that differs by a single space gives another hash.
void appendFragment(QByteArray* out, const QVariant& value, Type type)
{
    switch (type) {
    case Type::Text:
        CanonicalJson::lAppendQuoted(out, value.toString());
        return;
    case Type::Integer:
        out->append(CanonicalJson::lInteger(value.toLongLong()));
        return;
    case Type::OptionalInteger:
        out->append(value.isNull() ? QByteArray("null") : CanonicalJson::lInteger(value.toLongLong()));
        return;
    case Type::Boolean:
        out->append(value.toBool() ? "true" : "false");
        return;
    case Type::Json:
        out->append(value.isNull() ? QByteArray("null") : value.toByteArray());
        return;
    }
}

// An absent optional value becomes a null of its own type, which is bound as NULL and written as
// null in the canonical form. Integers pass through a double, which is exact up to 2^53.
QVariant columnValue(const QJsonValue& member, Type type)
{
    switch (type) {
    case Type::Text:
        return cleaned(member.toString());
    case Type::Integer:
        return qint64(member.toDouble());
    case Type::OptionalInteger:
        return member.isNull() ? QVariant(QVariant::LongLong) : QVariant(qint64(member.toDouble()));
    case Type::Boolean:
        return member.toBool();
    case Type::Json:
        return member.isNull() ? QVariant(QVariant::ByteArray) : QVariant(CanonicalJson::lSerialised(member));
    }
    return QVariant();
}

// The way back from columnValue(). It only ever lowers *readable, so one flag can be passed
// through all columns and remembers any JSON that did not parse.
QJsonValue memberValue(const QVariant& value, Type type, bool* readable)
{
    switch (type) {
    case Type::Text:
        return value.toString();
    case Type::Integer:
        return value.toLongLong();
    case Type::OptionalInteger:
        return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toLongLong());
    case Type::Boolean:
        return value.toBool();
    case Type::Json: {
        if (value.isNull())
            return QJsonValue::Null;
        const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray());
        *readable = *readable && !document.isNull();
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    }
    return QJsonValue();
}
}

const QVector<RecordRow::Column>& RecordRow::lColumns()
{
    return Columns;
}

QString RecordRow::lSelectList()
{
    // The id and hash come first; lFromQuery() relies on that and finds column i at position i +
    // 2.
    QStringList names { QStringLiteral("id"), QStringLiteral("hash") };
    for (const Column& column : Columns)
        names.append(QString::fromLatin1(column.name));
    return names.join(QLatin1String(", "));
}

QString RecordRow::lInsertStatement(const QString& table)
{
    QStringList names;
    for (const Column& column : Columns)
        names.append(QString::fromLatin1(column.name));
    // The hash goes last, as in lBind(), and the id is left to the database. With 24 columns this
    // makes 25 placeholders.
    names.append(QStringLiteral("hash"));
    QStringList placeholders;
    for (int i = 0; i < names.size(); ++i)
        placeholders.append(QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(QLatin1String(", ")), placeholders.join(QLatin1String(", ")));
}

// Takes over the hash the record carries without checking it; lComputedHash() gives the one that
// belongs to the values.
RecordRow RecordRow::lFromRecord(const ConfigurationRecord& record)
{
    const QJsonObject object = record.lToJson();
    RecordRow row;
    row.id = record.id;
    row.hash = record.hash;
    for (const Column& column : Columns)
        row.values.append(columnValue(object.value(QLatin1String(column.key)), column.type));
    return row;
}

// The query must stand on a row selected with lSelectList(). Values are kept as the driver returns
// them and converted by type only when used.
RecordRow RecordRow::lFromQuery(const QSqlQuery& query)
{
    RecordRow row;
    row.id = query.value(0).toLongLong();
    row.hash = query.value(1).toString();
    row.values.reserve(Columns.size());
    for (int i = 0; i < Columns.size(); ++i)
        row.values.append(query.value(i + 2));
    return row;
}

void RecordRow::lSetChain(qint64 sequence, const QString& previousHash)
{
    values[lIndexOf("sequence")] = sequence;
    values[lIndexOf("previousHash")] = cleaned(previousHash);
    // Must follow the two assignments, as both values are part of what is hashed. The row has to
    // be filled beforehand, and bound only afterwards.
    hash = lComputedHash();
}

bool RecordRow::lToRecord(ConfigurationRecord* record) const
{
    bool readable = true;
    QJsonObject object { { "id", id }, { "hash", hash } };
    for (int i = 0; i < Columns.size(); ++i)
        object.insert(QLatin1String(Columns[i].key), memberValue(values.at(i), Columns[i].type, &readable));
    // The record is filled in first, so it holds what could be read even when the result is false.
    return ConfigurationRecord::lFromJson(object, record) && readable;
}

void RecordRow::lToListing(ConfigurationRecord* record) const
{
    bool readable = true;
    QJsonObject object { { "id", id }, { "hash", hash } };
    for (const char* key : { "time", "serial", "action", "outcome", "station", "user", "message" }) {
        const int column = lIndexOf(key);
        object.insert(QLatin1String(key), memberValue(values.at(column), Columns[column].type, &readable));
    }
    // Not a whole record, so never a readable one; what it has is read.
    ConfigurationRecord::lFromJson(object, record);
}

// Keys are sorted and nothing separates the parts but commas, so equal values give equal bytes:
// the form starts with "action", then "after" and "before". The id and the hash itself are not in
// it, so the database can assign the id without changing the hash.
QByteArray RecordRow::lCanonicalForm() const
{
    const CanonicalOrder& order = canonicalOrder();
    QByteArray form;
    form.reserve(4096);
    form.append('{');
    for (int i = 0; i < order.columns.size(); ++i) {
        if (i > 0)
            form.append(',');
        const int column = order.columns[i];
        form.append(order.keys[i]);
        appendFragment(&form, values.value(column), Columns[column].type);
    }
    form.append('}');
    return form;
}

QString RecordRow::lComputedHash() const
{
    return Sha256::lHex(lCanonicalForm());
}

// Binds by position, so the order has to remain that of lInsertStatement().
void RecordRow::lBind(QSqlQuery* query) const
{
    for (const QVariant& value : values)
        query->addBindValue(value);
    query->addBindValue(hash);
}

qint64 RecordRow::lSequence() const
{
    // A row without values gives 0 here, since value() returns an invalid variant for an index out
    // of range; the text getters below then give an empty text.
    return values.value(lIndexOf("sequence")).toLongLong();
}

QString RecordRow::lPreviousHash() const
{
    return values.value(lIndexOf("previousHash")).toString();
}

QString RecordRow::lUid() const
{
    return values.value(lIndexOf("uid")).toString();
}

QString RecordRow::lStation() const
{
    return values.value(lIndexOf("station")).toString();
}

// Looks up the JSON key, not the SQL name: "previousHash" is found, "previous_hash" is not.
int RecordRow::lIndexOf(const char* key)
{
    for (int i = 0; i < Columns.size(); ++i) {
        if (std::strcmp(Columns[i].key, key) == 0)
            return i;
    }
    // Callers must pass a key from the table; the compiler is told that the loop always returns.
    Q_UNREACHABLE();
    return -1;
}

/*
 * Keeps a queue of records in the outbox table, each stored as compact JSON under its uid. Ids
 * only grow, so ordering by id gives the order of arrival. A sender reads the head with lFirst()
 * and passes its id to lRemove() once the record has arrived; until then lFirst() returns the same
 * entry.
 */
#include "records/RecordOutbox.h"

#include <QJsonDocument>
#include <QSqlQuery>

RecordOutbox::RecordOutbox(RecordDatabase& database)
    : database(database)
{
}

// A uid that is already waiting breaks the table's UNIQUE rule and is reported as an error.
bool RecordOutbox::lEnqueue(const ConfigurationRecord& record, QString* error)
{
    QSqlQuery query(database.lConnection());
    query.prepare(QStringLiteral("INSERT INTO outbox (uid, record) VALUES (?, ?)"));
    query.addBindValue(record.uid);
    query.addBindValue(QJsonDocument(record.lToJson()).toJson(QJsonDocument::Compact));
    if (query.exec())
        return true;
    *error = database.lErrorText(query.lastError());
    return false;
}

bool RecordOutbox::lFirst(Entry* entry, QString* error)
{
    // Cleared first, since an empty text together with false is how callers recognise an empty
    // outbox.
    error->clear();
    QSqlQuery query(database.lConnection());
    if (!query.exec(QStringLiteral("SELECT id, record FROM outbox ORDER BY id LIMIT 1"))) {
        *error = database.lErrorText(query.lastError());
        return false;
    }
    return query.next() && entryFrom(query, entry, error);
}

bool RecordOutbox::lAll(QVector<ConfigurationRecord>* records, QString* error)
{
    QSqlQuery query(database.lConnection());
    if (!query.exec(QStringLiteral("SELECT id, record FROM outbox ORDER BY id"))) {
        *error = database.lErrorText(query.lastError());
        return false;
    }
    // When an entry is damaged, the records read before it stay in the list although the result is
    // false.
    records->clear();
    Entry entry;
    while (query.next()) {
        if (!entryFrom(query, &entry, error))
            return false;
        records->append(entry.record);
    }
    return true;
}

bool RecordOutbox::lRemove(qint64 id, QString* error)
{
    QSqlQuery query(database.lConnection());
    query.prepare(QStringLiteral("DELETE FROM outbox WHERE id = ?"));
    query.addBindValue(id);
    // Succeeds as well when no entry has this id, because deleting nothing is not an SQL error.
    if (query.exec())
        return true;
    *error = database.lErrorText(query.lastError());
    return false;
}

int RecordOutbox::lCount()
{
    QSqlQuery query(database.lConnection());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM outbox")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool RecordOutbox::entryFrom(const QSqlQuery& query, Entry* entry, QString* error) const
{
    entry->id = query.value(0).toLongLong();
    const QJsonDocument document = QJsonDocument::fromJson(query.value(1).toByteArray());
    if (ConfigurationRecord::lFromJson(document.object(), &entry->record))
        return true;
    // Kept where it is: the user can still see it and the tool sends nothing after it.
    *error = tr("A record waiting for the server is damaged (waiting entry %1).").arg(entry->id);
    return false;
}

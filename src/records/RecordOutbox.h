#pragma once

#include "records/ConfigurationRecord.h"
#include "records/RecordDatabase.h"

#include <QCoreApplication>
#include <QVector>

// Records waiting in the local SQLite database for the server, oldest first.
// A record is on the disk when lEnqueue() returns, and leaves only once the
// server has it.
class RecordOutbox
{
    Q_DECLARE_TR_FUNCTIONS(RecordOutbox)

public:
    struct Entry
    {
        qint64 id = 0;
        ConfigurationRecord record;
    };

    explicit RecordOutbox(RecordDatabase& database);

    bool lEnqueue(const ConfigurationRecord& record, QString* error);
    // The oldest waiting record; false with an empty error when none waits.
    bool lFirst(Entry* entry, QString* error);
    bool lAll(QVector<ConfigurationRecord>* records, QString* error);
    bool lRemove(qint64 id, QString* error);
    // -1 when the database cannot be read.
    int lCount();

private:
    bool entryFrom(const QSqlQuery& query, Entry* entry, QString* error) const;

    RecordDatabase& database;
};

#pragma once

#include "records/ChainReport.h"
#include "records/ConfigurationRecord.h"
#include "records/RecordDatabase.h"
#include "records/RecordFilter.h"
#include "records/RecordRow.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

// The configuration records of one database: adding them at the head of their
// station's chain, looking them up, and checking the chains. Every call runs
// on the thread that opened the database.
class RecordStore
{
    Q_DECLARE_TR_FUNCTIONS(RecordStore)

public:
    explicit RecordStore(std::unique_ptr<RecordDatabase> database);

    RecordDatabase& lDatabase() { return *database; }

    // Adds the records, in one transaction, each after the newest record of
    // its station: fills in sequence, previousHash, hash and id, and a uid
    // where there is none. A record whose uid is already stored is not added
    // again; it gets the stored record's place instead. Nothing is added when
    // any one fails.
    bool lAppend(QVector<ConfigurationRecord>* records, QString* error);
    bool lAppend(ConfigurationRecord* record, QString* error);

    // A record that cannot be read as stored (changed behind the tool's back)
    // is returned as far as it could be read; the chain check names it.
    bool lQuery(const RecordFilter& filter, QVector<ConfigurationRecord>* records, QString* error);
    // The same records one at a time, as their rows hold them, for a reader
    // that need not keep them all (an export of any length). visit returns
    // false to stop early, which is no error.
    bool lEachRow(const RecordFilter& filter, const std::function<bool(const RecordRow&)>& visit, QString* error);
    bool lStations(QStringList* stations, QString* error);

    ChainReport lVerifyChain(const QString& station);
    // The database's own check (SQLite) and whether the triggers that refuse
    // changes and deletions are still in place.
    bool lCheckIntegrity(QStringList* problems, QString* error);
    // Every station's chain, after the database's own check.
    RecordVerification lVerify();

private:
    bool select(const RecordFilter& filter, QSqlQuery* query, QString* error);
    bool appendOne(QSqlQuery& query, ConfigurationRecord* record);
    bool lockStation(QSqlQuery& query, const QString& station);
    bool failed(QSqlQuery& query, QString* error);

    std::unique_ptr<RecordDatabase> database;
};

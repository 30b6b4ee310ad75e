/*
 * Adds records to the chain of their station, reads them back by filter and checks what is stored.
 * An append runs as one transaction: for each record it locks the station, looks for the uid,
 * reads the chain's head, links the new row to it and inserts the row. Readers share select() and
 * receive rows through RecordRow, so a query, a row-by-row visit and a chain check all decode the
 * columns in one way. The same code serves SQLite and PostgreSQL and asks lKind() where their SQL
 * differs.
 */
#include "records/RecordStore.h"

#include "records/ChainCheck.h"
#include "records/RecordRow.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QUuid>
#include <QtEndian>

namespace {
// A table name cannot be bound as a value, so this constant is put into the SQL text itself;
// values that come from records and filters are bound.
const QString Table = QStringLiteral("configuration_records");
const QStringList Triggers
    = { QStringLiteral("configuration_records_no_update"), QStringLiteral("configuration_records_no_delete") };
const QStringList ServerTriggers
    = { QStringLiteral("configuration_records_no_change"), QStringLiteral("configuration_records_no_truncate") };

// One advisory lock per station on the server, so that two stations (or two
// programs of one station) never read the same chain head.
qint64 stationLockKey(const QString& station)
{
    // The fixed prefix keeps these keys apart from a plain hash of the station's name. Equal names
    // give equal keys in every program, which is what makes them wait for each other.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayLiteral("velmora station chain ") + station.toUtf8(), QCryptographicHash::Sha256);
    // The first 8 of the digest's 32 bytes become the 64-bit key PostgreSQL takes. Reading them as
    // big-endian gives the same key on every processor.
    return qFromBigEndian<qint64>(digest.constData());
}
}

RecordStore::RecordStore(std::unique_ptr<RecordDatabase> database)
    : database(std::move(database))
{
}

bool RecordStore::lAppend(ConfigurationRecord* record, QString* error)
{
    // A single record goes through the batch path as a list of one; the caller's record is
    // replaced only after the commit.
    QVector<ConfigurationRecord> records { *record };
    if (!lAppend(&records, error))
        return false;
    *record = records.first();
    return true;
}

bool RecordStore::lAppend(QVector<ConfigurationRecord>* records, QString* error)
{
    QSqlQuery query(database->lConnection());
    if (!query.exec(database->lBeginStatement()))
        return failed(query, error);
    // The work is done on a copy, so a rollback leaves the caller's records without sequences and
    // hashes that were never stored.
    QVector<ConfigurationRecord> stored = *records;
    for (ConfigurationRecord& record : stored) {
        // Each record sees those inserted before it in this transaction: two new records of a
        // station whose head is 7 become 8 and 9.
        if (!appendOne(query, &record))
            return failed(query, error);
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed(query, error);
    *records = stored;
    return true;
}

bool RecordStore::appendOne(QSqlQuery& query, ConfigurationRecord* record)
{
    // The uid must exist before the row is made, because the row carries it into the lookup below
    // and into the insert.
    if (record->uid.isEmpty())
        record->uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    RecordRow row = RecordRow::lFromRecord(*record);
    // The lock comes before both reads. Taken later, two programs could read the same head and
    // each add a record with the same sequence.
    if (!lockStation(query, row.lStation()))
        return false;

    if (!query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE uid = ?").arg(RecordRow::lSelectList(), Table)))
        return false;
    query.addBindValue(row.lUid());
    if (!query.exec())
        return false;
    if (query.next()) {
        // Sent before, but the answer was lost on the way back.
        RecordRow::lFromQuery(query).lToRecord(record);
        return true;
    }

    if (!query.prepare(QStringLiteral("SELECT sequence, hash FROM %1 WHERE station = ? ORDER BY sequence DESC LIMIT 1")
                           .arg(Table)))
        return false;
    query.addBindValue(row.lStation());
    if (!query.exec())
        return false;
    // An empty chain starts at sequence 1 with a null previous hash. With a head of sequence 41,
    // the new row gets 42 and the head's hash as its previous one.
    const bool hasHead = query.next();
    row.lSetChain(hasHead ? query.value(0).toLongLong() + 1 : 1, hasHead ? query.value(1).toString() : QString());

    QString statement = RecordRow::lInsertStatement(Table);
    // PostgreSQL hands the new id back as a result row of the insert; for SQLite the driver's
    // lastInsertId() gives it below.
    if (database->lKind() == RecordDatabase::Kind::Server)
        statement += QStringLiteral(" RETURNING id");
    if (!query.prepare(statement))
        return false;
    row.lBind(&query);
    if (!query.exec())
        return false;
    row.id = database->lKind() == RecordDatabase::Kind::Server ? (query.next() ? query.value(0).toLongLong() : 0)
                                                               : query.lastInsertId().toLongLong();
    // The record as it is stored, texts cleaned as they were.
    row.lToRecord(record);
    return true;
}

bool RecordStore::lockStation(QSqlQuery& query, const QString& station)
{
    // SQLite's write lock is already the whole database's.
    if (database->lKind() == RecordDatabase::Kind::Sqlite)
        return true;
    // The lock belongs to the transaction: PostgreSQL makes a second caller wait and releases it
    // at COMMIT or ROLLBACK, so there is no unlock call.
    if (!query.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)")))
        return false;
    query.addBindValue(stationLockKey(station));
    return query.exec();
}

// Ends a failed append: it keeps the error text first, since running ROLLBACK on the same query
// would replace the error, and returns false for the caller to pass on.
bool RecordStore::failed(QSqlQuery& query, QString* error)
{
    *error = database->lErrorText(query.lastError());
    query.finish();
    // A server that went away took the transaction with it.
    if (database->lConnection().isOpen())
        query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool RecordStore::select(const RecordFilter& filter, QSqlQuery* query, QString* error)
{
    QStringList conditions;
    QVariantList values;
    // Condition and value are added together, so the order of the placeholders matches the order
    // in which the values are bound below.
    const auto require = [&conditions, &values](const QString& condition, const QVariant& value) {
        conditions.append(condition);
        values.append(value);
    };
    if (!filter.serial.isEmpty())
        require(QStringLiteral("serial = ?"), filter.serial);
    if (!filter.station.isEmpty())
        require(QStringLiteral("station = ?"), filter.station);
    if (!filter.uid.isEmpty())
        require(QStringLiteral("uid = ?"), filter.uid);
    if (filter.id > 0)
        require(QStringLiteral("id = ?"), filter.id);
    if (filter.since.isValid())
        require(QStringLiteral("recorded_at >= ?"), ConfigurationRecord::lTimeText(filter.since));
    // The period is half open: since is included and until is not, so two periods that meet at
    // midnight do not both return a record of that moment.
    if (filter.until.isValid())
        require(QStringLiteral("recorded_at < ?"), ConfigurationRecord::lTimeText(filter.until));

    const QString order = filter.newestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
    QString statement = QStringLiteral("SELECT %1 FROM %2").arg(RecordRow::lSelectList(), Table);
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
    // The id settles the order of records with the same time; without it, pages cut by LIMIT and
    // OFFSET could repeat or miss one.
    statement += QStringLiteral(" ORDER BY recorded_at %1, id %1").arg(order);
    // SQLite takes no OFFSET without a LIMIT; -1 is its "no limit".
    if (filter.limit > 0 || (filter.offset > 0 && database->lKind() == RecordDatabase::Kind::Sqlite))
        statement += QStringLiteral(" LIMIT %1").arg(filter.limit > 0 ? filter.limit : -1);
    if (filter.offset > 0)
        statement += QStringLiteral(" OFFSET %1").arg(filter.offset);

    // Forward-only has to be set before the query runs. It lets the driver drop rows already
    // passed, which matters for long exports.
    query->setForwardOnly(true);
    if (!query->prepare(statement)) {
        *error = database->lErrorText(query->lastError());
        return false;
    }
    for (const QVariant& value : values)
        query->addBindValue(value);
    if (!query->exec()) {
        *error = database->lErrorText(query->lastError());
        return false;
    }
    return true;
}

bool RecordStore::lQuery(const RecordFilter& filter, QVector<ConfigurationRecord>* records, QString* error)
{
    // The list is emptied before the query, so after a failure it holds at most the rows read up
    // to then.
    records->clear();
    return lEachRow(
        filter,
        [records](const RecordRow& row) {
            ConfigurationRecord record;
            row.lToRecord(&record);
            records->append(record);
            return true;
        },
        error);
}

bool RecordStore::lEachRow(
    const RecordFilter& filter, const std::function<bool(const RecordRow&)>& visit, QString* error)
{
    QSqlQuery query(database->lConnection());
    if (!select(filter, &query, error))
        return false;
    while (query.next()) {
        if (!visit(RecordRow::lFromQuery(query)))
            return true;
    }
    // next() returns false at the end of the rows and on an error alike; only lastError() tells a
    // full result from one cut short.
    if (query.lastError().isValid()) {
        *error = database->lErrorText(query.lastError());
        return false;
    }
    return true;
}

bool RecordStore::lStations(QStringList* stations, QString* error)
{
    QSqlQuery query(database->lConnection());
    if (!query.exec(QStringLiteral("SELECT DISTINCT station FROM %1 ORDER BY station").arg(Table))) {
        *error = database->lErrorText(query.lastError());
        return false;
    }
    // The list is cleared only once the query has run, so a failed query leaves the caller's list
    // as it was.
    stations->clear();
    while (query.next())
        stations->append(query.value(0).toString());
    return true;
}

ChainReport RecordStore::lVerifyChain(const QString& station)
{
    QSqlQuery query(database->lConnection());
    query.setForwardOnly(true);
    // Rows go to the check in chain order; the id gives rows that share a sequence a fixed order,
    // so repeated checks see them alike.
    bool ran = query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE station = ? ORDER BY sequence, id")
                                 .arg(RecordRow::lSelectList(), Table));
    if (ran) {
        query.addBindValue(station);
        ran = query.exec();
    }
    ChainCheck check(station);
    while (ran && query.next())
        check.lAdd(RecordRow::lFromQuery(query));
    // A read that broke off is reported as Unreadable, not judged on the rows that did arrive,
    // which could look like a shorter chain.
    if (!ran || query.lastError().isValid()) {
        ChainReport report;
        report.station = station;
        report.finding = ChainReport::Finding::Unreadable;
        report.error = database->lErrorText(query.lastError());
        return report;
    }
    return check.lReport();
}

// Findings go into problems and still return true; false means that the database could not be
// asked.
bool RecordStore::lCheckIntegrity(QStringList* problems, QString* error)
{
    QSqlQuery query(database->lConnection());
    const bool sqlite = database->lKind() == RecordDatabase::Kind::Sqlite;
    if (sqlite) {
        if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
            *error = database->lErrorText(query.lastError());
            return false;
        }
        while (query.next()) {
            const QString line = query.value(0).toString();
            // SQLite answers with the single row "ok" when it finds nothing, otherwise with a row
            // for each problem.
            if (line != QLatin1String("ok"))
                problems->append(tr("The records database is damaged: %1").arg(line));
        }
        query.finish();
    }
    // On PostgreSQL a disabled trigger (tgenabled 'D') is left out and so counts as missing;
    // internal triggers, which PostgreSQL makes for constraints, are left out too.
    const QString triggers = sqlite
        ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = '%1'").arg(Table)
        : QStringLiteral("SELECT tgname FROM pg_trigger WHERE tgrelid = '%1'::regclass"
                         " AND tgenabled <> 'D' AND NOT tgisinternal")
              .arg(Table);
    if (!query.exec(triggers)) {
        *error = database->lErrorText(query.lastError());
        return false;
    }
    QStringList present;
    while (query.next())
        present.append(query.value(0).toString());
    for (const QString& trigger : sqlite ? Triggers : ServerTriggers) {
        if (!present.contains(trigger))
            problems->append(
                tr("The protection of the records against changes was removed (trigger %1 is missing).").arg(trigger));
    }
    return true;
}

RecordVerification RecordStore::lVerify()
{
    RecordVerification verification;
    QStringList stations;
    // When either step fails, error is set and chains stays empty, so a caller must look at error
    // before taking an empty list for an empty database.
    if (!lCheckIntegrity(&verification.databaseProblems, &verification.error)
        || !lStations(&stations, &verification.error))
        return verification;
    // A chain that cannot be read gets its own report and does not keep the other stations from
    // being checked.
    for (const QString& station : stations)
        verification.chains.append(lVerifyChain(station));
    return verification;
}

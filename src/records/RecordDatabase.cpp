/*
 * Opens a records database, either a SQLite file or a PostgreSQL server, as a named Qt connection
 * and turns driver errors into sentences for the user. Both open functions build the object first,
 * then add, configure and open the connection under its name, and hand the object out only after
 * its tables have been made or probed. When a step fails, the caller gets null with the reason in
 * *error, and the destructor clears the connection away. A SQLite file is sorted by two numbers in
 * its header and its count of schema entries into new, foreign, too new or usable. The server's
 * tables are only looked for, not created.
 */
#include "records/RecordDatabase.h"

#include "common/LogText.h"

#include <QDir>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtDebug>

#include <atomic>

namespace {
// Run in this order inside one transaction by createSqliteTables(), so a table has to stand before
// its indexes and triggers. IF NOT EXISTS matters when two programs both find the file empty: the
// second waits for the write lock, then passes over what the first has made.
const QString SqliteTables[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS configuration_records ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " uid TEXT NOT NULL UNIQUE,"
                   " station TEXT NOT NULL,"
                   " sequence INTEGER NOT NULL,"
                   " previous_hash TEXT NOT NULL,"
                   " recorded_at TEXT NOT NULL,"
                   " time_source TEXT NOT NULL,"
                   " time_server TEXT NOT NULL,"
                   " time_stratum INTEGER,"
                   " clock_offset_ms INTEGER,"
                   " os_user TEXT NOT NULL,"
                   " tool_version TEXT NOT NULL,"
                   " serial TEXT NOT NULL,"
                   " firmware TEXT NOT NULL,"
                   " kind TEXT NOT NULL,"
                   " device_state INTEGER,"
                   " configuration_before BLOB,"
                   " configuration_after BLOB,"
                   " checks BLOB NOT NULL,"
                   " password_set INTEGER NOT NULL,"
                   " password_changed INTEGER NOT NULL,"
                   " action TEXT NOT NULL,"
                   " outcome TEXT NOT NULL,"
                   " message TEXT NOT NULL,"
                   " format INTEGER NOT NULL,"
                   " hash TEXT NOT NULL,"
                   " UNIQUE (station, sequence))"),
    // The history is looked up by logger and by time.
    QStringLiteral("CREATE INDEX IF NOT EXISTS configuration_records_serial"
                   " ON configuration_records (serial, recorded_at)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS configuration_records_time ON configuration_records (recorded_at)"),
    // The tool only ever adds records.
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS configuration_records_no_update"
                   " BEFORE UPDATE ON configuration_records"
                   " BEGIN SELECT RAISE(ABORT, 'configuration records cannot be changed'); END"),
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS configuration_records_no_delete"
                   " BEFORE DELETE ON configuration_records"
                   " BEGIN SELECT RAISE(ABORT, 'configuration records cannot be deleted'); END"),
    // INSERT OR REPLACE deletes the row it replaces without firing the delete
    // trigger, so an insert that would replace a record is refused as well.
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS configuration_records_no_replace"
                   " BEFORE INSERT ON configuration_records"
                   " WHEN EXISTS (SELECT 1 FROM configuration_records WHERE id = NEW.id OR uid = NEW.uid"
                   " OR (station = NEW.station AND sequence = NEW.sequence))"
                   " BEGIN SELECT RAISE(ABORT, 'configuration records cannot be replaced'); END"),
    // Records on their way to the server; a delivered one leaves.
    QStringLiteral("CREATE TABLE IF NOT EXISTS outbox ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " uid TEXT NOT NULL UNIQUE,"
                   " record BLOB NOT NULL)"),
    QStringLiteral("CREATE TRIGGER IF NOT EXISTS outbox_no_update BEFORE UPDATE ON outbox"
                   " BEGIN SELECT RAISE(ABORT, 'waiting records cannot be changed'); END"),
};

// libpq gives up on a server that does not answer rather than hang the tool.
const QString ServerOptions = QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=10;"
                                             "keepalives_interval=5;keepalives_count=3;tcp_user_timeout=15000;"
                                             "application_name=velmora-config");

QString newConnectionName()
{
    // Qt keeps connections in one table for the whole process, and adding a name already in use
    // replaces the older connection. The counter gives each database its own name, the first being
    // velmora-records-1, and is atomic because databases may be opened on several threads.
    static std::atomic<int> counter { 0 };
    return QStringLiteral("velmora-records-%1").arg(++counter);
}

// SQLite's primary result codes.
enum SqliteCode
{
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteAuth = 23,
    SqliteNotADatabase = 26,
};
}

// On success *error is left untouched, so callers must test the returned pointer and not the text.
std::unique_ptr<RecordDatabase> RecordDatabase::lOpenSqlite(const QString& path, QString* error, int busyTimeoutMs)
{
    const QString name = newConnectionName();
    // Made before the connection is added, so that every early return below runs the destructor,
    // which removes the name again. The local handle is declared later and thus destroyed earlier,
    // so it is gone by then.
    std::unique_ptr<RecordDatabase> database(new RecordDatabase(Kind::Sqlite, name, QDir::toNativeSeparators(path)));
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!connection.isValid()) {
        *error = tr("The SQLite driver of Qt is not installed (package libqt5sql5-sqlite).");
        return nullptr;
    }
    // Path and options are read by open(), so they must be set before it. With the default timeout
    // the option reads QSQLITE_BUSY_TIMEOUT=2000.
    connection.setDatabaseName(path);
    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!connection.open()) {
        *error = database->lErrorText(connection.lastError());
        return nullptr;
    }
    if (!database->prepareSqlite(error))
        return nullptr;
    return database;
}

// Follows the same steps as lOpenSqlite(), with the same cleanup on an early return. The connect
// timeout of 5 goes into the option string as connect_timeout=5.
std::unique_ptr<RecordDatabase> RecordDatabase::lOpenServer(const RecordServer& server, QString* error)
{
    const QString name = newConnectionName();
    std::unique_ptr<RecordDatabase> database(new RecordDatabase(Kind::Server, name, server.lDescription()));
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!connection.isValid()) {
        *error = tr("The PostgreSQL driver of Qt is not installed (package libqt5sql5-psql).");
        return nullptr;
    }
    connection.setHostName(server.host);
    connection.setPort(server.port);
    connection.setDatabaseName(server.database);
    connection.setUserName(server.user);
    // No password: libpq reads it from its password file.
    connection.setConnectOptions(ServerOptions.arg(ServerConnectTimeoutSeconds));
    if (!connection.open()) {
        *error = database->lErrorText(connection.lastError());
        return nullptr;
    }
    if (!database->checkServerTables(error))
        return nullptr;
    return database;
}

// Stores names only; the open functions add the connection itself. The description is the path or
// server text that appears in every message.
RecordDatabase::RecordDatabase(Kind kind, const QString& connectionName, const QString& description)
    : kind(kind)
    , connectionName(connectionName)
    , description(description)
{
}

RecordDatabase::~RecordDatabase()
{
    {
        // The handle lives in a scope of its own because removeDatabase() expects no QSqlDatabase
        // or query to be using the connection any more. Passing false fetches the connection
        // without opening it just to close it.
        QSqlDatabase connection = QSqlDatabase::database(connectionName, false);
        connection.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QSqlDatabase RecordDatabase::lConnection() const
{
    // With false, Qt does not reopen a closed connection behind the caller's back. The returned
    // handle shares this one connection, so it and its queries must be gone before this object is
    // destroyed.
    return QSqlDatabase::database(connectionName, false);
}

QString RecordDatabase::lBeginStatement() const
{
    // IMMEDIATE is SQLite's own syntax; PostgreSQL gets a plain BEGIN, which takes no lock on the
    // records.
    return kind == Kind::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

QString RecordDatabase::lErrorText(const QSqlError& error) const
{
    // The database's own text is the more precise one; Qt's general text stands in when there is
    // none.
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (kind == Kind::Server) {
        if (error.type() == QSqlError::ConnectionError)
            return tr("The tool cannot connect to the records server %1: %2").arg(description, detail);
        return tr("The records server %1 reported an error: %2").arg(description, detail);
    }
    // SQLite may report an extended code, whose low byte is the primary one: 517 is 2 * 256 + 5
    // and so counts as SqliteBusy. A code that is not a number becomes 0 and ends in the default
    // case.
    switch (error.nativeErrorCode().toInt() & 0xFF) {
    case SqliteBusy:
    case SqliteLocked:
        return tr("The records database %1 is locked by another program.").arg(description);
    case SqliteFull:
        return tr("The disk holding the records database %1 is full.").arg(description);
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return tr("The records database %1 is damaged or not a records database: %2").arg(description, detail);
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteIoError:
    case SqliteCantOpen:
    case SqliteAuth:
        return tr("The records database %1 cannot be written: %2").arg(description, detail);
    default:
        return tr("The records database %1 reported an error: %2").arg(description, detail);
    }
}

bool RecordDatabase::prepareSqlite(QString* error)
{
    QSqlQuery query(lConnection());
    // Gives the first column of the first row, or an invalid value when the statement returns no
    // row.
    const auto pragma = [&query](const QString& statement, QVariant* value) {
        if (!query.exec(statement))
            return false;
        *value = query.next() ? query.value(0) : QVariant();
        // Ends the read that a statement not stepped to its end would keep open, before the next
        // statement runs on the same query.
        query.finish();
        return true;
    };
    QVariant applicationId;
    QVariant schemaVersion;
    QVariant tableCount;
    // The chain stops at the first failure, so lastError() still belongs to the statement that
    // failed.
    if (!pragma(QStringLiteral("PRAGMA application_id"), &applicationId)
        || !pragma(QStringLiteral("PRAGMA user_version"), &schemaVersion)
        || !pragma(QStringLiteral("SELECT count(*) FROM sqlite_master"), &tableCount)) {
        *error = lErrorText(query.lastError());
        return false;
    }
    // A new file reads 0, 0 and 0. One holding four tables of another program without an
    // application id reads 0, 0 and 4: it is not fresh, and the next test refuses it.
    const bool fresh = applicationId.toInt() == 0 && schemaVersion.toInt() == 0 && tableCount.toInt() == 0;
    if (!fresh && applicationId.toInt() != SqliteApplicationId) {
        *error = tr("%1 is not a records database.").arg(description);
        return false;
    }
    if (schemaVersion.toInt() > SqliteSchemaVersion) {
        *error = tr("The records database %1 was written by a newer version of the tool.").arg(description);
        return false;
    }

    // Comes after the checks because WAL mode is stored in the file, and a foreign database must
    // not be altered. It also comes before the tables, as the journal mode cannot change to WAL
    // inside a transaction. Synchronous belongs to the connection and is set at each opening.
    // SQLite answers with the mode in force, which is why the answer is compared.
    QVariant journalMode;
    QVariant ignored;
    if (!pragma(QStringLiteral("PRAGMA journal_mode=WAL"), &journalMode)
        || !pragma(QStringLiteral("PRAGMA synchronous=FULL"), &ignored)) {
        *error = lErrorText(query.lastError());
        return false;
    }
    // A file system without shared memory keeps the rollback journal, which
    // with synchronous FULL loses nothing either.
    if (journalMode.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        qWarning().noquote() << "RECORDS JOURNAL NOT WAL =" << LogText::escaped(description);
    return !fresh || createSqliteTables(error);
}

bool RecordDatabase::createSqliteTables(QString* error)
{
    QSqlQuery query(lConnection());
    // Once ok is false nothing more is executed, so lastError() below still describes the first
    // failure.
    bool ok = query.exec(lBeginStatement());
    for (const QString& statement : SqliteTables)
        ok = ok && query.exec(statement);
    ok = ok && query.exec(QStringLiteral("PRAGMA application_id=%1").arg(SqliteApplicationId))
        && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(SqliteSchemaVersion))
        && query.exec(QStringLiteral("COMMIT"));
    if (ok)
        return true;
    *error = lErrorText(query.lastError());
    // Runs after the error text is taken, since another exec() would replace lastError().
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool RecordDatabase::checkServerTables(QString* error)
{
    QSqlQuery query(lConnection());
    // LIMIT 0 fetches no row, yet the server must still find the table and allow reading it.
    if (query.exec(QStringLiteral("SELECT 1 FROM configuration_records LIMIT 0")))
        return true;
    *error = tr("The records server %1 has no configuration records table: set it up with %2 (%3).")
                 .arg(description, QStringLiteral("records-postgresql.sql"), query.lastError().databaseText());
    return false;
}

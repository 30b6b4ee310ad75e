#pragma once

#include "records/RecordSettings.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

// One connection to a records database, on the thread that opened it: a
// SQLite file (created with its tables when new) or a PostgreSQL server set
// up with the shipped SQL. Closed when destroyed.
class RecordDatabase
{
    Q_DECLARE_TR_FUNCTIONS(RecordDatabase)

public:
    enum class Kind
    {
        Sqlite,
        Server,
    };
    static constexpr int DefaultBusyTimeoutMs = 2000;
    static constexpr int ServerConnectTimeoutSeconds = 5;
    // The first four bytes of the SQLite header's application id: "VLRD".
    static constexpr int SqliteApplicationId = 0x564C5244;
    static constexpr int SqliteSchemaVersion = 1;

    // Opens (and when new creates) the SQLite file in WAL mode with
    // synchronous FULL: a record is on the disk when its transaction ends.
    // Another program holding the file waits up to busyTimeoutMs.
    static std::unique_ptr<RecordDatabase> lOpenSqlite(
        const QString& path, QString* error, int busyTimeoutMs = DefaultBusyTimeoutMs);
    static std::unique_ptr<RecordDatabase> lOpenServer(const RecordServer& server, QString* error);
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;

    Kind lKind() const { return kind; }
    QSqlDatabase lConnection() const;
    // The statement that opens a write transaction: SQLite takes its write lock
    // at once, so that two programs cannot both read the same chain head.
    QString lBeginStatement() const;
    // A sentence naming this database and what went wrong, for the user.
    QString lErrorText(const QSqlError& error) const;

private:
    RecordDatabase(Kind kind, const QString& connectionName, const QString& description);
    bool prepareSqlite(QString* error);
    bool createSqliteTables(QString* error);
    bool checkServerTables(QString* error);

    const Kind kind;
    const QString connectionName;
    const QString description;
};

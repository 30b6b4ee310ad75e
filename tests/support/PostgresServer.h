#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real PostgreSQL server for integration tests: a cluster of its own in a
// temporary folder, listening on a loopback port and on a socket in that
// folder, never the system's. PostgreSQL refuses to run as root, so under
// root the cluster belongs to the postgres user and the server runs as it.
// The superuser "postgres" logs in over the socket without a password; over
// TCP every role needs its password (SCRAM), as on a real server.
class PostgresServer
{
public:
    static constexpr char Superuser[] = "postgres";

    PostgresServer() = default;
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // Creates the cluster on the first call, starts the server and waits until
    // it accepts connections; on failure `why` tells why.
    bool start(QString* why);
    // A fast shutdown: open sessions are ended, the server stops cleanly.
    bool stop();
    // An immediate shutdown, as a crash: the next start recovers.
    bool crash();
    bool isRunning() const;

    quint16 port() const { return serverPort; }
    QString socketDirectory() const { return directory.path(); }
    QString binDirectory() const { return bin; }

    // Runs SQL (or a file of it) through psql as the superuser, stopping at the
    // first error. The output is unaligned, rows only.
    bool psql(const QString& database, const QString& sql, QString* output = nullptr, QString* error = nullptr) const;
    bool psqlFile(const QString& database, const QString& path, QString* error = nullptr) const;

    // A libpq password file (mode 0600) in the server's folder with one line
    // for the role on this server.
    QString writePasswordFile(const QString& database, const QString& role, const QString& password) const;

private:
    bool prepare(QString* why);
    bool initialise(QString* why);
    bool waitUntilReady(QString* why);
    // The program and its arguments, run as the cluster's owner.
    QStringList asOwner(const QString& program, const QStringList& arguments) const;
    QString log() const;

    QTemporaryDir directory;
    QString bin;
    QProcess server;
    quint16 serverPort = 0;
    bool initialised = false;
    bool runAsPostgres = false;
    uint ownerUid = 0;
    uint ownerGid = 0;
};

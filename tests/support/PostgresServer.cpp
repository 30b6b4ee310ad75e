/*
 * Runs a private PostgreSQL cluster as a child process and drives it with PostgreSQL's own
 * command-line tools. The first start() calls prepare() to choose binaries, owner and port, and
 * initialise() to run initdb; each start of a stopped server then launches postgres and polls
 * until it accepts connections. stop() and crash() end the child with different signals but leave
 * the data folder and port as they are, so that start() can bring the same cluster back.
 */
#include "PostgresServer.h"

#include <QCollator>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QThread>

#include <algorithm>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int ReadyTimeoutMs = 30000;

// The port is released again when the probe is destroyed. A failed listen leaves the port at 0,
// which prepare() reports as an error.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The newest installed server, unless VELMORA_PG_BINDIR names one.
QString findBinDirectory()
{
    const QString chosen = qEnvironmentVariable("VELMORA_PG_BINDIR");
    // A chosen folder without a postgres binary gives an empty result; the installed versions are
    // not tried instead.
    if (!chosen.isEmpty())
        return QFile::exists(chosen + QStringLiteral("/postgres")) ? chosen : QString();
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    // Compares runs of digits as numbers, so that 9.6 sorts before 16. Plain string order would
    // put 9.6 last and take it for the newest.
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(), numeric);
    // Goes from the highest version down and passes over folders that lack either binary, such as
    // those with only the client programs.
    for (auto version = versions.crbegin(); version != versions.crend(); ++version) {
        const QString candidate = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*version);
        if (QFile::exists(candidate + QStringLiteral("/postgres"))
            && QFile::exists(candidate + QStringLiteral("/initdb")))
            return candidate;
    }
    return QString();
}

bool runToEnd(QProcess& process, const QStringList& command, const QString& workingDirectory, QString* output)
{
    process.setWorkingDirectory(workingDirectory);
    // Error messages join the normal output, so one string serves as the result or as the reason
    // for a failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    const bool finished = process.waitForFinished(120000);
    *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // The exit code means something only after a normal exit, so a timeout and a crash are ruled
    // out first.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}

PostgresServer::~PostgresServer()
{
    // Runs while the folder still exists: members are destroyed in reverse order after this body,
    // and the folder, declared first, goes last.
    stop();
}

// On failure `why` is written without a null check, so callers must pass a valid pointer.
bool PostgresServer::start(QString* why)
{
    if (isRunning())
        return true;
    // The flag is set only once initdb has succeeded. Later starts therefore reuse the cluster and
    // port, while a failed first attempt goes through prepare() again.
    if (!initialised && (!prepare(why) || !initialise(why)))
        return false;

    // The server ends with the test, however the test ends.
    const QStringList command = asOwner(bin + QStringLiteral("/postgres"),
        { "-D", directory.filePath(QStringLiteral("data")), "-p", QString::number(serverPort), "-k", directory.path(),
            "-c", "listen_addresses=127.0.0.1", "-c", "fsync=off", "-c", "max_connections=20", "-c",
            "shared_buffers=16MB", "-c", "logging_collector=off", "-c", "log_min_messages=warning" });
    server.setWorkingDirectory(directory.path());
    server.setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the messages of earlier runs when the server is restarted; log() reads them
    // all back.
    server.setStandardOutputFile(directory.filePath(QStringLiteral("server.log")), QIODevice::Append);
    server.start(command.first(), command.mid(1));
    // This shows only that setpriv was launched. Whether postgres came up behind it is for
    // waitUntilReady() to find out.
    if (!server.waitForStarted(10000)) {
        *why = QStringLiteral("postgres does not start: ") + server.errorString();
        return false;
    }
    return waitUntilReady(why);
}

bool PostgresServer::stop()
{
    if (!isRunning())
        return true;
    ::kill(pid_t(server.processId()), SIGINT);
    if (server.waitForFinished(30000))
        return true;
    // After this, true means only that the process has ended, not that it shut down cleanly.
    server.kill();
    return server.waitForFinished(10000);
}

bool PostgresServer::crash()
{
    // Having nothing to crash is a failure, whereas stop() succeeds on a server that is not
    // running.
    if (!isRunning())
        return false;
    ::kill(pid_t(server.processId()), SIGQUIT);
    return server.waitForFinished(30000);
}

bool PostgresServer::isRunning() const
{
    return server.state() != QProcess::NotRunning;
}

bool PostgresServer::psql(const QString& database, const QString& sql, QString* output, QString* error) const
{
    QProcess process;
    QString text;
    // A folder after -h makes libpq use the socket in it, where initdb's trust setting asks for no
    // password. So psql can run as the test's own user, without asOwner(). -X skips the user's
    // psqlrc, which could change the output.
    const bool ok = runToEnd(process,
        { bin + QStringLiteral("/psql"), "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-h", directory.path(), "-p",
            QString::number(serverPort), "-U", Superuser, "-d", database, "-c", sql },
        directory.path(), &text);
    if (output)
        *output = text;
    // The channels are merged, so after a failure output and error receive the same text.
    if (!ok && error)
        *error = text;
    return ok;
}

bool PostgresServer::psqlFile(const QString& database, const QString& path, QString* error) const
{
    QProcess process;
    QString text;
    const bool ok = runToEnd(process,
        { bin + QStringLiteral("/psql"), "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", directory.path(), "-p",
            QString::number(serverPort), "-U", Superuser, "-d", database, "-f", path },
        directory.path(), &text);
    if (!ok && error)
        *error = text;
    return ok;
}

QString PostgresServer::writePasswordFile(const QString& database, const QString& role, const QString& password) const
{
    // The name depends on the role alone: a second call for the same role replaces its file, even
    // for another database.
    const QString path = directory.filePath(QStringLiteral("pgpass-%1").arg(role));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // libpq ignores a password file that group or others can access, so the mode is set before the
    // password is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The port fills %1 first; the other three are then replaced in one pass, so a percent sign
    // and digit inside a password are left alone.
    file.write(QStringLiteral("127.0.0.1:%1:%2:%3:%4\n").arg(serverPort).arg(database, role, password).toUtf8());
    return path;
}

bool PostgresServer::prepare(QString* why)
{
    bin = findBinDirectory();
    if (bin.isEmpty()) {
        *why = QStringLiteral("no PostgreSQL server under /usr/lib/postgresql (scripts/setup installs postgresql)");
        return false;
    }
    if (!directory.isValid()) {
        *why = QStringLiteral("no temporary directory: ") + directory.errorString();
        return false;
    }
    if (geteuid() == 0) {
        const passwd* owner = getpwnam(Superuser);
        if (!owner) {
            *why = QStringLiteral("PostgreSQL refuses to run as root, and there is no postgres user to run it as");
            return false;
        }
        runAsPostgres = true;
        ownerUid = owner->pw_uid;
        ownerGid = owner->pw_gid;
        // The temporary folder is open only to its owner, root here, so initdb running as postgres
        // could not create the data folder in it.
        if (::chown(QFile::encodeName(directory.path()).constData(), ownerUid, ownerGid) != 0) {
            *why = QStringLiteral("cannot give the temporary directory to the postgres user");
            return false;
        }
    }
    // Chosen once for the cluster's life, so password files written earlier still fit after a
    // restart.
    serverPort = freeLoopbackPort();
    if (serverPort == 0) {
        *why = QStringLiteral("no free loopback port");
        return false;
    }
    return true;
}

bool PostgresServer::initialise(QString* why)
{
    QProcess process;
    QString output;
    // Locale C with UTF8 keeps sort order independent of the computer's own settings. -N skips
    // flushing to disk, which a throwaway cluster does not need.
    const QStringList command = asOwner(bin + QStringLiteral("/initdb"),
        { "-D", directory.filePath(QStringLiteral("data")), "-U", Superuser, "--auth-local=trust",
            "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C", "-N", "--no-instructions" });
    if (!runToEnd(process, command, directory.path(), &output)) {
        *why = QStringLiteral("initdb failed: ") + output;
        return false;
    }
    initialised = true;
    return true;
}

bool PostgresServer::waitUntilReady(QString* why)
{
    const QDeadlineTimer deadline(ReadyTimeoutMs);
    while (!deadline.hasExpired()) {
        if (!isRunning()) {
            *why = QStringLiteral("postgres exited: ") + log();
            return false;
        }
        QProcess probe;
        QString output;
        // pg_isready needs no valid role or password, so it can ask over TCP before any role has
        // one.
        if (runToEnd(probe,
                { bin + QStringLiteral("/pg_isready"), "-q", "-h", "127.0.0.1", "-p", QString::number(serverPort), "-t",
                    "1" },
                directory.path(), &output))
            return true;
        QThread::msleep(50);
    }
    *why = QStringLiteral("postgres does not accept connections: ") + log();
    return false;
}

QStringList PostgresServer::asOwner(const QString& program, const QStringList& arguments) const
{
    // setpriv replaces itself with the program, so the pid is the program's,
    // and it sends the program SIGQUIT (an immediate shutdown) if the test dies.
    QStringList command { QStringLiteral("setpriv"), QStringLiteral("--pdeathsig"), QStringLiteral("QUIT") };
    // setpriv demands a decision about supplementary groups when it changes the group; clearing
    // them drops those of root.
    if (runAsPostgres)
        command << QStringLiteral("--reuid=%1").arg(ownerUid) << QStringLiteral("--regid=%1").arg(ownerGid)
                << QStringLiteral("--clear-groups");
    // The double dash ends setpriv's own options, so that arguments such as -D reach the program.
    command << QStringLiteral("--") << program << arguments;
    return command;
}

QString PostgresServer::log() const
{
    QFile file(directory.filePath(QStringLiteral("server.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

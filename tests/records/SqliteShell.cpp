/*
 * Looks up the sqlite3 program and runs it as a child process, counting a run as successful only
 * on a normal exit with code 0 within 30 seconds.
 */
#include "SqliteShell.h"

#include <QProcess>
#include <QStandardPaths>

bool SqliteShell::isAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty();
}

bool SqliteShell::run(const QString& path, const QString& sql, QString* output)
{
    QProcess shell;
    // Merged, so *output holds the shell's error text as well.
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), QStringLiteral("-bail"), path, sql });
    const bool finished = shell.waitForFinished(30000);
    if (output)
        *output = QString::fromUtf8(shell.readAll()).trimmed();
    return finished && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

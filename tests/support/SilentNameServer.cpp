/*
 * Writes a resolv.conf into the caller's folder, then has unshare run a short shell script that
 * prepares the new namespaces and finally becomes the program under test.
 */
#include "SilentNameServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool SilentNameServer::lIsAvailable()
{
#ifdef Q_OS_LINUX
    return geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty();
#else
    return false;
#endif
}

bool SilentNameServer::lStart(
    QProcess& process, const QString& folder, const QString& program, const QStringList& arguments)
{
    QFile resolver(QDir(folder).filePath(QStringLiteral("resolv.conf")));
    if (!resolver.open(QIODevice::WriteOnly))
        return false;
    // 192.0.2.0/24 is for documentation only; routed to the loopback device,
    // a query to it goes out and nothing ever comes back.
    resolver.write(
        QStringLiteral("nameserver 192.0.2.53\noptions timeout:%1 attempts:1\n").arg(ResolverTimeoutSecs).toLatin1());
    resolver.close();
    // The steps are chained, so the program runs only if the route and the mount succeeded. The
    // "sh" after the script text becomes $0, which makes $1 the resolv.conf path; shift drops it,
    // and exec puts the program in the shell's place, so the QProcess then controls the program
    // itself.
    const QString script = QStringLiteral(
        "ip link set lo up && ip route add 192.0.2.0/24 dev lo && mount --bind \"$1\" /etc/resolv.conf "
        "&& shift && exec \"$@\"");
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("unshare"),
        QStringList { QStringLiteral("--net"), QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
            script, QStringLiteral("sh"), resolver.fileName(), program }
            + arguments);
    // This waits for unshare alone; a script step that fails shows later, in the exit code.
    return process.waitForStarted();
}

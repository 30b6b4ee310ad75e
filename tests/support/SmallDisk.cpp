/*
 * Runs the system's mount and umount commands to hold a tmpfs for the lifetime of an object, and
 * fills a file on a disk until writes fall short.
 */
#include "SmallDisk.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}

SmallDisk::SmallDisk(const QString& path, const QString& size)
    : path(path)
{
#ifdef Q_OS_UNIX
    if (geteuid() == 0)
        mounted = run(QStringLiteral("mount"),
            { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=") + size,
                QStringLiteral("tmpfs"), path });
#endif
}

SmallDisk::~SmallDisk()
{
    // A plain umount fails while something on the disk is still in use; the lazy one detaches it
    // from the tree at once.
    if (mounted && !run(QStringLiteral("umount"), { path }))
        run(QStringLiteral("umount"), { QStringLiteral("-l"), path });
}

bool SmallDisk::lFill(const QString& filePath)
{
    QFile filler(filePath);
    // Unbuffered, so that a full disk shows in the result of the write itself.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    // Single bytes take up what is left once a whole block no longer fits.
    while (filler.write("f", 1) == 1) { }
    return true;
}

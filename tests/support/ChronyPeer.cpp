/*
 * Runs a real chronyd as a child process on a free loopback port, so tests can query a live NTP
 * server. start() finds the program, writes its configuration into the temporary directory,
 * launches it and then probes it through answers() until a reply comes or ten seconds pass. The
 * port chosen in start() is shared by the configuration, the probes and port(), which returns 0
 * until then. The destructor stops the child.
 */
#include "ChronyPeer.h"

#include "time/NtpPacket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUdpSocket>

#include <unistd.h>

namespace {
// A lifetime limit, so that a crashed test leaves no server behind for long.
constexpr int MaxLifetimeSeconds = 300;

// Binding to port 0 lets the system pick a free port. The probe closes on return, which releases
// the number for chronyd to bind.
quint16 freeLoopbackPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}
}

ChronyPeer::~ChronyPeer()
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills after five seconds. Waiting here means the child is gone
    // before the members are destroyed and the temporary directory with its configuration and pid
    // file is removed.
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool ChronyPeer::start(QString* why)
{
    QString chronyd = QStandardPaths::findExecutable(QStringLiteral("chronyd"));
    // The sbin directories are often missing from an ordinary user's PATH, so they are searched
    // explicitly.
    if (chronyd.isEmpty())
        chronyd = QStandardPaths::findExecutable(QStringLiteral("chronyd"), { "/usr/sbin", "/sbin" });
    if (chronyd.isEmpty()) {
        *why = QStringLiteral("chronyd is not installed (scripts/setup installs it)");
        return false;
    }
    if (!directory.isValid()) {
        *why = QStringLiteral("no temporary directory: ") + directory.errorString();
        return false;
    }

    serverPort = freeLoopbackPort();
    const QString configPath = directory.filePath(QStringLiteral("chrony.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *why = QStringLiteral("cannot write ") + configPath;
        return false;
    }
    // Serve the local clock as a stratum-8 source; no command sockets, no
    // files outside the temporary directory.
    config.write(QStringLiteral("port %1\n"
                                "bindaddress 127.0.0.1\n"
                                "allow 127.0.0.1\n"
                                "local stratum 8\n"
                                "cmdport 0\n"
                                "bindcmdaddress /\n"
                                "pidfile %2\n")
                     .arg(serverPort)
                     .arg(directory.filePath(QStringLiteral("chronyd.pid")))
                     .toUtf8());
    // Closing flushes the buffered text, which must be on disk before chronyd reads it.
    config.close();

    // -x leaves the system clock alone, -d keeps it in the foreground.
    QStringList arguments { "-x", "-d", "-t", QString::number(MaxLifetimeSeconds), "-f", configPath };
    // chronyd refuses to start without root privileges unless -U turns that check off.
    if (geteuid() != 0)
        arguments.prepend(QStringLiteral("-U"));
    // Merges standard error into the output, so the messages read into `why` include both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(chronyd, arguments);
    if (!process.waitForStarted(5000)) {
        *why = QStringLiteral("chronyd does not start: ") + process.errorString();
        return false;
    }

    // A started process need not be listening yet, hence the polling. An unanswered round takes
    // about 300 ms, a 200 ms wait and a 100 ms pause, which gives some 33 tries.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (process.state() == QProcess::NotRunning) {
            *why = QStringLiteral("chronyd exited: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
            return false;
        }
        if (answers())
            return true;
        QThread::msleep(100);
    }
    *why = QStringLiteral("chronyd does not answer: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
    return false;
}

quint16 ChronyPeer::port() const
{
    return serverPort;
}

bool ChronyPeer::answers() const
{
    // Each probe has a socket and port of its own, so a late reply to an earlier probe is not
    // taken for this one's.
    QUdpSocket probe;
    if (!probe.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return false;
    QByteArray request(NtpPacket::HeaderSize, '\0');
    request[NtpPacket::FlagsOffset] = char(NtpPacket::flags(0, NtpPacket::Version, NtpPacket::ClientMode));
    request[NtpPacket::TransmitOffset] = char(0x01); // chronyd ignores requests without a transmit time
    probe.writeDatagram(request, QHostAddress(QHostAddress::LocalHost), serverPort);
    // Any datagram counts as an answer; its content is not examined.
    return probe.waitForReadyRead(200) && probe.hasPendingDatagrams();
}

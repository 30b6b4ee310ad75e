#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real NTP server for integration tests: Debian's chronyd serving its own
// clock on a loopback port, never touching the system clock.
class ChronyPeer
{
public:
    ChronyPeer() = default;
    ~ChronyPeer();
    ChronyPeer(const ChronyPeer&) = delete;
    ChronyPeer& operator=(const ChronyPeer&) = delete;

    // Starts the server and waits until it answers; on failure `why` tells why.
    bool start(QString* why);
    quint16 port() const;

private:
    bool answers() const;

    QTemporaryDir directory;
    QProcess process;
    quint16 serverPort = 0;
};

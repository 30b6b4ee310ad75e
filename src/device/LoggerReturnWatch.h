#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class VelmoraInterface;

// Watches for a logger to come back after its port hung up. Once a second it
// lists the ports (through the link's port lister, as a connection does);
// when one that looks like a logger appears, it connects, asks the serial
// number and tells whether it is the logger that went or another one. The
// link is then left connected for the caller to go on with. A logger that
// comes back locked tells nothing but its unlock, its serial number neither:
// it is found as a locked logger, for the caller to unlock before its serial
// can tell.
//
// A port that appears and does not answer is tried again only when the list
// changes or after RetryPolls polls, so a stale or foreign port costs almost
// nothing. Nothing is tried while the ready check says no (a box is open, a
// workflow runs); the poll itself costs one listing of the ports.
class LoggerReturnWatch : public QObject
{
    Q_OBJECT

public:
    enum class Found
    {
        Nothing,
        SameLogger, // the serial number of the logger that went
        OtherLogger, // another serial number, or no logger was named
        LockedLogger, // a locked logger: which one it is, only its unlock lets it tell
    };
    Q_ENUM(Found)

    static constexpr int PollIntervalMs = 1000;
    static constexpr int RetryPolls = 5;

    using ReadyCheck = std::function<bool()>;

    explicit LoggerReturnWatch(VelmoraInterface& link, QObject* parent = nullptr);

    void lSetReadyCheck(ReadyCheck check);
    // Starts watching for the logger with this serial number; with none, any
    // logger that appears counts as another one.
    void lStart(const QString& serial);
    void lStop();
    bool lIsWatching() const { return timer.isActive(); }
    QString lLostSerial() const { return lostSerial; }

    // Looks at once, whatever was tried before; the watch stops when a logger
    // answered. The link is connected unless Nothing was found.
    Found lLookNow();

signals:
    // A logger answered to a poll; the watch has stopped and the link is connected.
    void sLoggerFound(LoggerReturnWatch::Found found);

private slots:
    void plPoll();

private:
    Found identify();

    VelmoraInterface& link;
    ReadyCheck readyCheck;
    QTimer timer;
    QString lostSerial;
    QStringList triedPorts;
    int pollsSinceTry = 0;
    bool looking = false;
};

#include "device/LoggerReturnWatch.h"

#include "common/LogText.h"
#include "device/VelmoraInterface.h"

#include <QDebug>

LoggerReturnWatch::LoggerReturnWatch(VelmoraInterface& link, QObject* parent)
    : QObject(parent)
    , link(link)
{
    timer.setInterval(PollIntervalMs);
    connect(&timer, &QTimer::timeout, this, &LoggerReturnWatch::plPoll);
}

void LoggerReturnWatch::lSetReadyCheck(ReadyCheck check)
{
    readyCheck = std::move(check);
}

void LoggerReturnWatch::lStart(const QString& serial)
{
    lostSerial = serial;
    triedPorts.clear();
    pollsSinceTry = 0;
    timer.start();
}

void LoggerReturnWatch::lStop()
{
    timer.stop();
}

LoggerReturnWatch::Found LoggerReturnWatch::lLookNow()
{
    triedPorts.clear();
    pollsSinceTry = 0;
    return identify();
}

void LoggerReturnWatch::plPoll()
{
    // Connecting waits on the logger with events flowing, so a poll can come
    // round again meanwhile; and nothing may talk to the port under a workflow.
    if (looking || (readyCheck && !readyCheck()))
        return;
    const QStringList ports = link.lLoggerPortNames();
    if (ports.isEmpty()) {
        triedPorts.clear();
        return;
    }
    if (ports == triedPorts && ++pollsSinceTry < RetryPolls)
        return;
    const Found found = identify();
    if (found != Found::Nothing)
        emit sLoggerFound(found);
}

LoggerReturnWatch::Found LoggerReturnWatch::identify()
{
    looking = true;
    triedPorts = link.lLoggerPortNames();
    pollsSinceTry = 0;
    QString serial;
    bool locked = false;
    // Its firmware tells whether it has a lock to ask about (the link knows
    // only the firmware of the logger it read last); older firmware has none,
    // and a locked logger is not asked its serial.
    bool answered = link.lAutoConnect() && link.lGetIdentity();
    if (answered && link.lIsExtendedFirmware())
        answered = link.lGetLockState(&locked);
    if (answered && !locked)
        answered = link.lGetSerialNumber(&serial);
    looking = false;
    if (!answered) {
        // A port that opened but did not identify is left open by the link.
        link.lDisconnect();
        return Found::Nothing;
    }
    timer.stop();
    if (locked) {
        qDebug().noquote() << QStringLiteral("Locked logger attached");
        return Found::LockedLogger;
    }
    qDebug().noquote() << QStringLiteral("Logger attached: ") + LogText::escaped(serial);
    return !lostSerial.isEmpty() && serial == lostSerial ? Found::SameLogger : Found::OtherLogger;
}

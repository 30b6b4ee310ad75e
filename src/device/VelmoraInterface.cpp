/*
 * Sets up the link's serial port, device clock and port lister, and gives access to the running
 * clock.
 */
#include "device/VelmoraInterface.h"

#include "time/TimeKeeper.h"

#include <QDebug>

// The port and the clock are children of this object, so Qt deletes them and the destructor has
// nothing to free.
VelmoraInterface::VelmoraInterface(QObject* parent)
    : QObject(parent)
    , port(new QSerialPort(this))
    , deviceClock(new TimeKeeper(this))
    , portLister(&VelmoraInterface::lSystemPorts)
{
    connect(port, &QSerialPort::readyRead, this, &VelmoraInterface::plOnReadyRead);
    connect(port, &QSerialPort::errorOccurred, this, &VelmoraInterface::plOnSerialError);
}

VelmoraInterface::~VelmoraInterface() = default;

QDateTime VelmoraInterface::lDeviceClock() const
{
    return deviceClock->lTime();
}

void VelmoraInterface::plOnTimeUpdate()
{
    qDebug().noquote() << deviceClock->lTimeUtc().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

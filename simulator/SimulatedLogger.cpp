/*
 * Computes the version number, extended status and clock reading from the current fields, caching
 * nothing.
 */
#include "SimulatedLogger.h"

#include <QDateTime>

int SimulatedLogger::firmwareNumber() const
{
    const QStringList parts = firmwareVersion.split('.');
    if (parts.size() != 3) {
        return 0;
    }
    return parts.at(0).toInt() * 1000000 + parts.at(1).toInt() * 1000 + parts.at(2).toInt();
}

bool SimulatedLogger::isExtended() const
{
    // "1.2.0" gives 1002000 and passes; "1.1.999" gives 1001999 and does not.
    return firmwareNumber() > 1001999;
}

qint64 SimulatedLogger::clockSecs() const
{
    return QDateTime::currentSecsSinceEpoch() + clockOffsetSecs;
}

#pragma once

#include "time/TimeZoneEntry.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// What the zone table says of a logger: which zone a clock reading or an
// offset is in, and the line an older logger's reports need. A logger before
// firmware 1.2.0 keeps no zone: its clock runs on the zone's wall clock, and
// its reports call their times GMT whatever the clock runs on, so the
// information text tells the reader. Pure functions over the table, so that a
// logger's thread of the command line decides as the window does through its
// time manager.
class LoggerZone
{
public:
    // A zone this far or further from what is to be matched never matches.
    static constexpr qint64 MaxDistanceSecs = 12 * 3600;
    // The zone an older logger's reports name: the table's first row.
    static const QString ReportZoneName;

    // The zone whose wall clock at the reference moment best explains the
    // reading, its digits taken as UTC; the empty entry when the reading is no
    // time or no zone lies within MaxDistanceSecs.
    static TimeZoneEntry lOfClock(
        const QVector<TimeZoneEntry>& zones, const QDateTime& reading, const QDateTime& referenceUtc);
    // The zone nearest to this offset east of UTC, within MaxDistanceSecs; the
    // earlier row of two as near.
    static TimeZoneEntry lOfOffset(const QVector<TimeZoneEntry>& zones, int offsetSecs);
    // The information text a logger running in this zone must carry, never
    // translated (it is report text, like the shipment types); empty when its
    // reports say the zone themselves (extended firmware) or name it already.
    static QString lReportLine(const QString& zoneName, bool extendedFirmware);
};

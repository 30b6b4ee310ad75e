/*
 * Matches a clock reading or an offset to the nearest row of a zone table by a linear scan, and
 * words the report remark from a zone's name; no state is kept between calls.
 */
#include "time/LoggerZone.h"

#include <cstdlib>

const QString LoggerZone::ReportZoneName = QStringLiteral("GMT");

TimeZoneEntry LoggerZone::lOfClock(
    const QVector<TimeZoneEntry>& zones, const QDateTime& reading, const QDateTime& referenceUtc)
{
    // A reading without a date or a time explains no zone; taken as it is, it
    // would come out as the first row's.
    if (!reading.date().isValid() || !reading.time().isValid() || !referenceUtc.isValid())
        return TimeZoneEntry();
    // Both sides are held as UTC so that secsTo compares digits alone: a 14:00 reading against a
    // 12:00 reference is 0 seconds off for offset 7200, 3600 for offset 3600.
    const QDateTime device(reading.date(), reading.time(), Qt::UTC);
    const QDateTime reference = referenceUtc.toUTC();
    qint64 bestDistance = MaxDistanceSecs;
    TimeZoneEntry best;
    for (const TimeZoneEntry& zone : zones) {
        const qint64 distance = std::llabs(device.secsTo(reference.addSecs(zone.offset)));
        // Strictly less, so the earlier of two equally near rows stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = zone;
        }
    }
    return best;
}

TimeZoneEntry LoggerZone::lOfOffset(const QVector<TimeZoneEntry>& zones, int offsetSecs)
{
    qint64 bestDistance = MaxDistanceSecs;
    TimeZoneEntry best;
    for (const TimeZoneEntry& zone : zones) {
        // Widened first, so an extreme offset cannot overflow int.
        const qint64 distance = std::llabs(qint64(offsetSecs) - zone.offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = zone;
        }
    }
    return best;
}

QString LoggerZone::lReportLine(const QString& zoneName, bool extendedFirmware)
{
    // The match is exact: a zone named "UTC" still gets the line.
    if (extendedFirmware || zoneName.isEmpty() || zoneName == ReportZoneName)
        return QString();
    return QStringLiteral("ALL DATES/TIMES ARE ") + zoneName + QStringLiteral(". IGNORE GMT REMARK BELOW.");
}

#include "time/TimeManager.h"

#include "time/LoggerZone.h"

#include <QDebug>

void TimeManager::fillTimeZones()
{
    // West of UTC the table starts at -11:00 and has no -2:00 row; the logger
    // has no notion of zones, so this table is the application's own choice.
    static const struct
    {
        const char* name;
        int offset;
    } rows[] = {
        { "GMT", 0 },
        { "GMT+1:00", 3600 },
        { "GMT+2:00", 7200 },
        { "GMT+3:00", 10800 },
        { "GMT+3:30", 12600 },
        { "GMT+4:00", 14400 },
        { "GMT+5:00", 18000 },
        { "GMT+5:30", 19800 },
        { "GMT+6:00", 21600 },
        { "GMT+7:00", 25200 },
        { "GMT+8:00", 28800 },
        { "GMT+9:00", 32400 },
        { "GMT+9:30", 34200 },
        { "GMT+10:00", 36000 },
        { "GMT+11:00", 39600 },
        { "GMT+12:00", 43200 },
        { "GMT-11:00", -39600 },
        { "GMT-10:00", -36000 },
        { "GMT-9:00", -32400 },
        { "GMT-8:00", -28800 },
        { "GMT-7:00", -25200 },
        { "GMT-6:00", -21600 },
        { "GMT-5:00", -18000 },
        { "GMT-4:00", -14400 },
        { "GMT-3:30", -12600 },
        { "GMT-3:00", -10800 },
        { "GMT-1:00", -3600 },
    };
    timeZones.clear();
    for (const auto& row : rows)
        timeZones.append(TimeZoneEntry { QString::fromLatin1(row.name), row.offset, 0 });
}

const QVector<TimeZoneEntry>& TimeManager::lTimeZones() const
{
    return timeZones;
}

TimeZoneEntry TimeManager::lTimeZoneForOffset(int seconds) const
{
    const TimeZoneEntry result = LoggerZone::lOfOffset(timeZones, seconds);
    if (result.status == -1)
        qDebug() << "Unable to match Timezone for offset" << seconds;
    return result;
}

TimeZoneEntry TimeManager::lTimeZoneForDate(const QDate& date, const QTime& time) const
{
    // A reading without a date or a time explains no zone; taken as it is, it
    // would come out as the first row's.
    if (!date.isValid() || !time.isValid()) {
        qDebug() << "Unable to match Timezone for an invalid date or time";
        return TimeZoneEntry();
    }
    // The logger's wall-clock digits, taken as if they were UTC, against the
    // reference time: the zone whose local time best explains the reading wins.
    const QDateTime device(date, time, Qt::UTC);
    const QDateTime reference = lReferenceTime().toUTC();
    qDebug().noquote() << "Matching:" << date.toString(Qt::ISODate) << time.toString(Qt::ISODate);
    qDebug().noquote() << "Matching:" << device.toString(Qt::ISODate);
    qDebug().noquote() << "Ref(UTC):" << reference.toString(Qt::ISODate);

    const TimeZoneEntry result = LoggerZone::lOfClock(timeZones, device, reference);
    if (result.status == -1)
        qDebug().noquote().nospace() << "Unable to match Timezone for date " << date.toString(Qt::ISODate) << " "
                                     << time.toString(Qt::ISODate);
    return result;
}

TimeZoneEntry TimeManager::lTimeZoneByName(const QString& name) const
{
    for (const TimeZoneEntry& zone : timeZones) {
        if (zone.name == name)
            return zone;
    }
    return TimeZoneEntry();
}

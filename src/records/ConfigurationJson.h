#pragma once

#include "device/DeviceConfiguration.h"

#include <QJsonObject>

// A logger's configuration as a JSON object, for the records: a member per
// record key of the field table (LoggerFields), which names every field of
// DeviceConfiguration except the password, which is never recorded:
//
//   buttonLock, lowBattery, multiuse, sendClock, startEnabled, stopEnabled   true or false
//   deviceName, firmwareVersion, hardwareRevision, serialNumber              text
//   minTemperatureMilli, maxTemperatureMilli      thousandths of a degree Celsius, as the logger counts
//   samplingTime, startDelay                      seconds
//   policies                                      the policies word
//   timeZoneOffset                                seconds east of UTC
//   reportTexts                                   the five report text slots, in slot order
//   deviceTime, startDate, stopDate, lastReset    "yyyy-MM-ddTHH:mm:ss.zzz" as the logger's own
//                                                 clock shows it (no zone: these are wall-clock
//                                                 times), or null when not set
class ConfigurationJson
{
public:
    static QJsonObject lToJson(const DeviceConfiguration& configuration);
    // False when a member is missing or of the wrong type; the configuration
    // then holds what could be read.
    static bool lFromJson(const QJsonObject& object, DeviceConfiguration* configuration);

    // The text form of the date members, and back (invalid for null or a bad text).
    static QJsonValue lWallClock(const QDateTime& time);
    static QDateTime lWallClockFrom(const QJsonValue& value);
};

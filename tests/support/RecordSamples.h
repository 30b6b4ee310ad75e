#pragma once

#include "device/DeviceConfiguration.h"
#include "records/ConfigurationRecord.h"

#include <QVector>

// Records as a session makes them, for the record tests and the benchmark: a
// write to an extended-firmware multiuse logger with the configuration before
// and after, the read-back checks and a reference time from a server.
class RecordSamples
{
public:
    static DeviceConfiguration configuration(const QString& serial);
    // The index varies the time, the texts and the values written.
    static ConfigurationRecord write(const QString& serial, int index = 0);
    // A verified write and the start after it, as a session records them:
    // the write (whose message says its verification follows), 20 s later
    // the verification with the checks, 40 s after that the start.
    static QVector<ConfigurationRecord> configured(const QString& serial, int index = 0);
};

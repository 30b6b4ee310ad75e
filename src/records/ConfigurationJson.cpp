#include "records/ConfigurationJson.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>

namespace {
const QString WallClockFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz");

qint64 milli(float degrees)
{
    return qint64(std::lround(double(degrees) * 1000.0));
}

// Reads one member, or says it could not.
class Reader
{
public:
    explicit Reader(const QJsonObject& object)
        : object(object)
    {
    }

    bool complete() const { return ok; }

    bool boolean(const char* key)
    {
        const QJsonValue value = member(key);
        ok = ok && value.isBool();
        return value.toBool();
    }
    qint64 integer(const char* key)
    {
        const QJsonValue value = member(key);
        ok = ok && value.isDouble();
        return qint64(value.toDouble());
    }
    QString text(const char* key)
    {
        const QJsonValue value = member(key);
        ok = ok && value.isString();
        return value.toString();
    }
    QDateTime wallClock(const char* key)
    {
        const QJsonValue value = member(key);
        const QDateTime time = ConfigurationJson::lWallClockFrom(value);
        ok = ok && (value.isNull() || time.isValid());
        return time;
    }
    QStringList texts(const char* key, int count)
    {
        const QJsonArray array = member(key).toArray();
        ok = ok && array.size() == count;
        QStringList list;
        for (int i = 0; i < count; ++i) {
            ok = ok && array.at(i).isString();
            list.append(array.at(i).toString());
        }
        return list;
    }

private:
    QJsonValue member(const char* key)
    {
        const auto found = object.constFind(QLatin1String(key));
        if (found == object.constEnd()) {
            ok = false;
            return QJsonValue();
        }
        return found.value();
    }

    const QJsonObject& object;
    bool ok = true;
};
}

QJsonObject ConfigurationJson::lToJson(const DeviceConfiguration& configuration)
{
    QJsonArray texts;
    for (int slot = 0; slot < DeviceConfiguration::TextSlotCount; ++slot)
        texts.append(configuration.lReportText(slot));
    return QJsonObject {
        { "deviceName", configuration.deviceName },
        { "firmwareVersion", configuration.firmwareVersion },
        { "hardwareRevision", configuration.hardwareRevision },
        { "serialNumber", configuration.serialNumber },
        { "multiuse", configuration.multiuse },
        { "deviceTime", lWallClock(configuration.deviceTime) },
        { "minTemperatureMilli", milli(configuration.minTemperature) },
        { "maxTemperatureMilli", milli(configuration.maxTemperature) },
        { "samplingTime", configuration.samplingTime },
        { "startDelay", configuration.startDelay },
        { "buttonLock", configuration.buttonLock },
        { "reportTexts", texts },
        { "policies", configuration.policies },
        { "timeZoneOffset", configuration.timeZoneOffset },
        { "startEnabled", configuration.startEnabled },
        { "startDate", lWallClock(configuration.startDate) },
        { "stopEnabled", configuration.stopEnabled },
        { "stopDate", lWallClock(configuration.stopDate) },
        { "lastReset", lWallClock(configuration.lastReset) },
        { "lowBattery", configuration.lowBattery },
        { "sendClock", configuration.sendClock },
    };
}

bool ConfigurationJson::lFromJson(const QJsonObject& object, DeviceConfiguration* configuration)
{
    Reader read(object);
    DeviceConfiguration& c = *configuration;
    c.deviceName = read.text("deviceName");
    c.firmwareVersion = read.text("firmwareVersion");
    c.hardwareRevision = read.text("hardwareRevision");
    c.serialNumber = read.text("serialNumber");
    c.multiuse = read.boolean("multiuse");
    c.deviceTime = read.wallClock("deviceTime");
    c.minTemperature = float(double(read.integer("minTemperatureMilli")) / 1000.0);
    c.maxTemperature = float(double(read.integer("maxTemperatureMilli")) / 1000.0);
    c.samplingTime = int(read.integer("samplingTime"));
    c.startDelay = int(read.integer("startDelay"));
    c.buttonLock = read.boolean("buttonLock");
    c.reportTexts = read.texts("reportTexts", DeviceConfiguration::TextSlotCount);
    c.policies = int(read.integer("policies"));
    c.timeZoneOffset = int(read.integer("timeZoneOffset"));
    c.startEnabled = read.boolean("startEnabled");
    c.startDate = read.wallClock("startDate");
    c.stopEnabled = read.boolean("stopEnabled");
    c.stopDate = read.wallClock("stopDate");
    c.lastReset = read.wallClock("lastReset");
    c.lowBattery = read.boolean("lowBattery");
    c.sendClock = read.boolean("sendClock");
    c.password.clear();
    return read.complete();
}

QJsonValue ConfigurationJson::lWallClock(const QDateTime& time)
{
    if (!time.isValid())
        return QJsonValue::Null;
    // The digits as the clock shows them, whatever zone the value is labelled with.
    return QLocale::c().toString(QDateTime(time.date(), time.time(), Qt::UTC), WallClockFormat);
}

QDateTime ConfigurationJson::lWallClockFrom(const QJsonValue& value)
{
    // Date and time apart: read as one, the text would be taken as local time,
    // which skips the hour a change to summer time leaves out.
    const QStringList parts = value.toString().split(QLatin1Char('T'));
    if (!value.isString() || parts.size() != 2)
        return QDateTime();
    const QDate date = QLocale::c().toDate(parts.at(0), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QLocale::c().toTime(parts.at(1), QStringLiteral("HH:mm:ss.zzz"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

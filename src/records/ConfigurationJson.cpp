#include "records/ConfigurationJson.h"

#include "device/LoggerFields.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>

namespace {
// The digits of text from position at, or -1 when one of them is no digit.
int digits(const QString& text, int at, int count)
{
    int number = 0;
    for (int i = at; i < at + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

// "yyyy-MM-ddTHH:mm:ss.zzz" as UTC; invalid for any other text.
QDateTime fixedForm(const QString& text)
{
    const auto at = [&text](int i, char c) { return text.at(i) == QLatin1Char(c); };
    if (!at(4, '-') || !at(7, '-') || !at(10, 'T') || !at(13, ':') || !at(16, ':') || !at(19, '.'))
        return QDateTime();
    const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2), digits(text, 20, 3));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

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

// Each field the table records goes by the member that keeps it: the report
// texts as one array of every slot, a temperature in thousandths, a date or
// the clock as its wall clock with its switch beside it.
QJsonObject ConfigurationJson::lToJson(const DeviceConfiguration& configuration)
{
    QJsonObject object;
    for (const LoggerFields::Row& row : LoggerFields::lRows()) {
        if (!row.recordKey)
            continue;
        const QString key = QLatin1String(row.recordKey);
        if (row.slot >= 0) {
            if (object.contains(key))
                continue;
            QJsonArray texts;
            for (int slot = 0; slot < DeviceConfiguration::TextSlotCount; ++slot)
                texts.append(configuration.lReportText(slot));
            object.insert(key, texts);
        } else if (row.degrees) {
            object.insert(key, milli(configuration.*row.degrees));
        } else if (row.number) {
            object.insert(key, configuration.*row.number);
        } else if (row.date) {
            object.insert(key, lWallClock(configuration.*row.date));
        } else if (row.text) {
            object.insert(key, configuration.*row.text);
        } else if (row.flag) {
            object.insert(key, configuration.*row.flag);
        }
        if (row.recordSwitchKey)
            object.insert(QLatin1String(row.recordSwitchKey), configuration.*row.flag);
    }
    return object;
}

bool ConfigurationJson::lFromJson(const QJsonObject& object, DeviceConfiguration* configuration)
{
    Reader read(object);
    DeviceConfiguration& c = *configuration;
    bool textsRead = false; // the texts' rows share one member
    for (const LoggerFields::Row& row : LoggerFields::lRows()) {
        if (!row.recordKey)
            continue;
        // A record kept before the field existed reads as the field's default.
        if (row.absentInOlderRecords && !object.contains(QLatin1String(row.recordKey)))
            continue;
        if (row.slot >= 0) {
            if (!textsRead)
                c.reportTexts = read.texts(row.recordKey, DeviceConfiguration::TextSlotCount);
            textsRead = true;
        } else if (row.degrees) {
            c.*row.degrees = float(double(read.integer(row.recordKey)) / 1000.0);
        } else if (row.number) {
            c.*row.number = int(read.integer(row.recordKey));
        } else if (row.date) {
            c.*row.date = read.wallClock(row.recordKey);
        } else if (row.text) {
            c.*row.text = read.text(row.recordKey);
        } else if (row.flag) {
            c.*row.flag = read.boolean(row.recordKey);
        }
        if (row.recordSwitchKey)
            c.*row.flag = read.boolean(row.recordSwitchKey);
    }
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
    // The form this program writes, read digit by digit: the locale's parser
    // goes through the local time zone at each value, which reads the zone
    // file again and is most of the time a long history takes.
    const QString text = value.toString();
    if (value.isString() && text.size() == 23) {
        const QDateTime written = fixedForm(text);
        if (written.isValid())
            return written;
    }
    // Date and time apart: read as one, the text would be taken as local time,
    // which skips the hour a change to summer time leaves out.
    const QStringList parts = text.split(QLatin1Char('T'));
    if (!value.isString() || parts.size() != 2)
        return QDateTime();
    const QDate date = QLocale::c().toDate(parts.at(0), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QLocale::c().toTime(parts.at(1), QStringLiteral("HH:mm:ss.zzz"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

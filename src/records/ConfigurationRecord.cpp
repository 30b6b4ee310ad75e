/*
 * Converts a record of work on a logger to a JSON object and back. Enumerations travel as words
 * from the tables below, which serve both directions, while a missing configuration or clock
 * detail travels as null. Reading goes on past a bad member, fills in what it can and returns
 * false at the end, so a caller must look at the result before relying on the record.
 * Configurations are left to ConfigurationJson, and the progress of a write sits inside the
 * "after" configuration.
 */
#include "records/ConfigurationRecord.h"

#include "records/ConfigurationJson.h"

#include <QJsonArray>

namespace {
// Pairs a value with the word that stands for it in JSON. The words are stored data: after
// rewording one, valueFor no longer recognises it in records written before, and lFromJson returns
// false for them.
template <typename Enum> struct Word
{
    Enum value;
    const char* text;
};

const Word<ConfigurationRecord::Action> ActionWords[] = {
    { ConfigurationRecord::Action::Write, "write" },
    { ConfigurationRecord::Action::Verify, "verify" },
    { ConfigurationRecord::Action::Start, "start" },
    { ConfigurationRecord::Action::Begin, "begin" },
};
const Word<ConfigurationRecord::Outcome> OutcomeWords[] = {
    { ConfigurationRecord::Outcome::Succeeded, "succeeded" },
    { ConfigurationRecord::Outcome::Failed, "failed" },
    { ConfigurationRecord::Outcome::Mismatch, "mismatch" },
    { ConfigurationRecord::Outcome::Cancelled, "cancelled" },
};
const Word<ConfigurationRecord::WriteProgress::Failure> FailureWords[] = {
    { ConfigurationRecord::WriteProgress::Failure::None, "none" },
    { ConfigurationRecord::WriteProgress::Failure::Refused, "refused" },
    { ConfigurationRecord::WriteProgress::Failure::NoAnswer, "no answer" },
    { ConfigurationRecord::WriteProgress::Failure::Disconnected, "disconnected" },
    { ConfigurationRecord::WriteProgress::Failure::NotSent, "not sent" },
};
const Word<ConfigurationRecord::TimeSource> TimeSourceWords[] = {
    { ConfigurationRecord::TimeSource::TimeServer, "time server" },
    { ConfigurationRecord::TimeSource::ComputerClock, "computer clock" },
};

// N is taken from the table itself, so a row can be added without touching a count. A value
// without a row gives an empty string, which valueFor refuses on reading, so a new enumerator
// needs its row.
template <typename Enum, size_t N> QString wordFor(const Word<Enum> (&words)[N], Enum value)
{
    for (const Word<Enum>& word : words) {
        if (word.value == value)
            return QString::fromLatin1(word.text);
    }
    return QString();
}

// A JSON value that is no string converts to an empty text and matches no word. On false, *value
// is left as it was.
template <typename Enum, size_t N> bool valueFor(const Word<Enum> (&words)[N], const QJsonValue& text, Enum* value)
{
    for (const Word<Enum>& word : words) {
        if (text.toString() == QLatin1String(word.text)) {
            *value = word.value;
            return true;
        }
    }
    return false;
}

const QString ProgressKey = QStringLiteral("progress");

// Without a configuration the result is null and any progress is left out, since it has no object
// to sit in.
QJsonValue configurationValue(const std::optional<DeviceConfiguration>& configuration,
    const std::optional<ConfigurationRecord::WriteProgress>& progress = std::nullopt)
{
    if (!configuration)
        return QJsonValue(QJsonValue::Null);
    QJsonObject object = ConfigurationJson::lToJson(*configuration);
    if (progress) {
        QJsonArray acknowledged;
        for (const QString& step : progress->acknowledged)
            acknowledged.append(step);
        object.insert(ProgressKey,
            QJsonObject { { "acknowledged", acknowledged }, { "step", progress->failedStep },
                { "command", progress->command }, { "answer", progress->answer },
                { "failure", wordFor(FailureWords, progress->failure) } });
    }
    return object;
}

// Null is a valid answer and leaves the optional empty. Anything else fills it, even on failure: a
// value that is no object gives a default configuration together with false.
bool readConfiguration(const QJsonValue& value, std::optional<DeviceConfiguration>* configuration)
{
    configuration->reset();
    if (value.isNull())
        return true;
    DeviceConfiguration read;
    const bool ok = value.isObject() && ConfigurationJson::lFromJson(value.toObject(), &read);
    *configuration = read;
    return ok;
}

// Takes the whole "after" value, as the progress is a member inside it. When that value is null,
// toObject() gives an empty object, so the progress is simply absent, which counts as a good read.
bool readProgress(const QJsonValue& after, std::optional<ConfigurationRecord::WriteProgress>* progress)
{
    progress->reset();
    const QJsonValue value = after.toObject().value(ProgressKey);
    if (value.isUndefined())
        return true;
    const QJsonObject object = value.toObject();
    ConfigurationRecord::WriteProgress read;
    bool ok = value.isObject() && object.value(QLatin1String("acknowledged")).isArray();
    for (const QJsonValue& step : object.value(QLatin1String("acknowledged")).toArray()) {
        ok = ok && step.isString();
        read.acknowledged.append(step.toString());
    }
    for (const char* key : { "step", "command", "answer" })
        ok = ok && object.value(QLatin1String(key)).isString();
    read.failedStep = object.value(QLatin1String("step")).toString();
    read.command = object.value(QLatin1String("command")).toString();
    read.answer = object.value(QLatin1String("answer")).toString();
    // The call stands left of && so that it still runs, and fills in the failure, when an earlier
    // member was bad.
    ok = valueFor(FailureWords, object.value(QLatin1String("failure")), &read.failure) && ok;
    *progress = read;
    return ok;
}

QJsonArray checksValue(const QVector<ConfigurationRecord::FieldCheck>& checks)
{
    QJsonArray array;
    for (const ConfigurationRecord::FieldCheck& check : checks) {
        QJsonObject object {
            { "field", check.field },
            { "wanted", check.wanted },
            { "found", check.found },
            { "matches", check.matches },
        };
        // Written just when false; readChecks takes a missing member as true, so the two sides
        // must stay in step.
        if (!check.checked)
            object.insert(QStringLiteral("checked"), false);
        array.append(object);
    }
    return array;
}

bool readChecks(const QJsonValue& value, QVector<ConfigurationRecord::FieldCheck>* checks)
{
    checks->clear();
    bool ok = value.isArray();
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonObject object = entry.toObject();
        const QJsonValue checked = object.value(QLatin1String("checked"));
        ok = ok && object.value(QLatin1String("field")).isString() && object.value(QLatin1String("wanted")).isString()
            && object.value(QLatin1String("found")).isString() && object.value(QLatin1String("matches")).isBool()
            && (checked.isUndefined() || checked.isBool());
        checks->append({ object.value(QLatin1String("field")).toString(),
            object.value(QLatin1String("wanted")).toString(), object.value(QLatin1String("found")).toString(),
            object.value(QLatin1String("matches")).toBool(), checked.toBool(true) });
    }
    return ok;
}

template <typename T> QJsonValue optionalValue(const std::optional<T>& value)
{
    return value ? QJsonValue(qint64(*value)) : QJsonValue(QJsonValue::Null);
}

// Null empties the optional and is a good read; a text or boolean empties it too but returns
// false.
template <typename T> bool readOptional(const QJsonValue& value, std::optional<T>* out)
{
    out->reset();
    if (value.isDouble())
        *out = T(value.toDouble());
    return value.isNull() || value.isDouble();
}
}

// Copies the identity out of a configuration, so the record names its logger even when before and
// after are both empty.
void ConfigurationRecord::lSetLogger(const DeviceConfiguration& configuration)
{
    serial = configuration.serialNumber;
    firmware = configuration.firmwareVersion;
    multiuse = configuration.multiuse;
}

// Keeps two flags and not the passwords themselves. Clearing a password gives set false and
// changed true; writing the same non-empty one again gives set true and changed false.
void ConfigurationRecord::lSetPasswords(const QString& previous, const QString& written)
{
    passwordSet = !written.isEmpty();
    passwordChanged = written != previous;
}

QJsonObject ConfigurationRecord::lToJson() const
{
    // With the computer clock as source, the server's name is written empty and its stratum and
    // offset as null, even if the fields hold values.
    const bool fromServer = timeSource == TimeSource::TimeServer;
    return QJsonObject {
        { "id", id },
        { "hash", hash },
        { "format", Format },
        { "uid", uid },
        { "station", station },
        { "sequence", sequence },
        { "previousHash", previousHash },
        { "time", lTimeText(time) },
        { "timeSource", lTimeSourceName(timeSource) },
        { "timeServer", fromServer ? timeServer : QString() },
        { "timeStratum", fromServer ? optionalValue(timeStratum) : QJsonValue(QJsonValue::Null) },
        { "clockOffsetMs", fromServer ? optionalValue(clockOffsetMs) : QJsonValue(QJsonValue::Null) },
        { "user", user },
        { "toolVersion", toolVersion },
        { "serial", serial },
        { "firmware", firmware },
        { "kind", multiuse ? QStringLiteral("multiuse") : QStringLiteral("single-use") },
        { "state", deviceState == UnknownState ? QJsonValue(QJsonValue::Null) : QJsonValue(deviceState) },
        { "before", configurationValue(before) },
        { "after", configurationValue(after, progress) },
        { "checks", checksValue(checks) },
        { "passwordSet", passwordSet },
        { "passwordChanged", passwordChanged },
        { "action", lActionName(action) },
        { "outcome", lOutcomeName(outcome) },
        { "message", message },
    };
}

bool ConfigurationRecord::lFromJson(const QJsonObject& object, ConfigurationRecord* record)
{
    ConfigurationRecord& r = *record;
    const auto text = [&object](const char* key) { return object.value(QLatin1String(key)).toString(); };
    const auto value = [&object](const char* key) { return object.value(QLatin1String(key)); };
    bool ok = value("format").toInt() == Format;
    for (const char* key : { "uid", "station", "previousHash", "time", "timeServer", "user", "toolVersion", "serial",
             "firmware", "message" })
        ok = ok && value(key).isString();
    ok = ok && value("sequence").isDouble();
    for (const char* key : { "passwordSet", "passwordChanged" })
        ok = ok && value(key).isBool();

    // The id and the hash are not tested: if missing, they read as 0 and an empty text without
    // spoiling the result.
    r.id = qint64(value("id").toDouble());
    r.hash = text("hash");
    r.uid = text("uid");
    r.station = text("station");
    r.sequence = qint64(value("sequence").toDouble());
    r.previousHash = text("previousHash");
    r.time = lTimeFrom(text("time"));
    // An unset time is written as an empty text, which fails here, so such a record does not read
    // back as complete.
    ok = ok && r.time.isValid();
    ok = valueFor(TimeSourceWords, value("timeSource"), &r.timeSource) && ok;
    r.timeServer = text("timeServer");
    ok = readOptional(value("timeStratum"), &r.timeStratum) && ok;
    ok = readOptional(value("clockOffsetMs"), &r.clockOffsetMs) && ok;
    r.user = text("user");
    r.toolVersion = text("toolVersion");
    r.serial = text("serial");
    r.firmware = text("firmware");
    r.multiuse = text("kind") == QLatin1String("multiuse");
    ok = ok && (r.multiuse || text("kind") == QLatin1String("single-use"));
    // Null stands for UnknownState. A text would convert to 0 unnoticed if the next line did not
    // test the type.
    r.deviceState = value("state").isNull() ? UnknownState : value("state").toInt();
    ok = ok && (value("state").isNull() || value("state").isDouble());
    ok = readConfiguration(value("before"), &r.before) && ok;
    ok = readConfiguration(value("after"), &r.after) && ok;
    ok = readProgress(value("after"), &r.progress) && ok;
    ok = readChecks(value("checks"), &r.checks) && ok;
    r.passwordSet = value("passwordSet").toBool();
    r.passwordChanged = value("passwordChanged").toBool();
    ok = valueFor(ActionWords, value("action"), &r.action) && ok;
    ok = valueFor(OutcomeWords, value("outcome"), &r.outcome) && ok;
    r.message = text("message");
    return ok;
}

QString ConfigurationRecord::lActionName(Action action)
{
    return wordFor(ActionWords, action);
}

QString ConfigurationRecord::lOutcomeName(Outcome outcome)
{
    return wordFor(OutcomeWords, outcome);
}

QString ConfigurationRecord::lFailureName(WriteProgress::Failure failure)
{
    return wordFor(FailureWords, failure);
}

QString ConfigurationRecord::lTimeSourceName(TimeSource source)
{
    return wordFor(TimeSourceWords, source);
}

// lWallClock writes the digits a time shows without regard to its zone, so the time is first moved
// to UTC: 14:30 at two hours east becomes 12:30:00.000 with a Z behind it.
QString ConfigurationRecord::lTimeText(const QDateTime& time)
{
    return time.isValid() ? ConfigurationJson::lWallClock(time.toUTC()).toString() + QLatin1Char('Z') : QString();
}

// A text without the Z is refused. With it cut off, the 24 characters written by lTimeText become
// the 23 that lWallClockFrom reads digit by digit, and the result is labelled UTC.
QDateTime ConfigurationRecord::lTimeFrom(const QString& text)
{
    if (!text.endsWith(QLatin1Char('Z')))
        return QDateTime();
    return ConfigurationJson::lWallClockFrom(text.chopped(1));
}

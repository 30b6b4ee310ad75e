/*
 * Executes framed logger commands on a SimulatedLogger and returns the answer text. A command is
 * matched to its CommandGrammar entry, which decides whether it is answered at all, then passes
 * the lock check and is split into prefix and argument. Queries only format model fields; setters
 * check the argument completely before they write, so an "err" leaves the model as it was. The
 * model is held by reference and can change between commands, so nothing read from it is kept
 * here.
 */
#include "SimulatedFirmware.h"

#include "CommandGrammar.h"

#include "device/DeviceConfiguration.h"

#include <QDateTime>
#include <functional>
#include <limits>

namespace {

const QByteArray kOk = "ok";
const QByteArray kError = "err";
const QByteArray kLocked = "locked";
const QByteArray kDenied = "denied";
constexpr qint64 kLatestTimestamp = std::numeric_limits<qint32>::max();
constexpr int kMaxPasswordLength = DeviceConfiguration::MaxPasswordLength;
constexpr int kMinInterval = DeviceConfiguration::MinIntervalSecs;
constexpr int kMaxInterval = DeviceConfiguration::MaxIntervalSecs;

QByteArray flag(bool on)
{
    return on ? "1" : "0";
}

// A number field holds nothing but its digits, with an optional leading "-":
// the firmware reads it character by character and refuses anything else.
bool parseNumber(const QByteArray& field, qint64 min, qint64 max, qint64* value)
{
    const int firstDigit = field.startsWith('-') ? 1 : 0;
    // Refuses an empty field and a lone "-". The limit of 18 characters keeps the number inside
    // qint64, so toLongLong() below cannot overflow.
    if (field.size() <= firstDigit || field.size() > 18) {
        return false;
    }
    // Needed because toLongLong() alone would also accept a leading "+" or surrounding blanks.
    for (int i = firstDigit; i < field.size(); ++i) {
        if (field.at(i) < '0' || field.at(i) > '9') {
            return false;
        }
    }
    const qint64 number = field.toLongLong();
    if (number < min || number > max) {
        return false;
    }
    *value = number;
    return true;
}

// Calls store only after the format and range checks have passed, so the lambdas in set() can
// narrow the value without checking it again.
QByteArray setNumber(const QByteArray& argument, qint64 min, qint64 max, const std::function<void(qint64)>& store)
{
    qint64 value = 0;
    if (!parseNumber(argument, min, max, &value)) {
        return kError;
    }
    store(value);
    return kOk;
}

} // namespace

// Keeps only a reference, so the model must outlive this object.
SimulatedFirmware::SimulatedFirmware(SimulatedLogger& model)
    : model(model)
{
}

bool SimulatedFirmware::lRecognises(const QByteArray& command) const
{
    const CommandGrammar::Entry* entry = CommandGrammar::find(command);
    if (!entry) {
        return false;
    }
    // Only entries with a length above 0 are compared, which makes a cut-short fixed-length
    // command count as unknown.
    if (entry->length > 0 && command.size() != entry->length) {
        return false;
    }
    return !entry->extended || model.isExtended();
}

bool SimulatedFirmware::lIsSetter(const QByteArray& command) const
{
    const CommandGrammar::Entry* entry = CommandGrammar::find(command);
    if (!entry)
        return false;
    const QByteArray prefix(entry->prefix);
    // The string serves as a set of one-byte query prefixes. "?" is in this one but not in the one
    // in lExecute(), which must send "?" to set() because it can clear the lock.
    return !(prefix.startsWith('G') || QByteArray("iemgnoxzl#?").contains(prefix));
}

std::optional<QByteArray> SimulatedFirmware::lExecute(const QByteArray& command)
{
    if (!lRecognises(command)) {
        return std::nullopt;
    }
    const CommandGrammar::Entry* entry = CommandGrammar::find(command);
    // Tested before the argument is looked at, so a malformed setter that is barred by the lock
    // gets "locked" and not "err".
    if (model.locked && model.isExtended() && !entry->answersWhileLocked) {
        return kLocked;
    }
    const QByteArray prefix(entry->prefix);
    const QByteArray argument = command.mid(prefix.size());
    const bool isQuery = prefix.startsWith('G') || QByteArray("iemgnoxzl#").contains(prefix);
    return isQuery ? query(prefix) : set(prefix, argument);
}

QByteArray SimulatedFirmware::query(const QByteArray& prefix) const
{
    if (prefix.size() == 2) {
        switch (prefix.at(1)) {
        case 't':
            return QByteArray::number(model.minTempMilli) + ',' + QByteArray::number(model.maxTempMilli);
        case 's':
            return QByteArray::number(model.samplingTime);
        case 'd':
            return QByteArray::number(model.startDelay);
        case 'l':
            return flag(model.buttonLock);
        case 'o':
            return QByteArray::number(model.policies);
        case 'z':
            return QByteArray::number(model.timeZoneOffset);
        case 'a':
            return QByteArray::number(model.startTimestamp);
        case 'p':
            return QByteArray::number(model.stopTimestamp);
        default:
            // The second byte is a slot digit here: "G3" gives '3' - '0' = 3. value() yields an
            // empty string if the list has been made shorter.
            return model.texts.value(prefix.at(1) - '0').toUtf8();
        }
    }
    switch (prefix.at(0)) {
    case 'i':
        return QStringList { model.deviceName, model.firmwareVersion, model.hardwareRevision }.join(',').toUtf8();
    case 'e':
        return model.serialNumber.toUtf8();
    case 'm':
        return flag(model.multiuse);
    case 'g':
        return QByteArray::number(model.clockSecs());
    case 'n':
        return kOk;
    case 'o':
        return QByteArray::number(model.oValues[0]) + ',' + QByteArray::number(model.oValues[1]) + ','
            + QByteArray::number(model.oValues[2]);
    case 'x':
        return QByteArray::number(model.state);
    case 'z':
        return QByteArray::number(model.lastReset);
    case 'l':
        return flag(model.lowBattery);
    default:
        return flag(model.locked);
    }
}

// The named "S" prefixes must stay ahead of the general startsWith('S') test, which takes the
// second byte as a text slot digit.
QByteArray SimulatedFirmware::set(const QByteArray& prefix, const QByteArray& argument)
{
    if (prefix == "St") {
        return setTempRange(argument);
    }
    if (prefix == "Ss") {
        return setNumber(argument, kMinInterval, kMaxInterval, [this](qint64 v) { model.samplingTime = int(v); });
    }
    if (prefix == "Sd") {
        return setNumber(argument, kMinInterval, kMaxInterval, [this](qint64 v) { model.startDelay = int(v); });
    }
    if (prefix == "Sl") {
        return setNumber(argument, 0, 1, [this](qint64 v) { model.buttonLock = v == 1; });
    }
    if (prefix == "So") {
        return setNumber(argument, 0, 0xFFFF, [this](qint64 v) { model.policies = quint16(v); });
    }
    if (prefix == "Sa") {
        return setNumber(argument, 0, kLatestTimestamp, [this](qint64 v) { model.startTimestamp = v; });
    }
    if (prefix == "Sp") {
        return setNumber(argument, 0, kLatestTimestamp, [this](qint64 v) { model.stopTimestamp = v; });
    }
    if (prefix == "Sz") {
        return setNumber(argument, -50400, 50400, [this](qint64 v) {
            // The reading moves by the change of zone alone: going from 3600 to 7200 adds 3600.
            // This needs the old zone, so it must come before the next line.
            model.clockOffsetSecs += v - model.timeZoneOffset;
            model.timeZoneOffset = int(v);
        });
    }
    if (prefix == "u") {
        return setNumber(argument, 0, kLatestTimestamp, [this](qint64 v) {
            // Solves clockSecs() for the offset: right after this the reading is v +
            // timeZoneOffset, and it advances with the system clock.
            model.clockOffsetSecs = v + model.timeZoneOffset - QDateTime::currentSecsSinceEpoch();
        });
    }
    if (prefix == "r") {
        return setNumber(argument, -127, 127, [this](qint64 v) { model.rValue = int(v); });
    }
    if (prefix.startsWith('S')) {
        return setText(prefix.at(1) - '0', argument);
    }
    if (prefix == "k") {
        return kOk;
    }
    if (prefix == "a") {
        return start();
    }
    return prefix == "?" ? unlock(argument) : setPassword(argument);
}

QByteArray SimulatedFirmware::setTempRange(const QByteArray& argument)
{
    const qint64 limit = 99999999;
    qint64 minimum = 0;
    qint64 maximum = 0;
    // The first 8 bytes are the minimum, the rest the maximum: "-002000000008000" splits into
    // -20000 and 8000. Both go into locals first, so a bad second half does not leave a new
    // minimum behind.
    if (!parseNumber(argument.left(8), -limit, limit, &minimum)
        || !parseNumber(argument.mid(8), -limit, limit, &maximum) || minimum >= maximum) {
        return kError;
    }
    model.minTempMilli = int(minimum);
    model.maxTempMilli = int(maximum);
    return kOk;
}

QByteArray SimulatedFirmware::setText(int slot, const QByteArray& argument)
{
    // The list may have been replaced by a shorter one; growing it keeps the index below in range.
    while (model.texts.size() <= slot) {
        model.texts.append(QString());
    }
    QString text = QString::fromUtf8(argument);
    while (text.endsWith(' ')) {
        text.chop(1);
    }
    model.texts[slot] = text;
    return kOk;
}

QByteArray SimulatedFirmware::start()
{
    // Tested before the general not-idle case, which would otherwise hide this more exact message.
    if (model.state == SimulatedLogger::kStateRecording) {
        return kError + " already recording";
    }
    if (model.state != SimulatedLogger::kStateIdle) {
        return kError + " not idle";
    }
    if (!(model.policies & 0x0002)) {
        return kError + " software START disabled";
    }
    model.state = SimulatedLogger::kStateRecording;
    return kOk;
}

QByteArray SimulatedFirmware::unlock(const QByteArray& argument)
{
    if (QString::fromUtf8(argument) != model.password) {
        return kDenied;
    }
    model.locked = false;
    return kOk;
}

QByteArray SimulatedFirmware::setPassword(const QByteArray& argument)
{
    const QString password = QString::fromUtf8(argument);
    // Counted after decoding, so the limit is in UTF-16 units and not in bytes: 30 two-byte UTF-8
    // letters still pass.
    if (password.size() > kMaxPasswordLength) {
        return kError;
    }
    model.password = password;
    return kOk;
}

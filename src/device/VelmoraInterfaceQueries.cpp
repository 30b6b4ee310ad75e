/*
 * Reads the logger's values one command at a time and keeps them in the device record. A typical
 * query sends its command through lSendCommand, parses replyBuffer, stores the result and copies
 * it to the caller's pointer if there is one. The queries differ in how strict they are: some
 * refuse a reply that is empty or no number, others take it as 0, as false or as an empty text.
 * The judgements at the end build on earlier queries: the firmware tests need lGetIdentity, and
 * lJudgeClock needs the clock set by lGetDeviceTime.
 */
#include "device/VelmoraInterface.h"

#include "common/LogText.h"
#include "time/TimeKeeper.h"

#include <QDebug>

#include <limits>

namespace {
constexpr int ReportTextSlots = 5;

// A bound as the logger sends it: thousandths of a degree, negative when a
// "-" appears anywhere in the field.
float parseTemperature(QString field)
{
    // "-2500" and "25-00" both give -2.5 degrees. A field that is no number gives 0, with no sign
    // of the failure here; SetupValueCheck::lIsTemperature makes the same conversion to tell the
    // two apart.
    const bool negative = field.contains(QLatin1Char('-'));
    field.remove(QLatin1Char('-'));
    const double value = field.toDouble() / 1000.0;
    return float(negative ? -value : value);
}

QDateTime utcFromSecs(qint64 seconds)
{
    // Only labels the logger's seconds as UTC; its zone offset is not applied.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}
}

bool VelmoraInterface::lGetIdentity(QString* name, QString* firmware, QString* hardware)
{
    if (!lSendCommand(QStringLiteral("i")))
        return false;
    const QStringList fields = replyBuffer.split(QLatin1Char(','));
    // Only a reply of exactly three fields touches the record and the outputs. With any other the
    // earlier values stand, and the result says no more than that the command went through.
    if (fields.size() == 3) {
        deviceName = fields.at(0);
        firmwareVersion = fields.at(1);
        hardwareRevision = fields.at(2);
        if (name)
            *name = deviceName;
        if (firmware)
            *firmware = firmwareVersion;
        if (hardware)
            *hardware = hardwareRevision;
    }
    return true;
}

bool VelmoraInterface::lGetSerialNumber(QString* serial)
{
    if (!lSendCommand(QStringLiteral("e")))
        return false;
    serialNumber = replyBuffer;
    if (serial)
        *serial = serialNumber;
    return true;
}

bool VelmoraInterface::lGetMultiuse(bool* isMultiuse)
{
    if (!lSendCommand(QStringLiteral("m")))
        return false;
    // Only the exact reply "1" means yes; any other text counts as single-use.
    multiuse = replyBuffer == QLatin1String("1");
    if (isMultiuse)
        *isMultiuse = multiuse;
    return true;
}

bool VelmoraInterface::lGetDeviceTime(QDateTime* time)
{
    if (!lSendCommand(QStringLiteral("g")) || replyBuffer.isEmpty())
        return false;
    // The logger keeps its clock as signed 32-bit seconds: a reply that is no
    // such number is no reading, never 1970.
    bool ok = false;
    const int seconds = replyBuffer.toInt(&ok);
    if (!ok) {
        qDebug().noquote() << QStringLiteral("TIMESTAMP unreadable: ") + LogText::escaped(replyBuffer);
        return false;
    }
    deviceTime = seconds;
    qDebug().noquote() << QStringLiteral("TIMESTAMP = ") + QString::number(deviceTime);
    const QDateTime clock = utcFromSecs(deviceTime);
    // Sets the clock that lDeviceClock() returns and lJudgeClock() measures against.
    deviceClock->lSetTime(clock);
    if (time)
        *time = clock;
    return true;
}

bool VelmoraInterface::lGetTempRange(float* min, float* max)
{
    if (!lSendCommand(QStringLiteral("Gt")))
        return false;
    const QStringList fields = replyBuffer.split(QLatin1Char(','));
    // Checked before anything is stored, so a broken reply leaves both earlier bounds in place.
    if (fields.size() != 2)
        return false;
    minTemperature = parseTemperature(fields.at(0));
    maxTemperature = parseTemperature(fields.at(1));
    if (min)
        *min = minTemperature;
    if (max)
        *max = maxTemperature;
    return true;
}

bool VelmoraInterface::lGetSamplingTime(int* seconds)
{
    if (!lSendCommand(QStringLiteral("Gs")) || replyBuffer.isEmpty())
        return false;
    // A reply that is no number becomes 0 and still counts as answered. SetupValueCheck::lIsNumber
    // applies the same toInt to the reply to recognise that case. The start delay below is read
    // the same way.
    samplingTime = replyBuffer.toInt();
    if (seconds)
        *seconds = samplingTime;
    return true;
}

bool VelmoraInterface::lGetStartDelay(int* seconds)
{
    if (!lSendCommand(QStringLiteral("Gd")) || replyBuffer.isEmpty())
        return false;
    startDelay = replyBuffer.toInt();
    if (seconds)
        *seconds = startDelay;
    return true;
}

bool VelmoraInterface::lGetButtonLock(bool* locked)
{
    if (!lSendCommand(QStringLiteral("Gl")))
        return false;
    buttonLock = replyBuffer == QLatin1String("1");
    if (locked)
        *locked = buttonLock;
    return true;
}

bool VelmoraInterface::lGetTextField(int index, QString* text)
{
    // Slots run from 0 to 4; for any other index nothing is sent.
    if (index < 0 || index >= ReportTextSlots)
        return false;
    if (!lSendCommand(QStringLiteral("G%1").arg(index)))
        return false;
    // An empty reply is accepted here, unlike in the numeric queries, because a slot may hold no
    // text.
    reportTexts[index] = replyBuffer;
    if (text)
        *text = replyBuffer;
    return true;
}

bool VelmoraInterface::lGetLastReset(bool* valid, QDateTime* time)
{
    int seconds = 0;
    if (!queryInteger(QStringLiteral("z"), &seconds))
        return false;
    // Zero or a negative number means there is no reset time to give: the call still succeeds,
    // valid becomes false and time is left untouched.
    const bool isValid = seconds > 0;
    if (valid)
        *valid = isValid;
    if (isValid && time)
        *time = utcFromSecs(seconds);
    return true;
}

bool VelmoraInterface::lGetLowBattery(bool* low)
{
    if (!lSendCommand(QStringLiteral("l")) || replyBuffer.isEmpty())
        return false;
    if (low)
        *low = replyBuffer == QLatin1String("1");
    return true;
}

bool VelmoraInterface::lGetDeviceState(int* state)
{
    if (!lSendCommand(QStringLiteral("x")))
        return false;
    bool ok = false;
    const int value = replyBuffer.toInt(&ok);
    // The one code that stands for a state not read cannot be a reply.
    if (!ok || value == DeviceState::NotRead)
        return false;
    if (state)
        *state = value;
    return true;
}

bool VelmoraInterface::lGetPolicies(int* value)
{
    bool ok = lSendCommand(QStringLiteral("Go")) && !replyBuffer.isEmpty();
    // The same flag takes in the conversion, so a failed command, an empty reply and a reply that
    // is no number all end in the check below.
    policies = ok ? replyBuffer.toInt(&ok) : 0;
    // The word is sixteen bits wide; anything else would be written back with
    // other bits than the logger holds.
    if (!ok || policies < 0 || policies > 0xFFFF) {
        // Clears the word of an earlier read or one out of range, such as 65536, so that
        // lPolicies() does not hand it on after a failure.
        policies = 0;
        return false;
    }
    if (value)
        *value = policies;
    qDebug().noquote() << QStringLiteral("Velmora current policies: ") + QString::number(policies);
    return true;
}

bool VelmoraInterface::lGetLockState(bool* locked)
{
    int value = 0;
    if (!queryInteger(QStringLiteral("#"), &value))
        return false;
    // Any number other than 0 means locked. A reply that is no number has already failed above, so
    // it is not mistaken for unlocked.
    const bool isLocked = value != 0;
    qDebug().noquote() << QStringLiteral("Device is ")
            + (isLocked ? QStringLiteral("locked.") : QStringLiteral("unlocked."));
    if (locked)
        *locked = isLocked;
    return true;
}

bool VelmoraInterface::lGetStartTimestamp(bool* set, QDateTime* date)
{
    return queryTimestamp(QStringLiteral("Ga"), "Got STA timestamp: ", set, date);
}

bool VelmoraInterface::lGetStopTimestamp(bool* set, QDateTime* date)
{
    return queryTimestamp(QStringLiteral("Gp"), "Got STO timestamp: ", set, date);
}

bool VelmoraInterface::queryTimestamp(const QString& command, const char* logText, bool* set, QDateTime* date)
{
    int seconds = 0;
    if (!queryInteger(command, &seconds))
        return false;
    // 0 stands for no date set. That is a successful answer, but date keeps what the caller had in
    // it, so set must be looked at first.
    if (seconds == 0) {
        if (set)
            *set = false;
        return true;
    }
    const QDateTime value = utcFromSecs(seconds);
    qDebug().noquote() << QLatin1String(logText) + QString::number(seconds);
    qDebug().noquote() << QStringLiteral("Setting QDateTime: ") + value.toString(Qt::ISODate) + QStringLiteral(" (")
            + QString::number(value.toSecsSinceEpoch()) + QStringLiteral(")");
    if (set)
        *set = true;
    if (date)
        *date = value;
    return true;
}

bool VelmoraInterface::lGetTimeZoneOffset(int* seconds)
{
    const bool replied = lSendCommand(QStringLiteral("Gz"));
    qDebug().noquote() << QStringLiteral("Got timezone offset: ") + LogText::escaped(replyBuffer);
    // A minus anywhere in the reply makes the offset negative: "-3600" and "3600-" both give
    // -3600. It is cut out of replyBuffer itself, so lReplyBuffer() shows the offset without its
    // sign afterwards.
    const int sign = replyBuffer.contains(QLatin1Char('-')) ? -1 : 1;
    replyBuffer.remove(QLatin1Char('-'));
    bool ok = false;
    const int value = replyBuffer.toInt(&ok);
    // An unreadable reply puts the record back to 0, so the offset of an earlier read does not
    // linger.
    timeZoneOffset = ok ? sign * value : 0;
    if (!replied || !ok)
        return false;
    qDebug().noquote() << QStringLiteral("Understood timezone offset: ") + QString::number(timeZoneOffset);
    if (seconds)
        *seconds = timeZoneOffset;
    return true;
}

bool VelmoraInterface::lPing()
{
    return sendSetter(QStringLiteral("n"));
}

bool VelmoraInterface::lCheckIdentity()
{
    return lSendCommand(QStringLiteral("i")) && lReplyIdentifiesLogger();
}

bool VelmoraInterface::lGetOValues(int* first, int* second, int* third)
{
    if (!lSendCommand(QStringLiteral("o")))
        return false;
    const QStringList fields = replyBuffer.split(QLatin1Char(','));
    if (fields.size() != 3)
        return false;
    // Collected here first, so that an unreadable third field does not leave the caller with two
    // new values and one old one.
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = fields.at(i).toInt(&ok);
        if (!ok)
            return false;
    }
    if (first)
        *first = values[0];
    if (second)
        *second = values[1];
    if (third)
        *third = values[2];
    return true;
}

// Writes straight through value, which must not be null. A reply that is no number stores 0 and
// returns false; without a reply nothing is stored. The callers pass a local variable, so their
// own outputs change only after a success.
bool VelmoraInterface::queryInteger(const QString& command, int* value)
{
    if (!lSendCommand(command) || replyBuffer.isEmpty())
        return false;
    bool ok = false;
    *value = replyBuffer.toInt(&ok);
    return ok;
}

int VelmoraInterface::lGetFirmwareNumber() const
{
    return DeviceConfiguration::lFirmwareNumber(firmwareVersion);
}

bool VelmoraInterface::lIsExtendedFirmware() const
{
    // Judged by the version in the record, so lGetIdentity must have read it before; the logger is
    // not asked here.
    return DeviceConfiguration::lIsExtendedFirmware(firmwareVersion);
}

VelmoraInterface::ClockJudgement VelmoraInterface::lJudgeClock(const QDateTime& reference)
{
    // Asks afresh and updates multiuse, which the next test reads.
    if (!lGetMultiuse())
        return ClockJudgement::NotAnswered;
    if (multiuse)
        return ClockJudgement::Plausible;
    const qint64 drift = reference.secsTo(deviceClock->lTime());
    // The sign is dropped, so a clock ahead is judged like one behind. The limit is 48 hours and
    // belongs to the plausible side: 172800 seconds pass, 172801 do not.
    return qAbs(drift) <= PlausibleClockDriftSecs ? ClockJudgement::Plausible : ClockJudgement::Implausible;
}

#include "device/VelmoraInterface.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {
constexpr int MinIntervalSecs = DeviceConfiguration::MinIntervalSecs;
constexpr int MaxIntervalSecs = DeviceConfiguration::MaxIntervalSecs;
constexpr int SendRLimit = 127;
constexpr double RangeTolerance = 1e-4;
constexpr int TemperatureWidth = 8;
constexpr int ZoneOffsetWidth = 8;
constexpr int SecondsWidth = 10;
constexpr int MaxTextSlot = 9; // the slot is one digit

// printf-style decimal with the sign first and zeros after it: -20000 at
// width 8 becomes "-0020000", as the logger expects.
QString padded(qint64 value, int width)
{
    return QString::asprintf("%0*lld", width, static_cast<long long>(value));
}

// The logger reads its commands by position: a number wider than its field
// would push the rest of the command along and be read as another value.
bool fitsField(qint64 value, int width)
{
    return QString::number(value).size() <= width;
}

// The logger keeps its times as seconds since 1970 in ten digits. A time it
// cannot hold (before 1970, or past the signed 32-bit range) is refused rather
// than sent wrapped around or with a sign, which would set a wrong date.
bool wireSeconds(qint64 value)
{
    return value >= 0 && value <= std::numeric_limits<qint32>::max();
}

bool wireSeconds(const QDateTime& time, qint32* seconds)
{
    if (!time.isValid() || !wireSeconds(time.toSecsSinceEpoch()))
        return false;
    *seconds = qint32(time.toSecsSinceEpoch());
    return true;
}

bool isValidInterval(int seconds)
{
    return seconds >= MinIntervalSecs && seconds <= MaxIntervalSecs;
}
}

bool VelmoraInterface::lTemperatureThousandths(float degrees, qint64* thousandths)
{
    const double value = double(degrees) * 1000.0;
    if (!std::isfinite(value) || qAbs(value) >= 1e9)
        return false;
    *thousandths = qint64(value);
    return fitsField(*thousandths, TemperatureWidth);
}

bool VelmoraInterface::sendSetter(const QString& command, int waitMs)
{
    return lSendCommand(command, waitMs) && replyBuffer == QLatin1String("ok");
}

bool VelmoraInterface::lSetTempRange(float min, float max)
{
    // Compared with a small tolerance: a range of exactly one degree held in
    // floats (-0.1 to 0.9) may come out a hair narrower, and it must be sent.
    // Negated, so that a bound that is no number is refused as well.
    if (!(double(max) - double(min) >= 1.0 - RangeTolerance))
        return false;
    // Truncated, not rounded: 2.35 held as a float just below it is 2349.
    qint64 minimum = 0;
    qint64 maximum = 0;
    if (!lTemperatureThousandths(min, &minimum) || !lTemperatureThousandths(max, &maximum))
        return false;
    return sendSetter(QStringLiteral("St") + padded(minimum, TemperatureWidth) + padded(maximum, TemperatureWidth));
}

bool VelmoraInterface::lSetSamplingTime(int seconds)
{
    if (!isValidInterval(seconds))
        return false;
    return sendSetter(QStringLiteral("Ss") + padded(seconds, 8));
}

bool VelmoraInterface::lSetStartDelay(int seconds)
{
    if (!isValidInterval(seconds))
        return false;
    return sendSetter(QStringLiteral("Sd") + padded(seconds, 8));
}

bool VelmoraInterface::lSetButtonLock(bool on)
{
    return sendSetter(on ? QStringLiteral("Sl1") : QStringLiteral("Sl0"));
}

bool VelmoraInterface::lSetTextField(int index, const QString& text, int width)
{
    if (index < 0 || index > MaxTextSlot)
        return false;
    QString command = QStringLiteral("S") + QString::number(index) + text;
    if (width > 0)
        command = command.leftJustified(width, QLatin1Char(' '));
    return sendSetter(command);
}

bool VelmoraInterface::lSendK()
{
    return sendSetter(QStringLiteral("k"));
}

bool VelmoraInterface::lStartLogger()
{
    // The logger needs longer to switch into recording than to answer a query.
    return sendSetter(QStringLiteral("a"), StartWindows * replyWindowMs);
}

bool VelmoraInterface::lSendR(int value)
{
    return sendSetter(QStringLiteral("r") + padded(qBound(-SendRLimit, value, SendRLimit), 4));
}

bool VelmoraInterface::lSetPolicies(int value)
{
    // A wider value (from a damaged preset, say) would be cut into other
    // policies than the user chose.
    if (value < 0 || value > DeviceConfiguration::MaxPolicies)
        return false;
    qDebug().noquote() << QStringLiteral("Writing policies: ") + QString::number(value);
    return sendSetter(QStringLiteral("So") + padded(value, 6));
}

QString VelmoraInterface::truncatedPassword(const QString& password)
{
    if (password.size() <= MaxPasswordLength)
        return password;
    qDebug() << "Truncating password!";
    return password.left(MaxPasswordLength);
}

bool VelmoraInterface::lUnlock(const QString& password, bool* accepted)
{
    if (!lSendCommand(QStringLiteral("?") + truncatedPassword(password)) || replyBuffer.isEmpty())
        return false;
    if (accepted)
        *accepted = replyBuffer == QLatin1String("ok");
    return true;
}

bool VelmoraInterface::lSetPassword(const QString& password)
{
    return sendSetter(QStringLiteral("!") + truncatedPassword(password));
}

bool VelmoraInterface::lSetStartTimestamp(bool enabled, const QDateTime& date)
{
    return setTimestamp("Sa", "Setting STA timestamp: ", enabled, date);
}

bool VelmoraInterface::lSetStopTimestamp(bool enabled, const QDateTime& date)
{
    return setTimestamp("Sp", "Setting STO timestamp: ", enabled, date);
}

bool VelmoraInterface::setTimestamp(const char* prefix, const char* logText, bool enabled, const QDateTime& date)
{
    qint32 seconds = 0;
    if (enabled && !wireSeconds(date, &seconds))
        return false;
    qDebug().noquote() << QLatin1String(logText) + QString::number(seconds);
    return sendSetter(QLatin1String(prefix) + padded(seconds, SecondsWidth));
}

bool VelmoraInterface::lSetClock(const QDateTime& time)
{
    qint32 seconds = 0;
    if (!wireSeconds(time, &seconds))
        return false;
    qDebug().noquote() << QStringLiteral("Setting time to ") + QString::number(seconds);
    return sendSetter(QStringLiteral("u") + padded(seconds, SecondsWidth));
}

bool VelmoraInterface::lSetClockSecs(qint64 seconds)
{
    if (!wireSeconds(seconds))
        return false;
    return sendSetter(QStringLiteral("u") + padded(seconds, SecondsWidth));
}

bool VelmoraInterface::lSetClockText(const QString& date, const QString& time)
{
    const QDateTime local(QDate::fromString(date, QStringLiteral("d/M/yyyy")),
        QTime::fromString(time, QStringLiteral("H:m:s")), Qt::LocalTime);
    return lSetClock(local);
}

bool VelmoraInterface::lSetTimeZoneOffset(int seconds)
{
    if (!fitsField(seconds, ZoneOffsetWidth))
        return false;
    const QString command = QStringLiteral("Sz") + padded(seconds, ZoneOffsetWidth);
    qDebug().noquote() << QStringLiteral("Writing timezone offset: ") + command;
    return sendSetter(command);
}

/*
 * Puts each setup value of a read through the panel's rounding and clamping and lists those that a
 * write would not send back unchanged. lCheck takes the record together with the replies that were
 * no number. Intervals are compared directly in seconds, while temperatures go through the link's
 * own conversion to thousandths, so the comparison is made on what would really be sent. The two
 * reply tests convert text as the link's queries do and must change together with them.
 */
#include "device/SetupValueCheck.h"

#include "device/VelmoraInterface.h"

#include <QtGlobal>

#include <cmath>

namespace {
constexpr int SecondsPerMinute = 60;
constexpr double HundredthsPerDegree = 100.0;

// Whether writing the bound shown sends the thousandths the logger holds: the
// 2.349 degrees read back after writing 2.35 (held as a float just below it,
// and truncated on the wire) are what that write sends again.
bool writesBack(float held, double shown)
{
    qint64 sent = 0;
    if (!VelmoraInterface::lTemperatureThousandths(float(shown), &sent))
        return false;
    // Rounded, not truncated: 2.349 as a float times 1000 is about 2348.99998, which has to count
    // as 2349.
    return sent == std::llround(double(held) * 1000.0);
}
}

int SetupValueCheck::lShownSeconds(int seconds)
{
    // The division drops started minutes before the clamp: 90 seconds show as 60, 30 seconds as 0
    // minutes and so as 60, and 58000 seconds as 960 minutes, 57600.
    return qBound(MinMinutes, seconds / SecondsPerMinute, MaxMinutes) * SecondsPerMinute;
}

double SetupValueCheck::lShownTemperature(float degrees, Value bound)
{
    const bool minimum = bound == Value::MinTemperature;
    const double rounded = std::round(double(degrees) * HundredthsPerDegree) / HundredthsPerDegree;
    return qBound(minimum ? LowestMinimum : LowestMaximum, rounded, minimum ? HighestMinimum : HighestMaximum);
}

bool SetupValueCheck::lIsNumber(const QString& reply)
{
    bool ok = false;
    reply.toInt(&ok);
    return ok;
}

bool SetupValueCheck::lIsTemperature(const QString& field)
{
    QString digits = field;
    digits.remove(QLatin1Char('-'));
    bool ok = false;
    digits.toDouble(&ok);
    return ok;
}

QList<SetupValueCheck::Finding> SetupValueCheck::lCheck(const DeviceConfiguration& read, const Answers& unreadable)
{
    QList<Finding> findings;
    const auto check = [&](Value value, double held, double shown, bool exact) {
        const auto answer = unreadable.constFind(value);
        // Asked first, because an unreadable temperature is held as 0, which shows as 0.00 and
        // would otherwise pass as exact.
        if (answer != unreadable.constEnd())
            findings.append({ value, true, *answer, held, shown });
        else if (!exact)
            findings.append({ value, false, QString(), held, shown });
    };
    const int sampling = lShownSeconds(read.samplingTime);
    check(Value::SamplingTime, read.samplingTime, sampling, sampling == read.samplingTime);
    const int delay = lShownSeconds(read.startDelay);
    check(Value::StartDelay, read.startDelay, delay, delay == read.startDelay);
    const double minimum = lShownTemperature(read.minTemperature, Value::MinTemperature);
    check(Value::MinTemperature, double(read.minTemperature), minimum, writesBack(read.minTemperature, minimum));
    const double maximum = lShownTemperature(read.maxTemperature, Value::MaxTemperature);
    check(Value::MaxTemperature, double(read.maxTemperature), maximum, writesBack(read.maxTemperature, maximum));
    return findings;
}

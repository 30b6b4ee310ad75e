#include "device/SetupValueCheck.h"

#include <QtGlobal>

#include <cmath>

namespace {
constexpr int SecondsPerMinute = 60;
constexpr double HundredthsPerDegree = 100.0;
// Temperatures come in thousandths: two that differ at all differ by at least this much.
constexpr double SameTemperature = 0.0005;
}

int SetupValueCheck::lShownSeconds(int seconds)
{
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
    check(Value::MinTemperature, double(read.minTemperature), minimum,
        std::abs(minimum - double(read.minTemperature)) < SameTemperature);
    const double maximum = lShownTemperature(read.maxTemperature, Value::MaxTemperature);
    check(Value::MaxTemperature, double(read.maxTemperature), maximum,
        std::abs(maximum - double(read.maxTemperature)) < SameTemperature);
    return findings;
}

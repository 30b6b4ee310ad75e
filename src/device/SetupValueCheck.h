#pragma once

#include "device/DeviceConfiguration.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The setup values of a read that the tool cannot write back as the logger
// holds them. The setup panel, and so the write, knows whole minutes from 1
// to 960 and hundredths of a degree within its ranges; any other value is
// shown rounded or clamped, and a reply that was no number is held as 0.
// A value is held only when writing what the panel shows would send something
// other than what the logger holds (a bound the tool itself wrote reads back
// as the thousandths it sent, and is sent so again); such a write would
// silently replace it, so these values are named to the user.
class SetupValueCheck
{
    Q_GADGET

public:
    enum class Value
    {
        SamplingTime,
        StartDelay,
        MinTemperature,
        MaxTemperature,
    };
    Q_ENUM(Value)

    // The logger's interval limits in the panel's whole minutes: 1 to 960.
    static constexpr int MinMinutes = DeviceConfiguration::MinIntervalSecs / 60;
    static constexpr int MaxMinutes = DeviceConfiguration::MaxIntervalSecs / 60;
    static constexpr int TemperatureDecimals = 2;
    static constexpr double LowestMinimum = -30.0;
    static constexpr double HighestMinimum = 79.0;
    static constexpr double LowestMaximum = -29.0;
    static constexpr double HighestMaximum = 80.0;

    struct Finding
    {
        Value value = Value::SamplingTime;
        bool unreadable = false; // the reply was no number
        QString answer; // the reply as it came, for an unreadable value
        double held = 0.0; // what the record holds: seconds, or degrees Celsius
        double shown = 0.0; // what the panel shows and a write sends back
    };
    // The replies that were no number, by the value they were to give.
    using Answers = QMap<Value, QString>;

    static QList<Finding> lCheck(const DeviceConfiguration& read, const Answers& unreadable);

    // What the panel makes of a value: whole minutes within its range, or a
    // temperature rounded to hundredths within the range of its bound.
    static int lShownSeconds(int seconds);
    static double lShownTemperature(float degrees, Value bound);

    // Whether a reply converts as the link converts it: an integer, or a
    // temperature bound, whose "-" may stand anywhere.
    static bool lIsNumber(const QString& reply);
    static bool lIsTemperature(const QString& field);
};

#pragma once

#include <QDateTime>

#include <functional>

// Where the time service reads the computer's clock, in milliseconds since the
// Unix epoch. Everything takes the computer's own clock; a test gives another
// function to run "now" in a year it cannot set the computer's clock to.
using ClockFunction = std::function<qint64()>;

inline qint64 systemClockMSecs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

#include "time/TimeKeeper.h"

namespace {
constexpr int TickMs = 1000;
}

TimeKeeper::TimeKeeper(const QDateTime& start, QObject* parent)
    : QObject(parent)
{
    // A coarse timer may fire up to 5 % early, which would show the previous
    // second for a whole tick.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(TickMs);
    connect(&timer, &QTimer::timeout, this, &TimeKeeper::plUpdate);
    lSetTime(start);
}

TimeKeeper::TimeKeeper(QObject* parent)
    : TimeKeeper(QDateTime::currentDateTime(), parent)
{
}

void TimeKeeper::lSetTime(const QDateTime& time)
{
    storedTime = time;
    offsetMs = time.toMSecsSinceEpoch() - clock();
    timer.start(TickMs);
}

QDateTime TimeKeeper::lTime() const
{
    return storedTime;
}

QDateTime TimeKeeper::lTimeUtc() const
{
    return storedTime.toTimeSpec(Qt::UTC);
}

void TimeKeeper::lSetRunning(bool run)
{
    if (run)
        timer.start(TickMs);
    else
        timer.stop();
}

bool TimeKeeper::lIsRunning() const
{
    return timer.isActive();
}

void TimeKeeper::lSetClock(const ClockFunction& newClock)
{
    offsetMs = storedTime.toMSecsSinceEpoch() - newClock();
    clock = newClock;
}

void TimeKeeper::plUpdate()
{
    // The stored value is refreshed from the computer's clock rather than
    // incremented, so a stop, a slow tick or a clock change never lets it drift.
    storedTime = QDateTime::fromMSecsSinceEpoch(clock() + offsetMs);
    emit sUpdate(storedTime);
}

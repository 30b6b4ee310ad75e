#pragma once

#include "time/ClockFunction.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

// A running clock that is not the computer's clock: set once to some instant
// (an NTP answer, the logger's clock) and then carried forward with the
// computer's clock at a fixed offset, announcing its value once a second.
class TimeKeeper : public QObject
{
    Q_OBJECT

public:
    explicit TimeKeeper(const QDateTime& start, QObject* parent = nullptr);
    explicit TimeKeeper(QObject* parent = nullptr);

    void lSetTime(const QDateTime& time);
    QDateTime lTime() const;
    QDateTime lTimeUtc() const;
    void lSetRunning(bool run);
    bool lIsRunning() const;
    // Reads the computer's clock through `clock` from now on; the instant the
    // keeper shows is kept.
    void lSetClock(const ClockFunction& clock);

signals:
    void sUpdate(const QDateTime& time);

private slots:
    void plUpdate();

private:
    QTimer timer;
    QDateTime storedTime;
    qint64 offsetMs = 0;
    ClockFunction clock = systemClockMSecs;
};

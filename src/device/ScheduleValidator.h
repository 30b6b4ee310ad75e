#pragma once

#include <QDateTime>
#include <QObject>

// Judges a logger's automatic START and STOP dates before they are written.
// The dates are device wall-clock times labelled UTC: the real moment is the
// date minus the logger's zone offset. A date the logger would reach before it
// is even unplugged and on its way is refused.
class ScheduleValidator
{
    Q_GADGET

public:
    enum class Verdict
    {
        Valid,
        StartTooSoon, // START alone, less than MinStartLeadSecs from now
        StopTooSoon, // STOP alone, less than MinStopLeadSecs from now
        StopTooCloseToStart, // both, STOP less than MinStartStopGapSecs after START
    };
    Q_ENUM(Verdict)

    static constexpr int MinStartLeadSecs = 600;
    static constexpr int MinStopLeadSecs = 1200;
    static constexpr int MinStartStopGapSecs = 600;

    // nowUtc: the real current time; tests give a fixed one.
    static Verdict lCheck(bool startEnabled, const QDateTime& start, bool stopEnabled, const QDateTime& stop,
        int zoneOffsetSecs, const QDateTime& nowUtc = QDateTime::currentDateTimeUtc());
};

#include "device/ScheduleValidator.h"

ScheduleValidator::Verdict ScheduleValidator::lCheck(bool startEnabled, const QDateTime& start, bool stopEnabled,
    const QDateTime& stop, int zoneOffsetSecs, const QDateTime& nowUtc)
{
    // With both dates set only their distance counts: a START in the past
    // simply means the logger starts at once.
    if (startEnabled && stopEnabled)
        return start.secsTo(stop) < MinStartStopGapSecs ? Verdict::StopTooCloseToStart : Verdict::Valid;
    if (startEnabled && nowUtc.secsTo(start.addSecs(-zoneOffsetSecs)) < MinStartLeadSecs)
        return Verdict::StartTooSoon;
    if (stopEnabled && nowUtc.secsTo(stop.addSecs(-zoneOffsetSecs)) < MinStopLeadSecs)
        return Verdict::StopTooSoon;
    return Verdict::Valid;
}

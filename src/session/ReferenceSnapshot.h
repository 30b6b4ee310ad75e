#pragma once

#include "time/ClockFunction.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Where a reference time came from, for the configuration records: a time
// server (the host asked, or the pool's hosts) with the stratum of its answer
// and the computer clock's measured offset, or the computer's own clock.
struct ReferenceSource
{
    bool fromServer = false;
    QString server; // empty for the computer clock
    std::optional<int> stratum;
    std::optional<qint64> offsetMs; // reference minus the computer's clock
};

// The reference time as a plain value that any thread can carry: the offset
// of the reference from the computer's clock, and its source. "Now" by the
// reference is the computer's clock plus the offset, so a snapshot taken once
// keeps giving the reference carried forward, without the time manager (which
// lives on its own thread) being asked again.
struct ReferenceSnapshot
{
    ReferenceSource source;
    qint64 offsetMs = 0;

    QDateTime lNow(const ClockFunction& clock) const
    {
        return QDateTime::fromMSecsSinceEpoch(clock() + offsetMs, Qt::UTC);
    }

    // Whether a write sets the logger's clock (and an extended logger's zone):
    // only by a time server's answer, the last query's or one adopted before
    // and carried forward when a later query failed, which is also the time
    // its records are kept by. The computer's own clock is no better than the
    // logger's, so with it the logger keeps its clock and zone.
    bool lSetsClock() const { return source.fromServer; }
};

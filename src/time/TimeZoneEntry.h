#pragma once

#include <QString>

// One row of the fixed zone table. A default-constructed entry is the empty
// entry, the answer of a lookup that matched nothing: callers test status for -1.
struct TimeZoneEntry
{
    QString name;
    // Seconds east of UTC: the zone's wall clock minus UTC.
    int offset = 0;
    int status = -1;
};

#pragma once

#include <QDateTime>
#include <QString>

// Which records a history query returns. Empty or invalid members select
// everything; the others must all match.
struct RecordFilter
{
    QString serial; // exactly this logger
    QString station;
    QString uid;
    QDateTime since; // from this moment on, inclusive
    QDateTime until; // before this moment
    int limit = 0; // at most this many, 0 for no limit
    bool newestFirst = false; // otherwise oldest first
    int offset = 0; // after skipping this many, for a history read page by page
    qint64 id = 0; // the record with this id in its database, 0 for any
};

/*
 * Turns the findings into sentences for the user and sums them up into one verdict. The verdict
 * asks for more than intact chains: an error or a database problem is enough to deny it. The
 * descriptions draw on the same three sources, with the general troubles ahead of the stations.
 */
#include "records/ChainReport.h"

namespace {
// The form of arg() that fills several places in one pass takes strings, so numbers are converted
// first.
QString number(qint64 value)
{
    return QString::number(value);
}
}

// The texts take every value in one pass, so that a station's name holding
// "%1" cannot take the place of another value.
QString ChainReport::lDescription() const
{
    switch (finding) {
    case Finding::Intact:
        return tr("The %1 records of station %2 are intact.").arg(number(recordCount), station);
    case Finding::Changed:
        return tr("Record %1 (number %2 of station %3) was changed after it was written.")
            .arg(number(recordId), number(sequence), station);
    case Finding::Removed:
        // A gap of one place, such as 6 to 6, gets the singular sentence.
        if (missingFirst == missingLast)
            return tr("Record number %1 of station %2 was removed; it stood before record %3.")
                .arg(number(missingFirst), station, number(recordId));
        return tr("Records number %1 to %2 of station %3 were removed; they stood before record %4.")
            .arg(number(missingFirst), number(missingLast), station, number(recordId));
    case Finding::Inserted:
        return tr("Record %1 (number %2 of station %3) was inserted: it is not part of the chain.")
            .arg(number(recordId), number(sequence), station);
    case Finding::Unlinked:
        return tr("Record %1 of station %2 does not follow record %3: one of them was changed or inserted.")
            .arg(number(recordId), station, number(previousRecordId));
    case Finding::Unreadable:
        return tr("The records of station %1 could not be read: %2").arg(station, error);
    }
    // Reached just for a value outside the enumeration, as each finding returns above.
    return QString();
}

bool RecordVerification::lIsIntact() const
{
    if (!error.isEmpty() || !databaseProblems.isEmpty())
        return false;
    for (const ChainReport& chain : chains) {
        if (!chain.lIsIntact())
            return false;
    }
    return true;
}

QStringList RecordVerification::lDescriptions() const
{
    QStringList lines;
    if (!error.isEmpty())
        lines.append(error);
    lines.append(databaseProblems);
    // Intact chains get a line as well, so a non-empty list is no sign of damage.
    for (const ChainReport& chain : chains)
        lines.append(chain.lDescription());
    return lines;
}

#include "records/ChainCheck.h"

ChainCheck::ChainCheck(const QString& station)
    : station(station)
{
}

void ChainCheck::lAdd(const RecordRow& row)
{
    links.append(linkOf(row));
}

ChainReport ChainCheck::lReport() const
{
    for (int i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        const qint64 expectedSequence = i == 0 ? 1 : links[i - 1].sequence + 1;
        const QString expectedPrevious = i == 0 ? QString() : links[i - 1].hash;
        if (!link.contentMatches || link.sequence != expectedSequence || link.previousHash != expectedPrevious)
            return finding(i);
    }
    ChainReport report;
    report.station = station;
    report.recordCount = links.size();
    report.headHash = links.isEmpty() ? QString() : links.last().hash;
    return report;
}

ChainCheck::Link ChainCheck::linkOf(const RecordRow& row)
{
    return Link { row.id, row.lSequence(), row.lPreviousHash(), row.hash, row.lComputedHash() == row.hash };
}

ChainReport ChainCheck::finding(int index) const
{
    using Finding = ChainReport::Finding;
    const Link& link = links[index];
    if (index == 0) {
        if (!link.contentMatches)
            return named(Finding::Changed, link);
        if (link.sequence > 1) {
            ChainReport report = named(Finding::Removed, link);
            report.missingFirst = 1;
            report.missingLast = link.sequence - 1;
            return report;
        }
        // A first record that names a predecessor was never the first.
        return named(Finding::Inserted, link);
    }

    const Link& previous = links[index - 1];
    const QString beforePrevious = index >= 2 ? links[index - 2].hash : QString();
    // This record links past the one before it: that one does not belong.
    if (link.previousHash == beforePrevious)
        return named(Finding::Inserted, previous);
    if (!link.contentMatches)
        return named(Finding::Changed, link);
    if (link.sequence <= previous.sequence)
        return named(Finding::Inserted, link);
    if (link.sequence > previous.sequence + 1) {
        ChainReport report = named(Finding::Removed, link);
        report.missingFirst = previous.sequence + 1;
        report.missingLast = link.sequence - 1;
        return report;
    }

    // Content and place are right, the link is not. The next record tells which
    // of the two is out of place.
    if (index + 1 < links.size()) {
        const Link& next = links[index + 1];
        if (next.previousHash == previous.hash)
            return named(Finding::Inserted, link);
        // The previous record was rewritten with a new hash; this one still
        // holds its old hash.
        if (next.previousHash == link.hash)
            return named(Finding::Changed, previous);
    }
    ChainReport report = named(Finding::Unlinked, link);
    report.previousRecordId = previous.id;
    return report;
}

ChainReport ChainCheck::named(ChainReport::Finding finding, const Link& link) const
{
    ChainReport report;
    report.station = station;
    report.recordCount = links.size();
    report.finding = finding;
    report.recordId = link.id;
    report.sequence = link.sequence;
    return report;
}

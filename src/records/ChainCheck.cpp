/*
 * Walks a station's records in order and names the first place where the chain breaks. A row that
 * does not fit is not judged at once: the next row is awaited, because its previous hash can show
 * which of two neighbours is out of place. Once that finding is made it stands, and later rows are
 * merely counted. The report can be asked for at any point, and a break in the newest row is then
 * judged without a successor.
 */
#include "records/ChainCheck.h"

ChainCheck::ChainCheck(const QString& station)
    : station(station)
{
}

void ChainCheck::lAdd(const RecordRow& row)
{
    ++count;
    if (decided)
        return;
    recent.append(linkOf(row));
    // Four links are enough: judging the second-last one looks two back and one ahead, at indexes
    // 0 to 3.
    if (recent.size() > KeptLinks) {
        recent.removeFirst();
        ++firstRecentIndex;
    }
    if (waitsForNext) {
        decided = finding(recent.size() - 2, &recent.last());
        return;
    }
    waitsForNext = !fitsAfterPrevious();
}

ChainReport ChainCheck::lReport() const
{
    ChainReport report;
    if (decided)
        report = *decided;
    else if (waitsForNext)
        report = finding(recent.size() - 1, nullptr);
    report.station = station;
    report.recordCount = count;
    // An empty chain counts as intact and has no head hash.
    if (!decided && !waitsForNext)
        report.headHash = recent.isEmpty() ? QString() : recent.last().hash;
    return report;
}

ChainCheck::Link ChainCheck::linkOf(const RecordRow& row)
{
    return Link { row.id, row.lSequence(), row.lPreviousHash(), row.hash, row.lComputedHash() == row.hash };
}

bool ChainCheck::fitsAfterPrevious() const
{
    const Link& link = recent.last();
    const bool first = count == 1;
    // A first record must have place 1 and hold no previous hash; after a record at place 7, the
    // next must have place 8 and hold that record's hash.
    const qint64 expectedSequence = first ? 1 : recent.at(recent.size() - 2).sequence + 1;
    const QString expectedPrevious = first ? QString() : recent.at(recent.size() - 2).hash;
    return link.contentMatches && link.sequence == expectedSequence && link.previousHash == expectedPrevious;
}

ChainReport ChainCheck::finding(int index, const Link* next) const
{
    using Finding = ChainReport::Finding;
    const Link& link = recent.at(index);
    // Counts from the start of the chain, so a link that merely leads the kept ones is not taken
    // for the first record.
    if (firstRecentIndex + index == 0) {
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

    const Link& previous = recent.at(index - 1);
    // For the second record this text is empty, so a second record without a previous hash marks
    // the first one as inserted.
    const bool hasBeforePrevious = firstRecentIndex + index >= 2;
    const QString beforePrevious = hasBeforePrevious ? recent.at(index - 2).hash : QString();
    // This record links past the one before it: that one does not belong.
    if (link.previousHash == beforePrevious)
        return named(Finding::Inserted, previous);
    if (!link.contentMatches)
        return named(Finding::Changed, link);
    if (link.sequence <= previous.sequence)
        return named(Finding::Inserted, link);
    // Place 5 followed by place 8 gives 6 to 7 as missing.
    if (link.sequence > previous.sequence + 1) {
        ChainReport report = named(Finding::Removed, link);
        report.missingFirst = previous.sequence + 1;
        report.missingLast = link.sequence - 1;
        return report;
    }

    // Content and place are right, the link is not. The next record tells which
    // of the two is out of place.
    if (next) {
        if (next->previousHash == previous.hash)
            return named(Finding::Inserted, link);
        // The previous record was rewritten with a new hash; this one still
        // holds its old hash.
        if (next->previousHash == link.hash)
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
    report.finding = finding;
    report.recordId = link.id;
    report.sequence = link.sequence;
    return report;
}

#pragma once

#include "records/ChainReport.h"
#include "records/RecordRow.h"

#include <QByteArray>
#include <QVector>

#include <optional>

// Checks one station's chain: every record's content against its hash, and
// every record's link (its place and the previous hash it holds) against the
// record before it. Rows are added one by one in chain order, each checked
// while it is at hand. Only the last few links are kept, which is all a
// finding needs (the record before the one that breaks the chain, the one
// before that, and the one after it), so a history of any length is checked
// in the same memory.
class ChainCheck
{
public:
    explicit ChainCheck(const QString& station);

    void lAdd(const RecordRow& row);
    ChainReport lReport() const;

private:
    struct Link
    {
        qint64 id = 0;
        qint64 sequence = 0;
        QString previousHash;
        QString hash;
        bool contentMatches = false;
    };
    static constexpr int KeptLinks = 4;

    static Link linkOf(const RecordRow& row);
    bool fitsAfterPrevious() const;
    // The finding at the link that does not fit after the one before it;
    // next is the link after it, if any.
    ChainReport finding(int index, const Link* next) const;
    ChainReport named(ChainReport::Finding finding, const Link& link) const;

    const QString station;
    QVector<Link> recent; // the last links added, at most KeptLinks
    qint64 count = 0; // links added
    qint64 firstRecentIndex = 0; // the place in the chain of recent.first()
    bool waitsForNext = false; // the last link broke the chain; the next one tells how
    std::optional<ChainReport> decided;
};

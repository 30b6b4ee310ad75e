#pragma once

#include "records/ChainReport.h"
#include "records/RecordRow.h"

#include <QByteArray>
#include <QVector>

// Checks one station's chain: every record's content against its hash, and
// every record's link (its place and the previous hash it holds) against the
// record before it. Rows are added one by one in chain order, each checked
// while it is at hand; only their links are kept.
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
    static Link linkOf(const RecordRow& row);
    // The finding at links[index], which does not fit after links[index - 1].
    ChainReport finding(int index) const;
    ChainReport named(ChainReport::Finding finding, const Link& link) const;

    const QString station;
    QVector<Link> links;
};

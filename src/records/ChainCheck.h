#pragma once

#include "ChainReport.h"
#include "RecordRow.h"

#include <QByteArray>
#include <QVector>

// Checks one station's chain: every record's content against its hash, and
// every record's link (its place and the previous hash it holds) against the
// record before it. Rows are added in chain order, in as many batches as the
// caller likes; the hashes of a batch are computed in parallel.
class ChainCheck
{
public:
    explicit ChainCheck(const QString& station);

    void lAdd(const QVector<RecordRow>& rows);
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

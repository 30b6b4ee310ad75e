#pragma once

#include <QByteArray>
#include <QtGlobal>

// Forged store files (version 2.0) whose payload inflates far beyond what a
// configuration or preset holds, for the tests and the benchmark. The payload
// is deflated data of one repeated letter behind a chosen size claim; it is
// enciphered as it stands and then flagged as compressed, since the flags are
// not covered by the CRC. The checksum line is valid cipher text of another
// text, so only the payload's size can stop a load before the checksum does.
class StoreBomb
{
public:
    // Inflates to inflatedSize bytes.
    static QByteArray lFile(quint32 claim, qint64 inflatedSize);
    // Inflates to as much as a file of at most fileSize bytes can carry
    // (deflate packs about 1030 bytes into one).
    static QByteArray lFileOfSize(quint32 claim, int fileSize);

private:
    static QByteArray deflated(quint32 claim, qint64 inflatedSize);
    static QByteArray file(const QByteArray& compressed);
};

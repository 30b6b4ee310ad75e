#pragma once

#include "time/NtpPacket.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QSharedDataPointer>

class NtpReplyPrivate;

// One NTP reply as it arrived: the raw header (with the optional key identifier
// and digest) and the local time at which it was read. Fields are decoded on
// demand. Copies share one record.
class NtpReply
{
public:
    NtpReply();
    // Keeps the first NtpPacket::PacketSize bytes of packet; missing bytes read as zero.
    NtpReply(const QByteArray& packet, const QDateTime& destinationTime);
    NtpReply(const NtpReply& other);
    NtpReply& operator=(const NtpReply& other);
    ~NtpReply();

    int leapIndicator() const;
    int versionNumber() const;
    int mode() const;
    int stratum() const;
    double pollInterval() const;
    double precision() const;
    // The four bytes naming the server's source, as one big-endian word: an
    // address or a short ASCII code, the kiss code when the stratum is 0.
    quint32 referenceId() const;

    QDateTime referenceTime() const;
    QDateTime originTime() const;
    QDateTime receiveTime() const;
    QDateTime transmitTime() const;
    QDateTime destinationTime() const;

    // Raw 64-bit timestamps (seconds in the high word, fraction in the low
    // word), for exact comparison with what a request carried.
    quint64 originTimestamp() const;
    quint64 transmitTimestamp() const;

    qint64 roundTripDelay() const;
    qint64 localClockOffset() const;

    bool isNull() const;
    QByteArray packet() const;

    // Milliseconds since the Unix epoch of a raw timestamp. The 32-bit seconds
    // wrap every 136 years (first on 2036-02-07 06:28:16 UTC), so they are
    // read in the era that puts them nearest the day this tool was built:
    // within 68 years of it either way. Zero, the unset timestamp, stays
    // 1900-01-01.
    static qint64 toMSecsSinceEpoch(quint64 timestamp);
    // The same, nearest another day than the build date, in seconds since the Unix epoch.
    static qint64 toMSecsSinceEpoch(quint64 timestamp, qint64 nearSecsSinceEpoch);
    // The raw timestamp of a moment, its seconds taken modulo an era and its
    // fraction truncated to whole milliseconds. The one moment that would come out as zero is
    // sent a fraction later, as zero means "unset".
    static quint64 fromMSecsSinceEpoch(qint64 msecs);

private:
    quint64 timestampAt(int offset) const;
    QDateTime dateTimeAt(int offset) const;

    QSharedDataPointer<NtpReplyPrivate> d;
};

Q_DECLARE_METATYPE(NtpReply)

#pragma once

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
    // The header plus the 4-byte key identifier and the 16-byte digest.
    static constexpr int PacketSize = 68;
    static constexpr int HeaderSize = 48;

    NtpReply();
    // Keeps the first PacketSize bytes of packet; missing bytes read as zero.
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

    // Milliseconds since the Unix epoch of a raw timestamp, read as era 0.
    static qint64 toMSecsSinceEpoch(quint64 timestamp);
    // The raw timestamp of a moment, its fraction truncated to whole milliseconds.
    static quint64 fromMSecsSinceEpoch(qint64 msecs);

private:
    quint64 timestampAt(int offset) const;
    QDateTime dateTimeAt(int offset) const;

    QSharedDataPointer<NtpReplyPrivate> d;
};

Q_DECLARE_METATYPE(NtpReply)

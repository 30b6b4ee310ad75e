/*
 * Holds a received packet as raw bytes plus its arrival time, and works out fields from those
 * bytes at each call. The timestamp getters go through one big-endian read and one conversion from
 * NTP's wrapping seconds to Unix milliseconds, on which the delay and offset also rest. The
 * reverse conversion makes stamps for sending. Nothing changes a record after its constructor has
 * filled it, so copies can share it.
 */
#include "time/NtpReply.h"

#include "time/BuildDate.h"

#include <QSharedData>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>

namespace {
// Seconds from 1900-01-01, where NTP counts from, to 1970-01-01.
constexpr qint64 NtpToUnixMs = 2208988800LL * 1000;
constexpr qint64 FractionUnit = qint64(1) << 32;
// Seconds from 1900-01-01 to 1970-01-01.
constexpr qint64 NtpToUnixSecs = NtpToUnixMs / 1000;
// Seconds of one NTP era, 136 years, and half of it.
constexpr qint64 EraSeconds = qint64(1) << 32;
constexpr qint64 HalfEraSeconds = EraSeconds / 2;

// Floor division, for days before 1900 as well.
qint64 floorDiv(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    // C++ division rounds towards zero: -1 / 4294967296 gives 0, where the era before, -1, is
    // needed.
    return (dividend % divisor != 0 && (dividend < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}
}

using namespace NtpPacket;

class NtpReplyPrivate : public QSharedData
{
public:
    std::array<uchar, NtpPacket::PacketSize> packet {};
    QDateTime destinationTime;
};

NtpReply::NtpReply()
    : d(new NtpReplyPrivate)
{
}

NtpReply::NtpReply(const QByteArray& packet, const QDateTime& destinationTime)
    : d(new NtpReplyPrivate)
{
    const int size = qMin(packet.size(), PacketSize);
    std::memcpy(d->packet.data(), packet.constData(), size_t(size));
    d->destinationTime = destinationTime;
}

// Defaulted here, where NtpReplyPrivate is complete; the shared pointer needs the full type to
// copy or delete it.
NtpReply::NtpReply(const NtpReply& other) = default;
NtpReply& NtpReply::operator=(const NtpReply& other) = default;
NtpReply::~NtpReply() = default;

int NtpReply::leapIndicator() const
{
    // A flags byte of 0x24 gives leap 0, version 4 and mode 4.
    return (d->packet[FlagsOffset] >> 6) & 0x3;
}

int NtpReply::versionNumber() const
{
    return (d->packet[FlagsOffset] >> 3) & 0x7;
}

int NtpReply::mode() const
{
    return d->packet[FlagsOffset] & 0x7;
}

int NtpReply::stratum() const
{
    return d->packet[StratumOffset];
}

double NtpReply::pollInterval() const
{
    return std::ldexp(1.0, qint8(d->packet[PollOffset]));
}

double NtpReply::precision() const
{
    // The exponent is signed: byte 0xEC is -20, about a microsecond. Read as unsigned it would be
    // 2 to the power 236.
    return std::ldexp(1.0, qint8(d->packet[PrecisionOffset]));
}

quint32 NtpReply::referenceId() const
{
    return qFromBigEndian<quint32>(d->packet.data() + ReferenceIdOffset);
}

QDateTime NtpReply::referenceTime() const
{
    return dateTimeAt(ReferenceOffset);
}

QDateTime NtpReply::originTime() const
{
    return dateTimeAt(OriginOffset);
}

QDateTime NtpReply::receiveTime() const
{
    return dateTimeAt(ReceiveOffset);
}

QDateTime NtpReply::transmitTime() const
{
    return dateTimeAt(TransmitOffset);
}

QDateTime NtpReply::destinationTime() const
{
    return d->destinationTime;
}

quint64 NtpReply::originTimestamp() const
{
    return timestampAt(OriginOffset);
}

quint64 NtpReply::transmitTimestamp() const
{
    return timestampAt(TransmitOffset);
}

qint64 NtpReply::roundTripDelay() const
{
    const QDateTime t1 = originTime();
    const QDateTime t2 = receiveTime();
    const QDateTime t3 = transmitTime();
    const QDateTime t4 = destinationTime();
    // Time away minus the server's holding time. With t1 = 0, t2 = 110, t3 = 120 and t4 = 40 ms,
    // that is 40 - 10 = 30.
    return t1.msecsTo(t4) - t2.msecsTo(t3);
}

qint64 NtpReply::localClockOffset() const
{
    const QDateTime t1 = originTime();
    const QDateTime t2 = receiveTime();
    const QDateTime t3 = transmitTime();
    const QDateTime t4 = destinationTime();
    // Positive when the server is ahead. The same four times give (110 + 80) / 2 = 95; halving
    // assumes equal travel both ways.
    return (t1.msecsTo(t2) + t4.msecsTo(t3)) / 2;
}

bool NtpReply::isNull() const
{
    // Only the arrival time decides, whatever the packet bytes hold.
    return d->destinationTime.isNull();
}

QByteArray NtpReply::packet() const
{
    return QByteArray(reinterpret_cast<const char*>(d->packet.data()), PacketSize);
}

qint64 NtpReply::toMSecsSinceEpoch(quint64 timestamp)
{
    return toMSecsSinceEpoch(timestamp, velmoraBuildDateSecs);
}

// A fixed split of the seconds (top bit set: 1900's era, clear: the next)
// would read every time after 2104 as the 1970s; the era nearest a date
// moves on with the builds.
qint64 NtpReply::toMSecsSinceEpoch(quint64 timestamp, qint64 nearSecsSinceEpoch)
{
    const qint64 rawSeconds = qint64(timestamp >> 32);
    const qint64 fraction = qint64(timestamp & 0xFFFFFFFFu);
    qint64 seconds = rawSeconds;
    if (timestamp != 0) {
        const qint64 near = nearSecsSinceEpoch + NtpToUnixSecs;
        // Adds whole eras. With near at 3900000000, raw second 10 gives floorDiv(6047483638,
        // 4294967296) = 1 and lands in 2036, while raw 3900000000 gives 0 and stays.
        seconds += floorDiv(near - rawSeconds + HalfEraSeconds, EraSeconds) * EraSeconds;
    }
    return seconds * 1000 + fraction * 1000 / FractionUnit - NtpToUnixMs;
}

quint64 NtpReply::fromMSecsSinceEpoch(qint64 msecs)
{
    const qint64 sinceNtpEpoch = msecs + NtpToUnixMs;
    const qint64 seconds = sinceNtpEpoch / 1000;
    const qint64 fraction = (sinceNtpEpoch % 1000) * FractionUnit / 1000;
    // The low 32 bits of the seconds are the seconds of either era.
    const quint64 timestamp = (quint64(quint32(seconds)) << 32) | quint32(fraction);
    // A stamp of 1 still decodes to the same millisecond, since its fraction truncates to 0.
    return timestamp != 0 ? timestamp : 1;
}

quint64 NtpReply::timestampAt(int offset) const
{
    // The offset is not checked: eight bytes from it must lie within the packet.
    return qFromBigEndian<quint64>(d->packet.data() + offset);
}

QDateTime NtpReply::dateTimeAt(int offset) const
{
    return QDateTime::fromMSecsSinceEpoch(toMSecsSinceEpoch(timestampAt(offset)));
}

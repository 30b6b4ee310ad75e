#include "storage/StoreCipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtDebug>

#define ZLIB_CONST
#include <zlib.h>

namespace {
constexpr char FormatVersion = 3;
constexpr int HeaderSize = 2;
constexpr int Crc16Size = 2;
constexpr int Sha1Size = 20;
constexpr int CompressionLevel = 9;

enum Flag : quint8
{
    FlagCompressed = 0x01,
    FlagCrc16 = 0x02,
    FlagSha1 = 0x04
};

constexpr int SizeClaimBytes = 4;
// Leaves room for the one byte beyond the limit and for QByteArray's header.
constexpr int MaxPlainSizeLimit = 1 << 30;

qint64 sizeClaim(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    return (qint64(bytes[0]) << 24) | (qint64(bytes[1]) << 16) | (qint64(bytes[2]) << 8) | bytes[3];
}

using DecryptStatus = StoreCipher::DecryptStatus;

// Undoes qCompress (a 4-byte big-endian size claim, then a zlib stream), never
// producing more than limit bytes. qUncompress cannot be given a limit: it
// allocates whatever the claim says and keeps doubling its buffer past a claim
// that lies, so a file of a megabyte could make it allocate gigabytes. Like
// qUncompress, it takes the claim as a first guess only and ignores what
// follows the end of the zlib stream.
QByteArray inflateBounded(const QByteArray& data, int limit, DecryptStatus* status)
{
    *status = DecryptStatus::DataCorrupted;
    if (data.size() <= SizeClaimBytes)
        return {};
    const qint64 claim = sizeClaim(data);
    if (claim > limit) {
        *status = DecryptStatus::TooLarge;
        return {};
    }

    z_stream stream {};
    stream.next_in = reinterpret_cast<const Bytef*>(data.constData() + SizeClaimBytes);
    stream.avail_in = uInt(data.size() - SizeClaimBytes);
    if (inflateInit(&stream) != Z_OK)
        return {};
    // One byte beyond the limit tells a stream that fits from one that does not.
    const int capacity = limit + 1;
    QByteArray plain(int(qBound<qint64>(1, claim, capacity)), Qt::Uninitialized);
    int produced = 0;
    int result = Z_OK;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(plain.data() + produced);
        stream.avail_out = uInt(plain.size() - produced);
        result = inflate(&stream, Z_NO_FLUSH);
        produced = plain.size() - int(stream.avail_out);
        if (result != Z_OK || stream.avail_out > 0 || plain.size() == capacity)
            break;
        plain.resize(int(qMin<qint64>(qint64(plain.size()) * 2, capacity)));
    }
    inflateEnd(&stream);
    if (produced > limit) {
        *status = DecryptStatus::TooLarge;
        return {};
    }
    if (result != Z_STREAM_END)
        return {};
    plain.truncate(produced);
    *status = DecryptStatus::Ok;
    return plain;
}

quint16 crc16(const QByteArray& data)
{
    return qChecksum(data.constData(), uint(data.size()), Qt::ChecksumIso3309);
}

QByteArray sha1(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

quint16 bigEndian16(const QByteArray& data)
{
    return quint16((quint8(data.at(0)) << 8) | quint8(data.at(1)));
}
}

StoreCipher::StoreCipher(quint64 key)
{
    for (std::size_t i = 0; i < keyBytes.size(); ++i)
        keyBytes[i] = char((key >> (8 * i)) & 0xFF);
}

void StoreCipher::lSetCompression(Compression mode)
{
    compression = mode;
}

StoreCipher::Compression StoreCipher::lCompression() const
{
    return compression;
}

void StoreCipher::lSetIntegrity(Integrity mode)
{
    integrity = mode;
}

StoreCipher::Integrity StoreCipher::lIntegrity() const
{
    return integrity;
}

void StoreCipher::lSetMaxPlainSize(int bytes)
{
    maxPlainSize = qBound(0, bytes, MaxPlainSizeLimit);
}

int StoreCipher::lMaxPlainSize() const
{
    return maxPlainSize;
}

QByteArray StoreCipher::lEncryptBytes(QByteArray plain) const
{
    quint8 flags = 0;
    if (compression != Compression::Never) {
        QByteArray compressed = qCompress(plain, CompressionLevel);
        if (compression == Compression::Always || compressed.size() < plain.size()) {
            plain = std::move(compressed);
            flags |= FlagCompressed;
        }
    }
    if (integrity == Integrity::Crc16)
        flags |= FlagCrc16;
    else if (integrity == Integrity::Sha1)
        flags |= FlagSha1;

    // The random byte goes first so that every enciphered byte depends on it
    // and the same text never enciphers to the same bytes twice.
    QByteArray body(1, char(QRandomGenerator::global()->bounded(256)));
    body += integrityData(plain);
    body += plain;
    chain(body);

    QByteArray cypher;
    cypher.reserve(HeaderSize + body.size());
    cypher += FormatVersion;
    cypher += char(flags);
    cypher += body;
    return cypher;
}

QByteArray StoreCipher::lDecryptBytes(QByteArray cypher, DecryptStatus* status) const
{
    DecryptStatus ignored = DecryptStatus::Ok;
    DecryptStatus& outcome = status ? *status : ignored;
    outcome = DecryptStatus::Malformed;
    if (cypher.size() < HeaderSize + 1)
        return {};
    if (cypher.at(0) != FormatVersion) {
        qWarning("Invalid version or not a cyphertext.");
        return {};
    }
    const quint8 flags = quint8(cypher.at(1));
    // In place: the body is the bulk of the bytes and needs no second copy.
    QByteArray data = std::move(cypher);
    data.remove(0, HeaderSize);
    unchain(data);
    data.remove(0, 1);

    outcome = DecryptStatus::IntegrityMismatch;
    if (flags & FlagCrc16) {
        if (data.size() < Crc16Size)
            return {};
        const quint16 stored = bigEndian16(data);
        data.remove(0, Crc16Size);
        if (stored != crc16(data))
            return {};
    } else if (flags & FlagSha1) {
        if (data.size() < Sha1Size)
            return {};
        const QByteArray stored = data.left(Sha1Size);
        data.remove(0, Sha1Size);
        if (stored != sha1(data))
            return {};
    }
    if (flags & FlagCompressed)
        return inflateBounded(data, maxPlainSize, &outcome);
    if (data.size() > maxPlainSize) {
        outcome = DecryptStatus::TooLarge;
        return {};
    }
    outcome = DecryptStatus::Ok;
    return data;
}

QString StoreCipher::lEncryptText(const QString& text) const
{
    return QString::fromLatin1(lEncryptBytes(text.toUtf8()).toBase64());
}

QString StoreCipher::lDecryptText(const QString& text, DecryptStatus* status) const
{
    const QByteArray plain = lDecryptBytes(QByteArray::fromBase64(text.toLatin1()), status);
    // With an explicit size, so that a NUL character inside the text survives.
    return QString::fromUtf8(plain.constData(), plain.size());
}

QByteArray StoreCipher::integrityData(const QByteArray& data) const
{
    switch (integrity) {
    case Integrity::Crc16: {
        const quint16 crc = crc16(data);
        QByteArray bytes;
        bytes += char(crc >> 8);
        bytes += char(crc & 0xFF);
        return bytes;
    }
    case Integrity::Sha1:
        return sha1(data);
    case Integrity::None:
        break;
    }
    return {};
}

void StoreCipher::chain(QByteArray& body) const
{
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(body.at(i) ^ keyBytes[std::size_t(i) % keyBytes.size()] ^ last);
        last = body.at(i);
    }
}

void StoreCipher::unchain(QByteArray& body) const
{
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char enciphered = body.at(i);
        body[i] = char(enciphered ^ keyBytes[std::size_t(i) % keyBytes.size()] ^ last);
        last = enciphered;
    }
}

#include "StoreCipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtDebug>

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


// qCompress puts the expected size in front of the data and qUncompress
// allocates it before inflating. zlib never expands by more than about 1032
// to 1, so a larger claim comes from a damaged file and must not cost
// gigabytes of memory before it is rejected.
constexpr qint64 MaxInflateRatio = 1032;

bool isPlausibleCompressedSize(const QByteArray& data)
{
    if (data.size() < 4)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 claimed = (qint64(bytes[0]) << 24) | (qint64(bytes[1]) << 16) | (qint64(bytes[2]) << 8) | bytes[3];
    return claimed <= (qint64(data.size()) - 4) * MaxInflateRatio + 64;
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

QByteArray StoreCipher::lDecryptBytes(QByteArray cypher) const
{
    if (cypher.size() < HeaderSize + 1)
        return {};
    if (cypher.at(0) != FormatVersion) {
        qWarning("Invalid version or not a cyphertext.");
        return {};
    }
    const quint8 flags = quint8(cypher.at(1));
    QByteArray data = cypher.mid(HeaderSize);
    unchain(data);
    data.remove(0, 1);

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
    if (flags & FlagCompressed) {
        if (!isPlausibleCompressedSize(data))
            return {};
        data = qUncompress(data);
    }
    return data;
}

QString StoreCipher::lEncryptText(const QString& text) const
{
    return QString::fromLatin1(lEncryptBytes(text.toUtf8()).toBase64());
}

QString StoreCipher::lDecryptText(const QString& text) const
{
    const QByteArray plain = lDecryptBytes(QByteArray::fromBase64(text.toLatin1()));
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

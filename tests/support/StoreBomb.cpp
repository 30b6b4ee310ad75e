#include "StoreBomb.h"

#include "storage/StoreCipher.h"
#include "storage/StoreKey.h"

#include <zlib.h>

namespace {
constexpr int ChunkSize = 1 << 20;
// Base64 of the enciphered payload: cipher header, random byte and CRC-16
// around the compressed data, then 4 characters for every 3 bytes.
constexpr int CipherOverhead = 2 + 1 + 2;
}

QByteArray StoreBomb::lFile(quint32 claim, qint64 inflatedSize)
{
    return file(deflated(claim, inflatedSize));
}

// Deflate keeps a block of output to itself until the block ends, so the
// inflated size is chosen from the ratio a sample packs to, not by watching
// the output grow.
QByteArray StoreBomb::lFileOfSize(quint32 claim, int fileSize)
{
    const int otherLines = int(file(QByteArray()).size());
    const int budget = (fileSize - otherLines) / 4 * 3 - CipherOverhead - 1024;
    constexpr qint64 Sample = 64 << 20;
    const double ratio = double(Sample) / double(deflated(claim, Sample).size() - 4);
    return file(deflated(claim, qint64(budget * ratio)));
}

// Run-length deflate of one letter is fast and packs as tightly as level 9 does.
QByteArray StoreBomb::deflated(quint32 claim, qint64 inflatedSize)
{
    QByteArray compressed(4, '\0');
    for (int i = 0; i < 4; ++i)
        compressed[i] = char(claim >> (24 - 8 * i));
    z_stream stream {};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK)
        return {};
    QByteArray chunk(ChunkSize, 'a');
    QByteArray out(64 * 1024, Qt::Uninitialized);
    qint64 fed = 0;
    int flush = Z_NO_FLUSH;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (flush == Z_NO_FLUSH && fed >= inflatedSize)
            flush = Z_FINISH;
        const qint64 feed = flush == Z_FINISH ? 0 : qMin<qint64>(ChunkSize, inflatedSize - fed);
        stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_in = uInt(feed);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            result = deflate(&stream, flush);
            compressed.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        fed += feed;
    }
    deflateEnd(&stream);
    return compressed;
}

QByteArray StoreBomb::file(const QByteArray& compressed)
{
    StoreCipher cipher(velmoraStoreKey);
    cipher.lSetCompression(StoreCipher::Compression::Never);
    QByteArray payload = cipher.lEncryptBytes(compressed);
    payload[1] = char(payload.at(1) | 0x01);
    return "2.0\n" + payload.toBase64() + '\n' + cipher.lEncryptText(QStringLiteral("checksum")).toLatin1();
}

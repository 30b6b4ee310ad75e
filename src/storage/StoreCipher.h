#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Turns the content lines of the key-value files into printable text and back,
// so that a configuration or a preset is not readable at a glance and a line
// damaged by accident is noticed. It is a keyed XOR chain with optional zlib
// compression and a CRC-16: scrambling, not a cipher. The key is built into
// every copy of the program, so it keeps nothing from someone who has the
// program, and anyone can forge a file that passes the CRC. Its byte format is
// shared by every build that was given the same 64-bit key, so it must not change.
class StoreCipher
{
public:
    enum class Compression
    {
        WhenSmaller,
        Always,
        Never
    };

    enum class Integrity
    {
        Crc16,
        Sha1,
        None
    };

    // Why lDecryptBytes gave nothing.
    enum class DecryptStatus
    {
        Ok,
        Malformed, // too short, or not this format's version byte
        IntegrityMismatch,
        DataCorrupted, // the compressed data does not inflate
        TooLarge // the plain data would exceed lMaxPlainSize()
    };

    // Deciphering never returns more bytes than this, however much the data
    // claims or inflates to.
    static constexpr int DefaultMaxPlainSize = 16 * 1024 * 1024;

    explicit StoreCipher(quint64 key);

    void lSetCompression(Compression mode);
    Compression lCompression() const;
    void lSetIntegrity(Integrity mode);
    Integrity lIntegrity() const;
    void lSetMaxPlainSize(int bytes);
    int lMaxPlainSize() const;

    QByteArray lEncryptBytes(QByteArray plain) const;
    // Empty on any failure; status, when given, says which.
    QByteArray lDecryptBytes(QByteArray cypher, DecryptStatus* status = nullptr) const;
    QString lEncryptText(const QString& text) const;
    QString lDecryptText(const QString& text, DecryptStatus* status = nullptr) const;

private:
    QByteArray integrityData(const QByteArray& data) const;
    void chain(QByteArray& body) const;
    void unchain(QByteArray& body) const;

    std::array<char, 8> keyBytes {};
    Compression compression = Compression::WhenSmaller;
    Integrity integrity = Integrity::Crc16;
    int maxPlainSize = DefaultMaxPlainSize;
};

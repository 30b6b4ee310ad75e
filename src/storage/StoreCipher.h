#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Turns the content lines of the key-value files into printable text and back,
// so that a configuration or a preset (which holds the logger's password) is
// neither readable nor editable as plain text and a damaged line is noticed.
// It is a keyed XOR chain with optional zlib compression and a CRC-16, not a
// cipher in the cryptographic sense; its byte format is shared by every build
// that was given the same 64-bit key, so it must not change.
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

    explicit StoreCipher(quint64 key);

    void lSetCompression(Compression mode);
    Compression lCompression() const;
    void lSetIntegrity(Integrity mode);
    Integrity lIntegrity() const;

    QByteArray lEncryptBytes(QByteArray plain) const;
    QByteArray lDecryptBytes(QByteArray cypher) const;
    QString lEncryptText(const QString& text) const;
    QString lDecryptText(const QString& text) const;

private:
    QByteArray integrityData(const QByteArray& data) const;
    void chain(QByteArray& body) const;
    void unchain(QByteArray& body) const;

    std::array<char, 8> keyBytes {};
    Compression compression = Compression::WhenSmaller;
    Integrity integrity = Integrity::Crc16;
};

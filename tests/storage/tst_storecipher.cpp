/*
 * Tests StoreCipher from the outside: what it enciphers must come back unchanged, and damaged,
 * foreign or oversized input must come back empty, with a matching status where the test asks for
 * one. The tests rest on one byte layout: a version byte of 3 and a flags byte in clear, then a
 * body of a random byte, the integrity data and the data. Table functions supply rows that the
 * test of the same name fetches column by column. Tests that need damage encipher good data first
 * and then alter single bytes, so the change made is the one reason for a rejection. Each test
 * builds its own ciphers, so no state passes between them.
 */
#include "storage/StoreCipher.h"

#include <QtTest>

// QTest stores table columns as QVariant, so an enum used in addColumn and QFETCH has to be a
// registered metatype.
Q_DECLARE_METATYPE(StoreCipher::Compression)
Q_DECLARE_METATYPE(StoreCipher::Integrity)
Q_DECLARE_METATYPE(StoreCipher::DecryptStatus)

namespace {
// All eight bytes differ, so a key read in another byte order is a different key; rejectsOtherKey
// relies on that.
constexpr quint64 TestKey = 0x0123456789ABCDEFULL;
// Has to match the emitted warning exactly: QTest::ignoreMessage fails a test when the expected
// message does not appear, so it also checks that the warning is given.
constexpr char VersionWarning[] = "Invalid version or not a cyphertext.";

// qCompress form of data with the size claim replaced.
QByteArray withClaim(const QByteArray& data, quint32 claim)
{
    QByteArray compressed = qCompress(data, 9);
    // qCompress puts the uncompressed size in front of the zlib stream as four big-endian bytes. A
    // claim of 0x40000000 becomes 40 00 00 00 and a claim of 10 becomes 00 00 00 0A, while the
    // stream behind it stays intact.
    for (int i = 0; i < 4; ++i)
        compressed[i] = char(claim >> (24 - 8 * i));
    return compressed;
}

QString repeated(const QString& text, int times)
{
    QString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}
}

// Qt Test finds the tests through the private slots and runs a slot once for each row its _data
// partner adds. The partner's name must be the slot's name plus _data, and QFETCH must repeat the
// column's name and type.
class TestStoreCipher : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void decryptsTextOfIndependentEncoder_data();
    void decryptsTextOfIndependentEncoder();
    void rejectsEveryOtherVersionByte();
    void rejectsTooShortInput_data();
    void rejectsTooShortInput();
    void rejectsEverySingleBitFlipOfBody_data();
    void rejectsEverySingleBitFlipOfBody();
    void rejectsOtherKey_data();
    void rejectsOtherKey();
    void rejectsForeignCharactersInText_data();
    void rejectsForeignCharactersInText();
    void rejectsImplausibleUncompressedSize();
    void boundsThePlainData_data();
    void boundsThePlainData();
};

void TestStoreCipher::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<StoreCipher::Compression>("compression");
    QTest::addColumn<StoreCipher::Integrity>("integrity");
    // Expected second byte of the output: 1 marks a compressed body, 2 a CRC-16 and 4 a SHA-1.
    // Compressed with CRC-16 is therefore 3, and neither of them is 0.
    QTest::addColumn<int>("flags");
    // Size of the deciphered body (random byte, integrity data, data) when
    // stored uncompressed; -1 when the compressed size is not ours to fix.
    QTest::addColumn<int>("bodySize");

    const auto smaller = StoreCipher::Compression::WhenSmaller;
    const auto crc = StoreCipher::Integrity::Crc16;
    const QString repetitive = repeated(QStringLiteral("mintemp=2\n"), 200);
    const QString nonAscii = QStringLiteral("sender=M\u00fcller \u6e29\u5ea6") + QChar(0) + QStringLiteral("end");

    // The body is one random byte plus two CRC bytes plus the data: 3 for an empty text, 3 + 11 =
    // 14 for the next row. SHA-1 takes 20 bytes, which gives 1 + 20 + 13 = 34 for the password
    // row.
    QTest::newRow("empty text") << QString() << smaller << crc << 2 << 3;
    QTest::newRow("short text stays uncompressed") << QStringLiteral("sender=ACME") << smaller << crc << 2 << 14;
    QTest::newRow("long repetitive text is compressed") << repetitive << smaller << crc << 3 << -1;
    // The size counts UTF-8 bytes, not characters: this text has 20 characters but 25 bytes, so
    // the body takes 28.
    QTest::newRow("non-ASCII and NUL characters")
        << nonAscii << smaller << crc << 2 << 3 + int(nonAscii.toUtf8().size());
    QTest::newRow("SHA-1 integrity") << QStringLiteral("password=1234") << smaller << StoreCipher::Integrity::Sha1 << 4
                                     << 34;
    QTest::newRow("no integrity data") << QStringLiteral("password=1234") << smaller << StoreCipher::Integrity::None
                                       << 0 << 14;
    QTest::newRow("always compress, even when larger")
        << QStringLiteral("sender=ACME") << StoreCipher::Compression::Always << crc << 3 << -1;
    QTest::newRow("never compress") << repetitive << StoreCipher::Compression::Never << crc << 2 << 3 + 2000;
}

void TestStoreCipher::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(StoreCipher::Compression, compression);
    QFETCH(StoreCipher::Integrity, integrity);
    QFETCH(int, flags);
    QFETCH(int, bodySize);

    StoreCipher cipher(TestKey);
    cipher.lSetCompression(compression);
    cipher.lSetIntegrity(integrity);

    const QByteArray cypher = cipher.lEncryptBytes(text.toUtf8());
    QCOMPARE(int(cypher.at(0)), 3);
    QCOMPARE(int(quint8(cypher.at(1))), flags);
    // The two extra bytes are the version and the flags, which stand in front of the body.
    if (bodySize >= 0)
        QCOMPARE(cypher.size(), 2 + bodySize);
    if (flags & 1)
        QVERIFY(!cypher.contains("mintemp"));

    const QString enciphered = cipher.lEncryptText(text);
    QVERIFY(!enciphered.isEmpty());
    QCOMPARE(cipher.lDecryptText(enciphered), text);
    // Reading does not depend on the settings: the flags say what was done.
    QCOMPARE(StoreCipher(TestKey).lDecryptText(enciphered), text);
}

// Texts enciphered by a separate implementation of the byte format, with known
// random bytes: they pin the key byte order, the chain, the CRC-16 variant and
// its byte order, the SHA-1 placement and the compressed layout.
void TestStoreCipher::decryptsTextOfIndependentEncoder_data()
{
    // The key must stay TestKey for these fixed texts to be readable. Base64 length shows the
    // layout: the 24 characters of the short text, one of them padding, hold 17 bytes, which is 2
    // for the header, 1 random, 2 for the CRC and 12 of text.
    QTest::addColumn<QString>("cypher");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty text") << "AwLvIok=" << QString();
    QTest::newRow("short text") << "AwK1h9wmJA9ILLFBq2FLS2I="
                                << "sender=ACME\n";
    QTest::newRow("non-ASCII text") << "AwIs5aN+fFQHY/5SjXFkAeFc0XmgCVYz0mPPLqXKFfk/hM0="
                                    << QStringLiteral("Temperatur \u00fcber 8 \u00b0C, \u6e29\u5ea6");
    QTest::newRow("compressed text") << "AwNuKT630JQnXmttC04CDuDMk2siYRs7FRbvIgRJpxs="
                                     << repeated(QStringLiteral("mintemp=2\n"), 40);
    QTest::newRow("SHA-1 integrity") << "AwQQf5DM+lV+3KoB8SgI+6qyuvJoAhsubB6COPwHBHxuXYF4"
                                     << "password=1234";
    QTest::newRow("no integrity data") << "AwD/QohyZlQYa+AQijFlFA=="
                                       << "password=1234";
}

void TestStoreCipher::decryptsTextOfIndependentEncoder()
{
    QFETCH(QString, cypher);
    QFETCH(QString, text);
    QCOMPARE(StoreCipher(TestKey).lDecryptText(cypher), text);
}

void TestStoreCipher::rejectsEveryOtherVersionByte()
{
    const StoreCipher cipher(TestKey);
    const QByteArray good = cipher.lEncryptBytes("sender=ACME");
    for (int version = 0; version < 256; ++version) {
        if (version == 3)
            continue;
        QByteArray bad = good;
        bad[0] = char(version);
        // An expected message is used up by one match, so it has to be announced again for every
        // version tried.
        QTest::ignoreMessage(QtWarningMsg, VersionWarning);
        QVERIFY2(cipher.lDecryptBytes(bad).isEmpty(), qPrintable(QString::number(version)));
    }
}

void TestStoreCipher::rejectsTooShortInput_data()
{
    QTest::addColumn<QByteArray>("cypher");

    QTest::newRow("nothing") << QByteArray();
    // The lengths are given explicitly, and each row stops one byte short of what its flags need:
    // no random byte here, then one of two CRC bytes, then 19 of 20 SHA-1 bytes.
    QTest::newRow("version and flags only") << QByteArray("\x03\x02", 2);
    QTest::newRow("CRC-16 announced, one byte after the random byte") << QByteArray("\x03\x02\x11\x22", 4);
    QTest::newRow("SHA-1 announced, 19 bytes after the random byte") << QByteArray("\x03\x04", 2) + QByteArray(20, 'x');
}

void TestStoreCipher::rejectsTooShortInput()
{
    QFETCH(QByteArray, cypher);
    // Starts as Ok so that a call which leaves the status untouched fails the comparison below.
    StoreCipher::DecryptStatus status = StoreCipher::DecryptStatus::Ok;
    QVERIFY(StoreCipher(TestKey).lDecryptBytes(cypher, &status).isEmpty());
    // Under three bytes there is not even a random byte, which counts as malformed. Longer input
    // that cannot hold its integrity data is reported as a mismatch instead.
    const bool headerOnly = cypher.size() < 3;
    QCOMPARE(
        status, headerOnly ? StoreCipher::DecryptStatus::Malformed : StoreCipher::DecryptStatus::IntegrityMismatch);
}

void TestStoreCipher::rejectsEverySingleBitFlipOfBody_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<StoreCipher::Integrity>("integrity");

    QTest::newRow("empty text") << QString() << StoreCipher::Integrity::Crc16;
    QTest::newRow("short text") << QStringLiteral("sender=ACME\nrecipient=Lab 7") << StoreCipher::Integrity::Crc16;
    QTest::newRow("compressed text") << repeated(QStringLiteral("info=Keep cool\n"), 30)
                                     << StoreCipher::Integrity::Crc16;
    QTest::newRow("SHA-1 integrity") << QStringLiteral("password=1234") << StoreCipher::Integrity::Sha1;
}

void TestStoreCipher::rejectsEverySingleBitFlipOfBody()
{
    QFETCH(QString, text);
    QFETCH(StoreCipher::Integrity, integrity);

    StoreCipher cipher(TestKey);
    cipher.lSetIntegrity(integrity);
    const QByteArray good = cipher.lEncryptBytes(text.toUtf8());
    QCOMPARE(cipher.lDecryptBytes(good), text.toUtf8());

    // Starts at bit 16 to leave out the version and flags bytes, which the integrity data does not
    // cover. Bits count from the lowest of each byte, so bit 17 is mask 2 in byte 2. For the empty
    // text the body is 3 bytes, which makes 24 flips.
    for (int bit = 2 * 8; bit < good.size() * 8; ++bit) {
        QByteArray bad = good;
        bad[bit / 8] = char(bad.at(bit / 8) ^ (1 << (bit % 8)));
        StoreCipher::DecryptStatus status = StoreCipher::DecryptStatus::Ok;
        QVERIFY2(cipher.lDecryptBytes(bad, &status).isEmpty(), qPrintable(QStringLiteral("bit %1").arg(bit)));
        // Also holds for the compressed row: damage must be reported by the integrity check, not
        // as a failure to inflate.
        QCOMPARE(status, StoreCipher::DecryptStatus::IntegrityMismatch);
    }
}

void TestStoreCipher::rejectsOtherKey_data()
{
    QTest::addColumn<quint64>("otherKey");

    QTest::newRow("lowest bit differs") << (TestKey ^ 1);
    QTest::newRow("highest byte differs") << (TestKey ^ 0xFF00000000000000ULL);
    QTest::newRow("key zero") << quint64(0);
    // TestKey with its eight bytes swapped end for end.
    QTest::newRow("bytes in reverse order") << quint64(0xEFCDAB8967452301ULL);
}

void TestStoreCipher::rejectsOtherKey()
{
    QFETCH(quint64, otherKey);

    const QString text = QStringLiteral("sender=ACME\nrecipient=Lab 7\npassword=1234\n");
    const QString compressible = repeated(text, 20);
    const StoreCipher other(otherKey);
    QCOMPARE(other.lDecryptText(StoreCipher(TestKey).lEncryptText(text)), QString());
    QCOMPARE(other.lDecryptText(StoreCipher(TestKey).lEncryptText(compressible)), QString());
}

// Qt's Base64 decoder skips characters outside the alphabet; a character put
// in place of a Base64 digit must then end in a rejection, not in garbage.
void TestStoreCipher::rejectsForeignCharactersInText_data()
{
    QTest::addColumn<QString>("cypher");
    QTest::addColumn<bool>("versionWarning");

    // The short text of the independent encoder, which deciphers as it stands. Each row replaces
    // one character in a copy, since replace() changes the string it is called on.
    const QString good = QStringLiteral("AwK1h9wmJA9ILLFBq2FLS2I=");
    QTest::newRow("blank in the middle") << QString(good).replace(10, 1, QLatin1Char(' ')) << false;
    QTest::newRow("URL-safe minus") << QString(good).replace(8, 1, QLatin1Char('-')) << false;
    QTest::newRow("exclamation mark near the end") << QString(good).replace(21, 1, QLatin1Char('!')) << false;
    QTest::newRow("character outside Latin-1") << QString(good).replace(12, 1, QChar(0x20AC)) << false;
    // The version and flags take up the first three Base64 digits. Dropping the second one changes
    // the version byte, hence the warning, whereas the rows above damage only the body.
    QTest::newRow("foreign character in the header") << QString(good).replace(1, 1, QLatin1Char('*')) << true;
    QTest::newRow("plain words") << QStringLiteral("sender ACME") << true;
}

void TestStoreCipher::rejectsForeignCharactersInText()
{
    QFETCH(QString, cypher);
    QFETCH(bool, versionWarning);

    if (versionWarning)
        QTest::ignoreMessage(QtWarningMsg, VersionWarning);
    QCOMPARE(StoreCipher(TestKey).lDecryptText(cypher), QString());
}

void TestStoreCipher::rejectsImplausibleUncompressedSize()
{
    // A compressed body whose size header claims 1 GiB for a few bytes of
    // data: the header is damage, and believing it would allocate 1 GiB.
    QByteArray forged = qCompress(QByteArrayLiteral("sender=ACME"), 9);
    forged[0] = char(0x40);
    forged[1] = forged[2] = forged[3] = char(0x00);

    StoreCipher cipher(TestKey);
    // Keeps the forged bytes as they are and the compressed flag clear, so the flag can be set by
    // hand afterwards.
    cipher.lSetCompression(StoreCipher::Compression::Never);
    QByteArray enciphered = cipher.lEncryptBytes(forged);
    // Shows that the integrity data matches the forged bytes, so the rejection below comes from
    // the inflating step.
    QCOMPARE(cipher.lDecryptBytes(enciphered), forged);

    // The flags travel in clear; marking the body compressed makes the
    // decipherer inflate it.
    enciphered[1] = char(enciphered.at(1) | 0x01);
    QCOMPARE(cipher.lDecryptBytes(enciphered), QByteArray());

    // Counterpart with the true size claim of 11: the same hand-set flag now gives the text back,
    // so it was the claim that caused the rejection.
    forged = qCompress(QByteArrayLiteral("sender=ACME"), 9);
    enciphered = cipher.lEncryptBytes(forged);
    enciphered[1] = char(enciphered.at(1) | 0x01);
    QCOMPARE(cipher.lDecryptBytes(enciphered), QByteArrayLiteral("sender=ACME"));
}

void TestStoreCipher::boundsThePlainData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<StoreCipher::DecryptStatus>("status");
    QTest::addColumn<QByteArray>("plain");

    using Status = StoreCipher::DecryptStatus;
    // Has to equal the value boundsThePlainData passes to lSetMaxPlainSize.
    constexpr int Limit = 1000;
    const QByteArray atLimit(Limit, 'a');
    const QByteArray beyond(Limit + 1, 'a');
    const QByteArray far(50 * Limit, 'a');
    const QByteArray small(10, 'a');

    QTest::newRow("compressed, exactly the limit") << qCompress(atLimit, 9) << true << Status::Ok << atLimit;
    QTest::newRow("compressed, one byte beyond") << qCompress(beyond, 9) << true << Status::TooLarge << QByteArray();
    QTest::newRow("claim beyond the limit, little data")
        << withClaim(small, 0x40000000) << true << Status::TooLarge << QByteArray();
    // qUncompress would grow its buffer to whatever the stream gives.
    QTest::newRow("small claim, stream far beyond the limit")
        << withClaim(far, 10) << true << Status::TooLarge << QByteArray();
    // A claim within the limit is only a hint. Here it says 10 while the stream gives 1000 bytes,
    // and all of them are expected; the two rows after this have a claim too low and one too high.
    QTest::newRow("small claim, stream within the limit") << withClaim(atLimit, 10) << true << Status::Ok << atLimit;
    QTest::newRow("claim of nothing, stream within the limit") << withClaim(small, 0) << true << Status::Ok << small;
    QTest::newRow("claim at the limit, short stream") << withClaim(small, Limit) << true << Status::Ok << small;
    QTest::newRow("bytes after the stream are ignored")
        << qCompress(small, 9) + "trailing" << true << Status::Ok << small;
    QByteArray varied(Limit, 'a');
    // Steps through all 251 values before repeating (0, 138, 25, ...), so zlib finds no repeats in
    // the first 251 bytes. The stream stays long enough for half of it to be a real cut, unlike
    // that of a run of one letter.
    for (int i = 0; i < varied.size(); ++i)
        varied[i] = char((i * 7919) % 251);
    const QByteArray whole = qCompress(varied, 9);
    QTest::newRow("stream cut short") << whole.left(whole.size() / 2) << true << Status::DataCorrupted << QByteArray();
    // The explicit length is needed because the literal begins with NUL bytes: 4 for a claim of
    // 10, then 15 of text.
    QTest::newRow("not a zlib stream") << QByteArray("\0\0\0\x0anot zlib at all", 19) << true << Status::DataCorrupted
                                       << QByteArray();
    QTest::newRow("only the size claim") << QByteArray("\0\0\0\x0a", 4) << true << Status::DataCorrupted
                                         << QByteArray();
    QTest::newRow("uncompressed, exactly the limit") << atLimit << false << Status::Ok << atLimit;
    QTest::newRow("uncompressed, one byte beyond") << beyond << false << Status::TooLarge << QByteArray();
}

// The data is enciphered as it stands and then flagged as compressed (the
// flags are not covered by the integrity data), as a forged file would be.
void TestStoreCipher::boundsThePlainData()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, compressed);
    QFETCH(StoreCipher::DecryptStatus, status);
    QFETCH(QByteArray, plain);

    StoreCipher cipher(TestKey);
    cipher.lSetCompression(StoreCipher::Compression::Never);
    // The limit is set before enciphering, yet it acts on reading: the uncompressed row with 1001
    // bytes is enciphered normally and gets TooLarge from the decipherer.
    cipher.lSetMaxPlainSize(1000);
    QCOMPARE(cipher.lMaxPlainSize(), 1000);
    QByteArray enciphered = cipher.lEncryptBytes(data);
    if (compressed)
        enciphered[1] = char(enciphered.at(1) | 0x01);

    // Starts with a status that no row expects, so an outcome that was never written cannot pass.
    StoreCipher::DecryptStatus outcome = StoreCipher::DecryptStatus::Malformed;
    QCOMPARE(cipher.lDecryptBytes(enciphered, &outcome), plain);
    QCOMPARE(outcome, status);
}

// Runs the tests without creating an application object. The moc output is included below because
// the Q_OBJECT class is defined in a source file rather than a header.
QTEST_APPLESS_MAIN(TestStoreCipher)
#include "tst_storecipher.moc"

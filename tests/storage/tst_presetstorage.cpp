/*
 * Checks how PresetStorage loads, refuses and saves its files, in a temporary folder that init()
 * makes anew before each test row. Load tests forge the bytes with the helpers below or take a
 * fixture, then compare the result and the entries. Where a refusal is possible the store holds an
 * entry beforehand, which shows whether the refusal left it alone. Save tests read the bytes back
 * or load them into a second store, and provoke failures with bad paths, FailDevice, a full disk
 * or content beyond the bounds. Some tests need Unix or root and skip themselves elsewhere.
 */
#include "FailDevice.h"
#include "SmallDisk.h"
#include "storage/PresetStorage.h"
#include "storage/StoreCipher.h"
#include "storage/StoreKey.h"

#include <QBuffer>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <initializer_list>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

// QTest::addColumn and QFETCH can carry only types known to the meta-type system, so the status
// needs this before the first data table uses it.
Q_DECLARE_METATYPE(PresetStorage::LoadStatus)

using Entries = QMap<QString, QString>;

namespace {
// ignoreMessage compares the whole text and fails the test if the message does not come, so this
// has to match the store's warning to the letter.
constexpr char MismatchWarning[] = "Checksum mismatch. Skipping file.";

// Takes plain numbers, so that control characters, replacement characters and the halves of a
// surrogate pair can be written down one by one.
QString fromCodeUnits(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text += QChar(unit);
    return text;
}

// A payload whose digest is 93 5c ef 22 55 97 f7 16 d9 b6 b8 02 30 07 9e e6
// 6a 87 51 ab, with the checksum text the reader has to derive from it.
const QString GoodPayload = QStringLiteral("sender=ACME\n_gendate_:00011501022024");
// The bytes d9 b6 are a valid pair: (0x19 << 6) + 0x36 = 0x676. Each other byte from 0x80 up
// becomes U+FFFD, so 20 digest bytes give 19 characters.
const QString GoodChecksum = fromCodeUnits({ 0xfffd, 0x5c, 0xfffd, 0x22, 0x55, 0xfffd, 0xfffd, 0x16, 0x676, 0xfffd,
    0x02, 0x30, 0x07, 0xfffd, 0xfffd, 0x6a, 0xfffd, 0x51, 0xfffd });

// The key can be swapped to make lines that the store's own key does not open.
QByteArray enciphered(const QString& text, quint64 key = velmoraStoreKey)
{
    return StoreCipher(key).lEncryptText(text).toLatin1();
}

// A version 2.0 file put together line by line, as the writer lays it out.
QByteArray forgedFile(const QString& payload, const QString& checksum, quint64 key = velmoraStoreKey)
{
    // The checksum is taken as given and not derived from the payload, which lets a row pair any
    // two texts. No line end follows the third line.
    return "2.0\n" + enciphered(payload, key) + '\n' + enciphered(checksum, key);
}

// Replaces what the file held. A short write counts as failure, and the file is closed, and so
// flushed, on return, before a load opens it.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened gives the same empty result as an empty one, so compare the result
// with content that is known not to be empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Collects the entries through the public calls into a map, so that one comparison finds missing,
// extra and changed entries at once, whatever order lKeys() has.
Entries entriesOf(const PresetStorage& store)
{
    Entries entries;
    for (const QString& key : store.lKeys())
        entries.insert(key, store.lValue(key));
    return entries;
}

// Adds to what the store already holds; nothing is cleared first.
void fill(PresetStorage& store, const Entries& entries)
{
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
        store.lSetValue(entry.key(), entry.value());
}

// Keeps a loop of expected failures from flooding the test log.
class QuietMessages
{
public:
    // The call returns the handler it replaces, kept for the destructor to put back. Until then Qt
    // Test's own handler sees no messages either, so an ignoreMessage expectation would go unmet
    // in this scope.
    QuietMessages()
        : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
    }
    ~QuietMessages() { qInstallMessageHandler(previous); }

private:
    const QtMessageHandler previous;
};

// What stands at the name a load is given.
enum class FileKind
{
    Regular,
    Missing,
    Directory,
    Fifo,
    Device,
    Socket,
    SymlinkLoop,
    // The content is a good store file. Only the user who loads it differs, so the permission is
    // what the refusal must come from.
    Unreadable
};

// A version 2.0 payload line whose compressed data claims claim bytes and
// inflates to inflated bytes: enciphered uncompressed, then flagged as
// compressed, since the flags are not covered by the CRC.
QByteArray bombLine(quint32 claim, int inflated)
{
    // qCompress puts the unpacked size in front of the zlib data, as four bytes with the highest
    // first.
    QByteArray compressed = qCompress(QByteArray(inflated, 'a'), 9);
    // Overwrites that size with the claim: 100 is 0x64 and becomes 00 00 00 64. The zlib data
    // behind it still inflates to its true length.
    for (int i = 0; i < 4; ++i)
        compressed[i] = char(claim >> (24 - 8 * i));
    StoreCipher cipher(velmoraStoreKey);
    // The bytes are compressed already. Without this the cipher could compress them once more, and
    // the false claim would no longer be the one the reader meets first.
    cipher.lSetCompression(StoreCipher::Compression::Never);
    QByteArray bytes = cipher.lEncryptBytes(compressed);
    // Bit 0 of the second byte is the flag for compressed data.
    bytes[1] = char(bytes.at(1) | 0x01);
    return bytes.toBase64();
}

// A version 1.0 file of exactly size bytes in lines of a thousand: the
// entries pad (995 times "x") and sender (ACME).
QByteArray version1OfSize(int size)
{
    // The entries share what the first and last line leave over. That room must be at least 2000
    // bytes, or no line of "x" is written and pad keeps the "y" value.
    const QByteArray head = "1.0\n";
    const QByteArray tail = "sender=ACME\n";
    const int room = size - head.size() - tail.size();
    // This line takes up the remainder: it is 4 + (room % 1000 + 995) + 1 bytes long, which is
    // 1000 + room % 1000. For a size of 5516 the room is 5500 and this line has 1500 bytes.
    QByteArray content = head + "pad=" + QByteArray(room % 1000 + 995, 'y') + '\n';
    const QByteArray line = "pad=" + QByteArray(995, 'x') + '\n';
    // Starts at 1 because the first pad line already used one thousand. With a room of 5500 four
    // lines of 1000 follow the 1500 bytes. Each repeats the key pad, and the last one decides its
    // value.
    for (int i = 1; i < room / 1000; ++i)
        content += line;
    return content + tail;
}

// Runs the scope with another effective user, for whom the test's files are
// out of reach; root reads everything otherwise.
class OtherUser
{
public:
    OtherUser()
    {
#ifdef Q_OS_UNIX
        // The switch is tried only by root. It changes the effective user alone; the real user
        // stays root, which is what allows the way back in the destructor.
        active = geteuid() == 0 && seteuid(65534) == 0;
#endif
    }
    ~OtherUser()
    {
#ifdef Q_OS_UNIX
        // Going on as the wrong user would spoil the removal of the temporary folder and the tests
        // that need root, so the whole run ends here.
        if (active && seteuid(0) != 0)
            qFatal("Cannot return to root");
#endif
    }
    // A copy would switch back to root a second time, and the first of the two to go would end the
    // other's scope early.
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

private:
    // Stays false when no switch took place, and the destructor then leaves the user as it is.
    bool active = false;
};

}

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope.
Q_DECLARE_METATYPE(FileKind)

class TestPresetStorage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsVersionLine_data();
    void readsVersionLine();
    void readsVersion1Entries_data();
    void readsVersion1Entries();
    void derivesChecksumTextFromDigest_data();
    void derivesChecksumTextFromDigest();
    void rejectsDamagedFile_data();
    void rejectsDamagedFile();
    void rejectsEveryProperPrefix();
    void refusesWhatIsNoStoreFile_data();
    void refusesWhatIsNoStoreFile();
    void readsUpToTheBounds_data();
    void readsUpToTheBounds();
    void tellsWhetherTheFileHadAChecksum();

    void roundTrip_data();
    void roundTrip();
    void writesThreeAsciiLinesInKeyOrder();
    void absentKeyStaysAbsent();
    void saveFailsWhereFileCannotBeCreated_data();
    void saveFailsWhereFileCannotBeCreated();
    void writeErrorReachesCaller_data();
    void writeErrorReachesCaller();
    void fullDiskKeepsEarlierFile_data();
    void fullDiskKeepsEarlierFile();
    void saveRefusesWhatWouldNotLoad();
    void newFileIsForItsOwnerOnly();
    void replacedFileKeepsOwnerAndMode();

private:
    // Usable only once init() has made the folder. The file itself need not exist.
    QString path(const QString& name) const { return dir->filePath(name); }

    // Held by pointer so that init() can replace it; the folder of the row before is deleted with
    // its files at that moment.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestPresetStorage::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // A failure in init() keeps the test function from running, so the tests can rely on the
    // folder.
    QVERIFY(dir->isValid());
}

void TestPresetStorage::readsVersionLine_data()
{
    QTest::addColumn<QByteArray>("firstLine");
    // Picks the kind of body that follows, so that for a known version the body is good and the
    // first line alone decides the result.
    QTest::addColumn<bool>("version2Body");
    QTest::addColumn<bool>("loads");

    QTest::newRow("1.0") << QByteArray("1.0") << false << true;
    QTest::newRow("1 and a dot reads as 1.0") << QByteArray("1.") << false << true;
    QTest::newRow("blanks around the numbers") << QByteArray(" 1 . 0 ") << false << true;
    QTest::newRow("2.0") << QByteArray("2.0") << true << true;
    QTest::newRow("2 and a letter reads as 2.0") << QByteArray("2.x") << true << true;
    QTest::newRow("three parts") << QByteArray("1.0.0") << false << false;
    QTest::newRow("2 without a dot") << QByteArray("2") << true << false;
    QTest::newRow("version 1.1") << QByteArray("1.1") << false << false;
    QTest::newRow("version 3.0") << QByteArray("3.0") << true << false;
    QTest::newRow("empty first line") << QByteArray() << false << false;
}

// The store starts non-empty: a load leaves exactly the file's entries, a
// rejected file leaves the store as it was.
void TestPresetStorage::readsVersionLine()
{
    QFETCH(QByteArray, firstLine);
    QFETCH(bool, version2Body);
    QFETCH(bool, loads);

    // mid(3) cuts off "2.0" but keeps the line end, so both bodies begin with the end of the
    // version line and any first line can go in front.
    const QByteArray body = version2Body ? forgedFile(GoodPayload, GoodChecksum).mid(3) : QByteArray("\nsender=ACME\n");
    QVERIFY(writeFile(path("file.vpr"), firstLine + body));

    PresetStorage store;
    store.lSetValue("before", "1");
    QCOMPARE(store.lLoad(path("file.vpr")), loads);
    // A load that succeeds must drop "before"; it replaces the entries and does not add to them.
    const Entries expected = loads ? Entries { { "sender", "ACME" } } : Entries { { "before", "1" } };
    QCOMPARE(entriesOf(store), expected);
}

void TestPresetStorage::readsVersion1Entries_data()
{
    QTest::addColumn<QString>("fixture");

    // Both fixtures share one expectation, so a CR left at the end of a value would fail the
    // second row.
    QTest::newRow("LF line ends") << QFINDTESTDATA("data/Version1WithEquals.vpr");
    QTest::newRow("CR LF line ends") << QFINDTESTDATA("data/Version1CrlfLineEnds.vpr");
}

void TestPresetStorage::readsVersion1Entries()
{
    QFETCH(QString, fixture);

    PresetStorage store;
    // Two lines of the fixture have no equals sign, one of them empty. Each is reported once and
    // skipped without failing the load.
    QTest::ignoreMessage(QtDebugMsg, "Ignoring line: noequals");
    QTest::ignoreMessage(QtDebugMsg, "Ignoring line: ");
    QVERIFY(store.lLoad(fixture));
    // A line is split at its first equals sign, so a value may hold further ones ("b=c"), and the
    // key in front of it may be empty.
    const Entries expected { { "a", "b=c" }, { "", "x" }, { "sender", QStringLiteral("M\u00fcller") }, { "dup", "2" } };
    QCOMPARE(entriesOf(store), expected);
}

// Digests found by searching generation stamps; the expected texts follow
// QString::fromUtf8, which replaces each byte of a broken sequence.
void TestPresetStorage::derivesChecksumTextFromDigest_data()
{
    // In the four-byte row f3 b2 aa 88 encodes U+F2A88. Less 0x10000 that is 0xE2A88, whose upper
    // ten bits 0x38A give 0xdb8a and lower ten bits 0x288 give 0xde88. In the zero-byte row the
    // fifteenth byte is 00, so 14 characters remain.
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("checksum");

    // 00 40 9e 24 ...
    QTest::newRow("first digest byte zero gives empty text")
        << QStringLiteral("sender=ACME\n_gendate_:01231501022024") << QString();
    // ff 37 9a b0 a9 5c 80 c9 1c 29 91 4b 91 9b 00 f2 c6 ee 32 60
    QTest::newRow("zero byte inside the digest ends the text")
        << QStringLiteral("sender=ACME\n_gendate_:01011501022024")
        << fromCodeUnits({ 0xfffd, 0x37, 0xfffd, 0xfffd, 0xfffd, 0x5c, 0xfffd, 0xfffd, 0x1c, 0x29, 0xfffd, 0x4b, 0xfffd,
               0xfffd });
    QTest::newRow("valid two-byte sequence") << GoodPayload << GoodChecksum;
    // 42 7b 64 42 70 93 d0 f3 b2 aa 88 a1 69 f6 39 18 07 7a 9c db
    QTest::newRow("valid four-byte sequence becomes a surrogate pair")
        << QStringLiteral("sender=ACME\n_gendate_:42061501022024")
        << fromCodeUnits({ 0x42, 0x7b, 0x64, 0x42, 0x70, 0xfffd, 0xfffd, 0xdb8a, 0xde88, 0xfffd, 0x69, 0xfffd, 0x39,
               0x18, 0x07, 0x7a, 0xfffd, 0xfffd });
    // bd cf f7 bb 5a da ec bf 74 25 a8 90 8a c4 95 de 97 77 82 44
    QTest::newRow("cut-off three-byte sequence, one replacement a byte")
        << QStringLiteral("sender=ACME\n_gendate_:00141501022024")
        << fromCodeUnits({ 0xfffd, 0xfffd, 0xfffd, 0xfffd, 0x5a, 0xfffd, 0xfffd, 0xfffd, 0x74, 0x25, 0xfffd, 0xfffd,
               0xfffd, 0x115, 0x797, 0x77, 0xfffd, 0x44 });
}

void TestPresetStorage::derivesChecksumTextFromDigest()
{
    QFETCH(QString, payload);
    QFETCH(QString, checksum);

    QVERIFY(writeFile(path("file.vpr"), forgedFile(payload, checksum)));
    PresetStorage store;
    // The checksum text is not visible from outside. The load succeeds only if the store derives
    // the same text as the row, which makes this the actual comparison.
    QVERIFY(store.lLoad(path("file.vpr")));
    // The stamp line is part of the digested payload but does not show up as an entry.
    QCOMPARE(entriesOf(store), Entries({ { "sender", "ACME" } }));
}

void TestPresetStorage::rejectsDamagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<PresetStorage::LoadStatus>("status");

    const auto mismatch = PresetStorage::LoadStatus::ChecksumMismatch;
    const auto unknown = PresetStorage::LoadStatus::UnknownVersion;
    const QByteArray payloadLine = enciphered(GoodPayload);
    const QByteArray checksumLine = enciphered(GoodChecksum);
    QByteArray altered = payloadLine;
    // Puts one Base64 letter in place of another, so the line stays decodable and keeps its
    // length; only the content behind it is damaged.
    altered[10] = altered.at(10) == 'A' ? 'B' : 'A';

    QTest::newRow("only the first line") << QByteArray("2.0\n") << mismatch;
    QTest::newRow("lines 2 and 3 swapped") << "2.0\n" + checksumLine + '\n' + payloadLine << mismatch;
    QTest::newRow("one character of the payload line changed") << "2.0\n" + altered + '\n' + checksumLine << mismatch;
    QTest::newRow("checksum of another payload")
        << "2.0\n" + payloadLine + '\n' + enciphered(QStringLiteral("\u00e4")) << mismatch;
    // The two keys differ in a single bit, and both lines are consistent with each other under the
    // wrong one.
    QTest::newRow("written with another key")
        << forgedFile(GoodPayload, GoodChecksum, velmoraStoreKey ^ 0x100) << mismatch;
    QTest::newRow("not a store file") << QByteArray("hello\nworld\n") << unknown;
    // The length is given because the array would otherwise end at the first of the two zero
    // bytes.
    QTest::newRow("binary bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << unknown;
}

void TestPresetStorage::rejectsDamagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(PresetStorage::LoadStatus, status);

    QVERIFY(writeFile(path("file.vpr"), content));
    PresetStorage store;
    store.lSetValue("before", "1");
    // Expected only in the rows that warn: an announced message that never comes is itself a
    // failure.
    if (status == PresetStorage::LoadStatus::ChecksumMismatch)
        QTest::ignoreMessage(QtWarningMsg, MismatchWarning);
    QCOMPARE(store.lLoadWithStatus(path("file.vpr")), status);
    QCOMPARE(entriesOf(store), Entries({ { "before", "1" } }));
}

// Qt's Base64 decoder does not need the "=" padding, so a file that lost only
// that still holds all its content and loads; any other cut is rejected.
void TestPresetStorage::rejectsEveryProperPrefix()
{
    // The loop stops one byte short of the whole file, so each round has a cut that is not empty.
    const QByteArray content = forgedFile(GoodPayload, GoodChecksum);
    QuietMessages quiet;
    for (int size = 0; size < content.size(); ++size) {
        const QByteArray cut = content.mid(size);
        // True when the lost end consists of nothing but "=". If the file ends in "==", the
        // prefixes that lack one or both of them still load.
        const bool onlyPaddingLost = cut.count('=') == cut.size();
        QVERIFY(writeFile(path("file.vpr"), content.left(size)));
        // A new store each round, since a prefix that loads would otherwise leave its entries
        // behind for the next one.
        PresetStorage store;
        store.lSetValue("before", "1");
        QVERIFY2(store.lLoad(path("file.vpr")) == onlyPaddingLost,
            qPrintable(QStringLiteral("prefix of %1 bytes").arg(size)));
        const Entries expected = onlyPaddingLost ? Entries { { "sender", "ACME" } } : Entries { { "before", "1" } };
        QCOMPARE(entriesOf(store), expected);
    }
}

void TestPresetStorage::refusesWhatIsNoStoreFile_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<PresetStorage::LoadStatus>("status");

    using Status = PresetStorage::LoadStatus;
    const QByteArray good = forgedFile(GoodPayload, GoodChecksum);
    const QByteArray checksumLine = enciphered(GoodChecksum);
    // Eight times the payload bound, yet a run of one letter packs so tightly that the file itself
    // stays within its own bound and the unpacked size is what gets refused.
    const int tooMuch = PresetStorage::MaxPayloadSize * 8;

    QTest::newRow("missing file") << FileKind::Missing << QByteArray() << Status::NotFound;
    QTest::newRow("a directory") << FileKind::Directory << QByteArray() << Status::IsDirectory;
    // A FIFO without a writer would block the open, and its read, for ever.
    QTest::newRow("a FIFO") << FileKind::Fifo << QByteArray() << Status::NotRegularFile;
    // An endless source of bytes.
    QTest::newRow("/dev/zero") << FileKind::Device << QByteArray() << Status::NotRegularFile;
    QTest::newRow("a socket") << FileKind::Socket << QByteArray() << Status::NotRegularFile;
    QTest::newRow("a loop of symbolic links") << FileKind::SymlinkLoop << QByteArray() << Status::SymlinkLoop;
    QTest::newRow("a file this user may not read") << FileKind::Unreadable << good << Status::PermissionDenied;
    QTest::newRow("a file one byte beyond the bound")
        << FileKind::Regular << version1OfSize(PresetStorage::MaxFileSize + 1) << Status::TooLarge;
    // "sender=" has 7 characters, and with MaxLineLength - 6 more the line is MaxLineLength + 1
    // long.
    QTest::newRow("an entry line one character beyond the bound")
        << FileKind::Regular << "1.0\nsender=" + QByteArray(PresetStorage::MaxLineLength - 6, 'x') + "\ninfo=1\n"
        << Status::LineTooLong;
    // The bound holds for the first line too, before its version is known.
    QTest::newRow("a version line beyond the bound")
        << FileKind::Regular << QByteArray(PresetStorage::MaxLineLength + 1, '1') + ".0\nsender=ACME\n"
        << Status::LineTooLong;
    QTest::newRow("a bomb with an honest size claim")
        << FileKind::Regular << "2.0\n" + bombLine(tooMuch, tooMuch) + '\n' + checksumLine << Status::PayloadTooLarge;
    // The claim passes, and qUncompress would keep growing its buffer.
    QTest::newRow("a bomb with a lying size claim")
        << FileKind::Regular << "2.0\n" + bombLine(100, tooMuch) + '\n' + checksumLine << Status::PayloadTooLarge;
    // The payload line is good here, so the bound has to be applied to each enciphered line and
    // not just to the payload.
    QTest::newRow("a bomb in the checksum line")
        << FileKind::Regular << "2.0\n" + enciphered(GoodPayload) + '\n' + bombLine(100, tooMuch)
        << Status::PayloadTooLarge;
}

// Whatever stands at the name, the store says why it did not load it and
// keeps what it held.
void TestPresetStorage::refusesWhatIsNoStoreFile()
{
    QFETCH(FileKind, kind);
    QFETCH(QByteArray, content);
    QFETCH(PresetStorage::LoadStatus, status);

    QString name = path("file.vpr");
    // Declared outside the switch because the server must still be listening when the load meets
    // its socket; its destructor takes the socket away.
    QLocalServer socket;
    switch (kind) {
    case FileKind::Regular:
    case FileKind::Unreadable:
        QVERIFY(writeFile(name, content));
        // Only the owner may read the file, which shuts out the user that OtherUser switches to.
        QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        break;
    case FileKind::Missing:
        break;
    case FileKind::Directory:
        QVERIFY(QDir(dir->path()).mkdir("file.vpr"));
        break;
    case FileKind::Fifo:
#ifdef Q_OS_UNIX
        QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
#endif
        break;
    case FileKind::Device:
        name = QStringLiteral("/dev/zero");
        break;
    case FileKind::Socket:
        socket.setSocketOptions(QLocalServer::UserAccessOption);
        QVERIFY2(socket.listen(name), qPrintable(socket.errorString()));
        // Makes sure the socket stands at the very path that is loaded; otherwise the row would
        // test a missing file.
        QVERIFY(QFileInfo(name).exists());
        break;
    case FileKind::SymlinkLoop:
        // Each link points at the other. The first may be made while its target does not exist
        // yet.
        QVERIFY(QFile::link(path("other.vpr"), name));
        QVERIFY(QFile::link(name, path("other.vpr")));
        break;
    }
#ifndef Q_OS_UNIX
    // Comes after the switch, which prepares nothing for a FIFO on such systems.
    if (kind == FileKind::Fifo || kind == FileKind::Device || kind == FileKind::Socket)
        QSKIP("Needs the files of a Unix system");
#endif

    PresetStorage store;
    store.lSetValue("before", "1");
    if (status == PresetStorage::LoadStatus::PayloadTooLarge)
        QTest::ignoreMessage(QtWarningMsg, "Content too large. Skipping file.");
    // No row expects Loaded, so this start value cannot pass for a result.
    PresetStorage::LoadStatus loaded = PresetStorage::LoadStatus::Loaded;
    if (kind == FileKind::Unreadable) {
        // The braces end the other user's scope right after the load, so the checks and the
        // removal of the folder run as the first user again.
        const OtherUser other;
        loaded = store.lLoadWithStatus(name);
    } else {
        loaded = store.lLoadWithStatus(name);
    }
    QCOMPARE(loaded, status);
    QCOMPARE(entriesOf(store), Entries({ { "before", "1" } }));
    // Each reason for a refusal needs a text that can be shown to the user.
    QVERIFY(!PresetStorage::lStatusText(status).isEmpty());
}

void TestPresetStorage::readsUpToTheBounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Entries>("entries");

    // The 7 characters of "sender=" and the value together make exactly MaxLineLength.
    const int longest = PresetStorage::MaxLineLength - 7;
    QTest::newRow("an entry line at the bound") << "1.0\nsender=" + QByteArray(longest, 'x') + "\ninfo=1\n"
                                                << Entries { { "sender", QString(longest, 'x') }, { "info", "1" } };
    // The CR belongs to the line end: counted as content it would push this line one character
    // over the bound.
    QTest::newRow("an entry line at the bound with CR LF") << "1.0\r\nsender=" + QByteArray(longest, 'x')
            + "\r\ninfo=1\r\n" << Entries { { "sender", QString(longest, 'x') }, { "info", "1" } };
    QTest::newRow("a file at the bound") << version1OfSize(PresetStorage::MaxFileSize)
                                         << Entries { { "pad", QString(995, 'x') }, { "sender", "ACME" } };
    // Compressed to a few kilobytes, it unpacks to the most a store takes:
    // "a=", the value, a line end and the 24 characters of the stamp.
    PresetStorage largest;
    // The stamp is "_gendate_:" with 10 characters and 14 digits. With "a=" and one line end that
    // makes 2 + 1 + 24 = 27.
    const QString value(PresetStorage::MaxPayloadSize - 27, 'x');
    largest.lSetValue("a", value);
    // The store writes this content itself, because the matching checksum depends on the moment of
    // saving.
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    largest.lSave(&saved);
    QTest::newRow("content that unpacks to the bound") << saved.data() << Entries { { "a", value } };
}

void TestPresetStorage::readsUpToTheBounds()
{
    QFETCH(QByteArray, content);
    QFETCH(Entries, entries);

    QVERIFY(writeFile(path("file.vpr"), content));
    PresetStorage store;
    QuietMessages quiet;
    QCOMPARE(store.lLoadWithStatus(path("file.vpr")), PresetStorage::LoadStatus::Loaded);
    QCOMPARE(entriesOf(store), entries);
}

// Only version 2.0 files carry a checksum; a caller may want to say so.
void TestPresetStorage::tellsWhetherTheFileHadAChecksum()
{
    PresetStorage store;
    // A store that has loaded nothing makes no such claim.
    QVERIFY(!store.lLoadedWithoutChecksum());
    QVERIFY(store.lLoad(QFINDTESTDATA("data/Version1WithEquals.vpr")));
    QVERIFY(store.lLoadedWithoutChecksum());
    QVERIFY(writeFile(path("damaged.vpr"), "2.0\n"));
    QTest::ignoreMessage(QtWarningMsg, MismatchWarning);
    QVERIFY(!store.lLoad(path("damaged.vpr")));
    // The refused file changes nothing: the answer still describes the version 1.0 file whose
    // entries the store holds.
    QVERIFY(store.lLoadedWithoutChecksum());
    QVERIFY(writeFile(path("file.vpr"), forgedFile(GoodPayload, GoodChecksum)));
    QVERIFY(store.lLoad(path("file.vpr")));
    QVERIFY(!store.lLoadedWithoutChecksum());
}

void TestPresetStorage::roundTrip_data()
{
    QTest::addColumn<Entries>("entries");

    QTest::newRow("values with equals signs") << Entries { { "url", "x=1&y=2" }, { "a", "b=c=" } };
    QTest::newRow("empty map") << Entries {};
    QTest::newRow("empty key and empty value") << Entries { { "", "x" }, { "password", "" } };
    QTest::newRow("non-ASCII text") << Entries { { "sender", QStringLiteral("M\u00fcller \u6e29\u5ea6 \U0001F4E6") } };
    // The writer adds a stamp line of the same name, and the reader must take away only that one.
    QTest::newRow("key shaped like the stamp") << Entries { { "_gendate_", "1" } };
}

void TestPresetStorage::roundTrip()
{
    QFETCH(Entries, entries);

    PresetStorage writer;
    fill(writer, entries);
    QVERIFY(writer.lSave(path("file.vpr")));

    PresetStorage reader;
    // Would survive if the load merged the file into the store.
    reader.lSetValue("before", "1");
    QVERIFY(reader.lLoad(path("file.vpr")));
    QCOMPARE(entriesOf(reader), entries);
}

void TestPresetStorage::writesThreeAsciiLinesInKeyOrder()
{
    PresetStorage store;
    // Keys sort by character code, so "B" (0x42) comes before "a" (0x61), whatever the locale.
    fill(store, { { "b", "2" }, { "B", "1" }, { "a", "x=y" } });
    // The stamp holds whole seconds. A save at 5.7 seconds is stamped 5, which would lie before a
    // start taken at 5.6, hence a second of slack on either side.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(store.lSave(path("file.vpr")));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QByteArray content = readFile(path("file.vpr"));
    const QList<QByteArray> lines = content.split('\n');
    // Three pieces mean two line ends: the checksum line has none after it.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QByteArray("2.0"));
    // The first test also catches bytes from 0x80 up where char is signed, the second where it is
    // unsigned.
    for (const char byte : content)
        QVERIFY(byte > 0 && byte < 0x7f);

    const QString payload = StoreCipher(velmoraStoreKey).lDecryptText(QString::fromLatin1(lines.at(1)));
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^B=1\na=x=y\nb=2\n_gendate_:(\\d{14})$")).match(payload);
    QVERIFY2(match.hasMatch(), qPrintable(payload));
    // Minutes come before hours: a stamp that begins with 420615 was made at 06:42:15.
    const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("mmhhssddMMyyyy"));
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(match.captured(1)));
}

void TestPresetStorage::absentKeyStaysAbsent()
{
    PresetStorage store;
    store.lSetValue("sender", "ACME");
    // Asking must not create the entry, as the index operator of a QMap would. The save and the
    // second store show that it did not reach the file either.
    QCOMPARE(store.lValue("recipient"), QString());
    QVERIFY(!store.lContains("recipient"));
    QVERIFY(store.lSave(path("file.vpr")));

    PresetStorage reader;
    QVERIFY(reader.lLoad(path("file.vpr")));
    QCOMPARE(reader.lKeys(), QStringList({ "sender" }));
}

void TestPresetStorage::saveFailsWhereFileCannotBeCreated_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("folder does not exist") << "missing/file.vpr";
    QTest::newRow("parent is a regular file") << "plain/file.vpr";
    QTest::newRow("name of a directory") << "folder";
}

void TestPresetStorage::saveFailsWhereFileCannotBeCreated()
{
    QFETCH(QString, name);

    // Known content shows that a failed save leaves the file in its path untouched.
    QVERIFY(writeFile(path("plain"), "keep"));
    QVERIFY(QDir(dir->path()).mkdir("folder"));
    PresetStorage store;
    store.lSetValue("sender", "ACME");
    QVERIFY(!store.lSave(path(name)));
    QCOMPARE(readFile(path("plain")), QByteArray("keep"));
    QVERIFY(QFileInfo(path("folder")).isDir());
}

void TestPresetStorage::writeErrorReachesCaller_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("offset");

    // Positions are counted from the start of a line: the checksum line's
    // length depends on the generation stamp, the first two lines' do not.
    QTest::newRow("nothing can be written") << 0 << 0;
    // The version line has 4 bytes with its line end, so the device fails halfway through it.
    QTest::newRow("inside the version line") << 0 << 2;
    QTest::newRow("after the version line") << 1 << 0;
    QTest::newRow("inside the payload line") << 1 << 16;
    QTest::newRow("before the checksum line") << 2 << 0;
    QTest::newRow("inside the checksum line") << 2 << 5;
}

void TestPresetStorage::writeErrorReachesCaller()
{
    QFETCH(int, line);
    QFETCH(int, offset);

    PresetStorage store;
    store.lSetValue("sender", "ACME");
    QBuffer whole;
    QVERIFY(whole.open(QIODevice::WriteOnly));
    QVERIFY(store.lSave(&whole));
    const QByteArray content = whole.data();
    // The second entry is 4, right after "2.0" and its line end. The last line end stands before
    // the checksum line, as none follows that line.
    const int lineStarts[] = { 0, content.indexOf('\n') + 1, content.lastIndexOf('\n') + 1 };

    FailDevice device(lineStarts[line] + offset);
    QVERIFY(device.open(QIODevice::WriteOnly));
    QVERIFY(!store.lSave(&device));

    // The counter-check: with 1048576 bytes of room the same store saves, so the failure above
    // came from the limit.
    FailDevice roomy(1 << 20);
    QVERIFY(roomy.open(QIODevice::WriteOnly));
    QVERIFY(store.lSave(&roomy));
    // Compares the version line alone, since a later stamp changes the lines behind it.
    QVERIFY(roomy.written().startsWith(content.left(lineStarts[1])));
}

void TestPresetStorage::fullDiskKeepsEarlierFile_data()
{
    QTest::addColumn<int>("valueSize");

    // Small content is the dangerous case: it sits in a write buffer until
    // the commit, whose flush error would otherwise be lost.
    QTest::newRow("small content") << 10;
    QTest::newRow("content larger than the disk") << 64 * 1024;
}

void TestPresetStorage::fullDiskKeepsEarlierFile()
{
    QFETCH(int, valueSize);

    // Covers the test's folder until the function ends, so the paths below all lie on the small
    // disk.
    const SmallDisk disk(dir->path(), QStringLiteral("16k"));
    if (!disk.lIsMounted())
        QSKIP("Needs root to mount a small tmpfs; writeErrorReachesCaller covers write errors");

    PresetStorage store;
    store.lSetValue("fontsize", "9");
    QVERIFY(store.lSave(path("vlconf")));
    const QByteArray earlier = readFile(path("vlconf"));
    // The first save needs free space, so the rest of the disk is filled only after it.
    QVERIFY(SmallDisk::lFill(path("filler")));

    QByteArray value(valueSize, 'x');
    // Random letters keep the large value from being compressed down to something that would fit.
    for (int i = 0; i < value.size(); ++i)
        value[i] = char('a' + QRandomGenerator::global()->bounded(26));
    store.lSetValue("info", QString::fromLatin1(value));
    QVERIFY(!store.lSave(path("vlconf")));

    QCOMPARE(readFile(path("vlconf")), earlier);
    // Hidden files are listed as well, so a temporary file left behind by the failed save would
    // show up.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "filler", "vlconf" }));
    PresetStorage reader;
    QVERIFY(reader.lLoad(path("vlconf")));
    QCOMPARE(entriesOf(reader), Entries({ { "fontsize", "9" } }));
}

// A save that a load would refuse would lose the settings at the next start.
void TestPresetStorage::saveRefusesWhatWouldNotLoad()
{
    PresetStorage store;
    store.lSetValue("sender", "ACME");
    QVERIFY(store.lSave(path("file.vpr")));
    // Kept to prove that the refusals below happen before the good file is replaced.
    const QByteArray earlier = readFile(path("file.vpr"));

    // Random letters do not compress below the file's bound.
    QByteArray value(PresetStorage::MaxFileSize, 'x');
    for (int i = 0; i < value.size(); ++i)
        value[i] = char('a' + QRandomGenerator::global()->bounded(26));
    store.lSetValue("info", QString::fromLatin1(value));
    QTest::ignoreMessage(QtWarningMsg, "Content too large. Not saved.");
    QVERIFY(!store.lSave(path("file.vpr")));
    QCOMPARE(readFile(path("file.vpr")), earlier);

    // Compressible, but beyond what a load unpacks.
    store.lSetValue("info", QString(PresetStorage::MaxPayloadSize, 'x'));
    // Each call covers one message, so it is repeated for every save. The value alone has the full
    // payload size, and the key and the stamp take it over the bound.
    QTest::ignoreMessage(QtWarningMsg, "Content too large. Not saved.");
    QVERIFY(!store.lSave(path("file.vpr")));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QTest::ignoreMessage(QtWarningMsg, "Content too large. Not saved.");
    // The bound applies to a save into a device as well as to one by file name.
    QVERIFY(!store.lSave(&buffer));
    QCOMPARE(readFile(path("file.vpr")), earlier);
}

void TestPresetStorage::newFileIsForItsOwnerOnly()
{
#ifdef Q_OS_UNIX
    // The usual mask would leave a new file readable by everyone.
    const mode_t previousMask = umask(022);
    PresetStorage store;
    store.lSetValue("password", "s3cret");
    const bool saved = store.lSave(path("vlconf"));
    // Put back before the result is checked: a failing QVERIFY leaves the function at once and
    // would hand the changed mask to the tests that follow.
    umask(previousMask);
    QVERIFY(saved);
    struct stat info
    {
    };
    QCOMPARE(stat(QFile::encodeName(path("vlconf")).constData(), &info), 0);
    // The mask strips the file type from st_mode. A mask of 022 would have left 0644 on a file
    // created in the usual way.
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
#else
    QSKIP("Needs Unix file modes");
#endif
}

void TestPresetStorage::replacedFileKeepsOwnerAndMode()
{
#ifdef Q_OS_UNIX
    // Only root may give a file away to another user.
    if (geteuid() != 0)
        QSKIP("Needs root to give the file to another user");
    const QByteArray name = QFile::encodeName(path("vlconf"));
    QVERIFY(writeFile(path("vlconf"), "1.0\nfontsize=9\n"));
    QCOMPARE(chown(name.constData(), 12345, 23456), 0);
    // Differs from the 0600 of a new file, so a save that merely created a new one in its place
    // would be noticed.
    QCOMPARE(chmod(name.constData(), 0640), 0);

    PresetStorage store;
    QVERIFY(store.lLoad(path("vlconf")));
    store.lSetValue("password", "s3cret");
    QVERIFY(store.lSave(path("vlconf")));
    struct stat info
    {
    };
    QCOMPARE(stat(name.constData(), &info), 0);
    // The save runs as root, so a file put in place without a change of owner would belong to user
    // 0.
    QCOMPARE(info.st_uid, uid_t(12345));
    QCOMPARE(info.st_gid, gid_t(23456));
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    PresetStorage reader;
    QVERIFY(reader.lLoad(path("vlconf")));
    // The old entry came from a version 1.0 file, so this also covers the step from loading that
    // format to saving and loading again.
    QCOMPARE(entriesOf(reader), Entries({ { "fontsize", "9" }, { "password", "s3cret" } }));
#else
    QSKIP("Needs Unix owners and modes");
#endif
}

// The tests need an event loop at most and no window, so they run without a display.
QTEST_GUILESS_MAIN(TestPresetStorage)
#include "tst_presetstorage.moc"

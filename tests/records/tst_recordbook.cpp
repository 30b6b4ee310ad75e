/*
 * Runs a record book against real SQLite files in temporary directories and checks what it stores,
 * holds back and reports. The tests append sample records, look at the status and stamped copy
 * that come back, then read the database again through the book or a store. Trouble comes from a
 * second process holding the lock, a full disk, an appender killed in mid-burst and a port nobody
 * listens on. Order matters throughout: a station has one chain of sequence numbers, and records
 * that had to wait join it in the order they were appended.
 */
#include "RecordSamples.h"
#include "SmallDisk.h"
#include "records/RecordBook.h"
#include "records/RecordStore.h"
#include "storage/PresetStorage.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using Entries = QMap<QString, QString>;
// The data table carries the expected state in a QVariant, which needs the enum known to Qt's
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RecordBook::LastWrite::State)

namespace {
using Status = RecordBook::Appended::Status;

// Short waits keep the blocked cases quick: an append gives up on a busy database after 200 ms,
// and a retry every 100 ms fits many times into the five seconds QTRY_COMPARE waits by default.
RecordBook::Options quickOptions(const QString& station = QStringLiteral("desk-1"))
{
    RecordBook::Options options;
    options.station = station;
    options.busyTimeoutMs = 200;
    options.retryIntervalMs = 100;
    return options;
}

// Keeps the order of the records, so comparing two such lists checks the order as well as the
// content.
QStringList uidsOf(const QVector<ConfigurationRecord>& records)
{
    QStringList uids;
    for (const ConfigurationRecord& record : records)
        uids.append(record.uid);
    return uids;
}

// A failed query is only logged here; the caller notices it through a list that has the wrong size
// or content. The empty filter selects without conditions, and the tests rely on getting the
// oldest record first.
QVector<ConfigurationRecord> storedRecords(RecordBook& book)
{
    QVector<ConfigurationRecord> records;
    QString error;
    if (!book.lQuery(RecordFilter(), &records, &error))
        qWarning() << error;
    return records;
}

// Another program that holds the database's write lock until told to let go.
class LockingShell
{
public:
    // The SELECT runs after BEGIN EXCLUSIVE, so waiting for its output keeps the test from
    // appending before the shell has got to the lock.
    explicit LockingShell(const QString& path)
    {
        shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), path });
        shell.write("BEGIN EXCLUSIVE;\nSELECT 'locked';\n");
        // Ends when the word arrives or when five seconds pass without output; in the second case
        // isLocking() stays false and the test fails there instead of going on without a lock.
        while (!output.contains("locked") && shell.waitForReadyRead(5000))
            output += shell.readAll();
    }
    ~LockingShell() { release(); }
    bool isLocking() const { return output.contains("locked"); }
    // Ends the transaction and the shell, then waits for the process to finish, so that the lock
    // is normally gone when this returns.
    void release()
    {
        // The destructor calls this again after a test has already released the lock; the second
        // call finds no running process and must not write to it.
        if (shell.state() == QProcess::NotRunning)
            return;
        shell.write("COMMIT;\n.quit\n");
        shell.closeWriteChannel();
        shell.waitForFinished(5000);
    }

private:
    QProcess shell;
    QByteArray output;
};

}

class TestRecordBook : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void settingsKeys_data();
    void settingsKeys();
    void appendStampsStationUserAndVersion();
    void notOpenRefusesToAppend();
    void findsALoggersRecordsAroundOne();
    void holdsRecordsWhileAnotherProgramLocksTheDatabase();
    void holdsRecordsWhileTheDiskIsFull();
    void losesNoReportedRecordWhenKilled();
    void lastWriteOfALogger_data();
    void lastWriteOfALogger();

private:
    // Owns the directory; assigning a new one deletes the previous directory with the database in
    // it.
    std::unique_ptr<QTemporaryDir> directory;
    QString path;
};

// Qt Test calls this before each test function and again before each data row, so no row sees
// records left by another. Only the path is prepared: the file does not exist until a test opens a
// book or writes to it.
void TestRecordBook::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    path = directory->filePath(QStringLiteral("vlrecords.db"));
}

void TestRecordBook::settingsKeys_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("useServer");
    QTest::addColumn<int>("port");

    QTest::newRow("no keys: local records, standard port") << Entries() << false << 5432;
    QTest::newRow("server on another port")
        << Entries { { "recordserver", "1" }, { "recordport", "6543" } } << true << 6543;
    // 70000 is above 65535, the highest TCP port, so the settings fall back to 5432 as if the key
    // were missing.
    QTest::newRow("port that is not one")
        << Entries { { "recordserver", "0" }, { "recordport", "70000" } } << false << 5432;
    QTest::newRow("flag that is not a number") << Entries { { "recordserver", "yes" } } << false << 5432;
}

// Reads settings from prepared keys, writes them to an empty storage and reads them back, so both
// directions are checked against each other.
void TestRecordBook::settingsKeys()
{
    QFETCH(Entries, entries);
    QFETCH(bool, useServer);
    QFETCH(int, port);
    PresetStorage store;
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
        store.lSetValue(entry.key(), entry.value());
    store.lSetValue(QStringLiteral("recordhost"), QStringLiteral("records.example"));
    store.lSetValue(QStringLiteral("recorddatabase"), QStringLiteral("velmora_records"));
    store.lSetValue(QStringLiteral("recorduser"), QStringLiteral("desk1"));

    const RecordSettings settings = RecordSettings::lFromStore(store);
    QCOMPARE(settings.useServer, useServer);
    QCOMPARE(settings.server.port, port);
    QCOMPARE(settings.server.lDescription(), QStringLiteral("desk1@records.example:%1/velmora_records").arg(port));

    // Starts empty, so the values read back below can only come from what lToStore wrote.
    PresetStorage written;
    settings.lToStore(&written);
    QCOMPARE(RecordSettings::lFromStore(written).server.lDescription(), settings.server.lDescription());
    QCOMPARE(RecordSettings::lFromStore(written).useServer, useServer);
    // Whatever keys the settings write, none may look like a password's; a new key whose name
    // contains "pass" fails here.
    for (const QString& key : written.lKeys())
        QVERIFY2(!key.contains(QLatin1String("pass")), qPrintable(key));
    // The local database lies beside the configuration file: for vlconf in the temporary directory
    // the result is vlrecords.db in the same directory, which is the path init() prepared.
    QCOMPARE(RecordSettings::lLocalPath(directory->filePath(QStringLiteral("vlconf"))), path);
}

void TestRecordBook::appendStampsStationUserAndVersion()
{
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), path, &error), qPrintable(error));
    QCOMPARE(book.lStation(), QSysInfo::machineHostName());

    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"));
    // Station and user given by the caller must not survive; the checks below expect the machine's
    // host name and the current user instead. The invalid time makes the book take the computer's
    // clock.
    record.station = QStringLiteral("forged");
    record.user = QStringLiteral("somebody else");
    record.time = QDateTime();
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const RecordBook::Appended appended = book.lAppend(record);
    QCOMPARE(appended.status, Status::Stored);
    QVERIFY2(appended.error.isEmpty(), qPrintable(appended.error));
    QCOMPARE(appended.record.station, QSysInfo::machineHostName());
    QCOMPARE(appended.record.user, RecordBook::lCurrentUser());
    QVERIFY(!appended.record.user.isEmpty());
    // Compared with a literal, so this line has to change together with the version the book
    // stamps.
    QCOMPARE(appended.record.toolVersion, QStringLiteral("1.3.3"));
    QCOMPARE(appended.record.timeSource, ConfigurationRecord::TimeSource::ComputerClock);
    // The stamped time must lie between the moment before the append, with one millisecond of
    // slack, and now.
    QVERIFY(appended.record.time >= before.addMSecs(-1) && appended.record.time <= QDateTime::currentDateTimeUtc());
    QCOMPARE(appended.record.sequence, qint64(1));
    QCOMPARE(book.lWaitingCount(), 0);
    // Comparing the JSON covers the whole record at once, so the copy handed back must equal the
    // one in the database. If the query returned nothing, value(0) gives a default record and the
    // comparison fails without an index out of range.
    QCOMPARE(storedRecords(book).value(0).lToJson(), appended.record.lToJson());
}

// Covers two ways of having no database: a book that was never opened, and one whose opening
// failed. In both, an append must report Failed and not Held, since there is nothing that could
// deliver the record later.
void TestRecordBook::notOpenRefusesToAppend()
{
    RecordBook book;
    const RecordBook::Appended appended = book.lAppend(RecordSamples::write(QStringLiteral("NV-1")));
    QCOMPARE(appended.status, Status::Failed);
    QVERIFY(!appended.error.isEmpty());

    // Puts a file of other content where the database should be. Opening must fail with an error
    // that says so, and the book must stay closed afterwards.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a database at all, but long enough to be taken for one's header.....");
    file.close();
    QString error;
    QVERIFY(!book.lOpen(RecordSettings(), path, &error));
    QVERIFY2(error.contains(QLatin1String("damaged")), qPrintable(error));
    QCOMPARE(book.lAppend(RecordSamples::write(QStringLiteral("NV-1"))).status, Status::Failed);
}

// Two loggers configured side by side share the station's chain; one
// logger's records around one of them are its own, in the chain's order, also
// where the clock went back between two of them.
void TestRecordBook::findsALoggersRecordsAroundOne()
{
    RecordBook book;
    RecordBook::Options options;
    options.station = QStringLiteral("desk-1");
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), path, &error, options), qPrintable(error));
    QVector<ConfigurationRecord> mine;
    // The two loggers take turns, so record i of NV-1 gets sequence 2i + 1 and record i of NV-2
    // gets 2i + 2: NV-1 owns 1, 3, 5 up to 19.
    for (int i = 0; i < 10; ++i) {
        ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"), i);
        // The fourth is stamped a minute before the third.
        if (i == 3)
            record.time = mine.last().time.addSecs(-60);
        const RecordBook::Appended appended = book.lAppend(record);
        QCOMPARE(appended.status, Status::Stored);
        // Keeps the returned copy, not the one passed in, because only the returned one has the
        // sequence number the queries below are checked against.
        mine.append(appended.record);
        QCOMPARE(book.lAppend(RecordSamples::write(QStringLiteral("NV-2"), i)).status, Status::Stored);
    }
    // Turns a result into numbers that show mistakes: a failed query gives a single -1, an empty
    // result an empty list, and a record of the other logger appears with a negative sequence.
    const auto around = [&book](const ConfigurationRecord& record, int reach) {
        QVector<ConfigurationRecord> records;
        QString error;
        if (!book.lLoggerRecordsAround(record, reach, &records, &error))
            return QList<qint64> { -1 };
        QList<qint64> sequences;
        for (const ConfigurationRecord& found : records)
            sequences.append(found.serial == QLatin1String("NV-1") ? found.sequence : -found.sequence);
        return sequences;
    };
    // mine[5] has sequence 11, so a reach of two gives two records of the same logger on either
    // side, skipping the even numbers of NV-2.
    QCOMPARE(around(mine[5], 2), QList<qint64>({ 7, 9, 11, 13, 15 }));
    // mine[3] has sequence 7 but an earlier time than sequence 5. Sorting by time would swap them;
    // the chain's order gives 5, 7, 9.
    QCOMPARE(around(mine[3], 1), QList<qint64>({ 5, 7, 9 }));
    // At the ends of the history the range is cut short and not filled up from the other side: the
    // first record has two after it, the last has three before it.
    QCOMPARE(around(mine[0], 2), QList<qint64>({ 1, 3, 5 }));
    QCOMPARE(around(mine[9], 3), QList<qint64>({ 13, 15, 17, 19 }));
    // A record the book does not hold has nothing around it; one of no logger stands alone.
    ConfigurationRecord elsewhere = mine[5];
    // Serial and sequence still match a stored record, so the empty result shows that the record
    // is looked up by its uid.
    elsewhere.uid = QStringLiteral("not-in-the-book");
    QCOMPARE(around(elsewhere, 2), QList<qint64>());
    ConfigurationRecord unnamed = mine[5];
    // Records without a serial do not form a logger of their own; the answer is the record itself,
    // whatever the reach.
    unnamed.serial.clear();
    QVector<ConfigurationRecord> alone;
    QVERIFY2(book.lLoggerRecordsAround(unnamed, 2, &alone, &error), qPrintable(error));
    QCOMPARE(alone.size(), 1);
    QCOMPARE(alone.first().uid, unnamed.uid);
}

void TestRecordBook::holdsRecordsWhileAnotherProgramLocksTheDatabase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("Needs the sqlite3 shell (scripts/setup installs it)");
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), path, &error, quickOptions()), qPrintable(error));
    // Stored before the lock is taken, so the held records below have a stored one of the same
    // logger to follow.
    QCOMPARE(book.lAppend(RecordSamples::write(QStringLiteral("NV-1"), 0)).status, Status::Stored);
    // Set up after the first append, so it sees only the changes of the waiting count that come
    // from here on.
    QSignalSpy waiting(&book, &RecordBook::sWaitingChanged);

    LockingShell shell(path);
    QVERIFY(shell.isLocking());
    // The append waits for the busy timeout, gives up and keeps the record. Held means accepted
    // but not yet in the database, and the error says why.
    const RecordBook::Appended first = book.lAppend(RecordSamples::write(QStringLiteral("NV-1"), 1));
    QCOMPARE(first.status, Status::Held);
    QVERIFY2(first.error.contains(QLatin1String("is locked by another program")), qPrintable(first.error));
    const RecordBook::Appended second = book.lAppend(RecordSamples::write(QStringLiteral("NV-2"), 2));
    QCOMPARE(second.status, Status::Held);
    QCOMPARE(book.lWaitingCount(), 2);
    QCOMPARE(waiting.last().value(0).toInt(), 2);
    QVector<ConfigurationRecord> held;
    QVERIFY(book.lWaitingRecords(&held, &error));
    QCOMPARE(uidsOf(held), QStringList({ first.record.uid, second.record.uid }));
    // A held record comes after its logger's stored ones.
    QVector<ConfigurationRecord> around;
    // The reach would allow two before, but NV-1 has only sequence 1 stored. The second held
    // record belongs to NV-2 and stays out, which leaves two.
    QVERIFY2(book.lLoggerRecordsAround(first.record, 2, &around, &error), qPrintable(error));
    QCOMPARE(around.size(), 2);
    QCOMPARE(around.last().uid, first.record.uid);
    QCOMPARE(around.first().sequence, qint64(1));

    shell.release();
    // QTRY_COMPARE runs the event loop while it waits, which gives the book's retry the chance to
    // deliver. A plain QCOMPARE would look before that could happen.
    QTRY_COMPARE(book.lWaitingCount(), 0);
    QCOMPARE(waiting.last().value(0).toInt(), 0);
    const QVector<ConfigurationRecord> stored = storedRecords(book);
    QCOMPARE(stored.size(), 3);
    // Delivered in the order of appending, the held records take the next numbers of the chain, 2
    // and 3, although they belong to different loggers.
    QCOMPARE(stored[1].uid, first.record.uid);
    QCOMPARE(stored[2].uid, second.record.uid);
    QCOMPARE(stored[2].sequence, qint64(3));
    const RecordVerification verification = book.lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
}

void TestRecordBook::holdsRecordsWhileTheDiskIsFull()
{
    const QString mountPoint = directory->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    // Declared before the book, so it outlives it: locals are destroyed in reverse order, and the
    // database on the mount is let go first.
    const SmallDisk disk(mountPoint, QStringLiteral("1m"));
    if (!disk.lIsMounted())
        QSKIP("Needs root to mount a small tmpfs");
    const QString onDisk = QDir(mountPoint).filePath(QStringLiteral("vlrecords.db"));
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), onDisk, &error, quickOptions()), qPrintable(error));
    QStringList appended;
    for (int i = 0; i < 3; ++i) {
        const RecordBook::Appended stored = book.lAppend(RecordSamples::write(QStringLiteral("NV-1"), i));
        QCOMPARE(stored.status, Status::Stored);
        appended.append(stored.record.uid);
    }

    // Uses up the remaining space, so the next append fails for want of room and not because of a
    // lock.
    QVERIFY(SmallDisk::lFill(QDir(mountPoint).filePath(QStringLiteral("filler"))));
    const RecordBook::Appended full = book.lAppend(RecordSamples::write(QStringLiteral("NV-1"), 3));
    QCOMPARE(full.status, Status::Held);
    QVERIFY2(full.error.contains(QLatin1String("is full")), qPrintable(full.error));
    QCOMPARE(book.lWaitingCount(), 1);
    // What was written before is untouched.
    QCOMPARE(uidsOf(storedRecords(book)), appended);
    // Delivery is asked for directly here, without waiting for a retry. While the filler is there
    // it must report failure and leave the record waiting.
    QVERIFY(!book.lDeliverNow(&error));

    QVERIFY(QFile::remove(QDir(mountPoint).filePath(QStringLiteral("filler"))));
    QVERIFY2(book.lDeliverNow(&error), qPrintable(error));
    QCOMPARE(book.lWaitingCount(), 0);
    // The record held while the disk was full must come after the three stored earlier, so its uid
    // goes to the end of the expected list.
    appended.append(full.record.uid);
    QCOMPARE(uidsOf(storedRecords(book)), appended);
    const RecordVerification verification = book.lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
    book.lClose();
}

// Lets a separate process append records and print each one, kills it in mid-burst, and then
// demands that whatever it printed is in the database with the same sequence and hash.
void TestRecordBook::losesNoReportedRecordWhenKilled()
{
    struct Reported
    {
        qint64 sequence;
        QString hash;
    };
    // Keyed by uid and filled over all four runs. They share one database, so a later run must not
    // damage what an earlier one reported.
    QHash<QString, Reported> reported;
    // Killed at a different moment of the burst each time.
    for (const int linesBeforeKill : { 5, 23, 61, 2 }) {
        QProcess appender;
        appender.start(QStringLiteral(VELMORA_RECORD_APPENDER), { path, QStringLiteral("100000") });
        QVERIFY(appender.waitForStarted());
        int lines = 0;
        while (lines < linesBeforeKill) {
            // Lines already buffered are taken first, since waitForReadyRead only returns for new
            // data. Ten seconds without any count as a stopped appender, and its error output goes
            // into the message.
            if (!appender.canReadLine() && !appender.waitForReadyRead(10000))
                QFAIL(qPrintable(QStringLiteral("the appender stopped: ") + appender.readAllStandardError()));
            while (appender.canReadLine()) {
                // A line has four fields separated by spaces; the second is the sequence, the
                // third the uid and the fourth the hash.
                const QStringList fields = QString::fromLatin1(appender.readLine()).trimmed().split(' ');
                QCOMPARE(fields.size(), 4);
                reported.insert(fields[2], { fields[1].toLongLong(), fields[3] });
                ++lines;
            }
        }
        // On Unix this sends SIGKILL, which a process cannot catch, so the appender gets no chance
        // to finish or close anything.
        appender.kill();
        QVERIFY(appender.waitForFinished());
        // Whatever it printed before it died was reported as written too.
        while (appender.canReadLine()) {
            const QStringList fields = QString::fromLatin1(appender.readLine()).trimmed().split(' ');
            // In this remainder a line without four fields is passed over, while before the kill
            // it would fail the test.
            if (fields.size() == 4)
                reported.insert(fields[2], { fields[1].toLongLong(), fields[3] });
        }
    }

    QString error;
    std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenSqlite(path, &error);
    QVERIFY2(database, qPrintable(error));
    // The store takes over the database, and the checks run on it directly, with no book in
    // between.
    RecordStore store(std::move(database));
    QStringList problems;
    QVERIFY2(store.lCheckIntegrity(&problems, &error), qPrintable(error));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    const ChainReport chain = store.lVerifyChain(QStringLiteral("crash-desk"));
    QVERIFY2(chain.lIsIntact(), qPrintable(chain.lDescription()));
    // The chain may hold more than was reported: a record can be stored just before the kill and
    // never get printed. Fewer would mean a loss.
    QVERIFY(chain.recordCount >= reported.size());

    QVector<ConfigurationRecord> stored;
    QVERIFY(store.lQuery(RecordFilter(), &stored, &error));
    QHash<QString, ConfigurationRecord> byUid;
    for (const ConfigurationRecord& record : stored)
        byUid.insert(record.uid, record);
    for (auto entry = reported.constBegin(); entry != reported.constEnd(); ++entry) {
        // Has to come before the lookups below, because operator[] would insert a default record
        // for a uid that is missing.
        QVERIFY2(byUid.contains(entry.key()), qPrintable(entry.key()));
        QCOMPARE(byUid[entry.key()].sequence, entry.value().sequence);
        QCOMPARE(byUid[entry.key()].hash, entry.value().hash);
    }
}

// In each text the first word is the action and an optional second one an outcome or another
// logger's name. What decides is the newest begin or write and what followed it: a begin without
// an end, a failed or cancelled write, or a failed read-back leave the logger half-written.
void TestRecordBook::lastWriteOfALogger_data()
{
    QTest::addColumn<QStringList>("records"); // of logger NV-1 unless named, oldest first
    QTest::addColumn<bool>("viaOutbox"); // the records wait for a server that cannot be reached
    QTest::addColumn<RecordBook::LastWrite::State>("state");

    using State = RecordBook::LastWrite::State;
    const QStringList verified { "begin", "write", "verify" };
    QTest::newRow("nothing recorded") << QStringList() << false << State::NotRecorded;
    QTest::newRow("only a start") << QStringList { "start" } << false << State::NotRecorded;
    QTest::newRow("written and verified") << verified << false << State::Complete;
    QTest::newRow("written, no verification followed") << QStringList { "begin", "write" } << false << State::Complete;
    QTest::newRow("begun, never ended") << QStringList { "begin" } << false << State::HalfWritten;
    QTest::newRow("failed") << QStringList { "begin", "write failed" } << false << State::HalfWritten;
    QTest::newRow("cancelled") << QStringList { "begin", "write cancelled" } << false << State::HalfWritten;
    QTest::newRow("read back otherwise") << QStringList { "begin", "write", "verify mismatch" } << false
                                         << State::HalfWritten;
    QTest::newRow("read back failed") << QStringList { "begin", "write", "verify failed" } << false
                                      << State::HalfWritten;
    // The operator + binds more tightly than <<, so the lists are joined before the row receives
    // them. The later write replaces the failed one, and the start after it changes nothing.
    QTest::newRow("failed, then written and verified")
        << QStringList { "begin", "write failed" } + verified + QStringList { "start" } << false << State::Complete;
    QTest::newRow("verified, then begun again") << verified + QStringList { "begin" } << false << State::HalfWritten;
    // The mismatch concerns another configuration than the one written, so it says nothing about
    // the write. The next row is the reverse: a matching comparison does not repair a failed
    // write.
    QTest::newRow("verified, then a comparison with another preset that differs")
        << verified + QStringList { "compare mismatch" } << false << State::Complete;
    QTest::newRow("failed, then a comparison that matches: still half-written")
        << QStringList { "begin", "write failed", "compare" } << false << State::HalfWritten;
    QTest::newRow("another logger's write began")
        << verified + QStringList { "begin NV-2" } << false << State::Complete;
    QTest::newRow("waiting for the server: begun, never ended")
        << verified + QStringList { "begin" } << true << State::HalfWritten;
    QTest::newRow("waiting for the server: verified") << verified << true << State::Complete;
}

// The one rule both front ends go by, on real records: the newest write of
// the logger and what followed it.
void TestRecordBook::lastWriteOfALogger()
{
    QFETCH(QStringList, records);
    QFETCH(bool, viaOutbox);
    RecordSettings settings;
    quint16 closedPort = 0;
    if (viaOutbox) {
        // Listening picks a free port, and the probe closes it again at the end of this block. A
        // connection to that port is then normally refused at once, which stands for an
        // unreachable server.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
        settings.useServer = true;
        settings.server.host = QStringLiteral("127.0.0.1");
        settings.server.port = closedPort;
        settings.server.database = QStringLiteral("records");
        settings.server.user = QStringLiteral("desk");
    }
    RecordBook book;
    QString error;
    // Opening must succeed even if the server cannot be reached; the records then wait in the
    // outbox, and the answer has to come from there.
    QVERIFY2(book.lOpen(settings, path, &error, quickOptions()), qPrintable(error));
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-600);
    ConfigurationRecord written = RecordSamples::write(QStringLiteral("NV-1"));
    written.checks.clear();
    for (int i = 0; i < records.size(); ++i) {
        const QStringList words = records.at(i).split(QLatin1Char(' '));
        ConfigurationRecord record = written;
        // The records lie one second apart, beginning ten minutes ago, so their times follow the
        // order of the list and none is in the future.
        record.time = start.addSecs(i);
        if (words.size() > 1 && words.at(1).startsWith(QLatin1String("NV-")))
            record.serial = words.at(1);
        const QString action = words.first();
        // Words not named here, "verify" and "compare", both become Verify. A comparison differs
        // only in the configuration it carries, changed further down.
        record.action = action == QLatin1String("begin") ? ConfigurationRecord::Action::Begin
            : action == QLatin1String("write")           ? ConfigurationRecord::Action::Write
            : action == QLatin1String("start")           ? ConfigurationRecord::Action::Start
                                                         : ConfigurationRecord::Action::Verify;
        if (records.at(i).endsWith(QLatin1String("failed")))
            record.outcome = ConfigurationRecord::Outcome::Failed;
        if (records.at(i).endsWith(QLatin1String("cancelled")))
            record.outcome = ConfigurationRecord::Outcome::Cancelled;
        if (records.at(i).endsWith(QLatin1String("mismatch")))
            record.outcome = ConfigurationRecord::Outcome::Mismatch;
        // A comparison of a preset compares another configuration than the write sent.
        if (action == QLatin1String("compare"))
            record.after->samplingTime += 60;
        QCOMPARE(book.lAppend(record).status, viaOutbox ? Status::Waiting : Status::Stored);
    }
    const RecordBook::LastWrite last = book.lLastWrite(QStringLiteral("NV-1"));
    // Compares with the row's "state" column directly, which is why that column is not fetched
    // above.
    QTEST(last.state, "state");
    // Where a write was found, the record handed out is its beginning or its end, never the
    // verification that followed.
    if (last.state == RecordBook::LastWrite::State::HalfWritten || last.state == RecordBook::LastWrite::State::Complete)
        QVERIFY(last.record.action == ConfigurationRecord::Action::Write
            || last.record.action == ConfigurationRecord::Action::Begin);

    // A book that is not open knows nothing.
    book.lClose();
    // Unknown is kept apart from NotRecorded: the records could not be consulted, which is not the
    // same as there being none.
    QCOMPARE(book.lLastWrite(QStringLiteral("NV-1")).state, RecordBook::LastWrite::State::Unknown);
}

QTEST_GUILESS_MAIN(TestRecordBook)
#include "tst_recordbook.moc"

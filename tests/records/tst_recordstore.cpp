/*
 * Checks a record store on an SQLite file: how it chains, finds and protects records, and how it
 * reports damage or tampering. Each test works on a file of its own in a new directory. The
 * tampering tests follow one path: append a chain, close the store, change the file through the
 * sqlite3 shell or a second connection, reopen it, and compare the verification with the record
 * that was touched. In a new file both ids and sequences count from 1, so with one station the two
 * are equal until a test moves something.
 */
#include "RecordSamples.h"
#include "SqliteShell.h"
#include "records/ChainReport.h"
#include "records/RecordDatabase.h"
#include "records/RecordRow.h"
#include "records/RecordStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// RecordFilter and the finding travel through test data columns as QVariants, which requires both
// declarations outside the unnamed namespace.
Q_DECLARE_METATYPE(ChainReport::Finding)
Q_DECLARE_METATYPE(RecordFilter)

namespace {
// Default station of the samples, and the one whose chain the back door reads.
const QString Station = QStringLiteral("desk-1");
// The triggers are stored in the database file and bind other programs too, so a tampering
// statement has to drop them first. They stay dropped, which the verification is expected to
// report as a problem of its own.
const QString DropTriggers = QStringLiteral("DROP TRIGGER configuration_records_no_update;"
                                            "DROP TRIGGER configuration_records_no_delete;"
                                            "DROP TRIGGER configuration_records_no_replace;");

// Gives null with the reason in error when the file is refused. Otherwise the store owns the
// connection, and destroying the store closes the file.
std::unique_ptr<RecordStore> openStore(const QString& path, QString* error)
{
    std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenSqlite(path, error);
    return database ? std::make_unique<RecordStore>(std::move(database)) : nullptr;
}

// The same index gives the same content again, without a uid or a place in the chain; lAppend
// fills those in. The filter rows rely on consecutive samples being 37 seconds apart.
ConfigurationRecord sample(int index, const QString& station = Station, const QString& serial = QStringLiteral("NV-1"))
{
    ConfigurationRecord record = RecordSamples::write(serial, index);
    record.station = station;
    return record;
}

// An argument left empty, or an invalid time, sets no condition, so a row names just what it
// filters by.
RecordFilter filterOf(const QString& serial, const QString& station = QString(), const QDateTime& since = QDateTime(),
    const QDateTime& until = QDateTime())
{
    RecordFilter filter;
    filter.serial = serial;
    filter.station = station;
    filter.since = since;
    filter.until = until;
    return filter;
}

// The store's records of a station, one transaction each.
QVector<ConfigurationRecord> appendChain(RecordStore& store, int count)
{
    QVector<ConfigurationRecord> records;
    for (int i = 0; i < count; ++i) {
        ConfigurationRecord record = sample(i);
        QString error;
        // The store writes id, uid, sequence and hashes back into the record, so the returned list
        // can be compared with the table. A failed append is logged and its record is returned
        // without them.
        if (!store.lAppend(&record, &error))
            qWarning() << error;
        records.append(record);
    }
    return records;
}

// A connection of the test's own, for changes made behind the store's back.
class BackDoor
{
public:
    // Connection names are global in Qt, so the object's address keeps this one apart from the
    // store's connection and from other back doors.
    explicit BackDoor(const QString& path)
        : name(QStringLiteral("backdoor-%1").arg(quintptr(this)))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.open();
    }
    ~BackDoor()
    {
        // The handle is a temporary and is gone at the end of this statement. removeDatabase must
        // find no handle or query still using the connection, which is also why no method keeps
        // one in a member.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // Values are bound to the question marks in order. One call takes one statement, since the
    // SQLite driver does not prepare several at once.
    bool exec(const QString& statement, const QVariantList& values = {})
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            qWarning() << query.lastError().text();
        // A query is active after a successful exec and inactive after a failed one, so this is
        // the result of the statement.
        return query.isActive();
    }
    // The select list comes from RecordRow itself, so the columns arrive in the order lFromQuery
    // expects. A sequence the station does not have gives an empty row.
    RecordRow row(qint64 sequence)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        query.prepare(QStringLiteral("SELECT %1 FROM configuration_records WHERE station = ? AND sequence = ?")
                          .arg(RecordRow::lSelectList()));
        query.addBindValue(Station);
        query.addBindValue(sequence);
        query.exec();
        return query.next() ? RecordRow::lFromQuery(query) : RecordRow();
    }
    // Stores just the message and the hash; other edits to the row are lost. The hash is taken as
    // given, so the caller computes it first if the row is to look genuine.
    bool rewrite(const RecordRow& row)
    {
        return exec(QStringLiteral("UPDATE configuration_records SET message = ?, hash = ? WHERE id = ?"),
            { row.values[RecordRow::lIndexOf("message")], row.hash, row.id });
    }
    // Uses the statement and the binding of RecordRow, so a forged row has the full set of columns
    // of a real one and differs in content alone.
    bool insert(const RecordRow& row)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        query.prepare(RecordRow::lInsertStatement(QStringLiteral("configuration_records")));
        row.lBind(&query);
        return query.exec();
    }

private:
    const QString name;
};
}

class TestRecordStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void appendsToTheStationsChain();
    void recordSentTwiceIsStoredOnce();
    void writesDurably();
    void serialLookupUsesItsIndex();
    void filters_data();
    void filters();

    void refusesChanges_data();
    void refusesChanges();
    void namesTampering_data();
    void namesTampering();
    void namesRewrittenRecords_data();
    void namesRewrittenRecords();
    void rewrittenNewestRecordShowsInItsHash();

    void refusesFilesThatAreNotRecords_data();
    void refusesFilesThatAreNotRecords();
    void namesDamagedPages();

private:
    std::unique_ptr<QTemporaryDir> directory;
    QString path;
};

void TestRecordStore::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    // The file does not exist yet; the first openStore of a test creates it, unless the test puts
    // something else there first.
    path = directory->filePath(QStringLiteral("vlrecords.db"));
}

void TestRecordStore::appendsToTheStationsChain()
{
    QString error;
    std::unique_ptr<RecordStore> store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));

    QVector<ConfigurationRecord> records { sample(0), sample(1) };
    // Two records in one call, then one alone: both ways of appending have to continue the same
    // chain. The fourth record goes to another station and must not touch it.
    QVERIFY2(store->lAppend(&records, &error), qPrintable(error));
    ConfigurationRecord third = sample(2);
    QVERIFY2(store->lAppend(&third, &error), qPrintable(error));
    records.append(third);
    ConfigurationRecord elsewhere = sample(3, QStringLiteral("desk-2"));
    QVERIFY2(store->lAppend(&elsewhere, &error), qPrintable(error));

    // The sequences have to be 1, 2 and 3. The first record has no previous hash, and each later
    // one holds the hash of the record before it. Computing the hash again from the returned
    // record shows that what the caller got back is what was hashed.
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(records[i].sequence, qint64(i + 1));
        QCOMPARE(records[i].previousHash, i == 0 ? QString() : records[i - 1].hash);
        QCOMPARE(records[i].hash, RecordRow::lFromRecord(records[i]).lComputedHash());
        QCOMPARE(records[i].hash.size(), 64);
        QVERIFY(!records[i].uid.isEmpty());
        QVERIFY(i == 0 || records[i].id > records[i - 1].id);
    }
    // A station new to the file starts at 1 with no previous hash, whatever other stations have
    // stored.
    QCOMPARE(elsewhere.sequence, qint64(1));
    QCOMPARE(elsewhere.previousHash, QString());

    // What a later session reads is what was stored.
    store.reset();
    store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));
    QVector<ConfigurationRecord> read;
    QVERIFY2(store->lQuery(filterOf(QString(), Station), &read, &error), qPrintable(error));
    QCOMPARE(read.size(), records.size());
    // Comparing the JSON covers the fields in one step, and a difference shows up as readable
    // text.
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(read[i].lToJson(), records[i].lToJson());

    const RecordVerification verification = store->lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
    QCOMPARE(verification.chains.size(), 2);
    QCOMPARE(verification.chains[0].station, Station);
    QCOMPARE(verification.chains[0].recordCount, qint64(3));
    // The head hash is that of the newest record, which is the one value the chain itself cannot
    // vouch for.
    QCOMPARE(verification.chains[0].headHash, third.hash);
}

void TestRecordStore::recordSentTwiceIsStoredOnce()
{
    QString error;
    std::unique_ptr<RecordStore> store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));
    const QVector<ConfigurationRecord> chain = appendChain(*store, 3);

    ConfigurationRecord again = sample(1);
    // The same uid makes this a repeated send of the second record, as happens when an answer gets
    // lost.
    again.uid = chain[1].uid;
    QVERIFY2(store->lAppend(&again, &error), qPrintable(error));
    // The append succeeds and hands back the id, sequence and hash of the stored record, so the
    // sender cannot tell it from a first delivery. The count below shows that no fourth row was
    // added.
    QCOMPARE(again.id, chain[1].id);
    QCOMPARE(again.sequence, qint64(2));
    QCOMPARE(again.hash, chain[1].hash);

    QVector<ConfigurationRecord> read;
    QVERIFY(store->lQuery({}, &read, &error));
    QCOMPARE(read.size(), 3);
}

void TestRecordStore::writesDurably()
{
    QString error;
    std::unique_ptr<RecordStore> store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));
    // synchronous is a setting of the connection and is not kept in the file, so it has to be read
    // from the store's own connection and not from the shell.
    QSqlQuery query(store->lDatabase().lConnection());
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
    QVERIFY(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2); // FULL
    // Releases the statement before the store closes the connection under it.
    query.finish();
    store.reset();

    if (!SqliteShell::isAvailable())
        QSKIP("Needs the sqlite3 shell (scripts/setup installs it)");
    QString output;
    // The application id is kept in the file header, so another program sees it too. It is what
    // tells a records file from other SQLite files.
    QVERIFY(SqliteShell::run(path, QStringLiteral("PRAGMA application_id;"), &output));
    QCOMPARE(output.toInt(), RecordDatabase::SqliteApplicationId);
}

void TestRecordStore::serialLookupUsesItsIndex()
{
    QString error;
    std::unique_ptr<RecordStore> store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));
    QSqlQuery query(store->lDatabase().lConnection());
    // Asks SQLite how it would run the lookup, without running it. The ORDER BY belongs to the
    // check, as it is part of the query a history of one logger needs.
    QVERIFY(query.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM configuration_records"
                                      " WHERE serial = 'NV-1' ORDER BY recorded_at, id")));
    QStringList plan;
    // Column 3 holds the readable description of a plan step, which names the index in use.
    while (query.next())
        plan.append(query.value(3).toString());
    QVERIFY2(plan.join(' ').contains(QLatin1String("USING INDEX configuration_records_serial")),
        qPrintable(plan.join('\n')));
}

void TestRecordStore::filters_data()
{
    // The six records have the serials NV-1, NV-2, NV-3, NV-1, NV-2, NV-3 in order of index.
    // Indexes 2 and 5 belong to desk-2, the others to desk-1, and index i lies 37 × i seconds
    // after the first.
    QTest::addColumn<RecordFilter>("filter");
    QTest::addColumn<QVector<int>>("expected"); // indexes of the records appended, in order

    const QDateTime first = sample(0).time;
    QTest::newRow("everything, oldest first") << RecordFilter() << QVector<int> { 0, 1, 2, 3, 4, 5 };
    QTest::newRow("one serial") << filterOf(QStringLiteral("NV-2")) << QVector<int> { 1, 4 };
    // A serial is compared whole: NV- begins all six serials and still finds nothing.
    QTest::newRow("a serial no record has") << filterOf(QStringLiteral("NV-")) << QVector<int> {};
    QTest::newRow("one station") << filterOf(QString(), QStringLiteral("desk-2")) << QVector<int> { 2, 5 };
    // The start of a window counts: 37 × 3 = 111 seconds is exactly the time of record 3, which is
    // found. The end does not: 37 × 2 = 74 is the time of record 2, which is left out in the next
    // row.
    QTest::newRow("from a time on") << filterOf({}, {}, first.addSecs(37 * 3)) << QVector<int> { 3, 4, 5 };
    QTest::newRow("before a time") << filterOf({}, {}, {}, first.addSecs(37 * 2)) << QVector<int> { 0, 1 };
    // Of the NV-1 records 0 and 3, the first lies one second before the window and the other at
    // 111 seconds, inside it. The end at 185 seconds is the time of record 5.
    QTest::newRow("a serial in a window")
        << filterOf(QStringLiteral("NV-1"), {}, first.addSecs(1), first.addSecs(37 * 5)) << QVector<int> { 3 };
    RecordFilter latest;
    latest.limit = 2;
    latest.newestFirst = true;
    QTest::newRow("the newest two") << latest << QVector<int> { 5, 4 };
    // The copy keeps the limit of two and the newest-first order. Over 5, 4, 3, 2, 1, 0 an offset
    // of 2 gives 3 and 2, and an offset of 5 leaves just 0, a page shorter than its limit.
    RecordFilter page = latest;
    page.offset = 2;
    QTest::newRow("the next two") << page << QVector<int> { 3, 2 };
    page.offset = 5;
    QTest::newRow("the last page, short") << page << QVector<int> { 0 };
    RecordFilter rest;
    // An offset without a limit has to work as well: it skips 0 to 3 and returns the rest, oldest
    // first.
    rest.offset = 4;
    QTest::newRow("all after the first four") << rest << QVector<int> { 4, 5 };
    RecordFilter byId;
    byId.id = 3; // the ids of a new database count from 1
    QTest::newRow("one record by its id") << byId << QVector<int> { 2 };
    // Conditions are joined with AND. Id 3 is the record at index 2, whose serial is NV-3, so
    // asking for NV-1 as well finds nothing.
    byId.serial = QStringLiteral("NV-1");
    QTest::newRow("by its id and another logger") << byId << QVector<int> {};
}

void TestRecordStore::filters()
{
    QFETCH(RecordFilter, filter);
    QFETCH(QVector<int>, expected);
    QString error;
    std::unique_ptr<RecordStore> store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));
    const QStringList serials { "NV-1", "NV-2", "NV-3" };
    QStringList uids;
    for (int i = 0; i < 6; ++i) {
        // The expression gives the serials 1, 2, 3, 2, 1, 3, and the two ifs below swap indexes 3
        // and 4. Change this and the expected indexes in filters_data no longer fit.
        ConfigurationRecord record = sample(i, i % 3 == 2 ? QStringLiteral("desk-2") : Station,
            serials[i % 3 == 2 ? 2
                    : i % 2    ? 1
                               : 0]);
        if (i == 3)
            record.serial = QStringLiteral("NV-1");
        if (i == 4)
            record.serial = QStringLiteral("NV-2");
        QVERIFY2(store->lAppend(&record, &error), qPrintable(error));
        // The uid is known only after the append. It ties a found record to its index, whatever
        // order the query returns.
        uids.append(record.uid);
    }

    QVector<ConfigurationRecord> found;
    QVERIFY2(store->lQuery(filter, &found, &error), qPrintable(error));
    QStringList foundUids;
    for (const ConfigurationRecord& record : found)
        foundUids.append(record.uid);
    QStringList expectedUids;
    for (const int index : expected)
        expectedUids.append(uids[index]);
    QCOMPARE(foundUids, expectedUids);

    RecordFilter byUid;
    byUid.uid = uids[4];
    // The list still holds the result of the query before. A size of one shows that lQuery
    // replaces the contents and does not add to them.
    QVERIFY(store->lQuery(byUid, &found, &error));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].uid, uids[4]);
}

void TestRecordStore::refusesChanges_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("update") << "UPDATE configuration_records SET message = 'fine' WHERE sequence = 2;"
                            << "configuration records cannot be changed";
    QTest::newRow("delete one") << "DELETE FROM configuration_records WHERE sequence = 1;"
                                << "configuration records cannot be deleted";
    QTest::newRow("delete all") << "DELETE FROM configuration_records;"
                                << "configuration records cannot be deleted";
    // SQLite fires delete triggers for the rows that REPLACE removes only when recursive triggers
    // are switched on. The delete protection alone would therefore not catch this, and a trigger
    // of its own refuses it.
    QTest::newRow("replace by uid") << "INSERT OR REPLACE INTO configuration_records SELECT * FROM"
                                       " configuration_records WHERE sequence = 2;"
                                    << "configuration records cannot be replaced";
}

void TestRecordStore::refusesChanges()
{
    QFETCH(QString, statement);
    QFETCH(QString, refusal);
    if (!SqliteShell::isAvailable())
        QSKIP("Needs the sqlite3 shell (scripts/setup installs it)");
    QString error;
    {
        // The inner scope closes the store, so that the shell works on a finished file and no
        // connection is in its way.
        std::unique_ptr<RecordStore> store = openStore(path, &error);
        QVERIFY2(store, qPrintable(error));
        appendChain(*store, 3);
    }
    QString output;
    // A statement that the trigger aborts makes the run fail, which is the result wanted here. The
    // message must come from the trigger and not from, say, a mistyped column.
    QVERIFY(!SqliteShell::run(path, statement, &output));
    QVERIFY2(output.contains(refusal), qPrintable(output));

    std::unique_ptr<RecordStore> store = openStore(path, &error);
    // Shows that the refused statement had no partial effect: the chain is intact and still has
    // its three records.
    const RecordVerification verification = store->lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
    QCOMPARE(verification.chains.value(0).recordCount, qint64(3));
}

void TestRecordStore::namesTampering_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<ChainReport::Finding>("finding");
    QTest::addColumn<qint64>("recordId");
    QTest::addColumn<qint64>("missingFirst");
    QTest::addColumn<qint64>("missingLast");

    using Finding = ChainReport::Finding;
    // A changed record is named itself, with no missing range. For removed records the finding
    // names the next one still there, and the range gives the sequences that are gone.
    QTest::newRow("message changed") << "UPDATE configuration_records SET message = 'All fine.' WHERE sequence = 3;"
                                     << Finding::Changed << qint64(3) << qint64(0) << qint64(0);
    // The configuration is stored as a blob, so it is cast to text for the replacement and back
    // again. Without the cast back the column would change its type as well as its content.
    QTest::newRow("configuration written changed")
        << "UPDATE configuration_records SET configuration_after = CAST(replace(CAST(configuration_after AS TEXT),"
           " '\"samplingTime\":480', '\"samplingTime\":900') AS BLOB) WHERE sequence = 4;"
        << Finding::Changed << qint64(4) << qint64(0) << qint64(0);
    QTest::newRow("check result turned into a match")
        << "UPDATE configuration_records SET checks = CAST(replace(CAST(checks AS TEXT), '\"matches\":true',"
           " '\"matches\":false') AS BLOB) WHERE sequence = 2;"
        << Finding::Changed << qint64(2) << qint64(0) << qint64(0);
    // Just the stored hash differs here. Record 2 is to be named, not record 3, although the link
    // from 3 to 2 no longer fits either.
    QTest::newRow("hash replaced") << "UPDATE configuration_records SET hash = 'abc' WHERE sequence = 2;"
                                   << Finding::Changed << qint64(2) << qint64(0) << qint64(0);
    // Moving 6 to 9 leaves a gap from 6 to 8, but the sequence is part of what is hashed. The
    // record counts as changed, and nothing is reported missing.
    QTest::newRow("place in the chain changed") << "UPDATE configuration_records SET sequence = 9 WHERE sequence = 6;"
                                                << Finding::Changed << qint64(6) << qint64(0) << qint64(0);
    // The forged row takes the next id, 7, and links correctly to record 6, whose hash it holds as
    // its previous one. It gives itself away because its own hash is copied from record 6 too and
    // does not fit its content.
    QTest::newRow("record added by hand")
        << "INSERT INTO configuration_records SELECT NULL, 'forged', station, 7, hash, recorded_at, time_source,"
           " time_server, time_stratum, clock_offset_ms, os_user, tool_version, serial, firmware, kind, device_state,"
           " configuration_before, configuration_after, checks, password_set, password_changed, action, outcome,"
           " message, format, hash FROM configuration_records WHERE sequence = 6;"
        << Finding::Changed << qint64(7) << qint64(0) << qint64(0);
    QTest::newRow("middle record removed") << "DELETE FROM configuration_records WHERE sequence = 3;"
                                           << Finding::Removed << qint64(4) << qint64(3) << qint64(3);
    // One gap gives one finding: with 3 and 4 gone, record 5 is named and the missing range is 3
    // to 4. When the first record is removed, the gap begins at 1, as a chain has to start there.
    QTest::newRow("two records removed") << "DELETE FROM configuration_records WHERE sequence IN (3, 4);"
                                         << Finding::Removed << qint64(5) << qint64(3) << qint64(4);
    QTest::newRow("first record removed") << "DELETE FROM configuration_records WHERE sequence = 1;" << Finding::Removed
                                          << qint64(2) << qint64(1) << qint64(1);
    // In the chain of desk-1 this looks like a removal of record 5. The record now forms a chain
    // of desk-9, which sorts after desk-1, so the first report is still the one to check.
    QTest::newRow("record moved to another station")
        << "UPDATE configuration_records SET station = 'desk-9' WHERE sequence = 5;" << Finding::Removed << qint64(6)
        << qint64(5) << qint64(5);
}

void TestRecordStore::namesTampering()
{
    QFETCH(QString, statement);
    QFETCH(ChainReport::Finding, finding);
    QFETCH(qint64, recordId);
    QFETCH(qint64, missingFirst);
    QFETCH(qint64, missingLast);
    if (!SqliteShell::isAvailable())
        QSKIP("Needs the sqlite3 shell (scripts/setup installs it)");
    QString error;
    {
        std::unique_ptr<RecordStore> store = openStore(path, &error);
        QVERIFY2(store, qPrintable(error));
        appendChain(*store, 6);
    }
    QString output;
    // Triggers and statement go in one run of the shell, after the store has closed the file.
    QVERIFY2(SqliteShell::run(path, DropTriggers + statement, &output), qPrintable(output));

    std::unique_ptr<RecordStore> store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));
    const RecordVerification verification = store->lVerify();
    QVERIFY(!verification.lIsIntact());
    // Opening the store does not quietly put the triggers back; the verification reports them
    // missing. Each row therefore has two signs of tampering, one in the database and one in the
    // chain.
    QVERIFY2(verification.databaseProblems.join(' ').contains(QLatin1String("configuration_records_no_update")),
        qPrintable(verification.databaseProblems.join('\n')));
    const ChainReport report = verification.chains.value(0);
    QCOMPARE(report.station, Station);
    QCOMPARE(report.finding, finding);
    QCOMPARE(report.recordId, recordId);
    QCOMPARE(report.missingFirst, missingFirst);
    QCOMPARE(report.missingLast, missingLast);
    // The text for the user must name the record too, not just the fields of the report.
    QVERIFY(report.lDescription().contains(QString::number(recordId)));
}

void TestRecordStore::namesRewrittenRecords_data()
{
    QTest::addColumn<qint64>("rewritten"); // the record changed and given a fresh hash, or 0
    QTest::addColumn<qint64>("forgedAt"); // the place a forged record is inserted at, or 0
    QTest::addColumn<ChainReport::Finding>("finding");
    QTest::addColumn<qint64>("recordId");

    using Finding = ChainReport::Finding;
    // Its successor still holds the hash it had.
    QTest::newRow("changed and hashed anew") << qint64(3) << qint64(0) << Finding::Changed << qint64(3);
    // Record 6 is the newest and no successor confirms it, so either side of the broken link could
    // have been rewritten. The finding is therefore the link, with 6 as the record and 5 as its
    // predecessor.
    QTest::newRow("second newest changed and hashed anew") << qint64(5) << qint64(0) << Finding::Unlinked << qint64(6);
    // The forged record fits the one before it, and the one after links past it.
    QTest::newRow("forged record inserted, later ones moved up")
        << qint64(0) << qint64(3) << Finding::Inserted << qint64(7);
}

void TestRecordStore::namesRewrittenRecords()
{
    QFETCH(qint64, rewritten);
    QFETCH(qint64, forgedAt);
    QFETCH(ChainReport::Finding, finding);
    QFETCH(qint64, recordId);
    QString error;
    {
        std::unique_ptr<RecordStore> store = openStore(path, &error);
        QVERIFY2(store, qPrintable(error));
        appendChain(*store, 6);
    }
    {
        BackDoor backDoor(path);
        // Dropping this one trigger is enough, as the rewriting and the shifting are updates and
        // the forged row brings a new uid.
        QVERIFY(backDoor.exec(QStringLiteral("DROP TRIGGER configuration_records_no_update")));
        if (rewritten) {
            RecordRow row = backDoor.row(rewritten);
            row.values[RecordRow::lIndexOf("message")] = QStringLiteral("Nothing to see.");
            // With the hash computed anew the row is consistent in itself, so the change can show
            // in the link to its successor alone.
            row.hash = row.lComputedHash();
            QVERIFY(backDoor.rewrite(row));
        }
        if (forgedAt) {
            // Read before the shift. For place 3 this is the hash of record 2, to which the forged
            // record will link.
            const QString previousHash = backDoor.row(forgedAt - 1).hash;
            // Moves the later records up by one in two steps, so that no row passes through a
            // number another still holds. With place 3, the sequences 3 to 6 become -3 to -6 here,
            // and 1 minus each of those gives 4 to 7 below.
            QVERIFY(backDoor.exec(QStringLiteral("UPDATE configuration_records SET sequence = -sequence"
                                                 " WHERE sequence >= ?"),
                { forgedAt }));
            QVERIFY(backDoor.exec(QStringLiteral("UPDATE configuration_records SET sequence = 1 - sequence"
                                                 " WHERE sequence < 0")));
            // This row does not pass through lAppend, so the test gives it the uid and the place
            // itself. It is inserted last and gets id 7, which is why the finding names 7 although
            // its sequence is 3.
            RecordRow forged = RecordRow::lFromRecord(sample(40));
            forged.values[RecordRow::lIndexOf("uid")] = QStringLiteral("forged");
            forged.lSetChain(forgedAt, previousHash);
            QVERIFY(backDoor.insert(forged));
        }
    }

    std::unique_ptr<RecordStore> store = openStore(path, &error);
    const ChainReport report = store->lVerifyChain(Station);
    QCOMPARE(report.finding, finding);
    QCOMPARE(report.recordId, recordId);
    // An unlinked finding names both ends of the broken link, and the rewritten record is the
    // earlier one.
    if (finding == ChainReport::Finding::Unlinked)
        QCOMPARE(report.previousRecordId, rewritten);
}

void TestRecordStore::rewrittenNewestRecordShowsInItsHash()
{
    QString error;
    QString head;
    {
        std::unique_ptr<RecordStore> store = openStore(path, &error);
        QVERIFY2(store, qPrintable(error));
        // Kept outside the database, as a printed certificate would keep it. It is the one thing
        // left to compare with after the rewrite.
        head = appendChain(*store, 4).last().hash;
    }
    {
        BackDoor backDoor(path);
        QVERIFY(backDoor.exec(QStringLiteral("DROP TRIGGER configuration_records_no_update")));
        RecordRow row = backDoor.row(4);
        row.values[RecordRow::lIndexOf("message")] = QStringLiteral("Nothing to see.");
        row.hash = row.lComputedHash();
        QVERIFY(backDoor.rewrite(row));
    }
    // Nothing after it holds its hash, so the chain cannot tell; a hash
    // printed when it was written (a certificate) no longer matches.
    std::unique_ptr<RecordStore> store = openStore(path, &error);
    // lVerifyChain judges the records of one station and does not look at the triggers. The
    // dropped trigger does not count here, though lVerify would report it.
    const ChainReport report = store->lVerifyChain(Station);
    QVERIFY(report.lIsIntact());
    QVERIFY(report.headHash != head);
}

void TestRecordStore::refusesFilesThatAreNotRecords_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shellSetup");
    QTest::addColumn<QString>("message");

    // Neither file starts with the SQLite header. The sizes differ widely, so both a long file and
    // one shorter than a database page are covered.
    QTest::newRow("not a database") << QByteArray(8192, 'x') << QString() << "is damaged or not a records database";
    QTest::newRow("text file") << QByteArray("fontsize=10\n") << QString() << "is damaged or not a records database";
    // A valid SQLite file, but without the application id of a records database. The table makes
    // it a file that somebody uses, not an empty one that could be set up.
    QTest::newRow("another program's database") << QByteArray() << "CREATE TABLE shipments (id INTEGER PRIMARY KEY);"
                                                << "is not a records database";
    // Here the application id is right, and the schema version of 2 is what makes the file too new
    // to open.
    QTest::newRow("written by a newer version") << QByteArray()
                                                << QStringLiteral("PRAGMA application_id = %1; PRAGMA user_version = 2;"
                                                                  "CREATE TABLE later (x);")
                                                       .arg(RecordDatabase::SqliteApplicationId)
                                                << "was written by a newer version";
}

void TestRecordStore::refusesFilesThatAreNotRecords()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shellSetup);
    QFETCH(QString, message);
    if (!shellSetup.isEmpty()) {
        if (!SqliteShell::isAvailable())
            QSKIP("Needs the sqlite3 shell (scripts/setup installs it)");
        QVERIFY(SqliteShell::run(path, shellSetup));
    } else {
        // The file is a local of this branch, so its destructor writes the content out and closes
        // it before the file is read back below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The bytes are kept for comparison, because opening a file can already change it, for example
    // by switching the journal mode. The checks must come before any such step.
    const QByteArray before = original.readAll();
    original.close();

    QString error;
    QVERIFY(!openStore(path, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // The message has to name the file in the form the user's system shows it.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // Left as it was, for whoever owns it.
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

void TestRecordStore::namesDamagedPages()
{
    QString error;
    {
        std::unique_ptr<RecordStore> store = openStore(path, &error);
        QVERIFY2(store, qPrintable(error));
        // Forty records make the file long enough for the damage to fall inside it, well away from
        // the first page.
        appendChain(*store, 40);
    }
    // Closing the last connection moved everything from the journal into the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // More than 65,536 bytes in the main file means that the records have left the journal, and
    // that the spot overwritten below lies within the file and does not extend it.
    QVERIFY(file.size() > 16 * 4096);
    // With pages of 4096 bytes, this is byte 100 of the thirteenth page, at offset 49,252. The
    // 3000 bytes end at 52,252, short of the next page at 53,248, so one page is damaged.
    file.seek(12 * 4096 + 100);
    file.write(QByteArray(3000, '\x5a'));
    file.close();

    // Opening still succeeds, since the header and the schema at the start of the file are whole.
    // The damage has to come out in the verification, as a described problem and not as a crash or
    // an intact result.
    std::unique_ptr<RecordStore> store = openStore(path, &error);
    QVERIFY2(store, qPrintable(error));
    const RecordVerification verification = store->lVerify();
    QVERIFY(!verification.lIsIntact());
    const QString described = verification.lDescriptions().join('\n');
    QVERIFY2(described.contains(QLatin1String("damaged")), qPrintable(described));
}

// No window system is needed, so the test runs on a QCoreApplication. The moc include has to
// follow because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"

/*
 * Runs record books and record stores against a live PostgreSQL server, which several tests stop
 * or crash on purpose. A record appended to a book goes into a local outbox file first and reaches
 * the server later, so the tests append, wait for the outbox to drain, and then read the table
 * through a superuser session or verify its hash chain. The server and the station login serve the
 * whole run, while init gives each test an empty table and a new directory for outboxes. A test
 * may leave the server down, because cleanup brings it back.
 */
#include "PostgresServer.h"
#include "RecordSamples.h"
#include "records/RecordBook.h"
#include "records/RecordDatabase.h"
#include "records/RecordStore.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

// Data columns carry a finding inside a QVariant, which needs this declaration at global scope and
// ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ChainReport::Finding)

namespace {
using Status = RecordBook::Appended::Status;

// Database and Login go into SQL as unquoted identifiers, which PostgreSQL folds to lower case,
// while the connection settings pass them as written. A capital letter in either would make the
// two differ.
const QString Database = QStringLiteral("velmora_records");
const QString Login = QStringLiteral("station_login");
const QString Password = QStringLiteral("Kx7-quiet-harbour");

// Keeps the order of the records, so comparing two such lists checks order, count and duplicates
// at once.
QStringList uidsOf(const QVector<ConfigurationRecord>& records)
{
    QStringList uids;
    for (const ConfigurationRecord& record : records)
        uids.append(record.uid);
    return uids;
}

// Sets an environment variable for one scope.
class ScopedEnvironment
{
public:
    // The old value is read in the initializer list, before the body overwrites it. Instances can
    // nest: an inner one puts back what the outer one had set.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name(name)
        , previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment() { qputenv(name, previous); }

private:
    // Just the pointer is kept, and the destructor reads it again, so the name has to outlive the
    // object. The callers pass string literals.
    const char* name;
    const QByteArray previous;
};
}

// Qt Test calls init and cleanup around each row of a data-driven test, not once per function. The
// three rows of the lost connection test therefore each start with an empty table and a running
// server.
class TestRecordServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setupGivesStationsOnlyInsertAndSelect_data();
    void setupGivesStationsOnlyInsertAndSelect();
    void deliversInOrder();
    void recordsWaitWhileTheServerIsDown();
    void connectionLostInTheMiddleOfAnAppend_data();
    void connectionLostInTheMiddleOfAnAppend();
    void lostAcknowledgementAddsNoSecondRecord();
    void recordHeldWhileTheOutboxIsLocked();
    void stationsKeepTheirOwnChains();
    void lastWriteCountsEveryStation();
    void namesTamperingOnTheServer_data();
    void namesTamperingOnTheServer();
    void refusesConnectionsItCannotUse_data();
    void refusesConnectionsItCannotUse();

private:
    RecordSettings settings() const;
    // The short default retry interval lets a book recover well inside the five seconds that the
    // QTRY macros wait by default.
    std::unique_ptr<RecordBook> openBook(const QString& station, int retryIntervalMs = 100);
    std::unique_ptr<RecordStore> openServerStore();
    QStringList serverUids(const QString& station);
    bool superuser(const QString& sql, QString* output = nullptr);
    bool waitForSleepingInsert();

    // Members are destroyed in reverse order, so the server goes last, after the environment
    // variable has been put back and the directory removed.
    PostgresServer server;
    std::unique_ptr<QTemporaryDir> directory;
    std::unique_ptr<ScopedEnvironment> passwordFile;
    // Counts the books opened over the whole run, to give each outbox a file name of its own.
    int books = 0;
};

void TestRecordServer::initTestCase()
{
    QString why;
    // A machine without PostgreSQL skips the tests instead of failing them. From here on the
    // server is known to work, so init treats a failed start as an error.
    if (!server.start(&why))
        QSKIP(qPrintable(QStringLiteral("No PostgreSQL server for the test: ") + why));
    QString output;
    // The new database does not exist yet, so the statement runs in the postgres database. Copying
    // template0 lets the encoding be set to UTF8 whatever encoding the server's default template
    // has.
    QVERIFY2(
        server.psql(QStringLiteral("postgres"),
            QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(Database), &output, &output),
        qPrintable(output));
    QString error;
    // The setup script runs before the login is created, because IN ROLE needs velmora_recorder to
    // exist. Roles belong to the server and not to one database, so the login outlasts the table
    // drops in init.
    QVERIFY2(server.psqlFile(Database, QStringLiteral(VELMORA_RECORDS_SERVER_SQL), &error), qPrintable(error));
    QVERIFY(
        superuser(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE velmora_recorder").arg(Login, Password)));
    // libpq looks the password up in the file that PGPASSFILE names, which is why settings()
    // carries none. The member keeps the variable set until the test object goes away, and the
    // refusal test replaces it for its own scope.
    passwordFile = std::make_unique<ScopedEnvironment>(
        "PGPASSFILE", QFile::encodeName(server.writePasswordFile(Database, Login, Password)));
}

void TestRecordServer::init()
{
    // Replacing the pointer also deletes the previous test's directory. The books are locals of
    // the test functions, so they have closed their outbox files by then.
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    QString why;
    // The server is normally running already, from initTestCase or cleanup, so start() has to
    // succeed in that case too.
    QVERIFY2(server.start(&why), qPrintable(why));
    // A fresh table for each test, from the shipped setup, which runs again unharmed.
    QVERIFY(superuser(QStringLiteral("DROP TABLE configuration_records")));
    QString error;
    QVERIFY2(server.psqlFile(Database, QStringLiteral(VELMORA_RECORDS_SERVER_SQL), &error), qPrintable(error));
}

void TestRecordServer::cleanup()
{
    QString why;
    // A test that ends, or fails, between stop() and start() leaves the server down. A failed
    // restart is not reported here; the next init starts the server again and checks the result.
    if (!server.isRunning())
        server.start(&why);
}

RecordSettings TestRecordServer::settings() const
{
    // The port is asked of the server on each call, so a book opened after a restart gets the
    // current one.
    RecordSettings settings;
    settings.useServer = true;
    settings.server.host = QStringLiteral("127.0.0.1");
    settings.server.port = server.port();
    settings.server.database = Database;
    settings.server.user = Login;
    return settings;
}

std::unique_ptr<RecordBook> TestRecordServer::openBook(const QString& station, int retryIntervalMs)
{
    auto book = std::make_unique<RecordBook>();
    RecordBook::Options options;
    options.station = station;
    options.retryIntervalMs = retryIntervalMs;
    QString error;
    // Two books of the same station must not share an outbox, so the counter goes into the name:
    // the first book of the run gets vlrecords-1.db, the next vlrecords-2.db.
    const QString local = directory->filePath(QStringLiteral("vlrecords-%1.db").arg(++books));
    // A failure to open is only logged, and the book is returned all the same. It is never null,
    // so callers check lIsOpen() instead. A server that is down does not count as a failure here,
    // since records can still go to the outbox.
    if (!book->lOpen(settings(), local, &error, options))
        qWarning() << error;
    return book;
}

// Connects with the station login and no outbox, so an append through this store is in the table
// when it returns. Returns null when the connection is refused.
std::unique_ptr<RecordStore> TestRecordServer::openServerStore()
{
    QString error;
    std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenServer(settings().server, &error);
    if (!database) {
        qWarning() << error;
        return nullptr;
    }
    return std::make_unique<RecordStore>(std::move(database));
}

QStringList TestRecordServer::serverUids(const QString& station)
{
    QString output;
    superuser(
        QStringLiteral("SELECT uid FROM configuration_records WHERE station = '%1' ORDER BY sequence").arg(station),
        &output);
    // Splitting an empty string would give a list with one empty entry, and a table without
    // records has to compare equal to an empty list.
    return output.isEmpty() ? QStringList() : output.split('\n');
}

// Runs SQL in a psql session with full rights, apart from the connections under test. It can
// therefore look at the table, tamper with it or end a session while a book is busy. Output may be
// null when just the success matters.
bool TestRecordServer::superuser(const QString& sql, QString* output)
{
    QString error;
    const bool ok = server.psql(Database, sql, output, &error);
    if (!ok)
        qWarning().noquote() << error;
    return ok;
}

// Polls until the station's insert is asleep in the server, for ten seconds at most. The loop does
// not run this thread's event loop, so the delivery has to get that far without it.
bool TestRecordServer::waitForSleepingInsert()
{
    const QDeadlineTimer deadline(10000);
    QString count;
    while (!deadline.hasExpired()) {
        // The filter on the login leaves out sessions of other roles. PgSleep is the wait event
        // PostgreSQL shows for a session inside pg_sleep.
        superuser(
            QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1' AND wait_event = 'PgSleep'")
                .arg(Login),
            &count);
        if (count == QLatin1String("1"))
            return true;
        QThread::msleep(20);
    }
    return false;
}

void TestRecordServer::setupGivesStationsOnlyInsertAndSelect_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("asSuperuser");
    QTest::addColumn<QString>("refusal");

    const QString update = QStringLiteral("UPDATE configuration_records SET message = 'fine'");
    const QString remove = QStringLiteral("DELETE FROM configuration_records");
    const QString truncate = QStringLiteral("TRUNCATE configuration_records");
    // The station lacks the privilege, so PostgreSQL refuses before any trigger runs. Dropping a
    // trigger is a matter of ownership, hence the different message in the fourth row.
    QTest::newRow("station updates") << update << false << "permission denied";
    QTest::newRow("station deletes") << remove << false << "permission denied";
    QTest::newRow("station truncates") << truncate << false << "permission denied";
    QTest::newRow("station drops the trigger")
        << "DROP TRIGGER configuration_records_no_change ON configuration_records" << false << "must be owner";
    // Privileges do not hold back a superuser, so these rows reach the trigger, whose own text is
    // expected. TRUNCATE fires no row triggers, so it needs protection of its own.
    QTest::newRow("superuser updates") << update << true << "configuration records cannot be changed or deleted";
    QTest::newRow("superuser deletes") << remove << true << "configuration records cannot be changed or deleted";
    QTest::newRow("superuser truncates") << truncate << true << "configuration records cannot be changed or deleted";
    // Copies record 2 onto itself: its uid already exists, so the insert turns into an update,
    // which must be refused like a plain one. OVERRIDING SYSTEM VALUE lets the copied id be given
    // for a column the server would otherwise number.
    QTest::newRow("superuser upserts")
        << "INSERT INTO configuration_records OVERRIDING SYSTEM VALUE SELECT * FROM configuration_records"
           " WHERE sequence = 2 ON CONFLICT (uid) DO UPDATE SET message = 'fine'"
        << true << "configuration records cannot be changed or deleted";
}

void TestRecordServer::setupGivesStationsOnlyInsertAndSelect()
{
    QFETCH(QString, statement);
    QFETCH(bool, asSuperuser);
    QFETCH(QString, refusal);
    std::unique_ptr<RecordStore> store = openServerStore();
    QVERIFY(store);
    QString error;
    for (int i = 0; i < 3; ++i) {
        ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"), i);
        // A book fills in the station from its options. The store is used directly here, so the
        // test sets it.
        record.station = QStringLiteral("desk-1");
        QVERIFY2(store->lAppend(&record, &error), qPrintable(error));
    }

    if (asSuperuser) {
        QVERIFY(!server.psql(Database, statement, nullptr, &error));
    } else {
        // Uses the store's own connection, so that the statement runs with the station's rights.
        QSqlQuery query(store->lDatabase().lConnection());
        QVERIFY(!query.exec(statement));
        // databaseText() holds the server's message without the driver's, which makes it
        // comparable with what psql prints in the other branch.
        error = query.lastError().databaseText();
    }
    QVERIFY2(error.contains(refusal), qPrintable(error));
    // The refusal message alone would not show that nothing changed; an intact chain of still
    // three records does. value(0) gives an empty report when there is no chain, so the count then
    // fails instead of the access crashing.
    const RecordVerification verification = store->lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
    QCOMPARE(verification.chains.value(0).recordCount, qint64(3));
}

void TestRecordServer::deliversInOrder()
{
    std::unique_ptr<RecordBook> book = openBook(QStringLiteral("desk-1"));
    QVERIFY(book->lIsOpen());
    QVERIFY(book->lUsesServer());
    QSignalSpy delivered(book.get(), &RecordBook::sDelivered);
    QStringList uids;
    for (int i = 0; i < 3; ++i) {
        const RecordBook::Appended appended = book->lAppend(RecordSamples::write(QStringLiteral("NV-1"), i));
        // Waiting means that the record is in the outbox, not yet that the server has it. The uid
        // is already fixed at this point, which makes it the way to find the record again later.
        QCOMPARE(appended.status, Status::Waiting);
        uids.append(appended.record.uid);
    }
    // The signal and the waiting count are awaited separately, so the test does not depend on
    // which of them changes first.
    QTRY_COMPARE(delivered.size(), 3);
    QTRY_COMPARE(book->lWaitingCount(), 0);
    QCOMPARE(serverUids(QStringLiteral("desk-1")), uids);

    QVector<ConfigurationRecord> records;
    QString error;
    QVERIFY2(book->lQuery(RecordFilter(), &records, &error), qPrintable(error));
    QCOMPARE(uidsOf(records), uids);
    // The signal carries the record as the server stored it, with its hash, and not the one handed
    // to lAppend. The third record must hold sequence 3 and the hash of the second, at index 1.
    QCOMPARE(delivered.last().value(0).value<ConfigurationRecord>().hash, records.last().hash);
    QCOMPARE(records.last().sequence, qint64(3));
    QCOMPARE(records.last().previousHash, records[1].hash);
    const RecordVerification verification = book->lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
}

void TestRecordServer::recordsWaitWhileTheServerIsDown()
{
    // Stopped before the book opens, so the book starts without ever having had a connection.
    QVERIFY(server.stop());
    std::unique_ptr<RecordBook> book = openBook(QStringLiteral("desk-1"));
    QVERIFY(book->lIsOpen());
    QSignalSpy failed(book.get(), &RecordBook::sDeliveryFailed);
    QSignalSpy waiting(book.get(), &RecordBook::sWaitingChanged);
    QStringList uids;
    for (int i = 0; i < 3; ++i) {
        const RecordBook::Appended appended = book->lAppend(RecordSamples::write(QStringLiteral("NV-1"), i));
        QCOMPARE(appended.status, Status::Waiting);
        uids.append(appended.record.uid);
    }
    QCOMPARE(book->lWaitingCount(), 3);
    QCOMPARE(waiting.last().value(0).toInt(), 3);
    QTRY_VERIFY(!failed.isEmpty());
    QVERIFY2(failed.last().value(0).toString().contains(QLatin1String("cannot connect to the records server")),
        qPrintable(failed.last().value(0).toString()));
    QVector<ConfigurationRecord> records;
    QString error;
    // A query asks the server and fails without it; it does not pass off the outbox as the full
    // answer. The waiting records have a call of their own, which works offline.
    QVERIFY(!book->lQuery(RecordFilter(), &records, &error));
    QVERIFY2(error.contains(QLatin1String("cannot connect")), qPrintable(error));
    QVERIFY(book->lWaitingRecords(&records, &error));
    QCOMPARE(uidsOf(records), uids);

    QString why;
    QVERIFY2(server.start(&why), qPrintable(why));
    // Nothing in the test asks for delivery. The retry every 100 ms finds the server again and
    // empties the outbox in the order of the appends.
    QTRY_COMPARE(book->lWaitingCount(), 0);
    QCOMPARE(waiting.last().value(0).toInt(), 0);
    QCOMPARE(serverUids(QStringLiteral("desk-1")), uids);
    const RecordVerification verification = book->lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
}

void TestRecordServer::connectionLostInTheMiddleOfAnAppend_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("backend terminated") << "terminate";
    QTest::newRow("server stopped") << "stop";
    QTest::newRow("server crashed") << "crash";
}

void TestRecordServer::connectionLostInTheMiddleOfAnAppend()
{
    QFETCH(QString, how);
    std::unique_ptr<RecordBook> book = openBook(QStringLiteral("desk-1"));
    QVERIFY(book->lIsOpen());
    // One record is delivered normally first, so the broken append has a predecessor to link to
    // and the final list can show a loss or a duplicate on either side.
    const RecordBook::Appended before = book->lAppend(RecordSamples::write(QStringLiteral("NV-1"), 0));
    QTRY_COMPARE(book->lWaitingCount(), 0);

    // The next insert sleeps inside its transaction until the flag is gone.
    QVERIFY(superuser(QStringLiteral(
        "CREATE TABLE slow_flag (up boolean); INSERT INTO slow_flag VALUES (true);"
        "CREATE FUNCTION slow_insert() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$"
        " BEGIN IF EXISTS (SELECT 1 FROM slow_flag) THEN PERFORM pg_sleep(60); END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER slow BEFORE INSERT ON configuration_records FOR EACH ROW EXECUTE FUNCTION slow_insert();")));
    // The trigger function is SECURITY DEFINER, so it reads slow_flag with the rights of its
    // creator; the station login was granted nothing on that table. The append itself returns at
    // once, since just the delivery behind it sleeps.
    const RecordBook::Appended appended = book->lAppend(RecordSamples::write(QStringLiteral("NV-1"), 1));
    QCOMPARE(appended.status, Status::Waiting);
    QVERIFY(waitForSleepingInsert());
    // The insert under way has read the flag already and keeps sleeping. Just the retry finds the
    // table empty and passes through without delay, so the flag must go after the sleep has begun
    // and before the connection breaks.
    QVERIFY(superuser(QStringLiteral("DELETE FROM slow_flag")));

    QSignalSpy failed(book.get(), &RecordBook::sDeliveryFailed);
    QString why;
    if (how == QLatin1String("terminate")) {
        QVERIFY(superuser(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                         " WHERE wait_event = 'PgSleep'")));
    } else {
        // With the server gone the book cannot recover by itself, so the state in between can be
        // checked: the failure is reported and the record still waits. A terminated backend leaves
        // the server up, and the retry may succeed before such a check, so that row goes without
        // it.
        QVERIFY(how == QLatin1String("stop") ? server.stop() : server.crash());
        QTRY_VERIFY(!failed.isEmpty());
        QCOMPARE(book->lWaitingCount(), 1);
        QVERIFY2(server.start(&why), qPrintable(why));
    }
    QTRY_VERIFY(!failed.isEmpty());
    QTRY_COMPARE(book->lWaitingCount(), 0);
    // The interrupted transaction was never committed, so the retry has to add the record exactly
    // once, after the one delivered before.
    QCOMPARE(serverUids(QStringLiteral("desk-1")), QStringList({ before.record.uid, appended.record.uid }));
    const RecordVerification verification = book->lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
    // The next row creates the same table and function again, so both must be gone. CASCADE takes
    // the trigger along with the function.
    QVERIFY(superuser(QStringLiteral("DROP TABLE slow_flag CASCADE; DROP FUNCTION slow_insert() CASCADE")));
}

void TestRecordServer::lostAcknowledgementAddsNoSecondRecord()
{
    QVERIFY(server.stop());
    // Retries only when asked, so that the test decides when the record goes.
    std::unique_ptr<RecordBook> book = openBook(QStringLiteral("desk-1"), 3600000);
    // The immediate attempt fails because the server is down, and the next one is an hour away
    // (3,600,000 ms). Starting the server afterwards therefore leaves the record in the outbox.
    const RecordBook::Appended appended = book->lAppend(RecordSamples::write(QStringLiteral("NV-1"), 0));
    QCOMPARE(appended.status, Status::Waiting);
    QString why;
    QVERIFY2(server.start(&why), qPrintable(why));

    // As if an earlier send reached the server and its answer was lost.
    QVector<ConfigurationRecord> waiting;
    QString error;
    QVERIFY(book->lWaitingRecords(&waiting, &error));
    QCOMPARE(waiting.size(), 1);
    std::unique_ptr<RecordStore> store = openServerStore();
    QVERIFY(store);
    // The copy from the outbox has the same uid as the waiting record, so for the server this is
    // the first of two sends of one record.
    QVERIFY2(store->lAppend(&waiting.first(), &error), qPrintable(error));

    // The second send meets a uid that is already stored. It must count as delivered and empty the
    // outbox; treated as an error, the record would wait for good.
    QVERIFY2(book->lDeliverNow(&error), qPrintable(error));
    QCOMPARE(book->lWaitingCount(), 0);
    QCOMPARE(serverUids(QStringLiteral("desk-1")), QStringList({ appended.record.uid }));
}

void TestRecordServer::recordHeldWhileTheOutboxIsLocked()
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("Needs the sqlite3 shell (scripts/setup installs it)");
    auto book = std::make_unique<RecordBook>();
    RecordBook::Options options;
    options.station = QStringLiteral("desk-1");
    // Opened by hand because openBook does not set this timeout. At 200 ms the append gives up on
    // the locked file quickly instead of holding up the test.
    options.busyTimeoutMs = 200;
    options.retryIntervalMs = 100;
    const QString local = directory->filePath(QStringLiteral("vlrecords.db"));
    QString error;
    QVERIFY2(book->lOpen(settings(), local, &error, options), qPrintable(error));

    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), local });
    // The SELECT gives the shell something to print once the lock is taken. Waiting for that
    // output ensures that the append below meets a locked outbox.
    shell.write("BEGIN EXCLUSIVE;\nSELECT 'locked';\n");
    QVERIFY(shell.waitForReadyRead(5000));
    const RecordBook::Appended appended = book->lAppend(RecordSamples::write(QStringLiteral("NV-1"), 0));
    // Held sets this case apart from Waiting: the outbox file could not take the record. It still
    // counts as waiting, so the user can see that it has not been delivered.
    QCOMPARE(appended.status, Status::Held);
    QVERIFY2(appended.error.contains(QLatin1String("locked by another program")), qPrintable(appended.error));
    QCOMPARE(book->lWaitingCount(), 1);

    // Ending the transaction frees the outbox, and the retry then delivers the held record without
    // a second append.
    shell.write("COMMIT;\n.quit\n");
    QVERIFY(shell.waitForFinished(5000));
    QTRY_COMPARE(book->lWaitingCount(), 0);
    QCOMPARE(serverUids(QStringLiteral("desk-1")), QStringList({ appended.record.uid }));
}

void TestRecordServer::stationsKeepTheirOwnChains()
{
    // Two stations, and a second user of the first station with an outbox of its own.
    std::unique_ptr<RecordBook> deskA = openBook(QStringLiteral("desk-a"));
    std::unique_ptr<RecordBook> deskB = openBook(QStringLiteral("desk-b"));
    std::unique_ptr<RecordBook> deskAAgain = openBook(QStringLiteral("desk-a"));
    // Gives 45 appends in turn from three books. Both desk-a books add to one chain, so the server
    // has to number their records without gaps or forks: 2 × 15 = 30 for desk-a and 15 for desk-b.
    for (int i = 0; i < 15; ++i) {
        for (RecordBook* book : { deskA.get(), deskB.get(), deskAAgain.get() })
            QCOMPARE(
                book->lAppend(RecordSamples::write(QStringLiteral("NV-%1").arg(i % 4), i)).status, Status::Waiting);
    }
    QTRY_COMPARE(deskA->lWaitingCount() + deskB->lWaitingCount() + deskAAgain->lWaitingCount(), 0);

    const RecordVerification verification = deskB->lVerify();
    QVERIFY2(verification.lIsIntact(), qPrintable(verification.lDescriptions().join('\n')));
    QCOMPARE(verification.chains.size(), 2);
    QCOMPARE(verification.chains[0].station, QStringLiteral("desk-a"));
    QCOMPARE(verification.chains[0].recordCount, qint64(30));
    QCOMPARE(verification.chains[1].station, QStringLiteral("desk-b"));
    QCOMPARE(verification.chains[1].recordCount, qint64(15));
}

// A logger half-written at one desk is half-written at the next: the rule
// reads the server, and what waits in the outbox counts before it arrives.
void TestRecordServer::lastWriteCountsEveryStation()
{
    using State = RecordBook::LastWrite::State;
    std::unique_ptr<RecordBook> deskA = openBook(QStringLiteral("desk-a"));
    std::unique_ptr<RecordBook> deskB = openBook(QStringLiteral("desk-b"));
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-7"));
    record.checks.clear();
    // Starting a minute ago and adding ten seconds per step puts the four records at 60, 50, 40
    // and 30 seconds before now, in clear order and none in the future.
    record.time = QDateTime::currentDateTimeUtc().addSecs(-60);
    record.action = ConfigurationRecord::Action::Begin;
    QCOMPARE(deskA->lAppend(record).status, Status::Waiting);
    QTRY_COMPARE(deskA->lWaitingCount(), 0);
    // Desk B has nothing in its own outbox, so this answer can come from the server alone.
    QCOMPARE(deskB->lLastWrite(QStringLiteral("NV-7")).state, State::HalfWritten);
    QCOMPARE(deskB->lLastWrite(QStringLiteral("NV-8")).state, State::NotRecorded);

    // Desk B writes it whole and verifies it; desk A learns it from the server.
    record.action = ConfigurationRecord::Action::Write;
    record.time = record.time.addSecs(10);
    QCOMPARE(deskB->lAppend(record).status, Status::Waiting);
    record.action = ConfigurationRecord::Action::Verify;
    record.time = record.time.addSecs(10);
    QCOMPARE(deskB->lAppend(record).status, Status::Waiting);
    QTRY_COMPARE(deskB->lWaitingCount(), 0);
    QCOMPARE(deskA->lLastWrite(QStringLiteral("NV-7")).state, State::Complete);

    // Server down: a write begun at desk A waits in its outbox, and counts.
    server.stop();
    record.action = ConfigurationRecord::Action::Begin;
    record.time = record.time.addSecs(10);
    QCOMPARE(deskA->lAppend(record).status, Status::Waiting);
    // The outbox alone settles this one: a write has begun and nothing after it completes it. For
    // NV-8 the outbox has nothing and the server cannot be asked, so the answer is Unknown and not
    // NotRecorded, which it was while the server could be read.
    QCOMPARE(deskA->lLastWrite(QStringLiteral("NV-7")).state, State::HalfWritten);
    QCOMPARE(deskA->lLastWrite(QStringLiteral("NV-8")).state, State::Unknown);
}

void TestRecordServer::namesTamperingOnTheServer_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<ChainReport::Finding>("finding");
    QTest::addColumn<qint64>("sequence");

    using Finding = ChainReport::Finding;
    // Wraps a change in switching the protection off and on again. Afterwards the trigger is in
    // place as before, and the hashes alone can give the change away.
    const QString disabled = QStringLiteral("ALTER TABLE configuration_records DISABLE TRIGGER"
                                            " configuration_records_no_change; %1;"
                                            "ALTER TABLE configuration_records ENABLE TRIGGER"
                                            " configuration_records_no_change;");
    // Record 2 is the one appended with a mismatch, so setting it to succeeded changes its
    // content. A removed record cannot be named itself, so the finding names the one after the
    // gap: with 2 deleted, that is 3.
    QTest::newRow("outcome changed") << disabled.arg(
        "UPDATE configuration_records SET outcome = 'succeeded', message = '' WHERE sequence = 2")
                                     << Finding::Changed << qint64(2);
    QTest::newRow("configuration before changed")
        << disabled.arg("UPDATE configuration_records SET configuration_before = NULL WHERE sequence = 3")
        << Finding::Changed << qint64(3);
    QTest::newRow("record removed") << disabled.arg("DELETE FROM configuration_records WHERE sequence = 2")
                                    << Finding::Removed << qint64(3);
    // No record is touched, so the chain stays intact at sequence 0, yet the verification as a
    // whole must fail because the protection is off.
    QTest::newRow("protection left off") << "ALTER TABLE configuration_records DISABLE TRIGGER"
                                            " configuration_records_no_change;"
                                         << Finding::Intact << qint64(0);
}

void TestRecordServer::namesTamperingOnTheServer()
{
    QFETCH(QString, statement);
    QFETCH(ChainReport::Finding, finding);
    QFETCH(qint64, sequence);
    std::unique_ptr<RecordStore> store = openServerStore();
    QVERIFY(store);
    QString error;
    for (int i = 0; i < 4; ++i) {
        ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1"), i);
        record.station = QStringLiteral("desk-1");
        if (i == 1)
            record.outcome = ConfigurationRecord::Outcome::Mismatch;
        QVERIFY2(store->lAppend(&record, &error), qPrintable(error));
    }
    QVERIFY(superuser(statement));

    const RecordVerification verification = store->lVerify();
    QVERIFY(!verification.lIsIntact());
    const ChainReport report = verification.chains.value(0);
    QCOMPARE(report.finding, finding);
    QCOMPARE(report.sequence, sequence);
    // The text of each row ends with the trigger name, so the ending alone decides nothing.
    // DISABLE does not contain ENABLE, which leaves the last row as the one that keeps the trigger
    // off and must report it.
    const bool triggerOff = statement.trimmed().endsWith(QLatin1String("configuration_records_no_change;"))
        && !statement.contains(QLatin1String("ENABLE"));
    QCOMPARE(
        verification.databaseProblems.join(' ').contains(QLatin1String("configuration_records_no_change")), triggerOff);
}

void TestRecordServer::refusesConnectionsItCannotUse_data()
{
    QTest::addColumn<QString>("passwordLine");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("message");

    // The fields are host, port, database, user and password. Port 1 is not the server's, so libpq
    // finds no matching line and has no password to send. The wildcards in the other rows match
    // any server, and the last one logs in correctly but to a database without the records table.
    QTest::newRow("no password for the role")
        << "127.0.0.1:1:velmora_records:station_login:x" << Database << "no password supplied";
    QTest::newRow("wrong password") << "*:*:*:station_login:not-the-password" << Database
                                    << "password authentication failed";
    QTest::newRow("database not set up") << "*:*:*:station_login:" + Password << "postgres"
                                         << "set it up with records-postgresql.sql";
}

void TestRecordServer::refusesConnectionsItCannotUse()
{
    QFETCH(QString, passwordLine);
    QFETCH(QString, database);
    QFETCH(QString, message);
    const QString path = directory->filePath(QStringLiteral("pgpass"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // On Unix, libpq ignores a password file that group or others can read, and each row would
    // then fail for want of a password.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(passwordLine.toUtf8() + '\n');
    // Closing writes the buffered line to disk, which has to happen before the connection attempt
    // reads the file.
    file.close();
    ScopedEnvironment environment("PGPASSFILE", QFile::encodeName(path));

    RecordServer where = settings().server;
    where.database = database;
    QString error;
    QVERIFY(!RecordDatabase::lOpenServer(where, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // The message must also say which server was meant, so that a user can tell a wrong setting
    // from a server fault.
    QVERIFY2(error.contains(where.lDescription()), qPrintable(error));
}

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecordServer)
#include "tst_recordserver.moc"

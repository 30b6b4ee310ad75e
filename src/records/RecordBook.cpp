/*
 * Takes in configuration records, passes them to storage or delivery, and answers questions about
 * them. A new record enters the held list first; storeHeld() then moves that list, oldest first,
 * into the local chain or, with a server, into the outbox. The delivery object empties the outbox
 * on its own thread: it is woken by queued calls and reports back through signals. Reads go
 * through lEachRow() or lVerify(), which choose the local or the server store, and the calls about
 * one logger add what lWaitingRecords() returns. lOpen() must have succeeded first, and
 * updateWaiting() recomputes the count after each step that can change it.
 */
#include "records/RecordBook.h"

#include "common/ToolVersion.h"

#include "records/RecordDelivery.h"
#include "records/RecordOutbox.h"
#include "records/RecordRow.h"
#include "records/RecordStore.h"

#include <QSysInfo>
#include <QUuid>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

RecordBook::RecordBook(QObject* parent)
    : QObject(parent)
{
    // sDelivered carries a ConfigurationRecord out of the delivery thread, and a queued signal can
    // only carry types the meta-object system knows.
    qRegisterMetaType<ConfigurationRecord>();
    // The timer fires once per start, and only a failed storeHeld() starts it. It therefore runs
    // while something is held and falls silent once the list is stored.
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, [this]() {
        QString error;
        ConfigurationRecord stored;
        if (storeHeld(&stored, &error) && delivery)
            QMetaObject::invokeMethod(delivery, &RecordDelivery::lDeliver, Qt::QueuedConnection);
        updateWaiting();
    });
}

// Closing here stops the delivery thread before the members go: a QThread destroyed while it still
// runs ends the program.
RecordBook::~RecordBook()
{
    lClose();
}

bool RecordBook::lOpen(const RecordSettings& settings, const QString& localPath, QString* error)
{
    return lOpen(settings, localPath, error, Options());
}

bool RecordBook::lOpen(const RecordSettings& settings, const QString& localPath, QString* error, const Options& options)
{
    // An open book is closed before the new database is tried, so a failed open leaves the book
    // closed and not on its former records.
    lClose();
    std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenSqlite(localPath, error, options.busyTimeoutMs);
    if (!database)
        return false;
    this->settings = settings;
    this->options = options;
    station = options.station.isEmpty() ? QSysInfo::machineHostName() : options.station;
    if (station.isEmpty())
        station = QStringLiteral("localhost");
    localStore = std::make_unique<RecordStore>(std::move(database));
    // The outbox works on the local store's own database, so it is made after the store, and
    // lClose() resets it before the store.
    outbox = std::make_unique<RecordOutbox>(localStore->lDatabase());
    retryTimer.setInterval(options.retryIntervalMs);
    // Delivery reads the database name from localStore and the server from settings, so both must
    // be set by now.
    if (settings.useServer)
        startDelivery();
    // lClose() set the count to zero, so this signals only if the outbox already holds records
    // from an earlier run.
    updateWaiting();
    return true;
}

void RecordBook::lClose()
{
    // quit() ends the thread's event loop and wait() blocks until a delivery in progress has
    // returned. The finished signal has the object deleted by then, so the pointer is only dropped
    // here, not deleted.
    if (delivery) {
        deliveryThread.quit();
        deliveryThread.wait();
        delivery = nullptr;
    }
    retryTimer.stop();
    remoteStore.reset();
    outbox.reset();
    localStore.reset();
    held.clear();
    waiting = 0;
}

bool RecordBook::lIsOpen() const
{
    return localStore != nullptr;
}

bool RecordBook::lUsesServer() const
{
    // The settings outlive lClose(), so the flag alone would still say true for a closed book.
    return lIsOpen() && settings.useServer;
}

QString RecordBook::lStation() const
{
    return station;
}

RecordBook::Appended RecordBook::lAppend(ConfigurationRecord record)
{
    Appended appended;
    if (!lIsOpen()) {
        appended.record = record;
        appended.error = tr("The configuration records are not open.");
        return appended;
    }
    record.station = station;
    record.user = lCurrentUser();
    record.toolVersion = lToolVersion();
    // A uid the caller has set is kept. The uid is what later recognises one record in both the
    // outbox and the store, so it must be there before the record is stored anywhere.
    if (record.uid.isEmpty())
        record.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!record.time.isValid()) {
        record.time = QDateTime::currentDateTimeUtc();
        record.timeSource = ConfigurationRecord::TimeSource::ComputerClock;
    }

    // The new record joins the end of the list and does not go straight to storage, so it cannot
    // overtake records held earlier. If all are stored, the last one storeHeld() hands back is
    // this one.
    held.append(record);
    ConfigurationRecord stored = record;
    // A failure may come from an older record at the head of the list; this one is then reported
    // as Held too, because it has to wait its turn.
    if (!storeHeld(&stored, &appended.error)) {
        appended.status = Appended::Status::Held;
        appended.record = record;
    } else if (settings.useServer) {
        appended.status = Appended::Status::Waiting;
        appended.record = stored;
        QMetaObject::invokeMethod(delivery, &RecordDelivery::lDeliver, Qt::QueuedConnection);
    } else {
        appended.status = Appended::Status::Stored;
        appended.record = stored;
    }
    updateWaiting();
    return appended;
}

int RecordBook::lWaitingCount() const
{
    return waiting;
}

bool RecordBook::lWaitingRecords(QVector<ConfigurationRecord>* records, QString* error)
{
    if (!lIsOpen()) {
        *error = tr("The configuration records are not open.");
        return false;
    }
    if (!outbox->lAll(records, error))
        return false;
    *records += held;
    // With a server, held records have not reached the outbox yet and are newer than what is in
    // it, so appending them keeps the list oldest first.
    return true;
}

bool RecordBook::lDeliverNow(QString* error)
{
    if (!lIsOpen()) {
        *error = tr("The configuration records are not open.");
        return false;
    }
    error->clear();
    ConfigurationRecord stored;
    bool ok = storeHeld(&stored, error);
    if (ok && delivery) {
        // The blocking call makes this thread wait until lDeliverAll() has returned, which is why
        // the lambda may write to ok and error on this stack. It would deadlock if delivery lived
        // on the calling thread.
        QMetaObject::invokeMethod(
            delivery, [this, &ok, error]() { ok = delivery->lDeliverAll(error); }, Qt::BlockingQueuedConnection);
    }
    updateWaiting();
    return ok && waiting == 0;
}

bool RecordBook::lQuery(const RecordFilter& filter, QVector<ConfigurationRecord>* records, QString* error)
{
    records->clear();
    return lEachRow(
        filter,
        [records](const RecordRow& row) {
            ConfigurationRecord record;
            row.lToRecord(&record);
            records->append(record);
            return true;
        },
        error);
}

bool RecordBook::lEachRow(
    const RecordFilter& filter, const std::function<bool(const RecordRow&)>& visit, QString* error)
{
    if (!lIsOpen()) {
        *error = tr("The configuration records are not open.");
        return false;
    }
    RecordStore* store = settings.useServer ? serverStore(error) : localStore.get();
    if (!store)
        return false;
    if (store->lEachRow(filter, visit, error))
        return true;
    // A server connection that failed a read is dropped, so the next call opens a new one through
    // serverStore(). The local store is kept after a failure.
    if (store == remoteStore.get())
        remoteStore.reset();
    return false;
}

bool RecordBook::lLoggerRecordsAround(
    const ConfigurationRecord& record, int reach, QVector<ConfigurationRecord>* records, QString* error)
{
    records->clear();
    // Without a serial or a station there is nothing to filter by, so the record is returned as
    // its own only neighbour.
    if (record.serial.isEmpty() || record.station.isEmpty()) {
        records->append(record);
        return true;
    }
    RecordFilter filter;
    filter.serial = record.serial;
    filter.station = record.station;
    // The rows come in the order of their times, which a clock that went back
    // between two records puts out of the chain's: the chain's order is the
    // sequence. The first reading finds the sequences near the record, the
    // second takes those records, so that a logger's long history is read
    // but never held whole.
    QVector<qint64> sequences;
    qint64 target = -1;
    const bool listed = lEachRow(
        filter,
        [&](const RecordRow& row) {
            sequences.append(row.lSequence());
            if (row.lUid() == record.uid)
                target = row.lSequence();
            return true;
        },
        error);
    if (!listed)
        return false;
    std::sort(sequences.begin(), sequences.end());
    QVector<ConfigurationRecord> chain;
    if (!sequences.isEmpty()) {
        // A record not stored (yet) comes after them all.
        const int at = target < 0 ? sequences.size() : int(sequences.indexOf(target));
        // The window is cut by position and then expressed as sequence numbers, since other
        // loggers' records leave gaps. With sequences 3, 7, 9, 12, target 9 and reach 1, at is 2,
        // low is 7 and high is 12. For a record not stored, at is 4 and both ends are 12.
        const qint64 low = sequences.at(qMax(0, at - reach));
        const qint64 high = sequences.at(qMin(int(sequences.size()) - 1, at + reach));
        QVector<RecordRow> near;
        const bool read = lEachRow(
            filter,
            [&](const RecordRow& row) {
                if (row.lSequence() >= low && row.lSequence() <= high)
                    near.append(row);
                return true;
            },
            error);
        if (!read)
            return false;
        std::stable_sort(near.begin(), near.end(),
            [](const RecordRow& a, const RecordRow& b) { return a.lSequence() < b.lSequence(); });
        for (const RecordRow& row : near) {
            ConfigurationRecord stored;
            row.lToRecord(&stored);
            chain.append(stored);
        }
    }
    // Waiting for the server, or held while the database could not take
    // them: these come last in the chain.
    QVector<ConfigurationRecord> waiting;
    if (!lWaitingRecords(&waiting, error))
        return false;
    for (const ConfigurationRecord& next : waiting) {
        // A record just delivered can be in the store and still in the outbox; the uid check keeps
        // it from appearing twice.
        const bool listed = std::any_of(chain.cbegin(), chain.cend(),
            [&next](const ConfigurationRecord& stored) { return stored.uid == next.uid; });
        if (next.serial == record.serial && next.station == record.station && !listed)
            chain.append(next);
    }
    int at = -1;
    for (int i = 0; i < chain.size(); ++i) {
        if (chain.at(i).uid == record.uid)
            at = i;
    }
    // Not finding the record is no error: the list stays empty and the call succeeds.
    if (at < 0)
        return true;
    // The waiting records were added after the first cut, so the window is cut again. With four
    // records in the chain, at 1 and reach 1, first is 0 and three records are taken.
    const int first = qMax(0, at - reach);
    *records = chain.mid(first, qMin(chain.size(), at + reach + 1) - first);
    return true;
}

RecordVerification RecordBook::lVerify()
{
    RecordVerification verification;
    if (!lIsOpen()) {
        verification.error = tr("The configuration records are not open.");
        return verification;
    }
    RecordStore* store = settings.useServer ? serverStore(&verification.error) : localStore.get();
    if (!store)
        return verification;
    verification = store->lVerify();
    if (!verification.error.isEmpty() && store == remoteStore.get())
        remoteStore.reset();
    return verification;
}

namespace {
bool isWrite(const ConfigurationRecord& record)
{
    return record.action == ConfigurationRecord::Action::Write || record.action == ConfigurationRecord::Action::Begin;
}

// The records of one logger, newest first: the last write's record and what
// came after it decide.
RecordBook::LastWrite lastWriteIn(const QVector<ConfigurationRecord>& newestFirst)
{
    using State = RecordBook::LastWrite::State;
    RecordBook::LastWrite last;
    last.state = State::NotRecorded;
    for (int i = 0; i < newestFirst.size(); ++i) {
        const ConfigurationRecord& record = newestFirst.at(i);
        if (!isWrite(record))
            continue;
        last.record = record;
        // The list runs from the newest, so meeting a Begin first means that no Write record came
        // after it.
        if (record.action == ConfigurationRecord::Action::Begin
            || record.outcome != ConfigurationRecord::Outcome::Succeeded) {
            last.state = State::HalfWritten;
            return last;
        }
        // Its own verification follows it from the same station, comparing
        // what it wrote; a later comparison of some preset is none.
        last.state = State::Complete;
        // Counting down from i - 1 walks towards newer records. The first verification that fits
        // decides and later ones are not looked at; if none fits, the write stays Complete.
        for (int j = i - 1; j >= 0; --j) {
            const ConfigurationRecord& later = newestFirst.at(j);
            if (later.action != ConfigurationRecord::Action::Verify || later.station != record.station || !later.after
                || !record.after
                || later.lToJson().value(QLatin1String("after")) != record.lToJson().value(QLatin1String("after")))
                continue;
            if (later.outcome != ConfigurationRecord::Outcome::Succeeded)
                last.state = State::HalfWritten;
            break;
        }
        return last;
    }
    return last;
}
}

RecordBook::LastWrite RecordBook::lLastWrite(const QString& serial)
{
    LastWrite last;
    if (!lIsOpen()) {
        last.error = tr("The configuration records are not open.");
        return last;
    }
    // Those on their way are the newest of this station's.
    QVector<ConfigurationRecord> waiting;
    QString error;
    if (!lWaitingRecords(&waiting, &error)) {
        last.error = error;
        return last;
    }
    QVector<ConfigurationRecord> records;
    QStringList waitingUids;
    // Walking backwards gives the waiting records newest first, the order lastWriteIn() expects.
    for (auto record = waiting.crbegin(); record != waiting.crend(); ++record) {
        if (record->serial != serial)
            continue;
        records.append(*record);
        waitingUids.append(record->uid);
    }
    RecordFilter filter;
    filter.serial = serial;
    filter.newestFirst = true;
    const bool read = lEachRow(
        filter,
        [&records, &waitingUids](const RecordRow& row) {
            ConfigurationRecord record;
            row.lToRecord(&record);
            // Delivered a moment ago, and not yet out of the outbox.
            if (!waitingUids.contains(record.uid))
                records.append(record);
            // Nothing older than the newest stored write can change the answer, so the visitor
            // asks for no more rows once it has met one.
            return !isWrite(record);
        },
        &error);
    // Waiting records and those stored by other stations can interleave, so the two lists are
    // merged by time. The sort is stable: at equal times a waiting record stays ahead of a stored
    // one.
    std::stable_sort(records.begin(), records.end(),
        [](const ConfigurationRecord& a, const ConfigurationRecord& b) { return a.time > b.time; });
    last = lastWriteIn(records);
    // Without the stored ones, only a write still waiting can tell.
    if (!read && last.state == LastWrite::State::NotRecorded) {
        last.state = LastWrite::State::Unknown;
        last.error = error;
    }
    return last;
}

QString RecordBook::lCurrentUser()
{
#ifdef Q_OS_UNIX
    // The name belongs to the effective user of the process; the environment is asked only when
    // the system has no entry for that user.
    if (const passwd* entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

QString RecordBook::lToolVersion()
{
    return ToolVersion::lText();
}

bool RecordBook::storeHeld(ConfigurationRecord* lastStored, QString* error)
{
    // Stopping at the first failure keeps the order, and a record leaves the list only after it
    // has been stored. An empty list counts as success and leaves lastStored untouched, so callers
    // set it beforehand if they use it.
    while (!held.isEmpty()) {
        ConfigurationRecord record = held.first();
        const bool stored = settings.useServer ? outbox->lEnqueue(record, error) : localStore->lAppend(&record, error);
        if (!stored) {
            retryTimer.start();
            return false;
        }
        held.removeFirst();
        *lastStored = record;
    }
    return true;
}

RecordStore* RecordBook::serverStore(QString* error)
{
    // The connection is opened on first use and then kept; when it cannot be opened the result is
    // null and the next call tries again.
    if (!remoteStore) {
        std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenServer(settings.server, error);
        if (database)
            remoteStore = std::make_unique<RecordStore>(std::move(database));
    }
    return remoteStore.get();
}

void RecordBook::updateWaiting()
{
    const int inOutbox = outbox ? outbox->lCount() : 0;
    // An outbox that cannot be read at the moment keeps the last count.
    if (inOutbox < 0)
        return;
    const int count = held.size() + inOutbox;
    if (count == waiting)
        return;
    waiting = count;
    emit sWaitingChanged(waiting);
}

void RecordBook::startDelivery()
{
    // The object gets the database's name and not the book's connection, because a Qt SQL
    // connection may only be used on the thread that made it.
    delivery = new RecordDelivery(localStore->lDatabase().lConnection().databaseName(), settings.server,
        options.busyTimeoutMs, options.retryIntervalMs);
    delivery->moveToThread(&deliveryThread);
    connect(&deliveryThread, &QThread::finished, delivery, &QObject::deleteLater);
    // With this as the context object, the handlers run on the book's thread, so the outbox and
    // the count are not touched from the delivery thread.
    connect(delivery, &RecordDelivery::sDelivered, this, [this](const ConfigurationRecord& record) {
        updateWaiting();
        emit sDelivered(record);
    });
    connect(delivery, &RecordDelivery::sFailed, this, [this](const QString& message) {
        updateWaiting();
        emit sDeliveryFailed(message);
    });
    deliveryThread.start();
    QMetaObject::invokeMethod(delivery, &RecordDelivery::lDeliver, Qt::QueuedConnection);
}

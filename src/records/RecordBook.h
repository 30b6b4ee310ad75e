#pragma once

#include "records/ChainReport.h"
#include "records/ConfigurationRecord.h"
#include "records/RecordDatabase.h"
#include "records/RecordFilter.h"
#include "records/RecordSettings.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>

class RecordDelivery;
class RecordRow;
class RecordOutbox;
class RecordStore;

// The configuration records of this station, wherever the settings keep them:
// what a session appends after each write, verification and start, and what
// the history lists and checks.
//
// With local records, lAppend() adds the record to the SQLite database's chain
// before it returns. With a server, it puts the record into the local outbox
// and a delivery thread sends it on; records wait there, in order, while the
// server cannot be reached (lWaitingCount() for the status bar). A record the
// local database cannot take at the moment (locked by another program, disk
// full) is held by the book and tried again, before any later record, on the
// next append, by lDeliverNow() and every retry interval; it is lost only if
// the program ends first, which lWaitingCount() warns of. Records left waiting
// for a server when the settings turn back to local records stay in the
// outbox, counted as waiting, until a server is set again.
//
// Every call runs on the thread that opened the book; a session on a thread
// of its own hands its records over with a queued call. lQuery() and
// lVerify() with a server wait for it, at most the connect timeout when it
// cannot be reached.
class RecordBook : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultRetryIntervalMs = 30000;

    struct Options
    {
        QString station; // empty: the computer's host name
        int busyTimeoutMs = RecordDatabase::DefaultBusyTimeoutMs;
        int retryIntervalMs = DefaultRetryIntervalMs;
    };

    // What the records say of the last write to one logger.
    struct LastWrite
    {
        enum class State
        {
            Unknown, // the records could not be read: error
            NotRecorded, // no write to this logger is recorded
            Complete, // written whole, and its verification (if one followed) matched
            HalfWritten, // see lLastWrite
        };
        State state = State::Unknown;
        ConfigurationRecord record; // the record that tells: the write or its beginning
        QString error;
    };

    struct Appended
    {
        enum class Status
        {
            Stored, // in the station's chain
            Waiting, // on the local disk, on its way to the server
            Held, // not on the disk yet: kept and tried again (see error)
            Failed, // the book is not open
        };
        Status status = Status::Failed;
        ConfigurationRecord record; // as stored, with its place and hash when Stored
        QString error;
    };

    explicit RecordBook(QObject* parent = nullptr);
    ~RecordBook() override;

    // localPath: the SQLite database beside the settings file
    // (RecordSettings::lLocalPath), the records or the outbox.
    bool lOpen(const RecordSettings& settings, const QString& localPath, QString* error);
    bool lOpen(const RecordSettings& settings, const QString& localPath, QString* error, const Options& options);
    void lClose();
    bool lIsOpen() const;
    bool lUsesServer() const;
    QString lStation() const;

    // Fills in the station, user, tool version and uid; a record without a
    // time gets the computer's clock.
    Appended lAppend(ConfigurationRecord record);

    // Held and waiting records, oldest first.
    int lWaitingCount() const;
    bool lWaitingRecords(QVector<ConfigurationRecord>* records, QString* error);
    // Stores what is held and sends what waits, and waits for it; true when
    // nothing waits any more.
    bool lDeliverNow(QString* error);

    // From the server when there is one.
    bool lQuery(const RecordFilter& filter, QVector<ConfigurationRecord>* records, QString* error);
    // The same, a row at a time as stored, for exports of any length (see
    // RecordStore::lEachRow).
    bool lEachRow(const RecordFilter& filter, const std::function<bool(const RecordRow&)>& visit, QString* error);
    // The records of the record's logger on the record's station, in the
    // order of that station's chain, the record among them: at most `reach`
    // of them before it and `reach` after it. Records of other loggers in
    // between are not among them. Records still waiting for the server come
    // after the stored ones. Empty when the record is not found; a record
    // without a serial number or station is alone.
    bool lLoggerRecordsAround(
        const ConfigurationRecord& record, int reach, QVector<ConfigurationRecord>* records, QString* error);
    RecordVerification lVerify();

    // The one rule both front ends go by: the last write to this serial leaves
    // the logger half-written when its newest write record is a "write
    // begun" without the write's own record after it (a crash, a kill, a
    // power cut), a write that failed, was cancelled, lost its logger or left
    // texts unwritten, or a write whose verification found other values or
    // could not read them back. A write that verified after it clears it; a
    // comparison alone (velmora-cli verify) changes nothing. Records waiting
    // for the server count with those on it; with a server that cannot be
    // reached, this waits as lQuery() does and then goes by the waiting ones.
    LastWrite lLastWrite(const QString& serial);

    static QString lCurrentUser();
    static QString lToolVersion();

signals:
    void sWaitingChanged(int count);
    void sDeliveryFailed(const QString& message);
    void sDelivered(const ConfigurationRecord& record);

private:
    bool storeHeld(ConfigurationRecord* lastStored, QString* error);
    RecordStore* serverStore(QString* error);
    void updateWaiting();
    void startDelivery();

    RecordSettings settings;
    Options options;
    QString station;
    std::unique_ptr<RecordStore> localStore;
    std::unique_ptr<RecordOutbox> outbox;
    std::unique_ptr<RecordStore> remoteStore;
    QVector<ConfigurationRecord> held;
    QTimer retryTimer;
    QThread deliveryThread;
    RecordDelivery* delivery = nullptr; // lives on deliveryThread
    int waiting = 0;
};

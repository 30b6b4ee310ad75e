/*
 * Moves waiting records from the local outbox to the server, one at a time. Each pass opens
 * whatever connection is lacking, then appends the oldest entry remotely before removing it
 * locally, so a failure between the two leaves the record waiting. Any failure ends the pass and
 * starts the retry timer, which calls lDeliver() again.
 */
#include "records/RecordDelivery.h"

#include "common/LogText.h"
#include "records/RecordDatabase.h"
#include "records/RecordOutbox.h"
#include "records/RecordStore.h"

#include <QtDebug>

RecordDelivery::RecordDelivery(
    const QString& localPath, const RecordServer& server, int busyTimeoutMs, int retryIntervalMs)
    : localPath(localPath)
    , server(server)
    , busyTimeoutMs(busyTimeoutMs)
    , retryTimer(this)
{
    // One shot per failure: a pass that fails starts the timer anew, and one that succeeds leaves
    // it stopped.
    retryTimer.setSingleShot(true);
    retryTimer.setInterval(retryIntervalMs);
    QObject::connect(&retryTimer, &QTimer::timeout, this, &RecordDelivery::lDeliver);
}

// Defined here because the unique_ptr members need the complete types to delete them.
RecordDelivery::~RecordDelivery() = default;

void RecordDelivery::lDeliver()
{
    QString error;
    if (!lDeliverAll(&error))
        emit sFailed(error);
}

bool RecordDelivery::lDeliverAll(QString* error)
{
    retryTimer.stop();
    if (!openConnections(error)) {
        retryTimer.start();
        return false;
    }
    RecordOutbox::Entry entry;
    while (outbox->lFirst(&entry, error)) {
        if (!remote->lAppend(&entry.record, error)) {
            // The connection may be gone; the next attempt opens a new one.
            remote.reset();
            retryTimer.start();
            return false;
        }
        if (!outbox->lRemove(entry.id, error)) {
            // On the server already: sent again later, it is recognised by its uid.
            retryTimer.start();
            return false;
        }
        emit sDelivered(entry.record);
    }
    // lFirst() returns false both for an empty outbox and for a failure; only the text tells them
    // apart.
    if (!error->isEmpty()) {
        retryTimer.start();
        return false;
    }
    return true;
}

bool RecordDelivery::openConnections(QString* error)
{
    if (!local) {
        local = RecordDatabase::lOpenSqlite(localPath, error, busyTimeoutMs);
        if (!local)
            return false;
        // Refers to *local, so local must outlive it.
        outbox = std::make_unique<RecordOutbox>(*local);
    }
    if (!remote) {
        std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenServer(server, error);
        if (!database) {
            // Once per kind of failure, not once per retry.
            if (*error != lastConnectError)
                qWarning().noquote() << "RECORDS SERVER =" << LogText::escaped(*error);
            lastConnectError = *error;
            return false;
        }
        lastConnectError.clear();
        remote = std::make_unique<RecordStore>(std::move(database));
    }
    return true;
}

#pragma once

#include "records/ConfigurationRecord.h"
#include "records/RecordSettings.h"

#include <QObject>
#include <QTimer>

#include <memory>

class RecordDatabase;
class RecordOutbox;
class RecordStore;

// Sends the records waiting in the local outbox to the server, oldest first,
// each exactly once: the server knows every record by its uid, so a record
// whose acknowledgement was lost is recognised, not added twice. Lives on a
// thread of its own, so that a server that does not answer never holds up the
// tool; after a failure it tries again after the retry interval.
class RecordDelivery : public QObject
{
    Q_OBJECT

public:
    RecordDelivery(const QString& localPath, const RecordServer& server, int busyTimeoutMs, int retryIntervalMs);
    ~RecordDelivery() override;

    // Sends everything that waits; true when nothing waits any more.
    bool lDeliverAll(QString* error);

public slots:
    void lDeliver();

signals:
    void sDelivered(const ConfigurationRecord& record);
    void sFailed(const QString& message);

private:
    bool openConnections(QString* error);

    const QString localPath;
    const RecordServer server;
    const int busyTimeoutMs;
    QTimer retryTimer;
    std::unique_ptr<RecordDatabase> local;
    std::unique_ptr<RecordOutbox> outbox;
    std::unique_ptr<RecordStore> remote;
    QString lastConnectError;
};

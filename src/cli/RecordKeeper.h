#pragma once

#include "records/ConfigurationRecord.h"
#include "session/SessionRecord.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class PresetStorage;
class RecordBook;

// The station's configuration records during a run: every write,
// verification and start a session reports becomes one record. It lives on
// the main thread, where the book was opened; the sessions' threads hand
// their records over with queued calls. A record that cannot be kept is
// told, and changes nothing about how the logger was configured.
class RecordKeeper
{
    Q_DECLARE_TR_FUNCTIONS(RecordKeeper)

public:
    struct Kept
    {
        bool stored = false; // in the chain, with its id
        bool waiting = false; // on the local disk, on its way to the server
        qint64 id = 0;
        QString error; // neither: why
    };

    RecordKeeper();
    ~RecordKeeper();

    bool lOpen(const PresetStorage& settings, const QString& settingsFile, QString* error);
    bool lIsOpen() const;
    Kept lKeep(const SessionRecord& record);
    // What the records say of the last write to this serial; Unknown without records.
    SessionRecord::LastWrite lLastWrite(const QString& serial);
    // At the end of the run: stores what is held and sends what waits, as far
    // as that goes now; a sentence on what is left, or nothing.
    QString lFinish();

private:
    std::unique_ptr<RecordBook> book;
    QString openError;
};

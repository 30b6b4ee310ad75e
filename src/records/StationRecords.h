#pragma once

#include "records/ConfigurationRecord.h"
#include "session/SessionRecord.h"

#include <QString>

#include <memory>

class PresetStorage;
class RecordBook;

// The station's configuration records where its settings file says they live:
// the SQLite database beside that file, or the server the file names with
// that database as its outbox. Every front end opens them, and turns what a
// session did into a record, the same way.
class StationRecords
{
public:
    // Null, with the reason in *error, when they cannot be opened.
    static std::unique_ptr<RecordBook> lOpen(
        const PresetStorage& settings, const QString& settingsFile, QString* error);

    // The record a session's write, verification or start is kept as.
    static ConfigurationRecord lRecordOf(const SessionRecord& done);
    // What the book says of the last write to this logger, as the session
    // asks it (RecordBook::lLastWrite has the rule).
    static SessionRecord::LastWrite lLastWrite(RecordBook& book, const QString& serial);
};

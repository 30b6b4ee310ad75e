/*
 * Passes session records to the station's record book and turns the book's answers into results
 * the run can report. lOpen() comes first; if it fails, the other methods still work and answer
 * that nothing is kept.
 */
#include "cli/RecordKeeper.h"

#include "records/RecordBook.h"
#include "records/StationRecords.h"

// Defined here, where RecordBook is complete, because the unique_ptr member needs the full type to
// delete it.
RecordKeeper::RecordKeeper() = default;

RecordKeeper::~RecordKeeper() = default;

bool RecordKeeper::lOpen(const PresetStorage& settings, const QString& settingsFile, QString* error)
{
    book = StationRecords::lOpen(settings, settingsFile, error);
    // Kept so that each later lKeep() can give the reason the book is missing.
    if (!book)
        openError = *error;
    return bool(book);
}

bool RecordKeeper::lIsOpen() const
{
    return book && book->lIsOpen();
}

RecordKeeper::Kept RecordKeeper::lKeep(const SessionRecord& done)
{
    Kept kept;
    if (!book) {
        kept.error = openError;
        return kept;
    }
    const RecordBook::Appended appended = book->lAppend(StationRecords::lRecordOf(done));
    switch (appended.status) {
    case RecordBook::Appended::Status::Stored:
        kept.stored = true;
        kept.id = appended.record.id;
        break;
    // No id yet: only a stored record gets one in the result.
    case RecordBook::Appended::Status::Waiting:
        kept.waiting = true;
        break;
    case RecordBook::Appended::Status::Held:
    case RecordBook::Appended::Status::Failed:
        kept.error = appended.error;
        break;
    }
    return kept;
}

SessionRecord::LastWrite RecordKeeper::lLastWrite(const QString& serial)
{
    return book ? StationRecords::lLastWrite(*book, serial) : SessionRecord::LastWrite::Unknown;
}

QString RecordKeeper::lFinish()
{
    if (!book || book->lWaitingCount() == 0)
        return QString();
    QString error;
    if (book->lDeliverNow(&error))
        return QString();
    // Counted again, since a failed delivery may still have got some records through.
    const int left = book->lWaitingCount();
    if (book->lUsesServer())
        return tr("%n record(s) have not reached the records server yet (%1); those in the local outbox go with a "
                  "later run.",
            nullptr, left)
            .arg(error);
    return tr("%n record(s) could not be stored and are lost: %1", nullptr, left).arg(error);
}

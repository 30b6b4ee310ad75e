/*
 * Joins a logger session to the record book: it opens the book from the settings, answers the
 * session's question about a logger's last write, and copies a finished SessionRecord into a
 * ConfigurationRecord. The session's types and the record's types stay separate, and the helpers
 * here translate their enums case by case. The resulting record has no place in a chain yet; it
 * gets that when it is stored.
 */
#include "records/StationRecords.h"

#include "records/RecordBook.h"
#include "records/RecordSettings.h"
#include "storage/PresetStorage.h"

namespace {
// Word for word: an enum of either side that gains a value must be mapped
// here by name, never shifted onto another one by its number.
ConfigurationRecord::Action actionOf(SessionRecord::Action action)
{
    // There is no default case, so that a compiler can warn when an enumerator is missing here.
    switch (action) {
    case SessionRecord::Action::Write:
        return ConfigurationRecord::Action::Write;
    case SessionRecord::Action::Verify:
        return ConfigurationRecord::Action::Verify;
    case SessionRecord::Action::Start:
        return ConfigurationRecord::Action::Start;
    case SessionRecord::Action::Begin:
        return ConfigurationRecord::Action::Begin;
    }
    // Q_UNREACHABLE() promises the compiler that no other value arrives, so a number cast to the
    // enum must be checked before it gets here. The return after it satisfies compilers that want
    // a value.
    Q_UNREACHABLE();
    return ConfigurationRecord::Action::Write;
}

ConfigurationRecord::Outcome outcomeOf(SessionRecord::Outcome outcome)
{
    switch (outcome) {
    case SessionRecord::Outcome::Succeeded:
        return ConfigurationRecord::Outcome::Succeeded;
    case SessionRecord::Outcome::Failed:
        return ConfigurationRecord::Outcome::Failed;
    case SessionRecord::Outcome::Mismatch:
        return ConfigurationRecord::Outcome::Mismatch;
    case SessionRecord::Outcome::Cancelled:
        return ConfigurationRecord::Outcome::Cancelled;
    }
    Q_UNREACHABLE();
    return ConfigurationRecord::Outcome::Failed;
}

ConfigurationRecord::WriteProgress::Failure failureOf(SessionRecord::WriteProgress::Failure failure)
{
    using From = SessionRecord::WriteProgress::Failure;
    using To = ConfigurationRecord::WriteProgress::Failure;
    switch (failure) {
    case From::None:
        return To::None;
    case From::Refused:
        return To::Refused;
    case From::NoAnswer:
        return To::NoAnswer;
    case From::Disconnected:
        return To::Disconnected;
    case From::NotSent:
        return To::NotSent;
    }
    Q_UNREACHABLE();
    return To::None;
}
}

std::unique_ptr<RecordBook> StationRecords::lOpen(
    const PresetStorage& settings, const QString& settingsFile, QString* error)
{
    // If the book does not open, it is destroyed on return and the caller gets null; the reason is
    // what the book put into error.
    auto book = std::make_unique<RecordBook>();
    if (!book->lOpen(RecordSettings::lFromStore(settings), RecordSettings::lLocalPath(settingsFile), error))
        return nullptr;
    return book;
}

SessionRecord::LastWrite StationRecords::lLastWrite(RecordBook& book, const QString& serial)
{
    switch (book.lLastWrite(serial).state) {
    case RecordBook::LastWrite::State::Unknown:
        return SessionRecord::LastWrite::Unknown;
    case RecordBook::LastWrite::State::NotRecorded:
        return SessionRecord::LastWrite::NotRecorded;
    case RecordBook::LastWrite::State::Complete:
        return SessionRecord::LastWrite::Complete;
    case RecordBook::LastWrite::State::HalfWritten:
        return SessionRecord::LastWrite::HalfWritten;
    }
    // Unlike the mappings above, a state without a case ends as Unknown, which claims neither a
    // complete nor a half-written logger.
    return SessionRecord::LastWrite::Unknown;
}

// Leaves the uid, id, sequence and hashes at their defaults; RecordStore::lAppend() fills them in
// when the record is added.
ConfigurationRecord StationRecords::lRecordOf(const SessionRecord& done)
{
    ConfigurationRecord record;
    record.time = done.time;
    record.timeSource = done.timeSource.fromServer ? ConfigurationRecord::TimeSource::TimeServer
                                                   : ConfigurationRecord::TimeSource::ComputerClock;
    record.timeServer = done.timeSource.server;
    record.timeStratum = done.timeSource.stratum;
    record.clockOffsetMs = done.timeSource.offsetMs;
    record.serial = done.serial;
    record.firmware = done.firmware;
    record.multiuse = done.multiuse;
    record.deviceState = done.deviceState;
    record.before = done.before;
    record.after = done.after;
    // The values are matched by position, so their order must stay that of the members of the
    // record's check type.
    for (const SessionRecord::FieldCheck& check : done.checks)
        record.checks.append({ check.field, check.wanted, check.found, check.matches, check.checked });
    // The session sets progress for a write that did not go through whole; for other records the
    // field stays unset, which differs from a progress with no acknowledged steps.
    if (done.progress) {
        ConfigurationRecord::WriteProgress progress;
        progress.acknowledged = done.progress->acknowledged;
        progress.failedStep = done.progress->failedStep;
        progress.command = done.progress->command;
        progress.answer = done.progress->answer;
        progress.failure = failureOf(done.progress->failure);
        record.progress = progress;
    }
    record.passwordSet = done.passwordSet;
    record.passwordChanged = done.passwordChanged;
    record.action = actionOf(done.action);
    record.outcome = outcomeOf(done.outcome);
    record.message = done.message;
    return record;
}

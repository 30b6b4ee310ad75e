#include "records/StationRecords.h"

#include "records/RecordBook.h"
#include "records/RecordSettings.h"
#include "storage/PresetStorage.h"

std::unique_ptr<RecordBook> StationRecords::lOpen(
    const PresetStorage& settings, const QString& settingsFile, QString* error)
{
    auto book = std::make_unique<RecordBook>();
    if (!book->lOpen(RecordSettings::lFromStore(settings), RecordSettings::lLocalPath(settingsFile), error))
        return nullptr;
    return book;
}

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
    for (const SessionRecord::FieldCheck& check : done.checks)
        record.checks.append({ check.field, check.wanted, check.found, check.matches, check.checked });
    record.passwordSet = done.passwordSet;
    record.passwordChanged = done.passwordChanged;
    record.action = ConfigurationRecord::Action(int(done.action));
    record.outcome = ConfigurationRecord::Outcome(int(done.outcome));
    record.message = done.message;
    return record;
}

/*
 * Cuts one configuration out of a logger's run of records and answers questions about it. lFrom
 * finds the chosen record and walks outward from it, first back and then forward, joining
 * neighbours as long as carriesOn accepts each pair; lGather first reads those records from the
 * book. The other methods look up the joined records by action, and the status, main record and
 * merged configuration put the verification before the write.
 */
#include "certificate/ConfigurationGroup.h"

#include "records/RecordBook.h"

namespace {
using Action = ConfigurationRecord::Action;
using Outcome = ConfigurationRecord::Outcome;

// The actions a configuration is made of; any other is passed over.
bool isKnown(const ConfigurationRecord& record)
{
    return record.action == Action::Write || record.action == Action::Verify || record.action == Action::Start;
}

// Whether `next` carries on the configuration `previous` belongs to.
bool carriesOn(const ConfigurationRecord& previous, const ConfigurationRecord& next)
{
    // A verification after a failed write, a start or another verification begins a group of its
    // own.
    if (next.action == Action::Verify)
        return previous.action == Action::Write && previous.outcome == Outcome::Succeeded;
    if (next.action == Action::Start) {
        // A start after one that did not succeed is a retry. Write, verification, failed start and
        // successful start make one group of four; a further start would begin a new one.
        return previous.action == Action::Write || previous.action == Action::Verify
            || (previous.action == Action::Start && previous.outcome != Outcome::Succeeded);
    }
    return false;
}
}

ConfigurationGroup::ConfigurationGroup(const ConfigurationRecord& alone)
    : records { alone }
{
}

ConfigurationGroup ConfigurationGroup::lFrom(
    const QVector<ConfigurationRecord>& chain, const ConfigurationRecord& chosen)
{
    int at = -1;
    for (int i = 0; i < chain.size() && at < 0; ++i) {
        if (chain.at(i).uid == chosen.uid)
            at = i;
    }
    // A chosen record of an unknown action stands alone too, even when it is in the chain.
    if (at < 0 || !isKnown(chain.at(at)))
        return ConfigurationGroup(chosen);

    ConfigurationGroup group;
    group.records.append(chain.at(at));
    int joined = at;
    // Each older record is tested against the earliest one joined so far, not against its direct
    // neighbour. With write, unknown, verification and the verification chosen, the unknown is
    // skipped and the write still joins.
    for (int i = at - 1; i >= 0; --i) {
        if (!isKnown(chain.at(i)))
            continue;
        if (!carriesOn(chain.at(i), chain.at(joined)))
            break;
        group.records.prepend(chain.at(i));
        joined = i;
    }
    // The walk back left this at the earliest record, so the walk forward must begin again at the
    // chosen one.
    joined = at;
    for (int i = at + 1; i < chain.size(); ++i) {
        if (!isKnown(chain.at(i)))
            continue;
        if (!carriesOn(chain.at(joined), chain.at(i)))
            break;
        group.records.append(chain.at(i));
        joined = i;
    }
    return group;
}

ConfigurationGroup ConfigurationGroup::lGather(RecordBook& book, const ConfigurationRecord& chosen, QString* error)
{
    error->clear();
    QVector<ConfigurationRecord> around;
    if (!book.lLoggerRecordsAround(chosen, Reach, &around, error))
        return ConfigurationGroup(chosen);
    return lFrom(around, chosen);
}

// The first match is the only one for a write or a verification, because a write joins nothing
// before it and a verification joins only a write. The pointer leads into this group's own records
// and must not outlive them.
const ConfigurationRecord* ConfigurationGroup::first(ConfigurationRecord::Action action) const
{
    for (const ConfigurationRecord& record : records) {
        if (record.action == action)
            return &record;
    }
    return nullptr;
}

const ConfigurationRecord* ConfigurationGroup::lWrite() const
{
    return first(Action::Write);
}

const ConfigurationRecord* ConfigurationGroup::lVerification() const
{
    return first(Action::Verify);
}

QVector<ConfigurationRecord> ConfigurationGroup::lStarts() const
{
    QVector<ConfigurationRecord> starts;
    for (const ConfigurationRecord& record : records) {
        if (record.action == Action::Start)
            starts.append(record);
    }
    return starts;
}

const ConfigurationRecord& ConfigurationGroup::lMain() const
{
    if (const ConfigurationRecord* verification = lVerification())
        return *verification;
    if (const ConfigurationRecord* write = lWrite())
        return *write;
    // Reached by a group of starts only or a lone record of an unknown action.
    return records.first();
}

ConfigurationGroup::Status ConfigurationGroup::lStatus() const
{
    if (const ConfigurationRecord* verification = lVerification()) {
        switch (verification->outcome) {
        case Outcome::Succeeded:
            return Status::Verified;
        case Outcome::Mismatch:
            return Status::Mismatch;
        case Outcome::Failed:
        case Outcome::Cancelled:
            break;
        }
        return Status::VerificationFailed;
    }
    if (const ConfigurationRecord* write = lWrite())
        return write->outcome == Outcome::Succeeded ? Status::NotVerified : Status::WriteFailed;
    return Status::NotVerified;
}

ConfigurationRecord ConfigurationGroup::lConfiguration() const
{
    const ConfigurationRecord* write = lWrite();
    const ConfigurationRecord* verification = lVerification();
    // Without a write, the verification or the first record supplies the settings.
    ConfigurationRecord configuration = write ? *write : lMain();
    if (verification) {
        configuration.checks = verification->checks;
        // The write's own value wins; the read-back only fills a gap.
        if (!configuration.after)
            configuration.after = verification->after;
    }
    return configuration;
}

#pragma once

#include "records/ConfigurationRecord.h"

#include <QString>
#include <QVector>

class RecordBook;

// One configuration of a logger as its records tell it: the write, the
// verification that read it back and, where one followed, the start. They
// are records of the same logger on the same station, one after the other
// among that logger's records in the station's chain (records of other
// loggers configured side by side may stand between them). An action this
// tool does not know, between them or before them, is passed over: it
// neither joins the configuration nor ends it.
//
// A verification belongs to the write just before it when that write got
// through; a start belongs to the write or verification just before it, or
// follows a start that failed. A write always begins a configuration of its
// own. A record that follows none of these stands alone.
class ConfigurationGroup
{
public:
    // How far around the chosen record its logger's records are read: a
    // configuration has a few records of its own and room for some the tool
    // does not know between them.
    static constexpr int Reach = 8;

    enum class Status
    {
        Verified, // read back as written (or, without a write, as compared)
        Mismatch, // read back, and the logger holds something else
        VerificationFailed, // the read-back did not complete
        NotVerified, // written but not read back, or nothing written at all
        WriteFailed, // the write did not get through
    };

    explicit ConfigurationGroup(const ConfigurationRecord& alone);

    // The configuration `chosen` belongs to, from the records of its logger
    // on its station in the chain's order (RecordBook::lLoggerRecordsAround).
    // A record not among them stands alone.
    static ConfigurationGroup lFrom(const QVector<ConfigurationRecord>& records, const ConfigurationRecord& chosen);
    // The same, read from the book. When the book cannot be read, the record
    // alone, and the reason in *error (empty otherwise).
    static ConfigurationGroup lGather(RecordBook& book, const ConfigurationRecord& chosen, QString* error);

    // In the chain's order; never empty.
    const QVector<ConfigurationRecord>& lRecords() const { return records; }
    // Null when the configuration has none.
    const ConfigurationRecord* lWrite() const;
    const ConfigurationRecord* lVerification() const;
    // Every start of it, a failed one before the one that started it.
    QVector<ConfigurationRecord> lStarts() const;
    // The record that tells what was configured: the verification (it holds
    // the read-back), else the write, else the first.
    const ConfigurationRecord& lMain() const;
    Status lStatus() const;
    bool lIsVerified() const { return lStatus() == Status::Verified; }
    // What was written with what the read-back found, as one record, for
    // ConfigurationWords: the write's configuration and password flags, the
    // verification's checks.
    ConfigurationRecord lConfiguration() const;

private:
    ConfigurationGroup() = default;
    const ConfigurationRecord* first(ConfigurationRecord::Action action) const;

    QVector<ConfigurationRecord> records;
};

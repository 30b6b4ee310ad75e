#pragma once

#include "device/DeviceConfiguration.h"
#include "device/DeviceState.h"
#include "session/ReferenceSnapshot.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// What a session did to a logger, as plain values, handed out after every
// write, verification and start (LoggerSession::sRecord), and before every
// write that sends anything (the "write begun" record). It maps member for
// member onto the configuration records, which this layer does not link:
//
//     ConfigurationRecord record;
//     record.time = done.time;
//     record.timeSource = done.timeSource.fromServer ? TimeSource::TimeServer : TimeSource::ComputerClock;
//     record.timeServer = done.timeSource.server;
//     record.timeStratum = done.timeSource.stratum;
//     record.clockOffsetMs = done.timeSource.offsetMs;
//     record.serial = done.serial; record.firmware = done.firmware;
//     record.multiuse = done.multiuse; record.deviceState = done.deviceState;
//     record.before = done.before; record.after = done.after;
//     for (const auto& check : done.checks)
//         record.checks.append({ check.field, check.wanted, check.found, check.matches, check.checked });
//     record.passwordSet = done.passwordSet; record.passwordChanged = done.passwordChanged;
//     record.action = ...; record.outcome = ...; (word for word, StationRecords::lRecordOf)
//     record.progress = done.progress (member for member);
//     record.message = done.message;
//
// The password never leaves the session:
// `before` and `after` carry none, only the two flags say whether one was set
// or changed.
struct SessionRecord
{
    enum class Action
    {
        Write,
        Verify,
        Start,
        Begin, // a write is about to send its first setter (LoggerSession::lSetBeginKeeper)
    };
    // What the station's records say of the last write to a logger
    // (StationRecords::lLastWrite, which goes by RecordBook::lLastWrite).
    enum class LastWrite
    {
        Unknown, // the records could not be read, or none are kept
        NotRecorded,
        Complete,
        HalfWritten, // it began and did not end written whole and verified
    };

    enum class Outcome
    {
        Succeeded,
        Failed,
        Mismatch, // written or compared, but the logger holds something else
        Cancelled,
    };

    // How far a write got that did not end as sent: what the logger
    // acknowledged, kept apart from what was only meant (`after`), and the
    // command it stopped at.
    struct WriteProgress
    {
        enum class Failure
        {
            None, // no command failed: cancelled between two
            Refused, // the logger answered, with anything but "ok": answer
            NoAnswer, // nothing came back in the reply window
            Disconnected, // the port hung up
            NotSent, // the value was refused before it was sent
        };
        QStringList acknowledged; // WriteSequence::lKey of each step acknowledged, in the order sent
        QString failedStep; // WriteSequence::lKey, empty when no command failed
        QString command; // as it went out, a password cut off; empty when not sent
        QString answer;
        Failure failure = Failure::None;
    };

    // One field of a read-back comparison, the values as the user sees them.
    struct FieldCheck
    {
        QString field; // the field's key (WriteVerification::lKey)
        QString wanted;
        QString found;
        bool matches = false;
        bool checked = true; // false: not checkable by read-back, neither a match nor a mismatch
    };

    Action action = Action::Write;
    Outcome outcome = Outcome::Succeeded;
    QString message; // the outcome as the session words it (LoggerSession::lDescribe)
    QDateTime time; // UTC, by the reference time
    ReferenceSource timeSource;

    QString serial;
    QString firmware;
    bool multiuse = false;
    int deviceState = DeviceState::NotRead;

    // Both without the password. `before`: what the logger held before the
    // action as far as the session knew it (the last complete read, or what
    // an earlier write of the session sent and verified); a verification that
    // follows a write has its write's. `after`: what a write sent (all of it,
    // whatever the logger acknowledged) or what was compared. A start changes
    // no setting: both are what the logger records with, the verified write's
    // configuration or, without one, a complete read (taken again before "a"
    // when a write since the last read did not verify).
    std::optional<DeviceConfiguration> before;
    std::optional<DeviceConfiguration> after;
    QVector<FieldCheck> checks;
    // A write that failed, was cancelled, lost its logger or left texts
    // unwritten; none for a write that was sent whole, and for the other actions.
    std::optional<WriteProgress> progress;
    bool passwordSet = false; // the logger holds a password after the action, as far as the tool knows
    bool passwordChanged = false;
};

Q_DECLARE_METATYPE(SessionRecord)

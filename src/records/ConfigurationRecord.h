#pragma once

#include "device/DeviceConfiguration.h"
#include "device/DeviceState.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// One entry of the configuration history: what was done to which logger, when
// (and by which clock), on which station, by whom, with which result. Records
// are only ever added; each carries the hash of its canonical form, which
// includes the hash of the station's previous record, so that a record changed,
// removed or inserted afterwards breaks the chain.
//
// Members, with the key each has in the JSON and canonical form (format 1):
//   uid               "uid"             a random UUID, given once; it makes delivery to a server idempotent
//   station           "station"         the host name of the computer; each station has its own chain
//   sequence          "sequence"        the place in the station's chain, 1 for its first record
//   previousHash      "previousHash"    hash of the station's record before, "" for the first
//   time              "time"            UTC, "yyyy-MM-ddTHH:mm:ss.zzzZ"
//   timeSource        "timeSource"      "time server" (the reference time) or "computer clock"
//   timeServer        "timeServer"      the server(s) asked, "" for the computer clock
//   timeStratum       "timeStratum"     stratum of the answer, null for the computer clock or when unknown
//   clockOffsetMs     "clockOffsetMs"   reference time minus the computer's clock, null for the computer clock
//   user              "user"            the operating-system user
//   toolVersion       "toolVersion"     the tool's version, "1.3.3"
//   serial, firmware  "serial", "firmware"  the logger's serial number and firmware as it reports it
//   multiuse          "kind"            "multiuse" or "single-use"
//   deviceState       "state"           the logger's state code, null when not read
//   before, after     "before", "after" the configuration as read and as written (ConfigurationJson), or null:
//                                       before is what the logger held before the action as the tool knew
//                                       it, after what a write sent or a verification compared; for a
//                                       start both are what the logger records with (what a verified write
//                                       sent, or a complete read), as a start changes no setting
//   progress          "after"."progress" a write that did not end as sent (failed, cancelled, its logger
//                                       unplugged, texts left unwritten): {"acknowledged": [step...],
//                                       "answer", "command", "failure", "step"}, inside the after object and
//                                       only then, so that earlier records keep their canonical form; after
//                                       is what was meant, acknowledged the steps the logger took, in order
//                                       (WriteSequence::lKey); step the one that failed with its command as
//                                       sent (a password cut off) and the logger's answer; failure
//                                       "refused", "no answer", "disconnected", "not sent" or "none"
//   checks            "checks"          the read-back comparison: [{"field","found","matches","wanted"}...],
//                                       with "checked": false on a field that cannot be read back (only
//                                       then, so that earlier records keep their canonical form)
//   passwordSet       "passwordSet"     the action left a password on the logger; the password itself is
//   passwordChanged   "passwordChanged" never recorded, only whether it was set or changed
//   action            "action"          "write", "verify", "start" or "begin" (a write began: on the disk
//                                       before its first setter leaves; outcome "succeeded"; before, after
//                                       and the password flags as the write means them)
//   outcome           "outcome"         "succeeded", "failed", "mismatch" (verification) or "cancelled"
//   message           "message"         the outcome as the user was told it
//   (format)          "format"          1: the layout described here
//
// The canonical form is the object of all these members (not id, not hash) in
// the serialisation of CanonicalJson, and hash is the lower-case hexadecimal
// SHA-256 of those bytes. As previousHash is a member, each hash covers the whole
// chain before it.
struct ConfigurationRecord
{
    static constexpr int Format = 1;
    static constexpr int UnknownState = DeviceState::NotRead;

    enum class Action
    {
        Write,
        Verify,
        Start,
        // Kept before a write's first setter leaves: without the write's own
        // record after it, the logger may hold part of `after`.
        Begin,
    };
    enum class Outcome
    {
        Succeeded,
        Failed,
        Mismatch, // written or compared, but the logger holds something else
        Cancelled,
    };
    enum class TimeSource
    {
        TimeServer,
        ComputerClock,
    };

    // How far a write got that did not end as sent.
    struct WriteProgress
    {
        enum class Failure
        {
            None, // cancelled between two commands
            Refused, // answered with anything but "ok"
            NoAnswer,
            Disconnected,
            NotSent, // the value was refused before it was sent
        };
        QStringList acknowledged;
        QString failedStep;
        QString command;
        QString answer;
        Failure failure = Failure::None;

        bool operator==(const WriteProgress& other) const
        {
            return acknowledged == other.acknowledged && failedStep == other.failedStep && command == other.command
                && answer == other.answer && failure == other.failure;
        }
    };

    // One field of the read-back comparison, the values as the user sees them.
    struct FieldCheck
    {
        QString field;
        QString wanted;
        QString found;
        bool matches = false;
        // False: the logger gives no way to read the field back; neither a
        // match nor a mismatch.
        bool checked = true;

        bool operator==(const FieldCheck& other) const
        {
            return field == other.field && wanted == other.wanted && found == other.found && matches == other.matches
                && checked == other.checked;
        }
    };

    // Given by the store when the record is added.
    qint64 id = 0; // the row in its database; not part of the record's content
    QString uid;
    QString station;
    qint64 sequence = 0;
    QString previousHash;
    QString hash;

    // Given by the caller.
    QDateTime time;
    TimeSource timeSource = TimeSource::ComputerClock;
    QString timeServer;
    std::optional<int> timeStratum;
    std::optional<qint64> clockOffsetMs;
    QString user;
    QString toolVersion;
    QString serial;
    QString firmware;
    bool multiuse = false;
    int deviceState = UnknownState;
    std::optional<DeviceConfiguration> before;
    std::optional<DeviceConfiguration> after;
    QVector<FieldCheck> checks;
    std::optional<WriteProgress> progress; // kept only with after
    bool passwordSet = false;
    bool passwordChanged = false;
    Action action = Action::Write;
    Outcome outcome = Outcome::Succeeded;
    QString message;

    // The logger's identity from a configuration it reported.
    void lSetLogger(const DeviceConfiguration& configuration);
    // The password flags, from the password the logger had as far as the tool
    // knows it (the one that unlocked it, or none) and the one written. The
    // passwords themselves go no further.
    void lSetPasswords(const QString& previous, const QString& written);

    // Every member above, id and hash included, with the keys listed there.
    QJsonObject lToJson() const;
    // False when the object is not a record of a known format; the record then
    // holds what could be read.
    static bool lFromJson(const QJsonObject& object, ConfigurationRecord* record);

    static QString lActionName(Action action);
    static QString lOutcomeName(Outcome outcome);
    static QString lTimeSourceName(TimeSource source);
    static QString lFailureName(WriteProgress::Failure failure);
    // The text of the time member, and back (invalid for a bad text).
    static QString lTimeText(const QDateTime& time);
    static QDateTime lTimeFrom(const QString& text);
};

Q_DECLARE_METATYPE(ConfigurationRecord)

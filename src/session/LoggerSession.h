#pragma once

#include "device/DeviceConfiguration.h"
#include "device/DeviceState.h"
#include "device/ReadSequence.h"
#include "device/ScheduleValidator.h"
#include "device/SetupValueCheck.h"
#include "device/StartSequence.h"
#include "device/VelmoraInterface.h"
#include "device/WriteSequence.h"
#include "session/ReferenceSnapshot.h"
#include "session/SessionQuestions.h"
#include "session/SessionRecord.h"
#include "session/WriteVerification.h"
#include "time/ClockFunction.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One logger, from connecting to starting it: what a front end does with it,
// and every decision on the way, without widgets. The window and the command
// line drive the same session; they only word its outcomes and answer its
// questions (SessionQuestions).
//
// A front end drives it like this:
//
//     LoggerSession session(link);               // link: the device link of this thread
//     session.lSetQuestions(&answers);
//     session.lSetReference(referenceTime.lSnapshot());   // again whenever it changes
//     session.lSetVerifiesWrites(settings.lVerifiesWrites());
//     connect(&session, &LoggerSession::sProgress, ...);   // step of total, per activity
//     connect(&session, &LoggerSession::sRecord, ...);     // append a configuration record
//     if (session.lConnect(LoggerSession::ConnectTarget::lAuto()).result == Connected
//         && session.lRead().result == ReadOutcome::Result::Read) {
//         DeviceConfiguration wanted = session.lLastRead();  // then change what is to change
//         wanted.sendClock = session.lSendsClock();
//         wanted.deviceTime = session.lWallClockNow(wanted.timeZoneOffset);
//         const WriteOutcome written = session.lWrite(wanted);  // verified unless switched off
//         if (written.lSucceeded())
//             session.lStart();
//     }
//
// Everything runs on the thread that owns the session and its link; every
// exchange waits in a local event loop, so a session works on any thread
// that has one. One session per link.
//
// Decisions it keeps: a port that is no logger is refused; a locked logger is
// offered to the unlock question (the password that unlocked it is kept, in
// lLastRead().password, so that a write based on the read sends it again
// instead of removing it); a logger unlocked in the FINISHED state, one whose
// lock could not be told and one left locked are disconnected; a read that did
// not get the whole configuration is disconnected (the values would mix two
// loggers); a logger whose clock cannot be right (single-use, more than 48 h
// off the reference) is refused and disconnected; a recording, done or
// finished logger is read-only: no write, no start; automatic dates too close
// to now send nothing; held values (SetupValueCheck) are replaced only when the
// question says so; software START is checked against the policies first; a
// port that hangs up (the logger pulled out) ends what runs with Disconnected
// and leaves the connection Lost. A write hands its "write begun" record to
// the begin keeper before its first setter; a logger whose last write did not
// complete (the station's records, or this session's own write) is started
// only when the question says so; a start records what the logger records
// with, reading it again when a write since the last read did not verify; a
// logger that comes back locked is unlocked before its serial is asked.
class LoggerSession : public QObject
{
    Q_OBJECT

public:
    enum class Activity
    {
        Connecting,
        Reading,
        Writing,
        Verifying,
        Starting,
    };
    Q_ENUM(Activity)

    enum class ConnectionState
    {
        Disconnected,
        Connected,
        Lost, // the port hung up: the logger was pulled out
    };
    Q_ENUM(ConnectionState)

    struct ConnectTarget
    {
        enum class Kind
        {
            Auto, // the first listed port that looks like a logger, as the window does
            Port, // this path, whatever the port lister says (a pseudo-terminal works)
            Serial, // the listed logger with this serial number
        };
        Kind kind = Kind::Auto;
        QString value;

        static ConnectTarget lAuto() { return {}; }
        static ConnectTarget lPort(const QString& path) { return { Kind::Port, path }; }
        static ConnectTarget lSerial(const QString& serial) { return { Kind::Serial, serial }; }
    };

    struct ConnectOutcome
    {
        enum class Result
        {
            Connected,
            NoLoggerListed, // the port lister offers no port that looks like a logger
            NotALogger, // the port did not open, or what answered is no logger
            SerialNotFound, // no listed logger has that serial (see lockedPorts)
        };
        Result result = Result::NotALogger;
        QString port; // connected, or the one that failed
        // With a serial target: listed loggers that are locked and so do not
        // tell their serial; none of them is unlocked on a guess.
        QStringList lockedPorts;
    };

    struct ReadOutcome
    {
        enum class Result
        {
            Read, // every query answered
            Failed, // a query failed: sequence.failedStep
            Cancelled,
            NotConnected,
            LockUnknown, // "#" failed: nothing was read; disconnected
            Locked, // locked and not unlocked; disconnected
            Finished, // unlocked in the FINISHED state: it is to show its reports; disconnected
            Disconnected, // the port hung up during the read; nothing of it is kept
        };
        enum class Unlock
        {
            NotLocked,
            Unlocked,
            Declined, // the question gave no password (cancelled)
            Failed, // the logger did not answer the password
        };
        Result result = Result::NotConnected;
        Unlock unlock = Unlock::NotLocked;
        ReadSequence::Outcome sequence;
        // The clock check refused the logger: single-use, more than 48 h off
        // the reference; also after a failed read.
        bool invalidDevice = false;
        // The clock check's question ("m") went unanswered: nothing is known
        // of the clock, and the read counts as Failed (a reply missed, as on
        // a busy computer, never a fault of the logger's).
        bool clockUnanswered = false;
        // The session ended the connection: invalid device, incomplete
        // configuration, lock unknown, locked, finished.
        bool connectionClosed = false;
        QList<SetupValueCheck::Finding> heldValues; // after a complete read
    };

    struct WriteOutcome
    {
        enum class Result
        {
            Verified, // written and read back the same
            Written, // written; verification is switched off
            Mismatch, // written, but the logger holds something else: verification.lMismatches()
            VerificationFailed, // written, but reading it back failed: nothing is proven
            Incomplete, // everything but sequence.unwrittenTextSlots was written
            Failed, // a command failed: sequence.failedStep
            Cancelled,
            Disconnected, // the port hung up, during disconnectedWhile
            NotSent, // refused before anything was sent: refusal
        };
        enum class Refusal
        {
            None,
            NotConnected,
            NothingRead, // no complete read of this logger yet
            ReadOnlyLogger, // recording, done or finished
            DatesInvalid, // dates
            HeldValuesKept, // the question said no
            PasswordMissing, // the policies ask for a password, none is set, and the question said no
            ClockBeyondLogger, // the clock to send lies past what the logger's 32-bit clock holds (2038-01-19)
        };
        Result result = Result::NotSent;
        Refusal refusal = Refusal::None;
        ScheduleValidator::Verdict dates = ScheduleValidator::Verdict::Valid;
        Activity disconnectedWhile = Activity::Writing;
        WriteSequence::Outcome sequence;
        DeviceConfiguration sent; // as sent: texts cleaned, password cut
        bool verificationRan = false;
        WriteVerification::Outcome verification;
        // The "write begun" record went to the begin keeper before the first
        // setter: stored, or why not (see lSetBeginKeeper).
        bool beginStored = false;
        QString beginProblem;

        bool lSucceeded() const { return result == Result::Verified || result == Result::Written; }
    };

    struct StartOutcome
    {
        enum class Result
        {
            Started,
            Declined, // a question said no
            NotConnected,
            ReadOnlyLogger, // recording, done or finished: nothing sent
            LastWriteFailed, // refused by lStart(StartOptions::afterSucceededWriteOnly)
            HalfWritten, // the last write did not complete, and the question said no (lIsHalfWritten)
            WriteFailed, // write and start: the write did not succeed, so no start (write)
            SoftwareStartDisabled,
            PolicyQueryFailed, // whether the tool may start it is unknown: not started
            // What the logger holds was not known (a write since the last read did not verify) and reading it
            // again failed: not started, as its record could not say what it records with.
            ReadFailed,
            Refused, // the logger answered "a" with anything but "ok": reason
            Disconnected, // the port hung up: whether it started is unknown
        };
        Result result = Result::NotConnected;
        QString reason; // the logger's own words for Refused, may be empty
        QDateTime startedAt; // UTC by the reference
        bool wroteFirst = false;
        WriteOutcome write;
    };

    struct StartOptions
    {
        // Refuse unless the last write of this session succeeded (and verified).
        bool afterSucceededWriteOnly = false;
        // The front end holds changes not yet written: the session asks what
        // to do (SessionQuestions::lStartWithUnwrittenChanges) and writes these first when told.
        const DeviceConfiguration* unwrittenChanges = nullptr;
    };

    // Keeps the "write begun" record and returns once it is on the disk: true
    // when it is, false with the reason. Runs on the session's thread.
    using BeginKeeper = std::function<bool(const SessionRecord& begun, QString* problem)>;
    // What the station's records say of the last write to the logger with this serial.
    using LastWriteCheck = std::function<SessionRecord::LastWrite(const QString& serial)>;

    explicit LoggerSession(QSharedPointer<VelmoraInterface> link, QObject* parent = nullptr);
    ~LoggerSession() override;

    // Where the "write begun" record goes: a write hands it over before its
    // first setter and sends nothing until the keeper returns, so that a
    // crash, a kill or a power cut during the write still leaves the trail
    // that the logger may be half-written. A record that could not be stored
    // is said in the outcome (beginProblem); the write goes on. Without a
    // keeper it goes out through sRecord as the others do, and whether it was
    // stored is not known.
    void lSetBeginKeeper(BeginKeeper keeper);
    // Asked after every complete read (lIsHalfWritten); without one only this
    // session's own writes count.
    void lSetLastWriteCheck(LastWriteCheck check);
    void lSetQuestions(SessionQuestions* questions);
    void lSetVerifiesWrites(bool verify);
    bool lVerifiesWrites() const { return verifyWrites; }
    // The reference time the clock check, the records and lWallClockNow use;
    // the computer's clock until one is given.
    void lSetReference(const ReferenceSnapshot& reference);
    // The computer's clock as the session reads it: the clock correction of
    // the read, the date check, the clock carried forward. Tests give another.
    void lSetClock(const ClockFunction& clock);

    ConnectOutcome lConnect(const ConnectTarget& target);
    ReadOutcome lRead();
    // Sends the configuration (texts cleaned first) and, unless switched
    // off, reads it back and compares; off, the commands are exactly those of
    // the write sequence alone.
    WriteOutcome lWrite(const DeviceConfiguration& configuration);
    // Only compares: what a write of this configuration would leave on the
    // logger against what it holds (neither clock nor zone is compared, as
    // neither was just sent). Failed, with nothing asked, unless a logger is
    // connected and read.
    WriteVerification::Outcome lVerify(const DeviceConfiguration& configuration);
    // The start confirmation is asked first; the session stays connected
    // afterwards (the front end disconnects, with its own question).
    StartOutcome lStart();
    StartOutcome lStart(const StartOptions& options);
    // With a new reference: false when the logger's clock can no longer be
    // right; the session has then disconnected it. A check that goes
    // unanswered proves nothing: true, and the next read checks again.
    bool lRecheckClock();
    // The link was reconnected to the logger that was lost (LoggerReturnWatch
    // said SameLogger): unlocks it again if it locked itself, asks its state.
    // False: not resumed, disconnected.
    bool lResume();
    // The link was connected to a locked logger (LoggerReturnWatch found one
    // where one was lost): asks the unlock question and, once it is unlocked,
    // its serial number, which tells whether it is the logger that was lost
    // (lResume) or another one (lAdoptConnection, then lRead). The password
    // that unlocked it is kept for either. None: not unlocked (declined,
    // refused) or it did not answer; the link is left as it is.
    std::optional<QString> lUnlockAttached();
    // The link was connected to a logger by someone else (LoggerReturnWatch
    // found another logger): the session takes it as a new, unread one, the
    // password that lUnlockAttached unlocked it with kept.
    void lAdoptConnection();
    void lDisconnect();

    ConnectionState lConnectionState() const { return connectionState; }
    bool lIsConnected() const;
    QString lPortName() const;
    bool lIsExtendedFirmware() const;
    int lDeviceState() const { return deviceState; }
    bool lIsReadOnly() const { return DeviceState::lIsReadOnly(deviceState); }
    // A complete read of the connected logger is held.
    bool lHasRead() const { return hasRead; }
    const DeviceConfiguration& lLastRead() const { return lastRead; }
    // The password that unlocked the logger, or the last one written to it
    // (cut to what the logger keeps); empty while none is known.
    QString lKnownPassword() const { return knownPassword; }
    QList<SetupValueCheck::Finding> lHeldValues() const { return heldValues; }
    // The last write to the connected logger did not complete: the station's
    // records said so at the last read, or a write of this session did not
    // end written whole (and verified, when verifying). A write that does
    // clears it. A start asks first (SessionQuestions::lStartHalfWritten).
    bool lIsHalfWritten() const { return recordsSayHalfWritten || ownWriteIncomplete; }

    // By the reference: now in UTC, and the wall clock of a logger in a zone
    // this many seconds east of UTC (what a write sends as deviceTime).
    QDateTime lReferenceNow() const;
    QDateTime lWallClockNow(int zoneOffsetSecs) const;
    // Whether a write is to send the clock, by the reference the session was
    // given (ReferenceSnapshot::lSetsClock): what DeviceConfiguration::sendClock
    // is to say, for the window and the command line alike.
    bool lSendsClock() const { return reference.lSetsClock(); }

    // The outcomes in a sentence each, translated; the records carry them as
    // their message, and front ends may show them.
    static QString lDescribe(const WriteOutcome& outcome);
    static QString lDescribe(const WriteVerification::Outcome& outcome);
    static QString lDescribe(const StartOutcome& outcome);

public slots:
    // Noticed after the command that is running (read and write).
    void lCancel();

signals:
    void sProgress(LoggerSession::Activity activity, int step, int total);
    // A read step answered; the configuration holds its values (the window
    // fills its panels as they come). For a direct connection: the record type
    // is not a registered meta type, so that another layer may declare it.
    void sReadStep(ReadSequence::Step step, const DeviceConfiguration& configuration);
    void sConnectionStateChanged(LoggerSession::ConnectionState state);
    // After every write, verification and start; before every write that
    // sends anything, unless a begin keeper takes that record.
    void sRecord(const SessionRecord& record);

private:
    ConnectOutcome connectBySerial(const QString& serial);
    bool identifies(const QString& port);
    void setConnectionState(ConnectionState state);
    void forgetLogger();
    void closeConnection();
    ReadSequence::UnlockResult unlock(ReadOutcome* outcome);
    VelmoraInterface::ClockJudgement judgeClock();
    DeviceConfiguration prepared(const DeviceConfiguration& configuration) const;
    bool replacesHeldValues(const DeviceConfiguration& configuration) const;
    bool clockFitsLogger(const DeviceConfiguration& configuration) const;
    // passwordAsked: the question about policies without a password was
    // asked already (a write before a start asks it before the start's).
    WriteOutcome writeAndKeep(const DeviceConfiguration& configuration, bool passwordAsked);
    WriteOutcome write(const DeviceConfiguration& configuration, bool passwordAsked);
    // An extended logger given policies that ask for a password, and no password.
    bool writesWithoutPassword(const DeviceConfiguration& configuration) const;
    WriteOutcome::Refusal writeRefusal(const WriteSequence& sequence, WriteOutcome* outcome) const;
    void verify(WriteOutcome* outcome, const QDateTime& sentClock, qint64 sentAtMs,
        const std::optional<DeviceConfiguration>& before);
    StartOutcome start();
    bool readHeld();
    std::optional<DeviceConfiguration> heldBefore() const;
    SessionRecord baseRecord(SessionRecord::Action action, const std::optional<DeviceConfiguration>& before) const;
    void recordBegin(WriteOutcome* outcome, const std::optional<DeviceConfiguration>& before);
    void recordWrite(const WriteOutcome& outcome, const std::optional<DeviceConfiguration>& before);
    void recordVerification(const WriteVerification::Outcome& outcome, const DeviceConfiguration& compared,
        const std::optional<DeviceConfiguration>& before);

    QSharedPointer<VelmoraInterface> link;
    SessionQuestions* questions = nullptr;
    BeginKeeper beginKeeper;
    LastWriteCheck lastWriteCheck;
    bool verifyWrites = true;
    ReferenceSnapshot reference;
    ClockFunction clock = systemClockMSecs;
    ConnectionState connectionState = ConnectionState::Disconnected;
    int deviceState = DeviceState::NotRead;
    bool hasRead = false;
    DeviceConfiguration lastRead;
    // What the logger holds as far as the session knows it: the last complete
    // read, or what a write sent and its read-back confirmed. Empty after a
    // write that did not verify, and after a resume, until the next read.
    std::optional<DeviceConfiguration> held;
    QList<SetupValueCheck::Finding> heldValues;
    // The password the logger holds as far as the session knows: the one that
    // unlocked it, or the one written since. Empty: none known.
    QString knownPassword;
    // The password lUnlockAttached unlocked the link's logger with, until lAdoptConnection takes it.
    QString attachedPassword;
    bool hasWritten = false;
    WriteOutcome::Result lastWriteResult = WriteOutcome::Result::NotSent;
    bool recordsSayHalfWritten = false;
    bool ownWriteIncomplete = false;
    QPointer<QObject> running; // the sequence lCancel() reaches
    bool cancelRequested = false;
};

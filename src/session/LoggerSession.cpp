/*
 * Runs the work with one attached logger: connect, read, write, verify and start. A read fills
 * lastRead, which later writes, records and questions draw on, while held is set only when the
 * logger's content is known from a read or a confirmed write. Each operation checks its
 * preconditions, asks through SessionQuestions where a person must decide, runs a sequence object
 * on the shared link and turns the result into an outcome. Writes, verifications and starts also
 * produce a SessionRecord without the password. forgetLogger() clears this state before another
 * logger can take the old one's place.
 */
#include "session/LoggerSession.h"

#include "device/LoggerFields.h"
#include "device/PolicyWords.h"
#include "device/ReportText.h"
#include "device/VelmoraInterface.h"

#include <cmath>
#include <limits>

namespace {
// The progress totals are the table's counts of the steps a logger takes, so
// that a field added there is counted here. The read learns whether the
// logger is multiuse on the way, and counts its extra step from then on.
int readSteps(bool extended, bool multiuse)
{
    return int(LoggerFields::lReadSteps(extended, multiuse).size());
}
// Temperatures come in thousandths: two that differ at all differ by at least this much.
constexpr double SameTemperature = 0.0005;

const int TextSlotsInOrder[] = { DeviceConfiguration::SenderSlot, DeviceConfiguration::RecipientSlot,
    DeviceConfiguration::InformationSlot, DeviceConfiguration::BarcodeSlot };

int writeSteps(const DeviceConfiguration& configuration, bool extended)
{
    // The clock is counted as a step only when the configuration asks for it to be sent, so the
    // total matches the steps that report back.
    return int(LoggerFields::lWriteSteps(extended, configuration.sendClock).size());
}

// The read-back check of a report text slot, as the field table pairs them.
WriteVerification::Field textField(int slot)
{
    return LoggerFields::lRowOfSlot(slot).check;
}

QString fieldNames(const QVector<WriteVerification::Check>& checks)
{
    QStringList names;
    for (const WriteVerification::Check& check : checks)
        names.append(WriteVerification::lName(check.field));
    return names.join(QStringLiteral(", "));
}

// The step as a sentence names it.
QString stepName(WriteSequence::Step step)
{
    using Step = WriteSequence::Step;
    // The names start in lower case because they are set into longer sentences; None, which stands
    // for no step, gives a null string.
    switch (step) {
    case Step::None:
        break;
    case Step::TempRange:
        return LoggerSession::tr("the temperature range");
    case Step::TimeZoneOffset:
        return LoggerSession::tr("the time zone");
    case Step::Clock:
        return LoggerSession::tr("the clock");
    case Step::SamplingTime:
        return LoggerSession::tr("the sampling time");
    case Step::StartDelay:
        return LoggerSession::tr("the start delay");
    case Step::ButtonLock:
        return LoggerSession::tr("the button lock");
    case Step::SenderText:
        return LoggerSession::tr("the sender");
    case Step::RecipientText:
        return LoggerSession::tr("the recipient");
    case Step::InformationText:
        return LoggerSession::tr("the information");
    case Step::BarcodeText:
        return LoggerSession::tr("the barcode");
    case Step::ShipmentType:
        return LoggerSession::tr("the shipment type");
    case Step::Commit:
        return LoggerSession::tr("the commit of the texts");
    case Step::Policies:
        return LoggerSession::tr("the policies");
    case Step::StartDate:
        return LoggerSession::tr("the automatic START");
    case Step::StopDate:
        return LoggerSession::tr("the automatic STOP");
    case Step::Password:
        return LoggerSession::tr("the password");
    }
    return QString();
}

// The logger's answer in a sentence: a reply of any length from a logger that
// keeps talking is cut, the record keeps it whole.
constexpr int AnswerInMessage = 80;

// The step a write stopped at, with its command when it went out:
// "the start delay (command "Sd00000600")".
QString stepAndCommand(const WriteSequence::Failure& failure)
{
    const QString step = stepName(failure.step);
    return failure.sent ? LoggerSession::tr("%1 (command \"%2\")").arg(step, failure.command) : step;
}

// Where a write stopped and what the link saw of it, in a sentence's words:
// "the start delay (command "Sd00000600"): the logger answered "err"".
QString failureText(const WriteSequence::Failure& failure)
{
    const QString where = stepAndCommand(failure);
    // The order of these tests matters: a logger that was unplugged has not answered either, so
    // the disconnection must be tested first or it would be told as a missing answer.
    if (failure.disconnected)
        return LoggerSession::tr("%1: the logger was disconnected").arg(where);
    if (!failure.sent)
        return LoggerSession::tr("%1: its value cannot be sent").arg(where);
    if (failure.answered)
        return LoggerSession::tr("%1: the logger answered \"%2\"").arg(where, failure.answer.left(AnswerInMessage));
    return LoggerSession::tr("%1: no answer").arg(where);
}

SessionRecord::WriteProgress progressOf(const WriteSequence::Outcome& sequence)
{
    using Failure = SessionRecord::WriteProgress::Failure;
    SessionRecord::WriteProgress progress;
    for (const WriteSequence::Step step : sequence.acknowledged)
        progress.acknowledged.append(WriteSequence::lKey(step));
    const WriteSequence::Failure& failed = sequence.failure;
    // Without a failed step, as after a cancelled write, the acknowledged steps are still returned
    // and the failure fields keep their defaults.
    if (failed.step == WriteSequence::Step::None)
        return progress;
    progress.failedStep = WriteSequence::lKey(failed.step);
    progress.command = failed.command;
    progress.answer = failed.answer;
    // The same order as in failureText(), so that the stored cause and the sentence shown agree:
    // disconnected first, then not sent, then answered, and what remains is a command that got no
    // answer.
    progress.failure = failed.disconnected ? Failure::Disconnected
        : !failed.sent                     ? Failure::NotSent
        : failed.answered                  ? Failure::Refused
                                           : Failure::NoAnswer;
    return progress;
}

// Takes its argument by value and clears the copy, so the caller keeps its password. Records go
// through this and tell of the password only by the flags passwordSet and passwordChanged.
DeviceConfiguration withoutPassword(DeviceConfiguration configuration)
{
    configuration.password.clear();
    return configuration;
}
}

LoggerSession::LoggerSession(QSharedPointer<VelmoraInterface> deviceLink, QObject* parent)
    : QObject(parent)
    , link(std::move(deviceLink))
{
    // Qt needs these types registered to carry them in signals queued between threads.
    qRegisterMetaType<SessionRecord>();
    qRegisterMetaType<LoggerSession::Activity>();
    qRegisterMetaType<LoggerSession::ConnectionState>();
    qRegisterMetaType<ReadSequence::Step>("ReadSequence::Step");
    // The link may already be open when the session gets it; the state then starts as Connected,
    // without a signal.
    if (link->lIsConnected())
        connectionState = ConnectionState::Connected;
    // Losing the connection only changes the state. What was read is kept, so that lResume() can
    // go on when the same logger comes back.
    connect(
        link.data(), &VelmoraInterface::sConnectionLost, this, [this]() { setConnectionState(ConnectionState::Lost); });
}

LoggerSession::~LoggerSession() = default;

// May be null. A locked logger then stays locked, and each question before a write or start counts
// as answered with no.
void LoggerSession::lSetQuestions(SessionQuestions* newQuestions)
{
    questions = newQuestions;
}

// With a keeper set, the record of a write's beginning goes to it and its answer is noted in the
// outcome; without one, that record is emitted through sRecord like the others.
void LoggerSession::lSetBeginKeeper(BeginKeeper keeper)
{
    beginKeeper = std::move(keeper);
}

void LoggerSession::lSetLastWriteCheck(LastWriteCheck check)
{
    lastWriteCheck = std::move(check);
}

void LoggerSession::lSetVerifiesWrites(bool verify)
{
    verifyWrites = verify;
}

void LoggerSession::lSetReference(const ReferenceSnapshot& newReference)
{
    reference = newReference;
}

void LoggerSession::lSetClock(const ClockFunction& newClock)
{
    // An empty function brings back the system clock, so that clock can be called without a test
    // elsewhere.
    clock = newClock ? newClock : ClockFunction(systemClockMSecs);
}

bool LoggerSession::lIsConnected() const
{
    // Both must agree. After a loss the link may be open again, but the session counts as
    // connected only once lResume() or lAdoptConnection() has set its state.
    return connectionState == ConnectionState::Connected && link->lIsConnected();
}

QString LoggerSession::lPortName() const
{
    return link->lPortName();
}

bool LoggerSession::lIsExtendedFirmware() const
{
    return link->lIsExtendedFirmware();
}

QDateTime LoggerSession::lReferenceNow() const
{
    return reference.lNow(clock);
}

QDateTime LoggerSession::lWallClockNow(int zoneOffsetSecs) const
{
    // The time itself is moved by the offset while its time specification stays the same: 10:00
    // with an offset of 3600 becomes 11:00.
    return lReferenceNow().addSecs(zoneOffsetSecs);
}

void LoggerSession::setConnectionState(ConnectionState state)
{
    // A repeated state emits nothing, so closing a closed connection stays silent.
    if (state == connectionState)
        return;
    connectionState = state;
    emit sConnectionStateChanged(state);
}

// Clears what is known of one logger. Left in place, its password, held values or half-written
// mark would be applied to the next one. The connection state and attachedPassword are not
// touched; callers handle those themselves.
void LoggerSession::forgetLogger()
{
    lastRead = DeviceConfiguration();
    held.reset();
    knownPassword.clear();
    deviceState = DeviceState::NotRead;
    hasRead = false;
    heldValues.clear();
    hasWritten = false;
    lastWriteResult = WriteOutcome::Result::NotSent;
    recordsSayHalfWritten = false;
    ownWriteIncomplete = false;
}

// Closes the link but keeps lastRead, the password and the device state, so a caller can still
// show which logger it was. Since hasRead is cleared, a new read is needed before a write.
// lDisconnect() adds forgetLogger() to this.
void LoggerSession::closeConnection()
{
    link->lDisconnect();
    hasRead = false;
    setConnectionState(ConnectionState::Disconnected);
}

void LoggerSession::lDisconnect()
{
    closeConnection();
    forgetLogger();
}

void LoggerSession::lCancel()
{
    // The flag covers a cancel that comes while no sequence is running yet, for instance during
    // the unlock question of a read; lRead() looks at it just before it runs.
    cancelRequested = true;
    // running is set during the main part of a read or write. During a verification or a start it
    // is null, and a cancel does not interrupt them.
    if (auto* read = qobject_cast<ReadSequence*>(running.data()))
        read->lCancel();
    else if (auto* write = qobject_cast<WriteSequence*>(running.data()))
        write->lCancel();
}

// A port that opened but did not identify is left open by the link; the
// session must not keep holding it.
bool LoggerSession::identifies(const QString& port)
{
    // The link may still hold the port tried before, so it is released first.
    link->lDisconnect();
    if (link->lConnect(port))
        return true;
    link->lDisconnect();
    return false;
}

LoggerSession::ConnectOutcome LoggerSession::lConnect(const ConnectTarget& target)
{
    // The old logger is let go before the new one is looked for, so a failed attempt leaves the
    // session disconnected and with nothing remembered.
    closeConnection();
    forgetLogger();
    emit sProgress(Activity::Connecting, 0, 1);
    ConnectOutcome outcome;
    switch (target.kind) {
    case ConnectTarget::Kind::Auto: {
        const QStringList ports = link->lLoggerPortNames();
        if (ports.isEmpty()) {
            outcome.result = ConnectOutcome::Result::NoLoggerListed;
            return outcome;
        }
        // Only the first logger found is tried: with two attached, falling
        // back to the other one would configure the wrong device.
        outcome.port = ports.first();
        if (!link->lAutoConnect()) {
            link->lDisconnect();
            outcome.result = ConnectOutcome::Result::NotALogger;
            return outcome;
        }
        break;
    }
    case ConnectTarget::Kind::Port:
        outcome.port = target.value;
        if (!identifies(target.value)) {
            outcome.result = ConnectOutcome::Result::NotALogger;
            return outcome;
        }
        break;
    case ConnectTarget::Kind::Serial:
        // connectBySerial() leaves the link open on the port that matched; the common end below
        // then sets the state and reads the port's name from the link.
        outcome = connectBySerial(target.value);
        if (outcome.result != ConnectOutcome::Result::Connected)
            return outcome;
        break;
    }
    outcome.result = ConnectOutcome::Result::Connected;
    outcome.port = link->lPortName();
    setConnectionState(ConnectionState::Connected);
    emit sProgress(Activity::Connecting, 1, 1);
    return outcome;
}

LoggerSession::ConnectOutcome LoggerSession::connectBySerial(const QString& serial)
{
    ConnectOutcome outcome;
    const QStringList ports = link->lLoggerPortNames();
    // Set beforehand as the answer for when no port matches: no loggers listed at all, or some
    // listed but none with this serial number.
    outcome.result = ports.isEmpty() ? ConnectOutcome::Result::NoLoggerListed : ConnectOutcome::Result::SerialNotFound;
    for (const QString& port : ports) {
        if (!identifies(port) || !link->lGetIdentity())
            continue;
        // A locked logger answers nothing but its unlock, its serial number
        // neither; a password is never tried on a logger that may not be the one.
        bool locked = false;
        // A lock state that could not be read is treated like a locked logger and skipped, but
        // only one that said it is locked is listed in lockedPorts. The firmware is tested first,
        // so an older logger is not asked about a lock.
        if (link->lIsExtendedFirmware() && (!link->lGetLockState(&locked) || locked)) {
            if (locked)
                outcome.lockedPorts.append(port);
            link->lDisconnect();
            continue;
        }
        QString found;
        if (link->lGetSerialNumber(&found) && found == serial) {
            outcome.result = ConnectOutcome::Result::Connected;
            outcome.port = port;
            return outcome;
        }
        link->lDisconnect();
    }
    return outcome;
}

// Asks for the password until the logger accepts one, the user gives up or the link fails.
// ReadSequence calls it as its unlock handler while access is being prepared, so it runs inside
// lRead(), lResume(), lUnlockAttached() and readHeld().
ReadSequence::UnlockResult LoggerSession::unlock(ReadOutcome* outcome)
{
    SessionQuestions::UnlockRequest request;
    request.port = link->lPortName();
    link->lGetDeviceState(&request.deviceState);
    QString text;
    // The texts help the user recognise the logger in the question; one that cannot be read is
    // left empty and does not stop the unlock.
    if (link->lGetTextField(DeviceConfiguration::SenderSlot, &text))
        request.sender = text.trimmed();
    if (link->lGetTextField(DeviceConfiguration::RecipientSlot, &text))
        request.recipient = text.trimmed();
    if (link->lGetTextField(DeviceConfiguration::InformationSlot, &text))
        request.information = text.trimmed();

    // Declined is the result that stays when there is nobody to ask or the question returns no
    // password.
    outcome->unlock = ReadOutcome::Unlock::Declined;
    while (questions) {
        const std::optional<QString> password = questions->lUnlockPassword(request);
        if (!password)
            break;
        bool accepted = false;
        // False from lUnlock() means that the exchange failed, and asking again would not help. A
        // refused password returns true with accepted false, and leads to another question.
        if (!link->lUnlock(*password, &accepted)) {
            outcome->unlock = ReadOutcome::Unlock::Failed;
            break;
        }
        if (accepted) {
            // The logger never tells its password: the one that unlocked it
            // goes out again with the next write instead of being removed.
            knownPassword = password->left(DeviceConfiguration::MaxPasswordLength);
            outcome->unlock = ReadOutcome::Unlock::Unlocked;
            return { true, request.deviceState };
        }
        // The next question says that the last password was refused and which attempt this is; the
        // number of attempts has no limit here.
        ++request.attempt;
        request.refused = true;
    }
    return { false, request.deviceState };
}

VelmoraInterface::ClockJudgement LoggerSession::judgeClock()
{
    return link->lJudgeClock(lReferenceNow());
}

// Reads the whole logger in four stages: access with a possible unlock, the values, a judgement of
// the clock, and keeping the result. An early end in any stage leaves hasRead false, so a write
// cannot build on a partial read.
LoggerSession::ReadOutcome LoggerSession::lRead()
{
    ReadOutcome outcome;
    if (!lIsConnected())
        return outcome;
    // Cleared before access is prepared, not after, so that a cancel during the unlock question
    // still counts.
    cancelRequested = false;
    hasRead = false;
    held.reset();
    heldValues.clear();

    ReadSequence read(*link);
    read.lSetClock(clock);
    read.lSetUnlockHandler([this, &outcome]() { return unlock(&outcome); });
    const ReadSequence::Access access = read.lPrepare();
    if (access != ReadSequence::Access::Open) {
        if (read.lLoggerVanished()) {
            outcome.result = ReadOutcome::Result::Disconnected;
            forgetLogger();
            return outcome;
        }
        // The two causes with their own result are named; whatever else kept the access closed is
        // reported as Locked.
        outcome.result = access == ReadSequence::Access::LockQueryFailed ? ReadOutcome::Result::LockUnknown
            : access == ReadSequence::Access::Finished                   ? ReadOutcome::Result::Finished
                                                                         : ReadOutcome::Result::Locked;
        // Set although the connection is closed next: closeConnection() keeps it, so the caller
        // can still see that the logger has finished.
        if (access == ReadSequence::Access::Finished)
            deviceState = DeviceState::Finished;
        closeConnection();
        outcome.connectionClosed = true;
        return outcome;
    }

    int step = 0;
    // The total starts as for a logger that is not multiuse and is worked out again when the
    // Multiuse step has told which kind it is.
    int total = readSteps(link->lIsExtendedFirmware(), false);
    connect(&read, &ReadSequence::sStepDone, this, [&](ReadSequence::Step done) {
        const DeviceConfiguration& values = read.lConfiguration();
        if (done == ReadSequence::Step::DeviceState)
            deviceState = values.deviceState;
        if (done == ReadSequence::Step::Multiuse)
            total = readSteps(link->lIsExtendedFirmware(), values.multiuse);
        emit sProgress(Activity::Reading, ++step, total);
        emit sReadStep(done, values);
    });
    // From here lCancel() reaches the sequence directly. It lives on this function's stack, so
    // running is reset as soon as lRun() returns.
    running = &read;
    if (cancelRequested)
        read.lCancel();
    outcome.sequence = read.lRun();
    running = nullptr;
    // Sent even when the read stopped early, so that a progress display reaches its end.
    emit sProgress(Activity::Reading, total, total);

    if (read.lLoggerVanished()) {
        // Half of a logger is no logger: nothing of this read is kept.
        outcome.result = ReadOutcome::Result::Disconnected;
        forgetLogger();
        return outcome;
    }
    switch (outcome.sequence.result) {
    case ReadSequence::Result::Succeeded:
        outcome.result = ReadOutcome::Result::Read;
        break;
    case ReadSequence::Result::Failed:
        outcome.result = ReadOutcome::Result::Failed;
        break;
    case ReadSequence::Result::Cancelled:
        outcome.result = ReadOutcome::Result::Cancelled;
        break;
    }
    // As the window does after every read: a clock that cannot be right
    // refuses the logger, whatever else the read got. A question that goes
    // unanswered is a failed read, not a clock found wrong.
    const VelmoraInterface::ClockJudgement judged = judgeClock();
    if (judged != VelmoraInterface::ClockJudgement::Plausible) {
        outcome.invalidDevice = judged == VelmoraInterface::ClockJudgement::Implausible;
        outcome.clockUnanswered = judged == VelmoraInterface::ClockJudgement::NotAnswered;
        // Only a read that had succeeded is turned into a failure here; a cancelled one keeps its
        // own result, with clockUnanswered beside it.
        if (outcome.clockUnanswered && outcome.result == ReadOutcome::Result::Read)
            outcome.result = ReadOutcome::Result::Failed;
        outcome.connectionClosed = true;
        closeConnection();
        return outcome;
    }
    // Some values are missing, so nothing is kept and the connection is closed. A result other
    // than Read can still pass this test, as long as the configuration itself is complete.
    if (!outcome.sequence.configurationComplete) {
        outcome.connectionClosed = true;
        closeConnection();
        return outcome;
    }
    // From here on the values count as known. The password is filled in from the unlock, because
    // the read cannot supply it.
    lastRead = read.lConfiguration();
    lastRead.password = knownPassword;
    deviceState = lastRead.deviceState;
    hasRead = true;
    held = lastRead;
    heldValues = read.lHeldValues();
    outcome.heldValues = heldValues;
    // Only HalfWritten counts. With no check installed, or an answer of Unknown or NotRecorded,
    // the logger is not held back from a start for this reason.
    recordsSayHalfWritten
        = lastWriteCheck && lastWriteCheck(lastRead.serialNumber) == SessionRecord::LastWrite::HalfWritten;
    return outcome;
}

bool LoggerSession::lRecheckClock()
{
    // A clock question that gets no answer counts as true here: only a clock judged implausible
    // closes the connection, unlike in lRead(), where no answer fails the read.
    if (!lIsConnected() || judgeClock() != VelmoraInterface::ClockJudgement::Implausible)
        return true;
    closeConnection();
    return false;
}

// Finds out which logger is attached after a loss, without taking it over. It returns the serial
// number, or nothing when the logger cannot be opened or read, and the caller then chooses between
// lResume() for the same logger and lAdoptConnection() for another.
std::optional<QString> LoggerSession::lUnlockAttached()
{
    attachedPassword.clear();
    // unlock() overwrites knownPassword, so the old value is kept to be put back when this attempt
    // fails or the logger is a different one.
    const QString knownBefore = knownPassword;
    ReadOutcome asked;
    ReadSequence access(*link);
    access.lSetUnlockHandler([this, &asked]() { return unlock(&asked); });
    QString serial;
    // Without a link the result is set to StillLocked, which leads to the failure path below. A
    // finished logger is accepted as well, since its serial number is all that is wanted here.
    const ReadSequence::Access opened = link->lIsConnected() ? access.lPrepare() : ReadSequence::Access::StillLocked;
    if ((opened != ReadSequence::Access::Open && opened != ReadSequence::Access::Finished)
        || !link->lGetSerialNumber(&serial)) {
        knownPassword = knownBefore;
        return std::nullopt;
    }
    // Set only when a password was really needed this time; lAdoptConnection() hands it on to the
    // new logger.
    if (asked.unlock == ReadOutcome::Unlock::Unlocked)
        attachedPassword = knownPassword;
    // Another logger's password is not the lost one's, which may yet come back.
    if (serial != lastRead.serialNumber)
        knownPassword = knownBefore;
    return serial;
}

void LoggerSession::lAdoptConnection()
{
    const QString unlockedWith = attachedPassword;
    // This clears knownPassword, so the password of the attached logger can be put in only
    // afterwards.
    forgetLogger();
    // The logger the read is about to show was unlocked with it: a write sends it again.
    knownPassword = unlockedWith;
    attachedPassword.clear();
    setConnectionState(link->lIsConnected() ? ConnectionState::Connected : ConnectionState::Disconnected);
}

// Goes on with the logger that was lost, keeping lastRead and hasRead so that a write is possible
// without a new read. It does not compare serial numbers itself; the caller must know from
// lUnlockAttached() that this is the same logger.
bool LoggerSession::lResume()
{
    ReadOutcome ignored;
    ReadSequence access(*link);
    access.lSetUnlockHandler([this, &ignored]() { return unlock(&ignored); });
    int state = DeviceState::NotRead;
    if (!link->lIsConnected() || access.lPrepare() != ReadSequence::Access::Open || !link->lGetDeviceState(&state)) {
        closeConnection();
        return false;
    }
    // The state is asked anew because the logger may have been started or stopped while away. Both
    // copies are updated, so records and questions agree.
    deviceState = state;
    lastRead.deviceState = state;
    // Away, it may have been configured elsewhere: a start reads it again.
    held.reset();
    setConnectionState(ConnectionState::Connected);
    return true;
}

// Makes the configuration as it will really be sent. Writing, verifying and recording use this
// result, so all three speak of the same values.
DeviceConfiguration LoggerSession::prepared(const DeviceConfiguration& configuration) const
{
    DeviceConfiguration sent = configuration;
    // Each text gets the form in which it is sent; comparing the typed text with the read-back
    // could otherwise show a difference that is none.
    for (const int slot : TextSlotsInOrder)
        sent.reportTexts[slot] = ReportText::lAsSent(slot, sent.lReportText(slot));
    sent.password = sent.password.left(DeviceConfiguration::MaxPasswordLength);
    // The identity is the logger's, whatever the front end filled in.
    sent.deviceName = lastRead.deviceName;
    sent.firmwareVersion = lastRead.firmwareVersion;
    sent.hardwareRevision = lastRead.hardwareRevision;
    sent.serialNumber = lastRead.serialNumber;
    sent.multiuse = lastRead.multiuse;
    sent.deviceState = deviceState;
    sent.lastReset = lastRead.lastReset;
    sent.lowBattery = lastRead.lowBattery;
    return sent;
}

// The logger keeps its time as signed 32-bit seconds, which end on
// 2038-01-19: a clock past that could never be sent, so nothing is, rather
// than a range and a zone followed by a clock that fails.
bool LoggerSession::clockFitsLogger(const DeviceConfiguration& configuration) const
{
    // The clock leaves a few commands into the write; no write takes this long.
    constexpr qint64 WriteDurationSecs = 60;
    // Older firmware is not given a time zone, so its clock is checked without an offset.
    const int zone = link->lIsExtendedFirmware() ? configuration.timeZoneOffset : 0;
    if (!configuration.deviceTime.isValid())
        return false;
    // The zone is taken off to get the seconds the logger will hold, and a minute is added for the
    // write. The limit is 2147483647: seconds of 2147483587 just fit, one more does not.
    const qint64 secs = configuration.deviceTime.toSecsSinceEpoch() - zone + WriteDurationSecs;
    return secs <= std::numeric_limits<qint32>::max();
}

// A held value is replaced when the write sends what the panels showed for it.
bool LoggerSession::replacesHeldValues(const DeviceConfiguration& configuration) const
{
    // One match is enough. If the read showed 600 in place of a held sampling time and the write
    // sends 600, the logger's own value would be replaced, and the user is asked first.
    for (const SetupValueCheck::Finding& held : heldValues) {
        switch (held.value) {
        case SetupValueCheck::Value::SamplingTime:
            if (configuration.samplingTime == int(held.shown))
                return true;
            break;
        case SetupValueCheck::Value::StartDelay:
            if (configuration.startDelay == int(held.shown))
                return true;
            break;
        case SetupValueCheck::Value::MinTemperature:
            // Compared with a tolerance, because the stored and the shown number may be rounded
            // differently. 2.100 and 2.101 are 0.001 apart and count as different; a rounding
            // error far below 0.0005 does not.
            if (std::abs(double(configuration.minTemperature) - held.shown) < SameTemperature)
                return true;
            break;
        case SetupValueCheck::Value::MaxTemperature:
            if (std::abs(double(configuration.maxTemperature) - held.shown) < SameTemperature)
                return true;
            break;
        }
    }
    return false;
}

LoggerSession::WriteOutcome LoggerSession::lWrite(const DeviceConfiguration& configuration)
{
    // False says that the question about a missing password has not been put yet; lStart() passes
    // its own answer instead.
    return writeAndKeep(configuration, false);
}

LoggerSession::WriteOutcome LoggerSession::writeAndKeep(const DeviceConfiguration& configuration, bool passwordAsked)
{
    WriteOutcome outcome = write(configuration, passwordAsked);
    // Set for a refused write as well. Its result is NotSent, so a later start with
    // afterSucceededWriteOnly is refused until a write succeeds.
    hasWritten = true;
    lastWriteResult = outcome.result;
    // As the records' rule has it: what reached the logger and did not end
    // whole and verified leaves it half-written; a write that did clears it.
    if (outcome.result != WriteOutcome::Result::NotSent) {
        ownWriteIncomplete = !outcome.lSucceeded();
        if (outcome.lSucceeded())
            recordsSayHalfWritten = false;
    }
    return outcome;
}

// Gives the first reason that forbids the write, without asking anyone. outcome->sent must already
// be filled in, and the verdict on the dates is stored in the outcome so that a front end can say
// which date is wrong.
LoggerSession::WriteOutcome::Refusal LoggerSession::writeRefusal(
    const WriteSequence& sequence, WriteOutcome* outcome) const
{
    if (!lIsConnected())
        return WriteOutcome::Refusal::NotConnected;
    if (!hasRead)
        return WriteOutcome::Refusal::NothingRead;
    if (lIsReadOnly())
        return WriteOutcome::Refusal::ReadOnlyLogger;
    outcome->dates = sequence.lCheckDates();
    if (outcome->dates != ScheduleValidator::Verdict::Valid)
        return WriteOutcome::Refusal::DatesInvalid;
    // A clock beyond the limit matters only when it is to be sent; otherwise the rest of the
    // configuration can still be written.
    if (outcome->sent.sendClock && !clockFitsLogger(outcome->sent))
        return WriteOutcome::Refusal::ClockBeyondLogger;
    return WriteOutcome::Refusal::None;
}

bool LoggerSession::writesWithoutPassword(const DeviceConfiguration& configuration) const
{
    // An older logger keeps neither policies nor a password.
    return link->lIsExtendedFirmware() && PolicyWords::lAsksForPassword(configuration.policies)
        && configuration.password.isEmpty();
}

// Runs a write from the refusals to the read-back. Nothing is sent until the checks and questions
// have passed. After that the order is fixed: the begin record, the commands, the write's record,
// the update of what the session knows, and then the verification with its own record.
LoggerSession::WriteOutcome LoggerSession::write(const DeviceConfiguration& configuration, bool passwordAsked)
{
    WriteOutcome outcome;
    outcome.sent = prepared(configuration);
    // The sequence is made before the checks because it is also what judges the dates, but it
    // sends nothing until lRun().
    WriteSequence sequence(*link, outcome.sent);
    sequence.lSetClock(clock);
    outcome.refusal = writeRefusal(sequence, &outcome);
    // Asked first, as the plainer question: one who meant to set a password
    // answers no here, and nothing is asked about held values.
    if (outcome.refusal == WriteOutcome::Refusal::None && !passwordAsked && writesWithoutPassword(outcome.sent)
        && !(questions && questions->lWriteWithoutPassword()))
        outcome.refusal = WriteOutcome::Refusal::PasswordMissing;
    if (outcome.refusal == WriteOutcome::Refusal::None && replacesHeldValues(outcome.sent)
        && !(questions && questions->lReplaceHeldValues(heldValues)))
        outcome.refusal = WriteOutcome::Refusal::HeldValuesKept;
    if (outcome.refusal != WriteOutcome::Refusal::None)
        return outcome;

    // What the logger held before this write, for its records; from here on
    // it holds what the write sent only once the read-back confirms it.
    const std::optional<DeviceConfiguration> before = heldBefore();
    // Kept apart from before, which may fall back on lastRead: if it turns out that nothing was
    // sent, exactly this state has to be restored.
    const std::optional<DeviceConfiguration> heldWas = held;
    held.reset();
    const bool extended = link->lIsExtendedFirmware();
    const int total = writeSteps(outcome.sent, extended);
    int step = 0;
    qint64 sentAtMs = 0;
    connect(&sequence, &WriteSequence::sStepDone, this, [&](WriteSequence::Step done) {
        // The moment is noted when the clock step is done. The verification needs it together with
        // the time sent, because the logger's clock has moved on by the time it is read back.
        if (done == WriteSequence::Step::Clock)
            sentAtMs = clock();
        emit sProgress(Activity::Writing, ++step, total);
    });
    // Called just before the first command leaves, so that a write broken off by a crash or a
    // power cut still has a record saying that it began.
    sequence.lSetBeforeFirstCommand([&]() { recordBegin(&outcome, before); });
    // Cleared after the questions: a cancel from before the write does not stop it, and from the
    // next line on lCancel() reaches the sequence.
    cancelRequested = false;
    running = &sequence;
    outcome.sequence = sequence.lRun();
    running = nullptr;
    emit sProgress(Activity::Writing, total, total);

    switch (outcome.sequence.result) {
    case WriteSequence::Result::DatesInvalid:
        // Checked a moment ago: only a write begun right at the limit gets
        // here, and it sent nothing (nor began its record).
        held = heldWas;
        outcome.refusal = WriteOutcome::Refusal::DatesInvalid;
        outcome.dates = outcome.sequence.dates;
        return outcome;
    case WriteSequence::Result::Written:
        outcome.result = WriteOutcome::Result::Written;
        break;
    case WriteSequence::Result::Incomplete:
        outcome.result = WriteOutcome::Result::Incomplete;
        break;
    case WriteSequence::Result::Failed:
        outcome.result = WriteOutcome::Result::Failed;
        break;
    case WriteSequence::Result::Cancelled:
        outcome.result = WriteOutcome::Result::Cancelled;
        break;
    }
    // This replaces the result found above, since the sequence may report a plain failure when the
    // logger was in fact unplugged.
    if (sequence.lLoggerVanished())
        outcome.result = WriteOutcome::Result::Disconnected;

    // Must come before knownPassword is updated below: the record compares the password sent with
    // the one known before to tell whether it changed.
    recordWrite(outcome, before);
    const bool reached
        = outcome.result == WriteOutcome::Result::Written || outcome.result == WriteOutcome::Result::Incomplete;
    // After a failed or cancelled write the old password stays known, because the password is the
    // last thing sent and such a write did not get to it.
    if (reached) {
        // The logger now holds what was sent, except the texts named.
        heldValues.clear();
        if (extended)
            knownPassword = outcome.sent.password;
        lastRead.password = knownPassword;
    }
    // An incomplete write is not read back, since it is already known to differ from what was
    // meant.
    if (verifyWrites && outcome.result == WriteOutcome::Result::Written)
        verify(&outcome, sequence.lSentClock(), sentAtMs, before);
    // Only a confirmed write makes the content known again. After a write without verification
    // held stays empty, and a start reads the logger first.
    if (outcome.result == WriteOutcome::Result::Verified) {
        held = outcome.sent;
        held->password = knownPassword;
    }
    return outcome;
}

// Reads the values back and turns the outcome from Written into what the comparison found. It runs
// after the write's own record has gone out, so its record follows that one.
void LoggerSession::verify(WriteOutcome* outcome, const QDateTime& sentClock, qint64 sentAtMs,
    const std::optional<DeviceConfiguration>& before)
{
    WriteVerification check(*link, outcome->sent, clock);
    // A clock that was not sent is not announced to the check, as there is no sent time to compare
    // with.
    if (outcome->sent.sendClock)
        check.lSetClockSent(sentClock, sentAtMs);
    connect(&check, &WriteVerification::sProgress, this,
        [this](int step, int total) { emit sProgress(Activity::Verifying, step, total); });
    outcome->verification = check.lRun();
    outcome->verificationRan = true;
    switch (outcome->verification.result) {
    case WriteVerification::Result::Matches:
        outcome->result = WriteOutcome::Result::Verified;
        break;
    case WriteVerification::Result::Mismatch:
        outcome->result = WriteOutcome::Result::Mismatch;
        break;
    case WriteVerification::Result::Failed:
        outcome->result = WriteOutcome::Result::VerificationFailed;
        break;
    case WriteVerification::Result::Disconnected:
        outcome->result = WriteOutcome::Result::Disconnected;
        // Tells a disconnection here from one during the commands: in this case everything had
        // been sent, and lDescribe() words it differently.
        outcome->disconnectedWhile = Activity::Verifying;
        break;
    }
    recordVerification(outcome->verification, outcome->sent, before);
}

// Compares the logger with a configuration without writing. When nothing is connected or read, it
// returns the default outcome and makes no record. The result leaves held and the half-written
// marks as they are.
WriteVerification::Outcome LoggerSession::lVerify(const DeviceConfiguration& configuration)
{
    WriteVerification::Outcome outcome;
    if (!lIsConnected() || !hasRead)
        return outcome;
    const DeviceConfiguration compared = prepared(configuration);
    WriteVerification check(*link, compared, clock);
    connect(&check, &WriteVerification::sProgress, this,
        [this](int step, int total) { emit sProgress(Activity::Verifying, step, total); });
    outcome = check.lRun();
    recordVerification(outcome, compared, heldBefore());
    return outcome;
}

LoggerSession::StartOutcome LoggerSession::lStart()
{
    return lStart(StartOptions());
}

// Starts the logger after a series of checks and questions, each of which can end it. The order
// keeps the promise that a no has no effect: every question asked here comes before the first
// command, and a wanted write runs after the start is confirmed.
LoggerSession::StartOutcome LoggerSession::lStart(const StartOptions& options)
{
    StartOutcome outcome;
    if (!lIsConnected())
        return outcome;
    if (lIsReadOnly()) {
        outcome.result = StartOutcome::Result::ReadOnlyLogger;
        return outcome;
    }
    // Written counts as well as Verified, so with verification switched off a plain write is
    // enough.
    const bool lastWriteSucceeded
        = lastWriteResult == WriteOutcome::Result::Verified || lastWriteResult == WriteOutcome::Result::Written;
    // Applies only when a write was tried on this logger; forgetLogger() clears hasWritten, so a
    // logger that was just read can be started.
    if (options.afterSucceededWriteOnly && hasWritten && !lastWriteSucceeded) {
        outcome.result = StartOutcome::Result::LastWriteFailed;
        return outcome;
    }
    bool writeFirst = false;
    if (options.unwrittenChanges) {
        // With nobody to ask, unwritten changes stop the start instead of being dropped silently.
        const auto choice
            = questions ? questions->lStartWithUnwrittenChanges() : SessionQuestions::UnwrittenChanges::Cancel;
        if (choice == SessionQuestions::UnwrittenChanges::Cancel) {
            outcome.result = StartOutcome::Result::Declined;
            return outcome;
        }
        writeFirst = choice == SessionQuestions::UnwrittenChanges::WriteAndStart;
    }
    // The write's own question, asked before the start is confirmed, so that
    // no means nothing written and nothing started.
    const bool passwordAsked = writeFirst && writesWithoutPassword(prepared(*options.unwrittenChanges));
    // A yes is handed to writeAndKeep() through passwordAsked, so that the write does not ask the
    // same thing again.
    if (passwordAsked && !(questions && questions->lWriteWithoutPassword())) {
        outcome.result = StartOutcome::Result::Declined;
        return outcome;
    }
    // A write first decides anew: it starts the logger only when it completes.
    if (!writeFirst && lIsHalfWritten() && !(questions && questions->lStartHalfWritten(lastRead.serialNumber))) {
        outcome.result = StartOutcome::Result::HalfWritten;
        return outcome;
    }
    // A start cannot be undone by this session, so without someone to confirm it the logger is not
    // started.
    if (!questions || !questions->lConfirmStart(lastRead.serialNumber)) {
        outcome.result = StartOutcome::Result::Declined;
        return outcome;
    }
    if (writeFirst) {
        outcome.wroteFirst = true;
        outcome.write = writeAndKeep(*options.unwrittenChanges, passwordAsked);
        // The logger is started only with the configuration that was wanted. A disconnection is
        // told apart from other failures, as the user must act differently.
        if (!outcome.write.lSucceeded()) {
            outcome.result = outcome.write.result == WriteOutcome::Result::Disconnected
                ? StartOutcome::Result::Disconnected
                : StartOutcome::Result::WriteFailed;
            return outcome;
        }
    }
    // start() makes a fresh outcome, so the part about the write has to be copied into it or the
    // caller would not learn of it.
    StartOutcome started = start();
    started.wroteFirst = outcome.wroteFirst;
    started.write = outcome.write;
    return started;
}

// The logger is read again when what it holds is not known: its start record
// is to say what it records with, not what a write only meant to send.
bool LoggerSession::readHeld()
{
    // Known content is used as it is, which saves a second read right after lRead() or a verified
    // write.
    if (held)
        return true;
    ReadOutcome ignored;
    ReadSequence read(*link);
    read.lSetClock(clock);
    read.lSetUnlockHandler([this, &ignored]() { return unlock(&ignored); });
    int step = 0;
    int total = readSteps(link->lIsExtendedFirmware(), false);
    connect(&read, &ReadSequence::sStepDone, this, [&](ReadSequence::Step done) {
        if (done == ReadSequence::Step::Multiuse)
            total = readSteps(link->lIsExtendedFirmware(), read.lConfiguration().multiuse);
        // The step is capped at the total, so that the progress does not run past its end while
        // the total is still that of a logger that is not multiuse.
        emit sProgress(Activity::Reading, qMin(++step, total), total);
    });
    // Access is prepared first, and the values are read only if that succeeded. The unlock handler
    // may ask for the password again here.
    if (read.lPrepare() != ReadSequence::Access::Open || !read.lRun().configurationComplete)
        return false;
    lastRead = read.lConfiguration();
    lastRead.password = knownPassword;
    deviceState = lastRead.deviceState;
    heldValues = read.lHeldValues();
    held = lastRead;
    return true;
}

// Sends the start and records it, whether it succeeded or not. The questions have been settled by
// lStart() before this is called.
LoggerSession::StartOutcome LoggerSession::start()
{
    StartOutcome outcome;
    if (!readHeld()) {
        // A hang-up and a logger that answers badly both make the read fail; the link tells which
        // it was.
        outcome.result = link->lHasHungUp() ? StartOutcome::Result::Disconnected : StartOutcome::Result::ReadFailed;
        // The record has no before, because what the logger holds could not be found out; the
        // failed attempt is still kept.
        SessionRecord done = baseRecord(SessionRecord::Action::Start, std::nullopt);
        done.outcome = SessionRecord::Outcome::Failed;
        done.message = lDescribe(outcome);
        done.passwordSet = !knownPassword.isEmpty();
        emit sRecord(done);
        return outcome;
    }
    emit sProgress(Activity::Starting, 0, 1);
    StartSequence sequence(*link);
    switch (sequence.lRun()) {
    case StartSequence::Outcome::Started:
        outcome.result = StartOutcome::Result::Started;
        outcome.startedAt = lReferenceNow();
        // Both copies of the state change at once, so the session knows that the logger is
        // recording without reading it again.
        deviceState = DeviceState::Recording;
        lastRead.deviceState = deviceState;
        break;
    case StartSequence::Outcome::Failed:
        outcome.result = StartOutcome::Result::Refused;
        // Only a refusal by the logger brings a reason, and it may be empty, which lDescribe()
        // allows for.
        outcome.reason = sequence.lRefusalReason();
        break;
    case StartSequence::Outcome::SoftwareStartDisabled:
        outcome.result = StartOutcome::Result::SoftwareStartDisabled;
        break;
    case StartSequence::Outcome::PolicyQueryFailed:
        outcome.result = StartOutcome::Result::PolicyQueryFailed;
        break;
    case StartSequence::Outcome::LoggerVanished:
        outcome.result = StartOutcome::Result::Disconnected;
        break;
    }
    emit sProgress(Activity::Starting, 1, 1);

    // A start changes no setting: before and after are what the logger records with.
    SessionRecord done = baseRecord(SessionRecord::Action::Start, held);
    done.after = done.before;
    done.outcome = outcome.result == StartOutcome::Result::Started ? SessionRecord::Outcome::Succeeded
                                                                   : SessionRecord::Outcome::Failed;
    done.message = lDescribe(outcome);
    done.passwordSet = !knownPassword.isEmpty();
    emit sRecord(done);
    return outcome;
}

// The best knowledge of the logger's content before an action: the confirmed content, else the
// last read, else nothing. After an unverified write the last read is older than what the logger
// holds, which is why readHeld() does not rely on it.
std::optional<DeviceConfiguration> LoggerSession::heldBefore() const
{
    if (held)
        return held;
    if (hasRead)
        return lastRead;
    return std::nullopt;
}

// Fills what the records of all actions share: the time with its source, the logger's identity and
// its earlier content. The caller adds the outcome, the message, the content after and the
// password flags.
SessionRecord LoggerSession::baseRecord(
    SessionRecord::Action action, const std::optional<DeviceConfiguration>& before) const
{
    SessionRecord done;
    done.action = action;
    done.time = lReferenceNow();
    done.timeSource = reference.source;
    done.serial = lastRead.serialNumber;
    done.firmware = lastRead.firmwareVersion;
    done.multiuse = lastRead.multiuse;
    done.deviceState = deviceState;
    if (before)
        done.before = withoutPassword(*before);
    return done;
}

// Records that a write is about to begin. It runs inside WriteSequence::lRun(), before any
// command, so its after is what the write means to send and not what the logger holds.
void LoggerSession::recordBegin(WriteOutcome* outcome, const std::optional<DeviceConfiguration>& before)
{
    SessionRecord begun = baseRecord(SessionRecord::Action::Begin, before);
    begun.outcome = SessionRecord::Outcome::Succeeded;
    begun.message = tr("Write begun: until the write's own record follows, the logger may hold part of this "
                       "configuration.");
    begun.after = withoutPassword(outcome->sent);
    // The password flags as the write means them, as for its after.
    const bool sendsPassword = link->lIsExtendedFirmware();
    // Older firmware gets no password, so there the flag follows the known one. With extended
    // firmware it follows the password to be sent: an empty one gives false.
    begun.passwordSet = !(sendsPassword ? outcome->sent.password : knownPassword).isEmpty();
    // Sending the password that unlocked the logger is no change; a different one is, and so is an
    // empty one that removes it.
    begun.passwordChanged = sendsPassword && outcome->sent.password != knownPassword;
    if (!beginKeeper) {
        emit sRecord(begun);
        return;
    }
    // The write goes on even if the record could not be stored; beginStored and beginProblem let
    // the caller report it. A problem text left beside a success is cleared, and a failure without
    // one gets a general text.
    outcome->beginStored = beginKeeper(begun, &outcome->beginProblem);
    if (outcome->beginStored)
        outcome->beginProblem.clear();
    else if (outcome->beginProblem.isEmpty())
        outcome->beginProblem = tr("The record could not be stored.");
}

// Records how the commands went. It relies on knownPassword still being the one from before the
// write, so it has to run before write() updates it.
void LoggerSession::recordWrite(const WriteOutcome& outcome, const std::optional<DeviceConfiguration>& before)
{
    SessionRecord done = baseRecord(SessionRecord::Action::Write, before);
    const bool written = outcome.result == WriteOutcome::Result::Written;
    done.outcome = written                                  ? SessionRecord::Outcome::Succeeded
        : outcome.result == WriteOutcome::Result::Cancelled ? SessionRecord::Outcome::Cancelled
                                                            : SessionRecord::Outcome::Failed;
    // A verified write is told in two records: this one could only say
    // "not verified" of a write whose verification is the very next record.
    done.message = written && verifyWrites ? tr("Written; the next record is its verification.") : lDescribe(outcome);
    done.after = withoutPassword(outcome.sent);
    // What the logger took, apart from what was only meant, when it did not take it all.
    if (!written)
        done.progress = progressOf(outcome.sequence);
    // Only extended firmware keeps a password, and only a write that got past
    // the texts reached the password, which is sent last.
    const bool passwordSent
        = link->lIsExtendedFirmware() && (written || outcome.result == WriteOutcome::Result::Incomplete);
    // This local is the password the logger has now and hides the member held, which is a
    // configuration.
    const QString held = passwordSent ? outcome.sent.password : knownPassword;
    done.passwordSet = !held.isEmpty();
    done.passwordChanged = passwordSent && outcome.sent.password != knownPassword;
    emit sRecord(done);
}

// Used for the read-back after a write and for lVerify() alone. The record carries the result of
// each field, so that a mismatch can be traced to the values wanted and found.
void LoggerSession::recordVerification(const WriteVerification::Outcome& outcome, const DeviceConfiguration& compared,
    const std::optional<DeviceConfiguration>& before)
{
    SessionRecord done = baseRecord(SessionRecord::Action::Verify, before);
    done.outcome = outcome.result == WriteVerification::Result::Matches ? SessionRecord::Outcome::Succeeded
        : outcome.result == WriteVerification::Result::Mismatch         ? SessionRecord::Outcome::Mismatch
                                                                        : SessionRecord::Outcome::Failed;
    done.message = lDescribe(outcome);
    // These are the values compared against, not those read: with a mismatch, the checks show what
    // the logger really holds.
    done.after = withoutPassword(compared);
    done.checks = outcome.lFieldChecks();
    // After a write this is already the password just sent, since write() updates it before the
    // verification runs.
    done.passwordSet = !knownPassword.isEmpty();
    emit sRecord(done);
}

// Words the outcome of a write as one message, used for its record as well. Where the logger may
// have been changed in part, the sentence says so, because the user must then write again.
QString LoggerSession::lDescribe(const WriteOutcome& outcome)
{
    using Result = WriteOutcome::Result;
    switch (outcome.result) {
    case Result::Verified: {
        // Some fields cannot be read back. They are named here, so that "verified" does not claim
        // more than was compared.
        const QVector<WriteVerification::Check> unchecked = outcome.verification.lUnchecked();
        if (!unchecked.isEmpty())
            return tr("Written and verified: the logger holds every value that can be read back (not checkable by "
                      "read-back: %1).")
                .arg(fieldNames(unchecked));
        return tr("Written and verified: the logger holds every value written.");
    }
    case Result::Written:
        return tr("Written (not verified).");
    case Result::Mismatch:
        return tr("Written, but the logger holds other values: %1.")
            .arg(fieldNames(outcome.verification.lMismatches()));
    case Result::VerificationFailed:
        return tr("Written, but reading it back failed: nothing is verified.");
    case Result::Incomplete: {
        QVector<WriteVerification::Check> texts;
        // Checks are built with just the field set, because fieldNames() uses nothing else of
        // them.
        for (const int slot : outcome.sequence.unwrittenTextSlots)
            texts.append({ textField(slot), QString(), QString(), false });
        QString text = tr("Write incomplete: these report texts were not written: %1.").arg(fieldNames(texts));
        if (outcome.sequence.failure.step != WriteSequence::Step::None)
            text += QLatin1Char(' ') + tr("It stopped at %1.").arg(failureText(outcome.sequence.failure));
        return text;
    }
    case Result::Failed:
        if (outcome.sequence.failure.step != WriteSequence::Step::None)
            return tr("Write failed at %1. The logger may hold some of the new values.")
                .arg(failureText(outcome.sequence.failure));
        return tr("Write failed: the logger may hold some of the new values.");
    case Result::Cancelled:
        // The last acknowledged step tells how far the write came; without one, the sentence
        // leaves the place out.
        if (!outcome.sequence.acknowledged.isEmpty())
            return tr("Write cancelled after %1: the logger may hold some of the new values.")
                .arg(stepName(outcome.sequence.acknowledged.last()));
        return tr("Write cancelled: the logger may hold some of the new values.");
    case Result::Disconnected:
        if (outcome.disconnectedWhile == Activity::Verifying)
            return tr("Written, but the logger was disconnected during the verification.");
        // The step may be unknown, for example when the loss was noticed outside a command; the
        // shorter sentence covers that.
        if (outcome.sequence.failure.step != WriteSequence::Step::None)
            return tr("The logger was disconnected during the write, at %1.")
                .arg(stepAndCommand(outcome.sequence.failure));
        return tr("The logger was disconnected during the write.");
    case Result::NotSent:
        // The refusals that need an explanation have their own sentence; the others, such as
        // invalid dates or a declined question, end in the general one below.
        if (outcome.refusal == WriteOutcome::Refusal::ClockBeyondLogger)
            return tr("Nothing was written: the reference time lies after 2038-01-19, which the logger's clock "
                      "cannot hold.");
        if (outcome.refusal == WriteOutcome::Refusal::PasswordMissing)
            return tr("Nothing was written: the security policies ask for a password, and no password is set.");
        if (outcome.refusal == WriteOutcome::Refusal::ReadOnlyLogger)
            return tr("Nothing was written: the logger is recording or has finished.");
        if (outcome.refusal == WriteOutcome::Refusal::NothingRead)
            return tr("Nothing was written: the logger has not been read yet.");
        break;
    }
    return tr("Nothing was written.");
}

// The wording for a verification alone speaks of values compared, not written, because lVerify()
// may run without a write.
QString LoggerSession::lDescribe(const WriteVerification::Outcome& outcome)
{
    switch (outcome.result) {
    case WriteVerification::Result::Matches: {
        const QVector<WriteVerification::Check> unchecked = outcome.lUnchecked();
        if (!unchecked.isEmpty())
            return tr("Verified: the logger holds every value compared (not checkable by read-back: %1).")
                .arg(fieldNames(unchecked));
        return tr("Verified: the logger holds every value compared.");
    }
    case WriteVerification::Result::Mismatch:
        return tr("The logger holds other values: %1.").arg(fieldNames(outcome.lMismatches()));
    case WriteVerification::Result::Disconnected:
        return tr("The logger was disconnected during the verification.");
    case WriteVerification::Result::Failed:
        break;
    }
    return tr("Verification failed: the logger did not answer.");
}

// Words the outcome of a start for the user and for its record. start() calls it before it
// returns, so result and reason must be set by then.
QString LoggerSession::lDescribe(const StartOutcome& outcome)
{
    using Result = StartOutcome::Result;
    switch (outcome.result) {
    case Result::Started:
        return tr("Recording started.");
    case Result::Declined:
        return tr("Not started.");
    case Result::NotConnected:
        return tr("Not started: no logger is connected.");
    case Result::ReadOnlyLogger:
        return tr("Not started: the logger is recording or has finished.");
    // A write that failed earlier and one that failed as part of this start lead to the same
    // sentence.
    case Result::LastWriteFailed:
    case Result::WriteFailed:
        return tr("Not started, because the write did not succeed.");
    case Result::HalfWritten:
        return tr("Not started: the last write to this logger did not complete: write it again before starting.");
    case Result::SoftwareStartDisabled:
        return tr("Not started: software START is disabled on this logger.");
    case Result::PolicyQueryFailed:
        return tr("Not started: the logger did not tell whether this tool may start it.");
    case Result::ReadFailed:
        return tr("Not started: the logger was read again to record what it holds, and that read failed.");
    case Result::Refused:
        // The logger's reason is added when there is one, so the sentence does not end in an empty
        // colon.
        return outcome.reason.isEmpty() ? tr("The logger refused to start.")
                                        : tr("The logger refused to start: %1").arg(outcome.reason);
    case Result::Disconnected:
        break;
    }
    return tr("The logger was disconnected during the start: whether it started is unknown.");
}

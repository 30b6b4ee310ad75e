/*
 * Takes one logger through its verb: lRun sets up the link and the session, work connects, and the
 * plan's step then calls back into the public methods, such as lRead, lWrite or lList. These turn
 * the session's result into a LoggerOutcome with a word, an exit code and a message, and report
 * sends it with the identity gathered so far. lWrite and lVerify build on the configuration of the
 * last read, so a step has to call lRead before them. sFinished comes last, also after a failed
 * connection.
 */
#include "cli/LoggerJob.h"

#include "cli/CliExit.h"
#include "cli/CliQuestions.h"
#include "cli/InterruptSignal.h"
#include "cli/PasswordSource.h"
#include "device/VelmoraInterface.h"

#include <cstdlib>

namespace {
using Action = LoggerOutcome::Action;
using ReadResult = LoggerSession::ReadOutcome::Result;
using WriteResult = LoggerSession::WriteOutcome::Result;
using StartResult = LoggerSession::StartOutcome::Result;

const QString DefaultZoneName = QStringLiteral("GMT");
// The zone table's widest distance: a clock further off matches no zone.
constexpr qint64 MaxZoneDistanceSecs = 12 * 3600;

// Leaves index and logger unset, since report fills them in when the outcome is sent.
LoggerOutcome made(Action action, const QString& word, int exitCode, const QString& message)
{
    LoggerOutcome outcome;
    outcome.action = action;
    outcome.outcome = word;
    outcome.exitCode = exitCode;
    outcome.message = message;
    return outcome;
}

// An older logger keeps no zone: its clock runs on the zone's wall clock, and
// the zone is the one whose wall clock its reading is nearest to.
int zoneOfClock(const QVector<TimeZoneEntry>& zones, const QDateTime& deviceTime, const QDateTime& reference)
{
    // Both readings keep their digits and are merely labelled UTC, so that the difference is one
    // between wall clocks and no time zone or summer time of this computer enters into it.
    const QDateTime device(deviceTime.date(), deviceTime.time(), Qt::UTC);
    const QDateTime now(reference.date(), reference.time(), Qt::UTC);
    qint64 best = MaxZoneDistanceSecs;
    int offset = 0;
    for (const TimeZoneEntry& zone : zones) {
        // With the reference at 12:00 and the logger at 14:03, an offset of 7200 gives 14:00 and a
        // distance of 180 seconds, while 3600 gives 13:00 and 3780 seconds: 7200 wins.
        const qint64 distance = std::llabs(device.secsTo(now.addSecs(zone.offset)));
        // Strictly less, so of two zones equally near the earlier in the table stays. A clock
        // twelve hours or more from every zone's leaves the offset at 0.
        if (distance < best) {
            best = distance;
            offset = zone.offset;
        }
    }
    return offset;
}
}

LoggerJob::LoggerJob(const JobPlan& jobPlan, PasswordSource& passwordSource, MainThread onMainThread)
    : plan(jobPlan)
    , passwords(passwordSource)
    , mainThread(std::move(onMainThread))
{
    // The signals carry these types out of the logger's thread, and a queued connection can copy
    // an argument only when its type is known to Qt's meta-type system.
    qRegisterMetaType<LoggerOutcome>();
    qRegisterMetaType<SessionRecord>();
    qRegisterMetaType<LoggerSession::Activity>();
}

LoggerJob::~LoggerJob() = default;

// running is set only while lRun has a session at work; at other times a cancel does nothing here,
// and the checks in interrupted() stop the job at its next step instead.
void LoggerJob::lCancel()
{
    if (running)
        running->lCancel();
}

// The outcome is stamped with the identity as it stands at this moment, so whatever is learned of
// the logger has to be put there before the call.
void LoggerJob::report(LoggerOutcome outcome)
{
    outcome.index = plan.index;
    outcome.logger = identity;
    emit sOutcome(outcome);
}

// Adds the advice to try --slow to a message about a missing answer. A job already in slow mode
// gets the message unchanged, as the advice would not help it.
QString LoggerJob::lateReply(const QString& message) const
{
    if (!plan.fastMode)
        return message;
    return message + QLatin1Char(' ')
        + tr("If the loggers answer late (a busy computer), try again with --slow, or set disablefast=1 in the "
             "settings.");
}

// Asked before connecting, writing, comparing and starting, so that a signal stops the job between
// these steps. On true the outcome has been reported already: the caller just returns and must not
// report another.
bool LoggerJob::interrupted(Action action, const QString& message)
{
    if (!InterruptSignal::lIsRaised())
        return false;
    LoggerOutcome stopped = made(action, QStringLiteral("interrupted"), CliExit::DeviceFailure, message);
    stopped.interrupted = true;
    report(stopped);
    return true;
}

void LoggerJob::lRun()
{
    auto link = QSharedPointer<VelmoraInterface>::create();
    // The lister holds its own copy of the plan's list, so it gives the same ports however often
    // the link asks, and no port scan is run from this thread.
    const SerialPortDescriptorList listed = plan.listed;
    link->lSetPortLister([listed] { return listed; });
    link->lSetFastMode(plan.fastMode);
    link->lSetReplyWindowForTests(plan.replyWindowForTestsMs);
    {
        // The inner block has the session and its answers destroyed before sFinished says that
        // this logger is done.
        LoggerSession session(link);
        CliQuestions answers(
            passwords,
            [this](const QString&) {
                // A start confirmed beforehand skips the question. Without an askStart function
                // the answer is no, so a logger is not started for want of someone to ask.
                return plan.startConfirmed || (mainThread.askStart && mainThread.askStart(plan.index, identity));
            },
            plan.forceHalfWritten);
        questions = &answers;
        session.lSetQuestions(&answers);
        session.lSetReference(plan.reference);
        session.lSetVerifiesWrites(plan.verifyWrites);
        connect(
            &session, &LoggerSession::sProgress, this, [this](LoggerSession::Activity activity, int step, int total) {
                emit sProgress(plan.index, activity, step, total);
            });
        connect(&session, &LoggerSession::sRecord, this,
            [this](const SessionRecord& record) { emit sRecord(plan.index, record); });
        // Wrapped in the lambda, an unset keepBegun would still look like a keeper to the session,
        // so one is given only when there is something to call.
        if (mainThread.keepBegun)
            session.lSetBeginKeeper([this](const SessionRecord& begun, QString* problem) {
                return mainThread.keepBegun(plan.index, begun, problem);
            });
        if (mainThread.lastWrite)
            session.lSetLastWriteCheck(mainThread.lastWrite);
        // From here on lCancel reaches the session. The pointer is cleared again before the
        // session goes out of scope, and so is questions, which lRead consults for the password's
        // fate.
        running = &session;
        // Only a port target is known by its port at this point; for any other kind the name stays
        // empty until work takes it from the connection.
        identity.port = plan.target.kind == LoggerSession::ConnectTarget::Kind::Port ? plan.target.value : QString();
        work(session, *link);
        running = nullptr;
        questions = nullptr;
        session.lDisconnect();
    }
    emit sFinished(plan.index);
}

// Returns early when interrupted or not connected, having reported one outcome in either case.
// Once connected, reporting is up to the step.
void LoggerJob::work(LoggerSession& session, VelmoraInterface& link)
{
    if (interrupted(Action::Connect, tr("Interrupted before connecting: the logger is unchanged.")))
        return;
    const LoggerSession::ConnectOutcome connected = session.lConnect(plan.target);
    // A port given is named as it was given; the link names it without its folder.
    if (identity.port.isEmpty())
        identity.port = connected.port;
    using Connect = LoggerSession::ConnectOutcome::Result;
    switch (connected.result) {
    case Connect::Connected:
        break;
    case Connect::NoLoggerListed:
        report(
            made(Action::Connect, QStringLiteral("no-logger"), CliExit::DeviceFailure, tr("No logger is attached.")));
        return;
    case Connect::NotALogger:
        report(made(Action::Connect, QStringLiteral("not-a-logger"), CliExit::DeviceFailure,
            tr("No logger answers on this port.")));
        return;
    case Connect::SerialNotFound: {
        QString message = tr("No attached logger has this serial number.");
        // A locked logger withholds its serial number, so the one sought may be among these.
        // Naming the ports lets the user choose one with --port.
        if (!connected.lockedPorts.isEmpty())
            message += QLatin1Char(' ')
                + tr("Locked loggers do not tell theirs: %1; name one with --port.")
                      .arg(connected.lockedPorts.join(QStringLiteral(", ")));
        report(made(Action::Connect, QStringLiteral("serial-not-found"), CliExit::DeviceFailure, message));
        return;
    }
    }
    // The verb has to set the step: the assertion checks it in debug builds only, and the call
    // below relies on it.
    Q_ASSERT(plan.step);
    plan.step(*this, session, link);
}

// Reads the logger through the session and turns a failure into its outcome. False means that the
// outcome has been reported and the step should end; true means that the configuration is there
// for the methods that follow, with no outcome reported yet.
bool LoggerJob::lRead(LoggerSession& session, const VelmoraInterface& link)
{
    const LoggerSession::ReadOutcome read = session.lRead();
    // Comes before the result is looked at, so that the outcome of a failed read also names the
    // logger as far as it is known.
    identify(session, link);
    if (read.result != ReadResult::Read) {
        using Unlock = LoggerSession::ReadOutcome::Unlock;
        LoggerOutcome failed;
        // The order of the tests matters: a refused device is named as such whatever result comes
        // with it, and a failed unlock has to be caught before the plain Locked case, which would
        // blame the password instead of the missing answer.
        if (read.invalidDevice)
            failed = made(Action::Read, QStringLiteral("invalid-device"), CliExit::DeviceFailure,
                tr("The logger's clock cannot be right (a single-use logger more than 48 hours off the "
                   "reference): it is refused."));
        else if (read.result == ReadResult::Locked && read.unlock == Unlock::Failed)
            failed = made(Action::Read, QStringLiteral("unlock-failed"), CliExit::DeviceFailure,
                lateReply(tr("The logger did not answer the password.")));
        else if (read.result == ReadResult::Locked)
            failed = made(Action::Read, QStringLiteral("locked"), CliExit::Locked,
                questions && questions->lPasswordRefused()
                    ? tr("The logger is locked and refused the password.")
                    : tr("The logger is locked, and no password was given (--password-file, "
                         "VELMORA_PASSWORD or the terminal)."));
        else if (read.result == ReadResult::LockUnknown)
            failed = made(Action::Read, QStringLiteral("lock-unknown"), CliExit::DeviceFailure,
                lateReply(tr("The logger did not tell whether it is locked.")));
        else if (read.result == ReadResult::Finished)
            failed = made(Action::Read, QStringLiteral("finished"), CliExit::DeviceFailure,
                tr("The logger is in the FINISHED state: unlocked, it offers its reports and is not configured."));
        else if (read.result == ReadResult::Disconnected)
            failed = made(Action::Read, QStringLiteral("disconnected"), CliExit::DeviceFailure,
                tr("The logger was disconnected during the read."));
        else if (read.result == ReadResult::Cancelled) {
            failed = made(Action::Read, QStringLiteral("interrupted"), CliExit::DeviceFailure,
                tr("Interrupted while reading: the logger is unchanged."));
            failed.interrupted = true;
        } else
            failed = made(Action::Read, QStringLiteral("read-failed"), CliExit::DeviceFailure,
                lateReply(tr("The read failed: the logger did not answer every query.")));
        report(failed);
        return false;
    }
    // Told after a complete read only, when the serial number comes from the logger's own
    // configuration.
    emit sIdentified(plan.index, identity.serial);
    return true;
}

void LoggerJob::lReportConfiguration(const LoggerSession& session)
{
    LoggerOutcome done = made(Action::Read, QStringLiteral("read"), CliExit::Success, tr("Read."));
    DeviceConfiguration configuration = session.lLastRead();
    // Cleared in the copy that leaves with the signal, so that the password does not reach
    // whatever shows or keeps the outcome.
    configuration.password.clear();
    done.configuration = configuration;
    report(done);
}

// Fills the identity from what is at hand. What the link knows is taken even when the read failed;
// kind, state and battery are taken only after a complete read, and their "known" flags stay unset
// until then.
void LoggerJob::identify(const LoggerSession& session, const VelmoraInterface& link)
{
    const DeviceConfiguration& read = session.lLastRead();
    identity.extended = link.lIsExtendedFirmware();
    identity.serial = session.lHasRead() ? read.serialNumber : link.lSerialNumber();
    if (!link.lFirmwareVersion().isEmpty()) {
        // An otherwise empty configuration, used just to have the version put in the form that is
        // displayed.
        DeviceConfiguration firmware;
        firmware.firmwareVersion = link.lFirmwareVersion();
        identity.firmware = firmware.lDisplayedFirmwareVersion();
        identity.hardware = link.lHardwareRevision();
    }
    if (session.lHasRead()) {
        identity.multiuse = read.multiuse;
        identity.kindKnown = true;
        identity.state = read.deviceState;
        identity.lowBattery = read.lowBattery;
        // The battery reading counts only with extended firmware, in line with lList, which asks
        // for it there alone.
        identity.batteryKnown = identity.extended;
    }
}

// Asks the link for one row of the table, without a session read. The answers go into the identity
// one by one, so that a logger that falls silent halfway is still reported with what it told
// before.
void LoggerJob::lList(VelmoraInterface& link)
{
    QString name;
    QString firmware;
    QString hardware;
    // From here on answered gathers the success of the queries: after the first failure the
    // remaining ones are skipped, and a single no-answer outcome is reported at the end.
    bool answered = link.lGetIdentity(&name, &firmware, &hardware);
    DeviceConfiguration version;
    version.firmwareVersion = firmware;
    identity.firmware = version.lDisplayedFirmwareVersion();
    identity.hardware = hardware;
    identity.extended = link.lIsExtendedFirmware();
    // Firmware that is not extended is not asked for its lock state and counts as unlocked, so its
    // serial number and kind are queried below.
    bool locked = false;
    if (answered && identity.extended)
        answered = link.lGetLockState(&locked);
    identity.locked = locked;
    // A locked logger tells its state, not its serial number or setup.
    answered = answered && link.lGetDeviceState(&identity.state);
    if (answered && !locked) {
        answered = link.lGetSerialNumber(&identity.serial) && link.lGetMultiuse(&identity.multiuse);
        // Set only when both queries succeeded, so that a default value is not shown as the
        // logger's kind.
        identity.kindKnown = answered;
        if (answered && identity.extended) {
            answered = link.lGetLowBattery(&identity.lowBattery);
            identity.batteryKnown = answered;
        }
    }
    if (!answered) {
        report(made(Action::List, QStringLiteral("no-answer"), CliExit::DeviceFailure,
            lateReply(tr("The logger did not answer every query."))));
        return;
    }
    // No message is needed: the row's content is the identity that report attaches.
    report(made(Action::List, QStringLiteral("listed"), CliExit::Success, QString()));
}

// Builds the configuration to write: the preset laid over what was last read, with clock and zone
// added when the plan sends them. It needs both a preset in the plan and a finished read.
DeviceConfiguration LoggerJob::wanted(const LoggerSession& session) const
{
    const DeviceConfiguration& read = session.lLastRead();
    DeviceConfiguration wanted = PresetFormat::lApplied(*plan.preset, read);
    wanted.sendClock = plan.sendClock;
    // Without a reference from a time server the clock and the zone stay as the preset and the
    // read left them.
    if (!plan.sendClock)
        return wanted;
    // The offset comes from the first source that has one: the zone the preset names, then the
    // zone an extended logger holds itself, and for an older logger the zone its clock seems to
    // run on.
    int offset = 0;
    if (plan.zone) {
        offset = plan.zone->offset;
        // An older logger's reports say GMT whatever its clock runs on; the
        // information text tells the reader, as the window writes it.
        if (!session.lIsExtendedFirmware() && plan.zone->name != DefaultZoneName)
            wanted.reportTexts[DeviceConfiguration::InformationSlot] = QStringLiteral("ALL DATES/TIMES ARE ")
                + plan.zone->name + QStringLiteral(". IGNORE GMT REMARK BELOW.");
    } else if (session.lIsExtendedFirmware()) {
        offset = read.timeZoneOffset;
    } else {
        offset = zoneOfClock(plan.zones, read.deviceTime, session.lReferenceNow());
    }
    // Zone and clock are set from the same offset; changing one without the other would leave the
    // logger's time in the wrong zone.
    wanted.timeZoneOffset = offset;
    wanted.deviceTime = session.lWallClockNow(offset);
    return wanted;
}

// Writes the wanted configuration, reports how it went and, if the plan says so, goes on to the
// start. A run with startAfterWrite therefore reports a second outcome after the write's, unless
// it was interrupted before writing.
void LoggerJob::lWrite(LoggerSession& session)
{
    if (interrupted(Action::Write, tr("Interrupted before writing: the logger is unchanged.")))
        return;
    const LoggerSession::WriteOutcome written = session.lWrite(wanted(session));
    // Starts out as a device failure in the session's own words; the cases below change only what
    // differs, so one that sets no exit code counts as a failure.
    LoggerOutcome done = made(Action::Write, QString(), CliExit::DeviceFailure, LoggerSession::lDescribe(written));
    done.checks = written.verification.checks;
    switch (written.result) {
    case WriteResult::Verified:
        done.outcome = QStringLiteral("verified");
        done.exitCode = CliExit::Success;
        break;
    case WriteResult::Written:
        done.outcome = QStringLiteral("written");
        done.exitCode = CliExit::Success;
        break;
    case WriteResult::Mismatch:
        done.outcome = QStringLiteral("mismatch");
        done.exitCode = CliExit::Mismatch;
        break;
    case WriteResult::VerificationFailed:
        done.outcome = QStringLiteral("verification-failed");
        done.message = lateReply(done.message);
        break;
    case WriteResult::Incomplete:
        done.outcome = QStringLiteral("incomplete");
        done.halfWritten = true;
        // The advice about late replies fits only a command that went out and got no answer.
        if (written.sequence.failure.sent && !written.sequence.failure.answered)
            done.message = lateReply(done.message);
        break;
    case WriteResult::Failed:
        done.outcome = QStringLiteral("write-failed");
        done.halfWritten = true;
        // The logger's own answer is no late reply; none may be.
        if (written.sequence.failure.sent && !written.sequence.failure.answered)
            done.message = lateReply(done.message);
        break;
    case WriteResult::Cancelled:
        done.outcome = QStringLiteral("interrupted");
        done.halfWritten = true;
        done.interrupted = true;
        break;
    case WriteResult::Disconnected:
        done.outcome = QStringLiteral("disconnected");
        // A logger lost during the writing itself holds part of the new configuration. One lost in
        // another activity, such as the comparison afterwards, is not marked half-written.
        done.halfWritten = written.disconnectedWhile == LoggerSession::Activity::Writing;
        // In the words an interrupted run has for it.
        if (done.halfWritten)
            done.message += QLatin1Char(' ') + tr("It is left half-written: write it again once it is back.");
        break;
    case WriteResult::NotSent:
        done.outcome = QStringLiteral("not-written");
        // These two refusals get a message of their own; any other keeps the session's
        // description.
        if (written.refusal == LoggerSession::WriteOutcome::Refusal::ReadOnlyLogger)
            done.message = tr("Nothing was written: the logger is recording or has finished.");
        else if (written.refusal == LoggerSession::WriteOutcome::Refusal::DatesInvalid)
            done.message = tr("Nothing was written: the automatic START/STOP dates are outdated or do not fit "
                              "the logger's clock.");
        break;
    }
    report(done);
    if (!plan.startAfterWrite)
        return;
    // Only a verified write leads on to the start; one that was written without being verified
    // does not. The second outcome repeats the write's exit code, so a mismatch gives
    // CliExit::Mismatch in both.
    if (written.result != WriteResult::Verified) {
        report(made(Action::Start, QStringLiteral("not-started"), done.exitCode,
            tr("Not started, because the write did not verify.")));
        return;
    }
    start(session, true);
}

// Compares the logger with the preset and writes nothing. As in lWrite, the outcome begins as a
// device failure, and a match or a mismatch then sets its own exit code.
void LoggerJob::lVerify(LoggerSession& session)
{
    if (interrupted(Action::Verify, tr("Interrupted before comparing.")))
        return;
    // The preset is applied directly, not through wanted(): the current time, the zone and the
    // information text that a write with a clock adds are no part of what is compared here.
    const WriteVerification::Outcome compared
        = session.lVerify(PresetFormat::lApplied(*plan.preset, session.lLastRead()));
    LoggerOutcome done = made(Action::Verify, QString(), CliExit::DeviceFailure, LoggerSession::lDescribe(compared));
    done.checks = compared.checks;
    switch (compared.result) {
    case WriteVerification::Result::Matches:
        done.outcome = QStringLiteral("matches");
        done.exitCode = CliExit::Success;
        break;
    case WriteVerification::Result::Mismatch:
        done.outcome = QStringLiteral("mismatch");
        done.exitCode = CliExit::Mismatch;
        break;
    case WriteVerification::Result::Failed:
        done.outcome = QStringLiteral("verification-failed");
        done.message = lateReply(done.message);
        break;
    case WriteVerification::Result::Disconnected:
        done.outcome = QStringLiteral("disconnected");
        break;
    }
    report(done);
}

void LoggerJob::lStart(LoggerSession& session)
{
    start(session, false);
}

// Shared by the start on its own and the start after a write. afterWrite changes just the message
// of an interruption, which has to say whether the logger has been written to.
void LoggerJob::start(LoggerSession& session, bool afterWrite)
{
    if (interrupted(Action::Start,
            afterWrite ? tr("Interrupted before starting: written and verified, not started.")
                       : tr("Interrupted before starting: not started.")))
        return;
    LoggerSession::StartOptions options;
    // Set for both ways in, so a start on its own is held to the same condition as one that
    // follows a write.
    options.afterSucceededWriteOnly = true;
    const LoggerSession::StartOutcome started = session.lStart(options);
    LoggerOutcome done = made(Action::Start, QString(), CliExit::DeviceFailure, LoggerSession::lDescribe(started));
    switch (started.result) {
    case StartResult::Started:
        done.outcome = QStringLiteral("started");
        done.exitCode = CliExit::Success;
        // The last read was made before the start, so the state is moved on by hand for the
        // outcome to show the logger as recording.
        identity.state = DeviceState::Recording;
        break;
    // A declined start keeps the exit code of a device failure, so a script can tell it from a
    // logger that was started.
    case StartResult::Declined:
        done.outcome = QStringLiteral("declined");
        done.message = tr("Not started: the question was answered no.");
        break;
    case StartResult::ReadOnlyLogger:
        done.outcome = QStringLiteral("read-only");
        break;
    case StartResult::LastWriteFailed:
    case StartResult::WriteFailed:
        done.outcome = QStringLiteral("not-started");
        break;
    case StartResult::HalfWritten:
        done.outcome = QStringLiteral("half-written");
        done.message = tr("Not started: the last write to this logger did not complete: write it again before "
                          "starting (or give --force).");
        break;
    case StartResult::SoftwareStartDisabled:
        done.outcome = QStringLiteral("start-disabled");
        break;
    // Here and for a failed read an answer may have come too late, so the advice about --slow is
    // added; the other cases leave it out.
    case StartResult::PolicyQueryFailed:
        done.outcome = QStringLiteral("start-unknown");
        done.message = lateReply(done.message);
        break;
    case StartResult::ReadFailed:
        done.outcome = QStringLiteral("read-failed");
        done.message = lateReply(done.message);
        break;
    case StartResult::Refused:
        done.outcome = QStringLiteral("start-refused");
        break;
    case StartResult::Disconnected:
        done.outcome = QStringLiteral("disconnected");
        break;
    case StartResult::NotConnected:
        done.outcome = QStringLiteral("not-connected");
        break;
    }
    report(done);
}

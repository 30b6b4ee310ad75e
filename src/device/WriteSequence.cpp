#include "device/WriteSequence.h"

#include "common/LogText.h"
#include "device/VelmoraInterface.h"

#include <QDebug>

namespace {
struct TextCommand
{
    int slot;
    int width;
    WriteSequence::Step step;
};

// The shipment type follows on its own, without padding.
const TextCommand ReportTextOrder[] = {
    { DeviceConfiguration::SenderSlot, WriteSequence::ReportTextWidth, WriteSequence::Step::SenderText },
    { DeviceConfiguration::RecipientSlot, WriteSequence::ReportTextWidth, WriteSequence::Step::RecipientText },
    { DeviceConfiguration::InformationSlot, WriteSequence::ReportTextWidth, WriteSequence::Step::InformationText },
    { DeviceConfiguration::BarcodeSlot, WriteSequence::BarcodeWidth, WriteSequence::Step::BarcodeText },
};
constexpr int NoPadding = ReportText::NoPadding;
}

WriteSequence::WriteSequence(VelmoraInterface& link, const DeviceConfiguration& configuration, QObject* parent)
    : QObject(parent)
    , link(link)
    , configuration(configuration)
{
    // The signal names the step by this class's name for the table's enum:
    // queued connections and signal spies look it up by that name.
    qRegisterMetaType<Step>("WriteSequence::Step");
}

void WriteSequence::lSetBeforeFirstCommand(std::function<void()> hook)
{
    beforeFirstCommand = std::move(hook);
}

void WriteSequence::lSetClock(const ClockFunction& newClock)
{
    clock = newClock;
}

qint64 WriteSequence::elapsedMs() const
{
    return clock ? clock() - startMs : sinceStart.elapsed();
}

void WriteSequence::lCancel()
{
    cancelRequested = true;
}

ScheduleValidator::Verdict WriteSequence::lCheckDates() const
{
    if (!link.lIsExtendedFirmware())
        return ScheduleValidator::Verdict::Valid;
    const QDateTime now = clock ? QDateTime::fromMSecsSinceEpoch(clock(), Qt::UTC) : QDateTime::currentDateTimeUtc();
    return ScheduleValidator::lCheck(configuration.startEnabled, configuration.startDate, configuration.stopEnabled,
        configuration.stopDate, configuration.timeZoneOffset, now);
}

QString WriteSequence::lKey(Step step)
{
    return LoggerFields::lStepKey(step);
}

WriteSequence::Outcome WriteSequence::lRun()
{
    sinceStart.start();
    sentBeforeStep = link.lCommandsSent();
    if (clock)
        startMs = clock();
    Outcome outcome;
    outcome.dates = lCheckDates();
    if (outcome.dates != ScheduleValidator::Verdict::Valid) {
        outcome.result = Result::DatesInvalid;
        return outcome;
    }

    // The clock goes on being carried forward from the start of the run, the
    // time the hook takes included.
    if (beforeFirstCommand)
        beforeFirstCommand();
    const bool extended = link.lIsExtendedFirmware();
    if (!send(
            Step::TempRange, link.lSetTempRange(configuration.minTemperature, configuration.maxTemperature), &outcome))
        return outcome;
    if (configuration.sendClock && !sendClock(&outcome))
        return outcome;
    if (!send(Step::SamplingTime, link.lSetSamplingTime(configuration.samplingTime), &outcome)
        || !send(Step::StartDelay, link.lSetStartDelay(configuration.startDelay), &outcome)
        || !send(Step::ButtonLock, link.lSetButtonLock(configuration.buttonLock), &outcome))
        return outcome;

    sendReportTexts(&outcome);
    const QString type = configuration.lReportText(DeviceConfiguration::ShipmentTypeSlot);
    if (!send(Step::ShipmentType, link.lSetTextField(DeviceConfiguration::ShipmentTypeSlot, type, NoPadding), &outcome)
        || !send(Step::Commit, link.lSendK(), &outcome))
        return outcome;

    if (extended && !sendSecurityAndSchedule(&outcome))
        return outcome;
    // A report that names the wrong recipient is no success.
    outcome.result = outcome.unwrittenTextSlots.isEmpty() ? Result::Written : Result::Incomplete;
    return outcome;
}

bool WriteSequence::lLoggerVanished() const
{
    return link.lHasHungUp();
}

bool WriteSequence::send(Step step, bool acknowledged, Outcome* outcome)
{
    if (!acknowledged) {
        outcome->result = Result::Failed;
        outcome->failedStep = step;
        noteFailure(step, outcome);
        return false;
    }
    // Acknowledged, whatever comes next: the logger holds this value.
    if (cancelRequested) {
        outcome->acknowledged.append(step);
        outcome->result = Result::Cancelled;
        return false;
    }
    advance(step, outcome);
    return true;
}

void WriteSequence::advance(Step step, Outcome* outcome)
{
    outcome->acknowledged.append(step);
    sentBeforeStep = link.lCommandsSent();
    emit sStepDone(step);
}

// What the link knows of the command that was not acknowledged: each step
// sends at most one, so a count that moved means it went out.
void WriteSequence::noteFailure(Step step, Outcome* outcome)
{
    Failure& failure = outcome->failure;
    failure.step = step;
    failure.sent = link.lCommandsSent() != sentBeforeStep;
    failure.command = failure.sent ? link.lLastCommand() : QString();
    failure.disconnected = link.lHasHungUp();
    failure.answered = failure.sent && !failure.disconnected && link.lReplyReceived();
    failure.answer = failure.answered ? link.lReplyBuffer() : QString();
    sentBeforeStep = link.lCommandsSent();
    QString what;
    if (!failure.sent)
        what = failure.disconnected ? QStringLiteral("not sent, the port hung up")
                                    : QStringLiteral("its value was refused before sending");
    else if (failure.disconnected)
        what = QStringLiteral("command \"%1\", the port hung up").arg(LogText::escaped(failure.command));
    else if (failure.answered)
        what = QStringLiteral("command \"%1\", answered \"%2\"")
                   .arg(LogText::escaped(failure.command), LogText::escaped(failure.answer));
    else
        what = QStringLiteral("command \"%1\", no answer").arg(LogText::escaped(failure.command));
    qWarning().noquote() << QStringLiteral("Velmora: write step %1 failed: %2").arg(lKey(step), what);
}

bool WriteSequence::sendClock(Outcome* outcome)
{
    // Older firmware keeps no offset: its clock already holds the zone.
    if (!link.lIsExtendedFirmware()) {
        sentClock = clockToSend();
        return send(Step::Clock, link.lSetClock(sentClock), outcome);
    }

    const bool sent = send(Step::TimeZoneOffset, link.lSetTimeZoneOffset(configuration.timeZoneOffset), outcome)
        && send(Step::Clock, link.lSetClock(sentClock = clockToSend()), outcome);
    outcome->cancelledDuringClock = !sent && outcome->result == Result::Cancelled;
    return sent;
}

QDateTime WriteSequence::clockToSend() const
{
    // The clock as it reads now, not as it read when the write began; the
    // logger keeps real time, so its zone offset comes off.
    const QDateTime reading = configuration.deviceTime.addMSecs(elapsedMs());
    return link.lIsExtendedFirmware() ? reading.addSecs(-configuration.timeZoneOffset) : reading;
}

void WriteSequence::sendReportTexts(Outcome* outcome)
{
    // A text that fails ends the texts only; a Cancel here is noticed after
    // the shipment type.
    for (const TextCommand& command : ReportTextOrder) {
        const QString text = ReportText::lAsSent(command.slot, configuration.lReportText(command.slot));
        if (!link.lSetTextField(command.slot, text, command.width)) {
            outcome->failedTextSlot = command.slot;
            noteFailure(command.step, outcome);
            for (const TextCommand& skipped : ReportTextOrder) {
                if (skipped.step >= command.step)
                    outcome->unwrittenTextSlots.append(skipped.slot);
            }
            return;
        }
        if (cancelRequested) {
            outcome->acknowledged.append(command.step);
            return;
        }
        advance(command.step, outcome);
    }
}

bool WriteSequence::sendSecurityAndSchedule(Outcome* outcome)
{
    return send(Step::Policies, link.lSetPolicies(configuration.policies), outcome)
        && send(Step::StartDate, link.lSetStartTimestamp(configuration.startEnabled, configuration.startDate), outcome)
        && send(Step::StopDate, link.lSetStopTimestamp(configuration.stopEnabled, configuration.stopDate), outcome)
        && send(Step::Password, link.lSetPassword(configuration.password), outcome);
}

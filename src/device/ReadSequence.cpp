#include "device/ReadSequence.h"

#include "common/LogText.h"
#include "device/VelmoraInterface.h"

#include <QDebug>

namespace {
struct TextQuery
{
    int slot;
    ReadSequence::Step step;
};

// The report texts in the order they are asked; the shipment type comes last
// and on its own, since its failure fails the read.
const TextQuery ReportTextOrder[] = {
    { DeviceConfiguration::SenderSlot, ReadSequence::Step::SenderText },
    { DeviceConfiguration::RecipientSlot, ReadSequence::Step::RecipientText },
    { DeviceConfiguration::InformationSlot, ReadSequence::Step::InformationText },
    { DeviceConfiguration::BarcodeSlot, ReadSequence::Step::BarcodeText },
};
}

ReadSequence::ReadSequence(VelmoraInterface& link, QObject* parent)
    : QObject(parent)
    , link(link)
{
    // The signal names the step by this class's name for the table's enum:
    // queued connections and signal spies look it up by that name.
    qRegisterMetaType<Step>("ReadSequence::Step");
}

void ReadSequence::lSetUnlockHandler(UnlockHandler handler)
{
    unlockHandler = std::move(handler);
}

void ReadSequence::lSetClock(const ClockFunction& newClock)
{
    clock = newClock ? newClock : ClockFunction(systemClockMSecs);
}

bool ReadSequence::lIsExtendedFirmware() const
{
    return link.lIsExtendedFirmware();
}

bool ReadSequence::lLoggerVanished() const
{
    return link.lHasHungUp();
}

QList<SetupValueCheck::Finding> ReadSequence::lHeldValues() const
{
    return SetupValueCheck::lCheck(configuration, unreadableAnswers);
}

void ReadSequence::noteUnreadable(SetupValueCheck::Value value, const QString& reply)
{
    unreadableAnswers.insert(value, reply);
}

void ReadSequence::lCancel()
{
    cancelRequested = true;
}

// Every identification is checked, not only the connect's: another device
// answering in its place, or a logger that now names itself otherwise, is no
// logger to read, and its name is not to be shown.
bool ReadSequence::askIdentity()
{
    if (!link.lGetIdentity())
        return false;
    if (link.lReplyIdentifiesLogger())
        return true;
    qWarning().noquote() << QStringLiteral("Velmora: not the logger's identification:")
                         << LogText::escaped(link.lReplyBuffer());
    return false;
}

ReadSequence::Access ReadSequence::lPrepare()
{
    link.lWaitReplyWindow();
    identityAnswered = askIdentity();
    // Older firmware has no lock and is never asked; a silent logger fails in lRun().
    if (!identityAnswered || !link.lIsExtendedFirmware())
        return Access::Open;

    bool locked = false;
    if (!link.lGetLockState(&locked))
        return Access::LockQueryFailed;
    if (!locked)
        return Access::Open;
    if (!unlockHandler)
        return Access::StillLocked;

    const UnlockResult unlock = unlockHandler();
    if (!unlock.unlocked)
        return Access::StillLocked;
    return unlock.deviceState == StateFinished ? Access::Finished : Access::Open;
}

ReadSequence::Outcome ReadSequence::lRun()
{
    Outcome outcome;
    if (!identityAnswered) {
        outcome.failedStep = Step::Identity;
        return outcome;
    }
    if (!readSetup(&outcome))
        return outcome;
    readReportTexts(&outcome);

    QString type;
    if (!runStep(Step::ShipmentType, link.lGetTextField(DeviceConfiguration::ShipmentTypeSlot, &type), &outcome))
        return outcome;
    configuration.reportTexts[DeviceConfiguration::ShipmentTypeSlot] = type;
    advance(Step::ShipmentType);

    if (!link.lIsExtendedFirmware()) {
        outcome.configurationComplete = true;
        outcome.result = Result::Succeeded;
        return outcome;
    }

    if (!readSchedule(&outcome))
        return outcome;
    outcome.configurationComplete = true;

    if (configuration.multiuse) {
        readLastReset();
        if (cancelRequested) {
            outcome.result = Result::Cancelled;
            return outcome;
        }
    }

    bool low = false;
    if (!runStep(Step::LowBattery, link.lGetLowBattery(&low), &outcome))
        return outcome;
    configuration.lowBattery = low;
    advance(Step::LowBattery);
    outcome.result = Result::Succeeded;
    return outcome;
}

bool ReadSequence::runStep(Step step, bool replied, Outcome* outcome)
{
    if (!replied) {
        outcome->result = Result::Failed;
        outcome->failedStep = step;
        return false;
    }
    if (cancelRequested) {
        outcome->result = Result::Cancelled;
        return false;
    }
    return true;
}

void ReadSequence::advance(Step step)
{
    emit sStepDone(step);
}

bool ReadSequence::readSetup(Outcome* outcome)
{
    QString serial;
    if (!runStep(Step::SerialNumber, link.lGetSerialNumber(&serial), outcome))
        return false;
    configuration.serialNumber = serial;
    advance(Step::SerialNumber);

    // The record, not the outputs: they are left alone by a reply that does
    // not split into three fields, and the record is what the firmware checks use.
    if (!runStep(Step::Identity, askIdentity(), outcome))
        return false;
    configuration.deviceName = link.lDeviceName();
    configuration.firmwareVersion = link.lFirmwareVersion();
    configuration.hardwareRevision = link.lHardwareRevision();
    advance(Step::Identity);

    if (!readDeviceState(outcome))
        return false;

    bool multiuse = false;
    if (!runStep(Step::Multiuse, link.lGetMultiuse(&multiuse), outcome))
        return false;
    configuration.multiuse = multiuse;
    advance(Step::Multiuse);

    if (!readDeviceTime(outcome))
        return false;

    float min = 0.0f;
    float max = 0.0f;
    if (!runStep(Step::TempRange, link.lGetTempRange(&min, &max), outcome))
        return false;
    configuration.minTemperature = min;
    configuration.maxTemperature = max;
    // The link takes a bound that is no number for 0 degrees.
    const QStringList bounds = link.lReplyBuffer().split(QLatin1Char(','));
    if (!SetupValueCheck::lIsTemperature(bounds.value(0)))
        noteUnreadable(SetupValueCheck::Value::MinTemperature, bounds.value(0));
    if (!SetupValueCheck::lIsTemperature(bounds.value(1)))
        noteUnreadable(SetupValueCheck::Value::MaxTemperature, bounds.value(1));
    advance(Step::TempRange);

    int sampling = 0;
    if (!runStep(Step::SamplingTime, link.lGetSamplingTime(&sampling), outcome))
        return false;
    configuration.samplingTime = sampling;
    if (!SetupValueCheck::lIsNumber(link.lReplyBuffer()))
        noteUnreadable(SetupValueCheck::Value::SamplingTime, link.lReplyBuffer());
    advance(Step::SamplingTime);

    int delay = 0;
    if (!runStep(Step::StartDelay, link.lGetStartDelay(&delay), outcome))
        return false;
    configuration.startDelay = delay;
    if (!SetupValueCheck::lIsNumber(link.lReplyBuffer()))
        noteUnreadable(SetupValueCheck::Value::StartDelay, link.lReplyBuffer());
    advance(Step::StartDelay);

    bool lock = false;
    if (!runStep(Step::ButtonLock, link.lGetButtonLock(&lock), outcome))
        return false;
    configuration.buttonLock = lock;
    advance(Step::ButtonLock);
    return true;
}

bool ReadSequence::readDeviceState(Outcome* outcome)
{
    int state = DeviceState::NotRead;
    if (!runStep(Step::DeviceState, link.lGetDeviceState(&state), outcome))
        return false;
    configuration.deviceState = state;
    advance(Step::DeviceState);
    return true;
}

bool ReadSequence::readDeviceTime(Outcome* outcome)
{
    QDateTime time;
    if (!runStep(Step::DeviceTime, link.lGetDeviceTime(&time), outcome))
        return false;
    // A single-use logger whose clock is lost is refused by the clock check
    // after the read. Setting its clock first would make the next read accept
    // it, so only a multiuse logger is corrected.
    const bool lost = time.toSecsSinceEpoch() <= LatestImplausibleClockSecs;
    if (link.lIsExtendedFirmware() && configuration.multiuse && lost) {
        qDebug() << "Detected inconsistent time/date. Fixing.";
        time = QDateTime::fromMSecsSinceEpoch(clock(), Qt::UTC);
        // Best effort: the read goes on with the computer's time either way,
        // and the write sends the clock again.
        link.lSetClock(time);
        link.lSetTimeZoneOffset(0);
        outcome->clockCorrected = true;
    }
    configuration.deviceTime = time;
    advance(Step::DeviceTime);
    return true;
}

void ReadSequence::readReportTexts(Outcome* outcome)
{
    // A text that cannot be read leaves it and the later ones empty; the
    // read itself goes on, and a Cancel here is noticed after the shipment type.
    for (const TextQuery& query : ReportTextOrder) {
        QString text;
        if (!link.lGetTextField(query.slot, &text)) {
            outcome->failedTextSlot = query.slot;
            return;
        }
        if (cancelRequested)
            return;
        configuration.reportTexts[query.slot] = text.trimmed();
        advance(query.step);
    }
}

bool ReadSequence::readSchedule(Outcome* outcome)
{
    int policies = 0;
    if (!runStep(Step::Policies, link.lGetPolicies(&policies), outcome))
        return false;
    configuration.policies = policies;
    advance(Step::Policies);

    int offset = 0;
    if (!runStep(Step::TimeZoneOffset, link.lGetTimeZoneOffset(&offset), outcome))
        return false;
    configuration.timeZoneOffset = offset;
    advance(Step::TimeZoneOffset);

    bool startSet = false;
    QDateTime start;
    if (!runStep(Step::StartDate, link.lGetStartTimestamp(&startSet, &start), outcome))
        return false;
    configuration.startEnabled = startSet;
    configuration.startDate = startSet ? start : QDateTime();
    advance(Step::StartDate);

    bool stopSet = false;
    QDateTime stop;
    if (!runStep(Step::StopDate, link.lGetStopTimestamp(&stopSet, &stop), outcome))
        return false;
    configuration.stopEnabled = stopSet;
    configuration.stopDate = stopSet ? stop : QDateTime();
    advance(Step::StopDate);
    return true;
}

void ReadSequence::readLastReset()
{
    // Only informative: a failure is not the read's.
    bool valid = false;
    QDateTime time;
    if (!link.lGetLastReset(&valid, &time) || cancelRequested)
        return;
    configuration.lastReset = valid ? time : QDateTime();
    advance(Step::LastReset);
}

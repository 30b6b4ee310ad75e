#pragma once

#include "device/DeviceConfiguration.h"
#include "device/DeviceState.h"
#include "device/LoggerFields.h"
#include "device/SetupValueCheck.h"
#include "time/ClockFunction.h"

#include <QObject>

#include <functional>

class VelmoraInterface;

// What a read asks the logger, in which order, and which failures end it.
// The caller shows the outcome; the sequence knows nothing of widgets.
//
// Use, once per read:
//  1. lPrepare(): lets the logger settle, asks "i" and, on extended firmware,
//     "#". A locked logger is handed to the unlock handler first.
//  2. If it answered Access::Open, lRun(): the queries, emitting sStepDone
//     after each one that succeeded and was not cancelled.
// lCancel() (connect it to a Cancel button) is noticed after the command that
// is running, never in the middle of an exchange.
class ReadSequence : public QObject
{
    Q_OBJECT

public:
    // The states of "x" that matter to the unlock.
    static constexpr int StateIdle = DeviceState::Idle;
    static constexpr int StateFinished = DeviceState::Finished;
    // An extended-firmware clock at or before the end of 2016 cannot be right:
    // the logger lost its time and is set to the computer's clock.
    static constexpr qint64 LatestImplausibleClockSecs = 1483228799;

    enum class Access
    {
        Open, // go on with lRun()
        LockQueryFailed, // "#" failed: nothing more is asked
        StillLocked, // locked and not unlocked (declined, failed, or no handler)
        Finished, // unlocked, but in the FINISHED state: it is to present its reports, not be configured
    };
    Q_ENUM(Access)

    struct UnlockResult
    {
        bool unlocked = false;
        int deviceState = 0; // from "x"
    };
    using UnlockHandler = std::function<UnlockResult()>;

    // One per query, in the order they are asked (the table of the fields).
    using Step = LoggerFields::ReadStep;

    enum class Result
    {
        Succeeded,
        Failed, // a query failed, or "i" was not answered with the logger's name
        Cancelled,
    };
    Q_ENUM(Result)

    struct Outcome
    {
        Result result = Result::Failed;
        // Everything up to the automatic STOP date (up to the shipment type on
        // older firmware) was read without Cancel. Without it the connection
        // is not to be kept: the panels would mix two loggers.
        bool configurationComplete = false;
        Step failedStep = Step::None;
        // A report text that failed; it and the later texts were left empty
        // and the read went on.
        int failedTextSlot = -1;
        // The logger's clock was before 2017 and was set to the computer's
        // UTC time with zone offset 0. Only a multiuse logger is corrected: a
        // single-use one with a lost clock is to be refused, now and next time.
        bool clockCorrected = false;
    };

    explicit ReadSequence(VelmoraInterface& link, QObject* parent = nullptr);

    // Runs when "#" reports the logger locked, typically the unlock dialog.
    void lSetUnlockHandler(UnlockHandler handler);
    // The computer's clock as the clock correction reads it; tests give another.
    void lSetClock(const ClockFunction& clock);

    Access lPrepare();
    Outcome lRun();

    const DeviceConfiguration& lConfiguration() const { return configuration; }
    bool lIsExtendedFirmware() const;
    // The read failed because the logger's port hung up: it was pulled out.
    bool lLoggerVanished() const;
    // After a read whose configuration is complete: the setup values the
    // panels cannot show as the logger holds them.
    QList<SetupValueCheck::Finding> lHeldValues() const;

public slots:
    void lCancel();

signals:
    void sStepDone(ReadSequence::Step step); // lConfiguration() holds its values

private:
    // False, with the outcome set, when the query failed or Cancel was pressed.
    bool runStep(Step step, bool replied, Outcome* outcome);
    bool askIdentity();
    void advance(Step step);
    bool readSetup(Outcome* outcome);
    bool readDeviceState(Outcome* outcome);
    void noteUnreadable(SetupValueCheck::Value value, const QString& reply);
    bool readDeviceTime(Outcome* outcome);
    void readReportTexts(Outcome* outcome);
    bool readSchedule(Outcome* outcome);
    void readLastReset();

    VelmoraInterface& link;
    UnlockHandler unlockHandler;
    ClockFunction clock = systemClockMSecs;
    DeviceConfiguration configuration;
    SetupValueCheck::Answers unreadableAnswers;
    bool identityAnswered = false;
    bool cancelRequested = false;
};

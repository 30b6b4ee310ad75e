#pragma once

#include "device/DeviceConfiguration.h"
#include "device/LoggerFields.h"
#include "device/ReportText.h"
#include "device/ScheduleValidator.h"
#include "time/ClockFunction.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <functional>

class VelmoraInterface;

// What a write tells the logger, in which order, and which failures end it.
// Older firmware gets the measurement setup and the report texts; extended
// firmware also the zone offset, the policies, the automatic dates and the
// password. The caller shows the outcome; the sequence knows nothing of widgets.
//
// Use, once per write: lCheckDates() before anything is shown (the window
// refuses the write with its own message), then lRun(), which checks the
// dates again and sends nothing when they are invalid. lCancel() (connect it
// to a Cancel button) is noticed after the command that is running.
//
// The report texts go out as ReportText cleans them (transliterated and cut
// to their slot), whoever filled the configuration; a text that is clean
// already goes out unchanged.
class WriteSequence : public QObject
{
    Q_OBJECT

public:
    // Text widths count the two-character command prefix.
    static constexpr int ReportTextWidth = ReportText::TextCommandWidth;
    static constexpr int BarcodeWidth = ReportText::BarcodeCommandWidth;

    // One per command, in the order they are sent (the table of the fields).
    using Step = LoggerFields::WriteStep;

    enum class Result
    {
        Written,
        Incomplete, // everything but the report texts in unwrittenTextSlots was written
        DatesInvalid, // nothing was sent
        Failed, // a command failed or its value was refused before sending
        Cancelled,
    };
    Q_ENUM(Result)

    // The command a write stopped at (or the report text that failed in an
    // incomplete write), as far as the link can tell.
    struct Failure
    {
        Step step = Step::None;
        // The command went out; otherwise its value was refused before
        // sending (a range narrower than a degree, a policies word too wide).
        bool sent = false;
        QString command; // as it went out, a password cut off
        bool answered = false; // something came back in its reply window
        QString answer; // what came back, as the link kept it
        bool disconnected = false; // the port hung up on it
    };

    struct Outcome
    {
        Result result = Result::Failed;
        Step failedStep = Step::None;
        // The steps the logger acknowledged, in the order they were sent.
        QList<Step> acknowledged;
        // failedStep's command, or the report text's that failed; step None when none failed.
        Failure failure;
        // A report text that failed; it and the later texts were not sent and
        // the write went on with the shipment type.
        int failedTextSlot = -1;
        // The report text slots whose text the logger does not hold: the one
        // that failed and those skipped after it, in the order they are sent.
        QList<int> unwrittenTextSlots;
        // Cancel was noticed between the zone offset and the clock on extended
        // firmware, or right after the clock: the logger may hold a clock that
        // does not fit its zone, so the window also shows the failure message.
        bool cancelledDuringClock = false;
        ScheduleValidator::Verdict dates = ScheduleValidator::Verdict::Valid;
    };

    WriteSequence(VelmoraInterface& link, const DeviceConfiguration& configuration, QObject* parent = nullptr);

    // Where "now" comes from: the dates are judged against it and the clock is
    // carried forward with it. Without one, the computer's clock judges the
    // dates and a monotonic timer carries the clock forward.
    void lSetClock(const ClockFunction& clock);

    // Runs once in lRun(), after its own check of the dates and right before
    // the first setter leaves: whatever must be done before the logger may
    // hold part of the configuration (the record that the write began).
    void lSetBeforeFirstCommand(std::function<void()> hook);

    // Valid on older firmware, which has no automatic dates.
    ScheduleValidator::Verdict lCheckDates() const;
    Outcome lRun();
    // The write failed because the logger's port hung up: it was pulled out.
    bool lLoggerVanished() const;
    // The clock that "u" carried, valid once it was sent (see sStepDone(Clock)).
    QDateTime lSentClock() const { return sentClock; }

    // A stable name of the step for records and logs ("samplingTime", "commit"...): the table's.
    static QString lKey(Step step);

public slots:
    void lCancel();

signals:
    void sStepDone(WriteSequence::Step step);

private:
    // False, with the outcome set, when the command failed or Cancel was pressed.
    bool send(Step step, bool acknowledged, Outcome* outcome);
    void advance(Step step, Outcome* outcome);
    void noteFailure(Step step, Outcome* outcome);
    bool sendClock(Outcome* outcome);
    void sendReportTexts(Outcome* outcome);
    bool sendSecurityAndSchedule(Outcome* outcome);
    QDateTime clockToSend() const;
    qint64 elapsedMs() const;

    VelmoraInterface& link;
    const DeviceConfiguration configuration;
    QElapsedTimer sinceStart;
    ClockFunction clock;
    std::function<void()> beforeFirstCommand;
    qint64 startMs = 0;
    QDateTime sentClock;
    bool cancelRequested = false;
    quint64 sentBeforeStep = 0; // the link's count of commands when the step began
};

#pragma once

#include "cli/JobPlan.h"
#include "cli/LoggerOutcome.h"
#include "session/LoggerSession.h"
#include "session/SessionRecord.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

class CliQuestions;
class PasswordSource;
class VelmoraInterface;

// One logger of a run, on a thread of its own: its own device link and
// session, whose waits run the thread's event loop. It connects, does the
// plan's step (read and write, read and compare...) and reports as it goes
// with signals that reach the main thread queued (progress, the session's
// records, each action's outcome).
// Between two actions it looks at the interrupt flag; an interrupt during a
// write reaches the session through lCancel(), called queued on this thread,
// and stops the write after the command that runs.
class LoggerJob : public QObject
{
    Q_OBJECT

public:
    // What the main thread does for this one, which waits meanwhile.
    struct MainThread
    {
        // True: start.
        std::function<bool(int index, const LoggerIdentity& logger)> askStart;
        // The "write begun" record: true once it is on the disk, false with the reason.
        std::function<bool(int index, const SessionRecord& begun, QString* problem)> keepBegun;
        // What the station's records say of the last write to this serial.
        std::function<SessionRecord::LastWrite(const QString& serial)> lastWrite;
    };

    LoggerJob(const JobPlan& plan, PasswordSource& passwords, MainThread mainThread);
    ~LoggerJob() override;

    // What the plan's step does with the logger once it is connected, on this
    // job's thread; each reports its outcomes.
    // Reads it, unlocking it if need be; false once the failure is reported.
    bool lRead(LoggerSession& session, const VelmoraInterface& link);
    // The read's outcome, with the configuration read (without its password).
    void lReportConfiguration(const LoggerSession& session);
    // Who it is and its state, without the read a locked logger would need.
    void lList(VelmoraInterface& link);
    // Writes the preset, reads it back as the plan says, and starts it once it
    // verified when the plan says so.
    void lWrite(LoggerSession& session);
    // Compares it with the preset.
    void lVerify(LoggerSession& session);
    void lStart(LoggerSession& session);

public slots:
    void lRun();
    void lCancel();

signals:
    void sProgress(int index, LoggerSession::Activity activity, int step, int total);
    void sIdentified(int index, const QString& serial);
    void sRecord(int index, const SessionRecord& record);
    void sOutcome(const LoggerOutcome& outcome);
    void sFinished(int index);

private:
    void work(LoggerSession& session, VelmoraInterface& link);
    void start(LoggerSession& session, bool afterWrite);
    void identify(const LoggerSession& session, const VelmoraInterface& link);
    DeviceConfiguration wanted(const LoggerSession& session) const;
    void report(LoggerOutcome outcome);
    bool interrupted(LoggerOutcome::Action action, const QString& message);
    // A failure a late reply may cause, with the slow reply windows suggested
    // when they are not in use already.
    QString lateReply(const QString& message) const;

    const JobPlan plan;
    PasswordSource& passwords;
    MainThread mainThread;
    LoggerIdentity identity;
    QPointer<LoggerSession> running;
    CliQuestions* questions = nullptr; // while lRun() runs
};

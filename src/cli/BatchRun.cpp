/*
 * Runs one job per logger, each in a thread of its own, and gathers their records, outcomes and
 * exit codes on the thread this object lives in. lRun sets up the jobs, starts the threads and
 * stays in a local event loop until the last job has finished. Progress and results arrive as
 * signals, while questions and the record of a write's beginning hold the job's thread until they
 * are answered here. The state of the loggers is therefore used on one thread only and needs no
 * lock. A first interrupt asks the jobs to cancel; a second ends the process from within its
 * handler.
 */
#include "cli/BatchRun.h"

#include "cli/CliExit.h"
#include "cli/CliTerminal.h"
#include "cli/InterruptSignal.h"
#include "cli/LoggerJob.h"
#include "cli/PasswordSource.h"
#include "cli/RecordKeeper.h"
#include "common/LogText.h"
#include "session/WriteVerification.h"

#include <QEventLoop>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {
QString actionWord(SessionRecord::Action action)
{
    switch (action) {
    case SessionRecord::Action::Write:
        return BatchRun::tr("write");
    case SessionRecord::Action::Verify:
        return BatchRun::tr("verification");
    case SessionRecord::Action::Begin:
        return BatchRun::tr("write's beginning");
    case SessionRecord::Action::Start:
        break;
    }
    return BatchRun::tr("start");
}
}

// The record keeper, the terminal and the interrupt may be null: then no records are kept,
// questions go unanswered or interrupts are not heard.
BatchRun::BatchRun(CliOutput& cliOutput, PasswordSource& passwordSource, RecordKeeper* recordKeeper,
    CliTerminal* cliTerminal, InterruptSignal* interrupt, QObject* parent)
    : QObject(parent)
    , output(cliOutput)
    , passwords(passwordSource)
    , records(recordKeeper)
    , terminal(cliTerminal)
{
    if (interrupt) {
        connect(interrupt, &InterruptSignal::sRaised, this, &BatchRun::onInterrupt);
        connect(interrupt, &InterruptSignal::sRaisedAgain, this, &BatchRun::onInterruptAgain);
    }
}

// Each thread has to end before its job is deleted, since the job lives in it. After a completed
// lRun the threads have already ended and the waits return at once.
BatchRun::~BatchRun()
{
    for (Logger& logger : loggers) {
        if (logger.thread) {
            logger.thread->quit();
            logger.thread->wait();
        }
        delete logger.job;
        delete logger.thread;
    }
}

int BatchRun::lRun(
    const QString& verb, const LoggerWork& work, const QVector<JobPlan>& plans, const QStringList& labels)
{
    output.lBegin(verb, work, labels);
    QEventLoop loop;
    // Sized once, before any thread runs, so the handlers can check a reported index against it
    // and references to the elements stay good.
    loggers.resize(plans.size());
    unfinished = plans.size();
    for (int i = 0; i < plans.size(); ++i) {
        Logger& logger = loggers[i];
        logger.summary.logger.port = labels.value(i);
        LoggerJob::MainThread mainThread;
        // askStart changes to the main thread by itself; the two callbacks below do so here.
        mainThread.askStart = [this](int index, const LoggerIdentity& who) { return askStart(index, who); };
        mainThread.keepBegun = [this](int index, const SessionRecord& begun, QString* problem) {
            bool stored = false;
            // The job's thread waits here until the call has run, so capturing by reference is
            // sound and the job has the result before it goes on. It must come from a thread other
            // than this object's, or it would wait for itself.
            QMetaObject::invokeMethod(
                this, [&] { stored = keepBegun(index, begun, problem); }, Qt::BlockingQueuedConnection);
            return stored;
        };
        mainThread.lastWrite = [this](const QString& serial) {
            SessionRecord::LastWrite last = SessionRecord::LastWrite::Unknown;
            // Without a record keeper the answer stays Unknown.
            QMetaObject::invokeMethod(
                this, [&] { last = records ? records->lLastWrite(serial) : last; }, Qt::BlockingQueuedConnection);
            return last;
        };
        logger.job = new LoggerJob(plans.at(i), passwords, mainThread);
        logger.thread = new QThread;
        // Moved before the thread starts, so that lRun, called by the started signal, runs in the
        // logger's own thread.
        logger.job->moveToThread(logger.thread);
        connect(logger.thread, &QThread::started, logger.job, &LoggerJob::lRun);
        connect(logger.job, &LoggerJob::sProgress, &output, &CliOutput::lProgress);
        // Kept for onInterrupt, which names the loggers being verified; the next other activity
        // clears it.
        connect(logger.job, &LoggerJob::sProgress, this, [this](int index, LoggerSession::Activity activity) {
            if (index >= 0 && index < loggers.size())
                loggers[index].verifying = activity == LoggerSession::Activity::Verifying;
        });
        connect(logger.job, &LoggerJob::sIdentified, &output, &CliOutput::lIdentified);
        // Named by its serial too from here on, in warnings before its outcome.
        connect(logger.job, &LoggerJob::sIdentified, this, [this](int index, const QString& serial) {
            if (index >= 0 && index < loggers.size())
                loggers[index].summary.logger.serial = serial;
        });
        connect(logger.job, &LoggerJob::sRecord, this, &BatchRun::onRecord);
        connect(logger.job, &LoggerJob::sOutcome, this, &BatchRun::onOutcome);
        connect(logger.job, &LoggerJob::sFinished, this, &BatchRun::onFinished);
        // Connected after onFinished and delivered in that order, so the count is already lowered
        // when it is tested. With three loggers, the third finish brings it to 0 and ends the
        // loop.
        connect(logger.job, &LoggerJob::sFinished, &loop, [this, &loop] {
            if (unfinished == 0)
                loop.quit();
        });
    }
    for (Logger& logger : loggers)
        logger.thread->start();
    // With no plans nothing would ever quit the loop. Signals sent before it is entered wait in
    // the queue.
    if (unfinished > 0)
        loop.exec();
    // A finished job leaves its thread's event loop running, so each thread is told to quit and
    // waited for.
    for (Logger& logger : loggers) {
        logger.thread->quit();
        logger.thread->wait();
    }
    output.lEnd(summaries(), exitCode, interruptRaised);
    return exitCode;
}

QVector<CliOutput::Summary> BatchRun::summaries()
{
    QVector<CliOutput::Summary> all;
    for (Logger& logger : loggers) {
        // The loggers were written, but the trail that would have told a
        // crash apart was missing: no success.
        if (logger.beginLost) {
            logger.summary.exitCode = CliExit::lWorst(logger.summary.exitCode, CliExit::DeviceFailure);
            exitCode = CliExit::lWorst(exitCode, CliExit::DeviceFailure);
        }
        all.append(logger.summary);
    }
    return all;
}

void BatchRun::onRecord(int index, const SessionRecord& record)
{
    if (index < 0 || index >= loggers.size())
        return;
    // The write's own record ends what its beginning began, as the records' rule has it.
    if (record.action == SessionRecord::Action::Write) {
        // Done before the check for a record keeper, so that both flags are right even when no
        // records are kept.
        loggers[index].writing = false;
        if (record.outcome != SessionRecord::Outcome::Succeeded)
            loggers[index].summary.halfWritten = true;
    }
    if (!records)
        return;
    const RecordKeeper::Kept kept = records->lKeep(record);
    if (kept.stored) {
        loggers[index].records.append(kept.id);
        return;
    }
    // A waiting record is no failure, so there is no warning, and no id is listed for it.
    if (kept.waiting)
        return;
    output.lWarning(tr("%1: the record of this %2 could not be kept: %3")
                        .arg(CliOutput::lLabel(loggers.at(index).summary.logger), actionWord(record.action),
                            LogText::escaped(kept.error)));
}

bool BatchRun::keepBegun(int index, const SessionRecord& begun, QString* problem)
{
    if (index < 0 || index >= loggers.size())
        return false;
    Logger& logger = loggers[index];
    // Set whether or not the record can be kept. Until onRecord sees the write's own record, a
    // second interrupt reports this logger as half-written.
    logger.writing = true;
    RecordKeeper::Kept kept;
    if (records)
        kept = records->lKeep(begun);
    else
        kept.error = tr("No configuration records are kept for this command.");
    if (kept.stored)
        logger.records.append(kept.id);
    // A record still waiting counts as kept for the job.
    if (kept.stored || kept.waiting)
        return true;
    // Makes summaries() count a device failure for this logger, even if its write then succeeds.
    logger.beginLost = true;
    *problem = kept.error;
    output.lWarning(tr("%1: the record that its write began could not be kept (%2): had the program ended during "
                       "the write, nothing would show that the logger may be half-written.")
                        .arg(CliOutput::lLabel(logger.summary.logger), LogText::escaped(kept.error)));
    return false;
}

void BatchRun::onOutcome(const LoggerOutcome& outcome)
{
    if (outcome.index < 0 || outcome.index >= loggers.size())
        return;
    Logger& logger = loggers[outcome.index];
    CliOutput::Summary& summary = logger.summary;
    summary.logger = outcome.logger;
    summary.outcome = outcome.outcome;
    // A logger can have several outcomes, such as a write and then a start. The first one sets the
    // code and later ones are combined with it, so a later success does not hide an earlier
    // failure.
    summary.exitCode = CliExit::lWorst(logger.hasOutcome ? summary.exitCode : 0, outcome.exitCode);
    summary.halfWritten = summary.halfWritten || outcome.halfWritten;
    summary.interrupted = summary.interrupted || outcome.interrupted;
    // Whether the logger itself was changed. A write that ended as "interrupted" counts only when
    // it is also half-written, one that is "not-written" does not, and "started" counts whatever
    // the action. Once set, the flag stays for the rest of the run.
    const bool reached
        = (outcome.action == LoggerOutcome::Action::Write && outcome.outcome != QLatin1String("not-written")
              && outcome.outcome != QLatin1String("interrupted"))
        || outcome.halfWritten || outcome.outcome == QLatin1String("started");
    summary.changed = summary.changed || reached;
    for (const WriteVerification::Check& check : outcome.lMismatches())
        summary.mismatched.append(WriteVerification::lName(check.field));
    logger.hasOutcome = true;
    logger.verifying = false;
    exitCode = CliExit::lWorst(exitCode, outcome.exitCode);
    // The ids gathered since the last outcome go out with this one and are then cleared, so none
    // is listed twice. A record has to arrive before the outcome it belongs to.
    output.lOutcome(outcome, logger.records);
    logger.records.clear();
}

void BatchRun::onFinished(int index)
{
    // A repeated finish is ignored; counting it twice would end the loop while another logger was
    // still running.
    if (index < 0 || index >= loggers.size() || loggers.at(index).finished)
        return;
    loggers[index].finished = true;
    --unfinished;
    output.lFinished(index, loggers.at(index).summary.exitCode);
}

void BatchRun::onInterrupt()
{
    // lRun hands this to the closing output once the jobs have stopped.
    interruptRaised = true;
    // A verification is not cut short: its record is to say what the logger holds.
    QStringList verifying;
    for (const Logger& logger : qAsConst(loggers)) {
        if (!logger.finished && logger.verifying)
            verifying.append(CliOutput::lLabel(logger.summary.logger));
    }
    if (verifying.isEmpty())
        output.lWarning(tr("Interrupted: each logger stops after the command it is running."));
    else
        output.lWarning(tr("Interrupted: each logger stops after the command it is running; the verifications "
                           "running are finished first, so that their records say what the loggers hold: %1.")
                            .arg(verifying.join(QStringLiteral(", "))));
    for (Logger& logger : loggers) {
        // Queued, so that lCancel runs in the job's own thread and this handler does not wait for
        // it.
        if (!logger.finished && logger.job)
            QMetaObject::invokeMethod(logger.job, &LoggerJob::lCancel, Qt::QueuedConnection);
    }
}

void BatchRun::onInterruptAgain()
{
    output.lWarning(tr("Interrupted again: the program ends now, without waiting for the loggers."));
    for (Logger& logger : loggers) {
        logger.summary.interrupted = true;
        // Begun and not ended: part of the preset may be on it.
        if (logger.writing)
            logger.summary.halfWritten = true;
    }
    // Ending this way counts as a device failure, even if all outcomes so far were successes.
    const int code = CliExit::lWorst(exitCode, CliExit::DeviceFailure);
    output.lEnd(summaries(), code, true);
    // The loggers' threads are in the middle of their exchanges: nothing of
    // theirs is waited for. What the records were told is on the disk.
    std::fflush(stdout);
    std::fflush(stderr);
    // Leaves without running destructors, as ~BatchRun would wait for the threads. It need not
    // flush the streams either, hence the two flushes before it.
    std::_Exit(code);
}

// No value means that nobody could be asked or no answer came, which is different from an empty
// answer.
std::optional<QString> BatchRun::ask(const QString& prompt, bool secret)
{
    // Once an interrupt is raised no further question is put, so a job that asks late gets no
    // value at once.
    if (!terminal || !terminal->lCanAsk() || InterruptSignal::lIsRaised())
        return std::nullopt;
    // Progress is hidden while the prompt stands and is shown again whether or not an answer came.
    output.lHideProgress();
    const std::optional<QString> answer = terminal->lAsk(prompt, secret);
    output.lShowProgress();
    return answer;
}

bool BatchRun::askStart(int index, const LoggerIdentity& logger)
{
    bool start = false;
    QMetaObject::invokeMethod(
        this,
        [&] {
            // An identity without a port is replaced by what the summary holds, which begins with
            // the label given to lRun.
            const QString prompt
                = tr("Start the recording of %1? It cannot be undone. [y/N] ")
                      .arg(CliOutput::lLabel(logger.port.isEmpty() ? loggers.at(index).summary.logger : logger));
            const std::optional<QString> answer = ask(prompt, false);
            const QString word = answer ? answer->trimmed().toLower() : QString();
            // Anything but a clear yes means no, including an empty line or no answer at all. "
            // YES " is trimmed and lowered to "yes" and accepted; the English words count beside
            // the translated ones.
            start = word == QLatin1String("y") || word == QLatin1String("yes") || word == tr("y") || word == tr("yes");
        },
        Qt::BlockingQueuedConnection);
    return start;
}

std::optional<QString> BatchRun::lAskPassword(const SessionQuestions::UnlockRequest& request)
{
    std::optional<QString> password;
    // Works from a job's thread and from this object's own. On its own thread the call is made
    // directly, because a blocking queued call there would never return.
    QMetaObject::invokeMethod(
        this,
        [&] {
            QString prompt;
            // After a refusal the reason stands before the same question, so the user knows why it
            // is asked again.
            if (request.refused)
                prompt = tr("The logger refused the password. ");
            QString who = LogText::escaped(request.port);
            if (!request.sender.isEmpty())
                who += QStringLiteral(", ") + tr("sender %1").arg(LogText::escaped(request.sender));
            prompt += tr("Password of the locked logger on %1: ").arg(who);
            password = ask(prompt, true);
        },
        thread() == QThread::currentThread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
    return password;
}

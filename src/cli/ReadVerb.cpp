/*
 * Implements the verb that reads loggers and reports their configuration; lRun() hands readStep()
 * to the run, which applies it to the loggers.
 */
#include "cli/ReadVerb.h"

#include "cli/CliRun.h"
#include "cli/LoggerJob.h"
#include "cli/LoggerWork.h"

namespace {
void readStep(LoggerJob& job, LoggerSession& session, VelmoraInterface& link)
{
    // A failed lRead() has already reported its outcome, so nothing more is reported then.
    if (job.lRead(session, link))
        job.lReportConfiguration(session);
}
}

QString ReadVerb::lName() const
{
    return QStringLiteral("read");
}

QString ReadVerb::lSummary() const
{
    return tr("the configuration of loggers");
}

CliVerb::Targets ReadVerb::lTargets() const
{
    return Targets::Loggers;
}

QList<QCommandLineOption> ReadVerb::lOptions() const
{
    return {};
}

bool ReadVerb::lTakeOptions(const QCommandLineParser&, CliOptions*, QString*) const
{
    return true;
}

int ReadVerb::lRun(const CliOptions& options, CliRun& run) const
{
    // The other defaults stand: no preset, no question, no records.
    LoggerWork work;
    work.step = &readStep;
    return run.lOnLoggers(options, work);
}

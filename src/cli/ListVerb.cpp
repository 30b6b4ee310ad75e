/*
 * Lists the attached loggers: lRun hands CliRun a step that calls LoggerJob::lList on a logger's
 * link, and asks for the results as a table.
 */
#include "cli/ListVerb.h"

#include "cli/CliRun.h"
#include "cli/LoggerJob.h"
#include "cli/LoggerWork.h"

namespace {
// The session is left unused: lList puts its queries straight to the link, so no session read
// takes place.
void listStep(LoggerJob& job, LoggerSession&, VelmoraInterface& link)
{
    job.lList(link);
}
}

QString ListVerb::lName() const
{
    return QStringLiteral("list");
}

QString ListVerb::lSummary() const
{
    return tr("the loggers attached: port, serial, firmware, kind, state, battery");
}

CliVerb::Targets ListVerb::lTargets() const
{
    return Targets::Ports;
}

QList<QCommandLineOption> ListVerb::lOptions() const
{
    return {};
}

bool ListVerb::lTakeOptions(const QCommandLineParser&, CliOptions*, QString*) const
{
    return true;
}

int ListVerb::lRun(const CliOptions& options, CliRun& run) const
{
    LoggerWork work;
    work.step = &listStep;
    work.results = LoggerWork::Results::Table;
    return run.lOnLoggers(options, work);
}

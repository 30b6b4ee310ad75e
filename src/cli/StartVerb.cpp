/*
 * Implements the verb that starts loggers: it declares and takes the options, then describes the
 * work to the run. The step itself runs per logger on the job, while the question and the records
 * are left to the run through the flags set in lRun().
 */
#include "cli/StartVerb.h"

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/LoggerJob.h"
#include "cli/LoggerWork.h"

#include <QCommandLineParser>

namespace {
// Built anew for both lOptions() and lTakeOptions(); the parser finds an option by its name, so
// the two copies match.
QCommandLineOption forceOption()
{
    return QCommandLineOption(QStringLiteral("force"),
        StartVerb::tr("Start a logger whose last write, as the station's records tell, did not complete (failed, "
                      "cancelled, unplugged, killed, or read back otherwise) all the same; without it such a logger "
                      "is not started (exit status 1)."));
}

void startStep(LoggerJob& job, LoggerSession& session, VelmoraInterface& link)
{
    // The start needs a logger that was read; when lRead() fails, it has reported why and the
    // logger is not started.
    if (job.lRead(session, link))
        job.lStart(session);
}
}

QString StartVerb::lName() const
{
    return QStringLiteral("start");
}

QString StartVerb::lSummary() const
{
    return tr("start the recording");
}

CliVerb::Targets StartVerb::lTargets() const
{
    return Targets::Loggers;
}

QList<QCommandLineOption> StartVerb::lOptions() const
{
    return QList<QCommandLineOption> { CliOptions::lYesOption(), forceOption() } + CliOptions::lTimeOptions();
}

bool StartVerb::lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const
{
    options->yes = parser.isSet(CliOptions::lYesOption());
    options->force = parser.isSet(forceOption());
    return CliOptions::lTakeTime(parser, options, error);
}

int StartVerb::lRun(const CliOptions& options, CliRun& run) const
{
    LoggerWork work;
    work.step = &startStep;
    work.results = LoggerWork::Results::Summarised;
    work.starts = true;
    work.keepsRecords = true;
    work.changesLoggers = true;
    return run.lOnLoggers(options, work);
}

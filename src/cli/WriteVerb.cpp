/*
 * Writes a preset to loggers and, on request, has them started. lTakeOptions refuses combinations
 * that contradict each other, and lRun describes the work for the run, with writeStep as the step
 * for a logger. The start itself is not in the step but is passed on as a flag.
 */
#include "cli/WriteVerb.h"

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/LoggerJob.h"
#include "cli/LoggerWork.h"

#include <QCommandLineParser>

namespace {
QCommandLineOption noVerifyOption()
{
    return QCommandLineOption(
        QStringLiteral("no-verify"), WriteVerb::tr("Do not read the configuration back after writing."));
}

QCommandLineOption startOption()
{
    return QCommandLineOption(QStringLiteral("start"),
        WriteVerb::tr(
            "Start each logger once its write verified; a logger whose write did not verify is never started."));
}

// The start after the write, when asked for, is the job's: it follows only a write that verified.
void writeStep(LoggerJob& job, LoggerSession& session, VelmoraInterface& link)
{
    // A logger that could not be read is not written to.
    if (job.lRead(session, link))
        job.lWrite(session);
}
}

QString WriteVerb::lName() const
{
    return QStringLiteral("write");
}

QString WriteVerb::lSummary() const
{
    return tr("write a preset to loggers, read it back and compare (--start: then start them)");
}

CliVerb::Targets WriteVerb::lTargets() const
{
    return Targets::Loggers;
}

QList<QCommandLineOption> WriteVerb::lOptions() const
{
    return CliOptions::lPresetOptions()
        + QList<QCommandLineOption> { noVerifyOption(), startOption(), CliOptions::lYesOption() }
    + CliOptions::lTimeOptions();
}

bool WriteVerb::lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const
{
    if (!CliOptions::lTakePreset(parser, lName(), options, error))
        return false;
    // The parser finds an option by its name, so a freshly built one serves as well as the one
    // lOptions returned.
    options->noVerify = parser.isSet(noVerifyOption());
    options->start = parser.isSet(startOption());
    // loggerCommand verifies whenever a start is asked for, so --no-verify would be overruled
    // without a word if it were let through.
    if (options->start && options->noVerify) {
        *error = tr("--start starts a logger only after its write verified; it cannot go with --no-verify.");
        return false;
    }
    options->yes = parser.isSet(CliOptions::lYesOption());
    if (options->yes && !options->start) {
        *error = tr("--yes answers the start question; it goes with --start.");
        return false;
    }
    return CliOptions::lTakeTime(parser, options, error);
}

int WriteVerb::lRun(const CliOptions& options, CliRun& run) const
{
    LoggerWork work;
    work.step = &writeStep;
    work.preset = LoggerWork::Preset::Written;
    work.results = LoggerWork::Results::Summarised;
    // Makes loggerCommand insist on --yes or a terminal that can ask, before it does anything
    // else.
    work.starts = options.start;
    work.keepsRecords = true;
    work.changesLoggers = true;
    return run.lOnLoggers(options, work);
}

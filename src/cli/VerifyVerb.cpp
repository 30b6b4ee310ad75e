/*
 * Compares loggers with a preset and leaves them as they are. lTakeOptions fills in the preset and
 * time options, and lRun describes the work and hands it to the run, with verifyStep as the step
 * for a logger.
 */
#include "cli/VerifyVerb.h"

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/LoggerJob.h"
#include "cli/LoggerWork.h"

namespace {
void verifyStep(LoggerJob& job, LoggerSession& session, VelmoraInterface& link)
{
    if (job.lRead(session, link))
        job.lVerify(session);
}
}

QString VerifyVerb::lName() const
{
    return QStringLiteral("verify");
}

QString VerifyVerb::lSummary() const
{
    return tr("compare loggers with a preset, without writing");
}

CliVerb::Targets VerifyVerb::lTargets() const
{
    return Targets::Loggers;
}

QList<QCommandLineOption> VerifyVerb::lOptions() const
{
    return CliOptions::lPresetOptions() + CliOptions::lTimeOptions();
}

bool VerifyVerb::lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const
{
    return CliOptions::lTakePreset(parser, lName(), options, error) && CliOptions::lTakeTime(parser, options, error);
}

int VerifyVerb::lRun(const CliOptions& options, CliRun& run) const
{
    LoggerWork work;
    work.step = &verifyStep;
    // Compared still has the preset loaded and checked, but loggerCommand sends no clock for it
    // and shows no text notices.
    work.preset = LoggerWork::Preset::Compared;
    work.results = LoggerWork::Results::Summarised;
    work.keepsRecords = true;
    return run.lOnLoggers(options, work);
}

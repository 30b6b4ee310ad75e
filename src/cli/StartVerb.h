#pragma once

#include "cli/CliVerb.h"

#include <QCoreApplication>

// start [target] [--yes] [--force] [--time-server HOST | --no-time] ...:
// starts the recording of each logger, after asking on the terminal. A logger
// the station's records call half-written is not started without --force.
class StartVerb : public CliVerb
{
    Q_DECLARE_TR_FUNCTIONS(StartVerb)

public:
    QString lName() const override;
    QString lSummary() const override;
    Targets lTargets() const override;
    QList<QCommandLineOption> lOptions() const override;
    bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const override;
    int lRun(const CliOptions& options, CliRun& run) const override;
};

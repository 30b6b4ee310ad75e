#pragma once

#include "cli/CliVerb.h"

#include <QCoreApplication>

// write --preset FILE [--set KEY=VALUE]... [target] [--no-verify]
//       [--start [--yes]] [--time-server HOST | --no-time] ...: writes the
// preset to each logger, reads it back and compares every field written;
// with --start, then starts each logger whose write verified.
class WriteVerb : public CliVerb
{
    Q_DECLARE_TR_FUNCTIONS(WriteVerb)

public:
    QString lName() const override;
    QString lSummary() const override;
    Targets lTargets() const override;
    QList<QCommandLineOption> lOptions() const override;
    bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const override;
    int lRun(const CliOptions& options, CliRun& run) const override;
};

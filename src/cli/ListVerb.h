#pragma once

#include "cli/CliVerb.h"

#include <QCoreApplication>

// list [--port PATH]... [--all] [--format text|json] [--slow]: the loggers
// attached (with --port, the ports named instead; with --all and --port,
// both), one table of port, serial, firmware, kind, state and battery. A port
// the lister does not find (a pseudo-terminal) is listed when named. Nothing
// is written, and a locked logger is not unlocked: it tells its state only.
class ListVerb : public CliVerb
{
    Q_DECLARE_TR_FUNCTIONS(ListVerb)

public:
    QString lName() const override;
    QString lSummary() const override;
    Targets lTargets() const override;
    QList<QCommandLineOption> lOptions() const override;
    bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const override;
    int lRun(const CliOptions& options, CliRun& run) const override;
};

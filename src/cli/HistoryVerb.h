#pragma once

#include "cli/CliVerb.h"

#include <QCoreApplication>

// history [--serial S] [--since DATE] [--format text|json|csv] | --verify
//         [--format text|json]: the station's configuration records, oldest
// first, or the check of their hash chains.
class HistoryVerb : public CliVerb
{
    Q_DECLARE_TR_FUNCTIONS(HistoryVerb)

public:
    QString lName() const override;
    QString lSummary() const override;
    Targets lTargets() const override;
    bool lTakesCsv() const override { return true; }
    QList<QCommandLineOption> lOptions() const override;
    bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const override;
    int lRun(const CliOptions& options, CliRun& run) const override;
};

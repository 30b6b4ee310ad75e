#pragma once

#include "cli/CliVerb.h"

#include <QCoreApplication>

// verify --preset FILE [--set KEY=VALUE]... [target]
//        [--time-server HOST | --no-time] ...: compares each logger with the
// preset, without writing.
class VerifyVerb : public CliVerb
{
    Q_DECLARE_TR_FUNCTIONS(VerifyVerb)

public:
    QString lName() const override;
    QString lSummary() const override;
    Targets lTargets() const override;
    QList<QCommandLineOption> lOptions() const override;
    bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const override;
    int lRun(const CliOptions& options, CliRun& run) const override;
};

#pragma once

#include "cli/CliVerb.h"

#include <QCoreApplication>

// read [target] [--format text|json] [--password-file FILE] [--slow]: the
// configuration of each logger, unlocked with the password if need be.
class ReadVerb : public CliVerb
{
    Q_DECLARE_TR_FUNCTIONS(ReadVerb)

public:
    QString lName() const override;
    QString lSummary() const override;
    Targets lTargets() const override;
    QList<QCommandLineOption> lOptions() const override;
    bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const override;
    int lRun(const CliOptions& options, CliRun& run) const override;
};

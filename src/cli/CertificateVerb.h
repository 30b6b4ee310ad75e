#pragma once

#include "cli/CliVerb.h"

#include <QCoreApplication>

// certificate --record ID --out FILE.pdf: the configuration the record
// belongs to (its write, verification and start) as a PDF, signed as the
// settings say.
class CertificateVerb : public CliVerb
{
    Q_DECLARE_TR_FUNCTIONS(CertificateVerb)

public:
    QString lName() const override;
    QString lSummary() const override;
    Targets lTargets() const override;
    bool lNeedsGraphics() const override { return true; }
    QList<QCommandLineOption> lOptions() const override;
    bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const override;
    int lRun(const CliOptions& options, CliRun& run) const override;
};

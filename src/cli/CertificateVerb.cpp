/*
 * Turns --record and --out into a record number and a file name, refuses the command when either
 * is unusable, and passes them to HistoryCommand::lCertificate through CliRun::lOnRecords, which
 * supplies the record book, settings and output.
 */
#include "cli/CertificateVerb.h"

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/HistoryCommand.h"

#include <QCommandLineParser>

namespace {
// Built anew for the listing and for each lookup; QCommandLineParser finds an option by its names,
// so the objects need not be the same one.
QCommandLineOption recordOption()
{
    return QCommandLineOption(QStringLiteral("record"), CertificateVerb::tr("The record, by the number history lists."),
        CertificateVerb::tr("id"));
}

QCommandLineOption outOption()
{
    return QCommandLineOption(
        QStringLiteral("out"), CertificateVerb::tr("The PDF file to write."), CertificateVerb::tr("file"));
}
}

QString CertificateVerb::lName() const
{
    return QStringLiteral("certificate");
}

QString CertificateVerb::lSummary() const
{
    return tr("a record as a one-page PDF");
}

CliVerb::Targets CertificateVerb::lTargets() const
{
    return Targets::None;
}

QList<QCommandLineOption> CertificateVerb::lOptions() const
{
    return { recordOption(), outOption() };
}

bool CertificateVerb::lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const
{
    bool number = false;
    // Without --record the value is an empty string and number ends false, the same as for "12a";
    // "0" and "-3" parse but fail the range check.
    options->recordId = parser.value(recordOption()).toLongLong(&number);
    options->outFile = parser.value(outOption());
    if (!number || options->recordId <= 0) {
        *error = tr("certificate needs --record ID, the number history lists.");
        return false;
    }
    if (options->outFile.isEmpty()) {
        *error = tr("certificate needs --out FILE.pdf.");
        return false;
    }
    return true;
}

int CertificateVerb::lRun(const CliOptions& options, CliRun& run) const
{
    return run.lOnRecords([&options](RecordBook& book, const ToolSettings& settings, CliOutput& output) {
        return HistoryCommand::lCertificate(options, book, settings, output);
    });
}

/*
 * Gives the command line its history verb: the options --since and --verify are built here, read
 * into CliOptions, and the run is handed to HistoryCommand. lTakeOptions comes before lRun: it
 * fills the fields that lRun's choice rests on, and on a bad value returns false with the reason
 * in *error. lRun asks CliRun for the record book and, by verifyChain, starts either the check of
 * the chains or the listing.
 */
#include "cli/HistoryVerb.h"

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/HistoryCommand.h"

#include <QCommandLineParser>

namespace {
QCommandLineOption sinceOption()
{
    return QCommandLineOption(QStringLiteral("since"),
        HistoryVerb::tr(
            "Only records from this date (2026-05-01, local midnight) or moment (2026-05-01T08:00:00Z) on."),
        HistoryVerb::tr("date"));
}

QCommandLineOption verifyOption()
{
    return QCommandLineOption(QStringLiteral("verify"),
        HistoryVerb::tr("Check that no record was changed, removed or inserted, and name the first that was."));
}

// The moment a --since text names: a date (from its midnight in this
// computer's time zone) or a date and time (UTC with a "Z", local without).
QDateTime sinceMoment(const QString& text)
{
    // The length decides between the two forms: 2026-05-01 has ten characters and is a plain date.
    // A longer text may also read as a date by its beginning, and without the length test its time
    // of day would be dropped.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid() && text.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::LocalTime);
    return QDateTime::fromString(text, Qt::ISODate);
}
}

QString HistoryVerb::lName() const
{
    return QStringLiteral("history");
}

QString HistoryVerb::lSummary() const
{
    return tr("the configuration records, and their check (--verify)");
}

CliVerb::Targets HistoryVerb::lTargets() const
{
    return Targets::None;
}

QList<QCommandLineOption> HistoryVerb::lOptions() const
{
    return { CliOptions::lSerialOption(), sinceOption(), verifyOption() };
}

bool HistoryVerb::lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const
{
    const QCommandLineOption serial = CliOptions::lSerialOption();
    const QCommandLineOption since = sinceOption();
    options->serial = parser.value(serial);
    options->verifyChain = parser.isSet(verifyOption());
    if (parser.isSet(since)) {
        // Text that is neither form gives an invalid moment, which is refused here rather than
        // taken as no limit.
        options->since = sinceMoment(parser.value(since));
        if (!options->since.isValid()) {
            *error = tr("--since takes a date such as 2026-05-01, or a date and time such as "
                        "2026-05-01T08:00:00Z.");
            return false;
        }
    }
    // The format is read here but not set, so it must be in the options before this call.
    if (options->verifyChain
        && (parser.isSet(serial) || parser.isSet(since) || options->format == CliOptions::Format::Csv)) {
        *error = tr("--verify checks every record; it takes neither --serial, --since nor --format csv.");
        return false;
    }
    return true;
}

int HistoryVerb::lRun(const CliOptions& options, CliRun& run) const
{
    // The lambda holds options by reference, so it must not be kept beyond this call.
    return run.lOnRecords([&options](RecordBook& book, const ToolSettings&, CliOutput& output) {
        if (options.verifyChain)
            return HistoryCommand::lVerify(options, book, output);
        return HistoryCommand::lHistory(options, book, output);
    });
}

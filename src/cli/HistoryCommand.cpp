/*
 * Lists the configuration records, verifies their chains and renders the certificate of one
 * record, each in a function that works on a RecordBook given to it and returns the exit status.
 * Results leave through CliOutput in the format the options name. Listing and certificate stop at
 * the first failure with an error line and DeviceFailure, while the verification carries its error
 * within its result. Texts from the records are escaped here for human output but handed to JSON
 * as they are, since the JSON line does its own escaping.
 */
#include "cli/HistoryCommand.h"

#include "certificate/ConfigurationCertificate.h"
#include "cli/CliExit.h"
#include "cli/CliOutput.h"
#include "common/LogText.h"
#include "records/ConfigurationWords.h"
#include "records/RecordBook.h"
#include "records/RecordCsv.h"
#include "records/RecordRow.h"
#include "session/ToolSettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>

namespace {
// The rows that set the columns' widths, and are printed at a time.
constexpr int RowsPerPrint = 100;

// These words are part of the JSON output, so they are not translated: a script can compare them
// in any language.
QString findingName(ChainReport::Finding finding)
{
    switch (finding) {
    case ChainReport::Finding::Intact:
        return QStringLiteral("intact");
    case ChainReport::Finding::Changed:
        return QStringLiteral("changed");
    case ChainReport::Finding::Removed:
        return QStringLiteral("removed");
    case ChainReport::Finding::Inserted:
        return QStringLiteral("inserted");
    case ChainReport::Finding::Unlinked:
        return QStringLiteral("unlinked");
    case ChainReport::Finding::Unreadable:
        break;
    }
    return QStringLiteral("unreadable");
}

}

int HistoryCommand::lHistory(const CliOptions& options, RecordBook& book, CliOutput& output)
{
    RecordFilter filter;
    filter.serial = options.serial;
    filter.since = options.since;
    QString error;
    if (options.format == CliOptions::Format::Csv) {
        if (!RecordCsv::lWrite(book, filter, &output.lResults(), &error)) {
            output.lError(tr("The records cannot be listed: %1").arg(LogText::escaped(error)));
            return CliExit::DeviceFailure;
        }
        return CliExit::Success;
    }
    const ConfigurationWords words;
    // The header counts as a row, so the first print holds it and 99 records, and each later full
    // one 100 records.
    QVector<QStringList> rows { { tr("ID"), tr("TIME"), tr("SERIAL"), tr("ACTION"), tr("OUTCOME"), tr("STATION"),
        tr("USER"), tr("MESSAGE") } };
    // Printed as the rows come, in columns as wide as the first rows need:
    // the first lines of a long history show at once, and it is never held whole.
    QVector<int> widths;
    int listed = 0;
    // The widths are measured at the first print alone, header included; measuring each part anew
    // would shift the columns between parts.
    const auto printRows = [&] {
        if (widths.isEmpty())
            widths = CliOutput::lColumnWidths(rows);
        output.lPrint(CliOutput::lTable(rows, widths));
        rows.clear();
    };
    const bool json = options.format == CliOptions::Format::Json;
    const bool read = book.lEachRow(
        filter,
        [&](const RecordRow& row) {
            // The table below reads eight fields of the record, so a column added there needs its
            // field filled by lToListing() too.
            ConfigurationRecord record;
            if (json)
                row.lToRecord(&record);
            else
                row.lToListing(&record);
            if (json) {
                QJsonObject object = record.lToJson();
                // Tells a script what kind of object the line holds; insert() would replace a
                // "type" the record's own JSON already had.
                object.insert(QStringLiteral("type"), QStringLiteral("record"));
                output.lJson(object);
                // False once a result could not be written, so that a long history is not read on
                // for a closed pipe.
                return !output.lOutputFailed();
            }
            rows.append({ QString::number(record.id), words.lUtcTime(record.time), LogText::escaped(record.serial),
                words.lAction(record.action), words.lOutcome(record.outcome), LogText::escaped(record.station),
                LogText::escaped(record.user), LogText::escaped(record.message) });
            // Counted apart from rows, which is emptied at each print and so cannot tell at the
            // end whether there were any records.
            ++listed;
            if (rows.size() >= RowsPerPrint)
                printRows();
            return !output.lOutputFailed();
        },
        &error);
    // An error part-way comes after the rows already printed; those still waiting in rows are left
    // out.
    if (!read) {
        output.lError(tr("The records cannot be listed: %1").arg(LogText::escaped(error)));
        return CliExit::DeviceFailure;
    }
    if (json)
        return CliExit::Success;
    // With 250 records, 99 and then 100 are out by now and the last 51 are printed here; with 199
    // nothing is left over. Without records the header waits in rows, and the note takes its
    // place.
    if (listed == 0)
        output.lNote(tr("No records."));
    else if (!rows.isEmpty())
        printRows();
    return CliExit::Success;
}

int HistoryCommand::lVerify(const CliOptions& options, RecordBook& book, CliOutput& output)
{
    const RecordVerification verification = book.lVerify();
    const bool intact = verification.lIsIntact();
    // An error outranks the findings: a verification that could not be carried through is a
    // DeviceFailure, whatever it found up to then.
    const int exitCode = !verification.error.isEmpty() ? CliExit::DeviceFailure
        : intact                                       ? CliExit::Success
                                                       : CliExit::Mismatch;
    if (options.format == CliOptions::Format::Json) {
        QJsonArray problems;
        for (const QString& problem : verification.databaseProblems)
            problems.append(problem);
        QJsonArray chains;
        for (const ChainReport& chain : verification.chains) {
            // Every chain has the same keys; an intact one has null for recordId and sequence, as
            // there is no record to point at. The numbers go as doubles, exact for whole numbers
            // up to 2^53.
            chains.append(QJsonObject { { QStringLiteral("station"), chain.station },
                { QStringLiteral("records"), double(chain.recordCount) },
                { QStringLiteral("finding"), findingName(chain.finding) },
                { QStringLiteral("recordId"), chain.lIsIntact() ? QJsonValue() : QJsonValue(double(chain.recordId)) },
                { QStringLiteral("sequence"), chain.lIsIntact() ? QJsonValue() : QJsonValue(double(chain.sequence)) },
                { QStringLiteral("headHash"), chain.headHash },
                { QStringLiteral("description"), chain.lDescription() } });
        }
        QJsonObject object { { QStringLiteral("type"), QStringLiteral("verification") },
            { QStringLiteral("intact"), intact }, { QStringLiteral("exitCode"), exitCode },
            { QStringLiteral("problems"), problems }, { QStringLiteral("chains"), chains } };
        if (!verification.error.isEmpty())
            object.insert(QStringLiteral("error"), verification.error);
        output.lJson(object);
        return exitCode;
    }
    QStringList lines;
    // Escaped one by one before the join, so that the line ends added below are not escaped with
    // them.
    for (const QString& line : verification.lDescriptions())
        lines.append(LogText::escaped(line));
    // All three must be empty, or a verification that failed or found a damaged database would
    // read as an empty history.
    if (verification.chains.isEmpty() && verification.error.isEmpty() && verification.databaseProblems.isEmpty())
        lines.append(tr("No records."));
    output.lPrint(lines.join(QLatin1Char('\n')));
    return exitCode;
}

int HistoryCommand::lCertificate(
    const CliOptions& options, RecordBook& book, const ToolSettings& settings, CliOutput& output)
{
    // Drawing text needs a QGuiApplication; with a plain QCoreApplication the cast gives null, and
    // the run ends before any record is read. A verb asks for the graphical one through
    // CliVerb::lNeedsGraphics().
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        output.lError(tr("A certificate needs the graphics library's application object."));
        return CliExit::DeviceFailure;
    }
    RecordFilter filter;
    filter.id = options.recordId;
    QVector<ConfigurationRecord> found;
    QString error;
    if (!book.lQuery(filter, &found, &error)) {
        output.lError(tr("The records cannot be read: %1").arg(LogText::escaped(error)));
        return CliExit::DeviceFailure;
    }
    if (found.isEmpty()) {
        output.lError(tr("There is no record %1; \"history\" lists them.").arg(options.recordId));
        return CliExit::DeviceFailure;
    }
    // A reference into found, which must stay unchanged until the last message is printed.
    const ConfigurationRecord& record = found.first();
    // The group comes back by value, so error is the only sign of a failure here; it has to be
    // still empty after the query.
    const ConfigurationGroup group = ConfigurationGroup::lGather(book, record, &error);
    if (!error.isEmpty()) {
        output.lError(tr("The records cannot be read: %1").arg(LogText::escaped(error)));
        return CliExit::DeviceFailure;
    }
    if (!ConfigurationCertificate::lRender(
            group, ConfigurationCertificate::Signature::lFrom(settings), options.outFile, &error)) {
        output.lError(tr("The certificate cannot be written: %1").arg(LogText::escaped(error)));
        return CliExit::DeviceFailure;
    }
    // The full path, so that the message still names the file when read from another working
    // directory.
    const QString file = QFileInfo(options.outFile).absoluteFilePath();
    if (options.format == CliOptions::Format::Json) {
        QJsonArray records;
        // The ids of the whole group, while "record" below names the one that was asked for.
        for (const ConfigurationRecord& member : group.lRecords())
            records.append(double(member.id));
        output.lJson(QJsonObject { { QStringLiteral("type"), QStringLiteral("certificate") },
            { QStringLiteral("record"), double(record.id) }, { QStringLiteral("serial"), record.serial },
            { QStringLiteral("hash"), record.hash }, { QStringLiteral("records"), records },
            { QStringLiteral("verified"), group.lIsVerified() }, { QStringLiteral("file"), file } });
    } else if (group.lIsVerified()) {
        // Both texts go into one arg() call, which fills %2 and %3 in a single pass: a serial that
        // contains "%3" is printed as it is and not replaced by the file name.
        output.lPrint(tr("The certificate of record %1 (%2) is in %3.")
                          .arg(record.id)
                          .arg(LogText::escaped(record.serial), LogText::escaped(file)));
    } else {
        // A configuration that was not verified still gets its file and the exit status Success;
        // the wording here and "verified" in the JSON tell the difference.
        output.lPrint(tr("The configuration of record %1 (%2) was not verified; its record is in %3.")
                          .arg(record.id)
                          .arg(LogText::escaped(record.serial), LogText::escaped(file)));
    }
    return CliExit::Success;
}

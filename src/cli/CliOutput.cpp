/*
 * Writes results to one device and messages and the progress board to another, as text or as JSON
 * lines. A run calls lBegin first, then reports progress and outcomes by the logger's index, and
 * closes with lEnd. The board is one terminal line per entry of lines, and drawnLines counts how
 * many of them stand on the screen; since both devices may share that screen, other text is
 * written only after the board is erased, and the board is drawn again below it. In text form the
 * outcomes of a listing are held in listed until lEnd can print them as one table.
 */
#include "cli/CliOutput.h"

#include "cli/CliTerminal.h"
#include "common/LogText.h"
#include "records/ConfigurationJson.h"
#include "records/ConfigurationWords.h"

#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
const QString ProgramPrefix = QStringLiteral("velmora-cli: ");
// Erase the line the cursor is on; move up a line.
const QByteArray EraseLine = QByteArrayLiteral("\r\x1b[2K");
const QByteArray LineUp = QByteArrayLiteral("\x1b[1A");

// Covers the delete character and the C1 controls, the Unicode line and paragraph separators, and
// the marks that change writing direction. The controls below 0x20 are not needed here, because
// QJsonDocument escapes them itself.
bool isTerminalControl(uint code)
{
    return (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029 || code == 0x200e || code == 0x200f
        || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) || code == 0x061c;
}

// Fixed names for the JSON output, not translated, so that a script reads the same word in every
// language. An unlisted state gives an empty string, which textOrNull turns into null.
QString stateName(int state)
{
    switch (state) {
    case DeviceState::Idle:
        return QStringLiteral("IDLE");
    case DeviceState::Recording:
        return QStringLiteral("RECORDING");
    case DeviceState::Done:
        return QStringLiteral("DONE");
    case DeviceState::Finished:
        return QStringLiteral("FINISHED");
    }
    return QString();
}

// Keeps the key in the object with a null value, so a reader can tell "not known" from an empty
// text.
QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

}

CliOutput::CliOutput(
    QIODevice& output, QIODevice& errors, CliOptions::Format outputFormat, CliTerminal* cliTerminal, QObject* parent)
    : QObject(parent)
    , out(output)
    , err(errors)
    , format(outputFormat)
    , terminal(cliTerminal)
{
    // Single-shot: one timeout draws once, and scheduleProgress arms it again at the next change.
    redraw.setSingleShot(true);
    connect(&redraw, &QTimer::timeout, this, &CliOutput::drawProgress);
}

CliOutput::~CliOutput() = default;

QString CliOutput::lLabel(const LoggerIdentity& logger)
{
    const QString port = LogText::escaped(logger.port);
    if (logger.serial.isEmpty())
        return port;
    return port + QStringLiteral(" (") + LogText::escaped(logger.serial) + QLatin1Char(')');
}

void CliOutput::write(QIODevice& device, const QByteArray& bytes)
{
    // A short write counts as a failure, like an error.
    bool written = device.write(bytes) == bytes.size();
    // The standard streams are buffered files: only the flush tells whether
    // the bytes got out (a full disk, a reader that went away).
    if (auto* file = qobject_cast<QFile*>(&device))
        written = file->flush() && written;
    // Only a loss of results is remembered. A failed write to the error output, the board
    // included, changes nothing.
    if (!written && &device == &out)
        outputFailed = true;
}

void CliOutput::toResults(const QString& text)
{
    // Noted before erasing, because eraseProgress sets drawnLines to 0 and the test after the
    // write would then never redraw.
    const bool board = drawnLines > 0;
    if (board)
        eraseProgress();
    write(out, (text + QLatin1Char('\n')).toUtf8());
    if (board)
        drawProgress();
}

void CliOutput::toErrors(const QString& text)
{
    const bool board = drawnLines > 0;
    if (board)
        eraseProgress();
    write(err, (text + QLatin1Char('\n')).toUtf8());
    if (board)
        drawProgress();
}

void CliOutput::lError(const QString& text)
{
    toErrors(ProgramPrefix + text);
}

void CliOutput::lWarning(const QString& text)
{
    toErrors(ProgramPrefix + tr("warning: %1").arg(text));
}

void CliOutput::lNote(const QString& text)
{
    toErrors(text);
}

void CliOutput::lPrint(const QString& text)
{
    toResults(text);
}

QString CliOutput::lTable(const QVector<QStringList>& rows)
{
    // The widths come from the same rows; the other overload lets a caller give several tables the
    // same columns.
    return lTable(rows, lColumnWidths(rows));
}

QString CliOutput::lTable(const QVector<QStringList>& rows, const QVector<int>& widths)
{
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        for (int column = 0; column < row.size(); ++column) {
            // A column without a given width counts as 0. Cells are padded to the width plus two
            // and never cut, so a longer cell pushes the rest of its row to the right. The last
            // cell of a row gets no padding.
            const int width = column < widths.size() ? widths.at(column) : 0;
            line += column + 1 < row.size() ? row.at(column).leftJustified(width + 2) : row.at(column);
        }
        lines.append(line.trimmed());
    }
    return lines.join(QLatin1Char('\n'));
}

QVector<int> CliOutput::lColumnWidths(const QVector<QStringList>& rows)
{
    QVector<int> widths;
    for (const QStringList& row : rows) {
        for (int column = 0; column < row.size(); ++column) {
            // Rows may differ in length; the list grows when a row has a column not seen before.
            // The rows { "a", "bbb" } and { "cccc" } give the widths 4 and 3.
            if (widths.size() <= column)
                widths.append(0);
            widths[column] = qMax(widths[column], row.at(column).size());
        }
    }
    return widths;
}

QByteArray CliOutput::lJsonLine(const QJsonObject& object)
{
    const QString compact = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    QString line;
    line.reserve(compact.size());
    for (const QChar character : compact) {
        if (isTerminalControl(character.unicode()))
            line += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        else
            line += character;
    }
    return line.toUtf8();
}

void CliOutput::lJson(const QJsonObject& object)
{
    const bool board = drawnLines > 0;
    if (board)
        eraseProgress();
    write(out, lJsonLine(object) + '\n');
    if (board)
        drawProgress();
}

bool CliOutput::drawsProgress() const
{
    // Depends on work, so the answer holds for a run only after lBegin has stored it. A listing
    // shows no board.
    return terminal && terminal->lDrawsProgress() && work.results != LoggerWork::Results::Table;
}

void CliOutput::lBegin(const QString& verb, const LoggerWork& runWork, const QStringList& labels)
{
    command = verb;
    work = runWork;
    lines.clear();
    listed.clear();
    // The position of a label here is the index that lProgress, lIdentified and lFinished use
    // later, so the labels must come in the order of the loggers.
    for (const QString& label : labels)
        lines.append({ LogText::escaped(label), QString(), QString(), LoggerSession::Activity::Connecting, false });
    if (drawsProgress())
        drawProgress();
}

QString CliOutput::activityText(LoggerSession::Activity activity)
{
    switch (activity) {
    case LoggerSession::Activity::Connecting:
        return tr("connecting");
    case LoggerSession::Activity::Reading:
        return tr("reading");
    case LoggerSession::Activity::Writing:
        return tr("writing");
    case LoggerSession::Activity::Verifying:
        return tr("verifying");
    case LoggerSession::Activity::Starting:
        return tr("starting");
    }
    return QString();
}

void CliOutput::lProgress(int index, LoggerSession::Activity activity, int step, int total)
{
    if (index < 0 || index >= lines.size())
        return;
    Line& line = lines[index];
    // A line starts with the activity Connecting, so without the started flag a first report of
    // connecting would not count as a change and would not be printed.
    const bool changed = !line.started || line.activity != activity;
    line.started = true;
    line.activity = activity;
    line.state = QStringLiteral("%1 %2/%3").arg(activityText(activity)).arg(step).arg(total);
    // With a board each step is shown, at the timer's pace. Without one only a change of activity
    // is printed: "reading 1/9" and "reading 2/9" give a single "reading" line. JSON output gets
    // no such lines.
    if (drawsProgress()) {
        scheduleProgress();
        return;
    }
    if (changed && format == CliOptions::Format::Text && work.results != LoggerWork::Results::Table)
        toErrors(line.label + QStringLiteral(": ") + activityText(activity));
}

void CliOutput::lIdentified(int index, const QString& serial)
{
    if (index < 0 || index >= lines.size())
        return;
    // Only the board's line takes the serial; lines printed without a board keep the label from
    // lBegin.
    lines[index].serial = LogText::escaped(serial);
    if (drawsProgress())
        scheduleProgress();
}

void CliOutput::lFinished(int index, int exitCode)
{
    if (index < 0 || index >= lines.size())
        return;
    // Any status but 0 reads "failed" on the board, a mismatch or a locked logger too; the
    // outcome's own text tells them apart.
    lines[index].state = exitCode == 0 ? tr("done") : tr("failed");
    if (drawsProgress())
        scheduleProgress();
}

QString CliOutput::lineText(const Line& line) const
{
    QString text = line.label;
    if (!line.serial.isEmpty())
        text += QStringLiteral("  ") + line.serial;
    text += QStringLiteral("  ") + (line.state.isEmpty() ? tr("waiting") : line.state);
    const int width = terminal ? terminal->lWidth() : 80;
    // One column less than the terminal has, 79 of 80, so that a line does not wrap. A wrapped
    // line would take two rows, and drawProgress and eraseProgress, which move up one row per
    // entry, would stop short of the top.
    return text.left(qMax(1, width - 1));
}

void CliOutput::scheduleProgress()
{
    // A running timer is left alone and not restarted: otherwise a steady stream of reports would
    // push the redraw back again and again. Reports that come in between are gathered into the
    // same redraw.
    if (!redraw.isActive())
        redraw.start(ProgressIntervalMs);
}

void CliOutput::drawProgress()
{
    // The timer may fire while the board is hidden; the lines keep their new state, and
    // lShowProgress draws it.
    if (progressHidden || !drawsProgress())
        return;
    QByteArray bytes;
    // Goes back to the top of the board and overwrites it line by line. With three lines drawn,
    // that is three steps up, then three times erase, text and line break, which leaves the cursor
    // below the board again. The first time drawnLines is 0 and the board begins where the cursor
    // is. All of it goes out in one write.
    for (int i = 0; i < drawnLines; ++i)
        bytes += LineUp;
    for (const Line& line : qAsConst(lines))
        bytes += EraseLine + lineText(line).toUtf8() + '\n';
    drawnLines = lines.size();
    write(err, bytes);
}

void CliOutput::eraseProgress()
{
    QByteArray bytes;
    // Works from the bottom line to the top and leaves the cursor where the board began, so the
    // text that follows takes its place.
    for (int i = 0; i < drawnLines; ++i)
        bytes += LineUp + EraseLine;
    drawnLines = 0;
    write(err, bytes);
}

void CliOutput::lHideProgress()
{
    // While hidden, drawnLines stays 0, so results and messages are printed plainly without
    // bringing the board back.
    progressHidden = true;
    eraseProgress();
}

void CliOutput::lShowProgress()
{
    progressHidden = false;
    drawProgress();
}

void CliOutput::lOutcome(const LoggerOutcome& outcome, const QList<qint64>& records)
{
    // In JSON each outcome is written as it comes, one of a listing too; only the text form has to
    // wait, because its column widths depend on all rows.
    if (format == CliOptions::Format::Json) {
        lJson(outcomeObject(outcome, records));
        return;
    }
    if (outcome.action == LoggerOutcome::Action::List) {
        listed.append(outcome);
        return;
    }
    // A read that failed has no configuration and is printed below as a plain outcome with its
    // message.
    if (outcome.action == LoggerOutcome::Action::Read && outcome.configuration) {
        printConfiguration(outcome);
        return;
    }
    printOutcome(outcome, records);
}

QJsonObject CliOutput::outcomeObject(const LoggerOutcome& outcome, const QList<qint64>& records) const
{
    const LoggerIdentity& logger = outcome.logger;
    QJsonObject object;
    const bool isList = outcome.action == LoggerOutcome::Action::List;
    // Guards the dereference further down and chooses the type: a read without a configuration is
    // typed "outcome".
    const bool isConfiguration = outcome.action == LoggerOutcome::Action::Read && outcome.configuration;
    object.insert(QStringLiteral("type"),
        isList                ? QStringLiteral("logger")
            : isConfiguration ? QStringLiteral("configuration")
                              : QStringLiteral("outcome"));
    object.insert(QStringLiteral("command"), command);
    object.insert(QStringLiteral("action"), LoggerOutcome::lActionName(outcome.action));
    // Texts go in unescaped here; lJsonLine escapes the finished line, and doing it twice would
    // change the values.
    object.insert(QStringLiteral("port"), logger.port);
    object.insert(QStringLiteral("serial"), textOrNull(logger.serial));
    object.insert(QStringLiteral("outcome"), outcome.outcome);
    object.insert(QStringLiteral("exitCode"), outcome.exitCode);
    if (!outcome.message.isEmpty())
        object.insert(QStringLiteral("message"), outcome.message);
    if (isList) {
        object.insert(QStringLiteral("firmware"), textOrNull(logger.firmware));
        object.insert(QStringLiteral("hardware"), textOrNull(logger.hardware));
        object.insert(QStringLiteral("kind"),
            logger.kindKnown ? QJsonValue(logger.multiuse ? QStringLiteral("multiuse") : QStringLiteral("single-use"))
                             : QJsonValue());
        // A state that was not read is null, so that its internal number does not pass for a real
        // state.
        object.insert(
            QStringLiteral("state"), logger.state == DeviceState::NotRead ? QJsonValue() : QJsonValue(logger.state));
        object.insert(QStringLiteral("stateName"), textOrNull(stateName(logger.state)));
        object.insert(QStringLiteral("locked"), logger.locked);
        object.insert(QStringLiteral("battery"),
            logger.batteryKnown ? QJsonValue(logger.lowBattery ? QStringLiteral("low") : QStringLiteral("ok"))
                                : QJsonValue());
    }
    if (isConfiguration)
        object.insert(QStringLiteral("configuration"), ConfigurationJson::lToJson(*outcome.configuration));
    if (outcome.action == LoggerOutcome::Action::Write || outcome.action == LoggerOutcome::Action::Verify) {
        QJsonArray mismatches;
        for (const WriteVerification::Check& check : outcome.lMismatches()) {
            mismatches.append(QJsonObject { { QStringLiteral("field"), WriteVerification::lKey(check.field) },
                { QStringLiteral("name"), WriteVerification::lName(check.field) },
                { QStringLiteral("wanted"), check.wanted }, { QStringLiteral("found"), check.found } });
        }
        QJsonArray unchecked;
        int compared = 0;
        // Each check falls on one side: of ten checks with two not made, fieldsCompared is 8 and
        // notChecked holds two keys. A reader can so tell "no mismatch" from "not compared".
        for (const WriteVerification::Check& check : outcome.checks) {
            if (check.checked)
                ++compared;
            else
                unchecked.append(WriteVerification::lKey(check.field));
        }
        object.insert(QStringLiteral("fieldsCompared"), compared);
        object.insert(QStringLiteral("notChecked"), unchecked);
        object.insert(QStringLiteral("mismatches"), mismatches);
    }
    if (outcome.action == LoggerOutcome::Action::Write)
        object.insert(QStringLiteral("halfWritten"), outcome.halfWritten);
    if (!records.isEmpty()) {
        QJsonArray ids;
        for (const qint64 id : records)
            ids.append(double(id));
        object.insert(QStringLiteral("records"), ids);
    }
    return object;
}

void CliOutput::printOutcome(const LoggerOutcome& outcome, const QList<qint64>& records)
{
    QString text = lLabel(outcome.logger) + QStringLiteral(": ") + LogText::escaped(outcome.message);
    if (!records.isEmpty()) {
        QStringList ids;
        for (const qint64 id : records)
            ids.append(QString::number(id));
        const QString list = ids.join(QStringLiteral(", "));
        // One id gives "(record 12)", two give "(records 12, 13)"; without records nothing is
        // added.
        text += QLatin1Char(' ') + (ids.size() == 1 ? tr("(record %1)").arg(list) : tr("(records %1)").arg(list));
    }
    // The three texts are filled in by one arg() call, so a "%2" inside a value is not taken for a
    // placeholder.
    for (const WriteVerification::Check& check : outcome.lMismatches()) {
        text += QStringLiteral("\n    ")
            + tr("%1: wanted %2, found %3")
                  .arg(WriteVerification::lName(check.field), LogText::escaped(check.wanted),
                      LogText::escaped(check.found));
    }
    toResults(text);
}

void CliOutput::printConfiguration(const LoggerOutcome& outcome)
{
    const ConfigurationWords words;
    const QVector<ConfigurationWords::Field> fields = words.lFields(*outcome.configuration);
    int width = 0;
    // The names are translated, so the width is measured at each print. "State" is not among the
    // fields measured; if it were longer than all of them, its own row would merely shift.
    for (const ConfigurationWords::Field& field : fields)
        width = qMax(width, field.name.size());
    QStringList text { lLabel(outcome.logger) };
    text.append(QStringLiteral("  ") + tr("State").leftJustified(width + 2) + words.lState(outcome.logger.state));
    for (const ConfigurationWords::Field& field : fields)
        text.append(QStringLiteral("  ") + field.name.leftJustified(width + 2) + LogText::escaped(field.value));
    // toResults adds a line break of its own, so this one leaves a blank line between two loggers.
    toResults(text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void CliOutput::printList(const QVector<LoggerOutcome>& loggers)
{
    const ConfigurationWords words;
    QVector<QStringList> rows { { tr("PORT"), tr("SERIAL"), tr("FIRMWARE"), tr("KIND"), tr("STATE"), tr("BATTERY") } };
    for (const LoggerOutcome& outcome : loggers) {
        const LoggerIdentity& logger = outcome.logger;
        // A logger that failed keeps its row: the message takes the STATE column and all others
        // but the port show "-".
        if (outcome.exitCode != 0) {
            rows.append({ LogText::escaped(logger.port), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                LogText::escaped(outcome.message), QStringLiteral("-") });
            continue;
        }
        // For a locked logger the serial is replaced by "(locked)", while its state is still
        // shown, after the word "locked".
        rows.append({ LogText::escaped(logger.port), logger.locked ? tr("(locked)") : LogText::escaped(logger.serial),
            LogText::escaped(logger.firmware), logger.kindKnown ? words.lKind(logger.multiuse) : QStringLiteral("-"),
            logger.locked ? tr("locked, %1").arg(words.lState(logger.state)) : words.lState(logger.state),
            logger.batteryKnown ? (logger.lowBattery ? tr("low") : tr("good")) : QStringLiteral("-") });
    }
    toResults(lTable(rows));
}

void CliOutput::printSummary(const QVector<Summary>& loggers)
{
    QVector<QStringList> rows { { tr("PORT"), tr("SERIAL"), tr("OUTCOME"), tr("MISMATCHED") } };
    for (const Summary& logger : loggers) {
        rows.append({ LogText::escaped(logger.logger.port),
            logger.logger.serial.isEmpty() ? QStringLiteral("-") : LogText::escaped(logger.logger.serial),
            logger.outcome,
            logger.mismatched.isEmpty() ? QStringLiteral("-") : logger.mismatched.join(QStringLiteral(", ")) });
    }
    // The blank line sets the table apart from the outcomes printed before it.
    toResults(QLatin1Char('\n') + lTable(rows));
}

void CliOutput::lEnd(const QVector<Summary>& loggers, int exitCode, bool runInterrupted)
{
    // The timer stops first, so no late redraw can follow the closing lines. The board is erased
    // before lines is cleared, and with drawnLines at 0 the writes below do not draw it again.
    redraw.stop();
    if (drawnLines > 0)
        eraseProgress();
    lines.clear();
    bool interrupted = runInterrupted;
    QStringList halfWritten;
    QStringList unchanged;
    // One interrupted logger makes the run an interrupted one. A half-written logger is never
    // listed as unchanged, and one that was changed completely is in neither list: of a
    // half-written, a finished and an untouched logger, the first goes to halfWritten and the
    // third to unchanged.
    for (const Summary& logger : loggers) {
        interrupted = interrupted || logger.interrupted;
        if (logger.halfWritten)
            halfWritten.append(lLabel(logger.logger));
        else if (!logger.changed)
            unchanged.append(lLabel(logger.logger));
    }
    // The summary object is written for a single logger too, so that a script can wait for it as
    // the last line.
    if (format == CliOptions::Format::Json) {
        QJsonArray entries;
        QJsonArray halfWrittenPorts;
        for (const Summary& logger : loggers) {
            QJsonArray mismatched;
            for (const QString& field : logger.mismatched)
                mismatched.append(field);
            entries.append(QJsonObject { { QStringLiteral("port"), logger.logger.port },
                { QStringLiteral("serial"), textOrNull(logger.logger.serial) },
                { QStringLiteral("outcome"), logger.outcome }, { QStringLiteral("exitCode"), logger.exitCode },
                { QStringLiteral("mismatched"), mismatched }, { QStringLiteral("halfWritten"), logger.halfWritten } });
            if (logger.halfWritten)
                halfWrittenPorts.append(logger.logger.port);
        }
        lJson(
            QJsonObject { { QStringLiteral("type"), QStringLiteral("summary") }, { QStringLiteral("command"), command },
                { QStringLiteral("exitCode"), exitCode }, { QStringLiteral("interrupted"), interrupted },
                { QStringLiteral("halfWritten"), halfWrittenPorts }, { QStringLiteral("loggers"), entries } });
        return;
    }
    if (work.results == LoggerWork::Results::Table) {
        if (listed.isEmpty())
            lNote(tr("No logger is attached."));
        else {
            // In the order the ports were found or given, not the order they answered in.
            std::stable_sort(listed.begin(), listed.end(),
                [](const LoggerOutcome& a, const LoggerOutcome& b) { return a.index < b.index; });
            printList(listed);
        }
        return;
    }
    // With one logger the table would only repeat the outcome already printed.
    if (work.results == LoggerWork::Results::Summarised && loggers.size() > 1)
        printSummary(loggers);
    if (!interrupted) {
        // Unplugged or failed during their writes: said as an interrupted run says it.
        if (work.changesLoggers && !halfWritten.isEmpty())
            lNote(tr("Left half-written, write them again: %1.").arg(halfWritten.join(QStringLiteral(", "))));
        return;
    }
    QString text = tr("Interrupted.");
    if (!halfWritten.isEmpty())
        text += QLatin1Char(' ')
            + tr("Left half-written, write them again: %1.").arg(halfWritten.join(QStringLiteral(", ")));
    // Said only for work that changes loggers; after an interrupted read every logger is unchanged
    // and the list would tell nothing.
    if (work.changesLoggers && !unchanged.isEmpty())
        text += QLatin1Char(' ') + tr("Unchanged: %1.").arg(unchanged.join(QStringLiteral(", ")));
    lNote(text);
}

/*
 * Turns command-line options into the starting state of a simulated logger and its faults, and
 * turns both back into text for the user. lAddTo() has to register the options before the parser
 * is read. lApply() then fills the model and faults from the general options, with a ValueReader
 * carrying the error string from one read to the next, and lApplyTo() adds what holds for one
 * numbered logger on top. Options that are not given leave their fields alone.
 */
#include "SimulatorOptions.h"

#include <QDateTime>
#include <QList>
#include <QPair>

namespace {

// Read in both directions: applyFaults() looks up the kind for a name, faultName() the name for a
// kind. A new Kind needs a row here, and its name in the help text and the error message below.
const QList<QPair<QString, SimulatorFaults::Kind>> kFaultNames = {
    { "none", SimulatorFaults::Kind::None },
    { "silent", SimulatorFaults::Kind::Silent },
    { "late", SimulatorFaults::Kind::Late },
    { "split", SimulatorFaults::Kind::Split },
    { "upper-ok", SimulatorFaults::Kind::UpperCaseOk },
    { "garbage", SimulatorFaults::Kind::Garbage },
    { "fail", SimulatorFaults::Kind::Fail },
};

// As many ptys as a tray of loggers on a few hubs; far below the system's limit.
constexpr int kMaxLoggers = 64;

// Indexed by slot number, so the order must match SimulatedLogger::texts, with a name for each of
// the five slots that lAddTo() registers.
const QStringList kTextSlotNames = { "sender", "recipient", "information", "shipment type code", "barcode" };

QString faultName(SimulatorFaults::Kind kind)
{
    for (const auto& entry : kFaultNames) {
        if (entry.second == kind) {
            return entry.first;
        }
    }
    return QString();
}

// Reads one option's value, reporting which option was wrong.
class ValueReader
{
public:
    // Keeps a reference to the parser and the caller's error pointer, so both must outlive the
    // reader. The error string doubles as the failure flag and must be empty at the start;
    // lApply() clears it.
    ValueReader(const QCommandLineParser& parser, QString* error)
        : parser(parser)
        , error(error)
    {
    }

    bool failed() const { return !error->isEmpty(); }

    // Does nothing when the option is absent or an earlier value was rejected, so a later number
    // does not replace the earlier message. The caller's min and max must fit Number, because the
    // accepted value is cast to it without a further check.
    template <typename Number> void number(const QString& name, qint64 min, qint64 max, Number* target)
    {
        if (!parser.isSet(name) || failed()) {
            return;
        }
        const QString text = parser.value(name);
        bool ok = false;
        // Base 16 applies only after a leading lower-case "0x": "0x0103" is read as 259, while
        // "0103" is decimal 103.
        const qint64 value = text.startsWith("0x") ? text.mid(2).toLongLong(&ok, 16) : text.toLongLong(&ok);
        if (!ok || value < min || value > max) {
            reject(name, QString("a number from %1 to %2").arg(min).arg(max));
            return;
        }
        *target = Number(value);
    }

    // Seconds since 1970, or an ISO 8601 date and time (UTC unless it says otherwise).
    void moment(const QString& name, qint64* target)
    {
        if (!parser.isSet(name) || failed()) {
            return;
        }
        const QString text = parser.value(name);
        bool isNumber = false;
        // A plain number is tried first, so "2000" means 2000 seconds and not a year. No range is
        // applied to it.
        const qint64 seconds = text.toLongLong(&isNumber);
        if (isNumber) {
            *target = seconds;
            return;
        }
        QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
        // A date without a zone parses as local time. Changing only the spec keeps the written
        // hour and reads it as UTC, so 2000-01-01T00:00:00 gives 946684800 whatever the machine's
        // zone. Text with "Z" or an offset skips this step.
        if (moment.isValid() && moment.timeSpec() == Qt::LocalTime) {
            moment.setTimeSpec(Qt::UTC);
        }
        if (!moment.isValid()) {
            reject(name, "seconds since 1970 or a date such as 2000-01-01T00:00:00");
            return;
        }
        *target = moment.toSecsSinceEpoch();
    }

    void text(const QString& name, QString* target)
    {
        if (parser.isSet(name)) {
            *target = parser.value(name);
        }
    }

    // Can only switch a field on; without the option the value the caller passed in stays.
    void flag(const QString& name, bool* target)
    {
        if (parser.isSet(name)) {
            *target = true;
        }
    }

    // Overwrites whatever message is there. The result reads like "--sampling abc: expected a
    // number from 0 to 2147483647".
    void reject(const QString& name, const QString& expected)
    {
        *error = QString("--%1 %2: expected %3").arg(name, parser.value(name), expected);
    }

    const QCommandLineParser& parser;

private:
    QString* error;
};

// Fills the model directly, without the checks of SimulatedFirmware, so the logger can start in a
// state its setters would refuse: a sampling time of 0, a minimum temperature above the maximum or
// a zone offset of 86400.
void applyModel(ValueReader& read, SimulatedLogger* model)
{
    read.text("name", &model->deviceName);
    read.text("firmware", &model->firmwareVersion);
    read.text("hardware", &model->hardwareRevision);
    read.text("serial", &model->serialNumber);
    read.flag("multiuse", &model->multiuse);
    read.number("clock-offset", -4000000000LL, 4000000000LL, &model->clockOffsetSecs);
    qint64 clock = 0;
    read.moment("clock", &clock);
    // Comes after "clock-offset", so --clock wins when both are given. It fixes the reading
    // itself: a moment 100 seconds behind real time gives an offset of -100, and no zone is added
    // as "u" would do.
    if (read.parser.isSet("clock") && !read.failed()) {
        model->clockOffsetSecs = clock - QDateTime::currentSecsSinceEpoch();
    }
    // Sets only the zone field; unlike "Sz" it does not shift the clock reading.
    read.number("tz-offset", -86400, 86400, &model->timeZoneOffset);
    read.number("sampling", 0, 0x7fffffff, &model->samplingTime);
    read.number("start-delay", 0, 0x7fffffff, &model->startDelay);
    read.number("min-temp", -99999999, 99999999, &model->minTempMilli);
    read.number("max-temp", -99999999, 99999999, &model->maxTempMilli);
    read.flag("button-lock", &model->buttonLock);
    for (int slot = 0; slot < 5; ++slot) {
        // operator[] needs the slot to exist, so the model passed in must hold at least five
        // texts, as a default one does. Trailing blanks are kept here, while setText() in the
        // firmware removes them.
        read.text(QString("text%1").arg(slot), &model->texts[slot]);
    }
    read.number("policies", 0, 0xffff, &model->policies);
    read.text("password", &model->password);
    read.flag("locked", &model->locked);
    read.number("state", -0x7fffffff, 0x7fffffff, &model->state);
    read.flag("low-battery", &model->lowBattery);
    read.moment("last-reset", &model->lastReset);
    read.moment("start-at", &model->startTimestamp);
    read.moment("stop-at", &model->stopTimestamp);
    if (read.parser.isSet("o-values") && !read.failed()) {
        const QStringList parts = read.parser.value("o-values").split(',');
        // Any other number of parts skips the loop and goes to the error. toInt() sets ok on each
        // pass and a bad part ends the loop: with "1,x,3" the first value is already stored when
        // the option is rejected.
        bool ok = parts.size() == 3;
        for (int i = 0; ok && i < 3; ++i) {
            model->oValues[i] = parts.at(i).toInt(&ok);
        }
        if (!ok) {
            read.reject("o-values", "three integers separated by \",\"");
        }
    }
}

void applyFaults(ValueReader& read, SimulatorFaults* faults)
{
    if (read.parser.isSet("fault")) {
        const QString name = read.parser.value("fault");
        bool known = false;
        for (const auto& entry : kFaultNames) {
            if (entry.first == name) {
                faults->kind = entry.second;
                known = true;
            }
        }
        if (!known) {
            read.reject("fault", "none, silent, late, split, upper-ok, garbage or fail");
        }
    }
    // Stored even without --fault, but without effect while kind is None, because appliesTo()
    // tests that first.
    if (read.parser.isSet("fault-command")) {
        faults->onlyCommand = read.parser.value("fault-command").toUtf8();
    }
    read.number("reply-delay", 0, 60000, &faults->replyDelayMs);
    read.number("late-by", 0, 60000, &faults->lateByMs);
    read.number("split-gap", 0, 60000, &faults->splitGapMs);
    read.flag("lf-only", &faults->lfOnly);
    read.number("vanish-after", -1, 0x7fffffff, &faults->vanishAfterCommands);
    read.number("replug-after", -1, 0x7fffffff, &faults->replugAfterMs);
    read.number("quiet-gap", 1, 60000, &faults->quietGapMs);
    // values() returns each use of a repeated option, and the prefixes are added to those already
    // in the list.
    for (const QString& prefix : read.parser.values("keep-old")) {
        faults->keptSetters.append(prefix.toUtf8());
    }
    read.flag("refuse-empty-unlock", &faults->refusesEmptyUnlock);
}

QString onOff(bool on)
{
    return on ? "on" : "off";
}

QString momentText(qint64 seconds)
{
    // 0 stands for no moment in the model. Negative values are treated alike, so a clock reading
    // at or before the start of 1970 also prints as "none".
    if (seconds <= 0) {
        return "none";
    }
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

QString keptText(const QList<QByteArray>& prefixes)
{
    if (prefixes.isEmpty()) {
        return "none";
    }
    QStringList texts;
    for (const QByteArray& prefix : prefixes) {
        texts.append(SimulatorOptions::lEscaped(prefix));
    }
    return texts.join(", ");
}

} // namespace

void SimulatorOptions::lAddTo(QCommandLineParser& parser)
{
    // Default-built objects supply many of the defaults in the help text, so those follow the
    // structs. The ones written as literals, such as "0x0103" and "1,2,3", have to be changed by
    // hand along with SimulatedLogger.
    const SimulatedLogger model;
    const SimulatorFaults faults;
    const auto withDefault
        = [](const QString& text, const QString& value) { return QString("%1 (default %2).").arg(text, value); };
    // A name read through ValueReader must be registered here with the same spelling; isSet() on
    // an unknown name only warns and returns false.
    parser.addOptions({
        { "name", withDefault("Device name, first field of the \"i\" answer", model.deviceName), "text" },
        { "firmware",
            withDefault("Firmware version; before 1.2.0 the extended commands go unanswered", model.firmwareVersion),
            "a.b.c" },
        { "hardware", withDefault("Hardware revision", model.hardwareRevision), "text" },
        { "serial", withDefault("Serial number, the \"e\" answer", model.serialNumber), "text" },
        { "multiuse", "A multiuse logger (default single-use)." },
        { "clock",
            "Set the logger clock to this moment, seconds since 1970 or an ISO date-time in UTC; it runs on "
            "from there. 2000-01-01T00:00:00 models a logger whose battery ran out (default real time).",
            "moment" },
        { "clock-offset", withDefault("Logger clock minus real time", "0"), "seconds" },
        { "tz-offset", withDefault("Time-zone offset, seconds east of UTC", "0"), "seconds" },
        { "sampling", withDefault("Sampling time", QString::number(model.samplingTime)), "seconds" },
        { "start-delay", withDefault("Start delay", QString::number(model.startDelay)), "seconds" },
        { "min-temp",
            withDefault("Lower temperature bound, thousandths of a degree", QString::number(model.minTempMilli)),
            "milli" },
        { "max-temp",
            withDefault("Upper temperature bound, thousandths of a degree", QString::number(model.maxTempMilli)),
            "milli" },
        { "button-lock", "The button cannot change the setup (default off)." },
    });
    for (int slot = 0; slot < 5; ++slot) {
        parser.addOption({ QString("text%1").arg(slot),
            QString("Report text slot %1, the %2 (default \"%3\").")
                .arg(slot)
                .arg(kTextSlotNames.at(slot), model.texts.at(slot)),
            "text" });
    }
    // lApply() does not read "log", "count" or the two options ending in "-on"; lCount() and
    // lApplyTo() handle the last three.
    parser.addOptions({
        { "policies", withDefault("Policies word, decimal or 0x hex", "0x0103"), "word" },
        { "password", "Password that \"?\" must bring (default none).", "text" },
        { "locked", "Start locked: \"#\" answers 1 until \"?\" brings the password." },
        { "state",
            withDefault("Device state code: 2 IDLE, 4 RECORDING, 8 DONE, 16 FINISHED", QString::number(model.state)),
            "code" },
        { "low-battery", "The battery is low." },
        { "last-reset", withDefault("Last reset, seconds since 1970 or ISO date-time in UTC; 0 none", "0"), "moment" },
        { "start-at", withDefault("Automatic START, as --last-reset", "0"), "moment" },
        { "stop-at", withDefault("Automatic STOP, as --last-reset", "0"), "moment" },
        { "o-values", withDefault("The three numbers of the \"o\" answer", "1,2,3"), "a,b,c" },
        { "fault",
            withDefault("Misbehave: none, silent (no answer, no effect), late (answer after --late-by), split "
                        "(answer in two chunks --split-gap apart), upper-ok (\"OK\" for \"ok\"), garbage (junk "
                        "answer) or fail (\"err\", no effect)",
                "none"),
            "kind" },
        { "fault-command", "Apply --fault only to commands starting with these bytes, e.g. \"Ss\" (default all).",
            "prefix" },
        { "reply-delay", withDefault("Answer latency", QString::number(faults.replyDelayMs)), "ms" },
        { "late-by", withDefault("Latency of a late answer", QString::number(faults.lateByMs)), "ms" },
        { "split-gap", withDefault("Gap between the chunks of a split answer", QString::number(faults.splitGapMs)),
            "ms" },
        { "lf-only", "End answers with LF instead of CR LF." },
        { "vanish-after",
            "Vanish (close the pty under the client) after answering this many commands; 0 vanishes "
            "on the first command (default never).",
            "count" },
        { "replug-after",
            "Plug the logger in again this long after it vanished: a new pty, a new slave path (printed), the "
            "same logger (default never).",
            "ms" },
        { "quiet-gap",
            withDefault("Quiet time that ends a text or password command", QString::number(faults.quietGapMs)), "ms" },
        { "keep-old",
            "Setters starting with these bytes (e.g. \"Ss\") answer \"ok\" and keep the old value; repeat for "
            "more (default none).",
            "prefix" },
        { "refuse-empty-unlock", "Answer \"?\" without a password with \"nok\", whether a password is set or not." },
        { "log", "Print every command received and every answer sent." },
        { "count",
            "Simulate this many loggers side by side, each on a pty of its own, with serial numbers counted on "
            "from --serial; the first lines of output are their slave paths, one a line (default 1).",
            "n" },
        { "keep-old-on", "As --keep-old, for logger N alone (1 for the first); repeat for more.", "n:prefix" },
        { "vanish-after-on", "As --vanish-after, for logger N alone (1 for the first).", "n:count" },
    });
}

// Returns false with a message in error if a value was rejected. Text and flag options are still
// written after a rejection, so the model and faults may be partly changed and should be used only
// when this returns true.
bool SimulatorOptions::lApply(
    const QCommandLineParser& parser, SimulatedLogger* model, SimulatorFaults* faults, QString* error)
{
    error->clear();
    ValueReader read(parser, error);
    applyModel(read, model);
    applyFaults(read, faults);
    return !read.failed();
}

// Without --count the result is 1. On failure count holds the rejected number, or 0 for text that
// is no number, so it is valid only when this returns true.
bool SimulatorOptions::lCount(const QCommandLineParser& parser, int* count, QString* error)
{
    *count = 1;
    if (!parser.isSet("count")) {
        return true;
    }
    bool ok = false;
    *count = parser.value("count").toInt(&ok);
    if (!ok || *count < 1 || *count > kMaxLoggers) {
        *error = QString("--count %1: expected a number from 1 to %2").arg(parser.value("count")).arg(kMaxLoggers);
        return false;
    }
    return true;
}

// Logger 1 keeps the serial as given; for the others its trailing digits are counted on and padded
// to their old width. "VM2026000123" for logger 3 splits into "VM" and 2026000123 and becomes
// "VM2026000125". "A99" for logger 2 grows to "A100", and a serial without a final digit gets a
// suffix, as in "ABC-2".
QString SimulatorOptions::lSerialOf(const QString& first, int number)
{
    if (number <= 1) {
        return first;
    }
    int digits = 0;
    // Takes at most 18 digits, so that toLongLong() and the addition stay inside qint64. In a
    // longer run the digits before these stay as text.
    while (digits < first.size() && digits < 18 && first.at(first.size() - 1 - digits).isDigit()) {
        ++digits;
    }
    if (digits == 0) {
        return QString("%1-%2").arg(first).arg(number);
    }
    const qint64 tail = first.right(digits).toLongLong() + number - 1;
    return first.left(first.size() - digits) + QString("%1").arg(tail, digits, 10, QChar('0'));
}

// Works on top of what lApply() left, with number counted from 1. Call it once for each model: the
// new serial is built from the current one, so a second call for logger 3 would count on by two
// again. error is written only on failure and is not cleared here.
bool SimulatorOptions::lApplyTo(
    const QCommandLineParser& parser, int number, SimulatedLogger* model, SimulatorFaults* faults, QString* error)
{
    model->serialNumber = lSerialOf(model->serialNumber, number);
    // "N:VALUE": the value for logger N; a value of another logger is skipped.
    const auto forThisLogger = [&](const QString& option, QStringList* values) {
        // Entries for other loggers are checked too, so a malformed one fails whichever logger is
        // being set up. Only the first colon splits: "2:a:b" gives logger 2 the value "a:b".
        for (const QString& entry : parser.values(option)) {
            const int colon = entry.indexOf(':');
            bool ok = false;
            const int which = entry.left(colon).toInt(&ok);
            if (colon < 0 || !ok || which < 1) {
                *error = QString("--%1 %2: expected N:VALUE, N counting the loggers from 1").arg(option, entry);
                return false;
            }
            if (which == number) {
                values->append(entry.mid(colon + 1));
            }
        }
        return true;
    };
    QStringList kept;
    QStringList vanish;
    if (!forThisLogger("keep-old-on", &kept) || !forThisLogger("vanish-after-on", &vanish)) {
        return false;
    }
    for (const QString& prefix : kept) {
        faults->keptSetters.append(prefix.toUtf8());
    }
    // Overrides --vanish-after, and the last entry wins if the option is repeated for one logger.
    // 0 is accepted and makes the device vanish on its first command; negative counts are refused.
    for (const QString& count : vanish) {
        bool ok = false;
        faults->vanishAfterCommands = count.toInt(&ok);
        if (!ok || faults->vanishAfterCommands < 0) {
            *error = QString("--vanish-after-on: expected N:COUNT with a count from 0, not %1").arg(count);
            return false;
        }
    }
    return true;
}

QStringList SimulatorOptions::lDescribe(const SimulatedLogger& model, const SimulatorFaults& faults)
{
    QStringList texts;
    for (const QString& text : model.texts) {
        texts.append('"' + text + '"');
    }
    QString fault = faultName(faults.kind);
    if (faults.kind != SimulatorFaults::Kind::None && !faults.onlyCommand.isEmpty()) {
        fault += " on commands starting " + lEscaped(faults.onlyCommand);
    }
    // Tells whether a password is set but does not print the password itself.
    return {
        QString("Simulating %1, firmware %2%3, hardware %4, serial %5, %6")
            .arg(model.deviceName, model.firmwareVersion, model.isExtended() ? " (extended)" : " (older)",
                model.hardwareRevision, model.serialNumber, model.multiuse ? "multiuse" : "single-use"),
        QString("Clock %1 (offset %2 s), time zone %3 s, sampling %4 s, start delay %5 s, range %6..%7, button lock %8")
            .arg(momentText(model.clockSecs()))
            .arg(model.clockOffsetSecs)
            .arg(model.timeZoneOffset)
            .arg(model.samplingTime)
            .arg(model.startDelay)
            .arg(model.minTempMilli)
            .arg(model.maxTempMilli)
            .arg(onOff(model.buttonLock)),
        QString("Policies %1, password %2, %3, state %4, battery %5, last reset %6, START %7, STOP %8")
            .arg(model.policies)
            .arg(model.password.isEmpty() ? "none" : "set")
            .arg(model.locked ? "locked" : "unlocked")
            .arg(model.state)
            .arg(model.lowBattery ? "low" : "ok")
            .arg(momentText(model.lastReset), momentText(model.startTimestamp), momentText(model.stopTimestamp)),
        "Texts " + texts.join(' '),
        QString("Fault %1, reply delay %2 ms, %3 endings, vanish %4, replug %5")
            .arg(fault)
            .arg(faults.replyDelayMs)
            .arg(faults.lfOnly ? "LF" : "CR LF")
            .arg(faults.vanishAfterCommands < 0 ? QString("never")
                                                : QString("after %1 commands").arg(faults.vanishAfterCommands))
            .arg(faults.replugAfterMs < 0 ? QString("never") : QString("after %1 ms").arg(faults.replugAfterMs)),
        QString("Setters keeping their old value: %1").arg(keptText(faults.keptSetters)),
        QString("\"?\" without a password: %1").arg(faults.refusesEmptyUnlock ? "refused" : "as the password says"),
    };
}

// Besides the slave path it names the serial, the kept setters and the vanish count, which are the
// settings lApplyTo() can make differ between loggers.
QString SimulatorOptions::lDescribeOne(
    int number, const QString& slavePath, const SimulatedLogger& model, const SimulatorFaults& faults)
{
    return QString("Logger %1 on %2: serial %3, setters keeping their old value: %4, vanish %5")
        .arg(number)
        .arg(slavePath, model.serialNumber, keptText(faults.keptSetters))
        .arg(faults.vanishAfterCommands < 0 ? QString("never")
                                            : QString("after %1 commands").arg(faults.vanishAfterCommands));
}

// Makes bytes printable on one line. A backslash is doubled, so that a received backslash followed
// by the letter r stays distinct from an escaped carriage return.
QString SimulatorOptions::lEscaped(const QByteArray& bytes)
{
    QString text;
    for (const char byte : bytes) {
        // Unsigned, so that byte 0xE9 is 233 and prints as \xe9; where char is signed, the plain
        // value would be negative.
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\r') {
            text += "\\r";
        } else if (byte == '\n') {
            text += "\\n";
        } else if (byte == '\\') {
            text += "\\\\";
        } else if (code >= 0x20 && code < 0x7f) {
            text += QChar(code);
        } else {
            text += QString("\\x%1").arg(code, 2, 16, QChar('0'));
        }
    }
    return text;
}

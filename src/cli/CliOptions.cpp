/*
 * Parses the command line in two stages. CliOptions::lParse deals with what needs no verb (an
 * inline password, help, version, a missing or unknown command), then takes the verb out of the
 * arguments and gives the rest to a Parser built for that verb. The Parser registers only the
 * options the verb may have, so Qt itself refuses the others, and then checks the common options,
 * the targets and the verb's own options in that order, stopping at the first error. Options that
 * several verbs share are built and read back here under the same name constants.
 */
#include "cli/CliOptions.h"

#include "cli/CliVerb.h"
#include "cli/CliVerbs.h"

#include <QCommandLineParser>

namespace {
const QString ProgramName = QStringLiteral("velmora-cli");
const QString PresetName = QStringLiteral("preset");
const QString SetName = QStringLiteral("set");
const QString TimeServerName = QStringLiteral("time-server");
const QString NoTimeName = QStringLiteral("no-time");

// "--password VALUE" would put the password where every user sees it (the
// process list, the shell's history): it is refused before anything else is
// parsed, and the value is never repeated.
bool givesPasswordInline(const QStringList& arguments)
{
    // Every argument is looked at, wherever it stands, even one that would be another option's
    // value. "--password-file" passes, because the prefix tested ends with the equals sign.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--password") || argument.startsWith(QLatin1String("--password="))
            || argument == QLatin1String("-password"))
            return true;
    }
    return false;
}

// The options of one verb: those every verb takes, its targets' and its own.
class Parser
{
    Q_DECLARE_TR_FUNCTIONS(CliOptions)

public:
    // What is added here decides what the verb accepts: an option left out is an unknown one to
    // the parse and ends in a usage error. The order of the calls is also the order of the options
    // in the help text. The option members are initialised before this body runs, so they can be
    // added at once.
    explicit Parser(const CliVerb& parsedVerb)
        : verb(parsedVerb)
    {
        parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
        parser.addOption(help);
        parser.addOption(format);
        parser.addOption(settings);
        if (verb.lTalksToLoggers())
            parser.addOption(verbose);
        if (verb.lTargets() == CliVerb::Targets::Loggers)
            parser.addOptions({ port, serial, all, passwordFile });
        // A port the lister does not find (a pseudo-terminal) is listed when named.
        if (verb.lTargets() == CliVerb::Targets::Ports)
            parser.addOptions({ port, all });
        if (verb.lTalksToLoggers())
            parser.addOption(slow);
        parser.addOptions(verb.lOptions());
    }

    bool lParse(const QStringList& arguments, CliOptions* options, QString* error)
    {
        // parse() only reports a failure, where process() would print it and end the program; the
        // caller decides what happens with the message.
        if (!parser.parse(arguments)) {
            *error = parser.errorText();
            return false;
        }
        options->helpText = helpText();
        // Help is answered before the checks below, so "certificate --help" works without the
        // options the verb requires, and also beside a stray argument. An unknown option has
        // already failed in the parse.
        if (parser.isSet(help)) {
            options->help = true;
            return true;
        }
        if (!parser.positionalArguments().isEmpty()) {
            *error = tr("%1 takes no further arguments; options begin with \"--\".").arg(verb.lName());
            return false;
        }
        // The chain stops at the first false, so the message of the first failing check is the one
        // kept. The verb's own check comes last and can rely on the format and the targets already
        // being in options.
        return formatFrom(options, error) && targetFrom(options, error) && verb.lTakeOptions(parser, options, error);
    }

private:
    QString helpText() const
    {
        // Qt's usage line names the binary that parses; this one names the verb.
        QString text = parser.helpText();
        // Drops everything up to the first line break, which is Qt's usage line. If there were
        // none, indexOf gives -1 and mid(0) keeps the whole text.
        text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        return tr("Usage: %1 %2 [options]").arg(ProgramName, verb.lName()) + QLatin1Char('\n') + text;
    }

    bool formatFrom(CliOptions* options, QString* error)
    {
        // Asked only where it was added: Qt warns of an option it does not know.
        options->verbose = verb.lTalksToLoggers() && parser.isSet(verbose);
        options->settingsFile = parser.value(settings);
        // An absent option gives an empty value too; isSet tells "--settings=", an error, from no
        // --settings, which means the default file.
        if (parser.isSet(settings) && options->settingsFile.isEmpty()) {
            *error = tr("--settings needs a file name.");
            return false;
        }
        // Without --format the Text set by the reset in lParse stands.
        if (!parser.isSet(format))
            return true;
        const QString name = parser.value(format);
        // Names are compared exactly, so "JSON" is refused. For a verb without CSV, "csv" falls
        // through to the error, whose text then does not offer it.
        const bool csvAllowed = verb.lTakesCsv();
        if (name == QLatin1String("text"))
            options->format = CliOptions::Format::Text;
        else if (name == QLatin1String("json"))
            options->format = CliOptions::Format::Json;
        else if (name == QLatin1String("csv") && csvAllowed)
            options->format = CliOptions::Format::Csv;
        else {
            *error = csvAllowed ? tr("--format takes text, json or csv.") : tr("--format takes text or json.");
            return false;
        }
        return true;
    }

    bool targetFrom(CliOptions* options, QString* error)
    {
        options->slow = verb.lTalksToLoggers() && parser.isSet(slow);
        // The Ports verbs have no --serial and no --password-file registered, so they need their
        // own path: asking for those here would make Qt warn.
        if (verb.lTargets() == CliVerb::Targets::Ports)
            return portsFrom(options, error);
        if (verb.lTargets() != CliVerb::Targets::Loggers)
            return true;
        options->ports = parser.values(port);
        options->all = parser.isSet(all);
        options->passwordFile = parser.value(passwordFile);
        // All values are fetched because value() would silently return just the last one;
        // "--serial A --serial B" must be refused, not read as B.
        const QStringList serials = parser.values(serial);
        if (serials.size() > 1) {
            *error = tr("--serial names one logger; give --port several times for several.");
            return false;
        }
        // value(0) gives an empty string when no serial was named. No target at all is valid here
        // and leaves ports and serial empty and all false.
        options->serial = serials.value(0);
        // --all and --port go together: every logger attached, and the ports named besides.
        const bool byPort = !options->ports.isEmpty() || options->all;
        // The list is tested and not the string, so "--all --serial=" is refused as two kinds of
        // target even though its serial is empty.
        if (byPort && !serials.isEmpty()) {
            *error = tr("Give one kind of target: --port (several times if need be) or --all, or --serial.");
            return false;
        }
        // After the check above at most one of the two lists has entries. An empty entry comes
        // from "--port=" or "--serial=".
        for (const QString& value : options->ports + serials) {
            if (value.isEmpty()) {
                *error = tr("--port and --serial need a value.");
                return false;
            }
        }
        if (parser.isSet(passwordFile) && options->passwordFile.isEmpty()) {
            *error = tr("--password-file needs a file name.");
            return false;
        }
        return true;
    }

    bool portsFrom(CliOptions* options, QString* error)
    {
        options->ports = parser.values(port);
        options->all = parser.isSet(all);
        // In Qt a null string equals an empty one, so this finds a "--port=" anywhere in the list.
        if (options->ports.contains(QString())) {
            *error = tr("--port and --serial need a value.");
            return false;
        }
        return true;
    }

    // Held by reference: the verb has to outlive the Parser, which lives only for one call of
    // lParse.
    const CliVerb& verb;
    QCommandLineParser parser;
    const QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") }, tr("Show this help.") };
    const QCommandLineOption format { QStringLiteral("format"),
        tr("Output as human text (default), as JSON lines for scripts, or (history) as CSV."), tr("text|json") };
    const QCommandLineOption settings { QStringLiteral("settings"),
        tr("The settings file, which also says where the configuration records are kept (default: vlconf in the "
           "working directory, as the window has it)."),
        tr("file") };
    const QCommandLineOption verbose { QStringLiteral("verbose"),
        tr("Print the diagnostic log (the exchanges with the loggers) on the error output.") };
    const QCommandLineOption port { QStringLiteral("port"),
        tr("The logger on this serial port (any path, a pseudo-terminal too); give it again for more."), tr("path") };
    const QCommandLineOption serial = CliOptions::lSerialOption();
    const QCommandLineOption all { QStringLiteral("all"), tr("Every logger attached, side by side.") };
    const QCommandLineOption slow { QStringLiteral("slow"),
        tr("Wait longer for each reply (the slow reply windows, as the setting disablefast=1 gives them): for a busy "
           "computer, on which late replies fail reads and writes.") };
    const QCommandLineOption passwordFile { QStringLiteral("password-file"),
        tr("Unlock locked loggers with the password on the first line of this file (readable by you only). "
           "Otherwise VELMORA_PASSWORD, or a question on the terminal."),
        tr("file") };
};
}

QString CliOptions::lSettingsFileIn(const QStringList& arguments)
{
    // Both spellings are read by hand: "--settings my.conf" takes the next argument and
    // "--settings=my.conf" the rest of the same one. The scan begins at 1 to pass over the
    // program's name, and a "--settings" at the very end gives an empty string, since value()
    // accepts an index past the end.
    const QString prefix = QStringLiteral("--settings=");
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--settings"))
            return arguments.value(i + 1);
        if (arguments.at(i).startsWith(prefix))
            return arguments.at(i).mid(prefix.size());
    }
    return QString();
}

QString CliOptions::lUsage()
{
    const QVector<const CliVerb*>& verbs = CliVerbs::lAll();
    // The longest name sets the column: with 11 characters, each name is padded to 13, so that two
    // spaces at least stand before its summary.
    int width = 0;
    for (const CliVerb* verb : verbs)
        width = qMax(width, verb->lName().size());
    QString text = tr("Usage: %1 <command> [options]").arg(ProgramName) + QStringLiteral("\n\n") + tr("Commands:");
    for (const CliVerb* verb : verbs)
        text += QStringLiteral("\n  ") + verb->lName().leftJustified(width + 2) + verb->lSummary();
    // The arg() belongs to the translated text alone, so a percent sign in a verb's summary above
    // is left as it is.
    return text + QStringLiteral("\n\n")
        + tr("A target is --port PATH (repeatable), --serial SERIAL or --all (with --port: those ports besides); "
             "without one, the only logger attached. Two paths to one device are one logger, worked on once.\n"
             "--settings FILE names the settings, and with them the records (default: vlconf in the working "
             "directory).\n"
             "Exit status: 0 all succeeded, 1 a logger failed, 2 usage error, 3 a logger holds other values than "
             "written, 4 a logger stayed locked.\n"
             "\"%1 <command> --help\" lists the options of a command.")
              .arg(ProgramName);
}

QCommandLineOption CliOptions::lSerialOption()
{
    return QCommandLineOption(QStringLiteral("serial"), tr("The logger with this serial number."), tr("serial"));
}

QCommandLineOption CliOptions::lYesOption()
{
    return QCommandLineOption(
        QStringLiteral("yes"), tr("Start without asking (needed when no terminal can be asked)."));
}

QList<QCommandLineOption> CliOptions::lPresetOptions()
{
    return { QCommandLineOption(PresetName, tr("The preset file (.vpr) to write or compare."), tr("file")),
        QCommandLineOption(SetName,
            tr("Change one preset key for this run, in the preset's own form (samplet=900, sender=ACME, "
               "type=Air...); repeat for more."),
            tr("key=value")) };
}

bool CliOptions::lTakePreset(const QCommandLineParser& parser, const QString& verb, CliOptions* options, QString* error)
{
    // For verbs whose lOptions include lPresetOptions; Qt warns when asked for an option that was
    // not added. The KEY=VALUE texts are taken over unchecked and in their order, and only the
    // file name is required.
    options->presetFile = parser.value(PresetName);
    options->settings = parser.values(SetName);
    if (options->presetFile.isEmpty()) {
        *error = tr("%1 needs --preset FILE.").arg(verb);
        return false;
    }
    return true;
}

QList<QCommandLineOption> CliOptions::lTimeOptions()
{
    return { QCommandLineOption(
                 TimeServerName, tr("Set the clocks by this time server instead of the settings' choice."), tr("host")),
        QCommandLineOption(
            NoTimeName, tr("Leave the loggers' clocks and time zones alone; records use this computer's clock.")) };
}

bool CliOptions::lTakeTime(const QCommandLineParser& parser, CliOptions* options, QString* error)
{
    options->timeServer = parser.value(TimeServerName);
    options->noTime = parser.isSet(NoTimeName);
    // An empty host and the pair of contradicting options share one message. Neither option given
    // is valid and leaves timeServer empty and noTime false.
    if (parser.isSet(TimeServerName) && (options->noTime || options->timeServer.isEmpty())) {
        *error = tr("Give --time-server HOST or --no-time, not both.");
        return false;
    }
    return true;
}

bool CliOptions::lParse(const QStringList& arguments, CliOptions* options, QString* error)
{
    *options = CliOptions();
    // This runs after the reset of options, so that nothing of an earlier parse is left even when
    // this one fails, and before any message that could quote an argument.
    if (givesPasswordInline(arguments)) {
        *error = tr("A password is never taken on the command line, where every user of this computer can read "
                    "it: use --password-file FILE, the environment variable VELMORA_PASSWORD or the question on "
                    "the terminal.");
        return false;
    }
    // The verb must be the first argument. value(1) gives an empty string when only the program's
    // name is there, which ends in the "Name a command." case below.
    const QString first = arguments.value(1);
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        options->help = true;
        options->helpText = lUsage();
        return true;
    }
    if (first == QLatin1String("--version")) {
        options->version = true;
        return true;
    }
    if (first.isEmpty()) {
        *error = tr("Name a command.") + QLatin1Char('\n') + lUsage();
        return false;
    }
    options->verb = CliVerbs::lNamed(first);
    if (!options->verb) {
        *error = first.startsWith(QLatin1Char('-')) ? tr("Name a command before the options.")
                                                    : tr("Unknown command \"%1\".").arg(first);
        return false;
    }
    QStringList rest = arguments;
    // QCommandLineParser skips the first element as the program's name, so only the verb goes: {
    // velmora-cli, write, --all } becomes { velmora-cli, --all }. Left in, the verb would count as
    // a positional argument and be refused.
    rest.removeAt(1);
    Parser parser(*options->verb);
    return parser.lParse(rest, options, error);
}

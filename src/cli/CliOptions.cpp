#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <QTimeZone>

namespace {
const QString ProgramName = QStringLiteral("velmora-cli");

struct CommandName
{
    CliOptions::Command command;
    const char* name;
};
const CommandName CommandNames[] = {
    { CliOptions::Command::List, "list" },
    { CliOptions::Command::Read, "read" },
    { CliOptions::Command::Write, "write" },
    { CliOptions::Command::Verify, "verify" },
    { CliOptions::Command::Start, "start" },
    { CliOptions::Command::History, "history" },
    { CliOptions::Command::Certificate, "certificate" },
};

CliOptions::Command commandNamed(const QString& name)
{
    for (const CommandName& entry : CommandNames) {
        if (name == QLatin1String(entry.name))
            return entry.command;
    }
    return CliOptions::Command::None;
}

bool isLoggerCommand(CliOptions::Command command)
{
    return command == CliOptions::Command::Read || command == CliOptions::Command::Write
        || command == CliOptions::Command::Verify || command == CliOptions::Command::Start;
}

// "--password VALUE" would put the password where every user sees it (the
// process list, the shell's history): it is refused before anything else is
// parsed, and the value is never repeated.
bool givesPasswordInline(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--password") || argument.startsWith(QLatin1String("--password="))
            || argument == QLatin1String("-password"))
            return true;
    }
    return false;
}

// The moment a --since text names: a date (from its midnight in this
// computer's time zone) or a date and time (UTC with a "Z", local without).
QDateTime sinceMoment(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid() && text.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::LocalTime);
    return QDateTime::fromString(text, Qt::ISODate);
}

class Parser
{
    Q_DECLARE_TR_FUNCTIONS(CliOptions)

public:
    explicit Parser(CliOptions::Command command)
        : command(command)
    {
        parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
        parser.addOption(help);
        parser.addOption(format);
        parser.addOption(settings);
        if (command != CliOptions::Command::History && command != CliOptions::Command::Certificate)
            parser.addOption(verbose);
        if (isLoggerCommand(command))
            parser.addOptions({ port, serial, all, passwordFile, slow });
        // A port the lister does not find (a pseudo-terminal) is listed when named.
        if (command == CliOptions::Command::List)
            parser.addOptions({ port, all, slow });
        if (command == CliOptions::Command::Write || command == CliOptions::Command::Verify)
            parser.addOptions({ preset, set });
        if (command == CliOptions::Command::Write)
            parser.addOptions({ noVerify, start, acceptSecurity });
        if (command == CliOptions::Command::Write || command == CliOptions::Command::Start)
            parser.addOption(yes);
        if (command == CliOptions::Command::Start)
            parser.addOption(force);
        if (command == CliOptions::Command::Write || command == CliOptions::Command::Verify
            || command == CliOptions::Command::Start)
            parser.addOptions({ timeServer, noTime });
        if (command == CliOptions::Command::History)
            parser.addOptions({ serial, since, verifyChain });
        if (command == CliOptions::Command::Certificate)
            parser.addOptions({ record, out });
    }

    bool lParse(const QStringList& arguments, CliOptions* options, QString* error)
    {
        if (!parser.parse(arguments)) {
            *error = parser.errorText();
            return false;
        }
        options->helpText = helpText();
        if (parser.isSet(help)) {
            options->help = true;
            return true;
        }
        if (!parser.positionalArguments().isEmpty()) {
            *error = tr("%1 takes no further arguments; options begin with \"--\".")
                         .arg(CliOptions::lCommandName(command));
            return false;
        }
        return formatFrom(options, error) && targetFrom(options, error) && writeOptionsFrom(options, error)
            && historyOptionsFrom(options, error) && certificateOptionsFrom(options, error);
    }

private:
    QString helpText() const
    {
        // Qt's usage line names the binary that parses; this one names the command.
        QString text = parser.helpText();
        text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        return tr("Usage: %1 %2 [options]").arg(ProgramName, CliOptions::lCommandName(command)) + QLatin1Char('\n')
            + text;
    }

    bool formatFrom(CliOptions* options, QString* error)
    {
        options->verbose = parser.isSet(verbose);
        options->settingsFile = parser.value(settings);
        if (parser.isSet(settings) && options->settingsFile.isEmpty()) {
            *error = tr("--settings needs a file name.");
            return false;
        }
        if (!parser.isSet(format))
            return true;
        const QString name = parser.value(format);
        const bool csvAllowed = command == CliOptions::Command::History;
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
        options->slow = (command == CliOptions::Command::List || isLoggerCommand(command)) && parser.isSet(slow);
        if (command == CliOptions::Command::List)
            return listTargetFrom(options, error);
        if (!isLoggerCommand(command))
            return true;
        options->ports = parser.values(port);
        options->all = parser.isSet(all);
        options->passwordFile = parser.value(passwordFile);
        const QStringList serials = parser.values(serial);
        if (serials.size() > 1) {
            *error = tr("--serial names one logger; give --port several times for several.");
            return false;
        }
        options->serial = serials.value(0);
        // --all and --port go together: every logger attached, and the ports named besides.
        const bool byPort = !options->ports.isEmpty() || options->all;
        if (byPort && !serials.isEmpty()) {
            *error = tr("Give one kind of target: --port (several times if need be) or --all, or --serial.");
            return false;
        }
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

    bool listTargetFrom(CliOptions* options, QString* error)
    {
        options->ports = parser.values(port);
        options->all = parser.isSet(all);
        if (options->ports.contains(QString())) {
            *error = tr("--port and --serial need a value.");
            return false;
        }
        return true;
    }

    bool writeOptionsFrom(CliOptions* options, QString* error)
    {
        const bool takesPreset = command == CliOptions::Command::Write || command == CliOptions::Command::Verify;
        if (takesPreset) {
            options->presetFile = parser.value(preset);
            options->settings = parser.values(set);
            if (options->presetFile.isEmpty()) {
                *error = tr("%1 needs --preset FILE.").arg(CliOptions::lCommandName(command));
                return false;
            }
        }
        if (command == CliOptions::Command::Write) {
            options->noVerify = parser.isSet(noVerify);
            options->start = parser.isSet(start);
            options->acceptSecurityChanges = parser.isSet(acceptSecurity);
            if (options->start && options->noVerify) {
                *error = tr("--start starts a logger only after its write verified; it cannot go with --no-verify.");
                return false;
            }
        }
        if (command == CliOptions::Command::Write || command == CliOptions::Command::Start) {
            options->yes = parser.isSet(yes);
            if (options->yes && command == CliOptions::Command::Write && !options->start) {
                *error = tr("--yes answers the start question; it goes with --start.");
                return false;
            }
        }
        if (command == CliOptions::Command::Start)
            options->force = parser.isSet(force);
        if (command == CliOptions::Command::Write || command == CliOptions::Command::Verify
            || command == CliOptions::Command::Start) {
            options->timeServer = parser.value(timeServer);
            options->noTime = parser.isSet(noTime);
            if (parser.isSet(timeServer) && (options->noTime || options->timeServer.isEmpty())) {
                *error = tr("Give --time-server HOST or --no-time, not both.");
                return false;
            }
        }
        return true;
    }

    bool historyOptionsFrom(CliOptions* options, QString* error)
    {
        if (command != CliOptions::Command::History)
            return true;
        options->serial = parser.value(serial);
        options->verifyChain = parser.isSet(verifyChain);
        if (parser.isSet(since)) {
            options->since = sinceMoment(parser.value(since));
            if (!options->since.isValid()) {
                *error = tr("--since takes a date such as 2026-05-01, or a date and time such as "
                            "2026-05-01T08:00:00Z.");
                return false;
            }
        }
        if (options->verifyChain
            && (parser.isSet(serial) || parser.isSet(since) || options->format == CliOptions::Format::Csv)) {
            *error = tr("--verify checks every record; it takes neither --serial, --since nor --format csv.");
            return false;
        }
        return true;
    }

    bool certificateOptionsFrom(CliOptions* options, QString* error)
    {
        if (command != CliOptions::Command::Certificate)
            return true;
        bool number = false;
        options->recordId = parser.value(record).toLongLong(&number);
        options->outFile = parser.value(out);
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

    const CliOptions::Command command;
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
    const QCommandLineOption serial { QStringLiteral("serial"), tr("The logger with this serial number."),
        tr("serial") };
    const QCommandLineOption all { QStringLiteral("all"), tr("Every logger attached, side by side.") };
    const QCommandLineOption slow { QStringLiteral("slow"),
        tr("Wait longer for each reply (the slow reply windows, as the setting disablefast=1 gives them): for a busy "
           "computer, on which late replies fail reads and writes.") };
    const QCommandLineOption passwordFile { QStringLiteral("password-file"),
        tr("Unlock locked loggers with the password on the first line of this file (readable by you only). "
           "Otherwise VELMORA_PASSWORD, or a question on the terminal."),
        tr("file") };
    const QCommandLineOption preset { QStringLiteral("preset"), tr("The preset file (.vpr) to write or compare."),
        tr("file") };
    const QCommandLineOption set { QStringLiteral("set"),
        tr("Change one preset key for this run, in the preset's own form (samplet=900, sender=ACME, "
           "type=Air...); repeat for more."),
        tr("key=value") };
    const QCommandLineOption noVerify { QStringLiteral("no-verify"),
        tr("Do not read the configuration back after writing.") };
    const QCommandLineOption start { QStringLiteral("start"),
        tr("Start each logger once its write verified; a logger whose write did not verify is never started.") };
    const QCommandLineOption acceptSecurity { QStringLiteral("accept-security-changes"),
        tr("Write a preset that changes a logger's password or security policies without asking. Without it such a "
           "logger is asked about on the terminal, naming the changes, and without a terminal it is not written "
           "(exit status 2): anyone with the program can make a preset that loads.") };
    const QCommandLineOption yes { QStringLiteral("yes"),
        tr("Start without asking (needed when no terminal can be asked).") };
    const QCommandLineOption force { QStringLiteral("force"),
        tr("Start a logger whose last write, as the station's records tell, did not complete (failed, cancelled, "
           "unplugged, killed, or read back otherwise) all the same; without it such a logger is not started "
           "(exit status 1).") };
    const QCommandLineOption timeServer { QStringLiteral("time-server"),
        tr("Set the clocks by this time server instead of the settings' choice."), tr("host") };
    const QCommandLineOption noTime { QStringLiteral("no-time"),
        tr("Leave the loggers' clocks and time zones alone; records use this computer's clock.") };
    const QCommandLineOption since { QStringLiteral("since"),
        tr("Only records from this date (2026-05-01, local midnight) or moment (2026-05-01T08:00:00Z) on."),
        tr("date") };
    const QCommandLineOption verifyChain { QStringLiteral("verify"),
        tr("Check that no record was changed, removed or inserted, and name the first that was.") };
    const QCommandLineOption record { QStringLiteral("record"), tr("The record, by the number history lists."),
        tr("id") };
    const QCommandLineOption out { QStringLiteral("out"), tr("The PDF file to write."), tr("file") };
};
}

QString CliOptions::lCommandName(Command command)
{
    for (const CommandName& entry : CommandNames) {
        if (entry.command == command)
            return QLatin1String(entry.name);
    }
    return QString();
}

QString CliOptions::lSettingsFileIn(const QStringList& arguments)
{
    const QString prefix = QStringLiteral("--settings=");
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--settings"))
            return arguments.value(i + 1);
        if (arguments.at(i).startsWith(prefix))
            return arguments.at(i).mid(prefix.size());
    }
    return QString();
}

bool CliOptions::lTalksToLoggers() const
{
    return command == Command::List || isLoggerCommand(command);
}

QString CliOptions::lUsage()
{
    return tr("Usage: %1 <command> [options]\n"
              "\n"
              "Commands:\n"
              "  list         the loggers attached: port, serial, firmware, kind, state, battery\n"
              "  read         the configuration of loggers\n"
              "  write        write a preset to loggers, read it back and compare (--start: then start them)\n"
              "  verify       compare loggers with a preset, without writing\n"
              "  start        start the recording\n"
              "  history      the configuration records, and their check (--verify)\n"
              "  certificate  a record as a one-page PDF\n"
              "\n"
              "A target is --port PATH (repeatable), --serial SERIAL or --all (with --port: those ports besides); "
              "without one, the only logger attached. Two paths to one device are one logger, worked on once.\n"
              "--settings FILE names the settings, and with them the records (default: vlconf in the working "
              "directory).\n"
              "Exit status: 0 all succeeded, 1 a logger failed, 2 usage error, 3 a logger holds other values than "
              "written, 4 a logger stayed locked.\n"
              "\"%1 <command> --help\" lists the options of a command.")
        .arg(ProgramName);
}

bool CliOptions::lParse(const QStringList& arguments, CliOptions* options, QString* error)
{
    *options = CliOptions();
    if (givesPasswordInline(arguments)) {
        *error = tr("A password is never taken on the command line, where every user of this computer can read "
                    "it: use --password-file FILE, the environment variable VELMORA_PASSWORD or the question on "
                    "the terminal.");
        return false;
    }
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
    options->command = commandNamed(first);
    if (options->command == Command::None) {
        *error = first.startsWith(QLatin1Char('-')) ? tr("Name a command before the options.")
                                                    : tr("Unknown command \"%1\".").arg(first);
        return false;
    }
    QStringList rest = arguments;
    rest.removeAt(1);
    Parser parser(options->command);
    return parser.lParse(rest, options, error);
}

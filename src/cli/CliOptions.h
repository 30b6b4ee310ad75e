#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What velmora-cli was asked to do, from its arguments. Each command has its
// own options; an option another command knows, an unknown one or a stray
// argument is a usage error, named in a message that never repeats a value
// (it may be a password typed where it does not belong).
//
//   list        [--format text|json] [--slow]
//   read        [target] [--format text|json] [--password-file FILE]
//   write       --preset FILE [--set KEY=VALUE]... [target] [--no-verify] [--start [--yes]]
//               [--accept-security-changes] [--time-server HOST | --no-time] [--format text|json]
//               [--password-file FILE]
//   verify      --preset FILE [--set KEY=VALUE]... [target] [--time-server HOST | --no-time] ...
//   start       [target] [--yes] [--force] [--time-server HOST | --no-time] ...
//   history     [--serial S] [--since DATE] [--format text|json|csv] | --verify [--format text|json]
//   certificate --record ID --out FILE.pdf
//
// The commands that talk to loggers take --slow. A target is --port P
// (repeatable), --serial S or --all; without one, the
// one logger attached. Every command takes --settings FILE, the settings file
// (by default "vlconf" in the working directory, as the window has it), which
// also says where the configuration records are kept.
struct CliOptions
{
    Q_DECLARE_TR_FUNCTIONS(CliOptions)

public:
    enum class Command
    {
        None,
        List,
        Read,
        Write,
        Verify,
        Start,
        History,
        Certificate,
    };
    enum class Format
    {
        Text,
        Json,
        Csv,
    };

    Command command = Command::None;
    bool help = false;
    bool version = false;
    QString helpText; // for --help: the command's own options
    Format format = Format::Text;
    bool verbose = false;
    QString settingsFile; // --settings: empty for "vlconf" in the working directory

    QStringList ports;
    QString serial;
    bool all = false;
    QString passwordFile;
    bool slow = false; // the slow reply windows, as the setting disablefast=1 gives them

    QString presetFile;
    QStringList settings; // KEY=VALUE, in the order given
    bool noVerify = false;
    QString timeServer;
    bool noTime = false;
    bool start = false; // write: start each logger once its write verified
    // write: a preset that changes a logger's password or policies is written without asking
    bool acceptSecurityChanges = false;
    bool yes = false;
    bool force = false; // start: a logger the records call half-written too

    QDateTime since; // history
    bool verifyChain = false;
    qint64 recordId = 0; // certificate
    QString outFile;

    // False with the reason for a usage error. arguments[0] is the program.
    static bool lParse(const QStringList& arguments, CliOptions* options, QString* error);
    static QString lUsage();
    static QString lCommandName(Command command);
    // The --settings value among the arguments, before they are parsed: the
    // settings choose the language the parse speaks. Empty without one.
    static QString lSettingsFileIn(const QStringList& arguments);

    bool lTalksToLoggers() const;
    bool lHasTarget() const { return !ports.isEmpty() || !serial.isEmpty() || all; }
};

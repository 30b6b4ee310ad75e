#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class CliVerb;
class QCommandLineParser;

// What velmora-cli was asked to do, from its arguments: the verb, found by
// its name in CliVerbs, and the values of the options. Each verb has its own
// options; an option another verb knows, an unknown one or a stray argument
// is a usage error, named in a message that never repeats a value (it may be
// a password typed where it does not belong).
//
// Every verb takes --help, --format and --settings FILE, the settings file
// (by default "vlconf" in the working directory, as the window has it), which
// also says where the configuration records are kept. The verbs that talk to
// loggers take --verbose, their targets (CliVerb::Targets) and --slow; the
// options several verbs share besides (the preset, --yes, the time source)
// are here too, for the verbs to list and check.
struct CliOptions
{
    Q_DECLARE_TR_FUNCTIONS(CliOptions)

public:
    enum class Format
    {
        Text,
        Json,
        Csv,
    };

    const CliVerb* verb = nullptr; // null for --help and --version without a verb
    bool help = false;
    bool version = false;
    QString helpText; // for --help: the verb's own options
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
    bool yes = false;
    bool force = false; // start: a logger the records call half-written too

    QDateTime since; // history
    bool verifyChain = false;
    qint64 recordId = 0; // certificate
    QString outFile;

    // False with the reason for a usage error. arguments[0] is the program.
    static bool lParse(const QStringList& arguments, CliOptions* options, QString* error);
    // The program's --help: every verb of the table with its line.
    static QString lUsage();
    // The --settings value among the arguments, before they are parsed: the
    // settings choose the language the parse speaks. Empty without one.
    static QString lSettingsFileIn(const QStringList& arguments);

    // --serial: a target, and the history's filter.
    static QCommandLineOption lSerialOption();
    // --yes, the answer to the start question.
    static QCommandLineOption lYesOption();
    // --preset and --set; the verb named in the message needs the preset.
    static QList<QCommandLineOption> lPresetOptions();
    static bool lTakePreset(const QCommandLineParser& parser, const QString& verb, CliOptions* options, QString* error);
    // --time-server and --no-time.
    static QList<QCommandLineOption> lTimeOptions();
    static bool lTakeTime(const QCommandLineParser& parser, CliOptions* options, QString* error);
};

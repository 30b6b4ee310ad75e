#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

class CliRun;
class QCommandLineParser;
struct CliOptions;

// One command of velmora-cli ("write", "history"...): its name and its line
// in --help, what it works on and so which targets it takes, its own options
// and their checks, and its run. The verbs are listed once, in CliVerbs: the
// parser finds a verb there by its name, --help lists them from there, and
// the program runs the verb it found, so that a new verb is its own class
// and one line in that table.
//
// A verb keeps no state: the one instance of each serves every run, from any
// thread. Its texts are translated when asked for, in the language of the run.
class CliVerb
{
public:
    // What the verb works on, and so the targets and the options it takes
    // besides its own.
    enum class Targets
    {
        // The station's configuration records: no logger, so neither
        // --verbose nor --slow.
        None,
        // The loggers attached, looked at: --port (repeatable) and --all;
        // without either, every logger attached, and none is no error.
        Ports,
        // Loggers worked on: --port (repeatable), --serial or --all, and
        // --password-file; without a target, the only logger attached.
        Loggers,
    };

    virtual ~CliVerb() = default;

    virtual QString lName() const = 0;
    // Its line in --help.
    virtual QString lSummary() const = 0;
    virtual Targets lTargets() const = 0;
    bool lTalksToLoggers() const { return lTargets() != Targets::None; }
    // --format csv besides text and json.
    virtual bool lTakesCsv() const { return false; }
    // It draws with the graphics library (fonts, the PDF writer), so the
    // program makes a graphical application for it, on the offscreen platform.
    virtual bool lNeedsGraphics() const { return false; }
    // Its own options, in the order --help lists them, after the options
    // every verb takes and those of its targets.
    virtual QList<QCommandLineOption> lOptions() const = 0;
    // Takes the values of its own options into *options, which holds the
    // format and the targets already; false with the reason for a usage error.
    virtual bool lTakeOptions(const QCommandLineParser& parser, CliOptions* options, QString* error) const = 0;
    // Does what it was asked; the exit status (CliExit).
    virtual int lRun(const CliOptions& options, CliRun& run) const = 0;
};

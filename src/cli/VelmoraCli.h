#pragma once

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "device/VelmoraInterface.h"
#include "session/LoggerSession.h"
#include "session/ReferenceSnapshot.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class CliOutput;
class CliTerminal;
class QIODevice;
class ToolContext;
struct JobPlan;
struct LoggerWork;
struct PresetRecord;
struct TimeZoneEntry;

// Where velmora-cli meets the outside world. The program gives the system's
// serial ports, its own standard output, error output and terminal and the
// real environment; tests and the benchmark run it in-process with their own.
struct CliEnvironment
{
    VelmoraInterface::PortLister portLister; // empty: the system's serial ports
    QIODevice* out = nullptr; // null: the standard output
    QIODevice* err = nullptr; // null: the error output
    CliTerminal* terminal = nullptr; // null: nothing is asked, progress comes as plain lines
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString settingsFile = QStringLiteral("vlconf"); // in the working directory
    QStringList serverEntries; // empty: the built-in time servers
    quint16 ntpPort = 123;
    bool catchesSignals = true; // Ctrl+C and SIGTERM stop the loggers between commands
    int timeQueryTimeoutMs = 12000;
    int replyWindowForTestsMs = 0; // every logger's link (VelmoraInterface::lSetReplyWindowForTests); 0: the mode's
};

// velmora-cli: the loggers from the command line, on the same session layer
// as the window. lRun() takes the arguments as the program got them and
// returns its exit status (CliExit).
class VelmoraCli
{
    Q_DECLARE_TR_FUNCTIONS(VelmoraCli)

public:
    explicit VelmoraCli(const CliEnvironment& environment);

    int lRun(const QStringList& arguments);

private:
    class VerbRun;

    // Runs the verb the options name.
    int run(const CliOptions& options, ToolContext& context, CliOutput& output);
    int loggerCommand(const CliOptions& options, const LoggerWork& work, ToolContext& context, CliOutput& output);
    int recordsCommand(const CliRun::RecordsStep& step, ToolContext& context, CliOutput& output);
    bool preparePreset(const CliOptions& options, const LoggerWork& work, ToolContext& context, CliOutput& output,
        PresetRecord* preset, std::optional<TimeZoneEntry>* zone);
    // The loggers to work on, with their labels; false with the exit status.
    bool targets(const CliOptions& options, const SerialPortDescriptorList& listed, CliOutput& output,
        QVector<LoggerSession::ConnectTarget>* found, QStringList* labels, int* exitCode);
    ReferenceSnapshot reference(
        const CliOptions& options, const LoggerWork& work, ToolContext& context, CliOutput& output);

    CliEnvironment environment;
};

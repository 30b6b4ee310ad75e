/*
 * Carries one command from its arguments to its exit status. lRun sets up the streams, the
 * settings and the message handler, parses the options and gives the verb a VerbRun, through which
 * the verb calls back into loggerCommand or recordsCommand. loggerCommand settles the password
 * source, the preset, the targets and the reference time before it builds a JobPlan for each
 * logger, so a bad preset or an ambiguous target ends the run before the batch starts. BatchRun
 * then carries out the plans.
 */
#include "cli/VelmoraCli.h"

#include "cli/BatchRun.h"
#include "cli/CliExit.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliTerminal.h"
#include "cli/CliVerb.h"
#include "cli/InterruptSignal.h"
#include "cli/JobPlan.h"
#include "cli/LoggerWork.h"
#include "cli/PasswordSource.h"
#include "cli/PresetInput.h"
#include "cli/RecordKeeper.h"
#include "common/LogText.h"
#include "records/RecordBook.h"
#include "records/StationRecords.h"
#include "session/ToolContext.h"
#include "storage/PresetStorage.h"
#include "time/TimeManager.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
const QString DefaultZoneName = QStringLiteral("GMT");

// File-wide because a Qt message handler is a plain function and gets no context of its own to
// carry the choice.
bool verboseLog = false;

// The device link and the time service log every exchange: for whoever looks
// into a problem, so only with --verbose, on the error output, as they stand
// (their lines already escape what came from outside).
void diagnostics(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message is printed even without --verbose: Qt ends the process after it, and this
    // line is the only word on why.
    if (!verboseLog && type != QtFatalMsg)
        return;
    std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// The diagnostics' handler for the run, and the one before it back afterwards.
class DiagnosticsScope
{
public:
    explicit DiagnosticsScope(bool verbose)
        : previous(qInstallMessageHandler(diagnostics))
    {
        verboseLog = verbose;
    }
    // Scopes must end in the reverse order of their start. In lRun the inner one puts this same
    // handler back, and the outer one the handler from before the run.
    ~DiagnosticsScope() { qInstallMessageHandler(previous); }
    DiagnosticsScope(const DiagnosticsScope&) = delete;
    DiagnosticsScope& operator=(const DiagnosticsScope&) = delete;

private:
    QtMessageHandler previous;
};

// The device a path leads to: a character device by its number, so that
// /dev/serial/by-id/..., a symbolic link and the node itself are one logger;
// anything else by the path its links resolve to. A path that leads nowhere
// stays as given, for the connection to say so.
QString deviceOf(const QString& path)
{
    struct stat info
    {
    };
    // stat follows links, so a link to a node with major 188 and minor 0 gives "device 188:0",
    // just as the node itself does.
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode))
        return QStringLiteral("device %1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    // The canonical path is empty for a file that does not exist, hence the fallback to the path
    // as given.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}
}

// A verb's run on this program's settings and output.
class VelmoraCli::VerbRun : public CliRun
{
public:
    VerbRun(VelmoraCli& runningCli, ToolContext& toolContext, CliOutput& cliOutput)
        : cli(runningCli)
        , context(toolContext)
        , output(cliOutput)
    {
    }

    int lOnLoggers(const CliOptions& options, const LoggerWork& work) override
    {
        return cli.loggerCommand(options, work, context, output);
    }

    int lOnRecords(const RecordsStep& step) override { return cli.recordsCommand(step, context, output); }

private:
    // References to objects that live in lRun, so a VerbRun is good only for the duration of the
    // verb's call.
    VelmoraCli& cli;
    ToolContext& context;
    CliOutput& output;
};

VelmoraCli::VelmoraCli(const CliEnvironment& cliEnvironment)
    : environment(cliEnvironment)
{
}

int VelmoraCli::lRun(const QStringList& arguments)
{
    // Declared at the top because out and err may point to them until lRun returns. Each is opened
    // only when the environment brings no device of its own.
    QFile standardOut;
    QFile standardErr;
    QIODevice* out = environment.out;
    QIODevice* err = environment.err;
    if (!out) {
        standardOut.open(stdout, QIODevice::WriteOnly);
        out = &standardOut;
    }
    if (!err) {
        standardErr.open(stderr, QIODevice::WriteOnly);
        err = &standardErr;
    }
    // Keeps the loading of the settings and the parsing quiet. The second scope further down takes
    // over once the options say whether --verbose was given.
    DiagnosticsScope quiet(false);
    // Looked up ahead of the full parse, because the settings must be open and the language chosen
    // from them before a parse error is put into words.
    const QString givenSettings = CliOptions::lSettingsFileIn(arguments);
    if (!givenSettings.isEmpty())
        environment.settingsFile = givenSettings;

    ToolContext::Seams seams;
    seams.portLister = environment.portLister;
    seams.serverEntries = environment.serverEntries;
    seams.ntpPort = environment.ntpPort;
    seams.versionFileUrl = ToolContext::lRefusingLoopbackUrl();
    ToolContext context(environment.settingsFile, seams);
    const CliLanguage language(context.lSettings().lStore());

    CliOptions options;
    QString error;
    if (!CliOptions::lParse(arguments, &options, &error)) {
        // After a failed parse the options cannot tell the format, so the error goes out as plain
        // text through an output of its own, without the terminal.
        CliOutput(*out, *err, CliOptions::Format::Text, nullptr)
            .lError(error + QLatin1Char('\n') + tr("\"velmora-cli --help\" lists the commands and their options."));
        return CliExit::Usage;
    }
    CliOutput output(*out, *err, options.format, environment.terminal);
    if (options.help) {
        output.lPrint(options.helpText.trimmed());
        return CliExit::Success;
    }
    if (options.version) {
        output.lPrint(QStringLiteral("velmora-cli ") + RecordBook::lToolVersion());
        return CliExit::Success;
    }
    DiagnosticsScope diagnostics(options.verbose);
    // A missing settings file is normal and passes without a word; only one that exists and did
    // not load is worth a warning.
    if (!context.lSettings().lIsLoaded() && QFileInfo::exists(environment.settingsFile))
        output.lWarning(tr("The settings cannot be read (%1); the defaults apply.").arg(context.lLoadProblem()));
    const int exitCode = run(options, context, output);
    // Asked after the verb has finished, so a broken output does not cut the loggers' work short.
    // The result is merged with the verb's own status, so neither hides the other.
    if (output.lOutputFailed()) {
        output.lError(tr("The output cannot be written."));
        return CliExit::lWorst(exitCode, CliExit::DeviceFailure);
    }
    return exitCode;
}

int VelmoraCli::run(const CliOptions& options, ToolContext& context, CliOutput& output)
{
    VerbRun run(*this, context, output);
    return options.verb->lRun(options, run);
}

int VelmoraCli::recordsCommand(const CliRun::RecordsStep& step, ToolContext& context, CliOutput& output)
{
    QString error;
    // The book belongs to this call: the step gets a reference that must not be kept after it
    // returns.
    const std::unique_ptr<RecordBook> book
        = StationRecords::lOpen(context.lSettings().lStore(), environment.settingsFile, &error);
    if (!book) {
        output.lError(tr("The configuration records cannot be opened: %1").arg(LogText::escaped(error)));
        return CliExit::DeviceFailure;
    }
    return step(*book, context.lSettings(), output);
}

// Builds the preset in layers: the file, then the --set values, then the check. Returns false
// after printing the error, which loggerCommand turns into a usage status. The zone is left empty
// when the preset names none.
bool VelmoraCli::preparePreset(const CliOptions& options, const LoggerWork& work, ToolContext& context,
    CliOutput& output, PresetRecord* preset, std::optional<TimeZoneEntry>* zone)
{
    PresetStorage store;
    QString error;
    QString warning;
    if (!PresetInput::lLoad(options.presetFile, &store, &error, &warning)) {
        output.lError(error);
        return false;
    }
    if (!warning.isEmpty())
        output.lWarning(warning);
    // Applied in the order given and before lCheck, so the check judges the preset as it will be
    // used, not as the file has it. The first setting refused ends the run.
    for (const QString& setting : options.settings) {
        if (!PresetInput::lApplySetting(setting, &store, &error)) {
            output.lError(error);
            return false;
        }
    }
    *preset = PresetFormat::lFromStore(store);
    if (!PresetInput::lCheck(*preset, &error)) {
        output.lError(error);
        return false;
    }
    if (!preset->zoneName.isEmpty()) {
        const TimeZoneEntry entry = context.lTimeManager()->lTimeZoneByName(preset->zoneName);
        // A status of -1 marks a name that was not found. It is refused here, before a logger is
        // chosen.
        if (entry.status == -1) {
            output.lError(
                tr("The preset's time zone \"%1\" is none the tool knows.").arg(LogText::escaped(preset->zoneName)));
            return false;
        }
        *zone = entry;
    }
    // The notices concern text about to be written, so a run that merely compares does not show
    // them.
    if (work.preset == LoggerWork::Preset::Written) {
        for (const QString& notice : PresetInput::lTextNotices(*preset))
            output.lNote(notice);
    }
    return true;
}

// Turns the options into connection targets and gives each a label at the same index. Both lists
// must come in empty, since the note on a repeated device looks up its label by position. The exit
// code is set only where false is returned.
bool VelmoraCli::targets(const CliOptions& options, const SerialPortDescriptorList& listed, CliOutput& output,
    QVector<LoggerSession::ConnectTarget>* found, QStringList* labels, int* exitCode)
{
    QStringList loggerPorts;
    for (const SerialPortDescriptor& port : listed) {
        if (VelmoraInterface::lMatchesLogger(port))
            loggerPorts.append(port.portName);
    }
    // --all with --port: every logger attached, and the ports named besides (a pseudo-terminal no lister finds).
    const bool everyAttached = options.verb->lTargets() == CliVerb::Targets::Ports;
    QStringList ports = options.ports;
    // With loggers on A and B, --all --port C gives A, B and C, while --port C alone gives just C.
    // A verb that targets ports and is given none takes the attached loggers, and an empty list is
    // then no error.
    if (options.all || (everyAttached && options.ports.isEmpty()))
        ports = loggerPorts + options.ports;
    // A serial number names the logger without a port, so the ports gathered above play no part
    // and the check for repeated devices is not needed.
    if (!options.serial.isEmpty()) {
        found->append(LoggerSession::ConnectTarget::lSerial(options.serial));
        labels->append(tr("serial %1").arg(options.serial));
        return true;
    }
    if (ports.isEmpty() && !everyAttached) {
        // Reached when no port was named. No logger attached is a device failure, several without
        // --all is a usage error, and exactly one is taken without being named.
        if (options.all || loggerPorts.isEmpty()) {
            output.lError(tr("No logger is attached."));
            *exitCode = CliExit::DeviceFailure;
            return false;
        }
        if (loggerPorts.size() > 1) {
            QStringList escaped;
            for (const QString& port : loggerPorts)
                escaped.append(LogText::escaped(port));
            output.lError(tr("Several loggers are attached (%1): name one with --port or --serial, or give --all.")
                              .arg(escaped.join(QStringLiteral(", "))));
            *exitCode = CliExit::Usage;
            return false;
        }
        ports = loggerPorts;
    }
    // One logger, one session: two threads writing one logger at once would
    // leave it with a mix of both, and the second would fail on a port held.
    QStringList devices;
    for (const QString& port : ports) {
        const QString device = deviceOf(port);
        // devices, found and labels grow together, so the index found here also fits labels. If
        // /dev/ttyUSB0 comes first and a link to it second, both give the same device text, first
        // is 0 and the note names /dev/ttyUSB0.
        const int first = devices.indexOf(device);
        if (first >= 0) {
            output.lNote(tr("%1 is the logger %2 again: it is worked on once.")
                             .arg(LogText::escaped(port), LogText::escaped(labels->at(first))));
            continue;
        }
        devices.append(device);
        found->append(LoggerSession::ConnectTarget::lPort(port));
        labels->append(port);
    }
    return true;
}

// Settles the one time that the whole run shares. It may wait for a network answer, and a failure
// is not an error: the run goes on with this computer's clock after a warning.
ReferenceSnapshot VelmoraCli::reference(
    const CliOptions& options, const LoggerWork& work, ToolContext& context, CliOutput& output)
{
    ReferenceTime& time = context.lReferenceTime();
    // The records name the time by its source; a run that keeps none takes this computer's clock.
    if (!work.keepsRecords || options.noTime) {
        time.lUseComputerClock();
        return time.lSnapshot();
    }
    QString source;
    // A server named on the command line goes before the one in the settings, which are then not
    // consulted for the query.
    if (!options.timeServer.isEmpty()) {
        time.lQueryHost(options.timeServer);
        source = options.timeServer;
    } else {
        const ReferenceTime::Query query = context.lApplySettings();
        // No query was started, so there is nothing to wait for and the snapshot is taken at once.
        if (query == ReferenceTime::Query::None)
            return time.lSnapshot();
        source = query == ReferenceTime::Query::Pool
            ? tr("the time server pool")
            : ReferenceTime::lSelectedHost(context.lSettings().lTimeServer(), context.lServerEntries());
    }
    output.lNote(tr("Fetching the time from %1...").arg(LogText::escaped(source)));
    // Blocks for at most the environment's timeout, 12000 ms unless it is changed. Servers that
    // disagree get a warning of their own, because there an answer did come.
    if (!time.lWaitForOutcome(environment.timeQueryTimeoutMs)) {
        const TimeManager& manager = time.lManager();
        if (manager.lFailure() == TimeManager::Failure::ServersDisagree)
            output.lWarning(tr("%1 (%2): the loggers' clocks and time zones are not set, and the records use this "
                               "computer's clock.")
                                .arg(manager.lFailureReason(), LogText::escaped(source)));
        else
            output.lWarning(tr("No answer from %1: the loggers' clocks and time zones are not set, and the records "
                               "use this computer's clock.")
                                .arg(LogText::escaped(source)));
        time.lUseComputerClock();
    }
    return time.lSnapshot();
}

int VelmoraCli::loggerCommand(
    const CliOptions& options, const LoggerWork& work, ToolContext& context, CliOutput& output)
{
    const ToolSettings& settings = context.lSettings();
    CliTerminal* terminal = environment.terminal;
    // Comes before the password file, the preset and the ports are touched, so a run that could
    // never get its confirmation stops at once.
    if (work.starts && !options.yes && !(terminal && terminal->lCanAsk())) {
        output.lError(tr("Starting cannot be undone, so it is asked first, and there is no terminal to ask: give "
                         "--yes to start without asking."));
        return CliExit::Usage;
    }

    PasswordSource passwords;
    // The password file goes before the environment variable, and an empty variable counts as not
    // set. With neither, the question set further down is the last resort.
    if (!options.passwordFile.isEmpty()) {
        QString password;
        QString error;
        QString warning;
        if (!PasswordSource::lReadFile(options.passwordFile, &password, &error, &warning)) {
            output.lError(error);
            return CliExit::Usage;
        }
        if (!warning.isEmpty())
            output.lWarning(warning);
        passwords.lSetGiven(password);
    } else if (!environment.environment.value(QLatin1String(PasswordSource::EnvironmentVariable)).isEmpty()) {
        passwords.lSetGiven(environment.environment.value(QLatin1String(PasswordSource::EnvironmentVariable)));
    }

    PresetRecord preset;
    std::optional<TimeZoneEntry> zone;
    const bool usesPreset = work.preset != LoggerWork::Preset::None;
    if (usesPreset && !preparePreset(options, work, context, output, &preset, &zone))
        return CliExit::Usage;

    // Listed once: the choice of targets and every plan work from this same list, even if a logger
    // is plugged in meanwhile.
    const SerialPortDescriptorList listed
        = environment.portLister ? environment.portLister() : VelmoraInterface::lSystemPorts();
    QVector<LoggerSession::ConnectTarget> found;
    QStringList labels;
    int exitCode = CliExit::Success;
    if (!targets(options, listed, output, &found, &labels, &exitCode))
        return exitCode;

    std::unique_ptr<InterruptSignal> interrupt;
    if (environment.catchesSignals) {
        interrupt = std::make_unique<InterruptSignal>();
        // Lets a signal end a question that is waiting for input; without it readLine would sit in
        // its poll until a line came.
        if (terminal)
            terminal->lSetInterruptDescriptor(interrupt->lDescriptor());
    }
    RecordKeeper records;
    if (work.keepsRecords) {
        QString error;
        if (!records.lOpen(settings.lStore(), environment.settingsFile, &error))
            output.lWarning(tr("The configuration records cannot be kept: %1. The loggers are configured all the "
                               "same.")
                                .arg(LogText::escaped(error)));
    }
    const ReferenceSnapshot snapshot = reference(options, work, context, output);
    const bool writesPreset = work.preset == LoggerWork::Preset::Written;
    // A clock is sent only when a preset is written and the time came from a server. A comparison,
    // or a write on this computer's clock, leaves the loggers' clocks alone.
    const bool sendClock = writesPreset && snapshot.source.fromServer;
    // The zone goes with the clock, so the user is told when it is dropped. A preset on GMT passes
    // without the warning; any other zone name brings it.
    if (writesPreset && !sendClock && zone && zone->name != DefaultZoneName)
        output.lWarning(tr("The preset's time zone %1 is not written, as the clocks are not set.").arg(zone->name));

    QVector<JobPlan> plans;
    for (int i = 0; i < found.size(); ++i) {
        JobPlan plan;
        // The same position as in labels, which goes to the batch beside the plans. Skipping a
        // target in this loop would shift the two against each other.
        plan.index = i;
        plan.step = work.step;
        plan.target = found.at(i);
        plan.listed = listed;
        // --slow can only switch the fast mode off; it takes the setting to switch it on.
        plan.fastMode = settings.lIsFastEnabled() && !options.slow;
        plan.replyWindowForTestsMs = environment.replyWindowForTestsMs;
        // A start follows only a write proven by reading it back.
        plan.verifyWrites = options.start || (!options.noVerify && settings.lVerifiesWrites());
        plan.startAfterWrite = options.start;
        plan.startConfirmed = options.yes;
        plan.forceHalfWritten = options.force;
        plan.reference = snapshot;
        plan.sendClock = sendClock;
        if (usesPreset)
            plan.preset = preset;
        plan.zone = zone;
        plan.zones = context.lTimeManager()->lTimeZones();
        plans.append(plan);
    }

    BatchRun batch(output, passwords, work.keepsRecords ? &records : nullptr, terminal, interrupt.get());
    // Set only now because the question runs through the batch, which needs passwords for its own
    // construction. The lambda holds a reference to the batch, so it must not be called once this
    // function has returned.
    if (!passwords.lHasSource() && terminal && terminal->lCanAsk())
        passwords.lSetQuestion(
            [&batch](const SessionQuestions::UnlockRequest& request) { return batch.lAskPassword(request); });
    exitCode = batch.lRun(options.verb->lName(), work, plans, labels);
    // Trouble left over from the records is reported as a warning and does not alter the exit
    // status of the loggers' work.
    const QString left = records.lFinish();
    if (!left.isEmpty())
        output.lWarning(LogText::escaped(left));
    // The terminal outlives the interrupt object, which goes away on return. With -1, readLine
    // watches standard input alone instead of a descriptor that is closed or reused.
    if (terminal)
        terminal->lSetInterruptDescriptor(-1);
    return exitCode;
}

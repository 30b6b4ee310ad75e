/*
 * Gives command-line tests simulated loggers, a temporary directory with settings and presets, and
 * two ways to run the tool: inside the test process, with buffers for its output, or as a program
 * of its own. The simulators live on a separate thread, so they can answer while a run blocks the
 * calling thread. Setup failures do not stop anything; they are gathered in one flag, which stays
 * false once a step has failed.
 */
#include "CliFixture.h"

#include "cli/VelmoraCli.h"
#include "storage/PresetStorage.h"

#include <QBuffer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

namespace {
constexpr int ProgramTimeoutMs = 120000;

// The base of each preset; lWritePreset works on a copy, so changes for one test do not reach the
// next.
const QMap<QString, QString> DeskPreset { { "mintemp", "2" }, { "maxtemp", "8" }, { "samplet", "900" },
    { "startdl", "300" }, { "sender", "ACME Pharma" }, { "recipient", "City Hospital" }, { "info", "Keep cool" },
    { "type", "Air" }, { "buttonlock", "1" } };
}

QList<QJsonObject> CliResult::lJson() const
{
    QList<QJsonObject> objects;
    // One object per line. A line that is not a JSON object gives an empty object and is not
    // dropped, so the count matches the non-empty lines.
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        objects.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return objects;
}

QList<QJsonObject> CliResult::lJson(const QString& type) const
{
    QList<QJsonObject> objects;
    for (const QJsonObject& object : lJson()) {
        if (object.value(QStringLiteral("type")).toString() == type)
            objects.append(object);
    }
    return objects;
}

CliFixture::CliFixture()
{
    // Set first, because saving the settings combines its result with this flag.
    ready = dir.isValid();
    lSetSettings({ { "disabletime", "1" } });
    simulatorThread.start();
}

CliFixture::~CliFixture()
{
    // Back to this thread, where they are destroyed.
    QThread* here = QThread::currentThread();
    // An object can be moved only from the thread it lives on, so each move runs there while the
    // call waits. The thread's event loop must still be running, hence quit comes after.
    for (const auto& logger : loggers) {
        QMetaObject::invokeMethod(
            logger.get(), [&logger, here] { logger->moveToThread(here); }, Qt::BlockingQueuedConnection);
    }
    simulatorThread.quit();
    simulatorThread.wait();
}

LoggerSimulator& CliFixture::lAddLogger(const LoggerTweak& tweak)
{
    auto simulator = std::make_unique<LoggerSimulator>();
    // Two digits with a leading zero: the first logger ends in "01". The tweak runs later and may
    // replace the number.
    simulator->lModel().serialNumber = QStringLiteral("VM20260001%1").arg(loggers.size() + 1, 2, 10, QLatin1Char('0'));
    if (tweak)
        tweak(simulator->lModel(), simulator->lFaults());
    ready = ready && simulator->lOpen();
    simulator->moveToThread(&simulatorThread);
    loggers.push_back(std::move(simulator));
    // The reference stays good when more loggers are added, since the list holds pointers and the
    // simulators themselves do not move.
    return *loggers.back();
}

void CliFixture::lSetSettings(const QMap<QString, QString>& entries)
{
    PresetStorage store;
    // Loads what is there first, so entries from earlier calls are kept.
    store.lLoad(lPath(QStringLiteral("vlconf")));
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        store.lSetValue(entry.key(), entry.value());
    // The save stands before the &&, so it runs even when an earlier step has failed.
    ready = store.lSave(lPath(QStringLiteral("vlconf"))) && ready;
}

QString CliFixture::lWritePreset(const QString& name, const QMap<QString, QString>& changes)
{
    PresetStorage store;
    QMap<QString, QString> entries = DeskPreset;
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        entries.insert(change.key(), change.value());
    store.lSetEntries(entries);
    const QString path = lPath(name);
    ready = store.lSave(path) && ready;
    return path;
}

QStringList CliFixture::lPortArguments() const
{
    QStringList arguments;
    for (const auto& logger : loggers)
        arguments << QStringLiteral("--port") << logger->lSlavePath();
    return arguments;
}

SerialPortDescriptorList CliFixture::lListed() const
{
    SerialPortDescriptorList listed = extraPorts;
    for (const auto& logger : loggers) {
        if (!logger->lIsVanished())
            listed.append(logger->lPortDescriptor());
    }
    return listed;
}

CliResult CliFixture::lRun(const QStringList& arguments, CliTerminal* terminal, const QProcessEnvironment& environment)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliEnvironment cli;
    // Taken on this thread, where the simulators live; the run asks it once.
    const SerialPortDescriptorList listed = lListed();
    // Captured by value, so the run does not touch the simulators.
    cli.portLister = [listed] { return listed; };
    cli.out = &out;
    cli.err = &err;
    cli.terminal = terminal;
    cli.environment = environment;
    cli.settingsFile = lPath(QStringLiteral("vlconf"));
    cli.catchesSignals = false;
    cli.ntpPort = ntpPort;
    cli.serverEntries = serverEntries;
    // A loopback server answers at once; silence need not be waited for long.
    cli.timeQueryTimeoutMs = 3000;
    cli.replyWindowForTestsMs = replyWindowMs;
    CliResult result;
    // The first entry stands in for the program's name, as in argv.
    result.exitCode = VelmoraCli(cli).lRun(QStringList { QStringLiteral("velmora-cli") } + arguments);
    result.out = QString::fromUtf8(out.data());
    result.err = QString::fromUtf8(err.data());
    return result;
}

CliResult CliFixture::lRunProgram(
    const QStringList& arguments, const QProcessEnvironment& environment, const std::function<void(QProcess&)>& started)
{
    return run(QStringLiteral(VELMORA_CLI), arguments, environment, started);
}

CliResult CliFixture::lRunRedirected(const QStringList& arguments, const QString& redirect)
{
    // After -c and the script, bash takes the next argument as $0 and the rest as "$@", so
    // arguments need no quoting. With pipefail a failing tool is not hidden by a later command in
    // the pipe.
    const QString script = QStringLiteral("set -o pipefail; \"$0\" \"$@\" ") + redirect;
    return run(QStringLiteral("bash"),
        QStringList { QStringLiteral("-c"), script, QStringLiteral(VELMORA_CLI) } + arguments, {}, {});
}

CliResult CliFixture::run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
    const std::function<void(QProcess&)>& started)
{
    QProcess process;
    // The test's own environment (the sanitizers' options among it), without
    // a password the caller did not give, and with the caller's additions.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("VELMORA_PASSWORD"));
    for (const QString& name : environment.keys())
        env.insert(name, environment.value(name));
    // Set after the caller's additions, so these two win over them.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("HOME"), dir.path());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    // An event loop rather than a blocking wait, so objects on this thread still get their events
    // while the program runs.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    CliResult result;
    if (!process.waitForStarted())
        return result;
    if (started)
        started(process);
    deadline.start(ProgramTimeoutMs);
    // If the program ended during the callback, its signal has already passed, and entering the
    // loop would last until the deadline.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash has no meaningful exit code and is given as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

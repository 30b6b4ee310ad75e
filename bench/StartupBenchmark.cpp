#include "Benchmark.h"
#include "SilentNameServer.h"

#include "storage/PresetStorage.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtNumeric>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
constexpr int WarmUpRuns = 1;
constexpr int MeasuredRuns = 9;
// A translated start loads the most: the tool's translation and Qt's own.
const QString Language = QStringLiteral("de_de");
const QString TranslationBaseName = QStringLiteral("velmara-config-gui_de");

struct StartupRun
{
    double ms = -1.0;
    double peakRssMb = -1.0;
};

qint64 steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A working directory as a German user's: the configuration names the
// language and the translation lies beside it.
bool prepare(const QTemporaryDir& workDir)
{
    PresetStorage config;
    config.lSetValue(QStringLiteral("language"), Language);
    const QString translation = TranslationBaseName + QStringLiteral(".qm");
    return config.lSave(workDir.filePath(QStringLiteral("vlconf")))
        && QFile::copy(QStringLiteral(VELMORA_RUN_DIR "/") + translation, workDir.filePath(translation));
}

// Starts the real program in that working directory with the probe plugin,
// which prints the steady clock and the peak resident memory at the first show
// of the main window and ends the program.
StartupRun startOnce(const QString& program = QStringLiteral(VELMORA_PROGRAM))
{
    QTemporaryDir workDir;
    if (!prepare(workDir))
        return StartupRun();
    QProcess process;
    process.setWorkingDirectory(workDir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VELMORA_PROBE_PLUGIN_PATH));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);

    const qint64 startedNs = steadyNowNs();
    process.start(program, { QStringLiteral("-plugin"), QStringLiteral("velmoraprobe:report") });
    StartupRun run;
    if (!process.waitForFinished(30000))
        return run;
    const QStringList lines = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("shown_at_ns ")))
            run.ms = (line.mid(12).toLongLong() - startedNs) / 1e6;
        else if (line.startsWith(QLatin1String("peak_rss_kb ")))
            run.peakRssMb = line.mid(12).toDouble() / 1024.0;
    }
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both figures come from the same runs, made once.
const std::vector<StartupRun>& startupRuns()
{
    static const std::vector<StartupRun> runs = [] {
        for (int i = 0; i < WarmUpRuns; ++i)
            startOnce();
        std::vector<StartupRun> measured;
        for (int i = 0; i < MeasuredRuns; ++i)
            measured.push_back(startOnce());
        return measured;
    }();
    return runs;
}
}

double startupMs()
{
    std::vector<double> values;
    for (const StartupRun& run : startupRuns())
        values.push_back(run.ms);
    return median(values);
}

double startupRssMb()
{
    std::vector<double> values;
    for (const StartupRun& run : startupRuns())
        values.push_back(run.peakRssMb);
    return median(values);
}

namespace {
// One close of the window on a private network whose name server never
// answers (a namespace of its own, as root): milliseconds from the probe's
// close to the process gone; negative when it cannot be made or it failed.
double silentNameServerExitOnce()
{
    QTemporaryDir workDir;
    PresetStorage config;
    config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("0"));
    if (!SilentNameServer::lIsAvailable() || !config.lSave(workDir.filePath(QStringLiteral("vlconf"))))
        return -1.0;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VELMORA_PROBE_PLUGIN_PATH));
    process.setProcessEnvironment(environment);
    if (!SilentNameServer::lStart(process, workDir.path(), QStringLiteral(VELMORA_PROGRAM),
            { QStringLiteral("-plugin"), QStringLiteral("velmoraprobe:close") }))
        return -1.0;
    QByteArray output;
    while (!output.contains("closing") && process.waitForReadyRead(30000))
        output += process.readAllStandardOutput();
    if (!output.contains("closing"))
        return -1.0;
    const qint64 closedNs = steadyNowNs();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1.0;
    return (steadyNowNs() - closedNs) / 1e6;
}
}

double exitWithSilentDnsMs()
{
    std::vector<double> values;
    for (int i = 0; i < 5; ++i) {
        const double ms = silentNameServerExitOnce();
        if (ms < 0)
            return qQNaN();
        values.push_back(ms);
    }
    return median(values);
}

namespace {
constexpr int Pairs = 15;

// The tool and its bare form started in turns, so that both meet the same
// machine; their medians.
struct Paired
{
    double toolMs = -1.0;
    double formMs = -1.0;
    double toolRssMb = -1.0;
    double formRssMb = -1.0;
};

const Paired& pairedRuns()
{
    static const Paired paired = [] {
        startOnce();
        startOnce(QStringLiteral(VELMORA_BARE_FORM));
        std::vector<double> toolMs, formMs, toolRss, formRss;
        for (int i = 0; i < Pairs; ++i) {
            const StartupRun tool = startOnce();
            const StartupRun form = startOnce(QStringLiteral(VELMORA_BARE_FORM));
            toolMs.push_back(tool.ms);
            formMs.push_back(form.ms);
            toolRss.push_back(tool.peakRssMb);
            formRss.push_back(form.peakRssMb);
        }
        return Paired { median(toolMs), median(formMs), median(toolRss), median(formRss) };
    }();
    return paired;
}

double ratio(double tool, double form)
{
    return tool > 0 && form > 0 ? tool / form : qQNaN();
}
}

double startupVsBareForm()
{
    return ratio(pairedRuns().toolMs, pairedRuns().formMs);
}

double startupRssVsBareForm()
{
    return ratio(pairedRuns().toolRssMb, pairedRuns().formRssMb);
}

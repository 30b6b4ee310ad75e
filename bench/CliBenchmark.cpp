/*
 * Times velmora-cli's write command run inside this process against simulated loggers that live in
 * a child process. A fixture starts the loggers, saves a preset and a settings file in a scratch
 * folder and opens a loopback time server; each run then gives a wall time, a CPU time and a count
 * of commands. These are reduced to three figures by medians, first with one logger and then with
 * eight, and kept for the life of the process. A run that fails keeps nan for its times.
 */
#include "BenchWait.h"
#include "Benchmark.h"

#include "SntpResponder.h"
#include "cli/VelmoraCli.h"
#include "device/VelmoraInterface.h"
#include "storage/PresetStorage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {
constexpr int MeasuredRuns = 3;
constexpr int BatchSize = 8;
constexpr int StartTimeoutMs = 10000;
// Opening the port and the read's first query each wait one reply window
// with nothing sent.
constexpr int SettleWindows = 2;

const QMap<QString, QString> DeskPreset { { "mintemp", "2" }, { "maxtemp", "8" }, { "samplet", "900" },
    { "startdl", "300" }, { "sender", "ACME Pharma" }, { "recipient", "City Hospital" }, { "info", "Keep cool" },
    { "type", "Air" }, { "buttonlock", "1" } };

// CPU time of the whole process, all threads together. Only the difference of two readings means
// anything here.
double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Sorts its own copy, so the caller's order stays. With three runs it returns the second smallest;
// with no values it returns nan.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? qQNaN() : values.at(values.size() / 2);
}

// The times start as nan, so a run that is returned early cannot pass for a fast one.
struct Run
{
    double wallMs = qQNaN();
    double cpuSeconds = qQNaN();
    int commands = 0; // received by all the loggers together
};

// A tray of simulated loggers in a process of their own, so that this
// process's CPU time is velmora-cli's alone; each command they receive is
// counted from their log.
class Tray
{
public:
    explicit Tray(int loggers)
        : count(loggers)
    {
        simulators.setProcessChannelMode(QProcess::SeparateChannels);
        // Connected before the start, so that the first port paths printed are read as well.
        QObject::connect(&simulators, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        simulators.start(QStringLiteral(VELMORA_SIM),
            { QStringLiteral("--count"), QString::number(count), QStringLiteral("--log") });
        QElapsedTimer started;
        started.start();
        // Ends on the last expected path, on the time limit, or as soon as the simulator process
        // is gone; only the first of these makes the tray ready.
        while (ports.size() < count && started.elapsed() < StartTimeoutMs && simulators.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ready = ports.size() == count;
    }

    ~Tray()
    {
        // The child is asked to end and waited for here, while the members that readLines() fills
        // still exist.
        simulators.terminate();
        simulators.waitForFinished(StartTimeoutMs);
    }

    bool lIsReady() const { return ready; }
    int lCommands() const { return commands; }

    SerialPortDescriptorList lListed() const
    {
        SerialPortDescriptorList listed;
        for (const QString& path : ports) {
            SerialPortDescriptor port;
            port.portName = path;
            port.manufacturer = QStringLiteral("Norvale");
            port.description = QStringLiteral("Velmora USB");
            port.hasVendorIdentifier = port.hasProductIdentifier = true;
            port.vendorIdentifier = 0x03EB;
            port.productIdentifier = 0x8015;
            listed.append(port);
        }
        return listed;
    }

    // What the simulators have still to print arrives before it is counted.
    void lSettle() { BenchWait::lFor(200); }

private:
    // Takes complete lines only; a half-received one stays in the process's buffer until its end
    // arrives. A line such as "/dev/pts/4" is a port, while "> i" and "[2] > i" each count as one
    // command.
    void readLines()
    {
        while (simulators.canReadLine()) {
            const QByteArray line = simulators.readLine().trimmed();
            if (line.startsWith("/dev/") && ports.size() < count)
                ports.append(QString::fromLocal8Bit(line));
            else if (line.startsWith("> ") || (line.startsWith('[') && line.contains("] > ")))
                ++commands;
        }
    }

    const int count;
    QProcess simulators;
    QStringList ports;
    int commands = 0;
    bool ready = false;
};

// velmora-cli write --all with verification, in this process, on the tray,
// with its clock from a loopback time server, in a scratch folder with its own
// settings and records.
class CliWriteFixture
{
public:
    explicit CliWriteFixture(int loggers)
        : tray(loggers)
    {
        PresetStorage preset;
        preset.lSetEntries(DeskPreset);
        PresetStorage settings;
        settings.lSetValue(QStringLiteral("verifywrite"), QStringLiteral("1"));
        // Evaluated left to right, so nothing is saved unless the folder, the tray and the time
        // server are all in order.
        ready = dir.isValid() && tray.lIsReady() && timeServer.listen() && preset.lSave(dir.filePath("desk.vpr"))
            && settings.lSave(dir.filePath("vlconf"));
    }

    bool lIsReady() const { return ready; }

    // Makes one complete write and returns its figures, or a Run still at its defaults if the
    // write failed. The fixture can be run again, since each call takes its own starting values
    // for commands and CPU time.
    Run lRun()
    {
        Run run;
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        CliEnvironment cli;
        // The list is copied into the lister, which therefore needs nothing from the tray during
        // the run.
        const SerialPortDescriptorList listed = tray.lListed();
        cli.portLister = [listed] { return listed; };
        cli.out = &out;
        cli.err = &err;
        cli.settingsFile = dir.filePath(QStringLiteral("vlconf"));
        cli.catchesSignals = false;
        cli.ntpPort = timeServer.port();
        // Log lines left from the start or from an earlier run are taken in first, or they would
        // be counted as commands of this one.
        tray.lSettle();
        const int commandsBefore = tray.lCommands();
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        const int exitCode = VelmoraCli(cli).lRun({ QStringLiteral("velmora-cli"), QStringLiteral("write"),
            QStringLiteral("--preset"), dir.filePath(QStringLiteral("desk.vpr")), QStringLiteral("--all"),
            QStringLiteral("--time-server"), QStringLiteral("127.0.0.1") });
        // Both readings are taken before the second settling wait, whose 200 ms would otherwise be
        // part of the figures.
        const double wallMs = double(wall.nsecsElapsed()) / 1e6;
        const double cpuSeconds = processCpuSeconds() - cpuBefore;
        tray.lSettle();
        // Each logger verified, or the figure would time something else.
        if (exitCode != 0 || out.data().count("Written and verified") != tray.lListed().size())
            return run;
        run.wallMs = wallMs;
        run.cpuSeconds = cpuSeconds;
        run.commands = tray.lCommands() - commandsBefore;
        return run;
    }

private:
    // Declared first and so destroyed last: the folder with the preset and settings outlives the
    // tray and the time server.
    QTemporaryDir dir;
    Tray tray;
    SntpResponder timeServer;
    bool ready = false;
};

struct CliFigures
{
    double parallelRatio = qQNaN();
    double writeRatio = qQNaN();
    double batchCpuFraction = qQNaN();
};

CliFigures measure()
{
    CliFigures figures;
    QVector<double> singleMs;
    QVector<double> singleRatios;
    {
        // The block ends this tray and its process before the batch of eight is started, so the
        // two never run side by side.
        CliWriteFixture one(1);
        if (!one.lIsReady())
            return figures;
        for (int i = 0; i < MeasuredRuns; ++i) {
            const Run run = one.lRun();
            singleMs.append(run.wallMs);
            // A run of 40 commands has a floor of 42 reply windows. A failed run has 0 commands,
            // but its wall time of nan makes the ratio nan too.
            const double floorMs = double(run.commands + SettleWindows) * VelmoraInterface::FastReplyWindowMs;
            singleRatios.append(run.wallMs / floorMs);
        }
    }
    QVector<double> batchMs;
    QVector<double> cpuFractions;
    {
        CliWriteFixture tray(BatchSize);
        if (!tray.lIsReady())
            return figures;
        for (int i = 0; i < MeasuredRuns; ++i) {
            const Run run = tray.lRun();
            batchMs.append(run.wallMs);
            cpuFractions.append(run.cpuSeconds / (run.wallMs / 1e3));
        }
    }
    figures.writeRatio = median(singleRatios);
    // Near 1 when eight loggers take no longer than one, and near 8 if they were written one after
    // another.
    figures.parallelRatio = median(batchMs) / median(singleMs);
    figures.batchCpuFraction = median(cpuFractions);
    return figures;
}

// The three figures come from the same runs, made once.
const CliFigures& cliFigures()
{
    // The first figure asked for pays for all the runs. A failed set-up is kept as well: it is not
    // tried again for the other two.
    static const CliFigures figures = measure();
    return figures;
}
}

double batchParallelRatio()
{
    return cliFigures().parallelRatio;
}

double cliWriteRatio()
{
    return cliFigures().writeRatio;
}

double batchCpuFraction()
{
    return cliFigures().batchCpuFraction;
}

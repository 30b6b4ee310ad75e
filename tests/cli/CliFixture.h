#pragma once

#include "LoggerSimulator.h"
#include "TestReplyWindow.h"
#include "cli/CliTerminal.h"
#include "device/SerialPortDescriptor.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

// A terminal whose answers are given in advance; it keeps the questions.
class ScriptedTerminal : public CliTerminal
{
public:
    bool canAsk = true;
    bool drawsProgress = false;
    QStringList answers;
    QStringList prompts;
    QList<bool> secret;

    bool lCanAsk() const override { return canAsk; }
    bool lDrawsProgress() const override { return drawsProgress; }
    int lWidth() const override { return 100; }
    std::optional<QString> lAsk(const QString& prompt, bool isSecret) override
    {
        prompts.append(prompt);
        secret.append(isSecret);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};

struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;

    // The JSON lines of the output, in order.
    QList<QJsonObject> lJson() const;
    // The objects of one type ("outcome", "logger"...).
    QList<QJsonObject> lJson(const QString& type) const;
};

using LoggerTweak = std::function<void(SimulatedLogger&, SimulatorFaults&)>;

// Simulated loggers on real pseudo-terminals in this process, a scratch
// folder as velmora-cli's working directory (its "vlconf" with time
// configuration off, presets, the records), and velmora-cli run in this
// process with the port lister listing the simulators, or as the program.
// The simulators run on a thread of their own, as loggers answer whatever
// the program's main thread is busy with (such as keeping a record).
class CliFixture
{
public:
    CliFixture();
    ~CliFixture();

    bool lIsReady() const { return ready; }
    // Serial numbers VM2026000101, VM2026000102, ... in the order added.
    LoggerSimulator& lAddLogger(const LoggerTweak& tweak = LoggerTweak());
    LoggerSimulator& lLogger(int index) { return *loggers.at(size_t(index)); }
    QString lPath(const QString& name) const { return dir.filePath(name); }
    void lSetSettings(const QMap<QString, QString>& entries);
    // The preset a shipping desk would use, with changes; its absolute path.
    QString lWritePreset(const QString& name, const QMap<QString, QString>& changes = {});
    QStringList lPortArguments() const;
    SerialPortDescriptorList lListed() const;

    CliResult lRun(const QStringList& arguments, CliTerminal* terminal = nullptr,
        const QProcessEnvironment& environment = QProcessEnvironment());
    // The program, in the scratch folder, its input no terminal; `started`
    // runs once it is running.
    CliResult lRunProgram(const QStringList& arguments, const QProcessEnvironment& environment = {},
        const std::function<void(QProcess&)>& started = {});
    // The program with its standard output sent on as the shell's `redirect`
    // says ("| head -c 0", "> /dev/full"); the exit status is the program's.
    CliResult lRunRedirected(const QStringList& arguments, const QString& redirect);

    // Ports listed besides the simulators' (a device that is no logger).
    SerialPortDescriptorList extraPorts;
    // Where an in-process run asks its time servers, and the servers it
    // offers (empty: the built-in ones).
    quint16 ntpPort = 123;
    QStringList serverEntries;
    // The reply window of an in-process run's links; 0: the real ones, for a
    // test of the fast and slow windows. The program always has the real ones.
    int replyWindowMs = TestReplyWindow::Ms;

private:
    CliResult run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
        const std::function<void(QProcess&)>& started);

    QTemporaryDir dir;
    QThread simulatorThread;
    std::vector<std::unique_ptr<LoggerSimulator>> loggers;
    bool ready = false;
};

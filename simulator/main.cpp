// velmora-logger-sim: a simulated logger on a pseudo-terminal, for trying the
// tool or a script without hardware. Prints the slave path on its first line,
// then what it simulates, and serves the port until SIGINT or SIGTERM. With
// --count N it runs N loggers side by side, as a tray of them on a USB hub:
// the first N lines are their slave paths.

#include "LoggerSimulator.h"
#include "SimulatorOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int signalSocket[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
}

// Signals only write a byte; the event loop reads it and quits, so nothing
// unsafe runs inside the handler.
bool quitOnSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) {
        return false;
    }
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void printLine(std::FILE* stream, const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("velmora-logger-sim");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulates a Velmora USB logger on a pseudo-terminal. The first line of output is the slave path, which a "
        "client opens as the logger's serial port (115200 baud); the next lines tell what is simulated. The logger "
        "answers the whole command table from its model; setters answer \"ok\", or \"err\" for a malformed argument, "
        "and a locked logger \"locked\". Runs until SIGINT or SIGTERM.");
    parser.addHelpOption();
    SimulatorOptions::lAddTo(parser);
    parser.process(app);

    int count = 1;
    QString error;
    if (!SimulatorOptions::lCount(parser, &count, &error)) {
        printLine(stderr, error);
        return 2;
    }
    std::vector<std::unique_ptr<LoggerSimulator>> simulators;
    for (int number = 1; number <= count; ++number) {
        auto simulator = std::make_unique<LoggerSimulator>();
        if (!SimulatorOptions::lApply(parser, &simulator->lModel(), &simulator->lFaults(), &error)
            || !SimulatorOptions::lApplyTo(parser, number, &simulator->lModel(), &simulator->lFaults(), &error)) {
            printLine(stderr, error);
            return 2;
        }
        simulators.push_back(std::move(simulator));
    }
    if (!quitOnSignals(app)) {
        printLine(stderr, "Cannot catch SIGINT and SIGTERM");
        return 1;
    }
    for (const auto& simulator : simulators) {
        if (!simulator->lOpen()) {
            printLine(stderr, "Cannot open a pseudo-terminal: " + simulator->lErrorString());
            return 1;
        }
    }
    for (const auto& simulator : simulators) {
        printLine(stdout, simulator->lSlavePath());
    }
    LoggerSimulator& first = *simulators.front();
    for (const QString& line : SimulatorOptions::lDescribe(first.lModel(), first.lFaults())) {
        printLine(stdout, line);
    }
    for (int number = 1; count > 1 && number <= count; ++number) {
        LoggerSimulator& simulator = *simulators.at(size_t(number - 1));
        printLine(stdout,
            SimulatorOptions::lDescribeOne(number, simulator.lSlavePath(), simulator.lModel(), simulator.lFaults()));
    }
    for (int number = 1; number <= count; ++number) {
        LoggerSimulator* simulator = simulators.at(size_t(number - 1)).get();
        // With several loggers every line says whose it is.
        const QString tag = count > 1 ? QString("[%1] ").arg(number) : QString();
        if (parser.isSet("log")) {
            QObject::connect(simulator, &LoggerSimulator::sCommandReceived, [tag](const QByteArray& command) {
                printLine(stdout, tag + "> " + SimulatorOptions::lEscaped(command));
            });
            QObject::connect(simulator, &LoggerSimulator::sReplySent,
                [tag](const QByteArray& bytes) { printLine(stdout, tag + "< " + SimulatorOptions::lEscaped(bytes)); });
        }
        QObject::connect(simulator, &LoggerSimulator::sVanished, [tag] { printLine(stdout, tag + "Device vanished"); });
        QObject::connect(simulator, &LoggerSimulator::sReplugged,
            [tag](const QString& path) { printLine(stdout, tag + "Device plugged in again: " + path); });
    }
    return app.exec();
}

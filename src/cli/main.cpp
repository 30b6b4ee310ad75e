// velmora-cli: configures, checks and starts Velmora loggers from the command
// line, one or a tray of them at once, on the session layer the window uses.
// The program is its entry point alone: the system's serial ports, its own
// standard streams and terminal. Only a verb that draws (the certificate)
// needs the graphics library, on the offscreen platform, so that no display
// is needed.
#include "cli/CliVerb.h"
#include "cli/CliVerbs.h"
#include "cli/SystemTerminal.h"
#include "cli/VelmoraCli.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstring>
#include <memory>

namespace {
// Until the run decides about --verbose, nothing the libraries say at start-up is printed.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

bool hasArgument(int argc, char* argv[], const char* wanted)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], wanted) == 0)
            return true;
    }
    return false;
}
}

int main(int argc, char* argv[])
{
    if (!hasArgument(argc, argv, "--verbose"))
        qInstallMessageHandler(quiet);
    // A reader that goes away (velmora-cli write --all | head -1) must not end
    // the run in the middle of the loggers' writes: the output fails, is told
    // on the error output and in the exit status, and the loggers finish.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
    std::unique_ptr<QCoreApplication> application;
    const CliVerb* verb = argc > 1 ? CliVerbs::lNamed(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (verb && verb->lNeedsGraphics()) {
        // A command line never draws on a display; fonts and the PDF writer need no more.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    SystemTerminal terminal;
    CliEnvironment environment;
    environment.portLister = &VelmoraInterface::lSystemPorts;
    environment.terminal = &terminal;
    return VelmoraCli(environment).lRun(QCoreApplication::arguments());
}

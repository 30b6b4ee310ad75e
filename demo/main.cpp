// velmora-demo: the tool's real main window with a simulated logger plugged
// in. The simulator serves a pseudo-terminal that the window's device link
// finds through its port lister, as it finds a real logger's serial port, so
// Connect, Read, Write and Start all take the real program's paths.
#include "DemoDriver.h"
#include "DemoOptions.h"
#include "DemoTimeServer.h"
#include "LoggerSimulator.h"
#include "device/VelmoraInterface.h"
#include "mainwindow/MainWindow.h"
#include "session/InterfaceLanguage.h"
#include "session/ToolContext.h"
#include "session/ToolSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QStringLiteral("velmora-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The Velmora Configuration Tool with a simulated logger attached, for trying it without one: Connect, read, "
        "edit, Write and Start as with a real logger. Run it in a folder that holds the translations "
        "(build/<preset>/run, as scripts/demo does); the language is the one chosen in Settings, kept in that "
        "folder's vlconf, and applies at the next start."));
    parser.addHelpOption();
    DemoOptions::lAddTo(parser);
    parser.addOption({ QStringLiteral("log"), QStringLiteral("Print the tool's diagnostic log as well.") });
    parser.process(app);
    // The tool logs every exchange with the logger; the demo shows only what it simulates and says.
    if (!parser.isSet(QStringLiteral("log"))) {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                QTextStream(stderr) << message << Qt::endl;
        });
    }

    // Declared before the window, so that it goes after the window has closed its port.
    LoggerSimulator simulator;
    QString error;
    if (!DemoOptions::lApply(parser, &simulator.lModel(), &error)) {
        QTextStream(stderr) << error << Qt::endl;
        return 2;
    }
    if (!simulator.lOpen()) {
        QTextStream(stderr) << "Cannot open a pseudo-terminal: " << simulator.lErrorString() << Qt::endl;
        return 1;
    }
    for (const QString& line : DemoOptions::lDescribe(simulator.lModel(), simulator.lSlavePath()))
        QTextStream(stdout) << line << Qt::endl;

    // Declared before the window, which queries it as soon as it is built.
    DemoTimeServer timeServer;
    if (!timeServer.lListen()) {
        QTextStream(stderr) << "Cannot open the demo time server: " << timeServer.lErrorString() << Qt::endl;
        return 1;
    }
    const QString timeHost = timeServer.lAddress().toString();
    QTextStream(stdout) << "Time server: " << timeHost << ", UDP port " << timeServer.lPort()
                        << ", answering with this computer's clock (used when time configuration is enabled in "
                           "Settings)"
                        << Qt::endl;

    // The window's start-up, with the simulated logger as the only port, the
    // demo's time server as the only server and no update check: the demo
    // runs without a network.
    ToolContext::Seams seams;
    seams.portLister = [&simulator] { return SerialPortDescriptorList { simulator.lPortDescriptor() }; };
    seams.serverEntries = QStringList { timeHost + QStringLiteral(" (demo time server)") };
    seams.ntpPort = timeServer.lPort();
    seams.versionFileUrl = ToolContext::lRefusingLoopbackUrl();
    ToolContext context(ToolSettings::FileName, seams);

    const InterfaceLanguage language(context.lSettings().lStore());

    MainWindow window(context);
    window.lSetLanguageMap(InterfaceLanguage::lTable());
    window.show();

    const QString folder = DemoOptions::lScreenshotFolder(parser);
    DemoDriver driver(window, folder, simulator.lModel().password);
    if (!folder.isEmpty())
        driver.lStart();
    else
        QTextStream(stdout) << "Press Connect (Ctrl+K) to find the simulated logger." << Qt::endl;
    return app.exec();
}

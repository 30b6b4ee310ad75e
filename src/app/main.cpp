// Entry point: chooses the interface language from the configuration file in
// the working directory, then shows the main window. The language is chosen
// once per run; a new choice in the Settings dialog applies at the next start.
#include "common/ToolVersion.h"
#include "mainwindow/MainWindow.h"
#include "session/InterfaceLanguage.h"
#include "session/ToolContext.h"
#include "session/ToolSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Debug lines tell the exchanges with the logger and the time servers: for
// whoever looks into a problem, so only when asked. Warnings always show;
// QT_LOGGING_RULES still overrides both.
const QString QuietRules = QStringLiteral("default.debug=false");
const QString VerboseRules = QStringLiteral("default.debug=true");

// The toolkit takes its own arguments (-platform, -style, -plugin...) when the
// application is created; the parser sees what is left.
void describe(QCommandLineParser& parser, const QCommandLineOption& verbose)
{
    parser.setApplicationDescription(QCoreApplication::translate("main",
        "Prepares a Velmora USB temperature data logger for a shipment: reads and sets its configuration, report "
        "texts and clock, and starts the recording."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(verbose);
}

bool asksForHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* name : { "-h", "--help", "-help", "-?", "-v", "--version", "-version" }) {
            if (std::strcmp(argv[i], name) == 0)
                return true;
        }
    }
    return false;
}

// Help and version need no window and no display: they are answered before
// the toolkit starts, in the configured language.
void answerHelpOrVersion(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ToolSettings settings;
    settings.lLoad(ToolSettings::FileName);
    const InterfaceLanguage language(settings.lStore());
    QCommandLineParser parser;
    const QCommandLineOption verbose(
        QStringLiteral("verbose"), QCoreApplication::translate("main", "Print the diagnostic log as well."));
    describe(parser, verbose);
    // The toolkit's arguments are unknown here; they do not matter for the answer.
    parser.parse(app.arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
}

// The settings, the window and everything behind it, for as long as the
// window is open; all of it is gone, saved, when this returns.
int runWindow(QApplication& app)
{
    // The settings file is read once, for the language and for the window.
    ToolContext context;
    if (!context.lSettings().lIsLoaded())
        qWarning().noquote() << "Unable to read configuration file." << context.lLoadProblem();
    const InterfaceLanguage language(context.lSettings().lStore());

    QCommandLineParser parser;
    const QCommandLineOption verbose(
        QStringLiteral("verbose"), QCoreApplication::translate("main", "Print the diagnostic log as well."));
    describe(parser, verbose);
    parser.process(app);
    if (parser.isSet(verbose))
        QLoggingCategory::setFilterRules(VerboseRules);

    MainWindow window(context);
    window.lSetLanguageMap(InterfaceLanguage::lTable());
    window.show();
    return app.exec();
}
}

int main(int argc, char* argv[])
{
    QLoggingCategory::setFilterRules(QuietRules);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-config"));
    QCoreApplication::setApplicationVersion(ToolVersion::lText());
    if (asksForHelpOrVersion(argc, argv))
        answerHelpOrVersion(argc, argv);

    QApplication app(argc, argv);
    // The resources live in the GUI library, a static one: nothing else links them in.
    Q_INIT_RESOURCE(resources);
    const int code = runWindow(app);
    // The window saved the settings and closed the records as it went. A host
    // lookup of the update check or of a time server may still be running:
    // Qt would wait for it as the application object goes, for as long as the
    // name server takes to give up (seconds, where it never answers). Nobody
    // needs its answer any more, so the program ends here.
    std::fflush(nullptr);
    std::_Exit(code);
}

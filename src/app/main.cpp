// Entry point: chooses the interface language from the configuration file in
// the working directory, then shows the main window. The language is chosen
// once per run; a new choice in the Settings dialog applies at the next start.
#include "InterfaceLanguage.h"
#include "LogText.h"
#include "MainWindow.h"
#include "PresetStorage.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // The resources live in the GUI library, a static one: nothing else links them in.
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
    QTranslator translator;

    PresetStorage config;
    const QString configFile = QStringLiteral("vlconf");
    const PresetStorage::LoadStatus status = config.lLoadWithStatus(configFile);
    if (status != PresetStorage::LoadStatus::Loaded) {
        const QString path = QDir::toNativeSeparators(QFileInfo(configFile).absoluteFilePath());
        qWarning().noquote() << "Unable to read configuration file."
                             << LogText::escaped(path) + QStringLiteral(": ") + PresetStorage::lStatusText(status);
    }

    const LanguageMap table = InterfaceLanguage::lTable();
    InterfaceLanguage::lInstall(app, translator, config, table);

    MainWindow window;
    window.lSetLanguageMap(table);
    window.show();
    return app.exec();
}

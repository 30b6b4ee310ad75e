// Entry point: chooses the interface language from the configuration file in
// the working directory, then shows the main window. The language is chosen
// once per run; a new choice in the Settings dialog applies at the next start.
#include "LanguageMap.h"
#include "MainWindow.h"
#include "PresetStorage.h"

#include <QApplication>
#include <QDebug>
#include <QTranslator>

namespace {
const QString EnglishCode = QStringLiteral("en_us");

LanguageMap languageTable()
{
    LanguageMap table;
    table.insert(EnglishCode, { QStringLiteral("English (US)"), QStringLiteral("en") });
    table.insert(QStringLiteral("it_ch"), { QStringLiteral("Italiano (IT)"), QStringLiteral("velmara-config-gui_it") });
    table.insert(QStringLiteral("es_es"), { QStringLiteral("Español (ES)"), QStringLiteral("velmara-config-gui_es") });
    table.insert(
        QStringLiteral("pt_br"), { QStringLiteral("Português (BR)"), QStringLiteral("velmara-config-gui_ptbr") });
    table.insert(QStringLiteral("fr_fr"), { QStringLiteral("Français (FR)"), QStringLiteral("velmara-config-gui_fr") });
    table.insert(QStringLiteral("de_de"), { QStringLiteral("Deutsch (DE)"), QStringLiteral("velmara-config-gui_de") });
    return table;
}

// English is the source language and needs no file. Any failure leaves the
// program in English; none of them stops the start.
void installTranslation(
    QApplication& app, QTranslator& translator, const PresetStorage& config, const LanguageMap& table)
{
    if (!config.lContains(QStringLiteral("language")))
        return;
    const QString code = config.lValue(QStringLiteral("language"));
    if (!table.contains(code)) {
        qWarning().noquote() << "Unsupported language setting:" << code;
        return;
    }
    if (code == EnglishCode)
        return;
    // Only the base name: Qt looks for it in the working directory.
    const QString baseName = table.value(code).second;
    if (!translator.load(baseName)) {
        qWarning().noquote() << "Unable to load translation file" << baseName;
        return;
    }
    app.installTranslator(&translator);
}
} // namespace

int main(int argc, char* argv[])
{
    // The resources live in the GUI library, a static one: nothing else links them in.
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    QTranslator translator;

    PresetStorage config;
    if (!config.lLoad(QStringLiteral("vlconf")))
        qWarning("Unable to read configuration file.");

    const LanguageMap table = languageTable();
    installTranslation(app, translator, config, table);

    MainWindow window;
    window.lSetLanguageMap(table);
    window.show();
    return app.exec();
}

#include "InterfaceLanguage.h"

#include "PresetStorage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace {
const QString EnglishCode = QStringLiteral("en_us");
}

LanguageMap InterfaceLanguage::lTable()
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

void InterfaceLanguage::lInstall(
    QCoreApplication& app, QTranslator& translator, const PresetStorage& config, const LanguageMap& table)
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

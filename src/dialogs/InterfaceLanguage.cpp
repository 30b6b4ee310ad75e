/*
 * Picks the interface language at start-up from a stored code and installs the matching
 * translators. lInstall first sets the English locale, moves to the chosen language once its
 * translation file has loaded, and last adds Qt's own texts through lInstallQtTranslation. lLocale
 * and lInstallQtTranslation check codes against lTable, while lInstall checks the table it is
 * given.
 */
#include "dialogs/InterfaceLanguage.h"

#include "storage/PresetStorage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString EnglishCode = QStringLiteral("en_us");
const QString LanguageKey = QStringLiteral("language");
}

// Each code maps to a readable name and the base name of a translation file. English has a base
// name too, but lInstall returns before loading it.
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

// The codes name language and country ("pt_br"), in lower case.
QLocale InterfaceLanguage::lLocale(const QString& code)
{
    if (!lTable().contains(code))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // For "pt_br" the part before the first underscore stays "pt" and the rest becomes "BR",
    // giving "pt_BR".
    return QLocale(
        code.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_') + code.section(QLatin1Char('_'), 1).toUpper());
}

bool InterfaceLanguage::lInstallQtTranslation(QCoreApplication& app, const QString& code)
{
    if (code == EnglishCode || !lTable().contains(code))
        return false;
    auto* qtTranslator = new QTranslator(&app);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!qtTranslator->load(lLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        qWarning().noquote() << "Unable to load Qt's translation for" << code << "from" << folder;
        // It was never installed, and as a child of app it would otherwise stay in memory until
        // app is destroyed.
        delete qtTranslator;
        return false;
    }
    return app.installTranslator(qtTranslator);
}

void InterfaceLanguage::lInstall(
    QCoreApplication& app, QTranslator& translator, const PresetStorage& config, const LanguageMap& table)
{
    // Without a choice, or with one that cannot be followed, the program runs
    // in English, dates included.
    QLocale::setDefault(lLocale(EnglishCode));
    if (!config.lContains(LanguageKey))
        return;
    const QString code = config.lValue(LanguageKey);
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
    // installTranslator does not take ownership: the caller must keep translator alive as long as
    // its texts are in use.
    app.installTranslator(&translator);
    QLocale::setDefault(lLocale(code));
    // The result is ignored: without Qt's own translation, the program's texts and the default
    // locale still follow the code.
    lInstallQtTranslation(app, code);
}

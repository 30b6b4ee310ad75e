/*
 * Installs the interface language named in the settings and takes it out again when the object
 * goes. The constructor first sets the English locale, then loads the tool's translation, and
 * changes the language code and locale only after that translation is installed; Qt's own texts
 * come last and may be missing. The destructor undoes what was installed and restores the earlier
 * locale. lTable() is the one list of languages, which the locale and translator functions also
 * consult.
 */
#include "session/InterfaceLanguage.h"

#include "session/ToolSettings.h"
#include "storage/PresetStorage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>

const QString InterfaceLanguage::EnglishCode = QStringLiteral("en_us");

namespace {
// Where an installed program finds its translations: the launcher links them
// into the working directory, a program started from elsewhere has them here.
QString installedFolder()
{
    // The path is relative to the program's own folder: a program in /usr/bin looks in
    // /usr/bin/../share/velmora-config/translations.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/velmora-config/translations"));
}

bool loadQtTranslation(QTranslator& translator, const QString& code)
{
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // Given a locale, QTranslator tries the more specific file names first, such as qtbase_pt_BR,
    // and then the shorter qtbase_pt.
    if (translator.load(InterfaceLanguage::lLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return true;
    qWarning().noquote() << "Unable to load Qt's translation for" << code << "from" << folder;
    return false;
}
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

// The codes name language and country ("pt_br"), in lower case.
QLocale InterfaceLanguage::lLocale(const QString& code)
{
    if (!lTable().contains(code))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // QLocale expects the country in capitals: "pt_br" is split at the underscore into "pt" and
    // "br" and joined again as "pt_BR".
    return QLocale(
        code.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_') + code.section(QLatin1Char('_'), 1).toUpper());
}

bool InterfaceLanguage::lInstallQtTranslation(QCoreApplication& app, const QString& code)
{
    if (code == EnglishCode || !lTable().contains(code))
        return false;
    // The application is the parent and deletes the translator at its end. One that failed to load
    // is deleted at once below, so that it does not stay with the application unused.
    auto* qtTranslator = new QTranslator(&app);
    if (!loadQtTranslation(*qtTranslator, code)) {
        delete qtTranslator;
        return false;
    }
    return QCoreApplication::installTranslator(qtTranslator);
}

InterfaceLanguage::InterfaceLanguage(const PresetStorage& settings)
    : previousLocale(QLocale())
{
    // Without a choice, or with one that cannot be followed, the program runs
    // in English, dates included.
    QLocale::setDefault(lLocale(EnglishCode));
    // Each early return from here on leaves code at EnglishCode and the English locale set above,
    // so language and dates agree.
    if (!settings.lContains(ToolSettings::LanguageKey))
        return;
    const QString chosen = settings.lValue(ToolSettings::LanguageKey);
    const LanguageMap table = lTable();
    if (!table.contains(chosen)) {
        qWarning().noquote() << "Unsupported language setting:" << chosen;
        return;
    }
    if (chosen == EnglishCode)
        return;
    const QString baseName = table.value(chosen).second;
    // The base name alone is looked for in the working directory.
    if (!tool.load(baseName) && !tool.load(baseName, installedFolder())) {
        qWarning().noquote() << "Unable to load translation file" << baseName;
        return;
    }
    toolInstalled = QCoreApplication::installTranslator(&tool);
    if (!toolInstalled)
        return;
    code = chosen;
    QLocale::setDefault(lLocale(chosen));
    // Qt searches the translator installed last first. If Qt's file is missing, its standard texts
    // stay in English while the tool keeps the chosen language.
    qtInstalled = loadQtTranslation(qt, chosen) && QCoreApplication::installTranslator(&qt);
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qt);
    if (toolInstalled)
        QCoreApplication::removeTranslator(&tool);
    // previousLocale was taken before the constructor changed the default, so this brings back
    // what the program had before.
    QLocale::setDefault(previousLocale);
}

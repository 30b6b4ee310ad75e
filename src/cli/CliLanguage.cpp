/*
 * Applies the settings' language to the process on construction and takes it back on destruction.
 * The table decides both which translation file belongs to a code and whether the code is known:
 * an empty base name means English for the locale and no translator at all.
 */
#include "cli/CliLanguage.h"

#include "session/ToolSettings.h"
#include "storage/PresetStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {
struct Language
{
    const char* code;
    const char* baseName;
};
// The codes the Settings dialog stores, and their translation files.
const Language Languages[] = {
    { "de_de", "velmara-config-gui_de" },
    { "es_es", "velmara-config-gui_es" },
    { "fr_fr", "velmara-config-gui_fr" },
    { "it_ch", "velmara-config-gui_it" },
    { "pt_br", "velmara-config-gui_ptbr" },
};

QString installedFolder()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/velmora-config/translations"));
}
}

QString CliLanguage::lBaseName(const QString& code)
{
    for (const Language& language : Languages) {
        if (code == QLatin1String(language.code))
            return QLatin1String(language.baseName);
    }
    return QString();
}

QLocale CliLanguage::lLocale(const QString& code)
{
    if (lBaseName(code).isEmpty())
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // "it_ch" becomes "it_CH": the language part stays, what follows the first underscore is
    // upper-cased.
    return QLocale(
        code.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_') + code.section(QLatin1Char('_'), 1).toUpper());
}

CliLanguage::CliLanguage(const PresetStorage& settings)
{
    const QString code = settings.lValue(ToolSettings::LanguageKey);
    const QString baseName = lBaseName(code);
    // Set before the early return, so that English too replaces whatever default locale the
    // process had.
    QLocale::setDefault(lLocale(code));
    if (baseName.isEmpty())
        return;
    // The second load runs only if the first fails. The flag is true only once the translator is
    // installed, so the destructor removes nothing else.
    toolInstalled
        = (tool.load(baseName) || tool.load(baseName, installedFolder())) && QCoreApplication::installTranslator(&tool);
    qtInstalled = qt.load(lLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&qt);
}

CliLanguage::~CliLanguage()
{
    if (toolInstalled)
        QCoreApplication::removeTranslator(&tool);
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qt);
    // A default-constructed QLocale takes the default of that moment, and previousLocale was
    // constructed before the constructor's body changed it.
    QLocale::setDefault(previousLocale);
}

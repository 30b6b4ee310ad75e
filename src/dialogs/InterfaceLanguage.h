#pragma once

#include "dialogs/LanguageMap.h"

#include <QLocale>

class PresetStorage;
class QCoreApplication;
class QTranslator;

// The interface languages and the choice of one at start-up: the language
// named in the configuration, translated from the file of that base name in
// the working directory. The tool and the demo start the same way.
class InterfaceLanguage
{
public:
    static LanguageMap lTable();
    // English is the source language and needs no file. Any failure leaves the
    // program in English and is logged; none of them stops the start. The
    // language's locale becomes the default one (month names, numbers), and
    // Qt's own texts follow the language as well.
    static void lInstall(
        QCoreApplication& app, QTranslator& translator, const PresetStorage& config, const LanguageMap& table);
    // The locale of a language code of the table; English for any other code.
    static QLocale lLocale(const QString& code);
    // Qt's own texts (standard buttons, file dialogs) in the language of the
    // code, from the system's Qt translations; the translator belongs to the
    // application. False when the system has none for it (or for English,
    // Qt's own language).
    static bool lInstallQtTranslation(QCoreApplication& app, const QString& code);
};

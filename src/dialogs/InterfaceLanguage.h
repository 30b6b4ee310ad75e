#pragma once

#include "LanguageMap.h"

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
    // program in English and is logged; none of them stops the start.
    static void lInstall(
        QCoreApplication& app, QTranslator& translator, const PresetStorage& config, const LanguageMap& table);
};

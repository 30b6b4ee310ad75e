#pragma once

#include "session/LanguageMap.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

class PresetStorage;
class QCoreApplication;

// The interface languages, and the one the settings name installed for as
// long as this object lives: the tool's translation (the file of that base
// name in the working directory, else among the installed translations beside
// the program), Qt's own texts (standard buttons, file dialogs) from the
// system's Qt translations, and the language's locale, which dates with month
// names and numbers follow. The window, the demo and the command line start
// the same way:
//
//     ToolContext context;
//     const InterfaceLanguage language(context.lSettings().lStore());
//
// English is the source language and needs no file. Any failure leaves the
// program in English, dates included, and is logged; none of them stops the
// start. Everything is undone when the object goes, so that a command line run
// in-process, or a test, leaves no trace.
class InterfaceLanguage
{
public:
    static const QString EnglishCode; // "en_us"

    static LanguageMap lTable();
    // The locale of a language code of the table; English for any other code.
    static QLocale lLocale(const QString& code);
    // Qt's own texts in the language of the code, from the system's Qt
    // translations; the translator belongs to the application. False when the
    // system has none for it (or for English, Qt's own language).
    static bool lInstallQtTranslation(QCoreApplication& app, const QString& code);

    explicit InterfaceLanguage(const PresetStorage& settings);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // The language in use: the settings' when its translation loaded, else English.
    QString lCode() const { return code; }

private:
    QLocale previousLocale;
    QTranslator tool;
    QTranslator qt;
    bool toolInstalled = false;
    bool qtInstalled = false;
    QString code = EnglishCode;
};

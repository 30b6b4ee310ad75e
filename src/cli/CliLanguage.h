#pragma once

#include <QLocale>
#include <QTranslator>

class PresetStorage;

// velmora-cli speaks the language the settings name, as the window does: the
// tool's translation (from the working directory, else the installed folder
// beside the program), Qt's own texts, and the language's dates and numbers.
// English needs no file; a translation that cannot be loaded leaves English.
// Everything is undone when it goes, so that a run in-process leaves no trace.
class CliLanguage
{
public:
    explicit CliLanguage(const PresetStorage& settings);
    ~CliLanguage();
    CliLanguage(const CliLanguage&) = delete;
    CliLanguage& operator=(const CliLanguage&) = delete;

    // The locale of a language code of the settings; English for any other.
    static QLocale lLocale(const QString& code);
    static QString lBaseName(const QString& code);

private:
    QLocale previousLocale;
    QTranslator tool;
    QTranslator qt;
    bool toolInstalled = false;
    bool qtInstalled = false;
};

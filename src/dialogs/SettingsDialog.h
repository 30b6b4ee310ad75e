#pragma once

#include "session/LanguageMap.h"

#include <QDialog>
#include <QSize>
#include <QStringList>

#include <memory>

class PresetStorage;
class ToolSettings;
struct RecordSettings;

namespace Ui {
class SettingsDialog;
}

// The tool's own settings, kept in the configuration file: the dialog fills its
// controls from the file, writes them back on OK and when the main window
// closes, and answers the main window's questions from its controls. It reads
// and writes the file through ToolSettings: its own, or the one every part of
// the tool shares (lUseSettings).
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The settings the tool loaded at start, and their file: the controls show
    // them when they loaded, and OK writes to them.
    void lUseSettings(ToolSettings* settings, const QString& fileName);
    void lSetConfigFileName(const QString& fileName);
    bool lLoadSettings();
    void lSaveSettings();
    void lSetLanguageMap(const LanguageMap& map);
    // Replaces the offered time servers, entries as the list shows them (host
    // name, then anything after a blank), and selects the stored one again.
    // The demo and the tests offer loopback servers; the tool keeps its own.
    void lSetServerEntries(const QStringList& entries);

    bool lIsPresetEnabled() const;
    QString lPresetPath() const;
    bool lIsTimeConfigEnabled() const;
    bool lUseServerPool() const;
    bool lIsFastEnabled() const;
    bool lVerifiesWrites() const;
    int lFontSize() const;
    // The size of the toolkit's font, which the window shows without a style sheet.
    int lNormalFontSize() const { return normalFontSize; }
    QString lSelectedTimeServer() const;
    QStringList lServerList() const;
    QSize lWindowSize() const;
    // Where the configuration records go, as the controls say.
    RecordSettings lRecordSettings() const;
    // Who signs the configuration certificates: the operator's name (the
    // account's full name when the field is empty) and the site, empty when
    // none is given.
    QString lOperatorName() const;
    QString lSiteName() const;
    // Where the preset file dialogs start: the folder of the preset file last
    // chosen, else the documents folder, else the home folder.
    QString lPresetFolder() const;
    // Kept in the configuration file with the next save.
    void lSetPresetFolder(const QString& folder);
    // The configuration file and its entries as last loaded or saved, for
    // the settings other parts of the tool keep in it.
    QString lConfigFileName() const;
    const PresetStorage& lStore() const;

public slots:
    // Cancel puts back every control as the dialog opened, the language included.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void plOpenPreset();
    void plProcessLanguageChoice(int selectedLangIndex);
    void plAccept();
    void plUpdateTimeControls();
    void plUpdateRecordControls();

private:
    void prepareFontSize();
    void fillServerList();
    void showSettings();
    void showRecordSettings(const RecordSettings& records);
    void selectStoredServer();
    void selectStoredLanguage();

    // The controls as the dialog opened.
    struct Controls
    {
        int fontSize = 0;
        bool presetEnabled = false;
        QString presetPath;
        int server = 0;
        bool timeDisabled = false;
        bool pool = false;
        bool fastDisabled = false;
        bool verify = true;
        int language = -1;
        bool recordServer = false;
        QString recordHost;
        int recordPort = 0;
        QString recordDatabase;
        QString recordUser;
        QString operatorName;
        QString siteName;
    };
    Controls currentControls() const;
    void restoreControls(const Controls& controls);

    std::unique_ptr<Ui::SettingsDialog> ui;
    std::unique_ptr<ToolSettings> ownSettings;
    ToolSettings* settings = nullptr;
    QString configFileName;
    QStringList serverEntries;
    LanguageMap languageMap;
    bool settingsLoading = false;
    // The application's own font size, for a file that names none.
    int normalFontSize = 0;
    Controls openedWith;
    // A language chosen while the dialog is open is stored when OK is pressed.
    bool languageChosen = false;
};

#pragma once

#include "storage/PresetStorage.h"

#include <QSize>
#include <QString>

#include <memory>

// The tool's settings file, "vlconf", with typed access to its keys. Every
// front end reads the same file the same way: the window's Settings dialog,
// the demo, the command line.
//
// Two kinds of default. A file that loaded but lacks a key gives the key's
// default (below); a file that is missing or does not load gives the defaults
// of a first start (time configuration on, single server, fast timing), and
// lLoadStatus() tells why it did not load.
//
//   key            text form      default (key missing)   first start
//   fontsize       points         the normal size          the normal size
//   preseten       "1"/"0"        off                      off
//   presetpath     file path      empty                    empty
//   presetfolder   folder path    empty (documents)        empty
//   timeserver     host name      empty (the first entry)  empty
//   disabletime    "1"/"0"        "1": time configuration off   on
//   useserverpool  "1"/"0"        "1": the pool            single server
//   disablefast    "1"/"0"        "0": fast timing         fast timing
//   verifywrite    "1"/"0"        "1": verify after writing     on
//   language       code           none (English)           none
//   winwidth, winheight   pixels  0 (the designed size)    0
//   operatorname   text           the account's full name  the account's full name
//   sitename       text           empty (not set)          empty
//
// Flags count any non-zero number as set and text that is no number as not
// set. A font size that is missing, zero, negative or no number is the normal
// size; any other is kept within SmallestFontSize..LargestFontSize (the normal
// size widening that range when it lies outside). The operator's name and the
// site are printed on the configuration certificates; a blank one, or an
// operator's name that is the account's own, is not stored, so that a file
// several accounts share names each of them by default. The configuration record
// keys ("recordserver"...) belong to the records library: RecordSettings reads
// and writes them on lStore(). Keys this class does not know are kept and
// saved again unchanged.
class ToolSettings
{
public:
    static const QString FileName;
    static const QString FontSizeKey;
    static const QString PresetEnabledKey;
    static const QString PresetPathKey;
    static const QString PresetFolderKey;
    static const QString TimeServerKey;
    static const QString DisableTimeKey;
    static const QString UsePoolKey;
    static const QString DisableFastKey;
    static const QString VerifyWriteKey;
    static const QString LanguageKey;
    static const QString WidthKey;
    static const QString HeightKey;
    static const QString OperatorNameKey;
    static const QString SiteNameKey;
    static constexpr int SmallestFontSize = 4;
    static constexpr int LargestFontSize = 40;

    ToolSettings();
    ToolSettings(const ToolSettings& other);
    ToolSettings& operator=(const ToolSettings& other);
    ~ToolSettings();

    // Through the store's bounded loader: a file that is no regular file, too
    // large or damaged is refused with its reason, and the settings stay as
    // they were.
    PresetStorage::LoadStatus lLoad(const QString& fileName);
    bool lIsLoaded() const { return loaded; }
    PresetStorage::LoadStatus lLoadStatus() const { return loadStatus; }
    bool lSave(const QString& fileName);

    int lFontSize(int normalSize) const;
    bool lIsPresetEnabled() const;
    QString lPresetPath() const;
    QString lPresetFolder() const;
    // Where the preset file dialogs start: the stored folder while it exists,
    // else the documents folder, else the home folder.
    QString lPresetFolderOrDefault() const;
    QString lTimeServer() const;
    bool lIsTimeConfigEnabled() const;
    bool lUseServerPool() const;
    bool lIsFastEnabled() const;
    bool lVerifiesWrites() const;
    QString lLanguage() const;
    // Both sides, or an empty size: a size is applied only when both are positive.
    QSize lWindowSize() const;
    // The name printed as the operator's: the stored one, else lAccountName().
    QString lOperatorName() const;
    // The station's site or company; empty when none is set.
    QString lSiteName() const;
    // The full name the password database gives this account, else its login name.
    static QString lAccountName();

    void lSetFontSize(int points);
    void lSetPresetEnabled(bool enabled);
    void lSetPresetPath(const QString& path);
    void lSetPresetFolder(const QString& folder);
    void lSetTimeServer(const QString& host);
    void lSetTimeConfigEnabled(bool enabled);
    void lSetUseServerPool(bool pool);
    void lSetFastEnabled(bool fast);
    void lSetVerifiesWrites(bool verify);
    void lSetLanguage(const QString& code);
    void lSetWindowSize(const QSize& size);
    void lSetOperatorName(const QString& name);
    void lSetSiteName(const QString& name);

    const PresetStorage& lStore() const { return *store; }
    PresetStorage& lStore() { return *store; }

private:
    bool flag(const QString& key, bool absent, bool firstStart) const;
    void setFlag(const QString& key, bool on);
    void setText(const QString& key, const QString& text);

    std::unique_ptr<PresetStorage> store;
    bool loaded = false;
    bool flagsKnown = false; // loaded, or a flag was set since
    PresetStorage::LoadStatus loadStatus = PresetStorage::LoadStatus::NotFound;
};

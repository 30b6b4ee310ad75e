/*
 * Keeps typed settings as text entries in a PresetStorage and converts them on the way in and out.
 * Getters read the store at each call and apply defaults and bounds there; setters change the
 * store's entries, and lSave() is the step that hands them to a file. The on/off settings go
 * through flag() and setFlag(), which share flagsKnown: while it is false the entries are not
 * consulted and first-start values are returned. So lLoad() has to succeed, or a flag be set,
 * before stored flags count.
 */
#include "session/ToolSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

// These texts are what saved files contain. Changing one makes lContains() miss the entry in files
// already written, so that setting falls back to its default while the old entry stays behind.
const QString ToolSettings::FileName = QStringLiteral("vlconf");
const QString ToolSettings::FontSizeKey = QStringLiteral("fontsize");
const QString ToolSettings::PresetEnabledKey = QStringLiteral("preseten");
const QString ToolSettings::PresetPathKey = QStringLiteral("presetpath");
const QString ToolSettings::PresetFolderKey = QStringLiteral("presetfolder");
const QString ToolSettings::TimeServerKey = QStringLiteral("timeserver");
const QString ToolSettings::DisableTimeKey = QStringLiteral("disabletime");
const QString ToolSettings::UsePoolKey = QStringLiteral("useserverpool");
const QString ToolSettings::DisableFastKey = QStringLiteral("disablefast");
const QString ToolSettings::VerifyWriteKey = QStringLiteral("verifywrite");
const QString ToolSettings::LanguageKey = QStringLiteral("language");
const QString ToolSettings::WidthKey = QStringLiteral("winwidth");
const QString ToolSettings::HeightKey = QStringLiteral("winheight");
const QString ToolSettings::OperatorNameKey = QStringLiteral("operatorname");
const QString ToolSettings::SiteNameKey = QStringLiteral("sitename");

namespace {
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
}

ToolSettings::ToolSettings()
    : store(std::make_unique<PresetStorage>())
{
}

// The store is held by a unique_ptr, so no copy is generated by the language; the entries go into
// a store of the copy's own, and later changes to one object do not reach the other.
ToolSettings::ToolSettings(const ToolSettings& other)
    : store(std::make_unique<PresetStorage>())
    , loaded(other.loaded)
    , flagsKnown(other.flagsKnown)
    , loadStatus(other.loadStatus)
{
    store->lSetEntries(other.store->lEntries());
}

// The entries are replaced inside the existing store, so a reference taken earlier from lStore()
// stays valid after an assignment.
ToolSettings& ToolSettings::operator=(const ToolSettings& other)
{
    store->lSetEntries(other.store->lEntries());
    loaded = other.loaded;
    flagsKnown = other.flagsKnown;
    loadStatus = other.loadStatus;
    return *this;
}

ToolSettings::~ToolSettings() = default;

PresetStorage::LoadStatus ToolSettings::lLoad(const QString& fileName)
{
    // The status is that of the latest attempt, but loaded and flagsKnown are never set back:
    // after one good load, a later failure changes lLoadStatus() while lIsLoaded() stays true and
    // the flags go on being read from the entries.
    loadStatus = store->lLoadWithStatus(fileName);
    if (loadStatus == PresetStorage::LoadStatus::Loaded)
        loaded = flagsKnown = true;
    return loadStatus;
}

bool ToolSettings::lSave(const QString& fileName)
{
    return store->lSave(fileName);
}

// `absent` answers for a known set of flags that lacks this key, `firstStart` for no known set at
// all. For disabletime they are true and false, so the time configuration is off with an old file
// and on without one.
bool ToolSettings::flag(const QString& key, bool absent, bool firstStart) const
{
    if (!flagsKnown)
        return firstStart;
    return store->lContains(key) ? store->lValue(key).toInt() != 0 : absent;
}

// A file that did not load gives the first start's flags. Setting one of them
// writes them all, so that the others keep reading as they did instead of
// taking the defaults of a file that lacks them.
void ToolSettings::setFlag(const QString& key, bool on)
{
    // On a first start, lSetUseServerPool(true) writes preseten, disabletime, useserverpool and
    // disablefast as "0" and verifywrite as "1", then useserverpool as "1". Without the "0" for
    // disabletime, lIsTimeConfigEnabled() would turn from on to off through an unrelated setting.
    if (!flagsKnown) {
        const struct
        {
            const QString& key;
            // Has to equal the last argument the matching getter passes to flag(), or the first
            // flag set would change what another one reads.
            bool firstStart;
        } flags[] = { { PresetEnabledKey, false }, { DisableTimeKey, false }, { UsePoolKey, false },
            { DisableFastKey, false }, { VerifyWriteKey, true } };
        for (const auto& entry : flags) {
            if (!store->lContains(entry.key))
                store->lSetValue(entry.key, flagText(entry.firstStart));
        }
        flagsKnown = true;
    }
    store->lSetValue(key, flagText(on));
}

int ToolSettings::lFontSize(int normalSize) const
{
    bool read = false;
    const int points = store->lValue(FontSizeKey).toInt(&read);
    if (!read || points <= 0)
        return normalSize;
    // With a normal size of 10, a stored 100 gives 40 and a stored 2 gives 4. With a normal size
    // of 50 the upper bound becomes 50, so a stored 45 is kept.
    return qBound(qMin(normalSize, SmallestFontSize), points, qMax(normalSize, LargestFontSize));
}

bool ToolSettings::lIsPresetEnabled() const
{
    return flag(PresetEnabledKey, false, false);
}

QString ToolSettings::lPresetPath() const
{
    return store->lValue(PresetPathKey);
}

QString ToolSettings::lPresetFolder() const
{
    return store->lValue(PresetFolderKey);
}

QString ToolSettings::lPresetFolderOrDefault() const
{
    // The stored folder may have been deleted or be on a drive that is not mounted. It is passed
    // over for this call only; the entry itself is left alone.
    const QString last = lPresetFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString ToolSettings::lTimeServer() const
{
    return store->lValue(TimeServerKey);
}

bool ToolSettings::lIsTimeConfigEnabled() const
{
    // The key stores the opposite of what the getter tells, so the result is negated here and the
    // argument in lSetTimeConfigEnabled(); disablefast works the same way. The defaults given to
    // flag() are those of the key, before negation.
    return !flag(DisableTimeKey, true, false);
}

bool ToolSettings::lUseServerPool() const
{
    return flag(UsePoolKey, true, false);
}

bool ToolSettings::lIsFastEnabled() const
{
    return !flag(DisableFastKey, false, false);
}

bool ToolSettings::lVerifiesWrites() const
{
    return flag(VerifyWriteKey, true, true);
}

QString ToolSettings::lLanguage() const
{
    return store->lValue(LanguageKey);
}

QSize ToolSettings::lWindowSize() const
{
    const int width = store->lValue(WidthKey).toInt();
    const int height = store->lValue(HeightKey).toInt();
    if (width <= 0 || height <= 0)
        return QSize();
    return QSize(width, height);
}

void ToolSettings::lSetFontSize(int points)
{
    // Stored as given, without bounds; lFontSize() applies them on reading, as they depend on the
    // normal size of the caller.
    store->lSetValue(FontSizeKey, QString::number(points));
}

void ToolSettings::lSetPresetEnabled(bool enabled)
{
    setFlag(PresetEnabledKey, enabled);
}

void ToolSettings::lSetPresetPath(const QString& path)
{
    store->lSetValue(PresetPathKey, path);
}

void ToolSettings::lSetPresetFolder(const QString& folder)
{
    store->lSetValue(PresetFolderKey, folder);
}

void ToolSettings::lSetTimeServer(const QString& host)
{
    store->lSetValue(TimeServerKey, host);
}

void ToolSettings::lSetTimeConfigEnabled(bool enabled)
{
    setFlag(DisableTimeKey, !enabled);
}

void ToolSettings::lSetUseServerPool(bool pool)
{
    setFlag(UsePoolKey, pool);
}

void ToolSettings::lSetFastEnabled(bool fast)
{
    setFlag(DisableFastKey, !fast);
}

void ToolSettings::lSetVerifiesWrites(bool verify)
{
    setFlag(VerifyWriteKey, verify);
}

void ToolSettings::lSetLanguage(const QString& code)
{
    store->lSetValue(LanguageKey, code);
}

void ToolSettings::lSetWindowSize(const QSize& size)
{
    // A default QSize has sides of -1; both are stored as "0", which lWindowSize() reads back as
    // no size.
    store->lSetValue(WidthKey, QString::number(qMax(size.width(), 0)));
    store->lSetValue(HeightKey, QString::number(qMax(size.height(), 0)));
}

QString ToolSettings::lOperatorName() const
{
    const QString stored = store->lValue(OperatorNameKey).trimmed();
    return stored.isEmpty() ? lAccountName() : stored;
}

QString ToolSettings::lSiteName() const
{
    return store->lValue(SiteNameKey).trimmed();
}

QString ToolSettings::lAccountName()
{
#ifdef Q_OS_UNIX
    // getpwuid() returns a pointer to storage that a later call may overwrite, so both texts are
    // copied into strings at once.
    if (const passwd* entry = getpwuid(geteuid())) {
        const QString login = QString::fromLocal8Bit(entry->pw_name);
        // The comment field's first part is the full name; "&" in it stands
        // for the login name with a capital.
        QString name = QString::fromLocal8Bit(entry->pw_gecos ? entry->pw_gecos : "").section(QLatin1Char(','), 0, 0);
        // For the login "ops" and the comment field "& Desk,Room 4", the part before the comma is
        // "& Desk" and the name becomes "Ops Desk". With an empty login the "&" stays.
        if (!login.isEmpty())
            name.replace(QLatin1Char('&'), login.left(1).toUpper() + login.mid(1));
        name = name.trimmed();
        if (!name.isEmpty())
            return name;
        if (!login.isEmpty())
            return login;
    }
#endif
    // Reached without a password entry or when it gives neither name. With neither variable set
    // the result is empty.
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

void ToolSettings::lSetOperatorName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // An empty text makes setText() remove the entry, so a name typed as the account's own goes on
    // following the account that reads the file.
    setText(OperatorNameKey, trimmed == lAccountName() ? QString() : trimmed);
}

void ToolSettings::lSetSiteName(const QString& name)
{
    setText(SiteNameKey, name.trimmed());
}

// An empty text is no entry at all.
void ToolSettings::setText(const QString& key, const QString& text)
{
    if (!text.isEmpty()) {
        store->lSetValue(key, text);
        return;
    }
    if (!store->lContains(key))
        return;
    // The whole map is taken, reduced by the key and put back; the other entries, unknown ones
    // included, pass through unchanged.
    QMap<QString, QString> entries = store->lEntries();
    entries.remove(key);
    store->lSetEntries(entries);
}

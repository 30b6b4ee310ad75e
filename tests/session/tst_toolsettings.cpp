/*
 * Checks which values the settings give for a file that is complete, lacks keys, holds senseless
 * text or cannot be loaded, and what is written on saving. Raw entries are stored with
 * PresetStorage in a temporary directory, loaded through ToolSettings and compared with its
 * getters, with many cases in data tables. The saving tests go the other way: they use the
 * setters, save to a second path and read it back. init gives each test an empty directory, so no
 * stored file carries over.
 */
#include "session/ToolSettings.h"
#include "storage/PresetStorage.h"

#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

using Entries = QMap<QString, QString>;
Q_DECLARE_METATYPE(PresetStorage::LoadStatus)

namespace {
// The caller's own size, handed to lFontSize as the result for a missing or useless value.
constexpr int NormalSize = 10;
}

// The settings file's keys as every front end reads them: the defaults of a
// file that lacks a key, of a first start, and the senseless values mended.
class TestToolSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaults_data();
    void defaults();
    void fontSize_data();
    void fontSize();
    void windowSize_data();
    void windowSize();
    void whoSigns_data();
    void whoSigns();
    void whoSignsIsStoredOnlyWhenGiven();
    void accountNameFromThePasswordDatabase();
    void writtenValuesReadBack();
    void firstStartFlagsStayWhenOneIsSet();
    void unloadableFileTellsWhy();

private:
    QString write(const Entries& entries);

    // Replacing it deletes the previous test's directory with its files.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestToolSettings::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// QVERIFY cannot be used here, since it returns without a value, so a failed save only warns and
// the caller's load then shows it. The name is fixed: a second call in the same test replaces the
// first file.
QString TestToolSettings::write(const Entries& entries)
{
    PresetStorage store;
    store.lSetEntries(entries);
    const QString path = dir->filePath(QStringLiteral("vlconf"));
    if (!store.lSave(path))
        qWarning() << "cannot write" << path;
    return path;
}

void TestToolSettings::defaults_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("timeEnabled");
    QTest::addColumn<bool>("pool");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<bool>("presetEnabled");

    // A first start and a file that lacks the keys differ in two defaults: without a file time
    // configuration is on and the pool off, with one it is the reverse.
    QTest::newRow("no file: a first start") << false << Entries() << true << false << true << true << false;
    QTest::newRow("file without the keys")
        << true << Entries { { "language", "de_de" } } << false << true << true << true << false;
    // disabletime and disablefast are stored negated: 0 in disabletime means enabled, 1 in
    // disablefast means fast mode off.
    QTest::newRow("every flag set") << true
                                    << Entries { { "disabletime", "0" }, { "useserverpool", "0" },
                                           { "disablefast", "1" }, { "verifywrite", "0" }, { "preseten", "1" } }
                                    << true << false << false << false << true;
    // A word reads as 0, not as a missing key: useserverpool gives false for yes, but true when it
    // is absent.
    QTest::newRow("any number counts, words do not")
        << true
        << Entries { { "disabletime", "7" }, { "useserverpool", "yes" }, { "disablefast", "-1" },
               { "verifywrite", "off" }, { "preseten", "2" } }
        << false << false << false << false << true;
}

void TestToolSettings::defaults()
{
    QFETCH(bool, fileExists);
    QFETCH(Entries, entries);
    ToolSettings settings;
    const QString path = fileExists ? write(entries) : dir->filePath(QStringLiteral("vlconf"));
    QCOMPARE(settings.lLoad(path) == PresetStorage::LoadStatus::Loaded, fileExists);
    // QTEST compares with the named column of the current row, so these names must match those in
    // defaults_data.
    QTEST(settings.lIsTimeConfigEnabled(), "timeEnabled");
    QTEST(settings.lUseServerPool(), "pool");
    QTEST(settings.lIsFastEnabled(), "fast");
    QTEST(settings.lVerifiesWrites(), "verify");
    QTEST(settings.lIsPresetEnabled(), "presetEnabled");
}

void TestToolSettings::fontSize_data()
{
    QTest::addColumn<QString>("stored"); // "-" for no key
    QTest::addColumn<int>("size");

    QTest::newRow("missing: normal") << "-" << NormalSize;
    // Zero and below count as no size and give the caller's, while a positive size outside the
    // limits is moved to the nearest limit: 0 gives 10, 2 gives SmallestFontSize and 400 gives
    // LargestFontSize.
    QTest::newRow("zero: normal") << "0" << NormalSize;
    QTest::newRow("negative: normal") << "-3" << NormalSize;
    QTest::newRow("no number: normal") << "large" << NormalSize;
    QTest::newRow("kept") << "14" << 14;
    QTest::newRow("too small: the smallest") << "2" << ToolSettings::SmallestFontSize;
    QTest::newRow("too large: the largest") << "400" << ToolSettings::LargestFontSize;
}

void TestToolSettings::fontSize()
{
    QFETCH(QString, stored);
    Entries entries;
    // The dash leaves the key out, which is a different case from storing an empty value.
    if (stored != QLatin1String("-"))
        entries.insert(QStringLiteral("fontsize"), stored);
    ToolSettings settings;
    settings.lLoad(write(entries));
    QTEST(settings.lFontSize(NormalSize), "size");
}

void TestToolSettings::windowSize_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QSize>("size");

    QTest::newRow("both") << Entries { { "winwidth", "900" }, { "winheight", "700" } } << QSize(900, 700);
    // One usable side is not enough: the result is a default QSize, which is invalid, and the 900
    // is dropped.
    QTest::newRow("height missing") << Entries { { "winwidth", "900" } } << QSize();
    QTest::newRow("negative") << Entries { { "winwidth", "-900" }, { "winheight", "700" } } << QSize();
}

void TestToolSettings::windowSize()
{
    QFETCH(Entries, entries);
    ToolSettings settings;
    settings.lLoad(write(entries));
    QTEST(settings.lWindowSize(), "size");
}

void TestToolSettings::whoSigns_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("operatorName"); // empty: the account's name
    QTest::addColumn<QString>("siteName");

    QTest::newRow("no file") << false << Entries() << QString() << QString();
    QTest::newRow("file without the keys") << true << Entries { { "fontsize", "12" } } << QString() << QString();
    QTest::newRow("both given") << true << Entries { { "operatorname", "Anna Rossi" }, { "sitename", "Verona plant" } }
                                << "Anna Rossi"
                                << "Verona plant";
    // Only the outer blanks go; the one inside the name stays.
    QTest::newRow("blanks around") << true
                                   << Entries { { "operatorname", "  Anna Rossi " }, { "sitename", " Plant 2  " } }
                                   << "Anna Rossi"
                                   << "Plant 2";
    QTest::newRow("blank name: the account's")
        << true << Entries { { "operatorname", "   " } } << QString() << QString();
}

// The name and site the certificates print.
void TestToolSettings::whoSigns()
{
    QFETCH(bool, fileExists);
    QFETCH(Entries, entries);
    QFETCH(QString, operatorName);
    QFETCH(QString, siteName);
    ToolSettings settings;
    settings.lLoad(fileExists ? write(entries) : dir->filePath(QStringLiteral("none")));
    QCOMPARE(settings.lOperatorName(), operatorName.isEmpty() ? ToolSettings::lAccountName() : operatorName);
    QCOMPARE(settings.lSiteName(), siteName);
}

// A file several accounts share must not print one's name for another: the
// account's own name, like a blank one, leaves the key out.
void TestToolSettings::whoSignsIsStoredOnlyWhenGiven()
{
    ToolSettings settings;
    settings.lLoad(write({ { "operatorname", "Somebody Else" }, { "sitename", "Old site" }, { "fontsize", "12" } }));
    settings.lSetOperatorName(QStringLiteral(" Anna Rossi "));
    settings.lSetSiteName(QStringLiteral("Verona plant "));
    const QString path = dir->filePath(QStringLiteral("saved"));
    QVERIFY(settings.lSave(path));
    // Reading with PresetStorage shows the stored strings themselves; ToolSettings would put the
    // account's name in place of a missing key and hide the difference.
    PresetStorage raw;
    QVERIFY(raw.lLoad(path));
    QCOMPARE(raw.lEntries(),
        Entries({ { "fontsize", "12" }, { "operatorname", "Anna Rossi" }, { "sitename", "Verona plant" } }));

    // Given as the operator, the account's own name removes the key that the first save wrote, and
    // a blank site does the same to its key, so fontsize alone is left.
    settings.lSetOperatorName(ToolSettings::lAccountName());
    settings.lSetSiteName(QStringLiteral("  "));
    QVERIFY(settings.lSave(path));
    QVERIFY(raw.lLoad(path));
    QCOMPARE(raw.lEntries(), Entries({ { "fontsize", "12" } }));
    ToolSettings again;
    again.lLoad(path);
    QCOMPARE(again.lOperatorName(), ToolSettings::lAccountName());
    QCOMPARE(again.lSiteName(), QString());
}

void TestToolSettings::accountNameFromThePasswordDatabase()
{
#ifdef Q_OS_UNIX
    const passwd* entry = getpwuid(geteuid());
    if (!entry)
        QSKIP("This account is not in the password database");
    // getpwuid returns a pointer to storage that a later call may overwrite, so the fields are
    // copied before lAccountName is called.
    const QString login = QString::fromLocal8Bit(entry->pw_name);
    const QString comment = QString::fromLocal8Bit(entry->pw_gecos ? entry->pw_gecos : "");
    const QString name = ToolSettings::lAccountName();
    QVERIFY(!name.isEmpty());
    // The full name is the comment's first part; without one, the login name.
    QVERIFY2(!name.contains(QLatin1Char(',')), qPrintable(name));
    // For a comment such as Lab Desk,Room 2 the name must be Lab Desk. An ampersand in the comment
    // conventionally stands for the login name, so in that case the exact text is not compared.
    if (comment.section(QLatin1Char(','), 0, 0).trimmed().isEmpty())
        QCOMPARE(name, login);
    else if (!comment.contains(QLatin1Char('&')))
        QCOMPARE(name, comment.section(QLatin1Char(','), 0, 0).trimmed());
#else
    QVERIFY(!ToolSettings::lAccountName().isEmpty());
#endif
}

void TestToolSettings::writtenValuesReadBack()
{
    ToolSettings settings;
    // Two keys that no setter below touches; they have to come through the save unchanged.
    settings.lLoad(write({ { "recordserver", "1" }, { "futurekey", "x" } }));
    settings.lSetFontSize(12);
    // This and the four other flags below are set to the opposite of what a file without their
    // keys gives, so a flag lost in saving would be noticed when read back.
    settings.lSetPresetEnabled(true);
    settings.lSetPresetPath(QStringLiteral("/presets/cold.vpr"));
    settings.lSetPresetFolder(QStringLiteral("/presets"));
    settings.lSetTimeServer(QStringLiteral("ntp1.inrim.it"));
    settings.lSetTimeConfigEnabled(true);
    settings.lSetUseServerPool(false);
    settings.lSetFastEnabled(false);
    settings.lSetVerifiesWrites(false);
    settings.lSetLanguage(QStringLiteral("it_ch"));
    settings.lSetWindowSize(QSize(800, 600));
    const QString path = dir->filePath(QStringLiteral("saved"));
    QVERIFY(settings.lSave(path));

    PresetStorage raw;
    QVERIFY(raw.lLoad(path));
    const Entries expected = { { "fontsize", "12" }, { "preseten", "1" }, { "presetpath", "/presets/cold.vpr" },
        { "presetfolder", "/presets" }, { "timeserver", "ntp1.inrim.it" }, { "disabletime", "0" },
        { "useserverpool", "0" }, { "disablefast", "1" }, { "verifywrite", "0" }, { "language", "it_ch" },
        { "winwidth", "800" }, { "winheight", "600" }, { "recordserver", "1" }, { "futurekey", "x" } };
    QCOMPARE(raw.lEntries(), expected);

    ToolSettings again;
    QCOMPARE(again.lLoad(path), PresetStorage::LoadStatus::Loaded);
    QCOMPARE(again.lFontSize(NormalSize), 12);
    QVERIFY(again.lIsPresetEnabled() && again.lIsTimeConfigEnabled());
    QVERIFY(!again.lUseServerPool() && !again.lIsFastEnabled() && !again.lVerifiesWrites());
    QCOMPARE(again.lTimeServer(), QStringLiteral("ntp1.inrim.it"));
    QCOMPARE(again.lLanguage(), QStringLiteral("it_ch"));
    QCOMPARE(again.lPresetFolder(), QStringLiteral("/presets"));
    // A folder that is gone is no place to start a file dialog.
    QVERIFY(again.lPresetFolderOrDefault() != QStringLiteral("/presets"));
    again.lSetPresetFolder(dir->path());
    QCOMPARE(again.lPresetFolderOrDefault(), dir->path());
    QCOMPARE(again.lWindowSize(), QSize(800, 600));
}

// A first start without a file, then one setting changed and saved: the
// others keep what a first start gives, not the defaults of a file lacking them.
void TestToolSettings::firstStartFlagsStayWhenOneIsSet()
{
    ToolSettings settings;
    settings.lLoad(dir->filePath(QStringLiteral("none")));
    // This setter must not turn a first start into a file that lacks keys. If the save wrote
    // verifywrite alone, reading it again would give time configuration off and the pool on, so
    // the first start's values have to be in the file too.
    settings.lSetVerifiesWrites(false);
    QVERIFY(settings.lIsTimeConfigEnabled());
    QVERIFY(!settings.lUseServerPool());
    const QString path = dir->filePath(QStringLiteral("saved"));
    QVERIFY(settings.lSave(path));
    ToolSettings again;
    again.lLoad(path);
    QVERIFY(again.lIsTimeConfigEnabled());
    QVERIFY(!again.lUseServerPool());
    QVERIFY(!again.lVerifiesWrites());
}

void TestToolSettings::unloadableFileTellsWhy()
{
    ToolSettings settings;
    // A directory at the path is reported as such, yet time configuration comes out on, as on a
    // first start and not as in a file that lacks the key.
    QCOMPARE(settings.lLoad(dir->path()), PresetStorage::LoadStatus::IsDirectory);
    QVERIFY(!settings.lIsLoaded());
    QCOMPARE(settings.lLoadStatus(), PresetStorage::LoadStatus::IsDirectory);
    QVERIFY(settings.lIsTimeConfigEnabled());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestToolSettings)
#include "tst_toolsettings.moc"

#include "LogCapture.h"
#include "ModalAnswerer.h"
#include "StoreBomb.h"
#include "dialogs/SettingsDialog.h"
#include "records/RecordSettings.h"
#include "session/ToolSettings.h"
#include "storage/PresetStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Entries = QMap<QString, QString>;

namespace {
// The codes on the left are what the file keeps under "language" and what the combo box carries as
// item data. Tests find an entry by its code, so they do not depend on the order in which the
// languages are listed.
LanguageMap languageTable()
{
    return {
        { "en_us", { "English (US)", "en" } },
        { "it_ch", { "Italiano (IT)", "velmara-config-gui_it" } },
        { "es_es", { QString::fromUtf8("Español (ES)"), "velmara-config-gui_es" } },
        { "pt_br", { QString::fromUtf8("Português (BR)"), "velmara-config-gui_ptbr" } },
        { "fr_fr", { QString::fromUtf8("Français (FR)"), "velmara-config-gui_fr" } },
        { "de_de", { "Deutsch (DE)", "velmara-config-gui_de" } },
    };
}

// On a check box's box, which a click anywhere in a wide row would miss.
QPoint onBox(const QWidget* box)
{
    // The box itself sits at the left end of the widget and is about as wide as the widget is
    // high. For a row 20 high this gives (10, 10), however wide the layout makes it.
    return QPoint(box->height() / 2, box->height() / 2);
}

// Kept in alphabetical order because it is compared with QMap::keys(), which returns the keys
// sorted. The keys operatorname, sitename and presetfolder are not in it either, since they are
// not written while nothing has been chosen for them.
const QStringList EveryKeyButLanguage = { "disablefast", "disabletime", "fontsize", "preseten", "presetpath",
    "recorddatabase", "recordhost", "recordport", "recordserver", "recorduser", "timeserver", "useserverpool",
    "verifywrite", "winheight", "winwidth" };
}

// The Settings dialog against real configuration files in a scratch folder,
// with a stand-in main window whose size is saved.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip();
    void defaults_data();
    void defaults();
    void storedValues_data();
    void storedValues();
    void timeControlRules_data();
    void timeControlRules();
    void firstOkWritesEveryKeyButLanguage();
    void presetWithoutFileIsSavedOff();
    void editedVerifyAndRecordsAreStored_data();
    void editedVerifyAndRecordsAreStored();
    void typedOperatorAndSiteAreStored_data();
    void typedOperatorAndSiteAreStored();
    void openPreset_data();
    void openPreset();
    void languageChoice_data();
    void languageChoice();
    void loadingShowsNoLanguageNotice();
    void unwritableFileIsLogged();
    void cancelPutsEverythingBack_data();
    void cancelPutsEverythingBack();
    void presetFolder_data();
    void presetFolder();

private:
    QString configPath() const { return workDir->filePath(QStringLiteral("vlconf")); }
    void writeConfig(const Entries& entries) const;
    Entries readConfig() const;
    SettingsDialog* makeDialog(const QString& fileName);
    // Looks in the dialog made last. After a second makeDialog() the same name finds the new
    // dialog's widget, although the earlier dialog still exists. An unknown name or another type
    // gives null.
    template <typename T> T* child(const char* name) const { return dialog->findChild<T*>(QLatin1String(name)); }

    // Replaced by the next init(), which deletes the previous folder with its files, so no test
    // row sees the configuration of another.
    std::unique_ptr<QTemporaryDir> workDir;
    std::unique_ptr<QWidget> mainWindow;
    // Not owned here: the main window deletes it as its child. It points to the latest dialog made
    // and is null between tests.
    SettingsDialog* dialog = nullptr;
};

void TestSettingsDialog::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    mainWindow = std::make_unique<QWidget>();
    // This is the size that saving is expected to put under winwidth and winheight. It is never
    // shown, yet a resized hidden widget reports its size all the same.
    mainWindow->resize(812, 734);
}

void TestSettingsDialog::cleanup()
{
    // Deletes every dialog the test made, since they are children of this window. The pointer is
    // cleared afterwards because it would otherwise dangle until the next makeDialog().
    mainWindow.reset();
    dialog = nullptr;
}

void TestSettingsDialog::writeConfig(const Entries& entries) const
{
    // Starts from an empty store, so a key missing from the entries is missing from the file too.
    // The rows on defaults for single keys depend on that.
    PresetStorage config;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        config.lSetValue(entry.key(), entry.value());
    QVERIFY(config.lSave(configPath()));
}

Entries TestSettingsDialog::readConfig() const
{
    PresetStorage config;
    Entries entries;
    // A missing or unreadable file gives an empty map, so a comparison with expected entries fails
    // there instead of passing on stale values.
    if (!config.lLoad(configPath()))
        return entries;
    for (const QString& key : config.lKeys())
        entries.insert(key, config.lValue(key));
    return entries;
}

// As the main window does it: construct, name the file, load, hand over the languages.
SettingsDialog* TestSettingsDialog::makeDialog(const QString& fileName)
{
    dialog = new SettingsDialog(mainWindow.get());
    // The name has to be set before loading, since lLoadSettings() takes no path of its own. The
    // languages come last, so the dialog must remember the stored code until the combo box has
    // entries to select from.
    dialog->lSetConfigFileName(fileName);
    dialog->lLoadSettings();
    dialog->lSetLanguageMap(languageTable());
    return dialog;
}

void TestSettingsDialog::roundTrip()
{
    // Gives a value to the keys the dialog shows, and adds "futurekey", which matches none of
    // them. Saving has to carry that one over unchanged.
    const Entries stored = { { "fontsize", "13" }, { "preseten", "1" }, { "presetpath", "/data/presets/cold.vpr" },
        { "timeserver", "ntp1.inrim.it" }, { "disabletime", "0" }, { "useserverpool", "0" }, { "disablefast", "1" },
        { "verifywrite", "0" }, { "recordserver", "1" }, { "recordhost", "records.example.org" },
        { "recordport", "6543" }, { "recorddatabase", "coldchain" }, { "recorduser", "desk1" }, { "language", "fr_fr" },
        { "winwidth", "900" }, { "winheight", "700" }, { "operatorname", "Anna Rossi" },
        { "sitename", "Norvale Pharma, Verona" }, { "futurekey", "kept as it is" } };
    writeConfig(stored);
    makeDialog(configPath());

    QCOMPARE(dialog->lFontSize(), 13);
    QVERIFY(dialog->lIsPresetEnabled());
    QCOMPARE(dialog->lPresetPath(), QStringLiteral("/data/presets/cold.vpr"));
    QCOMPARE(dialog->lSelectedTimeServer(), QStringLiteral("ntp1.inrim.it"));
    QVERIFY(dialog->lIsTimeConfigEnabled());
    QVERIFY(!dialog->lUseServerPool());
    // The keys disablefast and disabletime are stored the other way round from the getters: "1"
    // for disablefast means that fast is off, "0" for disabletime that time configuration is on.
    QVERIFY(!dialog->lIsFastEnabled());
    QVERIFY(!dialog->lVerifiesWrites());
    const RecordSettings records = dialog->lRecordSettings();
    QVERIFY(records.useServer);
    // One string covers four keys: user, host, port and database.
    QCOMPARE(records.server.lDescription(), QStringLiteral("desk1@records.example.org:6543/coldchain"));
    QVERIFY(child<QLineEdit>("lineRecordHost")->isEnabled());
    QCOMPARE(child<QComboBox>("comboLanguage")->currentData().toString(), QStringLiteral("fr_fr"));
    // This is the size from the file, while the window itself measures 812 by 734. Loading does
    // not resize the window.
    QCOMPARE(dialog->lWindowSize(), QSize(900, 700));
    QCOMPARE(child<QLineEdit>("lineOperatorName")->text(), QStringLiteral("Anna Rossi"));
    QCOMPARE(child<QLineEdit>("lineSiteName")->text(), QStringLiteral("Norvale Pharma, Verona"));
    QCOMPARE(dialog->lOperatorName(), QStringLiteral("Anna Rossi"));
    QCOMPARE(dialog->lSiteName(), QStringLiteral("Norvale Pharma, Verona"));

    dialog->lSaveSettings();
    Entries expected = stored;
    // Saving writes the main window's present size, so 900 by 700 becomes 812 by 734. Every other
    // key has to come back exactly as it was stored.
    expected.insert("winwidth", "812");
    expected.insert("winheight", "734");
    QCOMPARE(readConfig(), expected);
}

void TestSettingsDialog::defaults_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<bool>("fifo"); // a FIFO in place of the file
    QTest::addColumn<bool>("fileRead");

    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("damaged file") << QByteArray("2.0\nnot enciphered\nat all\n") << false << false;
    // The version line alone makes a readable file with no keys in it. It is the one row where
    // loading succeeds and each key's own default applies.
    QTest::newRow("empty version 1.0 file") << QByteArray("1.0\n") << false << true;
    // Neither may hang or exhaust the program while the main window is built.
    QTest::newRow("a FIFO") << QByteArray() << true << false;
    // 64 << 20 is 67108864 bytes. Loading has to give up on such content and report the file as
    // not read.
    QTest::newRow("content that inflates to 64 MiB") << StoreBomb::lFile(100, 64 << 20) << false << false;
}

// A file that cannot be read leaves the form as it is; a file without the keys
// gives each key's own default.
void TestSettingsDialog::defaults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fifo);
    QFETCH(bool, fileRead);
    // Null and empty differ here: QByteArray() means that no file is made at all. The file object
    // closes at the end of this block, so its content is on disk before the dialog reads it.
    if (!content.isNull()) {
        QFile file(configPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (fifo) {
#ifdef Q_OS_UNIX
        // Opening a FIFO for reading normally waits until somebody opens it for writing, and
        // nobody does here. A loader that opened it like a plain file would hang in makeDialog().
        QCOMPARE(mkfifo(QFile::encodeName(configPath()).constData(), 0600), 0);
#else
        QSKIP("Needs FIFOs");
#endif
    }
    makeDialog(configPath());
    // makeDialog() has loaded once already but drops the result. Loading a second time gives the
    // return value and must leave the same settings behind.
    QCOMPARE(dialog->lLoadSettings(), fileRead);

    const int applicationSize = QApplication::font().pointSize();
    // A file without the size gives the normal size, as no file does.
    QCOMPARE(dialog->lFontSize(), applicationSize);
    QVERIFY(!dialog->lIsPresetEnabled());
    QCOMPARE(dialog->lPresetPath(), QString());
    QCOMPARE(child<QComboBox>("comboServerList")->currentIndex(), 0);
    // The two settings where the cases part. A file that is not read leaves time configuration on
    // and the pool off, as the form has them; a readable file without the keys gives time
    // configuration off and the pool on.
    QCOMPARE(dialog->lIsTimeConfigEnabled(), !fileRead);
    QCOMPARE(dialog->lUseServerPool(), fileRead);
    QVERIFY(dialog->lIsFastEnabled());
    QVERIFY(dialog->lVerifiesWrites());
    QVERIFY(!dialog->lRecordSettings().useServer);
    QCOMPARE(dialog->lRecordSettings().server.port, RecordServer::DefaultPort);
    QVERIFY(!child<QLineEdit>("lineRecordHost")->isEnabled());
    QCOMPARE(child<QComboBox>("comboLanguage")->currentData().toString(), QStringLiteral("en_us"));
    // Zero by zero stands for "no size stored", which a caller has to tell apart from a real size
    // before resizing a window.
    QCOMPARE(dialog->lWindowSize(), QSize(0, 0));
}

void TestSettingsDialog::storedValues_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("fontSize"); // -1: not checked
    QTest::addColumn<int>("server");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<QString>("language");

    // The limits are 4 and 40, widened where the application's own font lies outside them. With a
    // font of 10, a stored 100000 becomes 40 and a stored 2 becomes 4; with a font of 48, the
    // upper limit would be 48.
    const int top = qMax(QApplication::font().pointSize(), 40);
    const int bottom = qMin(QApplication::font().pointSize(), 4);
    const int normal = QApplication::font().pointSize();
    QTest::newRow("font size above the maximum") << Entries { { "fontsize", "100000" } } << top << 0 << true << "en_us";
    QTest::newRow("font size below the minimum")
        << Entries { { "fontsize", "2" } } << qMax(bottom, 2) << 0 << true << "en_us";
    // Zero, negative and non-numeric sizes count as no size and give the application's font size.
    // They are not raised to the lower limit as 2 is.
    QTest::newRow("negative font size") << Entries { { "fontsize", "-3" } } << normal << 0 << true << "en_us";
    QTest::newRow("font size zero") << Entries { { "fontsize", "0" } } << normal << 0 << true << "en_us";
    QTest::newRow("font size not a number") << Entries { { "fontsize", "large" } } << normal << 0 << true << "en_us";
    QTest::newRow("recommended host") << Entries { { "timeserver", "time.cloudflare.com" } } << -1 << 0 << true
                                      << "en_us";
    QTest::newRow("third host") << Entries { { "timeserver", "ntp1.inrim.it" } } << -1 << 2 << true << "en_us";
    // A host that is not in the list falls back to the first entry, the same index the recommended
    // host has.
    QTest::newRow("unknown host") << Entries { { "timeserver", "ntp.example.org" } } << -1 << 0 << true << "en_us";
    QTest::newRow("flag 1") << Entries { { "disablefast", "1" } } << -1 << 0 << false << "en_us";
    // Any number other than zero sets the flag, so "7" works like "1". Text that is no number
    // leaves it unset, so "yes" does not disable anything.
    QTest::newRow("flag any other number") << Entries { { "disablefast", "7" } } << -1 << 0 << false << "en_us";
    QTest::newRow("flag 0") << Entries { { "disablefast", "0" } } << -1 << 0 << true << "en_us";
    QTest::newRow("flag not a number") << Entries { { "disablefast", "yes" } } << -1 << 0 << true << "en_us";
    QTest::newRow("known language") << Entries { { "language", "pt_br" } } << -1 << 0 << true << "pt_br";
    // Codes are matched with their case. "PT_BR" is therefore an unknown language and English is
    // selected.
    QTest::newRow("language in upper case") << Entries { { "language", "PT_BR" } } << -1 << 0 << true << "en_us";
}

void TestSettingsDialog::storedValues()
{
    QFETCH(Entries, entries);
    QFETCH(int, fontSize);
    QFETCH(int, server);
    QFETCH(bool, fast);
    QFETCH(QString, language);
    writeConfig(entries);
    makeDialog(configPath());

    // Rows about other keys pass -1, and the font size is then left unchecked.
    if (fontSize >= 0)
        QCOMPARE(dialog->lFontSize(), fontSize);
    QCOMPARE(child<QComboBox>("comboServerList")->currentIndex(), server);
    // The list entries may carry more text behind the host name. The selected server is the part
    // before the first blank.
    QCOMPARE(dialog->lSelectedTimeServer(), dialog->lServerList().at(server).section(' ', 0, 0));
    QCOMPARE(dialog->lIsFastEnabled(), fast);
    QCOMPARE(child<QComboBox>("comboLanguage")->currentData().toString(), language);
}

void TestSettingsDialog::timeControlRules_data()
{
    QTest::addColumn<bool>("disableTime");
    QTest::addColumn<bool>("usePool");
    QTest::addColumn<bool>("poolEnabled");
    QTest::addColumn<bool>("serverEnabled");

    // The pool box can be used while time configuration is on. The server list additionally needs
    // the pool to be off, which leaves the first row as the one with both enabled.
    QTest::newRow("single server") << false << false << true << true;
    QTest::newRow("pool") << false << true << true << false;
    QTest::newRow("time configuration off, pool on") << true << true << false << false;
    QTest::newRow("time configuration off, pool off") << true << false << false << false;
}

void TestSettingsDialog::timeControlRules()
{
    QFETCH(bool, disableTime);
    QFETCH(bool, usePool);
    QFETCH(bool, poolEnabled);
    QFETCH(bool, serverEnabled);

    // From the file, then by hand from the opposite state.
    writeConfig({ { "disabletime", disableTime ? "1" : "0" }, { "useserverpool", usePool ? "1" : "0" } });
    makeDialog(configPath());
    // The first pass checks the state as loaded, the second the state after clicking through the
    // opposite one. A rule applied on loading but not on a change, or the other way round, fails
    // in one of them.
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(child<QCheckBox>("checkUsePool")->isEnabled(), poolEnabled);
        QCOMPARE(child<QComboBox>("comboServerList")->isEnabled(), serverEnabled);
        QCOMPARE(child<QLabel>("labelTimeServer")->isEnabled(), serverEnabled);
        // Each box leaves its value and returns to it, so its change signal is sent both ways.
        // setChecked() also works on a disabled box, which is needed in the rows where the pool
        // box is greyed out.
        child<QCheckBox>("checkDisableTime")->setChecked(!disableTime);
        child<QCheckBox>("checkUsePool")->setChecked(!usePool);
        child<QCheckBox>("checkUsePool")->setChecked(usePool);
        child<QCheckBox>("checkDisableTime")->setChecked(disableTime);
    }
    // Never read, never changeable.
    QVERIFY(child<QCheckBox>("checkEnforceServerTime")->isChecked());
    QVERIFY(!child<QCheckBox>("checkEnforceServerTime")->isEnabled());
}

void TestSettingsDialog::firstOkWritesEveryKeyButLanguage()
{
    makeDialog(configPath());
    dialog->show();
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // There was no file before, so everything in it comes from this OK. The language is left out
    // because the user has not chosen one; English is merely what the combo box shows.
    QCOMPARE(readConfig().keys(), EveryKeyButLanguage);
    QCOMPARE(readConfig().value("winwidth"), QStringLiteral("812"));
}

void TestSettingsDialog::presetWithoutFileIsSavedOff()
{
    makeDialog(configPath());
    dialog->show();
    // The box is ticked with no preset path given. OK has to drop the tick in the dialog as well
    // as in the file, so that no preset without a file is enabled later.
    child<QCheckBox>("checkPreset")->setChecked(true);
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->lIsPresetEnabled());
    QCOMPARE(readConfig().value("preseten"), QStringLiteral("0"));
}

void TestSettingsDialog::editedVerifyAndRecordsAreStored_data()
{
    QTest::addColumn<Entries>("stored");
    QTest::addColumn<Entries>("expected");

    // The test clicks the verify box once, so a row needs opposite values of verifywrite in its
    // two maps. The second row also replaces an old address, to show that the new one is stored
    // although the server ends up switched off.
    QTest::newRow("verify off, records to a server")
        << Entries { { "verifywrite", "1" }, { "recordserver", "0" } }
        << Entries { { "verifywrite", "0" }, { "recordserver", "1" }, { "recordhost", "records.example.org" },
               { "recordport", "6543" }, { "recorddatabase", "coldchain" }, { "recorduser", "desk1" } };
    // The server's address is kept while the records stay on this station.
    QTest::newRow("verify on, records back on this station")
        << Entries { { "verifywrite", "0" }, { "recordserver", "1" }, { "recordhost", "old.example.org" },
               { "recordport", "5432" }, { "recorddatabase", "old" }, { "recorduser", "olduser" } }
        << Entries { { "verifywrite", "1" }, { "recordserver", "0" }, { "recordhost", "records.example.org" },
               { "recordport", "6543" }, { "recorddatabase", "coldchain" }, { "recorduser", "desk1" } };
}

// What the user clicks and types is what the file keeps, the typed names
// without their surrounding blanks; no password is ever among the keys.
void TestSettingsDialog::editedVerifyAndRecordsAreStored()
{
    QFETCH(Entries, stored);
    QFETCH(Entries, expected);
    writeConfig(stored);
    makeDialog(configPath());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    auto* verify = child<QCheckBox>("checkVerifyWrite");
    QTest::mouseClick(verify, Qt::LeftButton, {}, onBox(verify));
    auto* server = child<QCheckBox>("checkRecordServer");
    // The address fields accept typing just while this box is ticked. It is ticked first where
    // needed, and unticked again after the typing in the row that ends without a server.
    if (!server->isChecked())
        QTest::mouseClick(server, Qt::LeftButton, {}, onBox(server));
    // The blanks around the host and behind the user are typed on purpose. The expected entries
    // hold both names without them.
    const QList<QPair<const char*, QString>> typed = { { "lineRecordHost", " records.example.org " },
        { "lineRecordDatabase", "coldchain" }, { "lineRecordUser", "desk1 " } };
    for (const auto& field : typed) {
        auto* line = child<QLineEdit>(field.first);
        QVERIFY(line->isEnabled());
        line->selectAll();
        QTest::keyClicks(line, field.second);
    }
    auto* port = child<QSpinBox>("spinRecordPort");
    // Selecting first makes the digits replace the old port. Otherwise "6543" would be typed into
    // a number such as 5432 that is already there.
    port->selectAll();
    QTest::keyClicks(port, QStringLiteral("6543"));
    if (expected.value("recordserver") == QLatin1String("0"))
        QTest::mouseClick(server, Qt::LeftButton, {}, onBox(server));
    QCOMPARE(child<QLineEdit>("lineRecordHost")->isEnabled(), expected.value("recordserver") == QLatin1String("1"));
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();

    const Entries saved = readConfig();
    // Compares the keys named in the row; the file holds others as well, such as the font size and
    // the window size.
    for (auto entry = expected.cbegin(); entry != expected.cend(); ++entry)
        QCOMPARE(saved.value(entry.key()), entry.value());
    QCOMPARE(dialog->lVerifiesWrites(), expected.value("verifywrite") == QLatin1String("1"));
    for (const QString& key : saved.keys())
        QVERIFY2(!key.contains(QLatin1String("pass"), Qt::CaseInsensitive), qPrintable(key));

    // A new dialog on the file shows the same.
    SettingsDialog* first = dialog;
    makeDialog(configPath());
    // The first dialog still lives as a child of the main window, so the two addresses cannot
    // coincide. From here on child() and the getters speak of the new dialog, which knows the
    // settings from the file alone.
    QVERIFY(dialog != first);
    QCOMPARE(dialog->lVerifiesWrites(), expected.value("verifywrite") == QLatin1String("1"));
    QCOMPARE(dialog->lRecordSettings().useServer, expected.value("recordserver") == QLatin1String("1"));
    QCOMPARE(
        dialog->lRecordSettings().server.lDescription(), QStringLiteral("desk1@records.example.org:6543/coldchain"));
}

void TestSettingsDialog::typedOperatorAndSiteAreStored_data()
{
    QTest::addColumn<Entries>("stored");
    QTest::addColumn<QString>("operatorTyped"); // replaces the field; "-" leaves it as it is
    QTest::addColumn<QString>("siteTyped");
    QTest::addColumn<Entries>("expected"); // the two keys as the file keeps them; absent: not kept
    QTest::addColumn<QString>("operatorName"); // empty: the account's name

    QTest::newRow("first names") << Entries() << " Anna Rossi "
                                 << "Verona plant"
                                 << Entries { { "operatorname", "Anna Rossi" }, { "sitename", "Verona plant" } }
                                 << "Anna Rossi";
    // Clearing a field removes its key instead of storing an empty value. The operator then goes
    // back to the account's name, while the site stays empty.
    QTest::newRow("cleared") << Entries { { "operatorname", "Anna Rossi" }, { "sitename", "Verona plant" } } << ""
                             << "" << Entries() << QString();
    // The account's own name shown by default is no choice of a name.
    QTest::newRow("default left as it is") << Entries { { "sitename", "Verona plant" } } << "-"
                                           << "Plant 2" << Entries { { "sitename", "Plant 2" } } << QString();
}

// Typed into the fields found by name, kept through OK, shown again by a new dialog.
void TestSettingsDialog::typedOperatorAndSiteAreStored()
{
    QFETCH(Entries, stored);
    QFETCH(QString, operatorTyped);
    QFETCH(QString, siteTyped);
    QFETCH(Entries, expected);
    QFETCH(QString, operatorName);
    // An empty name in the row means that no name is stored, and the dialog is then expected to
    // show the account's name.
    const QString shownName = operatorName.isEmpty() ? ToolSettings::lAccountName() : operatorName;
    writeConfig(stored);
    makeDialog(configPath());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* name = child<QLineEdit>("lineOperatorName");
    auto* site = child<QLineEdit>("lineSiteName");
    QCOMPARE(name->text(), stored.value("operatorname", ToolSettings::lAccountName()));
    QCOMPARE(site->text(), stored.value("sitename"));
    for (const auto& field : { qMakePair(name, operatorTyped), qMakePair(site, siteTyped) }) {
        if (field.second == QLatin1String("-"))
            continue;
        field.first->selectAll();
        // Removes the selected text on its own. Typing an empty string sends no key, so without
        // this the "cleared" row would leave the old name in place.
        QTest::keyClick(field.first, Qt::Key_Delete);
        QTest::keyClicks(field.first, field.second);
    }
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();

    const Entries saved = readConfig();
    for (const char* key : { "operatorname", "sitename" }) {
        // value() returns an empty string for a missing key and for an empty one alike. Comparing
        // contains() as well tells the two apart.
        QCOMPARE(saved.contains(QLatin1String(key)), expected.contains(QLatin1String(key)));
        QCOMPARE(saved.value(QLatin1String(key)), expected.value(QLatin1String(key)));
    }
    QCOMPARE(dialog->lOperatorName(), shownName);
    makeDialog(configPath());
    QCOMPARE(child<QLineEdit>("lineOperatorName")->text(), shownName);
    QCOMPARE(child<QLineEdit>("lineSiteName")->text(), expected.value("sitename"));
    QCOMPARE(dialog->lSiteName(), expected.value("sitename"));
}

void TestSettingsDialog::openPreset_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("file chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestSettingsDialog::openPreset()
{
    QFETCH(bool, choose);
    const QString preset = workDir->filePath(QStringLiteral("cold chain.vpr"));
    // An empty file is enough, as the button takes over the path and the test expects nothing of
    // the content.
    QFile file(preset);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    makeDialog(configPath());

    ModalAnswerer answerer;
    // Queued before the click, since the file dialog opens during it. The path is captured by
    // value because the action runs later.
    answerer.lHandle([choose, preset](QWidget* widget) {
        auto* picker = qobject_cast<QFileDialog*>(widget);
        QVERIFY(picker);
        QCOMPARE(picker->nameFilters(), QStringList { QStringLiteral("Velmora preset files (*.vpr)") });
        if (!choose) {
            picker->reject();
            return;
        }
        picker->selectFile(preset);
        // QFileDialog declares accept() as protected while QDialog has it public. The call through
        // the base class still reaches the file dialog's own version.
        static_cast<QDialog*>(picker)->accept();
    });
    child<QToolButton>("buttonTool")->click();
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Select preset"));

    // Choosing a file also enables the preset. Cancelling leaves the path empty and the preset
    // off, as they were.
    QCOMPARE(dialog->lPresetPath(), choose ? preset : QString());
    QCOMPARE(dialog->lIsPresetEnabled(), choose);
}

void TestSettingsDialog::languageChoice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Title and text are expected in the language just chosen, not in the one the program is
    // running in. They are compared word for word, so a change to a notice in the dialog needs the
    // same change here.
    QTest::newRow("pt_br") << "pt_br" << QString::fromUtf8("Informação")
                           << QString::fromUtf8("Clique em OK e reinicie a aplicação para que as configurações de "
                                                "idioma tenham efeito.");
    QTest::newRow("it_ch") << "it_ch"
                           << "Informazione"
                           << "Premere OK e fare ripartire il sistema per implementare le nuove impostazioni.";
    QTest::newRow("de_de") << "de_de"
                           << "Information"
                           << QString::fromUtf8("Bestätigen Sie mit OK und starten Sie die Anwendung erneut um diese "
                                                "Einstellungen zu aktivieren.");
    QTest::newRow("es_es") << "es_es" << QString::fromUtf8("Información")
                           << QString::fromUtf8(
                                  "Haga clic en OK y reinicie la aplicación para que esta configuración surta efecto.");
    QTest::newRow("fr_fr") << "fr_fr"
                           << "Information"
                           << QString::fromUtf8("Veuillez cliquer sur OK et redémarrer l'application pour que ces "
                                                "paramètres prennent effet.");
    QTest::newRow("en_us") << "en_us"
                           << "Information"
                           << "Please click OK and restart the application for these settings to take effect.";
}

void TestSettingsDialog::languageChoice()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Start from another language, so that every row is a change.
    writeConfig({ { "language", code == QLatin1String("de_de") ? "it_ch" : "de_de" } });
    makeDialog(configPath());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* combo = child<QComboBox>("comboLanguage");

    ModalAnswerer answerer;
    answerer.lPress(QMessageBox::Ok);
    // Selecting the entry from code counts as the user's choice here and brings up the notice. The
    // retrying check below allows for a notice that opens later from the event loop.
    combo->setCurrentIndex(combo->findData(code));
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).title, title);
    QCOMPARE(answerer.lSeen().at(0).text, text);

    // Choosing it again is no choice.
    answerer.lPress(QMessageBox::Ok);
    // The index does not change, so the combo box reports nothing. The second queued answer stays
    // unused and the count remains at 1.
    combo->setCurrentIndex(combo->findData(code));
    QCOMPARE(answerer.lAnsweredCount(), 1);

    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(readConfig().value("language"), code);
}

void TestSettingsDialog::loadingShowsNoLanguageNotice()
{
    writeConfig({ { "language", "it_ch" } });
    makeDialog(configPath());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    ModalAnswerer answerer;
    // Queued although no notice is expected: if one did appear, it would be answered and counted
    // instead of blocking the test.
    answerer.lPress(QMessageBox::Ok);

    // The file changes behind the open dialog. Loading again has to move the combo box from
    // "it_ch" to "es_es" without treating that as a choice.
    writeConfig({ { "language", "es_es" } });
    QVERIFY(dialog->lLoadSettings());
    dialog->lSetLanguageMap(languageTable());
    QCOMPARE(child<QComboBox>("comboLanguage")->currentData().toString(), QStringLiteral("es_es"));
    // Leaves time for a notice that might be opened later from the event loop, before the count is
    // taken.
    QTest::qWait(50);
    QCOMPARE(answerer.lAnsweredCount(), 0);
}

// Nothing is shown for a file that cannot be written, but the log names it.
void TestSettingsDialog::unwritableFileIsLogged()
{
    // The folder in the path does not exist, so creating the file fails whatever rights the
    // account running the tests has.
    const QString unwritable = workDir->filePath(QStringLiteral("no-such-folder/vlconf"));
    makeDialog(unwritable);
    ModalAnswerer answerer;
    answerer.lPress(QMessageBox::Ok);
    // Started after makeDialog(), so that messages from loading the missing file do not mix with
    // those from saving.
    LogCapture log;

    dialog->lSaveSettings();
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("Unable to write configuration file: ") + unwritable), 1);
    QTest::qWait(50);
    QCOMPARE(answerer.lAnsweredCount(), 0);
}

void TestSettingsDialog::cancelPutsEverythingBack_data()
{
    QTest::addColumn<Entries>("stored");
    QTest::newRow("language stored") << Entries { { "fontsize", "11" }, { "preseten", "1" },
        { "presetpath", "/data/cold.vpr" }, { "timeserver", "ntp1.inrim.it" }, { "disabletime", "0" },
        { "useserverpool", "0" }, { "disablefast", "0" }, { "language", "it_ch" } };
    // Here the file has no language key, and time configuration starts switched off. Cancelling
    // must not turn the shown default language into a stored one.
    QTest::newRow("no language stored") << Entries { { "fontsize", "9" }, { "disabletime", "1" } };
}

// Cancel, Escape and the window's close button leave the settings as they
// were when the dialog opened, in the dialog and in the file written later.
void TestSettingsDialog::cancelPutsEverythingBack()
{
    QFETCH(Entries, stored);
    writeConfig(stored);
    makeDialog(configPath());
    // Gathers the settings into one list of strings, so that a single comparison covers them. A
    // setting added to the dialog needs an entry here and an edit in the loop below to be covered
    // by this test.
    const auto controls = [this]() {
        return QStringList { QString::number(dialog->lFontSize()), QString::number(dialog->lIsPresetEnabled()),
            dialog->lPresetPath(), dialog->lSelectedTimeServer(), QString::number(dialog->lIsTimeConfigEnabled()),
            QString::number(dialog->lUseServerPool()), QString::number(dialog->lIsFastEnabled()),
            QString::number(dialog->lVerifiesWrites()), QString::number(dialog->lRecordSettings().useServer),
            dialog->lRecordSettings().server.lDescription(),
            child<QComboBox>("comboLanguage")->currentData().toString(), dialog->lOperatorName(), dialog->lSiteName() };
    };
    const QStringList before = controls();

    // Pass 0 leaves through the Cancel button, pass 1 through Escape. The second round also shows
    // that the dialog remembers its settings anew at each opening.
    for (int pass = 0; pass < 2; ++pass) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        child<QSpinBox>("spinFont")->setValue(20);
        // Toggling changes the box whichever way the row stored it, where a fixed value might
        // equal the stored one and edit nothing.
        child<QCheckBox>("checkPreset")->toggle();
        child<QComboBox>("comboServerList")->setCurrentIndex(4);
        child<QCheckBox>("checkDisableTime")->toggle();
        child<QCheckBox>("checkUsePool")->toggle();
        child<QCheckBox>("checkDisableFast")->toggle();
        child<QCheckBox>("checkVerifyWrite")->toggle();
        child<QCheckBox>("checkRecordServer")->toggle();
        child<QLineEdit>("lineRecordHost")->setText(QStringLiteral("elsewhere.example.org"));
        child<QSpinBox>("spinRecordPort")->setValue(15432);
        child<QLineEdit>("lineOperatorName")->setText(QStringLiteral("Somebody Else"));
        child<QLineEdit>("lineSiteName")->setText(QStringLiteral("Another site"));
        ModalAnswerer answerer;
        answerer.lPress(QMessageBox::Ok);
        auto* language = child<QComboBox>("comboLanguage");
        language->setCurrentIndex(language->findData(QStringLiteral("de_de")));
        QTRY_VERIFY(answerer.lAllAnswered());
        // Makes sure the edits took hold. Without it, a dialog that ignored them would pass the
        // comparison after cancelling.
        QVERIFY(controls() != before);

        if (pass == 0)
            child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(controls(), before);
        // Putting the language back is no new choice.
        QCOMPARE(answerer.lAnsweredCount(), 1);
    }

    // The main window saves the settings when it closes.
    dialog->lSaveSettings();
    QCOMPARE(readConfig().value("language"), stored.value("language"));
    // For the row without a language both values are empty strings, so just this line would notice
    // that the key had been added.
    QCOMPARE(readConfig().contains("language"), stored.contains("language"));
    QCOMPARE(readConfig().value("fontsize"), stored.value("fontsize"));
}

void TestSettingsDialog::presetFolder_data()
{
    QTest::addColumn<bool>("documents"); // the home folder has a Documents folder
    QTest::addColumn<QString>("last"); // the folder last used, under the home folder; empty: none
    QTest::addColumn<bool>("lastExists");
    QTest::addColumn<QString>("expected"); // under the home folder

    // The order of preference is the folder last used if it still exists, then Documents, then the
    // home folder itself, which the empty expected path stands for.
    QTest::newRow("first use") << true << QString() << false << "Documents";
    QTest::newRow("first use without Documents") << false << QString() << false << "";
    QTest::newRow("folder last used") << true << "presets/cold" << true << "presets/cold";
    QTest::newRow("folder last used is gone") << true << "presets/gone" << false << "Documents";
    QTest::newRow("folder last used is gone, no Documents") << false << "presets/gone" << false << "";
}

// Where the preset file dialogs start, kept in the configuration file.
void TestSettingsDialog::presetFolder()
{
    QFETCH(bool, documents);
    QFETCH(QString, last);
    QFETCH(bool, lastExists);
    QFETCH(QString, expected);

    const QDir home(workDir->filePath(QStringLiteral("home")));
    QVERIFY(QDir().mkpath(home.path()));
    // The previous values are kept because the variables belong to the whole process. Both are
    // pointed into the scratch home, so that the real folders of the account do not decide where
    // the dialogs start.
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    if (documents)
        QVERIFY(home.mkpath(QStringLiteral("Documents")));
    if (lastExists)
        QVERIFY(home.mkpath(last));
    if (!last.isEmpty())
        writeConfig({ { "presetfolder", home.filePath(last) } });
    makeDialog(configPath());

    // Asked for while the variables still point to the scratch home. They are put back before the
    // comparison, since a failing QCOMPARE leaves the function at once and later tests would
    // inherit them.
    const QString folder = dialog->lPresetFolder();
    qputenv("HOME", previousHome);
    qputenv("XDG_CONFIG_HOME", previousConfig);
    // Both sides go through QDir, so a difference such as a trailing slash does not count.
    QCOMPARE(QDir(folder).absolutePath(), QDir(home.filePath(expected)).absolutePath());

    // The folder of the file chosen in the dialog is the next start, and it is kept.
    const QString chosen = workDir->filePath(QStringLiteral("elsewhere"));
    // The folder is named before it exists and created on the next line. Setting it must therefore
    // accept a missing folder, and whether it exists matters when it is asked for.
    dialog->lSetPresetFolder(chosen);
    QVERIFY(QDir().mkpath(chosen));
    QCOMPARE(dialog->lPresetFolder(), chosen);
    dialog->lSaveSettings();
    QCOMPARE(readConfig().value("presetfolder"), chosen);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"

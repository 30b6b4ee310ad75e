/*
 * Drives the main window through saving and loading presets, with a simulated logger and loopback
 * time servers where a case needs them. A test brings the window into a known state, writes or
 * picks a preset file, queues the answers to the message boxes it expects, and only then triggers
 * the save or load. It then compares widgets, advanced options, box texts and status line, and in
 * some cases the commands the simulator received. The fixture is built anew for each test and data
 * row, and cleanup() fails a test that met a box nobody expected.
 */
#include "LoggerWindow.h"
#include "StoreBomb.h"
#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "storage/PresetStorage.h"
#include "time/TimeManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Entries = QMap<QString, QString>;
// Needed to carry the map through addColumn<Entries>() and QFETCH. The alias is needed too: the
// comma in QMap<QString, QString> would split the macro's argument in two.
Q_DECLARE_METATYPE(Entries)

namespace {
// The form of the clock label, with the month as a short name. Preset files write the month as a
// number instead, such as 02/01/2036 for 2 January.
const QString DisplayFormat = QStringLiteral("hh:mm:ss dd/MMM/yyyy");
const QString Filter = QStringLiteral("Velmora preset files (*.vpr)");
const QString CorruptedText = QStringLiteral("Unable to read from selected file. File is corrupted.");
const QString MissingText = QStringLiteral("Unable to read from selected file. The file does not exist.");
const QString SecurityTitle = QStringLiteral("Security settings in preset");
const QString OldFormatTitle = QStringLiteral("Preset of the old format");
const QString OldFormatText = QStringLiteral(
    "This preset is of the old format (1.0), which carries no integrity check: a damaged or changed value cannot be "
    "noticed. Check the loaded values before you write them to a logger.");
// Device wall-clock dates, labelled UTC as the advanced options hold them.
const QDateTime StartDate(QDate(2036, 1, 1), QTime(0, 0), Qt::UTC);
// One day on, so in the day-first form of the file it reads 02/01/2036; a swap of day and month
// would show in the comparison.
const QDateTime StopDate = StartDate.addDays(1);
const QDateTime EarlierDate(QDate(2040, 5, 5), QTime(5, 5), Qt::UTC);
// In seconds: 5 * 3600 + 30 * 60 = 19800.
constexpr int ZoneOffset = 19800; // GMT+5:30

QString disabledWarning(const QString& zone)
{
    return QStringLiteral("Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.\nTime "
                          "Zone will be ignored.")
        .arg(zone);
}

QString unreachableWarning(const QString& zone)
{
    return QStringLiteral("Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for "
                          "synchronization.\nTime Zone will be ignored.")
        .arg(zone);
}

// The confirmation for a preset that changes the logger's security settings.
QString securityText(const QStringList& changes)
{
    // The first bullet belongs to the heading and join() adds the others, so two changes give two
    // bulleted lines. An empty list would leave a lone bullet; callers expect no box at all in
    // that case.
    return QStringLiteral("Loading this preset changes the logger's security settings:\n\n\u2022 ")
        + changes.join(QStringLiteral("\n\u2022 "))
        + QStringLiteral("\n\nThey reach the logger only when you click Write. Load the preset?");
}

bool writePreset(const QString& fileName, const Entries& entries)
{
    // Writes through the program's own storage class, so the file has the format and integrity
    // data a real save gives it. That lets a test put in values the window itself would not save,
    // such as "25:00:00 01/01/2036".
    PresetStorage store;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        store.lSetValue(entry.key(), entry.value());
    return store.lSave(fileName);
}

Entries readPreset(const QString& fileName)
{
    PresetStorage store;
    Entries entries;
    // A file that cannot be loaded gives an empty map, the same result as a preset without keys. A
    // comparison with a filled map therefore fails for an unreadable file as well.
    if (!store.lLoad(fileName))
        return entries;
    for (const QString& key : store.lKeys())
        entries.insert(key, store.lValue(key));
    return entries;
}

qint64 shownClockDistance(const QLabel* label, const QDateTime& expected)
{
    // The label holds bare digits without a zone. setTimeSpec() relabels them as UTC without
    // converting them, so the caller passes the expected time as UTC plus the zone offset: with
    // 10:00:00 UTC and 19800 seconds the label should read 15:30:00, whatever zone the computer is
    // in.
    QDateTime shown = QDateTime::fromString(label->text(), DisplayFormat);
    shown.setTimeSpec(Qt::UTC);
    // A text that does not parse counts as infinitely far away, so a check such as "<= 2" fails on
    // it. The absolute value makes a clock that runs ahead count like one that lags.
    return shown.isValid() ? qAbs(shown.secsTo(expected)) : std::numeric_limits<qint64>::max();
}
}

// Presets through the main window: what a save writes, what a load puts into
// the panels and the advanced options, the messages of both, and what the
// logger receives after a damaged or absurd preset was loaded.
class TestMainWindowPresets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveAndLoadEveryKey();
    // QtTest pairs slots by name: a slot ending in _data fills the table, and the slot without the
    // ending runs once for each row. Renaming one of the two means renaming the other.
    void extensionAppended_data();
    void extensionAppended();
    void failedSave();
    void missingKeysLeaveValuesAlone();
    void dates_data();
    void dates();
    void malformedPolicies_data();
    void malformedPolicies();
    void zoneOnLoad_data();
    void zoneOnLoad();
    void zoneFromPresetIsWrittenWithItsClock();
    void corruptedFile_data();
    void corruptedFile();
    void securityChangesAreConfirmed_data();
    void securityChangesAreConfirmed();
    void oldFormatLoadsWithNotice_data();
    void oldFormatLoadsWithNotice();
    void defaultPresetButton_data();
    void defaultPresetButton();
    void absurdValuesReachNoLogger();

private:
    // Looks a widget up by its object name at each call. Nothing is cached, because the window is
    // a new one in each test.
    template <typename T> T* widget(const char* name) const { return fixture->lWidget<T>(name); }
    AdvancedOptionsDialog* advanced() const { return fixture->lWindow().findChild<AdvancedOptionsDialog*>(); }
    // The window with its file choosers answered by fileName; no logger, the
    // menu actions enabled by hand.
    void showWithoutLogger();
    void answerFileChoosers();
    // Time configuration on and a loopback server's answer in.
    bool fetchReferenceTime();
    void trigger(const char* action) { widget<QAction>(action)->trigger(); }
    QDateTime startDate() const;

    // Owns the window under test and what surrounds it. Created in init() and destroyed in
    // cleanup(), so pointers from widget() or advanced() must not be kept beyond one test.
    std::unique_ptr<LoggerWindow> fixture;
    // What the replaced file dialogs return; empty stands for a cancelled dialog.
    QString fileName;
    // Titles of the file dialogs in the order they opened. They tell a save from a load, as one
    // function answers both.
    QStringList captions;
};

void TestMainWindowPresets::initTestCase()
{
    // Registers the compiled-in resources by hand, which is needed when they sit in a static
    // library, where the linker may leave their initialiser out.
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowPresets::init()
{
    fixture = std::make_unique<LoggerWindow>();
    // A fixture that could not be set up stops the test here with its own error text, before a
    // test body uses the window.
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
    fileName.clear();
    captions.clear();
}

void TestMainWindowPresets::cleanup()
{
    // The list is copied out before the fixture is destroyed, and the fixture is destroyed before
    // the check, because a failed QVERIFY2 returns at once and would skip anything after it.
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    // value(0) gives an empty entry for an empty list where first() would not be allowed; the
    // message may be built even when the check holds.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

void TestMainWindowPresets::answerFileChoosers()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Captures this, so fileName is read when the dialog opens and a test may set it after
    // installing the function. The documents folder is copied in, as the local variable is gone by
    // then.
    const auto chooser = [this, documents](const QString& caption, const QString& directory, const QString& filter) {
        captions.append(caption);
        // The function must return a QString, so QVERIFY, which returns nothing on failure, cannot
        // be used in it. A wrong folder or filter is reported as a warning instead.
        if (directory != documents || filter != Filter)
            qWarning().noquote() << "Asked in" << directory << "for" << filter;
        return fileName;
    };
    fixture->lWindow().lSetPresetFileChoosers(chooser, chooser);
}

void TestMainWindowPresets::showWithoutLogger()
{
    fixture->lShow();
    answerFileChoosers();
    fixture->lWindow().lDisableDeviceControls(false);
}

bool TestMainWindowPresets::fetchReferenceTime()
{
    // The steps are chained with &&, so the first that fails ends the sequence and the caller's
    // QVERIFY sees false. qWaitFor() keeps the event loop running for up to 20 seconds, which the
    // network answer needs to get through. Tests call this after the window is shown and before
    // the logger is connected.
    const QSharedPointer<TimeManager> timeManager = fixture->lWindow().lTimeManager();
    return fixture->lOfferTimeServers() && fixture->lAcceptTimeSettings(true, false)
        && QTest::qWaitFor([&] { return timeManager->lIsQuerySuccessful(); }, 20000);
}

QDateTime TestMainWindowPresets::startDate() const
{
    bool enabled = false;
    QDateTime date;
    advanced()->lGetStartDate(&enabled, &date);
    // Folds the two results into one: an invalid date stands for a START that is switched off,
    // whatever date the dialog still holds.
    return enabled ? date : QDateTime();
}

void TestMainWindowPresets::saveAndLoadEveryKey()
{
    // The simulated logger brings the zone: both its stored offset and its clock are 5:30 ahead.
    // The "timezone" key expected in the file below therefore comes from connecting, not from a
    // setting made in this test.
    fixture->lModel().timeZoneOffset = ZoneOffset;
    fixture->lModel().clockOffsetSecs = ZoneOffset;
    fixture->lShow();
    answerFileChoosers();
    QVERIFY(fetchReferenceTime());
    QVERIFY(fixture->lConnect());

    widget<QComboBox>("comboTemp")->setCurrentText(QStringLiteral("Custom"));
    widget<QDoubleSpinBox>("spindTempMin")->setValue(-20.5);
    widget<QDoubleSpinBox>("spindTempMax")->setValue(8.0);
    widget<QComboBox>("comboSampling")->setCurrentText(QStringLiteral("Custom"));
    widget<QSpinBox>("spinSampling")->setValue(20);
    widget<QComboBox>("comboDelay")->setCurrentText(QStringLiteral("10 minutes"));
    widget<QCheckBox>("checkLock")->setChecked(true);
    widget<QLineEdit>("lineSender")->setText(QStringLiteral("Norvale Labs"));
    widget<QLineEdit>("lineRecipient")->setText(QStringLiteral("Clinic 7"));
    widget<QLineEdit>("lineInfo")->setText(QStringLiteral("Keep cold"));
    widget<QComboBox>("comboType")->setCurrentText(QStringLiteral("Land"));
    // 0x1103 differs from the initial word 0x0103 in the bit 0x1000 alone, which no named policy
    // covers. It shows that unnamed bits survive the file as well.
    advanced()->lSetPolicyWord(0x1103);
    advanced()->lSetPasswordText(QStringLiteral("s3cret"));
    advanced()->lSetStartDate(true, StartDate);
    advanced()->lSetStopDate(true, StopDate);

    // Without the extension on purpose: the save must add it, and the status line and the file
    // read back both use "all.vpr".
    fileName = QStringLiteral("all");
    trigger("actionSave");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Succesfully saved all.vpr"));
    // The file holds plain units, not what the panels show: 20 minutes of sampling become 1200
    // seconds, the delay of 10 minutes becomes 600, and the policy word 0x1103 is written in
    // decimal as 4355. The temperature 8.0 loses its empty decimal place. The whole map is
    // compared, so an additional key fails the test just as a missing one does.
    const Entries expected = {
        { "mintemp", "-20.5" },
        { "maxtemp", "8" },
        { "samplet", "1200" },
        { "startdl", "600" },
        { "timezone", "GMT+5:30" },
        { "sender", "Norvale Labs" },
        { "recipient", "Clinic 7" },
        { "info", "Keep cold" },
        { "type", "Land" },
        { "buttonlock", "1" },
        { "policies", "4355" },
        { "password", "s3cret" },
        { "startdate_en", "1" },
        { "startdate", "00:00:00 01/01/2036" },
        { "stopdate_en", "1" },
        { "stopdate", "00:00:00 02/01/2036" },
    };
    QCOMPARE(readPreset(QStringLiteral("all.vpr")), expected);

    // Everything elsewhere, then back from the file.
    widget<QComboBox>("comboTemp")->setCurrentIndex(0);
    // Each value is moved away from what was saved. Without this, the checks after the load would
    // also hold if the load did nothing.
    widget<QComboBox>("comboSampling")->setCurrentIndex(0);
    widget<QComboBox>("comboDelay")->setCurrentIndex(0);
    widget<QCheckBox>("checkLock")->setChecked(false);
    for (const char* name : { "lineSender", "lineRecipient", "lineInfo" })
        widget<QLineEdit>(name)->setText(QStringLiteral("other"));
    widget<QComboBox>("comboType")->setCurrentIndex(0);
    advanced()->lSetPolicyWord(0x0103);
    // The emptied password and the word set back to 0x0103 are what make the load ask: both differ
    // from the file again, so the box lists two changes.
    advanced()->lSetPasswordText(QString());
    advanced()->lSetStartDate(false, QDateTime());
    advanced()->lSetStopDate(false, QDateTime());
    // The zone is moved as well, so that "GMT+5:30" on the label afterwards must have come from
    // the preset.
    fixture->lWindow().lApplyTimeZone(QStringLiteral("GMT"));

    fileName = QStringLiteral("all.vpr");
    // The answer has to be queued before the action is triggered, because the box is modal and
    // trigger() does not return until it is closed. lAllAnswered() afterwards shows that the box
    // really came.
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    trigger("actionLoad");
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    // last() is used because connecting and fetching the time may have shown boxes before this
    // one.
    QCOMPARE(fixture->lBoxTitles().last(), SecurityTitle);
    QCOMPARE(fixture->lBoxTexts().last(), securityText({ "the password", "Other policy bits: 0x0000 \u2192 0x1000" }));
    QCOMPARE(captions, QStringList({ "Save to preset", "Load preset" }));
    QCOMPARE(fixture->lStatus(), QStringLiteral("Loaded all.vpr"));
    QCOMPARE(widget<QComboBox>("comboTemp")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QDoubleSpinBox>("spindTempMin")->value(), -20.5);
    QCOMPARE(widget<QDoubleSpinBox>("spindTempMax")->value(), 8.0);
    QCOMPARE(widget<QComboBox>("comboSampling")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QSpinBox>("spinSampling")->value(), 20);
    QCOMPARE(widget<QComboBox>("comboDelay")->currentText(), QStringLiteral("10 minutes"));
    QVERIFY(widget<QCheckBox>("checkLock")->isChecked());
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), QStringLiteral("Norvale Labs"));
    QCOMPARE(widget<QLineEdit>("lineRecipient")->text(), QStringLiteral("Clinic 7"));
    QCOMPARE(widget<QLineEdit>("lineInfo")->text(), QStringLiteral("Keep cold"));
    QCOMPARE(widget<QComboBox>("comboType")->currentText(), QStringLiteral("Land"));
    QCOMPARE(advanced()->lPolicyWord(), 0x1103);
    QCOMPARE(advanced()->lPasswordText(), QStringLiteral("s3cret"));
    QCOMPARE(startDate(), StartDate);
    bool stopEnabled = false;
    QDateTime stop;
    advanced()->lGetStopDate(&stopEnabled, &stop);
    QVERIFY(stopEnabled);
    QCOMPARE(stop, StopDate);
    QCOMPARE(widget<QLabel>("labelTimeZone")->text(), QStringLiteral("GMT+5:30"));
    QCOMPARE(advanced()->lZoneOffset(), ZoneOffset);
    // The label ticks on while the test runs, so it is compared with the reference time plus 19800
    // seconds, within two seconds.
    const QDateTime reference = fixture->lWindow().lTimeManager()->lReferenceTime();
    QVERIFY(shownClockDistance(widget<QLabel>("labelDateTime"), reference.addSecs(ZoneOffset)) <= 2);
    // The asterisk marks settings that were changed, which a load counts as.
    QCOMPARE(fixture->lWindow().windowTitle(), QStringLiteral("Velmora Configuration Tool*"));
}

void TestMainWindowPresets::extensionAppended_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("no extension") << "cold"
                                  << "cold.vpr";
    QTest::newRow("extension") << "cold.vpr"
                               << "cold.vpr";
    // Compared as written, so the capitals get the extension as well.
    QTest::newRow("extension in capitals") << "cold.VPR"
                                           << "cold.VPR.vpr";
    QTest::newRow("blanks around the name") << "  cold.vpr  "
                                            << "cold.vpr";
    QTest::newRow("cancelled") << ""
                               << "";
}

void TestMainWindowPresets::extensionAppended()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    showWithoutLogger();
    // Set after the dialogs were replaced; the replacement reads it only when the action opens the
    // dialog.
    fileName = typed;

    trigger("actionSave");
    QCOMPARE(captions, QStringList { "Save to preset" });
    // The pattern catches any file the save may have created under a similar name, so the
    // comparison with a one-entry list also proves that no second file, such as one without the
    // extension, was left behind.
    const QStringList files = QDir::current().entryList({ QStringLiteral("cold*") }, QDir::Files);
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList { written });
    // A cancelled save leaves the status line empty, as it was after the window opened.
    QCOMPARE(fixture->lStatus(), written.isEmpty() ? QString() : QStringLiteral("Succesfully saved ") + written);
}

void TestMainWindowPresets::failedSave()
{
    showWithoutLogger();
    // A known text in the status line, so that the last check can tell an untouched line from one
    // that was overwritten or cleared.
    fixture->lWindow().statusBar()->showMessage(QStringLiteral("Ready"));
    // The folder does not exist and a save does not create it, so opening the file for writing
    // fails.
    fileName = QStringLiteral("no-such-folder/cold");
    fixture->lAnswerer().lPress(QMessageBox::Ok);

    trigger("actionSave");
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Error" });
    QCOMPARE(fixture->lBoxTexts(), QStringList { "Unable to save preset file!" });
    QCOMPARE(fixture->lStatus(), QStringLiteral("Ready"));
}

// A preset without the advanced keys leaves the advanced options alone; the
// setup panel reads missing numbers as 0, which its spin boxes raise.
void TestMainWindowPresets::missingKeysLeaveValuesAlone()
{
    showWithoutLogger();
    // Values other than the initial ones, so that an option reset to its default would be noticed
    // as well as one overwritten.
    advanced()->lSetPolicyWord(0x1103);
    advanced()->lSetPasswordText(QStringLiteral("keep"));
    advanced()->lSetStartDate(true, StartDate);
    QVERIFY(writePreset(QStringLiteral("sparse.vpr"), { { "sender", "Only me" } }));

    fixture->lWindow().lLoadPreset(QStringLiteral("sparse.vpr"));
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), QStringLiteral("Only me"));
    QCOMPARE(advanced()->lPolicyWord(), 0x1103);
    QCOMPARE(advanced()->lPasswordText(), QStringLiteral("keep"));
    QCOMPARE(startDate(), StartDate);
    // The missing "samplet" is read as 0 seconds, which matches no entry of the list. The choice
    // falls to "Custom" and its spin box raises the 0 to its minimum of 1 minute.
    QCOMPARE(widget<QComboBox>("comboSampling")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QSpinBox>("spinSampling")->value(), 1);
    QCOMPARE(widget<QComboBox>("comboType")->currentIndex(), 0);
    QVERIFY(fixture->lAnswerer().lSeen().isEmpty());
}

void TestMainWindowPresets::dates_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<Entries>("entries");
    // An invalid date means that the option is expected to be switched off after the load.
    QTest::addColumn<QDateTime>("loaded");

    const QString start = QStringLiteral("startdate");
    const QString stop = QStringLiteral("stopdate");
    QTest::newRow("START set") << false << Entries { { "startdate_en", "1" }, { start, "10:30:00 01/01/2036" } }
                               << QDateTime(QDate(2036, 1, 1), QTime(10, 30), Qt::UTC);
    QTest::newRow("START not set, a date left in the file")
        << false << Entries { { "startdate_en", "0" }, { start, "10:30:00 01/01/2036" } } << QDateTime();
    // An hour of 25 and a 31 February do not parse. The option is then switched off rather than
    // moved to a neighbouring date, even though the file says "1".
    QTest::newRow("START at hour 25") << false << Entries { { "startdate_en", "1" }, { start, "25:00:00 01/01/2036" } }
                                      << QDateTime();
    QTest::newRow("START on 31 February")
        << false << Entries { { "startdate_en", "1" }, { start, "10:00:00 31/02/2036" } } << QDateTime();
    QTest::newRow("START set without a date") << false << Entries { { "startdate_en", "1" } } << QDateTime();
    // The logger's clock need not keep the computer's daylight-saving time.
    QTest::newRow("START in the computer's daylight-saving gap")
        << false << Entries { { "startdate_en", "1" }, { start, "02:30:00 29/03/2037" } }
        << QDateTime(QDate(2037, 3, 29), QTime(2, 30), Qt::UTC);
    // The deciding key is "startdate_en". Without it the date in the file is ignored and the
    // earlier setting stays, unlike the row with "0", which switches START off.
    QTest::newRow("START not mentioned") << false << Entries { { start, "10:30:00 01/01/2036" } } << EarlierDate;
    QTest::newRow("STOP set") << true << Entries { { "stopdate_en", "1" }, { stop, "10:30:00 01/01/2036" } }
                              << QDateTime(QDate(2036, 1, 1), QTime(10, 30), Qt::UTC);
    QTest::newRow("STOP at hour 25") << true << Entries { { "stopdate_en", "1" }, { stop, "25:00:00 01/01/2036" } }
                                     << QDateTime();
}

void TestMainWindowPresets::dates()
{
    QFETCH(bool, stop);
    QFETCH(Entries, entries);
    QFETCH(QDateTime, loaded);
    showWithoutLogger();
    // Both options start enabled with a date that no row has in its file, so "left alone",
    // "switched off" and "loaded" give three different results.
    advanced()->lSetStartDate(true, EarlierDate);
    advanced()->lSetStopDate(true, EarlierDate);
    QVERIFY(writePreset(QStringLiteral("dates.vpr"), entries));

    fixture->lWindow().lLoadPreset(QStringLiteral("dates.vpr"));
    bool enabled = false;
    QDateTime date;
    if (stop)
        advanced()->lGetStopDate(&enabled, &date);
    else
        advanced()->lGetStartDate(&enabled, &date);
    // The date is compared only when the option is on; for one that is switched off, the date it
    // still holds does not matter.
    QCOMPARE(enabled, loaded.isValid());
    if (enabled)
        QCOMPARE(date, loaded);
}

void TestMainWindowPresets::malformedPolicies_data()
{
    QTest::addColumn<QString>("policies");
    QTest::addColumn<int>("word");

    QTest::newRow("decimal word") << "4355" << 4355;
    QTest::newRow("all sixteen bits") << "65535" << 65535;
    // 259 is 0x0103, the word the window starts with. The preset is valid but changes nothing, so
    // no question may come.
    QTest::newRow("the same word") << "259" << 0x0103;
    QTest::newRow("not a number") << "all" << 0x0103;
    // The text is read as a decimal number, so the "0x" makes it invalid and the word stays as it
    // was.
    QTest::newRow("hexadecimal") << "0x1103" << 0x0103;
    QTest::newRow("negative") << "-1" << 0x0103;
    // The limit is exact: 65535, all sixteen bits set, is accepted above, while 65536 needs a
    // seventeenth bit and is ignored rather than cut down to 0.
    QTest::newRow("beyond sixteen bits") << "65536" << 0x0103;
    QTest::newRow("empty") << "" << 0x0103;
}

// Only a word that would be applied, and differs, asks first.
void TestMainWindowPresets::malformedPolicies()
{
    QFETCH(QString, policies);
    QFETCH(int, word);
    showWithoutLogger();
    QVERIFY(writePreset(QStringLiteral("policies.vpr"), { { "policies", policies } }));
    // A malformed word and an equal one both leave 0x0103 in place, so the expected word alone
    // tells whether the security question has to appear.
    const bool asks = word != 0x0103;
    if (asks)
        fixture->lAnswerer().lPress(QMessageBox::Ok);

    fixture->lWindow().lLoadPreset(QStringLiteral("policies.vpr"));
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), asks ? QStringList { SecurityTitle } : QStringList());
    QCOMPARE(advanced()->lPolicyWord(), word);
}

void TestMainWindowPresets::zoneOnLoad_data()
{
    QTest::addColumn<bool>("timeConfiguration");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("applied");

    QTest::newRow("disabled, GMT+5:30") << false << false << "GMT+5:30" << disabledWarning("GMT+5:30") << false;
    // With time configuration off, GMT passes without a word, while a preset with any other zone
    // here warns. With it on but no server answering, GMT warns too, as the rows below show.
    QTest::newRow("disabled, GMT") << false << false << "GMT" << QString() << false;
    QTest::newRow("disabled, no zone") << false << false << "" << QString() << false;
    QTest::newRow("no answer, GMT") << true << false << "GMT" << unreachableWarning("GMT") << false;
    QTest::newRow("no answer, GMT+5:30") << true << false << "GMT+5:30" << unreachableWarning("GMT+5:30") << false;
    QTest::newRow("answered, GMT+5:30") << true << true << "GMT+5:30" << QString() << true;
    // No warning either: the zone is dropped silently, and the logger's own zone stays on display.
    QTest::newRow("answered, a zone not in the table") << true << true << "GMT+2:30" << QString() << false;
}

void TestMainWindowPresets::zoneOnLoad()
{
    QFETCH(bool, timeConfiguration);
    QFETCH(bool, answered);
    QFETCH(QString, zone);
    QFETCH(QString, warning);
    QFETCH(bool, applied);
    // An older logger whose clock runs in GMT+4:00.
    fixture->lModel().firmwareVersion = QStringLiteral("1.1.5");
    // Four hours differ both from GMT and from the 5:30 of the presets, so the clock label shows
    // which of the three is in force.
    fixture->lModel().clockOffsetSecs = 4 * 3600;
    fixture->lShow();
    answerFileChoosers();
    if (answered) {
        QVERIFY(fetchReferenceTime());
    } else if (timeConfiguration) {
        // Asked, but no answer comes.
        QVERIFY(fixture->lOfferTimeServers());
        // The server is silenced before the settings are accepted, as accepting them is what sends
        // the query; afterwards it could already have answered.
        fixture->lTimeServers().first()->setSilent(true);
        QVERIFY(fixture->lAcceptTimeSettings(true, false));
    }
    QVERIFY(fixture->lConnect());
    QVERIFY(writePreset(QStringLiteral("zone.vpr"), { { "timezone", zone }, { "info", "From file" } }));
    if (!warning.isEmpty())
        fixture->lAnswerer().lPress(QMessageBox::Ok);
    // Connecting may have shown boxes of its own. Only those from this position on belong to the
    // load.
    const int boxesBefore = fixture->lAnswerer().lAnsweredCount();

    fixture->lWindow().lLoadPreset(QStringLiteral("zone.vpr"));
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts().mid(boxesBefore), warning.isEmpty() ? QStringList() : QStringList { warning });
    if (!warning.isEmpty())
        QCOMPARE(fixture->lBoxTitles().last(), QStringLiteral("Warning"));

    auto* clock = widget<QLabel>("labelDateTime");
    const QDateTime reference = fixture->lWindow().lTimeManager()->lReferenceTime();
    // The bold font marks a zone that was applied by hand, as opposed to the one the logger came
    // with.
    QCOMPARE(clock->styleSheet(), applied ? QStringLiteral("font: bold") : QString());
    // With the zone applied the clock stands 19800 seconds ahead of the reference, otherwise 4 *
    // 3600 = 14400, the logger's own offset.
    QVERIFY(shownClockDistance(clock, reference.addSecs(applied ? ZoneOffset : 4 * 3600)) <= 2);
    // An applied zone also replaces the info text with a remark about the dates, so the text from
    // the same preset remains only where the zone was refused.
    QCOMPARE(widget<QLineEdit>("lineInfo")->text(),
        applied ? QStringLiteral("ALL DATES/TIMES ARE GMT+5:30. IGNORE GMT REMARK BELOW.") : "From file");
    if (answered)
        QCOMPARE(widget<QLabel>("labelTimeZone")->text(), applied ? zone : QStringLiteral("GMT+4:00"));

    // The zone saved next is the one that was applied; one the table does not know is "GMT".
    if (answered) {
        fileName = QStringLiteral("again.vpr");
        trigger("actionSave");
        QCOMPARE(readPreset(fileName).value(QStringLiteral("timezone")), applied ? zone : QStringLiteral("GMT"));
    }
}

// The write sends the clock minus the zone offset: a zone from a preset must
// bring its offset along, or the logger's real-time clock is off by the difference.
void TestMainWindowPresets::zoneFromPresetIsWrittenWithItsClock()
{
    fixture->lShow();
    QVERIFY(fetchReferenceTime());
    QVERIFY(fixture->lConnect());
    // The starting point has to be 0; otherwise the offset in the write below could stem from the
    // logger and not from the preset.
    QCOMPARE(advanced()->lZoneOffset(), 0);
    QVERIFY(writePreset(QStringLiteral("zone.vpr"),
        { { "mintemp", "2" }, { "maxtemp", "8" }, { "samplet", "600" }, { "startdl", "600" },
            { "timezone", "GMT+5:30" } }));
    fixture->lWindow().lLoadPreset(QStringLiteral("zone.vpr"));
    // Clears what connecting has sent, so that the positions checked below count from the start of
    // the write.
    fixture->lSimulator().lClearCommandLog();

    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified; not checkable by read-back: Password"));
    const QList<QByteArray> log = fixture->lSimulator().lCommandLog();
    QVERIFY(log.size() > 3);
    // The offset goes out in seconds, padded to eight digits: 5:30 hours are 19800.
    QCOMPARE(log.at(1), QByteArray("Sz00019800"));
    // The number after "u" is in seconds since 1970 and must match the UTC reference taken at the
    // moment of the command. If the zone had changed the shown clock but not the offset, it would
    // be 19800 too high.
    const qint64 reference = fixture->lReferenceAtClockCommand().toSecsSinceEpoch();
    QVERIFY2(log.at(2).startsWith('u') && qAbs(log.at(2).mid(1).toLongLong() - reference) <= 2, log.at(2).constData());
}

void TestMainWindowPresets::corruptedFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");

    QTest::newRow("missing file") << "absent.vpr" << MissingText;
    QTest::newRow("version 2.0 file cut after its first line")
        << QFINDTESTDATA("data/TruncatedVersion2.vpr") << CorruptedText;
    QTest::newRow("another program's file") << "picture.vpr" << CorruptedText;
    QTest::newRow("a folder") << "folder.vpr"
                              << "Unable to read from selected file. It is a folder, not a file.";
    // Without a writer, opening it would block the window for ever.
    QTest::newRow("a FIFO") << "fifo.vpr"
                            << "Unable to read from selected file. It is not a file but a device, a pipe or a socket.";
    QTest::newRow("a file too large") << "large.vpr"
                                      << "Unable to read from selected file. It is too large to be a preset.";
    // Reading it in full would take gigabytes and abort the program.
    QTest::newRow("a preset that inflates to 64 MiB")
        << "bomb.vpr"
        << "Unable to read from selected file. Its content unpacks to more than a preset can hold: the file is damaged "
           "or forged.";
}

void TestMainWindowPresets::corruptedFile()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    showWithoutLogger();
    // Every file is created for every row, while the row then loads just one of them by name.
    QFile picture(QStringLiteral("picture.vpr"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    // The header contains zero bytes, so the length comes from sizeof, less one for the
    // terminating zero; strlen() would stop early. The "sender=Intruder" inside would reach the
    // sender field if the reader picked out whatever looks like a key.
    const char header[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00sender=Intruder\n";
    picture.write(header, sizeof(header) - 1);
    picture.close();
    QVERIFY(QDir::current().mkdir(QStringLiteral("folder.vpr")));
#ifdef Q_OS_UNIX
    QCOMPARE(mkfifo("fifo.vpr", 0600), 0);
#endif
    QFile large(QStringLiteral("large.vpr"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // The first line is that of the old format, so the start of the file alone gives no reason to
    // refuse it. The 2 << 20 bytes after it make 2 MiB, and the size is what the expected text
    // complains about.
    large.write("1.0\n" + QByteArray(2 << 20, 'x'));
    large.close();
    QFile bomb(QStringLiteral("bomb.vpr"));
    QVERIFY(bomb.open(QIODevice::WriteOnly));
    // 64 << 20 is 64 MiB, the unpacked size. The file itself is not refused as too large, as the
    // row expects the message about unpacking.
    bomb.write(StoreBomb::lFile(100, 64 << 20));
    bomb.close();
    // Panel, advanced options and status line each get a known value, because a refused file must
    // leave all three alone and not just stop half-way.
    widget<QLineEdit>("lineSender")->setText(QStringLiteral("Before"));
    widget<QComboBox>("comboTemp")->setCurrentIndex(3);
    advanced()->lSetPolicyWord(0x1103);
    fixture->lWindow().statusBar()->showMessage(QStringLiteral("Ready"));
    fixture->lAnswerer().lPress(QMessageBox::Ok);

    fixture->lWindow().lLoadPreset(file);
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), QStringList { "Error" });
    QCOMPARE(fixture->lBoxTexts(), QStringList { text });
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), QStringLiteral("Before"));
    QCOMPARE(widget<QComboBox>("comboTemp")->currentIndex(), 3);
    QCOMPARE(advanced()->lPolicyWord(), 0x1103);
    QCOMPARE(fixture->lStatus(), QStringLiteral("Ready"));
}

void TestMainWindowPresets::defaultPresetButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("enabled") << true << "default.vpr"
                             << "Default sender" << QStringList();
    // A missing default preset gives the same message as a missing file chosen by hand, and the
    // sender stays.
    QTest::newRow("enabled, file missing") << true << "gone.vpr"
                                           << "Before" << QStringList { MissingText };
    QTest::newRow("disabled") << false << "default.vpr"
                              << "Before" << QStringList();
}

void TestMainWindowPresets::defaultPresetButton()
{
    QFETCH(bool, enabled);
    QFETCH(QString, path);
    QFETCH(QString, sender);
    QFETCH(QStringList, boxes);
    // Configuration and preset are both in place before the window is shown. The path is relative,
    // so it is resolved against the current directory, like the other presets written here.
    QVERIFY(
        fixture->lWriteConfig({ { "disabletime", "1" }, { "preseten", enabled ? "1" : "0" }, { "presetpath", path } }));
    QVERIFY(writePreset(QStringLiteral("default.vpr"), { { "sender", "Default sender" } }));
    showWithoutLogger();
    widget<QLineEdit>("lineSender")->setText(QStringLiteral("Before"));
    // One answer for each box the row expects; an answer left over makes lAllAnswered() fail.
    for (int i = 0; i < boxes.size(); ++i)
        fixture->lAnswerer().lPress(QMessageBox::Ok);

    QCOMPARE(widget<QPushButton>("buttonPreset")->isEnabled(), enabled);
    fixture->lClick("buttonPreset");
    // Even asked directly, a disabled default preset loads nothing.
    if (!enabled)
        fixture->lWindow().lLoadDefaultPreset();
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(), boxes);
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), sender);
}

// A preset that holds nonsense: what it cannot say sensibly is clamped or
// ignored, and what reaches the logger is what the panels allow.
void TestMainWindowPresets::absurdValuesReachNoLogger()
{
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    advanced()->lSetPolicyWord(0x1103);
    // Three answers for three boxes, which come in a fixed order: the old format, the change of
    // the password, then the zone that is ignored because time configuration is off.
    for (int box = 0; box < 3; ++box)
        fixture->lAnswerer().lPress(QMessageBox::Ok);

    fixture->lWindow().lLoadPreset(QFINDTESTDATA("data/AbsurdValues.vpr"));
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(),
        QStringList({ OldFormatText, securityText({ "the password" }), disabledWarning("GMT+13:00") }));
    QCOMPARE(widget<QComboBox>("comboTemp")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QDoubleSpinBox>("spindTempMin")->value(), -30.0);
    QCOMPARE(widget<QDoubleSpinBox>("spindTempMax")->value(), 80.0);
    QCOMPARE(widget<QComboBox>("comboSampling")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QSpinBox>("spinSampling")->value(), 1);
    QCOMPARE(widget<QComboBox>("comboDelay")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(widget<QSpinBox>("spinDelay")->value(), 1);
    // The blank at the end belongs to the value; it is expected both in the field and in the S0
    // command below.
    const QString sender = QStringLiteral("SOEZ Lorem ipsum dolor sit amet consectetur adipiscing elit ");
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), sender);
    QCOMPARE(widget<QComboBox>("comboType")->currentIndex(), 0);
    QVERIFY(!widget<QCheckBox>("checkLock")->isChecked());
    // The word set above is still there, so the preset's policies were not taken over, and the
    // security question named only the password.
    QCOMPARE(advanced()->lPolicyWord(), 0x1103);
    QVERIFY(!advanced()->lStartDateEnabled());
    QVERIFY(!advanced()->lStopDateEnabled());
    // Leaves only the commands of the write in the log, which the comparison below takes from
    // position 0.
    fixture->lSimulator().lClearCommandLog();

    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), QStringLiteral("Write successful and verified"));
    // The numbers follow from the panels: the limits are sent in thousandths of a degree, eight
    // characters each, so -30.0 and 80.0 become -0030000 and 00080000. One minute of sampling and
    // of delay gives 00000060 seconds each, and 0x1103 gives 004355. START and STOP are off and go
    // out as zeros.
    const QList<QByteArray> expected = { "St-003000000080000", "Ss00000060", "Sd00000060", "Sl0",
        QByteArray("S0") + sender.toLatin1(), QByteArray("S1").leftJustified(60, ' '),
        QByteArray("S2Keep cold").leftJustified(60, ' '), QByteArray("S4").leftJustified(10, ' '), "S3 ", "k",
        "So004355", "Sa0000000000", "Sp0000000000", "!012345678901234567890123456789" };
    // Then read back, which found the same.
    QCOMPARE(fixture->lSimulator().lCommandLog().mid(0, expected.size()), expected);
}

void TestMainWindowPresets::securityChangesAreConfirmed_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: nothing is asked
    QTest::addColumn<QStringList>("changes");

    const auto ok = QMessageBox::Ok;
    const Entries password = { { "sender", "From file" }, { "password", "n3w-s3cret" } };
    QTest::newRow("a new password") << password << ok << QStringList { "the password" };
    QTest::newRow("a new password, cancelled") << password << QMessageBox::Cancel << QStringList { "the password" };
    // An empty value differs from an absent key: it removes the password and therefore has to be
    // confirmed.
    QTest::newRow("no password any more")
        << Entries { { "sender", "From file" }, { "password", "" } } << ok << QStringList { "the password" };
    // Equal values ask nothing, although both security keys are in the file; 259 is the current
    // word 0x0103.
    QTest::newRow("the same password and word")
        << Entries { { "sender", "From file" }, { "password", "old-s3cret" }, { "policies", "259" } }
        << QMessageBox::NoButton << QStringList();
    QTest::newRow("neither password nor word")
        << Entries { { "sender", "From file" } } << QMessageBox::NoButton << QStringList();
    // 0x0103 becomes 0x3E06: software START stays, every other policy turns;
    // in the words the records and velmora-cli use.
    QTest::newRow("every policy in words, cancelled")
        << Entries { { "sender", "From file" }, { "policies", QString::number(0x3E06) } } << QMessageBox::Cancel
        << QStringList { "Password for configuration: not required \u2192 required",
               "Password for the reports: not required \u2192 every time",
               "START with the button: allowed \u2192 not allowed", "STOP with the button: allowed \u2192 not allowed",
               "STOP when plugged into USB: no \u2192 yes", "RESET: at any time \u2192 only after STOP",
               "Other policy bits: 0x0000 \u2192 0x1000" };
    // 0x0503 adds only the bit 0x0400 to 0x0103, which turns the reports from "not required" to
    // "the first time only". The password is listed first, although the row names it last.
    QTest::newRow("reports once, then the password")
        << Entries { { "sender", "From file" }, { "policies", QString::number(0x0503) }, { "password", "x" } } << ok
        << QStringList { "the password", "Password for the reports: not required \u2192 the first time only" };
}

// The box names what changes, never the password itself; cancelled, nothing
// of the preset reaches the window, not even keys it does not show.
void TestMainWindowPresets::securityChangesAreConfirmed()
{
    QFETCH(Entries, entries);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, changes);
    showWithoutLogger();
    advanced()->lSetPasswordText(QStringLiteral("old-s3cret"));
    // The title has no asterisk yet, so the one checked after the load can only come from the
    // load.
    QVERIFY(!fixture->lWindow().windowTitle().endsWith(QLatin1Char('*')));
    // The window has no field for this key, but a save writes it back if the preset was accepted.
    // Its presence in "saved.vpr" at the end shows whether a cancelled load left something behind.
    entries.insert(QStringLiteral("futurekey"), QStringLiteral("from the file"));
    QVERIFY(writePreset(QStringLiteral("security.vpr"), entries));
    fixture->lWindow().statusBar()->showMessage(QStringLiteral("Ready"));
    if (answer != QMessageBox::NoButton)
        fixture->lAnswerer().lPress(answer);

    fixture->lWindow().lLoadPreset(QStringLiteral("security.vpr"));
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTitles(), changes.isEmpty() ? QStringList() : QStringList { SecurityTitle });
    QCOMPARE(fixture->lBoxTexts(), changes.isEmpty() ? QStringList() : QStringList { securityText(changes) });
    // Both the current password and the new one of the first rows contain "s3cret", so a single
    // search finds either of them in the box.
    for (const QString& text : fixture->lBoxTexts())
        QVERIFY2(!text.contains(QLatin1String("s3cret")), qPrintable(text));

    // NoButton counts as applied: where nothing is asked, the preset loads straight away.
    const bool applied = answer != QMessageBox::Cancel;
    QCOMPARE(widget<QLineEdit>("lineSender")->text(), applied ? QStringLiteral("From file") : QString());
    // An absent key keeps the old password, which is why it is the default of value(). A key with
    // an empty text is present and gives an empty password. The policy word below follows the same
    // scheme.
    QCOMPARE(advanced()->lPasswordText(), applied ? entries.value("password", "old-s3cret") : "old-s3cret");
    QCOMPARE(advanced()->lPolicyWord(), applied ? entries.value("policies", "259").toInt() : 0x0103);
    QCOMPARE(fixture->lStatus(), applied ? QStringLiteral("Loaded security.vpr") : QStringLiteral("Ready"));
    QCOMPARE(fixture->lWindow().windowTitle().endsWith(QLatin1Char('*')), applied);
    fileName = QStringLiteral("saved.vpr");
    trigger("actionSave");
    QCOMPARE(readPreset(fileName).contains(QStringLiteral("futurekey")), applied);
}

void TestMainWindowPresets::oldFormatLoadsWithNotice_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // of the security question; NoButton: none
    QTest::addColumn<bool>("applied");

    QTest::newRow("old format") << "data/OldFormatWithoutChecksum.vpr" << QMessageBox::NoButton << true;
    QTest::newRow("old format changing the security, accepted")
        << "data/OldFormatChangesSecurity.vpr" << QMessageBox::Ok << true;
    QTest::newRow("old format changing the security, cancelled")
        << "data/OldFormatChangesSecurity.vpr" << QMessageBox::Cancel << false;
}

// Nothing tells whether a version 1.0 preset was damaged or changed: the user
// hears so first, and still decides on its security changes.
void TestMainWindowPresets::oldFormatLoadsWithNotice()
{
    QFETCH(QString, fixture);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, applied);
    showWithoutLogger();
    widget<QLineEdit>("lineSender")->setText(QStringLiteral("Before"));
    // In this function "fixture" is the column with the file's path and hides the member, hence
    // this->fixture. The first answer is for the notice on the old format; the one for the
    // security question, if the row has it, must be queued second.
    this->fixture->lAnswerer().lPress(QMessageBox::Ok);
    if (answer != QMessageBox::NoButton)
        this->fixture->lAnswerer().lPress(answer);

    this->fixture->lWindow().lLoadPreset(QFINDTESTDATA(fixture));
    QVERIFY(this->fixture->lAnswerer().lAllAnswered());
    // The list is compared in order, so the notice has to come before the security question.
    QStringList titles { OldFormatTitle };
    if (answer != QMessageBox::NoButton)
        titles << SecurityTitle;
    QCOMPARE(this->fixture->lBoxTitles(), titles);
    QCOMPARE(this->fixture->lBoxTexts().first(), OldFormatText);
    QCOMPARE(
        widget<QLineEdit>("lineSender")->text(), applied ? QStringLiteral("Old format") : QStringLiteral("Before"));
    // 2311 is 0x0907. The row without a security question leaves the word unchecked, as nothing
    // there depends on it.
    if (answer != QMessageBox::NoButton)
        QCOMPARE(advanced()->lPolicyWord(), applied ? 2311 : 0x0103);
}

QTEST_MAIN(TestMainWindowPresets)
#include "tst_mainwindowpresets.moc"

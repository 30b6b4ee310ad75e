/*
 * Starts the built program as a child process and judges it from outside, by its exit code, its
 * standard error and the tab-separated lines on its standard output. Before each data row init()
 * makes an empty directory, the test fills it with a configuration and translations, and only then
 * is the program started there. Most tests go through runProgram() and hand its Run to
 * verifyLogged() and verifyEnglish(). The name server test drives its own QProcess, because
 * SilentNameServer has to do the starting.
 */
#include "SilentNameServer.h"
#include "StoreBomb.h"
#include "storage/PresetStorage.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// The beginnings of the three warnings that verifyLogged() tells apart. An expected warning has to
// start with one of them, or the log is only checked for the absence of all three.
const QString ConfigMissing = QStringLiteral("Unable to read configuration file.");
const QString Unsupported = QStringLiteral("Unsupported language setting:");
const QString TranslationMissing = QStringLiteral("Unable to load translation file");

// What the started program showed and logged.
struct Run
{
    // Stays -1 when the program could not start, crashed or ran out of time, so a comparison with
    // 0 or 1 fails.
    int exitCode = -1;
    // Standard output split at the first tab of each line; when a name is printed twice, the later
    // text replaces the earlier one.
    QMap<QString, QString> texts;
    QString log;
    QString output;
};

// Qt reads this pair as a request to load a generic plugin, which it looks for under the
// QT_PLUGIN_PATH that runProgram() sets. Tests that read Run::texts depend on it.
const QStringList ProbeTexts = { QStringLiteral("-plugin"), QStringLiteral("velmoraprobe:texts") };

// Path of a built translation, given without its suffix. It serves as the source of the copies and
// as the reference for the expected texts.
QString compiled(const QString& baseName)
{
    return QStringLiteral(VELMORA_RUN_DIR "/") + baseName + QStringLiteral(".qm");
}
}

// The real program, started in a scratch working directory: the language comes
// from the "vlconf" there and the translation from the files there, nowhere else.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // QtTest runs a slot once per row of the slot with the same name plus "_data", and calls
    // init() before each row.
    void language_data();
    void language();
    void badInputStartsInEnglish_data();
    void badInputStartsInEnglish();
    void configurationThatIsNoFileStartsInEnglish_data();
    void configurationThatIsNoFileStartsInEnglish();
    void commandLine_data();
    void commandLine();
    void debugLinesOnlyWhenAsked_data();
    void debugLinesOnlyWhenAsked();
    void exitWaitsForNoNameServer();

private:
    // With platformFromEnvironment false the child gets no QT_QPA_PLATFORM at all, even when the
    // caller's environment has one.
    Run runProgram(const QStringList& arguments = { QStringLiteral("-plugin"), QStringLiteral("velmoraprobe:texts") },
        bool platformFromEnvironment = true);
    void writeConfig(const QString& language);
    void copyTranslation(const QString& baseName, const QString& asName);
    static void verifyEnglish(const Run& run);
    static void verifyLogged(const Run& run, const QString& expected);
    QString configReason(const QString& reason) const;

    // Replaced by init(), which also deletes the previous directory with its files, so nothing a
    // row wrote can reach the next one.
    std::unique_ptr<QTemporaryDir> workDir;
};

// A failure here keeps QtTest from running the test functions, so an incomplete build shows up as
// one clear failure. The Italian file is checked as a sample of the translations.
void TestStartup::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(VELMORA_PROGRAM)), VELMORA_PROGRAM);
    QVERIFY2(QFile::exists(compiled(QStringLiteral("velmara-config-gui_it"))), VELMORA_RUN_DIR);
}

void TestStartup::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
}

// Blocks until the program has ended, at most 60 s before it is killed. It asserts nothing itself:
// failures come back in the Run, and the caller has to check exitCode.
Run TestStartup::runProgram(const QStringList& arguments, bool platformFromEnvironment)
{
    QProcess process;
    process.setWorkingDirectory(workDir->path());
    // The child inherits the surrounding environment, and the variables that could sway the result
    // are then set or removed one by one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (platformFromEnvironment)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VELMORA_PROBE_PLUGIN_PATH));
    // Every log line says its kind.
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
    // Inherited logging rules could switch debug lines on or off, and debugLinesOnlyWhenAsked()
    // relies on the program alone deciding that.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_PROGRAM), arguments);
    Run run;
    // False after a failed start as well as after the time limit. Either way the default Run goes
    // back, with exit code -1 and no log.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // The exit code means nothing after a crash, so -1 takes its place.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.log = QString::fromUtf8(process.readAllStandardError());
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Lines without a tab, such as the help text, give -1 and are left out, as is a line with
        // nothing before its tab. "groupInfo\tDevice Information" becomes the entry "groupInfo"
        // with the value "Device Information".
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            run.texts.insert(line.left(tab), line.mid(tab + 1));
    }
    return run;
}

// Has to run before runProgram(). The value is not checked here, so rows can also store codes that
// the program rejects. A failed QVERIFY leaves only this helper; the calling test runs on, already
// marked as failed.
void TestStartup::writeConfig(const QString& language)
{
    PresetStorage config;
    config.lSetValue(QStringLiteral("language"), language);
    QVERIFY(config.lSave(workDir->filePath(QStringLiteral("vlconf"))));
}

// The two names differ only where a file must pose as another one. QFile::copy() never overwrites,
// so a second copy to the same name fails the test.
void TestStartup::copyTranslation(const QString& baseName, const QString& asName)
{
    QVERIFY(QFile::copy(compiled(baseName), workDir->filePath(asName + QStringLiteral(".qm"))));
}

// A form text, a text made in code and a tooltip with its shortcut.
void TestStartup::verifyEnglish(const Run& run)
{
    // A name the probe did not print gives an empty text here, so a run without any probe output
    // fails too.
    QCOMPARE(run.texts.value(QStringLiteral("groupInfo")), QStringLiteral("Device Information"));
    QCOMPARE(run.texts.value(QStringLiteral("comboSampling[0]")), QStringLiteral("1 minute"));
    QCOMPARE(run.texts.value(QStringLiteral("buttonConnect.toolTip")), QStringLiteral("Connect to device (Ctrl+K)"));
}

// The warning about the configuration file names the file and why it was not read.
QString TestStartup::configReason(const QString& reason) const
{
    // For a directory this gives "Unable to read configuration file. <path>/vlconf: is a
    // directory, not a file", the full text that verifyLogged() looks for.
    return ConfigMissing + QLatin1Char(' ') + workDir->filePath(QStringLiteral("vlconf")) + QStringLiteral(": ")
        + reason;
}

void TestStartup::verifyLogged(const Run& run, const QString& expected)
{
    // Checks both ways: the expected warning must be a complete line and the other kinds must be
    // absent. With "Unsupported language setting: xx_yy" the log needs "warning: Unsupported
    // language setting: xx_yy" and a line end, and may hold neither other beginning. An empty
    // expectation forbids all three. The "warning: " prefix comes from the message pattern set in
    // runProgram().
    for (const QString& warning : { ConfigMissing, Unsupported, TranslationMissing }) {
        if (expected.startsWith(warning))
            QVERIFY2(run.log.contains(QStringLiteral("warning: ") + expected + QLatin1Char('\n')), qPrintable(run.log));
        else
            QVERIFY2(!run.log.contains(warning), qPrintable(run.log));
    }
}

void TestStartup::language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present"); // translations copied in under their own base names
    QTest::addColumn<QString>("expected"); // the translation in effect; empty for English
    // Empty when none of the three known warnings may appear.
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("qtSuffix"); // of Qt's own translation in effect

    const QString it = QStringLiteral("velmara-config-gui_it");
    QTest::newRow("Italian with its file") << "it_ch" << QStringList { it } << it << QString() << QStringLiteral("it");
    QTest::newRow("Spanish with its file")
        << "es_es" << QStringList { QStringLiteral("velmara-config-gui_es") } << QStringLiteral("velmara-config-gui_es")
        << QString() << QStringLiteral("es");
    // One language in three spellings: "pt_br" in the configuration, "ptbr" in the program's file
    // name and "pt_BR" in Qt's. None can be derived from another by simply copying it, hence the
    // separate columns.
    QTest::newRow("Portuguese with its file")
        << "pt_br" << QStringList { QStringLiteral("velmara-config-gui_ptbr") }
        << QStringLiteral("velmara-config-gui_ptbr") << QString() << QStringLiteral("pt_BR");
    QTest::newRow("French with its file")
        << "fr_fr" << QStringList { QStringLiteral("velmara-config-gui_fr") } << QStringLiteral("velmara-config-gui_fr")
        << QString() << QStringLiteral("fr");
    QTest::newRow("German with its file")
        << "de_de" << QStringList { QStringLiteral("velmara-config-gui_de") } << QStringLiteral("velmara-config-gui_de")
        << QString() << QStringLiteral("de");
    QTest::newRow("Italian without its file") << "it_ch" << QStringList() << QString()
                                              << QStringLiteral("Unable to load translation file ") + it << QString();
    // Codes are matched with regard to case. The Italian file lies ready, so English can only come
    // from the rejected code and not from a missing translation.
    QTest::newRow("Italian code in upper case") << "IT_CH" << QStringList { it } << QString()
                                                << QStringLiteral("Unsupported language setting: IT_CH") << QString();
    QTest::newRow("unknown code") << "xx_yy" << QStringList { it } << QString()
                                  << QStringLiteral("Unsupported language setting: xx_yy") << QString();
    // "en" is the English row's base name: a file of that name must not be loaded.
    QTest::newRow("English loads no file")
        << "en_us" << QStringList { QStringLiteral("en"), it } << QString() << QString() << QString();
}

// Prepares the directory, runs the program once and compares what it shows with texts looked up in
// the built translation, so that no translated text has to be repeated here.
void TestStartup::language()
{
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QFETCH(QString, warning);
    QFETCH(QString, qtSuffix);

    writeConfig(language);
    for (const QString& baseName : present) {
        // The stand-in "en" file holds the Italian translation.
        copyTranslation(baseName == QLatin1String("en") ? QStringLiteral("velmara-config-gui_it") : baseName, baseName);
    }

    const Run run = runProgram();
    QCOMPARE(run.exitCode, 0);
    verifyLogged(run, warning);
    // Rows that end in English have no translation to load and are finished here.
    if (expected.isEmpty()) {
        verifyEnglish(run);
        return;
    }
    QTranslator translation;
    // Loaded from the build directory rather than from the copy, so the reference does not depend
    // on the scratch directory.
    QVERIFY(translation.load(compiled(expected)));
    const QString title = translation.translate("MainWindow", "Device Information");
    const QString period = translation.translate("MainWindow", "1 minute");
    // Qt's own translation names the keys, from the system's Qt translations.
    QTranslator qtTranslation;
    // Needs Qt's own translations installed on the machine running the test; without them the row
    // fails here.
    QVERIFY(qtTranslation.load(
        QStringLiteral("qtbase_") + qtSuffix, QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    // Empty when Qt's translation has no entry for the key, in which case the shortcut keeps
    // "Ctrl". For German the entry is "Strg", so "%1" becomes "Strg+K".
    const QString ctrl = qtTranslation.translate("QShortcut", "Ctrl");
    const QString toolTip = translation.translate("MainWindow", "Connect to device (%1)")
                                .arg((ctrl.isEmpty() ? QStringLiteral("Ctrl") : ctrl) + QStringLiteral("+K"));
    // Without this, a translation lacking the entry, or repeating the English text, would let an
    // untranslated window pass the comparison below.
    QVERIFY(!title.isEmpty() && title != QLatin1String("Device Information"));
    QCOMPARE(run.texts.value(QStringLiteral("groupInfo")), title);
    QCOMPARE(run.texts.value(QStringLiteral("comboSampling[0]")), period);
    QCOMPARE(run.texts.value(QStringLiteral("buttonConnect.toolTip")), toolTip);
    // The window title is the product's name in every language.
    QCOMPARE(run.texts.value(QStringLiteral("windowTitle")), QStringLiteral("Velmora Configuration Tool"));
}

// The rows damage either the configuration or the translation, and each expects a start in English
// with one warning. A null array and an empty one mean different things here: null selects the
// default, while empty writes a file of zero bytes.
void TestStartup::badInputStartsInEnglish_data()
{
    QTest::addColumn<QByteArray>("config"); // raw content of "vlconf"; null for no file
    QTest::addColumn<QByteArray>("italianFile"); // content of the Italian translation file; null for the real one
    QTest::addColumn<QString>("warning");

    // "%1" stands for the configuration file's path.
    const QString unread = ConfigMissing + QStringLiteral(" %1: ");
    // A valid configuration asking for Italian, so that in the rows using it only the translation
    // file is at fault.
    const QByteArray italian = "1.0\nlanguage=it_ch\n";
    QTest::newRow("no configuration file") << QByteArray() << QByteArray() << unread + "no such file";
    // The length counts the bytes of the literal: 4 for "2.0\n", 2 control bytes, 8 for
    // "garbage\n" and 3 at the end make 17. A change to the text has to change it too.
    QTest::newRow("damaged configuration file") << QByteArray("2.0\n\x01\x02garbage\n\xff\xfe\n",
        17) << QByteArray() << unread + "checksum mismatch: the file is damaged or was written with another store key";
    QTest::newRow("foreign configuration file") << QByteArray("[General]\nlanguage=it_ch\n") << QByteArray()
                                                << unread + "unknown version: not a configuration or preset file";
    const QString unpacksTooMuch
        = unread + "the content unpacks to more than 1048576 bytes: the file is damaged or forged";
    // Each would take gigabytes to read in full, at every start.
    QTest::newRow("configuration that inflates far, claiming it")
        << StoreBomb::lFile(64 << 20, 64 << 20) << QByteArray() << unpacksTooMuch;
    // Differs from the row above only in the first argument, 100 instead of 67108864, and expects
    // the same warning: the limit must hold whatever size the file claims.
    QTest::newRow("configuration that inflates far, claiming little")
        << StoreBomb::lFile(100, 64 << 20) << QByteArray() << unpacksTooMuch;
    // 2 << 20 is 2097152 bytes of filling, twice the limit of 1048576. The language line comes
    // first, so a program that read only the beginning would start in Italian and fail the row.
    QTest::newRow("configuration too large")
        << "1.0\nlanguage=it_ch\ninfo=" + QByteArray(2 << 20, 'x') << QByteArray()
        << unread + "too large: a configuration or preset file holds at most 1048576 bytes";
    QTest::newRow("corrupt translation file")
        << italian << QByteArray("not a translation\n")
        << QStringLiteral("Unable to load translation file velmara-config-gui_it");
    // QByteArray("") is empty but not null, so an empty file is written instead of the real
    // translation being copied.
    QTest::newRow("empty translation file")
        << italian << QByteArray("") << QStringLiteral("Unable to load translation file velmara-config-gui_it");
}

void TestStartup::badInputStartsInEnglish()
{
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, italianFile);
    QFETCH(QString, warning);

    if (!config.isNull()) {
        // Local to this block, so the file is closed and its content written out before the
        // program starts.
        QFile file(workDir->filePath(QStringLiteral("vlconf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
    }
    // The real translation is present in every row about the configuration, so English there shows
    // that the language setting was not taken from the bad file.
    if (italianFile.isNull()) {
        copyTranslation(QStringLiteral("velmara-config-gui_it"), QStringLiteral("velmara-config-gui_it"));
    } else {
        QFile file(workDir->filePath(QStringLiteral("velmara-config-gui_it.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(italianFile);
    }

    const Run run = runProgram();
    QCOMPARE(run.exitCode, 0);
    // Only the configuration warnings carry "%1". Calling arg() on a text without a place marker
    // would make Qt print a warning of its own.
    verifyLogged(run, warning.contains("%1") ? warning.arg(workDir->filePath(QStringLiteral("vlconf"))) : warning);
    verifyEnglish(run);
}

// Each kind exists under the name "vlconf" but is no regular file, so a mere test for existence
// would let it through.
void TestStartup::configurationThatIsNoFileStartsInEnglish_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a FIFO, which would block the start for ever") << "fifo";
    QTest::newRow("a link to an endless device") << "device";
    QTest::newRow("a directory") << "directory";
}

void TestStartup::configurationThatIsNoFileStartsInEnglish()
{
    QFETCH(QString, kind);
    const QString config = workDir->filePath(QStringLiteral("vlconf"));
    // Holds for the FIFO and the device; the directory branch replaces it with its own wording.
    QString reason = QStringLiteral("not a regular file (a FIFO, a device or a socket)");
    if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        // Mode 0600 lets the owner read it, so permissions are not what stops the program. No
        // process writes to the FIFO, so an ordinary open for reading would hang until
        // runProgram() gives up and returns -1.
        QCOMPARE(mkfifo(QFile::encodeName(config).constData(), 0600), 0);
#else
        QSKIP("Needs FIFOs");
#endif
    } else if (kind == QLatin1String("device")) {
        // The entry itself is only a link, so the program has to judge what it leads to. Reading
        // /dev/zero never reaches an end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), config));
    } else {
        QVERIFY(QDir(workDir->path()).mkdir(QStringLiteral("vlconf")));
        reason = QStringLiteral("is a directory, not a file");
    }
    copyTranslation(QStringLiteral("velmara-config-gui_it"), QStringLiteral("velmara-config-gui_it"));

    const Run run = runProgram();
    QCOMPARE(run.exitCode, 0);
    verifyLogged(run, configReason(reason));
    verifyEnglish(run);
}

// The columns "output" and "log" are searched for as parts of the whole text, and an empty one
// matches anything.
void TestStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("platformInEnvironment"); // QT_QPA_PLATFORM=offscreen; false: no platform, or an argument
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a line the program prints
    QTest::addColumn<QString>("log"); // a line it logs
    QTest::addColumn<bool>("window"); // the main window was shown

    const QString version = QStringLiteral("velmora-config %1\n").arg(QStringLiteral(VELMORA_VERSION));
    // No platform is given in the environment or as an argument, so the answer has to come without
    // relying on one.
    QTest::newRow("help") << QStringList { "--help" } << false << 0 << "  --verbose" << QString() << false;
    QTest::newRow("short help") << QStringList { "-h" } << false << 0 << "  --verbose" << QString() << false;
    QTest::newRow("version") << QStringList { "--version" } << false << 0 << version << QString() << false;
    QTest::newRow("version beside the toolkit's arguments")
        << QStringList { "-platform", "offscreen", "-v" } << false << 0 << version << QString() << false;
    // The message is expected on standard error and the exit code is 1, unlike help and version,
    // which print to standard output and end with 0.
    QTest::newRow("unknown option") << QStringList { "--frobnicate" } << true << 1 << QString()
                                    << "Unknown option 'frobnicate'." << false;
    // Here the platform comes from the argument alone, which shows that the program leaves the
    // toolkit's options to the toolkit.
    QTest::newRow("the toolkit's platform argument") << ProbeTexts + QStringList { "-platform", "offscreen" } << false
                                                     << 0 << "groupInfo\tDevice Information" << QString() << true;
    QTest::newRow("verbose") << ProbeTexts + QStringList { "--verbose" } << true << 0 << "groupInfo\tDevice Information"
                             << QString() << true;
}

// The program's own options next to the toolkit's: help and version answer
// without a window, also where there is no display to open one on.
void TestStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, platformInEnvironment);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, log);
    QFETCH(bool, window);

    const Run run = runProgram(arguments, platformInEnvironment);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.contains(output), qPrintable(run.output));
    QVERIFY2(run.log.contains(log), qPrintable(run.log));
    // The probe's "windowTitle" line stands for a shown window, so a row that expects true has to
    // pass ProbeTexts.
    QCOMPARE(run.texts.contains(QStringLiteral("windowTitle")), window);
}

void TestStartup::debugLinesOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("verbose");
    QTest::newRow("by default") << false;
    QTest::newRow("--verbose") << true;
}

// The window queries the time servers at once and logs that it does.
void TestStartup::debugLinesOnlyWhenAsked()
{
    QFETCH(bool, verbose);
    PresetStorage config;
    // Leaves the time query on, since its debug line is what the test looks for.
    config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("0"));
    QVERIFY(config.lSave(workDir->filePath(QStringLiteral("vlconf"))));

    const Run run = runProgram(verbose ? ProbeTexts + QStringList { "--verbose" } : ProbeTexts);
    QCOMPARE(run.exitCode, 0);
    // One comparison covers both rows: with --verbose a debug line must appear, by default none
    // may. The text "debug: " is the message type put in front by the pattern from runProgram().
    QCOMPARE(run.log.contains(QStringLiteral("debug: ")), verbose);
}

// On a network whose name server takes queries and never answers, the update
// check's and the time server's host lookups are still running when the
// window closes; the program saves its settings and ends at once instead of
// waiting for the resolver to give up. The network is a private one of this
// test (its own namespace, where the resolver's address leads nowhere),
// and the resolver waits 30 s per query there.
void TestStartup::exitWaitsForNoNameServer()
{
    if (!SilentNameServer::lIsAvailable())
        QSKIP("Needs root, unshare and ip to make a private network with a silent name server");
    // Keeps the time server's lookup in play beside the update check's. The file holds no
    // "winwidth" yet, which the last check relies on.
    PresetStorage config;
    config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("0"));
    QVERIFY(config.lSave(workDir->filePath(QStringLiteral("vlconf"))));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VELMORA_PROBE_PLUGIN_PATH));
    process.setProcessEnvironment(environment);
    // This probe argument differs from the one in ProbeTexts: the run is expected to print
    // "closing" and end by itself, not to list texts.
    QVERIFY(SilentNameServer::lStart(process, workDir->path(), QStringLiteral(VELMORA_PROGRAM),
        { QStringLiteral("-plugin"), QStringLiteral("velmoraprobe:close") }));
    // Well before the first lookup could have timed out; a program that
    // waited for it would still be running.
    const bool ended = process.waitForFinished(15000);
    // Killing a program that still runs lets its output be read below and leaves no process behind
    // when a check fails.
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    const QByteArray output = process.readAllStandardOutput();
    // Checked before the time limit, so a program that never got as far as closing is reported
    // with its error output and not as one that waited for the name server.
    QVERIFY2(output.contains("closing"), process.readAllStandardError().constData());
    QVERIFY2(ended, "the program waited for the name server after its window closed");
    // Rules out a crash during the quick exit, after which the exit code would say nothing.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // What must last was saved before the end.
    PresetStorage saved;
    // The test saved only "disabletime", so a width found in the file now must have been written
    // by the program before it ended.
    QVERIFY(saved.lLoad(workDir->filePath(QStringLiteral("vlconf"))));
    QVERIFY(!saved.lValue(QStringLiteral("winwidth")).isEmpty());
}

// The test process itself needs no display, as it gets only a core application; the windows belong
// to the programs it starts.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

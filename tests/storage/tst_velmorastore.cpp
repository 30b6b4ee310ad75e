/*
 * Runs the store tool as a child process and checks its exit code, standard output and standard
 * error. initTestCase() first fills one temporary folder with good, damaged and hostile files, and
 * the tests share that folder, so those that write use files of their own or check that nothing
 * changed. Most cases are rows of runs_data(), which runs() turns into command lines through
 * runTool(). PresetStorage serves in-process to write the good file and to read back what the
 * tool's "set" stored. The expected exit codes are 0 for success, 1 for a file that cannot be
 * used, 2 for a wrong command line and 4 for output that could not be written.
 */
#include "storage/PresetStorage.h"

#include "StoreBomb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
struct ToolRun
{
    // Stays -1 when the tool did not start, crashed or ran out of time. No test expects -1, so
    // such a run fails the exit code comparison.
    int exitCode = -1;
    QString output;
    QString errors;
};

// The tool, or another program that starts it (given first), with the
// tool's standard output going to outputFile when one is named.
ToolRun runTool(
    const QStringList& arguments, const QString& outputFile = QString(), const QStringList& launcher = QStringList())
{
    QProcess tool;
    // With the output redirected, QProcess has nothing to read back, so ToolRun::output stays
    // empty and only the exit code and errors tell the result.
    if (!outputFile.isEmpty())
        tool.setStandardOutputFile(outputFile);
    if (launcher.isEmpty())
        tool.start(QStringLiteral(VELMORA_STORE_TOOL), arguments);
    else
        tool.start(launcher.first(), launcher.mid(1) + QStringList(QStringLiteral(VELMORA_STORE_TOOL)) + arguments);
    ToolRun run;
    // The limit turns a tool that hangs, say on opening a FIFO, into a failed test. The QProcess
    // destructor then kills the child.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.output = QString::fromUtf8(tool.readAllStandardOutput());
    run.errors = QString::fromUtf8(tool.readAllStandardError());
    return run;
}
}

class TestVelmoraStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runs_data();
    void runs();
    void setKeepsWhatItDoesNotChange();
    void setLeavesAFileItCannotLoad();
    void setTakesAKeyAfterDoubleDash();
    void lostOutputFails_data();
    void lostOutputFails();
    void unreadableFileSaysPermission();
    void helpTellsWhatTheScramblingIs();

private:
    QTemporaryDir dir;
};

void TestVelmoraStore::initTestCase()
{
    QVERIFY(dir.isValid());
    PresetStorage store;
    // Set in an order that is not alphabetical; the "show" rows expect the entries sorted as info,
    // password, sender.
    store.lSetValue("sender", "ACME");
    store.lSetValue("password", "s3cret");
    store.lSetValue("info", "a=b");
    QVERIFY(store.lSave(dir.filePath("preset.vpr")));

    QFile preset(dir.filePath("preset.vpr"));
    QVERIFY(preset.open(QIODevice::ReadOnly));
    // The swap below needs at least three lines in the saved file.
    const QList<QByteArray> lines = preset.readAll().split('\n');
    QFile damaged(dir.filePath("damaged.vpr"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The first line stays in place and the next two change places, each with its bytes intact.
    // The rows for this file expect a checksum mismatch, not an unknown version.
    damaged.write(lines.at(0) + '\n' + lines.at(2) + '\n' + lines.at(1));

    QFile unknown(dir.filePath("unknown.vpr"));
    QVERIFY(unknown.open(QIODevice::WriteOnly));
    // The entry is well formed, so the first line is what the "unknown version" row is about.
    unknown.write("3.0\nsender=ACME\n");

    QFile large(dir.filePath("large.vpr"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write("1.0\n");
    // Each line has 4 + 1000 + 1 = 1005 bytes. With the limit of 1048576 that the expected message
    // names, the loop stops after 1044 lines, at 4 + 1044 * 1005 = 1049224 bytes, just past the
    // limit.
    const QByteArray line = "pad=" + QByteArray(1000, 'x') + '\n';
    while (large.size() <= PresetStorage::MaxFileSize)
        large.write(line);

    QFile bomb(dir.filePath("bomb.vpr"));
    QVERIFY(bomb.open(QIODevice::WriteOnly));
    // 64 << 20 is 67108864 bytes, the 64 MiB that the row for this file names.
    bomb.write(StoreBomb::lFile(100, 64 << 20));

#ifdef Q_OS_UNIX
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so
    // the tool has to recognize it without waiting.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.vpr")).constData(), 0600), 0);
#endif
    // The first link points to a name that does not exist yet, which a symbolic link may do; the
    // second closes the loop.
    QVERIFY(QFile::link(dir.filePath("loop-b.vpr"), dir.filePath("loop-a.vpr")));
    QVERIFY(QFile::link(dir.filePath("loop-a.vpr"), dir.filePath("loop-b.vpr")));
}

void TestVelmoraStore::runs_data()
{
    // An empty errorPart demands an empty standard error, while any other value need only occur in
    // it. The output is compared whole.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errorPart");

    // %1 stands for the file's path.
    QTest::newRow("show masks the password")
        << QStringList { "show", "preset.vpr" } << 0 << "info=a=b\npassword=********\nsender=ACME\n"
        << QString();
    QTest::newRow("show with --reveal prints the password")
        << QStringList { "show", "preset.vpr", "--reveal" } << 0 << "info=a=b\npassword=s3cret\nsender=ACME\n"
        << QString();
    QTest::newRow("show of a damaged file")
        << QStringList { "show", "damaged.vpr" } << 1 << QString() << "damaged.vpr: checksum mismatch";
    // "check" reports its verdict on standard output even when the file does not load, whereas
    // "show" and "set" report failures on standard error.
    QTest::newRow("check of a good file") << QStringList { "check", "preset.vpr" } << 0 << "%1: loads, 3 entries\n"
                                          << QString();
    QTest::newRow("check of a damaged file")
        << QStringList { "check", "damaged.vpr" } << 1
        << "%1: does not load: checksum mismatch: the file is damaged or was written with another store key\n"
        << QString();
    QTest::newRow("check of an unknown version")
        << QStringList { "check", "unknown.vpr" } << 1
        << "%1: does not load: unknown version: not a configuration or preset file\n"
        << QString();
    QTest::newRow("check of a missing file")
        << QStringList { "check", "missing.vpr" } << 1 << "%1: does not load: no such file\n"
        << QString();
    QTest::newRow("check of a directory")
        << QStringList { "check", "." } << 1 << "%1: does not load: is a directory, not a file\n"
        << QString();
    QTest::newRow("check of a FIFO") << QStringList { "check", "fifo.vpr" } << 1
                                     << "%1: does not load: not a regular file (a FIFO, a device or a socket)\n"
                                     << QString();
    // An absolute path, which runs() passes on unchanged. The device never reaches an end, so
    // reading it whole would not finish.
    QTest::newRow("check of a device") << QStringList { "check", "/dev/zero" } << 1
                                       << "%1: does not load: not a regular file (a FIFO, a device or a socket)\n"
                                       << QString();
    QTest::newRow("check of a loop of symbolic links")
        << QStringList { "check", "loop-a.vpr" } << 1
        << "%1: does not load: too many levels of symbolic links: the name leads to a loop of links\n"
        << QString();
    QTest::newRow("check of a file too large")
        << QStringList { "check", "large.vpr" } << 1
        << "%1: does not load: too large: a configuration or preset file holds at most 1048576 bytes\n"
        << QString();
    // Expects the message about the unpacked size, not the one about the file's size in the row
    // above.
    QTest::newRow("check of a file whose content unpacks to 64 MiB")
        << QStringList { "check", "bomb.vpr" } << 1
        << "%1: does not load: the content unpacks to more than 1048576 bytes: the file is damaged or forged\n"
        << QString();
    QTest::newRow("show of a missing file")
        << QStringList { "show", "missing.vpr" } << 1 << QString() << "missing.vpr: no such file";
    QTest::newRow("set of a FIFO") << QStringList { "set", "fifo.vpr", "sender=x" } << 1 << QString()
                                   << "fifo.vpr: not a regular file (a FIFO, a device or a socket); left as it was";
    // From here on the command line itself is wrong: exit code 2, nothing on standard output, and
    // for "set" no file created.
    QTest::newRow("unknown command") << QStringList { "list", "preset.vpr" } << 2 << QString() << "Usage:";
    QTest::newRow("file missing from the command line") << QStringList { "check" } << 2 << QString() << "Usage:";
    QTest::newRow("set without entries") << QStringList { "set", "new.vpr" } << 2 << QString() << "Usage:";
    QTest::newRow("set of a pair without a key")
        << QStringList { "set", "new.vpr", "=1" } << 2 << QString() << "not a key=value entry: =1";
    QTest::newRow("set of a pair without a value separator")
        << QStringList { "set", "new.vpr", "info" } << 2 << QString() << "not a key=value entry: info";
}

void TestVelmoraStore::runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorPart);

    // The file is the argument after the command, in the test's folder unless absolute.
    const QString file = arguments.size() < 2   ? QString()
        : QDir::isAbsolutePath(arguments.at(1)) ? arguments.at(1)
                                                : dir.filePath(arguments.at(1));
    // The row that has only a command keeps its single argument, and its file stays empty.
    if (arguments.size() > 1)
        arguments[1] = file;
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // arg() warns when the text holds no place marker, so it is called only for rows with %1.
    QCOMPARE(run.output, output.contains("%1") ? output.arg(file) : output);
    if (errorPart.isEmpty())
        QCOMPARE(run.errors, QString());
    else
        QVERIFY2(run.errors.contains(errorPart), qPrintable(run.errors));
    // These rows name new.vpr, which no other test creates, so its existence would mean that the
    // tool wrote before it had checked all entries.
    if (arguments.first() == "set" && exitCode == 2)
        QVERIFY(!QFile::exists(file));
    // Had "set" saved by putting a new file in place of the FIFO, the name would now lead to a
    // regular file.
    if (arguments.size() > 1 && arguments.at(1).endsWith("fifo.vpr"))
        QVERIFY(!QFileInfo(file).isFile());
}

void TestVelmoraStore::setKeepsWhatItDoesNotChange()
{
    const QString file = dir.filePath("vlconf");
    // The file does not exist yet, so this also covers "set" creating one.
    QCOMPARE(runTool({ "set", file, "disabletime=0", "timeserver=127.0.0.1" }).exitCode, 0);
    // A value may hold "=" and be empty; a later set changes only what it names.
    QCOMPARE(runTool({ "set", file, "disabletime=1", "info=a=b", "sender=" }).exitCode, 0);

    PresetStorage store;
    QVERIFY(store.lLoad(file));
    // The keys come back sorted, not in the order they were set. This line also proves that
    // "sender=" was stored: a null and an empty QString compare equal, so the value check below
    // could not tell an empty entry from a missing one.
    QCOMPARE(store.lKeys(), QStringList({ "disabletime", "info", "sender", "timeserver" }));
    QCOMPARE(store.lValue("disabletime"), QString("1"));
    QCOMPARE(store.lValue("info"), QString("a=b"));
    QCOMPARE(store.lValue("sender"), QString());
    QCOMPARE(store.lValue("timeserver"), QString("127.0.0.1"));
}

void TestVelmoraStore::setLeavesAFileItCannotLoad()
{
    const QString file = dir.filePath("damaged.vpr");
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    const QByteArray before = damaged.readAll();
    // A QFile that is already open cannot be opened again, and the second open further down has to
    // read from the start.
    damaged.close();

    const ToolRun run = runTool({ "set", file, "sender=Other" });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("checksum mismatch"), qPrintable(run.errors));
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QCOMPARE(damaged.readAll(), before);
}

void TestVelmoraStore::setTakesAKeyAfterDoubleDash()
{
    const QString file = dir.filePath("dash.vpr");
    // Without "--" the leading dash makes the entry look like an option, so the command is refused
    // and no file appears.
    const ToolRun refused = runTool({ "set", file, "-key=1" });
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(!QFile::exists(file));

    QCOMPARE(runTool({ "set", file, "--", "-key=1" }).exitCode, 0);
    PresetStorage store;
    QVERIFY(store.lLoad(file));
    QCOMPARE(store.lKeys(), QStringList({ "-key" }));
}

void TestVelmoraStore::lostOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    // Full paths, because lostOutputFails() passes the arguments on as they are. The folder is
    // already filled, as initTestCase() runs before any data function.
    QTest::newRow("show") << QStringList { "show", dir.filePath("preset.vpr") } << 4;
    QTest::newRow("check of a good file") << QStringList { "check", dir.filePath("preset.vpr") } << 4;
    // Without the lost output this check would end with 1; the output failure takes precedence, as
    // the verdict itself never arrived.
    QTest::newRow("check of a damaged file") << QStringList { "check", dir.filePath("damaged.vpr") } << 4;
    QTest::newRow("help") << QStringList { "--help" } << 4;
}

// A full disk takes nothing: the caller must not think it has the listing.
void TestVelmoraStore::lostOutputFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("Needs /dev/full");

    // Each write to /dev/full fails with "no space left". Only standard output goes there, so the
    // message can still be read from standard error.
    const ToolRun run = runTool(arguments, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errors.contains("cannot write the output: No space left on device"), qPrintable(run.errors));
}

void TestVelmoraStore::unreadableFileSaysPermission()
{
    QStringList launcher;
    QString file = dir.filePath("preset.vpr");
#ifdef Q_OS_UNIX
    if (geteuid() == 0) {
        // Root reads everything; another user cannot even enter the test's folder.
        launcher = QStringList { "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups" };
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("Needs setpriv to run the tool as another user");
    } else {
        // Works on a copy, since taking the read permission from preset.vpr would break other
        // tests that use it.
        file = dir.filePath("unreadable.vpr");
        QVERIFY(QFile::copy(dir.filePath("preset.vpr"), file));
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    }
#else
    QSKIP("Needs Unix permissions");
#endif
    const ToolRun run = runTool({ "check", file }, QString(), launcher);
    QCOMPARE(run.exitCode, 1);
    // As root it is the folder that refuses, otherwise the file's own mode; the tool has to give
    // the same message for both.
    QCOMPARE(run.output, file + ": does not load: permission denied: this user may not read the file\n");
}

void TestVelmoraStore::helpTellsWhatTheScramblingIs()
{
    const ToolRun run = runTool({ "--help" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.contains("scrambled, not encrypted"), qPrintable(run.output));
    // The line break is part of the expected text, so wrapping the help differently makes this
    // fail.
    QVERIFY2(run.output.contains("the key is built into every\ncopy of the program"), qPrintable(run.output));
    QVERIFY2(run.output.contains("Put -- before a file name or entry that begins with \"-\""), qPrintable(run.output));
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestVelmoraStore)
#include "tst_velmorastore.moc"

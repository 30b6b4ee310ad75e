#include "PresetStorage.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct ToolRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun runTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(VELMORA_STORE_TOOL), arguments);
    ToolRun run;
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

private:
    QTemporaryDir dir;
};

void TestVelmoraStore::initTestCase()
{
    QVERIFY(dir.isValid());
    PresetStorage store;
    store.lSetValue("sender", "ACME");
    store.lSetValue("password", "s3cret");
    store.lSetValue("info", "a=b");
    QVERIFY(store.lSave(dir.filePath("preset.vpr")));

    QFile preset(dir.filePath("preset.vpr"));
    QVERIFY(preset.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = preset.readAll().split('\n');
    QFile damaged(dir.filePath("damaged.vpr"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(lines.at(0) + '\n' + lines.at(2) + '\n' + lines.at(1));

    QFile unknown(dir.filePath("unknown.vpr"));
    QVERIFY(unknown.open(QIODevice::WriteOnly));
    unknown.write("3.0\nsender=ACME\n");
}

void TestVelmoraStore::runs_data()
{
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

    // The file is the argument after the command.
    const QString file = arguments.size() > 1 ? dir.filePath(arguments.at(1)) : QString();
    if (arguments.size() > 1)
        arguments[1] = file;
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.output, output.contains("%1") ? output.arg(file) : output);
    if (errorPart.isEmpty())
        QCOMPARE(run.errors, QString());
    else
        QVERIFY2(run.errors.contains(errorPart), qPrintable(run.errors));
    if (arguments.first() == "set")
        QVERIFY(!QFile::exists(file));
}

void TestVelmoraStore::setKeepsWhatItDoesNotChange()
{
    const QString file = dir.filePath("vlconf");
    QCOMPARE(runTool({ "set", file, "disabletime=0", "timeserver=127.0.0.1" }).exitCode, 0);
    // A value may hold "=" and be empty; a later set changes only what it names.
    QCOMPARE(runTool({ "set", file, "disabletime=1", "info=a=b", "sender=" }).exitCode, 0);

    PresetStorage store;
    QVERIFY(store.lLoad(file));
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
    damaged.close();

    const ToolRun run = runTool({ "set", file, "sender=Other" });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("checksum mismatch"), qPrintable(run.errors));
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    QCOMPARE(damaged.readAll(), before);
}

QTEST_GUILESS_MAIN(TestVelmoraStore)
#include "tst_velmorastore.moc"

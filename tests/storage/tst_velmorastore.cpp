#include "PresetStorage.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestVelmoraStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runs_data();
    void runs();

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
        << QStringList { "show", "--reveal", "preset.vpr" } << 0 << "info=a=b\npassword=s3cret\nsender=ACME\n"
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
}

void TestVelmoraStore::runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorPart);

    const QString file = dir.filePath(arguments.last());
    if (arguments.size() > 1)
        arguments.last() = file;
    QProcess tool;
    tool.start(QStringLiteral(VELMORA_STORE_TOOL), arguments);
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), exitCode);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()), output.contains("%1") ? output.arg(file) : output);
    const QString errors = QString::fromUtf8(tool.readAllStandardError());
    if (errorPart.isEmpty())
        QCOMPARE(errors, QString());
    else
        QVERIFY2(errors.contains(errorPart), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestVelmoraStore)
#include "tst_velmorastore.moc"

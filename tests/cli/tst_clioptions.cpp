#include "cli/CliOptions.h"

#include <QtTest>

using Command = CliOptions::Command;
Q_DECLARE_METATYPE(Command)

class TestCliOptions : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void passwordIsNeverRepeated();
    void helpNamesTheCommandsOptions();
    void settingsFileFoundBeforeParsing_data();
    void settingsFileFoundBeforeParsing();
};

namespace {
QStringList words(const QString& line)
{
    return QStringList { QStringLiteral("velmora-cli") } + line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
}

void TestCliOptions::accepted_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("all");

    QTest::newRow("list") << "list" << Command::List << QStringList() << QString() << false;
    QTest::newRow("list a named port") << "list --port /dev/pts/5" << Command::List << QStringList { "/dev/pts/5" }
                                       << QString() << false;
    QTest::newRow("read, two ports") << "read --port /dev/pts/3 --port /dev/pts/4" << Command::Read
                                     << QStringList { "/dev/pts/3", "/dev/pts/4" } << QString() << false;
    QTest::newRow("read by serial, json")
        << "read --serial VM1 --format json" << Command::Read << QStringList() << "VM1" << false;
    QTest::newRow("write all, sets, start, yes")
        << "write --preset a.vpr --set samplet=900 --set sender=ACME --all --start --yes" << Command::Write
        << QStringList() << QString() << true;
    QTest::newRow("write, option=value form") << "write --preset=a.vpr --port=/dev/pts/9 --no-verify --no-time"
                                              << Command::Write << QStringList { "/dev/pts/9" } << QString() << false;
    QTest::newRow("verify with a time server")
        << "verify --preset a.vpr --time-server 127.0.0.1" << Command::Verify << QStringList() << QString() << false;
    QTest::newRow("start, yes") << "start --port /dev/pts/1 --yes" << Command::Start << QStringList { "/dev/pts/1" }
                                << QString() << false;
    QTest::newRow("every logger, and a port besides")
        << "read --all --port /dev/pts/2" << Command::Read << QStringList { "/dev/pts/2" } << QString() << true;
    QTest::newRow("history, filters, csv") << "history --serial VM1 --since 2026-05-01 --format csv" << Command::History
                                           << QStringList() << "VM1" << false;
    QTest::newRow("history --verify") << "history --verify" << Command::History << QStringList() << QString() << false;
    QTest::newRow("certificate") << "certificate --record 12 --out c.pdf" << Command::Certificate << QStringList()
                                 << QString() << false;
}

void TestCliOptions::accepted()
{
    QFETCH(QString, line);
    CliOptions options;
    QString error;
    QVERIFY2(CliOptions::lParse(words(line), &options, &error), qPrintable(error));
    QTEST(options.command, "command");
    QTEST(options.ports, "ports");
    QTEST(options.serial, "serial");
    QTEST(options.all, "all");
    if (line.contains(QLatin1String("--set"))) {
        QCOMPARE(options.settings, (QStringList { "samplet=900", "sender=ACME" }));
        QVERIFY(options.start && options.yes);
    }
    if (line.contains(QLatin1String("--since")))
        QCOMPARE(options.since, QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::LocalTime));
    if (line.contains(QLatin1String("certificate"))) {
        QCOMPARE(options.recordId, qint64(12));
        QCOMPARE(options.outFile, QStringLiteral("c.pdf"));
    }
}

void TestCliOptions::refused_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no command") << ""
                                << "Name a command";
    QTest::newRow("unknown command") << "frobnicate"
                                     << "Unknown command \"frobnicate\"";
    QTest::newRow("options before the command") << "--port /dev/pts/1 read"
                                                << "before the options";
    QTest::newRow("unknown option") << "read --frob"
                                    << "Unknown option 'frob'";
    QTest::newRow("option of another command") << "read --preset a.vpr"
                                               << "Unknown option 'preset'";
    QTest::newRow("stray argument") << "read /dev/pts/1"
                                    << "takes no further arguments";
    QTest::newRow("write without preset") << "write --all"
                                          << "needs --preset";
    QTest::newRow("two kinds of target") << "read --all --serial VM1"
                                         << "one kind of target";
    QTest::newRow("ports and a serial") << "write --preset a --port /dev/pts/1 --serial VM1"
                                        << "one kind of target";
    QTest::newRow("two serials") << "read --serial A --serial B"
                                 << "names one logger";
    QTest::newRow("empty port") << "read --port="
                                << "need a value";
    QTest::newRow("bad format") << "read --format xml"
                                << "text or json";
    QTest::newRow("csv is for the history") << "read --format csv"
                                            << "text or json";
    QTest::newRow("start without verification") << "write --preset a --start --no-verify"
                                                << "--no-verify";
    QTest::newRow("yes without start") << "write --preset a --yes"
                                       << "goes with --start";
    QTest::newRow("time server and no time") << "write --preset a --time-server h --no-time"
                                             << "not both";
    QTest::newRow("bad date") << "history --since yesterday"
                              << "--since takes a date";
    QTest::newRow("verify with a filter") << "history --verify --serial VM1"
                                          << "checks every record";
    QTest::newRow("certificate without record") << "certificate --out c.pdf"
                                                << "--record ID";
    QTest::newRow("certificate with a bad record") << "certificate --record x --out c.pdf"
                                                   << "--record ID";
    QTest::newRow("certificate without out") << "certificate --record 3"
                                             << "--out FILE.pdf";
    QTest::newRow("empty settings file") << "history --settings="
                                         << "--settings needs a file name";
}

// The settings choose the language the parse speaks, so they are found first;
// the parse then takes the same file.
void TestCliOptions::settingsFileFoundBeforeParsing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("file");

    QTest::newRow("none") << "read --all" << QString();
    QTest::newRow("separate value") << "write --preset a.vpr --settings desk/vlconf --all"
                                    << "desk/vlconf";
    QTest::newRow("option=value form") << "history --settings=/srv/desk/vlconf"
                                       << "/srv/desk/vlconf";
    QTest::newRow("list") << "list --settings vlconf.2"
                          << "vlconf.2";
}

void TestCliOptions::settingsFileFoundBeforeParsing()
{
    QFETCH(QString, line);
    QFETCH(QString, file);
    QCOMPARE(CliOptions::lSettingsFileIn(words(line)), file);
    CliOptions options;
    QString error;
    QVERIFY2(CliOptions::lParse(words(line), &options, &error), qPrintable(error));
    QCOMPARE(options.settingsFile, file);
}

void TestCliOptions::refused()
{
    QFETCH(QString, line);
    QFETCH(QString, reason);
    CliOptions options;
    QString error;
    QVERIFY(!CliOptions::lParse(words(line), &options, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// A password typed where it does not belong must not show again in a message.
void TestCliOptions::passwordIsNeverRepeated()
{
    for (const QString& line : { QStringLiteral("read --password Hush-42"), QStringLiteral("read --password=Hush-42"),
             QStringLiteral("write --preset a --password Hush-42 --all") }) {
        CliOptions options;
        QString error;
        QVERIFY(!CliOptions::lParse(words(line), &options, &error));
        QVERIFY2(error.contains(QLatin1String("--password-file")), qPrintable(error));
        QVERIFY(!error.contains(QLatin1String("Hush-42")));
    }
}

void TestCliOptions::helpNamesTheCommandsOptions()
{
    CliOptions options;
    QString error;
    QVERIFY(CliOptions::lParse(words(QStringLiteral("write --help")), &options, &error));
    QVERIFY(options.help);
    QVERIFY(options.helpText.startsWith(QLatin1String("Usage: velmora-cli write [options]")));
    for (const char* option :
        { "--preset", "--set", "--no-verify", "--start", "--yes", "--accept-security-changes", "--password-file" })
        QVERIFY2(options.helpText.contains(QLatin1String(option)), option);
    QVERIFY(!options.helpText.contains(QLatin1String("--since")));
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"

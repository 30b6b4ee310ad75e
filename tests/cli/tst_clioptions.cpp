#include "cli/CliOptions.h"
#include "cli/CliVerb.h"
#include "cli/CliVerbs.h"
#include "cli/VelmoraCli.h"

#include <QtTest>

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
    void tableHoldsTheVerbsInHelpOrder();
    void helpListsTheTable();
    void verbHelpListsItsOptions_data();
    void verbHelpListsItsOptions();
    void optionsOfOtherVerbsRefused_data();
    void optionsOfOtherVerbsRefused();
    void helpAndRefusalsAsPrinted_data();
    void helpAndRefusalsAsPrinted();
    void settingsFileFoundBeforeParsing_data();
    void settingsFileFoundBeforeParsing();
};

namespace {
QStringList words(const QString& line)
{
    return QStringList { QStringLiteral("velmora-cli") } + line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The verbs in the order --help, the README and the manual page give them.
const QStringList DocumentedVerbs { "list", "read", "write", "verify", "start", "history", "certificate" };

// Every option of each verb, in the order its --help lists them: those every
// verb takes, its targets' and its own.
const QMap<QString, QStringList> VerbOptions {
    { "list", { "help", "format", "settings", "verbose", "port", "all", "slow" } },
    { "read", { "help", "format", "settings", "verbose", "port", "serial", "all", "password-file", "slow" } },
    { "write",
        { "help", "format", "settings", "verbose", "port", "serial", "all", "password-file", "slow", "preset", "set",
            "no-verify", "start", "yes", "time-server", "no-time" } },
    { "verify",
        { "help", "format", "settings", "verbose", "port", "serial", "all", "password-file", "slow", "preset", "set",
            "time-server", "no-time" } },
    { "start",
        { "help", "format", "settings", "verbose", "port", "serial", "all", "password-file", "slow", "yes", "force",
            "time-server", "no-time" } },
    { "history", { "help", "format", "settings", "serial", "since", "verify" } },
    { "certificate", { "help", "format", "settings", "record", "out" } },
};

QStringList tableNames()
{
    QStringList names;
    for (const CliVerb* verb : CliVerbs::lAll())
        names.append(verb->lName());
    return names;
}

// The long names of the options a --help text lists, in its order.
QStringList optionsListed(const QString& helpText)
{
    QStringList names;
    const QRegularExpression option(QStringLiteral("^  (?:-[a-z], )?--([a-z-]+)"), QRegularExpression::MultilineOption);
    for (auto match = option.globalMatch(helpText); match.hasNext();)
        names.append(match.next().captured(1));
    return names;
}
}

void TestCliOptions::accepted_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("all");

    QTest::newRow("list") << "list"
                          << "list" << QStringList() << QString() << false;
    QTest::newRow("list a named port") << "list --port /dev/pts/5"
                                       << "list" << QStringList { "/dev/pts/5" } << QString() << false;
    QTest::newRow("read, two ports") << "read --port /dev/pts/3 --port /dev/pts/4"
                                     << "read" << QStringList { "/dev/pts/3", "/dev/pts/4" } << QString() << false;
    QTest::newRow("read by serial, json") << "read --serial VM1 --format json"
                                          << "read" << QStringList() << "VM1" << false;
    QTest::newRow("write all, sets, start, yes")
        << "write --preset a.vpr --set samplet=900 --set sender=ACME --all --start --yes"
        << "write" << QStringList() << QString() << true;
    QTest::newRow("write, option=value form") << "write --preset=a.vpr --port=/dev/pts/9 --no-verify --no-time"
                                              << "write" << QStringList { "/dev/pts/9" } << QString() << false;
    QTest::newRow("verify with a time server") << "verify --preset a.vpr --time-server 127.0.0.1"
                                               << "verify" << QStringList() << QString() << false;
    QTest::newRow("start, yes") << "start --port /dev/pts/1 --yes"
                                << "start" << QStringList { "/dev/pts/1" } << QString() << false;
    QTest::newRow("every logger, and a port besides") << "read --all --port /dev/pts/2"
                                                      << "read" << QStringList { "/dev/pts/2" } << QString() << true;
    QTest::newRow("history, filters, csv") << "history --serial VM1 --since 2026-05-01 --format csv"
                                           << "history" << QStringList() << "VM1" << false;
    QTest::newRow("history --verify") << "history --verify"
                                      << "history" << QStringList() << QString() << false;
    QTest::newRow("certificate") << "certificate --record 12 --out c.pdf"
                                 << "certificate" << QStringList() << QString() << false;
}

void TestCliOptions::accepted()
{
    QFETCH(QString, line);
    CliOptions options;
    QString error;
    QVERIFY2(CliOptions::lParse(words(line), &options, &error), qPrintable(error));
    QVERIFY(options.verb);
    QTEST(options.verb->lName(), "command");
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
    for (const char* option : { "--preset", "--set", "--no-verify", "--start", "--yes", "--password-file" })
        QVERIFY2(options.helpText.contains(QLatin1String(option)), option);
    QVERIFY(!options.helpText.contains(QLatin1String("--since")));
}

// The table is the one list of verbs: each is found by its name, and nothing else is.
void TestCliOptions::tableHoldsTheVerbsInHelpOrder()
{
    QCOMPARE(tableNames(), DocumentedVerbs);
    for (const CliVerb* verb : CliVerbs::lAll()) {
        QCOMPARE(CliVerbs::lNamed(verb->lName()), verb);
        QVERIFY2(!verb->lSummary().isEmpty(), qPrintable(verb->lName()));
    }
    for (const QString& name : QStringList { "", "frobnicate", "List", "help", "--help", "write " })
        QVERIFY2(!CliVerbs::lNamed(name), qPrintable(name));
}

// The program's --help lists exactly the table's verbs, in its order, each
// with its summary, the summaries in one column.
void TestCliOptions::helpListsTheTable()
{
    CliOptions options;
    QString error;
    QVERIFY(CliOptions::lParse(words(QStringLiteral("--help")), &options, &error));
    QVERIFY(options.help);
    QVERIFY(!options.verb);
    const QStringList lines = options.helpText.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Usage: velmora-cli <command> [options]"));
    const int first = lines.indexOf(QStringLiteral("Commands:")) + 1;
    QVERIFY(first > 0);
    const int end = lines.indexOf(QString(), first);
    QVERIFY(end > first);
    QStringList listed;
    int column = -1;
    for (const QString& line : lines.mid(first, end - first)) {
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^  ([a-z]+) +")).match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const CliVerb* verb = CliVerbs::lNamed(match.captured(1));
        QVERIFY2(verb, qPrintable(line));
        QCOMPARE(line.mid(match.capturedEnd()), verb->lSummary());
        QVERIFY2(column < 0 || column == match.capturedEnd(), qPrintable(line));
        column = match.capturedEnd();
        listed.append(verb->lName());
    }
    QCOMPARE(listed, tableNames());
    QVERIFY(
        options.helpText.endsWith(QLatin1String("\"velmora-cli <command> --help\" lists the options of a command.")));
    // "Name a command." shows the same list.
    QVERIFY(!CliOptions::lParse(words(QString()), &options, &error));
    QCOMPARE(error, QStringLiteral("Name a command.\n") + CliOptions::lUsage());
}

void TestCliOptions::verbHelpListsItsOptions_data()
{
    QTest::addColumn<QString>("verb");
    for (const CliVerb* verb : CliVerbs::lAll())
        QTest::newRow(qPrintable(verb->lName())) << verb->lName();
}

// Each verb's --help asks the verb: its usage line and every option it takes, in order.
void TestCliOptions::verbHelpListsItsOptions()
{
    QFETCH(QString, verb);
    QVERIFY2(VerbOptions.contains(verb), "a verb whose options this test does not know");
    CliOptions options;
    QString error;
    QVERIFY2(CliOptions::lParse(words(verb + QStringLiteral(" --help")), &options, &error), qPrintable(error));
    QVERIFY(options.help);
    QCOMPARE(options.verb, CliVerbs::lNamed(verb));
    QVERIFY2(options.helpText.startsWith(QStringLiteral("Usage: velmora-cli %1 [options]\n").arg(verb)),
        qPrintable(options.helpText));
    QCOMPARE(optionsListed(options.helpText), VerbOptions.value(verb));
}

void TestCliOptions::optionsOfOtherVerbsRefused_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("option");
    QStringList every;
    for (const QStringList& names : VerbOptions)
        every += names;
    every.removeDuplicates();
    for (const CliVerb* verb : CliVerbs::lAll()) {
        for (const QString& option : qAsConst(every)) {
            if (VerbOptions.value(verb->lName()).contains(option))
                continue;
            const QString line = QStringLiteral("%1 --%2=x").arg(verb->lName(), option);
            QTest::newRow(qPrintable(line)) << line << option;
        }
    }
}

// An option of another verb is a usage error, named as an unknown option.
void TestCliOptions::optionsOfOtherVerbsRefused()
{
    QFETCH(QString, line);
    QFETCH(QString, option);
    CliOptions options;
    QString error;
    QVERIFY(!CliOptions::lParse(words(line), &options, &error));
    QCOMPARE(error, QStringLiteral("Unknown option '%1'.").arg(option));
}

void TestCliOptions::helpAndRefusalsAsPrinted_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("told");

    const QString seeHelp = QStringLiteral("\"velmora-cli --help\" lists the commands and their options.\n");
    QTest::newRow("help") << "--help" << 0 << CliOptions::lUsage() + QLatin1Char('\n') << QString();
    QTest::newRow("a verb's help") << "certificate --help" << 0 << "Usage: velmora-cli certificate [options]\n"
                                   << QString();
    QTest::newRow("version") << "--version" << 0 << "velmora-cli " << QString();
    QTest::newRow("unknown verb") << "frobnicate --all" << 2 << QString()
                                  << "velmora-cli: Unknown command \"frobnicate\".\n" + seeHelp;
    QTest::newRow("no verb") << "" << 2 << QString()
                             << "velmora-cli: Name a command.\n" + CliOptions::lUsage() + QLatin1Char('\n') + seeHelp;
    QTest::newRow("an option of another verb")
        << "history --preset a.vpr" << 2 << QString() << "velmora-cli: Unknown option 'preset'.\n" + seeHelp;
}

// The program as it meets its user: what it prints where, and its exit status.
// The standard output begins as given; the error output is exactly as given.
void TestCliOptions::helpAndRefusalsAsPrinted()
{
    QFETCH(QString, line);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliEnvironment environment;
    // Nothing here may reach a logger, nor the system's ports.
    environment.portLister = [] { return SerialPortDescriptorList(); };
    environment.out = &out;
    environment.err = &err;
    environment.environment = QProcessEnvironment();
    environment.settingsFile = dir.filePath(QStringLiteral("vlconf"));
    environment.catchesSignals = false;
    QTEST(VelmoraCli(environment).lRun(words(line)), "exitCode");
    QFETCH(QString, printed);
    const QString results = QString::fromUtf8(out.data());
    QVERIFY2(results.startsWith(printed) && results.isEmpty() == printed.isEmpty(), qPrintable(results));
    QTEST(QString::fromUtf8(err.data()), "told");
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"

// velmora-cli in this process, on a tray of simulated loggers found through
// the port lister, as --all finds them.
#include "CliFixture.h"

#include "SntpResponder.h"
#include "cli/CliOutput.h"
#include "device/VelmoraInterface.h"
#include "records/RecordBook.h"
#include "records/RecordSettings.h"

#include <QtTest>

#include <memory>
#include <vector>

using Tweaks = QList<LoggerTweak>;
// Qt Test carries each cell of a data table in a QVariant, which can hold a list of std::function
// just when its type is declared a metatype. addColumn<Tweaks> and QFETCH(Tweaks, ...) do not
// build without this.
Q_DECLARE_METATYPE(Tweaks)

class TestCliBatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and once more for each
    // row of a data table, so no row sees what an earlier one did to its loggers.
    void init();
    void cleanup();

    // From here on each private slot is a test that Qt Test finds by itself; a slot whose name
    // ends in _data is not run as a test but fills the table for the slot named without that
    // ending.
    void listsTheTray();
    void listWithoutLoggersIsNoFailure();
    void writesAllSideBySide_data();
    void writesAllSideBySide();
    void readsAsTextAndJson();
    void hostileTextsAreEscaped();
    void targets_data();
    void targets();
    void asksOnTheTerminal();
    void passwordFromTheTerminal();
    void recordsThatCannotBeKeptChangeNothing();
    void recordsBesideTheSettingsNamed();
    void clockAndZoneFromTheTimeServer();
    void clockFromThePoolOnlyWhenItAgrees_data();
    void clockFromThePoolOnlyWhenItAgrees();
    void failedWriteIsRecordedWithItsStep();
    void startRefusesAHalfWrittenLogger_data();
    void startRefusesAHalfWrittenLogger();
    void unplugMidWriteIsCalledHalfWritten();
    void lateRepliesAreNamedAsSeen();
    void twoPathsToOneLogger_data();
    void twoPathsToOneLogger();
    void longHistoryInColumns();
    void securityChangesOfAPreset_data();
    void securityChangesOfAPreset();
    void policiesAskingForAMissingPassword_data();
    void policiesAskingForAMissingPassword();

private:
    // Owns the simulators and the scratch folder of the test that is running. It is empty outside
    // init() to cleanup(), so the tests use it without a null check.
    std::unique_ptr<CliFixture> fixture;
};

namespace {
// An empty function, the same value lAddLogger() takes by default: the simulator stays as it was
// built.
const LoggerTweak Plain;
// The setter "Ss" is taken but the old value stays, so the fault shows when the logger is read
// back, as 600 s found where 900 s were wanted, and the outcome is a mismatch rather than a failed
// write.
const LoggerTweak KeepsSampling = [](SimulatedLogger&, SimulatorFaults& faults) { faults.keptSetters = { "Ss" }; };
// The tests use it both as the password the model holds and as the one typed on the terminal, and
// search the output for it to see that it does not leak.
const QString Password = QStringLiteral("Hush-42");
// The password and the lock are two things: a run that gives the right password clears the lock
// and leaves the password, so a test that wants the logger locked again sets just `locked`.
const LoggerTweak Locked = [](SimulatedLogger& model, SimulatorFaults&) {
    model.password = Password;
    model.locked = true;
};
// Pulled out during the write, after the temperature range and the clock.
const LoggerTweak VanishesMidWrite = [](SimulatedLogger&, SimulatorFaults& faults) { faults.vanishAfterCommands = 24; };
// Stops answering in the middle of the read.
const LoggerTweak FallsSilent = [](SimulatedLogger&, SimulatorFaults& faults) {
    // Kind says what goes wrong, onlyCommand limits it to one query. The logger still identifies
    // itself and then fails the read, so it gets no "write" outcome and the run ends with 1.
    faults.kind = SimulatorFaults::Kind::Silent;
    faults.onlyCommand = "Gs";
};
// Without a password, it answers "?" alone with "nok": a probe no contract defines.
const LoggerTweak RefusesEmptyProbe
    = [](SimulatedLogger&, SimulatorFaults& faults) { faults.refusesEmptyUnlock = true; };
// Its identity is junk: no logger, as far as anyone can tell.
const LoggerTweak AnswersNonsense = [](SimulatedLogger&, SimulatorFaults& faults) {
    // Just the answer to "i" is spoiled, which is enough: the logger cannot be told from any other
    // device, gets no write outcome, and still counts as a failure of the run.
    faults.kind = SimulatorFaults::Kind::Garbage;
    faults.onlyCommand = "i";
};

// Gives "serial=outcome" for each outcome line of one action, such as "VM2026000101=verified". A
// locked logger reports no serial number, so its word is "=locked".
QStringList outcomes(const CliResult& result, const QString& action)
{
    QStringList words;
    for (const QJsonObject& object : result.lJson(QStringLiteral("outcome"))) {
        // An outcome under another action is passed over, so for "write" the list names the
        // loggers that got as far as a write and not those that failed or stayed locked before it.
        if (object.value(QStringLiteral("action")).toString() == action)
            words.append(object.value(QStringLiteral("serial")).toString() + QLatin1Char('=')
                + object.value(QStringLiteral("outcome")).toString());
    }
    // The loggers are worked on side by side and their lines come in whatever order they finish;
    // sorting gives a list that can be compared, and is why the expected lists are in the order of
    // the serial numbers.
    words.sort();
    return words;
}

// The verbs a run's JSON lines name, each once: the one run, on every line.
QStringList verbsNamed(const CliResult& result)
{
    // A JSON line without a "command" adds an empty string here, so a comparison with a list of
    // one verb also fails when a single line forgot to name it.
    QStringList verbs;
    for (const QJsonObject& object : result.lJson())
        verbs.append(object.value(QStringLiteral("command")).toString());
    verbs.removeDuplicates();
    return verbs;
}
}

// A check that fails in init() keeps the test function from running, so no test works with a
// fixture whose scratch folder or simulators did not come up. Tests that add loggers check
// lIsReady() again afterwards.
void TestCliBatch::init()
{
    fixture = std::make_unique<CliFixture>();
    QVERIFY(fixture->lIsReady());
}

void TestCliBatch::cleanup()
{
    // A failed QVERIFY leaves its test at once, but cleanup() still runs, so the simulators end
    // and the scratch folder goes after a failure too.
    fixture.reset();
}

// One logger for each kind of row: plain, locked, older firmware with multiple use, and recording
// with a low battery. The same tray is then listed as text, as JSON and by a single port.
void TestCliBatch::listsTheTray()
{
    fixture->lAddLogger();
    fixture->lAddLogger(Locked);
    fixture->lAddLogger([](SimulatedLogger& model, SimulatorFaults&) {
        model.firmwareVersion = QStringLiteral("1.1.5");
        model.multiuse = true;
    });
    fixture->lAddLogger([](SimulatedLogger& model, SimulatorFaults&) {
        model.lowBattery = true;
        model.state = SimulatedLogger::kStateRecording;
    });
    // A port of another device is not listed, and nothing is sent to it.
    SerialPortDescriptor modem;
    modem.portName = QStringLiteral("/dev/ttyUSB7");
    modem.manufacturer = QStringLiteral("Other");
    fixture->extraPorts = { modem };
    QVERIFY(fixture->lIsReady());

    const CliResult text = fixture->lRun({ "list" });
    QCOMPARE(text.exitCode, 0);
    const QStringList rows = text.out.trimmed().split(QLatin1Char('\n'));
    // The heading and four loggers; the modem's port would make it six.
    QCOMPARE(rows.size(), 5);
    QVERIFY(rows.at(0).startsWith(QLatin1String("PORT")));
    QVERIFY(rows.at(0).contains(QLatin1String("BATTERY")));
    const QString first = fixture->lLogger(0).lSlavePath();
    // Looks a row up by its port, as the order of the rows is not what is tested. The space after
    // the path keeps /dev/pts/1 from matching /dev/pts/12, and simplified() folds the padding so
    // that the expected texts do not depend on column widths. With no match the empty string fails
    // the comparison.
    const auto rowOf = [&](int logger) {
        for (const QString& row : rows) {
            if (row.startsWith(fixture->lLogger(logger).lSlavePath() + QLatin1Char(' ')))
                return row.simplified();
        }
        return QString();
    };
    QCOMPARE(rowOf(0), first + QStringLiteral(" VM2026000101 1.2.0 Single-use Idle good"));
    // A locked logger still tells its firmware and its state, while its serial number, its use and
    // its battery stay unknown: "(locked)" and "-" fill those columns, and the state is put behind
    // "locked,".
    QCOMPARE(rowOf(1), fixture->lLogger(1).lSlavePath() + QStringLiteral(" (locked) 1.2.0 - locked, Idle -"));
    // Firmware 1.1.5 gives no battery reading, which is shown as "-" and not as good or low.
    QCOMPARE(rowOf(2), fixture->lLogger(2).lSlavePath() + QStringLiteral(" VM2026000103 1.1.5 Multiuse Idle -"));
    QCOMPARE(
        rowOf(3), fixture->lLogger(3).lSlavePath() + QStringLiteral(" VM2026000104 1.2.0 Single-use Recording low"));
    QVERIFY(!text.out.contains(QLatin1String("ttyUSB7")));

    const CliResult json = fixture->lRun({ "list", "--format", "json" });
    QCOMPARE(json.exitCode, 0);
    const QList<QJsonObject> loggers = json.lJson(QStringLiteral("logger"));
    QCOMPARE(loggers.size(), 4);
    // The lines are matched by port, not by position; the three loggers that are not locked are
    // passed over here.
    for (const QJsonObject& logger : loggers) {
        if (logger.value(QStringLiteral("port")).toString() != fixture->lLogger(1).lSlavePath())
            continue;
        QVERIFY(logger.value(QStringLiteral("locked")).toBool());
        // The key must be there with the value null: a missing key would read as undefined, for
        // which isNull() is false. A script can so tell an unknown serial number from an empty
        // one.
        QVERIFY(logger.value(QStringLiteral("serial")).isNull());
        QCOMPARE(logger.value(QStringLiteral("stateName")).toString(), QStringLiteral("IDLE"));
    }
    QCOMPARE(json.lJson(QStringLiteral("summary")).size(), 1);
    QCOMPARE(verbsNamed(json), QStringList { "list" });
    // A port named is listed alone, as a pseudo-terminal no lister finds.
    const CliResult named = fixture->lRun({ "list", "--port", fixture->lLogger(2).lSlavePath() });
    QCOMPARE(named.exitCode, 0);
    // The heading and the one logger named, though the lister would have offered four.
    QCOMPARE(named.out.trimmed().split(QLatin1Char('\n')).size(), 2);
    QVERIFY(named.out.contains(QLatin1String("VM2026000103")));
    // Listing changes nothing: no setter reached any logger.
    for (int i = 0; i < 4; ++i) {
        // Setters begin with "S", and "a" is what starts a recording; both would change the
        // logger, so neither may be in the log after the three runs above.
        for (const QByteArray& command : fixture->lLogger(i).lCommandLog())
            QVERIFY2(!command.startsWith('S') && command != "a", command.constData());
    }
}

// list looks at whatever is attached: none is an answer, not a failure, where
// a verb that works on loggers fails for want of one.
void TestCliBatch::listWithoutLoggersIsNoFailure()
{
    QVERIFY(fixture->lIsReady());
    const CliResult text = fixture->lRun({ "list" });
    QCOMPARE(text.exitCode, 0);
    // The standard output stays empty and the notice goes to the error output, so a script that
    // reads the rows gets none instead of a sentence.
    QCOMPARE(text.out, QString());
    QCOMPARE(text.err, QStringLiteral("No logger is attached.\n"));

    const CliResult json = fixture->lRun({ "list", "--format", "json" });
    QCOMPARE(json.exitCode, 0);
    const QList<QJsonObject> lines = json.lJson();
    // JSON output still ends with its summary when there is nothing to list, so a reader can tell
    // an empty tray from a run that broke off.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).value(QStringLiteral("type")).toString(), QStringLiteral("summary"));
    QCOMPARE(lines.at(0).value(QStringLiteral("command")).toString(), QStringLiteral("list"));
    QVERIFY(lines.at(0).value(QStringLiteral("loggers")).toArray().isEmpty());

    const CliResult read = fixture->lRun({ "read" });
    // The same sentence is an error here: exit status 1, and the program's name in front, which
    // the notice of list does without.
    QCOMPARE(read.exitCode, 1);
    QCOMPARE(read.err, QStringLiteral("velmora-cli: No logger is attached.\n"));
}

void TestCliBatch::writesAllSideBySide_data()
{
    // Each row gives one tweak per logger, in the order of the serial numbers, the write outcomes
    // expected in sorted order, and the exit status of the whole run.
    QTest::addColumn<Tweaks>("tweaks");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("all verified") << Tweaks { Plain, Plain,
        Plain } << QStringList { "VM2026000101=verified", "VM2026000102=verified", "VM2026000103=verified" }
                                  << 0;
    // The "nok" must not be taken for a wrong password or a lock: the logger is written and
    // verified like its neighbour, and the run ends with 0.
    QTest::newRow("one refuses the empty unlock probe")
        << Tweaks { RefusesEmptyProbe, Plain } << QStringList { "VM2026000101=verified", "VM2026000102=verified" } << 0;
    QTest::newRow("one keeps the old sampling time")
        << Tweaks { Plain, KeepsSampling, Plain }
        << QStringList { "VM2026000101=verified", "VM2026000102=mismatch", "VM2026000103=verified" } << 3;
    QTest::newRow("one vanishes during the write")
        << Tweaks { VanishesMidWrite, Plain } << QStringList { "VM2026000101=disconnected", "VM2026000102=verified" }
        << 1;
    QTest::newRow("one locked, no password")
        << Tweaks { Plain, Locked } << QStringList { "VM2026000101=verified" } << 4;
    // The three loggers alone would end with 1, 3 and 4, and the run ends with 3. The order of
    // weight is mismatch (3), failure (1), lock (4), success (0), so the status is not simply the
    // highest number.
    QTest::newRow("a mismatch outranks a failure and a lock")
        << Tweaks { FallsSilent, KeepsSampling, Locked } << QStringList { "VM2026000102=mismatch" } << 3;
    // Neither logger reaches its write, hence the empty list; of 4 for the lock and 1 for the
    // failure, 1 is reported.
    QTest::newRow("a failure outranks a lock") << Tweaks { Locked, FallsSilent } << QStringList() << 1;
    QTest::newRow("one answers nonsense")
        << Tweaks { AnswersNonsense, Plain } << QStringList { "VM2026000102=verified" } << 1;
}

void TestCliBatch::writesAllSideBySide()
{
    QFETCH(Tweaks, tweaks);
    for (const LoggerTweak& tweak : tweaks)
        fixture->lAddLogger(tweak);
    // Written without changes, the preset has a sampling time of 900 s, a start delay of 300 s and
    // "ACME Pharma" as its first text, the values the end of this test looks for.
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());

    const CliResult result = fixture->lRun({ "write", "--preset", preset, "--all", "--format", "json" });
    // QTEST compares with the column of that name in the current row, so exitCode and expected
    // need no QFETCH.
    QTEST(result.exitCode, "exitCode");
    QTEST(outcomes(result, QStringLiteral("write")), "expected");
    const QJsonObject summary = result.lJson(QStringLiteral("summary")).value(0);
    // The summary repeats the process's exit status, and the two must not drift apart, as a script
    // may read either.
    QTEST(summary.value(QStringLiteral("exitCode")).toInt(), "exitCode");
    // The summary counts every logger the run was given, also one that stayed locked, fell silent
    // or could not be identified and so has no write outcome.
    QCOMPARE(summary.value(QStringLiteral("loggers")).toArray().size(), tweaks.size());
    QCOMPARE(verbsNamed(result), QStringList { "write" });

    for (const QJsonObject& outcome : result.lJson(QStringLiteral("outcome"))) {
        const QString word = outcome.value(QStringLiteral("outcome")).toString();
        const QJsonArray mismatches = outcome.value(QStringLiteral("mismatches")).toArray();
        if (word == QLatin1String("verified")) {
            QVERIFY(mismatches.isEmpty());
            // A lower bound: a verification that silently compared fewer fields fails here, while
            // one that compares more still passes.
            QVERIFY(outcome.value(QStringLiteral("fieldsCompared")).toInt() >= 13);
            // The preset writes no password: whether the logger holds none cannot be read back.
            QCOMPARE(outcome.value(QStringLiteral("notChecked")).toArray(), QJsonArray { "password" });
            // Its beginning, the write and the verification.
            QCOMPARE(outcome.value(QStringLiteral("records")).toArray().size(), 3);
        } else if (word == QLatin1String("mismatch")) {
            // The other setters were obeyed, so the sampling time is the single difference: 900 s
            // from the preset against the 600 s the simulator started with.
            QCOMPARE(mismatches.size(), 1);
            const QJsonObject field = mismatches.at(0).toObject();
            QCOMPARE(field.value(QStringLiteral("field")).toString(), QStringLiteral("samplingTime"));
            QCOMPARE(field.value(QStringLiteral("wanted")).toString(), QStringLiteral("900 s"));
            QCOMPARE(field.value(QStringLiteral("found")).toString(), QStringLiteral("600 s"));
        } else if (word == QLatin1String("disconnected")) {
            // The link broke between two setters, so the values on the logger are partly new and
            // partly old, and the outcome must carry that as a flag for scripts.
            QVERIFY(outcome.value(QStringLiteral("halfWritten")).toBool());
        }
    }
    // Every logger named verified holds the preset; the others were not
    // reported as done.
    for (int i = 0; i < tweaks.size(); ++i) {
        // Checked in both directions: a logger reported as verified must hold all three values,
        // and one that holds all three must have been reported so. The logger that keeps its
        // sampling time has 600 s, so the right side is false, as its missing "=verified" is.
        const SimulatedLogger& model = fixture->lLogger(i).lModel();
        const bool verified
            = outcomes(result, QStringLiteral("write")).contains(model.serialNumber + QStringLiteral("=verified"));
        QCOMPARE(verified, model.samplingTime == 900 && model.startDelay == 300 && model.texts.at(0) == "ACME Pharma");
    }
}

void TestCliBatch::readsAsTextAndJson()
{
    fixture->lAddLogger([](SimulatedLogger& model, SimulatorFaults&) { model.texts[0] = QStringLiteral("Norvale"); });
    fixture->lAddLogger([](SimulatedLogger& model, SimulatorFaults&) { model.firmwareVersion = "1.1.0"; });
    QVERIFY(fixture->lIsReady());

    const CliResult text = fixture->lRun({ "read", "--all" });
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.out.contains(fixture->lLogger(0).lSlavePath() + QStringLiteral(" (VM2026000101)\n")));
    // The plus belongs to the space before it, so two spaces of indent are fixed and the gap
    // between name and value may be as wide as the column needs.
    QVERIFY(text.out.contains(QRegularExpression(QStringLiteral("\n  Sender +Norvale\n"))));
    QVERIFY(text.out.contains(QRegularExpression(QStringLiteral("\n  Sampling time +10 minutes\n"))));
    QVERIFY(text.out.contains(QRegularExpression(QStringLiteral("\n  State +Idle\n"))));
    // Plain progress lines, as the error output is no terminal.
    QVERIFY(text.err.contains(fixture->lLogger(1).lSlavePath() + QStringLiteral(": reading")));

    const CliResult json = fixture->lRun({ "read", "--all", "--format", "json" });
    QCOMPARE(json.exitCode, 0);
    const QList<QJsonObject> read = json.lJson(QStringLiteral("configuration"));
    QCOMPARE(read.size(), 2);
    for (const QJsonObject& object : read) {
        const QJsonObject configuration = object.value(QStringLiteral("configuration")).toObject();
        // The serial number stands both on the line and inside the configuration; with loggers
        // read side by side, a difference would mean that one logger's values were filed under
        // another.
        QCOMPARE(configuration.value(QStringLiteral("serialNumber")).toString(),
            object.value(QStringLiteral("serial")).toString());
        QCOMPARE(configuration.value(QStringLiteral("samplingTime")).toInt(), 600);
        // The key must be absent altogether; an empty password would claim that the logger has
        // none, which cannot be read back.
        QVERIFY(!configuration.contains(QStringLiteral("password")));
    }
    QCOMPARE(verbsNamed(json), QStringList { "read" });
    // Unlike the text run above, which writes "reading" lines there, JSON output leaves the error
    // output empty.
    QVERIFY(json.err.isEmpty());
}

// A logger's texts reach a terminal and a script as what they are, never as
// control sequences.
void TestCliBatch::hostileTextsAreEscaped()
{
    fixture->lAddLogger([](SimulatedLogger& model, SimulatorFaults&) {
        model.texts[0] = QStringLiteral("Evil\x1b]0;owned\x07 \u009b31m");
        // ESC [2J clears the screen. The serial number is tested as well as the texts because it
        // is part of the label printed for each logger.
        model.serialNumber = QStringLiteral("VM\x1b[2J1");
    });
    QVERIFY(fixture->lIsReady());
    const CliResult text = fixture->lRun({ "read", "--all" });
    QCOMPARE(text.exitCode, 0);
    // Progress and messages on the error output can name a logger too, so both outputs are
    // searched.
    for (const QString& output : { text.out, text.err }) {
        QVERIFY(!output.contains(QChar(0x1b)));
        QVERIFY(!output.contains(QChar(0x9b)));
    }
    // The control characters are turned into visible text, a backslash and the code, and not
    // dropped, so the reader sees that something odd was stored.
    QVERIFY(text.out.contains(QLatin1String("Evil\\x1b]0;owned\\x07")));

    const CliResult json = fixture->lRun({ "read", "--all", "--format", "json" });
    const QByteArray raw = json.out.toUtf8();
    QVERIFY(!raw.contains('\x1b'));
    QVERIFY(!raw.contains("\xc2\x9b"));
    QVERIFY(raw.contains("\\u009b"));
    // Decoded, the text is exactly the logger's.
    const QJsonObject configuration
        = json.lJson(QStringLiteral("configuration")).value(0).value(QStringLiteral("configuration")).toObject();
    // Escaping must not lose anything: parsed again, the JSON gives back the very text the
    // simulator holds.
    QCOMPARE(configuration.value(QStringLiteral("reportTexts")).toArray().at(0).toString(),
        QStringLiteral("Evil\x1b]0;owned\x07 \u009b31m"));
}

void TestCliBatch::targets_data()
{
    // "expected" is looked for in the "serial=outcome" words and in the error output, so a row can
    // name a result or a message.
    QTest::addColumn<int>("loggers");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("listed"); // whether the system's ports were asked for

    QTest::newRow("the one attached") << 1 << QStringList() << 0 << "VM2026000101=read" << true;
    // With three loggers and none named, the run refuses to choose: status 2 tells a wrong call
    // from status 1, a run that failed.
    QTest::newRow("several attached, none named") << 3 << QStringList() << 2 << "name one with --port" << true;
    QTest::newRow("by serial") << 3 << QStringList { "--serial", "VM2026000102" } << 0 << "VM2026000102=read" << true;
    // The expected text starts at the "=", so it fits whatever serial number the line carries.
    QTest::newRow("unknown serial") << 2 << QStringList { "--serial", "VM9" } << 1 << "=serial-not-found" << true;
    QTest::newRow("all, none attached") << 0 << QStringList { "--all" } << 1 << "No logger is attached." << true;
    QTest::newRow("none attached") << 0 << QStringList() << 1 << "No logger is attached." << true;
    // Every port named: nothing to look for.
    QTest::newRow("ports named") << 2 << QStringList { "<ports>" } << 0 << "VM2026000102=read" << false;
    // --all asks for the system's ports even though both simulators are named, which is the
    // difference from the row before.
    QTest::newRow("ports named and all") << 2 << QStringList { "<ports>", "--all" } << 0 << "VM2026000102=read" << true;
}

void TestCliBatch::targets()
{
    QFETCH(int, loggers);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    for (int i = 0; i < loggers; ++i)
        fixture->lAddLogger();
    QVERIFY(fixture->lIsReady());
    // The paths of the pseudo-terminals exist once the loggers were added, after the table was
    // filled, so "<ports>" marks where the real --port arguments belong. removeOne() both finds
    // and takes out the mark.
    if (arguments.removeOne(QStringLiteral("<ports>")))
        arguments += fixture->lPortArguments();
    const CliResult result = fixture->lRun(QStringList { "read", "--format", "json" } + arguments);
    QTEST(result.exitCode, "exitCode");
    QTEST(fixture->listings > 0, "listed");
    QStringList read;
    for (const QJsonObject& object : result.lJson()) {
        // Configurations, summaries and other lines have no "outcome" and are passed over.
        if (object.contains(QStringLiteral("outcome")))
            read.append(object.value(QStringLiteral("serial")).toString() + QLatin1Char('=')
                + object.value(QStringLiteral("outcome")).toString());
    }
    QVERIFY2(read.join(QLatin1Char(' ')).contains(expected) || result.err.contains(expected),
        qPrintable(read.join(QLatin1Char(' ')) + result.err));
}

void TestCliBatch::asksOnTheTerminal()
{
    fixture->lAddLogger();
    fixture->lAddLogger();
    QVERIFY(fixture->lIsReady());
    ScriptedTerminal terminal;
    terminal.drawsProgress = true;
    // One no and one yes. Which logger gets which depends on who asks first, so the test counts
    // one recording instead of saying which logger it is.
    terminal.answers = QStringList { "n", "y" };
    const CliResult result = fixture->lRun(QStringList { "start" } + fixture->lPortArguments(), &terminal);
    // A single no is enough for status 1: not every logger was started.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(terminal.prompts.size(), 2);
    // Questions to confirm are asked openly; just passwords are asked as secret.
    QCOMPARE(terminal.secret, (QList<bool> { false, false }));
    int started = 0;
    for (int i = 0; i < 2; ++i) {
        const SimulatedLogger& model = fixture->lLogger(i).lModel();
        bool asked = false;
        // Each question has to name its logger, or the user could not know which one the answer
        // starts.
        for (const QString& prompt : terminal.prompts)
            asked = asked || prompt.contains(model.serialNumber);
        QVERIFY(asked);
        started += model.state == SimulatedLogger::kStateRecording ? 1 : 0;
    }
    QCOMPARE(started, 1);
    QVERIFY(result.out.contains(QLatin1String("Recording started.")));
    QVERIFY(result.out.contains(QLatin1String("Not started: the question was answered no.")));
    // Progress drawn in place on the terminal, and gone at the end.
    QVERIFY(result.err.contains(QLatin1String("\x1b[1A")));
    QVERIFY(result.err.contains(QLatin1String("\r\x1b[2K")));
    QVERIFY(!result.err.contains(fixture->lLogger(0).lSlavePath() + QStringLiteral(": reading")));
}

void TestCliBatch::passwordFromTheTerminal()
{
    fixture->lAddLogger(Locked);
    fixture->lAddLogger(Locked);
    QVERIFY(fixture->lIsReady());
    ScriptedTerminal terminal;
    // The loggers ask side by side: one may try the wrong password typed for
    // the other before the right one is known, and then asks again.
    terminal.answers = QStringList { "wrong", Password, Password };
    // The first question gets "wrong" and a logger refuses it, the next one gets the right
    // password, which serves both loggers. The second right answer is a spare for a logger that
    // had already tried "wrong"; hence at least two questions, and possibly three.
    const CliResult result = fixture->lRun(QStringList { "read", "--all" }, &terminal);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(terminal.prompts.size() >= 2);
    for (const bool secret : qAsConst(terminal.secret))
        QVERIFY(secret);
    // Nothing was tried before the first question, so it must not speak of a refusal; the second
    // one must, or the user would not know why it is asked again.
    QVERIFY(!terminal.prompts.first().startsWith(QLatin1String("The logger refused")));
    QVERIFY(terminal.prompts.at(1).startsWith(QLatin1String("The logger refused the password.")));
    // Neither password typed may come back in the output, the right one on either stream.
    QVERIFY(!result.out.contains(Password) && !result.err.contains(Password));
    QVERIFY(!result.out.contains(QLatin1String("wrong")));
    QVERIFY(result.out.contains(QLatin1String("VM2026000101")) && result.out.contains(QLatin1String("VM2026000102")));

    // None typed: the loggers stay locked, and the run says why.
    fixture->lLogger(0).lModel().locked = true;
    fixture->lLogger(1).lModel().locked = true;
    // It can ask but has no answers, so lAsk() returns nothing each time, as when the user ends
    // the input.
    ScriptedTerminal gaveUp;
    const CliResult locked = fixture->lRun(QStringList { "read", "--all", "--format", "json" }, &gaveUp);
    QCOMPARE(locked.exitCode, 4);
    QCOMPARE(outcomes(locked, QStringLiteral("read")), (QStringList { "=locked", "=locked" }));
}

// The records live beside vlconf; a folder in their place cannot be opened.
void TestCliBatch::recordsThatCannotBeKeptChangeNothing()
{
    fixture->lAddLogger();
    // A folder under the database's name fails to open for any user, which a file without write
    // permission would not do for root.
    QVERIFY(QDir().mkpath(fixture->lPath(QStringLiteral("vlrecords.db"))));
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    const CliResult result = fixture->lRun({ "write", "--preset", preset, "--all" });
    QVERIFY2(result.err.contains(QLatin1String("The configuration records cannot be kept")), qPrintable(result.err));
    QVERIFY2(result.err.contains(QLatin1String("the record of this write could not be kept")), qPrintable(result.err));
    QVERIFY(result.out.contains(QLatin1String("Written and verified")));
    // The logger holds the preset; the trail that a crash would have left was
    // missing all the same, which a script must learn from the status.
    QVERIFY2(result.err.contains(QLatin1String("the record that its write began could not be kept")),
        qPrintable(result.err));
    // Verified on the logger and yet status 1: the run succeeds just when its records were kept
    // too.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(fixture->lLogger(0).lModel().samplingTime, 900);
}

// --settings names another station's file: its records are kept beside it,
// and the history shows them, not those beside the default file.
void TestCliBatch::recordsBesideTheSettingsNamed()
{
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(QDir().mkpath(fixture->lPath(QStringLiteral("desk2"))));
    // The copy carries over the fixture's settings, with the time configuration off, so the two
    // stations differ in nothing but their folder.
    QVERIFY(QFile::copy(fixture->lPath(QStringLiteral("vlconf")), fixture->lPath(QStringLiteral("desk2/vlconf"))));
    QVERIFY(fixture->lIsReady());
    const QString settings = fixture->lPath(QStringLiteral("desk2/vlconf"));
    const CliResult written = fixture->lRun({ "write", "--preset", preset, "--all", "--settings", settings });
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    QVERIFY(QFile::exists(fixture->lPath(QStringLiteral("desk2/vlrecords.db"))));
    // Three records for one verified write: its beginning, the write and the verification. Without
    // --settings the history opens the database beside the default vlconf, which this write did
    // not touch, and finds none.
    QCOMPARE(fixture->lRun({ "history", "--format", "json", "--settings", settings }).lJson("record").size(), 3);
    QCOMPARE(fixture->lRun({ "history", "--format", "json" }).lJson("record").size(), 0);
}

// The preset's zone and the time server's clock: both loggers' clocks read
// the zone's wall clock by the reference; the extended one also keeps the
// zone (its time is the reading less the zone), and the older one's
// information text says which zone its clock runs on, as the window writes it.
void TestCliBatch::clockAndZoneFromTheTimeServer()
{
    // Three hours are far more than any drift, so a clock set from this computer instead of the
    // server cannot pass by chance.
    constexpr qint64 AheadSecs = 3 * 3600;
    SntpResponder server;
    server.setClockAhead(AheadSecs * 1000);
    QVERIFY(server.listen());
    // The responder listens on a loopback port of its own, so the run has to be pointed there
    // instead of at the standard port 123.
    fixture->ntpPort = server.port();
    fixture->lAddLogger();
    fixture->lAddLogger([](SimulatedLogger& model, SimulatorFaults&) { model.firmwareVersion = "1.1.5"; });
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"), { { "timezone", "GMT+1:00" } });
    QVERIFY(fixture->lIsReady());

    const CliResult result
        = fixture->lRun({ "write", "--preset", preset, "--all", "--time-server", "127.0.0.1", "--format", "json" });
    QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
    QCOMPARE(
        outcomes(result, QStringLiteral("write")), (QStringList { "VM2026000101=verified", "VM2026000102=verified" }));
    const SimulatedLogger& extended = fixture->lLogger(0).lModel();
    QCOMPARE(extended.timeZoneOffset, 3600);
    // Three hours ahead and the zone's one hour make 10800 + 3600 = 14400 s. Two seconds are
    // allowed for the time between asking the server and setting the clock.
    QVERIFY2(
        qAbs(extended.clockOffsetSecs - AheadSecs - 3600) <= 2, qPrintable(QString::number(extended.clockOffsetSecs)));
    const SimulatedLogger& older = fixture->lLogger(1).lModel();
    QVERIFY2(qAbs(older.clockOffsetSecs - AheadSecs - 3600) <= 2, qPrintable(QString::number(older.clockOffsetSecs)));
    // The older firmware has no place for a zone, so the third text has to say it; without the
    // text the same clock reading would be taken for GMT.
    QCOMPARE(older.texts.at(2), QStringLiteral("ALL DATES/TIMES ARE GMT+1:00. IGNORE GMT REMARK BELOW."));
    QVERIFY(result.err.contains(QLatin1String("Fetching the time from 127.0.0.1...")));

    // The records name the server and its stratum.
    const CliResult history = fixture->lRun({ "history", "--format", "json" });
    const QList<QJsonObject> records = history.lJson(QStringLiteral("record"));
    // Three records for each of the two loggers. All six name the time source, also those written
    // before the clock was set.
    QCOMPARE(records.size(), 6);
    for (const QJsonObject& record : records) {
        QCOMPARE(record.value(QStringLiteral("timeSource")).toString(), QStringLiteral("time server"));
        QCOMPARE(record.value(QStringLiteral("timeServer")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(record.value(QStringLiteral("timeStratum")).toInt(), 2);
    }

    // Without an answer the clocks are left alone, and the run says so.
    server.setSilent(true);
    // A copy, as `extended` refers to the simulator's own model and would show the new value after
    // the next run.
    const qint64 before = extended.clockOffsetSecs;
    const CliResult silent
        = fixture->lRun({ "write", "--preset", preset, "--serial", "VM2026000101", "--time-server", "127.0.0.1" });
    // A clock left alone does not fail the write; the warnings on the error output are the sole
    // sign of it. The zone is held back as well, since a zone without the matching clock would
    // shift every time shown.
    QCOMPARE(silent.exitCode, 0);
    QVERIFY2(silent.err.contains(QLatin1String("No answer from 127.0.0.1")), qPrintable(silent.err));
    QVERIFY(silent.err.contains(QLatin1String("time zone GMT+1:00 is not written")));
    QCOMPARE(extended.clockOffsetSecs, before);
}

void TestCliBatch::clockFromThePoolOnlyWhenItAgrees_data()
{
    QTest::addColumn<QVector<int>>("aheadHours");
    QTest::addColumn<bool>("agreed");

    // Three of the four agree, which is more than half, so the one at 0 is outvoted and the clock
    // ends 3 * 3600 = 10800 s ahead. In the next row neither pair is more than half.
    QTest::newRow("three of four three hours ahead: the clock is set from them") << QVector<int> { 3, 3, 0, 3 } << true;
    QTest::newRow("two against two: no clock is set") << QVector<int> { 0, 5, 0, 5 } << false;
}

// The pool the settings choose, of four loopback servers: its majority sets
// the logger's clock; with none, the run says the servers disagree and sets
// no clock.
void TestCliBatch::clockFromThePoolOnlyWhenItAgrees()
{
    QFETCH(QVector<int>, aheadHours);
    QFETCH(bool, agreed);

    // This vector owns the servers and `pool` borrows them, so it has to outlive the run. Held by
    // pointer, a server keeps its address when the vector grows, which the pool relies on.
    std::vector<std::unique_ptr<SntpResponder>> servers;
    QList<SntpResponder*> pool;
    for (const int hours : aheadHours) {
        servers.push_back(std::make_unique<SntpResponder>());
        servers.back()->setClockAhead(qint64(hours) * 3600 * 1000);
        pool.append(servers.back().get());
    }
    // The run asks all its servers on one port, so the four must share a port and differ by their
    // loopback address; that is why one ntpPort and a list of addresses describe them.
    QVERIFY(SntpResponder::listenPool(pool));
    fixture->ntpPort = pool.first()->port();
    for (const SntpResponder* server : pool)
        fixture->serverEntries.append(server->address().toString());
    // The fixture's settings switch the time configuration off. It has to be on, and the pool
    // chosen, or no server would be asked.
    fixture->lSetSettings({ { "disabletime", "0" }, { "useserverpool", "1" } });
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    const qint64 before = fixture->lLogger(0).lModel().clockOffsetSecs;

    const CliResult result = fixture->lRun({ "write", "--preset", preset, "--all" });
    QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
    QVERIFY(result.err.contains(QLatin1String("Fetching the time from the time server pool...")));
    const qint64 offset = fixture->lLogger(0).lModel().clockOffsetSecs;
    const QString warning = QStringLiteral("The time servers disagree (the time server pool): the loggers' clocks and "
                                           "time zones are not set, and the records use this computer's clock.");
    if (agreed) {
        // The preset was given no zone here, so the offset is the servers' three hours alone.
        QVERIFY2(qAbs(offset - 3 * 3600) <= 2, qPrintable(QString::number(offset)));
        QVERIFY2(!result.err.contains(warning), qPrintable(result.err));
    } else {
        QVERIFY2(result.err.contains(warning), qPrintable(result.err));
        // Without a majority the clock must stay exactly as it was, so no tolerance is allowed.
        QCOMPARE(offset, before);
    }
}

// The logger refuses the start delay: the run and the record name the
// command and the answer, and the record keeps what the logger took apart
// from what the preset meant.
void TestCliBatch::failedWriteIsRecordedWithItsStep()
{
    // "Sd" sets the start delay, which comes after the temperature range and the sampling time, so
    // the write fails with two settings done and the rest not sent.
    fixture->lAddLogger([](SimulatedLogger&, SimulatorFaults& faults) {
        faults.kind = SimulatorFaults::Kind::Fail;
        faults.onlyCommand = "Sd";
    });
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    const CliResult result = fixture->lRun({ "write", "--preset", preset, "--all", "--format", "json" });
    QCOMPARE(result.exitCode, 1);
    const QJsonObject outcome = result.lJson(QStringLiteral("outcome")).value(0);
    QCOMPARE(outcome.value(QStringLiteral("outcome")).toString(), QStringLiteral("write-failed"));
    QVERIFY2(outcome.value(QStringLiteral("message"))
                 .toString()
                 .startsWith(QLatin1String(
                     "Write failed at the start delay (command \"Sd00000300\"): the logger answered \"err\".")),
        qPrintable(outcome.value(QStringLiteral("message")).toString()));

    const QList<QJsonObject> records = fixture->lRun({ "history", "--format", "json" }).lJson("record");
    // The beginning and the failed write. A verification would be the third, but there is nothing
    // to verify once the write has stopped.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).value(QStringLiteral("action")).toString(), QStringLiteral("begin"));
    QVERIFY(!records.at(0).value(QStringLiteral("after")).toObject().contains(QStringLiteral("progress")));
    const QJsonObject after = records.at(1).value(QStringLiteral("after")).toObject();
    // "after" holds what the preset meant, so the start delay is 300 although the logger refused
    // it; "progress" beside it tells how far the write really came.
    QCOMPARE(after.value(QStringLiteral("startDelay")).toInt(), 300);
    const QJsonObject progress = after.value(QStringLiteral("progress")).toObject();
    // Listed in the order they were sent. The start delay is not among them: it is the step that
    // failed, named below with its command and answer.
    QCOMPARE(progress.value(QStringLiteral("acknowledged")).toArray(), (QJsonArray { "tempRange", "samplingTime" }));
    QCOMPARE(progress.value(QStringLiteral("step")).toString(), QStringLiteral("startDelay"));
    QCOMPARE(progress.value(QStringLiteral("command")).toString(), QStringLiteral("Sd00000300"));
    QCOMPARE(progress.value(QStringLiteral("answer")).toString(), QStringLiteral("err"));
    QCOMPARE(progress.value(QStringLiteral("failure")).toString(), QStringLiteral("refused"));
    // Records of a failed write have to pass the check of the history like any others.
    QCOMPARE(fixture->lRun({ "history", "--verify" }).exitCode, 0);
}

void TestCliBatch::startRefusesAHalfWrittenLogger_data()
{
    QTest::addColumn<QStringList>("before"); // what the station did to the logger earlier, in order
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("started");

    QTest::newRow("never written") << QStringList() << false << true;
    QTest::newRow("the last write failed") << QStringList { "failing write" } << false << false;
    QTest::newRow("the last write failed, --force") << QStringList { "failing write" } << true << true;
    QTest::newRow("the last write read back other values") << QStringList { "mismatched write" } << false << false;
    // The verified write comes first to show that the newest write decides: a record of a
    // beginning with nothing after it outweighs the success before it.
    QTest::newRow("a write begun, never ended (the program was killed)")
        << QStringList { "verified write", "write begun" } << false << false;
    QTest::newRow("a failed write, then a verified one")
        << QStringList { "failing write", "verified write" } << false << true;
    // A comparison writes nothing, so its mismatch says nothing about whether the last write
    // completed, and the start goes ahead.
    QTest::newRow("a verified write, then only a comparison that differs")
        << QStringList { "verified write", "mismatched comparison" } << false << true;
}

// The station's records say whether the last write to a logger completed:
// a start refuses one they leave half-written, and says why, unless --force.
void TestCliBatch::startRefusesAHalfWrittenLogger()
{
    QFETCH(QStringList, before);
    QFETCH(bool, force);
    LoggerSimulator& logger = fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    // Differs from the first preset in the sampling time alone, 1200 s against the 900 s written,
    // so comparing with it gives a mismatch although the logger is in order.
    const QString other = fixture->lWritePreset(QStringLiteral("other.vpr"), { { "samplet", "1200" } });
    QVERIFY(fixture->lIsReady());
    for (const QString& step : before) {
        if (step == QLatin1String("write begun")) {
            // What a killed run leaves: the record that the write began, and no more.
            RecordBook book;
            // The book is local to this block and is gone at the `continue`, so the later run does
            // not find the database still open here.
            QString error;
            QVERIFY2(book.lOpen(RecordSettings(), fixture->lPath(QStringLiteral("vlrecords.db")), &error),
                qPrintable(error));
            ConfigurationRecord begun;
            begun.serial = logger.lModel().serialNumber;
            begun.action = ConfigurationRecord::Action::Begin;
            QCOMPARE(book.lAppend(begun).status, RecordBook::Appended::Status::Stored);
            continue;
        }
        // A reference into the simulator: what is set here works in the next run, and assigning a
        // fresh SimulatorFaults after it heals the logger for the following step.
        SimulatorFaults& faults = logger.lFaults();
        if (step == QLatin1String("failing write")) {
            faults.kind = SimulatorFaults::Kind::Fail;
            faults.onlyCommand = "Sd";
        } else if (step == QLatin1String("mismatched write")) {
            faults.keptSetters = { "Ss" };
        }
        const bool compare = step == QLatin1String("mismatched comparison");
        const CliResult done = fixture->lRun(
            { compare ? "verify" : "write", "--preset", compare ? other : preset, "--all", "--format", "json" });
        // Makes sure that the step did what its name says: 0 for a verified write, 1 for a failing
        // one, and 3 for the two kinds of mismatch.
        QCOMPARE(done.exitCode, step == QLatin1String("verified write") ? 0 : step.startsWith("failing") ? 1 : 3);
        faults = SimulatorFaults();
    }

    // --yes answers the question in advance, so if the start is refused it is because of the
    // records and not for want of an answer.
    QStringList arguments { "start", "--all", "--yes" };
    if (force)
        arguments << QStringLiteral("--force");
    const CliResult result = fixture->lRun(arguments);
    QFETCH(bool, started);
    QCOMPARE(logger.lModel().state, started ? SimulatedLogger::kStateRecording : SimulatedLogger::kStateIdle);
    QCOMPARE(result.exitCode, started ? 0 : 1);
    // The model's state could be right by accident; the log shows that "a" was sent just when a
    // start was expected.
    QCOMPARE(logger.lCommandLog().contains("a"), started);
    const QString refusal = QStringLiteral("Not started: the last write to this logger did not complete: write it "
                                           "again before starting (or give --force).");
    // True when exactly one of the two holds: either the refusal is printed or the recording
    // started.
    QVERIFY2(result.out.contains(refusal) != started, qPrintable(result.out));
}

// Pulled out during the write: the logger's line and the end of the run say
// what an interrupted run says, that it is left half-written.
void TestCliBatch::unplugMidWriteIsCalledHalfWritten()
{
    LoggerSimulator& pulled = fixture->lAddLogger(VanishesMidWrite);
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    const CliResult result = fixture->lRun({ "write", "--preset", preset, "--all" });
    QCOMPARE(result.exitCode, 1);
    // The label names the port and the serial number, which the run learned before the logger went
    // away; the logger's own line and the closing list both use it.
    const QString label = pulled.lSlavePath() + QStringLiteral(" (VM2026000101)");
    QString line;
    for (const QString& text : result.out.split(QLatin1Char('\n'))) {
        if (text.startsWith(label + QStringLiteral(": ")))
            line = text;
    }
    QVERIFY2(line.startsWith(label + QStringLiteral(": The logger was disconnected during the write, at ")),
        qPrintable(result.out));
    QVERIFY2(
        line.contains(QLatin1String("It is left half-written: write it again once it is back.")), qPrintable(line));
    QVERIFY2(result.err.contains(QStringLiteral("Left half-written, write them again: %1.").arg(label)),
        qPrintable(result.err));
    // The closing list is shared with a run that was stopped, but this one ran to its end, so it
    // must not claim an interruption.
    QVERIFY(!result.err.contains(QLatin1String("Interrupted")));
}

// A reply that comes late fails the read on a busy computer: the run says
// what it saw, suggests the slow reply windows, and --slow reads it. A
// question of the clock check that goes unanswered is a missed reply too,
// never a clock found wrong.
void TestCliBatch::lateRepliesAreNamedAsSeen()
{
    // The fast and slow windows themselves are under test.
    fixture->replyWindowMs = 0;
    LoggerSimulator& late = fixture->lAddLogger([](SimulatedLogger&, SimulatorFaults& faults) {
        faults.kind = SimulatorFaults::Kind::Late;
        faults.onlyCommand = "Gs";
        // Halfway between the two windows: with 100 and 500 ms, say, the reply would come at 300
        // ms late, lost to the fast window and in time for the slow one. Taken from the constants,
        // it stays between them when they change.
        faults.lateByMs = (VelmoraInterface::FastReplyWindowMs + VelmoraInterface::SlowReplyWindowMs) / 2;
    });
    QVERIFY(fixture->lIsReady());
    const QString slowHint
        = QStringLiteral("If the loggers answer late (a busy computer), try again with --slow, or set disablefast=1 "
                         "in the settings.");
    const CliResult fast = fixture->lRun({ "read", "--all" });
    QCOMPARE(fast.exitCode, 1);
    QVERIFY2(fast.out.contains(QLatin1String("The read failed: the logger did not answer every query. ") + slowHint),
        qPrintable(fast.out));
    const CliResult slow = fixture->lRun({ "read", "--all", "--slow" });
    QVERIFY2(slow.exitCode == 0, qPrintable(slow.out + slow.err));
    QVERIFY(slow.out.contains(QRegularExpression(QStringLiteral("\n  Sampling time +10 minutes\n"))));

    // The read is answered; the clock check's own "m" is not.
    late.lFaults() = SimulatorFaults();
    // The fault cannot be set beforehand, as the read would then fail before the clock check. The
    // direct connection runs the lambda inside the signal, so the fault stands before the
    // simulator takes its next command.
    connect(
        &late, &LoggerSimulator::sCommandReceived, &late,
        [&late](const QByteArray& command) {
            // From "g" on every "m" stays unanswered, while one sent earlier still got its reply.
            if (command != "g")
                return;
            late.lFaults().kind = SimulatorFaults::Kind::Silent;
            late.lFaults().onlyCommand = "m";
        },
        Qt::DirectConnection);
    const CliResult unanswered = fixture->lRun({ "read", "--all", "--format", "json" });
    QCOMPARE(unanswered.exitCode, 1);
    const QJsonObject outcome = unanswered.lJson(QStringLiteral("outcome")).value(0);
    QCOMPARE(outcome.value(QStringLiteral("outcome")).toString(), QStringLiteral("read-failed"));
    // No answer is no measurement, so the message must not blame the clock; it ends with the same
    // hint as any other missed reply.
    QVERIFY2(!outcome.value(QStringLiteral("message")).toString().contains(QLatin1String("clock")),
        qPrintable(outcome.value(QStringLiteral("message")).toString()));
    QVERIFY(outcome.value(QStringLiteral("message")).toString().endsWith(slowHint));
}

void TestCliBatch::twoPathsToOneLogger_data()
{
    QTest::addColumn<QStringList>("targets"); // "@port": the logger's path, "@link": a symbolic link to it

    QTest::newRow("the same path twice") << QStringList { "--port", "@port", "--port", "@port" };
    QTest::newRow("the path and a symbolic link to it") << QStringList { "--port", "@port", "--port", "@link" };
    QTest::newRow("every logger attached, and a link to one of them") << QStringList { "--all", "--port", "@link" };
}

// Two paths that lead to one device are one logger: it is written once, by
// one thread, and the run says which paths it took for one.
void TestCliBatch::twoPathsToOneLogger()
{
    QFETCH(QStringList, targets);
    LoggerSimulator& logger = fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    const QString link = fixture->lPath(QStringLiteral("by-id-velmora"));
    QVERIFY(QFile::link(logger.lSlavePath(), link));
    QVERIFY(fixture->lIsReady());
    // The pseudo-terminal's path is known at run time, so the table holds marks that are replaced
    // here, in place, through the reference.
    for (QString& target : targets) {
        if (target == QLatin1String("@port"))
            target = logger.lSlavePath();
        else if (target == QLatin1String("@link"))
            target = link;
    }
    const CliResult result = fixture->lRun(QStringList { "write", "--preset", preset, "--format", "json" } + targets);
    QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
    const QList<QJsonObject> written = result.lJson(QStringLiteral("outcome"));
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().value(QStringLiteral("outcome")).toString(), QStringLiteral("verified"));
    // The outcome names the device's own path even where the link was given as well, so one logger
    // has one name in the output.
    QCOMPARE(written.first().value(QStringLiteral("port")).toString(), logger.lSlavePath());
    // "Ss" and eight digits of seconds, here 900. The outcome alone could hide a second write; the
    // logger's log cannot.
    QCOMPARE(logger.lCommandLog().count("Ss00000900"), 1);
    // In each row the last target is the path that leads to the logger a second time, so it is the
    // one the notice has to name.
    const QString second = targets.last();
    QVERIFY2(result.err.contains(
                 QStringLiteral("%1 is the logger %2 again: it is worked on once.").arg(second, logger.lSlavePath())),
        qPrintable(result.err));
    QCOMPARE(result.lJson(QStringLiteral("summary")).value(0).value(QStringLiteral("loggers")).toArray().size(), 1);
}

using Presets = QMap<QString, QString>;
// The alias is needed here: in the macro's argument the comma of QMap<QString, QString> would be
// read as the start of a second argument.
Q_DECLARE_METATYPE(Presets)

void TestCliBatch::securityChangesOfAPreset_data()
{
    QTest::addColumn<Presets>("entries");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("option"); // --accept-security-changes
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("named"); // the changes the question or the refusal names
    QTest::addColumn<int>("exitCode");

    // The preset keeps numbers as decimal text, so 0x0907 is written as "2311". It differs from
    // the 259 (0x0103) that the simulator starts with in the two policies named below, and the
    // password is the third change.
    const Presets locks { { "password", "Forged-1" }, { "policies", QString::number(0x0907) } };
    const QStringList changes { "the password", "Password for configuration: not required \u2192 required",
        "Password for the reports: not required \u2192 every time" };
    QTest::newRow("no terminal, no option: refused") << locks << "1.2.0" << false << false << "" << changes << 2;
    QTest::newRow("no terminal, accepted by the option")
        << locks << "1.2.0" << true << false << "" << QStringList() << 0;
    QTest::newRow("asked on the terminal, yes") << locks << "1.2.0" << false << true << "y" << changes << 0;
    QTest::newRow("asked on the terminal, no") << locks << "1.2.0" << false << true << "n" << changes << 2;
    // An empty answer leaves the script without any, so lAsk() returns nothing; the end of the
    // input counts as a no.
    QTest::newRow("asked on the terminal, the input ends") << locks << "1.2.0" << false << true << "" << changes << 2;
    // 259 is what the logger already holds and no password is set, so nothing changes and the
    // write needs neither a question nor the option.
    QTest::newRow("the logger's own word and no password: nothing to ask")
        << Presets { { "policies", "259" } } << "1.2.0" << false << false << "" << QStringList() << 0;
    // Firmware 1.1.5 holds neither a password nor policies, so the preset's entries cannot do
    // anything there and the rest of it is written.
    QTest::newRow("an older logger keeps neither: nothing to ask")
        << locks << "1.1.5" << false << false << "" << QStringList() << 0;
}

// The store key is in every copy of the program, so anyone can make a preset
// that loads: one that would lock the loggers with a password of its own, or
// change their policies, is written only when that was accepted.
void TestCliBatch::securityChangesOfAPreset()
{
    QFETCH(Presets, entries);
    QFETCH(QString, firmware);
    QFETCH(bool, option);
    QFETCH(bool, terminal);
    QFETCH(QString, answer);
    QFETCH(QStringList, named);
    QFETCH(int, exitCode);
    fixture->lAddLogger([firmware](SimulatedLogger& model, SimulatorFaults&) { model.firmwareVersion = firmware; });
    const QString preset = fixture->lWritePreset(QStringLiteral("forged.vpr"), entries);
    QVERIFY(fixture->lIsReady());
    ScriptedTerminal scripted;
    if (!answer.isEmpty())
        scripted.answers = QStringList { answer };
    QStringList arguments = QStringList { "write", "--preset", preset } + fixture->lPortArguments();
    if (option)
        arguments << QStringLiteral("--accept-security-changes");

    const CliResult result = fixture->lRun(arguments, terminal ? &scripted : nullptr);
    QCOMPARE(result.exitCode, exitCode);
    // One question covers all the changes of the run; asking for each change apart would make
    // three here.
    QCOMPARE(scripted.prompts.size(), terminal ? 1 : 0);
    for (const QString& change : named) {
        // With a terminal the changes stand in the question, without one in the refusal. value(0)
        // gives an empty string when nothing was asked, so the check fails instead of reading past
        // the list.
        QVERIFY2((terminal ? scripted.prompts.value(0) : result.out).contains(change), qPrintable(change));
        // The change is named as "the password", and the password itself must not be shown in
        // either place.
        QVERIFY(!result.out.contains(QLatin1String("Forged-1")) && !scripted.prompts.value(0).contains("Forged-1"));
    }
    const SimulatedLogger& model = fixture->lLogger(0).lModel();
    if (exitCode == 2) {
        QVERIFY2(result.out.contains(QLatin1String("--accept-security-changes")), qPrintable(result.out));
        // Read, and nothing sent.
        for (const QByteArray& command : fixture->lLogger(0).lCommandLog())
            QVERIFY2(
                !command.startsWith('S') && !command.startsWith('!') && !command.startsWith('u'), command.constData());
        QVERIFY(model.password.isEmpty());
        return;
    }
    QVERIFY2(result.out.contains(QLatin1String("Written and verified")), qPrintable(result.out));
    QCOMPARE(model.samplingTime, 900);
    // For the row without a password, value() gives an empty string, which is just what the model
    // must still hold. The older firmware keeps neither value, so there is nothing to compare.
    if (firmware == QLatin1String("1.2.0")) {
        QCOMPARE(model.password, entries.value(QStringLiteral("password")));
        QCOMPARE(int(model.policies), entries.value(QStringLiteral("policies")).toInt());
    }
}

void TestCliBatch::policiesAskingForAMissingPassword_data()
{
    QTest::addColumn<int>("held"); // the logger's policies before the write
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<int>("exitCode");

    const QStringList accept { "--accept-security-changes" };
    // 0x0107 is 263, the very policies the preset sets. No policy changes, so what is refused here
    // can be nothing but the missing password.
    QTest::newRow("no --yes: refused") << 0x0107 << QStringList() << false << 2;
    QTest::newRow("no --yes, a terminal: refused, not asked") << 0x0107 << QStringList() << true << 2;
    // 0x0103 is 259, so the policies do change and that change is accepted; the option does not
    // stand in for --yes, as the two answer different worries.
    QTest::newRow("the policies accepted as a change, no --yes: refused") << 0x0103 << accept << false << 2;
    QTest::newRow("--yes: written") << 0x0107 << QStringList { "--yes" } << false << 0;
    // Both hurdles apply to this logger, so both options are needed. The row before gets by with
    // --yes because the logger already held the policies.
    QTest::newRow("--yes and the change accepted: written") << 0x0103 << accept + QStringList { "--yes" } << false << 0;
    QTest::newRow("--start --yes: written and started") << 0x0107 << QStringList { "--start", "--yes" } << false << 0;
}

// A preset whose policies ask for a password and which sets none would lock
// the loggers behind a password nobody set: refused unless --yes says so,
// with no question on the terminal, and nothing sent.
void TestCliBatch::policiesAskingForAMissingPassword()
{
    QFETCH(int, held);
    QFETCH(QStringList, options);
    QFETCH(bool, terminal);
    QFETCH(int, exitCode);
    fixture->lAddLogger([held](SimulatedLogger& model, SimulatorFaults&) { model.policies = held; });
    const QString preset = fixture->lWritePreset(QStringLiteral("nopassword.vpr"), { { "policies", "263" } });
    QVERIFY(fixture->lIsReady());
    ScriptedTerminal scripted;
    // A yes lies ready, so if the run did ask, it would be allowed to write: the rows that expect
    // 2 would then fail, and so would the check that no question was asked.
    scripted.answers = QStringList { "y" };

    const CliResult result
        = fixture->lRun(QStringList { "write", "--preset", preset } + fixture->lPortArguments() + options,
            terminal ? &scripted : nullptr);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY(scripted.prompts.isEmpty());
    const SimulatedLogger& model = fixture->lLogger(0).lModel();
    if (exitCode == 2) {
        QVERIFY2(result.out.contains(QLatin1String("no password is set")), qPrintable(result.out));
        QVERIFY2(result.out.contains(QLatin1String("--yes")), qPrintable(result.out));
        QVERIFY2(!result.out.contains(QLatin1String("Written and verified")), qPrintable(result.out));
        // "a" is looked for as well, since a start after a refused write would leave the logger
        // recording with its old settings.
        for (const QByteArray& command : fixture->lLogger(0).lCommandLog())
            QVERIFY2(!command.startsWith('S') && !command.startsWith('!') && !command.startsWith('u')
                    && !command.startsWith('a'),
                command.constData());
        QCOMPARE(int(model.policies), held);
        QVERIFY(model.samplingTime != 900);
        return;
    }
    QVERIFY2(result.out.contains(QLatin1String("Written and verified")), qPrintable(result.out));
    QCOMPARE(int(model.policies), 0x0107);
    QCOMPARE(model.samplingTime, 900);
    // Holds in both directions: --start must lead to a recording, and a plain write must not.
    QCOMPARE(model.state == SimulatedLogger::kStateRecording, options.contains(QLatin1String("--start")));
}

// A history longer than one part of the table is printed whole, in the
// columns its first rows set; a longer value later pushes its line along.
void TestCliBatch::longHistoryInColumns()
{
    RecordBook book;
    QString error;
    QVERIFY2(book.lOpen(RecordSettings(), fixture->lPath(QStringLiteral("vlrecords.db")), &error), qPrintable(error));
    // One row past the middle of the fifth fifty, the record at index 200, gets the long serial
    // number: far enough down that the column widths were set without it.
    constexpr int Records = 250;
    const QString longSerial = QStringLiteral("VM-A-MUCH-LONGER-SERIAL-NUMBER");
    for (int i = 0; i < Records; ++i) {
        ConfigurationRecord record;
        // A number padded with zeros to ten digits, so index 7 gives "VM0000000007" and all the
        // usual serial numbers are twelve characters long.
        record.serial = i == 200 ? longSerial : QStringLiteral("VM%1").arg(i, 10, 10, QLatin1Char('0'));
        record.action = ConfigurationRecord::Action::Verify;
        record.outcome = ConfigurationRecord::Outcome::Succeeded;
        QCOMPARE(book.lAppend(record).status, RecordBook::Appended::Status::Stored);
    }
    // Closed before the run opens the same file, so that it reads a finished database.
    book.lClose();

    const CliResult result = fixture->lRun({ "history" });
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), Records + 1);
    // The place is taken from the heading, so the test follows the layout and checks just that
    // every row keeps to it.
    const int serialColumn = lines.at(0).indexOf(QLatin1String("SERIAL"));
    QVERIFY(serialColumn > 0);
    for (int i = 1; i <= Records; ++i) {
        // The records are numbered from 1 and printed oldest first, so line i has to start with i;
        // the space keeps 2 from matching 20.
        QVERIFY2(lines.at(i).startsWith(QString::number(i) + QLatin1Char(' ')), qPrintable(lines.at(i)));
        const QString serial = i == 201 ? longSerial : QStringLiteral("VM%1").arg(i - 1, 10, 10, QLatin1Char('0'));
        QCOMPARE(lines.at(i).mid(serialColumn, serial.size()), serial);
    }
}

// Builds a main() with a QCoreApplication, so the test runs without a display. The .moc file has
// to be included below because the class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestCliBatch)
#include "tst_clibatch.moc"

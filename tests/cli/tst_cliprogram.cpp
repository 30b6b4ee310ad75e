// velmora-cli as the program it is, run through QProcess in a scratch folder
// against simulated loggers on real pseudo-terminals, named with --port.
#include "CliFixture.h"

#include "../records/SqliteShell.h"

#include <QtTest>

#include <csignal>
#include <sys/types.h>

// Checks the command line from outside: its exit codes, its text, JSON and CSV output, the records
// it keeps between runs, and what the loggers were sent and hold afterwards. A case usually adds
// its loggers with the faults it needs, writes a preset, checks that the fixture is ready and then
// runs the program on their ports. The signal tests get the process id through a callback passed
// to lRunProgram() and call kill() from a slot on a logger's sCommandReceived, so a command sets
// the moment and not a timer. Serial numbers follow the order of adding, from VM2026000101 on, and
// expected results rely on that order.
class TestCliProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keptOldValueIsAMismatchOthersSucceed();
    void vanishingLoggerLeavesTheOthers();
    void passwords_data();
    void passwords();
    void startIsRefusedOffATerminalWithoutYes();
    void startFollowsOnlyAVerifiedWrite();
    void interruptNamesTheHalfWritten();
    void killedMidWriteLeavesTheTrail();
    void secondInterruptNamesTheHalfWritten();
    void interruptDuringVerificationSaysWhatRuns();
    void badInput_data();
    void badInput();
    void historyCheckAndCertificate();
    void outputThatFailsStopsNoLogger_data();
    void outputThatFailsStopsNoLogger();

private:
    // Exists from init() to cleanup(), so a logger reference taken from it must not be used beyond
    // the test function that took it.
    std::unique_ptr<CliFixture> fixture;
};

namespace {
// What the locked logger in passwords() expects. The wrong-password row differs from it in the
// last digit, so a search for one does not find the other.
const QString Password = QStringLiteral("Hush-42");

// Starts from an empty environment and not from the system's, so the variable inserted here is the
// one entry in what is handed to lRunProgram().
QProcessEnvironment withPassword(const QString& password)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("VELMORA_PASSWORD"), password);
    return environment;
}

// Reads the arguments as the system shows them to other processes. Linux separates them with NUL
// bytes, so a text within one argument is still found by contains(). The entry exists while the
// process does: call this during the run. An unreadable entry gives an empty array, which a caller
// must tell apart from "not found".
QByteArray commandLine(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Judges from the log whether a write has reached the logger. "St" or "Sd" counts through its
// first letter, while "Gs" does not. The k command is compared whole, so a longer command
// beginning with k would not count.
bool receivedSetter(LoggerSimulator& logger)
{
    for (const QByteArray& command : logger.lCommandLog()) {
        if (command.startsWith('S') || command.startsWith('u') || command.startsWith('!') || command == "k")
            return true;
    }
    return false;
}
}

void TestCliProgram::init()
{
    // QtTest calls init() before each test function and again before each data row, so records,
    // files and logger states of one row are not seen by the next.
    fixture = std::make_unique<CliFixture>();
    // A failure here makes QtTest skip the test function, so no test works on a half-built
    // fixture.
    QVERIFY(fixture->lIsReady());
}

void TestCliProgram::cleanup()
{
    // Runs after a failed test too, so its simulators are gone before the next case adds its own.
    fixture.reset();
}

void TestCliProgram::keptOldValueIsAMismatchOthersSucceed()
{
    fixture->lAddLogger();
    // This logger keeps its old minimum temperature when "St" arrives, so reading it back shows a
    // difference in one field while the other fields match.
    fixture->lAddLogger([](SimulatedLogger&, SimulatorFaults& faults) { faults.keptSetters = { "St" }; });
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());

    const CliResult text
        = fixture->lRunProgram(QStringList { "write", "--preset", preset } + fixture->lPortArguments());
    // One logger with differing values sets the exit code of the whole run to 3, although the
    // other one is verified.
    QCOMPARE(text.exitCode, 3);
    const QString first = fixture->lLogger(0).lSlavePath();
    const QString second = fixture->lLogger(1).lSlavePath();
    QVERIFY2(text.out.contains(first + QStringLiteral(" (VM2026000101): Written and verified")), qPrintable(text.out));
    // The preset's maximum is the simulator's own: only the minimum differs.
    QVERIFY2(text.out.contains(second
                 + QStringLiteral(" (VM2026000102): Written, but the logger holds other values: "
                                  "Minimum temperature.")),
        qPrintable(text.out));
    // The model counts in thousandths of a degree: the preset's 2000 is shown as 2.000 and the
    // kept -20000 as -20.000.
    QVERIFY(text.out.contains(QStringLiteral("    Minimum temperature: wanted 2.000 \u00b0C, found -20.000 \u00b0C")));
    // The summary table: port, serial, outcome, mismatched fields.
    const QString table = text.out.mid(text.out.indexOf(QLatin1String("\nPORT")));
    // The cut keeps the newline before PORT, which this pattern needs, and drops the per-logger
    // lines above, so the row patterns below cannot match there.
    QVERIFY(table.contains(QRegularExpression(QStringLiteral("\nPORT +SERIAL +OUTCOME +MISMATCHED\n"))));
    // The path is escaped so that no character in it is read as part of the pattern. A lone dash
    // stands for no mismatched field.
    QVERIFY(table.contains(
        QRegularExpression(QRegularExpression::escape(first) + QStringLiteral(" +VM2026000101 +verified +-\n"))));
    QVERIFY(table.contains(QRegularExpression(
        QRegularExpression::escape(second) + QStringLiteral(" +VM2026000102 +mismatch +Minimum temperature\n"))));
    // Asks the simulators themselves, so the result does not rest on what the program said about
    // them.
    QCOMPARE(fixture->lLogger(0).lModel().minTempMilli, 2000);
    QCOMPARE(fixture->lLogger(1).lModel().minTempMilli, -20000);

    // Runs verify on the same loggers after the write; the second one still holds the old minimum,
    // so the difference must be found again.
    const CliResult json = fixture->lRunProgram(
        QStringList { "verify", "--preset", preset, "--format", "json" } + fixture->lPortArguments());
    QCOMPARE(json.exitCode, 3);
    const QList<QJsonObject> verified = json.lJson(QStringLiteral("outcome"));
    QCOMPARE(verified.size(), 2);
    // Every line, the summary too, names the verb that ran.
    for (const QJsonObject& line : json.lJson())
        QCOMPARE(line.value(QStringLiteral("command")).toString(), QStringLiteral("verify"));
    // The lines are told apart by serial number and not by position. For VM2026000102 the expected
    // values are mismatch, 3 and one field; for the other logger matches, 0 and none. The exitCode
    // within a line is that logger's own, while the run's is 3.
    for (const QJsonObject& outcome : verified) {
        const bool kept = outcome.value(QStringLiteral("serial")).toString() == QLatin1String("VM2026000102");
        QCOMPARE(outcome.value(QStringLiteral("outcome")).toString(),
            kept ? QStringLiteral("mismatch") : QStringLiteral("matches"));
        QCOMPARE(outcome.value(QStringLiteral("exitCode")).toInt(), kept ? 3 : 0);
        QCOMPARE(outcome.value(QStringLiteral("mismatches")).toArray().size(), kept ? 1 : 0);
    }
}

void TestCliProgram::vanishingLoggerLeavesTheOthers()
{
    // The count has to fall after the first setter and before the end of the write, since the
    // summary is expected to call this logger half-written. If the program comes to send more or
    // fewer commands up to that point, 26 may no longer fall there.
    fixture->lAddLogger([](SimulatedLogger&, SimulatorFaults& faults) { faults.vanishAfterCommands = 26; });
    fixture->lAddLogger();
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    const CliResult result = fixture->lRunProgram(
        QStringList { "write", "--preset", preset, "--format", "json" } + fixture->lPortArguments());
    // One lost logger makes the run fail with 1, even though the two others are verified.
    QCOMPARE(result.exitCode, 1);
    QStringList words;
    for (const QJsonObject& outcome : result.lJson(QStringLiteral("outcome")))
        words.append(outcome.value(QStringLiteral("port")).toString() + QLatin1Char('=')
            + outcome.value(QStringLiteral("outcome")).toString());
    // Both lists are sorted, so the order in which the loggers finish does not matter.
    words.sort();
    QStringList expected { fixture->lLogger(0).lSlavePath() + QStringLiteral("=disconnected"),
        fixture->lLogger(1).lSlavePath() + QStringLiteral("=verified"),
        fixture->lLogger(2).lSlavePath() + QStringLiteral("=verified") };
    expected.sort();
    QCOMPARE(words, expected);
    // value(0) gives an empty object if no summary was printed, so the comparison fails and
    // nothing is read past the end of the list.
    const QJsonObject summary = result.lJson(QStringLiteral("summary")).value(0);
    // Compared as a whole array: a verified logger listed beside the lost one would fail the test
    // as well.
    QCOMPARE(summary.value(QStringLiteral("halfWritten")).toArray(), QJsonArray { fixture->lLogger(0).lSlavePath() });
}

void TestCliProgram::passwords_data()
{
    // The source column chooses how the password is passed and the password column what is passed;
    // the logger's own stays the same. Permissions matter to the file rows alone. The text in the
    // last column is looked for in standard output and standard error together.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    // Reading and writing for the owner, mode 0600. It is kept as an int to fit the column, and
    // passwords() turns it back into QFile::Permissions.
    const int own = int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("none") << "none" << QString() << own << 4 << "no password was given";
    QTest::newRow("environment") << "environment" << Password << own << 0 << "Written and verified";
    QTest::newRow("environment, wrong") << "environment"
                                        << "Hush-43" << own << 4 << "refused the password";
    QTest::newRow("file") << "file" << Password << own << 0 << "Written and verified";
    // The two loose modes are treated differently: a file its group may read brings a warning and
    // the write goes on with 0, while one that others may read is refused with 2.
    QTest::newRow("file the group may read")
        << "file" << Password << int(own | QFile::ReadGroup) << 0 << "may be read by its group";
    QTest::newRow("file every user may read") << "file" << Password << int(own | QFile::ReadOther) << 2 << "chmod 600";
}

void TestCliProgram::passwords()
{
    QFETCH(QString, source);
    QFETCH(QString, password);
    QFETCH(int, permissions);
    // The logger is locked in each row, so a row that ends with 0 shows that the password really
    // reached it.
    fixture->lAddLogger([](SimulatedLogger& model, SimulatorFaults&) {
        model.password = Password;
        model.locked = true;
    });
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    QStringList arguments = QStringList { "write", "--preset", preset } + fixture->lPortArguments();
    QProcessEnvironment environment;
    if (source == QLatin1String("environment"))
        environment = withPassword(password);
    if (source == QLatin1String("file")) {
        QFile file(fixture->lPath(QStringLiteral("password")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file ends in a newline as an editor would leave it, and the rows that expect success
        // show that it is not taken for part of the password.
        file.write(password.toUtf8() + '\n');
        file.close();
        // Set explicitly, since the mode a new file gets depends on the umask.
        QVERIFY(file.setPermissions(QFile::Permissions(permissions)));
        arguments << QStringLiteral("--password-file") << file.fileName();
    }
    // Filled by the callback while the program runs, because its /proc entry is gone once it has
    // ended.
    QByteArray arguments0;
    const CliResult result = fixture->lRunProgram(
        arguments, environment, [&](QProcess& process) { arguments0 = commandLine(process.processId()); });
    QTEST(result.exitCode, "exitCode");
    QFETCH(QString, said);
    QVERIFY2((result.out + result.err).contains(said), qPrintable(result.out + result.err));
    // The password is neither printed nor among the process's arguments.
    QVERIFY(!arguments0.isEmpty());
    // Means something only together with the check before it: an empty command line would contain
    // no password either.
    QVERIFY(!arguments0.contains(Password.toUtf8()));
    QVERIFY(!result.out.contains(Password) && !result.err.contains(Password));
    // Both passwords are looked for in each row, whichever of them the row used.
    QVERIFY(!result.out.contains(QLatin1String("Hush-43")) && !result.err.contains(QLatin1String("Hush-43")));
    // A password file refused: the logger never saw a command.
    if (result.exitCode == 2)
        QVERIFY(fixture->lLogger(0).lCommandLog().isEmpty());
}

void TestCliProgram::startIsRefusedOffATerminalWithoutYes()
{
    fixture->lAddLogger();
    QVERIFY(fixture->lIsReady());
    // A program run through QProcess has no terminal to ask on, so both ways of starting a
    // recording must stop with 2 before the first command. In the second form the refusal covers
    // the write as well: the log stays empty although a preset was given.
    for (const QStringList& command : { QStringList { "start" },
             QStringList { "write", "--preset", fixture->lWritePreset("desk.vpr"), "--start" } }) {
        const CliResult result = fixture->lRunProgram(command + fixture->lPortArguments());
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(QLatin1String("give --yes")), qPrintable(result.err));
        QVERIFY(fixture->lLogger(0).lCommandLog().isEmpty());
    }
    QCOMPARE(fixture->lLogger(0).lModel().state, SimulatedLogger::kStateIdle);
}

void TestCliProgram::startFollowsOnlyAVerifiedWrite()
{
    fixture->lAddLogger();
    // The second logger keeps an old value and ends as a mismatch, the third fails on one setter,
    // and the first takes the whole preset. So there is one logger for each way the write can end
    // here, and just the verified one may be started.
    fixture->lAddLogger([](SimulatedLogger&, SimulatorFaults& faults) { faults.keptSetters = { "S1" }; });
    fixture->lAddLogger([](SimulatedLogger&, SimulatorFaults& faults) {
        faults.kind = SimulatorFaults::Kind::Fail;
        faults.onlyCommand = "Sd";
    });
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    // With --yes the start is not refused for lack of a terminal, so the outcome of each write
    // decides.
    const CliResult result
        = fixture->lRunProgram(QStringList { "write", "--preset", preset, "--start", "--yes", "--format", "json" }
            + fixture->lPortArguments());
    // The mismatch decides the code of the run, although the third logger failed in another way.
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(fixture->lLogger(0).lModel().state, SimulatedLogger::kStateRecording);
    QCOMPARE(fixture->lLogger(1).lModel().state, SimulatedLogger::kStateIdle);
    QCOMPARE(fixture->lLogger(2).lModel().state, SimulatedLogger::kStateIdle);
    // contains() compares whole log entries, so a longer command with this letter in it would not
    // count.
    QVERIFY(!fixture->lLogger(1).lCommandLog().contains("a"));
    QVERIFY(!fixture->lLogger(2).lCommandLog().contains("a"));
    QStringList starts;
    // The write has outcome lines of its own, so the action is checked first. A logger that is not
    // started still gets a start line, which says not-started.
    for (const QJsonObject& outcome : result.lJson(QStringLiteral("outcome"))) {
        if (outcome.value(QStringLiteral("action")).toString() == QLatin1String("start"))
            starts.append(outcome.value(QStringLiteral("serial")).toString() + QLatin1Char('=')
                + outcome.value(QStringLiteral("outcome")).toString());
    }
    starts.sort();
    QCOMPARE(starts, (QStringList { "VM2026000101=started", "VM2026000102=not-started", "VM2026000103=not-started" }));
}

// Ctrl+C while the loggers are written: each stops after the command it runs,
// none is started, and the run names those left half-written.
void TestCliProgram::interruptNamesTheHalfWritten()
{
    fixture->lAddLogger();
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    // The callback must set this before the first "Sd" arrives: kill() with a process id of 0
    // would signal the test's own process group.
    qint64 pid = 0;
    bool interrupted = false;
    // A direct connection runs the slot at once, in the thread that emits, so the signal goes out
    // while this command is being handled. A queued one would wait for an event loop and could
    // come after the write.
    connect(
        &fixture->lLogger(0), &LoggerSimulator::sCommandReceived, this,
        [&](const QByteArray& command) {
            // The flag keeps it to one signal; a second would make the program end without
            // waiting, which is the subject of secondInterruptNamesTheHalfWritten().
            if (!interrupted && command.startsWith("Sd")) {
                interrupted = true;
                ::kill(pid_t(pid), SIGINT);
            }
        },
        Qt::DirectConnection);
    const CliResult result = fixture->lRunProgram(
        QStringList { "write", "--preset", preset, "--start", "--yes" } + fixture->lPortArguments(), {},
        [&](QProcess& process) { pid = process.processId(); });
    QVERIFY(interrupted);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QLatin1String("Interrupted: each logger stops after the command it is running.")),
        qPrintable(result.err));
    // Searches for the full stop and the space, so the first message, which has a colon after the
    // same word, is passed over and the closing note is found.
    const QString note = result.err.mid(result.err.indexOf(QLatin1String("Interrupted. ")));
    QVERIFY2(note.contains(QLatin1String("Left half-written, write them again: ")), qPrintable(note));
    // Named half-written exactly when a setter reached it and the write did not end.
    for (int i = 0; i < 2; ++i) {
        LoggerSimulator& logger = fixture->lLogger(i);
        const QString label
            = logger.lSlavePath() + QStringLiteral(" (") + logger.lModel().serialNumber + QLatin1Char(')');
        // The second logger may or may not have been reached when the signal came, so what is
        // expected of it is worked out from its own log and not fixed in advance.
        const bool touched = receivedSetter(logger);
        const bool finished = logger.lCommandLog().contains(QByteArray("!"));
        // section() gives the text before "Unchanged", or the whole note if that word is absent. A
        // logger with "Sd" but no "!" in its log must be named there; one with "!", or with no
        // setter at all, must not.
        QCOMPARE(note.section(QLatin1String("Unchanged"), 0, 0).contains(label), touched && !finished);
        QCOMPARE(logger.lModel().state, SimulatedLogger::kStateIdle);
        QVERIFY(!logger.lCommandLog().contains("a"));
    }
    // The first logger was sent "Sd", so the note has to mention it in either case.
    QVERIFY(note.contains(fixture->lLogger(0).lSlavePath()));
    QVERIFY(!result.out.contains(QLatin1String("Recording started.")));
}

// The program is killed (no handler runs) as the first setter reaches each
// logger: the records still say that their writes began, so that the
// loggers left with part of the preset are known for half-written.
void TestCliProgram::killedMidWriteLeavesTheTrail()
{
    for (int i = 0; i < 3; ++i)
        fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    qint64 pid = 0;
    // fetchAndAddOrdered() returns the count before adding, so the three loggers see 0, 1 and 2,
    // and the one that sees 2 sends the kill. The counter is atomic because a direct slot runs in
    // whichever thread emits.
    QAtomicInt reached;
    for (int i = 0; i < 3; ++i) {
        connect(
            &fixture->lLogger(i), &LoggerSimulator::sCommandReceived, this,
            [&](const QByteArray& command) {
                // Each logger's first setter; the program dies when the last of them has one.
                if (command.startsWith("St") && reached.fetchAndAddOrdered(1) == 2)
                    ::kill(pid_t(pid), SIGKILL);
            },
            Qt::DirectConnection);
    }
    const CliResult killed
        = fixture->lRunProgram(QStringList { "write", "--preset", preset } + fixture->lPortArguments(), {},
            [&](QProcess& process) { pid = process.processId(); });
    // SIGKILL leaves the program no exit code of its own; such a run is expected as -1.
    QCOMPARE(killed.exitCode, -1);
    // A count above three would mean that a logger was sent a second command beginning with "St"
    // before the program died.
    QCOMPARE(reached.loadAcquire(), 3);

    // A new process reads the records, so what it finds was stored before the kill. The beginning
    // of a write must therefore be recorded before its first setter is sent.
    const CliResult history = fixture->lRunProgram({ "history", "--format", "json" });
    QCOMPARE(history.exitCode, 0);
    QStringList begun;
    for (const QJsonObject& record : history.lJson(QStringLiteral("record"))) {
        if (record.value(QStringLiteral("action")).toString() == QLatin1String("begin"))
            begun.append(record.value(QStringLiteral("serial")).toString());
    }
    begun.sort();
    QCOMPARE(begun, (QStringList { "VM2026000101", "VM2026000102", "VM2026000103" }));
    // The sudden end must not break the chain of records either.
    QCOMPARE(fixture->lRunProgram({ "history", "--verify" }).exitCode, 0);
}

// Ctrl+C twice while the loggers are written: the program ends without
// waiting for them, and names those it leaves half-written first.
void TestCliProgram::secondInterruptNamesTheHalfWritten()
{
    fixture->lAddLogger();
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    qint64 pid = 0;
    QAtomicInt interrupts;
    connect(
        &fixture->lLogger(0), &LoggerSimulator::sCommandReceived, this,
        [&](const QByteArray& command) {
            // The counter goes up for "Sd" alone, because the left side is tested first. The first
            // such command sends both signals, and later ones return here.
            if (!command.startsWith("Sd") || interrupts.fetchAndAddOrdered(1) > 0)
                return;
            ::kill(pid_t(pid), SIGINT);
            // Standard signals do not queue: a second SIGINT sent while the first is still pending
            // would merge with it, and the program would see one interrupt. The pause gives it
            // time to take the first.
            QThread::msleep(20);
            ::kill(pid_t(pid), SIGINT);
        },
        Qt::DirectConnection);
    const CliResult result = fixture->lRunProgram(
        QStringList { "write", "--preset", preset, "--format", "json" } + fixture->lPortArguments(), {},
        [&](QProcess& process) { pid = process.processId(); });
    // Exactly one "Sd" reached the first logger, so the command was not sent again after the
    // signals.
    QCOMPARE(interrupts.loadAcquire(), 1);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QLatin1String("Interrupted again: the program ends now, without waiting for the "
                                               "loggers.")),
        qPrintable(result.err));
    // The summary has to be printed even though the program no longer waits for its loggers.
    const QJsonObject summary = result.lJson(QStringLiteral("summary")).value(0);
    QVERIFY2(summary.value(QStringLiteral("interrupted")).toBool(), qPrintable(result.out));
    // The logger that was being written when it began is named; so is any
    // other whose write had begun.
    const QJsonArray halfWritten = summary.value(QStringLiteral("halfWritten")).toArray();
    QVERIFY2(halfWritten.contains(fixture->lLogger(0).lSlavePath()), qPrintable(result.out));
    for (int i = 0; i < 2; ++i) {
        LoggerSimulator& logger = fixture->lLogger(i);
        const bool touched = receivedSetter(logger);
        const bool finished = logger.lCommandLog().contains(QByteArray("!"));
        // Checked in one direction: a logger with an unfinished write must be listed, but one may
        // be listed although its log shows no setter yet.
        if (touched && !finished)
            QVERIFY2(halfWritten.contains(logger.lSlavePath()), qPrintable(logger.lSlavePath()));
    }
}

// Ctrl+C while a write's verification runs: the verification is finished,
// so that its record says what the logger holds, and the run says so; no
// logger is started after it, and the summary says the run was interrupted.
void TestCliProgram::interruptDuringVerificationSaysWhatRuns()
{
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    qint64 pid = 0;
    bool written = false;
    bool interrupted = false;
    connect(
        &fixture->lLogger(0), &LoggerSimulator::sCommandReceived, this,
        [&](const QByteArray& command) {
            // Remembers that the "!" which ends the write has arrived. A "Gs" before it does not
            // count, so the signal falls into the reading back and not into the write.
            written = written || command.startsWith('!');
            if (written && !interrupted && command == "Gs") {
                interrupted = true;
                ::kill(pid_t(pid), SIGINT);
            }
        },
        Qt::DirectConnection);
    const CliResult result = fixture->lRunProgram(
        QStringList { "write", "--preset", preset, "--start", "--yes", "--format", "json" } + fixture->lPortArguments(),
        {}, [&](QProcess& process) { pid = process.processId(); });
    QVERIFY(interrupted);
    const QString label = fixture->lLogger(0).lSlavePath() + QStringLiteral(" (VM2026000101)");
    // The message names the logger whose verification is still running, unlike the shorter one
    // expected when the interrupt comes during a write.
    QVERIFY2(result.err.contains(QStringLiteral("Interrupted: each logger stops after the command it is running; the "
                                                "verifications running are finished first, so that their records say "
                                                "what the loggers hold: %1.")
                                     .arg(label)),
        qPrintable(result.err));
    QStringList outcomes;
    for (const QJsonObject& outcome : result.lJson(QStringLiteral("outcome")))
        outcomes.append(outcome.value(QStringLiteral("action")).toString() + QLatin1Char('=')
            + outcome.value(QStringLiteral("outcome")).toString());
    // Not sorted, since the order is part of the check: the write still ends as verified, and the
    // start after it is given up.
    QCOMPARE(outcomes, (QStringList { "write=verified", "start=interrupted" }));
    QVERIFY(result.lJson(QStringLiteral("summary")).value(0).value(QStringLiteral("interrupted")).toBool());
    QCOMPARE(fixture->lLogger(0).lModel().state, SimulatedLogger::kStateIdle);
}

void TestCliProgram::badInput_data()
{
    // Arguments beginning with @ stand for paths that badInput() fills in. QtTest calls this
    // function before init(), so there is no fixture yet to ask for them.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    QTest::newRow("unknown option") << QStringList { "write", "--preset", "@desk", "--frobnicate" } << 2
                                    << "Unknown option 'frobnicate'";
    QTest::newRow("damaged preset") << QStringList { "write", "--preset", "@damaged" } << 2
                                    << "damaged.vpr cannot be used: ";
    QTest::newRow("preset is a folder") << QStringList { "verify", "--preset", "@" } << 2 << "cannot be used: ";
    QTest::newRow("missing preset") << QStringList { "write", "--preset", "@missing.vpr" } << 2
                                    << "missing.vpr cannot be used: ";
    QTest::newRow("preset too large") << QStringList { "write", "--preset", "@large" } << 2 << "cannot be used: ";
    // 61 seconds is one minute and one second, so it is refused; 60 or 120 would be whole minutes.
    QTest::newRow("bad --set") << QStringList { "write", "--preset", "@desk", "--set", "samplet=61" } << 2
                               << "samplet takes seconds in whole minutes";
    // The preset's minimum is 2.000 degrees, so a maximum of 2.2 leaves a range of 0.2, less than
    // the one degree required.
    QTest::newRow("preset out of range") << QStringList { "write", "--preset", "@desk", "--set", "maxtemp=2.2" } << 2
                                         << "narrower than one degree";
    QTest::newRow("preset zone unknown") << QStringList { "write", "--preset", "@desk", "--set", "timezone=Mars" } << 2
                                         << "time zone \"Mars\" is none the tool knows";
}

void TestCliProgram::badInput()
{
    QFETCH(QStringList, arguments);
    fixture->lAddLogger();
    const QString desk = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    const QString damaged = fixture->lWritePreset(QStringLiteral("damaged.vpr"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray content = file.readAll();
    // Flips the lowest bit of the middle byte and leaves the length alone, so the damage shows in
    // the content and not in the size.
    content[content.size() / 2] = char(content.at(content.size() / 2) ^ 0x01);
    // readAll() left the position at the end; without going back, the changed copy would be
    // appended after the intact one. The length is the same, so the old content is fully
    // overwritten.
    file.seek(0);
    file.write(content);
    file.close();
    QFile large(fixture->lPath(QStringLiteral("large.vpr")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // 2 * 1024 * 1024 is 2097152 bytes.
    large.write(QByteArray(int(2 * 1024 * 1024), 'x'));
    large.close();
    QVERIFY(fixture->lIsReady());
    // The exact names come first because the last branch matches them too: it would turn @desk
    // into a path ending in "desk", without the extension. That branch serves the rest, such as
    // @missing.vpr, a file that is not created.
    for (QString& argument : arguments) {
        if (argument == QLatin1String("@desk"))
            argument = desk;
        else if (argument == QLatin1String("@damaged"))
            argument = damaged;
        else if (argument == QLatin1String("@large"))
            argument = large.fileName();
        else if (argument.startsWith(QLatin1Char('@')))
            argument = fixture->lPath(argument.mid(1));
    }
    const CliResult result = fixture->lRunProgram(arguments + fixture->lPortArguments());
    QTEST(result.exitCode, "exitCode");
    QFETCH(QString, said);
    QVERIFY2(result.err.contains(said), qPrintable(result.err));
    // The refusal goes to standard error, so a script reading the results gets nothing it could
    // take for one.
    QVERIFY(result.out.isEmpty());
    // Refused before any logger is touched.
    QVERIFY(fixture->lLogger(0).lCommandLog().isEmpty());
}

void TestCliProgram::historyCheckAndCertificate()
{
    if (!SqliteShell::isAvailable())
        QSKIP("the sqlite3 shell is needed to change a record behind the tool's back");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the certificate");
    fixture->lAddLogger();
    // A kept "Sl" makes the second logger's verification a mismatch, which the history, the
    // certificate and the later change of a record all build on.
    fixture->lAddLogger([](SimulatedLogger&, SimulatorFaults& faults) { faults.keptSetters = { "Sl" }; });
    // Not a logger: a port that opens but answers nothing.
    LoggerSimulator& silent = fixture->lAddLogger(
        [](SimulatedLogger& model, SimulatorFaults&) { model.deviceName = QStringLiteral("Other USB"); });
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    const CliResult written
        = fixture->lRunProgram(QStringList { "write", "--preset", preset } + fixture->lPortArguments());
    // The mismatch sets the code here too, although one port gave no answer at all.
    QCOMPARE(written.exitCode, 3);
    QVERIFY(written.out.contains(silent.lSlavePath() + QStringLiteral(": No logger answers on this port.")));

    // Two loggers, the beginning of a write, the write and its verification each.
    const CliResult text = fixture->lRunProgram({ "history" });
    QCOMPARE(text.exitCode, 0);
    const QStringList rows = text.out.trimmed().split(QLatin1Char('\n'));
    // One header line and two loggers with three records each: 1 + 2 * 3 = 7. The silent port
    // leaves no record.
    QCOMPARE(rows.size(), 7);
    QCOMPARE(text.out.count(QRegularExpression(QStringLiteral("Write begun +Succeeded"))), 2);
    QVERIFY(rows.at(0).contains(QRegularExpression(QStringLiteral("^ID +TIME +SERIAL +ACTION +OUTCOME"))));
    // The two spaces are column padding, so a change in the width of the action column would show
    // up here.
    QCOMPARE(text.out.count(QLatin1String("Verification  Mismatch")), 1);

    const CliResult bySerial = fixture->lRunProgram({ "history", "--serial", "VM2026000102", "--format", "json" });
    const QList<QJsonObject> records = bySerial.lJson(QStringLiteral("record"));
    // The records come in the order they were made: 0 is the beginning, 1 the write and 2 the
    // verification. The indexes used below rely on it.
    QCOMPARE(records.size(), 3);
    const QJsonObject verification = records.at(2);
    QCOMPARE(verification.value(QStringLiteral("action")).toString(), QStringLiteral("verify"));
    QCOMPARE(verification.value(QStringLiteral("outcome")).toString(), QStringLiteral("mismatch"));
    QVERIFY(!verification.value(QStringLiteral("hash")).toString().isEmpty());

    const CliResult csv = fixture->lRunProgram({ "history", "--format", "csv", "--since", "2000-01-01" });
    QCOMPARE(csv.exitCode, 0);
    // CSV lines end in CR LF: the header and six records, as the date given lies before them all
    // and leaves none out.
    QCOMPARE(csv.out.count(QLatin1String("\r\n")), 7);
    QVERIFY(csv.out.startsWith(QLatin1String("id,uid,station,")));

    QCOMPARE(fixture->lRunProgram({ "history", "--verify" }).exitCode, 0);

    // The mismatched configuration's record, with its write, signed as the settings say.
    const qint64 id = verification.value(QStringLiteral("id")).toVariant().toLongLong();
    // Set after the write, so the names found on the certificate are taken from the settings when
    // it is made.
    fixture->lSetSettings({ { "operatorname", "Anna Rossi" }, { "sitename", "Verona plant" } });
    const QString pdf = fixture->lPath(QStringLiteral("certificate.pdf"));
    const CliResult certificate
        = fixture->lRunProgram({ "certificate", "--record", QString::number(id), "--out", pdf });
    // A configuration that was not verified still gets its document, with exit code 0; the wording
    // carries the bad news.
    QVERIFY2(certificate.exitCode == 0, qPrintable(certificate.err));
    QVERIFY2(
        certificate.out.contains(
            QStringLiteral("The configuration of record %1 (VM2026000102) was not verified; its record is in").arg(id)),
        qPrintable(certificate.out));
    QProcess pdftotext;
    // The dash makes pdftotext write to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    QVERIFY(pdftotext.waitForFinished());
    // simplified() turns line breaks and runs of spaces into single spaces, so a label and its
    // value can be searched for as one text.
    const QString words = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QVERIFY(words.contains(QLatin1String("VM2026000102")));
    QVERIFY2(words.startsWith(QStringLiteral("Configuration record — NOT VERIFIED")), qPrintable(words));
    QVERIFY2(words.contains(QLatin1String("Configured by (not verified) Anna Rossi")), qPrintable(words));
    QVERIFY(words.contains(QLatin1String("Site or company Verona plant")));
    QVERIFY(words.contains(QLatin1String("Sampling time")));
    // A long hash may be broken over several lines on the page. With the spaces taken out it is in
    // one piece again.
    const QString flat = QString(words).remove(QLatin1Char(' '));
    QVERIFY2(flat.contains(verification.value(QStringLiteral("hash")).toString()), qPrintable(words));
    // The write's record is on it too; the record of its beginning is not. Its
    // hash shows only as the write's previous record's, when the other
    // logger's records did not come in between in the station's chain.
    QCOMPARE(records.at(1).value(QStringLiteral("action")).toString(), QStringLiteral("write"));
    QVERIFY2(flat.contains(records.at(1).value(QStringLiteral("hash")).toString()), qPrintable(words));
    const QString begunHash = records.at(0).value(QStringLiteral("hash")).toString();
    const QString beforeWrite = records.at(1).value(QStringLiteral("previousHash")).toString();
    // An empty text would be found at every position, which would spoil the count below.
    QVERIFY(!begunHash.isEmpty() && !beforeWrite.isEmpty());
    // Both loggers share one chain. If this logger's write directly follows its beginning, the
    // previous hash is that of the beginning and appears once. If a record of the other logger
    // came between them, the write points to that one and the count is 0.
    QVERIFY2(flat.count(begunHash) == (beforeWrite == begunHash ? 1 : 0), qPrintable(words));
    const CliResult certificateJson
        = fixture->lRunProgram({ "certificate", "--record", QString::number(id), "--out", pdf, "--format", "json" });
    const QJsonObject made = certificateJson.lJson(QStringLiteral("certificate")).value(0);
    // The default of true makes a missing field fail the comparison.
    QCOMPARE(made.value(QStringLiteral("verified")).toBool(true), false);
    QCOMPARE(made.value(QStringLiteral("records")).toArray().size(), 2);
    QCOMPARE(fixture->lRunProgram({ "certificate", "--record", "999", "--out", pdf }).exitCode, 1);

    // Changed behind the tool's back: the check names the record and fails.
    const QString database = fixture->lPath(QStringLiteral("vlrecords.db"));
    // The trigger has to be dropped first, as it stands in the way of updates. The UPDATE changes
    // the message and leaves the stored hash as it was, so the two no longer fit together.
    QVERIFY(SqliteShell::run(database,
        QStringLiteral("DROP TRIGGER configuration_records_no_update; "
                       "UPDATE configuration_records SET message = 'All fine.' WHERE id = %1;")
            .arg(id)));
    const CliResult check = fixture->lRunProgram({ "history", "--verify" });
    QCOMPARE(check.exitCode, 3);
    QVERIFY2(check.out.contains(QStringLiteral("Record %1 ").arg(id)), qPrintable(check.out));
    QVERIFY(check.out.contains(QLatin1String("was changed after it was written")));
    const CliResult json = fixture->lRunProgram({ "history", "--verify", "--format", "json" });
    QCOMPARE(json.exitCode, 3);
    const QJsonObject report = json.lJson(QStringLiteral("verification")).value(0);
    QVERIFY(!report.value(QStringLiteral("intact")).toBool());
    // The report must lead to the very record that was changed, not just say that the chain is
    // broken.
    QCOMPARE(
        report.value(QStringLiteral("chains")).toArray().at(0).toObject().value(QStringLiteral("recordId")).toInt(),
        int(id));
}

void TestCliProgram::outputThatFailsStopsNoLogger_data()
{
    QTest::addColumn<QString>("redirect");
    // head ends without reading, so writing to the pipe fails. SIGPIPE would by default end the
    // program in the middle of its work, and the test expects it to carry on.
    QTest::newRow("the reader goes away") << "| head -c 0";
    // On Linux, writing to /dev/full fails as if no space were left.
    QTest::newRow("the disk is full") << "> /dev/full";
}

// The results cannot be written (the reader of a pipe went away, a full
// disk): the loggers are written all the same, their records kept, and the
// run says that its output failed.
void TestCliProgram::outputThatFailsStopsNoLogger()
{
    QFETCH(QString, redirect);
    fixture->lAddLogger();
    fixture->lAddLogger();
    const QString preset = fixture->lWritePreset(QStringLiteral("desk.vpr"));
    QVERIFY(fixture->lIsReady());
    const CliResult result
        = fixture->lRunRedirected(QStringList { "write", "--preset", preset } + fixture->lPortArguments(), redirect);
    // This has to be the program's own code, since head at the end of the pipe would succeed with
    // 0.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QLatin1String("The output cannot be written.")), qPrintable(result.err));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(fixture->lLogger(i).lModel().minTempMilli, 2000);
    // Three records for each of the two loggers, read by a second run whose output works.
    QCOMPARE(fixture->lRunProgram({ "history", "--format", "json" }).lJson(QStringLiteral("record")).size(), 6);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCliProgram)
#include "tst_cliprogram.moc"

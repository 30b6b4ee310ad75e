/*
 * Checks a simulated logger from the outside, through a QSerialPort on its pseudo-terminal, and
 * from the inside, through its model, faults, signals and command log. init() gives each test and
 * each data row a fresh simulator and a client opened on its path; cleanup() drops the client
 * first. Most tests send bytes, wait for the answer and then look at the model or the log. The
 * waits keep the event loop running, which the client needs to receive anything. Tests that plug
 * the logger in again must make a new client, since the path belongs to the new terminal.
 */
#include "LoggerSimulator.h"

#include <QDateTime>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <unistd.h>

// Needed for a Kind to be stored in a test data column and fetched from it again.
Q_DECLARE_METATYPE(SimulatorFaults::Kind)

using Kind = SimulatorFaults::Kind;
using ByteList = QList<QByteArray>;

// Long enough for any answer that is coming to have come, on a loaded machine.
constexpr int kSilenceMs = 150;
// An upper limit, not a fixed wait: what uses it goes on as soon as its condition holds.
// kSilenceMs, in contrast, is waited out in full.
constexpr int kTimeoutMs = 5000;

// The client side as the tool has it: a QSerialPort on the slave path.
class Client : public QObject
{
    Q_OBJECT

public:
    // Each readyRead is kept twice: joined in received, for comparing whole answers, and as its
    // own entry in chunks, for telling whether an answer came in pieces.
    explicit Client(const QString& path)
    {
        port.setPortName(path);
        port.setBaudRate(QSerialPort::Baud115200);
        connect(&port, &QSerialPort::readyRead, this, [this] {
            const QByteArray bytes = port.readAll();
            chunks.append(bytes);
            received += bytes;
        });
    }

    bool open() { return port.open(QIODevice::ReadWrite); }

    // Forgets what came before, so received holds what arrives from this command on. Tests that
    // need an earlier answer to stay write to the port directly instead.
    void send(const QByteArray& command)
    {
        received.clear();
        chunks.clear();
        port.write(command);
    }

    // Open to the tests, which watch its errors, close it and write to it without clearing the
    // answer.
    QSerialPort port;
    QByteArray received;
    ByteList chunks;
};

class TestLoggerSimulator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test and each of its
    // data rows, so no model, fault or log carries over.
    void initTestCase();
    void init();
    void cleanup();

    void framesCommandsAndLogsTheirBytes_data();
    void framesCommandsAndLogsTheirBytes();
    void textArrivingInPiecesWithinTheQuietGapIsOneCommand();
    void lineIsRawBeforeAnyClientSetsIt();
    void answersFromTheModel_data();
    void answersFromTheModel();
    void settersChangeTheModel();
    void refusedSetterChangesNothing_data();
    void refusedSetterChangesNothing();
    void olderFirmwareIgnoresExtendedCommands();
    void lockedLoggerAnswersOnlyItsIdentityUntilUnlocked();
    void faults_data();
    void faults();
    void setterKeepsItsOldValue_data();
    void setterKeepsItsOldValue();
    void lateAnswerHoldsBackTheNextOne();
    void splitAnswerArrivesInTwoChunks();
    void vanishesAfterAnsweringTheChosenCount();
    void vanishHangsUpAnOpenClient();
    void clientCanCloseAndReopen();
    void babblesOnceItHasAnsweredTheChosenCount();
    void unpluggedMidCommandAndPluggedInAgain();

private:
    QByteArray exchange(const QByteArray& command);
    void expectSilence(const QByteArray& command);

    // Declared before the client, so the client is also destroyed first if cleanup() has not run.
    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<Client> client;
};

void TestLoggerSimulator::initTestCase()
{
    // Lets QSignalSpy record the argument of errorOccurred, which the vanishing test reads back as
    // a value.
    qRegisterMetaType<QSerialPort::SerialPortError>();
}

void TestLoggerSimulator::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    // The slave path is known only once the simulator is open, so the client has to come second.
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    QVERIFY(simulator->lSlavePath().startsWith("/dev/pts/"));
    client = std::make_unique<Client>(simulator->lSlavePath());
    QVERIFY2(client->open(), qPrintable(client->port.errorString()));
}

void TestLoggerSimulator::cleanup()
{
    // The client goes first: the other way round, its port would still be open when the terminal
    // disappears.
    client.reset();
    simulator.reset();
}

// Sends one command and returns its answer line, once it is complete.
QByteArray TestLoggerSimulator::exchange(const QByteArray& command)
{
    client->send(command);
    // Takes a line end as the end of the answer, which holds for one command with a one-line
    // answer. On a timeout whatever did arrive is returned, so the caller's comparison fails and
    // shows it.
    if (!QTest::qWaitFor([this] { return client->received.endsWith('\n'); }, kTimeoutMs)) {
        qWarning("No complete answer to %s", command.constData());
    }
    return client->received;
}

// Proves that a command was received and left unanswered. Waiting for silence alone would also
// pass if the bytes had not arrived yet.
void TestLoggerSimulator::expectSilence(const QByteArray& command)
{
    client->send(command);
    // The log is joined because a burst is split into several entries: "#" and "Go" sent as "#Go"
    // still end in what was sent.
    QVERIFY(QTest::qWaitFor([&] { return simulator->lCommandLog().join().endsWith(command); }, kTimeoutMs));
    QTest::qWait(kSilenceMs);
    QCOMPARE(client->received, QByteArray());
}

// Each row gives the bytes sent, how the simulator must cut them into commands, and the complete
// answer. An empty answer means that none may come.
void TestLoggerSimulator::framesCommandsAndLogsTheirBytes_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<ByteList>("logged");
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("one-byte query") << QByteArray("i") << ByteList { "i" } << QByteArray("Velmora USB,1.2.0,B\r\n");
    QTest::newRow("two-byte query") << QByteArray("Gs") << ByteList { "Gs" } << QByteArray("600\r\n");
    QTest::newRow("fixed-length setter") << QByteArray("St-0030000-0015000") << ByteList { "St-0030000-0015000" }
                                         << QByteArray("ok\r\n");
    // The length follows from the first bytes: "x" is complete at once, so "Gd" starts a second
    // command. The answers come in the same order.
    QTest::newRow("two commands in one write")
        << QByteArray("xGd") << ByteList { "x", "Gd" } << QByteArray("2\r\n600\r\n");
    // Text has no fixed length and no end mark; a pause on the line ends it. The log keeps the
    // trailing spaces as they were sent.
    QTest::newRow("text setter keeps its padding on the wire")
        << QByteArray("S0ACME Ltd      ") << ByteList { "S0ACME Ltd      " } << QByteArray("ok\r\n");
    // Inside a text the bytes "i", "x" and "Gs" are just letters. Framing that looked for commands
    // there would cut the text short.
    QTest::newRow("text setter that looks like commands")
        << QByteArray("S2ixGs") << ByteList { "S2ixGs" } << QByteArray("ok\r\n");
    QTest::newRow("password in UTF-8") << QByteArray("!p\xc3\xa4ss") << ByteList { "!p\xc3\xa4ss" }
                                       << QByteArray("ok\r\n");
    QTest::newRow("unknown bytes are logged, unanswered") << QByteArray("Q7") << ByteList { "Q7" } << QByteArray();
    // After an unknown byte there is no telling where the next command starts, so the "i" is not
    // answered either.
    QTest::newRow("unknown byte swallows what follows") << QByteArray("Qi") << ByteList { "Qi" } << QByteArray();
    // "Ss" needs eight digits and gets four. The rest does not come, so the bytes are logged as
    // they are and nothing is set.
    QTest::newRow("cut-short setter is unanswered") << QByteArray("Ss0006") << ByteList { "Ss0006" } << QByteArray();
    QTest::newRow("text slot out of range is unknown") << QByteArray("G5") << ByteList { "G5" } << QByteArray();
}

void TestLoggerSimulator::framesCommandsAndLogsTheirBytes()
{
    QFETCH(QByteArray, sent);
    QFETCH(ByteList, logged);
    QFETCH(QByteArray, answer);

    QSignalSpy received(simulator.get(), &LoggerSimulator::sCommandReceived);
    if (answer.isEmpty()) {
        expectSilence(sent);
    } else {
        client->send(sent);
        QTRY_COMPARE_WITH_TIMEOUT(client->received, answer, kTimeoutMs);
    }
    QCOMPARE(simulator->lCommandLog(), logged);
    // One signal for each logged command, so listeners can count on the two agreeing.
    QCOMPARE(received.count(), logged.size());
    QCOMPARE(received.first().first().toByteArray(), logged.first());

    simulator->lClearCommandLog();
    QVERIFY(simulator->lCommandLog().isEmpty());
}

void TestLoggerSimulator::textArrivingInPiecesWithinTheQuietGapIsOneCommand()
{
    // Made much longer than the 20 ms pause below, so a slow machine does not split the text in
    // two.
    simulator->lFaults().quietGapMs = 400;
    client->send("S1Par");
    // Waits until the first piece has left the port. Otherwise both pieces could go out as one
    // write and the test would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(client->port.bytesToWrite(), qint64(0), kTimeoutMs);
    QTest::qWait(20);
    // Written to the port directly: this continues the same command rather than starting a new
    // one.
    client->port.write("is");
    QTRY_COMPARE_WITH_TIMEOUT(client->received, QByteArray("ok\r\n"), kTimeoutMs);
    QCOMPARE(simulator->lCommandLog(), ByteList { "S1Paris" });
    QCOMPARE(simulator->lModel().texts.at(1), QString("Paris"));
}

// The first client to open the port, one that leaves its settings alone, gets
// the bytes unchanged: no echo of the command, no CR/LF translation.
void TestLoggerSimulator::lineIsRawBeforeAnyClientSetsIt()
{
    // A simulator of its own, because the client opened in init() has already put its own settings
    // on the other line.
    LoggerSimulator untouched;
    QVERIFY(untouched.lOpen());
    // O_NOCTTY keeps the terminal from becoming the process's controlling one. O_NONBLOCK makes a
    // read without data return at once, so the event loop gets its turn between tries.
    const int fd = ::open(untouched.lSlavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "Gd", 2), ssize_t(2));
    QByteArray received;
    // The lambda runs again at each try and adds what has come so far, since the answer may arrive
    // in several reads.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            char buffer[64];
            const ssize_t count = ::read(fd, buffer, sizeof(buffer));
            // A count of -1 just means that nothing is there yet, so it is passed over and the
            // next try reads again.
            if (count > 0) {
                received.append(buffer, int(count));
            }
            return received.endsWith('\n');
        }(),
        kTimeoutMs);
    ::close(fd);
    // An echo would put "Gd" in front, and a translated line end would no longer be "\r\n".
    QCOMPARE(received, QByteArray("600\r\n"));
}

// The answers are given without their line end, which the test adds. They belong to the values the
// test puts into the model, chosen to differ from the defaults seen in other tests.
void TestLoggerSimulator::answersFromTheModel_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("identity") << QByteArray("i") << QByteArray("Name X,1.4.2,C");
    QTest::newRow("serial number") << QByteArray("e") << QByteArray("SN-42");
    QTest::newRow("multiuse") << QByteArray("m") << QByteArray("1");
    QTest::newRow("temperature range, signed thousandths") << QByteArray("Gt") << QByteArray("-5000,-1000");
    QTest::newRow("negative zone offset") << QByteArray("Gz") << QByteArray("-10800");
    QTest::newRow("text slot") << QByteArray("G4") << QByteArray("BC-1");
    QTest::newRow("empty text slot is an empty line") << QByteArray("G2") << QByteArray();
    // 0x2103 is 8192 + 256 + 3, so the answer is 8451: the number goes out in decimal, not in hex.
    QTest::newRow("policies in decimal") << QByteArray("Go") << QByteArray("8451");
    QTest::newRow("START timestamp") << QByteArray("Ga") << QByteArray("1700000000");
    QTest::newRow("last reset") << QByteArray("z") << QByteArray("1600000000");
    QTest::newRow("low battery") << QByteArray("l") << QByteArray("1");
    QTest::newRow("state") << QByteArray("x") << QByteArray("16");
    QTest::newRow("o values") << QByteArray("o") << QByteArray("7,-8,9");
    QTest::newRow("ping") << QByteArray("n") << QByteArray("ok");
}

void TestLoggerSimulator::answersFromTheModel()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);

    // A reference to the live model: what is assigned here is what the next query answers, without
    // any setter being sent.
    SimulatedLogger& model = simulator->lModel();
    model.deviceName = "Name X";
    model.firmwareVersion = "1.4.2";
    model.hardwareRevision = "C";
    model.serialNumber = "SN-42";
    model.multiuse = true;
    model.minTempMilli = -5000;
    model.maxTempMilli = -1000;
    model.timeZoneOffset = -10800;
    model.texts[4] = "BC-1";
    model.policies = 0x2103;
    model.startTimestamp = 1700000000;
    model.lastReset = 1600000000;
    model.lowBattery = true;
    model.state = SimulatedLogger::kStateFinished;
    model.oValues[0] = 7;
    model.oValues[1] = -8;
    model.oValues[2] = 9;

    QCOMPARE(exchange(command), answer + "\r\n");
}

// Sends each setter with a valid value and looks into the model for the result. The steps build on
// each other: the zone set here shifts the clock read later, and the policies set here allow the
// start.
void TestLoggerSimulator::settersChangeTheModel()
{
    const SimulatedLogger& model = simulator->lModel();
    // Two fields of eight characters without a separator: "-0020000" and "00008500". A sign takes
    // one of the eight places.
    QCOMPARE(exchange("St-002000000008500"), QByteArray("ok\r\n"));
    QCOMPARE(model.minTempMilli, -20000);
    QCOMPARE(model.maxTempMilli, 8500);
    QCOMPARE(exchange("Ss00003600"), QByteArray("ok\r\n"));
    QCOMPARE(model.samplingTime, 3600);
    QCOMPARE(exchange("Sd00000060"), QByteArray("ok\r\n"));
    QCOMPARE(model.startDelay, 60);
    QCOMPARE(exchange("Sl1"), QByteArray("ok\r\n"));
    QVERIFY(model.buttonLock);
    // The largest value that fits 16 bits; 65536 is refused in the table further down.
    QCOMPARE(exchange("So065535"), QByteArray("ok\r\n"));
    QCOMPARE(model.policies, quint16(0xFFFF));
    QCOMPARE(exchange("Sz00019800"), QByteArray("ok\r\n"));
    QCOMPARE(model.timeZoneOffset, 19800);
    QCOMPARE(exchange("Sp0000000000"), QByteArray("ok\r\n"));
    QCOMPARE(model.stopTimestamp, qint64(0));
    // A single space is how an empty text is sent: the padding is dropped and the slot ends up
    // empty.
    QCOMPARE(exchange("S3 "), QByteArray("ok\r\n"));
    QCOMPARE(model.texts.at(3), QString());
    QCOMPARE(exchange("G3"), QByteArray("\r\n"));

    // A clock set back to 2000 keeps running from there, as after a lost
    // battery; it reads as its wall clock, 2000 plus the zone set above.
    QCOMPARE(exchange("u0946684800"), QByteArray("ok\r\n"));
    QVERIFY(qAbs(model.clockSecs() - 946684800 - 19800) <= 2);
    // "g" answers the wall clock, so the 19800 s of the zone, five and a half hours, are taken off
    // to get back to the time sent.
    const qint64 clock = exchange("g").trimmed().toLongLong() - 19800;
    // The clock can only have moved on since it was set, so the window opens at the value sent and
    // allows three seconds after it.
    QVERIFY2(clock >= 946684800 && clock <= 946684803, qPrintable(QString::number(clock)));

    QCOMPARE(exchange("a"), QByteArray("ok\r\n"));
    QCOMPARE(model.state, SimulatedLogger::kStateRecording);
    QCOMPARE(exchange("a"), QByteArray("err already recording\r\n")); // only from IDLE, and it says why

    // "!" with nothing after it is a valid command that removes the password.
    QCOMPARE(exchange("!"), QByteArray("ok\r\n"));
    QCOMPARE(model.password, QString());
}

// The fields a refused setter could touch, as one comparable text.
static QString setupOf(const SimulatedLogger& model)
{
    // The clock's offset is used instead of its reading, which would change between two calls
    // without any command. Texts and password are not part of this, so a test that needs them must
    // compare them itself.
    return QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(model.minTempMilli)
        .arg(model.maxTempMilli)
        .arg(model.samplingTime)
        .arg(model.startDelay)
        .arg(model.buttonLock)
        .arg(model.policies)
        .arg(model.timeZoneOffset)
        .arg(model.state)
        .arg(model.clockOffsetSecs);
}

// Most rows sit just past a limit, so a limit that is off by one shows: 59 s against 60, 57601 s
// against 16 × 3600 = 57600, 50401 s against 14 × 3600 = 50400.
void TestLoggerSimulator::refusedSetterChangesNothing_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<quint16>("policies");
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("answer");
    const int idle = SimulatedLogger::kStateIdle;
    const QByteArray err = "err\r\n";
    QTest::newRow("sampling time below one minute") << QByteArray("Ss00000059") << quint16(0x0103) << idle << err;
    QTest::newRow("start delay above sixteen hours") << QByteArray("Sd00057601") << quint16(0x0103) << idle << err;
    QTest::newRow("letter in a number") << QByteArray("Ss0000060x") << quint16(0x0103) << idle << err;
    // The field has its eight characters, but a sign counts only in front.
    QTest::newRow("sign inside a number") << QByteArray("Ss000-0600") << quint16(0x0103) << idle << err;
    // Both limits are 8000. A range needs a minimum below its maximum, so equal values are refused
    // as well.
    QTest::newRow("empty temperature range") << QByteArray("St0000800000008000") << quint16(0x0103) << idle << err;
    QTest::newRow("button lock other than 0 or 1") << QByteArray("Sl2") << quint16(0x0103) << idle << err;
    QTest::newRow("policies above 16 bits") << QByteArray("So065536") << quint16(0x0103) << idle << err;
    QTest::newRow("zone offset beyond 14 hours") << QByteArray("Sz-0050401") << quint16(0x0103) << idle << err;
    QTest::newRow("negative clock") << QByteArray("u-000000001") << quint16(0x0103) << idle << err;
    // A refused start says why.
    QTest::newRow("start with software START disabled")
        << QByteArray("a") << quint16(0x0101) << idle << QByteArray("err software START disabled\r\n");
    QTest::newRow("start while recording") << QByteArray("a") << quint16(0x0103) << SimulatedLogger::kStateRecording
                                           << QByteArray("err already recording\r\n");
    QTest::newRow("start when finished") << QByteArray("a") << quint16(0x0103) << SimulatedLogger::kStateFinished
                                         << QByteArray("err not idle\r\n");
    QTest::newRow("start when done") << QByteArray("a") << quint16(0x0103) << SimulatedLogger::kStateDone
                                     << QByteArray("err not idle\r\n");
}

void TestLoggerSimulator::refusedSetterChangesNothing()
{
    QFETCH(QByteArray, command);
    QFETCH(quint16, policies);
    QFETCH(int, state);
    QFETCH(QByteArray, answer);
    simulator->lModel().policies = policies;
    simulator->lModel().state = state;
    // Taken after the row's policies and state are in place, so the comparison shows just what the
    // command did.
    const QString before = setupOf(simulator->lModel());
    QCOMPARE(exchange(command), answer);
    QCOMPARE(setupOf(simulator->lModel()), before);
}

// Commands unknown to older firmware must be read to their full length and then ignored. If their
// lengths were not known, the leftover digits would be taken for further commands.
void TestLoggerSimulator::olderFirmwareIgnoresExtendedCommands()
{
    // Versions are compared number by number: 1.1.999 is still older than 1.2.0.
    simulator->lModel().firmwareVersion = "1.1.999";
    simulator->lModel().locked = true; // older firmware has no lock
    // The fixed-length ones in one burst, which also shows them framed one by one.
    const ByteList fixedLength { "#", "Go", "So000259", "Gz", "Sz00003600", "Ga", "Gp", "Sa0000000000", "Sp0000000000",
        "z", "l" };
    expectSilence(fixedLength.join());
    // Passwords have no fixed length, so each goes out alone; within a burst they would swallow
    // what follows.
    expectSilence("?secret");
    expectSilence("!secret");
    QCOMPARE(simulator->lCommandLog(), fixedLength + ByteList({ "?secret", "!secret" }));
    // Shows that the simulator still answers after all the silence, and that the lock set above
    // has no hold on this firmware.
    QCOMPARE(exchange("Gs"), QByteArray("600\r\n"));
    QCOMPARE(exchange("u1700000000"), QByteArray("ok\r\n"));

    // Takes effect with the next command. "#" now answers 1, because the model was marked locked
    // all along.
    simulator->lModel().firmwareVersion = "1.2.0";
    QCOMPARE(exchange("#"), QByteArray("1\r\n"));
}

void TestLoggerSimulator::lockedLoggerAnswersOnlyItsIdentityUntilUnlocked()
{
    SimulatedLogger& model = simulator->lModel();
    model.password = "s3cret";
    model.locked = true;
    model.texts[0] = "ACME";

    // These four are answered while locked: lock state, identity, logger state and a text slot.
    // The commands after them get "locked" instead of a value or an "err".
    QCOMPARE(exchange("#"), QByteArray("1\r\n"));
    QCOMPARE(exchange("i"), QByteArray("Velmora USB,1.2.0,B\r\n"));
    QCOMPARE(exchange("x"), QByteArray("2\r\n"));
    QCOMPARE(exchange("G0"), QByteArray("ACME\r\n"));
    QCOMPARE(exchange("Gs"), QByteArray("locked\r\n"));
    QCOMPARE(exchange("Ss00003600"), QByteArray("locked\r\n"));
    // The password cannot be removed or changed while the logger is locked, or the lock could be
    // lifted without knowing it.
    QCOMPARE(exchange("!"), QByteArray("locked\r\n"));
    QCOMPARE(exchange("k"), QByteArray("locked\r\n"));
    QCOMPARE(exchange("a"), QByteArray("locked\r\n"));
    // "locked" must mean refused: the model is looked at directly to show that neither the setter
    // nor the start had an effect.
    QCOMPARE(model.samplingTime, 600);
    QCOMPARE(model.state, SimulatedLogger::kStateIdle);

    QCOMPARE(exchange("?wrong"), QByteArray("denied\r\n"));
    // An empty try is denied like a wrong one as long as a password is set.
    QCOMPARE(exchange("?"), QByteArray("denied\r\n"));
    QCOMPARE(exchange("#"), QByteArray("1\r\n"));
    QCOMPARE(exchange("?s3cret"), QByteArray("ok\r\n"));
    QVERIFY(!model.locked);
    QCOMPARE(exchange("#"), QByteArray("0\r\n"));
    QCOMPARE(exchange("Gs"), QByteArray("600\r\n"));
    QCOMPARE(exchange("!new"), QByteArray("ok\r\n"));
    QCOMPARE(model.password, QString("new"));
    // Setting a new password leaves the logger open; it does not lock it again.
    QVERIFY(!model.locked);
}

// samplingAfter tells whether the command was carried out, whatever was answered: 3600 if it was,
// 600 if not. An empty onlyCommand applies the fault to all commands.
void TestLoggerSimulator::faults_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("onlyCommand");
    QTest::addColumn<bool>("lfOnly");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("samplingAfter");

    const QByteArray set = "Ss00003600";
    // Silence here means that the command was dropped. A logger that does the work and just fails
    // to answer would leave 3600.
    QTest::newRow("silent: no answer, no effect")
        << Kind::Silent << QByteArray() << false << set << QByteArray() << 600;
    QTest::newRow("OK in capitals, but done")
        << Kind::UpperCaseOk << QByteArray() << false << set << QByteArray("OK\r\n") << 3600;
    QTest::newRow("OK in capitals leaves values alone")
        << Kind::UpperCaseOk << QByteArray() << false << QByteArray("Gs") << QByteArray("600\r\n") << 600;
    QTest::newRow("garbage instead of a number")
        << Kind::Garbage << QByteArray() << false << QByteArray("Gs") << QByteArray("#?x!\r\n") << 600;
    // The same setter under two filters: with "Ss" it fails, with "Sd" it is not affected.
    QTest::newRow("chosen command fails")
        << Kind::Fail << QByteArray("Ss") << false << set << QByteArray("err\r\n") << 600;
    QTest::newRow("others pass while one command fails")
        << Kind::Fail << QByteArray("Sd") << false << set << QByteArray("ok\r\n") << 3600;
    QTest::newRow("LF line ends") << Kind::None << QByteArray() << true << QByteArray("Gs") << QByteArray("600\n")
                                  << 600;
}

void TestLoggerSimulator::faults()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, onlyCommand);
    QFETCH(bool, lfOnly);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    QFETCH(int, samplingAfter);

    SimulatorFaults& faults = simulator->lFaults();
    faults.kind = kind;
    faults.onlyCommand = onlyCommand;
    faults.lfOnly = lfOnly;
    if (answer.isEmpty()) {
        expectSilence(command);
    } else {
        QCOMPARE(exchange(command), answer);
    }
    // Read from the model and not through "Gs", whose answer the fault could change too.
    QCOMPARE(simulator->lModel().samplingTime, samplingAfter);
}

// before is the complete answer to the query, which must be the same after the setter as a fresh
// logger gives.
void TestLoggerSimulator::setterKeepsItsOldValue_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("sampling time") << QByteArray("Ss00001200") << QByteArray("Gs") << QByteArray("600\r\n");
    QTest::newRow("text slot") << QByteArray("S1Clinic 7") << QByteArray("G1") << QByteArray("\r\n");
    QTest::newRow("policies") << QByteArray("So000001") << QByteArray("Go") << QByteArray("259\r\n");
}

// The setter says "ok", the logger holds what it held: only reading it back tells.
void TestLoggerSimulator::setterKeepsItsOldValue()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, before);
    // Setters are named by their first two bytes. "Sd" is listed as well but not sent, so the list
    // may hold more than the one in use.
    simulator->lFaults().keptSetters = { command.left(2), "Sd" };
    QCOMPARE(exchange(command), QByteArray("ok\r\n"));
    client->received.clear();
    QCOMPARE(exchange(query), before);
    // Queries and other setters are untouched.
    client->received.clear();
    QCOMPARE(exchange("Sl1"), QByteArray("ok\r\n"));
    QVERIFY(simulator->lModel().buttonLock);
}

// A firmware busy with one command does not answer the next one first: the
// late answer comes at its time and the next follows it.
void TestLoggerSimulator::lateAnswerHoldsBackTheNextOne()
{
    simulator->lFaults().kind = Kind::Late;
    simulator->lFaults().onlyCommand = "Gs";
    simulator->lFaults().lateByMs = 400;
    // Started before the command goes out, so the time measured cannot be shorter than the delay.
    QElapsedTimer timer;
    timer.start();
    client->send("Gs");
    // "x" must arrive while "Gs" is still waiting for its answer, so the test first makes sure
    // that "Gs" was received.
    QTRY_COMPARE_WITH_TIMEOUT(simulator->lCommandLog().size(), 1, kTimeoutMs);
    // Not sent through send(), which would clear the answer to "Gs" if it had already come.
    client->port.write("x");
    QTRY_COMPARE_WITH_TIMEOUT(client->received, QByteArray("600\r\n2\r\n"), kTimeoutMs);
    QVERIFY2(timer.elapsed() >= 400, qPrintable(QString::number(timer.elapsed())));
}

void TestLoggerSimulator::splitAnswerArrivesInTwoChunks()
{
    simulator->lFaults().kind = Kind::Split;
    // Long enough for the client to read the first half before the second is written. Without the
    // gap both could arrive in one readyRead.
    simulator->lFaults().splitGapMs = 300;
    QSignalSpy sent(simulator.get(), &LoggerSimulator::sReplySent);
    client->send("e");
    QTRY_COMPARE_WITH_TIMEOUT(client->received, QByteArray("VM2026000123\r\n"), kTimeoutMs);
    QCOMPARE(sent.count(), 2);
    // The answer has 14 bytes with its line end and is cut in the middle, seven and seven. The
    // line end is in the second piece, so a reader must not take the first for a whole answer.
    QCOMPARE(client->chunks, (ByteList { "VM20260", "00123\r\n" }));
}

void TestLoggerSimulator::vanishesAfterAnsweringTheChosenCount()
{
    // Answered commands are counted: "i" is the first and "e" the second, after which the line
    // goes.
    simulator->lFaults().vanishAfterCommands = 2;
    QSignalSpy vanished(simulator.get(), &LoggerSimulator::sVanished);
    QSignalSpy errors(&client->port, &QSerialPort::errorOccurred);
    QCOMPARE(exchange("i"), QByteArray("Velmora USB,1.2.0,B\r\n"));
    QCOMPARE(vanished.count(), 0);
    // The second answer still reaches the client before the line goes.
    QCOMPARE(exchange("e"), QByteArray("VM2026000123\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(vanished.count(), 1, kTimeoutMs);
    QVERIFY(simulator->lIsVanished());
    // The client learns of the loss through its port's error, which comes in a later turn of the
    // event loop and so has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), kTimeoutMs);
    const auto error = errors.first().first().value<QSerialPort::SerialPortError>();
    QVERIFY2(
        error == QSerialPort::ReadError || error == QSerialPort::ResourceError, qPrintable(QString::number(error)));
}

void TestLoggerSimulator::vanishHangsUpAnOpenClient()
{
    QCOMPARE(exchange("i"), QByteArray("Velmora USB,1.2.0,B\r\n"));
    // Attached after a complete exchange, so an error it records comes from the vanishing.
    QSignalSpy errors(&client->port, &QSerialPort::errorOccurred);
    simulator->lVanish();
    QVERIFY(simulator->lIsVanished());
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), kTimeoutMs);
    client->port.close();

    // Gone for good, like an unplugged device: the port cannot be opened again.
    const QString path = simulator->lSlavePath();
    // The path still names the old terminal, but its file is gone, which is what makes a second
    // open fail.
    QVERIFY(!QFile::exists(path));
    Client another(path);
    QVERIFY(!another.open());

    // Plugged in again: a new pty in front of the same model.
    simulator->lModel().state = SimulatedLogger::kStateFinished;
    QVERIFY(simulator->lOpen());
    QVERIFY(!simulator->lIsVanished());
    client = std::make_unique<Client>(simulator->lSlavePath());
    QVERIFY2(client->open(), qPrintable(client->port.errorString()));
    QCOMPARE(exchange("x"), QByteArray("16\r\n"));
}

// A client that closes its port is not an unplugged logger: the simulator must stay on the same
// path and serve the next one.
void TestLoggerSimulator::clientCanCloseAndReopen()
{
    QCOMPARE(exchange("Gd"), QByteArray("600\r\n"));
    client->port.close();
    // Gives the simulator time to notice the closed line before it is opened again.
    QTest::qWait(20);
    QVERIFY2(client->open(), qPrintable(client->port.errorString()));
    QCOMPARE(exchange("Gd"), QByteArray("600\r\n"));
    // The old client has to be gone before the new one opens, because QSerialPort takes the port
    // for itself alone.
    client.reset();

    // Another client after the first has gone: the exclusive lock is released.
    client = std::make_unique<Client>(simulator->lSlavePath());
    QVERIFY2(client->open(), qPrintable(client->port.errorString()));
    QCOMPARE(exchange("i"), QByteArray("Velmora USB,1.2.0,B\r\n"));
    // The log belongs to the simulator, so it runs on across clients.
    QCOMPARE(simulator->lCommandLog(), (ByteList { "Gd", "Gd", "i" }));
    QVERIFY(!simulator->lIsVanished());
}

void TestLoggerSimulator::babblesOnceItHasAnsweredTheChosenCount()
{
    SimulatorFaults& faults = simulator->lFaults();
    faults.babbleAfterCommands = 2;
    faults.babble = "~babble~";
    QCOMPARE(exchange("Gs"), QByteArray("600\r\n"));
    QTest::qWait(kSilenceMs);
    // One answer is below the count of two, so the line must stay quiet for the whole wait.
    QCOMPARE(client->received, QByteArray("600\r\n"));

    // The second answer goes out whole, then the babble follows and keeps coming.
    client->send("Gd");
    // The answer has 6 bytes and each babble 8, so more than 400 bytes takes about fifty repeats:
    // a stream, not a single burst.
    QTRY_VERIFY_WITH_TIMEOUT(client->received.size() > 400, kTimeoutMs);
    QVERIFY(client->received.startsWith("600\r\n~babble~~babble~"));
    client->received.clear();
    // Cleared first, so these 400 bytes are new and show that the babble has not stopped.
    QTRY_VERIFY_WITH_TIMEOUT(client->received.size() > 400, kTimeoutMs);
    QVERIFY(client->received.contains("~babble~~babble~"));

    // Commands are still answered, in between.
    client->port.write("x");
    // The "~" on both sides shows that the answer falls between two babbles and does not cut one
    // apart.
    QTRY_VERIFY_WITH_TIMEOUT(client->received.contains("~2\r\n~"), kTimeoutMs);
    QCOMPARE(simulator->lCommandLog(), (ByteList { "Gs", "Gd", "x" }));

    // Plugged in again, it counts afresh: the first answer comes alone.
    simulator->lVanish();
    client->port.close();
    // The faults stay set, but the count of answered commands starts again at zero.
    QVERIFY(simulator->lOpen());
    client = std::make_unique<Client>(simulator->lSlavePath());
    QVERIFY2(client->open(), qPrintable(client->port.errorString()));
    QCOMPARE(exchange("x"), QByteArray("2\r\n"));
    QTest::qWait(kSilenceMs);
    QCOMPARE(client->received, QByteArray("2\r\n"));
}

// Pulled out while a command waits for its answer, put back a moment later:
// the client's port hangs up, the port is not listed while the logger is out,
// and the same logger answers on the new one.
void TestLoggerSimulator::unpluggedMidCommandAndPluggedInAgain()
{
    simulator->lFaults().replugAfterMs = 300;
    // The signal comes before the answer, so vanishing here leaves "e" received but unanswered.
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, simulator.get(), [this](const QByteArray& command) {
        if (command == "e")
            simulator->lVanish();
    });
    QSignalSpy replugged(simulator.get(), &LoggerSimulator::sReplugged);
    QSignalSpy errors(&client->port, &QSerialPort::errorOccurred);
    QCOMPARE(simulator->lListedPorts().size(), 1);

    client->send("e");
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), kTimeoutMs);
    client->port.close();
    QVERIFY(simulator->lIsVanished());
    // While out, the logger is missing from the port list too, so a client that looks for it there
    // finds nothing.
    QVERIFY(simulator->lListedPorts().isEmpty());
    QCOMPARE(client->received, QByteArray());

    QTRY_COMPARE_WITH_TIMEOUT(replugged.count(), 1, kTimeoutMs);
    QVERIFY(!simulator->lIsVanished());
    const SerialPortDescriptorList listed = simulator->lListedPorts();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().portName, simulator->lSlavePath());
    // The signal carries the new path, which the client needs because the old one is no longer
    // valid.
    QCOMPARE(replugged.first().first().toString(), simulator->lSlavePath());
    client = std::make_unique<Client>(simulator->lSlavePath());
    QVERIFY2(client->open(), qPrintable(client->port.errorString()));
    // Removes the handler connected above. With it in place, the next "e" would pull the logger
    // out again instead of being answered.
    simulator->disconnect(simulator.get());
    QCOMPARE(exchange("e"), QByteArray("VM2026000123\r\n"));
    // A logger that is plugged in stays as it is.
    QVERIFY(simulator->lReplug());
    QCOMPARE(replugged.count(), 1);
}

// Neither side needs a GUI, so the tests run on a plain core application. The .moc include serves
// both Q_OBJECT classes defined in this .cpp file.
QTEST_GUILESS_MAIN(TestLoggerSimulator)
#include "tst_loggersimulator.moc"

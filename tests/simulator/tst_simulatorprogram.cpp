// velmora-logger-sim as the program it is: several loggers at once, each on a
// pty of its own with its own serial number and faults, reached by a real
// QSerialPort.
#include <QProcess>
#include <QSerialPort>
#include <QtTest>

namespace {
constexpr int TimeoutMs = 5000;

// One command over the port, its answer line back.
QByteArray exchange(QSerialPort& port, const QByteArray& command)
{
    port.write(command);
    QByteArray received;
    // Silence is an answer too: the caller compares what came.
    [[maybe_unused]] const bool complete = QTest::qWaitFor(
        [&] {
            received += port.readAll();
            return received.endsWith('\n');
        },
        TimeoutMs);
    return received;
}
}

class TestSimulatorProgram : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void runsSeveralLoggersWithTheirOwnFaults();
    void refusesBadCounts_data();
    void refusesBadCounts();

private:
    QProcess program;
};

void TestSimulatorProgram::cleanup()
{
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        program.waitForFinished(TimeoutMs);
    }
}

void TestSimulatorProgram::runsSeveralLoggersWithTheirOwnFaults()
{
    program.start(QStringLiteral(VELMORA_SIM),
        { "--count", "3", "--serial", "VM2026000099", "--keep-old-on", "2:Ss", "--vanish-after-on", "3:1" });
    QVERIFY(program.waitForStarted(TimeoutMs));
    QStringList paths;
    while (paths.size() < 3 && program.waitForReadyRead(TimeoutMs)) {
        while (paths.size() < 3 && program.canReadLine())
            paths.append(QString::fromLocal8Bit(program.readLine()).trimmed());
    }
    QCOMPARE(paths.size(), 3);
    QCOMPARE(QSet<QString>(paths.cbegin(), paths.cend()).size(), 3);

    const QList<QByteArray> serials { "VM2026000099\r\n", "VM2026000100\r\n", "VM2026000101\r\n" };
    for (int i = 0; i < 2; ++i) {
        QSerialPort port(paths.at(i));
        port.setBaudRate(QSerialPort::Baud115200);
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(paths.at(i)));
        QCOMPARE(exchange(port, "e"), serials.at(i));
        // The second keeps its old sampling time, the first takes the new one.
        QCOMPARE(exchange(port, "Ss00001200"), QByteArray("ok\r\n"));
        QCOMPARE(exchange(port, "Gs"), i == 1 ? QByteArray("600\r\n") : QByteArray("1200\r\n"));
    }
    // The third answers once, then is gone.
    QSerialPort third(paths.at(2));
    third.setBaudRate(QSerialPort::Baud115200);
    QVERIFY(third.open(QIODevice::ReadWrite));
    QCOMPARE(exchange(third, "e"), serials.at(2));
    QVERIFY(exchange(third, "e").isEmpty());
}

void TestSimulatorProgram::refusesBadCounts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    QTest::newRow("no loggers") << QStringList { "--count", "0" } << "--count 0";
    QTest::newRow("not a number") << QStringList { "--count", "many" } << "--count many";
    QTest::newRow("logger number missing") << QStringList { "--count", "2", "--keep-old-on", "St" } << "N:VALUE";
    QTest::newRow("negative vanish count") << QStringList { "--vanish-after-on", "1:-4" } << "count from 0";
}

void TestSimulatorProgram::refusesBadCounts()
{
    QFETCH(QStringList, arguments);
    program.start(QStringLiteral(VELMORA_SIM), arguments);
    QVERIFY(program.waitForFinished(TimeoutMs));
    QCOMPARE(program.exitCode(), 2);
    QFETCH(QString, said);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(said), qPrintable(error));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestSimulatorProgram)
#include "tst_simulatorprogram.moc"

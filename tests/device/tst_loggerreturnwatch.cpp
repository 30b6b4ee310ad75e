/*
 * Runs LoggerReturnWatch against a simulated logger reached through a VelmoraInterface, from the
 * loss of the connection to the verdict on what came back. A test begins connected, pulls the
 * logger out with unplug(), starts the watch with a serial number and plugs the logger in again.
 * The results are read from the sLoggerFound signal, from the state of link and watch, and from
 * the simulator's command log, which tells what was asked on the wire. Polling runs from the event
 * loop, so the tests wait with qWait() and the QTRY macros, except where lLookNow() returns its
 * verdict directly.
 */
#include "LoggerSimulator.h"
#include "TestReplyWindow.h"
#include "device/LoggerReturnWatch.h"
#include "device/VelmoraInterface.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Found = LoggerReturnWatch::Found;

namespace {
// A few polls, on a loaded machine.
constexpr int FoundWithinMs = 5000;
}

// Watching for a logger that was pulled out, against the simulator: the
// port list is polled through the link's port lister, and a logger that
// comes back is connected and told apart from another one by its serial.
class TestLoggerReturnWatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one, so no row meets the state left by the one before.
    void init();
    void cleanup();

    void loggerPluggedInAgain_data();
    void loggerPluggedInAgain();
    void nothingIsTriedWhileNotReady();
    void silentPortIsNotTriedEverySecond();
    void lookNowWithNothingAttached();

private:
    void unplug();

    // Declared in order of dependence: the watch is built on the link, and the link's port lister
    // reads the simulator.
    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<VelmoraInterface> link;
    std::unique_ptr<LoggerReturnWatch> watch;
};

void TestLoggerReturnWatch::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    link = std::make_unique<VelmoraInterface>();
    link->lSetReplyWindowForTests(TestReplyWindow::Ms);
    // The lambda looks the simulator up when it is called, so the link must not list ports once
    // the simulator is gone.
    link->lSetPortLister([this] { return simulator->lListedPorts(); });
    watch = std::make_unique<LoggerReturnWatch>(*link);
    QVERIFY(link->lAutoConnect());
}

void TestLoggerReturnWatch::cleanup()
{
    // Users go before what they use: the watch, then the link, then the simulator.
    watch.reset();
    link.reset();
    simulator.reset();
}

void TestLoggerReturnWatch::unplug()
{
    // The spy has to exist before the port vanishes, or the signal could come too early to be
    // counted.
    QSignalSpy lost(link.get(), &VelmoraInterface::sConnectionLost);
    simulator->lVanish();
    QTRY_COMPARE(lost.count(), 1);
}

void TestLoggerReturnWatch::loggerPluggedInAgain_data()
{
    QTest::addColumn<QString>("watchedSerial");
    QTest::addColumn<QString>("pluggedSerial");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<Found>("found");
    QTest::addColumn<QList<QByteArray>>("commands");

    // "#" is the lock query and "e" asks for the serial number, which decides between SameLogger
    // and OtherLogger. The rows below drop "#" for firmware without a lock and "e" for a logger
    // that is locked.
    const QList<QByteArray> asked { "i", "i", "#", "e" };
    QTest::newRow("the same logger") << "VM2026000123"
                                     << "VM2026000123"
                                     << "1.2.0" << false << Found::SameLogger << asked;
    QTest::newRow("another logger") << "VM2026000123"
                                    << "VM2026000999"
                                    << "1.2.0" << false << Found::OtherLogger << asked;
    QTest::newRow("no logger named: any is another") << ""
                                                     << "VM2026000123"
                                                     << "1.2.0" << false << Found::OtherLogger << asked;
    QTest::newRow("older firmware has no lock")
        << "VM2026000123"
        << "VM2026000123"
        << "1.1.5" << false << Found::SameLogger << QList<QByteArray> { "i", "i", "e" };
    // It tells nothing but its unlock, its serial number neither.
    QTest::newRow("back locked") << "VM2026000123"
                                 << "VM2026000123"
                                 << "1.2.0" << true << Found::LockedLogger << QList<QByteArray> { "i", "i", "#" };
}

void TestLoggerReturnWatch::loggerPluggedInAgain()
{
    QFETCH(QString, watchedSerial);
    QFETCH(QString, pluggedSerial);
    QFETCH(Found, found);
    QFETCH(QString, firmware);
    QFETCH(bool, locked);
    unplug();
    QSignalSpy foundSpy(watch.get(), &LoggerReturnWatch::sLoggerFound);
    watch->lStart(watchedSerial);

    // Polls while nothing is listed cost no exchange.
    QTest::qWait(int(LoggerReturnWatch::PollIntervalMs * 1.5));
    QVERIFY(foundSpy.isEmpty());
    QVERIFY(watch->lIsWatching());

    simulator->lModel().serialNumber = pluggedSerial;
    simulator->lModel().firmwareVersion = firmware;
    simulator->lModel().password = QStringLiteral("s3cret");
    simulator->lModel().locked = locked;
    // Drops what the connect in init() asked, so the log compared below starts at the replug.
    simulator->lClearCommandLog();
    QVERIFY(simulator->lReplug());
    QTRY_COMPARE_WITH_TIMEOUT(foundSpy.count(), 1, FoundWithinMs);
    QCOMPARE(foundSpy.first().first().value<Found>(), found);
    QVERIFY(!watch->lIsWatching());
    QVERIFY(link->lIsConnected());
    QTEST(simulator->lCommandLog(), "commands");
    // A locked logger was never asked "e", so the link has no serial number to compare.
    if (!locked)
        QCOMPARE(link->lSerialNumber(), pluggedSerial);
}

void TestLoggerReturnWatch::nothingIsTriedWhileNotReady()
{
    unplug();
    bool ready = false;
    // Captured by reference: setting ready further down releases the running watch, without a
    // second lStart().
    watch->lSetReadyCheck([&] { return ready; });
    QSignalSpy foundSpy(watch.get(), &LoggerReturnWatch::sLoggerFound);
    watch->lStart(QStringLiteral("VM2026000123"));
    QVERIFY(simulator->lReplug());
    simulator->lClearCommandLog();

    // The logger is listed for two and a half intervals, yet not even an "i" may go out.
    QTest::qWait(int(LoggerReturnWatch::PollIntervalMs * 2.5));
    QVERIFY(foundSpy.isEmpty());
    QVERIFY(simulator->lCommandLog().isEmpty());
    ready = true;
    QTRY_COMPARE_WITH_TIMEOUT(foundSpy.count(), 1, FoundWithinMs);
    QCOMPARE(foundSpy.first().first().value<Found>(), Found::SameLogger);
}

// A port that looks like a logger and does not answer is tried once, then
// left alone until the list changes or a few polls have passed.
void TestLoggerReturnWatch::silentPortIsNotTriedEverySecond()
{
    unplug();
    simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
    QVERIFY(simulator->lReplug());
    simulator->lClearCommandLog();
    QSignalSpy foundSpy(watch.get(), &LoggerReturnWatch::sLoggerFound);
    watch->lStart(QStringLiteral("VM2026000123"));

    QTest::qWait(int(LoggerReturnWatch::PollIntervalMs * 3.5));
    // Of the polls in three and a half intervals, one tried the port: a single "i" is in the log.
    QCOMPARE(simulator->lCommandLog(), QList<QByteArray>({ "i" }));
    QVERIFY(foundSpy.isEmpty());
    QVERIFY(!link->lIsConnected());
    QVERIFY(watch->lIsWatching());

    // It answers after all: the next try finds it.
    simulator->lFaults().kind = SimulatorFaults::Kind::None;
    // RetryPolls intervals are enough from here, since part of the pause after the silent try is
    // already over.
    QTRY_COMPARE_WITH_TIMEOUT(foundSpy.count(), 1, LoggerReturnWatch::PollIntervalMs * LoggerReturnWatch::RetryPolls);
}

void TestLoggerReturnWatch::lookNowWithNothingAttached()
{
    unplug();
    watch->lStart(QStringLiteral("VM2026000123"));
    // Looking in vain leaves the watch running; a look that finds the logger ends it, just as a
    // successful poll does.
    QCOMPARE(watch->lLookNow(), Found::Nothing);
    QVERIFY(!link->lIsConnected());
    QVERIFY(watch->lIsWatching());

    QVERIFY(simulator->lReplug());
    QCOMPARE(watch->lLookNow(), Found::SameLogger);
    QVERIFY(link->lIsConnected());
    QVERIFY(!watch->lIsWatching());
}

QTEST_GUILESS_MAIN(TestLoggerReturnWatch)
#include "tst_loggerreturnwatch.moc"

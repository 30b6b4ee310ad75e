/*
 * Drives the device link through a pseudo-terminal against a simulated logger and checks both
 * ends: what the link returns and records, and which bytes the logger received. Each test starts
 * with a new simulator and a new, unconnected link; most then connect, which clears the command
 * log, and set the simulator's model or faults. Tests of the waiting itself use the link's normal
 * windows, because their delays are chosen around them, while the parsing and setter tables use a
 * short one. Captured log messages serve as evidence where the link reports a condition only
 * there.
 */
#include "LogCapture.h"
#include "LoggerSimulator.h"
#include "ResidentMemory.h"
#include "TestReplyWindow.h"
#include "device/VelmoraInterface.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>

using Operation = std::function<bool(VelmoraInterface&)>;
// Test columns travel through Qt's metatype system, so both types have to be declared before a
// table or QFETCH uses them.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(SimulatorFaults::Kind)

namespace {
// Far above what the link itself needs, far below what a babbling logger
// would pile up in a second without a bound.
constexpr qint64 FlatMemoryKib = 8 * 1024;
// Spells the cap out as a number, so it has to change together with
// VelmoraInterface::MaxReplyBytes.
const QString CapWarning = QStringLiteral("Velmora: reply longer than 4096 bytes, the rest dropped");
}

// The real device link, over a real pseudo-terminal opened by the real
// QSerialPort, against the simulated logger.
class TestVelmoraInterface : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each row of a table, not just around each function, so
    // no fault, log or record carries over from one row to the next.
    void init();
    void cleanup();

    // Transport
    void replyCapture_data();
    void replyCapture();
    void silentDeviceFailsAfterExactlyOneWindow_data();
    void silentDeviceFailsAfterExactlyOneWindow();
    void lateReplyBecomesFrontOfNextReply();
    void lineWaitingBeforeACommandIsNoReply();
    void babblingLoggerIsHeldToTheCap();
    void commandInsideAnotherWindowLeavesItWaiting();
    void closedPortFailsWithoutWaiting();
    void vanishedDeviceWarnsOnceAndFailsFast();
    void eventsKeepFlowingDuringTheWait();
    void replyHeldUpByALongEventStillCounts();

    // Discovery and identification
    void descriptorMatching_data();
    void descriptorMatching();
    void autoConnectTriesOnlyTheFirstMatch();
    void autoConnectWithoutPorts();
    void autoConnectFindsTheLogger();
    void connectFailures_data();
    void connectFailures();
    void connectOnOpenPortDoesNoExchange();

    // Queries
    void queryParsing_data();
    void queryParsing();
    void garbageNeverReachesTheRecord();
    void textFieldIndexOutOfRangeSendsNothing();
    void firmwareThreshold_data();
    void firmwareThreshold();
    void clockPlausibility_data();
    void clockPlausibility();

    // Setters
    void setterBytes_data();
    void setterBytes();
    void settersNeedExactlyLowercaseOk_data();
    void settersNeedExactlyLowercaseOk();
    void startWaitsFourWindows();
    void unlock_data();
    void unlock();
    void passwordIsNeverLogged();

private:
    void connectLink();
    // For the cases about what goes out and how replies are read, not about
    // the window's length: the tests' short window.
    void connectLinkWithShortWindow();
    qint64 timedCommand(const QString& command, bool* result);
    // The command failed and returned without waiting: an event due before it
    // went out was not handled, as it would have been in any reply window.
    bool failsWithoutWaiting(const QString& command);

    // Declared before the link so that the link is destroyed first, in the same order as cleanup
    // uses.
    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<VelmoraInterface> link;
};

void TestVelmoraInterface::init()
{
    simulator = std::make_unique<LoggerSimulator>();
    QVERIFY2(simulator->lOpen(), qPrintable(simulator->lErrorString()));
    link = std::make_unique<VelmoraInterface>();
}

void TestVelmoraInterface::cleanup()
{
    // The link goes first, while the logger's end of the line still exists. The other way round it
    // could still meet a vanished logger while being taken down.
    link.reset();
    simulator.reset();
}

void TestVelmoraInterface::connectLink()
{
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    // Checked besides the return value because lConnect also returns true for a port that is
    // already open but not identified, see connectOnOpenPortDoesNoExchange.
    QVERIFY(link->lIsConnected());
    // Connecting sends "i". Clearing the log here lets each test compare the log with its own
    // commands only.
    simulator->lClearCommandLog();
}

void TestVelmoraInterface::connectLinkWithShortWindow()
{
    // Set before connecting, so the identification already uses the short window too.
    link->lSetReplyWindowForTests(TestReplyWindow::Ms);
    connectLink();
}

// Returns the wall time in milliseconds and hands the command's own result back through the
// pointer, which must not be null.
qint64 TestVelmoraInterface::timedCommand(const QString& command, bool* result)
{
    QElapsedTimer timer;
    timer.start();
    *result = link->lSendCommand(command);
    return timer.elapsed();
}

// Detects waiting without a clock, so the check does not depend on how fast the machine is: a
// window handles events, and the event posted here would then have set the flag.
bool TestVelmoraInterface::failsWithoutWaiting(const QString& command)
{
    // The call is dropped with its receiver if it never ran.
    QObject due;
    bool handled = false;
    // Queued although the receiver lives in this thread: the call then runs only if an event loop
    // turns inside lSendCommand.
    QMetaObject::invokeMethod(
        &due, [&handled] { handled = true; }, Qt::QueuedConnection);
    const bool result = link->lSendCommand(command);
    return !result && !handled;
}

void TestVelmoraInterface::replyCapture_data()
{
    QTest::addColumn<QByteArray>("raw");
    // Tells a reply with no text from no reply at all, a difference the buffer alone cannot show.
    QTest::addColumn<bool>("received");
    QTest::addColumn<QString>("buffer");

    QTest::newRow("digits with CR LF") << QByteArray("3600\r\n") << true << "3600";
    QTest::newRow("digits with LF") << QByteArray("3600\n") << true << "3600";
    // Without a line end the bytes still count once the window is over, so a reply does not need a
    // terminator.
    QTest::newRow("no line end") << QByteArray("3600") << true << "3600";
    // Nothing marks the seam between two lines. This is also why a late reply can merge with the
    // next one, as lateReplyBecomesFrontOfNextReply shows.
    QTest::newRow("two lines joined without separator") << QByteArray("ok\r\nmore\r\n") << true << "okmore";
    QTest::newRow("blanks trimmed at line ends only") << QByteArray("  a b  \r\n") << true << "a b";
    // The literal is split because "\034" would be read as one octal escape. The length 7 counts
    // 12, the NUL, 34, CR and LF; without it the array would end at the NUL and the row would test
    // nothing.
    QTest::newRow("text after NUL dropped") << QByteArray("12\0"
                                                          "34\r\n",
        7) << true << "12";
    // The buffer ends up empty, as with a silent logger, yet the command succeeds. Queries have to
    // decide for themselves whether an empty line is an answer.
    QTest::newRow("one empty line still counts") << QByteArray("\r\n") << true << "";
    QTest::newRow("UTF-8 decoded") << QByteArray("Z\xc3\xbcrich\r\n") << true << QString::fromUtf8("Z\xc3\xbcrich");
    const int cap = VelmoraInterface::MaxReplyBytes;
    // Sends the cap plus 1000 letters in one line; exactly the cap's worth must stay.
    QTest::newRow("one line beyond the cap is cut at it") << QByteArray(cap + 1000, 'a') + "\r\n"
                                                          << true << QString(cap, QLatin1Char('a'));
    // Ten bytes a line, line ends included: 409 whole lines, then six bytes of the next.
    QTest::newRow("many lines: the cap counts the bytes as they came")
        << QByteArray("12345678\r\n").repeated(500) << true
        << QStringLiteral("12345678").repeated(409) + QStringLiteral("123456");
}

void TestVelmoraInterface::replyCapture()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, received);
    QFETCH(QString, buffer);
    connectLink();
    // Takes the place of the model's answer to this one command. It is set after connecting, so
    // the identification is not touched.
    simulator->lFaults().rawReplies.insert("Gs", raw);

    // The result says only that something was received, not that it made sense.
    QCOMPARE(link->lSendCommand(QStringLiteral("Gs")), received);
    QCOMPARE(link->lReplyBuffer(), buffer);
    QCOMPARE(simulator->lCommandLog(), QList<QByteArray>({ "Gs" }));
}

void TestVelmoraInterface::silentDeviceFailsAfterExactlyOneWindow_data()
{
    QTest::addColumn<QList<int>>("testWindows"); // set in this order, before the mode
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("window");
    QTest::newRow("fast") << QList<int>() << true << 75;
    QTest::newRow("slow") << QList<int>() << false << 150;
    QTest::newRow("the tests' window") << QList<int> { 25 } << true << 25;
    QTest::newRow("the tests' window in slow mode") << QList<int> { 25 } << false << 25;
    // A test window of 0 means none: the mode's own window, here 150 ms, applies again.
    QTest::newRow("the tests' window taken back") << QList<int> { 25, 0 } << false << 150;
}

void TestVelmoraInterface::silentDeviceFailsAfterExactlyOneWindow()
{
    QFETCH(QList<int>, testWindows);
    QFETCH(bool, fast);
    QFETCH(int, window);
    connectLink();
    // Set before the mode on purpose: switching the mode afterwards must not displace a test
    // window that is in force.
    for (const int testWindow : testWindows)
        link->lSetReplyWindowForTests(testWindow);
    link->lSetFastMode(fast);
    QCOMPARE(link->lReplyWindow(), window);
    // Silenced only now, since a logger silent from the start could not be connected.
    simulator->lFaults().kind = SimulatorFaults::Kind::Silent;

    // Starts as true, so that the false checked below must come from the command.
    bool result = true;
    const qint64 elapsed = timedCommand(QStringLiteral("Gs"), &result);
    QVERIFY(!result);
    QVERIFY(link->lReplyBuffer().isEmpty());
    // Never shorter. That it is no longer than one window is the benchmark's
    // exchange_ratio_fast and exchange_ratio_slow, the wall time of an exchange over its window.
    QVERIFY2(elapsed >= window, qPrintable(QString::number(elapsed)));
}

// Covers a consequence of replies carrying no mark of the command they belong to: whatever arrives
// during a window is counted to that window's command.
void TestVelmoraInterface::lateReplyBecomesFrontOfNextReply()
{
    connectLink();
    simulator->lModel().samplingTime = 3600;
    simulator->lModel().serialNumber = QStringLiteral("SN42");
    simulator->lFaults().kind = SimulatorFaults::Kind::Late;
    simulator->lFaults().onlyCommand = "Gs";
    // The default window is 75 ms, so the reply comes about 25 ms into the window of the next
    // command. A much longer delay or another window length would miss that target.
    simulator->lFaults().lateByMs = 100;

    int seconds = -1;
    QVERIFY(!link->lGetSamplingTime(&seconds));
    // A failed query leaves the caller's variable as it was.
    QCOMPARE(seconds, -1);
    // The late "3600" lands in the window of the next command.
    QString serial;
    QVERIFY(link->lGetSerialNumber(&serial));
    // The old reply stands in front and the two are joined without a separator. The serial number
    // query takes the whole text, so it succeeds with a wrong value.
    QCOMPARE(serial, QStringLiteral("3600SN42"));
}

// A late line that came in while this thread did something else between two
// commands (so no event loop saw it) is not taken as the next command's reply.
void TestVelmoraInterface::lineWaitingBeforeACommandIsNoReply()
{
    connectLink();
    simulator->lModel().samplingTime = 3600;
    simulator->lModel().serialNumber = QStringLiteral("SN42");
    simulator->lFaults().kind = SimulatorFaults::Kind::Late;
    simulator->lFaults().onlyCommand = "e";
    simulator->lFaults().lateByMs = 100;
    // The logger answers from a thread of its own, as a real one does while this one is busy.
    QThread loggerThread;
    loggerThread.start();
    // An object can only be pushed to another thread from the one it lives in, so this call
    // belongs here and the way back below has to run over there.
    simulator->moveToThread(&loggerThread);
    // Counted up in the logger's thread and read in this one, hence atomic.
    std::atomic<int> replies { 0 };
    // The direct connection runs the counter in the logger's thread. A queued one would need this
    // thread's event loop, which stands still during the busy stretch, and the count would stay at
    // 0.
    connect(
        simulator.get(), &LoggerSimulator::sReplySent, this, [&replies] { ++replies; }, Qt::DirectConnection);

    QString serial;
    QVERIFY(!link->lGetSerialNumber(&serial));
    // Makes sure the reply really is late: the window has ended and nothing has been sent yet.
    QCOMPARE(replies.load(), 0);
    // Busy, without an event loop: the serial number arrives unseen.
    QElapsedTimer busy;
    busy.start();
    // Sleeps instead of using qWait, which would run the event loop and let the link see the
    // bytes. The two seconds only keep a failure from hanging the test.
    while (replies.load() == 0 && busy.elapsed() < 2000)
        QThread::msleep(5);
    QCOMPARE(replies.load(), 1);
    // Leaves the bytes time to cross the pseudo-terminal, so that they are waiting at the port
    // when the next command goes out.
    QThread::msleep(20);
    int seconds = -1;
    // Kept in a variable instead of checked at once: a failing check leaves the function, and the
    // simulator must first come back and its thread end.
    const bool answered = link->lGetSamplingTime(&seconds);

    QThread* here = QThread::currentThread();
    // Runs the move in the simulator's current thread and blocks until it is done. The thread must
    // still be running its event loop for this, so quit comes after.
    QMetaObject::invokeMethod(
        simulator.get(), [this, here] { simulator->moveToThread(here); }, Qt::BlockingQueuedConnection);
    loggerThread.quit();
    loggerThread.wait();
    QVERIFY(answered);
    QCOMPARE(seconds, 3600);
    // The waiting "SN42" was thrown away before sending. Had it been kept, the buffer would read
    // "SN423600".
    QCOMPARE(link->lReplyBuffer(), QStringLiteral("3600"));
}

// A logger that never stops talking: each window takes at most the cap and
// says so once, and between windows nothing is kept.
void TestVelmoraInterface::babblingLoggerIsHeldToTheCap()
{
    connectLink();
    // The connect's "i" was the first command: the babble follows the answer to the next.
    simulator->lFaults().babbleAfterCommands = 2;
    const int cap = VelmoraInterface::MaxReplyBytes;
    LogCapture log;

    QVERIFY(link->lSendCommand(QStringLiteral("Gs")));
    // "600" and its line end, then babble up to the cap.
    const QString first = QStringLiteral("600") + QString(cap - 5, QLatin1Char('z'));
    // The answer "600" with CR and LF takes 5 bytes of the cap, which leaves cap - 5 for the
    // babble. The line end is counted but not stored, so the buffer is two characters shorter than
    // the cap.
    QCOMPARE(link->lReplyBuffer(), first);
    QCOMPARE(log.count(QtWarningMsg, CapWarning), 1);

    // The peak is reset after the first window, so only what piles up between commands is
    // measured.
    ResidentMemory::lResetPeak();
    // Runs the event loop for a second with no command waiting. The bytes keep arriving and have
    // to be read and dropped, not collected.
    QTest::qWait(1000);
    const qint64 growthKib = ResidentMemory::lPeakGrowthKib();
    QVERIFY2(growthKib < FlatMemoryKib, qPrintable(QString::number(growthKib)));
    QCOMPARE(link->lReplyBuffer(), first);
    // One message for the whole second; one for each arriving chunk would flood the log.
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("Velmora: bytes while no command waits, dropped")), 1);

    QVERIFY(link->lSendCommand(QStringLiteral("Gd")));
    QVERIFY(link->lReplyBuffer().size() <= cap);
    // The babble fills the front of this window, so the text is no usable answer to "Gd". What
    // matters is that it is bounded and that the second window warns anew.
    QVERIFY(link->lReplyBuffer().startsWith(QLatin1String("zzz")));
    QCOMPARE(log.count(QtWarningMsg, CapWarning), 2);
    simulator->lVanish();
}

// A timer or a network reply handled during a window may send a command of
// its own; the window it interrupted still takes what comes after.
void TestVelmoraInterface::commandInsideAnotherWindowLeavesItWaiting()
{
    connectLink();
    simulator->lFaults().kind = SimulatorFaults::Kind::Late;
    simulator->lFaults().onlyCommand = "Gs";
    // Longer than the inner command's 75 ms window and shorter than the outer one's 400 ms. That
    // order makes the inner command fail and the outer one succeed.
    simulator->lFaults().lateByMs = 200;
    bool innerResult = true;
    // Fires about 10 ms into the outer window, from within the event loop that lSendCommand runs
    // while waiting.
    QTimer::singleShot(10, [&] { innerResult = link->lSendCommand(QStringLiteral("x")); });

    QVERIFY(link->lSendCommand(QStringLiteral("Gs"), 400));
    // The late answer holds back the inner one, so both come after the inner window.
    QVERIFY(!innerResult);
    // "600" answers "Gs" and "2" answers "x". The inner window ends first and empty, and the outer
    // one then collects both replies.
    QCOMPARE(link->lReplyBuffer(), QStringLiteral("6002"));
}

void TestVelmoraInterface::closedPortFailsWithoutWaiting()
{
    connectLink();
    link->lDisconnect();
    QVERIFY(!link->lIsConnected());

    // No window is opened when there is no port to wait on; the event posted by the helper stays
    // unhandled.
    QVERIFY(failsWithoutWaiting(QStringLiteral("Gs")));
    QVERIFY(simulator->lCommandLog().isEmpty());
}

void TestVelmoraInterface::vanishedDeviceWarnsOnceAndFailsFast()
{
    connectLink();
    LogCapture log;
    QSignalSpy lost(link.get(), &VelmoraInterface::sConnectionLost);
    QVERIFY(!link->lHasHungUp());
    simulator->lVanish();

    // Noticed while idle, without a command: the port's own notification.
    QTRY_COMPARE(lost.count(), 1);
    QVERIFY(!link->lIsConnected());
    // lHasHungUp tells a lost logger from a port that is merely closed, for which lIsConnected
    // alone would be false as well.
    QVERIFY(link->lHasHungUp());
    // Let more of the hang-up come in; a port left open would report it over and over.
    QTest::qWait(300);
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("I/O error when reading")), 1);

    QVERIFY(failsWithoutWaiting(QStringLiteral("Gs")));
    // The failing command must neither touch the dead port again nor announce the loss a second
    // time.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("I/O error when reading")), 1);
    QCOMPARE(lost.count(), 1);

    // Plugged in again: a new connection starts afresh.
    QVERIFY(simulator->lReplug());
    // The path is asked for again after replugging, not kept from before, and the hang-up mark
    // must be gone once the connection stands.
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    QVERIFY(link->lIsConnected());
    QVERIFY(!link->lHasHungUp());
}

// Shows that waiting for a reply does not freeze the application: timers of the same thread keep
// firing while the command is under way.
void TestVelmoraInterface::eventsKeepFlowingDuringTheWait()
{
    connectLink();
    simulator->lFaults().kind = SimulatorFaults::Kind::Silent;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    bool result = true;
    timedCommand(QStringLiteral("Gs"), &result);
    // Fifteen 5 ms ticks fit in the window; a wait that blocked would see none.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

void TestVelmoraInterface::replyHeldUpByALongEventStillCounts()
{
    connectLink();
    simulator->lModel().samplingTime = 3600;
    // A slow event (a large repaint, say) keeps the loop busy from just after
    // the command until past the end of the window; the reply comes during it,
    // inside the window, and is still the reply.
    QTimer::singleShot(1, Qt::PreciseTimer, [] { QThread::msleep(120); });
    int seconds = 0;
    QVERIFY(link->lGetSamplingTime(&seconds));
    QCOMPARE(seconds, 3600);
}

// Any one of three signs is enough: the exact manufacturer, the exact description, or the vendor
// and product numbers together. The rows try each sign alone and then near misses.
void TestVelmoraInterface::descriptorMatching_data()
{
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("hasVendor");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<bool>("hasProduct");
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("matches");

    QTest::newRow("manufacturer only") << "Norvale"
                                       << "Something else" << false << 0 << false << 0 << true;
    QTest::newRow("description only") << ""
                                      << "Velmora USB" << false << 0 << false << 0 << true;
    QTest::newRow("identifiers only") << ""
                                      << "" << true << 0x03EB << true << 0x8015 << true;
    // The vendor number alone does not count; both numbers have to match.
    QTest::newRow("vendor with another product") << ""
                                                 << "" << true << 0x03EB << true << 0x8016 << false;
    // The right numbers are filled in but flagged as not reported, so they must be ignored.
    QTest::newRow("identifiers not reported") << ""
                                              << "" << false << 0x03EB << false << 0x8015 << false;
    QTest::newRow("product without vendor") << ""
                                            << "" << false << 0 << true << 0x8015 << false;
    QTest::newRow("manufacturer in other case") << "NORVALE"
                                                << "" << false << 0 << false << 0 << false;
    // The texts are compared as they come, without trimming and, as the row above shows, without
    // regard for other spellings in case.
    QTest::newRow("description with trailing blank") << ""
                                                     << "Velmora USB " << false << 0 << false << 0 << false;
    QTest::newRow("nothing") << ""
                             << "" << false << 0 << false << 0 << false;
}

void TestVelmoraInterface::descriptorMatching()
{
    QFETCH(QString, manufacturer);
    QFETCH(QString, description);
    QFETCH(bool, hasVendor);
    QFETCH(int, vendor);
    QFETCH(bool, hasProduct);
    QFETCH(int, product);
    QFETCH(bool, matches);

    SerialPortDescriptor port;
    port.portName = QStringLiteral("ttyACM0");
    port.manufacturer = manufacturer;
    port.description = description;
    port.hasVendorIdentifier = hasVendor;
    port.vendorIdentifier = quint16(vendor);
    port.hasProductIdentifier = hasProduct;
    port.productIdentifier = quint16(product);
    QCOMPARE(VelmoraInterface::lMatchesLogger(port), matches);
}

namespace {
// Carries all three signs at once, so tests of the port choice do not hang on a particular one.
SerialPortDescriptor loggerPort(const QString& name)
{
    SerialPortDescriptor port;
    port.portName = name;
    port.manufacturer = QStringLiteral("Norvale");
    port.description = QStringLiteral("Velmora USB");
    port.hasVendorIdentifier = port.hasProductIdentifier = true;
    port.vendorIdentifier = 0x03EB;
    port.productIdentifier = 0x8015;
    return port;
}

SerialPortDescriptor otherPort(const QString& name)
{
    SerialPortDescriptor port;
    port.portName = name;
    port.manufacturer = QStringLiteral("Other maker");
    port.description = QStringLiteral("USB modem");
    return port;
}
}

void TestVelmoraInterface::autoConnectTriesOnlyTheFirstMatch()
{
    const QString missing = QStringLiteral("/dev/velmora-test-no-such-port");
    // The first port leads to the simulator but does not look like a logger, the second looks like
    // one but does not exist, and the third would work. Only the second may be tried.
    link->lSetPortLister([&] {
        return SerialPortDescriptorList { otherPort(simulator->lSlavePath()), loggerPort(missing),
            loggerPort(simulator->lSlavePath()) };
    });
    // Matching ports keep the order of the lister, which decides what counts as the first match.
    QCOMPARE(link->lLoggerPortNames(), QStringList({ missing, simulator->lSlavePath() }));
    LogCapture log;
    QVERIFY(!link->lAutoConnect());
    QVERIFY(!link->lIsConnected());
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("Velmora: Unable to connect to port ") + missing), 1);
    // A failure on the first match ends the attempt; the working port behind it was not opened to
    // send anything.
    QVERIFY(simulator->lCommandLog().isEmpty());
}

void TestVelmoraInterface::autoConnectWithoutPorts()
{
    link->lSetPortLister([] { return SerialPortDescriptorList(); });
    LogCapture log;
    QVERIFY(!link->lAutoConnect());
    // With no ports at all the attempt ends without a word in the log.
    QVERIFY(log.entries().isEmpty());

    link->lSetPortLister([&] { return SerialPortDescriptorList { otherPort(simulator->lSlavePath()) }; });
    QVERIFY(!link->lAutoConnect());
    // With ports present but none matching, the attempt gets as far as the disconnect and its
    // message. No command goes out in either case.
    QVERIFY(log.contains(QStringLiteral("Disconnected from port ")));
    QVERIFY(simulator->lCommandLog().isEmpty());
}

void TestVelmoraInterface::autoConnectFindsTheLogger()
{
    link->lSetPortLister([&] {
        return SerialPortDescriptorList { otherPort(QStringLiteral("ttyS0")), loggerPort(simulator->lSlavePath()) };
    });
    QVERIFY(link->lAutoConnect());
    QVERIFY(link->lIsConnected());
    // The link may report the port's short name without its directory, so only the end of the path
    // is compared.
    QVERIFY(simulator->lSlavePath().endsWith(link->lPortName()));
    // A single "i" both finds and identifies the logger; nothing else is sent on connecting.
    QCOMPARE(simulator->lCommandLog(), QList<QByteArray>({ "i" }));

    // A second attempt closes the port first and identifies the logger again.
    QVERIFY(link->lAutoConnect());
    QCOMPARE(simulator->lCommandLog(), QList<QByteArray>({ "i", "i" }));
}

void TestVelmoraInterface::connectFailures_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<SimulatorFaults::Kind>("fault");
    QTest::newRow("silent device") << "Velmora USB" << SimulatorFaults::Kind::Silent;
    QTest::newRow("another device") << "Other USB" << SimulatorFaults::Kind::None;
    // Blanks are trimmed only at the ends of a line. This one stands before the first comma, stays
    // part of the name and makes it differ.
    QTest::newRow("blank before the comma") << "Velmora USB " << SimulatorFaults::Kind::None;
    QTest::newRow("garbage") << "Velmora USB" << SimulatorFaults::Kind::Garbage;
}

void TestVelmoraInterface::connectFailures()
{
    QFETCH(QString, deviceName);
    QFETCH(SimulatorFaults::Kind, fault);
    simulator->lModel().deviceName = deviceName;
    simulator->lFaults().kind = fault;

    LogCapture log;
    QVERIFY(!link->lConnect(simulator->lSlavePath()));
    QVERIFY(!link->lIsConnected());
    // All four rows end in the same warning: the port itself opened, but the answer did not
    // identify a logger.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("Velmora: Port open, but communication unsucessfull")), 1);
}

void TestVelmoraInterface::connectOnOpenPortDoesNoExchange()
{
    // Makes the identification fail while the port opens normally.
    simulator->lModel().deviceName = QStringLiteral("Other USB");
    QVERIFY(!link->lConnect(simulator->lSlavePath()));
    simulator->lClearCommandLog();

    // The port stayed open after the failed identification.
    LogCapture log;
    // The return value speaks of the port, lIsConnected of the logger. On an open port lConnect
    // returns true without asking the logger again, so a caller needs both.
    QVERIFY(link->lConnect(simulator->lSlavePath()));
    QVERIFY(!link->lIsConnected());
    QVERIFY(simulator->lCommandLog().isEmpty());
    QVERIFY(log.entries().isEmpty());
}

// Each query is run through one function that also describes the record and
// the output arguments, so a table row can say what must (not) change.
namespace {
// Outputs and record are kept apart because a query can change one and not the other. The record
// stays empty for queries whose value the link does not expose afterwards.
struct QueryOutcome
{
    bool result = false;
    QString outputs;
    QString record;
};

// Writes the seconds since 1970 and the offset from UTC, so that a time with the right instant but
// the wrong zone still fails the comparison.
QString describeTime(const QDateTime& time)
{
    return time.isValid()
        ? QString::number(time.toSecsSinceEpoch()) + QLatin1Char('/') + QString::number(time.offsetFromUtc())
        : QStringLiteral("none");
}

QueryOutcome runQuery(VelmoraInterface& link, const QString& query)
{
    QueryOutcome outcome;
    // The starting values are chosen to stand out in the result: a query that fails to write an
    // output leaves "unset", 99 or -1 to be seen.
    const QString unset = QStringLiteral("unset");
    if (query == QLatin1String("i")) {
        QString name = unset, firmware = unset, hardware = unset;
        outcome.result = link.lGetIdentity(&name, &firmware, &hardware);
        outcome.outputs = name + QLatin1Char('|') + firmware + QLatin1Char('|') + hardware;
        outcome.record = link.lDeviceName() + QLatin1Char('|') + link.lFirmwareVersion() + QLatin1Char('|')
            + link.lHardwareRevision();
    } else if (query == QLatin1String("e")) {
        QString serial = unset;
        outcome.result = link.lGetSerialNumber(&serial);
        outcome.outputs = serial;
        outcome.record = link.lSerialNumber();
    } else if (query == QLatin1String("m")) {
        // Starts as true because the interesting rows expect 0, which then has to be written by
        // the query. The lock state further down starts as false.
        bool multiuse = true;
        outcome.result = link.lGetMultiuse(&multiuse);
        outcome.outputs = QString::number(multiuse);
        outcome.record = QString::number(link.lIsMultiuse());
    } else if (query == QLatin1String("g")) {
        QDateTime time;
        outcome.result = link.lGetDeviceTime(&time);
        outcome.outputs = describeTime(time);
        outcome.record = QString::number(link.lDeviceTimeSecs());
    } else if (query == QLatin1String("Gt")) {
        float min = 99.0f, max = 99.0f;
        outcome.result = link.lGetTempRange(&min, &max);
        outcome.outputs = QString::number(double(min)) + QLatin1Char('|') + QString::number(double(max));
        outcome.record = QString::number(double(link.lMinTemperature())) + QLatin1Char('|')
            + QString::number(double(link.lMaxTemperature()));
    } else if (query == QLatin1String("Gs")) {
        int seconds = -1;
        outcome.result = link.lGetSamplingTime(&seconds);
        outcome.outputs = QString::number(seconds);
        outcome.record = QString::number(link.lSamplingTime());
    } else if (query == QLatin1String("Gd")) {
        int seconds = -1;
        outcome.result = link.lGetStartDelay(&seconds);
        outcome.outputs = QString::number(seconds);
        outcome.record = QString::number(link.lStartDelay());
    } else if (query == QLatin1String("Gl")) {
        bool locked = true;
        outcome.result = link.lGetButtonLock(&locked);
        outcome.outputs = QString::number(locked);
        outcome.record = QString::number(link.lIsButtonLocked());
    } else if (query == QLatin1String("G1")) {
        QString text = unset;
        outcome.result = link.lGetTextField(1, &text);
        outcome.outputs = text;
        // Falls back to "unset" if no text is stored under 1, which keeps a missing entry apart
        // from an empty one.
        outcome.record = link.lReportTexts().value(1, unset);
    } else if (query == QLatin1String("z")) {
        bool valid = true;
        QDateTime time;
        outcome.result = link.lGetLastReset(&valid, &time);
        outcome.outputs = QString::number(valid) + QLatin1Char('|') + describeTime(time);
    } else if (query == QLatin1String("l")) {
        bool low = false;
        outcome.result = link.lGetLowBattery(&low);
        outcome.outputs = QString::number(low);
    } else if (query == QLatin1String("x")) {
        int state = -1;
        outcome.result = link.lGetDeviceState(&state);
        outcome.outputs = QString::number(state);
    } else if (query == QLatin1String("Go")) {
        int policies = -1;
        outcome.result = link.lGetPolicies(&policies);
        outcome.outputs = QString::number(policies);
        outcome.record = QString::number(link.lPolicies());
    } else if (query == QLatin1String("#")) {
        bool locked = false;
        outcome.result = link.lGetLockState(&locked);
        outcome.outputs = QString::number(locked);
    } else if (query == QLatin1String("Ga") || query == QLatin1String("Gp")) {
        bool set = true;
        // 1 January 2000 in UTC is 946684800. That number in an expected output means the query
        // did not touch the date.
        QDateTime date = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        outcome.result
            = query == QLatin1String("Ga") ? link.lGetStartTimestamp(&set, &date) : link.lGetStopTimestamp(&set, &date);
        outcome.outputs = QString::number(set) + QLatin1Char('|') + describeTime(date);
    } else if (query == QLatin1String("Gz")) {
        int offset = 1;
        outcome.result = link.lGetTimeZoneOffset(&offset);
        outcome.outputs = QString::number(offset);
        outcome.record = QString::number(link.lTimeZoneOffset());
    } else if (query == QLatin1String("o")) {
        int a = -1, b = -1, c = -1;
        outcome.result = link.lGetOValues(&a, &b, &c);
        outcome.outputs = QStringLiteral("%1|%2|%3").arg(a).arg(b).arg(c);
    } else if (query == QLatin1String("n")) {
        outcome.result = link.lPing();
    } else {
        // Aborts the run, so a misspelled query in a table cannot pass as an empty outcome.
        qFatal("unknown query %s", qPrintable(query));
    }
    return outcome;
}
}

void TestVelmoraInterface::queryParsing_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("outputs");
    QTest::addColumn<QString>("record");

    QTest::newRow("i three fields") << "i" << QByteArray("Velmora USB,1.2.0,C\r\n") << true << "Velmora USB|1.2.0|C"
                                    << "Velmora USB|1.2.0|C";
    QTest::newRow("i empty fields kept") << "i" << QByteArray("Velmora USB,,\r\n") << true << "Velmora USB||"
                                         << "Velmora USB||";
    // A reply came, so the call succeeds, but with a field missing nothing is taken from it: the
    // outputs keep "unset" and the record shows three empty texts. Success alone does not prove
    // that the identity is known.
    QTest::newRow("i two fields stores nothing")
        << "i" << QByteArray("Velmora USB,1.2.0\r\n") << true << "unset|unset|unset"
        << "||";
    // The serial number is not split at commas as the identity is; the whole line is the value.
    QTest::newRow("e whole reply") << "e" << QByteArray("VM,0001 x\r\n") << true << "VM,0001 x"
                                   << "VM,0001 x";
    QTest::newRow("m one") << "m" << QByteArray("1\r\n") << true << "1"
                           << "1";
    // An empty line reads as "no" here and for "Gl", whereas "g", "Gs", "l" and "#" treat it as a
    // failure.
    QTest::newRow("m empty line") << "m" << QByteArray("\r\n") << true << "0"
                                  << "0";
    QTest::newRow("m other text") << "m" << QByteArray("yes\r\n") << true << "0"
                                  << "0";
    QTest::newRow("g seconds") << "g" << QByteArray("1700000000\r\n") << true << "1700000000/0"
                               << "1700000000";
    QTest::newRow("g empty fails") << "g" << QByteArray("\r\n") << false << "none"
                                   << "0";
    // A reading the logger's 32-bit clock field cannot hold is no reading, never 1970.
    QTest::newRow("g past the clock field fails") << "g" << QByteArray("4294967296\r\n") << false << "none"
                                                  << "0";
    QTest::newRow("g not a number fails") << "g" << QByteArray("soon\r\n") << false << "none"
                                          << "0";
    QTest::newRow("Gt negative pair") << "Gt" << QByteArray("-5000,-1000\r\n") << true << "-5|-1"
                                      << "-5|-1";
    // A minus counts wherever it stands in its field, so "0-5000" is -5000 thousandths, or -5
    // degrees. A plain number parser would reject the field.
    QTest::newRow("Gt minus inside a field") << "Gt" << QByteArray("0-5000,8000\r\n") << true << "-5|8"
                                             << "-5|8";
    QTest::newRow("Gt thousandths") << "Gt" << QByteArray("-20000,8500\r\n") << true << "-20|8.5"
                                    << "-20|8.5";
    // On failure the outputs keep 99 and the record stays at 0; neither bound is stored without
    // the other.
    QTest::newRow("Gt one field fails") << "Gt" << QByteArray("5000\r\n") << false << "99|99"
                                        << "0|0";
    QTest::newRow("Gt three fields fail") << "Gt" << QByteArray("1,2,3\r\n") << false << "99|99"
                                          << "0|0";
    QTest::newRow("Gs seconds") << "Gs" << QByteArray("3600\r\n") << true << "3600"
                                << "3600";
    QTest::newRow("Gs empty fails") << "Gs" << QByteArray("\r\n") << false << "-1"
                                    << "0";
    // Unlike "Go" and "Gz", this query reports success for letters and stores 0. A caller cannot
    // tell such a reply from a real zero by the result.
    QTest::newRow("Gs not a number stored as zero") << "Gs" << QByteArray("abc\r\n") << true << "0"
                                                    << "0";
    QTest::newRow("Gd seconds") << "Gd" << QByteArray("600\r\n") << true << "600"
                                << "600";
    QTest::newRow("Gl one") << "Gl" << QByteArray("1\r\n") << true << "1"
                            << "1";
    QTest::newRow("Gl empty line") << "Gl" << QByteArray("\r\n") << true << "0"
                                   << "0";
    QTest::newRow("G1 text") << "G1" << QByteArray("  Harbour  \r\n") << true << "Harbour"
                             << "Harbour";
    QTest::newRow("G1 empty") << "G1" << QByteArray("\r\n") << true << ""
                              << "";
    QTest::newRow("z time") << "z" << QByteArray("1600000000\r\n") << true << "1|1600000000/0"
                            << "";
    // The query succeeds, but the validity output turns false and no date is given: zero means
    // there was no reset.
    QTest::newRow("z zero is none") << "z" << QByteArray("0\r\n") << true << "0|none"
                                    << "";
    QTest::newRow("z negative is none") << "z" << QByteArray("-5\r\n") << true << "0|none"
                                        << "";
    // Here the query fails and the leading 1 is just the starting value, not a statement that the
    // time is valid.
    QTest::newRow("z letters fail") << "z" << QByteArray("abc\r\n") << false << "1|none"
                                    << "";
    QTest::newRow("l low") << "l" << QByteArray("1\r\n") << true << "1"
                           << "";
    QTest::newRow("l empty fails") << "l" << QByteArray("\r\n") << false << "0"
                                   << "";
    QTest::newRow("x finished") << "x" << QByteArray("16\r\n") << true << "16"
                                << "";
    QTest::newRow("x letters fail") << "x" << QByteArray("idle\r\n") << false << "-1"
                                    << "";
    QTest::newRow("Go word") << "Go" << QByteArray("259\r\n") << true << "259"
                             << "259";
    // The output keeps -1 while the record becomes 0, so after a failure the two disagree on
    // purpose of this row.
    QTest::newRow("Go letters fail and store zero") << "Go" << QByteArray("abc\r\n") << false << "-1"
                                                    << "0";
    // 65536 is 0x10000 and needs a seventeenth bit. Cut to sixteen it would read as 0, a valid
    // word with no policy set.
    QTest::newRow("Go beyond sixteen bits") << "Go" << QByteArray("65536\r\n") << false << "-1"
                                            << "0";
    QTest::newRow("# locked") << "#" << QByteArray("1\r\n") << true << "1"
                              << "";
    QTest::newRow("# unlocked") << "#" << QByteArray("0\r\n") << true << "0"
                                << "";
    QTest::newRow("# empty fails") << "#" << QByteArray("\r\n") << false << "0"
                                   << "";
    // Zero means that no date is set: the flag is cleared and the caller's date stays at the
    // starting value.
    QTest::newRow("Ga zero leaves date") << "Ga" << QByteArray("0\r\n") << true << "0|946684800/0"
                                         << "";
    QTest::newRow("Ga date") << "Ga" << QByteArray("1800000000\r\n") << true << "1|1800000000/0"
                             << "";
    QTest::newRow("Gp letters fail") << "Gp" << QByteArray("soon\r\n") << false << "1|946684800/0"
                                     << "";
    QTest::newRow("Gz negative") << "Gz" << QByteArray("-3600\r\n") << true << "-3600"
                                 << "-3600";
    // The same rule as for "Gt": the minus may follow the digits and still makes the value
    // negative.
    QTest::newRow("Gz trailing minus") << "Gz" << QByteArray("3600-\r\n") << true << "-3600"
                                       << "-3600";
    QTest::newRow("Gz half hour east") << "Gz" << QByteArray("19800\r\n") << true << "19800"
                                       << "19800";
    // The output keeps its starting 1, but the record reads 0, which is also the offset of a
    // logger set to UTC.
    QTest::newRow("Gz letters fail and store zero") << "Gz" << QByteArray("abc\r\n") << false << "1"
                                                    << "0";
    QTest::newRow("o three integers") << "o" << QByteArray("4,-5,6\r\n") << true << "4|-5|6"
                                      << "";
    QTest::newRow("o two fields fail") << "o" << QByteArray("4,5\r\n") << false << "-1|-1|-1"
                                       << "";
    // One bad field spoils the reply as a whole; the two good ones are not handed out.
    QTest::newRow("o not a number fails") << "o" << QByteArray("4,x,6\r\n") << false << "-1|-1|-1"
                                          << "";
    QTest::newRow("n ok") << "n" << QByteArray("ok\r\n") << true << ""
                          << "";
    QTest::newRow("n other") << "n" << QByteArray("nok\r\n") << false << ""
                             << "";
}

void TestVelmoraInterface::queryParsing()
{
    QFETCH(QString, query);
    QFETCH(QByteArray, raw);
    QFETCH(bool, result);
    QFETCH(QString, outputs);
    QFETCH(QString, record);
    connectLinkWithShortWindow();
    // Inserted after connecting, which matters for the "i" rows: their odd replies would otherwise
    // break the connection itself.
    simulator->lFaults().rawReplies.insert(query.toUtf8(), raw);

    const QueryOutcome outcome = runQuery(*link, query);
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.outputs, outputs);
    QCOMPARE(outcome.record, record);
    // One query is one command, with no retry after a reply that could not be read.
    QCOMPARE(simulator->lCommandLog(), QList<QByteArray>({ query.toUtf8() }));
}

void TestVelmoraInterface::garbageNeverReachesTheRecord()
{
    connectLinkWithShortWindow();
    simulator->lFaults().kind = SimulatorFaults::Kind::Garbage;
    // "Gs" and "m" are not in this list, since the table above has them succeed on a reply that is
    // no number.
    for (const char* query : { "Gt", "z", "x", "Go", "#", "Ga", "Gp", "Gz", "o" }) {
        const QueryOutcome outcome = runQuery(*link, QLatin1String(query));
        QVERIFY2(!outcome.result, query);
    }
    QCOMPARE(link->lMinTemperature(), 0.0f);
    QCOMPARE(link->lMaxTemperature(), 0.0f);
    QCOMPARE(link->lPolicies(), 0);
    QCOMPARE(link->lTimeZoneOffset(), 0);
}

void TestVelmoraInterface::textFieldIndexOutOfRangeSendsNothing()
{
    connectLinkWithShortWindow();
    // Holds a text so that clearing it would show; a refused index must leave the output alone.
    QString text = QStringLiteral("unchanged");
    QVERIFY(!link->lGetTextField(5, &text));
    QVERIFY(!link->lGetTextField(-1, &text));
    QCOMPARE(text, QStringLiteral("unchanged"));
    QVERIFY(simulator->lCommandLog().isEmpty());
}

void TestVelmoraInterface::firmwareThreshold_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("extended");

    // The number is major * 1000000 + minor * 1000 + patch, so 1.1.999 gives 1001999, one step
    // below the gap to 1002000, where extended firmware begins.
    QTest::newRow("1.1.999 is older") << "1.1.999" << 1001999 << false;
    QTest::newRow("1.2.0 is extended") << "1.2.0" << 1002000 << true;
    QTest::newRow("leading zeros") << "01.02.003" << 1002003 << true;
    // A version without exactly three parts gives 0 and so counts as older firmware, even where
    // its first parts read 1.2.
    QTest::newRow("two parts") << "1.2" << 0 << false;
    QTest::newRow("four parts") << "1.2.0.1" << 0 << false;
    QTest::newRow("letters count as zero") << "1.x.5" << 1000005 << false;
    // 99999 * 1000000 does not fit in an int. The number is held at the largest int instead, so a
    // high version cannot wrap round and look old.
    QTest::newRow("huge parts do not overflow") << "99999.0.0" << std::numeric_limits<int>::max() << true;
}

void TestVelmoraInterface::firmwareThreshold()
{
    QFETCH(QString, version);
    QFETCH(int, number);
    QFETCH(bool, extended);
    simulator->lModel().firmwareVersion = version;
    connectLinkWithShortWindow();

    // Reads the identity again, so that the number and the verdict below are worked out from this
    // row's version.
    QVERIFY(link->lGetIdentity());
    QCOMPARE(link->lGetFirmwareNumber(), number);
    QCOMPARE(link->lIsExtendedFirmware(), extended);
}

void TestVelmoraInterface::clockPlausibility_data()
{
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<qint64>("referenceAhead");
    QTest::addColumn<bool>("plausible");

    // 48 hours are 172800 s. The limit itself is still accepted and one second more is not, in
    // both directions. A positive value puts the reference ahead, which means the logger is
    // behind.
    QTest::newRow("single-use 48 h behind") << false << qint64(172800) << true;
    QTest::newRow("single-use 48 h and 1 s behind") << false << qint64(172801) << false;
    QTest::newRow("single-use 48 h ahead") << false << qint64(-172800) << true;
    QTest::newRow("single-use 48 h and 1 s ahead") << false << qint64(-172801) << false;
    // Multiuse loggers are exempt from the limit: twenty years off still passes.
    QTest::newRow("multiuse years off") << true << qint64(20 * 365 * 86400LL) << true;
}

void TestVelmoraInterface::clockPlausibility()
{
    QFETCH(bool, multiuse);
    QFETCH(qint64, referenceAhead);
    QFETCH(bool, plausible);
    simulator->lModel().multiuse = multiuse;
    connectLinkWithShortWindow();

    // Reading the clock restarts the running copy's tick, so the next second
    // does not pass during the check's own exchange.
    QDateTime deviceTime;
    QVERIFY(link->lGetDeviceTime(&deviceTime));
    // The reference is built from the logger's own time, so the row's difference is exact whatever
    // the simulated clock shows.
    QCOMPARE(link->lIsClockPlausible(deviceTime.addSecs(referenceAhead)), plausible);
}

// One row is one setter call with the exact command it must send. Empty bytes mean that nothing
// may go out, and the result is then false. The table also serves settersNeedExactlyLowercaseOk.
void TestVelmoraInterface::setterBytes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");

    const auto add = [](const char* name, Operation operation, const QByteArray& bytes, bool result) {
        QTest::newRow(name) << operation << bytes << result;
    };
    const QDateTime date(QDate(2027, 3, 1), QTime(8, 30), Qt::UTC);
    const QString letters58(58, QLatin1Char('x'));
    const QString letters60(60, QLatin1Char('x'));
    const QString password31 = QStringLiteral("abcdefghijklmnopqrstuvwxyz01234");
    const QString greek30(30, QChar(0x03A9));

    // Bounds travel in thousandths of a degree, each in eight characters with the sign included:
    // -20 becomes -0020000.
    add(
        "range -20 to -8", [](VelmoraInterface& l) { return l.lSetTempRange(-20.0f, -8.0f); }, "St-0020000-0008000",
        true);
    add(
        "range -30 to -15", [](VelmoraInterface& l) { return l.lSetTempRange(-30.0f, -15.0f); }, "St-0030000-0015000",
        true);
    // One degree is the smallest width allowed; 2 to 2.99 below is refused.
    add(
        "range of exactly one degree", [](VelmoraInterface& l) { return l.lSetTempRange(2.0f, 3.0f); },
        "St0000200000003000", true);
    // As a float 0.9 lies slightly below its decimal value, so truncation gives 899 thousandths.
    // The sent bounds are then only 999 apart, yet the range passes as a full degree.
    add(
        "one degree in tenths", [](VelmoraInterface& l) { return l.lSetTempRange(-0.1f, 0.9f); }, "St-000010000000899",
        true);
    add(
        "range narrower than a degree", [](VelmoraInterface& l) { return l.lSetTempRange(2.0f, 2.99f); }, "", false);
    // The float nearest to 2.35 is a little smaller, so the field reads 2349 and not 2350.
    add(
        "bound truncated not rounded", [](VelmoraInterface& l) { return l.lSetTempRange(2.35f, 8.0f); },
        "St0000234900008000", true);
    // Sampling time and start delay share the limits 60 s to 57600 s, which is 16 * 3600. Both
    // ends are allowed and the next second outside is not.
    add(
        "sampling 59 s refused", [](VelmoraInterface& l) { return l.lSetSamplingTime(59); }, "", false);
    add(
        "sampling 60 s", [](VelmoraInterface& l) { return l.lSetSamplingTime(60); }, "Ss00000060", true);
    add(
        "sampling 16 h", [](VelmoraInterface& l) { return l.lSetSamplingTime(57600); }, "Ss00057600", true);
    add(
        "sampling 57601 s refused", [](VelmoraInterface& l) { return l.lSetSamplingTime(57601); }, "", false);
    add(
        "start delay 10 min", [](VelmoraInterface& l) { return l.lSetStartDelay(600); }, "Sd00000600", true);
    add(
        "start delay 59 s refused", [](VelmoraInterface& l) { return l.lSetStartDelay(59); }, "", false);
    add(
        "start delay 57601 s refused", [](VelmoraInterface& l) { return l.lSetStartDelay(57601); }, "", false);
    add(
        "button lock on", [](VelmoraInterface& l) { return l.lSetButtonLock(true); }, "Sl1", true);
    add(
        "button lock off", [](VelmoraInterface& l) { return l.lSetButtonLock(false); }, "Sl0", true);
    // The width covers the whole command: "S0" and 58 letters already make 60, so no blank is
    // added.
    add(
        "sender padded to 60", [=](VelmoraInterface& l) { return l.lSetTextField(0, letters58, 60); },
        "S0" + letters58.toUtf8(), true);
    // "S2Hi" is four characters long, and six blanks fill it up to ten.
    add(
        "short sender padded", [](VelmoraInterface& l) { return l.lSetTextField(2, QStringLiteral("Hi"), 10); },
        "S2Hi      ", true);
    // "S1" and 60 letters make 62, beyond the width of 60. The width only pads; shortening a text
    // is up to the caller.
    add(
        "long sender never cut", [=](VelmoraInterface& l) { return l.lSetTextField(1, letters60, 60); },
        "S1" + letters60.toUtf8(), true);
    // A width of -1 turns padding off.
    add(
        "shipment type Air", [](VelmoraInterface& l) { return l.lSetTextField(3, QStringLiteral("Air"), -1); }, "S3Air",
        true);
    // A single blank is a value of its own here and must reach the logger untrimmed.
    add(
        "shipment type blank", [](VelmoraInterface& l) { return l.lSetTextField(3, QStringLiteral(" "), -1); }, "S3 ",
        true);
    add(
        "closing k", [](VelmoraInterface& l) { return l.lSendK(); }, "k", true);
    add(
        "policies zero", [](VelmoraInterface& l) { return l.lSetPolicies(0); }, "So000000", true);
    // The word goes out in decimal with six digits: 0x0103 is 256 + 3 = 259.
    add(
        "policies default", [](VelmoraInterface& l) { return l.lSetPolicies(0x0103); }, "So000259", true);
    add(
        "policies all bits", [](VelmoraInterface& l) { return l.lSetPolicies(65535); }, "So065535", true);
    add(
        "password of 31 cut to 30", [=](VelmoraInterface& l) { return l.lSetPassword(password31); },
        "!" + password31.left(30).toUtf8(), true);
    // The limit counts characters, not bytes: thirty omegas take 60 bytes in UTF-8 and are still
    // sent whole.
    add(
        "password of 30 non-ASCII kept", [=](VelmoraInterface& l) { return l.lSetPassword(greek30); },
        "!" + greek30.toUtf8(), true);
    // An empty password is not refused; the bare command character goes out.
    add(
        "empty password", [](VelmoraInterface& l) { return l.lSetPassword(QString()); }, "!", true);
    add(
        "start date", [=](VelmoraInterface& l) { return l.lSetStartTimestamp(true, date); }, "Sa1803889800", true);
    // A date that is switched off is sent as ten zeros, whatever value is passed along with it.
    add(
        "start date disabled", [=](VelmoraInterface& l) { return l.lSetStartTimestamp(false, date); }, "Sa0000000000",
        true);
    // One day later than the start date: 1803889800 + 86400 = 1803976200.
    add(
        "stop date", [=](VelmoraInterface& l) { return l.lSetStopTimestamp(true, date.addDays(1)); }, "Sp1803976200",
        true);
    add(
        "stop date invalid refused", [](VelmoraInterface& l) { return l.lSetStopTimestamp(true, QDateTime()); }, "",
        false);
    // Twenty years on is 2047, beyond the last second a signed 32-bit value can hold, so nothing
    // is sent.
    add(
        "stop date beyond 2038 refused",
        [=](VelmoraInterface& l) { return l.lSetStopTimestamp(true, date.addYears(20)); }, "", false);
    add(
        "clock", [=](VelmoraInterface& l) { return l.lSetClock(date); }, "u1803889800", true);
    add(
        "clock from seconds", [](VelmoraInterface& l) { return l.lSetClockSecs(42); }, "u0000000042", true);
    // The day comes before the month. The expected seconds stand for 8:30 UTC, so the 9:30 of the
    // text is read as a time one hour ahead of UTC.
    add(
        "clock from texts",
        [](VelmoraInterface& l) { return l.lSetClockText(QStringLiteral("1/3/2027"), QStringLiteral("9:30:0")); },
        "u1803889800", true);
    add(
        "clock beyond 2038 refused", [=](VelmoraInterface& l) { return l.lSetClock(date.addYears(20)); }, "", false);
    add(
        "zone east", [](VelmoraInterface& l) { return l.lSetTimeZoneOffset(19800); }, "Sz00019800", true);
    // The minus takes one of the eight places, which leaves seven digits.
    add(
        "zone west", [](VelmoraInterface& l) { return l.lSetTimeZoneOffset(-10800); }, "Sz-0010800", true);
    add(
        "zone zero", [](VelmoraInterface& l) { return l.lSetTimeZoneOffset(0); }, "Sz00000000", true);
    // A value wider than its field, or a time before 1970 with its sign, would
    // be read by the logger as another value: nothing is sent.
    const QDateTime before1970(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC);
    const QDateTime era1900(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const auto refused = [&add](const char* name, Operation operation) { add(name, operation, "", false); };
    // Zero is the lowest clock value accepted; -1 just below is refused.
    add(
        "clock at 1970 itself", [](VelmoraInterface& l) { return l.lSetClockSecs(0); }, "u0000000000", true);
    refused("clock before 1970", [=](VelmoraInterface& l) { return l.lSetClock(before1970); });
    refused("clock in 1900", [=](VelmoraInterface& l) { return l.lSetClock(era1900); });
    refused("clock from negative seconds", [](VelmoraInterface& l) { return l.lSetClockSecs(-1); });
    // This value has no positive counterpart in 32 bits, so code that strips the sign by negating
    // it would overflow.
    refused("clock from the most negative seconds",
        [](VelmoraInterface& l) { return l.lSetClockSecs(std::numeric_limits<qint32>::min()); });
    refused("start date before 1970", [=](VelmoraInterface& l) { return l.lSetStartTimestamp(true, before1970); });
    refused("stop date in 1900", [=](VelmoraInterface& l) { return l.lSetStopTimestamp(true, era1900); });
    // The date is ignored once it is switched off, so one that would be refused otherwise does no
    // harm.
    add(
        "disabled date before 1970 is no date",
        [=](VelmoraInterface& l) { return l.lSetStopTimestamp(false, before1970); }, "Sp0000000000", true);
    // A minus and eight digits need nine characters where the field has eight.
    refused("zone offset wider than its field", [](VelmoraInterface& l) { return l.lSetTimeZoneOffset(-10000000); });
    refused("zone offset of nine digits", [](VelmoraInterface& l) { return l.lSetTimeZoneOffset(100000000); });
    // -10000 degrees are -10000000 thousandths, again nine characters with the sign.
    refused("range bound wider than its field", [](VelmoraInterface& l) { return l.lSetTempRange(-10000.0f, 8.0f); });
    // Far beyond any integer type, so the bound has to be refused before it is converted.
    refused("range bound beyond any field", [](VelmoraInterface& l) { return l.lSetTempRange(2.0f, 1e30f); });
    // Comparisons with NaN are false, so a check written as "refuse if too small or too large"
    // would let it pass.
    refused("range bound that is no number", [=](VelmoraInterface& l) { return l.lSetTempRange(notANumber, 8.0f); });
    // The command has one digit for the slot. "S10x" would be read as slot 1 with the text "0x".
    refused(
        "text slot of two digits", [](VelmoraInterface& l) { return l.lSetTextField(10, QStringLiteral("x"), -1); });
    refused("negative text slot", [](VelmoraInterface& l) { return l.lSetTextField(-1, QStringLiteral("x"), -1); });
    // Held at 127 and sent, not refused, unlike the out-of-range values above.
    add(
        "r clamped high", [](VelmoraInterface& l) { return l.lSendR(300); }, "r0127", true);
    add(
        "r negative", [](VelmoraInterface& l) { return l.lSendR(-5); }, "r-005", true);
}

void TestVelmoraInterface::setterBytes()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    connectLinkWithShortWindow();

    QCOMPARE(operation(*link), result);
    // Compares the whole log, so a refused call must have sent nothing and an accepted one exactly
    // one command.
    QCOMPARE(simulator->lCommandLog(), bytes.isEmpty() ? QList<QByteArray>() : QList<QByteArray>({ bytes }));
}

void TestVelmoraInterface::settersNeedExactlyLowercaseOk_data()
{
    setterBytes_data();
}

void TestVelmoraInterface::settersNeedExactlyLowercaseOk()
{
    QFETCH(Operation, operation);
    QFETCH(QByteArray, bytes);
    // These rows send no command, so there is no acknowledgement to judge.
    if (bytes.isEmpty())
        QSKIP("refused before sending");
    connectLinkWithShortWindow();

    simulator->lFaults().kind = SimulatorFaults::Kind::UpperCaseOk;
    QVERIFY(!operation(*link));
    simulator->lFaults().kind = SimulatorFaults::Kind::None;
    // Two lines are joined to "okok", which contains the acknowledgement but is not equal to it.
    // The earlier fault is lifted first so that this reply alone decides.
    simulator->lFaults().rawReplies.insert(bytes, QByteArray("ok\r\nok\r\n"));
    QVERIFY(!operation(*link));
}

void TestVelmoraInterface::startWaitsFourWindows()
{
    connectLink();
    simulator->lFaults().kind = SimulatorFaults::Kind::Late;
    // 200 ms is far beyond one 75 ms window but inside the 300 ms of four.
    simulator->lFaults().lateByMs = 200;

    // Answered after almost three windows: still inside the start's wait.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(link->lStartLogger());
    // The start sits out its full wait even though the answer came earlier; it does not return
    // with the first reply.
    QVERIFY(timer.elapsed() >= 4 * 75);
    QCOMPARE(simulator->lCommandLog(), QList<QByteArray>({ "a" }));
    // State 2 is the one the logger had before. Leaving it shows that the command took effect and
    // was not merely acknowledged.
    QVERIFY(simulator->lModel().state != 2);
}

void TestVelmoraInterface::unlock_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("raw");
    // Left empty, the model judges the password itself; otherwise these bytes are its reply.
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("stillLocked");

    QTest::newRow("right password") << "s3cret" << QByteArray() << true << true << false;
    // A wrong password is still a completed exchange: the call succeeds and only the accepted flag
    // says no. Callers have to look at both.
    QTest::newRow("wrong password") << "guess" << QByteArray() << true << false << true;
    QTest::newRow("empty password") << "" << QByteArray() << true << false << true;
    // An empty line says neither yes nor no, so the call fails and the right password does not
    // count as accepted.
    QTest::newRow("empty reply is a failure") << "s3cret" << QByteArray("\r\n") << false << false << true;
}

void TestVelmoraInterface::unlock()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, raw);
    QFETCH(bool, result);
    QFETCH(bool, accepted);
    QFETCH(bool, stillLocked);
    simulator->lModel().password = QStringLiteral("s3cret");
    // Locked before connecting, which also shows that a locked logger can be identified.
    simulator->lModel().locked = true;
    connectLinkWithShortWindow();
    if (!raw.isEmpty())
        simulator->lFaults().rawReplies.insert(("?" + password).toUtf8(), raw);

    bool locked = false;
    QVERIFY(link->lGetLockState(&locked));
    QVERIFY(locked);
    bool wasAccepted = false;
    QCOMPARE(link->lUnlock(password, &wasAccepted), result);
    QCOMPARE(wasAccepted, accepted);
    QVERIFY(link->lGetLockState(&locked));
    // Asks the logger again instead of relying on what lUnlock reported.
    QCOMPARE(locked, stillLocked);
    // Entry 0 is the first lock query "#", so the password command is entry 1.
    QCOMPARE(simulator->lCommandLog().at(1), ("?" + password).toUtf8());
}

void TestVelmoraInterface::passwordIsNeverLogged()
{
    // Longer than the thirty characters that are sent, so both calls below go through the
    // shortening and its log message.
    simulator->lModel().password = QStringLiteral("Secret-Passphrase-0123456789-XYZ");
    connectLinkWithShortWindow();
    const QString password = simulator->lModel().password;

    LogCapture log;
    bool accepted = true;
    QVERIFY(link->lUnlock(password, &accepted));
    QVERIFY(!accepted); // only the first thirty characters reach the logger
    QVERIFY(link->lSetPassword(password));
    // One message for unlocking and one for setting the password. They also prove that the capture
    // was working when the password was handled.
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("Truncating password!")), 2);
    // Searches for the front part of the password, which the shortened form keeps as well, so
    // neither form can slip through.
    for (const LogCapture::Entry& entry : log.entries())
        QVERIFY2(!entry.text.contains(QStringLiteral("Secret")), qPrintable(entry.text));
}

QTEST_GUILESS_MAIN(TestVelmoraInterface)
#include "tst_velmorainterface.moc"

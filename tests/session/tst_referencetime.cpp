/*
 * Follows a time reference from the settings to the clock offset the tool ends up using. Before
 * each test a new TimeManager with short timings gets a ReferenceTime on top of it; startPool puts
 * up local time servers and entries lists their addresses as the hosts to choose from. A test then
 * applies settings or names a host, waits for the outcome and reads a snapshot. The context tests
 * go one level up and build a whole ToolContext from a settings file.
 */
#include "LoggerSimulator.h"
#include "SntpResponder.h"
#include "session/ReferenceTime.h"
#include "session/ToolContext.h"
#include "session/ToolSettings.h"
#include "storage/PresetStorage.h"
#include "time/TimeManager.h"
#include "update/UpdateChecker.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
constexpr int RequestIntervalMs = 100;
constexpr int QueryTimeoutMs = 1500;
// Ninety seconds is far beyond the one second the checks allow for delay, so a server's answer
// cannot be mistaken for the computer's own clock.
constexpr qint64 ServerAheadMs = 90000;
}

// Settings to NTP queries on loopback servers, and the tool's start-up with
// its seams: nothing here leaves the computer.
class TestReferenceTime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void poolAsksBareHostNames();
    void singleServerNotAskedTwice();
    void commandLineAsksOneHostAndWaits_data();
    void commandLineAsksOneHostAndWaits();
    void timeConfigurationOff();
    void contextLoadsTheSettingsOnce();
    void contextAppliesSettingsAndSeams();
    void refusingLoopbackUrlFailsAtOnce();

private:
    bool startPool(int servers);
    QStringList entries() const;

    std::vector<std::unique_ptr<SntpResponder>> servers;
    std::unique_ptr<TimeManager> manager;
    std::unique_ptr<ReferenceTime> reference;
};

void TestReferenceTime::init()
{
    manager = std::make_unique<TimeManager>();
    manager->lSetQueryTimings(RequestIntervalMs, QueryTimeoutMs);
    reference = std::make_unique<ReferenceTime>(*manager);
}

// Takes things down in the reverse of their use: the ReferenceTime was built on the manager, and
// the manager asks the servers.
void TestReferenceTime::cleanup()
{
    reference.reset();
    manager.reset();
    servers.clear();
}

// The manager is given a single server port, so all responders must share one port number at
// different loopback addresses, and the first one's port stands for all. The count must be at
// least one, because pool.first() needs an element. On false the callers skip their test.
bool TestReferenceTime::startPool(int count)
{
    QList<SntpResponder*> pool;
    for (int i = 0; i < count; ++i) {
        servers.push_back(std::make_unique<SntpResponder>());
        servers.back()->setClockAhead(ServerAheadMs);
        pool.append(servers.back().get());
    }
    if (!SntpResponder::listenPool(pool))
        return false;
    manager->lSetServerPort(pool.first()->port());
    return true;
}

// The label on the first entry is there to be stripped: the query must go to the bare 127.0.0.1.
// Call this after startPool, when the addresses are bound.
QStringList TestReferenceTime::entries() const
{
    QStringList list;
    for (const auto& server : servers)
        list.append(server->address().toString());
    if (!list.isEmpty())
        list.first() += QStringLiteral(" (Recommended)");
    return list;
}

void TestReferenceTime::poolAsksBareHostNames()
{
    if (!startPool(3))
        QSKIP("cannot bind loopback time servers on 127.0.0.1 to 127.0.0.3");
    // The first server keeps the stratum 2 that singleServerNotAskedTwice reads from a responder
    // without a fault, so the pool mixes 2, 3 and 3 and the snapshot must report 3.
    SntpReplyShape stratum3;
    stratum3.stratum = 3;
    servers.at(1)->setFault(stratum3, 100);
    servers.at(2)->setFault(stratum3, 100);
    // A decided pool asks no more: every server answers late enough that all
    // of them have been asked, by the names the entries hold bare.
    for (const auto& server : servers)
        server->setReplyDelay(500);
    QCOMPARE(reference->lApply(true, true, QString(), entries()), ReferenceTime::Query::Pool);
    QVERIFY(reference->lWaitForOutcome(5000));
    for (const auto& server : servers)
        QVERIFY(server->requestCount() > 0);
    const ReferenceSnapshot snapshot = reference->lSnapshot();
    QVERIFY(snapshot.source.fromServer);
    QCOMPARE(snapshot.source.server, QStringLiteral("127.0.0.1, 127.0.0.2, 127.0.0.3"));
    // The least trustworthy of the answers the median was taken from.
    QCOMPARE(snapshot.source.stratum, std::optional<int>(3));
    QVERIFY(qAbs(snapshot.offsetMs - ServerAheadMs) < 1000);
    QCOMPARE(snapshot.source.offsetMs, std::optional<qint64>(snapshot.offsetMs));
    // The reference runs ahead, so counting from it to the computer's time gives about -90000, and
    // adding ServerAheadMs brings that near 0.
    QVERIFY(qAbs(snapshot.lNow(systemClockMSecs).msecsTo(QDateTime::currentDateTimeUtc()) + ServerAheadMs) < 1000);
}

void TestReferenceTime::singleServerNotAskedTwice()
{
    if (!startPool(2))
        QSKIP("cannot bind loopback time servers");
    const QStringList offered = entries();
    ToolSettings settings;
    settings.lSetTimeConfigEnabled(true);
    settings.lSetUseServerPool(false);
    // A stored host that is not one of the entries exactly selects the first.
    settings.lSetTimeServer(QStringLiteral("elsewhere.example"));
    QCOMPARE(ReferenceTime::lSelectedHost(settings.lTimeServer(), offered), QStringLiteral("127.0.0.1"));
    QCOMPARE(reference->lApply(settings, offered), ReferenceTime::Query::SingleServer);
    QVERIFY(reference->lWaitForOutcome(5000));
    const int asked = servers.at(0)->requestCount();
    // The same choice again must not start a query. The wait of 300 ms leaves room for three
    // request intervals, so a late request would still raise the count.
    QCOMPARE(reference->lApply(settings, offered), ReferenceTime::Query::AlreadyAsked);
    QTest::qWait(3 * RequestIntervalMs);
    QCOMPARE(servers.at(0)->requestCount(), asked);

    settings.lSetTimeServer(offered.at(1));
    QCOMPARE(reference->lApply(settings, offered), ReferenceTime::Query::SingleServer);
    QVERIFY(reference->lWaitForOutcome(5000));
    QVERIFY(servers.at(1)->requestCount() > 0);
    const ReferenceSnapshot snapshot = reference->lSnapshot();
    QCOMPARE(snapshot.source.server, QStringLiteral("127.0.0.2"));
    QCOMPARE(snapshot.source.stratum, std::optional<int>(2));
}

void TestReferenceTime::commandLineAsksOneHostAndWaits_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("answered") << false;
    QTest::newRow("silent: the computer's clock") << true;
}

void TestReferenceTime::commandLineAsksOneHostAndWaits()
{
    QFETCH(bool, silent);
    if (!startPool(1))
        QSKIP("cannot bind a loopback time server");
    servers.front()->setSilent(silent);
    reference->lQueryHost(QStringLiteral("127.0.0.1"));
    QCOMPARE(reference->lWaitForOutcome(5000), !silent);
    const ReferenceSnapshot snapshot = reference->lSnapshot();
    QCOMPARE(snapshot.source.fromServer, !silent);
    if (silent) {
        QCOMPARE(snapshot.offsetMs, 0);
        QVERIFY(snapshot.source.server.isEmpty());
        QVERIFY(!snapshot.source.stratum);
    }
    // Asked again, even the same host; an answer adopted before stays the
    // reference, carried forward, when the next query fails.
    const int asked = servers.front()->requestCount();
    // The server's behaviour is swapped, so each row sees one answer and one failure in opposite
    // order: silent then answered, or answered then silent. That is why the snapshot must come
    // from a server at the end of both.
    servers.front()->setSilent(!silent);
    reference->lQueryHost(QStringLiteral("127.0.0.1"));
    QCOMPARE(reference->lWaitForOutcome(5000), silent);
    QVERIFY(servers.front()->requestCount() > asked);
    QVERIFY(reference->lSnapshot().source.fromServer);
    // And it still sets the loggers' clocks: the records are kept by it too.
    QVERIFY(reference->lSnapshot().lSetsClock());
}

void TestReferenceTime::timeConfigurationOff()
{
    if (!startPool(1))
        QSKIP("cannot bind a loopback time server");
    reference->lQueryHost(QStringLiteral("127.0.0.1"));
    QVERIFY(reference->lWaitForOutcome(5000));
    // Switched off, an answer had before is not the reference any more.
    QCOMPARE(reference->lApply(false, true, QString(), entries()), ReferenceTime::Query::None);
    QVERIFY(!reference->lSnapshot().source.fromServer);
    QVERIFY(!reference->lSnapshot().lSetsClock());
    // A host named directly is still queried after the settings switched time configuration off;
    // this gives lUseComputerClock an answer to drop.
    reference->lQueryHost(QStringLiteral("127.0.0.1"));
    QVERIFY(reference->lWaitForOutcome(5000));
    reference->lUseComputerClock();
    QVERIFY(!reference->lIsFromServer());
}

void TestReferenceTime::contextLoadsTheSettingsOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlconf"));
    // A missing file does not stop the context from being built; the problem text has to name both
    // the path and the reason.
    ToolContext missing(path);
    QVERIFY(!missing.lSettings().lIsLoaded());
    QVERIFY(missing.lLoadProblem().contains(path));
    QVERIFY(missing.lLoadProblem().contains(PresetStorage::lStatusText(PresetStorage::LoadStatus::NotFound)));

    PresetStorage store;
    store.lSetValue(QStringLiteral("disablefast"), QStringLiteral("1"));
    // With time configuration off, lApplySettings starts no query. That matters here because this
    // context gets no seams and so lists DefaultHosts instead of local servers.
    store.lSetValue(QStringLiteral("disabletime"), QStringLiteral("1"));
    QVERIFY(store.lSave(path));
    ToolContext loaded(path);
    QVERIFY(loaded.lSettings().lIsLoaded());
    QVERIFY(loaded.lLoadProblem().isEmpty());
    QCOMPARE(loaded.lApplySettings(), ReferenceTime::Query::None);
    QVERIFY(!loaded.lDeviceLink()->lIsFastMode());
    QCOMPARE(loaded.lServerEntries(), ReferenceTime::DefaultHosts);
    loaded.lSettings().lSetFastEnabled(true);
    // Saving takes no path: the file the context was loaded from is written, which the second read
    // confirms.
    QVERIFY(loaded.lSaveSettings());
    ToolSettings again;
    again.lLoad(path);
    QVERIFY(again.lIsFastEnabled());
}

void TestReferenceTime::contextAppliesSettingsAndSeams()
{
    if (!startPool(2))
        QSKIP("cannot bind loopback time servers");
    // Declared before the context so that it is destroyed after it: the port lister below holds a
    // reference to the simulator.
    LoggerSimulator simulator;
    QVERIFY(simulator.lOpen());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vlconf"));
    PresetStorage store;
    store.lSetValue(QStringLiteral("disabletime"), QStringLiteral("0"));
    store.lSetValue(QStringLiteral("useserverpool"), QStringLiteral("1"));
    QVERIFY(store.lSave(path));

    ToolContext::Seams seams;
    seams.portLister = [&simulator]() { return simulator.lListedPorts(); };
    seams.serverEntries = entries();
    seams.ntpPort = servers.front()->port();
    seams.versionFileUrl = ToolContext::lRefusingLoopbackUrl();
    ToolContext context(path, seams);
    // The context has a TimeManager of its own, so the timings set in init do not reach it; they
    // must be set before lApplySettings starts the query.
    context.lTimeManager()->lSetQueryTimings(RequestIntervalMs, QueryTimeoutMs);
    QCOMPARE(context.lDeviceLink()->lLoggerPortNames(), QStringList { simulator.lSlavePath() });
    QCOMPARE(context.lUpdateChecker()->lVersionFileUrl(), seams.versionFileUrl);
    QVERIFY(context.lDeviceLink()->lIsFastMode());
    QCOMPARE(context.lApplySettings(), ReferenceTime::Query::Pool);
    QVERIFY(context.lReferenceTime().lWaitForOutcome(5000));
    for (const auto& server : servers)
        QTRY_VERIFY_WITH_TIMEOUT(server->requestCount() > 0, 5000);
    QVERIFY(context.lReferenceTime().lSnapshot().source.fromServer);

    // The update check pointed at the refusing address announces nothing.
    QSignalSpy available(context.lUpdateChecker().data(), &UpdateChecker::sUpdateAvailable);
    context.lUpdateChecker()->lCheck();
    // qWait keeps the event loop running, so the refused request can finish and a signal sent by
    // mistake would be counted.
    QTest::qWait(300);
    QCOMPARE(available.count(), 0);
}

void TestReferenceTime::refusingLoopbackUrlFailsAtOnce()
{
    const QUrl url = ToolContext::lRefusingLoopbackUrl();
    QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    // A timeout would also leave the socket unconnected, so the error is checked too: it must be a
    // refusal, which needs no waiting.
    QVERIFY(!socket.waitForConnected(2000));
    QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
}

QTEST_GUILESS_MAIN(TestReferenceTime)
#include "tst_referencetime.moc"

#include "ChronyPeer.h"
#include "SntpResponder.h"
#include "time/TimeManager.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

// The time manager against a real NTP server on loopback.
class TestChronyPeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void queryMatchesComputerClock_data();
    void queryMatchesComputerClock();

private:
    ChronyPeer peer;
};

void TestChronyPeer::initTestCase()
{
    QString why;
    if (!peer.start(&why))
        QSKIP(qPrintable(why));
}

void TestChronyPeer::queryMatchesComputerClock_data()
{
    QTest::addColumn<bool>("pool");
    // Servers beside chronyd in the pool, their clocks an hour ahead.
    QTest::addColumn<int>("wrongServers");

    QTest::newRow("single server") << false << 0;
    QTest::newRow("pool of seven") << true << 0;
    QTest::newRow("pool of seven, three of them an hour ahead") << true << 3;
}

// Asked four times of seven, chronyd is the majority whoever answers first.
void TestChronyPeer::queryMatchesComputerClock()
{
    QFETCH(bool, pool);
    QFETCH(int, wrongServers);

    std::vector<std::unique_ptr<SntpResponder>> wrong;
    QStringList hosts(QVector<QString>(7 - wrongServers, QStringLiteral("127.0.0.1")).toList());
    for (int i = 0; i < wrongServers; ++i) {
        wrong.push_back(std::make_unique<SntpResponder>());
        wrong.back()->setClockAhead(3600 * 1000);
        // chronyd listens on 127.0.0.1 alone: its port is free on the other addresses.
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(i + 2));
        QVERIFY(wrong.back()->listen(address, peer.port()));
        hosts.append(address.toString());
    }
    TimeManager manager;
    manager.lSetServerPort(peer.port());
    qint64 difference = -1;
    connect(&manager, &TimeManager::sQuerySuccesful, this,
        [&] { difference = qAbs(manager.lReferenceTime().msecsTo(QDateTime::currentDateTimeUtc())); });
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);

    const QString host = QStringLiteral("127.0.0.1");
    if (pool)
        manager.lQueryServerPool(hosts);
    else
        manager.lQuerySingleServer(host);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.lIsQuerying(), 15000);

    QCOMPARE(timeouts.count(), 0);
    QVERIFY(manager.lIsQuerySuccessful());
    QVERIFY2(difference >= 0 && difference < 1000, qPrintable(QString::number(difference)));
}

QTEST_GUILESS_MAIN(TestChronyPeer)
#include "tst_chronypeer.moc"

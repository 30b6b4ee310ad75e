#include "ChronyPeer.h"
#include "time/TimeManager.h"

#include <QSignalSpy>
#include <QtTest>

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

    QTest::newRow("single server") << false;
    QTest::newRow("pool of seven") << true;
}

void TestChronyPeer::queryMatchesComputerClock()
{
    QFETCH(bool, pool);

    TimeManager manager;
    manager.lSetServerPort(peer.port());
    qint64 difference = -1;
    connect(&manager, &TimeManager::sQuerySuccesful, this,
        [&] { difference = qAbs(manager.lReferenceTime().msecsTo(QDateTime::currentDateTimeUtc())); });
    QSignalSpy timeouts(&manager, &TimeManager::sQueryTimeout);

    const QString host = QStringLiteral("127.0.0.1");
    if (pool)
        manager.lQueryServerPool(QStringList(QVector<QString>(7, host).toList()));
    else
        manager.lQuerySingleServer(host);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.lIsQuerying(), 15000);

    QCOMPARE(timeouts.count(), 0);
    QVERIFY(manager.lIsQuerySuccessful());
    QVERIFY2(difference >= 0 && difference < 1000, qPrintable(QString::number(difference)));
}

QTEST_GUILESS_MAIN(TestChronyPeer)
#include "tst_chronypeer.moc"

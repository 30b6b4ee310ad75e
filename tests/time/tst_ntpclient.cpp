#include "NtpClient.h"
#include "NtpReply.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

#include <array>

Q_DECLARE_METATYPE(QHostAddress)

namespace {
constexpr qint64 NtpToUnixMs = 2208988800LL * 1000;

// A header whose transmit, receive, origin and reference fields hold the
// given milliseconds since 1900, with fractions rounded up so that they
// read back exactly.
QByteArray packetWithTimes(qint64 origin, qint64 receive, qint64 transmit, qint64 reference = 0)
{
    std::array<uchar, NtpReply::HeaderSize> packet {};
    const auto put = [&packet](int offset, qint64 ms) {
        const quint64 fraction = quint64(((ms % 1000) << 32) + 999) / 1000;
        qToBigEndian(quint32(ms / 1000), packet.data() + offset);
        qToBigEndian(quint32(fraction), packet.data() + offset + 4);
    };
    put(16, reference);
    put(24, origin);
    put(32, receive);
    put(40, transmit);
    return QByteArray(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
}

QByteArray packetWithTransmit(quint32 seconds, quint32 fraction)
{
    QByteArray packet(NtpReply::HeaderSize, '\0');
    qToBigEndian(seconds, packet.data() + 40);
    qToBigEndian(fraction, packet.data() + 44);
    return packet;
}

QDateTime sinceNtpEpoch(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms - NtpToUnixMs);
}
}

class TestNtpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timestampConversion_data();
    void timestampConversion();
    void headerFields();
    void exponentBytes_data();
    void exponentBytes();
    void delayAndOffset_data();
    void delayAndOffset();
    void defaultReplyIsNull();
    void requestForKnownTime();
    void requestReachesServer();
    void datagramLengths_data();
    void datagramLengths();
    void unboundClientSendsNothing();
};

void TestNtpClient::initTestCase()
{
    qRegisterMetaType<QHostAddress>();
}

void TestNtpClient::timestampConversion_data()
{
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<quint32>("fraction");
    QTest::addColumn<qint64>("msecsSinceEpoch");

    QTest::newRow("unset timestamp is 1900-01-01") << 0u << 0u << -NtpToUnixMs;
    QTest::newRow("fraction all ones is 999 ms") << 3808988800u << 0xFFFFFFFFu << 1600000000999LL;
    QTest::newRow("half fraction is 500 ms") << 3808988800u << 0x80000000u << 1600000000500LL;
    QTest::newRow("seconds above 2^31 read unsigned") << 0xFFFFFFFFu << 0u << 2085978495000LL;
}

void TestNtpClient::timestampConversion()
{
    QFETCH(quint32, seconds);
    QFETCH(quint32, fraction);
    QFETCH(qint64, msecsSinceEpoch);

    const NtpReply reply(packetWithTransmit(seconds, fraction), QDateTime::currentDateTime());
    QCOMPARE(reply.transmitTime().toMSecsSinceEpoch(), msecsSinceEpoch);
    QCOMPARE(reply.transmitTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(reply.transmitTimestamp(), (quint64(seconds) << 32) | fraction);
}

void TestNtpClient::headerFields()
{
    QByteArray packet = packetWithTimes(1000, 2000, 3000, 4000);
    packet[0] = char(0xDC); // leap 3, version 3, mode 4
    packet[1] = char(0xFF);
    const NtpReply reply(packet, QDateTime::currentDateTime());

    QCOMPARE(reply.leapIndicator(), 3);
    QCOMPARE(reply.versionNumber(), 3);
    QCOMPARE(reply.mode(), 4);
    QCOMPARE(reply.stratum(), 255);
    QCOMPARE(reply.originTime(), sinceNtpEpoch(1000));
    QCOMPARE(reply.receiveTime(), sinceNtpEpoch(2000));
    QCOMPARE(reply.transmitTime(), sinceNtpEpoch(3000));
    QCOMPARE(reply.referenceTime(), sinceNtpEpoch(4000));
    QCOMPARE(reply.originTimestamp(), quint64(1) << 32);
}

void TestNtpClient::exponentBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("seconds");

    QTest::newRow("0xFA is 2^-6") << 0xFA << 0.015625;
    QTest::newRow("0xEC is 2^-20") << 0xEC << 9.5367431640625e-7;
    QTest::newRow("6 is 64 s") << 6 << 64.0;
    QTest::newRow("0 is 1 s") << 0 << 1.0;
}

void TestNtpClient::exponentBytes()
{
    QFETCH(int, byte);
    QFETCH(double, seconds);

    QByteArray packet(NtpReply::HeaderSize, '\0');
    packet[2] = char(byte);
    packet[3] = char(byte);
    const NtpReply reply(packet, QDateTime::currentDateTime());
    QCOMPARE(reply.pollInterval(), seconds);
    QCOMPARE(reply.precision(), seconds);
}

void TestNtpClient::delayAndOffset_data()
{
    QTest::addColumn<qint64>("t1");
    QTest::addColumn<qint64>("t2");
    QTest::addColumn<qint64>("t3");
    QTest::addColumn<qint64>("t4");
    QTest::addColumn<qint64>("delay");
    QTest::addColumn<qint64>("offset");

    QTest::newRow("server a second ahead") << 0LL << 1001LL << 1002LL << 4LL << 3LL << 999LL;
    QTest::newRow("negative half truncates toward zero") << 0LL << 0LL << 0LL << 3LL << 3LL << -1LL;
    QTest::newRow("server an hour ahead") << 0LL << 3600010LL << 3600012LL << 25LL << 23LL << 3599998LL;
}

void TestNtpClient::delayAndOffset()
{
    QFETCH(qint64, t1);
    QFETCH(qint64, t2);
    QFETCH(qint64, t3);
    QFETCH(qint64, t4);
    QFETCH(qint64, delay);
    QFETCH(qint64, offset);

    const NtpReply reply(packetWithTimes(t1, t2, t3), sinceNtpEpoch(t4));
    QCOMPARE(reply.roundTripDelay(), delay);
    QCOMPARE(reply.localClockOffset(), offset);
}

void TestNtpClient::defaultReplyIsNull()
{
    const NtpReply empty;
    QVERIFY(empty.isNull());
    QVERIFY(empty.destinationTime().isNull());
    QCOMPARE(empty.packet(), QByteArray(NtpReply::PacketSize, '\0'));

    NtpReply copy = NtpReply(packetWithTransmit(3808988800u, 0), QDateTime::currentDateTime());
    const NtpReply kept = copy;
    copy = empty;
    QVERIFY(!kept.isNull());
    QCOMPARE(kept.transmitTime().toMSecsSinceEpoch(), 1600000000000LL);
}

void TestNtpClient::requestForKnownTime()
{
    const QByteArray packet = NtpClient::requestPacket(1600000000250LL);
    QCOMPARE(packet.size(), 48);
    QCOMPARE(quint8(packet.at(0)), quint8(0x23));
    QCOMPARE(packet.mid(1, 39), QByteArray(39, '\0'));
    QCOMPARE(qFromBigEndian<quint32>(packet.constData() + 40), 3808988800u);
    QCOMPARE(qFromBigEndian<quint32>(packet.constData() + 44), 0x40000000u);
}

void TestNtpClient::requestReachesServer()
{
    QUdpSocket server;
    QVERIFY(server.bind(QHostAddress(QHostAddress::LocalHost), 0));
    NtpClient client;

    quint64 stamp = 0;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.localPort(), &stamp));
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingDatagrams(), 5000);

    QByteArray request(100, '\0');
    request.resize(int(server.readDatagram(request.data(), request.size())));
    QCOMPARE(request.size(), 48);
    QCOMPARE(quint8(request.at(0)), quint8(0x23));
    QCOMPARE(qFromBigEndian<quint64>(request.constData() + 40), stamp);
    const qint64 sent = NtpReply::toMSecsSinceEpoch(stamp);
    QVERIFY2(sent >= before - 1 && sent <= QDateTime::currentMSecsSinceEpoch(), qPrintable(QString::number(sent)));
}

void TestNtpClient::datagramLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("kept");

    QTest::newRow("empty datagram dropped") << 0 << false;
    QTest::newRow("runt of 47 bytes dropped") << 47 << false;
    QTest::newRow("bare header kept") << 48 << true;
    QTest::newRow("header with key and digest kept") << 68 << true;
    QTest::newRow("long datagram cut to 68 bytes") << 100 << true;
}

void TestNtpClient::datagramLengths()
{
    QFETCH(int, length);
    QFETCH(bool, kept);

    QUdpSocket server;
    QVERIFY(server.bind(QHostAddress(QHostAddress::LocalHost), 0));
    NtpClient client;
    QSignalSpy replies(&client, &NtpClient::replyReceived);
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.localPort()));
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingDatagrams(), 5000);
    QHostAddress clientAddress;
    quint16 clientPort = 0;
    QByteArray request(48, '\0');
    server.readDatagram(request.data(), request.size(), &clientAddress, &clientPort);

    QByteArray datagram(length, '\0');
    for (int i = 0; i < length; ++i)
        datagram[i] = char(i + 1);
    server.writeDatagram(datagram, clientAddress, clientPort);
    // A marker sent after the datagram under test shows that it has been dealt with.
    const QByteArray marker(48, char(0x7F));
    server.writeDatagram(marker, clientAddress, clientPort);
    QTRY_VERIFY_WITH_TIMEOUT(
        !replies.isEmpty() && replies.last().at(2).value<NtpReply>().packet().startsWith(marker), 5000);

    QCOMPARE(replies.count(), kept ? 2 : 1);
    if (!kept)
        return;
    const QList<QVariant> first = replies.first();
    QVERIFY(first.at(0).value<QHostAddress>().isEqual(QHostAddress::LocalHost, QHostAddress::TolerantConversion));
    QCOMPARE(first.at(1).value<quint16>(), server.localPort());
    const NtpReply reply = first.at(2).value<NtpReply>();
    QByteArray expected = datagram.left(NtpReply::PacketSize);
    expected.append(QByteArray(NtpReply::PacketSize - expected.size(), '\0'));
    QCOMPARE(reply.packet(), expected);
    QVERIFY(qAbs(reply.destinationTime().msecsTo(QDateTime::currentDateTime())) < 5000);
    QCOMPARE(reply.destinationTime().timeSpec(), Qt::LocalTime);
}

void TestNtpClient::unboundClientSendsNothing()
{
    // An address this machine does not have: the bind fails.
    NtpClient client(QHostAddress(QStringLiteral("203.0.113.7")), 0);
    QVERIFY(!client.sendRequest(QHostAddress::LocalHost, 9));
}

QTEST_GUILESS_MAIN(TestNtpClient)
#include "tst_ntpclient.moc"

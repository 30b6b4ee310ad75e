/*
 * Checks how NTP timestamps are turned into times and back, and how the client's socket behaves on
 * loopback. The first half builds headers by hand and reads them through NtpReply, with most
 * attention to the 2036 wrap of the 32-bit seconds. The second half sends real requests to a local
 * UDP socket or to EchoServer, which records the client's port and echoes the transmit stamp as
 * the origin. Signals arrive through the event loop, so these tests wait with a timeout before
 * they look at results.
 */
#include "time/NtpClient.h"
#include "time/NtpPacket.h"
#include "time/NtpReply.h"

#include <QSignalSpy>
#include <QThread>
#include <QUdpSocket>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <optional>

// Needed for QHostAddress to travel in a QVariant, both as a data column and as a signal argument
// recorded by QSignalSpy.
Q_DECLARE_METATYPE(QHostAddress)

namespace {
// The 2208988800 seconds from 1900-01-01 to 1970-01-01, in milliseconds; subtracting it turns a
// count since 1900 into Unix time.
constexpr qint64 NtpToUnixMs = 2208988800LL * 1000;
// 2036-02-07 06:28:16 UTC, where the 32-bit seconds wrap, in milliseconds since 1900.
constexpr qint64 WrapMs = (qint64(1) << 32) * 1000;
// 2020-09-13 12:26:40 UTC in milliseconds since 1900: seconds with the top bit
// set, so that times a little later read in 1900's era.
constexpr qint64 BaseMs = 3808988800000LL;

// Built in UTC so that expected values do not depend on the time zone of the machine running the
// tests.
qint64 utcMs(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC).toMSecsSinceEpoch();
}

// A header whose transmit, receive, origin and reference fields hold the
// given milliseconds since 1900, with fractions rounded up so that they
// read back exactly.
QByteArray packetWithTimes(qint64 origin, qint64 receive, qint64 transmit, qint64 reference = 0)
{
    std::array<uchar, NtpPacket::HeaderSize> packet {};
    const auto put = [&packet](int offset, qint64 ms) {
        // Rounding up matters because the reader truncates. For 1 ms the exact value is
        // 4294967.296: stored as 4294968 it reads back as 1 ms, stored as 4294967 it would read
        // back as 0.
        const quint64 fraction = quint64(((ms % 1000) << 32) + 999) / 1000;
        // The cast drops the era, as the wire format does: WrapMs + 1000 is 4294967297 s and is
        // stored as 1.
        qToBigEndian(quint32(ms / 1000), packet.data() + offset);
        qToBigEndian(quint32(fraction), packet.data() + offset + 4);
    };
    put(NtpPacket::ReferenceOffset, reference);
    put(NtpPacket::OriginOffset, origin);
    put(NtpPacket::ReceiveOffset, receive);
    put(NtpPacket::TransmitOffset, transmit);
    return QByteArray(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
}

QByteArray packetWithTransmit(quint32 seconds, quint32 fraction)
{
    QByteArray packet(NtpPacket::HeaderSize, '\0');
    qToBigEndian(seconds, packet.data() + NtpPacket::TransmitOffset);
    qToBigEndian(fraction, packet.data() + NtpPacket::TransmitOffset + 4);
    return packet;
}

// Takes the full count since 1900, not the wrapped one, so moments after the 2036 wrap need no
// special case. The result is in local time.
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
    void eraNearestTheBuild_data();
    void eraNearestTheBuild();
    void headerFields();
    void exponentBytes_data();
    void exponentBytes();
    void delayAndOffset_data();
    void delayAndOffset();
    void defaultReplyIsNull();
    void requestForKnownTime_data();
    void requestForKnownTime();
    void requestReachesServer();
    void clockStampsRequestAndArrival();
    void datagramLengths_data();
    void datagramLengths();
    void unboundClientSendsNothing();
    void undeliveredRequestNamesItsAddress_data();
    void undeliveredRequestNamesItsAddress();
    void closeFreesThePortAtOnce();
    void reopenedFromItsOwnReply();
    void replyTimedAtItsArrival();
};

void TestNtpClient::initTestCase()
{
    // QSignalSpy looks up argument types at run time, so the type is registered before any test
    // creates a spy.
    qRegisterMetaType<QHostAddress>();
}

void TestNtpClient::timestampConversion_data()
{
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<quint32>("fraction");
    QTest::addColumn<qint64>("msecsSinceEpoch");

    // An all-zero stamp is exempt from the choice of era and stays at 1900. Zero seconds with a
    // fraction, as in the wrap row below, is an ordinary time in 2036.
    QTest::newRow("unset timestamp is 1900-01-01") << 0u << 0u << -NtpToUnixMs;
    // The fraction is just short of a full second; truncation gives 999 ms, where rounding would
    // carry into the next second.
    QTest::newRow("fraction all ones is 999 ms") << 3808988800u << 0xFFFFFFFFu << 1600000000999LL;
    QTest::newRow("half fraction is 500 ms") << 3808988800u << 0x80000000u << 1600000000500LL;
    QTest::newRow("last second before the 2036 wrap") << 0xFFFFFFFFu << 0u << 2085978495000LL;
    QTest::newRow("first second after the wrap") << 1u << 0u << utcMs(2036, 2, 7, 6, 28, 17);
    QTest::newRow("the wrap itself with a fraction") << 0u << 0x80000000u << utcMs(2036, 2, 7, 6, 28, 16, 500);
    QTest::newRow("small seconds: 2036, the next era") << 1000u << 0u << utcMs(2036, 2, 7, 6, 44, 56);
    QTest::newRow("top bit clear: 2037") << 0x028B92C0u << 0u << utcMs(2037, 6, 15, 12);
    QTest::newRow("top bit clear: 2040") << 0x07A36E40u << 0x40000000u << utcMs(2040, 2, 29, 12, 0, 0, 250);
}

// A reply's times are read in the era nearest the day this tool was built;
// these lie well within 68 years of any build of these years.
void TestNtpClient::timestampConversion()
{
    QFETCH(quint32, seconds);
    QFETCH(quint32, fraction);
    QFETCH(qint64, msecsSinceEpoch);

    const NtpReply reply(packetWithTransmit(seconds, fraction), QDateTime::currentDateTime());
    QCOMPARE(reply.transmitTime().toMSecsSinceEpoch(), msecsSinceEpoch);
    QCOMPARE(reply.transmitTime().timeSpec(), Qt::LocalTime);
    // The raw 64-bit stamp must survive unchanged beside the converted time, which keeps only
    // milliseconds.
    QCOMPARE(reply.transmitTimestamp(), (quint64(seconds) << 32) | fraction);
}

void TestNtpClient::eraNearestTheBuild_data()
{
    QTest::addColumn<qint64>("builtMs");
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<qint64>("msecsSinceEpoch");

    const qint64 built2026 = utcMs(2026, 1, 1);
    const qint64 built2100 = utcMs(2100, 1, 1);
    QTest::newRow("built 2026: small seconds are 2036") << built2026 << 1000u << utcMs(2036, 2, 7, 6, 44, 56);
    // 0x80000000 s after 1900 is January 1968, 58 years before the build. One era later would be
    // 2104, 78 years after it, so the earlier reading wins.
    QTest::newRow("built 2026: top bit set is 1968 to 2036")
        << built2026 << 0x80000000u << utcMs(1968, 1, 20, 3, 14, 8);
    // The reach is 2^31 s, about 68 years and 18 days, which from this build day ends in January
    // 2094. This row lies just inside it.
    QTest::newRow("built 2026: 2093 is still ahead") << built2026 << 0x6CE6FD80u << utcMs(2093, 12, 31);
    QTest::newRow("built 2026: 0x7FFFFFFF is 1968, 2104 being too far ahead")
        << built2026 << 0x7FFFFFFFu << utcMs(1968, 1, 20, 3, 14, 7);
    QTest::newRow("built 2100: 0x7FFFFFFF is 2104") << built2100 << 0x7FFFFFFFu << utcMs(2104, 2, 26, 9, 42, 23);
    QTest::newRow("built 2100: top bit set is 2105, not 1969") << built2100 << 0x825F3B00u << utcMs(2105, 6, 1);
    // Two whole eras after 1900 plus 1000 s. The 2036 reading would be 114 years before the build,
    // so the era cannot be limited to the first two.
    QTest::newRow("built 2150: small seconds are the third era, 2172")
        << utcMs(2150, 1, 1) << 1000u << utcMs(2172, 3, 15, 13, 13, 12);
    QTest::newRow("built 1990: 0x7FFFFFFF is 1968") << utcMs(1990, 1, 1) << 0x7FFFFFFFu << utcMs(1968, 1, 20, 3, 14, 7);
}

// The seconds wrap every 136 years: whatever year the tool is built in, the
// era taken puts the time within 68 years of that day.
void TestNtpClient::eraNearestTheBuild()
{
    QFETCH(qint64, builtMs);
    QFETCH(quint32, seconds);
    QFETCH(qint64, msecsSinceEpoch);

    const quint64 stamp = quint64(seconds) << 32;
    // The build day is passed in seconds, unlike the milliseconds used elsewhere here. Passing it
    // explicitly lets the rows try build years other than the real one.
    const qint64 readMs = NtpReply::toMSecsSinceEpoch(stamp, builtMs / 1000);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(readMs, Qt::UTC), QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC));
    constexpr qint64 HalfEraMs = (qint64(1) << 31) * 1000;
    QVERIFY(qAbs(readMs - builtMs) <= HalfEraMs);
    // The moment's own timestamp is the one read.
    QCOMPARE(NtpReply::fromMSecsSinceEpoch(readMs), stamp);
}

void TestNtpClient::headerFields()
{
    // Four different times, so that a getter reading the wrong field cannot pass by chance.
    QByteArray packet = packetWithTimes(BaseMs + 1000, BaseMs + 2000, BaseMs + 3000, BaseMs + 4000);
    packet[0] = char(0xDC); // leap 3, version 3, mode 4
    // Expected back as 255: the byte has to be read as unsigned, or a signed char would turn it
    // into -1.
    packet[1] = char(0xFF);
    packet.replace(NtpPacket::ReferenceIdOffset, 4, "DENY");
    const NtpReply reply(packet, QDateTime::currentDateTime());

    QCOMPARE(reply.leapIndicator(), 3);
    QCOMPARE(reply.versionNumber(), 3);
    QCOMPARE(reply.mode(), 4);
    QCOMPARE(reply.stratum(), 255);
    // The four letters are read as one big-endian number: D is 0x44, E 0x45, N 0x4E and Y 0x59.
    QCOMPARE(reply.referenceId(), 0x44454E59u);
    QCOMPARE(reply.originTime(), sinceNtpEpoch(BaseMs + 1000));
    QCOMPARE(reply.receiveTime(), sinceNtpEpoch(BaseMs + 2000));
    QCOMPARE(reply.transmitTime(), sinceNtpEpoch(BaseMs + 3000));
    QCOMPARE(reply.referenceTime(), sinceNtpEpoch(BaseMs + 4000));
    QCOMPARE(reply.originTimestamp(), quint64(BaseMs / 1000 + 1) << 32);
}

void TestNtpClient::exponentBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("seconds");

    // The byte is a signed power of two: 0xFA is 250 - 256 = -6, and 2^-6 is 0.015625 s.
    QTest::newRow("0xFA is 2^-6") << 0xFA << 0.015625;
    QTest::newRow("0xEC is 2^-20") << 0xEC << 9.5367431640625e-7;
    QTest::newRow("6 is 64 s") << 6 << 64.0;
    QTest::newRow("0 is 1 s") << 0 << 1.0;
}

void TestNtpClient::exponentBytes()
{
    QFETCH(int, byte);
    QFETCH(double, seconds);

    QByteArray packet(NtpPacket::HeaderSize, '\0');
    // Poll interval and precision use the same encoding in neighbouring bytes, so one value checks
    // both getters.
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

    // The delay is (t4 - t1) - (t3 - t2) = 4 - 1 = 3. The offset is half of (t2 - t1) + (t3 - t4)
    // = 1001 + 998 = 1999, which is 999.5 and is cut to 999.
    QTest::newRow("server a second ahead") << BaseMs << BaseMs + 1001 << BaseMs + 1002 << BaseMs + 4 << 3LL << 999LL;
    // The sum is 0 + (-3), and half of it is -1.5. Integer division gives -1; a right shift would
    // give -2.
    QTest::newRow("negative half truncates toward zero") << BaseMs << BaseMs << BaseMs << BaseMs + 3 << 3LL << -1LL;
    QTest::newRow("server an hour ahead")
        << BaseMs << BaseMs + 3600010 << BaseMs + 3600012 << BaseMs + 25 << 23LL << 3599998LL;
    // Here t2 and t3 have small seconds and t1 has nearly the largest. Each must get its own era
    // before subtracting; then the sum is 2500 + 2482 and the offset 2491.
    QTest::newRow("server across the wrap, client before it")
        << WrapMs - 1500 << WrapMs + 1000 << WrapMs + 1002 << WrapMs - 1480 << 18LL << 2491LL;
    QTest::newRow("client across the wrap, server before it")
        << WrapMs - 10 << WrapMs - 3000 << WrapMs - 2999 << WrapMs + 20 << 29LL << -3004LL;
}

void TestNtpClient::delayAndOffset()
{
    QFETCH(qint64, t1);
    QFETCH(qint64, t2);
    QFETCH(qint64, t3);
    QFETCH(qint64, t4);
    QFETCH(qint64, delay);
    QFETCH(qint64, offset);

    // Only t1 to t3 travel as timestamps in the packet. The arrival t4 is handed over as a time by
    // the caller, so it never wraps.
    const NtpReply reply(packetWithTimes(t1, t2, t3), sinceNtpEpoch(t4));
    QCOMPARE(reply.roundTripDelay(), delay);
    QCOMPARE(reply.localClockOffset(), offset);
}

void TestNtpClient::defaultReplyIsNull()
{
    const NtpReply empty;
    QVERIFY(empty.isNull());
    QVERIFY(empty.destinationTime().isNull());
    QCOMPARE(empty.packet(), QByteArray(NtpPacket::PacketSize, '\0'));

    NtpReply copy = NtpReply(packetWithTransmit(3808988800u, 0), QDateTime::currentDateTime());
    const NtpReply kept = copy;
    // Overwriting the object that kept was copied from must leave kept with its own packet.
    copy = empty;
    QVERIFY(!kept.isNull());
    QCOMPARE(kept.transmitTime().toMSecsSinceEpoch(), 1600000000000LL);
}

void TestNtpClient::requestForKnownTime_data()
{
    QTest::addColumn<qint64>("msecsSinceEpoch");
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<quint32>("fraction");

    QTest::newRow("2020") << 1600000000250LL << 3808988800u << 0x40000000u;
    // 0.999 * 2^32 is 4290672328.7, cut to 0xFFBE76C8. Read back, that is a hair under 999 ms and
    // becomes 998, which is why requestForKnownTime allows one millisecond less.
    QTest::newRow("last millisecond before the wrap")
        << utcMs(2036, 2, 7, 6, 28, 15, 999) << 0xFFFFFFFFu << 0xFFBE76C8u;
    // Zero means "unset", so the wrap itself goes out a fraction later.
    QTest::newRow("the wrap itself") << utcMs(2036, 2, 7, 6, 28, 16) << 0u << 1u;
    QTest::newRow("2038, when 32-bit Unix time ends")
        << utcMs(2038, 1, 19, 3, 14, 8, 500) << 0x03AA7E80u << 0x80000000u;
    QTest::newRow("2040") << utcMs(2040, 2, 29, 12) << 0x07A36E40u << 0u;
}

// The stamp a request carries, read back as a reply's timestamp, is the moment it was made.
void TestNtpClient::requestForKnownTime()
{
    QFETCH(qint64, msecsSinceEpoch);
    QFETCH(quint32, seconds);
    QFETCH(quint32, fraction);

    const QByteArray packet = NtpClient::requestPacket(msecsSinceEpoch);
    QCOMPARE(packet.size(), 48);
    // 0x23 is binary 00 100 011: leap indicator 0, version 4 and mode 3, a client's request.
    QCOMPARE(quint8(packet.at(0)), quint8(0x23));
    // Apart from the first byte, nothing before the transmit stamp at byte 40 is filled in.
    QCOMPARE(packet.mid(1, 39), QByteArray(39, '\0'));
    QCOMPARE(qFromBigEndian<quint32>(packet.constData() + NtpPacket::TransmitOffset), seconds);
    QCOMPARE(qFromBigEndian<quint32>(packet.constData() + NtpPacket::TransmitOffset + 4), fraction);
    // The fraction is truncated both ways, which may cost the last millisecond.
    const quint64 stamp = qFromBigEndian<quint64>(packet.constData() + NtpPacket::TransmitOffset);
    // With no build day given, the default one decides the era, so the rows have to lie within 68
    // years of the real build.
    const qint64 readBack = NtpReply::toMSecsSinceEpoch(stamp);
    QVERIFY2(readBack <= msecsSinceEpoch && readBack >= msecsSinceEpoch - 1, qPrintable(QString::number(readBack)));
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

    // The buffer is larger than a request on purpose: an overlong one would show its size instead
    // of being cut to 48 bytes.
    QByteArray request(100, '\0');
    request.resize(int(server.readDatagram(request.data(), request.size())));
    QCOMPARE(request.size(), 48);
    QCOMPARE(quint8(request.at(0)), quint8(0x23));
    // The stamp handed to the caller has to be the one on the wire, since a caller can recognise
    // the answer by the origin stamp echoed in it.
    QCOMPARE(qFromBigEndian<quint64>(request.constData() + 40), stamp);
    const qint64 sent = NtpReply::toMSecsSinceEpoch(stamp);
    QVERIFY2(sent >= before - 1 && sent <= QDateTime::currentMSecsSinceEpoch(), qPrintable(QString::number(sent)));
}

// With the computer's clock in 2037, the request is stamped in the next era
// and a reply's arrival is taken from that clock.
void TestNtpClient::clockStampsRequestAndArrival()
{
    // A fixed shift and not a fixed time: the client's clock starts in 2037 and keeps running, so
    // arrival can still be compared with sending.
    const qint64 shift = utcMs(2037, 7, 1, 8) - QDateTime::currentMSecsSinceEpoch();
    QUdpSocket server;
    QVERIFY(server.bind(QHostAddress(QHostAddress::LocalHost), 0));
    NtpClient client;
    client.setClock([shift] { return QDateTime::currentMSecsSinceEpoch() + shift; });
    QSignalSpy replies(&client, &NtpClient::replyReceived);

    quint64 stamp = 0;
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.localPort(), &stamp));
    QVERIFY2(stamp >> 63 == 0, "a stamp after the wrap has the top bit clear");
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingDatagrams(), 5000);
    QByteArray request(NtpPacket::HeaderSize, '\0');
    QHostAddress clientAddress;
    quint16 clientPort = 0;
    server.readDatagram(request.data(), request.size(), &clientAddress, &clientPort);
    QCOMPARE(qFromBigEndian<quint64>(request.constData() + NtpPacket::TransmitOffset), stamp);

    QByteArray answer(NtpPacket::HeaderSize, '\0');
    // A server returns the request's transmit stamp as the origin. The other fields stay zero, as
    // only origin and arrival are checked here.
    answer.replace(NtpPacket::OriginOffset, NtpPacket::TimestampSize, request.mid(NtpPacket::TransmitOffset, 8));
    server.writeDatagram(answer, clientAddress, clientPort);
    QVERIFY(replies.wait(5000));
    const NtpReply reply = replies.first().at(2).value<NtpReply>();
    const qint64 sent = reply.originTime().toMSecsSinceEpoch();
    const qint64 arrived = reply.destinationTime().toMSecsSinceEpoch();
    QVERIFY2(qAbs(sent - utcMs(2037, 7, 1, 8)) < 5000, qPrintable(reply.originTime().toString(Qt::ISODate)));
    // If the arrival came from the computer's own clock instead of the one set, it would be years
    // away from the sending time.
    QVERIFY2(arrived >= sent && arrived - sent < 5000, qPrintable(QString::number(arrived - sent)));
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
    // The request is sent only so that the server learns the client's port, to which the datagrams
    // under test then go.
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.localPort()));
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingDatagrams(), 5000);
    QHostAddress clientAddress;
    quint16 clientPort = 0;
    QByteArray request(48, '\0');
    server.readDatagram(request.data(), request.size(), &clientAddress, &clientPort);

    QByteArray datagram(length, '\0');
    // Counting bytes from 1 make a shifted or wrongly padded packet visible.
    for (int i = 0; i < length; ++i)
        datagram[i] = char(i + 1);
    server.writeDatagram(datagram, clientAddress, clientPort);
    // A marker sent after the datagram under test shows that it has been dealt with.
    const QByteArray marker(48, char(0x7F));
    server.writeDatagram(marker, clientAddress, clientPort);
    QTRY_VERIFY_WITH_TIMEOUT(
        !replies.isEmpty() && replies.last().at(2).value<NtpReply>().packet().startsWith(marker), 5000);

    // The marker itself gives one reply; a kept datagram adds a second, which comes first in the
    // list.
    QCOMPARE(replies.count(), kept ? 2 : 1);
    if (!kept)
        return;
    const QList<QVariant> first = replies.first();
    // A tolerant comparison, because a socket may report an IPv4 sender as an IPv6-mapped address.
    QVERIFY(first.at(0).value<QHostAddress>().isEqual(QHostAddress::LocalHost, QHostAddress::TolerantConversion));
    QCOMPARE(first.at(1).value<quint16>(), server.localPort());
    const NtpReply reply = first.at(2).value<NtpReply>();
    QByteArray expected = datagram.left(NtpPacket::PacketSize);
    // A bare header of 48 bytes gains 20 zero bytes to reach the fixed 68. For 68 and 100 bytes
    // nothing is left to add.
    expected.append(QByteArray(NtpPacket::PacketSize - expected.size(), '\0'));
    QCOMPARE(reply.packet(), expected);
    QVERIFY(qAbs(reply.destinationTime().msecsTo(QDateTime::currentDateTime())) < 5000);
    QCOMPARE(reply.destinationTime().timeSpec(), Qt::LocalTime);
}

void TestNtpClient::unboundClientSendsNothing()
{
    // An address this machine does not have: the bind fails.
    NtpClient client(QHostAddress(QStringLiteral("203.0.113.7")), 0);
    // The failed bind has to show as a false return straight away, with no waiting for a signal.
    QVERIFY(!client.sendRequest(QHostAddress::LocalHost, 9));
}

namespace {
// A loopback server that answers each request with an all-zero header echoing
// its transmit stamp.
class EchoServer : public QObject
{
public:
    EchoServer()
    {
        socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        connect(&socket, &QUdpSocket::readyRead, this, [this] {
            // Reads until nothing is pending, as one readyRead can stand for several datagrams.
            while (socket.hasPendingDatagrams()) {
                QByteArray request(NtpPacket::HeaderSize, '\0');
                if (socket.readDatagram(request.data(), request.size(), &client, &clientPort) < 0)
                    return;
                QByteArray answer(NtpPacket::HeaderSize, '\0');
                answer.replace(NtpPacket::OriginOffset, NtpPacket::TimestampSize,
                    request.mid(NtpPacket::TransmitOffset, NtpPacket::TimestampSize));
                // With answering off, the request is still counted and its sender kept, so a test
                // can stay silent or write its own answer at a chosen moment.
                if (answering)
                    socket.writeDatagram(answer, client, clientPort);
                // Raised last, so a test that sees the count change finds client and clientPort
                // already set.
                ++requests;
            }
        });
    }
    quint16 port() const { return socket.localPort(); }

    QUdpSocket socket;
    QHostAddress client;
    quint16 clientPort = 0;
    bool answering = true;
    int requests = 0;
};
}

void TestNtpClient::undeliveredRequestNamesItsAddress_data()
{
    QTest::addColumn<QHostAddress>("address");

    QTest::newRow("127.0.0.1") << QHostAddress(QHostAddress::LocalHost);
    QTest::newRow("another loopback address") << QHostAddress(QStringLiteral("127.0.0.123"));
}

// Nothing listens at the port: the system's refusal names the address and
// port, and the socket still hears the server asked next.
void TestNtpClient::undeliveredRequestNamesItsAddress()
{
    QFETCH(QHostAddress, address);

    quint16 closedPort = 0;
    {
        // Binding to port 0 gets a port from the system, and the end of this block closes the
        // probe, leaving a port number with no listener.
        QUdpSocket probe;
        QVERIFY(probe.bind(address, 0));
        closedPort = probe.localPort();
    }
    EchoServer server;
    NtpClient client;
    QSignalSpy undelivered(&client, &NtpClient::sUnreachable);
    QSignalSpy replies(&client, &NtpClient::replyReceived);
    QVERIFY(client.sendRequest(address, closedPort));
    QVERIFY(undelivered.wait(5000));
    QCOMPARE(undelivered.count(), 1);
    QVERIFY(undelivered.first().at(0).value<QHostAddress>().isEqual(address, QHostAddress::TolerantConversion));
    QCOMPARE(undelivered.first().at(1).value<quint16>(), closedPort);

    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
    QVERIFY(replies.wait(5000));
    QCOMPARE(replies.count(), 1);
    // Still one: the exchange that worked must not repeat the earlier refusal.
    QCOMPARE(undelivered.count(), 1);
}

// A worker that gives up closes its socket before the event loop runs again;
// the port is free at once.
void TestNtpClient::closeFreesThePortAtOnce()
{
    EchoServer server;
    server.answering = false;
    NtpClient client;
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
    QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 5000);
    // The port the server saw as the sender is the client's local port, the one to be freed.
    const quint16 clientPort = server.clientPort;

    client.lClose();
    QVERIFY(!client.isBound());
    // A closed client refuses to send instead of quietly opening a new socket.
    QVERIFY(!client.sendRequest(QHostAddress::LocalHost, server.port()));
    QUdpSocket samePort;
    QVERIFY2(samePort.bind(QHostAddress(QHostAddress::Any), clientPort), qPrintable(samePort.errorString()));
}

// Closed and opened again by a slot connected to its own reply, the client
// reads nothing more of the old socket and answers on a new one.
void TestNtpClient::reopenedFromItsOwnReply()
{
    EchoServer server;
    NtpClient client;
    int replies = 0;
    // The slot runs inside the client's own signal, so the socket is replaced while the client is
    // still handling a datagram from it.
    connect(&client, &NtpClient::replyReceived, this, [&] {
        ++replies;
        client.lClose();
        QVERIFY(client.lOpen());
    });
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
    QTRY_COMPARE_WITH_TIMEOUT(replies, 1, 5000);
    // Saved now, because the server overwrites clientPort when the second request arrives.
    const quint16 firstPort = server.clientPort;
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port()));
    QTRY_COMPARE_WITH_TIMEOUT(replies, 2, 5000);
    QVERIFY(server.clientPort != firstPort);
    // A datagram to the old port reaches nobody.
    server.socket.writeDatagram(QByteArray(NtpPacket::HeaderSize, '\0'), server.client, firstPort);
    // Silence cannot be waited for with a signal, so the event loop runs for a while to give a
    // stray reply the chance to appear.
    QTest::qWait(200);
    QCOMPARE(replies, 2);
}

// A reply read late, here after the thread was busy, is timed when it
// arrived: its round trip is not taken for longer than it was.
void TestNtpClient::replyTimedAtItsArrival()
{
    constexpr int BusyMs = 400;
    EchoServer server;
    // The server must not answer by itself: the wait for its count runs the event loop, and the
    // client would read the answer at once.
    server.answering = false;
    NtpClient client;
    std::optional<NtpReply> reply;
    connect(&client, &NtpClient::replyReceived, this,
        [&](const QHostAddress&, quint16, const NtpReply& got) { reply = got; });
    quint64 stamp = 0;
    QVERIFY(client.sendRequest(QHostAddress::LocalHost, server.port(), &stamp));
    QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 5000);
    // The answer goes out, and this thread reads nothing for a while.
    std::array<uchar, NtpPacket::HeaderSize> answer {};
    qToBigEndian(stamp, answer.data() + NtpPacket::OriginOffset);
    const QByteArray datagram(reinterpret_cast<const char*>(answer.data()), int(answer.size()));
    QCOMPARE(server.socket.writeDatagram(datagram, server.client, server.clientPort), qint64(datagram.size()));
    // A plain sleep, not qWait, because the event loop must stand still while the answer waits in
    // the socket.
    QThread::msleep(BusyMs);
    const QDateTime busyEnd = QDateTime::currentDateTime();
    QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 5000);
    // The answer arrived about 400 ms before busyEnd, while a time taken on reading would fall
    // after it. The limit 200 ms before busyEnd separates the two with room on both sides.
    QVERIFY2(reply->destinationTime() < busyEnd.addMSecs(-BusyMs / 2),
        qPrintable(reply->destinationTime().toString(Qt::ISODateWithMs) + QStringLiteral(" read at ")
            + busyEnd.toString(Qt::ISODateWithMs)));
    QVERIFY(reply->destinationTime() >= reply->originTime());
}

QTEST_GUILESS_MAIN(TestNtpClient)
#include "tst_ntpclient.moc"

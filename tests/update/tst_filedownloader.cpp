#include "LoopbackHttpServer.h"
#include "LoopbackTls.h"
#include "update/FileDownloader.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(HttpRoute)

namespace {
const QByteArray VersionFile = QByteArrayLiteral("1.4.0 win32:https://dl.norvale.example/1.4.0/setup.exe\n1.3.3\n");
// Long enough that only the size cap can end a transfer within the test's wait.
constexpr int NoTimeLimitMs = 10 * 60 * 1000;
constexpr int WaitMs = 15000;

HttpRoute answer(int status, const QByteArray& body)
{
    HttpRoute route;
    route.status = status;
    route.body = body;
    return route;
}
}

class TestFileDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void statusDecides_data();
    void statusDecides();
    void redirects_data();
    void redirects();
    void sizeCap_data();
    void sizeCap();
    void timeLimit_data();
    void timeLimit();
    void destroyedMidTransfer();

private:
    // Runs one download to its end and hands over the data it kept; false if it
    // did not end, or ended more than once.
    static bool download(const QUrl& url, QByteArray* data, int timeLimitMs = FileDownloader::DefaultTimeLimitMs);

    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<LoopbackHttpServer> tlsServer;
    QSslCertificate certificate;
    QSslKey key;
};

void TestFileDownloader::initTestCase()
{
    const LoopbackTls tls = LoopbackTls::lTrustedIdentity();
    QVERIFY2(!QSslSocket::supportsSsl() || !tls.lIsNull(), "the loopback certificate does not load");
    certificate = tls.certificate;
    key = tls.key;
}

void TestFileDownloader::init()
{
    server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(server->listen());
    tlsServer = std::make_unique<LoopbackHttpServer>();
    if (!certificate.isNull()) {
        tlsServer->setTls(certificate, key);
        QVERIFY(tlsServer->listen());
    }
}

bool TestFileDownloader::download(const QUrl& url, QByteArray* data, int timeLimitMs)
{
    FileDownloader downloader(url, nullptr, timeLimitMs);
    QSignalSpy finished(&downloader, &FileDownloader::downloaded);
    if (!finished.wait(WaitMs))
        return false;
    QCoreApplication::processEvents();
    *data = downloader.downloadedData();
    return finished.count() == 1;
}

void TestFileDownloader::statusDecides_data()
{
    QTest::addColumn<HttpRoute>("route");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("200 gives the body") << answer(200, VersionFile) << VersionFile;
    QTest::newRow("200 with a chunked body") << [] {
        HttpRoute route = answer(200, VersionFile);
        route.chunked = true;
        route.pieceBytes = 7;
        return route;
    }() << VersionFile;
    QTest::newRow("204 gives nothing") << answer(204, QByteArray()) << QByteArray();
    // The error pages hold a valid version file, which must not be taken for one.
    QTest::newRow("404 page is no data") << answer(404, VersionFile) << QByteArray();
    QTest::newRow("500 page is no data") << answer(500, VersionFile) << QByteArray();
    QTest::newRow("redirect status without a location") << answer(302, VersionFile) << QByteArray();
    // A cut file may have lost the line that makes an update mandatory.
    QTest::newRow("body cut short") << [] {
        HttpRoute route = answer(200, VersionFile);
        route.headers = { { "Content-Length", QByteArray::number(VersionFile.size() + 40) } };
        return route;
    }() << QByteArray();
}

void TestFileDownloader::statusDecides()
{
    QFETCH(HttpRoute, route);
    QFETCH(QByteArray, expected);
    server->setRoute("/file", route);

    QByteArray data;
    QVERIFY(download(server->url("/file"), &data));
    QCOMPARE(data, expected);
    QCOMPARE(server->requestedPaths(), QList<QByteArray> { "/file" });
    QCOMPARE(server->requests().constFirst().method, QByteArray("GET"));
}

void TestFileDownloader::redirects_data()
{
    QTest::addColumn<bool>("startOnTls");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("relative location on the same server") << false << QByteArray("/relative") << true;
    QTest::newRow("two hops") << false << QByteArray("/hop") << true;
    QTest::newRow("http to https") << false << QByteArray("/to-https") << true;
    QTest::newRow("https to https") << true << QByteArray("/relative") << true;
    QTest::newRow("https to http is refused") << true << QByteArray("/to-http") << false;
    QTest::newRow("loop") << false << QByteArray("/loop") << false;
    QTest::newRow("to a local file") << false << QByteArray("/to-file") << false;
}

void TestFileDownloader::redirects()
{
    QFETCH(bool, startOnTls);
    QFETCH(QByteArray, path);
    QFETCH(bool, delivered);
    if (certificate.isNull() && (startOnTls || path == "/to-https"))
        QSKIP("Qt has no TLS backend here");

    QTemporaryFile localFile;
    QVERIFY(localFile.open());
    localFile.write(VersionFile);
    localFile.flush();
    for (LoopbackHttpServer* each : { server.get(), tlsServer.get() }) {
        each->setRoute("/relative", HttpRoute::redirect("/file", 301));
        each->setRoute("/hop", HttpRoute::redirect("/relative", 307));
        each->setRoute("/loop", HttpRoute::redirect("/loop"));
        each->setRoute("/to-https", HttpRoute::redirect(tlsServer->url("/file").toEncoded()));
        each->setRoute("/to-http", HttpRoute::redirect(server->url("/file").toEncoded()));
        each->setRoute("/to-file", HttpRoute::redirect(QUrl::fromLocalFile(localFile.fileName()).toEncoded()));
        each->setRoute("/file", answer(200, VersionFile));
    }

    LoopbackHttpServer& start = startOnTls ? *tlsServer : *server;
    QByteArray data;
    QVERIFY(download(start.url(path), &data));
    QCOMPARE(data, delivered ? VersionFile : QByteArray());
    // Qt may send a request again when the server closed the connection just
    // before it (the test servers close after every answer), so a busy machine
    // can see a few more requests than redirects; Qt's own limit of 50 would
    // still be far beyond this bound.
    QVERIFY(server->requests().size() + tlsServer->requests().size() < 2 * (FileDownloader::MaxRedirects + 1));
    // A refused redirect must not even be asked for: the request would travel in clear.
    if (path == "/to-http")
        QVERIFY(server->requests().isEmpty());
}

void TestFileDownloader::sizeCap_data()
{
    QTest::addColumn<HttpRoute>("route");
    QTest::addColumn<int>("expectedSize");

    const QByteArray atCap(int(FileDownloader::MaxBodyBytes), '#');
    QTest::newRow("body at the cap") << answer(200, atCap) << atCap.size();
    QTest::newRow("body one byte over the cap") << answer(200, atCap + '#') << 0;
    QTest::newRow("chunked body one byte over the cap") << [&] {
        HttpRoute route = answer(200, atCap + '#');
        route.chunked = true;
        route.pieceBytes = 4096;
        return route;
    }() << 0;
    // Inflated, it would be far over the cap; as sent, it is a few hundred bytes the parser refuses.
    const QByteArray deflated = qCompress(QByteArray(4 * 1024 * 1024, '\0')).mid(4);
    QTest::newRow("compressed body held as sent") << [&] {
        HttpRoute route = answer(200, deflated);
        route.headers = { { "Content-Encoding", "deflate" } };
        return route;
    }() << deflated.size();
    // Only a few bytes come; the announcement alone must end the transfer.
    QTest::newRow("huge announced length") << [] {
        HttpRoute route = answer(200, VersionFile);
        route.headers = { { "Content-Length", "10000000000" } };
        route.closeAfterBody = false;
        return route;
    }() << 0;
    QTest::newRow("endless body of unannounced length") << [] {
        HttpRoute route = answer(200, QByteArray(8192, '#'));
        route.endless = true;
        return route;
    }() << 0;
    QTest::newRow("endless chunked body") << [] {
        HttpRoute route = answer(200, QByteArray(8192, '#'));
        route.endless = true;
        route.chunked = true;
        return route;
    }() << 0;
}

void TestFileDownloader::sizeCap()
{
    QFETCH(HttpRoute, route);
    QFETCH(int, expectedSize);
    server->setRoute("/file", route);

    QByteArray data;
    QVERIFY(download(server->url("/file"), &data, NoTimeLimitMs));
    QCOMPARE(data.size(), expectedSize);
    // Refusing the body also stops the transfer instead of leaving it to run.
    QTRY_COMPARE_WITH_TIMEOUT(server->openConnections(), 0, WaitMs);
}

void TestFileDownloader::timeLimit_data()
{
    QTest::addColumn<HttpRoute>("route");
    QTest::addColumn<int>("timeLimitMs");
    QTest::addColumn<QByteArray>("expected");

    HttpRoute silent = answer(200, VersionFile);
    silent.delayMs = -1;
    QTest::newRow("server never answers") << silent << 300 << QByteArray();
    HttpRoute trickle = answer(200, VersionFile);
    trickle.pieceBytes = 1;
    trickle.pieceIntervalMs = 50;
    trickle.endless = true;
    QTest::newRow("body trickles forever") << trickle << 500 << QByteArray();
    // Each byte comes well within any idle timeout; the transfer as a whole is too slow.
    trickle.endless = false;
    QTest::newRow("steady trickle longer than the limit") << trickle << 1000 << QByteArray();
    trickle.pieceIntervalMs = 5;
    QTest::newRow("slow body within the limit") << trickle << 20000 << VersionFile;
}

void TestFileDownloader::timeLimit()
{
    QFETCH(HttpRoute, route);
    QFETCH(int, timeLimitMs);
    QFETCH(QByteArray, expected);
    server->setRoute("/file", route);

    QByteArray data;
    QVERIFY(download(server->url("/file"), &data, timeLimitMs));
    QCOMPARE(data, expected);
    QTRY_COMPARE_WITH_TIMEOUT(server->openConnections(), 0, WaitMs);
}

void TestFileDownloader::destroyedMidTransfer()
{
    HttpRoute trickle = answer(200, VersionFile);
    trickle.pieceBytes = 1;
    trickle.pieceIntervalMs = 20;
    trickle.endless = true;
    server->setRoute("/file", trickle);
    auto downloader = std::make_unique<FileDownloader>(server->url("/file"));
    QSignalSpy finished(downloader.get(), &FileDownloader::downloaded);
    QTRY_COMPARE_WITH_TIMEOUT(server->requests().size(), 1, WaitMs);

    downloader.reset();
    QTRY_COMPARE_WITH_TIMEOUT(server->openConnections(), 0, WaitMs);
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TestFileDownloader)
#include "tst_filedownloader.moc"

#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "LoopbackTls.h"
#include "update/FileDownloader.h"
#include "update/UpdateChecker.h"
#include "update/VelmoraWeb.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslSocket>
#include <QtTest>

#include <memory>

using Kind = UpdateChecker::Update::Kind;
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(HttpRoute)

namespace {
constexpr int OwnVersion = 1003003;
constexpr int WaitMs = 15000;
const QByteArray Download = QByteArrayLiteral("https://dl.norvale.example/velmora/1.4.0/setup.exe");

HttpRoute answer(int status, const QByteArray& body)
{
    HttpRoute route;
    route.status = status;
    route.body = body;
    return route;
}

QByteArray randomBytes(int size)
{
    QRandomGenerator generator(20180516);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}
}

class TestUpdateChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void webAddresses_data();
    void webAddresses();
    void parse_data();
    void parse();
    void announcesWithoutBlocking_data();
    void announcesWithoutBlocking();
    void failedChecksShowNothing_data();
    void failedChecksShowNothing();
    void downloadAddressAfterAnHttpsFile_data();
    void downloadAddressAfterAnHttpsFile();

private:
    std::unique_ptr<LoopbackHttpServer> server;
    QSslCertificate certificate;
    QSslKey key;
};

void TestUpdateChecker::initTestCase()
{
    const LoopbackTls tls = LoopbackTls::lTrustedIdentity();
    QVERIFY2(!QSslSocket::supportsSsl() || !tls.lIsNull(), "the loopback certificate does not load");
    certificate = tls.certificate;
    key = tls.key;
}

void TestUpdateChecker::init()
{
    server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(server->listen());
}

void TestUpdateChecker::webAddresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("path");

    QTest::newRow("version file") << VelmoraWeb::versionFileUrl()
                                  << QStringLiteral("/redir/software/versions/velmoraconftool");
    QTest::newRow("online guide") << VelmoraWeb::onlineGuideUrl() << QStringLiteral("/redir/guide/velmoraconftool");
    QTest::newRow("product page") << VelmoraWeb::productPageUrl() << QStringLiteral("/products");
}

void TestUpdateChecker::webAddresses()
{
    QFETCH(QUrl, url);
    QFETCH(QString, path);

    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QVERIFY(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.path(), path);
    QCOMPARE(url.adjusted(QUrl::RemovePath), VelmoraWeb::baseUrl());
    QCOMPARE(UpdateChecker(1, 3, 3).lVersionFileUrl(), VelmoraWeb::versionFileUrl());
}

void TestUpdateChecker::parse_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");

    const QString url = QString::fromLatin1(Download);
    QTest::newRow("empty file") << QByteArray() << Kind::None << QString() << QString();
    QTest::newRow("own version only") << QByteArray("1.3.3 win32:" + Download + "\n") << Kind::None << QString()
                                      << QString();
    QTest::newRow("newer with a win32 entry among others")
        << QByteArray("1.4.0 linux:https://dl.norvale.example/l win32:" + Download + " beta\n1.3.3\n")
        << Kind::Available << QStringLiteral("1.4.0") << url;
    QTest::newRow("skipped mandatory release")
        << QByteArray("1.4.0 win32:" + Download + "\n1.3.5 mandatory win32:https://dl.norvale.example/135\n1.3.3\n")
        << Kind::Mandatory << QStringLiteral("1.4.0") << url;
    QTest::newRow("mandatory release older than ours")
        << QByteArray("1.4.0 win32:" + Download + "\n1.3.3\n1.3.0 mandatory\n") << Kind::Available
        << QStringLiteral("1.4.0") << url;
    QTest::newRow("comments, one holding a mandatory newer line")
        << QByteArray("# released versions\n9.9.9#draft mandatory\n1.3.4\n") << Kind::Available
        << QStringLiteral("1.3.4") << QString();
    QTest::newRow("address only from the newest line")
        << QByteArray("1.4.0\n1.3.5 win32:https://dl.norvale.example/135\n") << Kind::Available
        << QStringLiteral("1.4.0") << QString();
    QTest::newRow("unknown platform only")
        << QByteArray("1.4.0 linux:https://dl.norvale.example/l macos:https://dl.norvale.example/m\n")
        << Kind::Available << QStringLiteral("1.4.0") << QString();
    QTest::newRow("empty line before any result ignores the file")
        << QByteArray("1.4.0 win32:" + Download + "\n\n1.3.9\n") << Kind::None << QString() << QString();
    QTest::newRow("empty line after an older version")
        << QByteArray("1.4.0 win32:" + Download + "\n1.3.0\n\n") << Kind::Available << QStringLiteral("1.4.0") << url;
    QTest::newRow("two-part version ignores the file")
        << QByteArray("1.5.0 win32:" + Download + "\n1.4\n1.3.3\n") << Kind::None << QString() << QString();
    QTest::newRow("non-numeric part counts as 0")
        << QByteArray("2.x.1\n") << Kind::Available << QStringLiteral("2.x.1") << QString();
    QTest::newRow("non-numeric part making it our own")
        << QByteArray("1.3.x3 mandatory\n") << Kind::None << QString() << QString();
    QTest::newRow("largest version part") << QByteArray("2147483647.2147483647.2147483647\n") << Kind::Available
                                          << QStringLiteral("2147483647.2147483647.2147483647") << QString();
    QTest::newRow("mark is case-sensitive")
        << QByteArray("1.4.0 Mandatory\n") << Kind::Available << QStringLiteral("1.4.0") << QString();
    QTest::newRow("CR LF line ends") << QByteArray("1.4.0 win32:" + Download + "\r\n1.3.5 mandatory\r\n1.3.3\r\n")
                                     << Kind::Mandatory << QStringLiteral("1.4.0") << url;
    QTest::newRow("CR line ends") << QByteArray("1.4.0 win32:" + Download + "\r1.3.5 mandatory\r") << Kind::Mandatory
                                  << QStringLiteral("1.4.0") << url;
    QTest::newRow("random bytes") << randomBytes(int(FileDownloader::MaxBodyBytes)) << Kind::None << QString()
                                  << QString();
}

void TestUpdateChecker::parse()
{
    QFETCH(QByteArray, file);
    QFETCH(Kind, kind);
    QFETCH(QString, version);
    QFETCH(QString, url);

    const UpdateChecker::Update update = UpdateChecker::lParseVersionFile(file, OwnVersion);
    QCOMPARE(update.kind, kind);
    QCOMPARE(update.version, version);
    QCOMPARE(update.url, url);
}

void TestUpdateChecker::announcesWithoutBlocking_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("mandatory");

    QTest::newRow("optional update") << QByteArray("1.4.0 win32:" + Download + "\n1.3.3\n") << false;
    QTest::newRow("mandatory update") << QByteArray("1.4.0 win32:" + Download + " mandatory\n1.3.3\n") << true;
}

// The maker's address redirects to the file, as a real web server may.
void TestUpdateChecker::announcesWithoutBlocking()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, mandatory);
    const QByteArray path = VelmoraWeb::versionFileUrl().path().toLatin1();
    server->setRoute(path, HttpRoute::redirect("/files/velmoraconftool.txt"));
    HttpRoute slow = answer(200, file);
    slow.delayMs = 300;
    server->setRoute("/files/velmoraconftool.txt", slow);

    UpdateChecker checker(1, 3, 3);
    checker.lSetVersionFileUrl(server->url(path));
    QSignalSpy available(&checker, &UpdateChecker::sUpdateAvailable);
    QSignalSpy required(&checker, &UpdateChecker::sUpdateMandatory);
    LogCapture log;
    checker.lCheck();
    QVERIFY(available.isEmpty() && required.isEmpty());

    QSignalSpy& announced = mandatory ? required : available;
    QVERIFY(announced.wait(WaitMs));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.constFirst(), QVariantList({ QStringLiteral("1.4.0"), QString::fromLatin1(Download) }));
    QCOMPARE((mandatory ? available : required).count(), 0);
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Update URL: ") + QString::fromLatin1(Download)), 1);
    QCOMPARE(log.count(QtInfoMsg,
                 mandatory ? QStringLiteral("Mandatory update to version 1.4.0")
                           : QStringLiteral("Update available to version 1.4.0")),
        1);

    QCOMPARE(server->requestedPaths(), QList<QByteArray>({ path, "/files/velmoraconftool.txt" }));
    for (const HttpRequestRecord& request : server->requests()) {
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Mozilla Firefox"));
    }
}

void TestUpdateChecker::failedChecksShowNothing_data()
{
    QTest::addColumn<HttpRoute>("route");
    QTest::addColumn<bool>("reachable");

    const QByteArray newer = "1.4.0 win32:" + Download + " mandatory\n";
    QTest::newRow("own version only") << answer(200, "1.3.3 win32:" + Download + "\n") << true;
    QTest::newRow("404 page holding a newer version") << answer(404, newer) << true;
    QTest::newRow("500 page holding a newer version") << answer(500, newer) << true;
    QTest::newRow("newer version padded beyond the size cap")
        << answer(200, newer + QByteArray(int(FileDownloader::MaxBodyBytes), '#')) << true;
    QTest::newRow("unreachable server") << answer(200, newer) << false;
}

void TestUpdateChecker::failedChecksShowNothing()
{
    QFETCH(HttpRoute, route);
    QFETCH(bool, reachable);
    server->setRoute("/version", route);
    const QUrl url = server->url("/version");
    if (!reachable)
        server->close();

    UpdateChecker checker(1, 3, 3);
    checker.lSetVersionFileUrl(url);
    QSignalSpy available(&checker, &UpdateChecker::sUpdateAvailable);
    QSignalSpy required(&checker, &UpdateChecker::sUpdateMandatory);
    checker.lCheck();
    auto* downloader = checker.findChild<FileDownloader*>();
    QVERIFY(downloader);
    QSignalSpy finished(downloader, &FileDownloader::downloaded);

    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(available.count(), 0);
    QCOMPARE(required.count(), 0);
    QCOMPARE(server->requests().size(), reachable ? 1 : 0);
}

void TestUpdateChecker::downloadAddressAfterAnHttpsFile_data()
{
    QTest::addColumn<bool>("overHttps");
    QTest::addColumn<QString>("download");
    QTest::addColumn<QString>("announced"); // empty: the product page

    const QString download = QString::fromLatin1(Download);
    QTest::newRow("https download") << true << download << download;
    QTest::newRow("scheme in capitals") << true << "HTTPS://dl.norvale.example/setup.exe"
                                        << "HTTPS://dl.norvale.example/setup.exe";
    QTest::newRow("download on a port") << true << "https://dl.norvale.example:8443/setup.exe"
                                        << "https://dl.norvale.example:8443/setup.exe";
    QTest::newRow("plain http") << true << "http://dl.norvale.example/setup.exe"
                                << "";
    QTest::newRow("user name hiding the host") << true << "https://www.norvale.example@dl.elsewhere.example/setup.exe"
                                               << "";
    QTest::newRow("user name and password") << true << "https://user:secret@dl.norvale.example/setup.exe"
                                            << "";
    QTest::newRow("empty user name") << true << "https://@dl.elsewhere.example/setup.exe"
                                     << "";
    QTest::newRow("ftp") << true << "ftp://dl.norvale.example/setup.exe"
                         << "";
    QTest::newRow("local file") << true << "file:///tmp/setup.exe"
                                << "";
    QTest::newRow("https without a host") << true << "https:/setup.exe"
                                          << "";
    // A file that came over plain http could have been changed on the way anyway.
    QTest::newRow("plain http after an http file") << false << "http://dl.norvale.example/setup.exe"
                                                   << "http://dl.norvale.example/setup.exe";
}

void TestUpdateChecker::downloadAddressAfterAnHttpsFile()
{
    QFETCH(bool, overHttps);
    QFETCH(QString, download);
    QFETCH(QString, announced);
    LoopbackHttpServer tlsServer;
    if (overHttps) {
        if (certificate.isNull())
            QSKIP("no TLS support in this Qt build");
        tlsServer.setTls(certificate, key);
        QVERIFY(tlsServer.listen());
    }
    LoopbackHttpServer& peer = overHttps ? tlsServer : *server;
    peer.setRoute("/version", answer(200, "1.4.0 win32:" + download.toUtf8() + "\n1.3.3\n"));

    UpdateChecker checker(1, 3, 3);
    checker.lSetVersionFileUrl(peer.url("/version"));
    QCOMPARE(checker.lVersionFileUrl().scheme(), overHttps ? QStringLiteral("https") : QStringLiteral("http"));
    QSignalSpy available(&checker, &UpdateChecker::sUpdateAvailable);
    LogCapture log;
    checker.lCheck();

    QVERIFY(available.wait(WaitMs));
    QCOMPARE(available.constFirst(), QVariantList({ QStringLiteral("1.4.0"), announced }));
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Not a secure download address, the product page instead:")),
        announced.isEmpty() ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"

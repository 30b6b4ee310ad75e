/*
 * Qt Test cases that drive a real main window and check the message boxes it raises, the addresses
 * it opens and the guide window it shows. Each test runs in its own scratch directory, entered
 * before and left after it. Message boxes are modal, so a test installs its answering action
 * first, then triggers the box, and afterwards compares what was recorded. Update messages are
 * tested twice: by calling the window's update methods directly with a version and an address, and
 * end to end with a version file served by a local HTTP server. Addresses that would be opened are
 * collected in a list and compared there.
 */
#include "LoopbackHttpServer.h"
#include "ModalAnswerer.h"
#include "OfflineSeams.h"
#include "OpenedUrls.h"
#include "mainwindow/MainWindow.h"
#include "update/FileDownloader.h"
#include "update/UpdateChecker.h"
#include "update/VelmoraWeb.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// QFETCH and addColumn pass column values through Qt's metatype system, so both types must be
// declared before a data table can hold them.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(HttpRoute)

namespace {
// Serves both as the route on the loopback server and as the one path that the server is expected
// to have been asked for.
const QByteArray VersionFilePath = QByteArrayLiteral("/redir/software/versions/velmoraconftool");
const QString Download = QStringLiteral("https://dl.norvale.example/velmora/1.4.0/setup.exe");
// Every scheme the tests hand over; none of them may reach a real handler.
const QStringList Schemes = { "https", "http", "file", "ftp", "mailto", "javascript", "smb" };

// The running version, 1.3.3, is spelled out here, in the mandatory text, in the version files
// below and in the about text, so all of them change together when the application's version does.
// Only %1 is left for the published version.
const QString AvailableText = QStringLiteral(
    "Velmora Configuration Tool v%1 is available for download.<p></p>Updating your current version (v1.3.3) is "
    "recommended.<p></p>Click Ok to download it.</center>");
const QString MandatoryText = QStringLiteral(
    "Velmora Configuration Tool v%1 is available for download.<p></p>Updating your current version (v1.3.3) is "
    "mandatory.<p></p>This version contains important changes, so the update <font color='red'>must</font> be "
    "performed.<p></p>Click Ok to download it, or Cancel to quit the application.</center>");

// The defaults are the opposite of what the tests expect, so a box that was never inspected fails
// the comparisons instead of passing by accident.
struct BoxLook
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    bool opensLinks = true; // a link in its text would open when clicked
};

// Presses the button and remembers what the box looked like.
ModalAnswerer::Action pressAndLook(QMessageBox::StandardButton button, BoxLook& look)
{
    // The look is captured by reference, so the caller's BoxLook must still exist when the action
    // runs; the tests declare it before the answerer.
    return [button, &look](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Any other widget is closed so that it cannot hold up the test, and the look keeps its
        // failing defaults.
        if (!box) {
            widget->close();
            return;
        }
        // Everything is read before the click, because the click ends the box.
        look.icon = box->icon();
        look.buttons = box->standardButtons();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // A label opens a link by itself only if external links are enabled and its text can be
        // activated by mouse or keyboard, so both are asked.
        look.opensLinks = label && label->openExternalLinks()
            && (label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
        box->button(button)->click();
    };
}

// The line that names where OK leads; none when it leads nowhere.
QString siteLine(const QString& host)
{
    return host.isEmpty() ? QString() : QStringLiteral("<p>Download site: <b>%1</b></p>").arg(host);
}

// Fields other than status and body keep their defaults; the slow and endless rows set theirs on
// the returned copy.
HttpRoute answer(int status, const QByteArray& body)
{
    HttpRoute route;
    route.status = status;
    route.body = body;
    return route;
}
}

// The Help menu and the update messages of the main window, in a scratch
// working directory so that "vlconf" is the test's own.
class TestMainWindowHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each data row as well, so no row sees files that another one left in the working
    // directory.
    void init();
    void cleanup();

    void updateBoxes_data();
    void updateBoxes();
    void checkAtFirstShow_data();
    void checkAtFirstShow();
    void onlineHelpOpensTheOnlineGuide();
    void aboutBox();
    void quickstartGuideClosesWithTheWindow();

private:
    // A window whose update check goes nowhere, unless the test points it somewhere.
    static std::unique_ptr<MainWindow> shownWindow();

    // Held by pointer so that each test can get a new directory and cleanup() can delete the old
    // one at a set moment.
    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
};

void TestMainWindowHelp::initTestCase()
{
    // Resources that come from a static library are not registered unless they are initialised by
    // name like this.
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowHelp::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void TestMainWindowHelp::cleanup()
{
    // The directory has to be left before it is deleted, as some platforms refuse to remove the
    // current directory of a running process.
    QDir::setCurrent(previousDir);
    workDir.reset();
}

std::unique_ptr<MainWindow> TestMainWindowHelp::shownWindow()
{
    auto window = std::make_unique<MainWindow>(OfflineSeams::lContext());
    // Must come before show(), because the check starts from the event loop after the first show,
    // and waiting for exposure already runs that loop.
    window->lUpdateChecker()->lSetVersionFileUrl(QUrl());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("The main window was not exposed");
    return window;
}

void TestMainWindowHelp::updateBoxes_data()
{
    // Each row streams its values in exactly this order and with these types; string literals are
    // taken as QString.
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("opened"); // empty: nothing opened
    QTest::addColumn<QString>("shownVersion");
    QTest::addColumn<QString>("shownHost"); // empty: no download site named

    const QString product = VelmoraWeb::productPageUrl().toString();
    // Fully encoded, to match the ASCII form in which the box names a host.
    const QString productHost = VelmoraWeb::productPageUrl().host(QUrl::FullyEncoded);
    const QString host = QStringLiteral("dl.norvale.example");
    const auto Ok = QMessageBox::Ok;
    const auto Cancel = QMessageBox::Cancel;
    QTest::newRow("optional, OK opens the download")
        << false << "1.4.0" << Download << Ok << Download << "1.4.0" << host;
    QTest::newRow("optional, Cancel opens nothing") << false << "1.4.0" << Download << Cancel << ""
                                                    << "1.4.0" << host;
    // With no address published, OK falls back to the product page, and the site line names that
    // page's host instead.
    QTest::newRow("optional without download, OK opens the product page")
        << false << "1.3.4"
        << "" << Ok << product << "1.3.4" << productHost;
    QTest::newRow("mandatory, OK opens the download")
        << true << "2.0.0" << Download << Ok << Download << "2.0.0" << host;
    QTest::newRow("mandatory, Cancel opens nothing") << true << "2.0.0" << Download << Cancel << ""
                                                     << "2.0.0" << host;
    QTest::newRow("mandatory without download, OK opens the product page")
        << true << "2.0.0"
        << "" << Ok << product << "2.0.0" << productHost;
    QTest::newRow("plain web address") << false << "1.4.0"
                                       << "http://dl.norvale.example/setup.exe" << Ok
                                       << "http://dl.norvale.example/setup.exe"
                                       << "1.4.0" << host;
    // QUrl lowercases the scheme, so the expected address is the lowercase one.
    QTest::newRow("web scheme in capitals")
        << false << "1.4.0"
        << "HTTPS://dl.norvale.example/setup.exe" << Ok << "https://dl.norvale.example/setup.exe"
        << "1.4.0" << host;
    // A name that imitates another one letter for letter shows what it is.
    const QString umlaut = QStringLiteral("https://b\u00fccher.de/setup.exe");
    // The escape takes exactly four hex digits, so this reads as n, the Cyrillic letter U+043E,
    // then rvale. On screen it looks like a Latin o, while the encoded host begins with xn--.
    const QString cyrillic = QStringLiteral("https://www.n\u043ervale.com/setup.exe");
    QTest::newRow("internationalised host shown in ASCII") << false << "1.4.0" << umlaut << Ok << umlaut << "1.4.0"
                                                           << "xn--bcher-kva.de";
    QTest::newRow("look-alike host with a Cyrillic letter") << false << "1.4.0" << cyrillic << Cancel << ""
                                                            << "1.4.0"
                                                            << "www.xn--nrvale-wqf.com";
    QTest::newRow("local file never opened") << false << "1.4.0"
                                             << "file:///etc/passwd" << Ok << ""
                                             << "1.4.0"
                                             << "";
    QTest::newRow("script never opened") << false << "1.4.0"
                                         << "javascript:alert(1)" << Ok << ""
                                         << "1.4.0"
                                         << "";
    // This address does have a host, yet no download site is named: the line appears only for an
    // address that OK would open.
    QTest::newRow("file share never opened") << false << "1.4.0"
                                             << "smb://server/setup.exe" << Ok << ""
                                             << "1.4.0"
                                             << "";
    QTest::newRow("ftp never opened") << false << "1.4.0"
                                      << "ftp://dl.norvale.example/setup.exe" << Ok << ""
                                      << "1.4.0"
                                      << "";
    // Without a scheme QUrl takes the whole string as a path, so there is neither a scheme nor a
    // host to accept.
    QTest::newRow("address without scheme never opened") << false << "1.4.0"
                                                         << "dl.norvale.example/setup.exe" << Ok << ""
                                                         << "1.4.0"
                                                         << "";
    // Without the two slashes, setup.exe is parsed as a path and the host is empty, although the
    // scheme is a web one.
    QTest::newRow("web scheme without host never opened") << false << "1.4.0"
                                                          << "https:setup.exe" << Ok << ""
                                                          << "1.4.0"
                                                          << "";
    // Refusing the address does not lift the obligation: OK opens nothing, but the window still
    // closes.
    QTest::newRow("mandatory with a local file: nothing opened, the window closes") << true << "2.0.0"
                                                                                    << "file:///etc/passwd" << Ok << ""
                                                                                    << "2.0.0"
                                                                                    << "";
    QTest::newRow("version with markup shown as text") << false << "1.<b>4</b>.0" << Download << Cancel << ""
                                                       << "1.&lt;b&gt;4&lt;/b&gt;.0" << host;
    // A further arg() call on text that already holds the version would replace the %2, so this
    // row catches placeholders being filled one after the other.
    QTest::newRow("version with a placeholder shown as published") << false << "9.9.9%2" << Download << Cancel << ""
                                                                   << "9.9.9%2" << host;
    // Only the host reaches the box, so the tag in the path has no way into its rich text.
    QTest::newRow("markup in the address is never shown")
        << false << "1.4.0"
        << "https://dl.norvale.example/<img src=\"/dev/zero\">" << Cancel << ""
        << "1.4.0" << host;
}

void TestMainWindowHelp::updateBoxes()
{
    QFETCH(bool, mandatory);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QString, opened);
    QFETCH(QString, shownVersion);
    QFETCH(QString, shownHost);

    const auto window = shownWindow();
    // In place before the box is raised, because pressing OK may open an address at once.
    OpenedUrls urls(Schemes);
    BoxLook look;
    ModalAnswerer answerer;
    answerer.lHandle(pressAndLook(button, look));
    if (mandatory)
        window->lUpdateMandatory(version, url);
    else
        window->lUpdateAvailable(version, url);

    // Polls while running the event loop, so it holds whether the box blocks the call above or
    // opens later.
    QTRY_VERIFY(answerer.lAllAnswered());
    const ModalAnswerer::Seen seen = answerer.lSeen().at(0);
    QCOMPARE(seen.title, mandatory ? QStringLiteral("Update Required") : QStringLiteral("Update Available"));
    // The site line is added after arg() has run, so a version such as 9.9.9%2 stays as it is in
    // the expected text.
    QCOMPARE(seen.text, (mandatory ? MandatoryText : AvailableText).arg(shownVersion) + siteLine(shownHost));
    QCOMPARE(look.icon, QMessageBox::NoIcon);
    QCOMPARE(look.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!look.opensLinks);
    // Compares the whole list, so opening the right address twice fails as well as opening a wrong
    // one.
    QCOMPARE(urls.lUrls(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
    // A mandatory update leaves no way on with the old version.
    QTRY_COMPARE(window->isVisible(), !mandatory);
}

void TestMainWindowHelp::checkAtFirstShow_data()
{
    QTest::addColumn<HttpRoute>("route");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("title"); // empty: no message

    const QByteArray newer = "1.4.0 win32:" + Download.toLatin1() + "\n1.3.3\n";
    HttpRoute slow = answer(200, newer);
    // At 4 bytes every 100 ms the 69-byte body takes 18 pieces and about 1.8 s, well within the 20
    // s the test waits.
    slow.pieceBytes = 4;
    slow.pieceIntervalMs = 100;
    HttpRoute endless = answer(200, "1.4.0\n");
    endless.endless = true;
    // The bytes look random but are the same on each run. The factor is odd, so the sequence
    // passes through all 256 values, zero and newline included, before it repeats: 13, 252, 235
    // and so on.
    QByteArray randomBytes(4096, '\0');
    for (int i = 0; i < randomBytes.size(); ++i)
        randomBytes[i] = char((i * 7919 + 13) % 256);

    QTest::newRow("newer version published") << answer(200, newer) << true << "Update Available";
    // The newest version is not marked mandatory, but 1.3.5 lies between it and the running 1.3.3,
    // which makes the update required. The box still offers 1.4.0.
    QTest::newRow("skipped mandatory release")
        << answer(200, "1.4.0\n1.3.5 mandatory\n1.3.3\n") << true << "Update Required";
    QTest::newRow("slow server, newer version") << slow << true << "Update Available";
    QTest::newRow("own version only") << answer(200, "1.3.3\n") << true << "";
    // The body is the same as in the first row, so only the status can keep the message away.
    QTest::newRow("error page naming a newer version") << answer(404, newer) << true << "";
    QTest::newRow("server error naming a newer version") << answer(500, newer) << true << "";
    QTest::newRow("random bytes") << answer(200, randomBytes) << true << "";
    QTest::newRow("endless body starting with a newer version") << endless << true << "";
    QTest::newRow("unreachable server") << answer(200, newer) << false << "";
}

void TestMainWindowHelp::checkAtFirstShow()
{
    QFETCH(HttpRoute, route);
    QFETCH(bool, reachable);
    QFETCH(QString, title);

    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setRoute(VersionFilePath, route);
    // Taken while the server still listens; closing it afterwards leaves an address where nothing
    // answers.
    QUrl url = server.url(VersionFilePath);
    if (!reachable)
        server.close();

    // Built here and not by shownWindow(), which clears the address and runs the event loop before
    // the test could look at the first turn.
    MainWindow window(OfflineSeams::lContext());
    window.lUpdateChecker()->lSetVersionFileUrl(url);
    ModalAnswerer answerer;
    if (!title.isEmpty())
        answerer.lPress(QMessageBox::Cancel);
    window.show();

    // The check starts once the window is shown, at the event loop's next turn.
    QVERIFY(!window.lUpdateChecker()->findChild<FileDownloader*>());
    // One turn is enough to start the check and create the downloader.
    QCoreApplication::processEvents();
    auto* downloader = window.lUpdateChecker()->findChild<FileDownloader*>();
    QVERIFY(downloader);
    // The event loop does not run between finding the downloader and attaching the spy, so no
    // signal can slip through.
    QSignalSpy downloaded(downloader, &FileDownloader::downloaded);
    // The show does not wait for the server; the answer comes through the event loop.
    QCOMPARE(downloaded.count(), 0);
    // The rows with an error status, an endless body or an unreachable server need this signal
    // too: a download that fails must still end within 20 s.
    QVERIFY(downloaded.wait(20000));

    if (reachable)
        QCOMPARE(server.requestedPaths(), QList<QByteArray> { VersionFilePath });
    if (title.isEmpty()) {
        // No answerer was given a button to press for these rows, so a box raised by mistake would
        // still be open here.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(window.isVisible());
        return;
    }
    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).title, title);
    QVERIFY(answerer.lSeen().at(0).text.contains(QLatin1String("v1.4.0 is available")));

    // Only the first show checks: a new check would replace the downloader.
    const QPointer<FileDownloader> first(downloader);
    window.hide();
    window.show();
    QVERIFY(first);
}

void TestMainWindowHelp::onlineHelpOpensTheOnlineGuide()
{
    const auto window = shownWindow();
    OpenedUrls urls(Schemes);
    // The action is found by its object name, so renaming it in the window breaks this lookup. The
    // address is compared without waiting, so it must be opened within trigger() itself.
    window->findChild<QAction*>(QStringLiteral("actionWebHelp"))->trigger();
    QCOMPARE(urls.lUrls(), QList<QUrl> { VelmoraWeb::onlineGuideUrl() });
}

void TestMainWindowHelp::aboutBox()
{
    const auto window = shownWindow();
    BoxLook look;
    ModalAnswerer answerer;
    // Installed before the trigger, since a modal box may not return control until it is answered.
    answerer.lHandle(pressAndLook(QMessageBox::Ok, look));
    window->findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();

    QTRY_VERIFY(answerer.lAllAnswered());
    const ModalAnswerer::Seen seen = answerer.lSeen().at(0);
    QCOMPARE(seen.title, QStringLiteral("About Velmora Configuration Tool"));
    QCOMPARE(look.icon, QMessageBox::NoIcon);
    // QCOMPARE wants the same type on both sides, so the single button is wrapped as a set of
    // flags.
    QCOMPARE(look.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen.text.startsWith(QLatin1String("<img src=\":/logo_nrv_nobg.png\" width=\"300\"><i></i><center>")));
    // Each part is checked separately, so a failure prints the one that is absent.
    for (const QString& part : { QStringLiteral("Velmora Configuration Tool v1.3.3<p></p><p></p>"),
             QStringLiteral("2018 Norvale"), QStringLiteral("<a href=\"%1\">").arg(VelmoraWeb::baseUrl().toString()),
             QStringLiteral("<b>libwdi</b> (GNU GPL v3)"), QStringLiteral("wdi-simple"),
             QStringLiteral("<a href=\"https://github.com/pbatard/libwdi\">") })
        QVERIFY2(seen.text.contains(part), qPrintable(part));
}

void TestMainWindowHelp::quickstartGuideClosesWithTheWindow()
{
    const auto window = shownWindow();
    window->findChild<QAction*>(QStringLiteral("actionQuickstart"))->trigger();

    QWidget* guide = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Matching by class name avoids needing the dialog's header. The list of top-level widgets
        // includes hidden ones, which is why visibility is checked separately.
        if (widget->inherits("GuideDialog"))
            guide = widget;
    }
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->windowTitle(), QStringLiteral("Quickstart Guide"));
    // A window of its own, not one that follows the main window around.
    QCOMPARE(guide->parentWidget(), nullptr);
    QVERIFY(guide->windowModality() == Qt::NonModal);

    // The guide has no parent that would take it along, so the main window has to close it itself.
    // It is checked right after close() with no event loop turn between, so it must be hidden by
    // the time that call returns.
    QVERIFY(window->close());
    QVERIFY(!guide->isVisible());
}

// Supplies main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindowhelp.moc"

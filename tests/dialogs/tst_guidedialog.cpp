/*
 * Checks the guide window and its pages in the compiled-in resources: which page and disclaimer a
 * language code selects, what a click on a link does, how pictures follow the window width, and
 * whether the pages hold together. Each test gets a fresh working directory, so the "vlconf" a
 * test writes there is the one its dialog finds. The order matters: the file is written before the
 * dialog is built, because the language is expected to be fixed from then on. Expected texts are
 * taken from the same resource pages, parsed by a separate QTextDocument, so rewording a page
 * breaks no comparison.
 */
#include "OpenedUrls.h"
#include "StoreBomb.h"
#include "dialogs/GuideDialog.h"
#include "storage/PresetStorage.h"

#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
const QString English = QStringLiteral(":/pages/guide/en/guide.html");
const QString Italian = QStringLiteral(":/pages/guide/it/guide.html");
const QString Spanish = QStringLiteral(":/pages/guide/es/guide.html");
const QString Portuguese = QStringLiteral(":/pages/guide/pt_br/guide.html");
// Handed to OpenedUrls in links(), whose record is then compared with the addresses a click should
// have opened.
const QStringList Schemes = { "https", "http", "file", "qrc", "mailto" };

// Returns an empty string when the page cannot be opened, so a caller has to check for that before
// comparing, or two empty texts would count as equal.
QString pageSource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the page shows as text, to tell the pages apart whatever their wording.
QString pageText(const QString& path)
{
    QTextDocument document;
    document.setHtml(pageSource(path));
    return document.toPlainText();
}

// Stores the code in "vlconf" under the current directory, so it relies on init() having moved
// into the scratch one. A failing QVERIFY here marks the test as failed but returns only from this
// helper; the calling test runs on.
void writeLanguage(const QString& code)
{
    PresetStorage config;
    config.lSetValue(QStringLiteral("language"), code);
    QVERIFY(config.lSave(QStringLiteral("vlconf")));
}

QTextBrowser* browserOf(const GuideDialog& dialog)
{
    // The lookup goes by object name and gives null when no child browser bears it, so renaming
    // the widget in the dialog means changing this string too.
    return dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
}

// The first link to href, as a cursor in its middle.
QTextCursor linkTo(QTextDocument* document, const QString& href)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor() && format.anchorHref() == href) {
                QTextCursor cursor(document);
                // The middle keeps a click derived from this cursor away from the link's edges: a
                // fragment at position 120 with length 10 gives 125.
                cursor.setPosition(fragment.fragment().position() + fragment.fragment().length() / 2);
                return cursor;
            }
        }
    }
    // A default-constructed cursor is null, which is how links() tells that the page has no such
    // link.
    return QTextCursor();
}

// Picture names and link addresses in page order, repeats included. A link whose text changes
// format midway is listed once for each fragment.
struct PageParts
{
    QStringList images;
    QStringList links;
};

PageParts partsOf(const QTextDocument& document)
{
    PageParts parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                parts.images << format.toImageFormat().name();
            // An anchor that only carries a name is a target, not a link, and has no address; it
            // is left out here and gathered in pagesAreComplete().
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                parts.links << format.anchorHref();
        }
    }
    return parts;
}
}

// The quick-start guide window, in a scratch working directory so that
// "vlconf" is the test's own, and the guide pages it shows.
class TestGuideDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageOfTheStoredLanguage_data();
    void pageOfTheStoredLanguage();
    void configurationThatIsNoStoreFileShowsEnglish_data();
    void configurationThatIsNoStoreFileShowsEnglish();
    void reloadedAtEachShow();
    void links_data();
    void links();
    void pagesAreComplete_data();
    void pagesAreComplete();
    void picturesFollowTheWidth_data();
    void picturesFollowTheWidth();
    void disclaimerOfTheGuideLanguage_data();
    void disclaimerOfTheGuideLanguage();

private:
    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
};

void TestGuideDialog::initTestCase()
{
    // Resources linked in from a static library are not registered by themselves; without this
    // call the ":/" paths could find nothing.
    Q_INIT_RESOURCE(resources);
}

void TestGuideDialog::init()
{
    // Runs before each data row, not just each test function, so a row without a configuration
    // file cannot pick up the one written by the row before.
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void TestGuideDialog::cleanup()
{
    // Leave the directory before deleting it: some platforms refuse to remove the current
    // directory of a running process.
    QDir::setCurrent(previousDir);
    workDir.reset();
}

void TestGuideDialog::pageOfTheStoredLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: no configuration file
    QTest::addColumn<QString>("page");

    QTest::newRow("no configuration file") << "" << English;
    QTest::newRow("English") << "en_us" << English;
    QTest::newRow("Italian") << "it_ch" << Italian;
    QTest::newRow("Spanish") << "es_es" << Spanish;
    QTest::newRow("Brazilian Portuguese") << "pt_br" << Portuguese;
    QTest::newRow("French reads the English guide") << "fr_fr" << English;
    QTest::newRow("German reads the English guide") << "de_de" << English;
    // Codes are matched as written, so "IT_CH" is an unknown language and falls back to English
    // instead of selecting the Italian page.
    QTest::newRow("code in capitals") << "IT_CH" << English;
}

void TestGuideDialog::pageOfTheStoredLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    if (!language.isEmpty())
        writeLanguage(language);

    GuideDialog dialog;
    dialog.show();
    const QString expected = pageText(page);
    // Guards the comparison below: a missing page gives an empty text, which an empty browser
    // would match.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(browserOf(dialog)->toPlainText(), expected);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quickstart Guide"));
    // Nor a picture nor a line is wider than the window; the pictures are fitted once it is laid out.
    QCOMPARE(dialog.size(), QSize(800, 600));
    // A maximum of 0 means there is nothing to scroll sideways. The macro keeps processing events
    // while it waits, which gives the fitting time to happen.
    QTRY_COMPARE(browserOf(dialog)->horizontalScrollBar()->maximum(), 0);
}

void TestGuideDialog::configurationThatIsNoStoreFileShowsEnglish_data()
{
    QTest::addColumn<bool>("fifo");

    // Neither may hang or exhaust the program when the dialog is built with the main window.
    QTest::newRow("a FIFO") << true;
    QTest::newRow("content that inflates to 64 MiB") << false;
}

void TestGuideDialog::configurationThatIsNoStoreFileShowsEnglish()
{
    QFETCH(bool, fifo);
    if (fifo) {
#ifdef Q_OS_UNIX
        // Opening a FIFO for reading normally blocks until a writer appears, and none does here,
        // so a dialog that simply opened the file would never finish being built.
        QCOMPARE(mkfifo("vlconf", 0600), 0);
#else
        QSKIP("Needs FIFOs");
#endif
    } else {
        // The file object ends with this block, which flushes and closes it before the dialog is
        // built.
        QFile config(QStringLiteral("vlconf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(StoreBomb::lFile(100, 64 << 20));
    }

    GuideDialog dialog;
    dialog.show();
    QCOMPARE(browserOf(dialog)->toPlainText(), pageText(English));
}

void TestGuideDialog::reloadedAtEachShow()
{
    writeLanguage(QStringLiteral("it_ch"));
    GuideDialog dialog;
    // A language chosen during the run applies at the next start, as the translation does.
    writeLanguage(QStringLiteral("es_es"));

    dialog.show();
    QTextBrowser* browser = browserOf(dialog);
    // Text that no guide page contains, so the final comparison can pass only if the second show
    // loads the page again.
    browser->setPlainText(QStringLiteral("navigated away"));
    dialog.close();
    dialog.show();
    QCOMPARE(browser->toPlainText(), pageText(Italian));
}

void TestGuideDialog::links_data()
{
    QTest::addColumn<QString>("href");
    // True when the click must pass the address on to be opened; false when it must open nothing
    // and only scroll the page.
    QTest::addColumn<bool>("outside");

    QTest::newRow("maker's web site") << "https://www.norvale.example" << true;
    QTest::newRow("online guide") << "https://www.norvale.example/redir/guide/velmoraconftool" << true;
    QTest::newRow("index entry") << "#troubleshooting" << false;
}

void TestGuideDialog::links()
{
    QFETCH(QString, href);
    QFETCH(bool, outside);

    GuideDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser* browser = browserOf(dialog);
    const QString shown = browser->toPlainText();
    const QTextCursor link = linkTo(browser->document(), href);
    QVERIFY2(!link.isNull(), qPrintable(href));
    browser->setTextCursor(link);
    // The link has to be inside the viewport, or the point computed from it would lie outside and
    // the click would miss.
    browser->ensureCursorVisible();
    // Read after scrolling to the link, so that a later increase comes from the click alone.
    const int scrolled = browser->verticalScrollBar()->value();

    OpenedUrls urls(Schemes);
    // cursorRect() gives viewport coordinates, which is why the click goes to the viewport and not
    // to the browser itself.
    const QPoint point = browser->cursorRect(link).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);

    // The whole list is compared, so an address opened twice fails as well as one not opened, and
    // an index entry must leave the list empty.
    QCOMPARE(urls.lUrls(), outside ? QList<QUrl> { QUrl(href) } : QList<QUrl>());
    // The window keeps the guide; an index entry only moves within it.
    QCOMPARE(browser->toPlainText(), shown);
    // The chapter lies further down than its index entry, so following the entry must increase the
    // scroll value.
    if (!outside)
        QVERIFY(browser->verticalScrollBar()->value() > scrolled);
}

void TestGuideDialog::pagesAreComplete_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << English;
    QTest::newRow("Italian") << Italian;
    QTest::newRow("Spanish") << Spanish;
    QTest::newRow("Brazilian Portuguese") << Portuguese;
}

// Every page has the same four chapters, every picture it names is there, every
// index entry leads somewhere and every other link is a web address.
void TestGuideDialog::pagesAreComplete()
{
    QFETCH(QString, page);
    QTextDocument document;
    document.setHtml(pageSource(page));
    const PageParts parts = partsOf(document);

    QVERIFY(!parts.images.isEmpty());
    for (const QString& image : parts.images) {
        const QUrl url(image);
        QCOMPARE(url.scheme(), QStringLiteral("qrc"));
        // QImage takes resource paths, not qrc addresses: "qrc:/a/b.png" has the path "/a/b.png"
        // and is loaded as ":/a/b.png". A file that exists but cannot be decoded fails too.
        QVERIFY2(!QImage(QLatin1Char(':') + url.path()).isNull(), qPrintable(image));
    }

    // All targets are gathered before any link is checked, since index entries point forward to
    // anchors further down the page.
    QSet<QString> targets;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            for (const QString& name : fragment.fragment().charFormat().anchorNames())
                targets << name;
        }
    }
    for (const char* chapter : { "setting-up", "configuring", "other-functions", "troubleshooting" })
        QVERIFY2(targets.contains(QLatin1String(chapter)), chapter);
    // The sections on verification, the records, their history and the command
    // line, each listed in the index.
    for (const char* section : { "verification", "records", "history", "command-line" }) {
        QVERIFY2(targets.contains(QLatin1String(section)), section);
        QVERIFY2(parts.links.contains(QLatin1Char('#') + QLatin1String(section)), section);
    }
    for (const QString& link : parts.links) {
        // "#records" is looked up as "records". Whatever does not start with "#" must be https, so
        // a plain http or a relative link fails.
        if (link.startsWith(QLatin1Char('#')))
            QVERIFY2(targets.contains(link.mid(1)), qPrintable(link));
        else
            QVERIFY2(link.startsWith(QLatin1String("https://")), qPrintable(link));
    }
}

void TestGuideDialog::picturesFollowTheWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_us";
    QTest::newRow("Italian") << "it_ch";
    QTest::newRow("Spanish") << "es_es";
    QTest::newRow("Brazilian Portuguese") << "pt_br";
}

// Narrower than its pictures, the window shrinks them to its width; wider,
// it shows them at their own size.
void TestGuideDialog::picturesFollowTheWidth()
{
    QFETCH(QString, language);
    writeLanguage(language);
    GuideDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser* browser = browserOf(dialog);

    // The width each picture is shown at, and the width it has on the page
    // before fitting: its own, or the one the page gives it.
    const auto pictureWidths = [](QTextDocument* document) {
        QList<qreal> widths;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto part = block.begin(); !part.atEnd(); ++part) {
                const QTextCharFormat format = part.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QTextImageFormat image = format.toImageFormat();
                // A format width of 0 means the page sets none, and the picture file's own width
                // is used instead.
                widths.append(
                    image.width() > 0 ? image.width() : QImage(QLatin1Char(':') + QUrl(image.name()).path()).width());
            }
        }
        return widths;
    };
    // A separate copy of the page, because showing the dialog may already have changed the widths
    // in the browser's document.
    QTextDocument unfitted;
    unfitted.setHtml(pageSource(GuideDialog::lPageForLanguage(language)));
    const QList<qreal> own = pictureWidths(&unfitted);
    QVERIFY(!own.isEmpty());

    dialog.resize(dialog.minimumSize());
    QTRY_COMPARE(dialog.size(), dialog.minimumSize());
    // Wait for the sideways scroll range to vanish before reading the widths, as the fitting may
    // come after the resize.
    QTRY_COMPARE(browser->horizontalScrollBar()->maximum(), 0);
    QList<qreal> shown = pictureWidths(browser->document());
    QCOMPARE(shown.size(), own.size());
    bool shrunk = false;
    for (int i = 0; i < shown.size(); ++i) {
        QVERIFY(shown.at(i) > 0 && shown.at(i) <= own.at(i));
        // One narrower picture is enough. With own widths of 900 and 40, shown widths of 380 and
        // 40 pass: a picture that already fits keeps its size.
        shrunk |= shown.at(i) < own.at(i);
    }
    QVERIFY(shrunk);

    dialog.resize(1600, 900);
    QTRY_COMPARE(dialog.size(), QSize(1600, 900));
    // Getting the first widths back after shrinking shows that the fitting does not build on
    // already reduced values.
    QTRY_COMPARE(pictureWidths(browser->document()), own);
}

void TestGuideDialog::disclaimerOfTheGuideLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: no configuration file
    QTest::addColumn<QString>("page");

    const QString english = QStringLiteral(":/docs/doc/tz_disclaimer_en.html");
    QTest::newRow("no configuration file") << "" << english;
    QTest::newRow("English") << "en_us" << english;
    QTest::newRow("Italian") << "it_ch" << QStringLiteral(":/docs/doc/tz_disclaimer_it.html");
    QTest::newRow("Spanish") << "es_es" << QStringLiteral(":/docs/doc/tz_disclaimer_es.html");
    QTest::newRow("Brazilian Portuguese") << "pt_br" << QStringLiteral(":/docs/doc/tz_disclaimer_pt_br.html");
    QTest::newRow("French reads the English page") << "fr_fr" << english;
    QTest::newRow("German reads the English page") << "de_de" << english;
}

void TestGuideDialog::disclaimerOfTheGuideLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    if (!language.isEmpty())
        writeLanguage(language);
    GuideDialog dialog;
    // The dialog is never shown here: the disclaimer page must be known as soon as it is built.
    QCOMPARE(dialog.lDisclaimerPage(), page);
    // Matching paths alone would not reveal a page left out of the resources.
    QVERIFY(QFile::exists(page));
}

QTEST_MAIN(TestGuideDialog)
#include "tst_guidedialog.moc"

/*
 * Checks the images and help pages the program ships: button icons, logos, theme icons, the
 * multi-size window icon and the time zone disclaimer in four languages. Two tests are
 * table-driven, with a _data function supplying rows that the test of the same name fetches by
 * column name. Paths starting with ":/" are found only once initTestCase() has registered the
 * resources, while theme icons are located through the VELMORA_RESOURCE_DIR macro. One list of
 * sizes drives both the theme icon rows and the window icon test.
 */
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {
// The macro must expand to a string literal, because it is joined to the file name at compile
// time. Size 48 gives a path ending in /logo/velmora-config-48.png.
QString themeIcon(int size)
{
    return QStringLiteral(VELMORA_RESOURCE_DIR "/logo/velmora-config-%1.png").arg(size);
}

// Keep this ascending: the window icon test sorts what it finds and compares it with this list
// element by element. A size added here also needs its own theme PNG.
const QList<int> IcoSizes { 16, 24, 32, 48, 64, 128, 256 };
}

class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void images_data();
    void images();
    void windowIconHoldsEverySize();
    void timeZoneDisclaimer_data();
    void timeZoneDisclaimer();
};

// Q_INIT_RESOURCE declares a function, so it has to be used outside any namespace, as in this
// member of a global class.
void tst_Resources::initTestCase()
{
    // The resources live in a static library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
}

void tst_Resources::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");

    // Twice the 40 x 40 the buttons show, for high-DPI screens.
    for (const char* name : { "connect", "disconnect", "read", "write", "load", "start" })
        QTest::newRow(qPrintable(QStringLiteral("button icon %1").arg(QLatin1String(name))))
            << QStringLiteral(":/icon_%1.png").arg(QLatin1String(name)) << 80;
    QTest::newRow("logo") << QStringLiteral(":/logo.png") << 256;
    // Twice the 300 pixels the About box shows it at.
    QTest::newRow("About box logo") << QStringLiteral(":/logo_nrv_nobg.png") << 600;
    for (const int size : IcoSizes)
        QTest::newRow(qPrintable(QStringLiteral("theme icon %1").arg(size))) << themeIcon(size) << size;
}

void tst_Resources::images()
{
    QFETCH(QString, path);
    QFETCH(int, size);

    // A missing file and an undecodable one both give a null image, so the path is printed on
    // failure.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    // A backdrop baked into an icon shows as a box on every button and title bar.
    QVERIFY(image.hasAlphaChannel());
    // An alpha channel alone proves little, since a fully opaque image can have one too; the
    // corner pixel must really be transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void tst_Resources::windowIconHoldsEverySize()
{
    // ICO support comes from an image format plugin; checking it first tells a missing plugin
    // apart from a bad icon file.
    QVERIFY(QImageReader::supportedImageFormats().contains("ico"));

    QImageReader reader(QStringLiteral(":/logo.ico"));
    QCOMPARE(reader.imageCount(), IcoSizes.size());
    QList<int> sizes;
    for (int index = 0; index < reader.imageCount(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.hasAlphaChannel());
        sizes << image.width();
    }
    // The order of images inside the file does not matter. A duplicate does: with two 32s among
    // seven images another size is absent, and the comparison fails.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, IcoSizes);

    // The window takes its icon through QIcon, which offers the title bar the drawn small sizes, not a
    // scaled-down 256.
    QList<int> iconSizes;
    // The temporary QIcon is gone before the loop body runs, but availableSizes() returns its list
    // by value and the loop keeps that alive.
    for (const QSize& available : QIcon(QStringLiteral(":/logo.ico")).availableSizes())
        iconSizes << available.width();
    std::sort(iconSizes.begin(), iconSizes.end());
    QCOMPARE(iconSizes, IcoSizes);
}

void tst_Resources::timeZoneDisclaimer_data()
{
    QTest::addColumn<QString>("page");
    // The rows list the same eleven points in the same order, so a point added for one language
    // belongs in the others. Matching is case-sensitive.
    QTest::addColumn<QStringList>("phrases"); // what each page must tell
    QTest::newRow("English") << QStringLiteral(":/docs/doc/tz_disclaimer_en.html")
                             << QStringList { "Time Zone Editor", "firmware 1.1.5 and below", "beta", "PDF report",
                                    "GMT", "multiuse", "RESET", "internet connectivity", "clicking Ok", "Norvale",
                                    "liability" };
    QTest::newRow("Italian") << QStringLiteral(":/docs/doc/tz_disclaimer_it.html")
                             << QStringList { "Editor del fuso orario", "firmware 1.1.5 e precedenti", "beta",
                                    "rapporto PDF", "GMT", "multiuso", "RESET", "connessione a internet", "clic su OK",
                                    "Norvale", QString::fromUtf8("responsabilità") };
    QTest::newRow("Spanish") << QStringLiteral(":/docs/doc/tz_disclaimer_es.html")
                             << QStringList { "Editor de zona horaria", "firmware 1.1.5 o anterior", "beta",
                                    "informe PDF", "GMT", "multiuso", "RESET", QString::fromUtf8("conexión a internet"),
                                    "clic en Aceptar", "Norvale", "responsabilidad" };
    QTest::newRow("Brazilian Portuguese")
        << QStringLiteral(":/docs/doc/tz_disclaimer_pt_br.html")
        << QStringList { QString::fromUtf8("Editor de fuso horário"), "firmware 1.1.5 ou anterior", "beta",
               QString::fromUtf8("relatório PDF"), "GMT", "multiuso", "RESET",
               QString::fromUtf8("conexão com a internet"), "clicar em OK", "Norvale", "responsabiliza" };
}

// The page shown before the zone editor opens for older firmware, in each
// language of the guide. It is kept well-formed as XML, so a tag left open
// cannot swallow the rest of the text.
void tst_Resources::timeZoneDisclaimer()
{
    QFETCH(QString, page);
    QFETCH(QStringList, phrases);
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray content = file.readAll();
    // Both bounds are exclusive and count bytes, so an accented letter in UTF-8 counts as two. An
    // empty page fails here.
    QVERIFY2(content.size() > 1200 && content.size() < 2500, qPrintable(QString::number(content.size())));

    QXmlStreamReader reader(content);
    QStringList elements;
    int listItems = 0;
    // atEnd() also turns true on a parse error, so the loop ends on a broken page and the error is
    // checked afterwards.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            elements << reader.name().toString();
            if (reader.name() == QLatin1String("li"))
                ++listItems;
        }
    }
    QVERIFY2(!reader.hasError(),
        qPrintable(QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString())));
    // value(0) yields an empty string when no element was found, so the comparison fails instead
    // of reading past the list.
    QCOMPARE(elements.value(0), QStringLiteral("html"));
    QVERIFY(elements.contains(QStringLiteral("body")));
    // The three limitations.
    QCOMPARE(listItems, 3);

    QTextDocument document;
    document.setHtml(QString::fromUtf8(content));
    // Searching the rendered text lets a phrase match even when tags split it, and simplified()
    // turns line breaks into single spaces.
    const QString text = document.toPlainText().simplified();
    for (const QString& phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(phrase));
}

// Creates the application object and runs the tests. The moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"

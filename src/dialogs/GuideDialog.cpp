/*
 * Shows an HTML guide page from the built-in resources, chosen by a language code that the
 * constructor reads from the configuration store. Each showing loads the page into the text
 * browser, and its pictures are then fitted to the viewport, again at every resize. Fitting
 * rewrites the picture formats in the document and keeps the original size there as two extra
 * properties, so repeated fits start from the original and not from the last result.
 */
#include "dialogs/GuideDialog.h"
#include "ui_guidedialog.h"

#include "storage/PresetStorage.h"

#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPair>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {
const QString ConfigFileName = QStringLiteral("vlconf");
const QString LanguageKey = QStringLiteral("language");
// The size a picture has of its own, kept in its format once it is first fitted.
constexpr int NaturalWidth = QTextFormat::UserProperty;
// Property numbers from UserProperty upward are left to applications by Qt; the two must differ,
// or one size would overwrite the other.
constexpr int NaturalHeight = QTextFormat::UserProperty + 1;

// Once a picture is fitted its width is the shrunken one, so the saved properties come first.
// Before that, a size given in the page wins over the picture's own pixels.
QSizeF naturalSize(QTextDocument* document, const QTextImageFormat& image)
{
    if (image.hasProperty(NaturalWidth))
        return { image.doubleProperty(NaturalWidth), image.doubleProperty(NaturalHeight) };
    // A picture that cannot be loaded gives a null image with width 0; unless the page states a
    // width, fitPictures() then skips it.
    const QImage picture = document->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    const qreal width = image.width() > 0 ? image.width() : picture.width();
    const qreal height = image.height() > 0 ? image.height() : picture.height();
    return { width, height };
}
}

GuideDialog::GuideDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::GuideDialog>())
    , configStore(std::make_unique<PresetStorage>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The viewport, not the browser widget, is the area whose width limits the pictures, so its
    // resize events are the ones to watch.
    ui->textBrowser->viewport()->installEventFilter(this);
    // Without a readable file the store stays empty and the English page is shown.
    configStore->lLoad(ConfigFileName);
}

GuideDialog::~GuideDialog() = default;

// French and German users read the English guide: it exists in four languages only.
QString GuideDialog::lPageForLanguage(const QString& languageCode)
{
    // The codes are matched exactly, case included. Whatever matches none of them, an empty code
    // too, falls through to the English page.
    if (languageCode == QLatin1String("it_ch"))
        return QStringLiteral(":/pages/guide/it/guide.html");
    if (languageCode == QLatin1String("pt_br"))
        return QStringLiteral(":/pages/guide/pt_br/guide.html");
    if (languageCode == QLatin1String("es_es"))
        return QStringLiteral(":/pages/guide/es/guide.html");
    return QStringLiteral(":/pages/guide/en/guide.html");
}

QString GuideDialog::lDisclaimerForLanguage(const QString& languageCode)
{
    if (languageCode == QLatin1String("it_ch"))
        return QStringLiteral(":/docs/doc/tz_disclaimer_it.html");
    if (languageCode == QLatin1String("pt_br"))
        return QStringLiteral(":/docs/doc/tz_disclaimer_pt_br.html");
    if (languageCode == QLatin1String("es_es"))
        return QStringLiteral(":/docs/doc/tz_disclaimer_es.html");
    return QStringLiteral(":/docs/doc/tz_disclaimer_en.html");
}

QString GuideDialog::lDisclaimerPage() const
{
    // Uses the same stored code as showEvent(), so guide and disclaimer appear in the same
    // language.
    return lDisclaimerForLanguage(configStore->lValue(LanguageKey));
}

void GuideDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lReadTextFromFile(lPageForLanguage(configStore->lValue(LanguageKey)));
}

// Replaces the page. The old text is cleared first, so a file that cannot be opened leaves an
// empty page rather than the previous one.
void GuideDialog::lReadTextFromFile(const QString& filename)
{
    ui->textBrowser->clear();
    pageText.clear();
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QByteArray bytes = file.readAll();
    // The text ends at the first zero byte, if there is one: "abc", a zero and "xyz" give "abc".
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    pageText = QString::fromUtf8(bytes);
    ui->textBrowser->setText(pageText);
    // The new document has no saved sizes yet, and loading it need not resize the viewport, so the
    // fit is started here.
    fitPictures();
}

bool GuideDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it is passed on, so the browser still lays itself out.
    if (watched == ui->textBrowser->viewport() && event->type() == QEvent::Resize)
        fitPictures();
    return QDialog::eventFilter(watched, event);
}

// Works in two passes: the first collects the new format for each picture character, the second
// applies them.
void GuideDialog::fitPictures()
{
    QTextDocument* document = ui->textBrowser->document();
    QWidget* page = ui->textBrowser->viewport();
    // Room for a picture: the page less its margins and a frame's width, in
    // the page's units. Pictures are drawn larger on a screen of more than 96
    // dots per inch.
    const qreal room = (page->width() - 2 * document->documentMargin() - 4) * 96.0 / qMax(page->logicalDpiX(), 1);
    // A viewport narrower than its margins leaves no usable width, and the pictures keep their
    // present size.
    if (room <= 0)
        return;
    // Gathered first: a new format may merge or split the fragments walked.
    QList<QPair<int, QTextImageFormat>> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QSizeF natural = naturalSize(document, image);
            const qreal width = qMin(natural.width(), room);
            // A width of zero would be a divisor below. A picture already at the right width is
            // skipped, but only once its original size is saved, so each one gets its properties
            // on the first fit.
            if (natural.width() <= 0 || (image.hasProperty(NaturalWidth) && qFuzzyCompare(image.width(), width)))
                continue;
            image.setProperty(NaturalWidth, natural.width());
            image.setProperty(NaturalHeight, natural.height());
            image.setWidth(width);
            // An 800 by 600 picture in a room of 400 becomes 400 by 300; with a room of 1000 it
            // returns to 800 by 600.
            image.setHeight(natural.height() * width / natural.width());
            // A picture is one character of the text.
            for (int i = 0; i < fragment.length(); ++i)
                changes.append({ fragment.position() + i, image });
        }
    }
    // Changing a format adds or removes no characters, so the positions gathered above stay valid
    // throughout. Each selection covers exactly one character.
    for (const auto& change : changes) {
        QTextCursor cursor(document);
        cursor.setPosition(change.first);
        cursor.setPosition(change.first + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.second);
    }
}

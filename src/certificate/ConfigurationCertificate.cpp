#include "certificate/ConfigurationCertificate.h"

#include "records/ConfigurationWords.h"
#include "records/RecordBook.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextOption>

namespace {
constexpr int FontPoints = 9;
constexpr qreal MarginMillimetres = 15.0;
// The logger's identity has a section of its own; the configuration lists the rest.
const QStringList IdentityKeys = { "deviceName", "firmware", "hardwareRevision", "serial", "kind" };

// Record values are text from loggers and users: never markup.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

QString heading(const QString& text)
{
    return QStringLiteral("<h3 style=\"margin-top: 10px; margin-bottom: 3px;\">%1</h3>").arg(escaped(text));
}

// A two-column list of names and values.
class Facts
{
public:
    void add(const QString& name, const QString& value)
    {
        rows += QStringLiteral("<tr><td width=\"28%\"><b>%1</b></td><td>%2</td></tr>").arg(escaped(name), value);
    }
    void addText(const QString& name, const QString& value) { add(name, escaped(value)); }
    QString html() const
    {
        return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">%1</table>").arg(rows);
    }

private:
    QString rows;
};

QString hashText(const QString& hash)
{
    return QStringLiteral("<code>%1</code>").arg(escaped(hash));
}

QString loggerSection(const ConfigurationRecord& record, const ConfigurationWords& words)
{
    const std::optional<DeviceConfiguration>& shown = record.after ? record.after : record.before;
    Facts facts;
    facts.addText(ConfigurationCertificate::tr("Serial number"), words.lText(record.serial));
    facts.addText(ConfigurationCertificate::tr("Firmware"), words.lText(record.firmware));
    facts.addText(ConfigurationCertificate::tr("Type"), words.lKind(record.multiuse));
    if (shown) {
        facts.addText(ConfigurationCertificate::tr("Device name"), words.lText(shown->deviceName));
        facts.addText(ConfigurationCertificate::tr("Hardware revision"), words.lText(shown->hardwareRevision));
    }
    facts.addText(ConfigurationCertificate::tr("State"), words.lState(record.deviceState));
    return heading(ConfigurationCertificate::tr("Logger")) + facts.html();
}

QString actionSection(const ConfigurationRecord& record, const ConfigurationWords& words)
{
    Facts facts;
    facts.addText(ConfigurationCertificate::tr("Action"), words.lAction(record.action));
    facts.addText(ConfigurationCertificate::tr("Outcome"), words.lOutcome(record.outcome));
    if (!record.message.trimmed().isEmpty())
        facts.addText(ConfigurationCertificate::tr("Message"), record.message);
    facts.addText(ConfigurationCertificate::tr("Time"), words.lUtcTime(record.time));
    facts.addText(ConfigurationCertificate::tr("Time source"), words.lTimeSource(record));
    facts.addText(ConfigurationCertificate::tr("Station"), words.lText(record.station));
    facts.addText(ConfigurationCertificate::tr("User"), words.lText(record.user));
    facts.addText(ConfigurationCertificate::tr("Tool version"), words.lText(record.toolVersion));
    return heading(ConfigurationCertificate::tr("What was done")) + facts.html();
}

QString configurationSection(const ConfigurationRecord& record, const ConfigurationWords& words)
{
    if (!record.after && !record.before)
        return heading(ConfigurationCertificate::tr("Configuration"))
            + QStringLiteral("<p>%1</p>")
                  .arg(escaped(ConfigurationCertificate::tr("The record holds no configuration of the logger.")));
    QString rows
        = QStringLiteral("<tr><th align=\"left\">%1</th><th align=\"left\">%2</th><th align=\"left\">%3</th></tr>")
              .arg(escaped(ConfigurationCertificate::tr("Setting")),
                  escaped(record.after ? ConfigurationCertificate::tr("As written")
                                       : ConfigurationCertificate::tr("As read")),
                  escaped(ConfigurationCertificate::tr("Read back")));
    for (const ConfigurationWords::Row& row : words.lRows(record)) {
        if (IdentityKeys.contains(row.key))
            continue;
        const QString value = row.hasAfter ? row.after : row.before;
        const QString check = row.verification.isEmpty() ? QStringLiteral("–") : row.verification;
        const QString mark = row.checked && !row.matches ? QStringLiteral(" style=\"color: #b00000;\"") : QString();
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td%3>%4</td></tr>")
                    .arg(escaped(row.name), escaped(value), mark, escaped(check));
    }
    return heading(ConfigurationCertificate::tr("Configuration"))
        + QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                         "style=\"border-color: #999999; border-style: solid;\">%1</table>")
              .arg(rows);
}

QString verificationSection(const ConfigurationRecord& record, const ConfigurationWords& words)
{
    return heading(ConfigurationCertificate::tr("Verification"))
        + QStringLiteral("<p>%1</p>").arg(escaped(words.lVerificationSummary(record)));
}

QString recordSection(const ConfigurationRecord& record, const ConfigurationWords& words)
{
    Facts facts;
    facts.addText(ConfigurationCertificate::tr("Record"),
        ConfigurationCertificate::tr("%1, number %2 of station %3")
            .arg(QString::number(record.id), QString::number(record.sequence), record.station));
    facts.addText(ConfigurationCertificate::tr("Record identifier"), record.uid);
    if (record.hash.isEmpty()) {
        facts.addText(ConfigurationCertificate::tr("Hash (SHA-256)"),
            ConfigurationCertificate::tr("not given yet: the record waits for the records server"));
    } else {
        facts.add(ConfigurationCertificate::tr("Hash (SHA-256)"), hashText(record.hash));
    }
    facts.add(ConfigurationCertificate::tr("Previous record's hash"),
        record.previousHash.isEmpty() ? escaped(ConfigurationCertificate::tr("(none: the station's first record)"))
                                      : hashText(record.previousHash));
    const QString note = ConfigurationCertificate::tr(
        "The hash covers every detail of this record and the records of the station before it. The history of the "
        "Velmora Configuration Tool shows the same hash for the record as long as nothing was changed.");
    const QString issued = ConfigurationCertificate::tr("Issued %1 with Velmora Configuration Tool %2.")
                               .arg(words.lUtcTime(QDateTime::currentDateTimeUtc()), RecordBook::lToolVersion());
    return heading(ConfigurationCertificate::tr("Tamper evidence")) + facts.html()
        + QStringLiteral("<p>%1</p><p><i>%2</i></p>").arg(escaped(note), escaped(issued));
}

QPageSize pageSizeFor(const QLocale& locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// Lays the document out at the width of the page and, when it runs longer
// than one page (long texts, many checks), at a larger width drawn smaller:
// the certificate is always one page.
qreal fitToPage(QTextDocument* document, const QSizeF& page)
{
    qreal scale = 1.0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        document->setTextWidth(page.width() / scale);
        const QSizeF drawn = document->size() * scale;
        if (drawn.width() <= page.width() && drawn.height() <= page.height())
            return scale;
        scale *= qMin(page.width() / drawn.width(), page.height() / drawn.height()) * 0.98;
    }
    // The last layout, drawn small enough to fit.
    const QSizeF size = document->size();
    return qMin(page.width() / size.width(), page.height() / size.height());
}
}

QString ConfigurationCertificate::lHtml(const ConfigurationRecord& record, const QLocale& locale)
{
    const ConfigurationWords words(locale);
    const QString title = tr("Configuration certificate");
    const QString subtitle
        = tr("Logger %1, configured with Velmora Configuration Tool").arg(words.lText(record.serial));
    return QStringLiteral("<html><body><h2 style=\"margin-bottom: 2px;\">%1</h2><p>%2</p>%3%4%5%6%7</body></html>")
        .arg(escaped(title), escaped(subtitle), loggerSection(record, words), actionSection(record, words),
            configurationSection(record, words), verificationSection(record, words), recordSection(record, words));
}

bool ConfigurationCertificate::lRender(
    const ConfigurationRecord& record, const QString& fileName, QString* error, const QLocale& locale)
{
    QSaveFile file(fileName);
    const auto failed = [&file, &fileName, error](const QString& reason) {
        *error = tr("The certificate could not be written to %1: %2").arg(QDir::toNativeSeparators(fileName), reason);
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(pageSizeFor(locale), QPageLayout::Portrait,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        writer.setTitle(tr("Configuration certificate") + QLatin1Char(' ') + record.serial);
        writer.setCreator(QStringLiteral("Velmora Configuration Tool ") + RecordBook::lToolVersion());

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        QFont font = document.defaultFont();
        font.setPointSize(FontPoints);
        // No ligatures where the script does not need them: "fi" copied out
        // of the PDF, or searched for in it, stays two letters.
        font.setStyleStrategy(QFont::PreferNoShaping);
        document.setDefaultFont(font);
        // A long word (a serial, a server list) wraps rather than runs off the page.
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setDefaultTextOption(option);
        document.setHtml(lHtml(record, locale));

        const QSizeF page(writer.width(), writer.height());
        const qreal scale = fitToPage(&document, page);
        QPainter painter;
        if (!painter.begin(&writer))
            return failed(tr("the PDF could not be started"));
        painter.scale(scale, scale);
        document.drawContents(&painter);
        painter.end();
    }
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

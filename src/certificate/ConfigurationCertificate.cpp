/*
 * Turns the records of one logger configuration into a certificate: lHtml joins sections of HTML
 * made by the helper functions, and lRender lays that text out and paints it page by page into a
 * PDF. The sections share one ConfigurationWords, so values are worded for one locale, and a
 * verified group gets other titles and sentences than an unverified one. Helpers pass finished
 * HTML to each other, so text from records has to be escaped once, where it enters the markup. The
 * PDF goes through a QSaveFile, and the target file appears or changes only when the last step,
 * the commit, succeeds.
 */
#include "certificate/ConfigurationCertificate.h"

#include "device/LoggerFields.h"
#include "records/ConfigurationWords.h"
#include "records/RecordBook.h"
#include "session/ToolSettings.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextOption>

namespace {
using Status = ConfigurationGroup::Status;

constexpr int FontPoints = 9;
constexpr int FooterPoints = 8;
// Kept on all four sides: A4, 210 by 297 mm, leaves 180 by 267 mm. The footer takes its room from
// that height, not from the margin.
constexpr qreal MarginMillimetres = 15.0;
// The logger's identity, as the field table marks it, has a section of its own; the
// configuration lists the rest.
const QStringList IdentityKeys = LoggerFields::lIdentityWordsKeys();
const QString SignatureLine = QString(48, QLatin1Char('_'));

// Record values are text from loggers and users: never markup.
QString escaped(const QString& text)
{
    // Escaping comes first; the other way round the inserted tags would be escaped too and show as
    // text. "a<b", a line break and "c" give "a&lt;b<br/>c".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>"));
}

// Takes plain text and escapes it itself: a caller that passes markup, or text already escaped,
// would see the entities printed.
QString heading(const QString& text)
{
    return QStringLiteral("<h3 style=\"margin-top: 10px; margin-bottom: 3px;\">%1</h3>").arg(escaped(text));
}

QString paragraph(const QString& text)
{
    return QStringLiteral("<p>%1</p>").arg(escaped(text));
}

// A two-column list of names and values.
class Facts
{
public:
    // The name is plain text, but the value goes in as HTML, so that it can carry tags such as <b>
    // or <code>. The caller must have escaped whatever a record contributed to it; addText does
    // that for plain values.
    void add(const QString& name, const QString& value)
    {
        // Both texts go into one arg call, which fills the places in a single pass: a "%2" inside
        // a name stays as it is. Two chained calls would replace it.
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

// The rows must be finished HTML, header row included; nothing is escaped here.
QString gridTable(const QString& rows)
{
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                          "style=\"border-color: #999999; border-style: solid;\">%1</table>")
        .arg(rows);
}

// Repeated at the top of each page the table goes on to.
QString headerRow(const QStringList& names)
{
    QString cells;
    for (const QString& name : names)
        cells += QStringLiteral("<th align=\"left\">%1</th>").arg(escaped(name));
    // QTextDocument repeats rows on later pages only if they stand in a thead, so the header must
    // not be moved in with the ordinary rows.
    return QStringLiteral("<thead><tr>%1</tr></thead>").arg(cells);
}

QString hashText(const QString& hash)
{
    return QStringLiteral("<code>%1</code>").arg(escaped(hash));
}

// What the title's words leave out: why the configuration is not verified.
QString statusSentence(const ConfigurationGroup& group)
{
    const bool written = group.lWrite() != nullptr;
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a status added later. Until it has a case here, such a status gives an empty sentence.
    switch (group.lStatus()) {
    case Status::Verified:
        return written
            ? ConfigurationCertificate::tr("The configuration was written and read back from the logger as written.")
            : ConfigurationCertificate::tr("The configuration was read back from the logger as it was compared.");
    case Status::Mismatch:
        return ConfigurationCertificate::tr("Not verified: the logger reads back settings other than those written.");
    case Status::VerificationFailed:
        return ConfigurationCertificate::tr("Not verified: the read-back of the configuration did not complete.");
    case Status::NotVerified:
        return written
            ? ConfigurationCertificate::tr("Not verified: the configuration was written but not read back.")
            : ConfigurationCertificate::tr("Not verified: no write or read-back of this configuration is recorded.");
    case Status::WriteFailed:
        return ConfigurationCertificate::tr("Not verified: the write of the configuration did not complete.");
    }
    return QString();
}

// What the operator's signature means.
QString meaning(const ConfigurationGroup& group)
{
    const bool written = group.lWrite() != nullptr;
    // The wording claims no more than the group shows: a verified group without a write reads
    // "Verified by", a written one without verification "Configured by (not verified)".
    if (group.lIsVerified())
        return written ? ConfigurationCertificate::tr("Configured and verified by")
                       : ConfigurationCertificate::tr("Verified by");
    return written ? ConfigurationCertificate::tr("Configured by (not verified)")
                   : ConfigurationCertificate::tr("Recorded by (not verified)");
}

QString loggerSection(const ConfigurationGroup& group, const ConfigurationWords& words)
{
    const ConfigurationRecord configuration = group.lConfiguration();
    // The state after the write is preferred to the one before it. The reference points into the
    // local copy of the record, which therefore has to live as long as it is used.
    const std::optional<DeviceConfiguration>& shown = configuration.after ? configuration.after : configuration.before;
    Facts facts;
    facts.addText(ConfigurationCertificate::tr("Serial number"), words.lText(configuration.serial));
    facts.addText(ConfigurationCertificate::tr("Firmware"), words.lText(configuration.firmware));
    facts.addText(ConfigurationCertificate::tr("Type"), words.lKind(configuration.multiuse));
    // With neither state recorded these two rows are left out; the serial number, firmware and
    // type come from the record itself and still appear.
    if (shown) {
        facts.addText(ConfigurationCertificate::tr("Device name"), words.lText(shown->deviceName));
        facts.addText(ConfigurationCertificate::tr("Hardware revision"), words.lText(shown->hardwareRevision));
    }
    facts.addText(ConfigurationCertificate::tr("State"), words.lState(group.lMain().deviceState));
    return heading(ConfigurationCertificate::tr("Logger")) + facts.html();
}

// Every record of the configuration: what was done, when, by which clock.
QString stepsSection(const ConfigurationGroup& group, const ConfigurationWords& words)
{
    QString rows = headerRow({ ConfigurationCertificate::tr("Action"), ConfigurationCertificate::tr("Time and clock"),
        ConfigurationCertificate::tr("Outcome") });
    for (const ConfigurationRecord& record : group.lRecords()) {
        QString outcome = QStringLiteral("<b>%1</b>").arg(escaped(words.lOutcome(record.outcome)));
        // A blank message adds no empty line below the outcome. From here on the outcome is HTML,
        // so it goes into the row without being escaped again.
        if (!record.message.trimmed().isEmpty())
            outcome += QStringLiteral("<br/>") + escaped(record.message);
        rows += QStringLiteral("<tr><td>%1</td><td>%2<br/>%3</td><td>%4</td></tr>")
                    .arg(escaped(words.lAction(record.action)), escaped(words.lUtcTime(record.time)),
                        escaped(words.lTimeSource(record)), outcome);
    }
    return heading(ConfigurationCertificate::tr("What was done")) + gridTable(rows);
}

QString configurationSection(const ConfigurationGroup& group, const ConfigurationWords& words)
{
    const ConfigurationRecord configuration = group.lConfiguration();
    if (!configuration.after && !configuration.before)
        return heading(ConfigurationCertificate::tr("Configuration"))
            + paragraph(ConfigurationCertificate::tr("The records hold no configuration of the logger."));
    QString rows = headerRow({ ConfigurationCertificate::tr("Setting"),
        configuration.after ? ConfigurationCertificate::tr("As written") : ConfigurationCertificate::tr("As read"),
        ConfigurationCertificate::tr("Read back") });
    for (const ConfigurationWords::Row& row : words.lRows(configuration)) {
        // Compared by key rather than by the displayed name, which may be translated.
        if (IdentityKeys.contains(row.key))
            continue;
        // A setting without a value after the write falls back to the one before it, as when the
        // logger was only read.
        const QString value = row.hasAfter ? row.after : row.before;
        const QString check = row.hasCheck ? row.verification : QStringLiteral("–");
        // Red marks a value that was compared and differs; one that was not compared stays plain.
        // The attribute lands inside the tag, as <td%3>, so its leading space is needed to part it
        // from "td".
        const QString mark = row.checked && !row.matches ? QStringLiteral(" style=\"color: #b00000;\"") : QString();
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td%3>%4</td></tr>")
                    .arg(escaped(row.name), escaped(value), mark, escaped(check));
    }
    return heading(ConfigurationCertificate::tr("Configuration")) + gridTable(rows);
}

QString verificationSection(const ConfigurationGroup& group, const ConfigurationWords& words)
{
    const QString sentence = group.lVerification()
        ? words.lVerificationSummary(group.lConfiguration())
        : ConfigurationCertificate::tr("The configuration was not read back from the logger after it was written.");
    return heading(ConfigurationCertificate::tr("Verification")) + paragraph(sentence);
}

QString startSection(const ConfigurationGroup& group, const ConfigurationWords& words)
{
    const QVector<ConfigurationRecord> starts = group.lStarts();
    // Must come before last(), which may not be called on an empty vector.
    if (starts.isEmpty())
        return heading(ConfigurationCertificate::tr("Start"))
            + paragraph(ConfigurationCertificate::tr(
                "The records show no start of the logger with this tool after this configuration."));
    // Of several starts, the last in the list is the one described.
    const ConfigurationRecord& start = starts.last();
    Facts facts;
    // Any outcome but success is labelled as an attempt, so that a failed start cannot be read as
    // a running recording.
    if (start.outcome == ConfigurationRecord::Outcome::Succeeded)
        facts.addText(ConfigurationCertificate::tr("Recording started"), words.lUtcTime(start.time));
    else
        facts.addText(ConfigurationCertificate::tr("Start attempted"), words.lUtcTime(start.time));
    facts.addText(ConfigurationCertificate::tr("Time source"), words.lTimeSource(start));
    facts.addText(ConfigurationCertificate::tr("Outcome"), words.lOutcome(start.outcome));
    return heading(ConfigurationCertificate::tr("Start")) + facts.html();
}

// The operator and site come from the signature handed in; the station, user, time and tool
// version come from the group's main record.
QString signatureSection(const ConfigurationGroup& group, const ConfigurationCertificate::Signature& signature,
    const ConfigurationWords& words)
{
    const ConfigurationRecord& main = group.lMain();
    Facts facts;
    // Uses add for the bold tags, so the name is escaped here.
    facts.add(meaning(group), QStringLiteral("<b>%1</b>").arg(escaped(words.lText(signature.operatorName))));
    facts.addText(ConfigurationCertificate::tr("Site or company"),
        signature.siteName.trimmed().isEmpty() ? ConfigurationCertificate::tr("(not set in the settings)")
                                               : signature.siteName);
    facts.addText(ConfigurationCertificate::tr("Station and user"),
        ConfigurationCertificate::tr("%1, operating-system user %2")
            .arg(words.lText(main.station), words.lText(main.user)));
    // Given with its zone, unlike the times in the steps and start sections, which are in UTC.
    facts.addText(ConfigurationCertificate::tr("Date and time"), words.lZonedTime(main.time));
    facts.addText(ConfigurationCertificate::tr("Time source"), words.lTimeSource(main));
    facts.addText(ConfigurationCertificate::tr("Tool version"),
        ConfigurationCertificate::tr("Velmora Configuration Tool %1").arg(words.lText(main.toolVersion)));
    facts.addText(ConfigurationCertificate::tr("Signature"), SignatureLine);
    return heading(ConfigurationCertificate::tr("Signature")) + facts.html();
}

QString recordSection(const ConfigurationGroup& group, const ConfigurationWords& words)
{
    QString html = heading(ConfigurationCertificate::tr("Tamper evidence"));
    // One table for each record, with an empty paragraph after it to keep neighbouring tables
    // apart.
    for (const ConfigurationRecord& record : group.lRecords()) {
        Facts facts;
        facts.addText(ConfigurationCertificate::tr("%1 record").arg(words.lAction(record.action)),
            ConfigurationCertificate::tr("%1, number %2 of station %3")
                .arg(QString::number(record.id), QString::number(record.sequence), record.station));
        facts.addText(ConfigurationCertificate::tr("Record identifier"), record.uid);
        // A record without a hash gets a sentence in its place, so the row is never blank.
        if (record.hash.isEmpty()) {
            facts.addText(ConfigurationCertificate::tr("Hash (SHA-256)"),
                ConfigurationCertificate::tr("not given yet: the record waits for the records server"));
        } else {
            facts.add(ConfigurationCertificate::tr("Hash (SHA-256)"), hashText(record.hash));
        }
        facts.add(ConfigurationCertificate::tr("Previous record's hash"),
            record.previousHash.isEmpty() ? escaped(ConfigurationCertificate::tr("(none: the station's first record)"))
                                          : hashText(record.previousHash));
        html += facts.html() + QStringLiteral("<p></p>");
    }
    const QString note = ConfigurationCertificate::tr(
        "Each hash covers every detail of its record and the records of the station before it. The history of the "
        "Velmora Configuration Tool shows the same hash for the record as long as nothing was changed.");
    // The time of issue is the moment of the call, so the same group gives different HTML each
    // time; a comparison of two outputs must leave this line out.
    const QString issued = ConfigurationCertificate::tr("Issued %1 with Velmora Configuration Tool %2.")
                               .arg(words.lZonedTime(QDateTime::currentDateTimeUtc()), RecordBook::lToolVersion());
    return html + QStringLiteral("<p>%1</p><p><i>%2</i></p>").arg(escaped(note), escaped(issued));
}

QPageSize pageSizeFor(const QLocale& locale)
{
    // Letter is for the US system alone: a United States locale gets it, while a British one,
    // imperial but a different value in QLocale, gets A4 like the metric ones.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QFont documentFont(const QFont& base, int points)
{
    QFont font = base;
    font.setPointSize(points);
    // No ligatures where the script does not need them: "fi" copied out
    // of the PDF, or searched for in it, stays two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
}

ConfigurationCertificate::Signature ConfigurationCertificate::Signature::lFrom(const ToolSettings& settings)
{
    // Given by position, operator first, so the order must stay in step with the declaration of
    // Signature.
    return { settings.lOperatorName(), settings.lSiteName() };
}

// Also used by lRender for the PDF's title property and the footer, so the three agree.
QString ConfigurationCertificate::lTitle(const ConfigurationGroup& group)
{
    return group.lIsVerified() ? tr("Configuration certificate") : tr("Configuration record — NOT VERIFIED");
}

QString ConfigurationCertificate::lHtml(
    const ConfigurationGroup& group, const Signature& signature, const QLocale& locale)
{
    const ConfigurationWords words(locale);
    const QString subtitle
        = tr("Logger %1, configured with Velmora Configuration Tool").arg(words.lText(group.lMain().serial));
    // The warning does not pass through paragraph(), since it needs its own style, and so escapes
    // its sentence itself.
    const QString status = group.lIsVerified()
        ? paragraph(statusSentence(group))
        : QStringLiteral("<p style=\"color: #b00000;\"><b>%1</b></p>").arg(escaped(statusSentence(group)));
    // All ten parts go into one arg call: "%10" is read as place ten, and a "%4" in a device name
    // is not taken for a place. The arguments stand in the order of the page.
    return QStringLiteral(
        "<html><body><h2 style=\"margin-bottom: 2px;\">%1</h2><p>%2</p>%3%4%5%6%7%8%9%10</body></html>")
        .arg(escaped(lTitle(group)), escaped(subtitle), status, loggerSection(group, words), stepsSection(group, words),
            configurationSection(group, words), verificationSection(group, words), startSection(group, words),
            signatureSection(group, signature, words), recordSection(group, words));
}

// True only once the file is committed. On failure the reason is written through error, which must
// not be null; on success it is left untouched.
bool ConfigurationCertificate::lRender(const ConfigurationGroup& group, const Signature& signature,
    const QString& fileName, QString* error, const QLocale& locale)
{
    QSaveFile file(fileName);
    // The reason arrives as finished text, so cancelling cannot change it. Cancelling discards
    // what was written and leaves an earlier file of that name as it was.
    const auto failed = [&file, &fileName, error](const QString& reason) {
        *error = tr("The certificate could not be written to %1: %2").arg(QDir::toNativeSeparators(fileName), reason);
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    {
        const QString title = lTitle(group);
        const QString serial = group.lMain().serial;
        QPdfWriter writer(&file);
        // Set before anything is measured, because the writer's width and height below depend on
        // paper and margins.
        writer.setPageLayout(QPageLayout(pageSizeFor(locale), QPageLayout::Portrait,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        writer.setTitle(title + QLatin1Char(' ') + serial);
        writer.setCreator(QStringLiteral("Velmora Configuration Tool ") + RecordBook::lToolVersion());

        QTextDocument document;
        // Makes the layout measure in the writer's resolution instead of the screen's. At 1200
        // dots per inch, 9 points are 9 / 72 * 1200 = 150 units; laid out for a screen, the text
        // would come out tiny on the page.
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(documentFont(document.defaultFont(), FontPoints));
        // A long word (a serial, a server list) wraps rather than runs off the page.
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setDefaultTextOption(option);
        document.setHtml(lHtml(group, signature, locale));

        // The text keeps its size and goes on over as many pages as it
        // needs; each page keeps room at its foot for its number.
        const QFont footerFont = documentFont(document.defaultFont(), FooterPoints);
        // Measured for the writer too, so that the footer's height is in the same units as the
        // page.
        const QFontMetricsF footerMetrics(footerFont, &writer);
        // Two lines high with the text aligned to the bottom: the upper line stays empty and parts
        // the footer from the body.
        const qreal footerHeight = footerMetrics.lineSpacing() * 2;
        const QSizeF body(writer.width(), writer.height() - footerHeight);
        // The page height is what splits the document into pages; without it pageCount() could not
        // tell how many are needed.
        document.setPageSize(body);
        const int pages = document.pageCount();

        QPainter painter;
        if (!painter.begin(&writer))
            return failed(tr("the PDF could not be started"));
        for (int page = 0; page < pages; ++page) {
            // Painting begins on a first page that already exists, so a new one is asked for from
            // the second on: three pages take two calls.
            if (page > 0 && !writer.newPage()) {
                painter.end();
                return failed(tr("the PDF could not be continued"));
            }
            painter.save();
            // Moves the wanted slice of the document up to the top of the page. With a body 1000
            // units high, page index 2 shifts by -2000 and draws 2000 to 3000, which lands on 0 to
            // 1000. The restore undoes the shift, so the footer is placed in page coordinates.
            painter.translate(0, -page * body.height());
            document.drawContents(&painter, QRectF(QPointF(0, page * body.height()), body));
            painter.restore();

            const QString footer = tr("%1, logger %2 · Velmora Configuration Tool %3 · Page %4 of %5")
                                       .arg(title, serial, RecordBook::lToolVersion(), QString::number(page + 1),
                                           QString::number(pages));
            painter.setFont(footerFont);
            painter.setPen(Qt::black);
            // A footer too wide for the page loses its middle, which keeps the title at its start
            // and the page number at its end.
            painter.drawText(QRectF(0, body.height(), body.width(), footerHeight),
                Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                footerMetrics.elidedText(footer, Qt::ElideMiddle, body.width()));
        }
        // Finishes the PDF, whose closing parts are written only now; the file's error and the
        // commit mean something only after this.
        painter.end();
    }
    // Painting does not report a failed write, such as on a full disk, so the file itself is
    // asked.
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    // Puts the finished file in place under its real name; this can still fail, for instance when
    // the target may not be replaced.
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

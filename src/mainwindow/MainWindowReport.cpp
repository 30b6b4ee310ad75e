// The Report and Tracking panels: free texts the logger prints into its
// reports. The logger keeps plain Latin letters in fixed-size slots, so every
// edit is transliterated and cut to the slot at once.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/ReportTextCleaner.h"

namespace {
const QString TransliterationSource
    = QStringLiteral("ŠŒŽšœžŸ¥µÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿ");

// The replacement of the character at the same position of the source.
const QStringList TransliterationTarget = {
    QStringLiteral("S"), QStringLiteral("OE"), QStringLiteral("Z"), QStringLiteral("s"), QStringLiteral("oe"),
    QStringLiteral("z"), QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("u"), // Š Œ Ž š œ ž Ÿ ¥ µ
    QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"),
    QStringLiteral("A"), QStringLiteral("AE"), QStringLiteral("C"), // À Á Â Ã Ä Å Æ Ç
    QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("E"), // È É Ê Ë
    QStringLiteral("I"), QStringLiteral("I"), QStringLiteral("I"), QStringLiteral("I"), // Ì Í Î Ï
    QStringLiteral("D"), QStringLiteral("N"), // Ð Ñ
    QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("O"),
    QStringLiteral("O"), // Ò Ó Ô Õ Ö Ø
    QStringLiteral("U"), QStringLiteral("U"), QStringLiteral("U"), QStringLiteral("U"), // Ù Ú Û Ü
    QStringLiteral("Y"), QStringLiteral("s"), // Ý ß
    QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"),
    QStringLiteral("a"), QStringLiteral("ae"), QStringLiteral("c"), // à á â ã ä å æ ç
    QStringLiteral("e"), QStringLiteral("e"), QStringLiteral("e"), QStringLiteral("e"), // è é ê ë
    QStringLiteral("i"), QStringLiteral("i"), QStringLiteral("i"), QStringLiteral("i"), // ì í î ï
    QStringLiteral("o"), QStringLiteral("n"), // ð ñ
    QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"), QStringLiteral("o"),
    QStringLiteral("o"), // ò ó ô õ ö ø
    QStringLiteral("u"), QStringLiteral("u"), QStringLiteral("u"), QStringLiteral("u"), // ù ú û ü
    QStringLiteral("y"), QStringLiteral("y"), // ý ÿ
};
} // namespace

void MainWindow::connectTextFields()
{
    textCleaner->lWatch(ui->lineSender, reportTextLimit);
    textCleaner->lWatch(ui->lineRecipient, reportTextLimit);
    textCleaner->lWatch(ui->lineInfo, reportTextLimit);
    textCleaner->lWatch(ui->lineBarcode, barcodeLimit);
    connect(ui->lineSender, &QLineEdit::textChanged, this,
        [this]() { lUpdateTextField(ui->lineSender, ui->labelCountSender, reportTextLimit); });
    connect(ui->lineRecipient, &QLineEdit::textChanged, this,
        [this]() { lUpdateTextField(ui->lineRecipient, ui->labelCountRecipient, reportTextLimit); });
    connect(ui->lineInfo, &QLineEdit::textChanged, this,
        [this]() { lUpdateTextField(ui->lineInfo, ui->labelCountInfo, reportTextLimit); });
    connect(ui->lineBarcode, &QLineEdit::textChanged, this,
        [this]() { lUpdateTextField(ui->lineBarcode, ui->labelCountBarcode, barcodeLimit); });
}

// Characters outside the table, ASCII or not, stay as they are; nothing is removed.
QString MainWindow::lTransliterate(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const int position = TransliterationSource.indexOf(c);
        if (position >= 0)
            result += TransliterationTarget.at(position);
        else
            result += c;
    }
    return result;
}

// The cleaning is an edit of the field: the cursor stays where the user
// typed and Ctrl+Z still works. A changed text comes back through
// textChanged once, already clean.
void MainWindow::lUpdateTextField(QLineEdit* field, QLabel* counter, int limit)
{
    textCleaner->lClean(field, limit);
    counter->setText(QStringLiteral("(%1/%2)").arg(field->text().size()).arg(limit));
}

void MainWindow::lSelectShipmentType(const QString& text)
{
    ui->comboType->setCurrentIndex(qMax(shipmentTypeNames.indexOf(text), 0));
}

// The Report and Tracking panels: free texts the logger prints into its
// reports. The logger keeps plain Latin letters in fixed-size slots, so every
// edit is transliterated and cut to the slot at once.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/ReportText.h"
#include "mainwindow/ReportTextCleaner.h"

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

// The one table of the tool; the window keeps its name for it.
QString MainWindow::lTransliterate(const QString& text)
{
    return ReportText::lTransliterate(text);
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

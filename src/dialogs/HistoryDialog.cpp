/*
 * Lists configuration records, shows the selected one in full, and checks, exports or certifies
 * them. The filter widgets are turned into a RecordFilter, lRefresh() loads the model with it, and
 * the resulting change of the current row makes plShowSelected() read that record whole from the
 * book. The book is asked for anew before each refresh, check, export or certificate, as it may be
 * unavailable. The status line is built from shared state: the book, the last read error, the
 * filter last loaded and a notice of the last file saved.
 */
#include "dialogs/HistoryDialog.h"
#include "ui_historydialog.h"

#include "certificate/ConfigurationCertificate.h"
#include "dialogs/HistoryModel.h"
#include "dialogs/RecordComparisonModel.h"
#include "dialogs/ScreenFit.h"
#include "records/ChainReport.h"
#include "records/ConfigurationWords.h"
#include "records/RecordBook.h"
#include "records/RecordCsv.h"
#include "session/ToolSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStandardPaths>

namespace {
// A limit in pixels that also holds for resizeColumnsToContents() in lRefresh(), so one long value
// cannot push the other columns out of view.
constexpr int MaxColumnWidth = 320;

// Decides whether an edited filter needs a new read. A field added to RecordFilter has to be
// compared here too, or a change of that field alone would not reload the list.
bool sameFilter(const RecordFilter& a, const RecordFilter& b)
{
    return a.serial == b.serial && a.station == b.station && a.uid == b.uid && a.since == b.since && a.until == b.until
        && a.limit == b.limit && a.offset == b.offset && a.newestFirst == b.newestFirst;
}

// A serial number in a file name: letters, digits and a few marks, nothing
// that could name another folder.
QString fileNamePart(const QString& text)
{
    QString part = text;
    part.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    // Dots are allowed inside the name but not in front: "../A 1" becomes ".._A_1" and then
    // "_A_1", and ".." becomes empty. Callers must handle an empty result.
    while (part.startsWith(QLatin1Char('.')))
        part.remove(0, 1);
    return part.left(40);
}

// A wait cursor while the records are read or written.
class BusyCursor
{
public:
    // Override cursors form a stack, so each set needs exactly one restore. The destructor gives
    // it on every way out of the scope; copies are forbidden because each would restore once more.
    // The callers close the scope before a message box opens.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
}

// Sets up the views and the first filter before connecting signals, so filling the period list and
// setting the dates starts no read.
HistoryDialog::HistoryDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::HistoryDialog>())
    , model(new HistoryModel(this))
    , comparison(new RecordComparisonModel(this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    ui->tableRecords->setModel(model);
    ui->tableComparison->setModel(comparison);
    ui->tableRecords->horizontalHeader()->setMaximumSectionSize(MaxColumnWidth);
    // The names as long as they are, the values share the rest.
    QHeaderView* header = ui->tableComparison->horizontalHeader();
    // The general mode comes first because it sets every column, the setting column included. The
    // model must already be attached, as the column has to exist.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(RecordComparisonModel::SettingColumn, QHeaderView::ResizeToContents);
    // Every value whole: a long one wraps onto more lines of its row.
    ui->tableComparison->setWordWrap(true);
    ui->tableComparison->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (QTableView* table : { ui->tableRecords, ui->tableComparison })
        table->horizontalHeader()->setHighlightSections(false);
    ui->splitterMain->setStretchFactor(0, 2);
    ui->splitterMain->setStretchFactor(1, 3);
    fillPeriods();
    const QDate today = QDate::currentDate();
    // Today and the 29 days before it make 30 days.
    ui->dateSince->setDate(today.addDays(-29));
    ui->dateUntil->setDate(today);
    // Called by hand to grey out the date fields, as the signal is not connected yet. While the
    // filter equals the default one, this reads no records.
    plPeriodChanged();

    lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may report no documents folder; the save dialogs then start in the home folder.
    if (lastFolder.isEmpty())
        lastFolder = QDir::homePath();
    // The default chooser, which returns an empty name on cancel. One set by lSetFileChooser()
    // must do the same and must be callable, since chooseFile() does not test it.
    fileChooser = [this](const QString& caption, const QString& path, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, path, filter);
    };

    // Return in the serial field applies the filter; it must not close the window.
    ui->buttonBox->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonRefresh, &QPushButton::clicked, this, &HistoryDialog::lRefresh);
    connect(ui->buttonVerify, &QPushButton::clicked, this, &HistoryDialog::lVerify);
    connect(ui->buttonExport, &QPushButton::clicked, this, &HistoryDialog::lExport);
    connect(ui->buttonCertificate, &QPushButton::clicked, this, [this]() {
        // The record is optional, and reading it without this test while none is selected would be
        // undefined.
        if (selected)
            lSaveCertificate(*selected);
    });
    // editingFinished also fires when the field loses the focus unchanged; plFilterEdited()
    // compares the filters to avoid a needless reload.
    connect(ui->lineSerial, &QLineEdit::editingFinished, this, &HistoryDialog::plFilterEdited);
    connect(ui->comboPeriod, qOverload<int>(&QComboBox::currentIndexChanged), this, &HistoryDialog::plPeriodChanged);
    connect(ui->dateSince, &QDateEdit::dateChanged, this, &HistoryDialog::plFilterEdited);
    connect(ui->dateUntil, &QDateEdit::dateChanged, this, &HistoryDialog::plFilterEdited);
    // setModel() gives the table a new selection model, so this connection has to come after it.
    connect(ui->tableRecords->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &HistoryDialog::plShowSelected);
    // Failures the model signals itself are kept in readError, so later status updates still show
    // them until the next refresh.
    connect(model, &HistoryModel::sFailed, this, [this](const QString& error) {
        readError = error;
        showStatus();
    });
    // Keeps the count in the status line right as further rows are added.
    connect(model, &QAbstractItemModel::rowsInserted, this, &HistoryDialog::showStatus);
    showStatus();
}

// QDialog hides itself on its way out, which takes the focus from the serial
// field, and the children go after it: their signals would reach a window
// that is half gone.
HistoryDialog::~HistoryDialog()
{
    disconnect(ui->lineSerial, nullptr, this, nullptr);
    disconnect(ui->tableRecords->selectionModel(), nullptr, this, nullptr);
    disconnect(model, nullptr, this, nullptr);
}

void HistoryDialog::fillPeriods()
{
    // Each entry carries its period as item data, so the code that reads the choice depends on
    // neither the translated text nor the order. The first entry added becomes the current one.
    ui->comboPeriod->addItem(tr("All dates"), AllDates);
    ui->comboPeriod->addItem(tr("Today"), Today);
    ui->comboPeriod->addItem(tr("The last 7 days"), LastWeek);
    ui->comboPeriod->addItem(tr("The last 30 days"), LastMonth);
    ui->comboPeriod->addItem(tr("Between two dates"), BetweenDates);
}

// Takes effect at the next call of currentBook(); the list already shown is not reloaded.
void HistoryDialog::lSetBookSource(BookSource source)
{
    bookSource = std::move(source);
}

void HistoryDialog::lSetFileChooser(FileChooser chooser)
{
    fileChooser = std::move(chooser);
}

// Optional: without it, lSaveCertificate() takes the signature from the tool's settings.
void HistoryDialog::lSetSignatureSource(SignatureSource source)
{
    signatureSource = std::move(source);
}

void HistoryDialog::showEvent(QShowEvent* event)
{
    // Within the screen when it opens; later the user's size stays.
    if (!shownBefore)
        ScreenFit::lFit(this);
    shownBefore = true;
    QDialog::showEvent(event);
    // Records may have been added while the window was closed.
    if (!event->spontaneous())
        lRefresh();
}

// Fetches the book and stores both the pointer and the reason for a missing one, which
// showStatus() needs. The pointer is null if no source is set; the dialog never deletes it. A
// source that gives no reason gets a general one.
RecordBook* HistoryDialog::currentBook()
{
    unavailable.clear();
    book = bookSource ? bookSource(&unavailable) : nullptr;
    if (!book && unavailable.isEmpty())
        unavailable = RecordBook::tr("The configuration records are not open.");
    return book;
}

// Builds the filter from the widgets as they stand, which may differ from shownFilter. Periods
// other than two dates leave the end open.
RecordFilter HistoryDialog::lFilter() const
{
    RecordFilter filter;
    filter.serial = ui->lineSerial->text().trimmed();
    const QDate today = QDate::currentDate();
    switch (ui->comboPeriod->currentData().toInt()) {
    case Today:
        filter.since = today.startOfDay();
        break;
    case LastWeek:
        // Today counts as one of the seven days, hence six back.
        filter.since = today.addDays(-6).startOfDay();
        break;
    case LastMonth:
        filter.since = today.addDays(-29).startOfDay();
        break;
    // With Friday and the Monday before it, the range runs from Monday 00:00 to Saturday 00:00, so
    // Friday is included whole.
    case BetweenDates: {
        // Both days whole, in this computer's time, whichever way round they were given.
        const QDate from = qMin(ui->dateSince->date(), ui->dateUntil->date());
        const QDate to = qMax(ui->dateSince->date(), ui->dateUntil->date());
        filter.since = from.startOfDay();
        filter.until = to.addDays(1).startOfDay();
        break;
    }
    default:
        break;
    }
    return filter;
}

// Reloads the list and tries to keep the selection. The uid is saved before anything is reset, and
// the details are cleared before the read, so they cannot show a record that is no longer listed.
void HistoryDialog::lRefresh()
{
    const QString previous = selected ? selected->uid : QString();
    readError.clear();
    notice.clear();
    shownFilter = lFilter();
    selected.reset();
    clearDetails();
    RecordBook* current = currentBook();
    if (!current) {
        model->lClear();
    } else {
        BusyCursor busy;
        // After a failed read the model is emptied, so no rows of an earlier filter stand under
        // the error message.
        if (!model->lLoad(current, shownFilter, &readError))
            model->lClear();
    }
    ui->tableRecords->resizeColumnsToContents();
    const bool available = current != nullptr;
    ui->buttonVerify->setEnabled(available);
    // Export also needs a clean read, while the check needs only a book.
    ui->buttonExport->setEnabled(available && readError.isEmpty());
    showStatus();
    // Selecting a row triggers plShowSelected(). If the earlier record is not among the loaded
    // rows, the first row is taken; an empty list leaves the details cleared.
    if (model->rowCount() > 0 && !lSelectRecord(previous))
        ui->tableRecords->selectRow(0);
}

void HistoryDialog::plFilterEdited()
{
    if (!sameFilter(lFilter(), shownFilter))
        lRefresh();
}

void HistoryDialog::plPeriodChanged()
{
    // The date fields matter only for this period, so they are disabled for the others; their
    // values are kept.
    const bool between = ui->comboPeriod->currentData().toInt() == BetweenDates;
    for (QWidget* widget : { static_cast<QWidget*>(ui->dateSince), static_cast<QWidget*>(ui->dateUntil),
             static_cast<QWidget*>(ui->labelSince), static_cast<QWidget*>(ui->labelUntil) })
        widget->setEnabled(between);
    plFilterEdited();
}

// Searches only the rows loaded so far, so a record further down that is still to be loaded is not
// found and gives false.
bool HistoryDialog::lSelectRecord(const QString& uid)
{
    if (uid.isEmpty())
        return false;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->lRecord(row).uid == uid) {
            ui->tableRecords->selectRow(row);
            return true;
        }
    }
    return false;
}

std::optional<ConfigurationRecord> HistoryDialog::lSelectedRecord() const
{
    return selected;
}

// The old selection is dropped first, so each early return leaves no record selected and the
// certificate button disabled.
void HistoryDialog::plShowSelected()
{
    selected.reset();
    const QModelIndex current = ui->tableRecords->selectionModel()->currentIndex();
    if (!current.isValid() || !book) {
        clearDetails();
        return;
    }
    // The table lists records without their configurations: the chosen one is read whole.
    RecordFilter filter;
    // Only the uid is set: the record is found whatever period or serial number the form holds.
    filter.uid = model->lRecord(current.row()).uid;
    QVector<ConfigurationRecord> found;
    QString error;
    // A query can succeed and still find nothing, when the record has gone since the list was
    // read; the message tells the two cases apart.
    if (!book->lQuery(filter, &found, &error) || found.isEmpty()) {
        clearDetails();
        ui->textRecord->setPlainText(
            tr("The record could not be read: %1").arg(error.isEmpty() ? tr("it is gone.") : error));
        return;
    }
    selected = found.first();
    showDetails(*selected);
}

// Called right after selected is set, so the certificate button is enabled only while there is a
// record to certify.
void HistoryDialog::showDetails(const ConfigurationRecord& record)
{
    ui->textRecord->setPlainText(detailsText(record));
    comparison->lShow(record);
    ui->buttonCertificate->setEnabled(true);
}

void HistoryDialog::clearDetails()
{
    ui->textRecord->clear();
    comparison->lClear();
    ui->buttonCertificate->setEnabled(false);
}

QString HistoryDialog::detailsText(const ConfigurationRecord& record) const
{
    const ConfigurationWords words;
    QStringList lines;
    // Passing all values in one arg() call fills the places in a single pass, so a station name
    // that itself contains "%1" is shown as it is. The numbers are made strings for that reason.
    lines << tr("Record %1, number %2 of station %3")
                 .arg(QString::number(record.id), QString::number(record.sequence), record.station);
    lines << tr("Time: %1 (%2)").arg(words.lLocalTime(record.time), words.lUtcTime(record.time));
    lines << tr("Time source: %1").arg(words.lTimeSource(record));
    lines << tr("User: %1").arg(words.lText(record.user));
    lines << tr("Tool version: %1").arg(words.lText(record.toolVersion));
    lines << tr("Logger: %1, firmware %2, %3, state: %4")
                 .arg(words.lText(record.serial), words.lText(record.firmware), words.lKind(record.multiuse),
                     words.lState(record.deviceState));
    lines << tr("Action: %1, outcome: %2").arg(words.lAction(record.action), words.lOutcome(record.outcome));
    // The message and write lines appear only when there is something to tell; a message of blanks
    // counts as none.
    if (!record.message.trimmed().isEmpty())
        lines << tr("Message: %1").arg(record.message);
    if (record.progress)
        lines << tr("Write: %1").arg(words.lWriteProgress(record));
    lines << tr("Password: %1").arg(words.lPassword(record));
    lines << tr("Read-back: %1").arg(words.lVerificationSummary(record));
    lines << tr("Hash: %1").arg(record.hash.isEmpty() ? tr("not given yet (waiting for the server)") : record.hash);
    lines << tr("Previous record's hash: %1").arg(words.lText(record.previousHash));
    return lines.join(QLatin1Char('\n'));
}

// The order of the cases matters. A missing book and a failed read also leave zero rows, so they
// are tested before the texts for an empty list.
void HistoryDialog::showStatus()
{
    QString text;
    const int rows = model->rowCount();
    if (!book)
        text = tr("The configuration records cannot be shown: %1").arg(unavailable);
    else if (!readError.isEmpty())
        text = tr("The records could not be read: %1").arg(readError);
    else if (rows == 0 && sameFilter(shownFilter, RecordFilter()))
        text = tr("There are no configuration records yet.");
    else if (rows == 0)
        text = tr("No record matches the filter.");
    else if (model->lHasMore())
        text = tr("The newest %1 records are listed; older ones follow as you scroll down.").arg(rows);
    else
        text = rows == 1 ? tr("1 record.") : tr("%1 records.").arg(rows);
    // The notice takes a line of its own and stays until the next refresh clears it.
    if (!notice.isEmpty())
        text += QLatin1Char('\n') + notice;
    ui->labelStatus->setText(text);
}

// Checks the book as a whole, not just the listed records: no filter is passed.
void HistoryDialog::lVerify()
{
    RecordBook* current = currentBook();
    if (!current) {
        showStatus();
        return;
    }
    RecordVerification verification;
    {
        BusyCursor busy;
        verification = current->lVerify();
    }
    QStringList lines = verification.lDescriptions();
    const bool intact = verification.lIsIntact();
    // An empty book also counts as intact. Tested first, it gets its own text instead of a claim
    // about records that do not exist.
    if (intact && verification.chains.isEmpty())
        lines = QStringList { tr("There are no records to check yet.") };
    else if (intact)
        lines.prepend(tr("No record was changed, removed or inserted since it was written."));
    else
        lines.prepend(tr("The check found records that are not as they were written:"));
    ui->labelChain->setText(lines.join(QLatin1Char('\n')));
    // An empty style sheet removes the red that an earlier failed check may have left.
    ui->labelChain->setStyleSheet(intact ? QString() : QStringLiteral("color: #b00000;"));
}

// Returns an empty string on cancel. The folder is remembered only after a choice, for exports and
// certificates alike.
QString HistoryDialog::chooseFile(
    const QString& caption, const QString& name, const QString& filter, const QString& suffix)
{
    QString fileName = fileChooser(caption, QDir(lastFolder).filePath(name), filter).trimmed();
    if (fileName.isEmpty())
        return QString();
    // Only the last suffix counts, in either case: for csv, "list.CSV" stays and "list.v2" becomes
    // "list.v2.csv".
    if (QFileInfo(fileName).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        fileName += QLatin1Char('.') + suffix;
    lastFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

// Returns true only once the file is saved; cancel gives false without a message.
bool HistoryDialog::lExport()
{
    RecordBook* current = currentBook();
    if (!current) {
        showStatus();
        return false;
    }
    // The filter, not the table's rows, goes to the export, so the file does not depend on how far
    // the user has scrolled.
    const RecordFilter filter = lFilter();
    const QString serial = fileNamePart(filter.serial);
    const QString name = serial.isEmpty() ? QStringLiteral("configuration-history.csv")
                                          : QStringLiteral("configuration-history-%1.csv").arg(serial);
    const QString fileName
        = chooseFile(tr("Export the configuration history"), name, tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (fileName.isEmpty())
        return false;
    QString error;
    int written = 0;
    bool saved = false;
    {
        BusyCursor busy;
        saved = RecordCsv::lSave(*current, filter, fileName, &error, &written);
    }
    if (!saved) {
        warn(tr("Export"), error);
        return false;
    }
    const QString shown = QDir::toNativeSeparators(fileName);
    notice = written == 1 ? tr("1 record was exported to %1.").arg(shown)
                          : tr("%1 records were exported to %2.").arg(QString::number(written), shown);
    showStatus();
    return true;
}

bool HistoryDialog::lSaveCertificate(const ConfigurationRecord& record)
{
    // The configuration's other records come from the book; without one the
    // record is all there is to print.
    ConfigurationGroup group(record);
    // A failed gathering stops here, so no certificate is made from a partly read group.
    if (RecordBook* current = currentBook()) {
        QString error;
        {
            BusyCursor busy;
            group = ConfigurationGroup::lGather(*current, record, &error);
        }
        if (!error.isEmpty()) {
            warn(tr("Certificate"), tr("The records of the configuration could not be read: %1").arg(error));
            return false;
        }
    }
    const QString serial = fileNamePart(record.serial);
    // A serial of A/12 makes the name start with "certificate-A_12-"; without a serial its dash is
    // left out too. The UTC time of the group's main record follows.
    const QString name = QStringLiteral("certificate-%1%2.pdf")
                             .arg(serial.isEmpty() ? QString() : serial + QLatin1Char('-'),
                                 group.lMain().time.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString fileName
        = chooseFile(tr("Save the configuration certificate"), name, tr("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return false;
    // Asked for only after a file is chosen, so a cancelled save does not call the source.
    const ConfigurationCertificate::Signature signature
        = signatureSource ? signatureSource() : ConfigurationCertificate::Signature::lFrom(ToolSettings());
    QString error;
    bool saved = false;
    {
        BusyCursor busy;
        saved = ConfigurationCertificate::lRender(group, signature, fileName, &error);
    }
    if (!saved) {
        warn(tr("Certificate"), error);
        return false;
    }
    notice = tr("The certificate of record %1 was saved to %2.")
                 .arg(QString::number(record.id), QDir::toNativeSeparators(fileName));
    showStatus();
    return true;
}

// The reason may hold a file name or a database's words: shown as text.
void HistoryDialog::warn(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    // By default a message box guesses whether its text is markup, and a name containing angle
    // brackets could lose them.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

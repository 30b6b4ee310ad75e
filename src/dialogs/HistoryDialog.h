#pragma once

#include "certificate/ConfigurationCertificate.h"
#include "records/ConfigurationRecord.h"
#include "records/RecordFilter.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HistoryModel;
class RecordBook;
class RecordComparisonModel;

namespace Ui {
class HistoryDialog;
}

// The station's configuration records: a table of every write, verification
// and start, filtered by logger and period; the chosen record in detail, with
// the configuration as read and as written side by side and the read-back
// results; the check that no record was changed, removed or inserted; export
// to CSV and the certificate of a record. Every value from a record is shown
// as plain text.
//
// The window does not own the records. It asks its book source for them each
// time it reads, so a book that could not be opened (damaged, locked by
// another program) is tried again on Refresh, and the window says why it has
// nothing to show.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // The book to read, or null with the reason in *whyNot.
    using BookSource = std::function<RecordBook*(QString* whyNot)>;
    // Asks for the name of a file to save: caption, suggested path, filter.
    using FileChooser = std::function<QString(const QString&, const QString&, const QString&)>;
    // Who signs the certificates, as the settings say at the moment.
    using SignatureSource = std::function<ConfigurationCertificate::Signature()>;

    explicit HistoryDialog(QWidget* parent = nullptr);
    ~HistoryDialog() override;

    void lSetBookSource(BookSource source);
    // Where Export and Certificate get their file names; the default asks
    // with the file dialog. Tests answer without one.
    void lSetFileChooser(FileChooser chooser);
    // Without one, the account's own name and no site.
    void lSetSignatureSource(SignatureSource source);

    // Reads the records again with the filter as the window shows it.
    void lRefresh();
    // The records the filter shown selects, every page of them.
    RecordFilter lFilter() const;
    // The chosen record whole, configurations and checks included.
    std::optional<ConfigurationRecord> lSelectedRecord() const;
    // Chooses the record with this uid when it is listed.
    bool lSelectRecord(const QString& uid);

    // Checks every station's chain and says what it found.
    void lVerify();
    // Asks for a file and writes the records the filter selects to it.
    bool lExport();
    // Asks for a file and writes the certificate of the configuration the
    // record belongs to (its write, verification and start) to it. The window
    // offers it for the chosen record; after a write it can be offered for
    // the new record as well.
    bool lSaveCertificate(const ConfigurationRecord& record);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void plShowSelected();
    void plPeriodChanged();
    void plFilterEdited();

private:
    enum Period
    {
        AllDates,
        Today,
        LastWeek,
        LastMonth,
        BetweenDates,
    };

    void fillPeriods();
    RecordBook* currentBook();
    void showStatus();
    void showDetails(const ConfigurationRecord& record);
    void clearDetails();
    QString detailsText(const ConfigurationRecord& record) const;
    QString chooseFile(const QString& caption, const QString& name, const QString& filter, const QString& suffix);
    void warn(const QString& title, const QString& text);

    std::unique_ptr<Ui::HistoryDialog> ui;
    HistoryModel* model = nullptr;
    RecordComparisonModel* comparison = nullptr;
    BookSource bookSource;
    FileChooser fileChooser;
    SignatureSource signatureSource;
    QPointer<RecordBook> book;
    QString unavailable; // why there is no book
    QString readError; // why the records could not be read
    QString notice; // what the last export or certificate did
    RecordFilter shownFilter;
    std::optional<ConfigurationRecord> selected;
    QString lastFolder;
    bool shownBefore = false;
};

/*
 * Measures the configuration records: appending, querying by serial, checking the chain, showing,
 * exporting and listing them, and rendering a certificate. Appends go to a database of their own
 * and the certificate uses sample records, while the other figures share one history of 100,000
 * records, built by the first of them that needs it. That history is read through its store,
 * through a book opened on the same file, or by a velmora-cli process. Each result is checked for
 * completeness, and a figure whose work failed is nan.
 */
#include "Benchmark.h"

#include "RecordSamples.h"
#include "certificate/ConfigurationCertificate.h"
#include "dialogs/HistoryDialog.h"
#include "records/RecordBook.h"
#include "records/RecordCsv.h"
#include "records/RecordDatabase.h"
#include "records/RecordStore.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int Appends = 1000;
constexpr int HistoryRecords = 100000;
constexpr int Serials = 1000;
constexpr int BuildBatch = 5000;
constexpr int QueryRounds = 21;
constexpr int VerifyRounds = 5;
constexpr int WindowRounds = 11;
constexpr int CertificateRounds = 11;
const QString Station = QStringLiteral("bench-desk");

// Needs at least one value. It reorders its own copy only as far as needed to put the middle value
// in place.
double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double elapsedMs(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// The index wraps at 1,000: 1234 gives "NV-00234". Over 100,000 records each serial therefore
// occurs 100 times, which historyQueryMs() relies on.
QString serialOf(int index)
{
    return QStringLiteral("NV-%1").arg(index % Serials, 5, 10, QLatin1Char('0'));
}

// A station's history of 100,000 records, one chain, built once for the
// figures that read it.
class History
{
public:
    static History& instance()
    {
        static History history;
        return history;
    }
    RecordStore* store() { return recordStore.get(); }
    QString path() const { return directory.filePath(QStringLiteral("vlrecords.db")); }

private:
    // On an error the store stays null, and the figures that need the history check for that. The
    // attempt is not repeated, since instance() constructs only once.
    History()
    {
        QString error;
        std::unique_ptr<RecordDatabase> database = RecordDatabase::lOpenSqlite(path(), &error);
        if (!database) {
            QTextStream(stderr) << error << '\n';
            return;
        }
        recordStore = std::make_unique<RecordStore>(std::move(database));
        // Twenty batches of 5,000. The inner loop has no check of its own against the total, so
        // the batch size must divide it evenly.
        for (int first = 0; first < HistoryRecords; first += BuildBatch) {
            QVector<ConfigurationRecord> batch;
            for (int i = first; i < first + BuildBatch; ++i) {
                ConfigurationRecord record = RecordSamples::write(serialOf(i), i);
                // All records get the same station, so that they form the one chain that
                // chainVerifyMsPer10k() checks.
                record.station = Station;
                batch.append(record);
            }
            if (!recordStore->lAppend(&batch, &error)) {
                QTextStream(stderr) << error << '\n';
                // A history cut short is dropped, or the figures would be measured on fewer
                // records than they claim.
                recordStore.reset();
                return;
            }
        }
    }

    // Declared before the store, so that the database is closed before its folder is removed.
    QTemporaryDir directory;
    std::unique_ptr<RecordStore> recordStore;
};
}

double recordAppendP99Ms()
{
    QTemporaryDir directory;
    RecordBook book;
    QString error;
    RecordBook::Options options;
    options.station = Station;
    if (!book.lOpen(RecordSettings(), directory.filePath(QStringLiteral("vlrecords.db")), &error, options))
        return qQNaN();
    std::vector<double> times;
    for (int i = 0; i < Appends; ++i) {
        const ConfigurationRecord record = RecordSamples::write(serialOf(i), i);
        // Started after the sample is made, so only the append itself is timed.
        QElapsedTimer clock;
        clock.start();
        if (book.lAppend(record).status != RecordBook::Appended::Status::Stored)
            return qQNaN();
        times.push_back(elapsedMs(clock));
    }
    std::sort(times.begin(), times.end());
    // 1000 * 99 / 100 - 1 is index 989, the 990th smallest time; ten appends were as slow or
    // slower.
    return times[size_t(Appends * 99 / 100) - 1];
}

double historyQueryMs()
{
    RecordStore* store = History::instance().store();
    if (!store)
        return qQNaN();
    std::vector<double> times;
    for (int round = 0; round < QueryRounds; ++round) {
        RecordFilter filter;
        // Steps of 37 reach 740 in the last of the 21 rounds, below the 1,000 at which serials
        // repeat, so no serial is queried twice.
        filter.serial = serialOf(round * 37);
        QVector<ConfigurationRecord> records;
        QString error;
        QElapsedTimer clock;
        clock.start();
        // Anything but exactly 100 records means the query did not do the work the figure stands
        // for.
        if (!store->lQuery(filter, &records, &error) || records.size() != HistoryRecords / Serials)
            return qQNaN();
        times.push_back(elapsedMs(clock));
    }
    return median(times);
}

double chainVerifyMsPer10k()
{
    RecordStore* store = History::instance().store();
    if (!store)
        return qQNaN();
    std::vector<double> times;
    for (int round = 0; round < VerifyRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const ChainReport report = store->lVerifyChain(Station);
        if (!report.lIsIntact() || report.recordCount != HistoryRecords)
            return qQNaN();
        // Scaled from 100,000 records to 10,000: a check of 500 ms is reported as 50.
        times.push_back(elapsedMs(clock) * 10000.0 / HistoryRecords);
    }
    return median(times);
}

namespace {
// The history's book, as the window and a command line open it.
std::unique_ptr<RecordBook> historyBook()
{
    if (!History::instance().store())
        return nullptr;
    auto book = std::make_unique<RecordBook>();
    RecordBook::Options options;
    options.station = Station;
    QString error;
    if (!book->lOpen(RecordSettings(), History::instance().path(), &error, options)) {
        QTextStream(stderr) << error << '\n';
        return nullptr;
    }
    return book;
}
}

double historyWindowMs()
{
    std::unique_ptr<RecordBook> book = historyBook();
    if (!book)
        return qQNaN();
    std::vector<double> times;
    for (int round = 0; round < WindowRounds; ++round) {
        HistoryDialog dialog;
        // The dialog is only lent the book, which is declared outside the loop and outlives every
        // dialog.
        dialog.lSetBookSource([&book](QString*) { return book.get(); });
        QElapsedTimer clock;
        clock.start();
        dialog.show();
        // Lets the events that show() has queued run before the table and the selection are looked
        // at; without rows or a selected record there is no figure.
        QApplication::processEvents();
        const auto* table = dialog.findChild<QTableView*>(QStringLiteral("tableRecords"));
        if (!table || table->model()->rowCount() == 0 || !dialog.lSelectedRecord())
            return qQNaN();
        times.push_back(elapsedMs(clock));
    }
    return median(times);
}

double csvExportMsPer10k()
{
    std::unique_ptr<RecordBook> book = historyBook();
    if (!book)
        return qQNaN();
    // Written to memory, so that the disk has no part in the figure. This is a single pass, not a
    // median.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    int written = 0;
    QElapsedTimer clock;
    clock.start();
    if (!RecordCsv::lWrite(*book, RecordFilter(), &buffer, &error, &written) || written != HistoryRecords)
        return qQNaN();
    return elapsedMs(clock) * 10000.0 / HistoryRecords;
}

double certificateMs()
{
    QTemporaryDir directory;
    // A verified write and its start, as the certificate gathers them.
    const QVector<ConfigurationRecord> records = RecordSamples::configured(serialOf(7), 7);
    const ConfigurationGroup group = ConfigurationGroup::lFrom(records, records.at(1));
    const ConfigurationCertificate::Signature signature { QStringLiteral("Anna Rossi"), QStringLiteral("Desk 1") };
    std::vector<double> times;
    for (int round = 0; round < CertificateRounds; ++round) {
        QString error;
        QElapsedTimer clock;
        // Gathering the group is left out of the time. Each round renders to the same path.
        clock.start();
        if (!ConfigurationCertificate::lRender(
                group, signature, directory.filePath(QStringLiteral("certificate.pdf")), &error))
            return qQNaN();
        times.push_back(elapsedMs(clock));
    }
    return median(times);
}

namespace {
// A negative value means not measured; orNaN() turns it into nan for the figures.
struct HistoryListing
{
    double firstLineMs = -1.0;
    double totalMs = -1.0;
    double peakRssMb = -1.0;
    int lines = 0;
};

// Reads the kernel's high-water mark of resident memory, given in kB: "VmHWM: 51200 kB" gives 50.
// Returns -1 if the process or that line is gone.
double peakRssMbOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1.0;
}

// velmora-cli history on the 100,000 records, a process of its own, its
// output read as it comes: when the first line came, when it ended, and its
// peak memory as last seen while it ran.
HistoryListing listHistory()
{
    HistoryListing listing;
    if (!History::instance().store())
        return listing;
    const QString settings = QFileInfo(History::instance().path()).dir().filePath(QStringLiteral("vlconf"));
    // Leaves an empty settings file in the database's folder; the temporary QFile closes it at
    // once.
    QFile(settings).open(QIODevice::WriteOnly);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(
        QStringLiteral(VELMORA_CLI_PROGRAM), { QStringLiteral("history"), QStringLiteral("--settings"), settings });
    if (!process.waitForStarted())
        return listing;
    const qint64 pid = process.processId();
    while (process.state() != QProcess::NotRunning) {
        // The wait also returns false when the process ends, which is why the state is asked
        // again. Only 30 seconds of silence from a process still running give up the listing.
        if (!process.waitForReadyRead(30000) && process.state() != QProcess::NotRunning)
            return listing;
        const QByteArray bytes = process.readAllStandardOutput();
        if (!bytes.isEmpty() && listing.firstLineMs < 0)
            listing.firstLineMs = elapsedMs(clock);
        listing.lines += bytes.count('\n');
        // Once the process has ended the reading is -1, and the maximum keeps the last good one.
        listing.peakRssMb = qMax(listing.peakRssMb, peakRssMbOf(pid));
    }
    // Output that arrived between the last read and the end still has to be counted.
    listing.lines += process.readAllStandardOutput().count('\n');
    listing.totalMs = elapsedMs(clock);
    // A complete listing has 100,001 lines, one more than the records. Otherwise all values are
    // dropped, even those already measured.
    if (process.exitCode() != 0 || listing.lines != HistoryRecords + 1)
        return HistoryListing();
    return listing;
}

// One run of the program serves all three figures, so they describe the same listing.
const HistoryListing& historyListing()
{
    static const HistoryListing listing = listHistory();
    return listing;
}

double orNaN(double value)
{
    return value < 0 ? qQNaN() : value;
}
}

double historyFirstLineMs100k()
{
    return orNaN(historyListing().firstLineMs);
}

double historyTotalS100k()
{
    // An unmeasured -1 is still negative after the division, so it ends as nan too.
    return orNaN(historyListing().totalMs / 1000.0);
}

double historyRssMb100k()
{
    return orNaN(historyListing().peakRssMb);
}

/*
 * Feeds a table from the record book in pages, keeping light copies of the rows. lLoad resets
 * everything and reads the first page; the view then asks canFetchMore and calls fetchMore as it
 * nears the end. Both loads go through readPage, which moves offset and sets more, and then
 * addPage, which drops ids already listed. Rows change between the begin and end calls of a reset
 * or an insert, so views stay in step.
 */
#include "dialogs/HistoryModel.h"

#include "records/RecordBook.h"

#include <QBrush>
#include <QColor>
#include <QTextDocument>

namespace {
// The table needs none of the heavy parts of a record.
ConfigurationRecord listed(ConfigurationRecord record)
{
    record.before.reset();
    record.after.reset();
    record.checks.clear();
    return record;
}
}

HistoryModel::HistoryModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// error must point to a string, since readPage writes to it when there is no book. A failed read
// still ends the reset, leaving an empty table with more false.
bool HistoryModel::lLoad(RecordBook* book, const RecordFilter& filter, QString* error)
{
    beginResetModel();
    records.clear();
    ids.clear();
    offset = 0;
    more = false;
    this->book = book;
    this->filter = filter;
    // Paging needs one order and page size throughout, so the caller's values give way to the
    // model's; readPage sets the offset.
    this->filter.newestFirst = true;
    this->filter.limit = PageSize;
    QVector<ConfigurationRecord> page;
    const bool read = readPage(&page, error);
    if (read)
        addPage(page);
    endResetModel();
    return read;
}

void HistoryModel::lClear()
{
    beginResetModel();
    records.clear();
    ids.clear();
    offset = 0;
    more = false;
    book.clear();
    endResetModel();
}

const ConfigurationRecord& HistoryModel::lRecord(int row) const
{
    // The reference points into records, so it must not be kept across a load, clear or fetch; row
    // must be in range.
    return records.at(row);
}

bool HistoryModel::readPage(QVector<ConfigurationRecord>* page, QString* error)
{
    if (!book) {
        *error = RecordBook::tr("The configuration records are not open.");
        return false;
    }
    filter.offset = offset;
    if (!book->lQuery(filter, page, error))
        return false;
    // offset counts records read, repeats included, not rows shown. With 450 records the pages
    // bring 200, 200 and 50: offset ends at 450 and the short page clears more. With exactly 400,
    // a third, empty read finds the end.
    offset += page->size();
    more = page->size() == filter.limit;
    return true;
}

// Records added since the last page move the later ones down: a record read
// already is not listed twice.
void HistoryModel::addPage(const QVector<ConfigurationRecord>& page)
{
    for (const ConfigurationRecord& record : page) {
        if (ids.contains(record.id))
            continue;
        ids.insert(record.id);
        records.append(listed(record));
    }
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : records.size();
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= records.size())
        return QVariant();
    const ConfigurationRecord& record = records.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case TimeColumn:
            return words.lLocalTime(record.time);
        case StationColumn:
            return record.station;
        case UserColumn:
            return record.user;
        case SerialColumn:
            return record.serial;
        case ActionColumn:
            return words.lAction(record.action);
        case OutcomeColumn:
            return words.lOutcome(record.outcome);
        }
        return QVariant();
    }
    // A tooltip that looks like markup is shown as markup: record texts go in escaped.
    if (role == Qt::ToolTipRole && index.column() == TimeColumn)
        return Qt::convertFromPlainText(words.lUtcTime(record.time));
    if (role == Qt::ToolTipRole && index.column() == OutcomeColumn && !record.message.isEmpty())
        return Qt::convertFromPlainText(record.message);
    if (role == Qt::ForegroundRole && index.column() == OutcomeColumn
        && record.outcome != ConfigurationRecord::Outcome::Succeeded)
        return QBrush(QColor(0xb0, 0x00, 0x00));
    return QVariant();
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case StationColumn:
        return tr("Station");
    case UserColumn:
        return tr("User");
    case SerialColumn:
        return tr("Serial");
    case ActionColumn:
        return tr("Action");
    case OutcomeColumn:
        return tr("Outcome");
    }
    return QVariant();
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const
{
    // book turns null by itself when the book is destroyed, which ends paging without an error.
    return !parent.isValid() && more && book;
}

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QVector<ConfigurationRecord> page;
    QString error;
    if (!readPage(&page, &error)) {
        // Otherwise the view could ask again on further scrolling and repeat the failure; lLoad
        // starts paging anew.
        more = false;
        emit sFailed(error);
        return;
    }
    // beginInsertRows needs the final row range before anything is appended, so new ids are
    // counted first. With 200 rows listed and 3 of the next 200 records already among them, fresh
    // is 197 and the range is 200 to 396.
    int fresh = 0;
    for (const ConfigurationRecord& record : qAsConst(page))
        fresh += ids.contains(record.id) ? 0 : 1;
    if (fresh == 0)
        return;
    beginInsertRows(QModelIndex(), records.size(), records.size() + fresh - 1);
    addPage(page);
    endInsertRows();
}

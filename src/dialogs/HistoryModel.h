#pragma once

#include "records/ConfigurationRecord.h"
#include "records/ConfigurationWords.h"
#include "records/RecordFilter.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>
#include <QVector>

class RecordBook;

// The records of the history for a table: time, station, user, serial, action
// and outcome, newest first. The book is read a page at a time as the view
// scrolls down, so a history of any length opens at once; the rows keep only
// what the table shows, the configurations are read when a record is chosen.
// Every value is shown as the plain text it is.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        TimeColumn,
        StationColumn,
        UserColumn,
        SerialColumn,
        ActionColumn,
        OutcomeColumn,
        ColumnCount
    };
    static constexpr int PageSize = 200;

    explicit HistoryModel(QObject* parent = nullptr);

    // The first page of what the filter selects; its limit, offset and order
    // are the model's. False (and no rows) when the book cannot be read.
    bool lLoad(RecordBook* book, const RecordFilter& filter, QString* error);
    void lClear();
    // A row's record without its configurations and checks.
    const ConfigurationRecord& lRecord(int row) const;
    // More records follow the rows read so far.
    bool lHasMore() const { return more; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // A later page could not be read.
    void sFailed(const QString& error);

private:
    bool readPage(QVector<ConfigurationRecord>* page, QString* error);
    void addPage(const QVector<ConfigurationRecord>& page);

    QPointer<RecordBook> book;
    RecordFilter filter;
    QVector<ConfigurationRecord> records;
    QSet<qint64> ids;
    int offset = 0;
    bool more = false;
    ConfigurationWords words;
};

#pragma once

#include "records/ConfigurationRecord.h"
#include "records/ConfigurationWords.h"

#include <QAbstractTableModel>
#include <QVector>

// One record's configurations side by side for a table: each setting as the
// logger had it when read and as it was written, with what the read-back
// found. Settings the write changed are marked (bold on a coloured background,
// and ChangedRole), settings that read back otherwise are red.
class RecordComparisonModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        SettingColumn,
        BeforeColumn,
        AfterColumn,
        CheckColumn,
        ColumnCount
    };
    enum Role
    {
        ChangedRole = Qt::UserRole + 1, // bool: read and written differ
        MatchesRole, // bool, or invalid without a check
    };

    explicit RecordComparisonModel(QObject* parent = nullptr);

    void lShow(const ConfigurationRecord& record);
    void lClear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<ConfigurationWords::Row> rows;
    ConfigurationWords words;
};

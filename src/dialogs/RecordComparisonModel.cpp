/*
 * Holds one record's settings as ready-made rows of words and answers a table view's questions
 * from them. lShow has ConfigurationWords build the rows once, so data() only picks a field or a
 * mark from the stored row and never goes back to the record. Another record replaces all rows in
 * a model reset, and until the first lShow or after lClear the table has its four columns and no
 * rows.
 */
#include "dialogs/RecordComparisonModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextDocument>

namespace {
const QColor ChangedGround(0xff, 0xf1, 0xb8);
const QColor MismatchText(0xb0, 0x00, 0x00);
}

RecordComparisonModel::RecordComparisonModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void RecordComparisonModel::lShow(const ConfigurationRecord& record)
{
    // The rows are replaced between the two reset calls because the new record may give another
    // number of them; a view would otherwise go on using indexes into the old rows.
    beginResetModel();
    rows = words.lRows(record);
    endResetModel();
}

void RecordComparisonModel::lClear()
{
    beginResetModel();
    rows.clear();
    endResetModel();
}

int RecordComparisonModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children: Qt asks with a valid parent for the rows below a cell, and any
    // answer but 0 would make it look like a tree.
    return parent.isValid() ? 0 : rows.size();
}

int RecordComparisonModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordComparisonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const ConfigurationWords::Row& row = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case SettingColumn:
            return row.name;
        case BeforeColumn:
            return row.hasBefore ? row.before : QStringLiteral("–");
        case AfterColumn:
            return row.hasAfter ? row.after : QStringLiteral("–");
        case CheckColumn:
            return row.verification;
        }
        return QVariant();
    case Qt::ToolTipRole:
        // Long texts in full; a tooltip would take markup for markup.
        if (index.column() == BeforeColumn && row.hasBefore)
            return Qt::convertFromPlainText(row.before);
        if (index.column() == AfterColumn && row.hasAfter)
            return Qt::convertFromPlainText(row.after);
        return QVariant();
    case Qt::FontRole:
        // The column is not looked at, so a changed setting is bold in all four cells.
        if (row.changed) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::BackgroundRole:
        return row.changed ? QVariant(QBrush(ChangedGround)) : QVariant();
    case Qt::ForegroundRole:
        // This test comes before the one for changed rows, so red wins in the check column. A
        // changed setting that read back differently has a red check cell, while its other three
        // cells are black on the coloured ground.
        if (index.column() == CheckColumn && row.checked && !row.matches)
            return QBrush(MismatchText);
        // Dark on the light ground, whatever the colours of the desktop.
        return row.changed ? QVariant(QBrush(Qt::black)) : QVariant();
    case ChangedRole:
        return row.changed;
    case MatchesRole:
        // Three answers: true, false, and an invalid value for a row without a check, which a
        // caller must not take for a mismatch.
        return row.checked ? QVariant(row.matches) : QVariant();
    }
    return QVariant();
}

QVariant RecordComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case SettingColumn:
        return tr("Setting");
    case BeforeColumn:
        return tr("As read");
    case AfterColumn:
        return tr("As written");
    case CheckColumn:
        return tr("Read back");
    }
    return QVariant();
}

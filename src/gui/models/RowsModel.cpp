/*
 * Holds rows of texts under fixed headers and shows them as a flat table. setRows swaps in the
 * whole list at once, signalling inserts or removals only for the rows beyond those the old and
 * new lists share, and dataChanged for the shared rows. rowCount adds the optional spare row and
 * never drops below one, and text returns empty for any row past the stored rows.
 */
#include "gui/models/RowsModel.h"

RowsModel::RowsModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
{
}

// Rows are inserted or removed at the end and the rest changed in place, so the view keeps its
// selected row while that row exists.
void RowsModel::setRows(const QList<QStringList> &rows, bool spareRow)
{
    const int before = rowCount();
    // For example, 3 rows with a spare row give 4, and 0 rows without one still give 1.
    const int after = qMax(1, static_cast<int>(rows.size()) + (spareRow ? 1 : 0));
    if (after > before)
        beginInsertRows(QModelIndex(), before, after - 1);
    else if (after < before)
        beginRemoveRows(QModelIndex(), after, before - 1);
    // The state changes between begin and end so views read the new row count only once the change
    // is announced.
    m_rows = rows;
    m_spareRow = spareRow;
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    // Both counts are at least 1, so the refreshed range always covers at least row 0.
    emit dataChanged(index(0, 0), index(qMin(before, after) - 1, columnCount() - 1));
}

QString RowsModel::text(int row, int column) const
{
    // value gives an empty text for a column past the end of a shorter row.
    return row >= 0 && row < m_rows.size() ? m_rows[row].value(column) : QString();
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(1, static_cast<int>(m_rows.size()) + (m_spareRow ? 1 : 0));
}

int RowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    return text(index.row(), index.column());
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return m_headers.value(section);
}

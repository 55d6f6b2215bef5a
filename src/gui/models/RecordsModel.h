#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// Typed records under fixed headers, each cell the text its formatter gives as the records are set:
// no records show one empty row, and a list cut short by an error keeps an empty row after the
// records read.
template <typename Record>
class RecordsModel : public QAbstractTableModel
{
public:
    using CellText = QString (*)(const Record &record, int column);

    RecordsModel(const QStringList &headers, CellText cellText, QObject *parent = nullptr)
        : QAbstractTableModel(parent)
        , m_headers(headers)
        , m_cellText(cellText)
    {
    }

    // The rows that stay are changed in place and the rest inserted or removed at the end, so the view
    // keeps its selected row while that row exists.
    void setRecords(const QList<Record> &records, bool spareRow = false)
    {
        QList<QStringList> shown;
        shown.reserve(records.size() + 1);
        for (const Record &record : records) {
            QStringList cells;
            for (int column = 0; column < m_headers.size(); ++column)
                cells << m_cellText(record, column);
            shown << cells;
        }
        if (spareRow || shown.isEmpty())
            shown << QStringList();
        m_records = records;
        const int before = rowCount();
        const int after = static_cast<int>(shown.size());
        const int kept = qMin(before, after);
        for (int row = 0; row < kept; ++row)
            m_shown[row] = shown[row];
        emit dataChanged(index(0, 0), index(kept - 1, columnCount() - 1));
        if (after > before) {
            beginInsertRows(QModelIndex(), before, after - 1);
            m_shown << shown.mid(before);
            endInsertRows();
        } else if (after < before) {
            beginRemoveRows(QModelIndex(), after, before - 1);
            m_shown.resize(after);
            endRemoveRows();
        }
    }

    // The record shown in a row; none for the empty row.
    const Record *record(int row) const { return row >= 0 && row < m_records.size() ? &m_records[row] : nullptr; }
    const QList<Record> &records() const { return m_records; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_shown.value(index.row()).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return m_headers.value(section);
    }

private:
    QStringList m_headers;
    CellText m_cellText;
    QList<Record> m_records;
    // The cells of each row shown; none for the empty row.
    QList<QStringList> m_shown{QStringList()};
};

#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// Rows of texts under fixed headers, as the database's lists fill them: no rows show one empty
// row, and a list cut short by an error keeps an empty row after the rows read.
class RowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RowsModel(const QStringList &headers, QObject *parent = nullptr);

    void setRows(const QList<QStringList> &rows, bool spareRow = false);
    const QList<QStringList> &rows() const { return m_rows; }
    // The text of a cell; empty for the spare row.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
    bool m_spareRow = false;
};

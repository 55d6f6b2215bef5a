#pragma once

#include <QAbstractTableModel>

class BlindStructure;

// The blind structure as the level grid shows it: "Level", "Ante", "Small Blind", "Big Blind" and
// "Pause after", one row per level; an empty structure shows one empty row.
class BlindStructureModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit BlindStructureModel(const BlindStructure &structure, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const BlindStructure &m_structure;
    // The levels the views know of: the structure has changed already when it signals, and a view must
    // hear of rows before they come or go.
    int m_levels = 0;
};

/*
 * Adapts a BlindStructure to a five-column table for the level grid. It keeps its own level count,
 * m_levels, and updates it from the structure's append, replace, remove and reset signals. That
 * way its row insert and remove notices match what the views already know. With no levels the
 * model still reports one row with empty cells.
 */
#include "gui/models/BlindStructureModel.h"

#include "core/structure/BlindStructure.h"

namespace {

enum Column { LevelColumn, AnteColumn, SmallBlindColumn, BigBlindColumn, PauseAfterColumn, ColumnCount };

} // namespace

BlindStructureModel::BlindStructureModel(const BlindStructure &structure, QObject *parent)
    : QAbstractTableModel(parent)
    , m_structure(structure)
    , m_levels(structure.count())
{
    // The empty structure's one empty row becomes level 1, and level 1 going leaves it behind.
    connect(&structure, &BlindStructure::levelAppended, this, [this](int index) {
        // The placeholder row already exists, so level 1 fills it in place through dataChanged;
        // inserting a row here would show two rows for one level.
        if (index == 0) {
            m_levels = 1;
            emit dataChanged(this->index(0, 0), this->index(0, ColumnCount - 1));
            return;
        }
        beginInsertRows(QModelIndex(), index, index);
        // Appending at index 2 means three levels.
        m_levels = index + 1;
        endInsertRows();
    });
    connect(&structure, &BlindStructure::levelReplaced, this,
            [this](int index) { emit dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1)); });
    connect(&structure, &BlindStructure::lastLevelRemoved, this, [this](int index) {
        // Removing the only level keeps one row, which goes blank because m_levels is 0.
        if (index == 0) {
            m_levels = 0;
            emit dataChanged(this->index(0, 0), this->index(0, ColumnCount - 1));
            return;
        }
        beginRemoveRows(QModelIndex(), index, index);
        m_levels = index;
        endRemoveRows();
    });
    connect(&structure, &BlindStructure::levelsReset, this, [this] {
        beginResetModel();
        m_levels = m_structure.count();
        endResetModel();
    });
}

int BlindStructureModel::rowCount(const QModelIndex &parent) const
{
    // Never below 1: an empty structure keeps its placeholder row.
    return parent.isValid() ? 0 : qMax(1, m_levels);
}

int BlindStructureModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BlindStructureModel::data(const QModelIndex &index, int role) const
{
    // Rows at or past m_levels are the placeholder, so they show nothing and never read a level.
    if (role != Qt::DisplayRole || index.row() >= m_levels)
        return QVariant();
    const Level &level = m_structure.level(index.row());
    switch (index.column()) {
    case LevelColumn:
        return QString::number(index.row() + 1);
    case AnteColumn:
        return LevelText::blind(level.ante);
    case SmallBlindColumn:
        return LevelText::blind(level.smallBlind);
    case BigBlindColumn:
        return LevelText::blind(level.bigBlind);
    case PauseAfterColumn:
        return LevelText::pause(level.pauseAfter);
    }
    return QVariant();
}

QVariant BlindStructureModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // In the order of the Column enum, which indexes it.
    static const char *const headers[] = {"Level", "Ante", "Small Blind", "Big Blind", "Pause after"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return QString::fromLatin1(headers[section]);
}

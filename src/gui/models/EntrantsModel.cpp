#include "gui/models/EntrantsModel.h"

#include "core/entrants/EntrantList.h"

namespace {

enum Column { IdColumn, NicknameColumn, SpentColumn, PlaceColumn, ColumnCount };

} // namespace

EntrantsModel::EntrantsModel(const EntrantList &entrants, QObject *parent)
    : QAbstractTableModel(parent)
    , m_entrants(entrants)
{
    connect(&entrants, &EntrantList::entrantsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&entrants, &EntrantList::entrantChanged, this,
            [this](int index) { emit dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1)); });
}

int EntrantsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(1, m_entrants.count());
}

int EntrantsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntrantsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || index.row() >= m_entrants.count())
        return QVariant();
    const Entrant &entrant = m_entrants.at(index.row());
    switch (index.column()) {
    case IdColumn:
        return entrant.playerId ? QString::number(*entrant.playerId) : QString();
    case NicknameColumn:
        return entrant.nickname;
    case SpentColumn:
        return QString::number(entrant.spent);
    case PlaceColumn:
        return entrant.place > 0 ? QString::number(entrant.place) : QStringLiteral("???");
    }
    return QVariant();
}

QVariant EntrantsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const headers[] = {"ID", "Nickname", "$-Spent", "Finished in Place"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return QString::fromLatin1(headers[section]);
}

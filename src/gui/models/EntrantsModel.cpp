/*
 * Presents the entrant list as a table model that reads straight from the EntrantList and
 * TournamentSettings it references, so both must outlive it. Signals from both keep views current:
 * a reset of the list resets the model, a changed entrant refreshes its whole row, and a settings
 * change adds or drops the last column when the bounty crosses zero. The row count never drops
 * below one, so an empty list shows one blank row.
 */
#include "gui/models/EntrantsModel.h"

#include "core/entrants/EntrantList.h"
#include "core/structure/TournamentSettings.h"

namespace {

// KnockoutColumn must stay last: without a bounty columnCount returns its value, 4, so exactly the
// columns before it remain.
enum Column { IdColumn, NicknameColumn, SpentColumn, PlaceColumn, KnockoutColumn, ColumnCount };

} // namespace

EntrantsModel::EntrantsModel(const EntrantList &entrants, const TournamentSettings &settings, QObject *parent)
    : QAbstractTableModel(parent)
    , m_entrants(entrants)
    , m_settings(settings)
    , m_knockouts(settings.bounty() > 0)
{
    connect(&settings, &TournamentSettings::valuesChanged, this, &EntrantsModel::settingsChanged);
    connect(&entrants, &EntrantList::entrantsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // The local parameter index hides the member function, hence this->index; the refresh spans
    // column 0 to whatever the last column is at that moment.
    connect(&entrants, &EntrantList::entrantChanged, this,
            [this](int index) { emit dataChanged(this->index(index, 0), this->index(index, columnCount() - 1)); });
}

int EntrantsModel::rowCount(const QModelIndex &parent) const
{
    // For example, zero entrants still give 1 row, which data leaves blank.
    return parent.isValid() ? 0 : qMax(1, m_entrants.count());
}

int EntrantsModel::columnCount(const QModelIndex &parent) const
{
    // With a bounty of 0 this gives 4 columns, and with any positive bounty 5.
    return parent.isValid() ? 0 : m_knockouts ? ColumnCount : KnockoutColumn;
}

// The column of knockouts comes and goes with the bounty.
void EntrantsModel::settingsChanged()
{
    const bool knockouts = m_settings.bounty() > 0;
    if (knockouts == m_knockouts)
        return;
    if (knockouts) {
        // m_knockouts flips between begin and end so that views asking columnCount after
        // endInsertColumns already see the new count.
        beginInsertColumns(QModelIndex(), KnockoutColumn, KnockoutColumn);
        m_knockouts = true;
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), KnockoutColumn, KnockoutColumn);
        m_knockouts = false;
        endRemoveColumns();
    }
}

QVariant EntrantsModel::data(const QModelIndex &index, int role) const
{
    // Rows at or beyond the entrant count, such as the single row of an empty list, give no text.
    if (role != Qt::DisplayRole || index.row() >= m_entrants.count())
        return QVariant();
    const Entrant &entrant = m_entrants.at(index.row());
    switch (index.column()) {
    case IdColumn:
        return entrant.playerId ? QString::number(*entrant.playerId) : QString();
    case NicknameColumn:
        return entrant.shownName();
    case SpentColumn:
        return QString::number(entrant.spent);
    case PlaceColumn:
        // A place of 0 or less means the entrant is still playing.
        return entrant.place > 0 ? QString::number(entrant.place) : QStringLiteral("???");
    case KnockoutColumn:
        return QString::number(entrant.knockouts);
    }
    return QVariant();
}

QVariant EntrantsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const headers[] = {"ID", "Nickname", "$-Spent", "Finished in Place", "KOs"};
    // Checking against the current columnCount keeps "KOs" out of the header while there is no
    // bounty.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QVariant();
    return QString::fromLatin1(headers[section]);
}

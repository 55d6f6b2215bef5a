/*
 * Flattens the seating plan into one record per occupied seat, table by table, and hands them to
 * RecordsModel. Each seatsChanged signal rebuilds the whole list through refresh.
 */
#include "gui/models/SeatsModel.h"

#include "core/tables/Seating.h"

namespace {

QString cellText(const SeatedPlayer &player, int column)
{
    switch (column) {
    case 0:
        return QString::number(player.location.table);
    case 1:
        return QString::number(player.location.seat);
    default:
        // Column 2 and any later column show the nickname.
        return player.entry.nickname;
    }
}

} // namespace

SeatsModel::SeatsModel(const Seating &seating, QObject *parent)
    : RecordsModel<SeatedPlayer>({QStringLiteral("Table"), QStringLiteral("Seat"), QStringLiteral("Nickname")},
                                 cellText, parent)
    , m_seating(seating)
{
    connect(&seating, &Seating::seatsChanged, this, &SeatsModel::refresh);
    refresh();
}

void SeatsModel::refresh()
{
    QList<SeatedPlayer> players;
    // Capacity is reserved for playerCount records to avoid regrowing while appending.
    players.reserve(m_seating.plan().playerCount());
    for (const SeatingTable &table : m_seating.plan().tables()) {
        for (const int seat : table.occupiedSeats())
            players.append({{table.number(), seat}, table.at(seat)});
    }
    setRecords(players);
}

/*
 * Builds one grid row per entrant in list order, showing the place or notPlacedText, and replaces
 * the grid's rows in a single call.
 */
#include "gui/players/EntrantGrid.h"

#include "gui/widgets/StringGrid.h"

void RefreshEntrantGrid(StringGrid &sgPlayerIn, const QList<TPlayer> &entrants)
{
    QList<QStringList> rows;
    rows.reserve(entrants.size());
    for (const TPlayer &entrant : entrants)
        rows << QStringList{entrant.playerId, entrant.nickname, QString::number(entrant.spent),
                            entrant.place > 0 ? QString::number(entrant.place) : QString(notPlacedText)};
    sgPlayerIn.setRows(rows);
}

/*
 * Supplies the cell texts for the League tab's two grids, one column index at a time. Standings
 * cells are taken from Standings::cells, and the tournament columns are picked by a switch. Both
 * kinds write points with the decimal separator of the current default locale.
 */
#include "gui/LeagueCells.h"

#include "core/text/DateTime.h"

#include <QLocale>

namespace {

// The first character of the default locale's decimal point, read again at each call so a locale
// changed at run time is followed. Examples: "." gives '.', and "," gives ','.
QChar decimalSeparator()
{
    return QLocale().decimalPoint().front();
}

} // namespace

namespace LeagueCells {

QString standingCell(const Standings::Row &row, int column)
{
    // QList::value gives an empty text for a column outside the list, so an unknown column shows a
    // blank cell instead of failing.
    return Standings::cells(row, decimalSeparator()).value(column);
}

QString tournamentCell(const Standings::Tournament &tournament, int column)
{
    // Columns 0 to 5 match the six widths given to the player grid; any other column shows blank.
    switch (column) {
    case 0:
        return DateTime::gridText(tournament.date);
    case 1:
        return tournament.name;
    case 2:
        // A place of 0 or less shows an empty cell, not a number.
        return tournament.place > 0 ? QString::number(tournament.place) : QString();
    case 3:
        return QString::number(tournament.players);
    case 4:
        return Standings::pointsText(tournament.points, decimalSeparator());
    case 5:
        return tournament.counted ? QStringLiteral("Yes") : QStringLiteral("No");
    default:
        return QString();
    }
}

} // namespace LeagueCells

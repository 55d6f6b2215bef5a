/*
 * Turns one row of the Results tab's statistics and a column index into the text of that cell.
 * Each of the three grid kinds has its own switch, indexed from 0 in the header's column order.
 * Amounts go to formatAmount, dates to DateTime::gridText and counts to QString::number.
 */
#include "gui/StatisticsCells.h"

#include "core/prizes/AmountFormat.h"
#include "core/text/DateTime.h"

namespace {

// Winnings read "0", not an empty cell, when nothing was won.
QString winnings(double won)
{
    // Any amount not above zero, negative ones included, reads "0".
    return won > 0 ? formatAmount(won) : QStringLiteral("0");
}

} // namespace

namespace StatisticsCells {

QString inTheMoneyText(double share)
{
    const QString percent = formatAmount(share);
    // When the amount format gives an empty text, the cell still reads "0%" rather than a bare
    // percent sign.
    return percent.isEmpty() ? QStringLiteral("0%") : percent + QLatin1Char('%');
}

QString playerCell(const PlayerStatistics &row, int column)
{
    switch (column) {
    case 0:
        return QString::number(row.playerId);
    case 1:
        return row.nickname;
    case 2:
        return QString::number(row.played);
    case 3:
        return formatAmount(row.spent);
    case 4:
        return formatAmount(row.won);
    case 5:
        return formatAmount(row.netto);
    case 6:
        return inTheMoneyText(row.inTheMoney);
    }
    // A column past the last one gives an empty cell.
    return QString();
}

QString tournamentCell(const PlayerTournament &row, int column)
{
    switch (column) {
    case 0:
        return QString::number(row.tournamentId);
    case 1:
        return row.name;
    case 2:
        return DateTime::gridText(row.start);
    case 3:
        return QString::number(row.players);
    case 4:
        return QString::number(row.place);
    case 5:
        return formatAmount(row.spent);
    case 6:
        return winnings(row.won);
    case 7:
        return formatAmount(row.netto);
    }
    return QString();
}

QString resultCell(const TournamentResult &row, int column)
{
    switch (column) {
    case 0:
        return row.nickname;
    case 1:
        return QString::number(row.place);
    case 2:
        return formatAmount(row.spent);
    case 3:
        return winnings(row.won);
    case 4:
        return formatAmount(row.netto);
    }
    return QString();
}

} // namespace StatisticsCells

#pragma once

#include "storage/StatisticsRows.h"

#include <QString>

// The cells of the Results tab's grids as the director reads them: amounts in the amount format
// (an empty cell for zero), winnings "0" when nothing was won, dates in the user's format.
namespace StatisticsCells {

// A share of tournaments in the money: "66.67%", "50%", "0%".
QString inTheMoneyText(double share);

// ID, Player, Played, $-Spent, $-Won, $-Netto, In The Money.
QString playerCell(const PlayerStatistics &row, int column);
// ID, Tournament, Date, Players, Finished, $-Spent, $-Won, $-Netto.
QString tournamentCell(const PlayerTournament &row, int column);
// Player, Finished, $-Spent, $-Won, $-Netto.
QString resultCell(const TournamentResult &row, int column);

} // namespace StatisticsCells

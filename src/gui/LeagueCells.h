#pragma once

#include "league/Standings.h"

// The texts of the League tab's grids: the standings as Standings::cells() words them, with the
// user's decimal separator, and a player's league tournaments.
namespace LeagueCells {

QString standingCell(const Standings::Row &row, int column);
QString tournamentCell(const Standings::Tournament &tournament, int column);

} // namespace LeagueCells

#pragma once

#include <QtGlobal>

// A player's one tournament in a league: what the league reads of it, its points, and whether they count
// towards the player's total. Small, so that a season's worth sorts quickly; the rest is in the result.
struct LeagueEntry
{
    // The player's result in the list the league was worked out from (the first one, entered twice).
    qsizetype result = 0;
    qint32 playerId = 0;
    qint32 tournamentId = 0;
    // The tournament's start in milliseconds since 1970: date-times compare slowly.
    qint64 playedAt = 0;
    qint32 place = 0;
    double won = 0;
    double points = 0;
    bool counted = true;
};

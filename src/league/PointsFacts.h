#pragma once

#include "league/LeagueResult.h"

// The facts of one result that a points formula reads, under the names the director writes them with.
struct PointsFacts
{
    // Players in the tournament.
    double n = 0;
    // Finishing place, 1 for the winner.
    double f = 0;
    // Buy-in.
    double b = 0;
    // What the player spent.
    double e = 0;
    // What the player won.
    double w = 0;
    // The prize total.
    double z = 0;
    // Places paid.
    double p = 0;
    // 1 when the player won money, else 0.
    double itm = 0;
    // The player's knockouts.
    double k = 0;

    static PointsFacts of(const LeagueResult &result)
    {
        return {double(result.players),
                double(result.place),
                result.buyIn,
                result.spent,
                result.won,
                result.prizeTotal,
                double(result.placesPaid),
                result.won > 0 ? 1.0 : 0.0,
                double(result.knockouts)};
    }
};

#pragma once

#include <QDateTime>
#include <QString>

// One recorded result as a league reads it: the tournament, the player, and what the player did there.
struct LeagueResult
{
    qint32 tournamentId = 0;
    // When the tournament started.
    QDateTime date;
    QString tournamentName;
    qint32 playerId = 0;
    QString nickname;
    // 1 is the winner; 0 or below: no place was recorded.
    qint32 place = 0;
    // The tournament's field.
    qint32 players = 0;
    double buyIn = 0;
    // Buy-in, re-buys and add-ons.
    double spent = 0;
    double won = 0;
    double prizeTotal = 0;
    qint32 placesPaid = 0;
    // 0 where none were recorded.
    qint32 knockouts = 0;

    friend bool operator==(const LeagueResult &, const LeagueResult &) = default;
};

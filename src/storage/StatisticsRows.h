#pragma once

#include <QDateTime>
#include <QString>

// The rows of the Results tab's three lists as the database holds them; the tab formats them.

// One player's results over all recorded tournaments.
struct PlayerStatistics
{
    qint32 playerId = 0;
    QString nickname;
    // Distinct tournaments with a result of the player.
    qint32 played = 0;
    double spent = 0.0;
    double won = 0.0;
    double netto = 0.0;
    // Percent of those tournaments in which the player won money.
    double inTheMoney = 0.0;

    friend bool operator==(const PlayerStatistics &, const PlayerStatistics &) = default;
};

// One tournament of a player, with the player's place and money in it.
struct PlayerTournament
{
    qint32 tournamentId = 0;
    QString name;
    QDateTime start;
    qint32 players = 0;
    qint32 place = 0;
    double spent = 0.0;
    double won = 0.0;
    double netto = 0.0;

    friend bool operator==(const PlayerTournament &, const PlayerTournament &) = default;
};

// One player's result in a tournament: a place and its money, summed over the player's entries
// that finished there.
struct TournamentResult
{
    QString nickname;
    qint32 place = 0;
    double spent = 0.0;
    double won = 0.0;
    double netto = 0.0;

    friend bool operator==(const TournamentResult &, const TournamentResult &) = default;
};

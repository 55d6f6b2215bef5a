#pragma once

#include "storage/StatisticsRows.h"

#include <QList>
#include <QString>

class Database;

// The Results tab's three lists, one typed row per record. Each reader appends to `rows` as it reads
// and raises DatabaseError on failure, leaving the rows read so far.
class Statistics
{
public:
    explicit Statistics(Database &database);

    // Every player with a result, by nickname and id.
    void readPlayerStatistics(QList<PlayerStatistics> &rows);
    // The player's tournaments.
    void readPlayerTournaments(qint32 playerId, QList<PlayerTournament> &rows);
    // The tournament's results, one row per player and place.
    void readTournamentDetails(qint32 tournamentId, QList<TournamentResult> &rows);

    // The one statement behind the player statistics, ordered by nickname and id.
    // With `bounties`, the bounties of RESULT_BOUNTY count as money won.
    static QString playerStatisticsStatement(bool bounties = false);

private:
    Database &m_database;
};

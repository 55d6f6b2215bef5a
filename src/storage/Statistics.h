#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The Results tab's three lists as their grids show them, one row of cell texts per record. Each
// reader appends to `rows` as it reads and raises DatabaseError on failure, leaving the rows read
// so far.
class Statistics
{
public:
    explicit Statistics(Database &database);

    // Per player: id, nickname, tournaments played, money spent, won and net, in-the-money share.
    void readPlayerStatistics(QList<QStringList> &rows);
    // The player's tournaments: id, name, date, players, place, money spent, won and net.
    void readPlayerTournaments(const QString &playerId, QList<QStringList> &rows);
    // The tournament's results: nickname, place, money spent, won and net.
    void readTournamentDetails(const QString &tournamentId, QList<QStringList> &rows);

    // The one statement behind the player statistics, ordered by nickname and id.
    static QString playerStatisticsStatement();
    // A share of tournaments in the money as the grid shows it: "66.67%", "50%", "0%".
    static QString inTheMoneyText(double share);

private:
    Database &m_database;
};

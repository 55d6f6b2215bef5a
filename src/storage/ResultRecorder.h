#pragma once

#include "core/clock/TournamentRecord.h"
#include "core/entrants/Entrant.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// One RESULT row as it is stored.
struct ResultRecord
{
    qint32 playerId = 0;
    qint32 place = 0;
    qint32 spent = 0;
    double won = 0.0;
    // What the player's entries took in knockouts and bounties; kept apart from RESULT.
    qint32 knockouts = 0;
    qint32 bounties = 0;
};

// Records a finished tournament: its TOURNAMENT row, one RESULT row per registered player and, for
// players with knockouts or bounties, a RESULT_BOUNTY row.
class ResultRecorder
{
public:
    explicit ResultRecorder(Database &database);

    // The RESULT rows of the entrants that are registered players, in list order; nothing won is 0. A player's
    // re-entries add to the row of the first entry: the place of the last entry, the money spent and won by
    // all. The winner takes the bounty on their own head.
    static QList<ResultRecord> resultRecords(const QList<Entrant> &entrants, qint32 bounty = 0);
    // The nicknames of the entrants without a registered player, whose results cannot be stored.
    static QStringList unregisteredEntrants(const QList<Entrant> &entrants);

    // Writes the TOURNAMENT row and its RESULT rows in one transaction and returns the new
    // tournament's id. Raises DatabaseError; then nothing of the tournament is stored.
    qint32 store(const TournamentRecord &tournament, const QList<ResultRecord> &results);

private:
    Database &m_database;
};

#include "storage/ResultRecorder.h"

#include "storage/ConflictRetry.h"
#include "storage/Query.h"

ResultRecorder::ResultRecorder(Database &database)
    : m_database(database)
{
}

QList<ResultRecord> ResultRecorder::resultRecords(const QList<Entrant> &entrants)
{
    QList<ResultRecord> records;
    for (const Entrant &entrant : entrants) {
        if (entrant.isRegistered())
            records << ResultRecord{*entrant.playerId, entrant.place, entrant.spent,
                                    entrant.won.value_or(Money()).toDouble()};
    }
    return records;
}

QStringList ResultRecorder::unregisteredEntrants(const QList<Entrant> &entrants)
{
    QStringList nicknames;
    for (const Entrant &entrant : entrants) {
        if (!entrant.isRegistered())
            nicknames << entrant.nickname;
    }
    return nicknames;
}

qint32 ResultRecorder::store(const TournamentRecord &tournament, const QList<ResultRecord> &results)
{
    qint32 tournamentId = 0;
    writeRetrying(m_database, [&](Transaction &transaction) {
        // The id comes back from the insert itself: with several stations writing, the largest id
        // may be another station's tournament.
        Query insertTournament(transaction,
                               QStringLiteral("INSERT INTO TOURNAMENT (TOURNAMENT_NAME, TOURNAMENT_PLAYERS, "
                                              "TOURNAMENT_BUYIN, TOURNAMENT_PRICETOTAL, TOURNAMENT_START, "
                                              "TOURNAMENT_END) VALUES (?, ?, ?, ?, ?, ?) RETURNING TOURNAMENT_ID"));
        insertTournament.addText(tournament.name)
            .addInteger(tournament.players)
            .addInteger(tournament.buyIn)
            .addInteger(tournament.prizeTotal)
            .addDateTime(tournament.start)
            .addDateTime(tournament.end);
        insertTournament.open();
        tournamentId = insertTournament.integer(QStringLiteral("TOURNAMENT_ID"));

        // Prepared once, run for every row.
        Query insertResult(transaction, QStringLiteral("INSERT INTO RESULT (TOURNAMENT_ID, PLAYER_ID, RESULT_FINISH, "
                                                       "RESULT_SPENT, RESULT_WON) VALUES (?, ?, ?, ?, ?)"));
        for (const ResultRecord &result : results) {
            insertResult.clearValues()
                .addInteger(tournamentId)
                .addInteger(result.playerId)
                .addInteger(result.place)
                .addInteger(result.spent)
                .addDouble(result.won)
                .execute();
        }
    });
    return tournamentId;
}

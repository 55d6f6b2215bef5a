/*
 * Reads the tournament table into text rows, and deletes one tournament with its results, and with
 * its league links when the league tables exist, inside a single write run through writeRetrying.
 * Only the first delete's row count decides what is returned.
 */
#include "storage/TournamentDeletion.h"

#include "storage/ConflictRetry.h"
#include "storage/LeagueTables.h"
#include "storage/Query.h"

TournamentDeletion::TournamentDeletion(Database &database)
    : m_database(database)
{
}

void TournamentDeletion::readTournaments(QList<QStringList> &rows)
{
    Query query(m_database,
                QStringLiteral("select distinct(tournament.tournament_id),  tournament.tournament_name,"
                               "tournament.tournament_Start,tournament.tournament_players from tournament"));
    // Each row is appended as soon as it is read, so a raise part-way leaves the earlier rows in
    // the caller's list.
    for (query.open(); !query.eof(); query.next()) {
        rows << QStringList{query.text(QStringLiteral("tournament_id")), query.text(QStringLiteral("tournament_name")),
                            query.text(QStringLiteral("tournament_Start")),
                            query.text(QStringLiteral("tournament_players"))};
    }
}

bool TournamentDeletion::deleteTournament(qint32 tournamentId)
{
    quint64 deleted = 0;
    // A database without leagues has nothing to remove from them.
    const bool leagues = LeagueTables::present(m_database);
    writeRetrying(m_database, [&](Transaction &transaction) {
        // Only the tournament row is counted: results or league rows left with no tournament row
        // still give false.
        deleted = Query(transaction, QStringLiteral("delete from tournament where tournament_id = ?"))
                      .addInteger(tournamentId)
                      .execute();
        Query(transaction, QStringLiteral("delete from result where tournament_id = ?"))
            .addInteger(tournamentId)
            .execute();
        if (leagues)
            Query(transaction, QStringLiteral("delete from league_tournament where tournament_id = ?"))
                .addInteger(tournamentId)
                .execute();
    });
    // Zero means no tournament row matched the id, whatever the other two deletes removed.
    return deleted > 0;
}

/*
 * Turns entrants into RESULT rows and stores a tournament together with them. An entrant counts as
 * registered when its player id is not blank. Only registered entrants become rows; the others are
 * listed by nickname so the caller can ask about them. StoreTournament takes the new id from the
 * insert's RETURNING clause and uses it as the key of every result row in the same transaction.
 */
#include "gui/prizes/TournamentRecord.h"

#include "gui/prizes/PlaceResult.h"
#include "storage/ConflictRetry.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

namespace {

qint32 playerKey(const QString &playerId)
{
    bool valid = false;
    // Trimmed before parsing, so " 12 " gives 12. Blank ids never get here, because isRegistered
    // filters them out first.
    const qint32 key = playerId.trimmed().toInt(&valid);
    if (!valid)
        throw DatabaseError(DatabaseError::conversionClass,
                            QStringLiteral("'%1' is not a valid integer value").arg(playerId));
    return key;
}

bool isRegistered(const TPlayer &entrant)
{
    return !entrant.playerId.trimmed().isEmpty();
}

} // namespace

QList<ResultRecord> ResultRecords(const QList<TPlayer> &entrants, const QString &decimalSeparator)
{
    QList<ResultRecord> records;
    for (const TPlayer &entrant : entrants) {
        // Unregistered entrants are skipped without a word here; UnregisteredEntrants is where
        // they are named.
        if (isRegistered(entrant))
            records << ResultRecord{playerKey(entrant.playerId), entrant.place, entrant.spent,
                                    StoredAmount(entrant.won, decimalSeparator)};
    }
    return records;
}

QStringList UnregisteredEntrants(const QList<TPlayer> &entrants)
{
    QStringList nicknames;
    for (const TPlayer &entrant : entrants) {
        if (!isRegistered(entrant))
            nicknames << entrant.nickname;
    }
    return nicknames;
}

qint32 StoreTournament(Database &database, const TTournament &tournament, const QList<ResultRecord> &results)
{
    qint32 tournamentId = 0;
    // tournamentId is set inside the lambda, so the value from its last run is the one returned.
    writeRetrying(database, [&](Transaction &transaction) {
        // The id comes back from the insert itself: with several stations writing, the largest id
        // may be another station's tournament.
        Query insertTournament(transaction,
                               QStringLiteral("INSERT INTO TOURNAMENT (TOURNAMENT_NAME, TOURNAMENT_PLAYERS, "
                                              "TOURNAMENT_BUYIN, TOURNAMENT_PRICETOTAL, TOURNAMENT_START, "
                                              "TOURNAMENT_END) VALUES (?, ?, ?, ?, ?, ?) RETURNING TOURNAMENT_ID"));
        insertTournament.addText(tournament.tournamentName)
            .addInteger(tournament.tournamentPlayers)
            .addInteger(tournament.tournamentBuyIn)
            .addInteger(tournament.tournamentPriceTotal)
            .addDateTime(tournament.tournamentStart)
            .addDateTime(tournament.tournamentEnd);
        insertTournament.open();
        // Read after open() because RETURNING gives back one row holding the new id.
        tournamentId = insertTournament.integer(QStringLiteral("TOURNAMENT_ID"));

        for (const ResultRecord &result : results) {
            // Each row is keyed by the id just returned, so results always point at this
            // tournament.
            Query insertResult(transaction,
                               QStringLiteral("INSERT INTO RESULT (TOURNAMENT_ID, PLAYER_ID, RESULT_FINISH, "
                                              "RESULT_SPENT, RESULT_WON) VALUES (?, ?, ?, ?, ?)"));
            insertResult.addInteger(tournamentId)
                .addInteger(result.playerId)
                .addInteger(result.place)
                .addInteger(result.spent)
                .addDouble(result.won)
                .execute();
        }
    });
    return tournamentId;
}

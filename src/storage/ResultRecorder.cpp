/*
 * Folds a tournament's entrants into one stored row per registered player and writes the
 * tournament, those rows and any knockout or bounty rows to the database. resultRecords and
 * unregisteredEntrants work only on the entrant list they are given. store takes the records and
 * writes them inside writeRetrying, preparing the bounty table first when any record carries
 * knockouts or bounties. The id returned by the TOURNAMENT insert goes into every RESULT and
 * RESULT_BOUNTY row, so that insert must run first.
 */
#include "storage/ResultRecorder.h"

#include "storage/BountyTable.h"
#include "storage/ConflictRetry.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"

#include <QHash>

#include <algorithm>

ResultRecorder::ResultRecorder(Database &database)
    : m_database(database)
{
}

QList<ResultRecord> ResultRecorder::resultRecords(const QList<Entrant> &entrants, qint32 bounty)
{
    QList<ResultRecord> records;
    // Money won is summed here, indexed in step with records, and turned into a double only after
    // every entry is added, so the amounts are added as Money rather than as doubles.
    QList<Money> won;
    // Player id to row index; only entries with entry > 1 look it up, and a later first entry of
    // the same player overwrites the mapping.
    QHash<qint32, qsizetype> rowOfPlayer;
    for (const Entrant &entrant : entrants) {
        if (!entrant.isRegistered())
            continue;
        // A re-entry adds to the player's row; two entrants of one player bought in apart keep a row each.
        const qsizetype row = entrant.entry > 1 ? rowOfPlayer.value(*entrant.playerId, records.size()) : records.size();
        // A row index equal to records.size() means a new row. Example: A (entry 1), B (entry 1),
        // A (entry 2) give rows 0 and 1, then A's re-entry finds row 0 and adds to it.
        if (row == records.size()) {
            rowOfPlayer.insert(*entrant.playerId, row);
            records << ResultRecord{*entrant.playerId, 0, 0, 0.0};
            won << Money();
        }
        ResultRecord &record = records[row];
        // The entries come in the order they were made: the last one's place is the player's.
        record.place = entrant.place;
        record.spent += entrant.spent;
        won[row] += entrant.won.value_or(Money());
        record.knockouts += entrant.knockouts;
        // Only the entrant in place 1 gets the extra bounty; with the default bounty of 0 nothing
        // is added.
        record.bounties += entrant.bounties + (entrant.place == 1 ? bounty : 0);
    }
    for (qsizetype row = 0; row < records.size(); ++row)
        records[row].won = won.at(row).toDouble();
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
    // True when any record needs a RESULT_BOUNTY row; when none does, the bounty table is neither
    // prepared nor written.
    const bool bounties = std::any_of(results.cbegin(), results.cend(), [](const ResultRecord &result) {
        return result.knockouts != 0 || result.bounties != 0;
    });
    if (bounties) {
        // A non-empty problem text stops the store before any transaction starts, so nothing is
        // written.
        const QString problem = BountyTable::prepare(m_database);
        if (!problem.isEmpty())
            throw DatabaseError(DatabaseError::engineClass, problem);
    }
    qint32 tournamentId = 0;
    // The lambda sets tournamentId from its own insert each time it runs, so a repeated run never
    // returns an earlier run's id.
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
        // Read only after open, from the row the RETURNING clause yields.
        tournamentId = insertTournament.integer(QStringLiteral("TOURNAMENT_ID"));

        // Prepared once, run for every row.
        Query insertResult(transaction, QStringLiteral("INSERT INTO RESULT (TOURNAMENT_ID, PLAYER_ID, RESULT_FINISH, "
                                                       "RESULT_SPENT, RESULT_WON) VALUES (?, ?, ?, ?, ?)"));
        for (const ResultRecord &result : results) {
            // clearValues drops the previous record's values, so each execute binds exactly the
            // five values added here.
            insertResult.clearValues()
                .addInteger(tournamentId)
                .addInteger(result.playerId)
                .addInteger(result.place)
                .addInteger(result.spent)
                .addDouble(result.won)
                .execute();
        }
        // Without bounties, the lambda ends here and RESULT_BOUNTY is left untouched.
        if (!bounties)
            return;
        Query insertBounty(transaction, QStringLiteral("INSERT INTO RESULT_BOUNTY (TOURNAMENT_ID, PLAYER_ID, "
                                                       "BOUNTY_KNOCKOUTS, BOUNTY_WON) VALUES (?, ?, ?, ?)"));
        for (const ResultRecord &result : results) {
            // Records with neither knockouts nor bounties get no RESULT_BOUNTY row.
            if (result.knockouts == 0 && result.bounties == 0)
                continue;
            insertBounty.clearValues()
                .addInteger(tournamentId)
                .addInteger(result.playerId)
                .addInteger(result.knockouts)
                .addInteger(result.bounties)
                .execute();
        }
    });
    return tournamentId;
}

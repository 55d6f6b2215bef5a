/*
 * Reads the Results tab's three lists from the database. Each list comes from one statement whose
 * rows are turned field by field into the typed rows of StatisticsRows. readRows drives each query
 * from open to eof and appends what the given lambda builds from the current row; columns are
 * found by name, whatever their case. The player statistics statement comes from
 * playerStatisticsStatement and joins the summed RESULT_BOUNTY rows only when BountyTable reports
 * that table present.
 */
#include "storage/Statistics.h"

#include "core/text/DateTime.h"
#include "storage/BountyTable.h"
#include "storage/Query.h"

namespace {

template <typename Row, typename RowReader>
void readRows(Query &query, QList<Row> &rows, const RowReader &readRow)
{
    // A throw from open, next or readRow leaves the rows appended so far in the list.
    for (query.open(); !query.eof(); query.next())
        rows << readRow(query);
}

} // namespace

Statistics::Statistics(Database &database)
    : m_database(database)
{
}

void Statistics::readPlayerStatistics(QList<PlayerStatistics> &rows)
{
    // The presence of the bounty table is checked on every call, so bounties recorded since the
    // last read count.
    Query query(m_database, playerStatisticsStatement(BountyTable::present(m_database)));
    readRows(query, rows, [](const Query &record) {
        // "Played" finds the column played, since names are matched case-insensitively; a NULL itm
        // reads as 0.0.
        return PlayerStatistics{
            record.integer(QStringLiteral("player_id")), record.text(QStringLiteral("player_nickname")),
            record.integer(QStringLiteral("Played")),    record.real(QStringLiteral("spent")),
            record.real(QStringLiteral("won")),          record.real(QStringLiteral("netto")),
            record.real(QStringLiteral("itm"))};
    });
}

void Statistics::readPlayerTournaments(qint32 playerId, QList<PlayerTournament> &rows)
{
    // DISTINCT applies to the whole selected row, so RESULT rows of the player in one tournament
    // that are identical in every selected column give one row.
    Query query(m_database,
                QStringLiteral("select distinct(tournament.tournament_id),  tournament.tournament_name,"
                               "tournament.tournament_Start,tournament.tournament_players, result.result_finish,"
                               "(result.result_won) as won,  (result.result_spent) as spent, "
                               "(result.result_won) - (result.result_spent) as netto from result, tournament "
                               "where result.player_id = ? and result.tournament_id  = tournament.tournament_id"));
    query.addInteger(playerId);
    readRows(query, rows, [](const Query &record) {
        return PlayerTournament{record.integer(QStringLiteral("tournament_id")),
                                record.text(QStringLiteral("tournament_name")),
                                DateTime::toQDateTime(record.dateTime(QStringLiteral("tournament_Start"))),
                                record.integer(QStringLiteral("tournament_players")),
                                record.integer(QStringLiteral("result_finish")),
                                record.real(QStringLiteral("spent")),
                                record.real(QStringLiteral("won")),
                                record.real(QStringLiteral("netto"))};
    });
}

void Statistics::readTournamentDetails(qint32 tournamentId, QList<TournamentResult> &rows)
{
    // Grouping by finish as well as by player keeps a player's entries with different places apart
    // and sums those sharing a place.
    Query query(m_database,
                QStringLiteral("select player_nickname,player_id, result_finish, sum(result_won) as won, "
                               "sum(result_spent) as spent, sum(result_won) - sum (result_spent) as netto "
                               "from result inner join  player on (result.player_id = player.player_id) "
                               "where result.tournament_id = ? group by result_finish, player_NICKNAME, player_id"));
    query.addInteger(tournamentId);
    readRows(query, rows, [](const Query &record) {
        return TournamentResult{record.text(QStringLiteral("player_nickname")),
                                record.integer(QStringLiteral("result_finish")), record.real(QStringLiteral("spent")),
                                record.real(QStringLiteral("won")), record.real(QStringLiteral("netto"))};
    });
}

QString Statistics::playerStatisticsStatement(bool bounties)
{
    // One statement for all players: with 2,000 players a further statement per player for the
    // in-the-money share took close to a second. Summing per player before the join is cheaper
    // than grouping the joined rows by nickname; the order is that of such a grouping. Bounties won count
    // as money won.
    const QString bountyWon = bounties ? QStringLiteral(" + coalesce(bounty.won, 0)") : QString();
    // Bounties are summed per player before the left join, so players without bounty rows keep
    // their row and coalesce adds 0.
    const QString bountyJoin = bounties ? QStringLiteral("left join (select player_id, sum(bounty_won) as won from "
                                                         "result_bounty group by player_id) bounty "
                                                         "on bounty.player_id = totals.player_id ")
                                        : QString();
    // %1 appears twice, so bounties add to both won and netto but not to spent or the in-the-money
    // share. in_money counts tournaments with a positive result_won and is multiplied by 100
    // before dividing: 1 of 4 tournaments gives 25.
    return QStringLiteral("select player.player_id, player.player_nickname, totals.played, totals.won%1 as won, "
                          "totals.spent, totals.netto%1 as netto, "
                          "totals.in_money * 100 / nullif(totals.played, 0) as itm "
                          "from (select player_id, count(distinct tournament_id) as played, "
                          "sum(result_won) as won, sum(result_spent) as spent, "
                          "sum(result_won) - sum(result_spent) as netto, "
                          "count(distinct case when result_won > 0 then tournament_id end) as in_money "
                          "from result group by player_id) totals "
                          "inner join player on player.player_id = totals.player_id %2"
                          "order by player.player_nickname, player.player_id")
        .arg(bountyWon, bountyJoin);
}

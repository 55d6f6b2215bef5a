#include "storage/Statistics.h"

#include "core/prizes/AmountFormat.h"
#include "storage/Query.h"

namespace {

QString amount(const Query &record, const QString &column)
{
    return formatAmount(record.real(column));
}

// Winnings read "0", not an empty cell, when nothing was won.
QString winnings(const Query &record)
{
    const double won = record.real(QStringLiteral("won"));
    return won > 0 ? formatAmount(won) : QStringLiteral("0");
}

template <typename RowWriter>
void readRows(Query &query, QList<QStringList> &rows, const RowWriter &writeRow)
{
    for (query.open(); !query.eof(); query.next())
        rows << writeRow(query);
}

} // namespace

Statistics::Statistics(Database &database)
    : m_database(database)
{
}

void Statistics::readPlayerStatistics(QList<QStringList> &rows)
{
    Query query(m_database, playerStatisticsStatement());
    readRows(query, rows, [](const Query &record) {
        return QStringList{record.text(QStringLiteral("player_id")),
                           record.text(QStringLiteral("player_nickname")),
                           record.text(QStringLiteral("Played")),
                           amount(record, QStringLiteral("spent")),
                           amount(record, QStringLiteral("won")),
                           amount(record, QStringLiteral("netto")),
                           inTheMoneyText(record.real(QStringLiteral("itm")))};
    });
}

void Statistics::readPlayerTournaments(const QString &playerId, QList<QStringList> &rows)
{
    Query query(m_database,
                QStringLiteral("select distinct(tournament.tournament_id),  tournament.tournament_name,"
                               "tournament.tournament_Start,tournament.tournament_players, result.result_finish,"
                               "(result.result_won) as won,  (result.result_spent) as spent, "
                               "(result.result_won) - (result.result_spent) as netto from result, tournament "
                               "where result.player_id = ? and result.tournament_id  = tournament.tournament_id"));
    query.addText(playerId);
    readRows(query, rows, [](const Query &record) {
        return QStringList{record.text(QStringLiteral("tournament_id")),
                           record.text(QStringLiteral("tournament_name")),
                           record.text(QStringLiteral("tournament_Start")),
                           record.text(QStringLiteral("tournament_players")),
                           record.text(QStringLiteral("result_finish")),
                           amount(record, QStringLiteral("spent")),
                           winnings(record),
                           amount(record, QStringLiteral("netto"))};
    });
}

void Statistics::readTournamentDetails(const QString &tournamentId, QList<QStringList> &rows)
{
    Query query(m_database,
                QStringLiteral("select player_nickname,player_id, result_finish, sum(result_won) as won, "
                               "sum(result_spent) as spent, sum(result_won) - sum (result_spent) as netto "
                               "from result inner join  player on (result.player_id = player.player_id) "
                               "where result.tournament_id = ? group by result_finish, player_NICKNAME, player_id"));
    query.addText(tournamentId);
    readRows(query, rows, [](const Query &record) {
        return QStringList{record.text(QStringLiteral("player_nickname")), record.text(QStringLiteral("result_finish")),
                           amount(record, QStringLiteral("spent")), winnings(record),
                           amount(record, QStringLiteral("netto"))};
    });
}

QString Statistics::inTheMoneyText(double share)
{
    const QString percent = formatAmount(share);
    return percent.isEmpty() ? QStringLiteral("0%") : percent + QLatin1Char('%');
}

QString Statistics::playerStatisticsStatement()
{
    // One statement for all players: with 2,000 players a further statement per player for the
    // in-the-money share took close to a second. Summing per player before the join is cheaper
    // than grouping the joined rows by nickname; the order is that of such a grouping.
    return QStringLiteral("select player.player_id, player.player_nickname, totals.played, totals.won, "
                          "totals.spent, totals.netto, totals.in_money * 100 / nullif(totals.played, 0) as itm "
                          "from (select player_id, count(distinct tournament_id) as played, "
                          "sum(result_won) as won, sum(result_spent) as spent, "
                          "sum(result_won) - sum(result_spent) as netto, "
                          "count(distinct case when result_won > 0 then tournament_id end) as in_money "
                          "from result group by player_id) totals "
                          "inner join player on player.player_id = totals.player_id "
                          "order by player.player_nickname, player.player_id");
}

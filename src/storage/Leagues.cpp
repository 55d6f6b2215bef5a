/*
 * Reads and writes leagues and the tournament results they count. Dates are stored as program
 * date-times at midnight. A league's range from..to covers every tournament starting from midnight
 * of from up to, but not including, midnight after to. Tournaments a league leaves out are
 * LEAGUE_TOURNAMENT rows flagged as not counted: save() rewrites these rows, readLeagues() reads
 * them back and readResults() skips the tournaments they name.
 */
#include "storage/Leagues.h"

#include "core/text/DateTime.h"
#include "storage/BountyTable.h"
#include "storage/ConflictRetry.h"
#include "storage/LeagueTables.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

#include <QHash>

namespace {

double midnight(QDate day)
{
    // The day starts at midnight in local time, which is what QDateTime takes by default.
    return DateTime::fromQDateTime(QDateTime(day, QTime(0, 0)));
}

// The start of the day after `to`: a tournament of that day started before it.
double dayAfter(QDate to)
{
    // For example, to = 31 March gives midnight of 1 April, so a tournament at 23:30 on 31 March
    // still falls inside the range.
    return midnight(to.addDays(1));
}

Query &addLeague(Query &query, const LeagueDefinition &league)
{
    // The values follow the column order shared by the insert and update statements in save(), and
    // the update appends the league id after them.
    return query.addText(league.name)
        .addDateTime(midnight(league.from))
        .addDateTime(midnight(league.to))
        .addText(league.nameContains)
        .addInteger(static_cast<qint32>(league.formula))
        .addText(league.formulaText)
        .addInteger(league.bestOf)
        .addInteger(league.minimumEvents);
}

} // namespace

Leagues::Leagues(Database &database)
    : m_database(database)
{
}

QString Leagues::prepare()
{
    return LeagueTables::prepare(m_database);
}

void Leagues::readLeagues(QList<LeagueDefinition> &leagues)
{
    // One read-only transaction gives both queries the same snapshot, so the left-out flags match
    // the leagues that are read.
    Transaction transaction(m_database, Transaction::Access::ReadOnly);
    QHash<qint32, QSet<qint32>> leftOut;
    Query left(transaction, QStringLiteral("select league_id, tournament_id from league_tournament "
                                           "where league_tournament_counted = 0"));
    // Flags are gathered per league id first, so each league read below only looks up its set; a
    // league with no flags gets an empty set.
    for (left.open(); !left.eof(); left.next())
        leftOut[left.integer(QStringLiteral("league_id"))].insert(left.integer(QStringLiteral("tournament_id")));
    Query query(transaction, QStringLiteral("select league_id, league_name, league_from, league_to, "
                                            "league_name_contains, league_formula, league_expression, "
                                            "league_best_of, league_min_events from league "
                                            "order by upper(league_name), league_id"));
    for (query.open(); !query.eof(); query.next()) {
        LeagueDefinition league;
        league.id = query.integer(QStringLiteral("league_id"));
        league.name = query.text(QStringLiteral("league_name"));
        league.from = DateTime::toQDateTime(query.dateTime(QStringLiteral("league_from"))).date();
        league.to = DateTime::toQDateTime(query.dateTime(QStringLiteral("league_to"))).date();
        league.nameContains = query.text(QStringLiteral("league_name_contains"));
        // A formula number the program does not know falls back to the linear formula.
        league.formula = PointsFormula::kindNumbered(query.integer(QStringLiteral("league_formula")))
                             .value_or(PointsFormula::Kind::Linear);
        league.formulaText = query.text(QStringLiteral("league_expression"));
        league.bestOf = query.integer(QStringLiteral("league_best_of"));
        league.minimumEvents = query.integer(QStringLiteral("league_min_events"));
        league.leftOut = leftOut.value(league.id);
        leagues << league;
    }
    transaction.commit();
}

void Leagues::readCandidates(QDate from, QDate to, const QString &nameContains, QList<LeagueCandidate> &rows)
{
    Query query(m_database, QStringLiteral("select tournament_id, tournament_name, tournament_start, "
                                           "tournament_players from tournament "
                                           "where tournament_start >= ? and tournament_start < ? "
                                           "and coalesce(tournament_name, '') containing ? "
                                           "order by tournament_start, tournament_id"));
    // The parameters are midnight of from, midnight after to, and the text the name must contain;
    // through coalesce, null names are compared as empty text.
    query.addDateTime(midnight(from)).addDateTime(dayAfter(to)).addText(nameContains);
    for (query.open(); !query.eof(); query.next()) {
        rows << LeagueCandidate{query.integer(QStringLiteral("tournament_id")),
                                query.text(QStringLiteral("tournament_name")),
                                DateTime::toQDateTime(query.dateTime(QStringLiteral("tournament_start"))),
                                query.integer(QStringLiteral("tournament_players"))};
    }
}

std::optional<RecordedSpan> Leagues::readSpan()
{
    Query query(m_database, QStringLiteral("select min(tournament_start) as first_start, "
                                           "max(tournament_start) as last_start from tournament"));
    query.open();
    // min over no rows is null, so an empty tournament table gives no span.
    if (query.isNull(QStringLiteral("first_start")))
        return std::nullopt;
    return RecordedSpan{DateTime::toQDateTime(query.dateTime(QStringLiteral("first_start"))).date(),
                        DateTime::toQDateTime(query.dateTime(QStringLiteral("last_start"))).date()};
}

Leagues::Saved Leagues::save(LeagueDefinition &league, const QList<qint32> &listed)
{
    Saved saved = Saved::Done;
    qint32 id = league.id;
    // saved is reset at the start of the body, so if the body runs again it does not keep an
    // outcome from an earlier run.
    writeRetrying(m_database, [&](Transaction &transaction) {
        saved = Saved::Done;
        Query taken(transaction, QStringLiteral("select count(*) as n from league "
                                                "where upper(league_name) = upper(?) and league_id <> ?"));
        // The name is compared without regard to case and the league's own row is left out, so a
        // league may be renamed to another case of its own name.
        taken.addText(league.name).addInteger(league.id).open();
        if (taken.integer(QStringLiteral("n")) > 0) {
            saved = Saved::NameTaken;
            return;
        }
        if (league.id == 0) {
            Query insert(transaction,
                         QStringLiteral("insert into league (league_name, league_from, league_to, "
                                        "league_name_contains, league_formula, league_expression, league_best_of, "
                                        "league_min_events) values (?, ?, ?, ?, ?, ?, ?, ?) returning league_id"));
            addLeague(insert, league).open();
            // The new id comes back from the insert through returning; league.id itself is set
            // only after the whole write has succeeded.
            id = insert.integer(QStringLiteral("league_id"));
        } else {
            Query update(transaction, QStringLiteral("update league set league_name = ?, league_from = ?, "
                                                     "league_to = ?, league_name_contains = ?, league_formula = ?, "
                                                     "league_expression = ?, league_best_of = ?, "
                                                     "league_min_events = ? where league_id = ?"));
            // No row with that id means the league no longer exists, so the write stops there and
            // returns Gone.
            if (addLeague(update, league).addInteger(league.id).execute() == 0) {
                saved = Saved::Gone;
                return;
            }
            // The old flags are dropped so that the rows inserted below replace them; a new league
            // has none to drop.
            Query(transaction, QStringLiteral("delete from league_tournament where league_id = ?"))
                .addInteger(id)
                .execute();
        }
        Query flag(transaction, QStringLiteral("insert into league_tournament (league_id, tournament_id, "
                                               "league_tournament_counted) values (?, ?, ?)"));
        // Each listed tournament gets one row, 0 when the league leaves it out and 1 when it
        // counts. For example, listed 4 and 5 with leftOut {5} store (id,4,1) and (id,5,0).
        for (const qint32 tournamentId : listed) {
            flag.clearValues()
                .addInteger(id)
                .addInteger(tournamentId)
                .addInteger(league.leftOut.contains(tournamentId) ? 0 : 1)
                .execute();
        }
    });
    if (saved == Saved::Done)
        league.id = id;
    return saved;
}

bool Leagues::remove(qint32 leagueId)
{
    quint64 deleted = 0;
    writeRetrying(m_database, [&](Transaction &transaction) {
        // The league's flag rows are deleted before the league itself, in the same transaction.
        Query(transaction, QStringLiteral("delete from league_tournament where league_id = ?"))
            .addInteger(leagueId)
            .execute();
        deleted =
            Query(transaction, QStringLiteral("delete from league where league_id = ?")).addInteger(leagueId).execute();
    });
    // False when no league had that id.
    return deleted > 0;
}

QString Leagues::resultsStatement(bool bounties)
{
    // The knockouts, for the formulas' k, where a tournament had bounties.
    const QString knockouts = bounties ? QStringLiteral("coalesce(b.bounty_knockouts, 0)") : QStringLiteral("0");
    // Without the bounty table the knockouts column is a constant 0 and no join is added, so the
    // statement never names a table that is not there.
    const QString bountyJoin = bounties ? QStringLiteral("left join result_bounty b on b.tournament_id = "
                                                         "r.tournament_id and b.player_id = r.player_id ")
                                        : QString();
    // The not exists clause drops the tournaments this league has flagged as not counted;
    // tournaments without a flag row still count.
    return QStringLiteral(
               "select t.tournament_id, t.tournament_name, t.tournament_start, t.tournament_players, "
               "t.tournament_buyin, t.tournament_pricetotal, r.player_id, p.player_nickname, r.result_finish, "
               "r.result_spent, r.result_won, %1 as knockouts "
               "from tournament t "
               "inner join result r on r.tournament_id = t.tournament_id "
               "left join player p on p.player_id = r.player_id %2"
               "where t.tournament_start >= ? and t.tournament_start < ? "
               "and coalesce(t.tournament_name, '') containing ? "
               "and not exists (select 1 from league_tournament lt where lt.league_id = ? "
               "and lt.tournament_id = t.tournament_id and lt.league_tournament_counted = 0)")
        .arg(knockouts, bountyJoin);
}

void Leagues::readResults(const LeagueDefinition &league, QList<LeagueResult> &results)
{
    // The bounty table's presence is checked on each read, so the statement matches the database
    // it runs on.
    Query query(m_database, resultsStatement(BountyTable::present(m_database)));
    query.addDateTime(midnight(league.from))
        .addDateTime(dayAfter(league.to))
        .addText(league.nameContains)
        .addInteger(league.id);
    // Every result of a tournament is read, so its places paid are counted here: a grouped count joined
    // in the statement was worked out again for each row, seconds on a season of results.
    QHash<qint32, qint32> placesPaid;
    // Rows from earlier calls are kept, and only those appended from this index get their places
    // paid.
    const qsizetype first = results.size();
    for (query.open(); !query.eof(); query.next()) {
        LeagueResult result;
        result.tournamentId = query.integer(QStringLiteral("tournament_id"));
        result.date = DateTime::toQDateTime(query.dateTime(QStringLiteral("tournament_start")));
        result.tournamentName = query.text(QStringLiteral("tournament_name"));
        result.playerId = query.integer(QStringLiteral("player_id"));
        result.nickname = query.text(QStringLiteral("player_nickname"));
        result.place = query.integer(QStringLiteral("result_finish"));
        result.players = query.integer(QStringLiteral("tournament_players"));
        result.buyIn = query.real(QStringLiteral("tournament_buyin"));
        result.spent = query.real(QStringLiteral("result_spent"));
        result.won = query.real(QStringLiteral("result_won"));
        result.knockouts = query.integer(QStringLiteral("knockouts"));
        result.prizeTotal = query.real(QStringLiteral("tournament_pricetotal"));
        // A place counts as paid when it won more than 0. For example, results that won 100, 50
        // and 0 in tournament 7 give placesPaid 2 on all three rows.
        if (result.won > 0)
            ++placesPaid[result.tournamentId];
        results << result;
    }
    // The counts are complete only after every row has been read, hence this second pass.
    for (qsizetype index = first; index < results.size(); ++index)
        results[index].placesPaid = placesPaid.value(results[index].tournamentId);
}

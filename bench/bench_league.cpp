/*
 * Benchmarks league work over one result set held in memory. Standings::compute runs under linear,
 * table and custom formulas, LeagueScoring::check runs once, and leaders, a player's tournaments
 * and CSV text are taken from a single computed Standings. allResults makes the 100,000
 * LeagueResult rows on its first call and shares them with every case. rulesFor includes each
 * tournament id from 1 to 5,000, so no result is left out. Only the call under test sits in the
 * timed loop; any standings it needs are computed before the loop.
 */
#include "league/LeagueScoring.h"
#include "league/Standings.h"
#include "league/StandingsCsv.h"

#include <QDate>
#include <QTime>

#include <benchmark/benchmark.h>

// A league over a whole database's worth of results in memory: 2,000 players, 5,000 tournaments of 20
// (100,000 results), shaped as bench/fill_stats_database.sql fills the database. Run with
// --benchmark_filter=League.

namespace {

constexpr int players = 2000;
constexpr int tournaments = 5000;
constexpr int entrants = 20;

const QList<LeagueResult> &allResults()
{
    // Built once by a static initializer, so the first case to call allResults pays for it,
    // outside its timed loop where the case calls it before the loop.
    static const QList<LeagueResult> results = [] {
        QList<LeagueResult> made;
        made.reserve(tournaments * entrants);
        const QDateTime first(QDate(2010, 1, 1), QTime(20, 0));
        for (int number = 0; number < tournaments; ++number) {
            // Buy-ins cycle through 10, 15, 20 and 25 with the tournament number; for example,
            // tournament 6 has 10 + 5 × 2 = 20.
            const int buyIn = 10 + 5 * (number % 4);
            const QString name = QStringLiteral("Friday Cup %1").arg(number);
            const QDateTime date = first.addDays(number);
            for (int entrant = 0; entrant < entrants; ++entrant) {
                // Ids step by 7 from one tournament to the next and by 101 from one entrant to the
                // next, wrapped to 1..2,000. Because 19 × 101 = 1,919 is below 2,000, the 20
                // entrants of one tournament are always distinct; for example, tournament 0,
                // entrant 1 is player 102.
                const int playerId = 1 + (number * 7 + entrant * 101) % players;
                const double shares[] = {0.5, 0.3, 0.2};
                // The first three places split the pot 50/30/20, with 0.25 added to third; a
                // buy-in of 10 gives a pot of 200 and wins of 100, 60 and 40.25.
                const double won = entrant < 3 ? buyIn * entrants * shares[entrant] + (entrant == 2 ? 0.25 : 0) : 0;
                // The place is entrant + 1, and the spent amount is the buy-in times 1, 2 or 3,
                // chosen by (number + entrant) % 3. The entrant count, the pot and the constants 3
                // and 0 fill the remaining fields.
                made.append({number + 1, date, name, playerId, QStringLiteral("Player %1").arg(playerId - 1),
                             entrant + 1, entrants, double(buyIn), double(buyIn * (1 + (number + entrant) % 3)), won,
                             double(buyIn * entrants), 3, 0});
            }
        }
        return made;
    }();
    return results;
}

// bestOf and minimumEvents are passed through unchanged; the linear cases use 0 and 1.
LeagueRules rulesFor(PointsFormula::Kind kind, const QString &text, int bestOf, int minimumEvents)
{
    LeagueRules rules;
    for (int id = 1; id <= tournaments; ++id)
        rules.tournaments.insert(id);
    rules.formula = kind;
    rules.formulaText = text;
    rules.bestOf = bestOf;
    rules.minimumEvents = minimumEvents;
    return rules;
}

void standingsBy(benchmark::State &state, const LeagueRules &rules)
{
    const QList<LeagueResult> &results = allResults();
    qsizetype rows = 0;
    for (auto _ : state) {
        const Standings standings = Standings::compute(results, rules);
        // Only the row count of the last iteration is kept, reported once as the rows counter.
        rows = standings.rows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

} // namespace

static void LeagueStandingsLinear(benchmark::State &state)
{
    standingsBy(state, rulesFor(PointsFormula::Kind::Linear, QString(), 0, 1));
}
BENCHMARK(LeagueStandingsLinear)->Unit(benchmark::kMillisecond);

static void LeagueStandingsTableBestOf(benchmark::State &state)
{
    // Table points for places one to nine, taken as the best 20 results with at least 10 events.
    standingsBy(state, rulesFor(PointsFormula::Kind::Table, QStringLiteral("25 18 13 9 6 4 3 2 1"), 20, 10));
}
BENCHMARK(LeagueStandingsTableBestOf)->Unit(benchmark::kMillisecond);

// muparser works out each of the 100,000 results.
static void LeagueStandingsCustomBestOf(benchmark::State &state)
{
    standingsBy(state, rulesFor(PointsFormula::Kind::Custom,
                                QStringLiteral("if(itm, w - e, 0) + sqrt(n * b^2 / e) / (f + 1)"), 20, 10));
}
BENCHMARK(LeagueStandingsCustomBestOf)->Unit(benchmark::kMillisecond);

// The check before a league is saved: the formula over every result.
static void LeagueCheckCustom(benchmark::State &state)
{
    const LeagueRules rules =
        rulesFor(PointsFormula::Kind::Custom, QStringLiteral("if(itm, w - e, 0) + sqrt(n * b^2 / e) / (f + 1)"), 0, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(LeagueScoring::check(allResults(), rules));
}
BENCHMARK(LeagueCheckCustom)->Unit(benchmark::kMillisecond);

// The chart's data: the first five players' totals after each of the 5,000 tournaments.
static void LeagueLeaders(benchmark::State &state)
{
    // Computed once before the loop, so only leaders() is timed.
    const Standings standings =
        Standings::compute(allResults(), rulesFor(PointsFormula::Kind::Linear, QString(), 0, 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(standings.leaders());
}
BENCHMARK(LeagueLeaders)->Unit(benchmark::kMillisecond);

// A player's tournaments (about 50), as on selecting a row.
static void LeaguePlayerTournaments(benchmark::State &state)
{
    const Standings standings =
        Standings::compute(allResults(), rulesFor(PointsFormula::Kind::Linear, QString(), 0, 1));
    // Uses the player of the first standings row, which assumes compute produced at least one row.
    const qint32 playerId = standings.rows().first().playerId;
    for (auto _ : state)
        benchmark::DoNotOptimize(standings.tournamentsOf(playerId));
}
BENCHMARK(LeaguePlayerTournaments)->Unit(benchmark::kMicrosecond);

static void LeagueCsv(benchmark::State &state)
{
    // Computed once before the loop, so only the CSV text is timed.
    const Standings standings =
        Standings::compute(allResults(), rulesFor(PointsFormula::Kind::Linear, QString(), 0, 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(StandingsCsv::text(standings));
}
BENCHMARK(LeagueCsv)->Unit(benchmark::kMillisecond);

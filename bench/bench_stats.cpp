#include "app/Application.h"
#include "gui/MainWindow.h"
#include "gui/widgets/GridView.h"
#include "league/Standings.h"
#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/Leagues.h"
#include "storage/Query.h"
#include "storage/Statistics.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

// The Results tab on a database of 2,000 players, 5,000 tournaments and 100,000 results, made by
// bench/fill_stats_database.sql; side by side, the engine's own time for the same statements in
// isql-fb; and the League tab's work for a league over all of it. Run with
// --benchmark_filter=Stats or --benchmark_filter=League.

namespace {

constexpr int players = 2000;

const QString legacyStatistics = QStringLiteral(
    "select player_id, player_nickname, count(distinct(tournament_id)) as played, sum(result_won) as won, "
    "sum(result_spent) as spent, sum(result_won) - sum (result_spent) as netto from result inner join  player on "
    "(result.player_id = player.player_id) group by player_nickname, player_id");

QString legacyInTheMoney(const QString &playerId)
{
    return QStringLiteral("select (select count(Distinct(tournament_id)) from result where result_won > 0 and "
                          "player_id = ")
           + playerId + QStringLiteral(") * 100 / count(Distinct(tournament_id)) as itm from result where player_id = ")
           + playerId;
}

QStringList isqlArguments(const TestEnvironment &environment, const QStringList &more)
{
    return QStringList{QStringLiteral("-q"), QStringLiteral("-user"), DatabaseSettings::user(),
                       QStringLiteral("-password"), DatabaseSettings::password(environment.services.settings)}
           + more + QStringList{environment.databaseFile()};
}

// Runs isql-fb on the environment's database; stdout and stderr together, or an empty text.
QByteArray runIsql(const TestEnvironment &environment, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), isqlArguments(environment, arguments));
    isql.write(input);
    isql.closeWriteChannel();
    if (!isql.waitForFinished(600'000) || isql.exitStatus() != QProcess::NormalExit)
        return {};
    return isql.readAll();
}

// The program folder with the generated database, made once per process (a few seconds).
TestEnvironment *statsEnvironment()
{
    static std::unique_ptr<TestEnvironment> environment = [] {
        auto made = std::make_unique<TestEnvironment>();
        const QString script = QStringLiteral(R5_BENCH_SOURCE_DIR "/fill_stats_database.sql");
        runIsql(*made, {QStringLiteral("-i"), script});
        Database database(made->databaseFile(), DatabaseSettings::user(),
                          DatabaseSettings::password(made->services.settings));
        Query results(database, QStringLiteral("select count(*) as n from result"));
        results.open();
        if (results.integer(QStringLiteral("n")) != 100'000)
            made.reset();
        return made;
    }();
    return environment.get();
}

// The tab reads the statistics each time it is shown, which needs a shown window.
void showResultsTab(MainWindow &window)
{
    window.show();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("pControl"));
    tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabSetup")));
    tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabResult")));
}

GridView &grid(MainWindow &window, const QString &name)
{
    return *window.findChild<QWidget *>(QStringLiteral("tabResult"))->findChild<GridView *>(name);
}

// The rows a grid shows, without the empty row an empty grid keeps.
int filledRows(GridView &view)
{
    const int rows = view.model()->rowCount();
    return rows == 1 && view.model()->index(0, 0).data().toString().isEmpty() ? 0 : rows;
}

// The first time the tab is shown after the program has started (the engine's cache still empty).
void StatsFirstShowOfResultsTab(benchmark::State &state)
{
    TestEnvironment *environment = statsEnvironment();
    if (!environment) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<Application>(environment->services);
        app->finishStart();
        state.ResumeTiming();
        showResultsTab(app->mainWindow());
        state.PauseTiming();
        rows = filledRows(grid(app->mainWindow(), QStringLiteral("sgResultP")));
        app.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(StatsFirstShowOfResultsTab)->Iterations(5)->Unit(benchmark::kMillisecond);

// Showing the tab again while the program runs.
void StatsShowResultsTabAgain(benchmark::State &state)
{
    TestEnvironment *environment = statsEnvironment();
    if (!environment) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    Application app(environment->services);
    app.finishStart();
    MainWindow &window = app.mainWindow();
    showResultsTab(window);
    for (auto _ : state)
        showResultsTab(window);
    state.counters["rows"] = filledRows(grid(window, QStringLiteral("sgResultP")));
}
BENCHMARK(StatsShowResultsTabAgain)->Unit(benchmark::kMillisecond);

// Selecting a player (about 50 tournaments) and then one of the player's tournaments (20 results).
void StatsSelectPlayerAndTournament(benchmark::State &state)
{
    TestEnvironment *environment = statsEnvironment();
    if (!environment) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    Application app(environment->services);
    app.finishStart();
    MainWindow &window = app.mainWindow();
    showResultsTab(window);
    GridView &playerGrid = grid(window, QStringLiteral("sgResultP"));
    GridView &tournamentGrid = grid(window, QStringLiteral("sgResultT"));
    int step = 0;
    for (auto _ : state) {
        playerGrid.selectRow(players / 2 + step % 2);
        tournamentGrid.selectRow(step % 2);
        ++step;
    }
    state.counters["tournaments"] = filledRows(tournamentGrid);
    state.counters["details"] = filledRows(grid(window, QStringLiteral("sgResultTD")));
}
BENCHMARK(StatsSelectPlayerAndTournament)->Unit(benchmark::kMillisecond);

// The pattern the one statement replaced, through the program's database layer without the grid:
// the statistics statement and one in-the-money statement per player.
void StatsStatementPerPlayerWithoutGrid(benchmark::State &state)
{
    TestEnvironment *environment = statsEnvironment();
    if (!environment) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    Database database(environment->databaseFile(), DatabaseSettings::user(),
                      DatabaseSettings::password(environment->services.settings));
    for (auto _ : state) {
        Query statistics(database, legacyStatistics);
        for (statistics.open(); !statistics.eof(); statistics.next()) {
            Query share(database, legacyInTheMoney(statistics.text(QStringLiteral("player_id"))));
            share.open();
            benchmark::DoNotOptimize(share.real(QStringLiteral("itm")));
        }
    }
}
BENCHMARK(StatsStatementPerPlayerWithoutGrid)->Unit(benchmark::kMillisecond);

// The sum of isql-fb's "Elapsed time" for the statements of one script run, taken twice in one
// session: the first run reads the pages into the engine's cache, the second finds them there.
struct IsqlTimes
{
    double firstRun = -1;
    double secondRun = -1;
};

IsqlTimes isqlElapsed(const TestEnvironment &environment, const QStringList &statements)
{
    QByteArray script = "SET SQL DIALECT 1;\nSET STATS ON;\nOUTPUT /dev/null;\n";
    for (int run = 0; run < 2; ++run) {
        for (const QString &statement : statements)
            script += statement.toUtf8() + ";\n";
    }
    const QString output = QString::fromUtf8(runIsql(environment, {}, script));
    static const QRegularExpression elapsed(QStringLiteral("Elapsed time\\s*=\\s*([0-9.]+) sec"));
    QList<double> times;
    for (auto match = elapsed.globalMatch(output); match.hasNext();)
        times << match.next().captured(1).toDouble();
    if (times.size() != 2 * statements.size())
        return {};
    IsqlTimes result{0, 0};
    for (qsizetype index = 0; index < times.size(); ++index)
        (index < statements.size() ? result.firstRun : result.secondRun) += times[index];
    return result;
}

void reportIsql(benchmark::State &state, const QStringList &statements)
{
    TestEnvironment *environment = statsEnvironment();
    if (!environment) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    IsqlTimes times;
    for (auto _ : state) {
        times = isqlElapsed(*environment, statements);
        state.SetIterationTime(times.secondRun);
    }
    if (times.secondRun < 0) {
        state.SkipWithError("isql-fb did not report the statements' times");
        return;
    }
    state.counters["statements"] = static_cast<double>(statements.size());
    state.counters["first_run_ms"] = times.firstRun * 1000;
}

// The engine alone, in isql-fb, for the statement the Results tab sends.
void StatsIsqlOneStatement(benchmark::State &state)
{
    reportIsql(state, {Statistics::playerStatisticsStatement()});
}
BENCHMARK(StatsIsqlOneStatement)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The engine alone, in isql-fb, for the statement per player that it replaced.
void StatsIsqlStatementPerPlayer(benchmark::State &state)
{
    QStringList statements{legacyStatistics};
    for (int playerId = 1; playerId <= players; ++playerId)
        statements << legacyInTheMoney(QString::number(playerId));
    reportIsql(state, statements);
}
BENCHMARK(StatsIsqlStatementPerPlayer)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A league over every tournament of the database: 5,000 tournaments from 1 January 2010.
LeagueDefinition wholeLeague()
{
    LeagueDefinition league;
    league.from = QDate(2010, 1, 1);
    league.to = QDate(2030, 12, 31);
    return league;
}

// The League tab's statement with its values written in, for isql-fb.
QString leagueStatementWithValues()
{
    QString statement = Leagues::resultsStatement();
    const QStringList values{u"'2010-01-01'"_s, u"'2031-01-01'"_s, u"''"_s, u"0"_s};
    for (const QString &value : values)
        statement.replace(statement.indexOf(u'?'), 1, value);
    return statement;
}

// What the League tab does to show a league: the one statement that reads the results of its
// tournaments, and the standings worked out from them.
void LeagueStandingsFromDatabase(benchmark::State &state)
{
    TestEnvironment *environment = statsEnvironment();
    if (!environment) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    Database database(environment->databaseFile(), DatabaseSettings::user(),
                      DatabaseSettings::password(environment->services.settings));
    Leagues leagues(database);
    if (!leagues.prepare().isEmpty()) {
        state.SkipWithError("the league's tables could not be made");
        return;
    }
    const LeagueDefinition league = wholeLeague();
    qsizetype results = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        QList<LeagueResult> read;
        leagues.readResults(league, read);
        QSet<qint32> tournaments;
        for (const LeagueResult &result : std::as_const(read))
            tournaments.insert(result.tournamentId);
        const Standings standings = Standings::compute(read, league.rules(tournaments));
        results = read.size();
        rows = standings.rows().size();
    }
    state.counters["results"] = static_cast<double>(results);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(LeagueStandingsFromDatabase)->Iterations(5)->Unit(benchmark::kMillisecond);

// The engine alone, in isql-fb, for the League tab's statement.
void LeagueIsqlResultsStatement(benchmark::State &state)
{
    if (TestEnvironment *environment = statsEnvironment()) {
        // Closed again before isql-fb opens the file.
        Database database(environment->databaseFile(), DatabaseSettings::user(),
                          DatabaseSettings::password(environment->services.settings));
        Leagues(database).prepare();
    }
    reportIsql(state, {leagueStatementWithValues()});
}
BENCHMARK(LeagueIsqlResultsStatement)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The engine alone, in isql-fb, for the "Linear" standings as one grouped statement: the aggregate
// the engine could make itself, without best-of, minimum or ties.
void LeagueIsqlLinearAggregate(benchmark::State &state)
{
    reportIsql(state, {u"select r.player_id, sum(t.tournament_players - r.result_finish + 1) as points, "
                       "count(distinct r.tournament_id) as played, sum(r.result_won) as won from result r "
                       "inner join tournament t on t.tournament_id = r.tournament_id "
                       "where t.tournament_start >= '2010-01-01' and t.tournament_start < '2031-01-01' "
                       "group by r.player_id order by 2 desc"_s});
}
BENCHMARK(LeagueIsqlLinearAggregate)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Benchmarks recording a finished tournament and browsing the statistics, each once on the
 * embedded database file and once on the test Firebird server. The benchmark argument selects
 * which one: 0 is Embedded and 1 is Server. The environment function makes each of the four
 * database kinds on first use and keeps it for the rest of the process, so every case of one kind
 * shares a database. Rows recorded by one run are still there for the next. Recording cases build
 * one TournamentRecord and 500 ResultRecords outside the timed loop. Statistics cases drive the
 * main window's Results tab through its widget names.
 */
#include "app/Application.h"
#include "core/clock/TournamentRecord.h"
#include "gui/MainWindow.h"
#include "gui/widgets/GridView.h"
#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/DatabaseTables.h"
#include "storage/DatabaseThread.h"
#include "storage/Query.h"
#include "storage/ResultRecorder.h"
#include "storage/ServerTables.h"
#include "storage/Transaction.h"
#include "support/FirebirdTestServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

// A club's database on a Firebird server over loopback beside the embedded file: recording a
// tournament of 500 entrants, and the Results tab on the statistics database of
// bench/fill_stats_database.sql (2,000 players, 5,000 tournaments, 100,000 results). The server is
// the tests' private one, with forced writes on as a server's databases have them.
// Run with --benchmark_filter=Club.

namespace {

// Sets both the tournament's player count and the number of RESULT rows; items processed count
// this number plus one, for the TOURNAMENT row.
constexpr int entrants = 500;

// The values serve both as the benchmark argument and as the first index of environment's cache,
// so their order (Embedded 0, Server 1) must stay.
enum Where { Embedded, Server };

FirebirdTestServer *server()
{
    // The server is started once, on the first call, through static initialization. If start
    // fails, the pointer stays null for the rest of the process, and every server case is skipped
    // rather than retried.
    static std::unique_ptr<FirebirdTestServer> instance = [] {
        auto started = std::make_unique<FirebirdTestServer>();
        if (!started->start())
            started.reset();
        return started;
    }();
    return instance.get();
}

// R5_BENCH_SOURCE_DIR must expand to a string literal, which is joined with the file name at
// compile time.
const QString fillScript = QStringLiteral(R5_BENCH_SOURCE_DIR "/fill_stats_database.sql");

// A program folder whose settings point at an empty database on the server, its tables made.
std::unique_ptr<TestEnvironment> serverEnvironment(const QString &name)
{
    // Returns null if the server did not start, the database could not be created or the settings
    // file could not be written; the callers turn null into a skipped case.
    FirebirdTestServer *club = server();
    if (!club || !club->createDatabase(name))
        return nullptr;
    auto environment = std::make_unique<TestEnvironment>(TestEnvironment::NoDatabase);
    const DatabaseLocation location = club->location(name);
    QFile settings(environment->services.settings.filePath());
    if (!settings.open(QIODevice::WriteOnly))
        return nullptr;
    // Overwrites the environment's settings file with a [Database] section naming the server
    // location, with CRLF line ends; the folders are found again only after the file is closed.
    settings.write(QStringLiteral("[Database]\r\nserver=%1\r\ndatabase=%2\r\nuser=%3\r\npassword=%4\r\n")
                       .arg(location.server, location.database, location.user, location.password)
                       .toUtf8());
    settings.close();
    environment->findFoldersAgain();
    // This Database exists only for the call to openServerDatabase; the environment keeps nothing
    // of it.
    Database database(location);
    openServerDatabase(database);
    return environment;
}

bool fillEmbedded(const TestEnvironment &environment)
{
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-user"), DatabaseSettings::user(), QStringLiteral("-password"),
                QStringLiteral("pondwater"), QStringLiteral("-i"), fillScript, environment.databaseFile()});
    // Waits up to 600,000 ms, which is ten minutes. Success needs the isql-fb tool to finish in
    // time with exit code 0, so a tool that cannot be started counts as a failed fill. Output and
    // errors are merged into one channel.
    return isql.waitForFinished(600'000) && isql.exitCode() == 0;
}

// The database of the given kind, made once per process.
TestEnvironment *environment(Where where, bool withStatistics)
{
    // Indexed [where][withStatistics], where the bool becomes 0 or 1; for example, Server with
    // statistics lands in made[1][1]. A slot reset after a failure stays empty, so the next call
    // tries to make that database again.
    static std::unique_ptr<TestEnvironment> made[2][2];
    std::unique_ptr<TestEnvironment> &slot = made[where][withStatistics];
    if (slot)
        return slot.get();
    if (where == Embedded) {
        // The embedded recording database is the environment's default database, left empty; the
        // statistics database gets the fill script run on top of it.
        slot = std::make_unique<TestEnvironment>();
        if (withStatistics && !fillEmbedded(*slot))
            slot.reset();
    } else {
        const QString name = withStatistics ? QStringLiteral("statistics") : QStringLiteral("recording");
        slot = serverEnvironment(name);
        if (slot && withStatistics) {
            QFile script(fillScript);
            // On the server, the script is read whole and run through runSql. A script that cannot
            // be read, or a failed run, drops the environment.
            if (!script.open(QIODevice::ReadOnly) || !server()->runSql(name, script.readAll()))
                slot.reset();
        }
    }
    return slot.get();
}

TournamentRecord championship()
{
    TournamentRecord tournament;
    tournament.name = QStringLiteral("Club championship");
    tournament.players = entrants;
    tournament.buyIn = 20;
    // prizeTotal is the entrants times the buy-in: 500 × 20 = 10,000. Every iteration stores these
    // same values.
    tournament.prizeTotal = entrants * 20;
    tournament.start = 46082.8;
    tournament.end = 46083.1;
    return tournament;
}

QList<ResultRecord> championshipResults()
{
    QList<ResultRecord> results;
    for (int place = 1; place <= entrants; ++place)
        results << ResultRecord{place, place, 20, place <= 50 ? 10000.0 / place : 0.0};
    return results;
}

// The end of a tournament of 500 entrants: the TOURNAMENT row and 500 RESULT rows in one transaction,
// the RESULT insert prepared once.
void ClubRecord500Entrants(benchmark::State &state)
{
    // The argument picks Embedded or Server; if the database could not be made, this case ends
    // with an error and the rest of the run goes on.
    TestEnvironment *program = environment(Where(state.range(0)), false);
    if (!program) {
        state.SkipWithError("the database could not be made");
        return;
    }
    // Builds the location from the data folder and the settings, so the server case connects
    // through the [Database] section that serverEnvironment wrote.
    Database database(DatabaseSettings::location(program->programFolder.dataFolder(), program->services.settings));
    const TournamentRecord tournament = championship();
    const QList<ResultRecord> results = championshipResults();
    database.open();
    ResultRecorder recorder(database);
    // Only recorder.store is timed. Each iteration adds another TOURNAMENT row and 500 RESULT
    // rows, so the database grows with the iteration count, and items processed reads 501 per
    // iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(recorder.store(tournament, results));
    state.SetItemsProcessed(state.iterations() * (entrants + 1));
}
BENCHMARK(ClubRecord500Entrants)->ArgName("server")->Arg(Embedded)->Arg(Server)->Unit(benchmark::kMillisecond);

// As the program records: the step sent to the database's thread and its answer awaited.
void ClubRecord500EntrantsOnThread(benchmark::State &state)
{
    TestEnvironment *program = environment(Where(state.range(0)), false);
    if (!program) {
        state.SkipWithError("the database could not be made");
        return;
    }
    // The thread gets the same location. The lambda runs on that thread against its tables and
    // writes the new tournament id into the answer.
    DatabaseThread thread(DatabaseSettings::location(program->programFolder.dataFolder(), program->services.settings));
    const TournamentRecord tournament = championship();
    const QList<ResultRecord> results = championshipResults();
    for (auto _ : state) {
        QFuture<DatabaseAnswer<qint32>> answer =
            thread
                .send<qint32>([tournament, results](DatabaseTables &tables, qint32 &id) {
                    id = tables.results.store(tournament, results);
                })
                .answer;
        // answer.result() blocks until the thread has answered, so the time includes the hand-over
        // both ways. UseRealTime is needed because this thread spends little CPU while it waits.
        // The first failed step ends the case.
        if (!answer.result().isDone()) {
            state.SkipWithError("the tournament could not be recorded");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * (entrants + 1));
}
BENCHMARK(ClubRecord500EntrantsOnThread)
    ->ArgName("server")
    ->Arg(Embedded)
    ->Arg(Server)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same as the program recorded it before, the RESULT insert prepared again for every row: a
// round trip more per row against a server.
void ClubRecord500EntrantsPreparedEachRow(benchmark::State &state)
{
    TestEnvironment *program = environment(Where(state.range(0)), false);
    if (!program) {
        state.SkipWithError("the database could not be made");
        return;
    }
    Database database(DatabaseSettings::location(program->programFolder.dataFolder(), program->services.settings));
    const TournamentRecord tournament = championship();
    const QList<ResultRecord> results = championshipResults();
    database.open();
    for (auto _ : state) {
        // The transaction and the TOURNAMENT query are made anew in every iteration. The RETURNING
        // clause hands back the new TOURNAMENT_ID, which integer reads after open.
        Transaction transaction(database);
        Query insertTournament(transaction,
                               QStringLiteral("INSERT INTO TOURNAMENT (TOURNAMENT_NAME, TOURNAMENT_PLAYERS, "
                                              "TOURNAMENT_BUYIN, TOURNAMENT_PRICETOTAL, TOURNAMENT_START, "
                                              "TOURNAMENT_END) VALUES (?, ?, ?, ?, ?, ?) RETURNING TOURNAMENT_ID"));
        insertTournament.addText(tournament.name)
            .addInteger(tournament.players)
            .addInteger(tournament.buyIn)
            .addInteger(tournament.prizeTotal)
            .addDateTime(tournament.start)
            .addDateTime(tournament.end)
            .open();
        const qint32 tournamentId = insertTournament.integer(QStringLiteral("TOURNAMENT_ID"));
        for (const ResultRecord &result : results) {
            // A temporary Query per row means the statement is prepared again for each of the 500
            // rows. The add calls bind in placeholder order, which must match the column list.
            Query(transaction, QStringLiteral("INSERT INTO RESULT (TOURNAMENT_ID, PLAYER_ID, RESULT_FINISH, "
                                              "RESULT_SPENT, RESULT_WON) VALUES (?, ?, ?, ?, ?)"))
                .addInteger(tournamentId)
                .addInteger(result.playerId)
                .addInteger(result.place)
                .addInteger(result.spent)
                .addDouble(result.won)
                .execute();
        }
        // One commit after all rows keeps the 501 rows in a single transaction.
        transaction.commit();
        benchmark::DoNotOptimize(tournamentId);
    }
    state.SetItemsProcessed(state.iterations() * (entrants + 1));
}
BENCHMARK(ClubRecord500EntrantsPreparedEachRow)
    ->ArgName("server")
    ->Arg(Embedded)
    ->Arg(Server)
    ->Unit(benchmark::kMillisecond);

// The Results tab reads the statistics each time it is shown.
void showResultsTab(MainWindow &window)
{
    // Switching to Setup before Results makes the current tab change on every call, because
    // QTabWidget signals no change when the requested tab is already current.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("pControl"));
    tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabSetup")));
    tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabResult")));
}

int rowsOf(const MainWindow &window, const QString &grid)
{
    // The grid is searched in the whole window, so its name must be unique there.
    return window.findChild<GridView *>(grid)->model()->rowCount();
}

// Showing the Results tab again while the program runs: the statistics statement, all rows into the grid.
void ClubShowResultsTab(benchmark::State &state)
{
    TestEnvironment *program = environment(Where(state.range(0)), true);
    if (!program) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    Application application(program->services);
    application.finishStart();
    MainWindow &window = application.mainWindow();
    window.show();
    // Showing the tab once before the loop keeps the first load out of the timed iterations. The
    // rows counter then reports the player grid after the last showing.
    showResultsTab(window);
    for (auto _ : state)
        showResultsTab(window);
    state.counters["rows"] = rowsOf(window, QStringLiteral("sgResultP"));
}
BENCHMARK(ClubShowResultsTab)->ArgName("server")->Arg(Embedded)->Arg(Server)->Unit(benchmark::kMillisecond);

// Selecting a player (about 50 tournaments), then one of the player's tournaments (20 results).
void ClubSelectPlayerAndTournament(benchmark::State &state)
{
    TestEnvironment *program = environment(Where(state.range(0)), true);
    if (!program) {
        state.SkipWithError("the statistics database could not be made");
        return;
    }
    Application application(program->services);
    application.finishStart();
    MainWindow &window = application.mainWindow();
    window.show();
    showResultsTab(window);
    auto *players = window.findChild<GridView *>(QStringLiteral("sgResultP"));
    // sgResultT is searched only inside tabResult, whereas sgResultP is searched in the whole
    // window.
    auto *tournaments =
        window.findChild<QWidget *>(QStringLiteral("tabResult"))->findChild<GridView *>(QStringLiteral("sgResultT"));
    int step = 0;
    for (auto _ : state) {
        // A row counts as chosen only when it differs from the current one.
        players->selectRow(999 + step % 2);
        tournaments->selectRow(step % 2);
        ++step;
    }
    // Both counters report the grid sizes left by the last iteration's selections.
    state.counters["tournaments"] = tournaments->model()->rowCount();
    state.counters["details"] = rowsOf(window, QStringLiteral("sgResultTD"));
}
BENCHMARK(ClubSelectPlayerAndTournament)->ArgName("server")->Arg(Embedded)->Arg(Server)->Unit(benchmark::kMillisecond);

} // namespace

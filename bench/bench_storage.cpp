#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/DatabaseStartup.h"
#include "storage/Query.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Database> programDatabase(const TestEnvironment &environment)
{
    return std::make_unique<Database>(DatabaseSettings::filePath(environment.programFolder.dataFolder()),
                                      DatabaseSettings::user(), QStringLiteral("pondwater"));
}

void noPause(std::chrono::milliseconds) { }

// The start-up open as the program makes it, without telling anyone of a first run.
bool connectAtStart(Database &database)
{
    return openAtStart(database, noPause) == StartupOpen::Opened || finishFirstRun(database, noPause);
}

// The first open in a process also loads the embedded engine. The file is made by isql-fb in a
// process of its own so that this one has not loaded the engine yet; run with
// --benchmark_filter=Storage so that no other benchmark has loaded it either.
void StorageStartupFirstOpenInProcess(benchmark::State &state)
{
    TestEnvironment environment(TestEnvironment::NoDatabase);
    auto database = programDatabase(environment);
    QTemporaryDir lockFolder;
    QProcess isql;
    QProcessEnvironment isqlEnvironment = QProcessEnvironment::systemEnvironment();
    isqlEnvironment.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder.path());
    isql.setProcessEnvironment(isqlEnvironment);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q")});
    isql.write("SET SQL DIALECT 1;\nCREATE DATABASE '" + QFile::encodeName(database->fileName())
               + "' USER 'SYSDBA' DEFAULT CHARACTER SET WIN1252;\n");
    isql.closeWriteChannel();
    if (!isql.waitForFinished() || isql.exitCode() != 0 || !QFile::exists(database->fileName())) {
        state.SkipWithError("isql-fb could not make the database");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(connectAtStart(*database));
}
BENCHMARK(StorageStartupFirstOpenInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Start-up on the first run: the open fails, the database file with its tables is made (the 200 ms
// pause of the start-up step is left out).
void StorageStartupCreatingDatabase(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto environment = std::make_unique<TestEnvironment>(TestEnvironment::NoDatabase);
        auto database = programDatabase(*environment);
        state.ResumeTiming();
        benchmark::DoNotOptimize(connectAtStart(*database));
        state.PauseTiming();
        database.reset();
        environment.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StorageStartupCreatingDatabase)->Unit(benchmark::kMillisecond);

// Start-up with an existing database, the engine already loaded, and the close at the end.
void StorageStartupExistingDatabase(benchmark::State &state)
{
    TestEnvironment environment;
    for (auto _ : state) {
        auto database = programDatabase(environment);
        benchmark::DoNotOptimize(connectAtStart(*database));
        database->close();
    }
}
BENCHMARK(StorageStartupExistingDatabase)->Unit(benchmark::kMillisecond);

constexpr int rowCount = 1000;

QString nickname(int number)
{
    return QStringLiteral("Player %1").arg(number);
}

// 1,000 players added one statement (and one commit) at a time.
void StorageInsert1000Players(benchmark::State &state)
{
    TestEnvironment environment;
    auto database = programDatabase(environment);
    database->open();
    for (auto _ : state) {
        state.PauseTiming();
        Query(*database, QStringLiteral("delete from player")).execute();
        state.ResumeTiming();
        for (int number = 0; number < rowCount; ++number) {
            Query insert(*database, QStringLiteral("insert into player (player_nickname, player_firstname, "
                                                   "player_lastname, player_email) values (?, ?, ?, ?)"));
            insert.addText(nickname(number)).addText(QStringLiteral("Zoë")).addText(QStringLiteral("O'Brien"));
            insert.addText(QStringLiteral("zoe@example.org")).execute();
        }
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(StorageInsert1000Players)->Unit(benchmark::kMillisecond);

// 1,000 players found by nickname, one query each.
void StorageLookup1000Players(benchmark::State &state)
{
    TestEnvironment environment;
    auto database = programDatabase(environment);
    database->open();
    for (int number = 0; number < rowCount; ++number)
        Query(*database, QStringLiteral("insert into player (player_nickname) values (?)"))
            .addText(nickname(number))
            .execute();
    for (auto _ : state) {
        for (int number = 0; number < rowCount; ++number) {
            Query find(*database, QStringLiteral("select player_id from player where player_nickname = ?"));
            find.addText(nickname(number)).open();
            benchmark::DoNotOptimize(find.text(QStringLiteral("PLAYER_ID")));
        }
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(StorageLookup1000Players)->Unit(benchmark::kMillisecond);

} // namespace

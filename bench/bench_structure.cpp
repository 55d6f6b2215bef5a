/*
 * Benchmarks of the main window's tournament buttons. Each one makes a TestEnvironment and an
 * Application, finishes its start, fills the tournament through fillStructure or by hand, and then
 * clicks a button found by its object name once per iteration. The load benchmarks first need a
 * file on disk, and before every click the prompter is given that file's path.
 */
#include "app/Application.h"
#include "core/Tournament.h"
#include "gui/MainWindow.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// Builds the given number of levels. Their values are the level number times 5, 25 and 50, and
// every fourth level is flagged; level 4, for example, gives 20, 100, 200 and true.
void fillStructure(Tournament &tournament, int levels)
{
    QList<Level> structure;
    for (int level = 1; level <= levels; ++level)
        structure << LevelValues{level * 5, level * 25, level * 50, level % 4 == 0}.toLevel();
    tournament.structure().setLevels(structure);
    // Every place from 1 to TournamentSettings::places gets the same percentage, 5.
    for (int place = 1; place <= TournamentSettings::places; ++place)
        tournament.settings().setPercentage(place, 5);
}

void click(Application &app, const QString &button)
{
    // The button is looked up by its object name each time, so it must keep that name in the main
    // window.
    app.mainWindow().findChild<QPushButton *>(button)->click();
}

} // namespace

// "Sa&ve Tournament" of a named tournament: write and replace the file.
static void BM_SaveTournament(benchmark::State &state)
{
    TestEnvironment env;
    Application app(env.services);
    app.finishStart();
    // The level count comes from the benchmark's argument, which is 20 or 200.
    fillStructure(app.tournament(), static_cast<int>(state.range(0)));
    app.tournament().settings().setName(QStringLiteral("Bench"));
    for (auto _ : state)
        click(app, QStringLiteral("btnSaveTournament"));
}
BENCHMARK(BM_SaveTournament)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// "&LoadTournament" of a saved file: read, parse and show the settings and the level grid.
static void BM_LoadTournament(benchmark::State &state)
{
    TestEnvironment env;
    Application app(env.services);
    app.finishStart();
    fillStructure(app.tournament(), static_cast<int>(state.range(0)));
    app.tournament().settings().setName(QStringLiteral("Bench"));
    click(app, QStringLiteral("btnSaveTournament"));
    // The path is built from the data folder and the name "Bench" set above, with .r5t added.
    const QString file = env.programFolder.dataFolder() + QStringLiteral("Bench.r5t");
    for (auto _ : state) {
        // The file answer is given again before each click, because each load asks for a file
        // anew.
        env.prompter.answerFile(file);
        click(app, QStringLiteral("btnLoadTournament"));
    }
}
BENCHMARK(BM_LoadTournament)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// "&Calculate Price Structure" with twenty places.
static void BM_CalculatePrizeStructure(benchmark::State &state)
{
    TestEnvironment env;
    Application app(env.services);
    app.finishStart();
    Tournament &tournament = app.tournament();
    fillStructure(tournament, 1);
    tournament.settings().setBuyIn(10);
    tournament.settings().setPlayers(9);
    tournament.settings().setPrizeMoney(5);
    // The question from sumBelowHundredQuestion is answered yes beforehand, so the calculation
    // does not stop to ask it.
    Answers yes;
    yes.addYes(PrizeCalculation::sumBelowHundredQuestion());
    for (auto _ : state)
        benchmark::DoNotOptimize(tournament.prizeCalculation().calculate(yes));
}
BENCHMARK(BM_CalculatePrizeStructure)->Unit(benchmark::kMicrosecond);

// "&LoadTournament" of a file of a million short levels, just under the largest file that is read at all;
// it is refused at level 1001.
static void BM_LoadHugeTournament(benchmark::State &state)
{
    TestEnvironment env;
    Application app(env.services);
    app.finishStart();
    const QString file = env.programFolder.dataFolder() + QStringLiteral("Huge.r5t");
    QFile huge(file);
    if (!huge.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    huge.write("[Tournament]\r\nname=Huge\r\n[Level]\r\n");
    // The argument, 1,000,000, is the number of level lines written after the header.
    for (qint64 level = 1; level <= state.range(0); ++level)
        huge.write("Level" + QByteArray::number(level) + "=1\xA5\r\n");
    huge.close();
    for (auto _ : state) {
        env.prompter.answerFile(file);
        click(app, QStringLiteral("btnLoadTournament"));
    }
}
BENCHMARK(BM_LoadHugeTournament)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(10);

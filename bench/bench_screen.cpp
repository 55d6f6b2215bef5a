#include "ProcessCpuTime.h"
#include "app/Application.h"
#include "core/Tournament.h"
#include "gui/TournamentScreen.h"
#include "support/TestEnvironment.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

// The room's screen at a television's and a 4K projector's size for ten seconds of a running level on
// the real clock: the process's share of one core (goal: under 1 %).
static void BM_TournamentScreenCpuShare(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    TestEnvironment env;
    SystemTimeSource realTime;
    Services services{env.prompter,
                      realTime,
                      env.sound,
                      env.services.settings,
                      env.services.dataFolder,
                      env.services.database,
                      env.services.pluginFolders};
    Application application(services);
    application.finishStart();
    Tournament &tournament = application.tournament();
    tournament.settings().setName(QStringLiteral("Friday Deepstack"));
    QList<Level> levels;
    for (int number = 1; number <= 12; ++number)
        levels << Level{number * 5, number * 25, number * 50, number % 4 == 0};
    tournament.structure().setLevels(levels);
    tournament.settings().setLevelMinutes(20);
    tournament.settings().setPauseMinutes(10);
    tournament.settings().setPlayers(40);
    tournament.settings().setStartingChips(20000);
    tournament.clock().start();
    TournamentScreen &screen = application.openTournamentScreen();
    screen.resize(size);
    // The first painting of the whole window is not the steady state being measured.
    QEventLoop settling;
    QTimer::singleShot(1000, &settling, &QEventLoop::quit);
    settling.exec();
    double share = 0;
    for (auto _ : state) {
        QEventLoop loop;
        const double cpuBefore = processCpuSeconds();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        share = (processCpuSeconds() - cpuBefore) / 10.0;
    }
    state.counters["cpu_percent"] = share * 100;
}
BENCHMARK(BM_TournamentScreenCpuShare)->Args({1920, 1080})->Args({3840, 2160})->Iterations(1)->Unit(benchmark::kSecond);

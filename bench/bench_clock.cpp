/*
 * Measures the tournament clock three ways: one level tick, one pause tick, and the CPU share of
 * the whole process while the real program runs its clock. Each benchmark builds an Application
 * from services, calls finishStart, fills a ten-level structure with fillLevels and clicks Start
 * through pressStart, in that order, before measuring. The two tick benchmarks move the test
 * environment's time by hand and call the clock's tick methods directly. The CPU-share benchmark
 * instead lets the Qt event loop run on the system clock and divides the growth of
 * processCpuSeconds by the wall time that passed.
 */
#include "ProcessCpuTime.h"
#include "app/Application.h"
#include "app/ProgramFolder.h"
#include "core/Tournament.h"
#include "core/clock/TournamentClock.h"
#include "core/settings/ProgramSettings.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "gui/MainWindow.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Gives the tournament ten levels that grow with the level number, with a fixed 10-minute pause
// length; for example level 4 gets {100, 400, 800, false}, and levels 3, 6 and 9 get true in the
// last field.
void fillLevels(Tournament &tournament, int levelMinutes)
{
    tournament.settings().setLevelMinutes(levelMinutes);
    tournament.settings().setPauseMinutes(10);
    QList<Level> levels;
    for (int number = 1; number <= 10; ++number)
        levels << Level{number * 25, number * 100, number * 200, number % 3 == 0};
    tournament.structure().setLevels(levels);
}

// Clicks the main window's button named btnStart as a user would; the name must match a
// QPushButton in the window, since the result of findChild is used without a check.
void pressStart(Application &application)
{
    application.mainWindow().findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
}

} // namespace

// One level tick in the middle of a level: compare the time, rebuild the time and information lines.
static void BM_LevelTick(benchmark::State &state)
{
    TestEnvironment env;
    Application application(env.services);
    application.finishStart();
    Tournament &tournament = application.tournament();
    fillLevels(tournament, 75);
    pressStart(application);
    const TimeSource::Instant start = env.time.monotonic();
    qint64 tick = 0;
    for (auto _ : state) {
        // (tick % 10000) × 300 ms wraps every 10,000 ticks, which is 3,000 s and stays inside the
        // 4,500 s of a 75-minute level. However many iterations run, every tick therefore falls in
        // the middle of the first level.
        env.time.advanceTo(start + tick++ % 10000 * std::chrono::milliseconds(300));
        tournament.clock().levelTick();
    }
    // Reading the time label after the loop makes the ticks' result observable, so their work
    // cannot be dropped.
    benchmark::DoNotOptimize(application.mainWindow().findChild<QLabel *>(QStringLiteral("lTime"))->text());
}
BENCHMARK(BM_LevelTick);

// One tick of a scheduled pause.
static void BM_PauseTick(benchmark::State &state)
{
    TestEnvironment env;
    Application application(env.services);
    application.finishStart();
    Tournament &tournament = application.tournament();
    // Zero-minute levels end on the first tick, so the while loop below soon reaches a scheduled
    // pause. The 100,000-minute pause then keeps the clock in that phase for any number of
    // one-second pause ticks.
    fillLevels(tournament, 0);
    tournament.settings().setPauseMinutes(100000);
    pressStart(application);
    TournamentClock &clock = tournament.clock();
    while (clock.phase() != TournamentClock::Phase::ScheduledPause)
        clock.levelTick();
    for (auto _ : state) {
        env.time.advanceSeconds(1);
        clock.pauseTick();
    }
}
BENCHMARK(BM_PauseTick);

// The whole program process with the window shown on the Timer tab and the clock running on its
// real timers and the system clock, painting included: CPU time over wall time, in percent of one core.
static void BM_RunningClockCpuShare(benchmark::State &state)
{
    // Unlike the tick benchmarks, this one builds its services by hand on SystemTimeSource, so the
    // clock runs on its real timers. The program folder lives in a QTemporaryDir that is removed
    // when the function returns.
    ScriptedPrompter prompter;
    SystemTimeSource time;
    RecordingSoundPlayer sound;
    QTemporaryDir folder;
    const ProgramFolder programFolder(folder.path());
    ProgramSettings settings(programFolder.settingsFolder());
    Services services = Services::inFolder(programFolder, prompter, time, sound, settings);
    Application application(services);
    application.finishStart();
    fillLevels(application.tournament(), 60);
    MainWindow &window = application.mainWindow();
    window.findChild<QTabWidget *>(QStringLiteral("pControl"))
        ->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabTimer")));
    window.show();
    pressStart(application);
    // One second of event loop after Start lets the start-up work settle before anything is
    // measured.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    // The argument is the measured span in seconds. For example, 0.3 s of CPU over 10 s of wall
    // time gives a share of 0.03, reported as 3 percent of one core; Qt::PreciseTimer keeps the
    // wall span close to the request.
    const int seconds = int(state.range(0));
    double cpuShare = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        cpuShare = (processCpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpuShare;
}
// A single iteration of the full span is enough, and the counter holds only the last iteration's
// share anyway.
BENCHMARK(BM_RunningClockCpuShare)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

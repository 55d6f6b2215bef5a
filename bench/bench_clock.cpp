#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/clock/TournamentClock.h"
#include "storage/DatabaseSettings.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

void fillLevels(SetupTab &setup, int levelMinutes)
{
    setup.eLevelMin->setValue(levelMinutes);
    setup.ePauseMin->setValue(10);
    setup.sgBlind->setGridRowCount(11);
    for (int row = 1; row <= 10; ++row) {
        setup.sgBlind->setCell(0, row, QString::number(row));
        setup.sgBlind->setCell(1, row, QString::number(row * 25));
        setup.sgBlind->setCell(2, row, QString::number(row * 100));
        setup.sgBlind->setCell(3, row, QString::number(row * 200));
        setup.sgBlind->setCell(4, row, row % 3 == 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

// One level tick in the middle of a level: compare the time, rebuild the time and information lines.
static void BM_LevelTick(benchmark::State &state)
{
    TestEnvironment env;
    ProgramWindows windows(env.services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    fillLevels(*window.tabSetup, 75);
    window.tabTimer->btnStart->click();
    const TimeSource::Instant start = env.time.monotonic();
    qint64 tick = 0;
    for (auto _ : state) {
        env.time.advanceTo(start + tick++ % 10000 * std::chrono::milliseconds(300));
        windows.tournamentClock->tLevelTimer();
    }
    benchmark::DoNotOptimize(window.tabTimer->lTime);
}
BENCHMARK(BM_LevelTick);

// One tick of a scheduled pause.
static void BM_PauseTick(benchmark::State &state)
{
    TestEnvironment env;
    ProgramWindows windows(env.services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    fillLevels(*window.tabSetup, 0);
    window.tabSetup->ePauseMin->setValue(100000);
    window.tabTimer->btnStart->click();
    while (!window.tPause->isActive())
        windows.tournamentClock->tLevelTimer();
    for (auto _ : state) {
        env.time.advanceSeconds(1);
        windows.tournamentClock->tPauseTimer();
    }
}
BENCHMARK(BM_PauseTick);

// The whole program process with the window shown on the Timer tab and the clock running on its
// real timers and the system clock, painting included: CPU time over wall time, in percent of one core.
static void BM_RunningClockCpuShare(benchmark::State &state)
{
    ScriptedPrompter prompter;
    SystemTimeSource time;
    RecordingSoundPlayer sound;
    QTemporaryDir folder;
    const ProgramFolder programFolder(folder.path());
    Services services{prompter, time, sound, programFolder.dataFolder(),
                      DatabaseSettings::location(programFolder.dataFolder(), programFolder.settingsFolder())};
    ProgramWindows windows(services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    fillLevels(*window.tabSetup, 60);
    window.pControl->setCurrentWidget(window.tabTimer);
    window.show();
    window.tabTimer->btnStart->click();
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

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
BENCHMARK(BM_RunningClockCpuShare)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

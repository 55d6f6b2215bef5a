#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/prizes/PrizeCalculation.h"
#include "gui/structure/BlindStructure.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void fillStructure(SetupTab &setup, int levels)
{
    setup.sgBlind->setGridRowCount(levels + 1);
    BlindStructure structure(*setup.sgBlind);
    for (int row = 1; row <= levels; ++row)
        structure.writeLevel(row, {row * 5, row * 25, row * 50, row % 4 == 0});
    for (int place = 1; place <= SetupTab::places; ++place)
        setup.percentEdit(place)->setValue(5);
}

} // namespace

// "Sa&ve Tournament" of a named tournament: read the controls, write and replace the file.
static void BM_SaveTournament(benchmark::State &state)
{
    TestEnvironment env;
    ProgramWindows windows(env.services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    fillStructure(*window.tabSetup, static_cast<int>(state.range(0)));
    window.workspace().tournament.tournamentName = QStringLiteral("Bench");
    for (auto _ : state)
        window.tabSetup->btnSaveTournament->click();
}
BENCHMARK(BM_SaveTournament)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// "&LoadTournament" of a saved file: read, parse and fill the controls and the level grid.
static void BM_LoadTournament(benchmark::State &state)
{
    TestEnvironment env;
    ProgramWindows windows(env.services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    fillStructure(*window.tabSetup, static_cast<int>(state.range(0)));
    window.workspace().tournament.tournamentName = QStringLiteral("Bench");
    window.tabSetup->btnSaveTournament->click();
    const QString file = window.workspace().dataDirectory + QStringLiteral("Bench.r5t");
    for (auto _ : state) {
        env.prompter.answerFile(file);
        window.tabSetup->btnLoadTournament->click();
    }
}
BENCHMARK(BM_LoadTournament)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// "&Calculate Price Structure" with twenty places.
static void BM_CalculatePriceStructure(benchmark::State &state)
{
    TestEnvironment env;
    ProgramWindows windows(env.services);
    SetupTab &setup = *windows.frmMainr5VedevEdudu->tabSetup;
    fillStructure(setup, 1);
    setup.eBuyIn->setValue(10);
    setup.ePlayer->setValue(9);
    setup.ePrice->setValue(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(windows.prizeCalculation->CalculatePriceStructure());
}
BENCHMARK(BM_CalculatePriceStructure)->Unit(benchmark::kMicrosecond);

// "&LoadTournament" of a file of a million short levels, just under the largest file that is read at all;
// it is refused at level 1001.
static void BM_LoadHugeTournament(benchmark::State &state)
{
    TestEnvironment env;
    ProgramWindows windows(env.services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    const QString file = window.workspace().dataDirectory + QStringLiteral("Huge.r5t");
    QFile huge(file);
    if (!huge.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the file");
        return;
    }
    huge.write("[Tournament]\r\nname=Huge\r\n[Level]\r\n");
    for (qint64 level = 1; level <= state.range(0); ++level)
        huge.write("Level" + QByteArray::number(level) + "=1\xA5\r\n");
    huge.close();
    for (auto _ : state) {
        env.prompter.answerFile(file);
        window.tabSetup->btnLoadTournament->click();
    }
}
BENCHMARK(BM_LoadHugeTournament)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(10);

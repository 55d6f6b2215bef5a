#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/players/EntrantGrid.h"
#include "gui/players/ufrmAddPlayer.h"
#include "gui/players/ufrmBuyInPlayer.h"
#include "storage/Query.h"
#include "storage/Transaction.h"
#include "support/TestEnvironment.h"

#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int registeredPlayers = 10000;

RegisteredPlayer benchPlayer(int number)
{
    const QString name = QStringLiteral("Player%1").arg(number, 5, 10, QLatin1Char('0'));
    return RegisteredPlayer{QString::number(number), name, QStringLiteral("First") + name,
                            QStringLiteral("Last") + name, name + QStringLiteral("@example.org")};
}

// The program with a register of 10,000 players and a tournament of one level.
struct LargeRegister
{
    LargeRegister()
    {
        Transaction transaction(window.database());
        for (int number = 1; number <= registeredPlayers; ++number) {
            const RegisteredPlayer player = benchPlayer(number);
            Query(transaction, QStringLiteral("insert into player (player_nickname, player_firstname,"
                                              " player_lastname, player_email) values (?, ?, ?, ?)"))
                .addText(player.nickname)
                .addText(player.firstName)
                .addText(player.lastName)
                .addText(player.email)
                .execute();
        }
        transaction.commit();
        SetupTab &setup = *window.tabSetup;
        setup.sgBlind->setCell(0, 1, QStringLiteral("1"));
        setup.eBuyIn->setValue(10);
        setup.percentEdit(1)->setValue(100);
    }

    TestEnvironment env;
    ProgramWindows windows{env.services};
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
};

// "A&dd / Edit Player" up to the filled grid: the select and the grid of 10,000 rows.
void PlayersOpenRegisterDialog(benchmark::State &state)
{
    LargeRegister program;
    TfrmAddPlayer &dialog = *program.windows.frmAddPlayer;
    for (auto _ : state) {
        program.window.tabSetup->btnAddPlayer->click();
        state.PauseTiming();
        if (dialog.sgPlayer->gridRowCount() != registeredPlayers + 1)
            state.SkipWithError("the grid does not list every player");
        dialog.close();
        state.ResumeTiming();
    }
}
BENCHMARK(PlayersOpenRegisterDialog)->Unit(benchmark::kMillisecond);

// "&BuyIn Player" up to the filled check list of 10,000 players, 10,000 of them entrants already.
void PlayersOpenBuyInDialog(benchmark::State &state)
{
    LargeRegister program;
    TfrmBuyInPlayer &dialog = *program.windows.frmBuyInPlayer;
    QList<TPlayer> &entrants = program.window.workspace().entrants;
    for (auto _ : state) {
        state.PauseTiming();
        entrants.clear();
        for (int number = 1; number <= registeredPlayers; ++number)
            entrants << TPlayer{QString(), benchPlayer(number).nickname, {}, {}, {}, 0, 0, {}};
        program.env.prompter.clear();
        state.ResumeTiming();
        program.window.tabSetup->btnBuyInPlayer->click();
        state.PauseTiming();
        if (dialog.lbPlayers->count() != registeredPlayers
            || dialog.lbPlayers->item(registeredPlayers - 1)->checkState() != Qt::Checked)
            state.SkipWithError("the list does not hold every player checked");
        // Closing without a check mark keeps the cost of the buy-in itself out of this case.
        for (int index = 0; index < dialog.lbPlayers->count(); ++index)
            dialog.lbPlayers->item(index)->setCheckState(Qt::Unchecked);
        dialog.close();
        state.ResumeTiming();
    }
}
BENCHMARK(PlayersOpenBuyInDialog)->Unit(benchmark::kMillisecond);

// Closing the buy-in dialog with all 10,000 players checked: the entrants, their data fetched in
// batches of nicknames, the entrant grid and the prize calculation.
void PlayersBuyInEveryPlayer(benchmark::State &state)
{
    LargeRegister program;
    TfrmBuyInPlayer &dialog = *program.windows.frmBuyInPlayer;
    for (auto _ : state) {
        state.PauseTiming();
        program.window.workspace().entrants.clear();
        program.env.prompter.clear();
        program.window.tabSetup->btnBuyInPlayer->click();
        for (int index = 0; index < dialog.lbPlayers->count(); ++index)
            dialog.lbPlayers->item(index)->setCheckState(Qt::Checked);
        state.ResumeTiming();
        dialog.close();
        state.PauseTiming();
        if (program.window.tabSetup->sgPlayerIn->gridRowCount() != registeredPlayers + 1
            || program.window.workspace().entrants.last().playerId.isEmpty())
            state.SkipWithError("not every player was bought in");
        state.ResumeTiming();
    }
}
BENCHMARK(PlayersBuyInEveryPlayer)->Unit(benchmark::kMillisecond);

// The entrant grid alone: Reset Places with 10,000 entrants.
void PlayersRefreshEntrantGrid(benchmark::State &state)
{
    StringGrid grid(QStringLiteral("sgPlayerIn"), QStringLiteral("Entrants"), 4);
    QList<TPlayer> entrants;
    for (int number = 1; number <= registeredPlayers; ++number)
        entrants << TPlayer{QString::number(number), benchPlayer(number).nickname, {}, {}, {}, 0, 10, {}};
    for (auto _ : state)
        RefreshEntrantGrid(grid, entrants);
}
BENCHMARK(PlayersRefreshEntrantGrid)->Unit(benchmark::kMillisecond);

} // namespace

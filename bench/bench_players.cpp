#include "app/Application.h"
#include "core/Tournament.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "gui/MainWindow.h"
#include "gui/models/EntrantsModel.h"
#include "gui/widgets/GridView.h"
#include "storage/PlayerRegister.h"
#include "storage/Query.h"
#include "storage/Transaction.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedPrompter.h"
#include "support/TestEnvironment.h"

#include <QDialog>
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

// 10,000 entrants of the register; with `ids` false known by their nicknames alone.
QList<Entrant> benchEntrants(bool ids, qint32 place)
{
    QList<Entrant> entrants;
    for (int number = 1; number <= registeredPlayers; ++number) {
        Entrant entrant;
        if (ids)
            entrant.playerId = number;
        entrant.nickname = benchPlayer(number).nickname;
        entrant.place = place;
        entrant.spent = 10;
        entrants << entrant;
    }
    return entrants;
}

// The program with a register of 10,000 players and a tournament of one level.
struct LargeRegister
{
    LargeRegister()
    {
        app.finishStart();
        Transaction transaction(app.database());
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
        Tournament &tournament = app.tournament();
        tournament.structure().appendLevel(Level{0, 25, 50, false});
        tournament.settings().setBuyIn(10);
        tournament.settings().setPercentage(1, 100);
    }

    // The Setup tab's button of that name: the buy-in dialog has one of the same name.
    void clickSetupButton(const QString &name)
    {
        app.mainWindow().findChild<QWidget *>(QStringLiteral("tabSetup"))->findChild<QPushButton *>(name)->click();
    }

    template <typename Widget>
    Widget *find(const QString &name)
    {
        return app.mainWindow().findChild<Widget *>(name);
    }

    TestEnvironment env;
    Application app{env.services};
};

// "A&dd / Edit Player" up to the filled grid: the select and the grid of 10,000 rows.
void PlayersOpenRegisterDialog(benchmark::State &state)
{
    LargeRegister program;
    for (auto _ : state) {
        program.clickSetupButton(QStringLiteral("btnAddPlayer"));
        state.PauseTiming();
        auto *dialog = program.find<QDialog>(QStringLiteral("frmAddPlayer"));
        if (dialog->findChild<GridView *>(QStringLiteral("sgPlayer"))->model()->rowCount() != registeredPlayers)
            state.SkipWithError("the grid does not list every player");
        dialog->close();
        state.ResumeTiming();
    }
}
BENCHMARK(PlayersOpenRegisterDialog)->Unit(benchmark::kMillisecond);

// "&BuyIn Player" up to the filled check list of 10,000 players, 10,000 of them entrants already.
void PlayersOpenBuyInDialog(benchmark::State &state)
{
    LargeRegister program;
    const QList<Entrant> entrants = benchEntrants(false, 0);
    for (auto _ : state) {
        state.PauseTiming();
        program.app.tournament().entrants().setEntrants(entrants);
        program.env.prompter.clear();
        state.ResumeTiming();
        program.clickSetupButton(QStringLiteral("btnBuyInPlayer"));
        state.PauseTiming();
        auto *dialog = program.find<QDialog>(QStringLiteral("frmBuyInPlayer"));
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lbPlayers"));
        if (list->count() != registeredPlayers || list->item(registeredPlayers - 1)->checkState() != Qt::Checked)
            state.SkipWithError("the list does not hold every player checked");
        // Closing without a check mark keeps the cost of the buy-in itself out of this case.
        for (int index = 0; index < list->count(); ++index)
            list->item(index)->setCheckState(Qt::Unchecked);
        dialog->close();
        state.ResumeTiming();
    }
}
BENCHMARK(PlayersOpenBuyInDialog)->Unit(benchmark::kMillisecond);

// Closing the buy-in dialog with all 10,000 players checked: the entrants, their data fetched in
// batches of nicknames, the entrant grid and the prize calculation.
void PlayersBuyInEveryPlayer(benchmark::State &state)
{
    LargeRegister program;
    EntrantList &entrants = program.app.tournament().entrants();
    for (auto _ : state) {
        state.PauseTiming();
        entrants.clear();
        program.env.prompter.clear();
        program.clickSetupButton(QStringLiteral("btnBuyInPlayer"));
        auto *dialog = program.find<QDialog>(QStringLiteral("frmBuyInPlayer"));
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lbPlayers"));
        for (int index = 0; index < list->count(); ++index)
            list->item(index)->setCheckState(Qt::Checked);
        state.ResumeTiming();
        dialog->close();
        state.PauseTiming();
        if (program.find<GridView>(QStringLiteral("sgPlayerIn"))->model()->rowCount() != registeredPlayers
            || !entrants.entrants().last().playerId)
            state.SkipWithError("not every player was bought in");
        state.ResumeTiming();
    }
}
BENCHMARK(PlayersBuyInEveryPlayer)->Unit(benchmark::kMillisecond);

// The entrant grid alone, over a tournament without a database or a window.
struct EntrantGridAlone
{
    EntrantGridAlone() { grid.setGridModel(&model, {50, 150, 80, 80}); }

    ManualTimeSource time;
    RecordingSoundPlayer sound;
    Tournament tournament{time, sound, QStringLiteral("nl.wav")};
    EntrantsModel model{tournament.entrants(), tournament.settings()};
    GridView grid{QStringLiteral("sgPlayerIn"), QStringLiteral("Entrants")};
};

// Reset Places with 10,000 entrants out: each entrant changes, and its row with it.
void PlayersResetPlaces(benchmark::State &state)
{
    EntrantGridAlone table;
    const QList<Entrant> placed = benchEntrants(true, 5);
    for (auto _ : state) {
        state.PauseTiming();
        table.tournament.entrants().setEntrants(placed);
        state.ResumeTiming();
        table.tournament.entrants().resetPlaces();
    }
}
BENCHMARK(PlayersResetPlaces)->Unit(benchmark::kMillisecond);

// A new list of 10,000 entrants, as after a buy-in: the grid shows all rows anew.
void PlayersShowNewEntrants(benchmark::State &state)
{
    EntrantGridAlone table;
    const QList<Entrant> entrants = benchEntrants(true, 0);
    for (auto _ : state) {
        table.tournament.entrants().clear();
        table.tournament.entrants().setEntrants(entrants);
    }
}
BENCHMARK(PlayersShowNewEntrants)->Unit(benchmark::kMillisecond);

// One write of the running tournament's file late in an evening of 150 entries: every elimination, late entry
// and re-entry kept for Undo. The journal is written on the clock's thread after each action.
void PlayersJournalWithUndo(benchmark::State &state)
{
    EntrantGridAlone table;
    Tournament &tournament = table.tournament;
    tournament.structure().setLevels({{0, 25, 50, false}});
    tournament.settings().setLevelMinutes(20);
    tournament.settings().setBuyIn(20);
    tournament.settings().setBounty(5);
    tournament.settings().setLateLevels(1);
    QList<Entrant> first;
    for (int index = 0; index < 100; ++index)
        first.append({index + 1, QStringLiteral("Player %1").arg(index + 1), {}, {}, {}, 0, 20, 0, 0, {}});
    tournament.settings().setPlayers(static_cast<qint32>(first.size()));
    tournament.entrants().setEntrants(first);
    tournament.clock().start();
    EntrantActions &actions = tournament.entrantActions();
    for (int late = 0; late < 50; ++late) {
        Entrant entrant;
        entrant.playerId = 1000 + late;
        entrant.nickname = QStringLiteral("Late %1").arg(late);
        actions.enterLate({entrant});
    }
    Answers yes;
    for (int index = 0; index < 140; ++index) {
        const QString question =
            QStringLiteral("Eliminate %1 from Tournament?").arg(tournament.entrants().at(index).nickname);
        yes.addYes(question);
        actions.eliminate(index, yes);
        actions.creditKnockout(index, actions.knockoutCandidates().constFirst());
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray json = JournalFormat::toJson(TournamentJournal::capture(tournament, table.time));
        bytes = json.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["undoSteps"] = static_cast<double>(tournament.entrantHistory().steps().size());
    state.counters["journalKiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(PlayersJournalWithUndo)->Unit(benchmark::kMillisecond);

} // namespace

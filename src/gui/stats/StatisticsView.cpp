/*
 * Fills the Results tab's three grids from the database. The player grid is read again each time
 * the tab is shown. Selecting a player row lists that player's tournaments, and selecting a
 * tournament row lists that tournament's results. Each load runs one query, passes it to
 * RefillGrid with a lambda that turns one record into the row's cell texts, and then refreshes the
 * tab's database-state line. Column 0 of the player and tournament grids holds the id that the
 * next level's selection reads back.
 */
#include "gui/stats/StatisticsView.h"

#include "gui/ResultsTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/prizes/AmountFormat.h"
#include "gui/stats/GridRefill.h"
#include "storage/Database.h"
#include "storage/Query.h"

#include <QDir>

namespace {

// Reads the column as a real and passes it to FormatAmount unchanged; unlike winnings, whatever
// text FormatAmount gives for zero is shown.
QString amount(const Query &record, const QString &column)
{
    return FormatAmount(record.real(column));
}

// Winnings read "0", not an empty cell, when nothing was won.
QString winnings(const Query &record)
{
    const double won = record.real(QStringLiteral("won"));
    // Only a positive amount is formatted, so a negative amount also reads "0".
    return won > 0 ? FormatAmount(won) : QStringLiteral("0");
}

} // namespace

// Borrows the main window's Results tab grids and wires the tab-shown signal and the two grids'
// row selections.
StatisticsView::StatisticsView(TfrmMainr5VedevEdudu &mainWindow)
    : m_mainWindow(mainWindow)
{
    ResultsTab &tab = *mainWindow.tabResult;
    connect(&mainWindow, &TfrmMainr5VedevEdudu::resultsTabShown, this, &StatisticsView::tabResultShow);
    connect(tab.sgResultP, &StringGrid::rowSelected, this, &StatisticsView::sgResultPClick);
    connect(tab.sgResultT, &StringGrid::rowSelected, this, &StatisticsView::sgResultTClick);
    // Run once here so that the state line is right before the tab is first shown.
    showDatabaseState();
}

void StatisticsView::showDatabaseState()
{
    // DatabaseStateText gives empty text while the database is open, which clears any earlier
    // failure line.
    m_mainWindow.tabResult->setDatabaseState(DatabaseStateText(m_mainWindow.database()));
}

void StatisticsView::tabResultShow()
{
    LoadPlayerStatistics();
}

void StatisticsView::sgResultPClick()
{
    ResultsTab &tab = *m_mainWindow.tabResult;
    const int row = tab.sgResultP->selectedRow();
    // Only rows from 1 on are loaded; the header row and non-positive rows do nothing.
    if (row <= 0)
        return;
    // Column 0 holds player_id, the first cell that LoadPlayerStatistics writes.
    const QString playerId = tab.sgResultP->cell(0, row);
    if (!playerId.isEmpty())
        LoadPlayerTournaments(playerId);
    // The results grid still belongs to the earlier tournament selection, so it is emptied even
    // when the id cell is empty.
    tab.sgResultTD->clearRows();
}

void StatisticsView::sgResultTClick()
{
    StringGrid &grid = *m_mainWindow.tabResult->sgResultT;
    const int row = grid.selectedRow();
    // Column 0 holds tournament_id, the first cell that LoadPlayerTournaments writes.
    if (row > 0 && !grid.cell(0, row).isEmpty())
        LoadTournamentDetails(grid.cell(0, row));
}

void StatisticsView::LoadPlayerStatistics()
{
    Query query(m_mainWindow.database(), PlayerStatisticsStatement());
    StringGrid &grid = *m_mainWindow.tabResult->sgResultP;
    // Seven cells per player in this order: id, nickname, tournaments played, spent, won, net and
    // in-the-money share.
    RefillGrid(grid, m_mainWindow.services().prompter, query, [&](const Query &record) {
        return QStringList{record.text(QStringLiteral("player_id")),
                           record.text(QStringLiteral("player_nickname")),
                           record.text(QStringLiteral("Played")),
                           amount(record, QStringLiteral("spent")),
                           amount(record, QStringLiteral("won")),
                           amount(record, QStringLiteral("netto")),
                           InTheMoneyText(record.real(QStringLiteral("itm")))};
    });
    // Refreshed after every load, so a failed open shows on the tab.
    showDatabaseState();
}

void StatisticsView::LoadPlayerTournaments(const QString &playerId)
{
    // One row per result of the player joined to its tournament. In SQL, distinct applies to the
    // whole select list, not only to the parenthesised id. netto is won minus spent for each row;
    // for example, won 50 and spent 20 gives 30.
    Query query(m_mainWindow.database(),
                QStringLiteral("select distinct(tournament.tournament_id),  tournament.tournament_name,"
                               "tournament.tournament_Start,tournament.tournament_players, result.result_finish,"
                               "(result.result_won) as won,  (result.result_spent) as spent, "
                               "(result.result_won) - (result.result_spent) as netto from result, tournament "
                               "where result.player_id = ? and result.tournament_id  = tournament.tournament_id"));
    // Binds the player id to the statement's single placeholder.
    query.addText(playerId);
    StringGrid &grid = *m_mainWindow.tabResult->sgResultT;
    // Eight cells per tournament. Column 0 is the tournament_id that sgResultTClick reads back.
    RefillGrid(grid, m_mainWindow.services().prompter, query, [&](const Query &record) {
        return QStringList{record.text(QStringLiteral("tournament_id")),
                           record.text(QStringLiteral("tournament_name")),
                           record.text(QStringLiteral("tournament_Start")),
                           record.text(QStringLiteral("tournament_players")),
                           record.text(QStringLiteral("result_finish")),
                           amount(record, QStringLiteral("spent")),
                           winnings(record),
                           amount(record, QStringLiteral("netto"))};
    });
    showDatabaseState();
}

void StatisticsView::LoadTournamentDetails(const QString &tournamentId)
{
    // Groups the tournament's results by finish, nickname and player id, so several result rows of
    // one player at one finish are summed. For example, two rows that each spent 10 and won 0 give
    // spent 20 and netto -20.
    Query query(m_mainWindow.database(),
                QStringLiteral("select player_nickname,player_id, result_finish, sum(result_won) as won, "
                               "sum(result_spent) as spent, sum(result_won) - sum (result_spent) as netto "
                               "from result inner join  player on (result.player_id = player.player_id) "
                               "where result.tournament_id = ? group by result_finish, player_NICKNAME, player_id"));
    query.addText(tournamentId);
    StringGrid &grid = *m_mainWindow.tabResult->sgResultTD;
    // Five cells per result row, with no id column, because nothing below this grid reads a
    // selection.
    RefillGrid(grid, m_mainWindow.services().prompter, query, [&](const Query &record) {
        return QStringList{record.text(QStringLiteral("player_nickname")),
                           record.text(QStringLiteral("result_finish")),
                           amount(record, QStringLiteral("spent")),
                           winnings(record),
                           amount(record, QStringLiteral("netto"))};
    });
    showDatabaseState();
}

QString DatabaseStateText(const Database &database)
{
    // Empty text while the database is connected, or when no failure text was recorded.
    if (database.isConnected() || database.lastFailure().isEmpty())
        return QString();
    // The engine's message comes as lines, each after the first starting with "-".
    QStringList reason;
    // Empty lines are dropped, and a leading "-" with the spaces after it is cut. For example,
    // "cannot open\n - file is locked" becomes "cannot open: file is locked".
    for (const QString &line : database.lastFailure().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString part = line.trimmed();
        reason << (part.startsWith(QLatin1Char('-')) ? part.mid(1).trimmed() : part);
    }
    // The path is shown with the platform's own separators.
    return QStringLiteral("The database \"%1\" cannot be opened: %2")
        .arg(QDir::toNativeSeparators(database.fileName()), reason.join(QStringLiteral(": ")));
}

QString InTheMoneyText(double share)
{
    const QString percent = FormatAmount(share);
    // An empty formatted amount becomes "0%", so the cell never shows a bare "%".
    return percent.isEmpty() ? QStringLiteral("0%") : percent + QLatin1Char('%');
}

// nullif turns a zero tournament count into null, so itm is null rather than a division by zero.
// in_money counts the distinct tournaments in which any of the player's results has result_won
// above 0.
QString PlayerStatisticsStatement()
{
    // One statement for all players: with 2,000 players a further statement per player for the
    // in-the-money share took close to a second. Summing per player before the join is cheaper
    // than grouping the joined rows by nickname; the order is that of such a grouping.
    return QStringLiteral("select player.player_id, player.player_nickname, totals.played, totals.won, "
                          "totals.spent, totals.netto, totals.in_money * 100 / nullif(totals.played, 0) as itm "
                          "from (select player_id, count(distinct tournament_id) as played, "
                          "sum(result_won) as won, sum(result_spent) as spent, "
                          "sum(result_won) - sum(result_spent) as netto, "
                          "count(distinct case when result_won > 0 then tournament_id end) as in_money "
                          "from result group by player_id) totals "
                          "inner join player on player.player_id = totals.player_id "
                          "order by player.player_nickname, player.player_id");
}

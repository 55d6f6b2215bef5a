/*
 * Shows three linked grids read from the statistics in the database: the players, the chosen
 * player's tournaments, and the chosen tournament's results. Choosing a row in one grid fills the
 * next one through refill. refill reads via DatabaseSteps, updates the line on the database's
 * state and clears the filled grid's chosen row. refresh remembers the chosen ids, reloads, and
 * chooses those ids again, so the same chain refills the lower grids. A second label, set by
 * showResultsWritten, tells which results were written last.
 */
#include "gui/ResultsTab.h"

#include "gui/DatabaseSteps.h"
#include "gui/StatisticsCells.h"
#include "gui/widgets/GridView.h"
#include "storage/DatabaseTables.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

ResultsTab::ResultsTab(DatabaseSteps &steps, QWidget *parent)
    : GradientPanel(QStringLiteral("tabResult"), parent)
    , m_steps(steps)
{
    // Dark red plain text, hidden until showDatabaseState finds something to say.
    m_databaseState = new QLabel(this);
    m_databaseState->setObjectName(QStringLiteral("lDatabaseState"));
    m_databaseState->setTextFormat(Qt::PlainText);
    m_databaseState->setWordWrap(true);
    QPalette colours = m_databaseState->palette();
    colours.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_databaseState->setPalette(colours);
    m_databaseState->hide();
    m_resultsWritten = new QLabel(this);
    m_resultsWritten->setObjectName(QStringLiteral("lResultsWritten"));
    m_resultsWritten->setTextFormat(Qt::PlainText);
    m_resultsWritten->hide();

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setHandleWidth(6);
    // Each model gets its column headers and the function that turns a record into a cell; the
    // widths given to its view below are one per header: seven, eight and five.
    m_playerRows = new RecordsModel<PlayerStatistics>(
        {QStringLiteral("ID"), QStringLiteral("Player"), QStringLiteral("Played"), QStringLiteral("$-Spent"),
         QStringLiteral("$-Won"), QStringLiteral("$-Netto"), QStringLiteral("In The Money")},
        StatisticsCells::playerCell, this);
    m_tournamentRows = new RecordsModel<PlayerTournament>(
        {QStringLiteral("ID"), QStringLiteral("Tournament"), QStringLiteral("Date"), QStringLiteral("Players"),
         QStringLiteral("Finished"), QStringLiteral("$-Spent"), QStringLiteral("$-Won"), QStringLiteral("$-Netto")},
        StatisticsCells::tournamentCell, this);
    m_detailRows = new RecordsModel<TournamentResult>({QStringLiteral("Player"), QStringLiteral("Finished"),
                                                       QStringLiteral("$-Spent"), QStringLiteral("$-Won"),
                                                       QStringLiteral("$-Netto")},
                                                      StatisticsCells::resultCell, this);
    m_players = new GridView(QStringLiteral("sgResultP"), QStringLiteral("Player statistics"), splitter);
    m_players->setGridModel(m_playerRows, {20, 150, 90, 90, 90, 90, 100});
    m_tournaments = new GridView(QStringLiteral("sgResultT"), QStringLiteral("Tournaments of the player"), splitter);
    m_tournaments->setGridModel(m_tournamentRows, {20, 200, 170, 70, 70, 90, 90, 90});
    m_details = new GridView(QStringLiteral("sgResultTD"), QStringLiteral("Tournament details"), splitter);
    m_details->setGridModel(m_detailRows, {150, 90, 90, 90, 90});
    splitter->addWidget(m_players);
    splitter->addWidget(m_tournaments);
    splitter->addWidget(m_details);
    // Starting heights of the three grids; only the tournaments grid, index 1, grows when the
    // splitter gains room.
    splitter->setSizes({220, 300, 180});
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *refreshButton = new QPushButton(QStringLiteral("Refresh (F5)"), this);
    refreshButton->setObjectName(QStringLiteral("btnRefresh"));
    refreshButton->setToolTip(QStringLiteral("Read the results again, with those other stations wrote"));
    auto *top = new QHBoxLayout;
    auto *lines = new QVBoxLayout;
    lines->addWidget(m_databaseState);
    lines->addWidget(m_resultsWritten);
    top->addLayout(lines, 1);
    top->addWidget(refreshButton, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(top);
    layout->addWidget(splitter);
    // Active only while the tab is shown.
    auto *refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this, &ResultsTab::refresh);
    connect(refreshButton, &QPushButton::clicked, this, &ResultsTab::refresh);

    // Choosing a player fills the tournaments grid; choosing a tournament fills the details grid.
    connect(m_players, &GridView::rowChosen, this, &ResultsTab::playerChosen);
    connect(m_tournaments, &GridView::rowChosen, this, &ResultsTab::tournamentChosen);
    // Shows at once whatever DatabaseSteps already reports about the database.
    showDatabaseState();
}

// Restoring a minimised window is no new showing of the tab.
void ResultsTab::showEvent(QShowEvent *event)
{
    GradientPanel::showEvent(event);
    if (!event->spontaneous())
        loadPlayerStatistics();
}

void ResultsTab::loadPlayerStatistics()
{
    refill<PlayerStatistics>(*m_playerRows, *m_players, [](Statistics &statistics, QList<PlayerStatistics> &rows) {
        statistics.readPlayerStatistics(rows);
    });
}

void ResultsTab::refresh()
{
    // The ids are taken before reloading, because the reload replaces the records and clears the
    // chosen rows.
    const PlayerStatistics *player = m_playerRows->record(m_players->selectedRow());
    const PlayerTournament *tournament = m_tournamentRows->record(m_tournaments->selectedRow());
    const std::optional<qint32> playerId = player ? std::optional(player->playerId) : std::nullopt;
    const std::optional<qint32> tournamentId = tournament ? std::optional(tournament->tournamentId) : std::nullopt;
    loadPlayerStatistics();
    // Choosing the player again emits rowChosen, so playerChosen reloads that player's tournaments
    // before the tournament is looked for among them; if the player is gone, both lower grids are
    // emptied.
    if (!chooseAgain(*m_players, *m_playerRows, &PlayerStatistics::playerId, playerId)) {
        m_tournamentRows->setRecords({});
        m_detailRows->setRecords({});
        return;
    }
    // Choosing the tournament again likewise reloads its details; if it is gone, the details are
    // emptied.
    if (!chooseAgain(*m_tournaments, *m_tournamentRows, &PlayerTournament::tournamentId, tournamentId))
        m_detailRows->setRecords({});
}

template <typename Record, typename Id>
bool ResultsTab::chooseAgain(GridView &view, const RecordsModel<Record> &model, Id Record::*idField,
                             std::optional<Id> id)
{
    // No remembered id means nothing was chosen, so nothing is chosen again.
    if (!id)
        return false;
    const QList<Record> &records = model.records();
    // A linear search through the member pointer; the first row holding the id is the one chosen.
    for (int row = 0; row < records.size(); ++row) {
        if (records[row].*idField == *id) {
            // Selecting is choosing: the view tells the row chosen.
            view.selectRow(row);
            return true;
        }
    }
    return false;
}

void ResultsTab::playerChosen(int row)
{
    // A row without a record leaves the tournaments grid as it is.
    if (const PlayerStatistics *player = m_playerRows->record(row)) {
        const qint32 playerId = player->playerId;
        refill<PlayerTournament>(*m_tournamentRows, *m_tournaments,
                                 [playerId](Statistics &statistics, QList<PlayerTournament> &rows) {
                                     statistics.readPlayerTournaments(playerId, rows);
                                 });
    }
    // The details are always emptied, because they belonged to a tournament of the player chosen
    // before.
    m_detailRows->setRecords({});
}

void ResultsTab::tournamentChosen(int row)
{
    const PlayerTournament *tournament = m_tournamentRows->record(row);
    // A row without a record changes nothing.
    if (!tournament)
        return;
    const qint32 tournamentId = tournament->tournamentId;
    refill<TournamentResult>(*m_detailRows, *m_details,
                             [tournamentId](Statistics &statistics, QList<TournamentResult> &rows) {
                                 statistics.readTournamentDetails(tournamentId, rows);
                             });
}

template <typename Record>
void ResultsTab::refill(RecordsModel<Record> &model, GridView &view, Reader<Record> read)
{
    // The reader is moved into the database step; the tab is the parent of whatever DatabaseSteps
    // shows while it reads.
    const DatabaseAnswer<QList<Record>> answer = m_steps.ask<QList<Record>>(
        this, [read = std::move(read)](DatabaseTables &tables, QList<Record> &rows) { read(tables.statistics, rows); });
    // Updated after every read, whatever its outcome.
    showDatabaseState();
    if (answer.givenUp)
        return;
    // The failure flag makes the model put its spare row after the rows read so far.
    model.setRecords(answer.value, answer.failure.has_value());
    // Filling is no choice: afterwards no row is chosen, so the next click on any row counts.
    view.clearSelectedRow();
    // Reported only after the grid shows what could be read.
    if (answer.failure)
        m_steps.report(DatabaseErrorReport::ClassAndMessage, *answer.failure);
}

void ResultsTab::showDatabaseState()
{
    const QString state = m_steps.stateText();
    m_databaseState->setText(state);
    // The line takes up room only when there is text to show.
    m_databaseState->setVisible(!state.isEmpty());
}

void ResultsTab::showResultsWritten(const QString &tournamentName, int results)
{
    // For example, 3 results give "Results of <name> written: 3 players", and 1 gives "... 1
    // player".
    m_resultsWritten->setText(QStringLiteral("Results of %1 written: %2 %3")
                                  .arg(tournamentName)
                                  .arg(results)
                                  .arg(results == 1 ? QStringLiteral("player") : QStringLiteral("players")));
    m_resultsWritten->show();
}

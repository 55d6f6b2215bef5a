#include "gui/ResultsTab.h"

#include "gui/models/RowsModel.h"
#include "gui/widgets/GridView.h"
#include "storage/DatabaseErrorReports.h"
#include "storage/DatabaseStartup.h"
#include "storage/Statistics.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

ResultsTab::ResultsTab(Statistics &statistics, const Database &database, Prompter &prompter, QWidget *parent)
    : GradientPanel(QStringLiteral("tabResult"), parent)
    , m_statistics(statistics)
    , m_database(database)
    , m_prompter(prompter)
{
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
    m_playerRows = new RowsModel({QStringLiteral("ID"), QStringLiteral("Player"), QStringLiteral("Played"),
                                  QStringLiteral("$-Spent"), QStringLiteral("$-Won"), QStringLiteral("$-Netto"),
                                  QStringLiteral("In The Money")},
                                 this);
    m_tournamentRows = new RowsModel({QStringLiteral("ID"), QStringLiteral("Tournament"), QStringLiteral("Date"),
                                      QStringLiteral("Players"), QStringLiteral("Finished"), QStringLiteral("$-Spent"),
                                      QStringLiteral("$-Won"), QStringLiteral("$-Netto")},
                                     this);
    m_detailRows = new RowsModel({QStringLiteral("Player"), QStringLiteral("Finished"), QStringLiteral("$-Spent"),
                                  QStringLiteral("$-Won"), QStringLiteral("$-Netto")},
                                 this);
    m_players = new GridView(QStringLiteral("sgResultP"), QStringLiteral("Player statistics"), splitter);
    m_players->setGridModel(m_playerRows, {20, 150, 90, 90, 90, 90, 100});
    m_tournaments = new GridView(QStringLiteral("sgResultT"), QStringLiteral("Tournaments of the player"), splitter);
    m_tournaments->setGridModel(m_tournamentRows, {20, 200, 170, 70, 70, 90, 90, 90});
    m_details = new GridView(QStringLiteral("sgResultTD"), QStringLiteral("Tournament details"), splitter);
    m_details->setGridModel(m_detailRows, {150, 90, 90, 90, 90});
    splitter->addWidget(m_players);
    splitter->addWidget(m_tournaments);
    splitter->addWidget(m_details);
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

    connect(m_players, &GridView::rowChosen, this, &ResultsTab::playerChosen);
    connect(m_tournaments, &GridView::rowChosen, this, &ResultsTab::tournamentChosen);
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
    refill(*m_playerRows, *m_players, [this](QList<QStringList> &rows) { m_statistics.readPlayerStatistics(rows); });
}

void ResultsTab::refresh()
{
    const int playerRow = m_players->selectedRow();
    const int tournamentRow = m_tournaments->selectedRow();
    const QString playerId = playerRow < 0 ? QString() : m_playerRows->text(playerRow, 0);
    const QString tournamentId = tournamentRow < 0 ? QString() : m_tournamentRows->text(tournamentRow, 0);
    loadPlayerStatistics();
    if (!chooseAgain(*m_players, *m_playerRows, playerId)) {
        m_tournamentRows->setRows({});
        m_detailRows->setRows({});
        return;
    }
    if (!chooseAgain(*m_tournaments, *m_tournamentRows, tournamentId))
        m_detailRows->setRows({});
}

bool ResultsTab::chooseAgain(GridView &view, const RowsModel &model, const QString &id)
{
    if (id.isEmpty())
        return false;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.text(row, 0) == id) {
            // Selecting is choosing: the view tells the row chosen.
            view.selectRow(row);
            return true;
        }
    }
    return false;
}

void ResultsTab::playerChosen(int row)
{
    const QString playerId = m_playerRows->text(row, 0);
    if (!playerId.isEmpty()) {
        refill(*m_tournamentRows, *m_tournaments,
               [&](QList<QStringList> &rows) { m_statistics.readPlayerTournaments(playerId, rows); });
    }
    m_detailRows->setRows({});
}

void ResultsTab::tournamentChosen(int row)
{
    const QString tournamentId = m_tournamentRows->text(row, 0);
    if (tournamentId.isEmpty())
        return;
    refill(*m_detailRows, *m_details,
           [&](QList<QStringList> &rows) { m_statistics.readTournamentDetails(tournamentId, rows); });
}

template <typename Reader>
void ResultsTab::refill(RowsModel &model, GridView &view, const Reader &read)
{
    QList<QStringList> rows;
    const bool complete = runDatabaseOperation(m_prompter, DatabaseErrorReport::ClassAndMessage, [&] { read(rows); });
    model.setRows(rows, !complete);
    // Filling is no choice: afterwards no row is chosen, so the next click on any row counts.
    view.clearSelectedRow();
    showDatabaseState();
}

void ResultsTab::showDatabaseState()
{
    const QString state = databaseStateText(m_database);
    m_databaseState->setText(state);
    m_databaseState->setVisible(!state.isEmpty());
}

void ResultsTab::showResultsWritten(const QString &tournamentName, int results)
{
    m_resultsWritten->setText(QStringLiteral("Results of %1 written: %2 %3")
                                  .arg(tournamentName)
                                  .arg(results)
                                  .arg(results == 1 ? QStringLiteral("player") : QStringLiteral("players")));
    m_resultsWritten->show();
}

#pragma once

#include "gui/widgets/GradientPanel.h"

class Database;
class GridView;
class Prompter;
class QLabel;
class RowsModel;
class Statistics;

// The Results tab: every player's statistics, read again each time the tab is shown; the chosen
// player's tournaments; the chosen tournament's results. While the database is not open, a line above
// them says why; another says which tournament's results were written last.
class ResultsTab : public GradientPanel
{
    Q_OBJECT

public:
    ResultsTab(Statistics &statistics, const Database &database, Prompter &prompter, QWidget *parent = nullptr);

    void loadPlayerStatistics();
    // Reads everything again, for what other stations wrote meanwhile; the chosen player and
    // tournament stay chosen while they are still there.
    void refresh();
    // Shows or hides the line on why the database is not open.
    void showDatabaseState();

public slots:
    // A line saying that the tournament's results went into the database, until the next ones do.
    void showResultsWritten(const QString &tournamentName, int results);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void playerChosen(int row);
    void tournamentChosen(int row);
    // Fills the model from one of the statistics' readers; a failure is reported and leaves the rows
    // read so far with a spare row after them.
    template <typename Reader>
    void refill(RowsModel &model, GridView &view, const Reader &read);
    // Chooses the row whose first column reads id, as a click would; false when there is none.
    bool chooseAgain(GridView &view, const RowsModel &model, const QString &id);

    Statistics &m_statistics;
    const Database &m_database;
    Prompter &m_prompter;
    QLabel *m_databaseState;
    QLabel *m_resultsWritten;
    GridView *m_players;
    GridView *m_tournaments;
    GridView *m_details;
    RowsModel *m_playerRows;
    RowsModel *m_tournamentRows;
    RowsModel *m_detailRows;
};

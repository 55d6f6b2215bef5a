#pragma once

#include "gui/models/RecordsModel.h"
#include "gui/widgets/GradientPanel.h"
#include "storage/StatisticsRows.h"

#include <functional>
#include <optional>

class DatabaseSteps;
class GridView;
class QLabel;
class Statistics;

// The Results tab: every player's statistics, read again each time the tab is shown; the chosen
// player's tournaments; the chosen tournament's results. While the database is not open, a line above
// them says why; another says which tournament's results were written last.
class ResultsTab : public GradientPanel
{
    Q_OBJECT

public:
    explicit ResultsTab(DatabaseSteps &steps, QWidget *parent = nullptr);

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
    template <typename Record>
    using Reader = std::function<void(Statistics &, QList<Record> &)>;

    void playerChosen(int row);
    void tournamentChosen(int row);
    // Fills the model from one of the statistics' readers; a failure is reported and leaves the rows
    // read so far with a spare row after them. A read given up leaves the grid as it was.
    template <typename Record>
    void refill(RecordsModel<Record> &model, GridView &view, Reader<Record> read);
    // Chooses the row of that id, as a click would; false when there is none.
    template <typename Record, typename Id>
    bool chooseAgain(GridView &view, const RecordsModel<Record> &model, Id Record::*idField, std::optional<Id> id);

    DatabaseSteps &m_steps;
    QLabel *m_databaseState;
    QLabel *m_resultsWritten;
    GridView *m_players;
    GridView *m_tournaments;
    GridView *m_details;
    RecordsModel<PlayerStatistics> *m_playerRows;
    RecordsModel<PlayerTournament> *m_tournamentRows;
    RecordsModel<TournamentResult> *m_detailRows;
};

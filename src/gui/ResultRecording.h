#pragma once

#include <QObject>

class DatabaseSteps;
class EntrantList;
class PrizeCalculation;
class Prompter;
class QWidget;
class ResultsDialog;
class TournamentClock;
class TournamentSettings;

// The end of a tournament: the prize calculation runs once more, the clock stops, and the result is
// recorded: whether to save it, the places still missing, each entrant's winnings, the results
// dialog whose button writes the tournament and its results. However that ends, the entrants and
// the prize money are cleared for the next tournament.
class ResultRecording : public QObject
{
    Q_OBJECT

public:
    ResultRecording(TournamentSettings &settings, EntrantList &entrants, TournamentClock &clock,
                    DatabaseSteps &database, PrizeCalculation &prizeCalculation, Prompter &prompter,
                    QWidget *dialogParent);

    // The End button.
    void endTournament();
    void recordResults();

signals:
    // The tournament and its results are in the database.
    void resultsWritten();
    // The director chose not to keep the results.
    void resultsDiscarded();

private:
    void settlePlacesAndWinnings();
    bool writeTournament();
    void resetTournament();

    TournamentSettings &m_settings;
    EntrantList &m_entrants;
    TournamentClock &m_clock;
    DatabaseSteps &m_database;
    PrizeCalculation &m_prizeCalculation;
    Prompter &m_prompter;
    QWidget *m_dialogParent;
    ResultsDialog *m_dialog = nullptr;
};

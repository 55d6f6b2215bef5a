#pragma once

#include <QObject>

class DatabaseSteps;
class EntrantList;
class PrizeCalculator;
class Prompter;
class QWidget;
class ResultsDialog;
class TournamentClock;
class TournamentSettings;

// The end of a tournament: the prize calculation runs once more, the clock stops, and the result is
// recorded: whether to save it, the places still missing, each entrant's winnings, the results
// dialog whose button checks the results and writes the tournament and its results. However that
// ends, the entrants and the prize money are cleared for the next tournament.
class ResultRecording : public QObject
{
    Q_OBJECT

public:
    ResultRecording(TournamentSettings &settings, EntrantList &entrants, TournamentClock &clock,
                    DatabaseSteps &database, PrizeCalculator &prizes, Prompter &prompter, QWidget *dialogParent);

public slots:
    // The End button. While the places' percentages add up to more than 100, play goes on.
    void endTournament();
    void recordResults();

signals:
    // The tournament and the results of that many entrants are in the database.
    void resultsWritten(const QString &tournamentName, int results);
    // The director chose not to keep the results.
    void resultsDiscarded();

private:
    void settlePlacesAndWinnings();
    qint32 askPlace(int index);
    bool writeTournament();
    void resetTournament();

    TournamentSettings &m_settings;
    EntrantList &m_entrants;
    TournamentClock &m_clock;
    DatabaseSteps &m_database;
    PrizeCalculator &m_prizes;
    Prompter &m_prompter;
    QWidget *m_dialogParent;
    ResultsDialog *m_dialog = nullptr;
};

#pragma once

#include <QObject>
#include <QString>

class Database;
class TfrmMainr5VedevEdudu;

// The Results tab: every player's statistics, read again each time the tab is shown; the
// selected player's tournaments; the selected tournament's results.
class StatisticsView : public QObject
{
    Q_OBJECT

public:
    explicit StatisticsView(TfrmMainr5VedevEdudu &mainWindow);

    void tabResultShow();
    void sgResultPClick();
    void sgResultTClick();

    void LoadPlayerStatistics();
    void LoadPlayerTournaments(const QString &playerId);
    void LoadTournamentDetails(const QString &tournamentId);

private:
    void showDatabaseState();

    TfrmMainr5VedevEdudu &m_mainWindow;
};

// The Results tab's line while the database is not open: its path and the engine's reason, on one
// line. Empty while it is open, or when no attempt to open it has failed.
QString DatabaseStateText(const Database &database);

// The one statement behind the player statistics: per player the tournaments played, the money
// spent, won and net, and the in-the-money share (column itm), ordered by nickname and id.
QString PlayerStatisticsStatement();

// A player's share of tournaments in the money (100 times the tournaments won in, divided by the
// tournaments played) as the grid shows it: "66.67%", "50%", "0%".
QString InTheMoneyText(double share);

#pragma once

#include <QWidget>

class DatabaseThread;
class Prompter;
class TournamentClock;
class LeagueTab;
class QTabWidget;
class ResultsTab;
class SetupTab;
class TablesTab;
class TimerTab;

// The main window: 1024 × 768, not resizable, with the Setup, Timer, Results, Tables and League tabs. The
// Setup tab is what it opens on; the others may come once it is on screen, their tabs standing empty until
// then.
// Closing it closes the database for good and ends the program; during a tournament it asks first.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(SetupTab *setupTab, DatabaseThread &database, const TournamentClock &clock, Prompter &prompter,
               QWidget *parent = nullptr);

    // Puts the Timer, Results, Tables and League tabs in the places kept for them; the chosen tab stays chosen.
    void addLaterTabs(TimerTab *timerTab, ResultsTab *resultsTab, TablesTab *tablesTab, LeagueTab *leagueTab);

public slots:
    // The program ends whatever runs (a signal from the system): closing asks nothing.
    void closeWithoutQuestion();

signals:
    // F11: the room's screen.
    void screenRequested();

signals:
    // The window has been drawn on screen for the first time.
    void firstPainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fillTab(int index, QWidget *page);

    DatabaseThread &m_database;
    const TournamentClock &m_clock;
    Prompter &m_prompter;
    bool m_askBeforeClosing = true;
    QTabWidget *m_tabs;
    bool m_painted = false;
};

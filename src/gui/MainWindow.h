#pragma once

#include <QWidget>

class DatabaseThread;
class ProgramSettings;
class Prompter;
class TournamentClock;
class LeagueTab;
class QTabWidget;
class ResultsTab;
class SetupTab;
class TablesTab;
class TimerTab;

// The main window, with the Setup, Timer, Results, Tables and League tabs. It opens where it was last
// closed, or at 1024 × 768 where the screen holds that and maximised where it does not; it shrinks to
// fit an 800 × 600 screen with a panel. The Setup tab is what it opens on; the others may come once it
// is on screen, their tabs standing empty until then.
// Closing it closes the database for good and ends the program; during a tournament it asks first.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize openingSize{1024, 768};
    static constexpr QSize smallestSize{780, 520};

    // Where the window opens on a screen with this available area (without panels) when it has not
    // been on screen before.
    struct Placement
    {
        QRect geometry;
        bool maximised = false;
    };
    static Placement firstPlacement(const QRect &available);

    MainWindow(SetupTab *setupTab, DatabaseThread &database, const TournamentClock &clock, Prompter &prompter,
               ProgramSettings &settings, QWidget *parent = nullptr);

    // Shows the window with the size, place and screen it had when last closed.
    void showInPlace();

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
    ProgramSettings &m_settings;
    bool m_askBeforeClosing = true;
    QTabWidget *m_tabs;
    bool m_painted = false;
};

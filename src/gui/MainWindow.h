#pragma once

#include <QWidget>

class Database;
class Prompter;
class TournamentClock;
class QTabWidget;
class ResultsTab;
class SetupTab;
class TimerTab;

// The main window: 1024 × 768, not resizable, with the Setup, Timer and Results tabs. Closing it
// closes the database for good and ends the program; during a tournament it asks first.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(SetupTab *setupTab, TimerTab *timerTab, ResultsTab *resultsTab, Database &database,
               const TournamentClock &clock, Prompter &prompter, QWidget *parent = nullptr);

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
    Database &m_database;
    const TournamentClock &m_clock;
    Prompter &m_prompter;
    bool m_askBeforeClosing = true;
    QTabWidget *m_tabs;
    bool m_painted = false;
};

#pragma once

#include <QWidget>

class Database;
class QTabWidget;
class ResultsTab;
class SetupTab;
class TimerTab;

// The main window: 1024 × 768, not resizable, with the Setup, Timer and Results tabs. Closing it
// closes the database for good and ends the program.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(SetupTab *setupTab, TimerTab *timerTab, ResultsTab *resultsTab, Database &database,
               QWidget *parent = nullptr);

signals:
    // The window has been drawn on screen for the first time.
    void firstPainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Database &m_database;
    QTabWidget *m_tabs;
    bool m_painted = false;
};

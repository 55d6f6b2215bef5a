#pragma once

#include <QObject>

class EntrantActions;
class EntrantHistory;
class Prompter;
class QAction;
class QWidget;
class TournamentClock;

// "Undo" of the entrants' last action, one QAction shared by the Setup tab's button and Ctrl+Z in the
// main window and on the tournament screen. Its caption names what it takes back ("Undo: Anna out in
// 7th"); it is enabled while the tournament runs and there is something to take back.
class EntrantUndo : public QObject
{
    Q_OBJECT

public:
    EntrantUndo(EntrantActions &actions, EntrantHistory &history, const TournamentClock &clock, Prompter &prompter,
                QObject *parent = nullptr);

    QAction *action() const { return m_action; }
    // Ctrl+Z works while `view` is shown in the active window.
    void addTo(QWidget *view) const;

private:
    void undo();
    void showHistory();

    EntrantActions &m_actions;
    const EntrantHistory &m_history;
    const TournamentClock &m_clock;
    Prompter &m_prompter;
    QAction *m_action;
};

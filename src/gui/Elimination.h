#pragma once

#include <QObject>

class EliminationDialog;
class EntrantList;
class EntrantRequests;
class QAction;
class QWidget;
class TournamentClock;

// "Eliminate…" from where the director is: the key E on the Timer tab and on the tournament screen opens
// the players still in, filtered as a name is typed; the one chosen is eliminated as from the Setup tab,
// with the usual question.
class Elimination : public QObject
{
    Q_OBJECT

public:
    Elimination(const EntrantList &entrants, const TournamentClock &clock, EntrantRequests &requests,
                QWidget *dialogParent);

    QAction *action() const { return m_action; }
    // The key works while `view` is shown in the active window.
    void addTo(QWidget *view) const;

private:
    void open();
    void eliminate(const QString &name);
    void showState();

    const EntrantList &m_entrants;
    const TournamentClock &m_clock;
    EntrantRequests &m_requests;
    QWidget *m_dialogParent;
    QAction *m_action;
    EliminationDialog *m_dialog = nullptr;
};

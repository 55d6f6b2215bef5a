#pragma once

#include "core/clock/TournamentClock.h"

#include <QList>
#include <QObject>

class QAction;
class QWidget;

// The director's commands of the clock, one QAction each, shared by the Timer tab's buttons, the main
// window's keys and the tournament screen. Each is enabled in the phases of the clock it applies to, and
// its tooltip names its key. The clock's own commands are wired here; Start and End are for whoever asks
// first.
class ClockActions : public QObject
{
    Q_OBJECT

public:
    enum class Id { Start, Pause, End, RemoveMinute, AddMinute, PreviousLevel, NextLevel };
    Q_ENUM(Id)

    explicit ClockActions(TournamentClock &clock, QObject *parent = nullptr);

    QAction *action(Id id) const { return m_actions.at(static_cast<int>(id)); }
    const QList<QAction *> &actions() const { return m_actions; }
    static bool enabledIn(Id id, TournamentClock::Phase phase);

    // The keys work while `view` is shown in the active window, wherever the keyboard focus is in it.
    void addTo(QWidget *view) const;

private:
    void add(Id id, const QString &name, const QString &text, const QList<QKeySequence> &keys);
    void updateActions();

    const TournamentClock &m_clock;
    QList<QAction *> m_actions;
};

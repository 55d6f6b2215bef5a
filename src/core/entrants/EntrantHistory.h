#pragma once

#include "core/entrants/Entrant.h"
#include "core/structure/TournamentSettings.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class EntrantList;

// The entrants and the prize money as they were before one action of the director's, and what that
// action was ("Anna out in 7th").
struct EntrantStep
{
    QString action;
    QList<Entrant> entrants;
    qint32 nextPlace = 0;
    qint32 players = 0;
    qint32 prizeMoney = 0;
    qint32 prizeTotal = 0;
    std::array<QString, TournamentSettings::places> placeAmounts = TournamentSettings::notCalculated();

    friend bool operator==(const EntrantStep &, const EntrantStep &) = default;
};

// What lets the director take back the entrants' actions one by one, back to the start: before each
// action the state it changes is kept; Undo puts back the last kept state. A seat that an action made
// someone move to is kept: the seating follows the entrants by nickname.
class EntrantHistory : public QObject
{
    Q_OBJECT

public:
    // The most actions kept; a tournament of a few hundred entries needs far fewer.
    static constexpr qsizetype mostSteps = 5000;

    EntrantHistory(EntrantList &entrants, TournamentSettings &settings, QObject *parent = nullptr);

    // Keeps the state before an action, named for the Undo caption.
    void record(const QString &action);
    bool canUndo() const { return !m_steps.isEmpty(); }
    // "Undo: Anna out in 7th"; "Undo" when there is nothing to take back.
    QString undoText() const;
    // Puts back the state before the last action; nothing when there is none.
    void undo();
    // A new tournament starts with nothing to take back.
    void clear();

    const QList<EntrantStep> &steps() const { return m_steps; }
    void setSteps(const QList<EntrantStep> &steps);

signals:
    void changed();

private:
    EntrantList &m_entrants;
    TournamentSettings &m_settings;
    QList<EntrantStep> m_steps;
};

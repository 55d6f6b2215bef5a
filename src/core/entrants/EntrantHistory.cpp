/*
 * Keeps a bounded stack of undo steps. record copies the entrants, next place and money settings
 * before an action, and undo pops the last copy and writes it back. changed is emitted after each
 * change to the stack.
 */
#include "core/entrants/EntrantHistory.h"

#include "core/entrants/EntrantList.h"

EntrantHistory::EntrantHistory(EntrantList &entrants, TournamentSettings &settings, QObject *parent)
    : QObject(parent)
    , m_entrants(entrants)
    , m_settings(settings)
{
}

void EntrantHistory::record(const QString &action)
{
    EntrantStep step;
    step.action = action;
    step.entrants = m_entrants.entrants();
    step.nextPlace = m_entrants.nextPlace();
    step.players = m_settings.players();
    step.prizeMoney = m_settings.prizeMoney();
    step.prizeTotal = m_settings.prizeTotal();
    step.placeAmounts = m_settings.values().placeAmounts;
    // Past mostSteps the oldest step is dropped, so the earliest actions of a very long tournament
    // can no longer be taken back.
    if (m_steps.size() >= mostSteps)
        m_steps.removeFirst();
    m_steps.append(step);
    emit changed();
}

QString EntrantHistory::undoText() const
{
    return m_steps.isEmpty() ? QStringLiteral("Undo") : QStringLiteral("Undo: ") + m_steps.last().action;
}

void EntrantHistory::undo()
{
    if (m_steps.isEmpty())
        return;
    const EntrantStep step = m_steps.takeLast();
    // The settings change once, then the entrants: a view of both never sees the money of one and the list of
    // the other for long.
    TournamentSettings::Values values = m_settings.values();
    // Only the fields kept by record are replaced; every other setting keeps its current value.
    values.players = step.players;
    values.prizeMoney = step.prizeMoney;
    values.prizeTotal = step.prizeTotal;
    values.placeAmounts = step.placeAmounts;
    m_settings.setValues(values);
    m_entrants.setEntrants(step.entrants);
    m_entrants.setNextPlace(step.nextPlace);
    emit changed();
}

void EntrantHistory::clear()
{
    setSteps({});
}

void EntrantHistory::setSteps(const QList<EntrantStep> &steps)
{
    // Setting the same steps again emits nothing.
    if (steps == m_steps)
        return;
    m_steps = steps;
    emit changed();
}

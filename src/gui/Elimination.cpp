/*
 * Holds the E action that opens the elimination dialog with the shown names of registered entrants
 * still playing, and turns the name chosen there back into an entrant index for the entrant
 * requests. The action is enabled only while the clock runs, and is updated on every
 * runningChanged. The dialog is made on first use and then kept.
 */
#include "gui/Elimination.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "gui/EntrantRequests.h"
#include "gui/dialogs/EliminationDialog.h"

#include <QAction>
#include <QWidget>

Elimination::Elimination(const EntrantList &entrants, const TournamentClock &clock, EntrantRequests &requests,
                         QWidget *dialogParent)
    : QObject(dialogParent)
    , m_entrants(entrants)
    , m_clock(clock)
    , m_requests(requests)
    , m_dialogParent(dialogParent)
    , m_action(new QAction(QStringLiteral("Eli&minate\u2026"), this))
{
    m_action->setObjectName(QStringLiteral("actEliminatePlayer"));
    m_action->setShortcut(QKeySequence(Qt::Key_E));
    m_action->setShortcutContext(Qt::WindowShortcut);
    // Holding E down opens the dialog once.
    m_action->setAutoRepeat(false);
    m_action->setToolTip(QStringLiteral("Eliminate a player still in (E)"));
    connect(m_action, &QAction::triggered, this, &Elimination::open);
    connect(&clock, &TournamentClock::runningChanged, this, &Elimination::showState);
    showState();
}

void Elimination::addTo(QWidget *view) const
{
    view->addAction(m_action);
}

void Elimination::showState()
{
    m_action->setEnabled(m_clock.isRunning());
}

void Elimination::open()
{
    QStringList names;
    for (const Entrant &entrant : m_entrants.entrants()) {
        if (entrant.isPlaying() && entrant.isRegistered())
            names << entrant.shownName();
    }
    // Built and connected only the first time, so the chosen signal is never connected twice.
    if (!m_dialog) {
        m_dialog = new EliminationDialog(m_dialogParent);
        connect(m_dialog, &EliminationDialog::chosen, this, &Elimination::eliminate);
    }
    m_dialog->choose(names);
}

void Elimination::eliminate(const QString &name)
{
    for (int index = 0; index < m_entrants.count(); ++index) {
        const Entrant &entrant = m_entrants.at(index);
        // The first playing entrant whose shown name matches is eliminated; a name that matches no
        // one playing does nothing.
        if (entrant.isPlaying() && entrant.shownName() == name) {
            m_requests.eliminate(index);
            return;
        }
    }
}

#include "gui/EntrantUndo.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantActions.h"
#include "core/entrants/EntrantHistory.h"
#include "gui/Asking.h"

#include <QAction>
#include <QWidget>

// Keeps one Undo action in step with the entrant history and the clock: its caption and tooltip
// name what the last action was, and it is enabled only while the clock runs and the history can
// undo. Triggering it asks EntrantActions to undo and hands the outcome to Asking::show.
EntrantUndo::EntrantUndo(EntrantActions &actions, EntrantHistory &history, const TournamentClock &clock,
                         Prompter &prompter, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
    , m_history(history)
    , m_clock(clock)
    , m_prompter(prompter)
    , m_action(new QAction(this))
{
    m_action->setObjectName(QStringLiteral("actUndo"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_action->setShortcutContext(Qt::WindowShortcut);
    // Each press takes back one action, never a row of them.
    m_action->setAutoRepeat(false);
    connect(m_action, &QAction::triggered, this, &EntrantUndo::undo);
    connect(&history, &EntrantHistory::changed, this, &EntrantUndo::showHistory);
    // Checked again when the clock starts or stops, since being enabled also depends on the clock.
    connect(&clock, &TournamentClock::runningChanged, this, &EntrantUndo::showHistory);
    showHistory();
}

void EntrantUndo::addTo(QWidget *view) const
{
    view->addAction(m_action);
}

void EntrantUndo::undo()
{
    Asking::show(m_prompter, m_actions.undo());
}

void EntrantUndo::showHistory()
{
    const QString text = m_history.undoText();
    // "&Undo: Anna out in 7th": the letter U on the Setup tab.
    m_action->setText(QLatin1Char('&') + QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
    m_action->setToolTip(text + QStringLiteral(" (Ctrl+Z)"));
    m_action->setEnabled(m_clock.isRunning() && m_history.canUndo());
}

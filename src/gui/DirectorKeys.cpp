/*
 * Binds Space, +, =, - and the arrow keys on one view straight to the clock's commands, one
 * QShortcut per key, each owned by the view.
 */
#include "gui/DirectorKeys.h"

#include "core/clock/TournamentClock.h"

#include <QShortcut>
#include <QWidget>

namespace {

template <typename Action>
void bind(QWidget *view, const QList<QKeySequence> &keys, Action action)
{
    // Each key gets a shortcut of its own, so + and = both add a minute.
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, view);
        // Active only while the keyboard focus is on the view or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, view, action);
    }
}

} // namespace

void DirectorKeys::install(QWidget *view, TournamentClock &clock)
{
    // Only when the Pause button could be pressed: not before Start, not during a scheduled pause.
    bind(view, {QKeySequence(Qt::Key_Space)}, [&clock] {
        // Without this check Space could pause before Start or during a scheduled pause.
        if (clock.controls().pauseEnabled)
            clock.togglePause();
    });
    bind(view, {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}, [&clock] { clock.addMinute(); });
    bind(view, {QKeySequence(Qt::Key_Minus)}, [&clock] { clock.removeMinute(); });
    bind(view, {QKeySequence(Qt::Key_Right)}, [&clock] { clock.nextLevel(); });
    bind(view, {QKeySequence(Qt::Key_Left)}, [&clock] { clock.previousLevel(); });
}

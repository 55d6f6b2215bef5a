#include "gui/ClockActions.h"

#include <QAction>
#include <QWidget>

namespace {

using Phase = TournamentClock::Phase;

// "Pause Tournament (Space)"; a command without a key of its own names the letter of its button.
QString toolTip(const QAction *action)
{
    QString plain = action->text();
    plain.remove(QLatin1Char('&'));
    QKeySequence key = action->shortcut();
    if (key.isEmpty())
        key = QKeySequence::mnemonic(action->text());
    return key.isEmpty() ? plain
                         : plain + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

} // namespace

ClockActions::ClockActions(TournamentClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    // In the order of Id.
    add(Id::Start, QStringLiteral("actStart"), QStringLiteral("St&art Tournament"), {});
    add(Id::Pause, QStringLiteral("actPause"), QStringLiteral("&Pause Tournament"), {QKeySequence(Qt::Key_Space)});
    add(Id::End, QStringLiteral("actEnd"), QStringLiteral("&End Tournament"), {});
    add(Id::RemoveMinute, QStringLiteral("actRemoveMinute"), QStringLiteral("\u22121 min"),
        {QKeySequence(Qt::Key_Minus)});
    add(Id::AddMinute, QStringLiteral("actAddMinute"), QStringLiteral("+1 min"),
        {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    add(Id::PreviousLevel, QStringLiteral("actPreviousLevel"), QStringLiteral("Previous Level"),
        {QKeySequence(Qt::Key_Left)});
    add(Id::NextLevel, QStringLiteral("actNextLevel"), QStringLiteral("Next Level"), {QKeySequence(Qt::Key_Right)});
    // The manual pause holds the button down until it is pressed again.
    action(Id::Pause)->setCheckable(true);

    const std::pair<Id, void (TournamentClock::*)()> commands[] = {
        {Id::Pause, &TournamentClock::togglePause},   {Id::RemoveMinute, &TournamentClock::removeMinute},
        {Id::AddMinute, &TournamentClock::addMinute}, {Id::PreviousLevel, &TournamentClock::previousLevel},
        {Id::NextLevel, &TournamentClock::nextLevel},
    };
    for (const auto &[id, command] : commands)
        connect(action(id), &QAction::triggered, &clock, command);
    // A checkable action turns itself on when triggered: it shows the clock again whatever came of it.
    for (QAction *each : std::as_const(m_actions))
        connect(each, &QAction::triggered, this, &ClockActions::updateActions);
    connect(&clock, &TournamentClock::phaseChanged, this, &ClockActions::updateActions);
    updateActions();
}

void ClockActions::add(Id id, const QString &name, const QString &text, const QList<QKeySequence> &keys)
{
    Q_ASSERT(static_cast<int>(id) == m_actions.size());
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // A key held down does it once: a pause must not flicker on and off.
    action->setAutoRepeat(false);
    action->setToolTip(toolTip(action));
    m_actions << action;
}

bool ClockActions::enabledIn(Id id, Phase phase)
{
    switch (id) {
    case Id::Start:
        // Held by hand, the tournament may be started again but not ended.
        return phase == Phase::Idle || phase == Phase::ManualPause;
    case Id::Pause:
        // A break cannot be held.
        return phase == Phase::Level || phase == Phase::ManualPause || phase == Phase::AfterLastLevel;
    case Id::End:
        return phase == Phase::Level || phase == Phase::ScheduledPause || phase == Phase::AfterLastLevel;
    case Id::RemoveMinute:
    case Id::AddMinute:
    case Id::NextLevel:
        // Past the last level there is no time to change and no level to go on to.
        return phase == Phase::Level || phase == Phase::ScheduledPause || phase == Phase::ManualPause;
    case Id::PreviousLevel:
        return phase != Phase::Idle;
    }
    return false;
}

void ClockActions::updateActions()
{
    const Phase phase = m_clock.phase();
    for (int index = 0; index < m_actions.size(); ++index)
        m_actions[index]->setEnabled(enabledIn(static_cast<Id>(index), phase));
    QAction *pause = action(Id::Pause);
    const bool held = phase == Phase::ManualPause;
    pause->setChecked(held);
    pause->setText(held ? QStringLiteral("Un-&Pause Tournament") : QStringLiteral("&Pause Tournament"));
    pause->setToolTip(toolTip(pause));
}

void ClockActions::addTo(QWidget *view) const
{
    for (QAction *action : m_actions)
        action->setShortcutContext(Qt::WindowShortcut);
    view->addActions(m_actions);
}

#include "gui/widgets/ActionButton.h"

#include <QAction>

ActionButton::ActionButton(QAction *action, QWidget *parent)
    : QPushButton(parent)
    , m_action(action)
{
    connect(this, &QPushButton::clicked, this, &ActionButton::press);
    connect(action, &QAction::changed, this, &ActionButton::showAction);
    showAction();
}

// A checkable button turns itself over when clicked: it shows the action again whatever came of it.
void ActionButton::press()
{
    m_action->trigger();
    showAction();
}

void ActionButton::showAction()
{
    if (text() != m_action->text())
        setText(m_action->text());
    setToolTip(m_action->toolTip());
    setEnabled(m_action->isEnabled());
    setCheckable(m_action->isCheckable());
    setChecked(m_action->isChecked());
}

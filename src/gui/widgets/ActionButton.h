#pragma once

#include <QPushButton>

class QAction;

// A push button that stands for an action: it shows the action's text, tooltip, enabled and checked
// states, and pressing it triggers the action. Buttons, keys and other windows thereby do the same.
class ActionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ActionButton(QAction *action, QWidget *parent = nullptr);

    QAction *action() const { return m_action; }

private:
    void press();
    void showAction();

    QAction *m_action;
};

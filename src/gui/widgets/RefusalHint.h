#pragma once

#include <QLabel>

// A short note just under a box that has refused what was typed or pasted into it, saying why: where
// the eye is, over the window's other controls, until the box hides it.
class RefusalHint : public QLabel
{
    Q_OBJECT

public:
    // Made in the box's window and named after the box ("eBuyInHint").
    explicit RefusalHint(QWidget *box);

    // Under the box, or above it when the window has no room below; within the window's width.
    void showReason(const QString &reason);

private:
    QWidget *m_box;
};

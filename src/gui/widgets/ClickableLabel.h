#pragma once

#include "gui/widgets/FitLabel.h"

// A label of plain text or a picture that reports mouse clicks; one given the keyboard focus (a focus
// policy) also takes Enter and Space as a click and shows when it has the focus.
class ClickableLabel : public FitLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &name, QWidget *parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

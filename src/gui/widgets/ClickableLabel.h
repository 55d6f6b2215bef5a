#pragma once

#include "gui/widgets/FitLabel.h"

// A label of plain text or a picture that reports mouse clicks.
class ClickableLabel : public FitLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &name, QWidget *parent = nullptr);

    // A number the program keeps with the control (a chip picture's colour index).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_tag = 0;
};

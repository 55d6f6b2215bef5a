#pragma once

#include "gui/widgets/ClickableLabel.h"

// A chip beside the clock: its picture, as large as the room it is given allows, with its value
// written over its middle. Both are clicked, or chosen with Tab and Enter, to change them.
class ChipPicture : public ClickableLabel
{
    Q_OBJECT

public:
    ChipPicture(const QString &name, const QString &valueName, QWidget *parent = nullptr);

    ClickableLabel *valueLabel() const { return m_value; }
    void showChip(int colorIndex, const QString &value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPicture();

    ClickableLabel *m_value;
    int m_colorIndex = -1;
};

#pragma once

#include "gui/widgets/FitLabel.h"

// A FitLabel for texts that change a character or two at a time, like a countdown: a new text of the
// same width repaints only the characters that changed, which on a large screen is most of the work.
class TickingLabel : public FitLabel
{
    Q_OBJECT

public:
    explicit TickingLabel(QWidget *parent = nullptr);

    void showText(const QString &text);
};

#pragma once

#include <QLabel>

// A label whose one-line plain text is drawn in a smaller font where it would not fit its width in
// the label's own font, so that long figures and names are shown whole rather than cut off.
// Pictures, word-wrapped texts and texts that fit are drawn as by any label.
class FitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FitLabel(QWidget *parent = nullptr);

    // The font the text is drawn in: the label's font, made smaller where the text needs it.
    QFont shownFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

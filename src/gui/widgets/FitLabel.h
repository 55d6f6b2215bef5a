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

    // The font's pixel size follows the label's height from now on, in the proportion of the font's
    // pixel size now to this height, so that a figure grows and shrinks with the window.
    void growWithHeight(int heightForFont);

    // One line of text fits any width, drawn smaller; a label that grows fits any height too.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qreal m_fontShare = 0;
};

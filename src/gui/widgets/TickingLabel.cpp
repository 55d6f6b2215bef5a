/*
 * showText replaces FitLabel's text. When the new text has the same length and the same pixel
 * width, it repaints only the span from the first to the last changed character instead of the
 * whole label. Otherwise it simply sets the text.
 */
#include "gui/widgets/TickingLabel.h"

#include <QStyle>

TickingLabel::TickingLabel(QWidget *parent)
    : FitLabel(parent)
{
}

void TickingLabel::showText(const QString &text)
{
    const QString before = this->text();
    if (text == before)
        return;
    const QFont fontBefore = shownFont();
    const QFontMetrics metrics(fontBefore);
    const bool sameLayout = isVisible() && text.size() == before.size() && textFormat() == Qt::PlainText && !wordWrap()
                            && metrics.horizontalAdvance(text) == metrics.horizontalAdvance(before);
    if (!sameLayout) {
        setText(text);
        return;
    }
    qsizetype first = 0;
    // Both scans stop inside the text: the texts differ and have the same length, so a differing
    // position exists from either end.
    while (text[first] == before[first])
        ++first;
    qsizetype last = text.size() - 1;
    while (text[last] == before[last])
        --last;
    // The label would repaint all of itself; only the changed characters are asked for, with room for
    // glyphs that draw beyond their advance.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    // If the fitted font changed along with the text, every glyph has moved, so the whole label is
    // repainted.
    if (shownFont() != fontBefore) {
        update();
        return;
    }
    const QRect room = contentsRect();
    const QRect line = QStyle::alignedRect(layoutDirection(), alignment(),
                                           QSize(metrics.horizontalAdvance(text), room.height()), room);
    const int overhang = metrics.averageCharWidth();
    // With 10-pixel digits, changing the last character of "12:34" repaints from advance 40 to
    // advance 50, widened by the average character width on each side.
    const int left = line.left() + metrics.horizontalAdvance(text.first(first)) - overhang;
    const int right = line.left() + metrics.horizontalAdvance(text.first(last + 1)) + overhang;
    update(QRect(QPoint(left, room.top()), QPoint(right, room.bottom())).intersected(rect()));
}

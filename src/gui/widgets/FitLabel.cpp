#include "gui/widgets/FitLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

qreal fontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

void setFontSize(QFont &font, qreal size)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, static_cast<int>(size)));
    else
        font.setPointSizeF(qMax(1.0, size));
}

// The width a line of text takes: its advance, widened on both sides by what its glyphs draw beyond
// the advance (italic and some rounded faces do), since a centred text may spill out on either side.
int neededWidth(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text);
    const int overhang = std::max({0, -ink.left(), ink.right() + 1 - advance});
    return advance + 2 * overhang;
}

} // namespace

FitLabel::FitLabel(QWidget *parent)
    : QLabel(parent)
{
}

QFont FitLabel::shownFont() const
{
    QFont fitted = font();
    const int room = contentsRect().width();
    const QString shown = text();
    if (shown.isEmpty() || wordWrap() || room <= 0 || textFormat() != Qt::PlainText)
        return fitted;
    int needed = neededWidth(fitted, shown);
    if (needed <= room)
        return fitted;
    // Scaled in proportion first, then a step at a time, as glyph widths do not scale exactly.
    setFontSize(fitted, std::floor(fontSize(fitted) * room / needed));
    for (needed = neededWidth(fitted, shown); needed > room && fontSize(fitted) > 1;
         needed = neededWidth(fitted, shown))
        setFontSize(fitted, fontSize(fitted) - 1);
    return fitted;
}

void FitLabel::growWithHeight(int heightForFont)
{
    m_fontShare = qreal(font().pixelSize()) / heightForFont;
}

QSize FitLabel::sizeHint() const
{
    return m_fontShare > 0 ? QSize(1, 1) : QLabel::sizeHint();
}

QSize FitLabel::minimumSizeHint() const
{
    if (m_fontShare > 0)
        return QSize(1, 1);
    const QSize label = QLabel::minimumSizeHint();
    if (wordWrap() || textFormat() != Qt::PlainText || !pixmap().isNull())
        return label;
    return QSize(qMin(label.width(), fontMetrics().averageCharWidth() * 4), label.height());
}

void FitLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_fontShare > 0) {
        QFont grown = font();
        grown.setPixelSize(qMax(1, qRound(m_fontShare * height())));
        setFont(grown);
    }
}

void FitLabel::paintEvent(QPaintEvent *event)
{
    const QFont fitted = shownFont();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

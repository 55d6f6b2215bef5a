/*
 * Paints one grid cell. save() and restore() bracket every exit, so the caller's clip, font and
 * pen come back unchanged.
 */
#include "gui/widgets/GridCellRenderer.h"

#include <QPainter>

void drawGridCell(QPainter &painter, const QRect &cell, const QString &text, const QFont &font, const QColor &textColor,
                  const QBrush &background, int alignment, bool wordWrap)
{
    painter.save();
    painter.fillRect(cell, background);
    int flags = Qt::AlignTop;
    switch (alignment) {
    case AlignLeft:
        flags |= Qt::AlignLeft;
        break;
    case AlignRight:
        flags |= Qt::AlignRight;
        break;
    case AlignCentre:
        flags |= Qt::AlignHCenter;
        break;
    default:
        painter.restore();
        return;
    }
    flags |= wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    // Clipping keeps a long one-line text from running into the neighbouring cells.
    painter.setClipRect(cell);
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(cell, flags, text);
    painter.restore();
}

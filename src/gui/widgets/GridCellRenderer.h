#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Horizontal alignment of a grid cell's text.
enum GridAlignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

// Draws one grid cell: fills it with the background, then draws the text from the top edge with
// no margin, clipped to the cell. Without word wrap the text stays on one line and is cut at the
// cell's edges. An alignment other than left, right or centre leaves the cell filled but empty.
void drawGridCell(QPainter &painter, const QRect &cell, const QString &text, const QFont &font, const QColor &textColor,
                  const QBrush &background, int alignment, bool wordWrap);

#pragma once

#include <QBrush>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QString>

class ClickableLabel;
class QWidget;

// The program's logo, drawn in code.
namespace Logo {

QPixmap picture(const QSize &size);
enum class Sizing { Fixed, Shrinks };
// The logo as a clickable picture that opens the about dialog, of this size or, where it shrinks,
// smaller when the room it is given is.
ClickableLabel *pictureLabel(QWidget *parent, const QString &name, const QSize &size, Sizing sizing = Sizing::Fixed);

// One filled and outlined shape of a drawing.
struct Shape
{
    QPainterPath outline;
    QBrush fill;
    QPen pen = Qt::NoPen;
};

// The program's icon in a square of the given side: the logo's plate with the spade, and the short
// name where the side leaves room for it. Shapes from back to front; text is given as outlines.
QList<Shape> icon(int side);
void paint(QPainter &painter, const QList<Shape> &shapes);

} // namespace Logo

/*
 * Paints the logo into a transparent pixmap of any size, with every measure scaled from the
 * height, and wraps it in a clickable label sized to its geometry.
 */
#include "app/Logo.h"

#include "app/ClickableLabel.h"
#include "app/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap Logo::picture(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the outline's stroke inside the pixmap.
    const QRectF frame = QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // For a picture 40 pixels high: radius 10, pen width about 2.2, font size 24; very small
    // pictures keep a pen of at least 1 and a font size of at least 8.
    const qreal radius = size.height() / 4.0;
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, QColor(150, 20, 30));
    gradient.setColorAt(1, QColor(90, 0, 10));
    QPainterPath outline;
    outline.addRoundedRect(frame, radius, radius);
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(QColor(255, 215, 120), qMax(1.0, size.height() / 18.0)));
    painter.drawPath(outline);

    QFont font = Fonts::font(Fonts::Face::Condensed, qMax(8, int(size.height() * 0.62)), true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QString spade = QString(QChar(0x2660));
    // Small pictures carry the short form of the name.
    const QString name = size.width() < 150 ? QStringLiteral(" r5") : QStringLiteral(" r5VedevEdudu");
    painter.drawText(frame, Qt::AlignCenter, spade + name);
    return pixmap;
}

ClickableLabel *Logo::pictureLabel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *label = new ClickableLabel(name, parent);
    label->setGeometry(geometry);
    // The pixmap is drawn at the label's own size, so it fills the label without scaling.
    label->setPixmap(picture(geometry.size()));
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(QStringLiteral("About r5RadizEdov"));
    label->setAccessibleName(QStringLiteral("r5VedevEdudu logo"));
    label->setAccessibleDescription(QStringLiteral("About r5RadizEdov"));
    return label;
}

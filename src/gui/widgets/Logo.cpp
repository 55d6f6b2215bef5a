/*
 * Draws the program's logo in code: a rounded plate with a red vertical gradient and a gold rim,
 * with white text or glyph outlines on top. plate builds the background shape that picture and
 * icon share. picture renders the logo to a transparent pixmap and draws the name as text. icon
 * returns shapes whose text has been turned into paths by fitted, and paint draws those shapes at
 * any scale. LogoLabel redraws its pixmap on each resize, keeping the proportions of the size it
 * was made with.
 */
#include "gui/widgets/Logo.h"

#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace {

// Unicode's black spade suit. The picture draws it before the name, and the icon draws it alone or
// above the short name.
const QChar spade(0x2660);

Logo::Shape plate(const QRectF &frame, qreal radius, qreal rimWidth)
{
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, QColor(150, 20, 30));
    gradient.setColorAt(1, QColor(90, 0, 10));
    QPainterPath outline;
    outline.addRoundedRect(frame, radius, radius);
    return {outline, gradient, QPen(QColor(255, 215, 120), rimWidth)};
}

// The text's outline scaled to fit the box, centred in it.
QPainterPath fitted(const QString &text, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // The smaller of the two ratios keeps the text's proportions and fits both sides. A text twice
    // as wide as the box and just as tall is scaled by one half.
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    // Read these steps from the last back: the text's centre moves to the origin, the text is
    // scaled, and then it moves to the box's centre.
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

} // namespace

QPixmap Logo::picture(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel keeps a one-pixel rim inside the pixmap and on pixel centres.
    const QRectF frame = QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The corner radius is a quarter of the height, and the rim is an eighteenth of it but at
    // least one pixel. A picture 36 pixels high gets a radius of 9 and a rim of 2.
    paint(painter, {plate(frame, size.height() / 4.0, qMax(1.0, size.height() / 18.0))});

    // The font size is 62% of the height, but never below 8.
    QFont font = Fonts::font(Fonts::Face::Condensed, qMax(8, int(size.height() * 0.62)), true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Small pictures carry the short form of the name.
    const QString name = size.width() < 150 ? QStringLiteral(" r5") : QStringLiteral(" r5VedevEdudu");
    painter.drawText(frame, Qt::AlignCenter, spade + name);
    return pixmap;
}

namespace {

// The logo drawn again at whatever size the label is given.
class LogoLabel : public ClickableLabel
{
public:
    LogoLabel(const QString &name, const QSize &size, QWidget *parent)
        : ClickableLabel(name, parent)
        , m_size(size)
    {
        setAlignment(Qt::AlignCenter);
    }

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size / 3; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ClickableLabel::resizeEvent(event);
        // The original size is fitted within the label's current size with its proportions kept.
        // Made at 300×100 and given 150×150, the logo draws at 150×50. A size that scales to
        // nothing clears the picture.
        const QSize shown = m_size.scaled(size(), Qt::KeepAspectRatio);
        setPixmap(shown.isEmpty() ? QPixmap() : Logo::picture(shown));
    }

private:
    QSize m_size;
};

} // namespace

ClickableLabel *Logo::pictureLabel(QWidget *parent, const QString &name, const QSize &size, Sizing sizing)
{
    auto *label = new LogoLabel(name, size, parent);
    if (sizing == Sizing::Fixed)
        label->setFixedSize(size);
    else
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setPixmap(picture(size));
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(QStringLiteral("About r5RadizEdov"));
    label->setAccessibleName(QStringLiteral("r5VedevEdudu logo"));
    label->setAccessibleDescription(QStringLiteral("About r5RadizEdov"));
    return label;
}

QList<Logo::Shape> Logo::icon(int side)
{
    const qreal rimWidth = qMax(1.0, side / 18.0);
    // The frame is inset by half the rim so the whole stroke falls inside the square. The inside
    // box leaves 14% of the side free on each edge around the glyphs.
    const QRectF frame = QRectF(0, 0, side, side).adjusted(rimWidth / 2, rimWidth / 2, -rimWidth / 2, -rimWidth / 2);
    const QRectF inside = frame.adjusted(side * 0.14, side * 0.14, -side * 0.14, -side * 0.14);
    const QFont font = Fonts::font(Fonts::Face::Condensed, 100, true);
    // Below 32 pixels the name would be a smudge: the spade alone.
    if (side < 32)
        return {plate(frame, side / 5.0, rimWidth), {fitted(spade, font, inside), Qt::white}};
    // The spade takes the top 58% of the inside box and the short name the bottom 36%, which
    // leaves a gap between them.
    QPainterPath sign = fitted(spade, font, inside.adjusted(0, 0, 0, -inside.height() * 0.42));
    sign.addPath(fitted(QStringLiteral("r5"), font, inside.adjusted(0, inside.height() * 0.64, 0, 0)));
    return {plate(frame, side / 5.0, rimWidth), {sign, Qt::white}};
}

void Logo::paint(QPainter &painter, const QList<Shape> &shapes)
{
    for (const Shape &shape : shapes) {
        // Each shape is filled before its outline is stroked, and later shapes paint over earlier
        // ones.
        painter.fillPath(shape.outline, shape.fill);
        painter.strokePath(shape.outline, shape.pen);
    }
}

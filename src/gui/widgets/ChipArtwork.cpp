/*
 * Paints poker chip pictures in code. render draws one colour's chip into a transparent image in
 * five layers, each over the last: the shaded edge below the face, the face with its rim inserts,
 * the light inlay, a gloss, and the outline. picture keeps one pixmap per colour in the shared
 * pixmap cache, under a key built from the colour index; the sized overload scales it to fit a
 * room while keeping its proportions. A colour index outside 0 to colorCount gives an empty image
 * or pixmap and a fallback spoken name. All geometry comes from the face rectangle and fractions
 * of it.
 */
#include "gui/widgets/ChipArtwork.h"

#include "core/chips/ChipSet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace ChipArtwork {

namespace {

struct ChipColors
{
    QColor body;
    QColor insert;
};

// Indexed by colour index; the inserts contrast with the body as on real chips.
const std::array<ChipColors, ChipSet::colorCount> &chipColors()
{
    // The order must match the names in spokenName, since both are read with the same colour
    // index.
    static const std::array<ChipColors, ChipSet::colorCount> colors{{
        {QColor(236, 236, 230), QColor(32, 74, 178)}, // white
        {QColor(196, 24, 34), QColor(250, 250, 246)}, // red
        {QColor(28, 68, 182), QColor(250, 250, 246)}, // blue
        {QColor(18, 132, 58), QColor(250, 250, 246)}, // green
        {QColor(34, 34, 38), QColor(250, 250, 246)}, // black
        {QColor(112, 38, 148), QColor(250, 250, 246)}, // purple
        {QColor(128, 132, 138), QColor(250, 250, 246)}, // grey
        {QColor(246, 204, 28), QColor(30, 30, 34)}, // yellow
        {QColor(238, 116, 18), QColor(250, 250, 246)}, // orange
        {QColor(236, 112, 168), QColor(250, 250, 246)}, // pink
    }};
    return colors;
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    // Mixes each channel in a straight line and gives full opacity: share 0 gives from and 1 gives
    // to. Moving 0.25 towards black turns a red channel of 200 into 150.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// The chip's top face and how far its edge shows below it.
const QRectF face(3.0, 3.0, 134.0, 88.0);
// The edge band and the outline offset the lower ellipse by this much.
const double thickness = 11.0;

// Rim inserts: evenly spread, each covering part of the rim; angles in degrees, 0 at the right.
const int insertCount = 6;
const double insertSpan = 22.0;
// The inserts start at 19, 79, 139, 199, 259 and 319 degrees, 60 apart, each 22 degrees wide.
const double firstInsertAngle = 19.0;

// Ellipses concentric with the face, scaled by the given share of its size.
QRectF scaledFace(double share)
{
    QRectF rect(0.0, 0.0, face.width() * share, face.height() * share);
    // Centring on the face keeps every scaled ellipse concentric: share 0.5 gives a 67 by 44
    // ellipse around the face centre (70, 47).
    rect.moveCenter(face.center());
    return rect;
}

// Fractions of the face size, from largest to smallest: the inner edge of the rim, the dashed
// ring, and the inlay.
const double rimInner = 0.78;
const double innerRing = 0.71;
const double inlay = 0.64;

// A piece of the ring between two concentric ellipses, from startAngle over sweep degrees.
QPainterPath ringPiece(const QRectF &outer, const QRectF &inner, double startAngle, double sweep)
{
    QPainterPath piece;
    piece.arcMoveTo(outer, startAngle);
    piece.arcTo(outer, startAngle, sweep);
    // The inner arc runs backwards, so the path returns along the inner ellipse and closes into a
    // ring piece.
    piece.arcTo(inner, startAngle + sweep, -sweep);
    piece.closeSubpath();
    return piece;
}

// The visible band of the chip's edge: the lower half of the face's outline swept down by the thickness.
QPainterPath edgeBand(double startAngle, double sweep)
{
    // Joining an arc of the face to the reversed arc of this lowered copy gives the curved side
    // between them.
    const QRectF lower = face.translated(0.0, thickness);
    QPainterPath band;
    band.arcMoveTo(face, startAngle);
    band.arcTo(face, startAngle, sweep);
    band.arcTo(lower, startAngle + sweep, -sweep);
    band.closeSubpath();
    return band;
}

void drawEdge(QPainter &painter, const ChipColors &colors)
{
    QLinearGradient shade(face.left(), 0.0, face.right(), 0.0);
    shade.setColorAt(0.0, mixed(colors.body, black, 0.55));
    shade.setColorAt(0.35, mixed(colors.body, black, 0.25));
    shade.setColorAt(1.0, mixed(colors.body, black, 0.60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    // In Qt's counter-clockwise angles, 180 over 180 degrees is the lower half, the part of the
    // edge facing the viewer.
    painter.drawPath(edgeBand(180.0, 180.0));

    // The inserts run through the edge: show those on the front half of the chip.
    const QColor insertShade = mixed(colors.insert, black, 0.30);
    painter.setBrush(insertShade);
    for (int i = 0; i < insertCount; ++i) {
        const double start = firstInsertAngle + i * 360.0 / insertCount;
        // Each insert is clipped to 180 to 360 degrees. The one at 199 covers 199 to 221. The one
        // at 139 gives from 180 and to 161, so it is skipped.
        const double from = std::max(start, 180.0);
        const double to = std::min(start + insertSpan, 360.0);
        if (from < to)
            painter.drawPath(edgeBand(from, to - from));
    }
}

void drawFace(QPainter &painter, const ChipColors &colors)
{
    // The light centre sits above and to the left of the face centre, so the chip looks lit from
    // the upper left.
    QRadialGradient light(face.center() + QPointF(-face.width() * 0.2, -face.height() * 0.3), face.width() * 0.75);
    light.setColorAt(0.0, mixed(colors.body, white, 0.22));
    light.setColorAt(1.0, mixed(colors.body, black, 0.12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(face);

    const QRectF rimInnerEdge = scaledFace(rimInner);
    painter.setBrush(colors.insert);
    // The inserts reach from the face's outline in to the 0.78 ellipse, at the same angles
    // drawEdge clips.
    for (int i = 0; i < insertCount; ++i)
        painter.drawPath(ringPiece(face, rimInnerEdge, firstInsertAngle + i * 360.0 / insertCount, insertSpan));

    // A fine groove where the rim meets the middle of the chip.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(mixed(colors.body, black, 0.35), 1.0));
    painter.drawEllipse(rimInnerEdge);

    QPen ringPen(colors.insert, 2.0);
    // A dash of 3 and a gap of 2, measured in pen widths.
    ringPen.setDashPattern({3.0, 2.0});
    painter.setPen(ringPen);
    painter.drawEllipse(scaledFace(innerRing));
}

// The light middle keeps the value written over the chip readable on every colour.
void drawInlay(QPainter &painter, const ChipColors &colors)
{
    const QRectF middle = scaledFace(inlay);
    QRadialGradient paper(middle.center() + QPointF(-middle.width() * 0.15, -middle.height() * 0.25),
                          middle.width() * 0.7);
    // Moving 93 to 72 per cent towards white keeps a tint of the body colour in the inlay.
    paper.setColorAt(0.0, mixed(colors.body, white, 0.93));
    paper.setColorAt(1.0, mixed(colors.body, white, 0.72));
    painter.setPen(QPen(mixed(colors.body, black, 0.30), 1.0));
    painter.setBrush(paper);
    painter.drawEllipse(middle);
}

void drawGloss(QPainter &painter)
{
    QLinearGradient gloss(0.0, face.top(), 0.0, face.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    QPainterPath upperHalf;
    // Shrunk by 4 at each side, 2 at the top and 35 per cent of the height (about 31) at the
    // bottom, so the gloss stays on the upper face.
    upperHalf.addEllipse(face.adjusted(4.0, 2.0, -4.0, -face.height() * 0.35));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawPath(upperHalf);
}

void drawOutline(QPainter &painter, const ChipColors &colors)
{
    QPainterPath silhouette;
    // Winding fill with simplified() merges the two ellipses and the band into one outline, so the
    // overlaps inside are not stroked.
    silhouette.setFillRule(Qt::WindingFill);
    silhouette.addEllipse(face);
    silhouette.addEllipse(face.translated(0.0, thickness));
    // The rectangle spans the two ellipses' horizontal midlines, giving the silhouette straight
    // sides.
    silhouette.addRect(face.left(), face.center().y(), face.width(), thickness);
    painter.setPen(QPen(mixed(colors.body, black, 0.65), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(silhouette.simplified());
    painter.setPen(QPen(mixed(colors.body, black, 0.45), 1.0));
    // The face is outlined again, lighter, to part the top from the edge.
    painter.drawEllipse(face);
}

} // namespace

QString spokenName(int colorIndex)
{
    static const char *const names[ChipSet::colorCount] = {"White",  "Red",  "Blue",   "Green",  "Black",
                                                           "Purple", "Grey", "Yellow", "Orange", "Pink"};
    // Any index without a colour gets one fixed name instead of indexing outside the array.
    if (colorIndex < 0 || colorIndex >= ChipSet::colorCount)
        return QStringLiteral("Chip without picture");
    return QLatin1String(names[colorIndex]) + QStringLiteral(" chip");
}

QImage render(int colorIndex)
{
    if (colorIndex < 0 || colorIndex >= ChipSet::colorCount)
        return QImage();
    const ChipColors &colors = chipColors()[static_cast<std::size_t>(colorIndex)];

    // The transparent fill lets the chip sit on any background.
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The layers are painted in order, so changing the order would hide one under another; the
    // edge drawn after the face would cover its lower part.
    painter.setRenderHint(QPainter::Antialiasing);
    drawEdge(painter, colors);
    drawFace(painter, colors);
    drawInlay(painter, colors);
    drawGloss(painter);
    drawOutline(painter, colors);
    return image;
}

QPixmap picture(int colorIndex)
{
    if (colorIndex < 0 || colorIndex >= ChipSet::colorCount)
        return QPixmap();
    const QString key = QStringLiteral("r5chip-%1").arg(colorIndex);
    QPixmap cached;
    // The pixmap cache may drop entries at any time, so a miss renders again and stores the
    // result.
    if (!QPixmapCache::find(key, &cached)) {
        cached = QPixmap::fromImage(render(colorIndex));
        QPixmapCache::insert(key, cached);
    }
    return cached;
}

QSize fittedSize(const QSize &room)
{
    // The largest size with the picture's proportions that fits inside the room.
    return pictureSize.scaled(room, Qt::KeepAspectRatio);
}

QPixmap picture(int colorIndex, const QSize &room)
{
    const QPixmap artwork = picture(colorIndex);
    const QSize shown = fittedSize(room);
    // A room with no area, such as 0 by 40, gives no picture rather than a zero-size one.
    if (artwork.isNull() || shown.isEmpty())
        return QPixmap();
    // When the room fits the picture at its own size, the cached pixmap is returned without
    // scaling.
    return shown == artwork.size() ? artwork : artwork.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace ChipArtwork

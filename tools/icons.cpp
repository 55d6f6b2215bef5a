// Writes the program's icon for the hicolor theme: PNG pictures of the usual sizes and a scalable SVG,
// all from the logo's own drawing. Usage: r5icons <output folder>; run on any Qt platform (offscreen too).
#include "gui/widgets/Logo.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Every PNG and the SVG are saved under this name, one file in each size folder.
const QString iconName = QStringLiteral("org.example.r5vedevedudu");
// Sets the side of the SVG canvas and its viewBox. The logo's shapes are requested at this size,
// so their coordinates are already canvas units.
const int scalableSide = 256;

QString number(qreal value)
{
    // Three decimals with trailing zeros and a bare point removed: 12.500 becomes 12.5 and 3.000
    // becomes 3. A tiny negative value that rounds to -0.000 ends as -0 and is written as 0.
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString pathData(const QPainterPath &path)
{
    QStringList parts;
    // Qt stores a cubic curve as one CurveToElement for the first control point, followed by two
    // CurveToDataElements for the second control point and the end point. The data elements are
    // therefore written as bare coordinates after the C, as in "M0 0 C10 0 20 10 20 20".
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = number(element.x) + QLatin1Char(' ') + number(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M") + point;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") + point;
            break;
        case QPainterPath::CurveToElement:
            parts << QStringLiteral("C") + point;
            break;
        case QPainterPath::CurveToDataElement:
            parts << point;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString colour(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

QString svg(const QList<Logo::Shape> &shapes)
{
    QString definitions;
    QString body;
    int gradients = 0;
    for (const Logo::Shape &shape : shapes) {
        // The brush colour serves a solid fill; for a linear gradient it is replaced below by a
        // reference to a gradient defined in defs.
        QString fill = colour(shape.fill.color());
        if (shape.fill.style() == Qt::LinearGradientPattern) {
            const auto *gradient = static_cast<const QLinearGradient *>(shape.fill.gradient());
            // Gradients are numbered from 1, so each gradient shape gets its own definition.
            // userSpaceOnUse makes the start and end points read as canvas coordinates, the same
            // as the path's.
            const QString id = QStringLiteral("gradient%1").arg(++gradients);
            definitions += QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                          "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">")
                               .arg(id, number(gradient->start().x()), number(gradient->start().y()),
                                    number(gradient->finalStop().x()), number(gradient->finalStop().y()));
            for (const QGradientStop &stop : gradient->stops())
                definitions += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>")
                                   .arg(number(stop.first), colour(stop.second));
            definitions += QStringLiteral("</linearGradient>");
            fill = QStringLiteral("url(#%1)").arg(id);
        }
        // The stroke value carries the closing quote and the stroke-width attribute with it, so
        // the single stroke placeholder in the path template fills both.
        const QString stroke =
            shape.pen.style() == Qt::NoPen
                ? QStringLiteral("none")
                : colour(shape.pen.color()) + QStringLiteral("\" stroke-width=\"") + number(shape.pen.widthF());
        // Qt's winding fill matches SVG nonzero, and odd-even fill matches evenodd.
        const QString rule =
            shape.outline.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero") : QStringLiteral("evenodd");
        body += QStringLiteral("<path fill=\"%1\" fill-rule=\"%2\" stroke=\"%3\" d=\"%4\"/>\n")
                    .arg(fill, rule, stroke, pathData(shape.outline));
    }
    // The one side length fills the width, the height and both viewBox extents.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n"
                          "<defs>%2</defs>\n%3</svg>\n")
        .arg(QString::number(scalableSide), definitions, body);
}

bool writeText(const QString &fileName, const QString &text)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file in place.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // QGuiApplication removes the Qt options it takes from argc, so "r5icons -platform offscreen
    // out" leaves argc at 2.
    if (argc != 2) {
        QTextStream(stderr) << "Usage: r5icons <output folder>\n";
        return 2;
    }
    // "out" gives out/hicolor/, and each size then goes to out/hicolor/16x16/apps/ and the like.
    const QString theme = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = theme + QStringLiteral("%1x%1/apps/").arg(side);
        // Premultiplied ARGB is filled transparent, so the area outside the logo stays see-through
        // in the PNG.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shapes are requested at each side length, so every size is drawn from the logo
        // itself rather than scaled from one picture.
        Logo::paint(painter, Logo::icon(side));
        painter.end();
        // mkpath also succeeds when the folder already exists. The first failure ends the run with
        // 1, and the sizes written before it stay on disk.
        if (!QDir().mkpath(folder) || !image.save(folder + iconName + QStringLiteral(".png"))) {
            QTextStream(stderr) << "Cannot write " << folder << iconName << ".png\n";
            return 1;
        }
    }
    const QString scalable = theme + QStringLiteral("scalable/apps/");
    const QString scalableFile = scalable + iconName + QStringLiteral(".svg");
    if (!QDir().mkpath(scalable) || !writeText(scalableFile, svg(Logo::icon(scalableSide)))) {
        QTextStream(stderr) << "Cannot write " << scalableFile << '\n';
        return 1;
    }
    // The exit code is 2 for a wrong argument count, 1 for a file that could not be written, and 0
    // once every file was written.
    return 0;
}

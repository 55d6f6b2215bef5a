/*
 * Builds a QFont of the given pixel size from an ordered list of family names for each face, so
 * that the first family installed on the machine is used and the later ones stand in for it.
 */
#include "gui/widgets/Fonts.h"

#include <QStringList>

QFont Fonts::font(Face face, int pixelSize, bool bold, bool underline)
{
    QStringList families;
    switch (face) {
    case Face::SansSerif:
        families = {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
        break;
    case Face::Arial:
        families = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("DejaVu Sans")};
        break;
    case Face::ArialRounded:
        families = {QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("URW Gothic"),
                    QStringLiteral("DejaVu Sans")};
        break;
    case Face::Condensed:
        families = {QStringLiteral("Agency FB"), QStringLiteral("Liberation Sans Narrow"),
                    QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")};
        break;
    }
    // A default QFont starts from the application's default font; only the families, pixel size,
    // boldness and underline are set here.
    QFont result;
    result.setFamilies(families);
    result.setPixelSize(pixelSize);
    // ArialRounded comes out bold even when `bold` is false.
    result.setBold(bold || face == Face::ArialRounded);
    result.setUnderline(underline);
    return result;
}

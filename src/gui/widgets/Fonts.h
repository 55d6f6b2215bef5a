#pragma once

#include <QFont>

// The program's fonts by pixel size; where a face is missing the nearest one on the machine serves.
namespace Fonts {

enum class Face { SansSerif, Arial, ArialRounded, Condensed };

QFont font(Face face, int pixelSize, bool bold = false, bool underline = false);

} // namespace Fonts

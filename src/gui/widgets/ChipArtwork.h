#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The ten chip pictures the chip slots step through, drawn by the program itself: a casino chip
// seen slightly from above, with spotted edge inserts, an inner ring and a light middle on which
// the chip's value is written. Index 0 to 9: white, red, blue, green, black, purple, grey,
// yellow, orange, pink.
namespace ChipArtwork {

inline constexpr QSize pictureSize{140, 105};

// The picture of a colour index, cached after its first use; a null pixmap for an index outside 0 to 9.
QPixmap picture(int colorIndex);
// The size of a picture in `room`: as large as fits, keeping its shape.
QSize fittedSize(const QSize &room);
// The picture at that size; a null pixmap also where there is no room.
QPixmap picture(int colorIndex, const QSize &room);

// What the picture of a colour index shows, as a screen reader says it: "White chip" and so on.
QString spokenName(int colorIndex);

// Draws the picture afresh (transparent around the chip); a null image for an index outside 0 to 9.
QImage render(int colorIndex);

} // namespace ChipArtwork

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Settings files are 8-bit text in the Windows-1252 code page, which Qt has no built-in codec for.
namespace Windows1252 {

// Every byte decodes to one character; the five bytes the code page leaves undefined decode to the
// control characters of the same value, so that they survive a round trip.
QString decode(QByteArrayView bytes);

// Characters the code page cannot hold become '?'.
QByteArray encode(QStringView text);

// The index of the first character the code page cannot hold, or -1 when it holds them all.
qsizetype firstUnencodable(QStringView text);

} // namespace Windows1252

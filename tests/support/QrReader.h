#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QImage;

// Reads a QR code back as a phone's reader does, from its modules or from a picture of it: the finder
// and timing patterns, the format in both of its places, the version in both of its places, the
// codewords through the mask, each block's error correction, and the bytes of a byte-mode code.
// Knows the block layout of error correction level M for versions 1 to 10 and 40.
class QrReader
{
public:
    struct Symbol
    {
        int size = 0;
        QList<bool> dark;
        bool isDark(int x, int y) const { return dark[y * size + x]; }
    };

    // The modules of the one code in a picture of square, equal modules on white with the quiet zone of
    // four modules around it; size 0 when there is no such code.
    static Symbol fromPicture(const QImage &picture);

    struct Reading
    {
        QByteArray bytes;
        int version = 0;
        int mask = 0;
    };

    // What the symbol holds; nothing, and the reason in `problem`, when it does not read.
    static std::optional<Reading> read(const Symbol &symbol, QString &problem);
};

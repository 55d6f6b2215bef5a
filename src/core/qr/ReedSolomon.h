#pragma once

#include <QByteArray>

// Error correction codewords over GF(256) with the polynomial x^8 + x^4 + x^3 + x^2 + 1, as QR codes use.
namespace ReedSolomon {

// The `count` codewords that follow `data` in its block.
QByteArray remainder(const QByteArray &data, int count);

} // namespace ReedSolomon

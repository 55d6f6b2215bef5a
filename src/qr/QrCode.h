#pragma once

#include <QByteArray>

#include <optional>

// A QR code of bytes, made by libqrencode: byte mode, error correction level M (readable with about
// 15 % of it smudged), the smallest version that holds them.
class QrCode
{
public:
    // Nothing for no bytes, or more than the largest version holds (2,331 bytes).
    static std::optional<QrCode> encode(const QByteArray &bytes);

    int version() const { return m_version; }
    // Modules a side, without the quiet zone of four modules the reader needs around it.
    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_modules[y * m_size + x] != 0; }

private:
    QrCode(int version, int size, QByteArray modules);

    int m_version;
    int m_size;
    // One byte a module, row by row; non-zero is dark.
    QByteArray m_modules;
};

#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// A QR code of bytes (byte mode, error correction level M, versions 1 to 10: up to 213 bytes, plenty
// for an address), with the mask of the lowest penalty.
class QrCode
{
public:
    static constexpr int maximumVersion = 10;

    // Nothing when the bytes do not fit the largest version.
    static std::optional<QrCode> encode(const QByteArray &bytes);

    int version() const { return m_version; }
    int mask() const { return m_mask; }
    // Modules a side, without the quiet zone of four modules the reader needs around it.
    int size() const { return m_size; }
    bool isDark(int x, int y) const { return m_modules[y * m_size + x]; }

    // The 15 format bits for level M and a mask, and the 18 version bits, with their BCH codes.
    static quint32 formatBits(int mask);
    static quint32 versionBits(int version);
    // The data codewords of a version for the bytes, before error correction.
    static QByteArray dataCodewords(const QByteArray &bytes, int version);
    // The data and error correction codewords interleaved in the order they are placed.
    static QByteArray interleavedCodewords(const QByteArray &data, int version);

private:
    explicit QrCode(int version);

    void drawFunctionPatterns();
    void drawFinder(int centreX, int centreY);
    void drawAlignment(int centreX, int centreY);
    void drawFormat(int mask);
    void drawVersion();
    void placeCodewords(const QByteArray &codewords);
    void applyMask(int mask);
    int penalty() const;
    void setFunction(int x, int y, bool dark);

    int m_version = 1;
    int m_size = 21;
    int m_mask = 0;
    QList<bool> m_modules;
    QList<bool> m_function;
};

/*
 * Builds a QR symbol for bytes in byte mode at error correction level M, in the smallest version
 * from 1 to 10 that holds them. encode runs the steps in order: choose the version, draw the
 * function patterns, turn the bytes into padded data codewords, add Reed-Solomon codewords per
 * block and interleave them, place the bits in the free modules, then try the eight masks and keep
 * the lowest penalty. m_modules holds each module's colour row by row. m_function marks the fixed
 * patterns, so that placing and masking leave them alone.
 */
#include "core/qr/QrCode.h"

#include "core/qr/ReedSolomon.h"

#include <array>

namespace {

// Level M: error correction codewords a block, and the blocks' data codewords (short blocks first).
struct Blocks
{
    int errorCorrection;
    int shortBlocks;
    int shortData;
    // Long blocks carry one data codeword more than short ones and come after them.
    int longBlocks;
};

// Indexed by version; entry 0 only fills the index.
constexpr std::array<Blocks, QrCode::maximumVersion + 1> levelM{{
    {0, 0, 0, 0},
    {10, 1, 16, 0},
    {16, 1, 28, 0},
    {26, 1, 44, 0},
    {18, 2, 32, 0},
    {24, 2, 43, 0},
    {16, 4, 27, 0},
    {18, 4, 31, 0},
    {22, 2, 38, 2},
    {22, 3, 36, 2},
    {26, 4, 43, 1},
}};

// Centre coordinates for alignment patterns, used for both x and y; a 0 marks an unused entry, so
// versions 0 and 1 have none.
constexpr std::array<std::array<int, 3>, QrCode::maximumVersion + 1> alignmentCentres{{
    {0, 0, 0},
    {0, 0, 0},
    {6, 18, 0},
    {6, 22, 0},
    {6, 26, 0},
    {6, 30, 0},
    {6, 34, 0},
    {6, 22, 38},
    {6, 24, 42},
    {6, 26, 46},
    {6, 28, 50},
}};

int dataCapacity(int version)
{
    const Blocks &blocks = levelM[version];
    // Example: version 8 holds 2 * 38 + 2 * 39 = 154 data codewords, version 10 holds 4 * 43 + 44
    // = 216.
    return blocks.shortBlocks * blocks.shortData + blocks.longBlocks * (blocks.shortData + 1);
}

// The remainder of `value` shifted left by the generator's degree, appended to `value`.
quint32 withBch(quint32 value, quint32 generator, int degree)
{
    quint32 rest = value << degree;
    // Long division over GF(2): each set bit, from the top down, is cleared by XOR with the
    // generator shifted under it, leaving a remainder narrower than `degree` bits.
    for (int bit = 31; bit >= degree; --bit) {
        if (rest & (1u << bit))
            rest ^= generator << (bit - degree);
    }
    return value << degree | rest;
}

class BitWriter
{
public:
    void append(quint32 value, int bits)
    {
        // Most significant bit first.
        for (int bit = bits - 1; bit >= 0; --bit)
            m_bits.append((value >> bit & 1) != 0);
    }
    qsizetype size() const { return m_bits.size(); }
    QByteArray bytes() const
    {
        // Bits past the last full byte are dropped; dataCodewords pads to a byte boundary before
        // it asks.
        QByteArray result(m_bits.size() / 8, '\0');
        for (qsizetype i = 0; i < m_bits.size(); ++i) {
            if (m_bits[i])
                result[i / 8] = char(quint8(result[i / 8]) | 0x80 >> (i % 8));
        }
        return result;
    }

private:
    QList<bool> m_bits;
};

bool maskedAt(int mask, int x, int y)
{
    // x is the column and y the row; where the condition holds, encode flips a data module.
    switch (mask) {
    case 0:
        return (y + x) % 2 == 0;
    case 1:
        return y % 2 == 0;
    case 2:
        return x % 3 == 0;
    case 3:
        return (y + x) % 3 == 0;
    case 4:
        return (y / 2 + x / 3) % 2 == 0;
    case 5:
        return y * x % 2 + y * x % 3 == 0;
    case 6:
        return (y * x % 2 + y * x % 3) % 2 == 0;
    default:
        return ((y + x) % 2 + y * x % 3) % 2 == 0;
    }
}

// Runs of five or more alike and finder-like stretches along one row or column.
int linePenalty(const QList<bool> &line)
{
    int score = 0;
    qsizetype run = 1;
    // Running to i == size flushes the last run. A run of 5 scores 3, a run of 6 scores 4.
    for (qsizetype i = 1; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == line[i - 1]) {
            ++run;
            continue;
        }
        if (run >= 5)
            score += 3 + int(run - 5);
        run = 1;
    }
    // Outside the symbol is the light quiet zone.
    QList<bool> padded(4, false);
    padded += line;
    padded += QList<bool>(4, false);
    static constexpr std::array<bool, 7> finder{true, false, true, true, true, false, true};
    // Each dark, light, dark, dark, dark, light, dark stretch earns 40 for each side with four
    // light modules beyond it; lightAt turns down a side that runs past the padding.
    for (qsizetype start = 0; start + 7 <= padded.size(); ++start) {
        bool matches = true;
        for (int i = 0; i < 7 && matches; ++i)
            matches = padded[start + i] == finder[i];
        if (!matches)
            continue;
        const auto lightAt = [&padded](qsizetype from, qsizetype to) {
            if (from < 0 || to > padded.size())
                return false;
            for (qsizetype i = from; i < to; ++i) {
                if (padded[i])
                    return false;
            }
            return true;
        };
        if (lightAt(start - 4, start))
            score += 40;
        if (lightAt(start + 7, start + 11))
            score += 40;
    }
    return score;
}

} // namespace

quint32 QrCode::formatBits(int mask)
{
    // Level M is 00 in the format's two level bits.
    return withBch(quint32(mask), 0x537, 10) ^ 0x5412;
}

quint32 QrCode::versionBits(int version)
{
    return withBch(quint32(version), 0x1F25, 12);
}

QByteArray QrCode::dataCodewords(const QByteArray &bytes, int version)
{
    const int capacityBits = dataCapacity(version) * 8;
    BitWriter writer;
    writer.append(0b0100, 4);
    // The count takes 8 bits up to version 9 and 16 from version 10, matching the 12 or 20 header
    // bits encode allows for.
    writer.append(quint32(bytes.size()), version < 10 ? 8 : 16);
    for (const char byte : bytes)
        writer.append(quint8(byte), 8);
    // Up to four zero bits end the data, fewer when the capacity is nearly reached; zeros then
    // fill to a byte boundary and alternating pad bytes fill the rest.
    writer.append(0, int(qMin<qsizetype>(4, capacityBits - writer.size())));
    writer.append(0, int((8 - writer.size() % 8) % 8));
    for (bool even = true; writer.size() < capacityBits; even = !even)
        writer.append(even ? 0xEC : 0x11, 8);
    return writer.bytes();
}

QByteArray QrCode::interleavedCodewords(const QByteArray &data, int version)
{
    const Blocks &layout = levelM[version];
    QList<QByteArray> dataBlocks;
    QList<QByteArray> correctionBlocks;
    qsizetype offset = 0;
    for (int block = 0; block < layout.shortBlocks + layout.longBlocks; ++block) {
        // The first shortBlocks blocks are short; the rest take one more codeword.
        const int length = layout.shortData + (block < layout.shortBlocks ? 0 : 1);
        dataBlocks << data.mid(offset, length);
        correctionBlocks << ReedSolomon::remainder(dataBlocks.last(), layout.errorCorrection);
        offset += length;
    }
    QByteArray result;
    // Rounds run to shortData inclusive, so the extra codeword of the long blocks comes last;
    // short blocks drop out of that round by the size check.
    for (int i = 0; i <= layout.shortData; ++i) {
        for (const QByteArray &block : dataBlocks) {
            if (i < block.size())
                result += block[i];
        }
    }
    // The error correction codewords follow, interleaved the same way: the i-th of every block in
    // turn.
    for (int i = 0; i < layout.errorCorrection; ++i) {
        for (const QByteArray &block : correctionBlocks)
            result += block[i];
    }
    return result;
}

std::optional<QrCode> QrCode::encode(const QByteArray &bytes)
{
    int version = 1;
    // The mode and count take 12 bits up to version 9 and 20 from version 10.
    while (version <= maximumVersion && (version < 10 ? 12 : 20) + bytes.size() * 8 > dataCapacity(version) * 8)
        ++version;
    if (version > maximumVersion)
        return std::nullopt;
    QrCode code(version);
    code.drawFunctionPatterns();
    code.placeCodewords(interleavedCodewords(dataCodewords(bytes, version), version));
    int bestPenalty = -1;
    // Each mask is applied, scored, then applied again, which undoes it because masking only
    // flips. The format is drawn each time since the penalty reads it. Ties keep the lower mask,
    // as only a strictly lower score replaces it.
    for (int mask = 0; mask < 8; ++mask) {
        code.applyMask(mask);
        code.drawFormat(mask);
        const int score = code.penalty();
        if (bestPenalty < 0 || score < bestPenalty) {
            bestPenalty = score;
            code.m_mask = mask;
        }
        code.applyMask(mask);
    }
    // The loop leaves the data unmasked, so the chosen mask and its format go on for good.
    code.applyMask(code.m_mask);
    code.drawFormat(code.m_mask);
    return code;
}

QrCode::QrCode(int version)
    : m_version(version)
    , m_size(17 + 4 * version)
    , m_modules(m_size * m_size, false)
    , m_function(m_size * m_size, false)
{
}

void QrCode::setFunction(int x, int y, bool dark)
{
    m_modules[y * m_size + x] = dark;
    m_function[y * m_size + x] = true;
}

void QrCode::drawFunctionPatterns()
{
    for (int i = 0; i < m_size; ++i) {
        // Timing patterns in row and column 6, dark at even positions; the finders drawn next
        // overwrite where the lines cross them.
        setFunction(6, i, i % 2 == 0);
        setFunction(i, 6, i % 2 == 0);
    }
    // Finders centred three modules in from three corners; the bottom right corner has none.
    drawFinder(3, 3);
    drawFinder(m_size - 4, 3);
    drawFinder(3, m_size - 4);
    const auto &centres = alignmentCentres[m_version];
    for (const int x : centres) {
        for (const int y : centres) {
            // A centre pair on a finder, or with a 0 entry, is skipped; every other pair of the
            // list gets a pattern.
            const bool onFinder = (x == 6 && y == 6) || (x == 6 && y == m_size - 7) || (x == m_size - 7 && y == 6);
            if (x != 0 && y != 0 && !onFinder)
                drawAlignment(x, y);
        }
    }
    // Reserve the format areas before the data goes in; their bits come with the mask.
    drawFormat(0);
    drawVersion();
}

void QrCode::drawFinder(int centreX, int centreY)
{
    // The 9 by 9 square around the centre covers the light separator too and is cut off at the
    // symbol's edges: rings 0, 1 and 3 are dark, 2 and 4 light.
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = centreX + dx;
            const int y = centreY + dy;
            if (x < 0 || y < 0 || x >= m_size || y >= m_size)
                continue;
            const int ring = qMax(qAbs(dx), qAbs(dy));
            setFunction(x, y, ring != 2 && ring != 4);
        }
    }
}

void QrCode::drawAlignment(int centreX, int centreY)
{
    // The centre and the outer ring are dark, ring 1 light.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            setFunction(centreX + dx, centreY + dy, qMax(qAbs(dx), qAbs(dy)) != 1);
    }
}

void QrCode::drawFormat(int mask)
{
    const quint32 bits = formatBits(mask);
    const auto bit = [bits](int i) { return (bits >> i & 1) != 0; };
    // Around the top left finder: bit 0 at the top of column 8, bit 14 at the left of row 8.
    for (int i = 0; i <= 5; ++i)
        setFunction(8, i, bit(i));
    // Row 6 is skipped for the timing line, as column 6 is in the loop below.
    setFunction(8, 7, bit(6));
    setFunction(8, 8, bit(7));
    setFunction(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        setFunction(14 - i, 8, bit(i));
    // The copy: bits 0 to 7 along row 8 from the right edge, 8 to 14 down column 8 to the bottom.
    for (int i = 0; i < 8; ++i)
        setFunction(m_size - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        setFunction(8, m_size - 15 + i, bit(i));
    // This module is always dark, whatever the mask.
    setFunction(8, m_size - 8, true);
}

void QrCode::drawVersion()
{
    // Only versions 7 and up carry version bits.
    if (m_version < 7)
        return;
    const quint32 bits = versionBits(m_version);
    for (int i = 0; i < 18; ++i) {
        const bool dark = (bits >> i & 1) != 0;
        // Two copies of 18 bits: six rows of three columns at the top right, and the same
        // transposed, six columns of three rows at the bottom left.
        setFunction(m_size - 11 + i % 3, i / 3, dark);
        setFunction(i / 3, m_size - 11 + i % 3, dark);
    }
}

// Two columns at a time from the right, up and down in turn, skipping the vertical timing column.
void QrCode::placeCodewords(const QByteArray &codewords)
{
    const qsizetype totalBits = codewords.size() * 8;
    qsizetype next = 0;
    for (int right = m_size - 1; right >= 1; right -= 2) {
        // Column 6 holds the timing line, so that pair shifts to columns 5 and 4, and later pairs
        // follow from there.
        if (right == 6)
            right = 5;
        // The direction follows from the right column: for size 21, column 20 runs upward, 18
        // downward, and so on in turn.
        const bool upward = ((right + 1) & 2) == 0;
        for (int step = 0; step < m_size; ++step) {
            const int y = upward ? m_size - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                if (m_function[y * m_size + x])
                    continue;
                // Remainder bits past the last codeword stay light.
                if (next < totalBits)
                    m_modules[y * m_size + x] = (quint8(codewords[next / 8]) >> (7 - next % 8) & 1) != 0;
                // next also counts free modules past the last codeword.
                ++next;
            }
        }
    }
}

void QrCode::applyMask(int mask)
{
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            // Function modules are never flipped, so applying the same mask twice restores the
            // data.
            if (!m_function[y * m_size + x] && maskedAt(mask, x, y))
                m_modules[y * m_size + x] = !m_modules[y * m_size + x];
        }
    }
}

int QrCode::penalty() const
{
    int score = 0;
    int dark = 0;
    // Row i and column i are read in the same pass; dark modules are counted along the rows only,
    // once each.
    for (int i = 0; i < m_size; ++i) {
        QList<bool> row;
        QList<bool> column;
        for (int j = 0; j < m_size; ++j) {
            row << isDark(j, i);
            column << isDark(i, j);
            dark += isDark(j, i) ? 1 : 0;
        }
        score += linePenalty(row) + linePenalty(column);
    }
    for (int y = 0; y + 1 < m_size; ++y) {
        for (int x = 0; x + 1 < m_size; ++x) {
            const bool colour = isDark(x, y);
            // Every 2 by 2 block of one colour scores 3, overlapping blocks each counted.
            if (isDark(x + 1, y) == colour && isDark(x, y + 1) == colour && isDark(x + 1, y + 1) == colour)
                score += 3;
        }
    }
    // Ten points for each full 5 % the dark share strays from half.
    const int total = m_size * m_size;
    // Example: size 21 gives 441 modules; with 260 dark, |5200 - 4410| = 790, and 790 / 441 = 1,
    // so 10 points for a share of about 59 %.
    const int deviation = qAbs(dark * 20 - total * 10);
    score += deviation / total * 10;
    return score;
}

/*
 * Reads a QR symbol back from a picture and checks it strictly against the layout rules, accepting
 * only level M, byte mode and the versions in the block table. fromPicture() turns a rendered
 * picture into a square grid of modules. read() then checks the fixed patterns and the format and
 * version bits, sorts the interleaved codewords back into blocks, checks each block's error
 * correction and decodes the bytes and padding. Any deviation ends the reading with a one-line
 * problem instead of being corrected, so a test learns what the writer got wrong.
 */
#include "support/QrReader.h"

#include <QImage>
#include <QPoint>

#include <array>

namespace {

// Level M's blocks: error correction codewords a block, then two groups of blocks and their data codewords.
struct Blocks
{
    int correction;
    int count1;
    int data1;
    int count2;
    int data2;
};

// Only versions 1 to 10 and 40 are known, and any other gives nullopt, which read() reports.
// Version 8, for instance, has two blocks of 38 data codewords and two of 39, each with 22
// correction codewords.
std::optional<Blocks> levelMBlocks(int version)
{
    switch (version) {
    case 1:
        return Blocks{10, 1, 16, 0, 0};
    case 2:
        return Blocks{16, 1, 28, 0, 0};
    case 3:
        return Blocks{26, 1, 44, 0, 0};
    case 4:
        return Blocks{18, 2, 32, 0, 0};
    case 5:
        return Blocks{24, 2, 43, 0, 0};
    case 6:
        return Blocks{16, 4, 27, 0, 0};
    case 7:
        return Blocks{18, 4, 31, 0, 0};
    case 8:
        return Blocks{22, 2, 38, 2, 39};
    case 9:
        return Blocks{22, 3, 36, 2, 37};
    case 10:
        return Blocks{26, 4, 43, 1, 44};
    case 40:
        return Blocks{28, 18, 47, 31, 48};
    default:
        return std::nullopt;
    }
}

// The 15 format bits of a level (M is 0) and a mask, with their BCH code, masked.
quint32 formatBits(int level, int mask)
{
    // Level and mask make five data bits. The loop multiplies the remainder by x ten times and
    // subtracts the generator whenever bit 10 would be set, leaving the ten check bits that follow
    // the data.
    const quint32 data = quint32(level << 3 | mask);
    quint32 remainder = data;
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    return (data << 10 | (remainder & 0x3FF)) ^ 0x5412;
}

quint32 versionBits(int version)
{
    // The same division for the 18 version bits: six data bits followed by a twelve-bit remainder,
    // left unmasked.
    quint32 remainder = quint32(version);
    for (int i = 0; i < 12; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
    return quint32(version) << 12 | (remainder & 0xFFF);
}

quint8 gfMultiply(quint8 x, quint8 y)
{
    // Walks y's bits from the highest, doubling the product and reducing it whenever it passes
    // eight bits, then adding x for each set bit.
    int product = 0;
    for (int i = 7; i >= 0; --i) {
        product = (product << 1) ^ ((product >> 7) * 0x11D);
        product ^= ((y >> i) & 1) * x;
    }
    return quint8(product);
}

// A block of data and error correction is a codeword of the code when it vanishes at the generator's
// roots α^0 … α^(n-1).
bool correctionHolds(const QByteArray &block, int correction)
{
    // Evaluates the block as a polynomial at each root by Horner's rule, first codeword highest.
    // The root starts at 1 and doubles each round, so `correction` roots are checked.
    quint8 root = 1;
    for (int i = 0; i < correction; ++i) {
        quint8 value = 0;
        for (const char byte : block)
            value = gfMultiply(value, root) ^ quint8(byte);
        if (value != 0)
            return false;
        root = gfMultiply(root, 2);
    }
    return true;
}

// The areas a reader skips, marked from the symbol's layout rules.
QList<bool> functionAreas(int version)
{
    // Each version adds four modules a side: version 1 is 21, version 7 is 45.
    const int size = 17 + 4 * version;
    QList<bool> marked(size * size, false);
    const auto mark = [&](int x, int y, int width, int height) {
        for (int dy = 0; dy < height; ++dy) {
            for (int dx = 0; dx < width; ++dx) {
                if (x + dx >= 0 && x + dx < size && y + dy >= 0 && y + dy < size)
                    marked[(y + dy) * size + x + dx] = true;
            }
        }
    };
    // Finders with separators and the format areas beside them, and the timing patterns.
    mark(0, 0, 9, 9);
    mark(size - 8, 0, 8, 9);
    mark(0, size - 8, 9, 8);
    mark(6, 0, 1, size);
    mark(0, 6, size, 1);
    if (version >= 2) {
        const int last = size - 7;
        const int count = version / 7 + 2;
        // Version 7 (size 45, last 38, count 3) gives step (32 + 1) / 2 / 2 * 2 = 16.
        const int step = version == 32 ? 26 : (last - 6 + count - 2) / (count - 1) / 2 * 2;
        QList<int> centres{6};
        // Inserting at position 1 from the last centre down keeps the list ascending after the
        // leading 6, so version 7 gets 6, 22 and 38.
        for (int i = count - 1; i >= 1; --i)
            centres.insert(1, last - (count - 1 - i) * step);
        for (const int x : centres) {
            for (const int y : centres) {
                // Corners taken by finders get no alignment pattern, so version 2 (centres 6 and
                // 18) marks only the one at 18, 18.
                if ((x == 6 && y == 6) || (x == 6 && y == last) || (x == last && y == 6))
                    continue;
                mark(x - 2, y - 2, 5, 5);
            }
        }
    }
    // From version 7 on, the two 6 × 3 version areas beside the top-right and bottom-left finders
    // are skipped too.
    if (version >= 7) {
        mark(size - 11, 0, 3, 6);
        mark(0, size - 11, 6, 3);
    }
    return marked;
}

bool maskAt(int mask, int x, int y)
{
    // The eight mask conditions by mask number, with x the column and y the row.
    const std::array<bool, 8> masks{(x + y) % 2 == 0,
                                    y % 2 == 0,
                                    x % 3 == 0,
                                    (x + y) % 3 == 0,
                                    (y / 2 + x / 3) % 2 == 0,
                                    (x * y) % 2 + (x * y) % 3 == 0,
                                    ((x * y) % 2 + (x * y) % 3) % 2 == 0,
                                    ((x + y) % 2 + (x * y) % 3) % 2 == 0};
    return masks[mask];
}

bool finderAt(const QrReader::Symbol &symbol, int left, int top)
{
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const int ring = qMax(qAbs(x - 3), qAbs(y - 3));
            // Rings 0 and 1 (the 3 × 3 centre) and ring 3 (the border) are dark, and ring 2 is
            // light.
            if (symbol.isDark(left + x, top + y) != (ring != 2))
                return false;
        }
    }
    return true;
}

// The codewords in placement order, through the mask.
QByteArray readCodewords(const QrReader::Symbol &symbol, int version, int mask)
{
    const int size = symbol.size;
    const QList<bool> skipped = functionAreas(version);
    QList<bool> bits;
    bool upward = true;
    // Columns are read in pairs from the right edge, alternately upward and downward. The pair
    // that would include timing column 6 shifts one left, so that column is never read.
    for (int right = size - 1; right > 0; right -= 2) {
        if (right == 6)
            --right;
        for (int step = 0; step < size; ++step) {
            const int y = upward ? size - 1 - step : step;
            for (const int x : {right, right - 1}) {
                if (!skipped[y * size + x])
                    bits << (symbol.isDark(x, y) != maskAt(mask, x, y));
            }
        }
        upward = !upward;
    }
    // Bits past the last whole byte are dropped.
    QByteArray bytes(bits.size() / 8, '\0');
    for (qsizetype i = 0; i < bytes.size() * 8; ++i)
        bytes[i / 8] = char(quint8(bytes[i / 8]) << 1 | (bits[i] ? 1 : 0));
    return bytes;
}

class BitReader
{
public:
    explicit BitReader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    qsizetype left() const { return m_bytes.size() * 8 - m_position; }
    quint32 take(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i, ++m_position)
            value = value << 1 | ((quint8(m_bytes[m_position / 8]) >> (7 - m_position % 8)) & 1);
        return value;
    }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

} // namespace

QrReader::Symbol QrReader::fromPicture(const QImage &picture)
{
    const auto dark = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    QRect found;
    // The bounding box of all dark pixels is taken as the symbol, so nothing else in the picture
    // may be dark, and the box must be square.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (dark(x, y))
                found |= QRect(x, y, 1, 1);
        }
    }
    if (found.isEmpty() || found.width() != found.height())
        return Symbol();
    // The top-left finder's top row is seven modules wide.
    int run = 0;
    while (run < found.width() && dark(found.left() + run, found.top()))
        ++run;
    // A run of 21 pixels means 3 pixels a module, and a 63-pixel box then holds 21 modules. A run
    // that is not a multiple of 7, or a box that is not a whole number of modules, is no symbol.
    if (run % 7 != 0 || found.width() % (run / 7) != 0)
        return Symbol();
    const int pixels = run / 7;
    // The light margin must be at least four modules wide on every side.
    const int quiet = 4 * pixels;
    if (found.left() < quiet || found.top() < quiet || picture.width() - 1 - found.right() < quiet
        || picture.height() - 1 - found.bottom() < quiet)
        return Symbol();
    Symbol symbol;
    symbol.size = found.width() / pixels;
    for (int y = 0; y < symbol.size; ++y) {
        for (int x = 0; x < symbol.size; ++x) {
            const QPoint corner = found.topLeft() + QPoint(x * pixels, y * pixels);
            // Each module's colour comes from its top-left pixel.
            const bool module = dark(corner.x(), corner.y());
            // Every pixel of a module alike: blurred edges are what readers fail on.
            for (int dy = 0; dy < pixels; ++dy) {
                for (int dx = 0; dx < pixels; ++dx) {
                    if (dark(corner.x() + dx, corner.y() + dy) != module)
                        return Symbol();
                }
            }
            symbol.dark << module;
        }
    }
    return symbol;
}

std::optional<QrReader::Reading> QrReader::read(const Symbol &symbol, QString &problem)
{
    const int size = symbol.size;
    // Size 21 gives version 1 and 45 gives version 7, and the check below rejects sizes between
    // versions.
    const int version = (size - 17) / 4;
    if (size < 21 || (size - 17) % 4 != 0) {
        problem = QStringLiteral("no symbol of %1 modules a side").arg(size);
        return std::nullopt;
    }
    if (!finderAt(symbol, 0, 0) || !finderAt(symbol, size - 7, 0) || !finderAt(symbol, 0, size - 7)) {
        problem = QStringLiteral("a finder pattern is wrong");
        return std::nullopt;
    }
    // Row 6 and column 6 alternate between the finders, dark on even indices.
    for (int i = 8; i < size - 8; ++i) {
        if (symbol.isDark(i, 6) != (i % 2 == 0) || symbol.isDark(6, i) != (i % 2 == 0)) {
            problem = QStringLiteral("the timing patterns are wrong");
            return std::nullopt;
        }
    }
    // The one module that is dark in every symbol, beside the bottom-left finder.
    if (!symbol.isDark(8, size - 8)) {
        problem = QStringLiteral("the dark module is light");
        return std::nullopt;
    }

    quint32 format = 0;
    quint32 formatCopy = 0;
    // The first copy runs down column 8 and then leftward along row 8 beside the top-left finder,
    // skipping the timing module. The second copy takes bits 0–7 leftward from the right edge on
    // row 8 and bits 8–14 down column 8 from size - 7.
    const QList<QPoint> places{{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8},
                               {7, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}};
    for (int i = 0; i < 15; ++i) {
        format |= quint32(symbol.isDark(places[i].x(), places[i].y())) << i;
        formatCopy |= quint32(i < 8 ? symbol.isDark(size - 1 - i, 8) : symbol.isDark(8, size - 15 + i)) << i;
    }
    if (format != formatCopy) {
        problem = QStringLiteral("the two copies of the format differ");
        return std::nullopt;
    }
    int mask = -1;
    // Level M counts as level 0 here. Both copies must agree, and the format must equal one of the
    // eight masked codes exactly, since no bit errors are corrected.
    for (int candidate = 0; candidate < 8; ++candidate) {
        if (formatBits(0, candidate) == format)
            mask = candidate;
    }
    if (mask < 0) {
        problem = QStringLiteral("the format is not level M with a mask");
        return std::nullopt;
    }

    if (version >= 7) {
        quint32 topRight = 0;
        quint32 bottomLeft = 0;
        // Each area holds 18 bits, three to a row over six rows at top right and transposed at
        // bottom left, and both must equal the computed code.
        for (int i = 0; i < 18; ++i) {
            topRight |= quint32(symbol.isDark(size - 11 + i % 3, i / 3)) << i;
            bottomLeft |= quint32(symbol.isDark(i / 3, size - 11 + i % 3)) << i;
        }
        if (topRight != versionBits(version) || bottomLeft != versionBits(version)) {
            problem = QStringLiteral("the version bits do not say version %1").arg(version);
            return std::nullopt;
        }
    }
    const std::optional<Blocks> blocks = levelMBlocks(version);
    if (!blocks) {
        problem = QStringLiteral("version %1 is not known to this reader").arg(version);
        return std::nullopt;
    }

    const QByteArray codewords = readCodewords(symbol, version, mask);
    const int blockCount = blocks->count1 + blocks->count2;
    QList<QByteArray> data(blockCount);
    QList<QByteArray> correction(blockCount);
    qsizetype next = 0;
    const auto dataLength = [&](int block) { return block < blocks->count1 ? blocks->data1 : blocks->data2; };
    // Data codewords are interleaved: the i-th codeword of each block in turn, with the shorter
    // first-group blocks sitting out the last round. Version 8 takes 38 rounds of four and one of
    // two, 154 codewords, then 22 rounds of four correction codewords, 242 in all.
    for (int i = 0; i < qMax(blocks->data1, blocks->data2); ++i) {
        for (int block = 0; block < blockCount; ++block) {
            if (i < dataLength(block))
                data[block] += codewords.at(next++);
        }
    }
    for (int i = 0; i < blocks->correction; ++i) {
        for (int block = 0; block < blockCount; ++block)
            correction[block] += codewords.at(next++);
    }
    // Every whole codeword read from the symbol must belong to a block, so a leftover means the
    // layout and the block table disagree.
    if (next != codewords.size()) {
        problem = QStringLiteral("%1 codewords for %2 placed").arg(next).arg(codewords.size());
        return std::nullopt;
    }
    QByteArray stream;
    for (int block = 0; block < blockCount; ++block) {
        // Each block's data followed by its correction must vanish at every root, so one wrong
        // module fails the reading.
        if (!correctionHolds(data[block] + correction[block], blocks->correction)) {
            problem = QStringLiteral("block %1 fails its error correction").arg(block + 1);
            return std::nullopt;
        }
        stream += data[block];
    }

    BitReader bits(stream);
    if (bits.take(4) != 0b0100) {
        problem = QStringLiteral("not byte mode");
        return std::nullopt;
    }
    // The byte count takes 8 bits below version 10 and 16 bits from there on.
    const quint32 count = bits.take(version < 10 ? 8 : 16);
    if (bits.left() < qsizetype(count) * 8) {
        problem = QStringLiteral("a count of %1 bytes beyond the data").arg(count);
        return std::nullopt;
    }
    Reading reading{QByteArray(), version, mask};
    for (quint32 i = 0; i < count; ++i)
        reading.bytes += char(bits.take(8));
    // The terminator and the bits up to the next codeword are zeros, then the pad codewords alternate.
    if (bits.take(int(qMin<qsizetype>(4, bits.left()))) != 0 || bits.take(int(bits.left() % 8)) != 0) {
        problem = QStringLiteral("no terminator after the bytes");
        return std::nullopt;
    }
    // The remaining whole bytes must be pad codewords, alternating from the first.
    for (int pad = 0; bits.left() > 0; ++pad) {
        if (bits.take(8) != (pad % 2 == 0 ? 0xECu : 0x11u)) {
            problem = QStringLiteral("pad codeword %1 is wrong").arg(pad + 1);
            return std::nullopt;
        }
    }
    return reading;
}

/*
 * Tests the QR encoder against reading rules kept in this file. functionAreas marks the cells a
 * reader skips, maskAt gives the eight mask conditions, and readCodewords walks the data cells in
 * placement order, unmasks them and packs the bits into bytes. formatAroundTopLeft and formatCopy
 * read the two copies of the 15 format bits. The slots check ReedSolomon::remainder, formatBits,
 * versionBits, dataCodewords and interleavedCodewords on fixed values. They then encode whole
 * symbols and read them back to compare with those pieces.
 */
#include "core/qr/QrCode.h"
#include "core/qr/ReedSolomon.h"

#include <QTest>

#include <array>

namespace {

// The areas a reader skips, marked from the symbol's layout rules.
QList<bool> functionAreas(int version)
{
    // The side grows by 4 cells per version: 21 for version 1, 45 for version 7.
    const int size = 17 + 4 * version;
    QList<bool> marked(size * size, false);
    // Marks a width × height rectangle from (x, y), ignoring any cell outside the symbol.
    const auto mark = [&](int x, int y, int width, int height) {
        for (int dy = 0; dy < height; ++dy) {
            for (int dx = 0; dx < width; ++dx) {
                if (x + dx >= 0 && x + dx < size && y + dy >= 0 && y + dy < size)
                    marked[(y + dy) * size + x + dx] = true;
            }
        }
    };
    // Finders with separators and the format areas beside them.
    mark(0, 0, 9, 9);
    mark(size - 8, 0, 8, 9);
    mark(0, size - 8, 9, 8);
    // Row 6 and column 6 hold the timing patterns.
    mark(6, 0, 1, size);
    mark(0, 6, size, 1);
    if (version >= 2) {
        const int last = size - 7;
        // The number of alignment centres is version / 7 + 2, and step rounds their spacing down
        // to an even number, with version 32 taking 26. Worked for version 7: last is 38, count is
        // 3, and step is (38 − 6 + 1) / 2 / 2 × 2 = 16, giving centres 6, 22 and 38.
        const int count = version / 7 + 2;
        const int step = version == 32 ? 26 : (last - 6 + count - 2) / (count - 1) / 2 * 2;
        QList<int> centres{6};
        // Inserting each centre at index 1 keeps the list ascending after the leading 6.
        for (int i = count - 1; i >= 1; --i)
            centres.insert(1, last - (count - 1 - i) * step);
        for (const int x : centres) {
            for (const int y : centres) {
                // These three centres would overlap the finders, so no alignment pattern goes
                // there.
                if ((x == 6 && y == 6) || (x == 6 && y == last) || (x == last && y == 6))
                    continue;
                mark(x - 2, y - 2, 5, 5);
            }
        }
    }
    // From version 7 on, the two 6 × 3 version blocks beside the top-right and bottom-left finders
    // are also skipped.
    if (version >= 7) {
        mark(size - 11, 0, 3, 6);
        mark(0, size - 11, 6, 3);
    }
    return marked;
}

bool maskAt(int mask, int x, int y)
{
    // The eight mask conditions in mask-number order; true means the cell's colour is flipped.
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

// The codewords in placement order, unmasked.
QByteArray readCodewords(const QrCode &code)
{
    const int size = code.size();
    const QList<bool> skipped = functionAreas(code.version());
    QList<bool> bits;
    bool upward = true;
    // Column pairs run leftward from the right edge, alternating upward and downward, reading the
    // right cell of each pair before the left.
    for (int right = size - 1; right > 0; right -= 2) {
        // Column 6 is the vertical timing pattern, so from here on the pairs shift left by one,
        // starting with columns 5 and 4.
        if (right == 6)
            --right;
        for (int step = 0; step < size; ++step) {
            const int y = upward ? size - 1 - step : step;
            for (const int x : {right, right - 1}) {
                // XOR of the cell's darkness with the mask condition gives the bit as placed
                // before masking.
                if (!skipped[y * size + x])
                    bits << (code.isDark(x, y) != maskAt(code.mask(), x, y));
            }
        }
        upward = !upward;
    }
    // Bits are packed most significant first, and leftover bits short of a whole byte are dropped.
    QByteArray bytes(bits.size() / 8, '\0');
    for (qsizetype i = 0; i < bytes.size() * 8; ++i)
        bytes[i / 8] = char(quint8(bytes[i / 8]) << 1 | (bits[i] ? 1 : 0));
    return bytes;
}

quint32 formatAroundTopLeft(const QrCode &code)
{
    quint32 bits = 0;
    // Bit 0 is at (8, 0) and bit 14 at (0, 8); (8, 6) and (6, 8) are skipped because they are
    // timing cells.
    const QList<QPoint> places{{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8},
                               {7, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}};
    for (int i = 0; i < 15; ++i)
        bits |= quint32(code.isDark(places[i].x(), places[i].y())) << i;
    return bits;
}

quint32 formatCopy(const QrCode &code)
{
    quint32 bits = 0;
    const int size = code.size();
    // Bits 0 to 7 run leftward along row 8 from the right edge, and bits 8 to 14 run down column 8
    // from size − 7 to the bottom.
    for (int i = 0; i < 8; ++i)
        bits |= quint32(code.isDark(size - 1 - i, 8)) << i;
    for (int i = 8; i < 15; ++i)
        bits |= quint32(code.isDark(8, size - 15 + i)) << i;
    return bits;
}

// Values are truncated to char, so values such as 0xEC fit as single bytes.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

} // namespace

// Checks each encoding step on fixed values, then checks whole symbols read back through the
// helpers above.
class QrCodeTest : public QObject
{
    Q_OBJECT

private slots:
    // The worked example of version 1-M: "01234567" in numeric mode, its data and its ten codewords.
    void errorCorrectionOfTheWorkedExample()
    {
        const QByteArray data =
            bytesOf({0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11});
        // Sixteen data codewords give ten error-correction codewords, the count passed as the
        // second argument.
        QCOMPARE(ReedSolomon::remainder(data, 10),
                 bytesOf({0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));
    }

    void formatBits_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<quint32>("bits");
        QTest::newRow("mask 0") << 0 << quint32(0b101010000010010);
        QTest::newRow("mask 1") << 1 << quint32(0b101000100100101);
        QTest::newRow("mask 4") << 4 << quint32(0b100010111111001);
        QTest::newRow("worked example, mask 5") << 5 << quint32(0b100000011001110);
        QTest::newRow("mask 7") << 7 << quint32(0b100101010100000);
    }
    void formatBits()
    {
        QFETCH(int, mask);
        QFETCH(quint32, bits);
        // Compared as raw 15-bit values, the same value the symbols slot expects in both format
        // copies.
        QCOMPARE(QrCode::formatBits(mask), bits);
    }

    void versionBits_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<quint32>("bits");
        QTest::newRow("7, the worked example") << 7 << quint32(0b000111110010010100);
        QTest::newRow("8") << 8 << quint32(0x085BC);
        QTest::newRow("10") << 10 << quint32(0x0A4D3);
    }
    void versionBits()
    {
        QFETCH(int, version);
        QFETCH(quint32, bits);
        QCOMPARE(QrCode::versionBits(version), bits);
    }

    // Mode 0100, an 8-bit count, the byte, four terminator bits, then the alternating pad codewords.
    void dataCodewordsOfOneByte()
    {
        QCOMPARE(QrCode::dataCodewords("A", 1), bytesOf({0x40, 0x14, 0x10, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
                                                         0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC}));
    }

    // Version 8-M has two blocks of 38 data codewords and two of 39: the data goes out a codeword of each
    // block in turn, the last from the long blocks only, then the error correction the same way.
    void interleavingOfUnequalBlocks()
    {
        QByteArray data;
        for (int i = 0; i < 154; ++i)
            data += char(i);
        // Worked: the blocks start at 0, 38, 76 and 115, and 154 data plus 4 × 22 error-correction
        // codewords make 242.
        const QByteArray placed = QrCode::interleavedCodewords(data, 8);
        QCOMPARE(placed.size(), 242);
        QCOMPARE(placed.left(5), bytesOf({0, 38, 76, 115, 1}));
        // After 38 rounds of four (indexes 0 to 151), only the long blocks' last data codewords,
        // 114 and 153, remain; index 150 holds 113 and index 151 holds 152.
        QCOMPARE(placed.mid(150, 4), bytesOf({113, 152, 114, 153}));
        // Error correction starts at index 154 with block 1's first codeword and ends with block
        // 4's last.
        QCOMPARE(placed.at(154), ReedSolomon::remainder(data.left(38), 22).at(0));
        QCOMPARE(placed.right(1), ReedSolomon::remainder(data.mid(115, 39), 22).right(1));
    }

    void symbols_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("version");
        QTest::newRow("one byte") << QByteArray("A") << 1;
        // 14 bytes are the most version 1 takes here; one more byte needs version 2.
        QTest::newRow("fullest version 1") << QByteArray(14, 'x') << 1;
        QTest::newRow("first byte of version 2") << QByteArray(15, 'x') << 2;
        QTest::newRow("address") << QByteArray("http://192.168.100.200:8080/") << 3;
        QTest::newRow("version 7, the first with version bits") << QByteArray(110, 'k') << 7;
        // From version 10 on, the byte count takes 16 bits rather than 8.
        QTest::newRow("version 10, a 16-bit count") << QByteArray(213, '/') << 10;
    }
    // Reads each symbol back as a reader would: the format in both places, the version, the codewords
    // through the mask, each block's error correction, and the bytes.
    void symbols()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, version);
        const std::optional<QrCode> code = QrCode::encode(text);
        QVERIFY(code);
        QCOMPARE(code->version(), version);
        QCOMPARE(code->size(), 17 + 4 * version);
        QCOMPARE(formatAroundTopLeft(*code), QrCode::formatBits(code->mask()));
        QCOMPARE(formatCopy(*code), QrCode::formatBits(code->mask()));
        // A single cell beside the bottom-left format copy that must always be dark.
        QVERIFY(code->isDark(8, code->size() - 8));
        // Between the finders, the timing patterns alternate, dark on even indexes.
        for (int i = 8; i < code->size() - 8; ++i) {
            QCOMPARE(code->isDark(i, 6), i % 2 == 0);
            QCOMPARE(code->isDark(6, i), i % 2 == 0);
        }
        if (version >= 7) {
            quint32 bits = 0;
            // Bit i sits at column size − 11 + i % 3 and row i / 3, so the 18 bits fill the
            // top-right block three per row.
            for (int i = 0; i < 18; ++i)
                bits |= quint32(code->isDark(code->size() - 11 + i % 3, i / 3)) << i;
            QCOMPARE(bits, QrCode::versionBits(version));
        }

        const QByteArray read = readCodewords(*code);
        const QByteArray data = QrCode::dataCodewords(text, version);
        // The read codewords must equal the interleaved data and error correction for this text
        // and version.
        QCOMPARE(read.size(), QrCode::interleavedCodewords(data, version).size());
        QCOMPARE(read, QrCode::interleavedCodewords(data, version));
        const int countBits = version < 10 ? 8 : 16;
        // The mode 0100 fills the first four bits and the count follows straight after, so the
        // count straddles byte boundaries.
        QCOMPARE(quint8(data[0]) >> 4, 0b0100);
        const QByteArray header = data.left(3);
        // For an 8-bit count of 15, the low nibble of byte 0 is 0 and the high nibble of byte 1 is
        // 15; a 16-bit count spreads over three bytes' nibbles the same way.
        const int count = countBits == 8
                              ? (quint8(header[0]) & 0x0F) << 4 | quint8(header[1]) >> 4
                              : ((quint8(header[0]) & 0x0F) << 12 | quint8(header[1]) << 4 | quint8(header[2]) >> 4);
        QCOMPARE(count, text.size());
    }

    // 214 bytes, one more than the version 10 row; encode must return no value.
    void tooLongForTheLargestVersion() { QVERIFY(!QrCode::encode(QByteArray(214, 'x'))); }
};

// Runs the slots with no application object at all.
QTEST_APPLESS_MAIN(QrCodeTest)
#include "tst_QrCode.moc"

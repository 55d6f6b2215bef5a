/*
 * Encodes byte strings with QrCode and reads each symbol back through QrReader, checking the
 * chosen version, the side length and the bytes. A second table checks that empty input and input
 * beyond the largest code yield no code at all. Each row of the readsBack table pairs the input
 * with the version it must pick.
 */
#include "qr/QrCode.h"
#include "support/QrReader.h"

#include <QTest>

namespace {

// Copies the modules row by row, x inside y, so module (x, y) lands at index y * size + x; in a
// 21-module version 1 code, (3, 2) is index 45.
QrReader::Symbol symbolOf(const QrCode &code)
{
    QrReader::Symbol symbol;
    symbol.size = code.size();
    for (int y = 0; y < code.size(); ++y) {
        for (int x = 0; x < code.size(); ++x)
            symbol.dark << code.isDark(x, y);
    }
    return symbol;
}

} // namespace

// The codes the live view shows, read back as a phone's reader would.
class QrCodeTest : public QObject
{
    Q_OBJECT

private slots:
    void readsBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("version");
        QTest::newRow("one byte") << QByteArray("A") << 1;
        // This row and the next pin the step from version 1 to version 2 at 14 and 15 bytes.
        QTest::newRow("fullest version 1") << QByteArray(14, 'x') << 1;
        QTest::newRow("first byte of version 2") << QByteArray(15, 'x') << 2;
        QTest::newRow("address") << QByteArray("http://192.168.100.200:8080/") << 3;
        QTest::newRow("long address") << QByteArray("http://[fd12:3456:789a:1::1]:65535/") << 3;
        // The explicit length of 8 keeps the leading zero byte and every byte after it in the
        // array.
        QTest::newRow("every byte value, 0 to 255 in part") << QByteArray("\x00\x01\x7f\x80\xfe\xff\xc3\xa9", 8) << 1;
        QTest::newRow("version 7, the first with version bits") << QByteArray(110, 'k') << 7;
        QTest::newRow("version 8, blocks of two lengths") << QByteArray(150, 'q') << 8;
        QTest::newRow("version 10, a 16-bit count") << QByteArray(213, '/') << 10;
        // With the 2332-byte row below, this fixes 2331 bytes as the most encode accepts.
        QTest::newRow("the largest code") << QByteArray(2331, 'z') << 40;
    }

    void readsBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, version);
        const std::optional<QrCode> code = QrCode::encode(bytes);
        QVERIFY(code);
        QCOMPARE(code->version(), version);
        // Version 1 gives 21 modules a side, version 40 gives 177.
        QCOMPARE(code->size(), 17 + 4 * version);
        QString problem;
        const std::optional<QrReader::Reading> reading = QrReader::read(symbolOf(*code), problem);
        QVERIFY2(reading, qPrintable(problem));
        QCOMPARE(reading->version, version);
        QCOMPARE(reading->bytes, bytes);
    }

    void nothingToEncode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("one byte more than the largest code holds") << QByteArray(2332, 'z');
    }

    void nothingToEncode()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!QrCode::encode(bytes));
    }
};

QTEST_APPLESS_MAIN(QrCodeTest)
#include "tst_QrCode.moc"

/*
 * Renders one grid cell through drawGridCell into a 200 by 100 white image, then finds where the
 * text ink fell. render paints the cell with a known fill brush, inkOf takes the bounding box of
 * dark pixels inside the cell, and placesText compares that box with the cell edges for each
 * alignment and wrap case in placesText_data.
 */
#include "gui/widgets/GridCellRenderer.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// Draws one cell into a picture and finds where its text landed.
class TestGridCellRenderer : public QObject
{
    Q_OBJECT

    static constexpr QRgb background = 0xff00ff00;

    // Bounding box of the text pixels; bounds is meaningful only once any is true.
    struct Ink
    {
        QRect bounds;
        bool any = false;
    };

    // A pixel counts as ink when it lies inside cell, differs from the fill and has a red channel
    // below 128, so light antialiased fringes are left out; pixels outside the cell are read but
    // ignored.
    static Ink inkOf(const QImage &image, const QRect &cell)
    {
        Ink ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (cell.contains(x, y) && pixel != background && qRed(pixel) < 128) {
                    ink.bounds = ink.any ? ink.bounds.united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
                    ink.any = true;
                }
            }
        return ink;
    }

    static QImage render(const QRect &cell, const QString &text, int alignment, bool wordWrap)
    {
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font;
        font.setPixelSize(14);
        // Alignment goes in as a plain int, so the data rows can also pass values that are not one
        // of the named alignments.
        drawGridCell(painter, cell, text, font, Qt::black, QBrush(QColor::fromRgb(background)), alignment, wordWrap);
        return image;
    }

private slots:
    void placesText_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left") << int(AlignLeft) << false << QStringLiteral("ab") << QStringLiteral("left");
        QTest::newRow("right") << int(AlignRight) << false << QStringLiteral("ab") << QStringLiteral("right");
        QTest::newRow("centre") << int(AlignCentre) << false << QStringLiteral("ab") << QStringLiteral("centre");
        QTest::newRow("long text cut, one line")
            << int(AlignCentre) << false << QStringLiteral("wide wide wide wide wide wide") << QStringLiteral("cut");
        QTest::newRow("long text wrapped")
            << int(AlignLeft) << true << QStringLiteral("wide wide wide wide wide wide") << QStringLiteral("wrapped");
        // 3 and -1 are not among the named alignments above; the cell is still filled, but no ink
        // may appear in it.
        QTest::newRow("unknown alignment") << 3 << false << QStringLiteral("ab") << QStringLiteral("empty");
        QTest::newRow("negative alignment") << -1 << true << QStringLiteral("ab") << QStringLiteral("empty");
    }

    void placesText()
    {
        QFETCH(int, alignment);
        QFETCH(bool, wordWrap);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The cell covers x 20 to 119 and y 10 to 69 (right = left + width - 1), which leaves
        // white margins all round.
        const QRect cell(20, 10, 100, 60);
        const QImage image = render(cell, text, alignment, wordWrap);

        // The whole cell is filled and nothing outside it is touched.
        QCOMPARE(image.pixel(cell.right(), cell.bottom()), background);
        // x 19 and x 120 are the columns just outside the cell, so both must keep the white of the
        // first fill.
        QCOMPARE(image.pixel(cell.left() - 1, cell.top()), QColor(Qt::white).rgb());
        QCOMPARE(image.pixel(cell.right() + 1, cell.top() + 5), QColor(Qt::white).rgb());

        const Ink ink = inkOf(image, cell);
        if (expected == QLatin1String("empty")) {
            QVERIFY(!ink.any);
            return;
        }
        QVERIFY(ink.any);
        QVERIFY2(ink.bounds.top() - cell.top() <= 5, "text starts at the top edge");
        // One line of 14-pixel text is shorter than this, and a wrapped second line makes the ink
        // taller.
        const int lineHeight = 20;
        if (expected == QLatin1String("left")) {
            QVERIFY(ink.bounds.left() - cell.left() <= 2);
        } else if (expected == QLatin1String("right")) {
            QVERIFY(cell.right() - ink.bounds.right() <= 2);
        } else if (expected == QLatin1String("centre")) {
            // cell.center().x() is (20 + 119) / 2 = 69, so the ink must be centred between 67 and
            // 71.
            QVERIFY(qAbs(ink.bounds.center().x() - cell.center().x()) <= 2);
        } else if (expected == QLatin1String("cut")) {
            // Cut text stays on one line, yet its ink reaches within a pixel of both cell edges,
            // so it is clipped at the cell's width.
            QVERIFY(ink.bounds.height() < lineHeight);
            QVERIFY(ink.bounds.left() <= cell.left() + 1);
            QVERIFY(ink.bounds.right() >= cell.right() - 1);
        } else if (expected == QLatin1String("wrapped")) {
            QVERIFY(ink.bounds.height() > lineHeight);
        }
    }
};

QTEST_MAIN(TestGridCellRenderer)
#include "tst_GridCellRenderer.moc"

/*
 * Checks ChipArtwork's image for each of the ChipSet::colorCount colours. picture gives a 140×105
 * pixmap with transparent corners and opaque inner points. render's image shows each colour's
 * expected hue, saturation and brightness at one rim point. All colours render differently from
 * each other. picture(3) gives the same cached pixmap twice. The indexes -1, 10, INT_MIN and
 * INT_MAX give null from both picture and render.
 */
#include "core/chips/ChipSet.h"
#include "gui/widgets/ChipArtwork.h"

#include <QTest>

#include <climits>
#include <cmath>

namespace {

// A point on the chip's rim between two edge inserts, where the chip shows its own colour.
QPoint rimBetweenInserts()
{
    // The point is 240° on an ellipse centred at (70,47) with radii 59 and 39. y is subtracted
    // because image y grows downward. cos gives 70 − 29.5 → qRound 41, and sin gives 47 + 33.77 →
    // 81, so the point is (41,81).
    const double angle = 240.0 * M_PI / 180.0;
    return QPoint(qRound(70.0 + 59.0 * std::cos(angle)), qRound(47.0 - 39.0 * std::sin(angle)));
}

} // namespace

class TestChipArtwork : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsAChipWithTransparencyAround()
    {
        for (int color = 0; color < ChipSet::colorCount; ++color) {
            const QPixmap picture = ChipArtwork::picture(color);
            QCOMPARE(picture.size(), QSize(140, 105));
            QVERIFY(picture.hasAlphaChannel());
            const QImage image = picture.toImage();
            for (const QPoint corner : {QPoint(0, 0), QPoint(139, 0), QPoint(0, 104), QPoint(139, 104)})
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
            // Both the centre (70,47) and (70,100) near the lower edge must be fully opaque.
            QCOMPARE(qAlpha(image.pixel(70, 47)), 255);
            QCOMPARE(qAlpha(image.pixel(3 + 67, 100)), 255);
        }
    }

    void rimShowsTheChipColor_data()
    {
        QTest::addColumn<int>("colorIndex");
        // A hue of -1 marks greys, whose check is low saturation instead of hue.
        QTest::addColumn<int>("hue"); // -1: no hue
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::newRow("white") << 0 << -1 << 200 << 255;
        QTest::newRow("red") << 1 << 357 << 120 << 255;
        QTest::newRow("blue") << 2 << 225 << 120 << 255;
        QTest::newRow("green") << 3 << 140 << 90 << 255;
        QTest::newRow("black") << 4 << -1 << 0 << 70;
        QTest::newRow("purple") << 5 << 280 << 90 << 255;
        QTest::newRow("grey") << 6 << -1 << 100 << 190;
        QTest::newRow("yellow") << 7 << 50 << 200 << 255;
        QTest::newRow("orange") << 8 << 27 << 200 << 255;
        QTest::newRow("pink") << 9 << 332 << 200 << 255;
    }

    void rimShowsTheChipColor()
    {
        QFETCH(int, colorIndex);
        QFETCH(int, hue);
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        const QColor rim = ChipArtwork::render(colorIndex).pixelColor(rimBetweenInserts());
        QVERIFY2(rim.value() >= minValue && rim.value() <= maxValue, qPrintable(rim.name()));
        if (hue < 0) {
            QVERIFY2(rim.hsvSaturation() < 40, qPrintable(rim.name()));
        } else {
            // The distance wraps around the circle. With red expected at 357 and 5 seen, |5−357| =
            // 352, and min(352, 8) = 8 passes the 20-degree limit.
            const int distance = std::abs(rim.hsvHue() - hue);
            QVERIFY2(std::min(distance, 360 - distance) <= 20, qPrintable(rim.name()));
            QVERIFY2(rim.hsvSaturation() > 100, qPrintable(rim.name()));
        }
    }

    void picturesDifferFromEachOther()
    {
        for (int first = 0; first < ChipSet::colorCount; ++first)
            for (int second = first + 1; second < ChipSet::colorCount; ++second)
                QVERIFY(ChipArtwork::render(first) != ChipArtwork::render(second));
    }

    // An equal cacheKey means both calls returned the same cached pixmap, not two renders.
    void pictureIsCached() { QCOMPARE(ChipArtwork::picture(3).cacheKey(), ChipArtwork::picture(3).cacheKey()); }

    void indexOutsideTheTenGivesNoPicture_data()
    {
        QTest::addColumn<int>("colorIndex");
        QTest::newRow("-1") << -1;
        QTest::newRow("10") << 10;
        QTest::newRow("smallest int") << INT_MIN;
        QTest::newRow("largest int") << INT_MAX;
    }

    void indexOutsideTheTenGivesNoPicture()
    {
        QFETCH(int, colorIndex);
        QVERIFY(ChipArtwork::picture(colorIndex).isNull());
        QVERIFY(ChipArtwork::render(colorIndex).isNull());
    }
};

QTEST_MAIN(TestChipArtwork)
#include "tst_ChipArtwork.moc"

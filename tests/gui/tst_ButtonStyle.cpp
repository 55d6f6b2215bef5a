/*
 * Paints ButtonStyle's CE_PushButton into a 60×24 white image for each state and samples pixels.
 * The outer two pixels of the top and left edges must match the expected frame colour, the
 * outermost bottom and right pixels its lighter(), and the centre the expected fill. Fills for
 * tinted states come from overWhite, so they hold only if the style blends its tints over the
 * white page.
 */
#include "gui/widgets/ButtonStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets QStyle::State be a column of QTest data.
Q_DECLARE_METATYPE(QStyle::State)

// The program's push buttons over a white page: the frame tells focus and disabled, the tint tells
// mouse over, pressed and held down.
class TestButtonStyle : public QObject
{
    Q_OBJECT

    static QImage drawn(QStyle::State state)
    {
        // The image starts white so every tint blends over a known background, which overWhite
        // assumes.
        QImage picture(60, 24, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QStyleOptionButton option;
        option.rect = picture.rect();
        option.state = state;
        option.palette = QPalette(Qt::white);
        ButtonStyle style;
        QPainter painter(&picture);
        style.drawControl(QStyle::CE_PushButton, &option, &painter);
        return picture;
    }

    // What a tint gives over white.
    static QColor overWhite(const QColor &tint)
    {
        // This is integer source-over blending onto white. For the pressed tint (120,120,200,90),
        // red is (120·90 + 255·165)/255 = 207 and blue is (200·90 + 42075)/255 = 235.
        const auto blend = [&tint](int channel) { return (channel * tint.alpha() + 255 * (255 - tint.alpha())) / 255; };
        return QColor(blend(tint.red()), blend(tint.green()), blend(tint.blue()));
    }

    static bool near(const QColor &seen, const QColor &expected)
    {
        // A tolerance of 2 per channel absorbs rounding differences between the painter and the
        // integer blend above.
        return qAbs(seen.red() - expected.red()) <= 2 && qAbs(seen.green() - expected.green()) <= 2
               && qAbs(seen.blue() - expected.blue()) <= 2;
    }

private slots:
    void looks_data()
    {
        QTest::addColumn<QStyle::State>("state");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<QColor>("inside");

        const QStyle::State on = QStyle::State_Enabled;
        const QColor frame(150, 150, 210);
        const QColor pressed = overWhite(QColor(120, 120, 200, 90));
        QTest::newRow("at rest") << on << frame << QColor(Qt::white);
        QTest::newRow("keyboard focus") << (on | QStyle::State_HasFocus) << QColor(90, 90, 180) << QColor(Qt::white);
        QTest::newRow("mouse over") << (on | QStyle::State_MouseOver) << frame << overWhite(QColor(255, 255, 255, 90));
        // Sunken and State_On give the same tint, so pressed and held down look alike.
        QTest::newRow("pressed") << (on | QStyle::State_Sunken | QStyle::State_MouseOver) << frame << pressed;
        QTest::newRow("held down") << (on | QStyle::State_On) << frame << pressed;
        // Without State_Enabled the button is disabled. Mouse over then changes nothing: the frame
        // is pale and the inside stays white.
        QTest::newRow("disabled") << QStyle::State(QStyle::State_None) << QColor(190, 190, 220) << QColor(Qt::white);
        QTest::newRow("disabled, mouse over")
            << QStyle::State(QStyle::State_MouseOver) << QColor(190, 190, 220) << QColor(Qt::white);
    }

    void looks()
    {
        QFETCH(QStyle::State, state);
        QFETCH(QColor, frame);
        QFETCH(QColor, inside);

        const QImage picture = drawn(state);
        // middle is 12, so the edge samples sit at mid-height on the left and right and at x = 30
        // on the top and bottom.
        const int middle = picture.height() / 2;
        // Indented: upper and left edges in the colour, lower and right ones lighter.
        for (const QPoint point : {QPoint(0, middle), QPoint(1, middle), QPoint(30, 0), QPoint(30, 1)})
            QVERIFY2(near(picture.pixelColor(point), frame), qPrintable(picture.pixelColor(point).name()));
        const QPoint lowerRight[] = {QPoint(picture.width() - 1, middle), QPoint(30, picture.height() - 1)};
        for (const QPoint point : lowerRight)
            QVERIFY2(near(picture.pixelColor(point), frame.lighter()), qPrintable(picture.pixelColor(point).name()));
        // The centre pixel (30, 12) holds the fill, which is white or the blended tint.
        QVERIFY2(near(picture.pixelColor(30, middle), inside), qPrintable(picture.pixelColor(30, middle).name()));
    }
};

QTEST_MAIN(TestButtonStyle)
#include "tst_ButtonStyle.moc"

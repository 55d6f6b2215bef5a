#include "gui/widgets/ClickableLabel.h"
#include "support/ProgramTestCase.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Whether anything is drawn in column x of the picture.
bool inkInColumn(const QImage &picture, int x)
{
    for (int y = 0; y < picture.height(); ++y) {
        if (qAlpha(picture.pixel(x, y)) > 0)
            return true;
    }
    return false;
}

} // namespace

// The labels that show figures show the widest of them whole.
class TestFitLabel : public ProgramTestCase
{
    Q_OBJECT

private:
    // The label, on its tab of the main window as it is shown at 1024 × 768.
    FitLabel *label(const QString &name)
    {
        FitLabel *found = mainWindow().findChild<FitLabel *>(name);
        showTabOf(found);
        return found;
    }

private slots:
    void widestFiguresAreShownWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("chip, smallest") << u"lwhite"_s << u"-2147483648"_s;
        QTest::newRow("chip, largest") << u"lPurp"_s << u"2147483647"_s;
        QTest::newRow("chip, seven digits") << u"lGreen"_s << u"1000000"_s;
        QTest::newRow("ante") << u"lAnte"_s << u"-2147483648"_s;
        QTest::newRow("big blind") << u"lBigBlind"_s << u"2147483647"_s;
        QTest::newRow("prize of thirteen characters") << u"lp1"_s << u"= 1073741823.5"_s;
        QTest::newRow("prize with cents") << u"lp20"_s << u"= 2126008811.52"_s;
        QTest::newRow("tournament name") << u"ltName"_s << QString(100, u'W');
    }

    void widestFiguresAreShownWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        FitLabel *shown = label(name);
        QVERIFY(shown);
        const QFont own = shown->font();
        shown->setText(text);
        const QRect room = shown->contentsRect();
        QVERIFY2(QFontMetrics(own).horizontalAdvance(text) > room.width(), "the text fits without shrinking");
        const QFont drawn = shown->shownFont();
        QVERIFY(QFontMetrics(drawn).horizontalAdvance(text) <= room.width());
        QCOMPARE(drawn.family(), own.family());
        QCOMPARE(drawn.bold(), own.bold());
        // Only as much smaller as needed: two pixels more would not fit.
        QFont larger = drawn;
        larger.setPixelSize(drawn.pixelSize() + 2);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(text) > room.width());

        // The text drawn does not run into the label's edges, as a cut-off text does.
        QImage picture(shown->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        shown->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        if (!(shown->alignment() & Qt::AlignLeft))
            QVERIFY(!inkInColumn(picture, room.left()));
        if (!(shown->alignment() & Qt::AlignRight))
            QVERIFY(!inkInColumn(picture, room.right()));
        QVERIFY(inkInColumn(picture, room.center().x()) || inkInColumn(picture, room.left() + room.width() / 4));
    }

    void figuresThatFitKeepTheLabelsFont()
    {
        FitLabel *white = label(u"lwhite"_s);
        FitLabel *ante = label(u"lAnte"_s);
        QVERIFY(white && ante);
        white->setText(u"25"_s);
        QCOMPARE(white->shownFont(), white->font());
        QCOMPARE(ante->shownFont(), ante->font());
        ante->setText(u"1000000"_s);
        QCOMPARE(ante->shownFont(), ante->font());
    }
};

QTEST_MAIN(TestFitLabel)
#include "tst_FitLabel.moc"

/*
 * Checks the about dialog's window, labels and link behaviour, the step rectangles FormAnimation
 * computes for its grow-from-the-middle appearing effect and its two-phase disappearing effect,
 * and how showAnimated, close and Escape drive those effects. Each slot builds its own dialog and
 * advances the effect by calling step() directly, so results do not depend on the 10 ms timer
 * firing. Expected sizes and step counts follow from the dialog's 388×162 size.
 */
#include "gui/dialogs/AboutDialog.h"
#include "gui/widgets/FormAnimation.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Plays the running effect to its end; returns the number of steps shown.
int playToEnd(FormAnimation &animation)
{
    int steps = 0;
    while (animation.isRunning()) {
        animation.step();
        ++steps;
    }
    // Every step() call is counted, but the call that finds no frame left only stops the effect,
    // so one is taken off.
    return steps - 1; // the last call ends the effect
}

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void windowAndTexts()
    {
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("[r5RodevOdezi]"));
        // The animation tests below reuse this size, with its middle point (194, 81), to derive
        // their masks and step counts.
        QCOMPARE(dialog.size(), QSize(388, 162));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        // Only a close button is offered, and the window must not block others.
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!dialog.isModal());

        const auto *link = dialog.findChild<QLabel *>(QStringLiteral("JvLinkLabel1"));
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("https://www.example.org/r5vedevedudu"));
        QCOMPARE(link->toolTip(), QStringLiteral("Double Click to visit website"));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().bold() && link->font().underline());
        QCOMPARE(link->font().pixelSize(), 16);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));

        const auto *feedback = dialog.findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(feedback);
        QCOMPARE(feedback->text(), QStringLiteral("Feedback, Bugreport, Suggestions:"));
        QVERIFY(feedback->font().bold());
        QCOMPARE(feedback->font().pixelSize(), 19);

        const auto *mail = dialog.findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(mail);
        QCOMPARE(mail->text(), QStringLiteral("support@example.org"));
        QCOMPARE(mail->font().pixelSize(), 19);
        QCOMPARE(mail->palette().color(QPalette::WindowText), QColor(Qt::blue));

        // A screen reader hears the window's title and each label's text.
        QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), dialog.windowTitle());
        // This covers every label in the dialog, including the three checked above.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
    }

    void doubleClickOnLinkOpensWebsite()
    {
        AboutDialog dialog;
        QList<QUrl> opened;
        // The injected opener records URLs instead of launching a browser.
        dialog.setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return false; // a failure is ignored
        });
        auto *link = dialog.findChild<QLabel *>(QStringLiteral("JvLinkLabel1"));

        // A single click must not open anything and only recolours the link from blue to red.
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(opened.isEmpty());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::red));

        QTest::mouseDClick(link, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/r5vedevedudu"))});
    }

    void appearingSteps_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("count");
        // For 388×162 the first rect's left edge starts at 192 and needs 96 steps of 2 to reach 0,
        // the longest of the four edges, giving 97 rects. For 101×51 the right edge goes from 51
        // to 100 in 25 clamped steps, giving 26. For 20×90 the top goes from 43 to 0 in 22 steps,
        // giving 23.
        QTest::newRow("about window") << QSize(388, 162) << 97;
        QTest::newRow("odd size") << QSize(101, 51) << 26;
        QTest::newRow("tall") << QSize(20, 90) << 23;
    }

    void appearingSteps()
    {
        QFETCH(QSize, size);
        QFETCH(int, count);
        const QList<QRect> steps = FormAnimation::appearRoundRectSteps(size);
        QCOMPARE(steps.size(), count);
        const QPoint middle(size.width() / 2, size.height() / 2);
        // The effect starts from a 4×4 rect around the integer middle.
        QCOMPARE(steps.first(), QRect(middle - QPoint(2, 2), QSize(4, 4)));
        QCOMPARE(steps.last(), QRect(QPoint(0, 0), size));
        // Every edge moves 2 pixels outwards per step until it reaches the window's edge.
        for (qsizetype i = 1; i < steps.size(); ++i) {
            QCOMPARE(steps[i].left(), std::max(0, steps[i - 1].left() - 2));
            QCOMPARE(steps[i].top(), std::max(0, steps[i - 1].top() - 2));
            QCOMPARE(steps[i].right(), std::min(size.width() - 1, steps[i - 1].right() + 2));
            QCOMPARE(steps[i].bottom(), std::min(size.height() - 1, steps[i - 1].bottom() + 2));
        }
    }

    void appearingShapeHasRoundCorners()
    {
        const QRegion shape = FormAnimation::roundRect(QRect(0, 0, 388, 162));
        // The corner pixels themselves are cut away, while points six pixels along the top and
        // left edges stay inside.
        QVERIFY(!shape.contains(QPoint(0, 0)));
        QVERIFY(!shape.contains(QPoint(387, 161)));
        QVERIFY(shape.contains(QPoint(6, 0)));
        QVERIFY(shape.contains(QPoint(0, 6)));
        QVERIFY(shape.contains(QPoint(194, 81)));
        QCOMPARE(shape.boundingRect(), QRect(0, 0, 388, 162));
        // Even the smallest step rect yields a non-empty region inside its bounds, so the first
        // mask is never blank.
        const QRegion dot = FormAnimation::roundRect(QRect(192, 79, 4, 4));
        QVERIFY(!dot.isEmpty());
        QVERIFY(QRect(192, 79, 4, 4).contains(dot.boundingRect()));
    }

    void disappearingSteps_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("closingSteps");
        QTest::addColumn<int>("shrinkingSteps");
        // For 388×162 the height goes from 158 to 2 losing 4 per step, 39 steps or 40 rects; then
        // the width goes from 388 to 4 losing 16 per step, 24 more. For 101×51 the height goes 47,
        // 43, … 3, then a shortened step to 2, giving 13; the width goes from 101 to 5 in 6 steps.
        QTest::newRow("about window") << QSize(388, 162) << 40 << 24;
        QTest::newRow("odd size") << QSize(101, 51) << 13 << 6;
    }

    void disappearingSteps()
    {
        QFETCH(QSize, size);
        QFETCH(int, closingSteps);
        QFETCH(int, shrinkingSteps);
        const QList<QRect> steps = FormAnimation::disappearTelevisionSteps(size);
        QCOMPARE(steps.size(), closingSteps + shrinkingSteps);
        // The first disappearing frame is already 2 pixels in at top and bottom.
        QCOMPARE(steps.first(), QRect(0, 2, size.width(), size.height() - 4));
        // Top and bottom meet 2 pixels per step, leaving a thin line across the whole width.
        for (int i = 1; i < closingSteps; ++i) {
            QCOMPARE(steps[i].width(), size.width());
            QVERIFY(steps[i].top() - steps[i - 1].top() <= 2);
            QVERIFY(steps[i - 1].bottom() - steps[i].bottom() <= 2);
            QVERIFY(steps[i].height() < steps[i - 1].height());
        }
        const QRect line = steps[closingSteps - 1];
        QCOMPARE(line.height(), 2);
        QVERIFY(qAbs(line.center().y() - size.height() / 2) <= 1);
        // Then the ends of the line move 8 pixels per step towards the middle.
        for (int i = closingSteps; i < steps.size(); ++i) {
            QCOMPARE(steps[i].left(), steps[i - 1].left() + 8);
            QCOMPARE(steps[i].right(), steps[i - 1].right() - 8);
            QCOMPARE(steps[i].top(), line.top());
            QCOMPARE(steps[i].height(), 2);
        }
        // The last line is narrower than one more 16-pixel step would leave room for.
        QVERIFY(steps.last().width() > 0 && steps.last().width() <= 16);
    }

    void showAnimatedGrowsThenRestoresNormalShape()
    {
        AboutDialog dialog;
        dialog.showAnimated();
        QVERIFY(dialog.isVisible());
        // The first mask is the 4×4 rect at (194, 81) moved 2 pixels up and left.
        QCOMPARE(dialog.mask(), FormAnimation::roundRect(QRect(192, 79, 4, 4)));

        dialog.animation().step();
        QCOMPARE(dialog.mask(), FormAnimation::roundRect(QRect(190, 77, 8, 8)));

        // 97 appearing rects minus the one shown by showAnimated and the one stepped above leave
        // 95; the empty mask afterwards means the window has its full shape again.
        QCOMPARE(playToEnd(dialog.animation()), 95);
        QVERIFY(dialog.mask().isEmpty());
        QVERIFY(dialog.isVisible());
    }

    void opensCentredOnItsOwnerWithoutBlockingIt()
    {
        QWidget owner;
        owner.setGeometry(40, 30, 1024, 768);
        owner.show();
        AboutDialog dialog(&owner);
        dialog.showAnimated();
        QVERIFY(dialog.isVisible());
        // No modal widget is active, so the owner stays usable while the dialog is open.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);
    }

    void showAnimatedAgainStartsOver()
    {
        AboutDialog dialog;
        dialog.showAnimated();
        playToEnd(dialog.animation());

        dialog.showAnimated();
        QVERIFY(dialog.animation().isAppearing());
        QCOMPARE(dialog.mask(), FormAnimation::roundRect(QRect(192, 79, 4, 4)));
        for (int i = 0; i < 10; ++i)
            dialog.animation().step();

        // Calling showAnimated in the middle of appearing also starts over from the smallest mask.
        dialog.showAnimated();
        QCOMPARE(dialog.mask(), FormAnimation::roundRect(QRect(192, 79, 4, 4)));
        QVERIFY(dialog.isVisible());
    }

    void closeShrinksThenHides()
    {
        AboutDialog dialog;
        dialog.showAnimated();
        playToEnd(dialog.animation());

        // While the effect plays, close refuses the request, so the dialog stays visible and its
        // mask becomes the first disappearing frame.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.animation().isDisappearing());
        QCOMPARE(dialog.mask(), QRegion(0, 2, 388, 158));

        // A second close request does not start the effect over.
        dialog.animation().step();
        dialog.close();
        // After one step the mask is 4 pixels in at top and bottom; had the second close restarted
        // the effect, it would be back at 2.
        QCOMPARE(dialog.mask(), QRegion(0, 4, 388, 154));

        // 40 plus 24 disappearing frames, minus the one shown by close and the one stepped above,
        // leave 62.
        QCOMPARE(playToEnd(dialog.animation()), 62);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.mask().isEmpty());

        // Opened again, it shows as the first time.
        dialog.showAnimated();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.animation().isAppearing());
    }

    void escapeClosesLikeTheCloseButton()
    {
        AboutDialog dialog;
        dialog.showAnimated();
        playToEnd(dialog.animation());

        // Escape must start the same disappearing effect rather than hiding the dialog at once.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.animation().isDisappearing());
        playToEnd(dialog.animation());
        QVERIFY(!dialog.isVisible());
    }

    void stepsRunOnATenMillisecondTimer()
    {
        AboutDialog dialog;
        // The animation owns a single timer, idle until the dialog is shown.
        const auto *timer = dialog.animation().findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(!timer->isActive());

        dialog.showAnimated();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10);
        playToEnd(dialog.animation());
        QVERIFY(!timer->isActive());

        // Closing after the appearing effect has ended starts the timer again for the disappearing
        // one.
        dialog.close();
        QVERIFY(timer->isActive());
        playToEnd(dialog.animation());
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_AboutDialog.moc"

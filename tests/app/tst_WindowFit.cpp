/*
 * Checks the main window on three offscreen screens of different sizes. Each test shows the window
 * through showOn, which puts it on a named screen at a given size and then settles posted events,
 * so layouts and font fitting have run before WidgetChecks inspects the widgets. startTheClock
 * gives the tournament 90-minute levels and starts the clock, so the timer tab has real figures to
 * fit. The window, tournament and prompter come from ProgramTestCase through m_app and m_env.
 * keepsItsPlace replaces m_app to start the program a second time.
 */
#include "core/Tournament.h"
#include "core/chips/ChipSet.h"
#include "gui/MainWindow.h"
#include "gui/widgets/FitLabel.h"
#include "support/OffscreenScreens.h"
#include "support/ProgramTestCase.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks up a screen by the name given in the JSON that main passes. An unknown name ends the whole
// run through qFatal, so the function never runs past its loop.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qFatal("No screen %s", qPrintable(name));
}

void settle()
{
    // The second call delivers events that the first pass posted, such as layout requests raised
    // by a resize, so one more round has run before the checks look at the widgets.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

// The main window on a projector's laptop, an ordinary laptop and a 4K monitor: every control of every
// tab in sight, none over another, the figures of the clock whole; every control of a tab reached with
// Tab, and no Alt+letter answered by two controls.
class WindowFitTest : public ProgramTestCase
{
    Q_OBJECT

private:
    MainWindow &window() { return m_app->mainWindow(); }
    QTabWidget *tabs() { return widget<QTabWidget>(u"pControl"_s); }

    void showOn(const QString &screenName, const QSize &size)
    {
        QScreen *screen = screenNamed(screenName);
        // Places the window at the top-left of the screen's available area, so the size asked for
        // is the size the checks measure; everyTabFits compares the two afterwards.
        window().setGeometry(QRect(screen->availableGeometry().topLeft(), size));
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        settle();
    }

    void startTheClock()
    {
        // A 90-minute level makes the timer read Next Level in 1:30:00, which is the text
        // everyTabFits expects the clock label to hold whole.
        tournament().settings().setLevelMinutes(90);
        tournament().structure().setLevels({{500, 10000, 20000, false}, {1000, 20000, 40000, false}});
        tournament().clock().start();
        settle();
    }

private slots:
    void opensWhereTheScreenHoldsIt_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximised");
        // Screens too small for a 1024 × 768 window open maximised over their whole available
        // area. A screen of exactly 1024 × 768 is not maximised.
        QTest::newRow("800 × 600 with a panel") << QRect(0, 0, 800, 560) << QRect(0, 0, 800, 560) << true;
        QTest::newRow("1366 × 768 with a panel") << QRect(0, 0, 1366, 728) << QRect(0, 0, 1366, 728) << true;
        QTest::newRow("just 1024 × 768") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << false;
        // The 1024 × 768 window is centred in the available area: x = 1280 + (1920 − 1024) / 2 =
        // 1728 and y = 32 + (1048 − 768) / 2 = 172.
        QTest::newRow("1920 × 1080 beside another")
            << QRect(1280, 32, 1920, 1048) << QRect(1728, 172, 1024, 768) << false;
    }

    void opensWhereTheScreenHoldsIt()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximised);
        const MainWindow::Placement placement = MainWindow::firstPlacement(available);
        QCOMPARE(placement.geometry, geometry);
        QCOMPARE(placement.maximised, maximised);
    }

    void everyTabFits_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        // The smallest row uses MainWindow::smallestSize on the Projector screen, so the placement
        // checks also run at that size, not only at common screen sizes.
        QTest::newRow("smallest") << u"Projector"_s << MainWindow::smallestSize;
        QTest::newRow("800 × 600 with a panel") << u"Projector"_s << QSize(800, 560);
        QTest::newRow("1024 × 768") << u"FourK"_s << MainWindow::openingSize;
        QTest::newRow("1366 × 768 with a panel") << u"Laptop"_s << QSize(1366, 728);
        QTest::newRow("3840 × 2160") << u"FourK"_s << QSize(3840, 2160);
    }

    void everyTabFits()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        startTheClock();
        showOn(screen, size);
        QCOMPARE(window().size(), size);
        // Each tab is made current and settled before placementProblems runs, because only the
        // current tab's widgets are laid out and visible. The tab's name leads any failure text.
        for (int tab = 0; tab < tabs()->count(); ++tab) {
            tabs()->setCurrentIndex(tab);
            settle();
            const QStringList problems = WidgetChecks::placementProblems(&window());
            QVERIFY2(problems.isEmpty(), qPrintable(tabs()->tabText(tab) + u": "_s + problems.join(u"; "_s)));
        }

        // The time at the size its panel gives it, not drawn smaller to fit.
        tabs()->setCurrentWidget(widget<QWidget>(u"tabTimer"_s));
        settle();
        auto *time = widget<FitLabel>(u"lTime"_s);
        QCOMPARE(time->text(), u"Next Level in 1:30:00"_s);
        // shownFont equal to font means FitLabel kept the panel's font and did not shrink it. The
        // tight ink box of the text must still fit the label's height at that font.
        QCOMPARE(time->shownFont(), time->font());
        const QRect ink = QFontMetrics(time->font()).tightBoundingRect(time->text());
        QVERIFY2(ink.height() <= time->height(), qPrintable(u"%1 in %2"_s.arg(ink.height()).arg(time->height())));
        QVERIFY(time->font().pixelSize() >= 30);
    }

    // The clock's figures grow with the window and shrink again.
    void figuresFollowTheWindow()
    {
        startTheClock();
        tabs()->setCurrentWidget(widget<QWidget>(u"tabTimer"_s));
        QList<int> sizes;
        // The sizes go small, then large, then middle, so the last step checks that the figures
        // shrink back as well as grow. The middle size is expected near 64 pixels, within 4.
        for (const QSize &size : {QSize(800, 560), QSize(3840, 2160), QSize(1024, 768)}) {
            showOn(u"FourK"_s, size);
            sizes << widget<QLabel>(u"lTime"_s)->font().pixelSize();
        }
        QVERIFY2(sizes[0] < sizes[2] && sizes[2] < sizes[1], qPrintable(QDebug::toString(sizes)));
        QVERIFY(qAbs(sizes[2] - 64) <= 4);
    }

    void tabWalksEveryControl()
    {
        showOn(u"FourK"_s, MainWindow::openingSize);
        // Focus only moves inside an active window, so the window is activated and awaited before
        // the focus chain is walked from the tab bar.
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTabBar *bar = tabs()->tabBar();
        for (int tab = 0; tab < tabs()->count(); ++tab) {
            tabs()->setCurrentIndex(tab);
            settle();
            const QStringList problems = WidgetChecks::focusChainProblems(bar, tabs()->currentWidget());
            QVERIFY2(problems.isEmpty(), qPrintable(tabs()->tabText(tab) + u": "_s + problems.join(u"; "_s)));
        }
    }

    // Each chip's colour and value are reached with Tab from the one before and changed with Enter.
    void chipsByKeyboard()
    {
        showOn(u"FourK"_s, MainWindow::openingSize);
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        tabs()->setCurrentWidget(widget<QWidget>(u"tabTimer"_s));
        settle();
        ChipSet &chips = tournament().chips();
        // Focus starts on the second chip's picture. Return steps its colour, Tab reaches that
        // chip's value lred, and Enter asks for a value that the prompter answers with 250. One
        // more Tab goes on to the next chip's picture.
        widget<QWidget>(u"ichip1"_s)->setFocus(Qt::TabFocusReason);
        const int colour = chips.color(1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(chips.color(1) != colour);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget<QWidget>(u"lred"_s));
        // The answer is queued before Enter is pressed, because the prompt is shown while the key
        // is handled.
        m_env->prompter.answerText(u"250"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(chips.value(1), u"250"_s);
        QCOMPARE(widget<QLabel>(u"lred"_s)->text(), u"250"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget<QWidget>(u"ichip2"_s));
    }

    void noKeyAnsweredTwice()
    {
        showOn(u"FourK"_s, MainWindow::openingSize);
        for (int tab = 0; tab < tabs()->count(); ++tab) {
            tabs()->setCurrentIndex(tab);
            settle();
            QList<QWidget *> controls = WidgetChecks::visibleControls(tabs()->currentWidget());
            // The tab bar is added to each tab's controls because its own Alt+letters, such as the
            // one in &Timer, work whichever tab is shown.
            controls << tabs()->tabBar();
            const QStringList clashes = WidgetChecks::mnemonicClashes(controls);
            QVERIFY2(clashes.isEmpty(), qPrintable(tabs()->tabText(tab) + u": "_s + clashes.join(u"; "_s)));
        }
    }

    // Closed and opened again, the window comes back with its size and place.
    void keepsItsPlace()
    {
        showOn(u"Laptop"_s, QSize(900, 640));
        const QRect shown = window().geometry();
        // The first Application is closed and destroyed before a new one is made on the same
        // services, so the place the second start shows is what the first one left behind.
        window().closeWithoutQuestion();
        m_app.reset();
        m_app = std::make_unique<Application>(m_env->services);
        m_app->finishStart();
        window().showInPlace();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QCOMPARE(window().size(), shown.size());
        QCOMPARE(window().screen()->name(), u"Laptop"_s);
        // The platform may add its frame around the place asked for.
        QVERIFY((window().pos() - shown.topLeft()).manhattanLength() <= 40);
    }
};

// Three screens side by side on the offscreen platform, of the sizes the window must fit.
int main(int argc, char **argv)
{
    // The screens touch edge to edge: Laptop starts at x 800 where Projector ends, and FourK
    // starts at 800 + 1366 = 2166.
    return runOnScreens<WindowFitTest>(argc, argv, R"({"screens": [
        {"name": "Projector", "x": 0, "y": 0, "width": 800, "height": 560},
        {"name": "Laptop", "x": 800, "y": 0, "width": 1366, "height": 728},
        {"name": "FourK", "x": 2166, "y": 0, "width": 3840, "height": 2160}]})");
}

#include "tst_WindowFit.moc"

/*
 * Shows a TickingLabel with 120-pixel text across a 600×200 window, switches its text with
 * showText, and records each paint region through an event filter. The first region must be
 * narrower than the label exactly when the row expects a partial repaint. The screen is then
 * grabbed and compared with a grab after a full repaint, so any stale pixels left by the partial
 * repaint would show.
 */
#include "gui/widgets/TickingLabel.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// Notes the region of each paint the label gets.
class PaintRegions : public QObject
{
public:
    // One entry per paint event, in the order the label received them.
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        // Passing the event on lets the label still paint; the filter only observes.
        return QObject::eventFilter(watched, event);
    }
};

QImage shownOnScreen(QWidget &window)
{
    // Both grabs are converted to the same format so they compare pixel by pixel.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A countdown label repaints only the characters that changed, and what is on screen afterwards is
// exactly the new text.
class TickingLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void repaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("partly");

        QTest::newRow("last digit") << "13:59"
                                    << "13:58" << true;
        QTest::newRow("first digit") << "13:59"
                                     << "03:59" << true;
        QTest::newRow("every digit") << "10:00"
                                     << "09:59" << true;
        // A change in length moves the centred text, so the whole label repaints; going from empty
        // text does the same.
        QTest::newRow("longer") << "9:59"
                                << "10:00" << false;
        QTest::newRow("words") << "Next break in 13:59"
                               << "Next break in 13:58" << true;
        QTest::newRow("from nothing") << ""
                                      << "15:00" << false;
    }

    void repaintsOnlyWhatChanged()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, partly);
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(600, 200);
        auto *label = new TickingLabel(&window);
        QFont font = label->font();
        font.setPixelSize(120);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(window.rect());
        label->setText(before);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first paints finish before the filter is installed, so only the paints caused by
        // showText are recorded.
        QCoreApplication::processEvents();

        PaintRegions paints;
        label->installEventFilter(&paints);
        label->showText(after);
        QCOMPARE(label->text(), after);
        QCoreApplication::processEvents();
        QVERIFY(!paints.regions.isEmpty());
        const QRect painted = paints.regions.first().boundingRect();
        QCOMPARE(painted.width() < label->width(), partly);

        const QImage partlyRepainted = shownOnScreen(window);
        // A full repaint of the same text must give the same screen as the partial one.
        label->update();
        paints.regions.clear();
        QCoreApplication::processEvents();
        QVERIFY(!paints.regions.isEmpty());
        QCOMPARE(partlyRepainted, shownOnScreen(window));
    }
};

QTEST_MAIN(TickingLabelTest)
#include "tst_TickingLabel.moc"

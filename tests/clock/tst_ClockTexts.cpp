/*
 * Checks the clock's text helpers against fixed expectations. remainingTime turns a duration in
 * seconds into a minutes:seconds text. The line builders wrap that text, or a level's ante and
 * blinds, into the sentences the timer tab shows.
 */
#include "clock/ClockTexts.h"

#include <QTest>

using namespace std::chrono_literals;

class TestClockTexts : public QObject
{
    Q_OBJECT

private slots:
    void remainingTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // The hour is dropped and the seconds are cut: 75*60-0.3 = 4499.7 s is 74:59.7, shown as
        // 14:59. 59.9996 s is first rounded to 60.000 s, so it gives 01:00.
        QTest::newRow("75 minutes: the hour is not shown") << 75 * 60.0 << "15:00";
        QTest::newRow("61 minutes") << 61 * 60.0 << "01:00";
        QTest::newRow("14:59.6 is cut, not rounded up") << 899.6 << "14:59";
        QTest::newRow("0.4 seconds") << 0.4 << "00:00";
        QTest::newRow("a whole number of hours") << 120 * 60.0 << "00:00";
        QTest::newRow("rounded to the millisecond first") << 59.9996 << "01:00";
        QTest::newRow("74:59.7") << 75 * 60 - 0.3 << "14:59";
        QTest::newRow("9 minutes 5 seconds") << 545.0 << "09:05";
    }

    void remainingTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(ClockTexts::remainingTime(std::chrono::duration<double>(seconds)), text);
    }

    void lines()
    {
        TLevel next;
        next.ante = "25";
        next.smallBlind = "100";
        next.bigBlind = "200";
        QCOMPARE(ClockTexts::levelTimeLine(61min), QString("Next Level in 01:00"));
        QCOMPARE(ClockTexts::levelInfoLine(3, next), QString("Current Level:3Next-> Ante: 25/ SB:100/ BB:200"));
        QCOMPARE(ClockTexts::pauseTimeLine(599s), QString("Pause - Resume in 09:59"));
        QCOMPARE(ClockTexts::pauseInfoLine(next), QString("Next Level -> Ante: 25/ SB:100/ BB:200"));
        // A default level leaves every value empty after its label.
        QCOMPARE(ClockTexts::levelInfoLine(1, TLevel()), QString("Current Level:1Next-> Ante: / SB:/ BB:"));
    }
};

QTEST_GUILESS_MAIN(TestClockTexts)
#include "tst_ClockTexts.moc"

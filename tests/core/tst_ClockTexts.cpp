/*
 * Checks the clock's display texts. Below an hour the remaining time reads mm:ss, and from the
 * hour on it reads h:mm:ss, with the hours neither padded nor wrapped at 24. The level and pause
 * lines put that time, or the next level's ante and blinds, into fixed wording.
 */
#include "core/clock/ClockTexts.h"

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
        QTest::newRow("75 minutes show their hour") << 75 * 60.0 << "1:15:00";
        QTest::newRow("61 minutes") << 61 * 60.0 << "1:01:00";
        // Seconds are cut, not rounded: 899.6 s is 14 minutes 59.6 seconds and shows 14:59.
        QTest::newRow("14:59.6 is cut, not rounded up") << 899.6 << "14:59";
        QTest::newRow("0.4 seconds") << 0.4 << "00:00";
        QTest::newRow("a whole number of hours") << 120 * 60.0 << "2:00:00";
        // 59.9996 s becomes 60.000 at the millisecond and so shows a full minute, just as
        // 3599.9996 shows 1:00:00 below.
        QTest::newRow("rounded to the millisecond first") << 59.9996 << "01:00";
        QTest::newRow("74:59.7") << 75 * 60 - 0.3 << "1:14:59";
        QTest::newRow("9 minutes 5 seconds") << 545.0 << "09:05";
        QTest::newRow("just below the hour") << 3599.9 << "59:59";
        QTest::newRow("rounded up to the hour") << 3599.9996 << "1:00:00";
        QTest::newRow("a day and more") << (25 * 60 + 3) * 60 + 7.0 << "25:03:07";
        QTest::newRow("more hours than minutes in a day") << 2000 * 3600.0 << "2000:00:00";
    }

    void remainingTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(ClockTexts::remainingTime(std::chrono::duration<double>(seconds)), text);
    }

    void lines()
    {
        Level next;
        next.ante = 25;
        next.smallBlind = 100;
        next.bigBlind = 200;
        QCOMPARE(ClockTexts::levelTimeLine(61min), QString("Next Level in 1:01:00"));
        // The level number runs straight into "Next" with no space between.
        QCOMPARE(ClockTexts::levelInfoLine(3, next), QString("Current Level:3Next-> Ante: 25/ SB:100/ BB:200"));
        QCOMPARE(ClockTexts::pauseTimeLine(599s), QString("Pause - Resume in 09:59"));
        QCOMPARE(ClockTexts::pauseTimeLine(90min), QString("Pause - Resume in 1:30:00"));
        QCOMPARE(ClockTexts::pauseInfoLine(next), QString("Next Level -> Ante: 25/ SB:100/ BB:200"));
        // A default Level prints nothing for ante and blinds instead of a number.
        QCOMPARE(ClockTexts::levelInfoLine(1, Level()), QString("Current Level:1Next-> Ante: / SB:/ BB:"));
        // Level braces take ante, small blind, big blind, then a flag; even the int limits are
        // printed unchanged.
        QCOMPARE(ClockTexts::pauseInfoLine(Level{2147483647, -2147483647 - 1, 0, false}),
                 QString("Next Level -> Ante: 2147483647/ SB:-2147483648/ BB:0"));
    }
};

QTEST_GUILESS_MAIN(TestClockTexts)
#include "tst_ClockTexts.moc"

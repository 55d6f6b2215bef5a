/*
 * Tests TournamentClock's scheduled and manual pauses on a fresh ClockFixture per test, driven
 * through run with step names such as start, levelUp, tick, pause, pauseUp and end. The fixture's
 * fake time has a monotonic side for measuring levels and pauses and a wall clock that tests can
 * move. In its default structure, levels last 20 minutes and level 2 is followed by a 10-minute
 * pause. The tests show that level and pause ends are kept on monotonic time, while the recorded
 * tournament end follows the wall clock.
 */
#include "ClockFixture.h"

// The scheduled pause between levels, the manual pause, and pauses and levels that keep their minutes
// whatever the wall clock does.
class TestClockPauses : public ClockTestCase
{
    Q_OBJECT

private slots:
    // Each test gets a new fixture, so time, sounds and structure never carry over.
    void init() { f = std::make_unique<ClockFixture>(); }
    void cleanup() { f.reset(); }

    void scheduledPauseBetweenLevels()
    {
        f->installSound();
        run("start levelUp tick");
        QCOMPARE(f->display().infoLine, QString("Current Level:2Next-> Ante: 25/ SB:100/ BB:200"));
        QVERIFY(f->display().pauseAfterShown);
        // levelUp from the marked level 2 enters the pause instead of level 3. The sounds so far
        // are for start and level 2, and the level number stays 2.
        run("levelUp");
        QCOMPARE(f->clock.phase(), Phase::ScheduledPause);
        QCOMPARE(f->sound.played.size(), 2);
        QCOMPARE(f->clock.scheduledPauseEnd(), f->time.monotonic() + 10min);
        QCOMPARE(f->clock.currentLevel(), 2);
        // The pause shows itself at once.
        QVERIFY(!f->display().pauseAfterShown);
        QCOMPARE(f->display().timeLine, QString("Pause - Resume in 10:00"));

        run("pauseTick");
        QVERIFY(!f->display().pauseAfterShown);
        QCOMPARE(f->display().timeLine, QString("Pause - Resume in 09:59"));
        QCOMPARE(f->display().infoLine, QString("Next Level -> Ante: 25/ SB:100/ BB:200"));
        // The blinds of the level just finished stay up during the pause.
        QCOMPARE(f->display().smallBlind, QString("50"));
        // Half a second before the end the display rounds to 00:00, and no sound has played yet.
        f->time.advanceTo(f->clock.scheduledPauseEnd() - 500ms);
        f->pauseTick(0);
        QCOMPARE(f->display().timeLine, QString("Pause - Resume in 00:00"));
        QCOMPARE(f->sound.played.size(), 2);

        // Ending the pause starts level 3 with 20 minutes from now and plays the third sound.
        run("pauseUp");
        QCOMPARE(f->clock.phase(), Phase::Level);
        QCOMPARE(f->clock.currentLevel(), 3);
        QCOMPARE(f->clock.levelEnd(), f->time.monotonic() + 20min);
        QCOMPARE(f->display().smallBlind, QString("100"));
        QCOMPARE(f->sound.played.size(), 3);
        // The last level names its own blinds as the next ones.
        run("tick");
        QCOMPARE(f->display().infoLine, QString("Current Level:3Next-> Ante: 25/ SB:100/ BB:200"));

        // Leaving the last level shows "Last Level reached!" and "-" as next-level info, keeps the
        // blinds and plays nothing.
        run("levelUp");
        QCOMPARE(f->display().timeLine, QString("Last Level reached!"));
        QCOMPARE(f->display().infoLine, QString("-"));
        QCOMPARE(f->display().smallBlind, QString("100"));
        QCOMPARE(f->sound.played.size(), 3);
    }

    void lastLevelMarkedYesStartsNoPause()
    {
        // The pause mark on the last level is still shown, but no pause follows; end clears the
        // mark.
        f->structure.setLevels({{0, 25, 50, false}, {0, 50, 100, true}});
        run("start levelUp tick");
        QVERIFY(f->display().pauseAfterShown);
        run("levelUp");
        QCOMPARE(f->clock.phase(), Phase::AfterLastLevel);
        QCOMPARE(f->display().timeLine, QString("Last Level reached!"));
        QVERIFY(f->display().pauseAfterShown);
        run("end");
        QVERIFY(!f->display().pauseAfterShown);
    }

    void pauseFollowsOnlyAMarkedLevel_data()
    {
        QTest::addColumn<bool>("pauses");
        QTest::newRow("pause after") << true;
        QTest::newRow("no pause") << false;
    }

    void pauseFollowsOnlyAMarkedLevel()
    {
        QFETCH(bool, pauses);
        f->structure.setLevels({{0, 25, 50, pauses}, {0, 50, 100, false}});
        run("start levelUp");
        QCOMPARE(f->clock.phase(), pauses ? Phase::ScheduledPause : Phase::Level);
        QCOMPARE(f->clock.currentLevel(), pauses ? 1 : 2);
    }

    void manualPauseKeepsTheTimeLeft()
    {
        run("start");
        const TimeSource::Instant plannedEnd = f->clock.levelEnd();
        // 15 of 20 minutes are played, so 5 are left when the pause begins.
        f->time.advanceMinutes(15);
        run("tick");
        const QString info = f->display().infoLine;
        run("pause");
        QCOMPARE(f->clock.phase(), Phase::ManualPause);
        QCOMPARE(f->display().timeLine, QString("Tournament on manual pause"));
        QCOMPARE(f->display().infoLine, info);
        QCOMPARE(f->display().smallBlind, QString("25"));
        f->time.advanceMinutes(10);
        // Ticks of a timer that was stopped too late change nothing.
        f->clock.levelTick();
        f->clock.pauseTick();
        QCOMPARE(f->clock.remaining(), 5min);
        run("pause");
        QCOMPARE(f->clock.phase(), Phase::Level);
        QCOMPARE(f->display().timeLine, QString("Next Level in 05:00"));
        // Resuming moves the level end by the 10 minutes spent paused; the level then ends exactly
        // 300 s later.
        QCOMPARE(f->clock.levelEnd(), plannedEnd + 10min);
        f->time.advanceSeconds(299);
        run("tick");
        QCOMPARE(f->clock.currentLevel(), 1);
        f->time.advanceSeconds(1);
        run("tick");
        QCOMPARE(f->clock.currentLevel(), 2);
    }

    // Starting again during a manual pause leaves nothing of that pause behind: the next pause held
    // for a minute adds just that minute to the new level 1.
    void startDuringAManualPauseForgetsThatPause()
    {
        run("start pause");
        f->time.advanceMinutes(30);
        run("start");
        const TimeSource::Instant plannedEnd = f->clock.levelEnd();
        QCOMPARE(plannedEnd, f->time.monotonic() + 20min);
        f->time.advanceMinutes(5);
        run("pause");
        f->time.advanceMinutes(1);
        run("pause tick");
        // Only the one-minute pause after the restart moves the end; the 30 minutes of the earlier
        // pause are gone.
        QCOMPARE(f->clock.levelEnd(), plannedEnd + 1min);
        QCOMPARE(f->display().timeLine, QString("Next Level in 15:00"));
    }

    void movedWallClockLeavesTheLevelItsMinutes_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<bool>("duringManualPause");
        for (const int hours : {1, -1}) {
            // %+d prints the sign, so the rows read "+1 h" and "-1 h".
            QTest::addRow("wall clock %+d h while the level runs", hours) << hours << false;
            QTest::addRow("wall clock %+d h during a manual pause", hours) << hours << true;
        }
    }

    // A daylight-saving change or a clock correction: the level still lasts its 20 minutes of play.
    void movedWallClockLeavesTheLevelItsMinutes()
    {
        QFETCH(int, hours);
        QFETCH(bool, duringManualPause);
        run("start");
        const TimeSource::Instant levelStart = f->time.monotonic();
        f->time.advanceMinutes(5);
        if (duringManualPause) {
            run("pause");
            f->time.advanceMinutes(2);
        }
        // The shift is given as hours / 24.0; the monotonic time is not moved.
        f->time.moveWallClock(hours / 24.0);
        if (duringManualPause) {
            f->time.advanceMinutes(3);
            run("pause");
        }
        run("tick");
        QCOMPARE(f->display().timeLine, QString("Next Level in 15:00"));
        // With a manual pause, the 5 paused minutes push the end to 25 minutes after the start;
        // either way 5 minutes have been played, so 15:00 is shown.
        const TimeSource::Instant levelEnd = levelStart + (duringManualPause ? 25min : 20min);
        // One millisecond before the end, level 1 still runs and shows 00:00.
        f->time.advanceTo(levelEnd - 1ms);
        run("tick");
        QCOMPARE(f->clock.currentLevel(), 1);
        QCOMPARE(f->display().timeLine, QString("Next Level in 00:00"));
        f->time.advanceTo(levelEnd);
        run("tick");
        QCOMPARE(f->clock.currentLevel(), 2);
        // The next level starts where this one ended.
        QCOMPARE(f->clock.levelEnd(), levelEnd + 20min);
        // The tournament's end is a date: it follows the wall clock.
        run("end");
        QCOMPARE(f->clock.record().end, f->time.now());
    }

    void movedWallClockLeavesThePauseItsMinutes_data()
    {
        QTest::addColumn<int>("hours");
        QTest::newRow("wall clock +1 h") << 1;
        QTest::newRow("wall clock -1 h") << -1;
    }

    void movedWallClockLeavesThePauseItsMinutes()
    {
        QFETCH(int, hours);
        // The second levelUp ends the marked level 2 and enters the pause without time passing, so
        // the pause starts now.
        run("start levelUp levelUp");
        const TimeSource::Instant pauseStart = f->time.monotonic();
        f->time.advanceMinutes(3);
        f->time.moveWallClock(hours / 24.0);
        f->clock.pauseTick();
        // Three minutes of a 10-minute pause leave 07:00 whichever way the wall clock moved.
        QCOMPARE(f->display().timeLine, QString("Pause - Resume in 07:00"));
        f->time.advanceTo(pauseStart + 10min - 1ms);
        f->clock.pauseTick();
        QCOMPARE(f->clock.phase(), Phase::ScheduledPause);
        QCOMPARE(f->clock.currentLevel(), 2);
        f->time.advanceTo(pauseStart + 10min);
        f->clock.pauseTick();
        QCOMPARE(f->clock.phase(), Phase::Level);
        QCOMPARE(f->clock.currentLevel(), 3);
    }
};

QTEST_GUILESS_MAIN(TestClockPauses)
#include "tst_ClockPauses.moc"

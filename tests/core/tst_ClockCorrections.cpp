/*
 * Drives TournamentClock through a TournamentFixture built from level strings: small blind, big
 * blind and a third figure. A trailing "+" marks a scheduled pause after that level. Time passes
 * through fixture.pass. Each fixture level runs 15 minutes and its scheduled pause 5. The tests
 * check phase, current level, remaining time, display lines and played sounds after corrections:
 * minutes added or removed, level moves, manual pauses and stop. They also check the oneMinuteLeft
 * warning and timeToNextBreak.
 */
#include "TournamentFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Phase = TournamentClock::Phase;

namespace {

// Formats the remaining time the way the views show it, so tests can compare against strings like
// "15:00".
QString remaining(const TournamentClock &clock)
{
    return ClockTexts::remainingTime(clock.remaining());
}

} // namespace

// The director's corrections of the running clock, its warning at one minute left and what it tells
// the views about the time to the next break.
class ClockCorrections : public QObject
{
    Q_OBJECT

private slots:
    void minutesChangeTheLevelOrPause_data()
    {
        QTest::addColumn<double>("playedSeconds");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("addedMinutes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint32>("levelAfterTick");

        // After 60 s of a 15-minute level, 14:00 is left: one more minute shows 15:00, two fewer
        // show 12:00.
        QTest::newRow("one more") << 60.0 << false << 1 << "15:00" << 1;
        QTest::newRow("two fewer") << 60.0 << false << -2 << "12:00" << 1;
        QTest::newRow("during the manual pause") << 60.0 << true << 1 << "15:00" << 1;
        // The level ends at once and the next one starts whole.
        QTest::newRow("fewer than left ends the level") << 14 * 60.0 + 30 << false << -1 << "15:00" << 2;
        // While paused, the same removal clamps the time at 00:00 and the level stays 1 until the
        // pause is released.
        QTest::newRow("paused, fewer than left") << 14 * 60.0 + 30 << true << -1 << "00:00" << 1;
    }

    void minutesChangeTheLevelOrPause()
    {
        QFETCH(double, playedSeconds);
        QFETCH(bool, paused);
        QFETCH(int, addedMinutes);
        QFETCH(QString, shown);
        QFETCH(qint32, levelAfterTick);
        TournamentFixture fixture({QStringLiteral("25/50/0"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        clock.start();
        fixture.pass(playedSeconds);
        if (paused)
            clock.togglePause();
        QCOMPARE(clock.phase(), paused ? Phase::ManualPause : Phase::Level);
        QSignalSpy timeChanges(&clock, &TournamentClock::timeChanged);
        for (int minute = 0; minute < qAbs(addedMinutes); ++minute)
            addedMinutes > 0 ? clock.addMinute() : clock.removeMinute();
        QCOMPARE(remaining(clock), shown);
        QVERIFY(!timeChanges.isEmpty());
        if (!paused)
            QVERIFY(fixture.display().timeLine.endsWith(shown) || clock.currentLevel() == 2);
        // A short pass lets a tick act on a level whose time ran out.
        fixture.pass(0.3);
        QCOMPARE(clock.currentLevel(), levelAfterTick);
        if (paused) {
            // The pause holds what is left; letting go counts on from there.
            fixture.pass(120);
            QCOMPARE(remaining(clock), shown);
            clock.togglePause();
            // Released at 00:00, the level ends within a second; with time left, level 1 goes on.
            fixture.pass(1);
            QCOMPARE(clock.currentLevel(), shown == QLatin1String("00:00") ? 2 : 1);
        }
    }

    void minutesChangeTheScheduledPause()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0+"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        clock.start();
        // One second into the 5-minute pause after level 1: 04:59 left, plus a minute gives 05:59,
        // minus two gives 03:59, and four more minutes reach level 2.
        fixture.pass(15 * 60 + 1);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
        clock.addMinute();
        QCOMPARE(fixture.display().timeLine, QStringLiteral("Pause - Resume in 05:59"));
        clock.removeMinute();
        clock.removeMinute();
        QCOMPARE(remaining(clock), QStringLiteral("03:59"));
        fixture.pass(4 * 60);
        QCOMPARE(clock.phase(), Phase::Level);
        QCOMPARE(clock.currentLevel(), 2);
    }

    // Before start every correction is ignored: no level, phase change, signal or sound.
    void correctionsWaitForStart()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        QSignalSpy timeChanges(&clock, &TournamentClock::timeChanged);
        QSignalSpy phaseChanges(&clock, &TournamentClock::phaseChanged);
        clock.addMinute();
        clock.removeMinute();
        clock.nextLevel();
        clock.previousLevel();
        clock.togglePause();
        QCOMPARE(clock.currentLevel(), 0);
        QCOMPARE(clock.phase(), Phase::Idle);
        QVERIFY(timeChanges.isEmpty());
        QVERIFY(phaseChanges.isEmpty());
        QVERIFY(fixture.sound.played.isEmpty());
    }

    void levelsMoveOneAtATime_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<qint32>("level");
        QTest::addColumn<QString>("smallBlind");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<int>("sounds");

        // Start plays the first level's sound; each move that reaches a level plays it again.
        QTest::newRow("next") << "n" << 2 << "50" << Phase::Level << 2;
        QTest::newRow("next twice") << "nn" << 3 << "100" << Phase::Level << 3;
        QTest::newRow("past the last") << "nnn" << 3 << "100" << Phase::AfterLastLevel << 3;
        QTest::newRow("nothing past the last") << "nnnn" << 3 << "100" << Phase::AfterLastLevel << 3;
        QTest::newRow("past the last and back") << "nnnp" << 3 << "100" << Phase::Level << 4;
        QTest::newRow("previous at the first") << "p" << 1 << "25" << Phase::Level << 2;
        QTest::newRow("there and back") << "np" << 1 << "25" << Phase::Level << 3;
    }

    void levelsMoveOneAtATime()
    {
        QFETCH(QString, moves);
        QFETCH(qint32, level);
        QFETCH(QString, smallBlind);
        QFETCH(Phase, phase);
        QFETCH(int, sounds);
        TournamentFixture fixture(
            {QStringLiteral("25/50/0"), QStringLiteral("50/100/0"), QStringLiteral("100/200/25")});
        TournamentClock &clock = fixture.clock();
        clock.start();
        // 200 s are played first so that a restart to the full 15:00 can be told apart from the
        // time already running.
        fixture.pass(200);
        for (const QChar move : moves)
            move == QLatin1Char('n') ? clock.nextLevel() : clock.previousLevel();
        QCOMPARE(clock.currentLevel(), level);
        QCOMPARE(fixture.display().smallBlind, smallBlind);
        QCOMPARE(clock.phase(), phase);
        QCOMPARE(fixture.sound.played.count(fixture.levelSound()), sounds);
        if (phase == Phase::AfterLastLevel) {
            QCOMPARE(fixture.display().timeLine, QStringLiteral("Last Level reached!"));
            return;
        }
        // Each level reached starts from its full length.
        QCOMPARE(remaining(clock), QStringLiteral("15:00"));
        fixture.pass(1);
        QCOMPARE(fixture.display().timeLine, QStringLiteral("Next Level in 14:59"));
    }

    void nextLevelLeavesTheScheduledPause()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0+"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        clock.start();
        fixture.pass(15 * 60 + 1);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
        clock.nextLevel();
        QCOMPARE(clock.phase(), Phase::Level);
        QCOMPARE(clock.currentLevel(), 2);
        QCOMPARE(remaining(clock), QStringLiteral("15:00"));
        clock.previousLevel();
        QCOMPARE(clock.currentLevel(), 1);
        // Back on the level before the pause, the pause comes again after it.
        fixture.pass(15 * 60 + 1);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
    }

    void levelChangeDuringManualPauseStaysPaused()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        clock.start();
        fixture.pass(100);
        clock.togglePause();
        clock.nextLevel();
        QCOMPARE(clock.phase(), Phase::ManualPause);
        QCOMPARE(fixture.display().timeLine, QStringLiteral("Tournament on manual pause"));
        QCOMPARE(fixture.display().bigBlind, QStringLiteral("100"));
        fixture.pass(600);
        clock.togglePause();
        fixture.pass(1);
        QCOMPARE(fixture.display().timeLine, QStringLiteral("Next Level in 14:59"));
    }

    // Held after the last level, the clock keeps no time to change; back on a level, it holds that one.
    void manualPauseAfterTheLastLevel()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        clock.start();
        // 30 min + 1 s runs past both 15-minute levels.
        fixture.pass(30 * 60 + 1);
        QCOMPARE(clock.phase(), Phase::AfterLastLevel);
        clock.togglePause();
        QCOMPARE(clock.phase(), Phase::ManualPause);
        // With no level running, neither addMinute nor nextLevel changes anything, and releasing
        // the pause returns to AfterLastLevel.
        clock.addMinute();
        clock.nextLevel();
        QCOMPARE(remaining(clock), QStringLiteral("00:00"));
        QCOMPARE(clock.currentLevel(), 2);
        clock.togglePause();
        QCOMPARE(clock.phase(), Phase::AfterLastLevel);
        QCOMPARE(fixture.display().timeLine, QStringLiteral("Last Level reached!"));

        clock.togglePause();
        // previousLevel from after the last level goes back to level 2 at a full 15:00. It stays
        // paused, so 60 s of pause cost nothing and 60 s of play leave 14:00.
        clock.previousLevel();
        QCOMPARE(clock.phase(), Phase::ManualPause);
        QCOMPARE(remaining(clock), QStringLiteral("15:00"));
        fixture.pass(60);
        clock.togglePause();
        fixture.pass(60);
        QCOMPARE(clock.phase(), Phase::Level);
        QCOMPARE(remaining(clock), QStringLiteral("14:00"));
    }

    void warnsOnceAtOneMinuteLeft()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        QSignalSpy warnings(&clock, &TournamentClock::oneMinuteLeft);
        clock.start();
        fixture.pass(13 * 60 + 59);
        QCOMPARE(warnings.count(), 0);
        fixture.pass(1);
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(fixture.sound.played.count(fixture.warningSound()), 1);
        fixture.pass(30);
        QCOMPARE(warnings.count(), 1);
        // A minute given back brings the last minute again.
        clock.addMinute();
        fixture.pass(31);
        QCOMPARE(warnings.count(), 2);
        // Without sound the warning is only seen.
        fixture.tournament->sounds().setEnabled(false);
        fixture.pass(60);
        fixture.pass(14 * 60);
        QCOMPARE(warnings.count(), 3);
        QCOMPARE(fixture.sound.played.count(fixture.warningSound()), 2);
    }

    void noWarningDuringTheScheduledPause()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0+"), QStringLiteral("50/100/0")});
        TournamentClock &clock = fixture.clock();
        QSignalSpy warnings(&clock, &TournamentClock::oneMinuteLeft);
        clock.start();
        fixture.pass(15 * 60 + 4.5 * 60);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
        QCOMPARE(warnings.count(), 1);
    }

    void timeToTheNextBreak_data()
    {
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<double>("playedSeconds");
        QTest::addColumn<QString>("untilBreak");

        const QStringList breakAfterThird = {QStringLiteral("1/2/0"), QStringLiteral("2/4/0"), QStringLiteral("3/6/0+"),
                                             QStringLiteral("4/8/0")};
        // 60 s into level 1, 14 min are left: 14 + 15 for level 2 + 15 for level 3 gives 44:00. At
        // 17 min, level 2 has 13 min left and level 3 has 15, giving 28:00.
        QTest::newRow("two levels and the rest of this") << breakAfterThird << 60.0 << "44:00";
        QTest::newRow("from the level before it") << breakAfterThird << 60.0 * 15 + 120 << "28:00";
        // 50 min + 1 s is past three levels and the 5-minute pause, with no marked level ahead.
        QTest::newRow("the break is over") << breakAfterThird << 60.0 * 50 + 1 << "";
        QTest::newRow("a pause marked after the last level never comes")
            << QStringList{QStringLiteral("1/2/0"), QStringLiteral("2/4/0+")} << 0.0 << "";
        QTest::newRow("none marked") << QStringList{QStringLiteral("1/2/0")} << 0.0 << "";
        // Nine 15-minute levels up to and including the marked one make 135 min, shown with hours
        // as 2:15:00.
        QTest::newRow("hours ahead") << QStringList(8, QStringLiteral("1/2/0"))
                                            + QStringList{QStringLiteral("1/2/0+"), QStringLiteral("1/2/0")}
                                     << 0.0 << "2:15:00";
    }

    void timeToTheNextBreak()
    {
        QFETCH(QStringList, levels);
        QFETCH(double, playedSeconds);
        QFETCH(QString, untilBreak);
        TournamentFixture fixture(levels);
        // Before start there is no break time at all.
        QVERIFY(!fixture.clock().timeToNextBreak());
        fixture.clock().start();
        fixture.pass(playedSeconds);
        const auto found = fixture.clock().timeToNextBreak();
        // An absent result maps to the empty string so both cases share one comparison.
        QCOMPARE(found ? ClockTexts::remainingTime(*found) : QString(), untilBreak);
    }

    void stateAfterStop()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0")});
        TournamentClock &clock = fixture.clock();
        clock.start();
        clock.togglePause();
        clock.stop();
        QCOMPARE(clock.phase(), Phase::Idle);
        QVERIFY(!clock.timeToNextBreak());
        QCOMPARE(remaining(clock), QStringLiteral("00:00"));
    }
};

QTEST_GUILESS_MAIN(ClockCorrections)
#include "tst_ClockCorrections.moc"

/*
 * Drives TournamentClock through scripted steps on a ClockFixture and checks its phases, its two
 * timers, and what it records and displays. It also checks when the clock plays its level sound.
 * Each slot gets a fresh fixture from init and acts through run() with a space-separated script or
 * through direct calls on f->clock. It reads results from f->clock, f->display(), and the
 * fixture's fake sound and fake time. Data-driven slots pair a _data table of rows with a body
 * that fetches the columns once per row.
 */
#include "ClockFixture.h"

#include <QTimer>
#include <QTimerEvent>

namespace {

// Gives one timer's state as a word, so both timers can be compared as one string such as "on
// off".
QString onOff(bool on)
{
    return on ? "on" : "off";
}

} // namespace

// The clock's states, levels, start and end, and its sound.
class TestTournamentClock : public ClockTestCase
{
    Q_OBJECT

private slots:
    // A new fixture for every slot and every data row, so no clock state, fake time or played
    // sound carries from one case into the next.
    void init() { f = std::make_unique<ClockFixture>(); }
    void cleanup() { f.reset(); }

    void phases_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Phase>("expected");
        // The second levelUp enters the scheduled pause and pauseUp leaves it for level 3. The
        // last levelUp then passes the final level, as the rows below expect.
        const QString toLastLevel = "start levelUp levelUp pauseUp levelUp";
        QTest::newRow("created") << "" << Phase::Idle;
        QTest::newRow("started") << "start" << Phase::Level;
        QTest::newRow("level tick") << "start tick" << Phase::Level;
        QTest::newRow("next level") << "start levelUp" << Phase::Level;
        QTest::newRow("scheduled pause") << "start levelUp levelUp" << Phase::ScheduledPause;
        QTest::newRow("scheduled pause tick") << "start levelUp levelUp pauseTick" << Phase::ScheduledPause;
        QTest::newRow("a level tick in the scheduled pause") << "start levelUp levelUp tick" << Phase::ScheduledPause;
        QTest::newRow("after the scheduled pause") << "start levelUp levelUp pauseUp" << Phase::Level;
        QTest::newRow("last level over") << toLastLevel << Phase::AfterLastLevel;
        QTest::newRow("manual pause") << "start pause" << Phase::ManualPause;
        QTest::newRow("manual pause released") << "start pause pause" << Phase::Level;
        // A manual pause asked for during the scheduled pause is refused, so the phase stays
        // ScheduledPause.
        QTest::newRow("a break cannot be held") << "start levelUp levelUp pause" << Phase::ScheduledPause;
        QTest::newRow("nothing to hold before the start") << "pause" << Phase::Idle;
        QTest::newRow("manual pause after the last level") << toLastLevel + " pause" << Phase::ManualPause;
        QTest::newRow("released after the last level") << toLastLevel + " pause pause" << Phase::AfterLastLevel;
        QTest::newRow("a tick after the last level") << toLastLevel + " pause pause tick" << Phase::AfterLastLevel;
        QTest::newRow("ended while a level runs") << "start end" << Phase::Idle;
        QTest::newRow("ended in a scheduled pause") << "start levelUp levelUp end" << Phase::Idle;
        QTest::newRow("ended after the last level") << toLastLevel + " end" << Phase::Idle;
        QTest::newRow("ended during a manual pause") << "start pause end" << Phase::Idle;
        // Ticks of either kind after the end must not bring the clock back out of Idle.
        QTest::newRow("ticks after the end") << "start end tick pauseTick" << Phase::Idle;
        QTest::newRow("started again") << "start end start" << Phase::Level;
        QTest::newRow("started during a manual pause") << "start pause start" << Phase::Level;
        QTest::newRow("paused after a start during a manual pause") << "start pause start pause" << Phase::ManualPause;
        QTest::newRow("released after a start during a manual pause")
            << "start pause start pause pause" << Phase::Level;
        QTest::newRow("last level reached after a start during a manual pause")
            << "start pause start " + toLastLevel.mid(6) << Phase::AfterLastLevel;
        // An empty structure still starts into a Level phase rather than staying Idle.
        QTest::newRow("started without levels") << "noLevels start" << Phase::Level;
        QTest::newRow("ended without levels") << "noLevels start end" << Phase::Idle;
    }

    void phases()
    {
        QFETCH(QString, script);
        QFETCH(Phase, expected);
        // The spies are attached before the script runs, so every emission from the first step on
        // is caught.
        QSignalSpy phaseChanges(&f->clock, &TournamentClock::phaseChanged);
        QSignalSpy runningChanges(&f->clock, &TournamentClock::runningChanged);
        run(script);
        QCOMPARE(f->clock.phase(), expected);
        // isRunning must hold in every phase but Idle.
        QCOMPARE(f->clock.isRunning(), expected != Phase::Idle);
        // Each change is said once, with the phase it brought.
        Phase before = Phase::Idle;
        // Walks the emitted phases starting from Idle: each must differ from the one before, and
        // the last must be the expected phase. With no emission at all, before stays Idle, so only
        // an Idle row can pass.
        for (const QList<QVariant> &change : std::as_const(phaseChanges)) {
            const auto phase = change.value(0).value<Phase>();
            QVERIFY(phase != before);
            before = phase;
        }
        QCOMPARE(before, expected);
        // runningChanged need not fire at all, for example on the empty script. When it did fire,
        // its last value must agree with the final phase.
        if (!runningChanges.isEmpty())
            QCOMPARE(runningChanges.last().value(0).toBool(), expected != Phase::Idle);
    }

    // Only the clock's own timer runs in each phase, at the pace of the level or of the pause.
    void timersRunInTheirPhase()
    {
        // Found by object name, so the timers must keep these names for the test to reach them.
        auto *levelTimer = f->clock.findChild<QTimer *>("tLevel");
        auto *pauseTimer = f->clock.findChild<QTimer *>("tPause");
        QVERIFY(levelTimer && pauseTimer);
        // Levels tick every 300 ms, pauses every 1000 ms.
        QCOMPARE(levelTimer->interval(), 300);
        QCOMPARE(pauseTimer->interval(), 1000);
        const auto running = [&] {
            return QString("%1 %2").arg(onOff(levelTimer->isActive()), onOff(pauseTimer->isActive()));
        };
        QCOMPARE(running(), "off off");
        run("start");
        QCOMPARE(running(), "on off");
        run("pause");
        QCOMPARE(running(), "off off");
        // Releases the manual pause and moves to level 2, whose end leads into the scheduled
        // pause.
        run("pause levelUp");
        // A timer event carrying the level timer's own id is sent straight to it, so the tick
        // happens at once without the event loop. Fake time is first moved to the level's end, so
        // the tick finds the level over.
        QTimerEvent tick(levelTimer->timerId());
        f->time.advanceTo(f->clock.levelEnd());
        QCoreApplication::sendEvent(levelTimer, &tick);
        QCOMPARE(f->clock.phase(), Phase::ScheduledPause);
        QCOMPARE(running(), "off on");
        // The same at the pause's end: the tick must load level 3 and hand back to the level
        // timer.
        QTimerEvent pauseTick(pauseTimer->timerId());
        f->time.advanceTo(f->clock.scheduledPauseEnd());
        QCoreApplication::sendEvent(pauseTimer, &pauseTick);
        QCOMPARE(f->clock.currentLevel(), 3);
        QCOMPARE(running(), "on off");
        // From level 3, one more levelUp leaves no level to time, so both timers stop.
        run("levelUp");
        QCOMPARE(running(), "off off");
        run("end");
        QCOMPARE(running(), "off off");
    }

    void startTakesTheTournamentAndLoadsLevelOne()
    {
        f->installSound();
        f->settings.setName("Friday Freezeout");
        f->settings.setBuyIn(10);
        f->settings.setPlayers(9);
        // Taken before the start so the record's start can be compared exactly; the fake time does
        // not move on its own.
        const double startedAt = f->time.now();
        const TimeSource::Instant levelLoadedAt = f->time.monotonic();
        run("start");
        const TournamentRecord &tournament = f->clock.record();
        // The next place begins at the player count: with 9 players, the first one out takes place
        // 9.
        QCOMPARE(f->entrants.nextPlace(), 9);
        QCOMPARE(tournament.name, QString("Friday Freezeout"));
        QCOMPARE(tournament.buyIn, 10);
        QCOMPARE(tournament.players, 9);
        QCOMPARE(tournament.start, startedAt);
        QCOMPARE(f->clock.currentLevel(), 1);
        // Level 1 ends 20 minutes after it was loaded, counted on the monotonic clock rather than
        // the wall date.
        QCOMPARE(f->clock.levelEnd(), levelLoadedAt + 20min);
        QCOMPARE(f->sound.played, QStringList{f->sounds.levelSoundFile()});
        // The blinds, the time and the information line show at once.
        ClockDisplay display = f->display();
        QCOMPARE(display.ante, QString("0"));
        QCOMPARE(display.smallBlind, QString("25"));
        QCOMPARE(display.bigBlind, QString("50"));
        QCOMPARE(display.timeLine, QString("Next Level in 20:00"));
        // The information line shows the next level's blinds, 50/100, not the current 25/50.
        QCOMPARE(display.infoLine, QString("Current Level:1Next-> Ante: 0/ SB:50/ BB:100"));
        // 0.3 s into a 20-minute level leaves 19:59.7, shown as 19:59: part seconds are dropped.
        f->time.advanceSeconds(0.3);
        run("tick");
        display = f->display();
        QCOMPARE(display.timeLine, QString("Next Level in 19:59"));
        QCOMPARE(display.infoLine, QString("Current Level:1Next-> Ante: 0/ SB:50/ BB:100"));
        QVERIFY(!display.pauseAfterShown);
    }

    // Starting again over a tournament under way costs it: the clock asks, and No leaves it as it was.
    void startOverARunningTournamentAsks()
    {
        f->installSound();
        // Leaves level 2 on manual pause with two level sounds played, one for the start and one
        // for levelUp.
        run("start levelUp pause");
        f->settings.setPlayers(7);
        const TournamentRecord before = f->clock.record();
        // Without answers, start() only asks. Phase, level, record and sounds must stay as they
        // were.
        const Outcome asked = f->clock.start();
        QVERIFY(asked.isQuestion());
        QCOMPARE(asked.text(), QString("A tournament is running. Start it again at level 1?"));
        QCOMPARE(asked.defaultAnswer(), Outcome::DefaultAnswer::No);
        QCOMPARE(f->clock.phase(), Phase::ManualPause);
        QCOMPARE(f->clock.currentLevel(), 2);
        QCOMPARE(f->clock.record(), before);
        QCOMPARE(f->sound.played.size(), 2);
        Answers yes;
        // The Yes is keyed by the question's text, so start(yes) meets the same question and this
        // time restarts.
        yes.addYes(asked.text());
        QVERIFY(f->clock.start(yes).isDone());
        QCOMPARE(f->clock.phase(), Phase::Level);
        QCOMPARE(f->clock.currentLevel(), 1);
        // The restart reads the players again, taking the 7 set after the first start.
        QCOMPARE(f->entrants.nextPlace(), 7);
        QCOMPARE(f->sound.played.size(), 3);
    }

    void levelTimeLine_data()
    {
        QTest::addColumn<int>("levelMinutes");
        QTest::addColumn<double>("elapsedSeconds");
        QTest::addColumn<QString>("expected");
        // 75 minutes less 0.3 s is 1:14:59.7, shown as 1:14:59. From an hour up, the hours get
        // their own field.
        QTest::newRow("75 minutes at the first tick") << 75 << 0.3 << "Next Level in 1:14:59";
        QTest::newRow("75 minutes left") << 75 << 0.0 << "Next Level in 1:15:00";
        // 62 minutes less 60 s leaves exactly 61 minutes, shown as 1:01:00.
        QTest::newRow("61 minutes left") << 62 << 60.0 << "Next Level in 1:01:00";
        QTest::newRow("just below the hour") << 60 << 0.3 << "Next Level in 59:59";
        // 2147483647 minutes are 35791394 hours and 7 minutes. Less 0.3 s that is
        // 35791394:06:59.7, shown as 35791394:06:59, so the hour count must neither overflow nor
        // be capped.
        QTest::newRow("the longest level")
            << std::numeric_limits<qint32>::max() << 0.3 << "Next Level in 35791394:06:59";
        QTest::newRow("14:59.6 left") << 15 << 0.4 << "Next Level in 14:59";
        // One minute less 59.6 s leaves 0.4 s: the line shows 00:00, yet the level has not ended,
        // as the check on currentLevel below holds.
        QTest::newRow("0.4 seconds left") << 1 << 59.6 << "Next Level in 00:00";
    }

    void levelTimeLine()
    {
        QFETCH(int, levelMinutes);
        QFETCH(double, elapsedSeconds);
        QFETCH(QString, expected);
        f->settings.setLevelMinutes(levelMinutes);
        run("start");
        f->time.advanceSeconds(elapsedSeconds);
        run("tick");
        QCOMPARE(f->display().timeLine, expected);
        QCOMPARE(f->clock.currentLevel(), 1);
    }

    void emptyStructurePlaysOneEmptyLevel_data()
    {
        QTest::addColumn<QList<Level>>("levels");
        QTest::newRow("no levels") << QList<Level>();
        // An empty list and one level with no blinds must behave alike.
        QTest::newRow("one level without blinds") << QList<Level>{Level()};
    }

    void emptyStructurePlaysOneEmptyLevel()
    {
        QFETCH(QList<Level>, levels);
        f->installSound();
        f->structure.setLevels(levels);
        run("start");
        // Empty blinds show as empty texts, not as 0.
        QCOMPARE(f->display().ante, QString());
        QCOMPARE(f->display().smallBlind, QString());
        QCOMPARE(f->display().bigBlind, QString());
        QCOMPARE(f->sound.played.size(), 1);
        QCOMPARE(f->clock.record().start, f->time.now());
        run("tick");
        QCOMPARE(f->display().infoLine, QString("Current Level:1Next-> Ante: / SB:/ BB:"));
        // After the default 20 minutes the only level is over, so the clock goes to AfterLastLevel
        // instead of loading a next level.
        f->time.advanceMinutes(20);
        run("tick");
        QCOMPARE(f->display().timeLine, QString("Last Level reached!"));
        QCOMPARE(f->display().infoLine, QString("-"));
        QCOMPARE(f->clock.phase(), Phase::AfterLastLevel);
    }

    void levelsWithoutMinutesRaceThrough_data()
    {
        QTest::addColumn<int>("levelMinutes");
        QTest::newRow("0 minutes") << 0;
        QTest::newRow("negative minutes") << -5;
    }

    void levelsWithoutMinutesRaceThrough()
    {
        QFETCH(int, levelMinutes);
        f->installSound();
        // Zero or negative minutes give a level no time. The first tick already ends level 1 and
        // plays the sound for level 2.
        f->settings.setLevelMinutes(levelMinutes);
        run("start tick");
        QCOMPARE(f->clock.currentLevel(), 2);
        QCOMPARE(f->sound.played.size(), 2);
        run("tick");
        QCOMPARE(f->clock.phase(), Phase::ScheduledPause);
        run("pauseTick");
        QCOMPARE(f->display().timeLine, QString("Pause - Resume in 09:59"));
        // The scheduled pause still runs its own 10 minutes; the level setting does not shorten
        // it.
        f->time.advanceMinutes(10);
        run("pauseTick");
        QCOMPARE(f->clock.currentLevel(), 3);
        QCOMPARE(f->sound.played.size(), 3);
        // Level 3 has no time either, so the next tick passes the last level.
        run("tick");
        QCOMPARE(f->clock.phase(), Phase::AfterLastLevel);
        QCOMPARE(f->display().timeLine, QString("Last Level reached!"));
    }

    // The level's minutes are taken at the start, the pause's when the pause begins.
    void settingsChangedDuringTheTournament()
    {
        run("start");
        // Both changes come after the start. The levels keep their 20 minutes, but the pause,
        // which begins later, takes the new 3.
        f->settings.setLevelMinutes(5);
        f->settings.setPauseMinutes(3);
        run("levelUp tick");
        QCOMPARE(f->display().timeLine, QString("Next Level in 20:00"));
        run("levelUp pauseTick");
        QCOMPARE(f->display().timeLine, QString("Pause - Resume in 02:59"));
    }

    void newTournamentStartsWithLevelOne_data()
    {
        QTest::addColumn<QString>("firstTournament");
        QTest::newRow("ended during a level marked Yes") << "start levelUp end";
        QTest::newRow("ended during a scheduled pause") << "start levelUp levelUp end";
    }

    void newTournamentStartsWithLevelOne()
    {
        QFETCH(QString, firstTournament);
        run(firstTournament);
        // Thirty minutes pass between the two tournaments, so the check below shows the record's
        // start is the second start's time.
        f->time.advanceMinutes(30);
        run("start");
        QCOMPARE(f->clock.record().start, f->time.now());
        QCOMPARE(f->clock.currentLevel(), 1);
        QCOMPARE(f->display().smallBlind, QString("25"));
        // The second tournament reaches level 2 as an ordinary Level, with nothing of the first
        // tournament's position carried over.
        run("levelUp");
        QCOMPARE(f->clock.phase(), Phase::Level);
        QCOMPARE(f->clock.currentLevel(), 2);
    }

    // What the results are recorded with: the end's date and an empty display.
    void stopDatesTheEndAndEmptiesTheDisplay()
    {
        // Set before the start, so the spy sees both the true from the start and the false from
        // the end.
        QSignalSpy runningChanges(&f->clock, &TournamentClock::runningChanged);
        run("start levelUp levelUp pauseTick");
        f->time.advanceSeconds(5);
        run("end");
        QCOMPARE(f->clock.record().end, f->time.now());
        // The display equals a default ClockDisplay, so every text is emptied.
        QCOMPARE(f->display(), ClockDisplay());
        QCOMPARE(f->clock.phase(), Phase::Idle);
        QCOMPARE(f->clock.remaining(), 0ms);
        QCOMPARE(runningChanges.size(), 2);
        QCOMPARE(runningChanges.last().value(0).toBool(), false);
    }

    void levelSound_data()
    {
        QTest::addColumn<bool>("soundEnabled");
        QTest::addColumn<bool>("fileInstalled");
        QTest::addColumn<QList<int>>("playedAfterEachStep");
        // Steps: start, level 2, its scheduled pause, level 3 after the pause.
        QTest::newRow("enabled") << true << true << QList<int>{1, 2, 2, 3};
        QTest::newRow("disabled") << false << true << QList<int>{0, 0, 0, 0};
        // Sound enabled but no file installed plays nothing, the same as sound disabled.
        QTest::newRow("no sound file") << true << false << QList<int>{0, 0, 0, 0};
    }

    void levelSound()
    {
        QFETCH(bool, soundEnabled);
        QFETCH(bool, fileInstalled);
        QFETCH(QList<int>, playedAfterEachStep);
        if (fileInstalled)
            f->installSound();
        f->sounds.setEnabled(soundEnabled);
        QList<int> played;
        for (const char *step : {"start", "levelUp", "levelUp", "pauseUp"}) {
            run(step);
            played << int(f->sound.played.size());
        }
        QCOMPARE(played, playedAfterEachStep);
        // Every sound played in these steps is the level sound.
        for (const QString &file : f->sound.played)
            QCOMPARE(file, f->sounds.levelSoundFile());
    }

    // A machine without an audio output: said once, however many sounds find none, and again once
    // one plays.
    void unplayableSoundIsSaidOnce()
    {
        f->installSound();
        QSignalSpy said(&f->sounds, &ClockSounds::unplayableChanged);
        // The fake sound reports it cannot play; the clock still tries each sound, so all three
        // attempts are counted.
        f->sound.playable = false;
        run("start levelUp levelUp pauseUp");
        QCOMPARE(f->sound.played.size(), 3);
        QVERIFY(f->sounds.isUnplayable());
        // Three failed sounds give a single change to unplayable, not three.
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().value(0).toBool(), true);
        f->sound.playable = true;
        // One playable sound after a restart clears the state with a single signal carrying false.
        run("end start");
        QVERIFY(!f->sounds.isUnplayable());
        QCOMPARE(said.size(), 2);
        QCOMPARE(said.last().value(0).toBool(), false);
    }
};

// Runs the slots without a GUI application. The moc include compiles the Q_OBJECT class declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestTournamentClock)
#include "tst_TournamentClock.moc"

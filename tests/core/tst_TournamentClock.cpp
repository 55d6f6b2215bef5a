#include "ClockFixture.h"

// The clock's states, levels, start and end, and its sound.
class TestTournamentClock : public ClockTestCase
{
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<ClockFixture>(); }
    void cleanup() { f.reset(); }

    void states_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        const QString toLastLevel = "start levelUp levelUp pauseUp levelUp";
        QTest::newRow("created") << "" << idle;
        QTest::newRow("started") << "start" << levelRunning;
        QTest::newRow("level tick") << "start tick" << levelRunning;
        QTest::newRow("next level") << "start levelUp" << levelRunning;
        QTest::newRow("scheduled pause") << "start levelUp levelUp" << scheduledPause;
        QTest::newRow("scheduled pause tick") << "start levelUp levelUp pauseTick" << scheduledPause;
        QTest::newRow("after the scheduled pause") << "start levelUp levelUp pauseUp" << levelRunning;
        QTest::newRow("last level over") << toLastLevel << lastLevelOver;
        QTest::newRow("manual pause") << "start pause" << manualPause;
        QTest::newRow("manual pause released") << "start pause pause" << levelRunning;
        QTest::newRow("manual pause after the last level") << toLastLevel + " pause" << manualPause;
        QTest::newRow("released after the last level") << toLastLevel + " pause pause" << levelRunning;
        QTest::newRow("back to the last level over") << toLastLevel + " pause pause tick" << lastLevelOver;
        QTest::newRow("ended while a level runs") << "start end" << idle;
        QTest::newRow("ended in a scheduled pause") << "start levelUp levelUp end" << idle;
        QTest::newRow("ended after the last level") << toLastLevel + " end" << idle;
        QTest::newRow("started again") << "start end start" << levelRunning;
        QTest::newRow("started during a manual pause") << "start pause start" << levelRunning;
        QTest::newRow("paused after a start during a manual pause") << "start pause start pause" << manualPause;
        QTest::newRow("released after a start during a manual pause")
            << "start pause start pause pause" << levelRunning;
        QTest::newRow("last level reached after a start during a manual pause")
            << "start pause start " + toLastLevel.mid(6) << lastLevelOver;
        QTest::newRow("ended after a start during a manual pause") << "start pause start end" << idle;
        QTest::newRow("started without levels") << "noLevels start" << levelRunning;
        QTest::newRow("ended without levels") << "noLevels start end" << idle;
    }

    void states()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        run(script);
        QCOMPARE(state(), expected);
    }

    void startTakesTheTournamentAndLoadsLevelOne()
    {
        f->installSound();
        f->settings.setName("Friday Freezeout");
        f->settings.setBuyIn(10);
        f->settings.setPlayers(9);
        const double startedAt = f->time.now();
        const TimeSource::Instant levelLoadedAt = f->time.monotonic();
        run("start");
        const TournamentRecord &tournament = f->clock.record();
        QCOMPARE(f->entrants.nextPlace(), 9);
        QCOMPARE(tournament.name, QString("Friday Freezeout"));
        QCOMPARE(tournament.buyIn, 10);
        QCOMPARE(tournament.players, 9);
        QCOMPARE(tournament.start, startedAt);
        QCOMPARE(f->clock.currentLevel(), 1);
        QCOMPARE(f->clock.levelEnd(), levelLoadedAt + 20min);
        QCOMPARE(f->sound.played, QStringList{f->clock.levelSoundFile()});
        // The blinds show at once, the time and information lines at the first tick.
        const ClockDisplay &display = f->clock.display();
        QCOMPARE(display.ante, QString("0"));
        QCOMPARE(display.smallBlind, QString("25"));
        QCOMPARE(display.bigBlind, QString("50"));
        QCOMPARE(display.timeLine, QString());
        QCOMPARE(display.infoLine, QString());
        f->time.advanceSeconds(0.3);
        run("tick");
        QCOMPARE(display.timeLine, QString("Next Level in 19:59"));
        QCOMPARE(display.infoLine, QString("Current Level:1Next-> Ante: 0/ SB:50/ BB:100"));
        QVERIFY(!display.pauseAfterShown);
    }

    void levelTimeLine_data()
    {
        QTest::addColumn<int>("levelMinutes");
        QTest::addColumn<double>("elapsedSeconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("75 minutes at the first tick") << 75 << 0.3 << "Next Level in 1:14:59";
        QTest::newRow("75 minutes left") << 75 << 0.0 << "Next Level in 1:15:00";
        QTest::newRow("61 minutes left") << 62 << 60.0 << "Next Level in 1:01:00";
        QTest::newRow("just below the hour") << 60 << 0.3 << "Next Level in 59:59";
        QTest::newRow("the longest level")
            << std::numeric_limits<qint32>::max() << 0.3 << "Next Level in 35791394:06:59";
        QTest::newRow("14:59.6 left") << 15 << 0.4 << "Next Level in 14:59";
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
        QCOMPARE(f->clock.display().timeLine, expected);
        QCOMPARE(f->clock.currentLevel(), 1);
    }

    void emptyStructurePlaysOneEmptyLevel_data()
    {
        QTest::addColumn<QList<Level>>("levels");
        QTest::newRow("no levels") << QList<Level>();
        QTest::newRow("one level without blinds") << QList<Level>{Level()};
    }

    void emptyStructurePlaysOneEmptyLevel()
    {
        QFETCH(QList<Level>, levels);
        f->installSound();
        f->structure.setLevels(levels);
        const ClockDisplay &display = f->clock.display();
        run("start");
        QCOMPARE(display.ante, QString());
        QCOMPARE(display.smallBlind, QString());
        QCOMPARE(display.bigBlind, QString());
        QCOMPARE(f->sound.played.size(), 1);
        QCOMPARE(f->clock.record().start, f->time.now());
        run("tick");
        QCOMPARE(display.infoLine, QString("Current Level:1Next-> Ante: / SB:/ BB:"));
        f->time.advanceMinutes(20);
        run("tick");
        QCOMPARE(display.timeLine, QString("Last Level reached!"));
        QCOMPARE(display.infoLine, QString("-"));
        QCOMPARE(state(), lastLevelOver);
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
        f->settings.setLevelMinutes(levelMinutes);
        run("start tick");
        QCOMPARE(f->clock.currentLevel(), 2);
        QCOMPARE(f->sound.played.size(), 2);
        run("tick");
        QCOMPARE(state(), scheduledPause);
        run("pauseTick");
        QCOMPARE(f->clock.display().timeLine, QString("Pause - Resume in 09:59"));
        f->time.advanceMinutes(10);
        run("pauseTick");
        QCOMPARE(f->clock.currentLevel(), 3);
        QCOMPARE(f->sound.played.size(), 3);
        run("tick");
        QCOMPARE(state(), lastLevelOver);
        QCOMPARE(f->clock.display().timeLine, QString("Last Level reached!"));
    }

    // The level's minutes are taken at the start, the pause's when the pause begins.
    void settingsChangedDuringTheTournament()
    {
        run("start");
        f->settings.setLevelMinutes(5);
        f->settings.setPauseMinutes(3);
        run("levelUp tick");
        QCOMPARE(f->clock.display().timeLine, QString("Next Level in 20:00"));
        run("levelUp pauseTick");
        QCOMPARE(f->clock.display().timeLine, QString("Pause - Resume in 02:59"));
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
        f->time.advanceMinutes(30);
        run("start");
        QCOMPARE(f->clock.record().start, f->time.now());
        QCOMPARE(f->clock.currentLevel(), 1);
        QCOMPARE(f->clock.display().smallBlind, QString("25"));
        run("levelUp");
        QCOMPARE(state(), levelRunning);
        QCOMPARE(f->clock.currentLevel(), 2);
    }

    // What the results are recorded with: the end's date and an empty display.
    void stopDatesTheEndAndEmptiesTheDisplay()
    {
        QSignalSpy runningChanges(&f->clock, &TournamentClock::runningChanged);
        run("start levelUp levelUp pauseTick");
        f->time.advanceSeconds(5);
        run("end");
        QCOMPARE(f->clock.record().end, f->time.now());
        QCOMPARE(f->clock.display(), ClockDisplay());
        QCOMPARE(state(), idle);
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
        QTest::newRow("no sound file") << true << false << QList<int>{0, 0, 0, 0};
    }

    void levelSound()
    {
        QFETCH(bool, soundEnabled);
        QFETCH(bool, fileInstalled);
        QFETCH(QList<int>, playedAfterEachStep);
        if (fileInstalled)
            f->installSound();
        f->clock.setSoundEnabled(soundEnabled);
        QList<int> played;
        for (const char *step : {"start", "levelUp", "levelUp", "pauseUp"}) {
            run(step);
            played << int(f->sound.played.size());
        }
        QCOMPARE(played, playedAfterEachStep);
        for (const QString &file : f->sound.played)
            QCOMPARE(file, f->clock.levelSoundFile());
    }
};

QTEST_GUILESS_MAIN(TestTournamentClock)
#include "tst_TournamentClock.moc"

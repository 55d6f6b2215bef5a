#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The clock over levels of 20 minutes, pauses of 10 and three levels, the second followed by a pause.
struct ClockFixture
{
    ClockFixture()
    {
        settings.setLevelMinutes(20);
        settings.setPauseMinutes(10);
        structure.setLevels({{"0", "25", "50", "No"}, {"0", "50", "100", "Yes"}, {"25", "100", "200", ""}});
    }

    void installSound()
    {
        QDir().mkpath(folder.filePath("sx"));
        QFile wav(clock.levelSoundFile());
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write("RIFF");
    }

    // The clock reaches the end of the current level and the level timer ticks.
    void levelUp()
    {
        time.advanceTo(clock.levelEnd());
        clock.levelTick();
    }

    void pauseTick(double afterSeconds = 1)
    {
        time.advanceSeconds(afterSeconds);
        clock.pauseTick();
    }

    void pauseUp()
    {
        time.advanceTo(clock.scheduledPauseEnd());
        clock.pauseTick();
    }

    QTemporaryDir folder;
    TournamentSettings settings;
    BlindStructure structure;
    EntrantList entrants;
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    TournamentClock clock{structure, settings, entrants, time, sound, folder.filePath("sx/nl.wav")};
};

QString onOff(bool on)
{
    return on ? "on" : "off";
}

const QString idle = "tLevel off, tPause off, Start on, Pause off released, End off, idle";
const QString levelRunning = "tLevel on, tPause off, Start off, Pause on released, End on, running";
const QString manualPause = "tLevel off, tPause off, Start on, Pause on pressed, End off, running";
const QString scheduledPause = "tLevel off, tPause on, Start off, Pause off released, End on, running";
const QString lastLevelOver = "tLevel off, tPause off, Start off, Pause on released, End on, running";

} // namespace

class TestTournamentClock : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClockFixture> f;

    QString state() const
    {
        const TournamentClock &clock = f->clock;
        const ClockControls &controls = clock.controls();
        return QString("tLevel %1, tPause %2, Start %3, Pause %4 %5, End %6, %7")
            .arg(onOff(clock.levelTimer()->isActive()), onOff(clock.pauseTimer()->isActive()),
                 onOff(controls.startEnabled), onOff(controls.pauseEnabled),
                 controls.pausePressed ? "pressed" : "released", onOff(controls.endEnabled),
                 clock.isRunning() ? "running" : "idle");
    }

    // Steps separated by blanks: start, pause, end (the buttons' parts of the clock), tick (a level
    // tick before the level's end), levelUp, pauseTick, pauseUp, noLevels (an empty structure).
    void run(const QString &script)
    {
        for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step == "start")
                press(&ClockControls::startEnabled, &TournamentClock::start);
            else if (step == "pause")
                press(&ClockControls::pauseEnabled, &TournamentClock::togglePause);
            else if (step == "end")
                press(&ClockControls::endEnabled, &TournamentClock::stop);
            else if (step == "tick")
                f->clock.levelTick();
            else if (step == "levelUp")
                f->levelUp();
            else if (step == "pauseTick")
                f->pauseTick();
            else if (step == "pauseUp")
                f->pauseUp();
            else if (step == "noLevels")
                f->structure.setLevels({});
            else
                QFAIL(qPrintable("unknown step " + step));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A button can only be pressed while the clock lets it.
    void press(bool ClockControls::*enabled, void (TournamentClock::*action)())
    {
        QVERIFY2(f->clock.controls().*enabled, qPrintable("pressed a disabled button in state " + state()));
        (f->clock.*action)();
    }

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
        QTest::newRow("started during a manual pause")
            << "start pause start"
            << "tLevel on, tPause off, Start off, Pause on pressed, End on, running";
        QTest::newRow("released after a start during a manual pause")
            << "start pause start pause"
            << "tLevel on, tPause off, Start on, Pause on released, End off, running";
        QTest::newRow("last level reached after a start during a manual pause")
            << "start pause start pause levelUp levelUp pauseUp levelUp"
            << "tLevel off, tPause off, Start on, Pause on released, End on, running";
        QTest::newRow("ended with the pause button pressed")
            << "start pause start end"
            << "tLevel off, tPause off, Start on, Pause off pressed, End off, idle";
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

    void scheduledPauseBetweenLevels()
    {
        f->installSound();
        const ClockDisplay &display = f->clock.display();
        run("start levelUp tick");
        QCOMPARE(display.infoLine, QString("Current Level:2Next-> Ante: 25/ SB:100/ BB:200"));
        QVERIFY(display.pauseAfterShown);
        run("levelUp");
        QCOMPARE(f->sound.played.size(), 2);
        QCOMPARE(f->clock.scheduledPauseEnd(), f->time.monotonic() + 10min);
        QCOMPARE(f->clock.currentLevel(), 2);

        run("pauseTick");
        QVERIFY(!display.pauseAfterShown);
        QCOMPARE(display.timeLine, QString("Pause - Resume in 09:59"));
        QCOMPARE(display.infoLine, QString("Next Level -> Ante: 25/ SB:100/ BB:200"));
        // The blinds of the level just finished stay up during the pause.
        QCOMPARE(display.smallBlind, QString("50"));
        f->time.advanceTo(f->clock.scheduledPauseEnd() - 500ms);
        f->pauseTick(0);
        QCOMPARE(display.timeLine, QString("Pause - Resume in 00:00"));
        QCOMPARE(f->sound.played.size(), 2);

        run("pauseUp");
        QCOMPARE(f->clock.currentLevel(), 3);
        QCOMPARE(f->clock.levelEnd(), f->time.monotonic() + 20min);
        QCOMPARE(display.smallBlind, QString("100"));
        QCOMPARE(f->sound.played.size(), 3);
        // The last level names its own blinds as the next ones.
        run("tick");
        QCOMPARE(display.infoLine, QString("Current Level:3Next-> Ante: 25/ SB:100/ BB:200"));

        run("levelUp");
        QCOMPARE(display.timeLine, QString("Last Level reached!"));
        QCOMPARE(display.infoLine, QString("-"));
        QCOMPARE(display.smallBlind, QString("100"));
        QCOMPARE(f->sound.played.size(), 3);
    }

    void lastLevelMarkedYesStartsNoPause()
    {
        f->structure.setLevels({{"0", "25", "50", "No"}, {"0", "50", "100", "Yes"}});
        const ClockDisplay &display = f->clock.display();
        run("start levelUp tick");
        QVERIFY(display.pauseAfterShown);
        run("levelUp");
        QCOMPARE(state(), lastLevelOver);
        QCOMPARE(display.timeLine, QString("Last Level reached!"));
        QVERIFY(display.pauseAfterShown);
        run("end");
        QVERIFY(!display.pauseAfterShown);
    }

    void pauseAfterNeedsExactlyYes_data()
    {
        QTest::addColumn<QString>("pauseAfter");
        QTest::addColumn<bool>("pauses");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("Yes with a blank") << "Yes " << false;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("empty") << "" << false;
    }

    void pauseAfterNeedsExactlyYes()
    {
        QFETCH(QString, pauseAfter);
        QFETCH(bool, pauses);
        f->structure.setLevels({{"0", "25", "50", pauseAfter}, {"0", "50", "100", ""}});
        run("start levelUp");
        QCOMPARE(f->clock.pauseTimer()->isActive(), pauses);
        QCOMPARE(f->clock.currentLevel(), pauses ? 1 : 2);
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

    void manualPauseKeepsTheTimeLeft()
    {
        const ClockDisplay &display = f->clock.display();
        run("start");
        const TimeSource::Instant plannedEnd = f->clock.levelEnd();
        f->time.advanceMinutes(15);
        run("tick");
        const QString info = display.infoLine;
        run("pause");
        QCOMPARE(display.timeLine, QString("Tournament on manual pause"));
        QCOMPARE(display.infoLine, info);
        QCOMPARE(display.smallBlind, QString("25"));
        f->time.advanceMinutes(10);
        run("pause tick");
        QCOMPARE(display.timeLine, QString("Next Level in 05:00"));
        QCOMPARE(f->clock.levelEnd(), plannedEnd + 10min);
        f->time.advanceSeconds(299);
        run("tick");
        QCOMPARE(f->clock.currentLevel(), 1);
        f->time.advanceSeconds(1);
        run("tick");
        QCOMPARE(f->clock.currentLevel(), 2);
    }

    void movedWallClockLeavesTheLevelItsMinutes_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<bool>("duringManualPause");
        for (const int hours : {1, -1}) {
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
        f->time.moveWallClock(hours / 24.0);
        if (duringManualPause) {
            f->time.advanceMinutes(3);
            run("pause");
        }
        run("tick");
        QCOMPARE(f->clock.display().timeLine, QString("Next Level in 15:00"));
        const TimeSource::Instant levelEnd = levelStart + (duringManualPause ? 25min : 20min);
        f->time.advanceTo(levelEnd - 1ms);
        run("tick");
        QCOMPARE(f->clock.currentLevel(), 1);
        QCOMPARE(f->clock.display().timeLine, QString("Next Level in 00:00"));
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
        run("start levelUp levelUp");
        const TimeSource::Instant pauseStart = f->time.monotonic();
        f->time.advanceMinutes(3);
        f->time.moveWallClock(hours / 24.0);
        f->clock.pauseTick();
        QCOMPARE(f->clock.display().timeLine, QString("Pause - Resume in 07:00"));
        f->time.advanceTo(pauseStart + 10min - 1ms);
        f->clock.pauseTick();
        QCOMPARE(state(), scheduledPause);
        QCOMPARE(f->clock.currentLevel(), 2);
        f->time.advanceTo(pauseStart + 10min);
        f->clock.pauseTick();
        QCOMPARE(state(), levelRunning);
        QCOMPARE(f->clock.currentLevel(), 3);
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

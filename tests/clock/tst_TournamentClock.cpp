/*
 * Drives the tournament clock through the program's own windows, built on a test environment whose
 * time is moved by hand. Each test gets a new ClockFixture. Scripts of button presses and timer
 * ticks, run by run(), move the clock. state() sums up the timers, the buttons and the setup
 * controls as one string, which is compared with fixed states. Level and pause times follow the
 * environment's monotonic time, while tournament start and end follow its wall clock, so the tests
 * move the two separately. cleanup fails any test that left an unexpected prompt.
 */
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/clock/TournamentClock.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Ante, small blind, big blind, "Pause after".
using LevelRow = QStringList;

// The program's windows with levels of 20 minutes, pauses of 10 and three levels, the second
// followed by a pause. The End button's hooks only note that they ran.
struct ClockFixture
{
    // The End hooks are replaced first, so ending a tournament only appends to hookCalls. Three
    // levels of 20 minutes are set, and only the second, marked "Yes", is followed by a 10-minute
    // pause.
    ClockFixture()
    {
        clock.runPrizeCalculation = [this] { hookCalls << "prize calculation"; };
        clock.recordResults = [this] { hookCalls << "record results"; };
        setup.eLevelMin->setValue(20);
        setup.ePauseMin->setValue(10);
        setLevels({{"0", "25", "50", "No"}, {"0", "50", "100", "Yes"}, {"25", "100", "200", ""}});
    }

    void setLevels(const QList<LevelRow> &rows)
    {
        // Row 0 is the grid's header, so n levels need n+1 rows. Column 0 holds the level number
        // and columns 1 to 4 the LevelRow entries. QStringList::value gives an empty string for a
        // missing entry, so short rows leave blank cells.
        setup.sgBlind->setGridRowCount(rows.size() + 1);
        for (int row = 1; row <= rows.size(); ++row) {
            setup.sgBlind->setCell(0, row, QString::number(row));
            for (int column = 1; column <= 4; ++column)
                setup.sgBlind->setCell(column, row, rows[row - 1].value(column - 1));
        }
    }

    void installSound()
    {
        // Creates the sx folder under the data folder and writes a few bytes to the clock's level
        // sound file. levelSound and scheduledPauseBetweenLevels show that the sound plays only
        // when this file exists and the sound box is ticked.
        QDir().mkpath(env.programFolder.dataFolder() + "sx");
        QFile wav(clock.levelSoundFile());
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write("RIFF");
    }

    const TLevel &level() const { return window.workspace().currentLevelRecord; }
    const Workspace &workspace() const { return window.workspace(); }

    // The clock reaches the end of the current level and the level timer ticks.
    void levelUp()
    {
        // Moving exactly to levelEnd, not past it, checks that a tick at the end instant already
        // counts as the level's end.
        env.time.advanceTo(level().levelEnd);
        clock.tLevelTimer();
    }

    void pauseTick(double afterSeconds = 1)
    {
        // The default of one second makes the pause line read 09:59 right after a 10-minute pause
        // begins.
        env.time.advanceSeconds(afterSeconds);
        clock.tPauseTimer();
    }

    void pauseUp()
    {
        env.time.advanceTo(workspace().scheduledPauseEnd);
        clock.tPauseTimer();
    }

    void press(QPushButton *button)
    {
        // A disabled button would ignore click(), so pressing one fails the test instead of
        // silently doing nothing. The failure only returns from press, which is why run checks
        // currentTestFailed after each step.
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + " is disabled"));
        button->click();
    }

    // Members are built in declaration order: env must exist before windows takes its services,
    // and the references below read from windows.
    TestEnvironment env;
    ProgramWindows windows{env.services};
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    SetupTab &setup = *window.tabSetup;
    TimerTab &timer = *window.tabTimer;
    TournamentClock &clock = *windows.tournamentClock;
    // Names of the End hooks in the order they ran.
    QStringList hookCalls;
};

QString onOff(bool on)
{
    return on ? "on" : "off";
}

// The expected state() strings. Each lists, in order: both timers, the Start, Pause and End
// buttons (with the Pause button's checked state and text), the setup controls, and whether the
// tournament runs.
const QString idle = R"(tLevel off, tPause off, Start on, Pause off released "&Pause Tournament", End off, Setup on, idle)";
const QString levelRunning =
    R"(tLevel on, tPause off, Start off, Pause on released "&Pause Tournament", End on, Setup off, running)";
const QString manualPause =
    R"(tLevel off, tPause off, Start on, Pause on pressed "Un-&Pause Tournament", End off, Setup off, running)";
const QString scheduledPause =
    R"(tLevel off, tPause on, Start off, Pause off released "&Pause Tournament", End on, Setup off, running)";
// After the last level both timers are stopped, yet the tournament still runs, and only Pause and
// End stay enabled.
const QString lastLevelOver =
    R"(tLevel off, tPause off, Start off, Pause on released "&Pause Tournament", End on, Setup off, running)";

} // namespace

class TestTournamentClock : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClockFixture> f;

    // Collapses the observable clock state into one string, so one QCOMPARE covers every timer and
    // button at once.
    QString state() const
    {
        const SetupTab &setup = f->setup;
        const QList<QWidget *> setupControls{setup.eBuyIn,           setup.ePrice,          setup.btnNewTournament,
                                             setup.btnLoadTournament, setup.btnSaveTournament, setup.btnAddLevel,
                                             setup.btnEditLevel,      setup.btnDeleteLevel};
        const auto enabled = std::count_if(setupControls.begin(), setupControls.end(),
                                           [](const QWidget *control) { return control->isEnabled(); });
        // The eight setup controls count as "on" only when all are enabled and "off" only when
        // none are. Any split gives "mixed", which no expected state contains.
        const QString setupState = enabled == setupControls.size() ? "on" : enabled == 0 ? "off" : "mixed";
        const TimerTab &timer = f->timer;
        return QString("tLevel %1, tPause %2, Start %3, Pause %4 %5 \"%6\", End %7, Setup %8, %9")
            .arg(onOff(f->window.tLevel->isActive()), onOff(f->window.tPause->isActive()),
                 onOff(timer.btnStart->isEnabled()), onOff(timer.btnPause->isEnabled()),
                 timer.btnPause->isChecked() ? "pressed" : "released", timer.btnPause->text(),
                 onOff(timer.btnEnd->isEnabled()), setupState,
                 f->workspace().tournamentRunning ? "running" : "idle");
    }

    // Steps separated by blanks: start, pause, end (the buttons), tick (a level tick before the
    // level's end), levelUp, pauseTick, pauseUp, noLevels (a grid of the header row only).
    void run(const QString &script)
    {
        // Blanks separate the steps, and SkipEmptyParts lets an empty script (the "created" row)
        // run no step at all.
        for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step == "start")
                f->press(f->timer.btnStart);
            else if (step == "pause")
                f->press(f->timer.btnPause);
            else if (step == "end")
                f->press(f->timer.btnEnd);
            else if (step == "tick")
                f->clock.tLevelTimer();
            else if (step == "levelUp")
                f->levelUp();
            else if (step == "pauseTick")
                f->pauseTick();
            else if (step == "pauseUp")
                f->pauseUp();
            else if (step == "noLevels")
                f->setup.sgBlind->setGridRowCount(1);
            else
                QFAIL(qPrintable("unknown step " + step));
            // Stops the script at the first failed step, so later steps don't act on a clock that
            // is already in an unexpected state.
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    // A fresh fixture for every test and data row keeps clock state from leaking between rows.
    void init() { f = std::make_unique<ClockFixture>(); }

    void cleanup()
    {
        // Any prompt the scripted prompter did not expect fails the test here, after its own
        // checks.
        QVERIFY2(f->env.prompter.unexpected.isEmpty(), qPrintable(f->env.prompter.unexpected.join('\n')));
        f.reset();
    }

    void states_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // Traced against the fixture: start loads level 1, levelUp gives level 2, the next levelUp
        // ends level 2 (marked Yes) and starts the pause, pauseUp loads level 3, and the last
        // levelUp ends level 3 with no level after it.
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
        // Start stays enabled during a manual pause. Pressing it restarts the level timer while
        // the Pause button stays pressed.
        QTest::newRow("started during a manual pause")
            << "start pause start"
            << R"(tLevel on, tPause off, Start off, Pause on pressed "Un-&Pause Tournament", End on, Setup off, running)";
        // Releasing the pause after such a start leaves Start enabled and End disabled, unlike an
        // ordinary release (levelRunning).
        QTest::newRow("released after a start during a manual pause")
            << "start pause start pause"
            << R"(tLevel on, tPause off, Start on, Pause on released "&Pause Tournament", End off, Setup off, running)";
        QTest::newRow("last level reached after a start during a manual pause")
            << "start pause start pause levelUp levelUp pauseUp levelUp"
            << R"(tLevel off, tPause off, Start on, Pause on released "&Pause Tournament", End on, Setup off, running)";
        QTest::newRow("ended with the pause button pressed")
            << "start pause start end"
            << R"(tLevel off, tPause off, Start on, Pause off pressed "Un-&Pause Tournament", End off, Setup on, idle)";
        // With only the header row, start still marks the tournament running but runs no timer,
        // which leaves the same buttons as after the last level.
        QTest::newRow("started without levels")
            << "noLevels start"
            << R"(tLevel off, tPause off, Start off, Pause on released "&Pause Tournament", End on, Setup off, running)";
        QTest::newRow("ended without levels") << "noLevels start end" << idle;
    }

    void states()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        // Starts each row from an empty prompter record before its script runs.
        f->env.prompter.clear();
        run(script);
        QCOMPARE(state(), expected);
    }

    void startTakesTheTournamentAndLoadsLevelOne()
    {
        f->installSound();
        f->setup.ltName->setText("Friday Freezeout");
        f->setup.eBuyIn->setValue(10);
        f->setup.ePlayer->setValue(9);
        // The tournament start is taken from the wall clock, while the level's start and end are
        // taken from the monotonic clock.
        const double startedAt = f->env.time.now();
        const TimeSource::Instant levelLoadedAt = f->env.time.monotonic();
        run("start");
        const TTournament &tournament = f->workspace().tournament;
        // nextPlace begins at the player count, 9 here.
        QCOMPARE(f->workspace().nextPlace, 9);
        QCOMPARE(tournament.tournamentName, QString("Friday Freezeout"));
        QCOMPARE(tournament.tournamentBuyIn, 10);
        QCOMPARE(tournament.tournamentPlayers, 9);
        QCOMPARE(tournament.tournamentStart, startedAt);
        QCOMPARE(f->level().currentLevel, 1);
        QCOMPARE(f->level().levelStart, levelLoadedAt);
        QCOMPARE(f->level().levelEnd, levelLoadedAt + 20min);
        QCOMPARE(f->env.sound.played, QStringList{f->clock.levelSoundFile()});
        QCOMPARE(f->clock.levelSoundFile(), f->env.programFolder.dataFolder() + "sx/nl.wav");
        // The blinds show at once, the time and information lines at the first tick.
        QCOMPARE(f->timer.lAnte->text(), QString("0"));
        QCOMPARE(f->timer.lSmallBlind->text(), QString("25"));
        QCOMPARE(f->timer.lBigBlind->text(), QString("50"));
        QCOMPARE(f->timer.lTime->text(), QString());
        QCOMPARE(f->timer.lInfo->text(), QString());
        // The first tick is 0.3 s later, so 19:59.7 remains and is cut to 19:59.
        f->env.time.advanceSeconds(0.3);
        run("tick");
        QCOMPARE(f->timer.lTime->text(), QString("Next Level in 19:59"));
        QCOMPARE(f->timer.lInfo->text(), QString("Current Level:1Next-> Ante: 0/ SB:50/ BB:100"));
        // Level 1 is marked No, so the pause notice stays hidden.
        QVERIFY(f->timer.lPauseAfter->isHidden());
    }

    void levelTimeLine_data()
    {
        QTest::addColumn<int>("levelMinutes");
        QTest::addColumn<double>("elapsedSeconds");
        QTest::addColumn<QString>("expected");
        // The timer tab shows hours when they are due, e.g. 75 minutes less 0.3 s gives 1:14:59.
        QTest::newRow("75 minutes at the first tick") << 75 << 0.3 << "Next Level in 1:14:59";
        QTest::newRow("75 minutes left") << 75 << 0.0 << "Next Level in 1:15:00";
        // A 62-minute level after 60 s has 61:00 left, which shows as 1:01:00.
        QTest::newRow("61 minutes left") << 62 << 60.0 << "Next Level in 1:01:00";
        QTest::newRow("just below the hour") << 60 << 0.3 << "Next Level in 59:59";
        // qint32's largest value in minutes is 35791394 hours and 7 minutes. Less 0.3 s this
        // leaves 06:59.7, cut to 06:59.
        QTest::newRow("the longest level") << std::numeric_limits<qint32>::max() << 0.3
                                           << "Next Level in 35791394:06:59";
        QTest::newRow("14:59.6 left") << 15 << 0.4 << "Next Level in 14:59";
        // 0.4 s is left, and since no level change happens before the end, currentLevel is still
        // 1.
        QTest::newRow("0.4 seconds left") << 1 << 59.6 << "Next Level in 00:00";
    }

    void levelTimeLine()
    {
        QFETCH(int, levelMinutes);
        QFETCH(double, elapsedSeconds);
        QFETCH(QString, expected);
        f->setup.eLevelMin->setValue(levelMinutes);
        run("start");
        f->env.time.advanceSeconds(elapsedSeconds);
        run("tick");
        QCOMPARE(f->timer.lTime->text(), expected);
        QCOMPARE(f->level().currentLevel, 1);
    }

    void scheduledPauseBetweenLevels()
    {
        f->installSound();
        run("start levelUp tick");
        QCOMPARE(f->timer.lInfo->text(), QString("Current Level:2Next-> Ante: 25/ SB:100/ BB:200"));
        // Level 2 is marked Yes, so the notice shows while it runs.
        QVERIFY(!f->timer.lPauseAfter->isHidden());
        run("levelUp");
        // Ending level 2 starts the pause without a sound of its own: 1 sound at start plus 1 for
        // level 2.
        QCOMPARE(f->env.sound.played.size(), 2);
        QCOMPARE(f->workspace().scheduledPauseStart, f->env.time.monotonic());
        QCOMPARE(f->workspace().scheduledPauseEnd, f->env.time.monotonic() + 10min);
        QCOMPARE(f->level().currentLevel, 2);

        run("pauseTick");
        QVERIFY(f->timer.lPauseAfter->isHidden());
        QCOMPARE(f->timer.lTime->text(), QString("Pause - Resume in 09:59"));
        QCOMPARE(f->timer.lInfo->text(), QString("Next Level -> Ante: 25/ SB:100/ BB:200"));
        // The blinds of the level just finished stay up during the pause.
        QCOMPARE(f->timer.lSmallBlind->text(), QString("50"));
        // Half a second before the end the line reads 00:00, and the pause has not ended, so no
        // third sound has played.
        f->env.time.advanceTo(f->workspace().scheduledPauseEnd - 500ms);
        f->pauseTick(0);
        QCOMPARE(f->timer.lTime->text(), QString("Pause - Resume in 00:00"));
        QCOMPARE(f->env.sound.played.size(), 2);

        run("pauseUp");
        // Level 3 starts at the instant pauseUp moved to, and its change plays the third sound.
        QCOMPARE(f->level().currentLevel, 3);
        QCOMPARE(f->level().levelStart, f->env.time.monotonic());
        QCOMPARE(f->timer.lSmallBlind->text(), QString("100"));
        QCOMPARE(f->env.sound.played.size(), 3);
        // The last level names its own blinds as the next ones.
        run("tick");
        QCOMPARE(f->timer.lInfo->text(), QString("Current Level:3Next-> Ante: 25/ SB:100/ BB:200"));

        run("levelUp");
        // The last level's end keeps its blinds on screen, stops showing a countdown and plays no
        // sound.
        QCOMPARE(f->timer.lTime->text(), QString("Last Level reached!"));
        QCOMPARE(f->timer.lInfo->text(), QString("-"));
        QCOMPARE(f->timer.lSmallBlind->text(), QString("100"));
        QCOMPARE(f->env.sound.played.size(), 3);
    }

    void lastRowMarkedYesStartsNoPause()
    {
        // Only two levels, the last marked Yes.
        f->setLevels({{"0", "25", "50", "No"}, {"0", "50", "100", "Yes"}});
        run("start levelUp tick");
        QVERIFY(!f->timer.lPauseAfter->isHidden());
        run("levelUp");
        // With no level after it, the Yes mark starts no pause, but the notice stays visible until
        // end hides it.
        QCOMPARE(state(), lastLevelOver);
        QCOMPARE(f->timer.lTime->text(), QString("Last Level reached!"));
        QVERIFY(!f->timer.lPauseAfter->isHidden());
        run("end");
        QVERIFY(f->timer.lPauseAfter->isHidden());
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
        // Level 1's mark decides whether its end starts a pause. Only the exact text "Yes" does:
        // "yes" and "Yes " do not, and then level 2 loads at once.
        f->setLevels({{"0", "25", "50", pauseAfter}, {"0", "50", "100", ""}});
        run("start levelUp");
        QCOMPARE(f->window.tPause->isActive(), pauses);
        QCOMPARE(f->level().currentLevel, pauses ? 1 : 2);
    }

    void onlyLevelRowEmpty()
    {
        // With the grid's rows cleared, level 1 has empty blinds and is also the last level.
        f->setup.sgBlind->clearRows();
        run("start");
        QCOMPARE(f->timer.lAnte->text(), QString());
        QCOMPARE(f->timer.lSmallBlind->text(), QString());
        QCOMPARE(f->timer.lBigBlind->text(), QString());
        run("tick");
        QCOMPARE(f->timer.lInfo->text(), QString("Current Level:1Next-> Ante: / SB:/ BB:"));
        // Twenty minutes later the level's end finds no next level.
        f->env.time.advanceMinutes(20);
        run("tick");
        QCOMPARE(f->timer.lTime->text(), QString("Last Level reached!"));
        QCOMPARE(f->timer.lInfo->text(), QString("-"));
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
        f->setup.eLevelMin->setValue(levelMinutes);
        // A level of 0 or negative minutes ends at the same instant it starts, so the first tick
        // after start moves on to level 2 and plays its sound: 2 sounds.
        run("start tick");
        QCOMPARE(f->level().currentLevel, 2);
        QCOMPARE(f->env.sound.played.size(), 2);
        // Level 2 ends at once too and, being marked Yes, starts the normal 10-minute pause.
        run("tick");
        QCOMPARE(state(), scheduledPause);
        run("pauseTick");
        QCOMPARE(f->timer.lTime->text(), QString("Pause - Resume in 09:59"));
        // The pause keeps its full 10 minutes, after which level 3 loads and plays the third
        // sound.
        f->env.time.advanceMinutes(10);
        run("pauseTick");
        QCOMPARE(f->level().currentLevel, 3);
        QCOMPARE(f->env.sound.played.size(), 3);
        // Level 3, also without minutes, ends at the next tick as the last level.
        run("tick");
        QCOMPARE(state(), lastLevelOver);
        QCOMPARE(f->timer.lTime->text(), QString("Last Level reached!"));
    }

    void settingsChangedDuringTheTournament()
    {
        run("start");
        // Changed while level 1 runs.
        f->setup.eLevelMin->setValue(5);
        f->setup.ePauseMin->setValue(3);
        run("levelUp tick");
        // Level 2 starts at the same instant as this tick and still shows the full 20 minutes, so
        // the new level minutes don't apply to it.
        QCOMPARE(f->timer.lTime->text(), QString("Next Level in 20:00"));
        run("levelUp pauseTick");
        // The pause that follows level 2 uses the new 3 minutes: one second in, 02:59 is left.
        QCOMPARE(f->timer.lTime->text(), QString("Pause - Resume in 02:59"));
    }

    void manualPauseKeepsTheTimeLeft()
    {
        run("start");
        const TimeSource::Instant plannedEnd = f->level().levelEnd;
        // Fifteen minutes into the 20-minute level, 5 minutes are left when the pause is pressed.
        f->env.time.advanceMinutes(15);
        run("tick");
        const QString info = f->timer.lInfo->text();
        run("pause");
        // The manual pause keeps the blinds and the information line and only replaces the time
        // line.
        QCOMPARE(f->timer.lTime->text(), QString("Tournament on manual pause"));
        QCOMPARE(f->timer.lInfo->text(), info);
        QCOMPARE(f->timer.lSmallBlind->text(), QString("25"));
        f->env.time.advanceMinutes(10);
        run("pause tick");
        QCOMPARE(f->timer.lTime->text(), QString("Next Level in 05:00"));
        // Ten paused minutes push the level's end 10 minutes later, so 05:00 of play is still
        // left.
        QCOMPARE(f->level().levelEnd, plannedEnd + 10min);
        f->env.time.advanceSeconds(299);
        run("tick");
        QCOMPARE(f->level().currentLevel, 1);
        // 299 s on, 1 s is still left, and the level changes only when the full 300 s have passed.
        f->env.time.advanceSeconds(1);
        run("tick");
        QCOMPARE(f->level().currentLevel, 2);
    }

    void movedWallClockLeavesTheLevelItsMinutes_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<bool>("duringManualPause");
        for (const int hours : {1, -1}) {
            // Each row moves the wall clock one hour ahead or back, either while the level runs or
            // inside a manual pause.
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
        const TimeSource::Instant levelStart = f->level().levelStart;
        f->env.time.advanceMinutes(5);
        if (duringManualPause) {
            run("pause");
            // The manual pause then lasts 2 minutes before and 3 after the wall clock moves: 5
            // minutes in all.
            f->env.time.advanceMinutes(2);
        }
        // moveWallClock takes days, so hours/24.0 is one hour.
        f->env.time.moveWallClock(hours / 24.0);
        if (duringManualPause) {
            f->env.time.advanceMinutes(3);
            run("pause");
        }
        run("tick");
        // Only 5 minutes of play have passed, so 15:00 remains whatever the wall clock did.
        QCOMPARE(f->timer.lTime->text(), QString("Next Level in 15:00"));
        // A manual pause of 5 minutes moves the end from 20 to 25 minutes after levelStart.
        const TimeSource::Instant levelEnd = levelStart + (duringManualPause ? 25min : 20min);
        // One millisecond before the end the level has not changed and the remaining 0.001 s reads
        // 00:00.
        f->env.time.advanceTo(levelEnd - 1ms);
        run("tick");
        QCOMPARE(f->level().currentLevel, 1);
        QCOMPARE(f->timer.lTime->text(), QString("Next Level in 00:00"));
        f->env.time.advanceTo(levelEnd);
        run("tick");
        QCOMPARE(f->level().currentLevel, 2);
        // The next level starts exactly at the previous level's end.
        QCOMPARE(f->level().levelStart, levelEnd);
        // The tournament's end is a date: it follows the wall clock.
        run("end");
        QCOMPARE(f->workspace().tournament.tournamentEnd, f->env.time.now());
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
        const TimeSource::Instant pauseStart = f->workspace().scheduledPauseStart;
        // Three minutes into the 10-minute pause, the wall clock moves by an hour.
        f->env.time.advanceMinutes(3);
        f->env.time.moveWallClock(hours / 24.0);
        f->clock.tPauseTimer();
        // The countdown still follows monotonic time: 7 minutes are left.
        QCOMPARE(f->timer.lTime->text(), QString("Pause - Resume in 07:00"));
        f->env.time.advanceTo(pauseStart + 10min - 1ms);
        f->clock.tPauseTimer();
        // One millisecond before the pause's planned end nothing changes, and at the end level 3
        // loads with the level timer running.
        QCOMPARE(state(), scheduledPause);
        QCOMPARE(f->level().currentLevel, 2);
        f->env.time.advanceTo(pauseStart + 10min);
        f->clock.tPauseTimer();
        QCOMPARE(state(), levelRunning);
        QCOMPARE(f->level().currentLevel, 3);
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
        // The first tournament ends while a pause is pending or running.
        run(firstTournament);
        f->env.time.advanceMinutes(30);
        run("start");
        // The new start takes the current wall-clock time after the 30-minute gap.
        QCOMPARE(f->workspace().tournament.tournamentStart, f->env.time.now());
        QCOMPARE(f->level().currentLevel, 1);
        QCOMPARE(f->timer.lSmallBlind->text(), QString("25"));
        // Level 1 is marked No, so levelUp reaches level 2 and starts no pause.
        run("levelUp");
        QCOMPARE(state(), levelRunning);
        QCOMPARE(f->level().currentLevel, 2);
    }

    void endRunsPrizeCalculationFirstAndRecordsResultsLast()
    {
        run("start levelUp levelUp pauseTick");
        QString seenByPrizeCalculation;
        QString seenByRecordResults;
        // These hooks replace the fixture's and record state() at the moment each one runs,
        // checking the order of the end steps.
        f->clock.runPrizeCalculation = [&] {
            f->hookCalls << "prize calculation";
            seenByPrizeCalculation = state();
        };
        f->clock.recordResults = [&] {
            f->hookCalls << "record results";
            seenByRecordResults = state();
            // By the time results are recorded, the end time is set, the timer labels are empty
            // and the pause notice is hidden.
            QCOMPARE(f->workspace().tournament.tournamentEnd, f->env.time.now());
            for (const QLabel *label : {f->timer.lAnte, f->timer.lSmallBlind, f->timer.lBigBlind, f->timer.lTime,
                                        f->timer.lInfo})
                QCOMPARE(label->text(), QString());
            QVERIFY(f->timer.lPauseAfter->isHidden());
        };
        // The end comes 5 s later than the pause tick, so tournamentEnd must be the wall-clock
        // time at the press.
        f->env.time.advanceSeconds(5);
        run("end");
        QCOMPARE(f->hookCalls, QStringList({"prize calculation", "record results"}));
        // Prize calculation runs while the clock is still in its scheduled pause, and results are
        // recorded once it is idle.
        QCOMPARE(seenByPrizeCalculation, scheduledPause);
        QCOMPARE(seenByRecordResults, idle);
    }

    void noLevelsReportsAnError()
    {
        f->installSound();
        run("noLevels start");
        // Starting without levels shows exactly one error prompt, plays no sound and leaves
        // tournamentStart at 0.
        QCOMPARE(f->env.prompter.shown.size(), 1);
        QCOMPARE(f->env.prompter.shown[0].kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(f->env.prompter.lastText(), QString("No Tournament Settings avaiable."));
        QVERIFY(f->env.sound.played.isEmpty());
        QCOMPARE(f->workspace().tournament.tournamentStart, 0.0);
    }

    void levelSound_data()
    {
        QTest::addColumn<bool>("soundTicked");
        QTest::addColumn<bool>("fileInstalled");
        QTest::addColumn<QList<int>>("playedAfterEachStep");
        // Steps: start, level 2, its scheduled pause, level 3 after the pause.
        QTest::newRow("ticked") << true << true << QList<int>{1, 2, 2, 3};
        QTest::newRow("unticked") << false << true << QList<int>{0, 0, 0, 0};
        QTest::newRow("no sound file") << true << false << QList<int>{0, 0, 0, 0};
    }

    void levelSound()
    {
        QFETCH(bool, soundTicked);
        QFETCH(bool, fileInstalled);
        QFETCH(QList<int>, playedAfterEachStep);
        if (fileInstalled)
            f->installSound();
        f->timer.cbSound->setChecked(soundTicked);
        QList<int> played;
        // After each step the running count of played sounds is kept, to match the expected list.
        for (const char *step : {"start", "levelUp", "levelUp", "pauseUp"}) {
            run(step);
            played << int(f->env.sound.played.size());
        }
        QCOMPARE(played, playedAfterEachStep);
        // Whatever did play was the level sound file.
        for (const QString &file : f->env.sound.played)
            QCOMPARE(file, f->clock.levelSoundFile());
    }

    void timersDriveTheTicks()
    {
        run("start");
        f->env.time.advanceTo(f->level().levelEnd);
        // Sending a QTimerEvent with the timer's own id makes QTimer emit timeout, so the ticks go
        // through the window's timer connections instead of calling the clock's tick methods
        // directly.
        QTimerEvent levelTick(f->window.tLevel->timerId());
        QCoreApplication::sendEvent(f->window.tLevel, &levelTick);
        QCOMPARE(f->level().currentLevel, 2);
        f->env.time.advanceTo(f->level().levelEnd);
        QCoreApplication::sendEvent(f->window.tLevel, &levelTick);
        // Level 2 is marked Yes, so its end starts the pause timer.
        QVERIFY(f->window.tPause->isActive());
        f->env.time.advanceTo(f->workspace().scheduledPauseEnd);
        QTimerEvent pauseTick(f->window.tPause->timerId());
        QCoreApplication::sendEvent(f->window.tPause, &pauseTick);
        QCOMPARE(f->level().currentLevel, 3);
    }
};

// The clock test builds widgets and so needs a full application object, unlike the GUI-less text
// test.
QTEST_MAIN(TestTournamentClock)
#include "tst_TournamentClock.moc"

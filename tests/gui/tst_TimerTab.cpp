/*
 * Runs the whole program through ProgramTestCase and drives its clock with scripts of steps that
 * mix button clicks with direct clock ticks against a manual time source. state() condenses the
 * Timer tab's buttons, the Setup tab's controls and the clock phase into one line, which is
 * compared with the constants below. Prompter answers are queued before the step that asks, and
 * describeState lets a test record the tab's state at the moment each question is shown.
 */
#include "core/Tournament.h"
#include "core/clock/ClockSounds.h"
#include "gui/widgets/IntegerEdit.h"
#include "support/ProgramTestCase.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>

namespace {

QString onOff(bool on)
{
    return on ? "on" : "off";
}

using Phase = TournamentClock::Phase;

// Expected state() lines; the '&' in each pause caption is part of the button text as the tab sets
// it.
const QString idle = R"(Start on, Pause off released "&Pause Tournament", End off, Setup on, Idle)";
const QString levelRunning = R"(Start off, Pause on released "&Pause Tournament", End on, Setup off, Level)";
const QString manualPause = R"(Start on, Pause on pressed "Un-&Pause Tournament", End off, Setup off, ManualPause)";
const QString scheduledPause =
    R"(Start off, Pause off released "&Pause Tournament", End on, Setup off, ScheduledPause)";
const QString lastLevelOver = R"(Start off, Pause on released "&Pause Tournament", End on, Setup off, AfterLastLevel)";

} // namespace

// The Timer tab's buttons and labels follow the clock, the Setup tab's controls rest while it runs,
// and the End button ends the tournament in its order. The program has levels of 20 minutes, pauses
// of 10 and three levels, the second followed by a pause.
class TestTimerTab : public ProgramTestCase
{
    Q_OBJECT

private:
    TournamentClock &clock() { return tournament().clock(); }
    ManualTimeSource &time() { return m_env->time; }

    // Setup reads "mixed" when only some of the listed controls are enabled, which no expected
    // line contains, so a partly locked Setup tab fails the comparison.
    QString state()
    {
        QList<QWidget *> setupControls;
        for (const char *name : {"eBuyIn", "ePrice", "btnNewTournament", "btnLoadTournament", "btnSaveTournament",
                                 "btnAddLevel", "btnEditLevel", "btnDeleteLevel"})
            setupControls << widget<QWidget>(name);
        const auto enabled = std::count_if(setupControls.begin(), setupControls.end(),
                                           [](const QWidget *control) { return control->isEnabled(); });
        const QString setupState = enabled == setupControls.size() ? "on" : enabled == 0 ? "off" : "mixed";
        const auto *pause = widget<QPushButton>("btnPause");
        return QString("Start %1, Pause %2 %3 \"%4\", End %5, Setup %6, %7")
            .arg(onOff(widget<QPushButton>("btnStart")->isEnabled()), onOff(pause->isEnabled()),
                 pause->isChecked() ? "pressed" : "released", pause->text(),
                 onOff(widget<QPushButton>("btnEnd")->isEnabled()), setupState,
                 QMetaEnum::fromType<Phase>().valueToKey(int(clock().phase())));
    }

    QString labelText(const char *name) { return widget<QLabel>(name)->text(); }
    // isHidden reflects only an explicit hide, so the check does not depend on whether the tab
    // itself is visible.
    bool pauseAfterShown() { return !widget<QLabel>("lPauseAfter")->isHidden(); }

    void press(const char *name)
    {
        auto *button = widget<QPushButton>(name);
        // QVERIFY2 returns only from press, which is why run checks for a failed test after every
        // step.
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + " is disabled"));
        button->click();
    }

    // Steps separated by blanks: start, pause, end (the buttons), tick (a level tick before the level's
    // end), levelUp, pauseTick, pauseUp.
    void run(const QString &script)
    {
        // Empty parts are skipped, so the empty script of the "created" row runs nothing.
        for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step == "start") {
                // Yes to starting again at level 1 over a tournament under way.
                if (clock().isRunning())
                    m_env->prompter.answerYes();
                press("btnStart");
            } else if (step == "pause")
                press("btnPause");
            else if (step == "end")
                pressEnd();
            else if (step == "tick")
                clock().levelTick();
            else if (step == "levelUp")
                levelUp();
            else if (step == "pauseTick")
                pauseTick();
            else if (step == "pauseUp")
                pauseUp();
            else
                QFAIL(qPrintable("unknown step " + step));
            // Stops at the first failed step, so later steps do not run on top of a wrong state.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void levelUp()
    {
        // Moves the clock exactly to the level's end before ticking, so the tick crosses into
        // whatever comes next.
        time().advanceTo(clock().levelEnd());
        clock().levelTick();
    }

    void pauseTick()
    {
        time().advanceSeconds(1);
        clock().pauseTick();
    }

    void pauseUp()
    {
        time().advanceTo(clock().scheduledPauseEnd());
        clock().pauseTick();
    }

    ClockSounds &sounds() { return tournament().sounds(); }

    // The level sound file only has to exist in the sx folder; its four bytes are not a complete
    // WAV file.
    void installSound()
    {
        QDir().mkpath(m_env->programFolder.dataFolder() + "sx");
        QFile wav(sounds().levelSoundFile());
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write("RIFF");
    }

private slots:
    void init()
    {
        startProgram();
        widget<IntegerEdit>("eLevelMin")->setValue(20);
        widget<IntegerEdit>("ePauseMin")->setValue(10);
        // Each level is ante, small blind, big blind and a pause-after flag; only level 2 is
        // followed by a pause.
        tournament().structure().setLevels({{0, 25, 50, false}, {0, 50, 100, true}, {25, 100, 200, false}});
    }

    void states_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("created") << "" << idle;
        QTest::newRow("started") << "start" << levelRunning;
        // The first levelUp reaches level 2, and the second ends level 2, whose flag starts the
        // scheduled pause.
        QTest::newRow("scheduled pause") << "start levelUp levelUp" << scheduledPause;
        // pauseUp ends the pause and starts level 3; the next levelUp passes the last level.
        QTest::newRow("last level over") << "start levelUp levelUp pauseUp levelUp" << lastLevelOver;
        QTest::newRow("manual pause") << "start pause" << manualPause;
        QTest::newRow("manual pause released") << "start pause pause" << levelRunning;
        QTest::newRow("manual pause after the last level")
            << "start levelUp levelUp pauseUp levelUp pause" << manualPause;
        QTest::newRow("released after the last level")
            << "start levelUp levelUp pauseUp levelUp pause pause" << lastLevelOver;
        QTest::newRow("ended in a scheduled pause") << "start levelUp levelUp end" << idle;
        // The clock is running during a manual pause, so run queues the Yes to restarting at level
        // 1.
        QTest::newRow("started during a manual pause") << "start pause start" << levelRunning;
        QTest::newRow("paused after a start during a manual pause") << "start pause start pause" << manualPause;
        QTest::newRow("ended after a start during a manual pause") << "start pause start end" << idle;
    }

    void states()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        run(script);
        QCOMPARE(state(), expected);
    }

    void startTakesTheSetupTabsTournament()
    {
        tournament().settings().setName("Friday Freezeout");
        widget<IntegerEdit>("eBuyIn")->setValue(10);
        tournament().settings().setPlayers(9);
        run("start");
        const TournamentRecord &record = clock().record();
        QCOMPARE(record.name, QString("Friday Freezeout"));
        QCOMPARE(record.buyIn, 10);
        QCOMPARE(record.players, 9);
        // The record's start is the manual clock's current time, since time never advanced.
        QCOMPARE(record.start, time().now());
    }

    void labelsShowTheClock()
    {
        run("start");
        // The blinds, the time and the information line show at once.
        QCOMPARE(labelText("lAnte"), QString("0"));
        QCOMPARE(labelText("lSmallBlind"), QString("25"));
        QCOMPARE(labelText("lBigBlind"), QString("50"));
        QCOMPARE(labelText("lTime"), QString("Next Level in 20:00"));
        // The information line already shows the blinds of level 2.
        QCOMPARE(labelText("lInfo"), QString("Current Level:1Next-> Ante: 0/ SB:50/ BB:100"));
        // A tick 0.3 seconds into the level already shows 19:59.
        time().advanceSeconds(0.3);
        run("tick");
        QCOMPARE(labelText("lTime"), QString("Next Level in 19:59"));
        QVERIFY(!pauseAfterShown());

        // Level 2 is followed by a pause, so the pause-after notice shows during it.
        run("levelUp tick");
        QCOMPARE(labelText("lSmallBlind"), QString("50"));
        QVERIFY(pauseAfterShown());
        run("levelUp");
        QVERIFY(!pauseAfterShown());
        QCOMPARE(labelText("lTime"), QString("Pause - Resume in 10:00"));
        run("pauseTick");
        QCOMPARE(labelText("lTime"), QString("Pause - Resume in 09:59"));
        QCOMPARE(labelText("lInfo"), QString("Next Level -> Ante: 25/ SB:100/ BB:200"));
        run("pauseUp");
        QCOMPARE(labelText("lAnte"), QString("25"));
        QCOMPARE(labelText("lBigBlind"), QString("200"));
        run("pause");
        QCOMPARE(labelText("lTime"), QString("Tournament on manual pause"));
        run("pause");
        // Time did not advance during the manual pause, so the level still has its full 20:00.
        QCOMPARE(labelText("lTime"), QString("Next Level in 20:00"));
        run("levelUp");
        QCOMPARE(labelText("lTime"), QString("Last Level reached!"));
        QCOMPARE(labelText("lInfo"), QString("-"));
        run("end");
        for (const char *name : {"lAnte", "lSmallBlind", "lBigBlind", "lTime", "lInfo"})
            QVERIFY2(labelText(name).isEmpty(), name);
    }

    void soundBoxSwitchesTheLevelSound()
    {
        installSound();
        // The level sound path is the data folder's sx/nl.wav, where installSound wrote the file.
        QCOMPARE(sounds().levelSoundFile(), m_env->programFolder.dataFolder() + "sx/nl.wav");
        auto *sound = widget<QCheckBox>("cbSound");
        QVERIFY(sound->isChecked());
        QVERIFY(sounds().isEnabled());
        sound->click();
        QVERIFY(!sounds().isEnabled());
        run("start levelUp");
        QVERIFY(m_env->sound.played.isEmpty());
        sound->click();
        QVERIFY(sounds().isEnabled());
        // Of these two changes, only one plays the level sound, and it plays once.
        run("levelUp pauseUp");
        QCOMPARE(m_env->sound.played, QStringList{sounds().levelSoundFile()});
    }

    // No device to play on is said once on the tab, and the notice goes when a sound plays again.
    void noSoundDeviceIsSaidOnce()
    {
        installSound();
        auto *notice = widget<QLabel>("lSoundOff");
        QVERIFY(notice->isHidden());
        // With no device, plays are still attempted and recorded; only the label notice reports
        // the failure, and no dialog is shown.
        m_env->sound.playable = false;
        run("start");
        QVERIFY(!notice->isHidden());
        QCOMPARE(notice->text(), QString("No sound device: the level sound is off"));
        run("levelUp levelUp pauseUp");
        QVERIFY(!notice->isHidden());
        QCOMPARE(m_env->sound.played.size(), 3);
        QVERIFY(m_env->prompter.shown.isEmpty());
        m_env->sound.playable = true;
        // Stepping back a level plays the sound; because the play succeeds, the notice is hidden.
        press("btnPreviousLevel");
        QCOMPARE(m_env->sound.played.size(), 4);
        QVERIFY(notice->isHidden());
    }

    // The prize calculation's question comes while the clock still runs; the question whether to save
    // the result comes after it stopped, with the end taken and the display emptied.
    void endCalculatesPrizesFirstAndRecordsResultsLast()
    {
        tournament().settings().setPlayers(9);
        widget<IntegerEdit>("eBuyIn")->setValue(10);
        run("start levelUp levelUp pauseTick");
        tournament().entrants().setEntrants({Entrant{{}, "Anna", {}, {}, {}, 0, 10, 0, 0, {}}});
        // Recorded with each question shown: the state line, the five labels, the pause-after
        // notice, whether the record's end equals the current time, and the prize total.
        m_env->prompter.describeState = [this] {
            QStringList labels;
            for (const char *name : {"lAnte", "lSmallBlind", "lBigBlind", "lTime", "lInfo"})
                labels << labelText(name);
            return state()
                   + QString(" | %1 | pause after %2 | end %3 | total %4")
                         .arg(labels.join(','), onOff(pauseAfterShown()),
                              clock().record().end == time().now() ? "now" : "not taken")
                         .arg(tournament().settings().prizeTotal());
        };
        // Two answers queued in order for the questions the end raises.
        m_env->prompter.answerYes();
        m_env->prompter.answerNo();
        time().advanceSeconds(5);
        run("end");
        m_env->prompter.describeState = nullptr;
        QCOMPARE(m_env->prompter.texts(),
                 QStringList({"End the tournament now?", "The sum % per Player is < 100% Calculate anyways?",
                              "Do you want to save the tournament result in the database?"}));
        // When the prize question is shown, the clock is still in the scheduled pause and no end
        // has been taken.
        QCOMPARE(m_env->prompter.shown[1].state.section(" | ", 0, 0), scheduledPause);
        QCOMPARE(m_env->prompter.shown[1].state.section(" | ", 3), QString("end not taken | total 0"));
        // By the save question, the tab is idle, the labels are empty, the end is taken, and the
        // total is 90: 9 players at a buy-in of 10.
        QCOMPARE(m_env->prompter.shown[2].state, idle + " | ,,,, | pause after off | end now | total 90");
        // After the end, the prize total is back at 0 and the entrant list is empty.
        QCOMPARE(tournament().settings().prizeTotal(), 0);
        QVERIFY(tournament().entrants().isEmpty());
    }
};

QTEST_MAIN(TestTimerTab)
#include "tst_TimerTab.moc"

#pragma once

#include "core/clock/ClockDisplay.h"
#include "core/clock/ClockSounds.h"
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

#include <limits>
#include <memory>

using namespace std::chrono_literals;

// The clock over levels of 20 minutes, pauses of 10 and three levels, the second followed by a pause.
struct ClockFixture
{
    ClockFixture()
    {
        settings.setLevelMinutes(20);
        settings.setPauseMinutes(10);
        structure.setLevels({{0, 25, 50, false}, {0, 50, 100, true}, {25, 100, 200, false}});
    }

    void installSound()
    {
        QDir().mkpath(folder.filePath("sx"));
        QFile wav(sounds.levelSoundFile());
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

    ClockDisplay display() const { return ClockDisplay::of(clock); }

    QTemporaryDir folder;
    TournamentSettings settings;
    BlindStructure structure;
    EntrantList entrants;
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    TournamentClock clock{structure, settings, entrants, time};
    ClockSounds sounds{clock, sound, folder.filePath("sx/nl.wav")};
};

using Phase = TournamentClock::Phase;

// The clock tests' common steps: a script of button presses and ticks.
class ClockTestCase : public QObject
{
protected:
    std::unique_ptr<ClockFixture> f;

    // Steps separated by blanks: start (Yes to starting again over a tournament under way), pause, end
    // (the buttons' parts of the clock), tick (a level tick before the level's end), levelUp,
    // pauseTick, pauseUp, noLevels (an empty structure).
    void run(const QString &script)
    {
        for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step == "start") {
                Answers yes;
                yes.addYes(TournamentClock::restartQuestion());
                QVERIFY(f->clock.start(yes).isDone());
            } else if (step == "pause")
                f->clock.togglePause();
            else if (step == "end")
                f->clock.stop();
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
};

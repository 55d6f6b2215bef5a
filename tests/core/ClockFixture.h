#pragma once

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

inline QString onOff(bool on)
{
    return on ? "on" : "off";
}

const QString idle = "tLevel off, tPause off, Start on, Pause off released, End off, idle";
const QString levelRunning = "tLevel on, tPause off, Start off, Pause on released, End on, running";
const QString manualPause = "tLevel off, tPause off, Start on, Pause on pressed, End off, running";
const QString scheduledPause = "tLevel off, tPause on, Start off, Pause off released, End on, running";
const QString lastLevelOver = "tLevel off, tPause off, Start off, Pause on released, End on, running";

// The clock tests' common steps: a script of button presses and ticks, and the state they lead to.
class ClockTestCase : public QObject
{
protected:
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
};

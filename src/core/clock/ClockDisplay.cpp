/*
 * Turns a clock into the Timer tab's texts in one pass. A clock that isn't running gives an
 * all-empty display. Otherwise the blinds come from the current level, and the time and
 * information lines are chosen by phase.
 */
#include "core/clock/ClockDisplay.h"

#include "core/clock/ClockTexts.h"
#include "core/clock/TournamentClock.h"

ClockDisplay ClockDisplay::of(const TournamentClock &clock)
{
    using Phase = TournamentClock::Phase;
    ClockDisplay display;
    if (!clock.isRunning())
        return display;
    // During the break the blinds of the level just finished stay up, and the next ones are named.
    const Level &current = clock.currentBlinds();
    display.ante = LevelText::blind(current.ante);
    display.smallBlind = LevelText::blind(current.smallBlind);
    display.bigBlind = LevelText::blind(current.bigBlind);
    // The marker hides during the scheduled pause, because that pause is the one it announced.
    display.pauseAfterShown = clock.phase() != Phase::ScheduledPause && current.pauseAfter;
    switch (clock.phase()) {
    case Phase::Level:
        display.timeLine = ClockTexts::levelTimeLine(clock.remaining());
        display.infoLine = ClockTexts::levelInfoLine(clock.currentLevel(), clock.nextBlinds());
        break;
    // A held level keeps its information line, but the countdown gives way to a fixed text.
    case Phase::ManualPause:
        display.timeLine = QStringLiteral("Tournament on manual pause");
        display.infoLine = ClockTexts::levelInfoLine(clock.currentLevel(), clock.nextBlinds());
        break;
    case Phase::ScheduledPause:
        display.timeLine = ClockTexts::pauseTimeLine(clock.remaining());
        display.infoLine = ClockTexts::pauseInfoLine(clock.nextBlinds());
        break;
    case Phase::AfterLastLevel:
        display.timeLine = QStringLiteral("Last Level reached!");
        display.infoLine = QStringLiteral("-");
        break;
    case Phase::Idle:
        break;
    }
    return display;
}

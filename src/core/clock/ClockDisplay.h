#pragma once

#include <QString>

class TournamentClock;

// What the Timer tab shows of the clock: the current blinds, the time line, the information line
// and whether "Pause after this Level" is up, each from the clock's phase and figures.
struct ClockDisplay
{
    QString ante;
    QString smallBlind;
    QString bigBlind;
    QString timeLine;
    QString infoLine;
    bool pauseAfterShown = false;

    static ClockDisplay of(const TournamentClock &clock);

    friend bool operator==(const ClockDisplay &, const ClockDisplay &) = default;
};

#pragma once

#include "core/clock/TournamentRecord.h"

#include <QtGlobal>

// The clock of a running tournament as it can be kept and put back: the level, the time left in it
// or in the scheduled pause after it, and whether the director held it.
struct ClockSnapshot
{
    // 0 before the first level.
    qint32 level = 0;
    // The length of a level as it was when the clock started.
    qint32 levelMinutes = 0;
    // Left in the level, or in the scheduled pause when inScheduledPause.
    qint64 remainingMilliseconds = 0;
    bool inScheduledPause = false;
    bool manualPause = false;
    TournamentRecord record;

    friend bool operator==(const ClockSnapshot &, const ClockSnapshot &) = default;
};

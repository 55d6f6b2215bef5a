#pragma once

#include "app/Workspace.h"

#include <QString>

// The texts of the clock's time and information lines.
namespace ClockTexts {

// A span of days (not negative) as "mm:ss", rounded to the millisecond first; whole hours are
// not shown, so 75 minutes reads "15:00".
QString remainingTime(double days);

// "Next Level in mm:ss".
QString levelTimeLine(double remainingDays);
// "Current Level:3Next-> Ante: 25/ SB:100/ BB:200".
QString levelInfoLine(qint32 currentLevel, const TLevel &nextLevel);
// "Pause - Resume in mm:ss".
QString pauseTimeLine(double remainingDays);
// "Next Level -> Ante: 25/ SB:100/ BB:200".
QString pauseInfoLine(const TLevel &nextLevel);

} // namespace ClockTexts

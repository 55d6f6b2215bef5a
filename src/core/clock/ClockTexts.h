#pragma once

#include "core/structure/Level.h"

#include <QString>

#include <chrono>

// The texts of the clock's time and information lines.
namespace ClockTexts {

using Span = std::chrono::duration<double, std::milli>;

// A span (not negative) as "mm:ss", or as "h:mm:ss" from a whole hour up, rounded to the
// millisecond first: 59 minutes 59.6 seconds read "59:59", 75 minutes "1:15:00".
QString remainingTime(Span span);

// "Next Level in " and the remaining time: "Next Level in 14:59".
QString levelTimeLine(Span remaining);
// "Current Level:3Next-> Ante: 25/ SB:100/ BB:200".
QString levelInfoLine(qint32 currentLevel, const Level &nextLevel);
// "Pause - Resume in " and the remaining time.
QString pauseTimeLine(Span remaining);
// "Next Level -> Ante: 25/ SB:100/ BB:200".
QString pauseInfoLine(const Level &nextLevel);

} // namespace ClockTexts

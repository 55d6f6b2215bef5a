/*
 * Reads the wall clock as a day count and the steady clock truncated to whole milliseconds.
 */
#include "core/TimeSource.h"

#include "core/text/DateTime.h"

double SystemTimeSource::now() const
{
    return DateTime::fromQDateTime(QDateTime::currentDateTime());
}

TimeSource::Instant SystemTimeSource::monotonic() const
{
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now());
}

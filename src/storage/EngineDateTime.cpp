/*
 * Converts between program day counts and engine timestamps by shifting the date by the epoch
 * constant and scaling the day's fraction by 864000000 units (86400 seconds of 10000 each).
 */
#include "storage/EngineDateTime.h"

#include <cmath>

namespace {

// 30 December 1899 in the engine's day count.
constexpr ISC_DATE programEpoch = 15018;
constexpr double unitsPerDay = 864000000.0;

} // namespace

namespace EngineDateTime {

ISC_TIMESTAMP toTimestamp(double days)
{
    double whole = std::floor(days);
    double units = std::round((days - whole) * unitsPerDay);
    // Rounding can reach a full day: a fraction of 0.9999999999 gives 864000000 units, which
    // carries into the next date.
    if (units >= unitsPerDay) {
        whole += 1.0;
        units = 0.0;
    }
    return ISC_TIMESTAMP{static_cast<ISC_DATE>(whole) + programEpoch, static_cast<ISC_TIME>(units)};
}

double fromTimestamp(const ISC_TIMESTAMP &timestamp)
{
    return fromDate(timestamp.timestamp_date) + fromTime(timestamp.timestamp_time);
}

double fromDate(ISC_DATE date)
{
    return static_cast<double>(date - programEpoch);
}

double fromTime(ISC_TIME time)
{
    return static_cast<double>(time) / unitsPerDay;
}

} // namespace EngineDateTime

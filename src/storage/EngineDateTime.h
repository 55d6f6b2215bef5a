#pragma once

// Conversion between the program's date-times (days since 30 December 1899) and the engine's
// (days since 17 November 1858 and ten-thousandths of a second since midnight).

#include <ibase.h>

namespace EngineDateTime {

ISC_TIMESTAMP toTimestamp(double days);
double fromTimestamp(const ISC_TIMESTAMP &timestamp);
double fromDate(ISC_DATE date);
double fromTime(ISC_TIME time);

} // namespace EngineDateTime

#pragma once

#include "app/DateTime.h"
#include "app/TimeSource.h"

// A clock that moves only when the test moves it.
class ManualTimeSource : public TimeSource
{
public:
    // 1 March 2026, 20:00.
    double current = 46082.0 + 20.0 / 24.0;

    double now() const override { return current; }
    void set(double days) { current = days; }
    void advanceMinutes(double minutes) { current += minutes * DateTime::minute; }
    void advanceSeconds(double seconds) { current += seconds * DateTime::second; }
};

#pragma once

#include <chrono>

// The two clocks of the program; tests set and advance their own. Countdowns run on the
// monotonic face, which daylight-saving changes and clock corrections never move; the wall clock
// is for what is stored or shown as a date.
class TimeSource
{
public:
    // To the millisecond: a time point that holds any level of the 32-bit minutes a level can have.
    using Instant = std::chrono::time_point<std::chrono::steady_clock, std::chrono::milliseconds>;

    virtual ~TimeSource() = default;
    // Local wall-clock time as days since 30 December 1899.
    virtual double now() const = 0;
    // A moment that only moves forward, at the pace of real time.
    virtual Instant monotonic() const = 0;
};

class SystemTimeSource : public TimeSource
{
public:
    double now() const override;
    Instant monotonic() const override;
};

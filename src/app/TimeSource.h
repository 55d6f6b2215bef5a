#pragma once

// "Now" for everything that measures time; tests set and advance their own.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    // Local wall-clock time as days since 30 December 1899.
    virtual double now() const = 0;
};

class SystemTimeSource : public TimeSource
{
public:
    double now() const override;
};

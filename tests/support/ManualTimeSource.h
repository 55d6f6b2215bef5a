#pragma once

#include "core/TimeSource.h"

#include <QTest>

#include <chrono>

// A clock that moves only when the test moves it. Time passing moves both faces alike; a
// daylight-saving change or a clock correction moves the wall clock alone.
class ManualTimeSource : public TimeSource
{
public:
    double now() const override { return m_wallClock; }
    Instant monotonic() const override { return m_monotonic; }

    void advance(std::chrono::milliseconds span)
    {
        m_monotonic += span;
        m_wallClock += std::chrono::duration<double, std::ratio<86400>>(span).count();
    }
    void advanceSeconds(double seconds)
    {
        advance(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
    }
    void advanceMinutes(double minutes) { advanceSeconds(minutes * 60); }
    // Time passes until the monotonic face reads `moment`; a moment already past runs both faces back.
    void advanceTo(Instant moment) { advance(moment - m_monotonic); }

    // Only the wall clock moves, by a span of days.
    void moveWallClock(double days) { m_wallClock += days; }

private:
    // 1 March 2026, 20:00; the monotonic face starts far from zero, as a machine's does.
    double m_wallClock = 46082.0 + 20.0 / 24.0;
    Instant m_monotonic = Instant(std::chrono::hours(1000));
};

// Readable failures when two moments differ: milliseconds on the monotonic face.
template <>
inline char *QTest::toString(const TimeSource::Instant &instant)
{
    return QTest::toString(QString::number(instant.time_since_epoch().count()) + QStringLiteral(" ms"));
}

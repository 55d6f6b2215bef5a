#include "core/clock/TournamentClock.h"

#include "core/clock/ClockTexts.h"

#include <QTimer>

// The clock as the journal of a running tournament keeps it, and back.

ClockSnapshot TournamentClock::snapshot() const
{
    ClockSnapshot snapshot;
    if (!m_running)
        return snapshot;
    snapshot.level = m_current.number;
    snapshot.levelMinutes = m_current.minutes;
    snapshot.record = m_record;
    snapshot.manualPause = m_controls.pausePressed;
    snapshot.inScheduledPause = m_pauseTimer->isActive();
    const TimeSource::Instant now = m_time.monotonic();
    TimeSource::Instant::duration left = m_current.end - now;
    if (snapshot.inScheduledPause)
        left = m_scheduledPauseEnd - now;
    else if (snapshot.manualPause)
        left = m_current.end - m_manualPauseStart;
    snapshot.remainingMilliseconds = qMax<qint64>(0, left.count());
    return snapshot;
}

void TournamentClock::restore(const ClockSnapshot &snapshot)
{
    if (snapshot.level <= 0)
        return;
    m_levelTimer->stop();
    m_pauseTimer->stop();
    setRunning(true);
    setRecord(snapshot.record);
    m_current.minutes = snapshot.levelMinutes;
    qint32 number = qMin(snapshot.level, levelCount());
    std::chrono::milliseconds left(snapshot.remainingMilliseconds);
    if (snapshot.inScheduledPause && number < levelCount()) {
        ++number;
        left = std::chrono::minutes(m_current.minutes);
    }
    m_current.number = number;
    loadLevel(number);
    m_current.end = m_current.start + left;
    m_manualPauseStart = m_current.start;
    m_manuallyPaused = true;
    m_inScheduledPause = false;
    m_afterLastLevel = false;
    setRemaining(left);
    ClockDisplay display = m_display;
    display.pauseAfterShown = m_current.level.pausesAfter();
    display.timeLine = QStringLiteral("Tournament on manual pause");
    display.infoLine = ClockTexts::levelInfoLine(number, m_next);
    setDisplay(display);
    ClockControls controls;
    controls.startEnabled = true;
    controls.pauseEnabled = true;
    controls.pausePressed = true;
    controls.endEnabled = false;
    setControls(controls);
}

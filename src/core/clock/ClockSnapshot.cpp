/*
 * snapshot() records the level, its minutes, the record, the phase flags and the time left as
 * measured at the call. restore() sets all of these back. A scheduled pause resumes running; any
 * other state resumes held on a manual pause.
 */
#include "core/clock/TournamentClock.h"

// The clock as the journal of a running tournament keeps it, and back.

ClockSnapshot TournamentClock::snapshot() const
{
    ClockSnapshot snapshot;
    if (!isRunning())
        return snapshot;
    snapshot.level = m_current.number;
    snapshot.levelMinutes = m_current.minutes;
    snapshot.record = m_record;
    snapshot.manualPause = m_phase == Phase::ManualPause;
    snapshot.inScheduledPause = m_phase == Phase::ScheduledPause;
    const TimeSource::Instant now = m_time.monotonic();
    // During a manual pause the time is measured from the pause's start, so the held time does not
    // count against the level.
    TimeSource::Instant::duration left = m_current.end - now;
    if (snapshot.inScheduledPause)
        left = m_scheduledPauseEnd - now;
    else if (snapshot.manualPause)
        left = m_current.end - m_manualPauseStart;
    snapshot.remainingMilliseconds = qMax<qint64>(0, left.count());
    return snapshot;
}

// Neither the level's sound nor the last minute's warning: the tournament only carries on.
void TournamentClock::restore(const ClockSnapshot &snapshot)
{
    // Level 0 means the clock was not running, so nothing is restored.
    if (snapshot.level <= 0)
        return;
    setRecord(snapshot.record);
    // The minutes must be set before loadLevel, which computes the level's end from them.
    m_current.minutes = snapshot.levelMinutes;
    // A saved level beyond the structure's count resumes at its last level.
    loadLevel(qMin(snapshot.level, levelCount()));
    const std::chrono::milliseconds left(qMax<qint64>(0, snapshot.remainingMilliseconds));
    m_remaining = left;
    if (snapshot.inScheduledPause) {
        m_scheduledPauseEnd = m_time.monotonic() + left;
        setPhase(Phase::ScheduledPause);
    } else {
        m_current.end = m_current.start + left;
        // Placing the pause's start at the level's start means resuming pushes the end back by all
        // the time it was held.
        m_manualPauseStart = m_current.start;
        m_heldPhase = Phase::Level;
        setPhase(Phase::ManualPause);
    }
    emit timeChanged();
}

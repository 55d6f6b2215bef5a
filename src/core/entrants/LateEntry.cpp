/*
 * Works out whether late entry is open from the clock's phase and level and the late-level
 * setting. It follows every clock and settings change so that it can post a short "Late entry
 * closed" notice when entry goes from open to closed.
 */
#include "core/entrants/LateEntry.h"

#include "core/clock/TournamentClock.h"
#include "core/structure/TournamentSettings.h"

LateEntry::LateEntry(const TournamentClock &clock, const TournamentSettings &settings, const TimeSource &time,
                     QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_settings(settings)
    , m_time(time)
{
    connect(&clock, &TournamentClock::phaseChanged, this, &LateEntry::follow);
    connect(&clock, &TournamentClock::levelStarted, this, &LateEntry::follow);
    connect(&clock, &TournamentClock::timeChanged, this, &LateEntry::follow);
    connect(&settings, &TournamentSettings::valuesChanged, this, &LateEntry::follow);
}

bool LateEntry::isOpen() const
{
    const qint32 last = m_settings.lateLevels();
    const qint32 level = m_clock.currentLevel();
    switch (m_clock.phase()) {
    case TournamentClock::Phase::Level:
    case TournamentClock::Phase::ManualPause:
        // With 4 late levels, levels 1 to 4 take entries, including while the level is held by
        // hand; with 0, no running level does.
        return level <= last;
    case TournamentClock::Phase::ScheduledPause:
        // The break after the last late level comes after that level ended.
        return level < last;
    case TournamentClock::Phase::Idle:
    case TournamentClock::Phase::AfterLastLevel:
        break;
    }
    return false;
}

void LateEntry::follow()
{
    const bool open = isOpen();
    // Past the last level nothing ticks to take the notice down, and nobody comes to enter.
    const bool noticeable = m_clock.phase() != TournamentClock::Phase::AfterLastLevel && m_clock.isRunning();
    // The notice goes up only on the change from open to closed. It comes down when entry reopens,
    // when the clock is idle or past its last level, or on the first change at least noticeTime
    // after closing.
    if (m_open && !open && noticeable) {
        m_closedAt = m_time.monotonic();
        setNotice(QStringLiteral("Late entry closed"));
    } else if (open || !noticeable || m_time.monotonic() - m_closedAt >= noticeTime) {
        setNotice(QString());
    }
    m_open = open;
}

void LateEntry::setNotice(const QString &notice)
{
    if (m_notice == notice)
        return;
    m_notice = notice;
    emit noticeChanged(notice);
}

#include "core/clock/TournamentClock.h"

#include "core/entrants/EntrantList.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"

#include <QTimer>

using namespace std::chrono_literals;

TournamentClock::TournamentClock(const BlindStructure &structure, const TournamentSettings &settings,
                                 EntrantList &entrants, TimeSource &time, QObject *parent)
    : QObject(parent)
    , m_structure(structure)
    , m_settings(settings)
    , m_entrants(entrants)
    , m_time(time)
    , m_levelTimer(new QTimer(this))
    , m_pauseTimer(new QTimer(this))
{
    m_levelTimer->setObjectName(QStringLiteral("tLevel"));
    m_levelTimer->setInterval(300);
    m_pauseTimer->setObjectName(QStringLiteral("tPause"));
    m_pauseTimer->setInterval(1000);
    connect(m_levelTimer, &QTimer::timeout, this, &TournamentClock::levelTick);
    connect(m_pauseTimer, &QTimer::timeout, this, &TournamentClock::pauseTick);
}

QString TournamentClock::restartQuestion()
{
    return QStringLiteral("A tournament is running. Start it again at level 1?");
}

void TournamentClock::setRecord(const TournamentRecord &record)
{
    m_record = record;
    emit recordChanged();
}

// Each timer runs in its own phase only; one that runs already keeps its rhythm.
void TournamentClock::setPhase(Phase phase)
{
    const auto runIn = [phase](QTimer *timer, Phase its) {
        if (phase != its)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    };
    runIn(m_levelTimer, Phase::Level);
    runIn(m_pauseTimer, Phase::ScheduledPause);
    if (m_phase == phase)
        return;
    const bool wasRunning = isRunning();
    m_phase = phase;
    emit phaseChanged(phase);
    if (isRunning() != wasRunning)
        emit runningChanged(isRunning());
}

int TournamentClock::levelCount() const
{
    return qMax(1, m_structure.count());
}

Level TournamentClock::levelAt(qint32 number) const
{
    return number <= m_structure.count() ? m_structure.level(number - 1) : Level();
}

Outcome TournamentClock::start(const Answers &answers)
{
    // A slip here would cost the tournament being played.
    if (isRunning() && !answers.yesTo(restartQuestion()))
        return Outcome::question(restartQuestion(), Outcome::DefaultAnswer::No);
    m_entrants.setNextPlace(m_settings.players());
    TournamentRecord record = m_record;
    // The start and end of the tournament are dates: the wall clock.
    record.start = m_time.now();
    record.name = m_settings.name();
    record.buyIn = m_settings.buyIn();
    record.players = m_settings.players();
    setRecord(record);
    m_current = CurrentLevel();
    m_current.minutes = m_settings.levelMinutes();
    // A start during a manual pause ends that pause: the clock runs from level 1.
    beginLevel(1);
    return Outcome::done();
}

void TournamentClock::advanceLevel()
{
    // The last level comes first: a pause marked after it never starts.
    if (m_current.number >= levelCount())
        reachLastLevelEnd();
    else if (m_current.level.pauseAfter)
        enterScheduledPause();
    else
        beginLevel(m_current.number + 1);
}

void TournamentClock::beginLevel(qint32 number)
{
    loadLevel(number);
    m_remaining = m_current.end - m_current.start;
    setPhase(Phase::Level);
    emit levelStarted(number);
    emit timeChanged();
}

void TournamentClock::reachLastLevelEnd()
{
    m_remaining = TimeSource::Instant::duration(0);
    setPhase(Phase::AfterLastLevel);
    emit timeChanged();
}

// Every level lasts its minutes from the moment it is loaded.
void TournamentClock::loadLevel(qint32 number)
{
    m_current.number = number;
    m_current.start = m_time.monotonic();
    m_current.end = m_current.start + std::chrono::minutes(m_current.minutes);
    m_current.level = levelAt(number);
    m_next = number < levelCount() ? levelAt(number + 1) : m_current.level;
}

void TournamentClock::setRemaining(TimeSource::Instant::duration remaining)
{
    remaining = qMax(remaining, TimeSource::Instant::duration(0));
    if (remaining == m_remaining)
        return;
    m_remaining = remaining;
    emit timeChanged();
}

void TournamentClock::countDown(TimeSource::Instant::duration left)
{
    const bool lastMinuteBegins = m_remaining > 1min && left <= 1min && left > 0ms;
    setRemaining(left);
    if (lastMinuteBegins)
        emit oneMinuteLeft();
}

void TournamentClock::levelTick()
{
    if (m_phase != Phase::Level)
        return;
    const TimeSource::Instant now = m_time.monotonic();
    if (now >= m_current.end)
        advanceLevel();
    else
        countDown(m_current.end - now);
}

void TournamentClock::enterScheduledPause()
{
    // Read now, not at the start: the director may change it during the tournament.
    const TimeSource::Instant now = m_time.monotonic();
    m_scheduledPauseEnd = now + std::chrono::minutes(m_settings.pauseMinutes());
    m_remaining = m_scheduledPauseEnd - now;
    setPhase(Phase::ScheduledPause);
    emit timeChanged();
}

void TournamentClock::pauseTick()
{
    if (m_phase != Phase::ScheduledPause)
        return;
    const TimeSource::Instant now = m_time.monotonic();
    if (now >= m_scheduledPauseEnd)
        leaveScheduledPause();
    else
        setRemaining(m_scheduledPauseEnd - now);
}

// Only a resumed journal could hold a pause after the last level: it ends there.
void TournamentClock::leaveScheduledPause()
{
    if (m_current.number >= levelCount())
        reachLastLevelEnd();
    else
        beginLevel(m_current.number + 1);
}

void TournamentClock::togglePause()
{
    const TimeSource::Instant now = m_time.monotonic();
    switch (m_phase) {
    case Phase::Level:
    case Phase::AfterLastLevel:
        m_heldPhase = m_phase;
        m_manualPauseStart = now;
        if (m_phase == Phase::Level)
            countDown(m_current.end - now);
        setPhase(Phase::ManualPause);
        break;
    case Phase::ManualPause:
        m_current.end += now - m_manualPauseStart;
        setPhase(m_heldPhase);
        // At once: the time line, and a level whose time ran out while it was held ends now.
        levelTick();
        break;
    case Phase::Idle:
    case Phase::ScheduledPause:
        break;
    }
}

void TournamentClock::stop()
{
    setPhase(Phase::Idle);
    m_remaining = TimeSource::Instant::duration(0);
    TournamentRecord record = m_record;
    record.end = m_time.now();
    setRecord(record);
    emit timeChanged();
}

bool TournamentClock::pastLastLevel() const
{
    return m_phase == Phase::AfterLastLevel || (m_phase == Phase::ManualPause && m_heldPhase == Phase::AfterLastLevel);
}

std::optional<TimeSource::Instant::duration> TournamentClock::timeToNextBreak() const
{
    if (!isRunning() || m_phase == Phase::ScheduledPause || pastLastLevel())
        return std::nullopt;
    TimeSource::Instant::duration until = m_remaining;
    // A pause marked after the last level never starts.
    for (qint32 number = m_current.number; number < levelCount(); ++number) {
        const bool pausesAfter = number == m_current.number ? m_current.level.pauseAfter : levelAt(number).pauseAfter;
        if (pausesAfter)
            return until;
        until += std::chrono::minutes(m_current.minutes);
    }
    return std::nullopt;
}

void TournamentClock::addMinute()
{
    changeRemaining(1min);
}

void TournamentClock::removeMinute()
{
    changeRemaining(-1min);
}

// Less than a minute left: the level or pause ends at the next tick.
void TournamentClock::changeRemaining(std::chrono::milliseconds change)
{
    if (!isRunning() || pastLastLevel())
        return;
    const bool held = m_phase == Phase::ManualPause;
    const TimeSource::Instant now = held ? m_manualPauseStart : m_time.monotonic();
    TimeSource::Instant &end = m_phase == Phase::ScheduledPause ? m_scheduledPauseEnd : m_current.end;
    end = qMax(end + change, now);
    if (m_phase == Phase::ScheduledPause)
        pauseTick();
    else if (held)
        countDown(end - now);
    else
        levelTick();
}

void TournamentClock::nextLevel()
{
    if (!isRunning() || pastLastLevel())
        return;
    if (m_current.number >= levelCount())
        reachLastLevelEnd();
    else
        jumpToLevel(m_current.number + 1);
}

void TournamentClock::previousLevel()
{
    if (!isRunning())
        return;
    // Out of a scheduled pause or past the end, back to the level just played.
    const bool backToCurrent = m_phase == Phase::ScheduledPause || pastLastLevel();
    jumpToLevel(backToCurrent ? m_current.number : qMax(1, m_current.number - 1));
}

// A level reached by hand during a manual pause stays held, from its start.
void TournamentClock::jumpToLevel(qint32 number)
{
    if (m_phase != Phase::ManualPause) {
        beginLevel(number);
        return;
    }
    loadLevel(number);
    m_manualPauseStart = m_current.start;
    m_heldPhase = Phase::Level;
    m_remaining = m_current.end - m_current.start;
    emit levelStarted(number);
    emit timeChanged();
}

#include "core/clock/TournamentClock.h"

#include "core/SoundPlayer.h"
#include "core/clock/ClockTexts.h"
#include "core/entrants/EntrantList.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"

#include <QFileInfo>
#include <QTimer>

TournamentClock::TournamentClock(const BlindStructure &structure, const TournamentSettings &settings,
                                 EntrantList &entrants, TimeSource &time, SoundPlayer &sound,
                                 const QString &levelSoundFile, QObject *parent)
    : QObject(parent)
    , m_structure(structure)
    , m_settings(settings)
    , m_entrants(entrants)
    , m_time(time)
    , m_sound(sound)
    , m_levelSoundFile(levelSoundFile)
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

void TournamentClock::setRecord(const TournamentRecord &record)
{
    m_record = record;
    emit recordChanged();
}

void TournamentClock::setSoundEnabled(bool enabled)
{
    m_soundEnabled = enabled;
}

void TournamentClock::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void TournamentClock::setControls(const ClockControls &controls)
{
    if (m_controls == controls)
        return;
    m_controls = controls;
    emit controlsChanged();
}

void TournamentClock::setDisplay(const ClockDisplay &display)
{
    if (m_display == display)
        return;
    m_display = display;
    emit displayChanged();
}

// Switching on a timer that already runs keeps its rhythm.
void TournamentClock::switchOn(QTimer *timer)
{
    if (!timer->isActive())
        timer->start();
}

int TournamentClock::levelCount() const
{
    return qMax(1, m_structure.count());
}

Level TournamentClock::levelAt(qint32 number) const
{
    return number <= m_structure.count() ? m_structure.level(number - 1) : Level();
}

void TournamentClock::start()
{
    m_entrants.setNextPlace(m_settings.players());
    setRunning(true);
    ClockControls controls = m_controls;
    controls.startEnabled = false;
    controls.pauseEnabled = true;
    // A start during a manual pause ends that pause: the clock runs from level 1.
    controls.pausePressed = false;
    controls.endEnabled = true;
    setControls(controls);
    startClock();
}

void TournamentClock::startClock()
{
    TournamentRecord record = m_record;
    // The start and end of the tournament are dates: the wall clock.
    record.start = m_time.now();
    record.name = m_settings.name();
    record.buyIn = m_settings.buyIn();
    record.players = m_settings.players();
    setRecord(record);
    switchOn(m_levelTimer);
    m_current.number = 0;
    m_current.level.pauseAfter.clear();
    m_manuallyPaused = false;
    m_inScheduledPause = false;
    m_afterLastLevel = false;
    m_current.minutes = m_settings.levelMinutes();
    advanceLevel();
}

void TournamentClock::advanceLevel()
{
    const qint32 next = m_current.number + 1;
    // The last level comes first: a pause marked after it never starts.
    if (next > levelCount()) {
        reachLastLevelEnd();
        return;
    }
    if (m_current.level.pausesAfter()) {
        enterScheduledPause();
        return;
    }
    m_current.number = next;
    loadLevel(next);
    if (m_soundEnabled)
        playLevelSound();
}

void TournamentClock::reachLastLevelEnd()
{
    ClockDisplay display = m_display;
    display.infoLine = QStringLiteral("-");
    m_levelTimer->stop();
    display.timeLine = QStringLiteral("Last Level reached!");
    setDisplay(display);
    ClockControls controls = m_controls;
    controls.endEnabled = true;
    setControls(controls);
    m_afterLastLevel = true;
    setRemaining(TimeSource::Instant::duration(0));
}

void TournamentClock::loadLevel(qint32 number)
{
    m_current.start = m_time.monotonic();
    m_current.end = m_current.start + std::chrono::minutes(m_current.minutes);
    m_current.level = levelAt(number);
    m_next = number < levelCount() ? levelAt(number + 1) : m_current.level;
    ClockDisplay display = m_display;
    display.ante = m_current.level.ante;
    display.smallBlind = m_current.level.smallBlind;
    display.bigBlind = m_current.level.bigBlind;
    setDisplay(display);
    m_afterLastLevel = false;
    setRemaining(m_current.end - m_current.start);
}

void TournamentClock::playLevelSound()
{
    playSound(m_levelSoundFile);
}

void TournamentClock::playSound(const QString &file)
{
    if (!file.isEmpty() && QFileInfo(file).isFile())
        m_sound.play(file);
}

void TournamentClock::setRemaining(TimeSource::Instant::duration remaining)
{
    remaining = qMax(remaining, TimeSource::Instant::duration(0));
    const bool crossedLastMinute = !m_inScheduledPause && m_remaining > std::chrono::minutes(1)
                                   && remaining <= std::chrono::minutes(1) && remaining > remaining.zero();
    const bool changed = remaining != m_remaining;
    m_remaining = remaining;
    if (crossedLastMinute) {
        emit oneMinuteLeft();
        if (m_soundEnabled)
            playSound(m_warningSoundFile);
    }
    if (changed)
        emit timeChanged();
}

void TournamentClock::levelTick()
{
    const TimeSource::Instant now = m_time.monotonic();
    if (now >= m_current.end) {
        advanceLevel();
        return;
    }
    setRemaining(m_current.end - now);
    ClockDisplay display = m_display;
    display.pauseAfterShown = m_current.level.pausesAfter();
    display.timeLine = ClockTexts::levelTimeLine(m_current.end - now);
    display.infoLine = ClockTexts::levelInfoLine(m_current.number, m_next);
    setDisplay(display);
}

void TournamentClock::enterScheduledPause()
{
    ClockControls controls = m_controls;
    controls.pauseEnabled = false;
    setControls(controls);
    m_levelTimer->stop();
    switchOn(m_pauseTimer);
    // Read now, not at the start: the director may change it during the tournament.
    m_scheduledPauseStart = m_time.monotonic();
    m_scheduledPauseEnd = m_scheduledPauseStart + std::chrono::minutes(m_settings.pauseMinutes());
    m_inScheduledPause = true;
    setRemaining(m_scheduledPauseEnd - m_scheduledPauseStart);
}

void TournamentClock::pauseTick()
{
    ClockDisplay display = m_display;
    display.pauseAfterShown = false;
    const TimeSource::Instant now = m_time.monotonic();
    if (now >= m_scheduledPauseEnd) {
        setDisplay(display);
        leaveScheduledPause();
        return;
    }
    setRemaining(m_scheduledPauseEnd - now);
    display.timeLine = ClockTexts::pauseTimeLine(m_scheduledPauseEnd - now);
    display.infoLine = ClockTexts::pauseInfoLine(m_next);
    setDisplay(display);
}

void TournamentClock::leaveScheduledPause()
{
    ClockControls controls = m_controls;
    controls.pauseEnabled = true;
    setControls(controls);
    m_pauseTimer->stop();
    m_inScheduledPause = false;
    switchOn(m_levelTimer);
    m_current.level.pauseAfter.clear();
    advanceLevel();
}

void TournamentClock::togglePause()
{
    ClockControls controls = m_controls;
    controls.pausePressed = !controls.pausePressed;
    // Held by hand, the tournament may be started again but not ended.
    controls.startEnabled = controls.pausePressed;
    controls.pauseEnabled = true;
    controls.endEnabled = !controls.pausePressed;
    setControls(controls);
    if (controls.pausePressed) {
        m_manualPauseStart = m_time.monotonic();
        m_levelTimer->stop();
        m_manuallyPaused = true;
        if (!m_afterLastLevel)
            setRemaining(m_current.end - m_manualPauseStart);
        ClockDisplay display = m_display;
        display.timeLine = QStringLiteral("Tournament on manual pause");
        setDisplay(display);
    } else {
        m_current.end += m_time.monotonic() - m_manualPauseStart;
        m_manuallyPaused = false;
        switchOn(m_levelTimer);
    }
    emit timeChanged();
}

void TournamentClock::stop()
{
    setRunning(false);
    ClockControls controls = m_controls;
    controls.startEnabled = true;
    controls.pauseEnabled = false;
    controls.pausePressed = false;
    controls.endEnabled = false;
    setControls(controls);
    m_levelTimer->stop();
    m_pauseTimer->stop();
    m_manuallyPaused = false;
    m_inScheduledPause = false;
    m_afterLastLevel = false;
    setRemaining(TimeSource::Instant::duration(0));
    emit timeChanged();
    TournamentRecord record = m_record;
    record.end = m_time.now();
    setRecord(record);
    setDisplay(ClockDisplay());
}

std::optional<TimeSource::Instant::duration> TournamentClock::timeToNextBreak() const
{
    if (!m_running || m_inScheduledPause || m_afterLastLevel)
        return std::nullopt;
    TimeSource::Instant::duration until = m_remaining;
    // A pause marked after the last level never starts.
    for (qint32 number = m_current.number; number < levelCount(); ++number) {
        const bool pausesAfter =
            number == m_current.number ? m_current.level.pausesAfter() : levelAt(number).pausesAfter();
        if (pausesAfter)
            return until;
        until += std::chrono::minutes(m_current.minutes);
    }
    return std::nullopt;
}

void TournamentClock::addMinute()
{
    changeRemaining(std::chrono::minutes(1));
}

void TournamentClock::removeMinute()
{
    changeRemaining(-std::chrono::minutes(1));
}

// Less than a minute left: the level or pause ends at the next tick.
void TournamentClock::changeRemaining(std::chrono::milliseconds change)
{
    if (!m_running || m_afterLastLevel)
        return;
    const TimeSource::Instant now = m_manuallyPaused ? m_manualPauseStart : m_time.monotonic();
    TimeSource::Instant &end = m_inScheduledPause ? m_scheduledPauseEnd : m_current.end;
    end = qMax(end + change, now);
    setRemaining(end - now);
    if (m_inScheduledPause)
        pauseTick();
    else if (!m_manuallyPaused)
        levelTick();
}

void TournamentClock::nextLevel()
{
    if (!m_running || m_afterLastLevel)
        return;
    if (m_current.number >= levelCount()) {
        reachLastLevelEnd();
        return;
    }
    jumpToLevel(m_current.number + 1);
}

void TournamentClock::previousLevel()
{
    if (!m_running)
        return;
    // Out of a scheduled pause or past the end, back to the level just played.
    const bool backToCurrent = m_inScheduledPause || m_afterLastLevel;
    jumpToLevel(backToCurrent ? m_current.number : qMax(1, m_current.number - 1));
}

void TournamentClock::jumpToLevel(qint32 number)
{
    if (m_inScheduledPause) {
        m_pauseTimer->stop();
        m_inScheduledPause = false;
        ClockControls controls = m_controls;
        controls.pauseEnabled = true;
        setControls(controls);
    }
    m_current.number = number;
    loadLevel(number);
    if (m_manuallyPaused) {
        m_manualPauseStart = m_current.start;
        ClockDisplay display = m_display;
        display.pauseAfterShown = m_current.level.pausesAfter();
        display.infoLine = ClockTexts::levelInfoLine(m_current.number, m_next);
        setDisplay(display);
    } else {
        switchOn(m_levelTimer);
        levelTick();
    }
    if (m_soundEnabled)
        playLevelSound();
    emit timeChanged();
}

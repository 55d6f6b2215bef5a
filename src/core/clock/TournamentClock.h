#pragma once

#include "core/Outcome.h"
#include "core/TimeSource.h"
#include "core/clock/ClockSnapshot.h"
#include "core/clock/TournamentRecord.h"
#include "core/structure/Level.h"

#include <QObject>
#include <QString>

#include <optional>

class BlindStructure;
class EntrantList;
class QTimer;
class TournamentSettings;

// The tournament clock: plays the blind structure level by level, with the scheduled pause after
// every level that asks for one and the director's manual pause. Where it is lies in one phase; its
// level timer (300 ms) runs in the level phase only and its pause timer (1 s) in the scheduled pause
// only. They call levelTick() and pauseTick(), which read the monotonic face of the time source, so
// moving the wall clock never changes how long a level lasts. The clock says what happens; what is
// shown and heard of it is up to those who follow its signals.
class TournamentClock : public QObject
{
    Q_OBJECT

public:
    enum class Phase {
        // Before Start, and after End.
        Idle,
        Level,
        // The break after a level marked for one; it cannot be held by hand.
        ScheduledPause,
        // Held by the director: the level's time stands still.
        ManualPause,
        // The last level's time is over.
        AfterLastLevel,
    };
    Q_ENUM(Phase)

    TournamentClock(const BlindStructure &structure, const TournamentSettings &settings, EntrantList &entrants,
                    TimeSource &time, QObject *parent = nullptr);

    static QString restartQuestion();

    Phase phase() const { return m_phase; }
    // Between Start and End.
    bool isRunning() const { return m_phase != Phase::Idle; }
    // 0 before the first level.
    qint32 currentLevel() const { return m_current.number; }
    // On the monotonic face: when the current level ends (a manual pause moves it on), and when the
    // scheduled pause under way, or the last one, ends.
    TimeSource::Instant levelEnd() const { return m_current.end; }
    TimeSource::Instant scheduledPauseEnd() const { return m_scheduledPauseEnd; }
    // An empty structure plays as one level without blinds.
    int levelCount() const;
    // The blinds being played, and those of the level after them (the current ones on the last level).
    const Level &currentBlinds() const { return m_current.level; }
    const Level &nextBlinds() const { return m_next; }
    // What is left of the level or the scheduled pause, as of the last tick or change: every view
    // reads the same figure, so they never differ by a second.
    TimeSource::Instant::duration remaining() const { return m_remaining; }
    // Until the next scheduled pause starts; nothing when no pause is ahead or one is on now.
    std::optional<TimeSource::Instant::duration> timeToNextBreak() const;
    const TournamentRecord &record() const { return m_record; }
    void setRecord(const TournamentRecord &record);

    // The Start button: takes the players as the next place to give and starts at level 1. Over a
    // tournament under way it asks first.
    Outcome start(const Answers &answers = Answers());

    // The running clock as it can be kept; empty (level 0) when it does not run.
    ClockSnapshot snapshot() const;
    // Puts the clock back where a snapshot left it. A level is held on manual pause: the director lets
    // it run when the room is ready. A scheduled pause runs on with the time it had left.
    void restore(const ClockSnapshot &snapshot);

public slots:
    // The Pause button: holds the level's time, or lets it run on.
    void togglePause();
    // The clock's part of the End button: everything stops and the tournament's end is taken.
    void stop();
    void levelTick();
    void pauseTick();
    // The director's corrections: a minute more or less of the level or pause being played, and the
    // next or previous level at once, from its start and with its sound.
    void addMinute();
    void removeMinute();
    void nextLevel();
    void previousLevel();

signals:
    void phaseChanged(TournamentClock::Phase phase);
    void runningChanged(bool running);
    void recordChanged();
    // The level, its blinds or the time left changed.
    void timeChanged();
    // A level begins from its start: at Start, after the level before it or its break, or by the
    // director's move. A resumed tournament only carries on.
    void levelStarted(qint32 level);
    // Time passing, or the director, brought the level's last minute.
    void oneMinuteLeft();

private:
    // One level as the clock holds it.
    struct CurrentLevel
    {
        qint32 number = 0;
        qint32 minutes = 0;
        TimeSource::Instant start;
        TimeSource::Instant end;
        Level level;
    };

    void advanceLevel();
    void beginLevel(qint32 number);
    void loadLevel(qint32 number);
    void enterScheduledPause();
    void leaveScheduledPause();
    void reachLastLevelEnd();
    void jumpToLevel(qint32 number);
    void changeRemaining(std::chrono::milliseconds change);
    // Past the last level, whether held by hand or not: no time is left to change.
    bool pastLastLevel() const;
    void countDown(TimeSource::Instant::duration left);
    void setRemaining(TimeSource::Instant::duration remaining);
    void setPhase(Phase phase);
    Level levelAt(qint32 number) const;

    const BlindStructure &m_structure;
    const TournamentSettings &m_settings;
    EntrantList &m_entrants;
    TimeSource &m_time;
    QTimer *m_levelTimer;
    QTimer *m_pauseTimer;

    Phase m_phase = Phase::Idle;
    // What letting go of a manual pause returns to: the level, or the end of the last one.
    Phase m_heldPhase = Phase::Level;
    CurrentLevel m_current;
    // Only the blinds: those of the level after the current one, or the current ones on the last.
    Level m_next;
    TimeSource::Instant m_manualPauseStart;
    TimeSource::Instant m_scheduledPauseEnd;
    TournamentRecord m_record;
    TimeSource::Instant::duration m_remaining{0};
};

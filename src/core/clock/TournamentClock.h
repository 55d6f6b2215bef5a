#pragma once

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
class SoundPlayer;
class TournamentSettings;

// What the clock shows: the current blinds, the time line, the information line and whether
// "Pause after this Level" is up.
struct ClockDisplay
{
    QString ante;
    QString smallBlind;
    QString bigBlind;
    QString timeLine;
    QString infoLine;
    bool pauseAfterShown = false;

    friend bool operator==(const ClockDisplay &, const ClockDisplay &) = default;
};

// What the director can press: Start, Pause (and whether it is held down) and End.
struct ClockControls
{
    bool startEnabled = true;
    bool pauseEnabled = false;
    bool pausePressed = false;
    bool endEnabled = false;

    friend bool operator==(const ClockControls &, const ClockControls &) = default;
};

// The tournament clock: plays the blind structure level by level, with the scheduled pause after
// every level that asks for one and the director's manual pause. Its level timer (300 ms) and
// pause timer (1 s) only call levelTick() and pauseTick(), which read the monotonic face of the
// time source, so moving the wall clock never changes how long a level lasts.
class TournamentClock : public QObject
{
    Q_OBJECT

public:
    TournamentClock(const BlindStructure &structure, const TournamentSettings &settings, EntrantList &entrants,
                    TimeSource &time, SoundPlayer &sound, const QString &levelSoundFile, QObject *parent = nullptr);

    // Between Start and End.
    bool isRunning() const { return m_running; }
    const ClockDisplay &display() const { return m_display; }
    const ClockControls &controls() const { return m_controls; }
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
    // The manual pause holds the level's time.
    bool isPaused() const { return m_manuallyPaused; }
    bool inScheduledPause() const { return m_inScheduledPause; }
    bool afterLastLevel() const { return m_afterLastLevel; }
    // What is left of the level or the scheduled pause, as of the last tick or change: every view
    // reads the same figure, so they never differ by a second.
    TimeSource::Instant::duration remaining() const { return m_remaining; }
    // Until the next scheduled pause starts; nothing when no pause is ahead or one is on now.
    std::optional<TimeSource::Instant::duration> timeToNextBreak() const;
    const TournamentRecord &record() const { return m_record; }
    void setRecord(const TournamentRecord &record);

    bool soundEnabled() const { return m_soundEnabled; }
    void setSoundEnabled(bool enabled);
    QString levelSoundFile() const { return m_levelSoundFile; }
    // Played once when a level has a minute left; none when empty.
    void setWarningSoundFile(const QString &file) { m_warningSoundFile = file; }

    QTimer *levelTimer() const { return m_levelTimer; }
    QTimer *pauseTimer() const { return m_pauseTimer; }

public slots:
    // The Start button: takes the players as the next place to give, starts at level 1.
    void start();
    // The Pause button: holds the level's time, or lets it run on.
    void togglePause();
    // The clock's part of the End button: everything stops and the display is emptied.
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
    void displayChanged();
    void controlsChanged();
    void runningChanged(bool running);
    void recordChanged();
    // The level, the remaining time or the state of the pauses changed.
    void timeChanged();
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

    void startClock();
    void advanceLevel();
    void loadLevel(qint32 number);
    void playLevelSound();
    void enterScheduledPause();
    void leaveScheduledPause();
    void reachLastLevelEnd();
    void jumpToLevel(qint32 number);
    void changeRemaining(std::chrono::milliseconds change);
    void setRemaining(TimeSource::Instant::duration remaining);
    void playSound(const QString &file);

    Level levelAt(qint32 number) const;
    void setRunning(bool running);
    void setControls(const ClockControls &controls);
    void setDisplay(const ClockDisplay &display);
    void switchOn(QTimer *timer);

    const BlindStructure &m_structure;
    const TournamentSettings &m_settings;
    EntrantList &m_entrants;
    TimeSource &m_time;
    SoundPlayer &m_sound;
    const QString m_levelSoundFile;
    QTimer *m_levelTimer;
    QTimer *m_pauseTimer;

    bool m_running = false;
    bool m_soundEnabled = true;
    ClockDisplay m_display;
    ClockControls m_controls;
    CurrentLevel m_current;
    // Only the blinds: those of the level after the current one, or the current ones on the last.
    Level m_next;
    TimeSource::Instant m_manualPauseStart;
    TimeSource::Instant m_scheduledPauseStart;
    TimeSource::Instant m_scheduledPauseEnd;
    TournamentRecord m_record;
    QString m_warningSoundFile;
    bool m_manuallyPaused = false;
    bool m_inScheduledPause = false;
    bool m_afterLastLevel = false;
    TimeSource::Instant::duration m_remaining{0};

public:
    // The running clock as it can be kept; empty (level 0) when it does not run.
    ClockSnapshot snapshot() const;
    // Puts the clock back where a snapshot left it, held on manual pause: the director lets it run
    // when the room is ready. A scheduled pause is taken as over, so the next level waits.
    void restore(const ClockSnapshot &snapshot);
};

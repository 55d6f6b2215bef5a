#pragma once

#include "core/TimeSource.h"

#include <QObject>
#include <QString>

#include <functional>

class SetupTab;
class TfrmMainr5VedevEdudu;
class TimerTab;
struct Services;
struct Workspace;

// The tournament clock: the Start, Pause and End buttons of the Timer tab, the level timer
// (tLevel) and the scheduled-pause timer (tPause) of the main window, the clock display and the
// level sound. Levels and pauses are counted down on the monotonic face of the services' time
// source, so the tick handlers can be driven by hand and a moved wall clock changes no level.
class TournamentClock : public QObject
{
    Q_OBJECT

public:
    explicit TournamentClock(TfrmMainr5VedevEdudu &window);

    // Run first by the End button, while the timers still run: the prize calculation as its own
    // button runs it, with its messages and its question.
    std::function<void()> runPrizeCalculation;
    // Run last by the End button, after the clock has stopped: records the tournament's result.
    std::function<void()> recordResults;

    void btnStartClick();
    void btnPauseClick();
    void btnEndClick();
    void tLevelTimer();
    void tPauseTimer();

    // The level sound below the program's data folder.
    QString levelSoundFile() const;

private:
    void StartClock();
    void AdvanceLevel();
    void LoadLevel(qint32 row);
    void ShowBlinds();
    void PlayLevelSound();
    void EnterScheduledPause();
    void LeaveScheduledPause();

    void setSetupControlsEnabled(bool enabled);
    // The monotonic clock that every countdown runs on.
    TimeSource::Instant now() const;

    TfrmMainr5VedevEdudu &m_window;
    Services &m_services;
    Workspace &m_workspace;
    SetupTab &m_setup;
    TimerTab &m_timer;
};

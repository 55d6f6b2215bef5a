/*
 * Runs the Timer tab's tournament clock from the Setup tab's blind grid. Start records the
 * tournament's data and loads the first level. From then on the main window's tLevel timer counts
 * the level down to its end on the monotonic clock and advances the levels, handing over to tPause
 * for a scheduled pause after a level marked Yes. A manual pause stops tLevel, and releasing it
 * moves the level's end later by the time spent paused. End stops both timers, stamps the end on
 * the wall clock, and calls runPrizeCalculation before the reset and recordResults after it, each
 * only when it is set.
 */
#include "gui/clock/TournamentClock.h"

#include "gui/widgets/IntegerEdit.h"
#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "core/SoundPlayer.h"
#include "gui/widgets/StringGrid.h"
#include "core/TimeSource.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/clock/ClockTexts.h"
#include "gui/clock/TimerLabels.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Switching on a timer that already runs keeps its rhythm.
void switchOn(QTimer *timer)
{
    if (!timer->isActive())
        timer->start();
}

} // namespace

TournamentClock::TournamentClock(TfrmMainr5VedevEdudu &window)
    : m_window(window)
    , m_services(window.services())
    , m_workspace(window.workspace())
    , m_setup(*window.tabSetup)
    , m_timer(*window.tabTimer)
{
    // The manual pause holds the button down until it is clicked again.
    m_timer.btnPause->setCheckable(true);
    // While checked, the pause button is tinted and looks pressed in, as a sign that the clock is
    // held.
    m_timer.btnPause->setStyleSheet(
        QStringLiteral("QPushButton:checked { background: rgba(120, 120, 200, 90); border-style: inset; }"));

    connect(m_timer.btnStart, &QPushButton::clicked, this, &TournamentClock::btnStartClick);
    connect(m_timer.btnPause, &QPushButton::clicked, this, &TournamentClock::btnPauseClick);
    connect(m_timer.btnEnd, &QPushButton::clicked, this, &TournamentClock::btnEndClick);
    connect(window.tLevel, &QTimer::timeout, this, &TournamentClock::tLevelTimer);
    connect(window.tPause, &QTimer::timeout, this, &TournamentClock::tPauseTimer);
}

QString TournamentClock::levelSoundFile() const
{
    // The data folder is joined without a separator, so it must already end with one.
    return m_services.dataFolder + QStringLiteral("sx/nl.wav");
}

TimeSource::Instant TournamentClock::now() const
{
    // Level and pause times use the monotonic clock, so changing the wall clock does not shorten
    // or stretch them.
    return m_services.time.monotonic();
}

void TournamentClock::setSetupControlsEnabled(bool enabled)
{
    // ePlayer, eLevelMin and ePauseMin are not in this list; ePauseMin stays editable while the
    // tournament runs.
    const QList<QWidget *> setupControls{m_setup.eBuyIn,           m_setup.ePrice,
                                         m_setup.btnNewTournament, m_setup.btnLoadTournament,
                                         m_setup.btnSaveTournament, m_setup.btnAddLevel,
                                         m_setup.btnEditLevel,     m_setup.btnDeleteLevel};
    for (QWidget *control : setupControls)
        control->setEnabled(enabled);
}

void TournamentClock::btnStartClick()
{
    m_workspace.nextPlace = m_setup.ePlayer->value();
    m_workspace.tournamentRunning = true;
    m_timer.btnStart->setEnabled(false);
    m_timer.btnPause->setEnabled(true);
    m_timer.btnEnd->setEnabled(true);
    setSetupControlsEnabled(false);
    StartClock();
}

void TournamentClock::StartClock()
{
    // Row 0 is never loaded as a level, so fewer than two rows means there is no level to play.
    if (m_setup.sgBlind->gridRowCount() < 2) {
        m_services.prompter.showError(QStringLiteral("No Tournament Settings avaiable."));
        return;
    }
    TTournament &tournament = m_workspace.tournament;
    // The start and end of the tournament are dates: the wall clock.
    tournament.tournamentStart = m_services.time.now();
    tournament.tournamentName = m_setup.ltName->text();
    tournament.tournamentBuyIn = m_setup.eBuyIn->value();
    tournament.tournamentPlayers = m_setup.ePlayer->value();
    switchOn(m_window.tLevel);
    TLevel &current = m_workspace.currentLevelRecord;
    // A current level of 0 with no pause pending makes AdvanceLevel load row 1, the first level.
    current.currentLevel = 0;
    current.pauseAfter = false;
    // Level minutes are read once here and used for every level; with 20, each level ends 20
    // minutes after it loads.
    current.levelMinutes = m_setup.eLevelMin->value();
    AdvanceLevel();
}

void TournamentClock::AdvanceLevel()
{
    TLevel &current = m_workspace.currentLevelRecord;
    // With 4 grid rows, levels 1 to 3 are played; at level 3, next is 4, which is more than 3, so
    // the clock stops.
    const qint32 next = current.currentLevel + 1;
    // The last level comes first: a pause marked after it never starts.
    if (next > m_setup.sgBlind->gridRowCount() - 1) {
        m_timer.lInfo->setText(QStringLiteral("-"));
        m_window.tLevel->stop();
        m_timer.lTime->setText(QStringLiteral("Last Level reached!"));
        // Once the last level is reached, End is left as the way out.
        m_timer.btnEnd->setEnabled(true);
        return;
    }
    // The level number is not advanced yet: LeaveScheduledPause clears pauseAfter and calls this
    // again, which then loads the next row.
    if (current.pauseAfter) {
        EnterScheduledPause();
        return;
    }
    current.currentLevel = next;
    LoadLevel(next);
    if (m_timer.cbSound->isChecked())
        PlayLevelSound();
}

void TournamentClock::LoadLevel(qint32 row)
{
    const StringGrid &grid = *m_setup.sgBlind;
    TLevel &current = m_workspace.currentLevelRecord;
    TLevel &next = m_workspace.nextLevelRecord;
    current.levelStart = now();
    // A level loaded with 20 minutes ends 20 minutes after this moment on the monotonic clock.
    current.levelEnd = current.levelStart + std::chrono::minutes(current.levelMinutes);
    current.ante = grid.cell(1, row);
    current.smallBlind = grid.cell(2, row);
    current.bigBlind = grid.cell(3, row);
    // On the last row the coming level repeats the current blinds, so the info line still has
    // something to show.
    if (row < grid.gridRowCount() - 1) {
        next.ante = grid.cell(1, row + 1);
        next.smallBlind = grid.cell(2, row + 1);
        next.bigBlind = grid.cell(3, row + 1);
    } else {
        next.ante = current.ante;
        next.smallBlind = current.smallBlind;
        next.bigBlind = current.bigBlind;
    }
    // Column 4 marks a pause only when its text is exactly "Yes".
    current.pauseAfter = grid.cell(4, row) == QLatin1String("Yes");
    ShowBlinds();
}

void TournamentClock::ShowBlinds()
{
    const TLevel &current = m_workspace.currentLevelRecord;
    m_timer.lAnte->setText(current.ante);
    m_timer.lSmallBlind->setText(current.smallBlind);
    m_timer.lBigBlind->setText(current.bigBlind);
}

void TournamentClock::PlayLevelSound()
{
    const QString file = levelSoundFile();
    if (QFileInfo(file).isFile())
        m_services.sound.play(file);
}

void TournamentClock::tLevelTimer()
{
    const TimeSource::Instant moment = now();
    const TLevel &current = m_workspace.currentLevelRecord;
    if (moment >= current.levelEnd) {
        AdvanceLevel();
        return;
    }
    m_timer.lPauseAfter->setVisible(current.pauseAfter);
    // The time left is the level's end minus this tick's moment.
    m_timer.lTime->setText(ClockTexts::levelTimeLine(current.levelEnd - moment));
    m_timer.lInfo->setText(ClockTexts::levelInfoLine(current.currentLevel, m_workspace.nextLevelRecord));
}

void TournamentClock::EnterScheduledPause()
{
    // Manual pause is disabled for the length of the scheduled pause, so the two never overlap.
    m_timer.btnPause->setEnabled(false);
    m_window.tLevel->stop();
    switchOn(m_window.tPause);
    // Read now, not at the start: the director may change it during the tournament.
    const qint32 pauseMinutes = m_setup.ePauseMin->value();
    m_workspace.scheduledPauseStart = now();
    m_workspace.scheduledPauseEnd = m_workspace.scheduledPauseStart + std::chrono::minutes(pauseMinutes);
}

void TournamentClock::tPauseTimer()
{
    m_timer.lPauseAfter->hide();
    const TimeSource::Instant moment = now();
    if (moment >= m_workspace.scheduledPauseEnd) {
        LeaveScheduledPause();
        return;
    }
    m_timer.lTime->setText(ClockTexts::pauseTimeLine(m_workspace.scheduledPauseEnd - moment));
    m_timer.lInfo->setText(ClockTexts::pauseInfoLine(m_workspace.nextLevelRecord));
}

void TournamentClock::LeaveScheduledPause()
{
    m_timer.btnPause->setEnabled(true);
    m_window.tPause->stop();
    switchOn(m_window.tLevel);
    // pauseAfter must be cleared first, or AdvanceLevel would start the same pause again.
    m_workspace.currentLevelRecord.pauseAfter = false;
    AdvanceLevel();
}

void TournamentClock::btnPauseClick()
{
    // Inverted rather than set: a Start during a manual pause leaves them the other way round.
    m_timer.btnStart->setEnabled(!m_timer.btnStart->isEnabled());
    // The pause button stays enabled either way, so the pause can be released.
    m_timer.btnPause->setEnabled(true);
    m_timer.btnEnd->setEnabled(!m_timer.btnEnd->isEnabled());
    // The click itself has toggled the pressed state.
    if (m_timer.btnPause->isChecked()) {
        m_timer.btnPause->setText(QStringLiteral("Un-&Pause Tournament"));
        m_workspace.manualPauseStart = now();
        m_window.tLevel->stop();
        m_timer.lTime->setText(QStringLiteral("Tournament on manual pause"));
    } else {
        m_timer.btnPause->setText(QStringLiteral("&Pause Tournament"));
        // A manual pause of 5 minutes moves the level's end 5 minutes later, so the countdown
        // resumes where it stopped.
        m_workspace.currentLevelRecord.levelEnd += now() - m_workspace.manualPauseStart;
        switchOn(m_window.tLevel);
    }
}

void TournamentClock::btnEndClick()
{
    // Prize calculation runs while the workspace still marks the tournament as running.
    if (runPrizeCalculation)
        runPrizeCalculation();
    m_workspace.tournamentRunning = false;
    m_timer.btnStart->setEnabled(true);
    m_timer.btnPause->setEnabled(false);
    m_timer.btnEnd->setEnabled(false);
    m_window.tLevel->stop();
    m_window.tPause->stop();
    setSetupControlsEnabled(true);
    // The end, like the start, is a date from the wall clock.
    m_workspace.tournament.tournamentEnd = m_services.time.now();
    ClearTimerLabels(m_timer);
    // Results are recorded after the clock labels are cleared and the Setup controls unlocked.
    if (recordResults)
        recordResults();
}

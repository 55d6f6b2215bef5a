#pragma once

#include "core/clock/ClockDisplay.h"
#include "gui/widgets/GradientPanel.h"

#include <QList>

class ChipPicture;
class ChipSet;
class ClockActions;
class ClockSounds;
class QAction;
class QCheckBox;
class QLabel;
class TournamentBoard;
class TournamentClock;

// The Timer tab: the blinds, the level time and information lines, the chips around the logo and
// the button bar. It shows the clock and the chips as they are, and during a break the chips that
// come off; its buttons and keys are the
// director's clock actions, and it says what else the director asks for.
class TimerTab : public GradientPanel
{
    Q_OBJECT

public:
    // `eliminate` opens the players still in to eliminate one.
    TimerTab(const TournamentClock &clock, ClockSounds &sounds, ChipSet &chips, const TournamentBoard &board,
             const ClockActions &actions, QAction *eliminate, QWidget *parent = nullptr);

    // The live view cannot run, and why; nothing when it can.
    void showLiveViewProblem(const QString &problem);

signals:
    void screenRequested();
    void chipValueRequested(int slot);
    void chipValueSetsRequested();
    void aboutRequested();
    void liveViewRequested();

private:
    void showClock();
    void showSoundState(bool unplayable);
    void showChip(int slot);
    void showColourUp();

    const TournamentClock &m_clock;
    ChipSet &m_chips;
    const TournamentBoard &m_board;
    ClockDisplay m_shown;
    QLabel *m_ante;
    QLabel *m_smallBlind;
    QLabel *m_bigBlind;
    QLabel *m_time;
    QLabel *m_pauseAfter;
    QLabel *m_colourUp;
    QLabel *m_info;
    QLabel *m_soundOff;
    QLabel *m_liveViewOff;
    QCheckBox *m_sound;
    QList<ChipPicture *> m_chipPictures;
};

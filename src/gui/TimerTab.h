#pragma once

#include "gui/widgets/GradientPanel.h"

#include <QList>

class ChipSet;
class ClickableLabel;
class QCheckBox;
class QLabel;
class QPushButton;
class TournamentClock;

// The Timer tab: the blinds, the level time and information lines, the chips around the logo and
// the button bar. It shows the clock and the chips as they are and says what the director asks for.
class TimerTab : public GradientPanel
{
    Q_OBJECT

public:
    TimerTab(TournamentClock &clock, ChipSet &chips, QWidget *parent = nullptr);

signals:
    void startRequested();
    void endRequested();
    void screenRequested();
    void chipValueRequested(int slot);
    void chipValueSetsRequested();
    void aboutRequested();
    void liveViewRequested();

private:
    void showDisplay();
    void showControls();
    void showChip(int slot);

    TournamentClock &m_clock;
    ChipSet &m_chips;
    QLabel *m_ante;
    QLabel *m_smallBlind;
    QLabel *m_bigBlind;
    QLabel *m_time;
    QLabel *m_pauseAfter;
    QLabel *m_info;
    QPushButton *m_start;
    QPushButton *m_pause;
    QPushButton *m_end;
    QCheckBox *m_sound;
    // A minute more or less, the next or previous level: only while a tournament runs.
    QList<QPushButton *> m_corrections;
    QList<ClickableLabel *> m_chipPictures;
    QList<ClickableLabel *> m_chipValues;
};

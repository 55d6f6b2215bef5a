#pragma once

#include <QObject>

class ChipSet;
class Prompter;
class ResultRecording;
class TournamentClock;

// Puts the director's requests of the clock and the chips to the director where they need an answer:
// starting over a tournament under way, ending it, and a chip's new value.
class TimerController : public QObject
{
    Q_OBJECT

public:
    TimerController(TournamentClock &clock, ChipSet &chips, ResultRecording &results, Prompter &prompter,
                    QObject *parent = nullptr);

public slots:
    void start();
    // Asks first; No is the default, since the results are written next.
    void end();
    void chooseChipValue(int slot);

private:
    TournamentClock &m_clock;
    ChipSet &m_chips;
    ResultRecording &m_results;
    Prompter &m_prompter;
};

/*
 * Puts three of the director's requests through the prompter before anything changes: the clock's
 * start with whatever it asks, the end after a confirmation, and a chip's value as typed.
 */
#include "gui/TimerController.h"

#include "core/chips/ChipSet.h"
#include "core/clock/TournamentClock.h"
#include "gui/Asking.h"
#include "gui/Prompter.h"
#include "gui/ResultRecording.h"

TimerController::TimerController(TournamentClock &clock, ChipSet &chips, ResultRecording &results, Prompter &prompter,
                                 QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_chips(chips)
    , m_results(results)
    , m_prompter(prompter)
{
}

void TimerController::start()
{
    Asking::settle(m_prompter, [this](const Answers &answers) { return m_clock.start(answers); });
}

void TimerController::end()
{
    if (m_prompter.confirmDefaultNo(QStringLiteral("End the tournament now?")))
        m_results.endTournament();
}

void TimerController::chooseChipValue(int slot)
{
    const QString typed =
        m_prompter.inputBox(QStringLiteral("Assign chip value"), QStringLiteral("New Chip Value: "), QString());
    // The chips judge the typed text themselves; what setTypedValue reports is shown to the
    // director.
    Asking::show(m_prompter, m_chips.setTypedValue(slot, typed));
}

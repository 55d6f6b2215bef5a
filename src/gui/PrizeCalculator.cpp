/*
 * Wraps the prize calculation in Asking::settle with the prompter; settle supplies the answers,
 * and its result is returned.
 */
#include "gui/PrizeCalculator.h"

#include "core/prizes/PrizeCalculation.h"
#include "gui/Asking.h"

PrizeCalculator::PrizeCalculator(PrizeCalculation &calculation, Prompter &prompter)
    : m_calculation(calculation)
    , m_prompter(prompter)
{
}

bool PrizeCalculator::calculate()
{
    return Asking::settle(m_prompter, [this](const Answers &answers) { return m_calculation.calculate(answers); });
}

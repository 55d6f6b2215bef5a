#pragma once

#include "core/Outcome.h"

class TournamentSettings;

// The prize calculation: the total prize money from buy-in, players and added prize money, and
// each of the twenty places' share of it. The button runs it, and so do the buy-in, an add-on or
// re-buy and the end of a tournament.
class PrizeCalculation
{
public:
    static QString sumBelowHundredQuestion()
    {
        return QStringLiteral("The sum % per Player is < 100% Calculate anyways?");
    }

    // Whether the places' percentages add up to more than 100: a split nobody can pay.
    static bool sharesMoreThanAll(const TournamentSettings &settings);

    explicit PrizeCalculation(TournamentSettings &settings);

    // Checks the settings and sets the total and the places' amounts. Refused with the reason, or
    // asks whether to go on when the percentages add up to less than 100; nothing changes then.
    Outcome calculate(const Answers &answers);

private:
    TournamentSettings &m_settings;
};

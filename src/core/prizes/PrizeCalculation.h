#pragma once

class Prompter;
class TournamentSettings;

// The prize calculation: the total prize money from buy-in, players and added prize money, and
// each of the twenty places' share of it. The button runs it, and so do the buy-in, an add-on or
// re-buy and the end of a tournament, each with the same messages and question.
class PrizeCalculation
{
public:
    PrizeCalculation(TournamentSettings &settings, Prompter &prompter);

    // Checks the settings (with their messages and the question) and sets the total and the
    // places' amounts; false when a check or the director stopped it and nothing changed.
    bool calculate();

private:
    TournamentSettings &m_settings;
    Prompter &m_prompter;
};

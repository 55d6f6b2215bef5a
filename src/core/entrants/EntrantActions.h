#pragma once

class EntrantList;
class PrizeCalculation;
class Prompter;
class TournamentClock;
class TournamentSettings;

// What happens to the entrants during play: "&Eliminate " gives the chosen entrant the next
// finishing place, "Add&On/ReBuy" adds money to the entrant and to the prize money, "Reset Places"
// takes every place back. The chosen entrant is an index into the list, or -1 when none is chosen.
class EntrantActions
{
public:
    EntrantActions(EntrantList &entrants, TournamentSettings &settings, const TournamentClock &clock,
                   PrizeCalculation &prizeCalculation, Prompter &prompter);

    void eliminate(int chosen);
    void addOn(int chosen);
    void resetPlaces();

private:
    EntrantList &m_entrants;
    TournamentSettings &m_settings;
    const TournamentClock &m_clock;
    PrizeCalculation &m_prizeCalculation;
    Prompter &m_prompter;
};

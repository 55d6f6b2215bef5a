#pragma once

#include "core/Outcome.h"

#include <QStringView>

class EntrantList;
class TournamentClock;
class TournamentSettings;

// What happens to the entrants during play: "&Eliminate " gives the chosen entrant the next
// finishing place, "Add&On/ReBuy" adds money to the entrant and to the prize money. The chosen
// entrant is an index into the list, or -1 when none is chosen. Each request says what came of it.
class EntrantActions
{
public:
    EntrantActions(EntrantList &entrants, TournamentSettings &settings, const TournamentClock &clock);

    // Asks "Eliminate <nickname> from Tournament?" first.
    Outcome eliminate(int chosen, const Answers &answers);
    // Whether an amount may be asked for the chosen entrant.
    Outcome addOnAllowed(int chosen) const;
    // The amount as the director typed it. A negative amount corrects what the entrant paid beyond the
    // buy-in; the total prize money must stay one the prize calculation can work out.
    Outcome addOn(int chosen, QStringView amount);

private:
    bool isChosen(int chosen) const;

    EntrantList &m_entrants;
    TournamentSettings &m_settings;
    const TournamentClock &m_clock;
};

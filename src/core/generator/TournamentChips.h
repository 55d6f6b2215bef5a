#pragma once

#include "core/generator/ChipCase.h"

#include <QString>

class BlindStructure;
class ChipSet;
class TournamentClock;
class TournamentSettings;

// The chip check and the colour-ups for the tournament as it is set up: its levels against the chips
// beside the clock, with the counts of the set they were loaded from.
namespace TournamentChips {

ChipCase chipCase(const ChipSet &chips);

// What "Check Chips" says: every finding one a line, or that all is well. The capacity is checked for
// the entrants and the starting chips when both are told.
QString checkReport(const BlindStructure &structure, const ChipSet &chips, const TournamentSettings &settings);

// During the break after a level at which chips come off: "Colour up: the 25 chips come off (chip
// race)"; otherwise the empty text.
QString colourUpText(const TournamentClock &clock, const BlindStructure &structure, const ChipSet &chips);

} // namespace TournamentChips

#pragma once

#include "core/Outcome.h"

struct GeneratedStructure;
class BlindStructure;
class TournamentClock;
class TournamentSettings;

// "Use This Structure": a generated structure takes the place of the levels, and its level and break
// lengths become "Level (min)" and "Pause (min)", in one change of the settings.
namespace StructureReplacement {

// Refused while the clock runs; asks first when there are levels to lose.
Outcome replace(const GeneratedStructure &generated, BlindStructure &structure, TournamentSettings &settings,
                const TournamentClock &clock, const Answers &answers = Answers());

} // namespace StructureReplacement

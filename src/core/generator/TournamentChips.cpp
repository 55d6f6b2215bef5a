/*
 * Joins the tournament as set up to the chip checks. The chip set and its counts become a
 * ChipCase, which ChipCheck and ChipsInPlay judge against the structure's levels and the players
 * and starting chips of the settings.
 */
#include "core/generator/TournamentChips.h"

#include "core/chips/ChipSet.h"
#include "core/clock/TournamentClock.h"
#include "core/generator/ChipCheck.h"
#include "core/generator/ChipsInPlay.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"

namespace TournamentChips {

ChipCase chipCase(const ChipSet &chips)
{
    return ChipCase::fromChipSet(chips, chips.counts());
}

QString checkReport(const BlindStructure &structure, const ChipSet &chips, const TournamentSettings &settings)
{
    return ChipCheck::report(
        ChipCheck::check(structure.levels(), chipCase(chips), settings.players(), settings.startingChips()));
}

QString colourUpText(const TournamentClock &clock, const BlindStructure &structure, const ChipSet &chips)
{
    // A colour-up is shown only during a scheduled pause; any other phase gives the empty text.
    if (clock.phase() != TournamentClock::Phase::ScheduledPause)
        return QString();
    QList<BlindLevel> levels;
    // Every level must convert; a single level whose blinds are no numbers gives the empty text
    // for the whole structure.
    for (const Level &level : structure.levels()) {
        const std::optional<BlindLevel> blinds = BlindLevel::fromLevel(level);
        // Blinds that are no numbers say nothing about which chips are needed.
        if (!blinds)
            return QString();
        levels << *blinds;
    }
    // The first colour-up after the current level is the one this break follows.
    for (const ColourUp &colourUp : ChipsInPlay::colourUps(levels, chipCase(chips))) {
        if (colourUp.afterLevel == clock.currentLevel())
            return colourUp.text();
    }
    return QString();
}

} // namespace TournamentChips

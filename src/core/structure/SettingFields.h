#pragma once

#include "core/structure/SettingRanges.h"
#include "core/structure/TournamentSettings.h"

#include <algorithm>
#include <iterator>

// Every whole-number setting of the tournament once: where the value holds it, its name in the
// running tournament's file, its key in a settings file, how long it is kept, and the values it
// takes. A new setting is a field of the value, one line here, and the box that edits it.
namespace SettingFields {

using Values = TournamentSettings::Values;

enum class Kept {
    // In every settings file the program ever wrote.
    Always,
    // Added later: a settings file holds it only when it is set, so that a tournament without it is the
    // file it always was; older files, and journals, lack it and read as 0.
    WhenSet,
    // In the running tournament's file only, never in a settings file.
    WhileRunning,
};

struct Number
{
    qint32 Values::*field;
    const char *journalName;
    // Null when kept WhileRunning.
    const char *fileKey;
    Kept kept;
    SettingRange range;
};

// In the order in which a settings file holds them.
inline constexpr Number numbers[] = {
    {&Values::buyIn, "buyIn", "buyin", Kept::Always, SettingRanges::buyIn},
    {&Values::prizeMoney, "prizeMoney", "price", Kept::Always, SettingRanges::prizeMoney},
    {&Values::players, "players", "player", Kept::Always, SettingRanges::players},
    {&Values::levelMinutes, "levelMinutes", "levelmin", Kept::Always, SettingRanges::minutes},
    {&Values::pauseMinutes, "pauseMinutes", "pausemin", Kept::Always, SettingRanges::minutes},
    {&Values::startingChips, "startingChips", "startchips", Kept::WhenSet, SettingRanges::chips},
    {&Values::rebuyChips, "rebuyChips", "rebuychips", Kept::WhenSet, SettingRanges::chips},
    {&Values::addOnChips, "addOnChips", "addonchips", Kept::WhenSet, SettingRanges::chips},
    {&Values::lateLevels, "lateLevels", "lateentrylevels", Kept::WhenSet, SettingRanges::levels},
    {&Values::bounty, "bounty", "bounty", Kept::WhenSet, SettingRanges::buyIn},
    {&Values::prizeTotal, "prizeTotal", nullptr, Kept::WhileRunning, SettingRanges::prizeMoney},
};

// How many of them a settings file can hold.
inline constexpr qsizetype inSettingsFile = std::count_if(
    std::begin(numbers), std::end(numbers), [](const Number &number) { return number.kept != Kept::WhileRunning; });

} // namespace SettingFields

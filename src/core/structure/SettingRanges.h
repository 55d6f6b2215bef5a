#pragma once

#include <QtGlobal>

#include <limits>

// The values a setting can take: what its box on the Setup tab accepts and what a settings file may hold.
struct SettingRange
{
    qint32 minimum;
    qint32 maximum;

    constexpr bool contains(qint64 value) const { return value >= minimum && value <= maximum; }
};

namespace SettingRanges {
inline constexpr qint32 largest = std::numeric_limits<qint32>::max();
// Minutes of a level or a pause; 0 lets the clock race through the levels.
inline constexpr SettingRange minutes{0, largest};
inline constexpr SettingRange buyIn{0, largest};
// Extra prize money may be negative: a fee the house keeps.
inline constexpr SettingRange prizeMoney{std::numeric_limits<qint32>::min(), largest};
inline constexpr SettingRange players{0, largest};
inline constexpr SettingRange percentage{0, 100};
// Ante, small blind and big blind.
inline constexpr SettingRange blind{0, largest};
// Chips for a buy-in, a re-buy or an add-on.
inline constexpr SettingRange chips{0, largest};
// The level until which late entries are taken; 0 for none.
inline constexpr SettingRange levels{0, 1000};
// A structure longer than any evening keeps a wrong file from filling memory.
inline constexpr int maximumLevels = 1000;
} // namespace SettingRanges

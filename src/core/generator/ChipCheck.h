#pragma once

#include "core/generator/BlindLevel.h"
#include "core/generator/ChipCase.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Something about a structure that the chips of the case do not bear, in words for the director.
struct ChipFinding
{
    enum class Kind {
        NoChips,
        Unreadable,
        CannotMake,
        BlindsGoDown,
        AnteAboveSmallBlind,
        StackCannotBeMade,
        Capacity,
    };

    Kind kind = Kind::NoChips;
    // The level it concerns, from 1; 0 when it concerns the whole tournament.
    int level = 0;
    QString text;

    friend bool operator==(const ChipFinding &, const ChipFinding &) = default;
};

// A structure checked against a chip case: amounts the chips cannot make, blinds that go down, an
// ante above the small blind (an ante equal to the big blind is a big blind ante and fine), and
// whether the case holds a starting stack for every entrant. Capacity is left out when the counts are
// unknown or the players or the stack are not told (0).
namespace ChipCheck {

QList<ChipFinding> check(const QList<BlindLevel> &levels, const ChipCase &chips, qint32 players, qint64 startingStack);
// Levels as the structure holds them: one whose blinds are not whole numbers is named and left out.
QList<ChipFinding> check(const QList<Level> &levels, const ChipCase &chips, qint32 players, qint64 startingStack);

// The chips of one starting stack: from the chips in play at the first level (every chip of the case
// when no chip divides all the amounts). Nothing when the stack cannot be made from them.
std::optional<QMap<qint32, qint64>> startingStack(const QList<BlindLevel> &levels, const ChipCase &chips, qint64 stack);
// How many starting stacks the case holds; nothing when the counts are unknown.
std::optional<qint64> stacksHeld(const ChipCase &chips, const QMap<qint32, qint64> &stackChips);

// The findings one a line, or a line saying that all is well.
QString report(const QList<ChipFinding> &findings);

} // namespace ChipCheck

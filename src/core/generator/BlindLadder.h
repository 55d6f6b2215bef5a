#pragma once

#include "core/generator/BlindLevel.h"
#include "core/generator/GeneratorInput.h"

#include <QList>

// The blinds of a generated structure for a given number of levels: from the nice value nearest a
// hundredth of the stack to the nice value nearest a twentieth of the chips in play, in equal steps
// on a ratio scale, each amount a multiple of the chip that is smallest in play at its level.
class BlindLadder
{
public:
    enum class Growth { Fine, TooFewLevels, TooManyLevels };

    static constexpr double smallestGrowth = 1.3;
    static constexpr double largestGrowth = 2.0;

    // For an input without a problem().
    BlindLadder(const GeneratorInput &input, int levels);

    const QList<BlindLevel> &levels() const { return m_levels; }
    qint64 firstTarget() const { return m_firstTarget; }
    qint64 finalTarget() const { return m_finalTarget; }
    // The growth aimed at: final ÷ first target to the power 1/(levels − 1); 0 for fewer than two levels.
    double plannedGrowth() const;
    // The growth the levels have, from the first big blind to the last; 0 for fewer than two levels.
    double growth() const;
    // Fine when both growths lie within the bounds and every level was made.
    Growth assessment() const;

private:
    // The big blind at a level: the nice value nearest the target, made a multiple of the chip, moved
    // on to the next nice value while its half is no multiple of the chip or it is not above the
    // previous big blind. Nothing past the largest blind.
    static std::optional<qint64> bigBlind(double target, qint64 chip, qint64 previous);
    // The smallest chip in play at each level: constant between breaks; at each break the largest chip
    // that is at most half the smallest amount the coming levels ask for and a multiple of the chip
    // before, so that a chip in play divides every amount after it.
    QList<qint64> plannedChips(const GeneratorInput &input, const QList<double> &targets) const;

    int m_wanted = 0;
    qint64 m_firstTarget = 0;
    qint64 m_finalTarget = 0;
    QList<BlindLevel> m_levels;
};

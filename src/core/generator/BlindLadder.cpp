/*
 * Builds a generated blind ladder: it fixes a first and a final target, spreads targets between
 * them in equal ratio steps, chooses per run of levels between breaks the chip smallest in play,
 * and turns each target into a big blind that twice that chip divides. The ladder can stop short,
 * and assessment() weighs both the planned and the made growth.
 */
#include "core/generator/BlindLadder.h"

#include "core/generator/LevelTimes.h"
#include "core/generator/NiceValues.h"

#include <algorithm>
#include <cmath>

namespace {

// Growths are compared with a little room, so that 1024 in ten steps is a growth of 2.
constexpr double tolerance = 1e-9;

// First 100, last 10,000 over 12 levels gives 100 to the power 1/11, about 1.52. Zero when there
// is no step or an amount is not positive.
double growthBetween(double first, double last, int levels)
{
    if (levels < 2 || first <= 0 || last <= 0)
        return 0;
    return std::pow(last / first, 1.0 / (levels - 1));
}

// The smallest amount a level is expected to ask for: its small blind, or its ante when that is less.
double smallestAmount(const GeneratorInput &input, int level, double bigBlind)
{
    if (input.antes == AnteSchedule::AnteFromLevel5 && level >= 5)
        return bigBlind / 4;
    return bigBlind / 2;
}

} // namespace

BlindLadder::BlindLadder(const GeneratorInput &input, int levels)
    : m_wanted(levels)
{
    const qint32 smallestChip = input.chips.smallest();
    // At least twice the smallest chip, so a small blind of one chip can exist; the largest nice
    // value when nothing reaches that.
    m_firstTarget = std::max(NiceValues::nearest(input.startingStack / 100.0),
                             NiceValues::atLeast(2.0 * smallestChip).value_or(NiceValues::largest));
    m_finalTarget = NiceValues::nearest(static_cast<double>(input.chipsInPlay()) / 20.0);

    QList<double> targets;
    // The ends take their targets exactly, so rounding the growth cannot move them.
    for (int level = 1; level <= levels; ++level) {
        if (level == 1)
            targets << static_cast<double>(m_firstTarget);
        else if (level == levels)
            targets << static_cast<double>(m_finalTarget);
        else
            targets << m_firstTarget * std::pow(plannedGrowth(), level - 1);
    }
    const QList<qint64> chips = plannedChips(input, targets);

    qint64 previous = 0;
    for (int level = 1; level <= levels; ++level) {
        const qint64 chip = chips[level - 1];
        // When no big blind fits, the ladder ends here, shorter than wanted.
        const std::optional<qint64> big = bigBlind(targets[level - 1], chip, previous);
        if (!big)
            break;
        BlindLevel blinds;
        blinds.bigBlind = static_cast<qint32>(*big);
        blinds.smallBlind = static_cast<qint32>(*big / 2);
        if (input.antes == AnteSchedule::BigBlindAnteFromLevel2 && level >= 2) {
            blinds.ante = blinds.bigBlind;
        } else if (input.antes == AnteSchedule::AnteFromLevel5 && level >= 5) {
            // About a quarter of the big blind, made a nice value and then a multiple of the chip,
            // capped at the small blind.
            const qint64 ante = NiceValues::nearestMultiple(NiceValues::nearest(blinds.smallBlind / 2.0), chip);
            blinds.ante = static_cast<qint32>(std::min<qint64>(ante, blinds.smallBlind));
        }
        blinds.breakAfter = LevelTimes::breakAfter(input, level, levels);
        m_levels << blinds;
        previous = *big;
    }
    if (!m_levels.isEmpty())
        m_levels.last().breakAfter = false;
}

double BlindLadder::plannedGrowth() const
{
    return growthBetween(static_cast<double>(m_firstTarget), static_cast<double>(m_finalTarget), m_wanted);
}

double BlindLadder::growth() const
{
    if (m_levels.isEmpty())
        return 0;
    return growthBetween(m_levels.first().bigBlind, m_levels.last().bigBlind, static_cast<int>(m_levels.size()));
}

BlindLadder::Growth BlindLadder::assessment() const
{
    if (m_wanted < 2)
        return Growth::TooFewLevels;
    // A ladder that ran out of big blinds counts as having too many levels.
    if (m_levels.size() < m_wanted)
        return Growth::TooManyLevels;
    const double planned = plannedGrowth();
    const double made = growth();
    if (std::min(planned, made) < smallestGrowth - tolerance)
        return Growth::TooManyLevels;
    if (std::max(planned, made) > largestGrowth + tolerance)
        return Growth::TooFewLevels;
    return Growth::Fine;
}

std::optional<qint64> BlindLadder::bigBlind(double target, qint64 chip, qint64 previous)
{
    std::optional<qint64> nice = NiceValues::nearest(target);
    while (nice) {
        const qint64 big = NiceValues::nearestMultiple(*nice, chip);
        if (big % (2 * chip) == 0 && big > previous && big <= NiceValues::largest)
            return big;
        nice = NiceValues::next(*nice);
    }
    return std::nullopt;
}

QList<qint64> BlindLadder::plannedChips(const GeneratorInput &input, const QList<double> &targets) const
{
    const QList<qint32> &values = input.chips.values();
    QList<qint64> chips;
    qint64 chip = 0;
    const int levels = static_cast<int>(targets.size());
    // Runs end at a break or at the last level, so the chip changes only where a colour-up can
    // happen.
    for (int first = 1; first <= levels;) {
        int last = first;
        while (last < levels && !LevelTimes::breakAfter(input, last, levels))
            ++last;
        double smallest = smallestAmount(input, first, targets[first - 1]);
        for (int level = first + 1; level <= last; ++level)
            smallest = std::min(smallest, smallestAmount(input, level, targets[level - 1]));
        // The chip never shrinks. With chips 25, 100 and 500, a first run whose smallest amount is
        // 50 keeps 25; a later run whose smallest is 400 takes 100, the largest value at most half
        // of 400 that 25 divides.
        qint64 chosen = chip > 0 ? chip : values.first();
        for (auto value = values.rbegin(); value != values.rend(); ++value) {
            if (*value > chosen && 2.0 * *value <= smallest && (chip == 0 || *value % chip == 0)) {
                chosen = *value;
                break;
            }
        }
        for (int level = first; level <= last; ++level)
            chips << chosen;
        chip = chosen;
        first = last + 1;
    }
    return chips;
}

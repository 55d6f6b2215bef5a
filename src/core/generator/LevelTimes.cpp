/*
 * Divides the playing time into levels and breaks. levelsPerBreak fixes how many levels run
 * between breaks, duration adds those breaks to the levels' minutes, and levelCount tries counts
 * from 1 upward and keeps the one whose duration lies nearest the playing time.
 */
#include "core/generator/LevelTimes.h"

#include "core/structure/SettingRanges.h"

#include <algorithm>
#include <cstdlib>

namespace LevelTimes {

int levelsPerBreak(const GeneratorInput &input)
{
    if (input.breakEveryMinutes <= 0 || input.breakMinutes <= 0 || input.levelMinutes <= 0)
        return 0;
    // With a break every 120 min and 20-minute levels this gives 6; a break interval shorter than
    // one level still gives 1.
    return std::max(1, input.breakEveryMinutes / input.levelMinutes);
}

bool breakAfter(const GeneratorInput &input, int level, int levels)
{
    const int every = levelsPerBreak(input);
    return every > 0 && level % every == 0 && level < levels;
}

qint64 duration(const GeneratorInput &input, int levels)
{
    const int every = levelsPerBreak(input);
    // Breaks fall only between levels: 12 levels with a break every 6 give (12 - 1) / 6 = 1 break,
    // not 2.
    const qint64 breaks = every > 0 && levels > 0 ? (levels - 1) / every : 0;
    return static_cast<qint64>(levels) * input.levelMinutes + breaks * input.breakMinutes;
}

int levelCount(const GeneratorInput &input)
{
    int best = 1;
    qint64 bestDistance = std::abs(duration(input, 1) - input.playingMinutes);
    for (int levels = 2; levels <= SettingRanges::maximumLevels; ++levels) {
        const qint64 distance = std::abs(duration(input, levels) - input.playingMinutes);
        // Durations grow with the count, so once one lies past the playing time and farther than
        // the best, every later one is farther still; with the defaults, 13 levels take 280 min
        // and end the search.
        if (distance > bestDistance && duration(input, levels) > input.playingMinutes)
            break;
        // The <= lets a tie go to the larger count: 11 levels take 230 min and 12 take 250, both
        // 10 from 240, so 12 is kept.
        if (distance <= bestDistance) {
            best = levels;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace LevelTimes

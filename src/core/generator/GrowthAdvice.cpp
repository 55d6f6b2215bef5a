#include "core/generator/GrowthAdvice.h"

#include "core/generator/LevelTimes.h"
#include "core/generator/NiceValues.h"
#include "core/structure/SettingRanges.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// How far the search for a change goes, so that it stays quick while the director types.
constexpr int furthestLevels = 200;
constexpr int furthestLevelMinutes = 120;
// Level lengths a director would pick.
constexpr qint32 roundMinutes = 5;
constexpr int furthestStacks = 30;
// A stack of fewer first big blinds is no tournament worth suggesting.
constexpr qint64 shallowestStack = 20;

bool fine(const GeneratorInput &input)
{
    return BlindLadder(input, LevelTimes::levelCount(input)).assessment() == BlindLadder::Growth::Fine;
}

bool fineAndDeep(const GeneratorInput &input)
{
    const BlindLadder ladder(input, LevelTimes::levelCount(input));
    return ladder.assessment() == BlindLadder::Growth::Fine && !ladder.levels().isEmpty()
           && input.startingStack >= shallowestStack * ladder.levels().first().bigBlind;
}

// The playing time, in minutes more (or less), of the nearest number of levels that would be fine.
std::optional<qint64> timeChange(const GeneratorInput &input, int levels, bool more)
{
    const int step = more ? 1 : -1;
    const int last = more ? std::min(levels + furthestLevels, SettingRanges::maximumLevels) : 2;
    for (int tried = levels + step; more ? tried <= last : tried >= last; tried += step) {
        if (BlindLadder(input, tried).assessment() != BlindLadder::Growth::Fine)
            continue;
        const qint64 change = LevelTimes::duration(input, tried) - input.playingMinutes;
        if (more ? change > 0 : change < 0)
            return more ? change : -change;
    }
    return std::nullopt;
}

// The level length nearest the one given, in whole 5 minutes, that would be fine: shorter for more
// levels, longer for fewer.
std::optional<qint32> levelMinutesChange(GeneratorInput input, bool shorter)
{
    const qint32 given = input.levelMinutes;
    qint32 minutes = shorter ? (given - 1) / roundMinutes * roundMinutes : (given / roundMinutes + 1) * roundMinutes;
    for (; minutes >= roundMinutes && minutes <= given + furthestLevelMinutes && minutes <= input.playingMinutes;
         minutes += shorter ? -roundMinutes : roundMinutes) {
        input.levelMinutes = minutes;
        if (fine(input))
            return minutes;
    }
    return std::nullopt;
}

// Whether a nice stack on the side asked for, of at least 20 big blinds, would be fine.
bool stackHelps(GeneratorInput input, bool smaller)
{
    std::optional<qint64> stack = input.startingStack;
    for (int tried = 0; tried < furthestStacks; ++tried) {
        stack = smaller ? NiceValues::previous(*stack) : NiceValues::next(*stack);
        if (!stack)
            return false;
        input.startingStack = static_cast<qint32>(*stack);
        if (input.problem().isEmpty() && fineAndDeep(input))
            return true;
    }
    return false;
}

QString joined(QStringList options)
{
    if (options.size() < 2)
        return options.join(QString());
    const QString last = options.takeLast();
    return options.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

namespace GrowthAdvice {

QString warning(const GeneratorInput &input, const BlindLadder &ladder)
{
    const BlindLadder::Growth growth = ladder.assessment();
    if (growth == BlindLadder::Growth::Fine)
        return QString();
    const bool tooFew = growth == BlindLadder::Growth::TooFewLevels;
    QStringList options;
    if (const auto minutes = timeChange(input, LevelTimes::levelCount(input), tooFew)) {
        options << (tooFew ? QStringLiteral("play %1 minutes longer") : QStringLiteral("play %1 minutes less"))
                       .arg(*minutes);
    }
    if (const auto levelMinutes = levelMinutesChange(input, tooFew))
        options << QStringLiteral("play levels of %1 min").arg(*levelMinutes);
    if (stackHelps(input, tooFew))
        options << (tooFew ? QStringLiteral("start with a smaller stack")
                           : QStringLiteral("start with a larger stack"));
    const QString verdict =
        tooFew ? QStringLiteral("Too few levels for these chips") : QStringLiteral("Too many levels for these chips");
    return options.isEmpty() ? verdict : verdict + QStringLiteral(": ") + joined(options);
}

} // namespace GrowthAdvice

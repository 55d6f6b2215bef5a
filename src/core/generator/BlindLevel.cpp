/*
 * Converts between the generator's levels and the structure's Level; fromLevel refuses a level
 * missing either blind and turns an ante of 0 into none.
 */
#include "core/generator/BlindLevel.h"

QList<qint32> BlindLevel::amounts() const
{
    QList<qint32> all{smallBlind, bigBlind};
    // No ante adds nothing, so the list holds two or three amounts.
    if (ante)
        all << *ante;
    return all;
}

Level BlindLevel::toLevel() const
{
    return Level{ante, smallBlind, bigBlind, breakAfter};
}

std::optional<BlindLevel> BlindLevel::fromLevel(const Level &level)
{
    if (!level.smallBlind || !level.bigBlind)
        return std::nullopt;
    BlindLevel blinds{*level.smallBlind, *level.bigBlind, std::nullopt, level.pauseAfter};
    if (level.ante != 0)
        blinds.ante = level.ante;
    return blinds;
}

QList<Level> toLevels(const QList<BlindLevel> &levels)
{
    QList<Level> converted;
    for (const BlindLevel &level : levels)
        converted << level.toLevel();
    return converted;
}

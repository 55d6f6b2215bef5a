/*
 * Checks the director's generator values in a fixed order and returns the first one found out of
 * range as a text naming the field, or the empty text when all pass. It also totals the chips in
 * play, which the last check uses, and lists the texts of the ante choices.
 */
#include "core/generator/GeneratorInput.h"

#include "core/generator/ChipText.h"
#include "core/generator/NiceValues.h"

qint64 GeneratorInput::chipsInPlay() const
{
    // Widened to 64 bits before multiplying, so a large field times a large stack does not
    // overflow 32 bits; with the defaults, 20 × 10000 + 0 gives 200000.
    return static_cast<qint64>(players) * startingStack + expectedRebuyChips;
}

QString GeneratorInput::problem() const
{
    // Each check returns at once, so only the first problem is named even when several fields are
    // out of range.
    if (players < 2)
        return QStringLiteral("Players: a tournament needs at least 2");
    if (startingStack < 1)
        return QStringLiteral("Starting Stack: at least 1 chip");
    if (playingMinutes < 1)
        return QStringLiteral("Playing Time (min): at least 1");
    if (levelMinutes < 1)
        return QStringLiteral("Level (min): at least 1");
    if (breakEveryMinutes < 0)
        return QStringLiteral("Break every (min): 0 or more");
    if (breakMinutes < 0)
        return QStringLiteral("Break (min): 0 or more");
    if (expectedRebuyChips < 0)
        return QStringLiteral("Expected re-buys and add-ons (chips): 0 or more");
    if (chips.isEmpty())
        return QStringLiteral("Chips: the set holds no chip worth more than 0");
    if (chips.smallest() > NiceValues::largest / 8)
        return QStringLiteral("Chips: the smallest chip is worth too much for blinds");
    // With the defaults, 200000 / 20 = 10000, far below half of NiceValues::largest.
    if (chipsInPlay() / 20 > NiceValues::largest / 2) {
        return QStringLiteral("Too many chips in play: the final big blind would pass %1")
            .arg(ChipText::amount(NiceValues::largest));
    }
    return QString();
}

QStringList GeneratorInput::anteScheduleTexts()
{
    // Kept in the order of AnteSchedule, so an index into this list is the enum's value.
    return {QStringLiteral("None"), QStringLiteral("Big blind ante from level 2"), QStringLiteral("Ante from level 5")};
}

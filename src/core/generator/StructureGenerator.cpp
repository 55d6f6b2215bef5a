/*
 * Turns the director's values into a blind structure. It stops at the first input problem, asks
 * BlindLadder for blinds over the number of levels LevelTimes::levelCount chooses, then fills
 * start minutes, average stacks in big blinds, colour-ups and chip findings. It ends with a
 * summary line and GrowthAdvice's text. The warning field therefore holds either the input
 * problem, the failure to make any blinds, or the growth advice, which is empty when the growth is
 * fine.
 */
#include "core/generator/StructureGenerator.h"

#include "core/generator/BlindLadder.h"
#include "core/generator/ChipText.h"
#include "core/generator/GrowthAdvice.h"
#include "core/generator/LevelTimes.h"
#include "core/generator/NiceValues.h"

#include <QtMath>

#include <algorithm>

namespace {

QString counted(qsizetype count, const QString &one, const QString &many)
{
    // count 1 takes the singular form, as in "1 break" against "2 breaks".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString summary(const GeneratorInput &input, const GeneratedStructure &structure, double growth)
{
    const qsizetype breaks = std::count_if(structure.levels.begin(), structure.levels.end(),
                                           [](const BlindLevel &level) { return level.breakAfter; });
    QString text = counted(structure.levels.size(), QStringLiteral("level"), QStringLiteral("levels"))
                   + QStringLiteral(" of %1 min, ").arg(input.levelMinutes)
                   + (breaks == 0 ? QStringLiteral("no break")
                                  : counted(breaks, QStringLiteral("break"), QStringLiteral("breaks")));
    // levels is never empty here, because generate returns before the summary when the ladder
    // gives none.
    const qint64 finalBigBlind = structure.levels.last().bigBlind;
    const qint64 chips = input.chipsInPlay();
    text += QStringLiteral("; the final big blind %1 ").arg(ChipText::amount(finalBigBlind));
    // The ratio is rounded to a whole: 200000 chips with a final big blind of 10000 read "1/20 of
    // the chips in play".
    if (finalBigBlind > chips)
        text += QStringLiteral("is more than the chips in play");
    else
        text += QStringLiteral("is 1/%1 of the chips in play")
                    .arg(ChipText::amount(qRound64(static_cast<double>(chips) / finalBigBlind)));
    // A single level has no step between levels to give a growth for.
    if (structure.levels.size() > 1)
        text += QStringLiteral("; growth %1× a level").arg(growth, 0, 'f', 2);
    return text;
}

} // namespace

namespace StructureGenerator {

GeneratedStructure generate(const GeneratorInput &input)
{
    GeneratedStructure structure;
    structure.levelMinutes = input.levelMinutes;
    structure.breakMinutes = input.breakMinutes;
    // An input problem returns at once with no levels; the warning carries it.
    structure.warning = input.problem();
    if (!structure.warning.isEmpty())
        return structure;

    const BlindLadder ladder(input, LevelTimes::levelCount(input));
    structure.levels = ladder.levels();
    if (structure.levels.isEmpty()) {
        structure.warning = QStringLiteral("Chips: no blinds these chips can make stay below %1")
                                .arg(ChipText::amount(NiceValues::largest));
        return structure;
    }
    // The chips in play, including expected re-buys, per player: 20 players with 10000 each give
    // 10000, so a level with a big blind of 400 shows an average of 25 big blinds.
    const double stackPerEntrant = static_cast<double>(input.chipsInPlay()) / input.players;
    qint64 start = 0;
    for (const BlindLevel &level : structure.levels) {
        structure.startMinutes << start;
        structure.averageStacks << stackPerEntrant / level.bigBlind;
        // Each start adds the break after the level before: with 20-minute levels and a 10-minute
        // break after level 6, level 7 starts at minute 130.
        start += input.levelMinutes + (level.breakAfter ? input.breakMinutes : 0);
    }
    structure.colourUps = ChipsInPlay::colourUps(structure.levels, input.chips);
    structure.findings = ChipCheck::check(structure.levels, input.chips, input.players, input.startingStack);
    structure.summary = summary(input, structure, ladder.growth());
    // Set last, so it replaces the empty input problem; it is empty when the growth is fine.
    structure.warning = GrowthAdvice::warning(input, ladder);
    return structure;
}

} // namespace StructureGenerator

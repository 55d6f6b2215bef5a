#pragma once

#include "core/generator/BlindLadder.h"
#include "core/generator/ChipsInPlay.h"
#include "core/generator/LevelTimes.h"
#include "core/generator/StructureGenerator.h"

#include <QStringList>

#include <cmath>

// Chip cases from values and counts, and what is wrong with a generated structure, for the tests of the
// structure generator and the chip check.
namespace GeneratorFixture {

using namespace Qt::StringLiterals;

// Colours of these values with these counts (0 for those not given).
inline ChipCase chipsOf(const QList<qint32> &values, const QList<qint32> &counts = {})
{
    QList<CaseChip> colours;
    for (qsizetype index = 0; index < values.size(); ++index)
        colours << CaseChip{values[index], counts.value(index)};
    return ChipCase(colours);
}

// The evening in a line, to name one that fails.
inline QString describe(const GeneratorInput &input)
{
    QStringList chips;
    for (qint32 value : input.chips.values())
        chips << QString::number(value) + u'×' + QString::number(input.chips.count(value).value_or(0));
    return u"players %1, stack %2, %3 min, levels of %4, break every %5 for %6, antes %7, re-buys %8, chips %9"_s
        .arg(input.players)
        .arg(input.startingStack)
        .arg(input.playingMinutes)
        .arg(input.levelMinutes)
        .arg(input.breakEveryMinutes)
        .arg(input.breakMinutes)
        .arg(static_cast<int>(input.antes))
        .arg(input.expectedRebuyChips)
        .arg(chips.join(u' '));
}

// Everything a generated structure must hold whatever the evening: blinds that strictly rise, a big
// blind twice the small, every amount a multiple of the chip smallest in play at its level, antes as
// chosen, breaks where the time says, and a growth within its bounds unless the summary warns.
inline QString faultOf(const GeneratorInput &input, const GeneratedStructure &structure)
{
    const QList<BlindLevel> &levels = structure.levels;
    if (levels.isEmpty() || structure.summary.isEmpty())
        return u"nothing made: "_s + structure.warning;
    const int wanted = LevelTimes::levelCount(input);
    const bool tooMany = structure.warning.startsWith(u"Too many levels"_s);
    if (levels.size() != wanted && !tooMany)
        return u"%1 levels, not %2"_s.arg(levels.size()).arg(wanted);
    const QList<std::optional<qint32>> smallest = ChipsInPlay::smallestChips(levels, input.chips);
    for (qsizetype index = 0; index < levels.size(); ++index) {
        const BlindLevel &level = levels[index];
        const int number = static_cast<int>(index + 1);
        if (level.smallBlind <= 0 || level.bigBlind != 2 * level.smallBlind)
            return u"level %1: %2/%3"_s.arg(number).arg(level.smallBlind).arg(level.bigBlind);
        if (index > 0 && level.smallBlind <= levels[index - 1].smallBlind)
            return u"level %1 does not rise"_s.arg(number);
        if (!smallest[index])
            return u"level %1: no chip in play"_s.arg(number);
        for (qint32 amount : level.amounts()) {
            if (amount % *smallest[index] != 0)
                return u"level %1: %2 is no multiple of %3"_s.arg(number).arg(amount).arg(*smallest[index]);
        }
        const bool bigBlindAnte = input.antes == AnteSchedule::BigBlindAnteFromLevel2 && number >= 2;
        const bool ante = input.antes == AnteSchedule::AnteFromLevel5 && number >= 5;
        if (bigBlindAnte != (level.ante && *level.ante == level.bigBlind))
            return u"level %1: big blind ante wrong"_s.arg(number);
        if (ante != (level.ante && *level.ante <= level.smallBlind))
            return u"level %1: ante wrong"_s.arg(number);
        if (level.breakAfter != LevelTimes::breakAfter(input, number, static_cast<int>(levels.size())))
            return u"level %1: break wrong"_s.arg(number);
    }
    for (const ChipFinding &finding : structure.findings) {
        if (finding.kind != ChipFinding::Kind::Capacity && finding.kind != ChipFinding::Kind::StackCannotBeMade)
            return u"the check finds: "_s + finding.text;
    }
    const double growth = levels.size() > 1
                              ? std::pow(static_cast<double>(levels.last().bigBlind) / levels.first().bigBlind,
                                         1.0 / static_cast<double>(levels.size() - 1))
                              : 0;
    const bool within = growth >= BlindLadder::smallestGrowth - 1e-9 && growth <= BlindLadder::largestGrowth + 1e-9;
    if (!within && structure.warning.isEmpty())
        return u"growth %1 without a warning"_s.arg(growth);
    return QString();
}

} // namespace GeneratorFixture

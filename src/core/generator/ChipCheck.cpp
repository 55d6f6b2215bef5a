/*
 * Checks a structure against a chip case and words each problem for the director. Both check()
 * overloads turn their levels into optional BlindLevels and share checkLevels, which names
 * unreadable levels, looks at each readable one for amounts the chips cannot make, blinds below
 * the previous readable level and an oversized ante, and then appends the capacity finding worked
 * out from the readable levels alone.
 */
#include "core/generator/ChipCheck.h"

#include "core/generator/ChipText.h"
#include "core/generator/ChipsInPlay.h"
#include "core/generator/StartingStack.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Joins with commas and a final "and": "the small blind 25 and the ante 5".
QString joinedParts(QStringList parts)
{
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString blinds(const BlindLevel &level)
{
    return ChipText::amount(level.smallBlind) + u'/' + ChipText::amount(level.bigBlind);
}

// One finding per level naming every amount the chips cannot make, or nothing.
std::optional<ChipFinding> cannotMake(int number, const BlindLevel &level, const ChipCase &chips)
{
    QStringList parts;
    if (!chips.canMake(level.smallBlind))
        parts << QStringLiteral("the small blind ") + ChipText::amount(level.smallBlind);
    if (!chips.canMake(level.bigBlind))
        parts << QStringLiteral("the big blind ") + ChipText::amount(level.bigBlind);
    if (level.ante && !chips.canMake(*level.ante))
        parts << QStringLiteral("the ante ") + ChipText::amount(*level.ante);
    if (parts.isEmpty())
        return std::nullopt;
    return ChipFinding{ChipFinding::Kind::CannotMake, number,
                       QStringLiteral("Level %1: the chips cannot make %2").arg(number).arg(joinedParts(parts))};
}

QList<ChipFinding> capacity(const QList<BlindLevel> &levels, const ChipCase &chips, qint32 players,
                            qint64 startingStack)
{
    // Capacity needs known counts, players and a stack; without any of them there is no capacity
    // finding.
    if (!chips.countsKnown() || players <= 0 || startingStack <= 0)
        return {};
    const auto stack = ChipCheck::startingStack(levels, chips, startingStack);
    if (!stack) {
        return {ChipFinding{ChipFinding::Kind::StackCannotBeMade, 0,
                            QStringLiteral("The starting stack %1 cannot be made from these chips")
                                .arg(ChipText::amount(startingStack))}};
    }
    // With 500 chips of 25 and a stack needing 20 of them, the case holds 25 stacks; 30 entrants
    // then read "The case holds chips for 25 players: 30 are entered".
    const qint64 held = ChipCheck::stacksHeld(chips, *stack).value_or(std::numeric_limits<qint64>::max());
    if (held >= players)
        return {};
    return {ChipFinding{ChipFinding::Kind::Capacity, 0,
                        QStringLiteral("The case holds chips for %1 %2: %3 %4 entered")
                            .arg(ChipText::amount(held), held == 1 ? u"player" : u"players", ChipText::amount(players),
                                 players == 1 ? u"is" : u"are")}};
}

QList<ChipFinding> checkLevels(const QList<std::optional<BlindLevel>> &levels, const ChipCase &chips, qint32 players,
                               qint64 startingStack)
{
    if (chips.isEmpty())
        return {ChipFinding{ChipFinding::Kind::NoChips, 0, QStringLiteral("There are no chips to check against")}};
    QList<ChipFinding> findings;
    QList<BlindLevel> readable;
    // Points at the last readable level, so after an unreadable level the blinds are compared with
    // the level before it.
    const BlindLevel *previous = nullptr;
    for (qsizetype index = 0; index < levels.size(); ++index) {
        const int number = static_cast<int>(index + 1);
        if (!levels[index]) {
            findings << ChipFinding{
                ChipFinding::Kind::Unreadable, number,
                QStringLiteral("Level %1 cannot be checked: its blinds are not whole numbers").arg(number)};
            continue;
        }
        const BlindLevel &level = *levels[index];
        readable << level;
        if (const auto finding = cannotMake(number, level, chips))
            findings << *finding;
        if (previous && (level.smallBlind < previous->smallBlind || level.bigBlind < previous->bigBlind)) {
            findings << ChipFinding{ChipFinding::Kind::BlindsGoDown, number,
                                    QStringLiteral("Level %1: the blinds go down from %2 to %3")
                                        .arg(QString::number(number), blinds(*previous), blinds(level))};
        }
        // An ante equal to the big blind is a big blind ante and passes.
        if (level.ante && *level.ante > level.smallBlind && *level.ante != level.bigBlind) {
            findings << ChipFinding{
                ChipFinding::Kind::AnteAboveSmallBlind, number,
                QStringLiteral("Level %1: the ante %2 is more than the small blind %3")
                    .arg(QString::number(number), ChipText::amount(*level.ante), ChipText::amount(level.smallBlind))};
        }
        previous = &level;
    }
    // Capacity findings come after all the per-level ones.
    return findings + capacity(readable, chips, players, startingStack);
}

} // namespace

namespace ChipCheck {

QList<ChipFinding> check(const QList<BlindLevel> &levels, const ChipCase &chips, qint32 players, qint64 startingStack)
{
    QList<std::optional<BlindLevel>> all;
    for (const BlindLevel &level : levels)
        all << level;
    return checkLevels(all, chips, players, startingStack);
}

QList<ChipFinding> check(const QList<Level> &levels, const ChipCase &chips, qint32 players, qint64 startingStack)
{
    QList<std::optional<BlindLevel>> all;
    // A level whose blinds are not whole numbers becomes nothing here and is named as unreadable.
    for (const Level &level : levels)
        all << BlindLevel::fromLevel(level);
    return checkLevels(all, chips, players, startingStack);
}

std::optional<QMap<qint32, qint64>> startingStack(const QList<BlindLevel> &levels, const ChipCase &chips, qint64 stack)
{
    const QList<std::optional<qint32>> smallest = ChipsInPlay::smallestChips(levels, chips);
    QList<qint32> inPlay = chips.values();
    // Chips below the first level's smallest chip in play are left out of the stack; when no chip
    // divides every amount, the whole case is used.
    if (!smallest.isEmpty() && smallest.first()) {
        const qint32 first = *smallest.first();
        inPlay.removeIf([first](qint32 value) { return value < first; });
    }
    return StartingStack::make(stack, inPlay);
}

std::optional<qint64> stacksHeld(const ChipCase &chips, const QMap<qint32, qint64> &stackChips)
{
    if (!chips.countsKnown())
        return std::nullopt;
    // The fewest stacks any chip of the stack allows: its count divided by how many one stack
    // needs. A value the case lacks counts 0, so it holds 0 stacks; an empty stack leaves the
    // largest qint64.
    qint64 held = std::numeric_limits<qint64>::max();
    for (auto chip = stackChips.begin(); chip != stackChips.end(); ++chip) {
        if (chip.value() > 0)
            held = std::min(held, chips.count(chip.key()).value_or(0) / chip.value());
    }
    return held;
}

QString report(const QList<ChipFinding> &findings)
{
    if (findings.isEmpty())
        return QStringLiteral("The chips can make every level.");
    QStringList lines;
    for (const ChipFinding &finding : findings)
        lines << finding.text;
    return lines.join(u'\n');
}

} // namespace ChipCheck

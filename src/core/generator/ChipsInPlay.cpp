/*
 * Works out which chips a structure needs from each level on and which come off at breaks.
 * smallestChips walks the levels backwards so each level's answer covers every level after it;
 * colourUps uses those answers to take chips off at each break.
 */
#include "core/generator/ChipsInPlay.h"

#include "core/generator/ChipText.h"

QString ColourUp::chipsText() const
{
    return ChipText::list(chips);
}

QString ColourUp::text() const
{
    return QStringLiteral("Colour up: the %1 chips come off (chip race)").arg(chipsText());
}

namespace ChipsInPlay {

QList<std::optional<qint32>> smallestChips(const QList<BlindLevel> &levels, const ChipCase &chips)
{
    QList<std::optional<qint32>> smallest(levels.size());
    // Whether each value of the case divides every amount from the level at hand to the last.
    QList<bool> divides(chips.values().size(), true);
    // Going from the last level back, a flag only ever turns false, so a value still marked at a
    // level divides every positive amount from there to the end.
    for (qsizetype index = levels.size() - 1; index >= 0; --index) {
        for (qint32 amount : levels[index].amounts()) {
            if (amount <= 0)
                continue;
            for (qsizetype value = 0; value < divides.size(); ++value)
                divides[value] = divides[value] && amount % chips.values()[value] == 0;
        }
        for (qsizetype value = divides.size() - 1; value >= 0; --value) {
            if (divides[value]) {
                smallest[index] = chips.values()[value];
                break;
            }
        }
    }
    return smallest;
}

QList<ColourUp> colourUps(const QList<BlindLevel> &levels, const ChipCase &chips)
{
    const QList<std::optional<qint32>> smallest = smallestChips(levels, chips);
    QList<qint32> onTable;
    for (qint32 value : chips.values()) {
        // Chips below the first level's smallest are never handed out.
        if (smallest.isEmpty() || !smallest.first() || value >= *smallest.first())
            onTable << value;
    }
    QList<ColourUp> found;
    for (qsizetype index = 0; index + 1 < levels.size(); ++index) {
        const std::optional<qint32> nextSmallest = smallest[index + 1];
        if (!levels[index].breakAfter || !nextSmallest)
            continue;
        ColourUp colourUp{static_cast<int>(index + 1), {}};
        // With 25, 100 and 500 on the table and 100 smallest after the break, the 25 chips come
        // off and stay off.
        while (!onTable.isEmpty() && onTable.first() < *nextSmallest)
            colourUp.chips << onTable.takeFirst();
        if (!colourUp.chips.isEmpty())
            found << colourUp;
    }
    return found;
}

} // namespace ChipsInPlay

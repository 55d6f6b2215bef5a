#pragma once

#include "core/generator/BlindLevel.h"
#include "core/generator/ChipCase.h"

#include <QList>
#include <QString>

#include <optional>

// Chips that come off the table at a break, raced off in a chip race.
struct ColourUp
{
    // The level the break follows, from 1.
    int afterLevel = 0;
    // Ascending.
    QList<qint32> chips;

    // "25", "1 and 5": what the preview's row names.
    QString chipsText() const;
    // "Colour up: the 25 chips come off (chip race)".
    QString text() const;

    friend bool operator==(const ColourUp &, const ColourUp &) = default;
};

// Which chips a structure needs from each level on.
namespace ChipsInPlay {

// For each level: the largest value of the case that divides every blind and ante from that level to
// the last, or nothing when no value does.
QList<std::optional<qint32>> smallestChips(const QList<BlindLevel> &levels, const ChipCase &chips);

// At each break after which the smallest chip in play has grown, the chips still on the table below
// it. Chips below the smallest chip of the first level are never handed out; chips no longer needed
// between two breaks stay on the table until the next break; a structure without a break after the
// growth keeps them to the end.
QList<ColourUp> colourUps(const QList<BlindLevel> &levels, const ChipCase &chips);

} // namespace ChipsInPlay

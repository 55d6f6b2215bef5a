#pragma once

#include "core/generator/ChipCase.h"

#include <QString>
#include <QStringList>

// When antes come in, as the generator offers it.
enum class AnteSchedule {
    None,
    // The big blind pays an ante of one big blind for the table.
    BigBlindAnteFromLevel2,
    // Every player pays about a quarter of the big blind.
    AnteFromLevel5,
};

// What the director tells the generator about the evening.
struct GeneratorInput
{
    qint32 players = 20;
    qint32 startingStack = 10000;
    qint32 playingMinutes = 240;
    qint32 levelMinutes = 20;
    qint32 breakEveryMinutes = 120;
    qint32 breakMinutes = 10;
    ChipCase chips;
    AnteSchedule antes = AnteSchedule::None;
    // Chips the re-buys and add-ons are expected to bring in.
    qint32 expectedRebuyChips = 0;

    // Players × stack + expected re-buy and add-on chips.
    qint64 chipsInPlay() const;
    // Why the generator cannot work with these values, naming the field as the director sees it, or the
    // empty text.
    QString problem() const;

    // The antes' choices as offered, in the order of AnteSchedule.
    static QStringList anteScheduleTexts();
};

#pragma once

#include "core/generator/BlindLevel.h"
#include "core/generator/ChipCheck.h"
#include "core/generator/ChipsInPlay.h"

#include <QList>
#include <QString>
#include <QStringList>

// A blind structure made from the evening, with what the preview shows beside it.
struct GeneratedStructure
{
    QList<BlindLevel> levels;
    // Minutes from the start at which each level begins, breaks counted.
    QList<qint64> startMinutes;
    // Each level's average stack in big blinds: the chips in play per entrant over its big blind.
    QList<double> averageStacks;
    QList<ColourUp> colourUps;
    // The chip check of the levels against the case, with the players and the stack.
    QList<ChipFinding> findings;
    qint32 levelMinutes = 0;
    qint32 breakMinutes = 0;
    // "12 levels of 20 min, 1 break; the final big blind 10,000 is 1/20 of the chips in play; growth
    // 1.52× a level"; empty when nothing could be made.
    QString summary;
    // Why nothing could be made, or what to change when the blinds grow too slowly or too fast; empty
    // when all is well.
    QString warning;

    bool isEmpty() const { return levels.isEmpty(); }
    QList<Level> toLevels() const { return ::toLevels(levels); }

    static QStringList previewHeaders();
    // One row a level ("1", "50", "100", "", "0:00", "100"), and after a level with a colour-up a row
    // "Colour up" with the chips that come off.
    QList<QStringList> previewRows() const;
};

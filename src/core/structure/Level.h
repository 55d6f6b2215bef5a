#pragma once

#include <QString>

// One level of the blind structure. The blinds are texts: the level dialogs write whole numbers, a
// settings file may leave a field empty, and the clock shows whatever a level holds.
struct Level
{
    QString ante;
    QString smallBlind;
    QString bigBlind;
    // "Yes" when a scheduled pause follows the level; any other text means no pause.
    QString pauseAfter;

    bool pausesAfter() const { return pauseAfter == QLatin1String("Yes"); }

    friend bool operator==(const Level &, const Level &) = default;
};

#pragma once

#include "core/tables/SeatLocation.h"

#include <QString>

// One player's move, listed as it is applied: when (wall clock, days since 30 December 1899), who, from
// where (nowhere for a late entry), to where and why.
struct SeatMove
{
    enum class Why { Balance, TableBroken, FinalTable, LateEntry, ByHand };

    double time = 0;
    qint32 key = -1;
    QString nickname;
    SeatLocation from;
    SeatLocation to;
    Why why = Why::ByHand;
    // The table that broke, for a move of Why::TableBroken.
    int brokenTable = 0;
    // A balancing move of a player chosen at random, as nobody said where the button was.
    bool atRandom = false;

    // "Balance", "Table 4 broken", "Final table", "Late entry", "By hand".
    QString whyText() const;
    // "Anna → Table 1, Seat 4".
    QString line() const;

    friend bool operator==(const SeatMove &, const SeatMove &) = default;
};

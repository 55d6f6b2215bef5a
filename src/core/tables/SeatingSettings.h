#pragma once

#include "core/structure/SettingRanges.h"

#include <QString>

#include <optional>

// How the director wants the room seated: seats at a table, seats at the final table (as many as at
// any table unless set), and the difference in players at which tables are balanced.
struct SeatingSettings
{
    static constexpr SettingRange seatRange{2, 12};
    static constexpr SettingRange balanceRange{2, 4};

    qint32 seatsPerTable = 10;
    // Unset follows the seats per table; kept apart so that what the director never set is not written.
    std::optional<qint32> finalTableSeats;
    qint32 balanceAt = 2;

    qint32 finalSeats() const { return finalTableSeats.value_or(seatsPerTable); }
    // What is out of range, named by the field's caption; empty when all is well.
    QString problem() const;

    friend bool operator==(const SeatingSettings &, const SeatingSettings &) = default;
};

#pragma once

#include <QString>

// A seat at a table, both counted from 1; the default is nowhere (a late entry comes from nowhere).
struct SeatLocation
{
    int table = 0;
    int seat = 0;

    bool isValid() const { return table > 0 && seat > 0; }
    // "Table 3, Seat 4"; nothing for nowhere.
    QString text() const { return isValid() ? QStringLiteral("Table %1, Seat %2").arg(table).arg(seat) : QString(); }

    friend bool operator==(const SeatLocation &, const SeatLocation &) = default;
};

#pragma once

#include "core/tables/SeatingEntry.h"

#include <QList>

// One table in play: its number, its seats (counted from 1) and who sits in each.
class SeatingTable
{
public:
    SeatingTable() = default;
    SeatingTable(int number, int seatCount);

    int number() const { return m_number; }
    int seatCount() const { return static_cast<int>(m_seats.size()); }
    int playerCount() const { return m_players; }
    int emptySeatCount() const { return seatCount() - m_players; }
    bool hasSeat(int seat) const { return seat >= 1 && seat <= seatCount(); }
    const SeatingEntry &at(int seat) const { return m_seats.at(seat - 1); }
    bool isTaken(int seat) const { return !at(seat).isEmpty(); }
    QList<int> occupiedSeats() const;
    QList<int> emptySeats() const;

    // The seat must be empty.
    void seat(int seat, const SeatingEntry &entry);
    SeatingEntry unseat(int seat);

    friend bool operator==(const SeatingTable &, const SeatingTable &) = default;

private:
    int m_number = 0;
    QList<SeatingEntry> m_seats;
    int m_players = 0;
};

/*
 * Each table holds one SeatingEntry per seat, where an empty entry is an empty seat, plus a player
 * count that seat and unseat keep equal to the taken seats, so counts need no scan.
 */
#include "core/tables/SeatingTable.h"

#include <utility>

SeatingTable::SeatingTable(int number, int seatCount)
    : m_number(number)
    , m_seats(seatCount)
{
}

QList<int> SeatingTable::occupiedSeats() const
{
    QList<int> seats;
    seats.reserve(m_players);
    for (int seat = 1; seat <= seatCount(); ++seat) {
        if (isTaken(seat))
            seats.append(seat);
    }
    return seats;
}

QList<int> SeatingTable::emptySeats() const
{
    QList<int> seats;
    seats.reserve(emptySeatCount());
    for (int seat = 1; seat <= seatCount(); ++seat) {
        if (!isTaken(seat))
            seats.append(seat);
    }
    return seats;
}

void SeatingTable::seat(int seat, const SeatingEntry &entry)
{
    Q_ASSERT(!isTaken(seat) && !entry.isEmpty());
    // Seats are counted from 1 and stored from index 0.
    m_seats[seat - 1] = entry;
    ++m_players;
}

SeatingEntry SeatingTable::unseat(int seat)
{
    Q_ASSERT(isTaken(seat));
    --m_players;
    // Returns the entry that sat there and leaves an empty entry in the seat.
    return std::exchange(m_seats[seat - 1], SeatingEntry());
}

#pragma once

#include "core/tables/SeatLocation.h"
#include "core/tables/SeatingEntry.h"
#include "core/tables/SeatingPlan.h"
#include "core/tables/SeatingSettings.h"

#include <QList>

class QRandomGenerator;

// What the seating must do next to be in order, in the order the checks run: the final table, breaking
// a table, balancing.
struct SeatingStep
{
    enum class Kind { None, FinalTable, BreakTable, Balance };

    Kind kind = Kind::None;
    // The table that breaks, or the one that gives a player.
    int table = 0;
    // The table that takes the player when balancing.
    int receivingTable = 0;

    friend bool operator==(const SeatingStep &, const SeatingStep &) = default;
};

// The rules of seating a room, as plain functions over a plan and a random source.
namespace SeatingRules {

// A whole number from 0 to count - 1, each as likely as the others.
int pick(QRandomGenerator &random, int count);

// The entries spread over as few tables of `seatsPerTable` as hold them, numbered from 1, table sizes
// differing by at most one, each entry in a random seat: a uniform random permutation of the entries
// over the seats 1, 2, … of tables 1, 2, …, the first tables taking one more where the sizes differ.
SeatingPlan draw(const QList<SeatingEntry> &entries, int seatsPerTable, QRandomGenerator &random);

// A random empty seat among those of the tables with the fewest players that have one, leaving out
// `leaving` (a table that breaks); nowhere when every seat is taken.
SeatLocation seatAtShortest(const SeatingPlan &plan, int leaving, QRandomGenerator &random);

SeatingStep nextStep(const SeatingPlan &plan, const SeatingSettings &settings);

// The seat of the player who will be big blind next, with the button at `buttonSeat` (one of the
// occupied seats, in seat order): the button moves on to the next occupied seat after the hand, and the
// big blind is the second occupied seat after the button; heads-up the button posts the small blind,
// so the big blind next is the player on the button now.
int nextBigBlind(const QList<int> &occupiedSeats, int buttonSeat);

} // namespace SeatingRules

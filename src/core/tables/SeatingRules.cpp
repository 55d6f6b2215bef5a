/*
 * Plain functions over a SeatingPlan: drawing a fresh seating, choosing a seat for a moved player,
 * deciding the next seating step and finding the next big blind. draw and seatAtShortest take all
 * their randomness from the given QRandomGenerator, through std::shuffle and pick. nextStep and
 * nextBigBlind only read their input. nextStep checks the final table, then breaking, then
 * balancing, and returns the first that applies.
 */
#include "core/tables/SeatingRules.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <random>

namespace SeatingRules {

int pick(QRandomGenerator &random, int count)
{
    Q_ASSERT(count > 0);
    // The standard distribution rejects the draws that would favour the small numbers.
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

SeatingPlan draw(const QList<SeatingEntry> &entries, int seatsPerTable, QRandomGenerator &random)
{
    QList<SeatingEntry> order = entries;
    std::shuffle(order.begin(), order.end(), random);
    const int players = static_cast<int>(order.size());
    // Rounds the division up, so 26 players at 10 seats need 3 tables; with no entries there are
    // no tables and the loop never runs.
    const int tables = (players + seatsPerTable - 1) / seatsPerTable;
    SeatingPlan plan;
    int next = 0;
    for (int number = 1; number <= tables; ++number) {
        plan.openTable(number, seatsPerTable);
        // The first players % tables tables take one extra player: 26 over 3 is 8 each, with one
        // more at tables 1 and 2, giving 9, 9, 8.
        const int size = players / tables + (number <= players % tables ? 1 : 0);
        // Seats 1 to size take the next shuffled entries, and any seats above size stay empty.
        for (int seat = 1; seat <= size; ++seat)
            plan.seat(order.at(next++), {number, seat});
    }
    return plan;
}

SeatLocation seatAtShortest(const SeatingPlan &plan, int leaving, QRandomGenerator &random)
{
    // The first pass finds the fewest players among tables with an empty seat, other than
    // `leaving`, and totals those tables' empty seats, restarting the total whenever a lower count
    // turns up.
    int fewest = std::numeric_limits<int>::max();
    int emptySeats = 0;
    for (const SeatingTable &table : plan.tables()) {
        if (table.number() == leaving || table.emptySeatCount() == 0)
            continue;
        if (table.playerCount() < fewest) {
            fewest = table.playerCount();
            emptySeats = 0;
        }
        if (table.playerCount() == fewest)
            emptySeats += table.emptySeatCount();
    }
    if (emptySeats == 0)
        return {};
    // Maps one uniform draw onto a seat: if the shortest tables have 2 and 1 empty seats and
    // chosen is 2, the first table is skipped (chosen becomes 0) and the second table's first
    // empty seat is returned.
    int chosen = pick(random, emptySeats);
    for (const SeatingTable &table : plan.tables()) {
        if (table.number() == leaving || table.emptySeatCount() == 0 || table.playerCount() != fewest)
            continue;
        if (chosen >= table.emptySeatCount()) {
            chosen -= table.emptySeatCount();
            continue;
        }
        for (int seat = 1; seat <= table.seatCount(); ++seat) {
            if (!table.isTaken(seat) && chosen-- == 0)
                return {table.number(), seat};
        }
    }
    // The second pass filters the tables the same way as the first, so the draw always lands
    // inside it.
    Q_UNREACHABLE();
    return {};
}

SeatingStep nextStep(const SeatingPlan &plan, const SeatingSettings &settings)
{
    // More than one table with few enough players to fit the final table's seats.
    if (plan.tableCount() > 1 && plan.playerCount() <= settings.finalSeats())
        return {SeatingStep::Kind::FinalTable};
    // The table with the fewest players, the highest number among equals, breaks when the other
    // tables' empty seats take all its players.
    const SeatingTable *smallest = nullptr;
    int emptySeats = 0;
    for (const SeatingTable &table : plan.tables()) {
        emptySeats += table.emptySeatCount();
        // Because of <=, a later table wins a tie, and tables run in number order, so the highest
        // number wins among equals.
        if (!smallest || table.playerCount() <= smallest->playerCount())
            smallest = &table;
    }
    // Subtracts the smallest table's own empty seats from the total: three 10-seat tables with 9,
    // 9 and 4 players have 8 empty seats, and 8 - 6 = 2, which cannot take 4 players.
    if (smallest && emptySeats - smallest->emptySeatCount() >= smallest->playerCount())
        return {SeatingStep::Kind::BreakTable, smallest->number()};
    // The fullest gives to the shortest that has an empty seat, the lowest numbers among equals.
    const SeatingTable *fullest = nullptr;
    const SeatingTable *shortest = nullptr;
    for (const SeatingTable &table : plan.tables()) {
        // Strict comparisons keep the first table, which has the lowest number, among equals.
        if (!fullest || table.playerCount() > fullest->playerCount())
            fullest = &table;
        if (table.emptySeatCount() > 0 && (!shortest || table.playerCount() < shortest->playerCount()))
            shortest = &table;
    }
    // With balanceAt 2, tables of 9 and 7 balance and tables of 9 and 8 do not.
    if (fullest && shortest && fullest->playerCount() - shortest->playerCount() >= settings.balanceAt)
        return {SeatingStep::Kind::Balance, fullest->number(), shortest->number()};
    return {};
}

int nextBigBlind(const QList<int> &occupiedSeats, int buttonSeat)
{
    const qsizetype players = occupiedSeats.size();
    const qsizetype button = occupiedSeats.indexOf(buttonSeat);
    Q_ASSERT(button >= 0);
    if (players <= 2)
        return buttonSeat;
    // The index wraps around the seat order: with seats 1, 3, 5, 8 and the button at 3 (index 1),
    // (1 + 3) % 4 = 0, so seat 1 is next big blind.
    return occupiedSeats.at((button + 3) % players);
}

} // namespace SeatingRules

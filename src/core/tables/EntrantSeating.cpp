/*
 * Keeps the seating in step with the entrant list's signals. Seats are keyed by each entrant's
 * index in the list, so a reset rebuilds the plan from nicknames and remaps every key, including
 * the keys in pending moves. A change to one entrant either frees a seat or takes one back.
 * m_ended follows the clock's last running report and freezes the seats while it is true.
 */
#include "core/tables/EntrantSeating.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/tables/Seating.h"

#include <QMultiHash>

EntrantSeating::EntrantSeating(const EntrantList &entrants, const TournamentClock &clock, Seating &seating,
                               QObject *parent)
    : QObject(parent)
    , m_entrants(entrants)
    , m_seating(seating)
{
    // Only a report that the clock is running sets m_ended false again.
    connect(&clock, &TournamentClock::runningChanged, this, [this](bool running) { m_ended = !running; });
    connect(&entrants, &EntrantList::entrantsReset, this, &EntrantSeating::entrantsReset);
    connect(&entrants, &EntrantList::entrantChanged, this, &EntrantSeating::entrantChanged);
}

Outcome EntrantSeating::draw(const Answers &answers)
{
    QList<SeatingEntry> entries;
    for (int index = 0; index < m_entrants.count(); ++index) {
        if (m_entrants.at(index).isPlaying())
            entries.append({index, m_entrants.at(index).nickname});
    }
    const Outcome outcome = m_seating.draw(entries, answers);
    // Only a draw that is done drops the former seats; a draw that comes back as a question or an
    // error keeps them.
    if (outcome.isDone())
        m_formerSeats.clear();
    return outcome;
}

void EntrantSeating::entrantsReset()
{
    m_formerSeats.clear();
    if (m_entrants.isEmpty()) {
        m_seating.clear();
        return;
    }
    const SeatingPlan &plan = m_seating.plan();
    if (plan.isEmpty())
        return;
    // The seated players by nickname, each taken once, so that two entrants of one nickname keep two seats.
    QMultiHash<QString, SeatLocation> seated;
    for (const SeatingTable &table : plan.tables()) {
        for (const int seat : table.occupiedSeats())
            seated.insert(table.at(seat).nickname, {table.number(), seat});
    }
    // The state starts with the old settings, the old moves and the old tables with their seat
    // counts, but with an empty plan.
    SeatingState state{m_seating.settings(), {}, m_seating.moves()};
    for (const SeatingTable &table : plan.tables())
        state.plan.openTable(table.number(), table.seatCount());
    QList<SeatingEntry> newcomers;
    QHash<qint32, qint32> newKeys;
    for (int index = 0; index < m_entrants.count(); ++index) {
        const Entrant &entrant = m_entrants.at(index);
        if (!entrant.isPlaying())
            continue;
        const auto found = seated.find(entrant.nickname);
        if (found == seated.end()) {
            newcomers.append({index, entrant.nickname});
            continue;
        }
        // Maps the old key to the new index, so that the moves can follow their entrant; keys that
        // have no new index stay as they were.
        newKeys.insert(plan.at(*found).key, index);
        state.plan.seat({index, entrant.nickname}, *found);
        seated.erase(found);
    }
    for (SeatMove &move : state.moves)
        move.key = newKeys.value(move.key, move.key);
    // Tables left empty by those no longer entrants close; the checks that follow fill the others.
    for (const SeatingTable &table : plan.tables()) {
        // At least one table is always kept open.
        if (state.plan.table(table.number())->playerCount() == 0 && state.plan.tableCount() > 1)
            state.plan.closeTable(table.number());
    }
    // The rebuilt plan is restored before the late entries are seated, so they fill its free
    // seats; the check comes last.
    m_seating.restore(state);
    for (const SeatingEntry &entry : std::as_const(newcomers))
        m_seating.seatLateEntry(entry);
    m_seating.check();
}

void EntrantSeating::entrantChanged(int index)
{
    // After the end, or before any draw, a change moves nobody.
    if (m_ended || m_seating.plan().isEmpty())
        return;
    const Entrant &entrant = m_entrants.at(index);
    const SeatLocation seat = m_seating.plan().locate(index);
    if (!entrant.isPlaying() && seat.isValid()) {
        // The seat is kept before eliminate() frees it, so that a re-buy can find it again.
        m_formerSeats.insert(index, seat);
        m_seating.eliminate(index);
    } else if (entrant.isPlaying() && !seat.isValid()) {
        // take() removes the former seat from the hash. An index that was never out gets the
        // default location, nowhere, and sits down as a late entry would.
        m_seating.seatAgain({index, entrant.nickname}, m_formerSeats.take(index));
    }
}

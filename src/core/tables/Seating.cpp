/*
 * Holds the seating state (settings, plan of tables, list of moves) and the pending button
 * question, and changes them only through its requests. A request notes the move count, changes
 * the plan, and usually lets runChecks repeat SeatingRules steps until none is left or balancing
 * needs the button. It then ends in finish, which emits what changed with the question last.
 * answerButton and cancelButton act on the held question; draw, restore and clear replace the
 * moves and drop it.
 */
#include "core/tables/Seating.h"

#include "core/TimeSource.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

// The same text is asked by draw() and looked up in the answers, so the two always match.
const QString drawAgain = QStringLiteral("Draw all seats again?");

Outcome notSeated(qint32 key)
{
    return Outcome::error(QStringLiteral("No seated player has the key %1.").arg(key));
}

} // namespace

Seating::Seating(const TimeSource &time, QRandomGenerator &random, QObject *parent)
    : QObject(parent)
    , m_time(time)
    , m_random(random)
{
}

Outcome Seating::setSettings(const SeatingSettings &settings)
{
    const QString problem = settings.problem();
    if (!problem.isEmpty())
        return Outcome::error(problem);
    if (settings != m_state.settings) {
        m_state.settings = settings;
        emit settingsChanged();
    }
    return Outcome::done();
}

Outcome Seating::draw(const QList<SeatingEntry> &entries, const Answers &answers)
{
    if (entries.isEmpty())
        return Outcome::notice(QStringLiteral("There are no entrants to seat."));
    QSet<qint32> keys;
    for (const SeatingEntry &entry : entries) {
        // An entry with no key, or with a key already seen, refuses the whole draw before anything
        // changes.
        if (entry.isEmpty() || keys.contains(entry.key))
            return Outcome::error(QStringLiteral("Every entrant needs a key of its own to be seated."));
        keys.insert(entry.key);
    }
    // A second draw over a plan in play goes ahead only when the answers say yes to drawAgain.
    if (!m_state.plan.isEmpty() && !answers.yesTo(drawAgain))
        return Outcome::question(drawAgain, Outcome::DefaultAnswer::No);
    m_state.plan = SeatingRules::draw(entries, m_state.settings.seatsPerTable, m_random);
    // Moves start empty with each draw, so listeners get movesReset rather than movesAdded.
    m_state.moves.clear();
    emit seatsChanged();
    emit movesReset();
    setQuestion(std::nullopt);
    return Outcome::done();
}

Outcome Seating::seatLateEntry(const SeatingEntry &entry)
{
    if (entry.isEmpty())
        return Outcome::error(QStringLiteral("Every entrant needs a key of its own to be seated."));
    // Before the draw there is nothing to join: the draw seats everyone.
    if (m_state.plan.isEmpty())
        return Outcome::done();
    const SeatLocation seated = m_state.plan.locate(entry.key);
    if (seated.isValid())
        return Outcome::error(QStringLiteral("%1 already sits at %2.").arg(entry.nickname, seated.text()));
    const qsizetype movesBefore = m_state.moves.size();
    // Passes 0 where breakTable passes the table being broken; an invalid result means no table
    // had an empty seat.
    SeatLocation location = SeatingRules::seatAtShortest(m_state.plan, 0, m_random);
    if (!location.isValid()) {
        // A new table under the lowest free number, at the current seat count, with the entry at a
        // random seat from 1 to seatsPerTable.
        location.table = m_state.plan.lowestFreeNumber();
        location.seat = 1 + SeatingRules::pick(m_random, m_state.settings.seatsPerTable);
        m_state.plan.openTable(location.table, m_state.settings.seatsPerTable);
    }
    m_state.plan.seat(entry, location);
    m_state.moves.append({m_time.now(), entry.key, entry.nickname, {}, location, SeatMove::Why::LateEntry});
    finish(movesBefore, true, runChecks());
    return Outcome::done();
}

Outcome Seating::seatAgain(const SeatingEntry &entry, SeatLocation former)
{
    const SeatingTable *table = m_state.plan.table(former.table);
    // Whenever the former seat can't be taken back, the entry goes to seatLateEntry, which refuses
    // an entry without key or already seated and does nothing before the draw.
    if (entry.isEmpty() || !table || !table->hasSeat(former.seat) || table->isTaken(former.seat)
        || m_state.plan.locate(entry.key).isValid())
        return seatLateEntry(entry);
    const qsizetype movesBefore = m_state.moves.size();
    // Taking back the former seat lists no move; only seatsChanged follows unless the checks move
    // someone.
    m_state.plan.seat(entry, former);
    finish(movesBefore, true, runChecks());
    return Outcome::done();
}

Outcome Seating::eliminate(qint32 key)
{
    if (m_state.plan.isEmpty())
        return Outcome::done();
    if (!m_state.plan.locate(key).isValid())
        return notSeated(key);
    const qsizetype movesBefore = m_state.moves.size();
    m_state.plan.unseat(key);
    finish(movesBefore, true, runChecks());
    return Outcome::done();
}

Outcome Seating::moveByHand(qint32 key, SeatLocation to)
{
    const SeatLocation from = m_state.plan.locate(key);
    if (!from.isValid())
        return notSeated(key);
    const SeatingTable *table = m_state.plan.table(to.table);
    if (!table)
        return Outcome::notice(QStringLiteral("Table %1 is not in play.").arg(to.table));
    if (!table->hasSeat(to.seat))
        return Outcome::notice(QStringLiteral("Table %1 has no seat %2.").arg(to.table).arg(to.seat));
    // When the player already sits in the target seat, from equals to and the notice says so
    // instead of calling the seat taken.
    if (table->isTaken(to.seat)) {
        const QString nickname = table->at(to.seat).nickname;
        if (from == to)
            return Outcome::notice(QStringLiteral("%1 already sits at %2.").arg(nickname, to.text()));
        return Outcome::notice(QStringLiteral("%1 is taken by %2.").arg(to.text(), nickname));
    }
    const qsizetype movesBefore = m_state.moves.size();
    move(key, to, SeatMove::Why::ByHand);
    // No checks run, and passing no question drops any question held.
    finish(movesBefore, true, std::nullopt);
    return Outcome::done();
}

Outcome Seating::check()
{
    const qsizetype movesBefore = m_state.moves.size();
    // seatsTouched is false, so seatsChanged comes only if the checks moved someone.
    finish(movesBefore, false, runChecks());
    return Outcome::done();
}

Outcome Seating::answerButton(int seat)
{
    if (!m_question)
        return Outcome::notice(QStringLiteral("No table is being balanced."));
    if (!m_question->occupiedSeats.contains(seat))
        return Outcome::notice(QStringLiteral("Table %1 has no player in seat %2.").arg(m_question->table).arg(seat));
    const qsizetype movesBefore = m_state.moves.size();
    moveForBalance(SeatingRules::nextBigBlind(m_question->occupiedSeats, seat), false);
    finish(movesBefore, true, runChecks());
    return Outcome::done();
}

Outcome Seating::cancelButton()
{
    if (!m_question)
        return Outcome::notice(QStringLiteral("No table is being balanced."));
    const qsizetype movesBefore = m_state.moves.size();
    const QList<int> &seats = m_question->occupiedSeats;
    // The player is taken by a random index into the occupied seats of the giving table.
    moveForBalance(seats.at(SeatingRules::pick(m_random, static_cast<int>(seats.size()))), true);
    // Copied before finish, whose checks may append further moves, so the message names this
    // balancing move.
    const SeatMove moved = m_state.moves.constLast();
    finish(movesBefore, true, runChecks());
    return Outcome::doneSaying(QStringLiteral("No button given at Table %1: %2, chosen at random, moves to %3.")
                                   .arg(moved.from.table)
                                   .arg(moved.nickname, moved.to.text()));
}

void Seating::restore(const SeatingState &state)
{
    const bool settingsDiffer = state.settings != m_state.settings;
    m_state = state;
    if (settingsDiffer)
        emit settingsChanged();
    emit seatsChanged();
    emit movesReset();
    setQuestion(std::nullopt);
}

void Seating::clear()
{
    restore({m_state.settings, {}, {}});
}

std::optional<ButtonQuestion> Seating::runChecks()
{
    // FinalTable and BreakTable change the plan and loop for the next step; None ends with no
    // question, and Balance stops with the giving table's occupied seats and the receiving table.
    for (;;) {
        const SeatingStep step = SeatingRules::nextStep(m_state.plan, m_state.settings);
        switch (step.kind) {
        case SeatingStep::Kind::None:
            return std::nullopt;
        case SeatingStep::Kind::FinalTable:
            drawFinalTable();
            break;
        case SeatingStep::Kind::BreakTable:
            breakTable(step.table);
            break;
        case SeatingStep::Kind::Balance:
            return ButtonQuestion{step.table, m_state.plan.table(step.table)->occupiedSeats(), step.receivingTable};
        }
    }
}

void Seating::drawFinalTable()
{
    // entries and before grow together, so the same index names one player and the seat held
    // before the new draw.
    QList<SeatingEntry> entries;
    QList<SeatLocation> before;
    entries.reserve(m_state.plan.playerCount());
    for (const SeatingTable &table : m_state.plan.tables()) {
        for (const int seat : table.occupiedSeats()) {
            entries.append(table.at(seat));
            before.append({table.number(), seat});
        }
    }
    m_state.plan = SeatingRules::draw(entries, m_state.settings.finalSeats(), m_random);
    const double now = m_time.now();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const SeatingEntry &entry = entries.at(index);
        const SeatLocation after = m_state.plan.locate(entry.key);
        if (after != before.at(index))
            m_state.moves.append({now, entry.key, entry.nickname, before.at(index), after, SeatMove::Why::FinalTable});
    }
}

void Seating::breakTable(int number)
{
    // The table is looked up again on each pass, as each move changes the plan; it closes only
    // once all its players have moved.
    for (const int seat : m_state.plan.table(number)->occupiedSeats()) {
        const SeatLocation to = SeatingRules::seatAtShortest(m_state.plan, number, m_random);
        move(m_state.plan.table(number)->at(seat).key, to, SeatMove::Why::TableBroken, number);
    }
    m_state.plan.closeTable(number);
}

void Seating::move(qint32 key, SeatLocation to, SeatMove::Why why, int brokenTable, bool atRandom)
{
    // from is read before unseat frees the seat; the entry unseat returns supplies the nickname
    // listed.
    const SeatLocation from = m_state.plan.locate(key);
    const SeatingEntry entry = m_state.plan.unseat(key);
    m_state.plan.seat(entry, to);
    m_state.moves.append({m_time.now(), key, entry.nickname, from, to, why, brokenTable, atRandom});
}

void Seating::moveForBalance(int seat, bool atRandom)
{
    const ButtonQuestion question = *m_question;
    // The player lands on a random empty seat of the receiving table; brokenTable stays 0 as no
    // table broke.
    const QList<int> emptySeats = m_state.plan.table(question.receivingTable)->emptySeats();
    const SeatLocation to{question.receivingTable,
                          emptySeats.at(SeatingRules::pick(m_random, static_cast<int>(emptySeats.size())))};
    move(m_state.plan.table(question.table)->at(seat).key, to, SeatMove::Why::Balance, 0, atRandom);
}

void Seating::setQuestion(const std::optional<ButtonQuestion> &question)
{
    // Emits only on a real change, so a check that asks the same question again stays quiet.
    if (question == m_question)
        return;
    m_question = question;
    emit questionChanged();
}

void Seating::finish(qsizetype movesBefore, bool seatsTouched, const std::optional<ButtonQuestion> &question)
{
    const qsizetype movesAfter = m_state.moves.size();
    // Example: 4 moves before and 7 after emit seatsChanged, then movesAdded(4, 6) with the last
    // index included.
    if (seatsTouched || movesAfter > movesBefore)
        emit seatsChanged();
    if (movesAfter > movesBefore)
        emit movesAdded(static_cast<int>(movesBefore), static_cast<int>(movesAfter - 1));
    setQuestion(question);
}

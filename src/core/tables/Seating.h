#pragma once

#include "core/Outcome.h"
#include "core/tables/ButtonQuestion.h"
#include "core/tables/SeatingRules.h"
#include "core/tables/SeatingState.h"

#include <QObject>

#include <optional>

class QRandomGenerator;
class TimeSource;

// The room's seating during a tournament: the draw, late entries, eliminations with the checks that
// follow them (the final table, breaking a table, balancing), moves by hand, and the list of moves.
// Every move is applied at once and listed with the wall-clock time.
//
// Balancing must know where the dealer button is at the table that gives a player: a check that comes
// to such a move stops there and holds a question (question()); the caller answers it with a seat
// (answerButton) or cancels it (cancelButton), and the check goes on. Any other change drops the
// question, and the check after it asks again.
class Seating : public QObject
{
    Q_OBJECT

public:
    // The random source is QRandomGenerator::system() in the program, a seeded generator in tests.
    Seating(const TimeSource &time, QRandomGenerator &random, QObject *parent = nullptr);

    const SeatingState &state() const { return m_state; }
    const SeatingSettings &settings() const { return m_state.settings; }
    const SeatingPlan &plan() const { return m_state.plan; }
    const QList<SeatMove> &moves() const { return m_state.moves; }
    const std::optional<ButtonQuestion> &question() const { return m_question; }
    // "3 tables, 26 players: 9 · 9 · 8".
    QString summary() const { return m_state.plan.summary(); }

    // Seat counts apply to the tables opened from then on (a new draw, a new table, the final table);
    // the balance difference to the next check.
    Outcome setSettings(const SeatingSettings &settings);
    // Every entry a random seat, the earlier seats and moves gone; asks before drawing again.
    Outcome draw(const QList<SeatingEntry> &entries, const Answers &answers = {});
    // An entry bought in after the draw takes a random empty seat at a table with the fewest players, or
    // opens a new table when every seat is taken; the check follows. Before the draw it waits for it.
    Outcome seatLateEntry(const SeatingEntry &entry);
    // An entry back in play (a re-buy after going out) takes its former seat while that is empty at a table in
    // play, or comes in as a late entry; the check follows.
    Outcome seatAgain(const SeatingEntry &entry, SeatLocation former);
    // The seat is freed and the check follows.
    Outcome eliminate(qint32 key);
    // To an empty seat at a table in play; no check follows until the next one.
    Outcome moveByHand(qint32 key, SeatLocation to);
    // Final table, breaking, balancing, until the seating is in order or a question is asked.
    Outcome check();
    // The seat of the dealer button at the question's table: the player who will be big blind next moves.
    Outcome answerButton(int seat);
    // No button given: a random player of that table moves, and the outcome says so.
    Outcome cancelButton();
    // A seating read back from the journal.
    void restore(const SeatingState &state);
    void clear();

signals:
    void settingsChanged();
    // Seats taken or freed, tables opened or closed.
    void seatsChanged();
    // Moves from `first` to `last` were appended.
    void movesAdded(int first, int last);
    // The list of moves was replaced.
    void movesReset();
    void questionChanged();

private:
    void drawFinalTable();
    void breakTable(int number);
    void move(qint32 key, SeatLocation to, SeatMove::Why why, int brokenTable = 0, bool atRandom = false);
    void moveForBalance(int seat, bool atRandom);
    // The checks until the seating is in order, or the question that balancing needs answered.
    std::optional<ButtonQuestion> runChecks();
    void setQuestion(const std::optional<ButtonQuestion> &question);
    // Emits what a request changed, the question last.
    void finish(qsizetype movesBefore, bool seatsTouched, const std::optional<ButtonQuestion> &question);

    const TimeSource &m_time;
    QRandomGenerator &m_random;
    SeatingState m_state;
    std::optional<ButtonQuestion> m_question;
};

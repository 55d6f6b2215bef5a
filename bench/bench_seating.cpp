#include "core/tables/Seating.h"
#include "support/ManualTimeSource.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// Fifty tables of ten seats with the players given, seated from seat 1.
SeatingState room(const QList<int> &players)
{
    SeatingState state;
    for (int number = 1; number <= players.size(); ++number) {
        state.plan.openTable(number, 10);
        for (int seat = 1; seat <= players.at(number - 1); ++seat)
            state.plan.seat({number * 100 + seat, QStringLiteral("Player %1.%2").arg(number).arg(seat)},
                            {number, seat});
    }
    return state;
}

} // namespace

// The check after an elimination with about 500 players at 50 tables of ten: the seat freed, then the
// final table, breaking and balancing checked, the button question answered when it comes. Each
// repetition times one elimination, from a random seat, so that the median is of single checks.
//   0: 500 players, nothing moves;
//   1: 499 players, table 50 down to 8 beside tables of 10: one player moves to balance;
//   2: 491 players, tables 1 to 9 of 9: the elimination breaks table 9 and its nine players move.
static void BM_SeatingCheckAfterElimination(benchmark::State &state)
{
    static QRandomGenerator victims(20261217);
    QList<int> players(50, 10);
    int fromTable = 1 + victims.bounded(50);
    if (state.range(0) == 1) {
        players.last() = 9;
        fromTable = 50;
    } else if (state.range(0) == 2) {
        for (int table = 0; table < 9; ++table)
            players[table] = 9;
        fromTable = 10 + victims.bounded(41);
    }
    ManualTimeSource time;
    QRandomGenerator random(victims.generate());
    Seating seating(time, random);
    seating.restore(room(players));
    const qint32 victim = fromTable * 100 + 1 + victims.bounded(players.at(fromTable - 1));
    for (auto _ : state) {
        seating.eliminate(victim);
        while (const std::optional<ButtonQuestion> &question = seating.question())
            seating.answerButton(question->occupiedSeats.first());
    }
    state.counters["moves"] = static_cast<double>(seating.moves().size());
}
BENCHMARK(BM_SeatingCheckAfterElimination)
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Repetitions(1000)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

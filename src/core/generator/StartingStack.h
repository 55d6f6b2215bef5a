#pragma once

#include <QList>
#include <QMap>

#include <optional>

// The chips one entrant is handed: at least ten of the smallest chip (all of the stack when it is
// smaller than ten of them), the rest taken greedily from the largest chip down.
namespace StartingStack {

// How many of each value (only values handed out appear); nothing when the stack is not above 0 or the
// greedy way leaves a rest that no chip makes. `values` ascending.
std::optional<QMap<qint32, qint64>> make(qint64 stack, const QList<qint32> &values);

} // namespace StartingStack

/*
 * Splits one entrant's stack into chip counts: first up to ten of the smallest value, then the
 * rest greedily from the largest value down.
 */
#include "core/generator/StartingStack.h"

#include <algorithm>

namespace StartingStack {

std::optional<QMap<qint32, qint64>> make(qint64 stack, const QList<qint32> &values)
{
    if (stack <= 0 || values.isEmpty())
        return std::nullopt;
    const qint32 smallest = values.first();
    // A stack of 10000 with 25 as the smallest chip reserves ten 25s (250) and leaves 9750 for the
    // greedy pass; a stack of 100 takes four 25s and nothing is left.
    const qint64 reserved = std::min<qint64>(10, stack / smallest);
    qint64 rest = stack - reserved * smallest;
    QMap<qint32, qint64> chips;
    if (reserved > 0)
        chips[smallest] = reserved;
    for (qsizetype index = values.size() - 1; index >= 0 && rest > 0; --index) {
        const qint64 taken = rest / values[index];
        // The += adds to the reserved ten when the greedy pass also takes the smallest value.
        if (taken > 0)
            chips[values[index]] += taken;
        rest -= taken * values[index];
    }
    // A rest no value divides, such as 7 with chips of 5 and 25, gives nothing rather than a short
    // stack.
    if (rest != 0)
        return std::nullopt;
    return chips;
}

} // namespace StartingStack

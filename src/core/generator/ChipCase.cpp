/*
 * Builds a chip case from its colours, keeping each positive value once with its summed count, and
 * works out which amounts piles of those chips can reach. The constructor divides the values by
 * their greatest common divisor and runs a shortest-path search over remainders modulo the
 * smallest divided value; canMake then answers with one lookup.
 */
#include "core/generator/ChipCase.h"

#include "core/text/TrimmedText.h"
#include "core/text/WholeNumber.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <queue>
#include <vector>

namespace {

// Beyond this the remainder search would take noticeable memory; such sets are only checked by their
// smallest chip.
constexpr qint64 largestSearch = 100000;

} // namespace

ChipCase::ChipCase(const QList<CaseChip> &colours)
{
    // When no colour has a count, the counts are unknown and every positive value is kept with a
    // count of 0.
    m_countsKnown = std::any_of(colours.begin(), colours.end(), [](const CaseChip &chip) { return chip.count > 0; });
    for (const CaseChip &chip : colours) {
        if (chip.value <= 0 || (m_countsKnown && chip.count <= 0))
            continue;
        if (!m_values.contains(chip.value))
            m_values << chip.value;
        m_counts[chip.value] += std::max(chip.count, 0);
    }
    std::sort(m_values.begin(), m_values.end());
    if (m_values.isEmpty())
        return;

    // The gcd of 0 and a value is that value, so the first value seeds the divisor.
    m_divisor = 0;
    for (qint32 value : m_values)
        m_divisor = std::gcd(m_divisor, static_cast<qint64>(value));
    const qint64 modulus = m_values.first() / m_divisor;
    if (modulus > largestSearch)
        return;
    // Dijkstra over the remainders: adding a chip moves from one remainder class to another.
    m_leastByRemainder = QList<qint64>(modulus, std::numeric_limits<qint64>::max());
    m_leastByRemainder[0] = 0;
    using Entry = std::pair<qint64, qint64>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    queue.emplace(0, 0);
    while (!queue.empty()) {
        const auto [least, remainder] = queue.top();
        queue.pop();
        // A stale entry: a smaller amount for this remainder was already found.
        if (least != m_leastByRemainder[remainder])
            continue;
        for (qint32 value : m_values) {
            const qint64 step = value / m_divisor;
            const qint64 reached = (remainder + step) % modulus;
            if (least + step < m_leastByRemainder[reached]) {
                m_leastByRemainder[reached] = least + step;
                queue.emplace(least + step, reached);
            }
        }
    }
}

ChipCase ChipCase::fromChipSet(const ChipSet &chips, const Counts &counts)
{
    QList<CaseChip> colours;
    for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
        const std::optional<qint32> value = parseWholeNumber(trimmedText(chips.value(slot)));
        colours << CaseChip{value.value_or(0), counts[slot]};
    }
    return ChipCase(colours);
}

std::optional<qint64> ChipCase::count(qint32 value) const
{
    if (!m_countsKnown)
        return std::nullopt;
    return m_counts.value(value);
}

bool ChipCase::canMake(qint64 amount) const
{
    if (amount == 0)
        return true;
    if (amount < 0 || m_values.isEmpty() || amount % m_divisor != 0)
        return false;
    if (m_leastByRemainder.isEmpty())
        return amount % smallest() == 0;
    const qint64 reduced = amount / m_divisor;
    // An amount can be made when the least makeable amount of its remainder class does not exceed
    // it, since adding the smallest chip stays in the class. With chips 2 and 5 the least amounts
    // are 0 and 5: 3 cannot be made, 7 can.
    return m_leastByRemainder[reduced % m_leastByRemainder.size()] <= reduced;
}

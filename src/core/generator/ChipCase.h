#pragma once

#include "core/chips/ChipSet.h"

#include <QList>
#include <QMap>

#include <array>
#include <optional>

// One colour of a chip case: its value and how many chips of it the case holds (0: none).
struct CaseChip
{
    qint32 value = 0;
    qint32 count = 0;
};

// The chips a tournament is played with. A colour whose count is 0 is not in the case, unless every
// count is 0: then the counts are unknown (a set saved before counts were kept) and every colour is in
// the case in unknown numbers. Colours worth 0 or less are never chips; two colours of one value are
// one kind of chip.
class ChipCase
{
public:
    using Counts = std::array<qint32, ChipSet::slotCount>;

    ChipCase() = default;
    explicit ChipCase(const QList<CaseChip> &colours);
    // The six chips beside the clock, with the counts of the set they came from (all 0 when none).
    static ChipCase fromChipSet(const ChipSet &chips, const Counts &counts = {});

    bool isEmpty() const { return m_values.isEmpty(); }
    bool countsKnown() const { return m_countsKnown; }
    // The values in the case, ascending, each once.
    const QList<qint32> &values() const { return m_values; }
    qint32 smallest() const { return m_values.first(); }
    qint32 largest() const { return m_values.last(); }
    // How many chips of that value the case holds; nothing when the counts are unknown.
    std::optional<qint64> count(qint32 value) const;

    // Whether some pile of the case's chips (as many of each as wanted) adds up to `amount`.
    bool canMake(qint64 amount) const;

private:
    QList<qint32> m_values;
    QMap<qint32, qint64> m_counts;
    bool m_countsKnown = false;
    // For the values divided by their greatest common divisor: the least amount that can be made in
    // each remainder class of the smallest value. Empty when that value is too large to search.
    qint64 m_divisor = 1;
    QList<qint64> m_leastByRemainder;
};

#pragma once

#include <QtGlobal>

#include <optional>

// The round amounts blinds are made of: 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 and 8 times a power of ten,
// whole numbers only (so 12 is the first of the 1.2 row), up to the largest blind a level holds.
namespace NiceValues {

inline constexpr qint64 largest = 2147483647;

// The nice value nearest `amount`; halfway between two, the larger. Below 1 it is 1; above the last
// nice value it is the last.
qint64 nearest(double amount);
// The smallest nice value that is at least `amount`, or nothing above the last.
std::optional<qint64> atLeast(double amount);
// The first nice value above `value`, or nothing after the last.
std::optional<qint64> next(qint64 value);
// The last nice value below `value`, or nothing below the first.
std::optional<qint64> previous(qint64 value);

// The multiple of `unit` nearest `amount`, halfway the larger, and at least `unit` itself.
qint64 nearestMultiple(qint64 amount, qint64 unit);

} // namespace NiceValues

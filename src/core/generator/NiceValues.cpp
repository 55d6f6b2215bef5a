/*
 * Builds the ascending list of nice values once and answers every lookup on it by binary search:
 * the nearest value, the first at least an amount, the next above and the last below a value. A
 * separate helper rounds an amount to a multiple of a unit.
 */
#include "core/generator/NiceValues.h"

#include <QList>

#include <algorithm>

namespace {

// Every nice value in ascending order, made once.
const QList<qint64> &niceValues()
{
    static const QList<qint64> values = [] {
        QList<qint64> all;
        const qint64 tenths[] = {10, 12, 15, 20, 25, 30, 40, 50, 60, 80};
        // Powers run while they do not pass largest; top-row values beyond it are dropped by the
        // check below.
        for (qint64 power = 1; power <= NiceValues::largest; power *= 10) {
            for (qint64 tenth : tenths) {
                // Skips row entries that are not whole at this power: at power 1 only 10, 20, 30,
                // 40, 50, 60 and 80 give 1 to 8, so 1.2, 1.5 and 2.5 first appear as 12, 15 and 25
                // at power 10.
                if (tenth * power % 10 != 0)
                    continue;
                const qint64 value = tenth * power / 10;
                if (value <= NiceValues::largest)
                    all << value;
            }
        }
        return all;
    }();
    return values;
}

} // namespace

namespace NiceValues {

qint64 nearest(double amount)
{
    const QList<qint64> &values = niceValues();
    // The comparator lets a double be searched among whole values; above is the first value not
    // below the amount.
    const auto above = std::lower_bound(values.begin(), values.end(), amount, [](qint64 value, double wanted) {
        return static_cast<double>(value) < wanted;
    });
    // Amounts at or below the first value, 1, give 1.
    if (above == values.begin())
        return values.first();
    if (above == values.end())
        return values.last();
    const qint64 below = *(above - 1);
    // The strict < sends an exact midpoint to the larger: 17.5 lies 2.5 from both 15 and 20, so 20
    // is returned.
    return amount - static_cast<double>(below) < static_cast<double>(*above) - amount ? below : *above;
}

std::optional<qint64> atLeast(double amount)
{
    const QList<qint64> &values = niceValues();
    const auto found = std::lower_bound(values.begin(), values.end(), amount, [](qint64 value, double wanted) {
        return static_cast<double>(value) < wanted;
    });
    if (found == values.end())
        return std::nullopt;
    return *found;
}

std::optional<qint64> next(qint64 value)
{
    const QList<qint64> &values = niceValues();
    // upper_bound skips a value equal to the one given: next(20) is 25, and next(21) is 25 too.
    const auto found = std::upper_bound(values.begin(), values.end(), value);
    if (found == values.end())
        return std::nullopt;
    return *found;
}

std::optional<qint64> previous(qint64 value)
{
    const QList<qint64> &values = niceValues();
    // lower_bound stops at a value equal to the one given, so the one before it is strictly below:
    // previous(20) is 15, previous(1) is nothing.
    const auto found = std::lower_bound(values.begin(), values.end(), value);
    if (found == values.begin())
        return std::nullopt;
    return *(found - 1);
}

qint64 nearestMultiple(qint64 amount, qint64 unit)
{
    // Adding half a unit before the integer division rounds halves up: amount 150 with unit 100
    // gives (300 + 100) / 200 = 2, so 200; amount 40 gives 0 multiples, lifted to 1, so 100.
    const qint64 multiples = (2 * amount + unit) / (2 * unit);
    return std::max<qint64>(multiples, 1) * unit;
}

} // namespace NiceValues

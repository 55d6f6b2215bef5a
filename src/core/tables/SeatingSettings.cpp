/*
 * Checks each setting against its range in field order and returns the first problem as a message;
 * an unset final table size is not checked.
 */
#include "core/tables/SeatingSettings.h"

namespace {

QString outOfRange(const QString &caption, SettingRange range)
{
    // For example "Seats per Table must be from 2 to 12." with seatRange.
    return QStringLiteral("%1 must be from %2 to %3.").arg(caption).arg(range.minimum).arg(range.maximum);
}

} // namespace

QString SeatingSettings::problem() const
{
    if (!seatRange.contains(seatsPerTable))
        return outOfRange(QStringLiteral("Seats per Table"), seatRange);
    if (finalTableSeats && !seatRange.contains(*finalTableSeats))
        return outOfRange(QStringLiteral("Final Table"), seatRange);
    if (!balanceRange.contains(balanceAt))
        return outOfRange(QStringLiteral("Balance at a Difference of"), balanceRange);
    return {};
}

/*
 * Parses an add-on or re-buy amount strictly: one optional sign, then only ASCII digits, within
 * the qint32 range.
 */
#include "players/RoundAmount.h"

#include <limits>

std::optional<qint32> ReadRoundAmount(const QString &text)
{
    const qsizetype firstDigit = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // A lone sign or empty text has no digits and is rejected; "+12" gives 12, while "3000000000"
    // is out of range and gives nothing.
    if (text.size() == firstDigit)
        return std::nullopt;
    for (qsizetype index = firstDigit; index < text.size(); ++index) {
        const char16_t character = text.at(index).unicode();
        if (character < u'0' || character > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong amount = text.toLongLong(&ok);
    if (!ok || amount < std::numeric_limits<qint32>::min() || amount > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(amount);
}

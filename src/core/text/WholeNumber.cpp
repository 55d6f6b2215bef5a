#include "core/text/WholeNumber.h"

#include <limits>

std::optional<qint32> parseWholeNumber(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;

    // The magnitude is gathered in 64 bits and checked after every digit, so any number of
    // leading zeros is fine and no length of input can overflow it.
    const qint64 limit =
        negative ? -static_cast<qint64>(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    qint64 magnitude = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

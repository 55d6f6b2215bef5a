#include "chips/ChipRules.h"

#include "app/Prompter.h"
#include "app/TrimmedText.h"

#include <limits>

namespace Chips {

int NextChipColor(int colorIndex)
{
    return colorIndex == colorCount - 1 ? 0 : colorIndex + 1;
}

std::optional<int> ParseChipValue(const QString &input)
{
    const QString trimmed = TrimmedText(input);
    QStringView digits = trimmed;
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return std::nullopt;

    // The magnitude is gathered in 64 bits and checked after every digit, so any number of
    // leading zeros is fine and no length of input can overflow it.
    const qint64 limit =
        negative ? -static_cast<qint64>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 magnitude = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QString AskChipValue(Prompter &prompter, const QString &currentCaption)
{
    const QString input =
        prompter.inputBox(QStringLiteral("Assign chip value"), QStringLiteral("New Chip Value: "), QString());
    const std::optional<int> value = ParseChipValue(input);
    if (!value) {
        prompter.showError(QStringLiteral("Just Numbers Please"));
        return currentCaption;
    }
    return QString::number(*value);
}

} // namespace Chips

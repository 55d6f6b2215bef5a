/*
 * Helpers for the chip slots: stepping a picture's colour index, reading a typed chip value, and
 * asking the director for a slot's new caption through the prompter.
 */
#include "gui/chips/ChipRules.h"

#include "core/Prompter.h"
#include "core/text/TrimmedText.h"
#include "core/text/WholeNumber.h"

namespace Chips {

int NextChipColor(int colorIndex)
{
    return colorIndex == colorCount - 1 ? 0 : colorIndex + 1;
}

std::optional<int> ParseChipValue(const QString &input)
{
    return ParseWholeNumber(TrimmedText(input));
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
    // The number is formatted afresh, so a typed "+050" is shown as "50".
    return QString::number(*value);
}

} // namespace Chips

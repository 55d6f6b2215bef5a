#pragma once

#include <QString>

#include <optional>

class Prompter;

namespace Chips {

// The six chip slots beside the clock and the ten colours of the chip pictures.
inline constexpr int slotCount = 6;
inline constexpr int colorCount = 10;

// The colour index a chip takes when clicked: 0, 1, ..., 9 and back to 0. Only 9 wraps: a stored
// index outside 0 to 9 simply counts on.
int NextChipColor(int colorIndex);

// The value of a chip typed by the director: blanks and control characters around it are ignored,
// a leading sign is allowed, the rest must be decimal digits giving a 32-bit signed integer.
std::optional<int> ParseChipValue(const QString &input);

// Asks for a slot's new value and returns the caption its value label is to show: the value as
// plain decimal text, or the current caption after telling the director the input was refused.
QString AskChipValue(Prompter &prompter, const QString &currentCaption);

} // namespace Chips

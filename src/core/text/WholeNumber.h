#pragma once

#include <QStringView>

#include <optional>

// A whole number as the director types it: an optional sign, then decimal digits only, within the
// 32-bit signed range. Anything else, blanks included, is no number.
std::optional<qint32> parseWholeNumber(QStringView text);

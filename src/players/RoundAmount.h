#pragma once

#include <QString>

#include <optional>

// The amount typed for an add-on or re-buy: an optional sign and decimal digits, within 32 bits.
std::optional<qint32> ReadRoundAmount(const QString &text);

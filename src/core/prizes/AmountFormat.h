#pragma once

#include "core/prizes/Money.h"

#include <QString>
#include <QStringView>

#include <optional>

// Money as the program shows it ("#.##"): rounded to two decimals, no trailing zeros, no digit
// before the separator below 1, no thousands separator, a leading minus when negative, and the
// empty text for an amount that rounds to zero. Without a separator the locale's is used.
QString formatAmount(double amount);
QString formatAmount(double amount, const QString &decimalSeparator);
// The same for an amount in cents, exactly.
QString formatAmount(Money amount);
QString formatAmount(Money amount, const QString &decimalSeparator);

// An amount in that format, with "." or the given separator before at most two decimals; the empty
// text is no amount.
std::optional<Money> parseAmount(QStringView text, QStringView decimalSeparator);

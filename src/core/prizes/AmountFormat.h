#pragma once

#include <QString>

// Money as the program shows it ("#.##"): rounded to two decimals, no trailing zeros, no digit
// before the separator below 1, no thousands separator, a leading minus when negative, and the
// empty text for an amount that rounds to zero. Without a separator the locale's is used.
QString formatAmount(double amount);
QString formatAmount(double amount, const QString &decimalSeparator);

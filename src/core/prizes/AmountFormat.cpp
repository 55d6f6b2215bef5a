#include "core/prizes/AmountFormat.h"

#include <QLocale>

#include <cmath>

QString formatAmount(double amount)
{
    return formatAmount(amount, QLocale().decimalPoint());
}

QString formatAmount(double amount, const QString &decimalSeparator)
{
    QString digits = QString::number(std::fabs(amount), 'f', 2);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    if (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return QString();
    digits.replace(QLatin1Char('.'), decimalSeparator);
    return amount < 0 ? QLatin1Char('-') + digits : digits;
}

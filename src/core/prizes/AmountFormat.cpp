/*
 * Turns amounts into the program's short money text and reads such text back into cents. The
 * double overloads round through two-decimal text and trim it. The Money overloads build the text
 * from whole units and cents, so nothing is rounded. The one-argument forms take the separator
 * from the default QLocale, and parseAmount reads what the formatters write, signed, with "." or
 * the given separator.
 */
#include "core/prizes/AmountFormat.h"

#include <QLocale>

#include <algorithm>

#include <cmath>

QString formatAmount(double amount)
{
    return formatAmount(amount, QLocale().decimalPoint());
}

QString formatAmount(double amount, const QString &decimalSeparator)
{
    // QString::number writes "." and no sign here; the sign is added at the end, so -0.004 rounds
    // to "0.00", ends empty and gets no minus.
    QString digits = QString::number(std::fabs(amount), 'f', 2);
    // The '.' stops the trimming of zeros: "100.00" becomes "100." and then "100", while "12.30"
    // becomes "12.3".
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    // Below 1 the lone leading zero goes, so 0.5 gives ".5"; zero itself ends as the empty text
    // here.
    if (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return QString();
    digits.replace(QLatin1Char('.'), decimalSeparator);
    return amount < 0 ? QLatin1Char('-') + digits : digits;
}

QString formatAmount(Money amount)
{
    return formatAmount(amount, QLocale().decimalPoint());
}

QString formatAmount(Money amount, const QString &decimalSeparator)
{
    const qint64 cents = amount.cents();
    if (cents == 0)
        return QString();
    // The magnitude as unsigned, so that the smallest amount has one too.
    const quint64 magnitude = cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    const quint64 units = magnitude / 100;
    const quint64 rest = magnitude % 100;
    QString text = units == 0 ? QString() : QString::number(units);
    if (rest != 0) {
        // Padded to two digits: 5 cents give "05" and so ".05", while 1250 cents give "12" and
        // "50", trimmed to "12.5".
        QString decimals = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        if (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += decimalSeparator + decimals;
    }
    return cents < 0 ? QLatin1Char('-') + text : text;
}

std::optional<Money> parseAmount(QStringView text, QStringView decimalSeparator)
{
    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.sliced(1);
    QStringView whole = text;
    QStringView decimals;
    // "." is tried before the given separator and the first one found splits the text; with "," as
    // separator, "1.5" and "1,5" both give 150 cents.
    for (QStringView separator : {QStringView(u"."), decimalSeparator}) {
        const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
        if (at >= 0) {
            whole = text.first(at);
            decimals = text.sliced(at + separator.size());
            if (decimals.isEmpty())
                return std::nullopt;
            break;
        }
    }
    // At most 15 whole digits keep units * 100 well within qint64; "", "-" and "." alone are
    // refused here.
    if ((whole.isEmpty() && decimals.isEmpty()) || decimals.size() > 2 || whole.size() > 15)
        return std::nullopt;
    const auto digitsOnly = [](QStringView digits) {
        return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (!digitsOnly(whole) || !digitsOnly(decimals))
        return std::nullopt;
    const qint64 units = whole.isEmpty() ? 0 : whole.toLongLong();
    // One decimal counts as tenths: "1.5" is 150 cents, "1.05" is 105.
    const qint64 cents = decimals.isEmpty() ? 0 : decimals.toLongLong() * (decimals.size() == 1 ? 10 : 1);
    const qint64 total = units * 100 + cents;
    return Money::fromCents(negative ? -total : total);
}

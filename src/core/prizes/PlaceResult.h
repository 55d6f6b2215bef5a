#pragma once

#include <QString>

#include <optional>

class Prompter;

// Asks for the place of an entrant who has none yet, until a whole number other than -1 is given;
// cancelling answers 0.
qint32 askPlace(Prompter &prompter, const QString &nickname);

// What an entrant won for a place: the place's share of the total in the amount format, "0.00"
// for a place without a share or when there is no prize money, and `won` unchanged for a place
// whose percentage is 0 or less.
QString wonForPlace(qint32 place, qint32 prizeTotal, qint32 percentage, const QString &won);

// The won text as it is stored: the locale's decimal separator read as ".", blanks trimmed.
QString storedAmountText(const QString &won, const QString &decimalSeparator);
// That text as a number, empty being 0; nothing when it is not a number.
std::optional<double> storedAmount(const QString &amountText);

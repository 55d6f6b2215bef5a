#pragma once

#include <QString>

class Prompter;

// Asks for the place of an entrant who has none yet, until a whole number other than -1 is given;
// cancelling answers 0.
qint32 AskPlace(Prompter &prompter, const QString &nickname);

// What an entrant won for a place: the place's share of the total in the amount format, "0.00"
// for a place without a share or when there is no prize money, and `won` unchanged for a place
// whose percentage is 0 or less.
QString WonForPlace(qint32 place, qint32 priceTotal, qint32 percentage, const QString &won);

// The won text as the number stored: the locale's decimal separator read as "."; empty is 0.
// Raises DatabaseError when the text is not a number.
double StoredAmount(const QString &won, const QString &decimalSeparator);

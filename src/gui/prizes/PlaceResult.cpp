/*
 * Helpers for the end of a tournament: asking an entrant's place, working out the money won for a
 * place, and turning the won text back into the number that is stored.
 */
#include "gui/prizes/PlaceResult.h"

#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "core/text/WholeNumber.h"
#include "gui/prizes/AmountFormat.h"
#include "storage/DatabaseError.h"

#include <QLocale>

qint32 AskPlace(Prompter &prompter, const QString &nickname)
{
    const QString caption = QStringLiteral("Result for: ") + nickname + QStringLiteral("(0 = no Place)");
    const QString prompt = nickname + QStringLiteral(" finished: ");
    for (;;) {
        // Text that is not a whole number gets an error message and the question again.
        const std::optional<qint32> place = ParseWholeNumber(prompter.inputBox(caption, prompt, QStringLiteral("0")));
        if (!place) {
            prompter.showError(QStringLiteral("Just Numbers please."));
            continue;
        }
        // -1 is the only answer that asks again without a message. Every other whole number is
        // returned, negatives included.
        if (*place != -1)
            return *place;
    }
}

QString WonForPlace(qint32 place, qint32 priceTotal, qint32 percentage, const QString &won)
{
    const QString nothing = QStringLiteral("0.00");
    // Places below 1 or beyond SetupTab::places have no share.
    if (place < 1 || place > SetupTab::places || priceTotal <= 0)
        return nothing;
    if (percentage <= 0)
        return won;
    // For example, 25% of 400 gives 0.25 * 400 = 100.0, then FormatAmount formats it.
    const QString amount = FormatAmount(percentage / 100.0 * static_cast<double>(priceTotal));
    return amount.trimmed().isEmpty() ? nothing : amount;
}

double StoredAmount(const QString &won, const QString &decimalSeparator)
{
    QString amount = won;
    const qsizetype separator = amount.indexOf(decimalSeparator);
    // Only the first occurrence is replaced: "12,50" with "," becomes "12.50". The C locale then
    // reads "." as the decimal point whatever the system locale is, which gives 12.5.
    if (separator >= 0 && !decimalSeparator.isEmpty())
        amount.replace(separator, decimalSeparator.size(), QLatin1Char('.'));
    amount = amount.trimmed();
    if (amount.isEmpty())
        return 0.0;
    bool valid = false;
    const double value = QLocale::c().toDouble(amount, &valid);
    if (!valid)
        throw DatabaseError(DatabaseError::conversionClass,
                            QStringLiteral("'%1' is not a valid floating point value").arg(amount));
    return value;
}

#include "core/prizes/PlaceResult.h"

#include "core/Prompter.h"
#include "core/prizes/AmountFormat.h"
#include "core/structure/TournamentSettings.h"
#include "core/text/WholeNumber.h"

#include <QLocale>

qint32 askPlace(Prompter &prompter, const QString &nickname)
{
    const QString caption = QStringLiteral("Result for: ") + nickname + QStringLiteral("(0 = no Place)");
    const QString prompt = nickname + QStringLiteral(" finished: ");
    for (;;) {
        const std::optional<qint32> place = parseWholeNumber(prompter.inputBox(caption, prompt, QStringLiteral("0")));
        if (!place) {
            prompter.showError(QStringLiteral("Just Numbers please."));
            continue;
        }
        if (*place != -1)
            return *place;
    }
}

QString wonForPlace(qint32 place, qint32 prizeTotal, qint32 percentage, const QString &won)
{
    const QString nothing = QStringLiteral("0.00");
    if (place < 1 || place > TournamentSettings::places || prizeTotal <= 0)
        return nothing;
    if (percentage <= 0)
        return won;
    const QString amount = formatAmount(percentage / 100.0 * static_cast<double>(prizeTotal));
    return amount.trimmed().isEmpty() ? nothing : amount;
}

QString storedAmountText(const QString &won, const QString &decimalSeparator)
{
    QString amount = won;
    const qsizetype separator = amount.indexOf(decimalSeparator);
    if (separator >= 0 && !decimalSeparator.isEmpty())
        amount.replace(separator, decimalSeparator.size(), QLatin1Char('.'));
    return amount.trimmed();
}

std::optional<double> storedAmount(const QString &amountText)
{
    if (amountText.isEmpty())
        return 0.0;
    bool valid = false;
    const double value = QLocale::c().toDouble(amountText, &valid);
    if (!valid)
        return std::nullopt;
    return value;
}

/*
 * Collects, as sentences, what is wrong with the places and winnings of a finished tournament.
 * resultProblems makes one pass over the entrants to check each place's range, to group nicknames
 * by place and to add up positive winnings. It then reports shared places and checks the sum
 * against the prize total.
 */
#include "core/prizes/ResultCheck.h"

#include "core/prizes/AmountFormat.h"
#include "core/prizes/PlaceResult.h"
#include "core/text/NamesJoined.h"

#include <QMap>

namespace {

QString shown(Money amount)
{
    const QString text = formatAmount(amount);
    // Zero amounts format as the empty text, which would leave a gap in the sentence, so they read
    // "0".
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

QStringList resultProblems(const QList<Entrant> &entrants, qint32 prizeTotal)
{
    QStringList problems;
    const qint32 count = static_cast<qint32>(entrants.size());
    QMap<qint32, QStringList> holders;
    Money paid;
    // Counts paid entrants for the rounding allowance: with a prize total of 100 and three paid
    // entrants, winnings up to 100.03 pass and 100.04 is reported.
    qint64 paidPlaces = 0;
    for (const Entrant &entrant : entrants) {
        if (entrant.place > count)
            problems << QStringLiteral("%1 is placed %2, but there are only %3 entrants.")
                            .arg(entrant.nickname, ordinal(entrant.place))
                            .arg(count);
        else if (entrant.place < 0)
            problems << QStringLiteral("%1 is placed %2, which is no place.").arg(entrant.nickname).arg(entrant.place);
        else if (entrant.place > 0)
            holders[entrant.place] << entrant.nickname;
        // Winnings not worked out, or zero, count neither towards the sum nor as a paid place.
        if (entrant.won && *entrant.won > Money()) {
            paid += *entrant.won;
            ++paidPlaces;
        }
    }
    // QMap runs in key order, so shared places are reported from the lowest place up; two holders
    // read "both", three or more "all".
    for (auto held = holders.cbegin(); held != holders.cend(); ++held) {
        if (held->size() > 1)
            problems << QStringLiteral("%1 are %2 placed %3.")
                            .arg(namesJoined(*held), held->size() == 2 ? QStringLiteral("both") : QStringLiteral("all"),
                                 ordinal(held.key()));
    }
    // A cent a paid place for rounding, should a split ever round.
    if (paid > Money::fromUnits(prizeTotal) + Money::fromCents(paidPlaces))
        problems << QStringLiteral("The winnings add up to %1, more than the prize money of %2.")
                        .arg(shown(paid), shown(Money::fromUnits(prizeTotal)));
    return problems;
}

/*
 * Works out and words what each place won, and checks or suggests a finishing place for an
 * entrant. wonForPlace turns a place's percentage into cents and wonText turns cents into text,
 * leaving the rest to formatAmount. ordinal, nextFreePlace and placeProblem read the entrants'
 * places, with 0 meaning no place yet.
 */
#include "core/prizes/PlaceResult.h"

#include "core/prizes/AmountFormat.h"
#include "core/structure/TournamentSettings.h"

#include <QLocale>

std::optional<Money> wonForPlace(qint32 place, qint32 prizeTotal, qint32 percentage, std::optional<Money> won)
{
    // A place out of range or an empty pot wins zero, not "unknown". Otherwise a percentage p of a
    // total T in whole units is p * T cents: 25 of 400 gives 10000 cents, that is 100.00.
    if (place < 1 || place > TournamentSettings::places || prizeTotal <= 0)
        return Money();
    if (percentage <= 0)
        return won;
    // A whole percentage of a whole total is a whole number of cents.
    return Money::fromCents(qint64(percentage) * prizeTotal);
}

QString wonText(const std::optional<Money> &won)
{
    return wonText(won, QLocale().decimalPoint());
}

QString wonText(const std::optional<Money> &won, const QString &decimalSeparator)
{
    if (!won)
        return QString();
    const QString amount = formatAmount(*won, decimalSeparator);
    // formatAmount gives the empty text for zero, so nothing won shows "0.00" and stays apart from
    // not worked out.
    return amount.isEmpty() ? QStringLiteral("0.00") : amount;
}

QString ordinal(qint32 place)
{
    // qAbs keeps negative places working, so -1 gives "-1st"; 11 to 13 and 111 to 113 always take
    // "th".
    const qint32 lastTwo = qAbs(place % 100);
    const qint32 last = lastTwo % 10;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return QString::number(place) + QLatin1String(suffix);
}

qint32 nextFreePlace(const QList<Entrant> &entrants)
{
    // Index 0 and places above the entrant count are never marked. Example: four entrants, places
    // 4 and 2 held, so the downward scan returns 3.
    QList<bool> held(entrants.size() + 1, false);
    for (const Entrant &entrant : entrants) {
        if (entrant.place > 0 && entrant.place < held.size())
            held[entrant.place] = true;
    }
    for (qint32 place = static_cast<qint32>(entrants.size()); place > 0; --place) {
        if (!held[place])
            return place;
    }
    return 0;
}

QString placeProblem(const QList<Entrant> &entrants, int index, qint32 place)
{
    const QString &nickname = entrants.at(index).nickname;
    if (place < 0 || place > entrants.size())
        return QStringLiteral("%1 can finish from 1st to %2, or 0 for no place.")
            .arg(nickname, ordinal(static_cast<qint32>(entrants.size())));
    // Place 0 is never a clash; any number of entrants may be without a place.
    for (int other = 0; place > 0 && other < entrants.size(); ++other) {
        if (other != index && entrants.at(other).place == place)
            return QStringLiteral("%1 is placed %2 already.").arg(entrants.at(other).nickname, ordinal(place));
    }
    return QString();
}

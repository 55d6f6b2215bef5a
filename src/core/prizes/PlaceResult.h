#pragma once

#include "core/entrants/Entrant.h"
#include "core/prizes/Money.h"

#include <QList>
#include <QString>

#include <optional>

// What an entrant won for a place: the place's percentage of the total, nothing (0) for a place
// without a share or when there is no prize money, and `won` unchanged for a place whose percentage is
// 0 or less.
std::optional<Money> wonForPlace(qint32 place, qint32 prizeTotal, qint32 percentage, std::optional<Money> won);
// What was won as the results dialog and the running tournament's file have always shown it: empty
// while not worked out, "0.00" for nothing, else the amount format.
QString wonText(const std::optional<Money> &won);
QString wonText(const std::optional<Money> &won, const QString &decimalSeparator);

// "1st", "2nd", "3rd", "4th", "11th", "21st".
QString ordinal(qint32 place);

// The place to suggest for an entrant still without one, as the next elimination would give it: the
// largest of 1 to the number of entrants that nobody holds; 0 when every place is held.
qint32 nextFreePlace(const QList<Entrant> &entrants);
// Why the entrant at `index` cannot finish in `place` (0 being no place), or an empty text.
QString placeProblem(const QList<Entrant> &entrants, int index, qint32 place);

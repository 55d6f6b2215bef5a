#pragma once

#include "core/entrants/Entrant.h"

#include <QList>
#include <QStringList>

// What is wrong with the results before they are written, each in a sentence the director can act on:
// a place held by more than one entrant, a place beyond the number of entrants or below 0, and winnings
// adding up to more than the prize total. Empty when they can be written.
QStringList resultProblems(const QList<Entrant> &entrants, qint32 prizeTotal);

#pragma once

#include "core/entrants/EntrantList.h"

#include <QList>

// One field of every entrant, in the list's order, to compare in one go.
inline QList<int> places(const EntrantList &list)
{
    QList<int> result;
    for (const Entrant &entrant : list.entrants())
        result << entrant.place;
    return result;
}

inline QList<int> spentAmounts(const EntrantList &list)
{
    QList<int> result;
    for (const Entrant &entrant : list.entrants())
        result << entrant.spent;
    return result;
}

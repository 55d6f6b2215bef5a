#pragma once

#include "league/PointsFormula.h"

#include <QSet>
#include <QString>

// What decides a league's standings: which recorded tournaments belong to it, the points formula, how
// many of a player's best tournaments count, and how many a player needs to be ranked.
struct LeagueRules
{
    QSet<qint32> tournaments;
    PointsFormula::Kind formula = PointsFormula::Kind::Linear;
    // The list of the "Table" formula, or the expression of the "Custom" one.
    QString formulaText;
    // 0: every tournament counts.
    int bestOf = 0;
    int minimumEvents = 1;

    friend bool operator==(const LeagueRules &, const LeagueRules &) = default;
};

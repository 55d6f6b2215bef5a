#pragma once

#include "league/LeagueRules.h"
#include "league/PointsFormula.h"

#include <QDate>
#include <QSet>
#include <QString>

// A league as the director defines it: the recorded tournaments it takes (those that started between
// two dates and whose name contains a text, less the ones left out), its formula, its best-of and its
// minimum. A tournament recorded later that fits the dates and the name joins the league by itself.
struct LeagueDefinition
{
    // 0: not stored yet.
    qint32 id = 0;
    QString name;
    QDate from;
    QDate to;
    // Empty: every name.
    QString nameContains;
    PointsFormula::Kind formula = PointsFormula::Kind::Linear;
    // The list of the "Table" formula, or the expression of the "Custom" one.
    QString formulaText;
    int bestOf = 0;
    int minimumEvents = 1;
    // Tournaments of the dates and the name that do not count.
    QSet<qint32> leftOut;

    // The rules over the tournaments read for the league.
    LeagueRules rules(const QSet<qint32> &tournaments) const
    {
        return {tournaments, formula, formulaText, bestOf, minimumEvents};
    }

    friend bool operator==(const LeagueDefinition &, const LeagueDefinition &) = default;
};

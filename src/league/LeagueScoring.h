#pragma once

#include "league/FormulaProblem.h"
#include "league/LeagueEntry.h"
#include "league/LeagueResult.h"
#include "league/LeagueRules.h"

#include <QList>

// The results of a league's tournaments with their points: one entry a player and tournament, in the
// order player, date, tournament. A player with several results in one tournament (entered again) has
// one entry there: the best place, and what was spent, won and knocked out added up.
namespace LeagueScoring {

struct Scored
{
    QList<LeagueEntry> entries;
    // Set, and no entries, when the formula cannot be read or gives a value that is not a finite
    // number for one of the entries.
    FormulaProblem problem;
};

Scored score(const QList<LeagueResult> &results, const LeagueRules &rules);

// Whether the rules' formula can be used on these results: what is checked before a league is saved.
FormulaProblem check(const QList<LeagueResult> &results, const LeagueRules &rules);

} // namespace LeagueScoring

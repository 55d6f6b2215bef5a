#pragma once

#include "league/LeagueDefinition.h"
#include "league/Standings.h"

#include <QString>

// The standings as a page of HTML: the league's name, its dates and formula above the table. The same
// page is printed and served to the live view; every text from the database is escaped.
namespace StandingsPage {

// The lines above the table: "From 2026-03-01 to 2026-03-31 · Points: Linear · best 10 count · ranked
// from 3 tournaments".
QString summary(const LeagueDefinition &league);

QString html(const LeagueDefinition &league, const Standings &standings, QChar decimalSeparator);

// What the live view shows before a league is chosen, or while none can be shown.
QString placeholder(const QString &text);

} // namespace StandingsPage

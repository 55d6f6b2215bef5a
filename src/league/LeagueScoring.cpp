/*
 * Turns recorded results into one scored entry per player and tournament. score reads the formula
 * first and, when that fails, returns no entries with the read's problem. Otherwise it walks the
 * results once, keeping those of the rules' tournaments with their points, then sorts them by
 * player, date, tournament and result index. Runs of one player in one tournament are merged
 * through takenTogether and scored again. The first points that are not a finite number stop the
 * work with a problem naming that result and its facts. check is score keeping only the problem.
 */
#include "league/LeagueScoring.h"

#include "league/PointsFacts.h"
#include "league/PointsFormula.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

bool hasPlace(const LeagueResult &result)
{
    // Place 1 or above is recorded; 0 and any negative mean no place.
    return result.place >= 1;
}

// A type rather than a function, so that the sort can inline it.
struct BeforeInLeague
{
    bool operator()(const LeagueEntry &a, const LeagueEntry &b) const
    {
        // The result index as the last key makes the order total although std::sort is not stable,
        // and it puts a run's first-entered result first, which takenTogether copies as its base.
        return std::tie(a.playerId, a.playedAt, a.tournamentId, a.result)
               < std::tie(b.playerId, b.playedAt, b.tournamentId, b.result);
    }
};

// One entry for the results of one player in one tournament.
LeagueResult takenTogether(const QList<LeagueResult> &results, const LeagueEntry *first, const LeagueEntry *end)
{
    // The first result supplies the tournament's own fields (field, buy-in, prize total, places
    // paid, nickname); only place, spent, won and knockouts are merged. Example: places 5 and 3,
    // spent 10 and 10 give place 3, spent 20.
    LeagueResult together = results.at(first->result);
    for (const LeagueEntry *entry = first + 1; entry != end; ++entry) {
        const LeagueResult &more = results.at(entry->result);
        // A placed result replaces an unplaced one or a worse place; an unplaced result never
        // replaces a place.
        if (hasPlace(more) && (!hasPlace(together) || more.place < together.place))
            together.place = more.place;
        together.spent += more.spent;
        together.won += more.won;
        together.knockouts += more.knockouts;
    }
    return together;
}

QString valueName(double value)
{
    if (std::isnan(value))
        return QStringLiteral("no number");
    // Only called for values that are not finite, so anything but NaN is one of the infinities.
    return value > 0 ? QStringLiteral("infinity") : QStringLiteral("minus infinity");
}

QString factsText(const PointsFacts &facts)
{
    // The shortest form that reads back as the same double, so the facts shown are the exact
    // values the formula got.
    const auto number = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    return QStringLiteral("n = %1, f = %2, b = %3, e = %4, w = %5, z = %6, p = %7, itm = %8, k = %9")
        .arg(number(facts.n), number(facts.f), number(facts.b), number(facts.e), number(facts.w), number(facts.z),
             number(facts.p), number(facts.itm), number(facts.k));
}

FormulaProblem notFinite(double value, const LeagueResult &result, const PointsFacts &facts)
{
    // Position -1: the fault is in the values the formula gave, not in one place of its text.
    return {QStringLiteral("The formula cannot be used: it gives %1 for %2 in \"%3\" of %4, where %5.")
                .arg(valueName(value), result.nickname, result.tournamentName, result.date.date().toString(Qt::ISODate),
                     factsText(facts)),
            -1};
}

} // namespace

LeagueScoring::Scored LeagueScoring::score(const QList<LeagueResult> &results, const LeagueRules &rules)
{
    Scored scored;
    const std::optional<PointsFormula> formula = PointsFormula::read(rules.formula, rules.formulaText, scored.problem);
    if (!formula)
        return scored;
    // The points are worked out in the order the results come, while they are read anyway; a player's
    // second result in a tournament is rare, and then the entry is worked out again.
    QList<LeagueEntry> &entries = scored.entries;
    entries.reserve(results.size());
    // A tournament id can be 0 like this start value, hence the at == 0 test below.
    qint32 lastTournament = 0;
    bool lastChosen = false;
    qint64 lastPlayedAt = 0;
    for (qsizetype at = 0; at < results.size(); ++at) {
        const LeagueResult &result = results.at(at);
        // The results of one tournament come one after the other: each tournament is looked up once.
        if (at == 0 || result.tournamentId != lastTournament) {
            lastTournament = result.tournamentId;
            lastChosen = rules.tournaments.contains(result.tournamentId);
            // Every result in a run of one tournament gets the date of the run's first result.
            lastPlayedAt = result.date.toMSecsSinceEpoch();
        }
        // A duplicate's points are worked out here from its own result too; merged runs are scored
        // again below.
        if (lastChosen)
            entries.append({at, result.playerId, result.tournamentId, lastPlayedAt, result.place, result.won,
                            formula->points(PointsFacts::of(result)), true});
    }
    // After the sort a player's results of one tournament lie side by side.
    std::sort(entries.begin(), entries.end(), BeforeInLeague());
    qsizetype kept = 0;
    // Compaction in place: kept never passes first, so writing entries[kept] never overwrites a
    // group not yet read.
    for (qsizetype first = 0; first < entries.size();) {
        qsizetype end = first + 1;
        while (end < entries.size() && entries.at(end).playerId == entries.at(first).playerId
               && entries.at(end).tournamentId == entries.at(first).tournamentId)
            ++end;
        LeagueEntry entry = entries.at(first);
        LeagueResult together;
        // A single result keeps its points from the first pass, and together stays default.
        if (end - first > 1) {
            together = takenTogether(results, entries.constData() + first, entries.constData() + end);
            entry.place = together.place;
            entry.won = together.won;
            entry.points = formula->points(PointsFacts::of(together));
        }
        // Entries are cleared, so a caller gets either a full list or a problem, never part of
        // one.
        if (!std::isfinite(entry.points)) {
            const LeagueResult &result = end - first > 1 ? together : results.at(entry.result);
            scored.problem = notFinite(entry.points, result, PointsFacts::of(result));
            entries.clear();
            return scored;
        }
        entries[kept++] = entry;
        first = end;
    }
    // Drops the tail the compaction left.
    entries.resize(kept);
    return scored;
}

FormulaProblem LeagueScoring::check(const QList<LeagueResult> &results, const LeagueRules &rules)
{
    return score(results, rules).problem;
}

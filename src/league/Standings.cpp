/*
 * Builds the league table from scored entries. compute scores the results through LeagueScoring;
 * on a problem only m_problem is set. Otherwise it keeps the results and entries, cuts the entries
 * (grouped by player) into one range per player, stored in m_players, and builds each Row with
 * rowOf, which also clears the counted flag of entries past the best-of. Ranked and unranked rows
 * are then sorted and ranks assigned. tournamentsOf and leaders read back through the stored
 * ranges and counted flags, so they depend on compute having done this.
 */
#include "league/Standings.h"

#include "core/prizes/AmountFormat.h"
#include "league/LeagueScoring.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace {

// Sums of the same points added in another order differ in the last bits; a millionth of a point
// apart is equal.
double comparable(double points)
{
    // Example: 10.0000004 and 10.0000001 both round to 10000000 and compare equal.
    return std::round(points * 1e6);
}

// Higher is better in every place of the tuple.
auto standing(const Standings::Row &row)
{
    // The best place is negated so a lower place ranks higher; no place gives INT_MIN, below any
    // real place. Played is negated so fewer tournaments rank higher.
    return std::make_tuple(comparable(row.points), row.wins, row.best > 0 ? -row.best : INT_MIN, -row.played);
}

bool listedBefore(const Standings::Row &a, const Standings::Row &b)
{
    const auto left = standing(a);
    const auto right = standing(b);
    // Names only order rows; ranks are shared by standing alone, so a nickname never splits a
    // rank.
    if (left != right)
        return left > right;
    const int byName = a.nickname.compare(b.nickname, Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    // Case-sensitive comparison, then the id, give a total order, so equal nicknames are listed
    // the same way each time.
    const int byCase = a.nickname.compare(b.nickname);
    if (byCase != 0)
        return byCase < 0;
    return a.playerId < b.playerId;
}

} // namespace

QStringList Standings::headers()
{
    return {QStringLiteral("Rank"), QStringLiteral("Player"), QStringLiteral("Points"),       QStringLiteral("Played"),
            QStringLiteral("Wins"), QStringLiteral("Best"),   QStringLiteral("In The Money"), QStringLiteral("$-Won")};
}

QStringList Standings::tournamentHeaders()
{
    return {QStringLiteral("Date"),    QStringLiteral("Tournament"), QStringLiteral("Place"),
            QStringLiteral("Players"), QStringLiteral("Points"),     QStringLiteral("Counted")};
}

Standings Standings::compute(const QList<LeagueResult> &results, const LeagueRules &rules)
{
    Standings standings;
    LeagueScoring::Scored scored = LeagueScoring::score(results, rules);
    if (!scored.problem.isNone()) {
        standings.m_problem = scored.problem;
        return standings;
    }
    standings.m_results = results;
    standings.m_entries = std::move(scored.entries);
    standings.m_bestOf = rules.bestOf;
    QList<Row> ranked;
    QList<Row> unranked;
    // Entries are sorted by player first, so each player's entries form one contiguous run.
    const qsizetype entryCount = standings.m_entries.size();
    for (qsizetype first = 0; first < entryCount;) {
        const qint32 playerId = standings.m_entries.at(first).playerId;
        qsizetype end = first + 1;
        while (end < entryCount && standings.m_entries.at(end).playerId == playerId)
            ++end;
        const Range range{first, end};
        standings.m_players.insert(playerId, range);
        Row row = standings.rowOf(range);
        (row.played >= rules.minimumEvents ? ranked : unranked).append(row);
        first = end;
    }
    std::sort(ranked.begin(), ranked.end(), listedBefore);
    std::sort(unranked.begin(), unranked.end(), listedBefore);
    for (qsizetype at = 0; at < ranked.size(); ++at) {
        // Example: A above B, B equal to C, C above D gives ranks 1, 2, 2, 4: an unshared rank is
        // the position plus one.
        const bool shared = at > 0 && standing(ranked.at(at)) == standing(ranked.at(at - 1));
        ranked[at].rank = shared ? ranked.at(at - 1).rank : int(at + 1);
    }
    // Unranked rows keep rank 0.
    standings.m_rows = ranked + unranked;
    return standings;
}

Standings::Row Standings::rowOf(const Range &range)
{
    const qsizetype count = range.end - range.first;
    // With bestOf 0, or no more entries than bestOf, every entry stays counted as score set it.
    if (m_bestOf > 0 && count > m_bestOf) {
        // Pointers into m_entries, so the counted flags land in the stored entries.
        QList<LeagueEntry *> best;
        best.reserve(count);
        for (qsizetype at = range.first; at < range.end; ++at)
            best.append(&m_entries[at]);
        // The entries are in the order they were played: of equal points, the earlier tournament counts.
        std::stable_sort(best.begin(), best.end(),
                         [](const LeagueEntry *a, const LeagueEntry *b) { return a->points > b->points; });
        // Example: bestOf 2 and points 10, 5, 10 in date order sort to the first 10, the second
        // 10, then 5; only the 5 is not counted.
        for (qsizetype at = m_bestOf; at < count; ++at)
            best.at(at)->counted = false;
    }
    Row row;
    row.playerId = m_entries.at(range.first).playerId;
    // The nickname of the player's earliest entry.
    row.nickname = m_results.at(m_entries.at(range.first).result).nickname;
    row.played = int(count);
    for (qsizetype at = range.first; at < range.end; ++at) {
        const LeagueEntry &entry = m_entries.at(at);
        // Only counted entries add points; wins, best, in the money and won take every entry.
        if (entry.counted)
            row.points += entry.points;
        if (entry.place == 1)
            ++row.wins;
        if (entry.place >= 1 && (row.best == 0 || entry.place < row.best))
            row.best = entry.place;
        if (entry.won > 0)
            ++row.inTheMoney;
        row.won += entry.won;
    }
    return row;
}

QList<Standings::Tournament> Standings::tournamentsOf(qint32 playerId) const
{
    QList<Tournament> tournaments;
    const auto found = m_players.constFind(playerId);
    // An unknown player gives an empty list.
    if (found == m_players.constEnd())
        return tournaments;
    for (qsizetype at = found->first; at < found->end; ++at) {
        const LeagueEntry &entry = m_entries.at(at);
        const LeagueResult &result = m_results.at(entry.result);
        tournaments.append({entry.tournamentId, result.date, result.tournamentName, entry.place, result.players,
                            entry.points, entry.counted});
    }
    return tournaments;
}

QList<Standings::Curve> Standings::leaders(int count) const
{
    QList<Curve> curves;
    if (m_rows.isEmpty() || count < 1)
        return curves;
    // The league's tournaments in the order they were played, each with one of its entries.
    QList<std::tuple<qint64, qint32, qsizetype>> played;
    QSet<qint32> seen;
    for (qsizetype at = 0; at < m_entries.size(); ++at) {
        const LeagueEntry &entry = m_entries.at(at);
        if (!seen.contains(entry.tournamentId)) {
            seen.insert(entry.tournamentId);
            played.append({entry.playedAt, entry.tournamentId, at});
        }
    }
    // Sorted by start, then tournament id, so tournaments that started at the same millisecond
    // keep one fixed order.
    std::sort(played.begin(), played.end());
    QHash<qint32, qsizetype> column;
    QList<QDateTime> dates;
    dates.reserve(played.size());
    for (const auto &[playedAt, tournamentId, entry] : std::as_const(played)) {
        // column gives each tournament's index in dates; its date is that of the first entry seen
        // for it.
        column.insert(tournamentId, dates.size());
        dates.append(m_results.at(m_entries.at(entry).result).date);
    }
    // A table shorter than count gives fewer curves; unranked rows follow the ranked ones, so they
    // can appear here.
    for (const Row &row : m_rows.mid(0, count)) {
        QList<double> gained(dates.size(), 0.0);
        const Range range = m_players.value(row.playerId);
        for (qsizetype at = range.first; at < range.end; ++at) {
            const LeagueEntry &entry = m_entries.at(at);
            if (entry.counted)
                gained[column.value(entry.tournamentId)] += entry.points;
        }
        Curve curve{row.playerId, row.nickname, dates, {}};
        curve.totals.reserve(dates.size());
        double total = 0;
        for (double points : std::as_const(gained)) {
            total += points;
            curve.totals.append(total);
        }
        curves.append(curve);
    }
    return curves;
}

QStringList Standings::cells(const Row &row, QChar decimalSeparator)
{
    // An empty text from formatAmount is shown as "0".
    const QString won = formatAmount(row.won, QString(decimalSeparator));
    return {row.rank > 0 ? QString::number(row.rank) : QString(),
            row.nickname,
            pointsText(row.points, decimalSeparator),
            QString::number(row.played),
            QString::number(row.wins),
            row.best > 0 ? QString::number(row.best) : QString(),
            QString::number(row.inTheMoney),
            won.isEmpty() ? QStringLiteral("0") : won};
}

QString Standings::pointsText(double points, QChar decimalSeparator)
{
    // QString::number always writes a dot here; it is swapped for the separator below.
    QString text = QString::number(points, 'f', 2);
    // A small negative sum would read "-0.00".
    if (text == QStringLiteral("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), decimalSeparator);
}

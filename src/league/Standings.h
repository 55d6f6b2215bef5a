#pragma once

#include "league/FormulaProblem.h"
#include "league/LeagueEntry.h"
#include "league/LeagueResult.h"
#include "league/LeagueRules.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A league's table: per player the points of the tournaments that count (summed unrounded), the
// tournaments played, wins, the best place, the tournaments in the money and what was won. Ranked by
// points, then wins, then the best place, then fewer tournaments played; players equal on all four
// share the rank ("3", "3", "5") and are listed by nickname. Players below the league's minimum of
// tournaments follow the ranked ones in the same order, without a rank.
class Standings
{
public:
    struct Row
    {
        // 0: below the minimum, not ranked.
        int rank = 0;
        qint32 playerId = 0;
        QString nickname;
        double points = 0;
        int played = 0;
        int wins = 0;
        // 0: no place in any of them.
        int best = 0;
        int inTheMoney = 0;
        double won = 0;
    };

    // One of a player's tournaments in the league.
    struct Tournament
    {
        qint32 tournamentId = 0;
        QDateTime date;
        QString name;
        qint32 place = 0;
        qint32 players = 0;
        double points = 0;
        // Whether it is among the player's best that count.
        bool counted = true;
    };

    // A player's total after each of the league's tournaments, in the order they were played.
    struct Curve
    {
        qint32 playerId = 0;
        QString nickname;
        QList<QDateTime> dates;
        QList<double> totals;
    };

    // The column headers of the table and of a player's tournaments.
    static QStringList headers();
    static QStringList tournamentHeaders();

    // Nothing ranked, and problem() says why, when the formula cannot be used on these results.
    static Standings compute(const QList<LeagueResult> &results, const LeagueRules &rules);

    const FormulaProblem &problem() const { return m_problem; }
    const QList<Row> &rows() const { return m_rows; }
    // By date, the earliest first.
    QList<Tournament> tournamentsOf(qint32 playerId) const;
    // The totals of the first `count` players of the table, after each tournament of the league.
    QList<Curve> leaders(int count = 5) const;

    // A row as the table shows it: the rank (empty below the minimum), the points with two decimals, the
    // best place (empty without one), what was won with up to two decimals ("0" for nothing).
    static QStringList cells(const Row &row, QChar decimalSeparator);
    // Points as shown: two decimals, rounded.
    static QString pointsText(double points, QChar decimalSeparator);

private:
    struct Range
    {
        qsizetype first = 0;
        qsizetype end = 0;
    };

    Row rowOf(const Range &range);

    FormulaProblem m_problem;
    QList<Row> m_rows;
    // What the standings were worked out from: a list shared with the caller's, not a copy.
    QList<LeagueResult> m_results;
    // By player, date and tournament.
    QList<LeagueEntry> m_entries;
    QHash<qint32, Range> m_players;
    int m_bestOf = 0;
};

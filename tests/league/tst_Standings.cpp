/*
 * Tests Standings::compute, which turns league results and a LeagueRules into ranked rows, each
 * player's tournaments and the leaders' running totals. Small seasons are built with the
 * LeagueTournament helper and checked through the displayed cells. The rules helper supplies
 * defaults that each test overrides only where it probes a behaviour. Ties are expected to be
 * broken in four steps: points, wins, best place, then fewer played. Players still equal share a
 * rank and are listed by nickname, and the next rank counts every player placed before it.
 */
#include "league/Standings.h"
#include "support/LeagueResults.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Kind = PointsFormula::Kind;
using Table = QList<QStringList>;

// Three Friday evenings of a small club.
const LeagueTournament week1 = LeagueTournament::on(1, u"Week 1"_s, QDate(2026, 1, 9), 4);
const LeagueTournament week2 = LeagueTournament::on(2, u"Week 2"_s, QDate(2026, 1, 16), 4);
const LeagueTournament week3 = LeagueTournament::on(3, u"Week 3"_s, QDate(2026, 1, 23), 3);

// Each result is built from player id, nickname and place, and for paid places two amounts: what
// was spent and what was won. Anna won 30 here and 10 in week 2, which gives her $-Won of 40.
const QList<LeagueResult> week1Results{week1.result(1, u"Anna"_s, 1, 10, 30), week1.result(2, u"Ben"_s, 2, 10, 10),
                                       week1.result(3, u"Cleo"_s, 3), week1.result(4, u"Dora"_s, 4)};
// Week 2 swaps the top two: Ben wins 30 and Anna takes second with 10.
const QList<LeagueResult> week2Results{week2.result(2, u"Ben"_s, 1, 10, 30), week2.result(1, u"Anna"_s, 2, 10, 10),
                                       week2.result(4, u"Dora"_s, 3), week2.result(3, u"Cleo"_s, 4)};
// Week 3 has a field of three and brings in Emil; Cleo's 21.5 shows that $-Won keeps its decimal.
const QList<LeagueResult> week3Results{week3.result(3, u"Cleo"_s, 1, 10, 21.5), week3.result(4, u"Dora"_s, 2),
                                       week3.result(5, u"Emil"_s, 3)};
// Week 3's field of three gives linear points 3, 2 and 1, while weeks 1 and 2 run from 4 down to
// 1.
const QList<LeagueResult> season = week1Results + week2Results + week3Results;

// By default every placed result scores linear points over weeks 1 to 3, every tournament counts
// (bestOf 0) and one tournament played earns a rank. Arguments are positional, so changing a later
// one means restating the earlier ones.
LeagueRules rules(Kind kind = Kind::Linear, const QString &text = QString(), QSet<qint32> tournaments = {1, 2, 3},
                  int bestOf = 0, int minimumEvents = 1)
{
    LeagueRules made;
    made.tournaments = tournaments;
    made.formula = kind;
    made.formulaText = text;
    made.bestOf = bestOf;
    made.minimumEvents = minimumEvents;
    return made;
}

// Renders each row as the table shows it, with a full stop as the decimal separator, so expected
// points read like "7.00".
Table shown(const Standings &standings)
{
    Table rows;
    for (const Standings::Row &row : standings.rows())
        rows.append(Standings::cells(row, QLatin1Char('.')));
    return rows;
}

QStringList names(const Standings &standings)
{
    QStringList nicknames;
    for (const Standings::Row &row : standings.rows())
        nicknames.append(row.nickname);
    return nicknames;
}

// Rank 0 marks a player below the minimum of tournaments, whose rank cell is left empty.
QList<int> ranks(const Standings &standings)
{
    QList<int> given;
    for (const Standings::Row &row : standings.rows())
        given.append(row.rank);
    return given;
}

// Weekly nights of ten players in February.
LeagueTournament night(qint32 number)
{
    // Night n falls 7 × (n − 1) days after the first night, so nights 1 to 4 are a week apart;
    // this spacing matches the dates the curve and tournament tests expect.
    return LeagueTournament::on(number, u"Night %1"_s.arg(number), QDate(2026, 2, 1).addDays(7 * (number - 1)), 10);
}

// A place paired with what was won; place 0 stands for a result without a place.
struct Finish
{
    qint32 place;
    double won;
};

// A player's results on night 1, 2, 3 …
QList<LeagueResult> resultsOf(qint32 playerId, const QString &nickname, const QList<Finish> &finishes)
{
    // The i-th finish goes to night i + 1 with a fixed spend of 10, so two players built this way
    // meet on the same nights.
    QList<LeagueResult> results;
    for (qsizetype at = 0; at < finishes.size(); ++at)
        results.append(
            night(qint32(at + 1)).result(playerId, nickname, finishes.at(at).place, 10, finishes.at(at).won));
    return results;
}

// By the table 10 6 4 3 2 1: Pat 6, 10, 6, 2 on all four nights; Quin 10 and 10 on nights 1 and 3; Ray 6
// and 10 on nights 2 and 4.
QList<LeagueResult> bestOfSeason()
{
    // No money is won, so only the table formula scores these nights: Pat 6 + 10 + 6 + 2 = 24,
    // Quin 10 + 10 = 20 with two wins, and Ray 6 + 10 = 16.
    return resultsOf(1, u"Pat"_s, {{2, 0}, {1, 0}, {2, 0}, {5, 0}})
           + QList<LeagueResult>{night(1).result(2, u"Quin"_s, 1), night(3).result(2, u"Quin"_s, 1),
                                 night(2).result(3, u"Ray"_s, 2), night(4).result(3, u"Ray"_s, 1)};
}

} // namespace

// Registers the list type with Qt's meta-type system, which QTest::addColumn and QFETCH need for
// the ranking data.
Q_DECLARE_METATYPE(QList<Finish>)

// A league's table from its results: points, the four steps of the ranking, shared ranks, best-of, the
// minimum, a player's tournaments and the leaders' totals over the season.
class TestStandings : public QObject
{
    Q_OBJECT

private slots:
    // The expected points fit n − place + 1: Anna 4 + 3 = 7, Cleo 2 + 1 + 3 = 6, and Emil 1 as
    // third of three. Anna and Ben also match on one win, best place 1 and two played, so both
    // rank 1 and Cleo gets rank 3.
    void seasonByLinearPoints()
    {
        const Standings standings = Standings::compute(season, rules());
        QVERIFY(standings.problem().isNone());
        // The cells of every row follow this header order.
        QCOMPARE(Standings::headers(), QStringList({u"Rank"_s, u"Player"_s, u"Points"_s, u"Played"_s, u"Wins"_s,
                                                    u"Best"_s, u"In The Money"_s, u"$-Won"_s}));
        QCOMPARE(shown(standings), Table({
                                       {u"1"_s, u"Anna"_s, u"7.00"_s, u"2"_s, u"1"_s, u"1"_s, u"2"_s, u"40"_s},
                                       {u"1"_s, u"Ben"_s, u"7.00"_s, u"2"_s, u"1"_s, u"1"_s, u"2"_s, u"40"_s},
                                       {u"3"_s, u"Cleo"_s, u"6.00"_s, u"3"_s, u"1"_s, u"1"_s, u"1"_s, u"21.5"_s},
                                       {u"4"_s, u"Dora"_s, u"5.00"_s, u"3"_s, u"0"_s, u"2"_s, u"0"_s, u"0"_s},
                                       {u"5"_s, u"Emil"_s, u"1.00"_s, u"1"_s, u"0"_s, u"3"_s, u"0"_s, u"0"_s},
                                   }));
    }

    // The director records one week after the other, clears a week recorded by mistake, and leaves a week
    // out of the league: the table follows each step.
    void seasonAsItIsPlayed()
    {
        QList<LeagueResult> recorded = week1Results;
        // After week 1 the points are 4, 3, 2 and 1, so every rank is distinct.
        Standings standings = Standings::compute(recorded, rules());
        QCOMPARE(names(standings), QStringList({u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s}));
        QCOMPARE(ranks(standings), QList<int>({1, 2, 3, 4}));

        recorded += week2Results;
        standings = Standings::compute(recorded, rules());
        QCOMPARE(names(standings), QStringList({u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s}));
        // Cleo and Dora: 3 points, no win, best place 3, two played.
        QCOMPARE(ranks(standings), QList<int>({1, 1, 3, 3}));

        recorded += week3Results;
        standings = Standings::compute(recorded, rules());
        QCOMPARE(names(standings), QStringList({u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s, u"Emil"_s}));
        // Week 3 separates Cleo and Dora: Cleo reaches 6 with a win, Dora 5.
        QCOMPARE(ranks(standings), QList<int>({1, 1, 3, 4, 5}));

        // Week 2 cleared from the results: its tournament is still named by the league, without results.
        recorded = week1Results + week3Results;
        standings = Standings::compute(recorded, rules());
        // Without week 2 the totals are Cleo 2 + 3 = 5, Anna 4, Ben 3, Dora 1 + 2 = 3 and Emil 1.
        QCOMPARE(names(standings), QStringList({u"Cleo"_s, u"Anna"_s, u"Ben"_s, u"Dora"_s, u"Emil"_s}));
        // Ben and Dora: 3 points, no win, best place 2; Ben played fewer.
        QCOMPARE(shown(standings).at(2),
                 QStringList({u"3"_s, u"Ben"_s, u"3.00"_s, u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"10"_s}));
        QCOMPARE(shown(standings).at(3),
                 QStringList({u"4"_s, u"Dora"_s, u"3.00"_s, u"2"_s, u"0"_s, u"2"_s, u"0"_s, u"0"_s}));

        // Week 3 unchecked in the league: as after week 2, although its results are recorded.
        standings = Standings::compute(season, rules(Kind::Linear, QString(), {1, 2}));
        QCOMPARE(names(standings), QStringList({u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s}));
        QCOMPARE(ranks(standings), QList<int>({1, 1, 3, 3}));
        // Emil played only in week 3, so once it leaves the league he has no tournaments at all.
        QVERIFY(standings.tournamentsOf(5).isEmpty());
    }

    // Every row scores by prize money over nights 1 to 3, so a player's points are the sum of what
    // they won.
    void ranking_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QList<Finish>>("firstFinishes");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QList<Finish>>("secondFinishes");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<int>>("ranks");
        // Points are what was won: each row sets two players apart at one step of the ranking only.
        QTest::newRow("more points beat more wins")
            << u"Zed"_s << QList<Finish>{{2, 50}, {2, 50}} << u"Amy"_s << QList<Finish>{{1, 90}}
            << QStringList{u"Zed"_s, u"Amy"_s} << QList<int>{1, 2};
        QTest::newRow("equal points: more wins")
            << u"Zed"_s << QList<Finish>{{1, 50}, {3, 50}} << u"Amy"_s << QList<Finish>{{2, 50}, {2, 50}}
            << QStringList{u"Zed"_s, u"Amy"_s} << QList<int>{1, 2};
        // Both total 100 without a win; Zed's second place beats Amy's best of third, even though
        // Amy finished more evenly.
        QTest::newRow("equal points and wins: the better best place")
            << u"Zed"_s << QList<Finish>{{2, 60}, {4, 40}} << u"Amy"_s << QList<Finish>{{3, 50}, {3, 50}}
            << QStringList{u"Zed"_s, u"Amy"_s} << QList<int>{1, 2};
        // Both score 0 with no win, and Zed's place 9 still ranks above Amy's missing place.
        QTest::newRow("a best place beats none")
            << u"Zed"_s << QList<Finish>{{9, 0}} << u"Amy"_s << QList<Finish>{{0, 0}} << QStringList{u"Zed"_s, u"Amy"_s}
            << QList<int>{1, 2};
        // Both reach 100 with a best place of 2, but Zed did it in one night against Amy's two.
        QTest::newRow("equal points, wins and best place: fewer played")
            << u"Zed"_s << QList<Finish>{{2, 100}} << u"Amy"_s << QList<Finish>{{2, 50}, {5, 50}}
            << QStringList{u"Zed"_s, u"Amy"_s} << QList<int>{1, 2};
        // Fully tied players share rank 1 and are listed by nickname, so Amy comes first although
        // Zed's results are given first.
        QTest::newRow("equal on all four: one rank, by nickname")
            << u"Zed"_s << QList<Finish>{{2, 100}} << u"Amy"_s << QList<Finish>{{2, 100}}
            << QStringList{u"Amy"_s, u"Zed"_s} << QList<int>{1, 1};
        QTest::newRow("nicknames in order whatever their case")
            << u"bob"_s << QList<Finish>{{3, 5}} << u"Alice"_s << QList<Finish>{{3, 5}}
            << QStringList{u"Alice"_s, u"bob"_s} << QList<int>{1, 1};
        // 0.1 + 0.2 + 0.3 is 0.6000000000000001 added in this order, 0.6 added the other way round.
        QTest::newRow("equal sums added in another order")
            << u"Yuri"_s << QList<Finish>{{2, 0.1}, {3, 0.2}, {3, 0.3}} << u"Xena"_s
            << QList<Finish>{{3, 0.3}, {3, 0.2}, {2, 0.1}} << QStringList{u"Xena"_s, u"Yuri"_s} << QList<int>{1, 1};
    }

    void ranking()
    {
        QFETCH(QString, first);
        QFETCH(QList<Finish>, firstFinishes);
        QFETCH(QString, second);
        QFETCH(QList<Finish>, secondFinishes);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, ranks);
        // The first player's results always come first in the input, so any other expected order
        // can only come from the ranking.
        const QList<LeagueResult> results = resultsOf(1, first, firstFinishes) + resultsOf(2, second, secondFinishes);
        const Standings standings = Standings::compute(results, rules(Kind::PrizeMoney, QString(), {1, 2, 3}));
        QCOMPARE(names(standings), order);
        // The global helper is qualified because the fetched local named ranks hides it.
        QCOMPARE(::ranks(standings), ranks);
    }

    // Ties share a rank and the next rank counts the players before it.
    void sharedRanksSkip()
    {
        QList<LeagueResult> results;
        const QList<std::pair<QString, double>> players{{u"Gil"_s, 10}, {u"Fay"_s, 20}, {u"Eve"_s, 20},
                                                        {u"Dan"_s, 20}, {u"Cid"_s, 5},  {u"Bo"_s, 5}};
        for (qsizetype at = 0; at < players.size(); ++at)
            results += resultsOf(qint32(at + 1), players.at(at).first, {{4, players.at(at).second}});
        // Every player finishes fourth on the only league night, so money alone separates them.
        // The three on 20 share rank 1 in nickname order, Gil on 10 is fourth after three players,
        // and Bo and Cid share rank 5.
        const Standings standings = Standings::compute(results, rules(Kind::PrizeMoney, QString(), {1}));
        QCOMPARE(names(standings), QStringList({u"Dan"_s, u"Eve"_s, u"Fay"_s, u"Gil"_s, u"Bo"_s, u"Cid"_s}));
        QCOMPARE(ranks(standings), QList<int>({1, 1, 1, 4, 5, 5}));
    }

    void bestOf_data()
    {
        QTest::addColumn<int>("bestOf");
        QTest::addColumn<Table>("table");
        QTest::addColumn<QStringList>("patCounted");
        // A bestOf of 0 lets every tournament count: Pat's 6 + 10 + 6 + 2 = 24.
        QTest::newRow("all count") << 0
                                   << Table{{u"1"_s, u"Pat"_s, u"24.00"_s, u"4"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s},
                                            {u"2"_s, u"Quin"_s, u"20.00"_s, u"2"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s},
                                            {u"3"_s, u"Ray"_s, u"16.00"_s, u"2"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s}}
                                   << QStringList{u"Yes"_s, u"Yes"_s, u"Yes"_s, u"Yes"_s};
        // Of Pat's two sixes the earlier counts; Ray ties Pat on points, wins and best, and played fewer.
        QTest::newRow("best two") << 2
                                  << Table{{u"1"_s, u"Quin"_s, u"20.00"_s, u"2"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s},
                                           {u"2"_s, u"Ray"_s, u"16.00"_s, u"2"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s},
                                           {u"3"_s, u"Pat"_s, u"16.00"_s, u"4"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s}}
                                  << QStringList{u"Yes"_s, u"Yes"_s, u"No"_s, u"No"_s};
        // With three counting, Pat's first 6 joins the 10 and the other 6, giving 22 and leaving
        // night 4's 2 out.
        QTest::newRow("best three") << 3
                                    << Table{{u"1"_s, u"Pat"_s, u"22.00"_s, u"4"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s},
                                             {u"2"_s, u"Quin"_s, u"20.00"_s, u"2"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s},
                                             {u"3"_s, u"Ray"_s, u"16.00"_s, u"2"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s}}
                                    << QStringList{u"Yes"_s, u"Yes"_s, u"Yes"_s, u"No"_s};
        // A bestOf equal to the tournaments played gives the same table as counting all of them.
        QTest::newRow("best four of four")
            << 4
            << Table{{u"1"_s, u"Pat"_s, u"24.00"_s, u"4"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s},
                     {u"2"_s, u"Quin"_s, u"20.00"_s, u"2"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s},
                     {u"3"_s, u"Ray"_s, u"16.00"_s, u"2"_s, u"1"_s, u"1"_s, u"0"_s, u"0"_s}}
            << QStringList{u"Yes"_s, u"Yes"_s, u"Yes"_s, u"Yes"_s};
    }

    void bestOf()
    {
        QFETCH(int, bestOf);
        QFETCH(Table, table);
        QFETCH(QStringList, patCounted);
        // Pat is player 1, so tournamentsOf(1) yields Pat's four nights, whose counted flags are
        // compared in date order.
        const Standings standings =
            Standings::compute(bestOfSeason(), rules(Kind::Table, u"10 6 4 3 2 1"_s, {1, 2, 3, 4}, bestOf));
        QCOMPARE(shown(standings), table);
        QStringList counted;
        for (const Standings::Tournament &tournament : standings.tournamentsOf(1))
            counted.append(tournament.counted ? u"Yes"_s : u"No"_s);
        QCOMPARE(counted, patCounted);
    }

    void aPlayersTournaments()
    {
        const Standings standings =
            Standings::compute(bestOfSeason(), rules(Kind::Table, u"10 6 4 3 2 1"_s, {1, 2, 3, 4}, 2));
        const QList<Standings::Tournament> pat = standings.tournamentsOf(1);
        QCOMPARE(Standings::tournamentHeaders(),
                 QStringList({u"Date"_s, u"Tournament"_s, u"Place"_s, u"Players"_s, u"Points"_s, u"Counted"_s}));
        QCOMPARE(pat.size(), 4);
        // The helper's tournaments are expected to start at 20:00 on their day.
        QCOMPARE(pat.at(0).date, QDateTime(QDate(2026, 2, 1), QTime(20, 0)));
        QCOMPARE(pat.at(3).date, QDateTime(QDate(2026, 2, 22), QTime(20, 0)));
        // QString::arg on the double points prints 6 rather than 6.00.
        QStringList lines;
        for (const Standings::Tournament &tournament : pat)
            lines.append(u"%1 %2: place %3 of %4, %5 points, %6"_s.arg(tournament.tournamentId)
                             .arg(tournament.name)
                             .arg(tournament.place)
                             .arg(tournament.players)
                             .arg(tournament.points)
                             .arg(tournament.counted ? u"counted"_s : u"not counted"_s));
        QCOMPARE(lines, QStringList({u"1 Night 1: place 2 of 10, 6 points, counted"_s,
                                     u"2 Night 2: place 1 of 10, 10 points, counted"_s,
                                     u"3 Night 3: place 2 of 10, 6 points, not counted"_s,
                                     u"4 Night 4: place 5 of 10, 2 points, not counted"_s}));
        // A player id with no results gives an empty list.
        QVERIFY(standings.tournamentsOf(99).isEmpty());
    }

    void minimumOfTournaments_data()
    {
        // Tournaments played in the season: Anna and Ben 2, Cleo and Dora 3, Emil 1.
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<int>>("ranks");
        QTest::newRow("one, everybody") << 1 << QStringList{u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s, u"Emil"_s}
                                        << QList<int>{1, 1, 3, 4, 5};
        // Emil played once, so with a minimum of 2 he stays last but gets rank 0.
        QTest::newRow("two: Emil after the ranked, without a rank")
            << 2 << QStringList{u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s, u"Emil"_s} << QList<int>{1, 1, 3, 4, 0};
        // Those below the minimum follow in the order of the table, not of their names.
        QTest::newRow("three: the leaders below it")
            << 3 << QStringList{u"Cleo"_s, u"Dora"_s, u"Anna"_s, u"Ben"_s, u"Emil"_s} << QList<int>{1, 2, 0, 0, 0};
        // Nobody played more than the three tournaments, so a minimum of four leaves every rank at
        // 0.
        QTest::newRow("four: nobody ranked")
            << 4 << QStringList{u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s, u"Emil"_s} << QList<int>{0, 0, 0, 0, 0};
    }

    void minimumOfTournaments()
    {
        QFETCH(int, minimum);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, ranks);
        const Standings standings = Standings::compute(season, rules(Kind::Linear, QString(), {1, 2, 3}, 0, minimum));
        QCOMPARE(names(standings), order);
        QCOMPARE(::ranks(standings), ranks);
        // The rank cell is empty exactly for rows with rank 0.
        for (const Standings::Row &row : standings.rows())
            QCOMPARE(Standings::cells(row, QLatin1Char('.')).first().isEmpty(), row.rank == 0);
    }

    // A player recorded twice in one tournament (entered again) plays it once: the best place, and what
    // was spent, won and knocked out added up. A player without a place played and scores nothing.
    void enteredTwiceAndWithoutAPlace()
    {
        const LeagueTournament night = LeagueTournament::on(1, u"Night"_s, QDate(2026, 3, 6), 12, 10, 120, 2);
        const QList<LeagueResult> results{night.result(7, u"Sam"_s, 3, 10, 0, 0),
                                          night.result(7, u"Sam"_s, 1, 20, 50, 2),
                                          night.result(8, u"Tom"_s, 0, 10, 0, 0)};
        // The terms trace the merge: best place 1 gives 100, spent 10 + 20 = 30, won 50 gives 0.5,
        // and knocked out 0 + 2 = 2, totalling 132.50.
        const Standings standings =
            Standings::compute(results, rules(Kind::Custom, u"f * 100 + e + w / 100 + k"_s, {1}));
        QVERIFY2(standings.problem().isNone(), qPrintable(standings.problem().message));
        // Tom's unplaced result counts as played but scores 0, although his spend alone would give
        // 10 under this formula, and his Best cell is empty.
        QCOMPARE(shown(standings), Table({{u"1"_s, u"Sam"_s, u"132.50"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"50"_s},
                                          {u"2"_s, u"Tom"_s, u"0.00"_s, u"1"_s, u"0"_s, QString(), u"0"_s, u"0"_s}}));
        // Sam's two entries become one tournament carrying the better place.
        QCOMPARE(standings.tournamentsOf(7).size(), 1);
        QCOMPARE(standings.tournamentsOf(7).first().place, 1);
    }

    // The first five of the table, their totals after each of the league's tournaments; with best-of,
    // only what counts, so that each line ends on the player's points.
    void leadersOverTheSeason()
    {
        const Standings standings =
            Standings::compute(bestOfSeason(), rules(Kind::Table, u"10 6 4 3 2 1"_s, {1, 2, 3, 4}, 2));
        // Called without a count, leaders() is expected to return at most five players; only three
        // exist here.
        const QList<Standings::Curve> curves = standings.leaders();
        QCOMPARE(curves.size(), 3);
        const QList<QDateTime> dates{
            QDateTime(QDate(2026, 2, 1), QTime(20, 0)), QDateTime(QDate(2026, 2, 8), QTime(20, 0)),
            QDateTime(QDate(2026, 2, 15), QTime(20, 0)), QDateTime(QDate(2026, 2, 22), QTime(20, 0))};
        QCOMPARE(curves.at(0).nickname, u"Quin"_s);
        QCOMPARE(curves.at(0).dates, dates);
        // Curves follow the final best-of choice: Pat's uncounted night-3 six keeps his line at
        // 16, and Ray stands at 0 before his first night.
        QCOMPARE(curves.at(0).totals, QList<double>({10, 10, 20, 20}));
        QCOMPARE(curves.at(1).nickname, u"Ray"_s);
        QCOMPARE(curves.at(1).totals, QList<double>({0, 6, 6, 16}));
        QCOMPARE(curves.at(2).nickname, u"Pat"_s);
        QCOMPARE(curves.at(2).totals, QList<double>({6, 16, 16, 16}));
        // A count passed to leaders() limits the list.
        QCOMPARE(standings.leaders(2).size(), 2);
    }

    void onlyTheFirstFiveAreLeaders()
    {
        QList<LeagueResult> results = season;
        // Past the recorded field of three: no points, sixth in the table.
        results.append(week3.result(6, u"Finn"_s, 4));
        // In a field of three, linear points give fourth place 3 − 4 + 1 = 0, so Finn trails
        // Emil's 1 as the sixth row.
        const Standings standings = Standings::compute(results, rules());
        QCOMPARE(standings.rows().size(), 6);
        QStringList leaders;
        for (const Standings::Curve &curve : standings.leaders())
            leaders.append(curve.nickname);
        QCOMPARE(leaders, QStringList({u"Anna"_s, u"Ben"_s, u"Cleo"_s, u"Dora"_s, u"Emil"_s}));
        // Anna missed week 3, so her total stays at 7 there: the curve has one total per league
        // tournament, not per night played.
        QCOMPARE(standings.leaders().first().totals, QList<double>({4, 7, 7}));
    }

    // A formula that gives no number for one of the results leaves the table empty and says why.
    void aFormulaThatCannotBeUsed()
    {
        // With n / (f − 1), a winner's f = 1 divides by zero; one such result leaves rows, leaders
        // and tournaments all empty.
        const Standings standings = Standings::compute(season, rules(Kind::Custom, u"n / (f - 1)"_s));
        QVERIFY(standings.rows().isEmpty());
        QVERIFY(standings.leaders().isEmpty());
        QVERIFY(standings.tournamentsOf(1).isEmpty());
        // The message names the player, the tournament and its date, and gives each formula
        // variable's value for that result.
        QCOMPARE(standings.problem().message,
                 u"The formula cannot be used: it gives infinity for Anna in \"Week 1\" of 2026-01-09, where n = 4, "
                 "f = 1, b = 10, e = 10, w = 30, z = 0, p = 0, itm = 1, k = 0."_s);
    }

    void emptyLeague()
    {
        // Results with no league tournaments, or a league that names none, both give an empty
        // table.
        QVERIFY(Standings::compute({}, rules()).rows().isEmpty());
        QVERIFY(Standings::compute(season, rules(Kind::Linear, QString(), {})).rows().isEmpty());
        QVERIFY(Standings::compute(season, rules(Kind::Linear, QString(), {})).leaders().isEmpty());
    }

    // What holds of any season: the points are the counted tournaments' points, no more tournaments count
    // than best-of allows, ranks never fall, and each leader's line ends on the player's points.
    void invariantsOfARandomSeason()
    {
        // A fixed seed makes the random season identical on every run.
        QRandomGenerator random(20260109);
        QList<LeagueResult> results;
        for (qint32 id = 1; id <= 120; ++id) {
            // bounded excludes its upper bound, so fields hold 4 to 29 players drawn from ids 1 to
            // 79, leaving enough distinct ids to fill each one.
            const qint32 field = random.bounded(4, 30);
            const LeagueTournament tournament =
                LeagueTournament::on(id, u"Night %1"_s.arg(id), QDate(2025, 9, 1).addDays(id / 2), field, 10, 100, 3);
            QList<qint32> players;
            while (players.size() < field) {
                const qint32 player = random.bounded(1, 80);
                if (!players.contains(player))
                    players.append(player);
            }
            // Places 1 to 3 win 50, 25 and about 16.67; spends are 10, 20 or 30.
            for (qint32 place = 1; place <= field; ++place)
                results.append(tournament.result(players.at(place - 1), u"P%1"_s.arg(players.at(place - 1)), place,
                                                 10 * random.bounded(1, 4), place <= 3 ? 50.0 / place : 0));
        }
        QSet<qint32> tournaments;
        for (qint32 id = 1; id <= 120; ++id)
            tournaments.insert(id);
        // Square-root points, with the best 8 counting and at least 5 played needed for a rank.
        const Standings standings = Standings::compute(results, rules(Kind::SquareRoot, QString(), tournaments, 8, 5));
        QVERIFY(standings.problem().isNone());
        // Ranks must never fall down the table, and once an unranked row appears no ranked row may
        // follow.
        int lastRank = 1;
        bool unrankedSeen = false;
        for (const Standings::Row &row : standings.rows()) {
            const QList<Standings::Tournament> played = standings.tournamentsOf(row.playerId);
            QCOMPARE(qsizetype(row.played), played.size());
            double points = 0;
            int counted = 0;
            for (const Standings::Tournament &tournament : played) {
                if (tournament.counted) {
                    points += tournament.points;
                    ++counted;
                }
            }
            // QCOMPARE compares doubles fuzzily, so adding the counted points in another order
            // still matches.
            QCOMPARE(row.points, points);
            // Each player counts the smaller of tournaments played and 8.
            QCOMPARE(counted, std::min(row.played, 8));
            if (row.rank == 0) {
                unrankedSeen = true;
                QVERIFY(row.played < 5);
            } else {
                QVERIFY(!unrankedSeen);
                QVERIFY(row.rank >= lastRank);
                lastRank = row.rank;
            }
        }
        for (const Standings::Curve &curve : standings.leaders()) {
            // Each leader's player id is expected among the rows.
            const auto row = std::find_if(standings.rows().begin(), standings.rows().end(),
                                          [&curve](const Standings::Row &r) { return r.playerId == curve.playerId; });
            QCOMPARE(curve.totals.last(), row->points);
            // Dates must not go backwards; two tournaments on one day give equal neighbours.
            QVERIFY(std::is_sorted(curve.dates.begin(), curve.dates.end()));
        }
    }
};

// Runs the test class under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestStandings)
#include "tst_Standings.moc"

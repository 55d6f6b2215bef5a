/*
 * Tests PointsFormula, PointsTable and LeagueScoring::check on a small season of two tournaments.
 * pointsOf reads a formula of a given kind and applies it to PointsFacts::of one result; when the
 * text does not read it returns NaN, so the checks below fail. rulesOf builds LeagueRules from a
 * kind, its text and the tournaments counted. check looks at the season as a whole: a formula that
 * reads but gives infinity or no number for a scoring result is refused. The refusal message names
 * that result, its tournament and all its facts.
 */
#include "league/LeagueScoring.h"
#include "league/PointsFacts.h"
#include "league/PointsFormula.h"
#include "support/LeagueResults.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Lets Kind be a column type in QTest data rows.
Q_DECLARE_METATYPE(PointsFormula::Kind)

namespace {

// 20 players on a buy-in of 10 with six re-buys: 260 in prizes, 50/30/20 % to three places.
const LeagueTournament fridayCup = LeagueTournament::on(1, u"Friday Cup"_s, QDate(2026, 1, 9), 20, 10, 260, 3);
// 6 players on a buy-in of 20; the winner re-bought once, a guest played without paying: 140 in prizes,
// 70/30 % to two places.
const LeagueTournament sundayDeep = LeagueTournament::on(2, u"Sunday Deep"_s, QDate(2026, 1, 11), 6, 20, 140, 2);

// After the id and name come place, money spent, money won and, where given, knockouts; results
// given no knockouts, such as Dora, have k = 0.
const LeagueResult anna = fridayCup.result(1, u"Anna"_s, 1, 20, 130, 7);
const LeagueResult ben = fridayCup.result(2, u"Ben"_s, 2, 30, 78, 3);
const LeagueResult cleo = fridayCup.result(3, u"Cleo"_s, 3, 10, 52);
const LeagueResult dora = fridayCup.result(4, u"Dora"_s, 10, 10, 0);
const LeagueResult emil = fridayCup.result(5, u"Emil"_s, 20, 20, 0);
const LeagueResult ivy = fridayCup.result(9, u"Ivy"_s, 9, 10, 0);
// Jo has place 0, which means no place, so no formula scores for Jo.
const LeagueResult jo = fridayCup.result(10, u"Jo"_s, 0, 10, 0);
const LeagueResult finn = sundayDeep.result(6, u"Finn"_s, 1, 40, 98);
const LeagueResult gus = sundayDeep.result(7, u"Gus"_s, 2, 20, 42);
// Hal spent nothing, so e = 0, the edge case for the square-root and dividing formulas.
const LeagueResult hal = sundayDeep.result(8, u"Hal"_s, 4, 0, 0);

const QList<LeagueResult> season{anna, ben, cleo, dora, emil, ivy, jo, finn, gus, hal};

// Points for places 1 to 9; any later place gets 0.
const QString f1Table = u"25 18 13 9 6 4 3 2 1"_s;

double pointsOf(PointsFormula::Kind kind, const QString &text, const LeagueResult &result)
{
    FormulaProblem problem;
    const std::optional<PointsFormula> formula = PointsFormula::read(kind, text, problem);
    if (!formula)
        return qQNaN();
    return formula->points(PointsFacts::of(result));
}

// Counts both tournaments unless a test leaves one out.
LeagueRules rulesOf(PointsFormula::Kind kind, const QString &text, QSet<qint32> tournaments = {1, 2})
{
    LeagueRules rules;
    rules.tournaments = tournaments;
    rules.formula = kind;
    rules.formulaText = text;
    return rules;
}

} // namespace

// Each formula on results worked out by hand, the points table as it is typed, and the check of a
// formula against the results it will be applied to.
class TestPointsFormula : public QObject
{
    Q_OBJECT

private slots:
    void formulasOnResults_data()
    {
        using Kind = PointsFormula::Kind;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<LeagueResult>("result");
        QTest::addColumn<double>("points");
        // One row per result with its expected points under each kind; for example Ben, place 2 of
        // 20 with 30 spent and 78 won: linear 20 - 2 + 1 = 19, table 18, square root sqrt(20 *
        // 10^2 / 30) / 3 = 2.7216553, prize money 78, custom 78 - 30 + 20 / 2 = 58.
        const struct
        {
            const char *name;
            LeagueResult result;
            double linear, table, squareRoot, prizeMoney, custom;
        } rows[] = {
            // custom: if(itm, w - e, 0) + n / f
            {"winner after a re-buy", anna, 20, 25, 5.0, 130, 130},
            {"second after two re-buys", ben, 19, 18, 2.7216553, 78, 58},
            {"third without a re-buy", cleo, 18, 13, 3.5355339, 52, 48.6666667},
            {"ninth, the end of the table", ivy, 12, 1, 1.4142136, 0, 2.2222222},
            {"tenth, past the table", dora, 11, 0, 1.2856487, 0, 2},
            {"last after a re-buy", emil, 1, 0, 0.4761905, 0, 1},
            {"winner who spent twice the buy-in", finn, 6, 25, 3.8729833, 98, 64},
            {"second who spent the buy-in", gus, 5, 18, 3.6514837, 42, 25},
            {"a guest who spent nothing", hal, 3, 9, 0, 0, 1.5},
        };
        // Each result becomes five rows, one per kind, named by kind and the result's description.
        for (const auto &row : rows) {
            const QByteArray name(row.name);
            QTest::newRow(("Linear: " + name).constData()) << Kind::Linear << QString() << row.result << row.linear;
            QTest::newRow(("Table: " + name).constData()) << Kind::Table << f1Table << row.result << row.table;
            QTest::newRow(("Square root: " + name).constData())
                << Kind::SquareRoot << QString() << row.result << row.squareRoot;
            QTest::newRow(("Prize money: " + name).constData())
                << Kind::PrizeMoney << QString() << row.result << row.prizeMoney;
            QTest::newRow(("Custom: " + name).constData())
                << Kind::Custom << u"if(itm, w - e, 0) + n / f"_s << row.result << row.custom;
        }
        // Anna scores 7 knockouts * 5 + 10 for place 1 within 3 paid = 45; Dora has no knockouts
        // and place 10 is past 3, so she scores 0.
        QTest::newRow("Custom with knockouts: winner") << Kind::Custom << u"k * 5 + (f <= p) * 10"_s << anna << 45.0;
        QTest::newRow("Custom with knockouts: none recorded")
            << Kind::Custom << u"k * 5 + (f <= p) * 10"_s << dora << 0.0;
        // z / p for Sunday Deep is 140 / 2 = 70, whoever the result belongs to.
        QTest::newRow("Custom reads z and p") << Kind::Custom << u"z / p"_s << gus << 70.0;
    }

    void formulasOnResults()
    {
        QFETCH(PointsFormula::Kind, kind);
        QFETCH(QString, text);
        QFETCH(LeagueResult, result);
        QFETCH(double, points);
        const double given = pointsOf(kind, text, result);
        // The expected values are rounded to seven decimals, hence the 5e-7 tolerance.
        QVERIFY2(std::abs(given - points) < 5e-7, qPrintable(QString::number(given, 'f', 9)));
    }

    // No formula is worked out for a result without a place: none scores, not even a formula that would
    // give the most to place 0.
    void withoutAPlaceNothingScores_data()
    {
        using Kind = PointsFormula::Kind;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("Linear") << Kind::Linear << QString();
        QTest::newRow("Table") << Kind::Table << f1Table;
        QTest::newRow("Square root") << Kind::SquareRoot << QString();
        QTest::newRow("Prize money") << Kind::PrizeMoney << QString();
        // For place 0 this formula would divide by zero, so a 0 here shows it was not worked out
        // at all.
        QTest::newRow("Custom dividing by the place") << Kind::Custom << u"100 / f + 1"_s;
    }

    void withoutAPlaceNothingScores()
    {
        QFETCH(PointsFormula::Kind, kind);
        QFETCH(QString, text);
        QCOMPARE(pointsOf(kind, text, jo), 0.0);
        // A negative place counts as no place.
        QCOMPARE(pointsOf(kind, text, fridayCup.result(11, u"Kim"_s, -1, 10, 5)), 0.0);
    }

    // A place past the recorded field gives nothing rather than negative points.
    void linearPastTheField()
    {
        // Linear gives n - f + 1: place 21 of 20 already gives 0, and place 25 would give -4 and
        // is held at 0.
        QCOMPARE(pointsOf(PointsFormula::Kind::Linear, QString(), fridayCup.result(12, u"Lou"_s, 21)), 0.0);
        QCOMPARE(pointsOf(PointsFormula::Kind::Linear, QString(), fridayCup.result(12, u"Lou"_s, 25)), 0.0);
    }

    void tablesAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qsizetype>("position");
        const QString example =
            u" Write the points of place 1, 2, 3 … as numbers separated by blanks, e.g. \"25 18 13\"."_s;
        QTest::newRow("the usual list") << f1Table << QList<double>{25, 18, 13, 9, 6, 4, 3, 2, 1} << QString()
                                        << qsizetype(-1);
        QTest::newRow("tabs, line breaks and a decimal")
            << u"  10\t5\n 2.5 "_s << QList<double>{10, 5, 2.5} << QString() << qsizetype(-1);
        // Leading signs, a bare leading or trailing point, and negative points are all accepted.
        QTest::newRow("signs and bare points")
            << u"+3 .5 2. -1"_s << QList<double>{3, 0.5, 2, -1} << QString() << qsizetype(-1);
        // An empty table reports position 0, whereas formula problems with no place use -1.
        QTest::newRow("empty") << QString() << QList<double>()
                               << u"The points table cannot be used: it is empty."_s + example << qsizetype(0);
        QTest::newRow("blanks") << u"   "_s << QList<double>()
                                << u"The points table cannot be used: it is empty."_s + example << qsizetype(0);
        // Positions are indices of a token's first character: "12,5" starts at 3, "x" at 6, "½" at
        // 4; tokens are split only at blanks, so "25," is one token.
        QTest::newRow("commas between") << u"25, 18"_s << QList<double>()
                                        << u"The points table cannot be used: \"25,\" at position 0 is not a number."_s
                                               + example
                                        << qsizetype(0);
        QTest::newRow("a decimal comma")
            << u"25 12,5"_s << QList<double>()
            << u"The points table cannot be used: \"12,5\" at position 3 is not a number."_s + example << qsizetype(3);
        QTest::newRow("a word in the list")
            << u"25 18 x 9"_s << QList<double>()
            << u"The points table cannot be used: \"x\" at position 6 is not a number."_s + example << qsizetype(6);
        // Exponent notation is not accepted.
        QTest::newRow("an exponent") << u"1e3"_s << QList<double>()
                                     << u"The points table cannot be used: \"1e3\" at position 0 is not a number."_s
                                            + example
                                     << qsizetype(0);
        QTest::newRow("a fraction sign") << u"3 2 ½"_s << QList<double>()
                                         << u"The points table cannot be used: \"½\" at position 4 is not a number."_s
                                                + example
                                         << qsizetype(4);
    }

    void tablesAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QList<double>, values);
        QFETCH(QString, message);
        QFETCH(qsizetype, position);
        FormulaProblem problem;
        const std::optional<PointsTable> table = PointsTable::read(text, problem);
        QCOMPARE(problem.message, message);
        QCOMPARE(problem.position, position);
        // A table comes back exactly when there is no message.
        QCOMPARE(table.has_value(), message.isEmpty());
        if (table)
            QCOMPARE(table->values(), values);
    }

    // The numbers are stored with each league; the names are what the director chooses from.
    void kindsAsStoredAndNamed()
    {
        using Kind = PointsFormula::Kind;
        QCOMPARE(PointsFormula::kinds(),
                 QList<Kind>({Kind::Linear, Kind::Table, Kind::SquareRoot, Kind::PrizeMoney, Kind::Custom}));
        QStringList names;
        for (Kind kind : PointsFormula::kinds())
            names.append(PointsFormula::name(kind));
        QCOMPARE(names, QStringList({u"Linear"_s, u"Table"_s, u"Square root"_s, u"Prize money"_s, u"Custom"_s}));
        // Each kind's number is its index in kinds(); numbers outside 0 to 4 give no kind.
        for (int number = 0; number < 5; ++number)
            QCOMPARE(int(PointsFormula::kindNumbered(number).value()), number);
        QVERIFY(!PointsFormula::kindNumbered(-1));
        QVERIFY(!PointsFormula::kindNumbered(5));
    }

    void checkBeforeSaving_data()
    {
        using Kind = PointsFormula::Kind;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSet<qint32>>("tournaments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qsizetype>("position");
        const QString prefix = u"The formula cannot be used: "_s;
        // Hal spent nothing, yet the square root passes, since its points for Hal are 0 rather
        // than infinity.
        QTest::newRow("square root over a player who spent nothing")
            << Kind::SquareRoot << QString() << QSet<qint32>{1, 2} << QString() << qsizetype(-1);
        // n * b / e is finite for every Friday result; for Hal it is 6 * 20 / 0, infinity, so
        // leaving out tournament 2 clears it.
        QTest::newRow("custom dividing by what a player spent")
            << Kind::Custom << u"n * b / e"_s << QSet<qint32>{1, 2}
            << prefix
                   + u"it gives infinity for Hal in \"Sunday Deep\" of 2026-01-11, where n = 6, f = 4, b = 20, e = 0, "
                     "w = 0, z = 140, p = 2, itm = 0, k = 0."_s
            << qsizetype(-1);
        QTest::newRow("the same, Sunday left out of the league")
            << Kind::Custom << u"n * b / e"_s << QSet<qint32>{1} << QString() << qsizetype(-1);
        // Results are checked in season order: Anna, Ben and Cleo won something, so Dora, with w =
        // 0, is the first to give ln(0).
        QTest::newRow("custom ln of what was won")
            << Kind::Custom << u"ln(w)"_s << QSet<qint32>{1, 2}
            << prefix
                   + u"it gives minus infinity for Dora in \"Friday Cup\" of 2026-01-09, where n = 20, f = 10, b = 10, "
                     "e = 10, w = 0, z = 260, p = 3, itm = 0, k = 0."_s
            << qsizetype(-1);
        // w - e is 110, 48 and 42 for the first three results and -10 for Dora, whose square root
        // is no number.
        QTest::newRow("custom root of a loss")
            << Kind::Custom << u"sqrt(w - e)"_s << QSet<qint32>{1, 2}
            << prefix
                   + u"it gives no number for Dora in \"Friday Cup\" of 2026-01-09, where n = 20, f = 10, b = 10, "
                     "e = 10, w = 0, z = 260, p = 3, itm = 0, k = 0."_s
            << qsizetype(-1);
        // Jo's place is 0, but a result without a place is not worked out, so 100 / f passes.
        QTest::newRow("custom dividing by the place, a player without one")
            << Kind::Custom << u"100 / f"_s << QSet<qint32>{1, 2} << QString() << qsizetype(-1);
        // A read error keeps the reader's position; the checks on results never run.
        QTest::newRow("custom that does not parse")
            << Kind::Custom << u"n - f +"_s << QSet<qint32>{1, 2}
            << prefix + u"Unexpected end of expression at position 8."_s << qsizetype(8);
        QTest::newRow("table that is no list")
            << Kind::Table << u"25 18 13 nine"_s << QSet<qint32>{1, 2}
            << u"The points table cannot be used: \"nine\" at position 9 is not a number. Write the points of place 1, "
               "2, 3 … as numbers separated by blanks, e.g. \"25 18 13\"."_s
            << qsizetype(9);
        // With a built-in kind the stored text is ignored, so even an unreadable one passes.
        QTest::newRow("a custom text left behind by a built-in formula is not read")
            << Kind::Linear << u"n -"_s << QSet<qint32>{1, 2} << QString() << qsizetype(-1);
    }

    void checkBeforeSaving()
    {
        QFETCH(PointsFormula::Kind, kind);
        QFETCH(QString, text);
        QFETCH(QSet<qint32>, tournaments);
        QFETCH(QString, message);
        QFETCH(qsizetype, position);
        const FormulaProblem problem = LeagueScoring::check(season, rulesOf(kind, text, tournaments));
        QCOMPARE(problem.message, message);
        QCOMPARE(problem.position, position);
    }
};

QTEST_GUILESS_MAIN(TestPointsFormula)
#include "tst_PointsFormula.moc"

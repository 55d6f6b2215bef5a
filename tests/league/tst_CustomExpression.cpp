/*
 * Tests CustomExpression::read and CustomExpression::value. read turns a director's text into an
 * expression, or fills a FormulaProblem with a message and a position. value works an expression
 * out on a PointsFacts. Good texts are read and evaluated on one fixed set of facts, and bad texts
 * must yield an exact message and position. Texts that read fine but give infinity or no number on
 * these facts must still be accepted by read.
 */
#include "league/CustomExpression.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Place 2 of 20 after two re-buys on a buy-in of 10, with 78 of a prize total of 260 paid to 3 places
// and 4 knockouts.
const PointsFacts second{20, 2, 10, 30, 78, 260, 3, 1, 4};

// Appended to the message for an unknown name, whether a variable, a function or a constant
// outside the formula's set, such as x, sin or _pi.
const QString knownNames = u" A formula knows n, f, b, e, w, z, p, itm and k, and sqrt, ln, log10, min, max and if."_s;

} // namespace

// Expressions the director types, read by muparser: what they give, and why the others are refused.
class TestCustomExpression : public QObject
{
    Q_OBJECT

private slots:
    // Every expected value is worked out on second, whose fields in order are n = 20, f = 2, b =
    // 10, e = 30, w = 78, z = 260, p = 3, itm = 1, k = 4; for example sqrt(20 * 10^2 / 30) / (2 +
    // 1) = 8.165 / 3 = 2.7216553, and log10(260 / 30 * 1000) = 3.9378520.
    void goodExpressions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("linear") << u"n - f + 1"_s << 19.0;
        QTest::newRow("square root") << u"sqrt(n * b^2 / e) / (f + 1)"_s << 2.7216553;
        QTest::newRow("if as a function, nested") << u"if(f == 1, 25, if(f == 2, 18, 0))"_s << 18.0;
        // The ternary chains to the right: f == 1 is false, so the f == 2 branch gives 18.
        QTest::newRow("muparser's ternary, chained") << u"f == 1 ? 25 : f == 2 ? 18 : 0"_s << 18.0;
        // The branch not taken does not make the value infinite: e = 30, so the value is 10 / 30 =
        // 0.3333333.
        QTest::newRow("if with a branch that is not finite") << u"if(e > 0, b / e, 1 / e)"_s << 0.3333333;
        QTest::newRow("max and itm") << u"max(0, 10 - f) + 5 * itm"_s << 13.0;
        QTest::newRow("min of three") << u"min(w, 50, z)"_s << 50.0;
        QTest::newRow("ln") << u"ln(n) * 10"_s << 29.9573227;
        QTest::newRow("log10") << u"log10(z / e * 1000)"_s << 3.9378520;
        QTest::newRow("net money and knockouts") << u"w - e + 2 * k"_s << 56.0;
        QTest::newRow("share of the prizes") << u"(z / p) * itm"_s << 86.6666667;
        // && binds tighter than ||: f <= 3 && itm is 1, so the value is 1 whatever k > 10 gives.
        QTest::newRow("comparisons and logic") << u"f <= 3 && itm || k > 10"_s << 1.0;
        // -2^2 is -(2^2) = -4, and -4 + 20 = 16.
        QTest::newRow("powers bind before the sign") << u"-2^2 + n"_s << 16.0;
        QTest::newRow("a negative power") << u"2^-1 * n"_s << 10.0;
        QTest::newRow("decimals with a dot, blanks around") << u"  1.5 * p  "_s << 4.5;
    }

    void goodExpressions()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // The problem starts with stale content; a successful read must reset both message and
        // position to the default.
        FormulaProblem problem{u"left from before"_s, 3};
        const std::unique_ptr<CustomExpression> expression = CustomExpression::read(text, problem);
        QVERIFY2(expression, qPrintable(problem.message));
        QCOMPARE(problem, FormulaProblem());
        // Compared within 1e-6 because the expected values are rounded to seven decimals.
        QVERIFY2(std::abs(expression->value(second) - value) < 1e-6,
                 qPrintable(QString::number(expression->value(second))));
    }

    void badExpressions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qsizetype>("position");
        const QString prefix = u"The formula cannot be used: "_s;
        // Position -1 marks a problem with no place in the text, as for empty text or a ternary
        // without its else.
        QTest::newRow("empty") << QString() << prefix + u"Expression is empty."_s << qsizetype(-1);
        QTest::newRow("blanks") << u"   "_s << prefix + u"Expression is empty."_s << qsizetype(-1);
        // The position is the number in the message; for an unexpected end it lies past the last
        // character: "n -" has 3 characters and reports 4.
        QTest::newRow("cut short") << u"n -"_s << prefix + u"Unexpected end of expression at position 4."_s
                                   << qsizetype(4);
        QTest::newRow("parenthesis not closed")
            << u"sqrt(n"_s << prefix + u"Missing parenthesis at position 7."_s << qsizetype(7);
        QTest::newRow("one parenthesis too many")
            << u"(n + 1))"_s << prefix + u"Unexpected parenthesis \")\" at position 7."_s << qsizetype(7);
        QTest::newRow("unknown variable")
            << u"n * x"_s << prefix + u"Unexpected token \"x\" found at position 4."_s + knownNames << qsizetype(4);
        QTest::newRow("a function muparser has but a formula does not")
            << u"sin(f)"_s << prefix + u"Unexpected token \"sin\" found at position 0."_s + knownNames << qsizetype(0);
        QTest::newRow("a constant muparser has but a formula does not")
            << u"_pi * f"_s << prefix + u"Unexpected token \"_pi\" found at position 0."_s + knownNames << qsizetype(0);
        QTest::newRow("two names side by side")
            << u"n n"_s << prefix + u"Unexpected variable \"n\" found at position 2."_s << qsizetype(2);
        QTest::newRow("a number with two points")
            << u"1..2"_s << prefix + u"Unexpected value \".2\" found at position 2."_s << qsizetype(2);
        // The hint points at the lone "=": in the condition row, index 15 is the "=" after f, not
        // the one inside ">=" at index 6.
        QTest::newRow("assignment") << u"f = 1"_s
                                    << prefix + u"\"=\" at position 2 would change a value; compare with \"==\"."_s
                                    << qsizetype(2);
        QTest::newRow("assignment in a condition, after comparisons")
            << u"if(n >= 2 && f = 1, 25, 0)"_s
            << prefix + u"\"=\" at position 15 would change a value; compare with \"==\"."_s << qsizetype(15);
        // The comma at index 2 splits the text into two values where one is expected.
        QTest::newRow("two values")
            << u"25, 18"_s
            << prefix + u"it gives 2 values separated by \",\" (the first at position 2); a formula gives one."_s
            << qsizetype(2);
        // A character outside the formula's alphabet is reported with its index, here × at 2, and
        // the message lists the operators and names instead of knownNames.
        QTest::newRow("a sign that is not an operator") << u"n × f"_s
                                                        << prefix
                                                               + u"the character \"×\" at position 2 is not part of a "
                                                                 u"formula; use + - * / ^ and the names n, f, b, "
                                                                 "e, w, z, p, itm, k."_s
                                                        << qsizetype(2);
        // For parameter counts the position is the one in the message: 5 for "min()" and 13 for
        // both if rows.
        QTest::newRow("min without arguments")
            << u"min()"_s << prefix + u"Too few parameters for function \"min\" at expression position 5."_s
            << qsizetype(5);
        QTest::newRow("if without else") << u"if(f == 1, 25)"_s
                                         << prefix
                                                + u"Too few parameters for function \"if\" at expression position 13."_s
                                         << qsizetype(13);
        QTest::newRow("if with four arguments")
            << u"if(1, 2, 3, 4)"_s << prefix + u"Too many parameters for function \"if\" at expression position 13."_s
            << qsizetype(13);
        QTest::newRow("ternary without else")
            << u"f ? 1"_s << prefix + u"If-then-else operator is missing an else clause."_s << qsizetype(-1);
        // The quoted text is 8 characters long, and position 8 is its end.
        QTest::newRow("text") << u"\"points\""_s
                              << prefix + u"Strings must only be used as function arguments at position 8."_s
                              << qsizetype(8);
    }

    void badExpressions()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(qsizetype, position);
        FormulaProblem problem;
        QVERIFY(!CustomExpression::read(text, problem));
        QCOMPARE(problem.message, message);
        QCOMPARE(problem.position, position);
    }

    // The variables live in the expression: each value is worked out on the facts it is given, not on
    // those of the result before.
    void valuesFollowTheFacts()
    {
        FormulaProblem problem;
        // On second the value is 20 - 2 + 1 + 4 = 23; on winner, with f = 1 and k = 0, it is 20;
        // evaluating second again gives 23, so no fact lingers from the previous call.
        const std::unique_ptr<CustomExpression> expression = CustomExpression::read(u"n - f + 1 + k"_s, problem);
        QVERIFY(expression);
        QCOMPARE(expression->value(second), 23.0);
        PointsFacts winner = second;
        winner.f = 1;
        winner.k = 0;
        QCOMPARE(expression->value(winner), 20.0);
        QCOMPARE(expression->value(second), 23.0);
    }

    void valuesThatAreNoFiniteNumberComeOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // On second f - 2 is 0, so 20 / 0 gives infinity and ln(0) gives minus infinity; e - w =
        // 30 - 78 = -48 has no square root; a condition with no number makes if give no number.
        QTest::newRow("division by zero") << u"n / (f - 2)"_s << qInf();
        QTest::newRow("ln of zero") << u"ln(f - 2)"_s << -qInf();
        QTest::newRow("square root of a negative") << u"sqrt(e - w)"_s << qQNaN();
        QTest::newRow("condition with no number") << u"if(sqrt(-1), 1, 2)"_s << qQNaN();
    }

    // They are refused when a league is saved (its results are known then), not when the text is read.
    void valuesThatAreNoFiniteNumberComeOut()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        FormulaProblem problem;
        const std::unique_ptr<CustomExpression> expression = CustomExpression::read(text, problem);
        QVERIFY(expression);
        const double given = expression->value(second);
        // NaN never equals itself, so a no-number expectation is checked with isnan instead of
        // QCOMPARE.
        if (std::isnan(value))
            QVERIFY(std::isnan(given));
        else
            QCOMPARE(given, value);
    }
};

QTEST_GUILESS_MAIN(TestCustomExpression)
#include "tst_CustomExpression.moc"

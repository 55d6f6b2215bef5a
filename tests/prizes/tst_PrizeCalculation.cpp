/*
 * Drives the prize calculation through the setup tab of a running program. Each test writes
 * buy-in, player count, added prize money and per-place percentages into the tab's edits, then
 * either clicks the Calculate button or calls CalculatePriceStructure directly to get its result.
 * The total is buy-in times players plus prize money, and each place label then shows its
 * percentage of that total. A scripted prompter records every message or question the calculation
 * raises and supplies answers queued before the call. Tests use it to see which check refused and
 * that a refusal leaves the total and the labels untouched.
 */
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/prizes/PrizeCalculation.h"
#include "support/ProgramTestCase.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// "&Calculate Price Structure" on the whole program.
class TestPrizeCalculation : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        // Total is 10 × 9 + 5 = 95; the shares are 50 % → 47.5, 30 % → 28.5 and 20 % → 19, and
        // because they sum to exactly 100 no question is raised.
        setInputs(10, 9, 5, {50, 30, 20});
        setup().btnCalc->click();
        QCOMPARE(m_env->prompter.shown.size(), 0);
        QCOMPARE(setup().ePriceTotal->value(), 95);
        // Whole amounts drop the decimals while a zero share shows as 0.00, so the format depends
        // on the value.
        QCOMPARE(amounts().mid(0, 4), QStringList({u"= 47.5"_s, u"= 28.5"_s, u"= 19"_s, u"= 0.00"_s}));
        // From place 4 on, 17 labels all read 0.00, which makes 20 places in all.
        QCOMPARE(amounts().mid(3), QStringList(17, u"= 0.00"_s));
    }

    void checksInOrderStopAndChangeNothing_data()
    {
        QTest::addColumn<int>("buyIn");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("price");
        QTest::addColumn<QList<int>>("percentages");
        QTest::addColumn<QString>("message");
        // Each row breaks several rules at once, so the single expected message shows which check
        // runs first: no players wins over a zero buy-in and a 150 % sum.
        QTest::newRow("no players, whatever else") << 0 << 0 << 0 << QList<int>{150}
                                                   << u"The Tournament has no Players."_s;
        QTest::newRow("negative players") << 10 << -1 << 0 << QList<int>{100} << u"The Tournament has no Players."_s;
        QTest::newRow("no buy-in and no prize money")
            << 0 << 5 << 0 << QList<int>{150} << u"There is no Buyin or Price Money to Calculate."_s;
        // Refused although 10 × 5 − 10 would be 40, so the emptiness check looks at buy-in plus
        // prize money (10 + −10 = 0), not at the total.
        QTest::newRow("buy-in and prize money cancel out")
            << 10 << 5 << -10 << QList<int>{100} << u"There is no Buyin or Price Money to Calculate."_s;
        // 50 + 51 = 101 % is refused outright, with no question, unlike a sum below 100.
        QTest::newRow("sum above 100") << 10 << 5 << 0 << QList<int>{50, 51} << u"The sum % per Player is > 100%."_s;
    }

    void checksInOrderStopAndChangeNothing()
    {
        QFETCH(int, buyIn);
        QFETCH(int, players);
        QFETCH(int, price);
        QFETCH(QList<int>, percentages);
        QFETCH(QString, message);
        setInputs(buyIn, players, price, percentages);
        // Seeded values, so the test can see that a refused calculation writes neither the total
        // nor any place label.
        setup().ePriceTotal->setValue(123);
        setup().placeResult(1)->setText(u"= 7"_s);
        QVERIFY(!calculation().CalculatePriceStructure());
        QCOMPARE(m_env->prompter.texts(), QStringList({message}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(setup().ePriceTotal->value(), 123);
        QCOMPARE(setup().placeResult(1)->text(), u"= 7"_s);
        // A label never written reads a bare =.
        QCOMPARE(setup().placeResult(2)->text(), u"="_s);
    }

    void sumBelowHundredAsks_data()
    {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("Yes calculates") << true;
        QTest::newRow("No changes nothing") << false;
    }

    void sumBelowHundredAsks()
    {
        QFETCH(bool, answerYes);
        // Total is 0 × 1 + 7 = 7, and 33 % of 7 is 2.31; a 33 % sum raises the below-100 question.
        setInputs(0, 1, 7, {33});
        // Queued before the call because the question is asked inside it.
        answerYes ? m_env->prompter.answerYes() : m_env->prompter.answerNo();
        QCOMPARE(calculation().CalculatePriceStructure(), answerYes);
        QCOMPARE(m_env->prompter.texts(), QStringList({u"The sum % per Player is < 100% Calculate anyways?"_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        // On No the total stays at its starting 0 and the labels at =; on Yes the places without a
        // share get 0.00.
        QCOMPARE(setup().ePriceTotal->value(), answerYes ? 7 : 0);
        QCOMPARE(setup().placeResult(1)->text(), answerYes ? u"= 2.31"_s : u"="_s);
        QCOMPARE(setup().placeResult(2)->text(), answerYes ? u"= 0.00"_s : u"="_s);
    }

    void freerollWithAddedMoney()
    {
        // With no buy-in the whole total of 0 × 20 + 100 comes from the added money, so the
        // percentages become the amounts.
        setInputs(0, 20, 100, {60, 25, 15});
        setup().btnCalc->click();
        QCOMPARE(setup().ePriceTotal->value(), 100);
        QCOMPARE(amounts().mid(0, 3), QStringList({u"= 60"_s, u"= 25"_s, u"= 15"_s}));
    }

    void zeroAndNegativePercentagesShowZeroAmounts()
    {
        // 110 − 10 + 0 sums to 100, so no question stops it; 110 % of 100 is 110, while a negative
        // or zero share shows 0.00, not a negative amount.
        setInputs(10, 10, 0, {110, -10, 0});
        setup().btnCalc->click();
        QCOMPARE(amounts().mid(0, 3), QStringList({u"= 110"_s, u"= 0.00"_s, u"= 0.00"_s}));
    }

    void totalBeyondThirtyTwoBitsIsRefused()
    {
        // 2 000 000 000 × 2 = 4 000 000 000 is above the 32-bit maximum of 2 147 483 647, so an
        // error is shown and the total and place 1's label stay as they were.
        setInputs(2'000'000'000, 2, 0, {100});
        setup().placeResult(1)->setText(u"= 7"_s);
        QVERIFY(!calculation().CalculatePriceStructure());
        QCOMPARE(m_env->prompter.texts(),
                 QStringList({u"The total prize money of 4000000000 is too large to calculate."_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(setup().ePriceTotal->value(), 0);
        QCOMPARE(setup().placeResult(1)->text(), u"= 7"_s);
    }

    void largestTotalStillWorks()
    {
        // 1 × 1 + 2 147 483 646 lands exactly on the 32-bit maximum, which is still accepted and
        // shown as a whole number.
        setInputs(1, 1, 2'147'483'646, {100});
        setup().btnCalc->click();
        QCOMPARE(setup().ePriceTotal->value(), 2'147'483'647);
        QCOMPARE(setup().placeResult(1)->text(), u"= 2147483647"_s);
    }

private:
    SetupTab &setup() { return *m_windows->frmMainr5VedevEdudu->tabSetup; }
    PrizeCalculation &calculation() { return *m_windows->prizeCalculation; }

    // Every place past the given list is set to 0, so no percentage from an earlier step lingers.
    void setInputs(int buyIn, int players, int price, const QList<int> &percentages)
    {
        setup().eBuyIn->setValue(buyIn);
        setup().ePlayer->setValue(players);
        setup().ePrice->setValue(price);
        for (int place = 1; place <= SetupTab::places; ++place)
            setup().percentEdit(place)->setValue(place <= percentages.size() ? percentages[place - 1] : 0);
    }

    // Label texts for places 1 to SetupTab::places in order, so index 0 is place 1.
    QStringList amounts()
    {
        QStringList texts;
        for (int place = 1; place <= SetupTab::places; ++place)
            texts << setup().placeResult(place)->text();
        return texts;
    }
};

QTEST_MAIN(TestPrizeCalculation)
#include "tst_PrizeCalculation.moc"

/*
 * Drives PrizeCalculation over a TournamentSettings object. setInputs writes the buy-in, the
 * players, the prize money and one percentage per place, then calculate(Answers) is called. Its
 * Outcome, the settings' prizeTotal and each placeAmount text are compared. The total works out as
 * buy-in times players plus prize money, and each place shows "= " and a number. A refusal or
 * error comes back as an Outcome and leaves the settings as they were. A sum below 100% comes back
 * as a question that a repeated call with a Yes for its text gets past.
 */
#include "core/prizes/PrizeCalculation.h"
#include "core/structure/TournamentSettings.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The total prize money and the twenty places' amounts from the tournament's settings; refusals and the
// question come back as outcomes.
class TestPrizeCalculation : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test slot, so each slot starts from fresh default settings.
    // The calculation is built from *m_settings, so the settings must be created first.
    void init()
    {
        m_settings = std::make_unique<TournamentSettings>();
        m_calculation = std::make_unique<PrizeCalculation>(*m_settings);
    }

    void workedExample()
    {
        // Worked: 10 × 9 buy-ins + 5 is 95; 50%, 30% and 20% give 47.5, 28.5 and 19, and places 4
        // to 20 show = 0.00.
        setInputs(10, 9, 5, {50, 30, 20});
        QCOMPARE(m_calculation->calculate(Answers()), Outcome::done());
        QCOMPARE(m_settings->prizeTotal(), 95);
        QCOMPARE(amounts().mid(0, 4), QStringList({u"= 47.5"_s, u"= 28.5"_s, u"= 19"_s, u"= 0.00"_s}));
        QCOMPARE(amounts().mid(3), QStringList(17, u"= 0.00"_s));
    }

    void checksInOrderStopAndChangeNothing_data()
    {
        QTest::addColumn<int>("buyIn");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("price");
        QTest::addColumn<QList<int>>("percentages");
        QTest::addColumn<QString>("message");
        // The checks run players first, then money, then the sum, which is why these rows carry a
        // 150% sum yet expect the earlier message.
        QTest::newRow("no players, whatever else")
            << 0 << 0 << 0 << QList<int>{150} << u"The Tournament has no Players."_s;
        QTest::newRow("negative players") << 10 << -1 << 0 << QList<int>{100} << u"The Tournament has no Players."_s;
        QTest::newRow("no buy-in and no prize money")
            << 0 << 5 << 0 << QList<int>{150} << u"There is no Buyin or Price Money to Calculate."_s;
        // Every player's buy-in counts.
        QTest::newRow("buy-ins and prize money cancel out")
            << 10 << 5 << -50 << QList<int>{100} << u"There is no Buyin or Price Money to Calculate."_s;
        // 10 × 5 − 60 is −10, which is treated like no money at all.
        QTest::newRow("a fee beyond the buy-ins")
            << 10 << 5 << -60 << QList<int>{100} << u"There is no Buyin or Price Money to Calculate."_s;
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
        // These values are set before the call; the comparisons after it show nothing was written,
        // and place 2 still shows the bare = of untouched settings.
        m_settings->setPrizeTotal(123);
        m_settings->setPlaceAmount(1, u"= 7"_s);
        QCOMPARE(m_calculation->calculate(Answers()), Outcome::notice(message));
        QCOMPARE(m_settings->prizeTotal(), 123);
        QCOMPARE(m_settings->placeAmount(1), u"= 7"_s);
        QCOMPARE(m_settings->placeAmount(2), u"="_s);
    }

    void sumBelowHundredAsks_data()
    {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("Yes calculates") << true;
        QTest::newRow("not answered changes nothing") << false;
    }

    void sumBelowHundredAsks()
    {
        QFETCH(bool, answerYes);
        // Worked: 0 × 1 + 7 is 7, and 33% of 7 is 2.31.
        setInputs(0, 1, 7, {33});
        const Outcome asked = m_calculation->calculate(Answers());
        QCOMPARE(asked, Outcome::question(u"The sum % per Player is < 100% Calculate anyways?"_s));
        QCOMPARE(asked.defaultAnswer(), Outcome::DefaultAnswer::Yes);
        QCOMPARE(m_settings->prizeTotal(), 0);
        Answers answers;
        // The Yes is keyed by the question's text. Without it, the second call is still not done
        // and the settings stay unchanged.
        if (answerYes)
            answers.addYes(asked.text());
        QCOMPARE(m_calculation->calculate(answers).isDone(), answerYes);
        QCOMPARE(m_settings->prizeTotal(), answerYes ? 7 : 0);
        QCOMPARE(m_settings->placeAmount(1), answerYes ? u"= 2.31"_s : u"="_s);
        QCOMPARE(m_settings->placeAmount(2), answerYes ? u"= 0.00"_s : u"="_s);
    }

    void freerollWithAddedMoney()
    {
        // With no buy-in, the total is just the 100 of prize money.
        setInputs(0, 20, 100, {60, 25, 15});
        QCOMPARE(m_calculation->calculate(Answers()), Outcome::done());
        QCOMPARE(m_settings->prizeTotal(), 100);
        QCOMPARE(amounts().mid(0, 3), QStringList({u"= 60"_s, u"= 25"_s, u"= 15"_s}));
    }

    void zeroAndNegativePercentagesShowZeroAmounts()
    {
        // 110 − 10 + 0 sums to exactly 100, so no question comes. The 110% is paid in full, and
        // the negative and zero places show = 0.00.
        setInputs(10, 10, 0, {110, -10, 0});
        QCOMPARE(m_calculation->calculate(Answers()), Outcome::done());
        QCOMPARE(amounts().mid(0, 3), QStringList({u"= 110"_s, u"= 0.00"_s, u"= 0.00"_s}));
    }

    void totalBeyondThirtyTwoBitsIsRefused()
    {
        // 2,000,000,000 × 2 is 4,000,000,000, past the qint32 maximum of 2,147,483,647. The result
        // is an error, with prizeTotal left at the fresh 0 and place 1 unchanged.
        setInputs(2'000'000'000, 2, 0, {100});
        m_settings->setPlaceAmount(1, u"= 7"_s);
        QCOMPARE(m_calculation->calculate(Answers()),
                 Outcome::error(u"The total prize money of 4000000000 is too large to calculate."_s));
        QCOMPARE(m_settings->prizeTotal(), 0);
        QCOMPARE(m_settings->placeAmount(1), u"= 7"_s);
    }

    void largestTotalStillWorks()
    {
        // 1 × 1 + 2,147,483,646 is exactly the qint32 maximum, and it is still calculated.
        setInputs(1, 1, 2'147'483'646, {100});
        QCOMPARE(m_calculation->calculate(Answers()), Outcome::done());
        QCOMPARE(m_settings->prizeTotal(), 2'147'483'647);
        QCOMPARE(m_settings->placeAmount(1), u"= 2147483647"_s);
    }

private:
    void setInputs(qint32 buyIn, qint32 players, qint32 price, const QList<int> &percentages)
    {
        m_settings->setBuyIn(buyIn);
        m_settings->setPlayers(players);
        m_settings->setPrizeMoney(price);
        // Places past the given list get 0, so every place up to TournamentSettings::places is
        // written.
        for (int place = 1; place <= TournamentSettings::places; ++place)
            m_settings->setPercentage(place, place <= percentages.size() ? percentages[place - 1] : 0);
    }

    QStringList amounts() const
    {
        QStringList texts;
        for (int place = 1; place <= TournamentSettings::places; ++place)
            texts << m_settings->placeAmount(place);
        return texts;
    }

    // Declared before m_calculation, so it is destroyed after the calculation that was built from
    // it.
    std::unique_ptr<TournamentSettings> m_settings;
    std::unique_ptr<PrizeCalculation> m_calculation;
};

QTEST_GUILESS_MAIN(TestPrizeCalculation)
#include "tst_PrizeCalculation.moc"

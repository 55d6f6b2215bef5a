/*
 * Tests eliminations, add-ons and re-buys on a Tournament whose clock moves only by hand. Places
 * count down from the entrants as players go out. Amounts change an entrant's spent and the prize
 * money, and every refusal or question comes back as an Outcome. init builds a fresh Table and
 * cleanup drops it, so no data row sees another's state. Most tests call startWith first, because
 * the actions refuse until the clock runs. parseWholeNumber, which reads the typed amounts, is
 * tested on its own at the end.
 */
#include "core/Tournament.h"
#include "core/text/WholeNumber.h"
#include "support/EntrantFields.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/YesToAll.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const QString notRunning = "No Tournament running.";
const QString selectFirst = "Select a Player first.";
// The add-on refusal is selectFirst without the full stop, so the two texts cannot be shared.
const QString selectFirstAddon = "Select a Player first";
const QString alreadyOut = "This Player is already out.";
const QString notRound = "AddOn / ReBuy must be a round amount";

// The amount is echoed as typed, so an answer of twenty digits appears in full in the refusal.
QString tooLarge(const QString &amount)
{
    return "An AddOn / ReBuy of " + amount + " is too large: the total prize money can be at most 2147483647.";
}

// A tournament of one level on a clock that moves only when told, without widgets or a database.
struct Table
{
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    // time and sound are declared first because members are built in declaration order and the
    // tournament is given both on construction.
    Tournament tournament{time, sound, QStringLiteral("nl.wav")};
};

} // namespace

// Lets std::optional<qint32> serve as a QTest column in roundAmounts_data.
Q_DECLARE_METATYPE(std::optional<qint32>)

// Eliminations, add-ons and re-buys, and taking the places back. The core only answers: refusals,
// questions and what was done; nothing is shown from here.
class TestEntrantActions : public QObject
{
    Q_OBJECT

private:
    // Built anew in init and reset in cleanup, so each data row starts from an empty tournament.
    std::unique_ptr<Table> t;

    TournamentSettings &settings() { return t->tournament.settings(); }
    EntrantList &entrantList() { return t->tournament.entrants(); }
    EntrantActions &actions() { return t->tournament.entrantActions(); }

    // Buys the registered players in at 10 each, their ids from 1 in the order given, and, unless told
    // otherwise, starts the clock.
    void startWith(const QStringList &nicknames, bool start = true)
    {
        // One level: ante 0, small blind 25, big blind 50.
        t->tournament.structure().appendLevel(Level{0, 25, 50, false});
        settings().setLevelMinutes(20);
        settings().setBuyIn(10);
        settings().setPercentage(1, 100);
        QList<Entrant> entrants;
        for (const QString &nickname : nicknames) {
            Entrant entrant;
            entrant.playerId = static_cast<qint32>(entrants.size() + 1);
            entrant.nickname = nickname;
            // Each entrant has spent exactly the buy-in, so nothing is paid beyond it until a test
            // adds it.
            entrant.spent = 10;
            entrants << entrant;
        }
        entrantList().setEntrants(entrants);
        settings().setPlayers(static_cast<qint32>(nicknames.size()));
        if (start) {
            t->tournament.clock().start();
            // Starting the clock makes nextPlace the players setting, here equal to the entrants:
            // three nicknames give 3.
            QCOMPARE(entrantList().nextPlace(), nicknames.size());
        }
    }

    void eliminate(int index)
    {
        // An elimination first asks a question, so it runs through yesToAll; a result other than
        // done fails the test and prints the Outcome's text.
        const Outcome outcome = yesToAll([&](const Answers &answers) { return actions().eliminate(index, answers); });
        QVERIFY2(outcome.isDone(), qPrintable(outcome.text()));
    }

    Outcome act(const QString &action, int chosen)
    {
        // No answers are passed, so an elimination that is not refused only asks; act is used only
        // where a refusal notice is expected.
        if (action == "eliminate")
            return actions().eliminate(chosen, Answers());
        // Any action name other than "eliminate" is an add-on of 10.
        return actions().addOn(chosen, u"10");
    }

    void addOn(int index, const QString &amount)
    {
        // An add-on asks nothing, so a single call must already be done.
        const Outcome outcome = actions().addOn(index, amount);
        QVERIFY2(outcome.isDone(), qPrintable(outcome.text()));
    }

    // One value per entrant in list order; a place of 0 means still playing.
    QList<int> places() { return ::places(entrantList()); }
    QList<int> spentAmounts() { return ::spentAmounts(entrantList()); }

private slots:
    void init() { t = std::make_unique<Table>(); }
    void cleanup() { t.reset(); }

    void eliminationsCountDownToFirstPlace()
    {
        startWith({"Anna", "Bob", "Carl"});
        // The question names Bob, the entrant at index 1, and nothing changes until it is answered
        // Yes.
        QCOMPARE(actions().eliminate(1, Answers()), Outcome::question("Eliminate Bob from Tournament?"));
        eliminate(1);
        eliminate(2);
        eliminate(0);
        // Bob went out first with 3, Carl next with 2, and Anna, last, got 1.
        QCOMPARE(places(), QList<int>({1, 3, 2}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10, 10}));
        QCOMPARE(entrantList().nextPlace(), 0);
        // With nextPlace at 0 the tournament counts as not running, although the clock was never
        // stopped.
        QCOMPARE(actions().eliminate(0, Answers()), Outcome::notice(notRunning));
    }

    // The question not answered Yes: nothing happens.
    void eliminationNotAnsweredChangesNothing()
    {
        startWith({"Anna", "Bob"});
        QSignalSpy changed(&entrantList(), &EntrantList::entrantChanged);
        QVERIFY(actions().eliminate(0, Answers()).isQuestion());
        Answers otherQuestion;
        // A Yes to a different question does not count, so Anna's elimination still only asks.
        otherQuestion.addYes("Eliminate Bob from Tournament?");
        QVERIFY(actions().eliminate(0, otherQuestion).isQuestion());
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(entrantList().nextPlace(), 2);
        QCOMPARE(changed.count(), 0);
    }

    void eliminatingTwiceIsRefused()
    {
        startWith({"Anna", "Bob", "Carl"});
        eliminate(1);
        QCOMPARE(actions().eliminate(1, Answers()), Outcome::notice(alreadyOut));
        // Only Bob's elimination counted: 3 went down once to 2.
        QCOMPARE(entrantList().nextPlace(), 2);
    }

    // After Reset Places everybody is in again, and the places count down from the number of entrants.
    void resetPlacesCountsDownFromTheEntrantsAgain_data()
    {
        QTest::addColumn<int>("entrants");
        QTest::addColumn<QList<int>>("outBeforeReset");
        QTest::newRow("ten entrants, three out") << 10 << QList<int>{3, 8, 0};
        QTest::newRow("three entrants, two out") << 3 << QList<int>{0, 1};
        QTest::newRow("everybody out") << 3 << QList<int>{0, 1, 2};
        QTest::newRow("nobody out") << 4 << QList<int>{};
    }

    void resetPlacesCountsDownFromTheEntrantsAgain()
    {
        QFETCH(int, entrants);
        QFETCH(QList<int>, outBeforeReset);
        QStringList nicknames;
        for (int player = 1; player <= entrants; ++player)
            nicknames << QString("Player%1").arg(player, 2, 10, QChar('0'));
        startWith(nicknames);
        for (int index : outBeforeReset)
            eliminate(index);
        entrantList().resetPlaces();
        QCOMPARE(places(), QList<int>(entrants, 0));
        QCOMPARE(entrantList().nextPlace(), entrants);
        for (int place = entrants; place >= 1; --place) {
            // Entrants go out in list order: with 3 entrants, index 0 gets 3, index 1 gets 2 and
            // index 2 gets 1.
            eliminate(entrants - place);
            QCOMPARE(entrantList().at(entrants - place).place, place);
        }
        QCOMPARE(actions().eliminate(0, Answers()), Outcome::notice(notRunning));
    }

    void resetWithoutEntrantsDoesNothing()
    {
        // No startWith: there are no entrants, and reset must leave even this nextPlace and every
        // signal alone.
        entrantList().setNextPlace(4);
        QSignalSpy reset(&entrantList(), &EntrantList::entrantsReset);
        QSignalSpy changed(&entrantList(), &EntrantList::entrantChanged);
        entrantList().resetPlaces();
        QVERIFY(entrantList().isEmpty());
        QCOMPARE(entrantList().nextPlace(), 4);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 0);
    }

    // The places start from the entrants, also when the number of players said more at the start (a
    // settings file loaded after the buy-in).
    void placesNeverGoBeyondTheEntrants()
    {
        // The clock is not started yet, so the players setting can still be raised before the
        // start reads it.
        startWith({"Anna", "Bob", "Carl"}, false);
        settings().setPlayers(12);
        t->tournament.clock().start();
        // nextPlace follows the setting of 12, yet the first one out below gets 3, the number of
        // entrants: Carl 3, Anna 2, then nextPlace 1.
        QCOMPARE(entrantList().nextPlace(), 12);
        eliminate(2);
        eliminate(0);
        QCOMPARE(places(), QList<int>({2, 0, 3}));
        QCOMPARE(entrantList().nextPlace(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("entrants");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("nextPlace");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate, not running") << "eliminate" << true << false << 3 << 0 << notRunning;
        QTest::newRow("add-on, not running") << "addOn" << true << false << 3 << 0 << notRunning;
        // Elimination with nextPlace 0 is refused as not running, before any selection is looked
        // at.
        QTest::newRow("eliminate, no entrants, no places") << "eliminate" << false << true << 0 << -1 << notRunning;
        QTest::newRow("eliminate, no entrants") << "eliminate" << false << true << 3 << -1 << selectFirst;
        // An add-on with nextPlace 0 and a running clock is not refused as not running; the
        // missing selection is reported instead.
        QTest::newRow("add-on, no entrants") << "addOn" << false << true << 0 << -1 << selectFirstAddon;
        // The entrant grid shows one empty row when there are no entrants, and it can be chosen.
        QTest::newRow("eliminate, the empty row") << "eliminate" << false << true << 3 << 0 << selectFirst;
        QTest::newRow("add-on, the empty row") << "addOn" << false << true << 0 << 0 << selectFirstAddon;
        // Index 3 is one past the last of three entrants.
        QTest::newRow("eliminate, next after the last") << "eliminate" << true << true << 3 << 3 << selectFirst;
        QTest::newRow("add-on, far beyond") << "addOn" << true << true << 3 << 1000 << selectFirstAddon;
        QTest::newRow("add-on, below the first") << "addOn" << true << true << 3 << -2 << selectFirstAddon;
    }

    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(bool, entrants);
        QFETCH(bool, running);
        QFETCH(int, nextPlace);
        QFETCH(int, chosen);
        QFETCH(QString, text);
        if (entrants)
            startWith({"Anna", "Bob", "Carl"}, false);
        if (running)
            t->tournament.clock().start();
        QCOMPARE(t->tournament.clock().isRunning(), running);
        entrantList().setNextPlace(nextPlace);
        // A known prize money, checked unchanged at the end.
        settings().setPrizeMoney(5);
        QCOMPARE(act(action, chosen), Outcome::notice(text));
        if (action == "addOn")
            QCOMPARE(actions().addOnAllowed(chosen), Outcome::notice(text));
        QCOMPARE(entrantList().nextPlace(), nextPlace);
        QCOMPARE(places(), QList<int>(entrantList().count(), 0));
        QCOMPARE(spentAmounts(), QList<int>(entrantList().count(), 10));
        QCOMPARE(settings().prizeMoney(), 5);
    }

    void entrantWithoutIdCannotBeChosen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate") << "eliminate" << selectFirst;
        QTest::newRow("add-on") << "addOn" << selectFirstAddon;
    }

    // A nickname the register does not know is an entrant without an id.
    void entrantWithoutIdCannotBeChosen()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        startWith({"Anna", "Dan"});
        QList<Entrant> entrants = entrantList().entrants();
        // The entrant has no id and has paid nothing, yet still stands in the list.
        entrants[1].playerId.reset();
        entrants[1].spent = 0;
        entrantList().setEntrants(entrants);
        // Index 1 is refused just as if no entrant were chosen.
        QCOMPARE(act(action, 1), Outcome::notice(text));
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 0}));
        QCOMPARE(entrantList().nextPlace(), 2);
    }

    // Anna paid 20 beyond her buy-in of 10; the prize money holds that and 5 of the house.
    void addOnAddsToSpentAndPrizeMoney_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("prizeMoney");
        QTest::addColumn<int>("spent");
        QTest::addColumn<int>("addOns");
        QTest::newRow("add-on") << "10" << 35 << 40 << 1;
        QTest::newRow("plus sign") << "+10" << 35 << 40 << 1;
        QTest::newRow("leading zeros") << "007" << 32 << 37 << 1;
        QTest::newRow("a correction") << "-15" << 10 << 15 << 0;
        QTest::newRow("all that was paid beyond the buy-in back") << "-20" << 5 << 10 << 0;
        QTest::newRow("zero") << "0" << 25 << 30 << 0;
    }

    void addOnAddsToSpentAndPrizeMoney()
    {
        QFETCH(QString, answer);
        QFETCH(int, prizeMoney);
        QFETCH(int, spent);
        QFETCH(int, addOns);
        startWith({"Anna", "Bob"});
        // Setup: Anna's spent becomes 30 and her add-ons 1, which the checks below count on.
        addOn(0, "20");
        settings().setPrizeMoney(25);
        // -1 marks the prize total as not yet worked out; the add-on must not touch it.
        settings().setPrizeTotal(-1);
        QCOMPARE(actions().addOn(0, answer), Outcome::done());
        QCOMPARE(settings().prizeMoney(), prizeMoney);
        QCOMPARE(spentAmounts(), QList<int>({spent, 10}));
        // The setup's add-on is the 1; only positive amounts add another, so "-15" and "0" leave
        // it at 1.
        QCOMPARE(entrantList().at(0).addOns, addOns + 1);
        QCOMPARE(places(), QList<int>({0, 0}));
        // The prize calculation is the asker's to run.
        QCOMPARE(settings().prizeTotal(), -1);
    }

    void amountsRefusedChangeNothing_data()
    {
        QTest::addColumn<int>("buyIn");
        QTest::addColumn<int>("prizeMoney");
        QTest::addColumn<int>("spent");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal") << 10 << 50 << 10 << "2.5" << notRound;
        QTest::newRow("letters") << 10 << 50 << 10 << "abc" << notRound;
        QTest::newRow("empty") << 10 << 50 << 10 << "" << notRound;
        QTest::newRow("sign only") << 10 << 50 << 10 << "-" << notRound;
        // A leading blank is not stripped.
        QTest::newRow("blank around") << 10 << 50 << 10 << " 5" << notRound;
        // One more than the largest 32-bit int.
        QTest::newRow("just beyond 32 bits") << 10 << 50 << 10 << "2147483648" << tooLarge("2147483648");
        QTest::newRow("eleven digits") << 10 << 50 << 10 << "99999999999" << tooLarge("99999999999");
        QTest::newRow("twenty digits") << 10 << 50 << 10 << "99999999999999999999" << tooLarge("99999999999999999999");
        // Two buy-ins of 10 and 50 of prize money leave room for 2147483577 more.
        QTest::newRow("the total beyond 32 bits") << 10 << 50 << 10 << "2147483578" << tooLarge("2147483578");
        // With no prize money, the two buy-ins of 10 leave room for 2147483627, so the largest int
        // itself is refused.
        QTest::newRow("the largest number, after buy-ins") << 10 << 0 << 10 << "2147483647" << tooLarge("2147483647");
        // Anna's spent equals the buy-in of 10, so nothing beyond it can be taken back.
        QTest::newRow("a correction of what was not paid")
            << 10 << 50 << 10 << "-50"
            << "Anna paid nothing beyond the buy-in, so a correction of -50 has nothing to take back.";
        QTest::newRow("a correction of more than was paid")
            << 10 << 50 << 30 << "-21"
            << "Anna paid 20 beyond the buy-in; a correction can take back no more than that.";
        // A huge negative amount gets the correction refusal, not the too-large one.
        QTest::newRow("a correction of eleven digits")
            << 10 << 50 << 30 << "-99999999999"
            << "Anna paid 20 beyond the buy-in; a correction can take back no more than that.";
        // The very negative prize money keeps the total in range, so the check that fails is
        // Anna's spent: 2147483000 + 1000 exceeds 2147483647.
        QTest::newRow("spent beyond 32 bits")
            << 0 << -2147483647 << 2147483000 << "1000"
            << "An AddOn / ReBuy of 1000 is too large: Anna can have spent at most 2147483647.";
    }

    void amountsRefusedChangeNothing()
    {
        QFETCH(int, buyIn);
        QFETCH(int, prizeMoney);
        QFETCH(int, spent);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        startWith({"Anna", "Bob"});
        settings().setBuyIn(buyIn);
        QList<Entrant> entrants = entrantList().entrants();
        entrants[0].spent = spent;
        entrantList().setEntrants(entrants);
        settings().setPrizeMoney(prizeMoney);
        // A refused amount must emit no entrantChanged.
        QSignalSpy changed(&entrantList(), &EntrantList::entrantChanged);
        QCOMPARE(actions().addOn(0, answer), Outcome::error(text));
        QCOMPARE(settings().prizeMoney(), prizeMoney);
        QCOMPARE(spentAmounts(), QList<int>({spent, 10}));
        QCOMPARE(changed.count(), 0);
    }

    // The largest total the calculation can work out is still taken.
    void largestTotalIsTaken()
    {
        startWith({"Anna", "Bob"});
        settings().setPrizeMoney(50);
        // Prize money 50 plus two buy-ins of 10 plus this amount is exactly 2147483647.
        addOn(0, "2147483577");
        // The prize money holds the add-on and the 50 but not the buy-ins.
        QCOMPARE(settings().prizeMoney(), 2147483627);
        const Outcome calculated =
            yesToAll([&](const Answers &answers) { return t->tournament.prizeCalculation().calculate(answers); });
        QVERIFY2(calculated.isDone(), qPrintable(calculated.text()));
        QCOMPARE(settings().prizeTotal(), 2147483647);
    }

    // A re-buy brings an entrant who is out back in; the next one out gets the place the entrant had,
    // and those out since move one place down. An add-on or a correction leaves the places alone.
    void rebuyBringsTheEntrantBackIn_data()
    {
        QTest::addColumn<QList<int>>("out");
        QTest::addColumn<int>("rebuying");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<int>("nextPlace");
        QTest::addColumn<int>("rebuys");
        // Five entrants: Anna, Bob, Carl, Dora, Emil.
        QTest::newRow("the last one out") << QList<int>{3, 1} << 1 << "10" << QList<int>{0, 0, 0, 5, 0} << 4 << 1;
        // Dora, who had 5, comes back; Bob moves from 4 to 5.
        QTest::newRow("the first one out") << QList<int>{3, 1} << 3 << "10" << QList<int>{0, 5, 0, 0, 0} << 4 << 1;
        // Dora 5, Bob 4, Emil 3; with Dora back, Bob has 5, Emil 4 and nextPlace is 3.
        QTest::newRow("the first of three out")
            << QList<int>{3, 1, 4} << 3 << "10" << QList<int>{0, 5, 0, 0, 4} << 3 << 1;
        // All out, Emil with 1; his re-buy leaves the others as they were and makes nextPlace 1.
        QTest::newRow("the winner") << QList<int>{0, 1, 2, 3, 4} << 4 << "10" << QList<int>{5, 4, 3, 2, 0} << 1 << 1;
        // An amount of 0 is no re-buy: Dora stays out with 5.
        QTest::newRow("out and correcting") << QList<int>{3, 1} << 3 << "0" << QList<int>{0, 4, 0, 5, 0} << 3 << 0;
    }

    void rebuyBringsTheEntrantBackIn()
    {
        QFETCH(QList<int>, out);
        QFETCH(int, rebuying);
        QFETCH(QString, amount);
        QFETCH(QList<int>, places);
        QFETCH(int, nextPlace);
        QFETCH(int, rebuys);
        startWith({"Anna", "Bob", "Carl", "Dora", "Emil"});
        for (int index : out)
            eliminate(index);
        addOn(rebuying, amount);
        QCOMPARE(this->places(), places);
        QCOMPARE(entrantList().nextPlace(), nextPlace);
        QCOMPARE(entrantList().at(rebuying).rebuys, rebuys);
        // A re-buy does not count as an add-on.
        QCOMPARE(entrantList().at(rebuying).addOns, 0);
        QCOMPARE(entrantList().at(rebuying).spent, 10 + amount.toInt());
        // Played on to the end, every place is given once.
        while (entrantList().nextPlace() > 0) {
            int next = 0;
            // The first entrant still playing goes out next.
            while (!entrantList().at(next).isPlaying())
                ++next;
            eliminate(next);
        }
        QList<int> given = this->places();
        // Sorted, the places must be 1 to 5, each exactly once.
        std::sort(given.begin(), given.end());
        QCOMPARE(given, QList<int>({1, 2, 3, 4, 5}));
    }

    void roundAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint32>>("amount");
        QTest::newRow("digits") << "25" << std::optional<qint32>(25);
        QTest::newRow("leading zeros") << "007" << std::optional<qint32>(7);
        QTest::newRow("minus") << "-25" << std::optional<qint32>(-25);
        QTest::newRow("largest") << "2147483647" << std::optional<qint32>(2147483647);
        // Written as an expression because the literal 2147483648 does not fit an int.
        QTest::newRow("smallest") << "-2147483648" << std::optional<qint32>(-2147483647 - 1);
        QTest::newRow("sign only") << "-" << std::optional<qint32>();
        QTest::newRow("two signs") << "--5" << std::optional<qint32>();
        // One below the smallest 32-bit int.
        QTest::newRow("below 32 bits") << "-2147483649" << std::optional<qint32>();
        // No base prefix is read.
        QTest::newRow("hexadecimal") << "0x10" << std::optional<qint32>();
        QTest::newRow("trailing blank") << "5 " << std::optional<qint32>();
        // Only the ASCII digits 0-9 count.
        QTest::newRow("other digits") << QString::fromUtf8("\u0665") << std::optional<qint32>();
    }

    void roundAmounts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint32>, amount);
        QCOMPARE(parseWholeNumber(text), amount);
    }
};

QTEST_GUILESS_MAIN(TestEntrantActions)
#include "tst_EntrantActions.moc"

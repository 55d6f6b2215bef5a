/*
 * Checks the parts of Seating that the director drives outside the draw and eliminations: moves by
 * hand, refused and accepted, the button question with its answer and cancel, the recorded moves
 * and their texts, the summary line and the settings. Each test function lays out tables from a
 * size string through a fresh SeatingFixture. In that string a dash stands for a table number not
 * in play. Players are named "table.seat" and turned into keys by SeatingFixture::keyOf. Results
 * are compared as Outcome values and through the fixture's sizes() and moves() strings.
 */
#include "SeatingFixture.h"

#include <QSignalSpy>

#include <memory>

namespace {

// A finalSeats of 0 leaves finalTableSeats unset, and finalSeats() then follows seatsPerTable, as
// 8 gives 8 in the settings test; balanceAt defaults to the smallest allowed difference, 2.
SeatingSettings settingsOf(int seats, int finalSeats = 0, int balanceAt = 2)
{
    SeatingSettings settings;
    settings.seatsPerTable = seats;
    if (finalSeats > 0)
        settings.finalTableSeats = finalSeats;
    settings.balanceAt = balanceAt;
    return settings;
}

} // namespace

// What the director asks of the seating besides the draw and eliminations: moves by hand, the answer to
// the button question, the settings; and the texts the seating shows.
class TestSeating : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SeatingFixture> f;

private slots:
    // Each test function gets a new fixture, so no layout, move or settings carry over into the
    // next one.
    void init() { f = std::make_unique<SeatingFixture>(); }
    void cleanup() { f.reset(); }

    void moveByHandRefusals_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<SeatLocation>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("a table not in play") << "1.1" << SeatLocation{2, 1} << "Table 2 is not in play.";
        // With the default settings seat 10 is valid, as the moves to {1, 10} below show, so seat
        // 11 lies past the table.
        QTest::newRow("a seat the table lacks") << "1.1" << SeatLocation{3, 11} << "Table 3 has no seat 11.";
        QTest::newRow("a taken seat") << "1.1" << SeatLocation{3, 2} << "Table 3, Seat 2 is taken by 3.2.";
        QTest::newRow("the player's own seat") << "1.1" << SeatLocation{1, 1} << "1.1 already sits at Table 1, Seat 1.";
    }
    void moveByHandRefusals()
    {
        QFETCH(QString, player);
        QFETCH(SeatLocation, to);
        QFETCH(QString, text);
        f->layOut("5 - 5");
        const SeatingState before = f->seating.state();
        QCOMPARE(f->seating.moveByHand(SeatingFixture::keyOf(player), to), Outcome::notice(text));
        // A refused move leaves the whole state untouched, not only the player's seat.
        QCOMPARE(f->seating.state(), before);
        // An unknown key is an Error, unlike the Notices above.
        QCOMPARE(f->seating.moveByHand(999, {1, 9}).kind(), Outcome::Kind::Error);
    }

    void aMoveByHandIsBalancedByTheNextCheck()
    {
        f->layOut("8 8");
        QVERIFY(f->seating.moveByHand(SeatingFixture::keyOf("2.1"), {1, 10}).isDone());
        QCOMPARE(f->moves(), QStringList{"2.1>1 By hand"});
        QCOMPARE(f->seating.moves().first().from, (SeatLocation{2, 1}));
        // From 8 and 8 the move gives 9 and 7, a difference that reaches balanceAt 2, yet no
        // question follows: a move by hand is only balanced at the next check.
        QCOMPARE(f->sizes(), "9 7");
        QVERIFY(!f->seating.question());
        QVERIFY(f->seating.eliminate(SeatingFixture::keyOf("2.2")).isDone());
        QCOMPARE(f->seating.question()->table, 1);
        // Table 1 holds seats 1 to 8 and 10; with the button at 10 the next hand's big blind is
        // seat 3, so 1.3 goes to table 2, giving 8 and 7.
        f->answer({10});
        QCOMPARE(f->sizes(), "8 7");
        QCOMPARE(f->moves(1), QStringList{"1.3>2 Balance"});
    }

    void aTableEmptiedByHandBreaksAtTheNextCheck()
    {
        f->layOut("9 1");
        QVERIFY(f->seating.moveByHand(SeatingFixture::keyOf("2.1"), {1, 10}).isDone());
        // Table 2 stays listed while empty until a check runs.
        QCOMPARE(f->sizes(), "10 0");
        QVERIFY(f->seating.eliminate(SeatingFixture::keyOf("1.1")).isDone());
        // The elimination's check breaks the empty table, leaving 9 players at one table.
        QCOMPARE(f->sizes(), "9");
    }

    void theButtonQuestion()
    {
        // Eliminating 1.2 leaves 3, 6 and 6 at six seats, a difference of 3, so table 3 must give
        // a player to table 1.
        f->layOut("4 - 6 6", settingsOf(6));
        QSignalSpy questionChanged(&f->seating, &Seating::questionChanged);
        QVERIFY(f->seating.eliminate(SeatingFixture::keyOf("1.2")).isDone());
        QCOMPARE(questionChanged.count(), 1);
        const ButtonQuestion question = *f->seating.question();
        QCOMPARE(question.text(), "Table 3: which seat has the dealer button?");
        QCOMPARE(question.occupiedSeats, (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(question.receivingTable, 1);

        // Only an occupied seat has the button; the question stays.
        QCOMPARE(f->seating.answerButton(7), Outcome::notice("Table 3 has no player in seat 7."));
        QCOMPARE(*f->seating.question(), question);

        // Cancel: a random player of table 3 moves, and the outcome says who.
        QSignalSpy movesAdded(&f->seating, &Seating::movesAdded);
        const Outcome cancelled = f->seating.cancelButton();
        QCOMPARE(f->seating.moves().size(), 1);
        const SeatMove moved = f->seating.moves().first();
        QVERIFY(moved.atRandom);
        QCOMPARE(moved.whyText(), "Balance");
        QCOMPARE(moved.from.table, 3);
        QCOMPARE(moved.to.table, 1);
        QCOMPARE(cancelled, Outcome::doneSaying(QStringLiteral("No button given at Table 3: %1, chosen at random, "
                                                               "moves to %2.")
                                                    .arg(moved.nickname, moved.to.text())));
        QCOMPARE(movesAdded.count(), 1);
        // movesAdded carries the first and last index of the new moves, both 0 for this single
        // move.
        QCOMPARE(movesAdded.first(), (QVariantList{0, 0}));

        // The next move is worked out again: now table 4 gives. An elimination there first makes it needless.
        QCOMPARE(f->sizes(), "4 - 5 6");
        // After the cancel the sizes 4, 5 and 6 still differ by 2.
        QCOMPARE(f->seating.question()->table, 4);
        questionChanged.clear();
        // Eliminating 4.6 leaves 4, 5 and 5, within the bound, so the open question is withdrawn
        // and signalled again.
        QVERIFY(f->seating.eliminate(SeatingFixture::keyOf("4.6")).isDone());
        QVERIFY(!f->seating.question());
        QCOMPARE(questionChanged.count(), 1);
        QCOMPARE(f->seating.answerButton(1), Outcome::notice("No table is being balanced."));
        QCOMPARE(f->seating.cancelButton(), Outcome::notice("No table is being balanced."));
        QCOMPARE(f->seating.moves().size(), 1);
    }

    void movesKeepTheWallClockAndTheirTexts()
    {
        f->layOut("3 2", settingsOf(3));
        f->time.advanceMinutes(95);
        const double now = f->time.now();
        // With 3 and 2 players at three seats, the late entry takes table 2's free seat 3.
        QVERIFY(f->seating.seatLateEntry({1, "Anna"}).isDone());
        QCOMPARE(f->seating.moves().size(), 1);
        const SeatMove &move = f->seating.moves().first();
        QCOMPARE(move.time, now);
        QCOMPARE(move.line(), QStringLiteral("Anna \u2192 Table 2, Seat 3"));
        QCOMPARE(move.from.text(), QString());
        QCOMPARE(move.to.text(), "Table 2, Seat 3");
        // A copy with other reasons exercises whyText for the kinds this layout did not produce.
        SeatMove broken = move;
        broken.why = SeatMove::Why::TableBroken;
        broken.brokenTable = 4;
        QCOMPARE(broken.whyText(), "Table 4 broken");
        broken.why = SeatMove::Why::ByHand;
        QCOMPARE(broken.whyText(), "By hand");
    }

    void summary_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("summary");
        QTest::newRow("three tables") << "9 9 8" << QStringLiteral("3 tables, 26 players: 9 \u00B7 9 \u00B7 8");
        QTest::newRow("one player") << "1"
                                    << "1 table, 1 player: 1";
        QTest::newRow("no table") << ""
                                  << "0 tables, 0 players";
    }
    void summary()
    {
        QFETCH(QString, layout);
        QFETCH(QString, summary);
        f->layOut(layout);
        QCOMPARE(f->seating.summary(), summary);
    }

    void settingsAreCheckedAndApplyToTablesOpenedLater()
    {
        const SeatingSettings defaults;
        QCOMPARE(defaults.finalSeats(), 10);
        QCOMPARE(settingsOf(8).finalSeats(), 8);
        // Each out-of-range field is an Error naming the field and its allowed range, and none of
        // them changes the settings.
        QCOMPARE(f->seating.setSettings(settingsOf(13)), Outcome::error("Seats per Table must be from 2 to 12."));
        QCOMPARE(f->seating.setSettings(settingsOf(10, 1)), Outcome::error("Final Table must be from 2 to 12."));
        QCOMPARE(f->seating.setSettings(settingsOf(10, 0, 5)),
                 Outcome::error("Balance at a Difference of must be from 2 to 4."));
        QCOMPARE(f->seating.settings(), defaults);

        f->layOut("4 4", settingsOf(4));
        QSignalSpy settingsChanged(&f->seating, &Seating::settingsChanged);
        QVERIFY(f->seating.setSettings(settingsOf(6)).isDone());
        // The same values again succeed but emit nothing, so settingsChanged counts one.
        QVERIFY(f->seating.setSettings(settingsOf(6)).isDone());
        QCOMPARE(settingsChanged.count(), 1);
        // Table 1 was opened at 4 seats and keeps them after the change.
        QCOMPARE(f->seating.plan().table(1)->seatCount(), 4);
        QVERIFY(f->seating.seatLateEntry({1, "Zoe"}).isDone());
        // Zoe makes 9 players, more than two 4-seat tables hold, so table 3 opens with 6 seats;
        // the two answers settle the balancing, ending at 3, 3 and 3.
        f->answer({1, 1});
        QCOMPARE(f->seating.plan().table(3)->seatCount(), 6);
        QCOMPARE(f->sizes(), "3 3 3");
    }
};

QTEST_GUILESS_MAIN(TestSeating)
#include "tst_Seating.moc"

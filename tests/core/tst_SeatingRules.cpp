/*
 * Checks the seating rules of Seating through a SeatingFixture that is built fresh for each test.
 * The tests cover the first draw into tables, draws that are refused, breaking and balancing
 * tables after an elimination, the move to a final table, who posts the next big blind, and where
 * late entries sit. Layouts and results are written as strings of table sizes in table order, with
 * "-" for a table number not in use. Each elimination or late entry comes first; f->answer then
 * gives the listed numbers to the questions the seating asks, and only after that are sizes and
 * moves compared.
 */
#include "SeatingFixture.h"

#include <QSignalSpy>

#include <memory>

namespace {

// Keys run from 0 to count-1 with nicknames from "Player 0" on, so two calls with the same count
// give equal entries; draw() relies on this when it looks each entrant up again.
QList<SeatingEntry> entrants(int count)
{
    QList<SeatingEntry> list;
    for (int index = 0; index < count; ++index)
        list << SeatingEntry{index, QStringLiteral("Player %1").arg(index)};
    return list;
}

// A finalSeats of 0 leaves finalTableSeats at its default instead of setting it, and balanceAt
// defaults to 2, the bound that most rows use.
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

// The draw, and the checks after eliminations and late entries, each from a small fixed seating.
class TestSeatingRules : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() and dropped in cleanup(), so every test and every data row starts from an
    // empty seating.
    std::unique_ptr<SeatingFixture> f;

private slots:
    void init() { f = std::make_unique<SeatingFixture>(); }
    void cleanup() { f.reset(); }

    // The number of tables is players divided by seats, rounded up, and the sizes differ by at
    // most one with the larger tables first: 26 players at ten seats need three tables, 9 + 9 + 8;
    // 25 at twelve need three, 9 + 8 + 8; 5 at two need three, 2 + 2 + 1.
    void draw_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("seats");
        QTest::addColumn<QString>("sizes");
        QTest::newRow("one player") << 1 << 10 << "1";
        QTest::newRow("a full table") << 10 << 10 << "10";
        QTest::newRow("one over a table") << 11 << 10 << "6 5";
        QTest::newRow("26 at tens") << 26 << 10 << "9 9 8";
        QTest::newRow("21 at tens") << 21 << 10 << "7 7 7";
        QTest::newRow("80 at tens") << 80 << 10 << "10 10 10 10 10 10 10 10";
        QTest::newRow("two-seat tables") << 5 << 2 << "2 2 1";
        QTest::newRow("twelve-seat tables") << 25 << 12 << "9 8 8";
    }
    void draw()
    {
        QFETCH(int, players);
        QFETCH(int, seats);
        QFETCH(QString, sizes);
        QVERIFY(f->seating.setSettings(settingsOf(seats)).isDone());
        // The spy is attached after setSettings so that it counts only the draw's signals; the
        // draw must emit one signal, not one per player.
        QSignalSpy seatsChanged(&f->seating, &Seating::seatsChanged);
        QVERIFY(f->seating.draw(entrants(players)).isDone());
        QCOMPARE(f->sizes(), sizes);
        QCOMPARE(seatsChanged.count(), 1);
        for (const SeatingEntry &entry : entrants(players)) {
            const SeatLocation location = f->seating.plan().locate(entry.key);
            QVERIFY(location.isValid());
            QCOMPARE(f->seating.plan().at(location), entry);
        }
        for (const SeatingTable &table : f->seating.plan().tables())
            QCOMPARE(table.seatCount(), seats);
        QVERIFY(f->seating.moves().isEmpty());
    }

    // A second draw over a seated plan returns a question whose default is No and changes nothing.
    // Only repeating the call with a yes to that exact text clears the plan, its moves and the
    // late entry, and emits movesReset once.
    void drawingAgainAsksFirst()
    {
        QVERIFY(f->seating.draw(entrants(12)).isDone());
        QVERIFY(f->seating.seatLateEntry({99, "Zoe"}).isDone());
        const SeatingState before = f->seating.state();

        const Outcome asked = f->seating.draw(entrants(12));
        QCOMPARE(asked, Outcome::question("Draw all seats again?", Outcome::DefaultAnswer::No));
        QCOMPARE(f->seating.state(), before);

        Answers yes;
        // The answer is keyed by the question's own text, which is why asked.text() is used here.
        yes.addYes(asked.text());
        QSignalSpy reset(&f->seating, &Seating::movesReset);
        QVERIFY(f->seating.draw(entrants(12), yes).isDone());
        QCOMPARE(reset.count(), 1);
        QVERIFY(f->seating.moves().isEmpty());
        QCOMPARE(f->seating.plan().playerCount(), 12);
        QVERIFY(!f->seating.plan().locate(99).isValid());
    }

    // An empty list gives a notice rather than an error, while a repeated key or a negative key
    // gives an error; none of the three seats anyone.
    void drawRefusesNothingToSeatAndSharedKeys()
    {
        QCOMPARE(f->seating.draw({}), Outcome::notice("There are no entrants to seat."));
        QCOMPARE(f->seating.draw({{1, "Anna"}, {1, "Bob"}}).kind(), Outcome::Kind::Error);
        QCOMPARE(f->seating.draw({{-1, "Anna"}}).kind(), Outcome::Kind::Error);
        QVERIFY(f->seating.plan().isEmpty());
    }

    // At four seats, "3 3 3" losing 1.1 leaves 8 players, who fill two tables exactly, so table 1
    // breaks. "3 4 3" leaves 9, one more than two tables hold, so one player is balanced from
    // table 2 instead. With a bound of 3, "9 9 8 7" losing 3.1 gives 9 9 7 7, a gap of 2, and
    // stays. "10 9 8" gives 10 9 7, a gap of 3, and one player moves.
    void checkAfterElimination_data()
    {
        QTest::addColumn<SeatingSettings>("settings");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("eliminated");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("break on the exact threshold")
            << settingsOf(4) << "3 3 3"
            << "1.1" << QList<int>{} << "- 4 4" << QStringList{"1.2>* Table 1 broken", "1.3>* Table 1 broken"};
        QTest::newRow("one seat short of breaking balances instead")
            << settingsOf(4) << "3 4 3"
            << "1.1" << QList<int>{1} << "3 3 3" << QStringList{"2.4>1 Balance"};
        // At five seats, "2 3 4" losing 2.1 leaves two players at both tables 1 and 2; the higher
        // number, table 2, breaks into table 1.
        QTest::newRow("breaking ties go to the highest number")
            << settingsOf(5) << "2 3 4"
            << "2.1" << QList<int>{} << "4 - 4" << QStringList{"2.2>1 Table 2 broken", "2.3>1 Table 2 broken"};
        QTest::newRow("balancing ties go to the lowest numbers")
            << settingsOf(10) << "9 9 8 7"
            << "3.1" << QList<int>{1, 5} << "8 8 8 8" << QStringList{"1.4>3 Balance", "2.8>4 Balance"};
        QTest::newRow("a difference below the bound stays") << settingsOf(10, 0, 3) << "9 9 8 7"
                                                            << "3.1" << QList<int>{} << "9 9 7 7" << QStringList{};
        QTest::newRow("a difference of three at a bound of three")
            << settingsOf(10, 0, 3) << "10 9 8"
            << "3.1" << QList<int>{10} << "9 9 8" << QStringList{"1.3>3 Balance"};
        // A table that empties disappears without any move, and the last player closes the only
        // table, which gives an empty size string.
        QTest::newRow("a table emptied breaks") << settingsOf(10) << "1 - 9 9"
                                                << "1.1" << QList<int>{} << "- - 9 9" << QStringList{};
        QTest::newRow("the last player leaves no table") << settingsOf(10) << "1"
                                                         << "1.1" << QList<int>{} << "" << QStringList{};
    }
    void checkAfterElimination()
    {
        QFETCH(SeatingSettings, settings);
        QFETCH(QString, before);
        QFETCH(QString, eliminated);
        QFETCH(QList<int>, buttons);
        QFETCH(QString, after);
        QFETCH(QStringList, moves);
        // layOut gives the player at table t, seat s the key 100·t + s, which finalTable reads
        // back, so keyOf can name a player as "t.s".
        f->layOut(before, settings);
        QVERIFY(f->seating.eliminate(SeatingFixture::keyOf(eliminated)).isDone());
        f->answer(buttons);
        QCOMPARE(f->sizes(), after);
        QCOMPARE(f->movesLike(moves), moves);
    }

    // Ten players at ten-seat tables form the final table. With a final size of 9, it forms at
    // nine players even when it is larger than the six-seat tables. Ten players against nine final
    // seats play on at two tables, and the final table is always table 1, even when that number
    // was broken earlier.
    void finalTable_data()
    {
        QTest::addColumn<SeatingSettings>("settings");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("eliminated");
        QTest::addColumn<QString>("after");
        QTest::newRow("ten left for ten seats") << settingsOf(10) << "6 5"
                                                << "1.1"
                                                << "10";
        QTest::newRow("nine-seat final at ten-seat tables") << settingsOf(10, 9) << "5 5"
                                                            << "1.1"
                                                            << "9";
        QTest::newRow("final table larger than the tables") << settingsOf(6, 9) << "5 5"
                                                            << "2.5"
                                                            << "9";
        QTest::newRow("one over the final table plays on") << settingsOf(6, 9) << "5 6"
                                                           << "2.1"
                                                           << "5 5";
        QTest::newRow("table 1 broken earlier") << settingsOf(10) << "- 6 5"
                                                << "2.1"
                                                << "10";
    }
    void finalTable()
    {
        QFETCH(SeatingSettings, settings);
        QFETCH(QString, before);
        QFETCH(QString, eliminated);
        QFETCH(QString, after);
        f->layOut(before, settings);
        QVERIFY(f->seating.eliminate(SeatingFixture::keyOf(eliminated)).isDone());
        QVERIFY(!f->seating.question());
        QCOMPARE(f->sizes(), after);
        if (f->seating.plan().tableCount() > 1) {
            QVERIFY(f->seating.moves().isEmpty());
            return;
        }
        // The single table left must have as many seats as settings.finalSeats() gives, which may
        // differ from seatsPerTable.
        QCOMPARE(f->seating.plan().tables().first().seatCount(), settings.finalSeats());
        // Everyone whose seat changed is listed once, from the seat the layout gave.
        QHash<qint32, SeatMove> moves;
        // Every move must be a "Final table" move, and no key may have two moves. The hash is
        // emptied as seats are checked, so anything left over is a move for a player who is not
        // seated.
        for (const SeatMove &move : f->seating.moves()) {
            QCOMPARE(move.whyText(), "Final table");
            QVERIFY(!moves.contains(move.key));
            moves.insert(move.key, move);
        }
        for (const SeatingTable &table : f->seating.plan().tables()) {
            for (const int seat : table.occupiedSeats()) {
                const SeatingEntry &entry = table.at(seat);
                const SeatLocation first{entry.key / 100, entry.key % 100};
                // take() on a key that is not present gives a default SeatMove; for a player who
                // kept the same seat at table 1, the test expects its key to be -1.
                const SeatMove move = moves.take(entry.key);
                if (first == SeatLocation{1, seat}) {
                    QCOMPARE(move.key, -1);
                    continue;
                }
                QCOMPARE(move.nickname, entry.nickname);
                QCOMPARE(move.from, first);
                QCOMPARE(move.to, (SeatLocation{1, seat}));
            }
        }
        QVERIFY(moves.isEmpty());
    }

    // Counting occupied seats round the table from the button, the rows expect the third one once
    // three or more are seated. For example, seats 1 to 5 with the button on 4 go 5, 1, 2, so seat
    // 2; empty seats are skipped, so {2, 5, 7, 9} with the button on 7 go 9, 2, 5. With three
    // players this lands back on the button, and heads-up the button's own seat is expected as
    // well.
    void nextBigBlind_data()
    {
        QTest::addColumn<QList<int>>("occupied");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("bigBlind");
        QTest::newRow("full table") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1 << 4;
        QTest::newRow("around the end of the table") << QList<int>{1, 2, 3, 4, 5} << 4 << 2;
        QTest::newRow("empty seats are passed over") << QList<int>{2, 5, 7, 9} << 7 << 5;
        QTest::newRow("three players: the button") << QList<int>{3, 6, 8} << 6 << 6;
        QTest::newRow("heads-up: the button") << QList<int>{2, 7} << 2 << 2;
        QTest::newRow("heads-up, button on the higher seat") << QList<int>{2, 7} << 7 << 7;
    }
    void nextBigBlind()
    {
        QFETCH(QList<int>, occupied);
        QFETCH(int, button);
        QFETCH(int, bigBlind);
        QCOMPARE(SeatingRules::nextBigBlind(occupied, button), bigBlind);
    }

    // Zoe joins the shortest table, and either table may be chosen when two tie. When every table
    // is full, a new table opens at the lowest free number and balancing follows: at four seats,
    // "4 4" opens table 3, and one player from each full table joins her, giving 3 3 3.
    void lateEntry_data()
    {
        QTest::addColumn<SeatingSettings>("settings");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("the shortest table")
            << settingsOf(10) << "9 8 9" << QList<int>{} << QStringList{"9 9 9"} << QStringList{"Zoe>2 Late entry"};
        QTest::newRow("one of the shortest tables") << settingsOf(10) << "8 9 8" << QList<int>{}
                                                    << QStringList{"9 9 8", "8 9 9"} << QStringList{"Zoe>* Late entry"};
        QTest::newRow("full tables open a new one and balance")
            << settingsOf(4) << "4 4" << QList<int>{1, 2} << QStringList{"3 3 3"}
            << QStringList{"Zoe>3 Late entry", "1.4>3 Balance", "2.1>3 Balance"};
        QTest::newRow("the new table takes the lowest free number")
            << settingsOf(4) << "4 - 4" << QList<int>{1, 4} << QStringList{"3 3 3"}
            << QStringList{"Zoe>2 Late entry", "1.4>2 Balance", "3.3>2 Balance"};
        QTest::newRow("a full final table")
            << settingsOf(10, 9) << "9/9" << QList<int>{1, 1, 1, 1} << QStringList{"5 5"}
            << QStringList{"Zoe>2 Late entry", "1.4>2 Balance", "1.5>2 Balance", "1.6>2 Balance", "1.7>2 Balance"};
    }
    void lateEntry()
    {
        QFETCH(SeatingSettings, settings);
        QFETCH(QString, before);
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, after);
        QFETCH(QStringList, moves);
        f->layOut(before, settings);
        QVERIFY(f->seating.seatLateEntry({1, "Zoe"}).isDone());
        f->answer(buttons);
        // after lists every acceptable layout, because a tie may be resolved either way.
        QVERIFY2(after.contains(f->sizes()), qPrintable(f->sizes()));
        QCOMPARE(f->movesLike(moves), moves);
        // The first move is the late entry itself, from no seat. Its table has seatsPerTable seats
        // even when it opens beside a full final table.
        const SeatMove &entry = f->seating.moves().first();
        QVERIFY(!entry.from.isValid());
        QCOMPARE(f->seating.plan().table(entry.to.table)->seatCount(), settings.seatsPerTable);
    }

    // Changing the settings after the draw leaves the seated table as it was. Anna's re-entry
    // under the new key 7 brings the count back to 6 and lands on the table where key 1 was
    // eliminated.
    void reEntryAfterTheDraw()
    {
        QVERIFY(
            f->seating.draw({{1, "Anna"}, {2, "Bob"}, {3, "Carl"}, {4, "Dora"}, {5, "Emil"}, {6, "Fay"}}, {}).isDone());
        QVERIFY(f->seating.setSettings(settingsOf(3, 2)).isDone());
        // Seated before the change: one table of ten seats.
        QCOMPARE(f->sizes(), "6");
        const SeatLocation bust = f->seating.plan().locate(1);
        QVERIFY(f->seating.eliminate(1).isDone());
        QVERIFY(f->seating.seatLateEntry({7, "Anna (2)"}).isDone());
        QVERIFY(!f->seating.plan().locate(1).isValid());
        const SeatMove &entry = f->seating.moves().constLast();
        QCOMPARE(entry.nickname, "Anna (2)");
        QCOMPARE(entry.whyText(), "Late entry");
        QCOMPARE(entry.to.table, bust.table);
        QCOMPARE(f->seating.plan().locate(7), entry.to);
        QCOMPARE(f->seating.plan().playerCount(), 6);
    }

    // A late entry before any draw is accepted but seats nobody and records no move. Once a layout
    // exists, the entry from entryAt(1, 2) is refused with an error, and the layout is left
    // unchanged.
    void lateEntryBeforeTheDrawWaitsForIt()
    {
        QVERIFY(f->seating.seatLateEntry({1, "Zoe"}).isDone());
        QVERIFY(f->seating.plan().isEmpty());
        QVERIFY(f->seating.moves().isEmpty());
        f->layOut("3");
        QCOMPARE(f->seating.seatLateEntry(SeatingFixture::entryAt(1, 2)).kind(), Outcome::Kind::Error);
        QCOMPARE(f->sizes(), "3");
    }
};

QTEST_GUILESS_MAIN(TestSeatingRules)
#include "tst_SeatingRules.moc"

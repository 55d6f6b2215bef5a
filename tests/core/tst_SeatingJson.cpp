/*
 * Checks SeatingJson, which turns a SeatingState into a JSON object and back. A whole evening
 * written to text and parsed again must equal the live state and restore into a new Seating. An
 * unset final table size must stay unset. Each kind of damage must be refused with its exact
 * problem text. The damage cases start from one small valid seating and change a single value at a
 * slash-separated path through changed(), so each refusal comes from that one change.
 */
#include "SeatingFixture.h"

#include "core/tables/SeatingJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A small seating: Anna and Bob at table 1, Carl, who came late, at table 2, and Bob moved to balance.
QJsonObject smallSeating()
{
    // The damage rows index Anna and Bob as players 0 and 1 of table 0 and Carl as player 0 of
    // table 1; move 0 is the late entry and move 1 the balancing move.
    SeatingState state;
    state.settings.seatsPerTable = 4;
    state.plan.openTable(1, 4);
    state.plan.openTable(2, 4);
    state.plan.seat({1, "Anna"}, {1, 1});
    state.plan.seat({2, "Bob"}, {1, 3});
    state.plan.seat({3, "Carl"}, {2, 2});
    state.moves.append({46082.85, 3, "Carl", {}, {2, 2}, SeatMove::Why::LateEntry});
    // Bob's balancing move has both a from and a to, so the rows can alter or remove either.
    state.moves.append({46082.9, 2, "Bob", {2, 4}, {1, 3}, SeatMove::Why::Balance});
    return SeatingJson::toJson(state);
}

// Puts `value` at the path ("tables/0/number"), or takes the key away when the value is undefined.
QJsonValue changed(const QJsonValue &at, QStringList path, const QJsonValue &value)
{
    // Takes one path step per call and writes each rebuilt child back into its parent on return,
    // since toArray and toObject hand out copies.
    const QString step = path.takeFirst();
    if (at.isArray()) {
        QJsonArray array = at.toArray();
        const int index = step.toInt();
        array[index] = path.isEmpty() ? value : changed(array.at(index), path, value);
        return array;
    }
    QJsonObject object = at.toObject();
    // A key is removed only at the last step of the path and only in an object.
    if (path.isEmpty() && value.isUndefined())
        object.remove(step);
    else
        object[step] = path.isEmpty() ? value : changed(object.value(step), path, value);
    return object;
}

} // namespace

// The seating as the journal will hold it: what is written is read back alike, and a damaged seating is
// refused with what is wrong.
class TestSeatingJson : public QObject
{
    Q_OBJECT

private slots:
    // An evening with every kind of move, written as text and read back.
    void anEveningReadsBackAlike()
    {
        // 30 entrants and one late entry make 31; after 24 eliminations 7 remain, which fits the
        // final table of 9, so one table is left.
        SeatingFixture f;
        SeatingSettings settings;
        settings.seatsPerTable = 8;
        settings.finalTableSeats = 9;
        settings.balanceAt = 3;
        QVERIFY(f.seating.setSettings(settings).isDone());
        QList<SeatingEntry> entries;
        for (qint32 key = 0; key < 30; ++key)
            entries << SeatingEntry{key, QStringLiteral("Zoë %1").arg(key)};
        QVERIFY(f.seating.draw(entries).isDone());
        QVERIFY(f.seating.seatLateEntry({30, "Anna (2)"}).isDone());
        for (qint32 key = 0; key < 24; ++key) {
            // Seven minutes between eliminations give the moves distinct times for the round trip
            // to keep.
            f.time.advanceMinutes(7);
            QVERIFY(f.seating.eliminate(key).isDone());
            // Gives one answer when a question is open and none otherwise.
            f.answer(QList<int>(f.seating.question() ? 1 : 0, 0));
            // Once, after the eleventh elimination, a player of the first table moves by hand to
            // the last table's first empty seat, so a by-hand move is written too.
            if (key == 10) {
                const SeatingTable &table = f.seating.plan().tables().first();
                QVERIFY(f.seating
                            .moveByHand(table.at(table.occupiedSeats().first()).key,
                                        {f.seating.plan().tables().last().number(),
                                         f.seating.plan().tables().last().emptySeats().first()})
                            .isDone());
            }
        }
        QCOMPARE(f.seating.plan().tableCount(), 1);
        QSet<SeatMove::Why> whys;
        for (const SeatMove &move : f.seating.moves())
            whys.insert(move.why);
        // Five distinct reasons among the moves, so the round trip covers that many kinds of move.
        QCOMPARE(whys.size(), 5);

        // Goes through bytes, not only the object, so the number formatting of times and keys is
        // part of the round trip.
        const QByteArray text = QJsonDocument(SeatingJson::toJson(f.seating.state())).toJson();
        QString problem;
        const std::optional<SeatingState> read = SeatingJson::fromJson(QJsonDocument::fromJson(text).object(), problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(*read, f.seating.state());
        // Every entry's key, eliminated players included, must locate alike in the read plan and
        // the live one.
        for (const SeatingEntry &entry : entries)
            QCOMPARE(read->plan.locate(entry.key), f.seating.plan().locate(entry.key));

        SeatingFixture restarted;
        // A fresh Seating restored from the read state must show the same summary and the same
        // moves.
        restarted.seating.restore(*read);
        QCOMPARE(restarted.seating.summary(), f.seating.summary());
        QCOMPARE(restarted.seating.moves(), f.seating.moves());
    }

    void finalTableSeatsAreWrittenOnlyWhenSet()
    {
        SeatingState state;
        QJsonObject json = SeatingJson::toJson(state);
        // An unset finalTableSeats is left out of the settings object rather than written as a
        // value.
        QVERIFY(!json.value("settings").toObject().contains("finalTableSeats"));
        QString problem;
        QCOMPARE(SeatingJson::fromJson(json, problem)->settings.finalTableSeats, std::nullopt);
        state.settings.finalTableSeats = 10;
        json = SeatingJson::toJson(state);
        QCOMPARE(json.value("settings").toObject().value("finalTableSeats"), QJsonValue(10));
        // Once set, it is written as a number and the whole settings compare equal after reading.
        QCOMPARE(SeatingJson::fromJson(json, problem)->settings, state.settings);
    }

    void damagedSeatingsAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("problem");
        // An undefined value makes changed() remove the key.
        const QJsonValue gone(QJsonValue::Undefined);
        QTest::newRow("settings not a group")
            << "settings" << QJsonValue(5) << "the seating's settings is missing or not a group of values";
        QTest::newRow("a key not known") << "extra" << QJsonValue(1)
                                         << "the seating holds \"extra\", which is not known";
        QTest::newRow("tables missing") << "tables" << gone
                                        << "\"tables\" in the seating must be a list of at most 50000 entries";
        QTest::newRow("thirteen seats")
            << "settings/seatsPerTable" << QJsonValue(13)
            << "\"seatsPerTable\" in the seating's settings is 13; it must be a whole number from 2 to 12";
        QTest::newRow("final table seats a fraction")
            << "settings/finalTableSeats" << QJsonValue(8.5)
            << "\"finalTableSeats\" in the seating's settings is 8.5; it must be a whole number from 2 to 12";
        QTest::newRow("balance at a text")
            << "settings/balanceAt" << QJsonValue("2")
            << "\"balanceAt\" in the seating's settings is \"2\"; it must be a whole number from 2 to 4";
        // Messages count tables, players and moves from 1, while the path counts from 0.
        QTest::newRow("table 0") << "tables/0/number" << QJsonValue(0)
                                 << "\"number\" in table 1 of the seating is 0; it must be a whole number from 1 to "
                                    "50000";
        // The huge number is printed at full double precision in the problem text.
        QTest::newRow("a huge table number")
            << "tables/0/number" << QJsonValue(1e300)
            << "\"number\" in table 1 of the seating is 1.0000000000000001e+300; it must be a whole number from 1 to "
               "50000";
        // Table 2's number set to 1 repeats table 1.
        QTest::newRow("a table twice") << "tables/1/number" << QJsonValue(1) << "table 1 is listed twice";
        // Table 1 was opened with 4 seats, so a player's seat there must lie from 1 to 4.
        QTest::newRow("a seat beyond the table")
            << "tables/0/players/0/seat" << QJsonValue(5)
            << "\"seat\" in player 1 of table 1 is 5; it must be a whole number from 1 to 4";
        // Bob's seat set to 1 puts him on Anna's seat.
        QTest::newRow("two players in a seat")
            << "tables/0/players/1/seat" << QJsonValue(1) << "Table 1, Seat 1 holds two players";
        // Carl's key set to 1 gives him Anna's key, so one key sits at two seats.
        QTest::newRow("a player in two seats") << "tables/1/players/0/key" << QJsonValue(1)
                                               << "the player of key 1 sits at Table 1, Seat 1 and at Table 2, Seat 2";
        QTest::newRow("a negative key")
            << "tables/0/players/0/key" << QJsonValue(-1)
            << "\"key\" in player 1 of table 1 is -1; it must be a whole number from 0 to 2147483647";
        QTest::newRow("a nickname not a text")
            << "tables/0/players/0/nickname" << QJsonValue(5)
            << "\"nickname\" in player 1 of table 1 must be a text of at most 1000 characters";
        QTest::newRow("a reason not known") << "moves/0/why" << QJsonValue("teleport")
                                            << "\"why\" in move 1 of the seating is \"teleport\", which is not known";
        QTest::newRow("a late entry from a seat")
            << "moves/0/from" << QJsonValue(QJsonObject{{"table", 1}, {"seat", 1}})
            << "move 1 of the seating is a late entry, which comes from no seat";
        QTest::newRow("a balancing move from nowhere")
            << "moves/1/from" << gone << "\"from\" of move 2 of the seating is missing or not a group of values";
        // A move's seat is checked against the largest table size, 12, not against the table's own
        // seat count.
        QTest::newRow("a move to seat 13")
            << "moves/1/to/seat" << QJsonValue(13)
            << "\"seat\" in \"to\" of move 2 of the seating is 13; it must be a whole number from 1 to 12";
        // A time of -1 is refused as no date.
        QTest::newRow("a time before 1899")
            << "moves/0/time" << QJsonValue(-1) << "\"time\" in move 1 of the seating is -1; it must be a date";
        // Bob's move is a balancing move, so naming a broken table contradicts its reason.
        QTest::newRow("a broken table when balancing")
            << "moves/1/brokenTable" << QJsonValue(3)
            << "move 2 of the seating names a broken table, but no table broke";
        QTest::newRow("a late entry chosen at random")
            << "moves/0/atRandom" << QJsonValue(true)
            << "move 1 of the seating is chosen at random, which only a balancing move can be";
    }
    void damagedSeatingsAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, problem);
        QString found;
        // The unchanged seating must read without a problem first, so the refusal below comes from
        // the one change.
        QVERIFY(SeatingJson::fromJson(smallSeating(), found));
        QVERIFY(found.isEmpty());
        const QJsonObject damaged = changed(smallSeating(), path.split('/'), value).toObject();
        QCOMPARE(SeatingJson::fromJson(damaged, found), std::nullopt);
        QCOMPARE(found, problem);
    }
};

QTEST_GUILESS_MAIN(TestSeatingJson)
#include "tst_SeatingJson.moc"

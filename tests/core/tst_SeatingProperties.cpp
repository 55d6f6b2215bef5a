/*
 * Drives Seating through many random tournaments. After every step it checks that each player sits
 * in one seat, the one the recorded moves lead to. After each check it also checks that the table
 * count and the balance follow the settings. A second test checks the draw's fairness with a
 * chi-square test. Tracker builds its own picture of the seats: takeDraw copies the plan after the
 * draw, follow applies each move as movesAdded announces it, and the test removes a player before
 * eliminating them; fault compares that picture with the plan.
 */
#include "SeatingFixture.h"

#include <QHash>
#include <QMap>

namespace {

// Where the test knows each player in play to sit: from the draw, then from each listed move alone.
class Tracker
{
public:
    explicit Tracker(const Seating &seating)
        : m_seating(seating)
    {
        // Each batch of new moves, given as first and last index, is applied through follow as
        // soon as Seating adds it.
        QObject::connect(&seating, &Seating::movesAdded, [this](int first, int last) { follow(first, last); });
    }

    // Keys in play, added by the draw and by late entries and taken out by remove.
    QList<qint32> players;
    QHash<qint32, SeatLocation> seats;
    // The first disagreement follow found; later ones are ignored so the message points at the
    // earliest bad move.
    QString fault;

    void takeDraw()
    {
        // Clearing first lets takeDraw start the picture afresh from the plan as it stands after
        // the draw.
        players.clear();
        seats.clear();
        for (const SeatingTable &table : m_seating.plan().tables()) {
            for (const int seat : table.occupiedSeats()) {
                players << table.at(seat).key;
                seats.insert(table.at(seat).key, {table.number(), seat});
            }
        }
    }
    void remove(qint32 key)
    {
        players.removeOne(key);
        seats.remove(key);
    }

private:
    void follow(int first, int last)
    {
        for (int index = first; index <= last; ++index) {
            const SeatMove &move = m_seating.moves().at(index);
            // A late entry has no from seat to check and adds a player; every other move must
            // start where the tracker last put that player.
            if (move.why == SeatMove::Why::LateEntry)
                players << move.key;
            else if (seats.value(move.key) != move.from && fault.isEmpty())
                fault = QStringLiteral("move %1 takes %2 from %3, but the player sat at %4")
                            .arg(index)
                            .arg(move.nickname, move.from.text(), seats.value(move.key).text());
            // Every move, late entries included, sets the player's tracked seat to its
            // destination.
            seats.insert(move.key, move.to);
        }
    }

    const Seating &m_seating;
};

// What holds after every check: each player in play in one seat, the one the moves say; no empty table;
// as many tables as the players need; the tables within the balance bound.
QString fault(const Seating &seating, const Tracker &tracker, bool afterCheck)
{
    // A move that disagreed with the tracked seats is reported before the plan is walked.
    if (!tracker.fault.isEmpty())
        return tracker.fault;
    const SeatingPlan &plan = seating.plan();
    const SeatingSettings &settings = seating.settings();
    QHash<qint32, SeatLocation> found;
    int fewest = std::numeric_limits<int>::max();
    int most = 0;
    for (const SeatingTable &table : plan.tables()) {
        for (const int seat : table.occupiedSeats()) {
            const qint32 key = table.at(seat).key;
            if (found.contains(key))
                return QStringLiteral("%1 sits at %2 and %3").arg(key).arg(found.value(key).text(), table.number());
            found.insert(key, {table.number(), seat});
        }
        fewest = qMin(fewest, table.playerCount());
        most = qMax(most, table.playerCount());
        // Between a move by hand and the next check an empty table may stand, so it is a fault
        // only after a check.
        if (afterCheck && table.playerCount() == 0)
            return QStringLiteral("table %1 is empty").arg(table.number());
    }
    // The plan must hold exactly the tracked players at exactly the tracked seats: the hashes
    // compare both ways, and the counts must match.
    if (found != tracker.seats || plan.playerCount() != tracker.players.size())
        return QStringLiteral("the seats are not where the draw and the moves put them");
    for (const qint32 key : tracker.players) {
        if (plan.locate(key) != found.value(key))
            return QStringLiteral("%1 is found at the wrong seat").arg(key);
    }
    // After a move by hand the table count and balance may be off until the next check, so only
    // the seats are checked.
    if (!afterCheck)
        return {};
    const int players = plan.playerCount();
    // Players that fit the final table need one table, or none when no one is left; otherwise the
    // count rounds up, so 25 players at 8 seats give (25 + 7) / 8 = 4 tables.
    const int tables = players <= settings.finalSeats()
                           ? qMin(players, 1)
                           : (players + settings.seatsPerTable - 1) / settings.seatsPerTable;
    if (plan.tableCount() != tables)
        return QStringLiteral("%1 tables for %2 players: %3").arg(plan.tableCount()).arg(players).arg(plan.summary());
    // The largest and smallest tables must differ by less than balanceAt: with balanceAt 2, sizes
    // 9 and 7 are a fault, 9 and 8 are not.
    if (tables > 1 && most - fewest >= settings.balanceAt)
        return QStringLiteral("out of balance: %1").arg(plan.summary());
    return {};
}

} // namespace

// The seating over many random tournaments, and the fairness of the draw.
class TestSeatingProperties : public QObject
{
    Q_OBJECT

private slots:
    // Tournaments of 2 to 300 entrants at 6 to 12 seats a table, with random eliminations, late entries,
    // moves by hand and answers to the button question, played down to one player.
    void randomTournamentsStayInOrder()
    {
        for (quint32 seed = 1; seed <= 300; ++seed) {
            QRandomGenerator script(seed);
            // The fixture's random source gets a seed apart from the script's, so the seating's
            // own choices do not follow the script's sequence.
            SeatingFixture f(seed * 7919);
            Tracker tracker(f.seating);
            SeatingSettings settings;
            // The upper bound is exclusive, so seats per table run from 6 to 12; two tournaments
            // in three also set a final table size.
            settings.seatsPerTable = script.bounded(6, 13);
            if (script.bounded(3) > 0)
                settings.finalTableSeats = script.bounded(2, 13);
            settings.balanceAt = script.bounded(2, 5);
            QVERIFY(f.seating.setSettings(settings).isDone());
            const int entrants = script.bounded(2, 301);
            QList<SeatingEntry> entries;
            for (qint32 key = 0; key < entrants; ++key)
                entries << SeatingEntry{key, QStringLiteral("Player %1").arg(key)};
            QVERIFY(f.seating.draw(entries).isDone());
            tracker.takeDraw();
            qint32 nextKey = entrants;
            int lateEntries = script.bounded(entrants / 2 + 1);
            for (int step = 0; tracker.players.size() > 1; ++step) {
                const QString where = QStringLiteral("seed %1, step %2: ").arg(seed).arg(step);
                const int action = script.bounded(100);
                bool checked = true;
                // Late entries come only while the players outnumber the final table; otherwise
                // actions below 20 become moves by hand, and the other 80 in 100 are eliminations.
                if (action < 10 && lateEntries > 0 && f.seating.plan().playerCount() > settings.finalSeats()) {
                    --lateEntries;
                    QVERIFY(f.seating.seatLateEntry({nextKey, QStringLiteral("Late %1").arg(nextKey)}).isDone());
                    ++nextKey;
                } else if (action < 20) {
                    checked = moveByHand(f, tracker, script);
                } else {
                    const qint32 key = tracker.players.at(script.bounded(static_cast<int>(tracker.players.size())));
                    // The tracker forgets the player first, so the fault check after this step
                    // already expects the seat to be free.
                    tracker.remove(key);
                    QVERIFY(f.seating.eliminate(key).isDone());
                }
                answerQuestions(f, script);
                // checked is false after a tried move by hand, so fault then skips the
                // empty-table, count and balance rules.
                const QString problem = fault(f.seating, tracker, checked);
                QVERIFY2(problem.isEmpty(), qPrintable(where + problem));
            }
        }
    }

    // Every order of four players comes up about as often: a chi-square test over 24,000 draws.
    void theDrawIsUniform_data()
    {
        QTest::addColumn<int>("seats");
        QTest::newRow("one table of ten") << 10;
        QTest::newRow("one table of four") << 4;
        QTest::newRow("two tables of two") << 2;
    }
    void theDrawIsUniform()
    {
        QFETCH(int, seats);
        // The fixed seed makes the chi-square result repeatable.
        SeatingFixture f(4711);
        SeatingSettings settings;
        settings.seatsPerTable = seats;
        QVERIFY(f.seating.setSettings(settings).isDone());
        // Every draw after the first asks whether to draw all seats again, and this prepared
        // answer says yes each time.
        Answers again;
        again.addYes("Draw all seats again?");
        const QList<SeatingEntry> players{{0, "Anna"}, {1, "Bob"}, {2, "Carl"}, {3, "Dora"}};
        QMap<QString, int> orders;
        // 24,000 draws over the 24 orders of four players give 1,000 expected for each order.
        constexpr int draws = 24000;
        for (int draw = 0; draw < draws; ++draw) {
            QVERIFY(f.seating.draw(players, again).isDone());
            QString order;
            // Keys are read table by table and seat by seat, so with two tables of two the order
            // also shows which table each player drew.
            for (const SeatingTable &table : f.seating.plan().tables()) {
                for (const int seat : table.occupiedSeats())
                    order += QString::number(table.at(seat).key);
            }
            ++orders[order];
        }
        QCOMPARE(orders.size(), 24);
        const double expected = draws / 24.0;
        double chiSquare = 0;
        for (const int count : orders)
            chiSquare += (count - expected) * (count - expected) / expected;
        // 23 degrees of freedom: a fair draw stays below 49.73 in 999 of 1,000 runs.
        QVERIFY2(chiSquare < 49.73, qPrintable(QString::number(chiSquare)));
    }

private:
    // A random player to a random empty seat of another table in play; false when there is none.
    static bool moveByHand(SeatingFixture &f, Tracker &tracker, QRandomGenerator &script)
    {
        QList<SeatLocation> emptySeats;
        for (const SeatingTable &table : f.seating.plan().tables()) {
            for (const int seat : table.emptySeats())
                emptySeats << SeatLocation{table.number(), seat};
        }
        // With no empty seat nothing moves and the state of the last check stands, so the full
        // check still applies.
        if (emptySeats.isEmpty())
            return true;
        // The chosen seat may lie at the player's own table; a refused move only logs a warning.
        const qint32 key = tracker.players.at(script.bounded(static_cast<int>(tracker.players.size())));
        const SeatLocation to = emptySeats.at(script.bounded(static_cast<int>(emptySeats.size())));
        const Outcome outcome = f.seating.moveByHand(key, to);
        if (!outcome.isDone())
            qWarning("%s", qPrintable(outcome.text()));
        // False after any attempt, accepted or refused, so fault treats the state as unchecked.
        return false;
    }

    // The button at a random occupied seat, or now and then Cancel; the player who will be big blind
    // next moves.
    static void answerQuestions(SeatingFixture &f, QRandomGenerator &script)
    {
        // An answer or a cancel may raise a new question, so the loop runs until none is open.
        while (f.seating.question()) {
            const ButtonQuestion question = *f.seating.question();
            const qsizetype before = f.seating.moves().size();
            // One time in five the question is cancelled, and the move then added must be marked
            // as chosen at random.
            if (script.bounded(5) == 0) {
                QVERIFY(f.seating.cancelButton().kind() == Outcome::Kind::Done);
                QVERIFY(f.seating.moves().at(before).atRandom);
                continue;
            }
            const QList<int> &seats = question.occupiedSeats;
            const int button = seats.at(script.bounded(static_cast<int>(seats.size())));
            QVERIFY(f.seating.answerButton(button).isDone());
            const SeatMove &moved = f.seating.moves().at(before);
            // The player moved must be the next big blind after the given button, found among the
            // question's occupied seats, and must go to the table the question named.
            QCOMPARE(moved.from, (SeatLocation{question.table, SeatingRules::nextBigBlind(seats, button)}));
            QCOMPARE(moved.to.table, question.receivingTable);
            QVERIFY(!moved.atRandom);
        }
    }
};

QTEST_GUILESS_MAIN(TestSeatingProperties)
#include "tst_SeatingProperties.moc"

#include "core/Tournament.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/RunningTournament.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A tournament of the given entrants "P01", "P02", … on the test's clock.
struct SeatedTournament
{
    explicit SeatedTournament(int entrants = 0)
    {
        QList<Entrant> list;
        for (int index = 1; index <= entrants; ++index)
            list.append(entrant(index));
        tournament.entrants().setEntrants(list);
    }

    static Entrant entrant(int number)
    {
        Entrant entrant;
        entrant.playerId = number;
        entrant.nickname = QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0'));
        entrant.spent = 20;
        return entrant;
    }

    Seating &seating() { return tournament.seating(); }
    const SeatingPlan &plan() { return tournament.seating().plan(); }
    EntrantList &entrants() { return tournament.entrants(); }

    // The button is always at the lowest occupied seat.
    void answerButtons()
    {
        while (const auto &question = seating().question())
            QVERIFY(seating().answerButton(question->occupiedSeats.first()).isDone());
    }

    // Everyone playing has one seat under their own nickname, nobody out has one, and the tables are as
    // many as the players need, within the balance bound.
    void checkInOrder()
    {
        for (int index = 0; index < entrants().count(); ++index) {
            const Entrant &entrant = entrants().at(index);
            const SeatLocation seat = plan().locate(index);
            QVERIFY2(seat.isValid() == entrant.isPlaying(), qPrintable(entrant.nickname));
            if (seat.isValid())
                QCOMPARE(plan().at(seat).nickname, entrant.nickname);
        }
        QCOMPARE(plan().playerCount(), entrants().playingCount());
        const int players = plan().playerCount();
        const SeatingSettings &settings = seating().settings();
        if (players <= settings.finalSeats()) {
            QCOMPARE(plan().tableCount(), 1);
            return;
        }
        QCOMPARE(plan().tableCount(), (players + settings.seatsPerTable - 1) / settings.seatsPerTable);
        int fewest = settings.seatsPerTable;
        int most = 0;
        for (const SeatingTable &table : plan().tables()) {
            fewest = qMin(fewest, table.playerCount());
            most = qMax(most, table.playerCount());
        }
        QVERIFY2(most - fewest < settings.balanceAt, qPrintable(seating().summary()));
    }

    // Out with the entrant of that index, the button questions answered.
    void eliminate(int index)
    {
        entrants().eliminate(index);
        answerButtons();
    }

    ManualTimeSource time;
    RecordingSoundPlayer sound;
    Tournament tournament{time, sound, QString()};
};

} // namespace

// The seating follows the entrants of a tournament as a director plays it: the draw, eliminations that
// break tables and balance them, a re-buy, a crash and the journal that brings every seat back, the
// final table.
class TestEntrantSeating : public QObject
{
    Q_OBJECT

private slots:
    void settingsOfTheTournamentAreTheSeating()
    {
        SeatedTournament played;
        TournamentSettings &settings = played.tournament.settings();
        SeatingSettings seating;
        seating.seatsPerTable = 9;
        seating.finalTableSeats = 8;
        seating.balanceAt = 3;
        settings.setSeating(seating);
        QCOMPARE(played.seating().settings(), seating);
    }

    void aFridayEvening()
    {
        SeatedTournament played(23);
        QVERIFY(played.plan().isEmpty());
        QVERIFY(played.tournament.entrantSeating().draw({}).isDone());
        QCOMPARE(played.seating().summary(), QStringLiteral("3 tables, 23 players: 8 \u00B7 8 \u00B7 7"));
        played.checkInOrder();

        // Drawing again asks first.
        const Outcome again = played.tournament.entrantSeating().draw({});
        QVERIFY(again.isQuestion());
        QCOMPARE(again.text(), QStringLiteral("Draw all seats again?"));
        QCOMPARE(again.defaultAnswer(), Outcome::DefaultAnswer::No);

        // Out until a table breaks: 20 players fit two tables.
        for (int index = 0; index < 3; ++index) {
            played.eliminate(index);
            played.checkInOrder();
        }
        QCOMPARE(played.plan().tableCount(), 2);
        QVERIFY(std::any_of(played.seating().moves().cbegin(), played.seating().moves().cend(),
                            [](const SeatMove &move) { return move.why == SeatMove::Why::TableBroken; }));

        // A re-buy sits down where the entrant sat, while the seat is free.
        const SeatLocation before = played.plan().locate(5);
        played.eliminate(5);
        QVERIFY(!played.plan().locate(5).isValid());
        played.entrants().payIn(5, 20);
        played.answerButtons();
        QCOMPARE(played.plan().locate(5), before);
        played.checkInOrder();
        // An add-on changes no seat.
        const SeatingPlan plan = played.plan();
        played.entrants().payIn(6, 20);
        QCOMPARE(played.plan(), plan);

        // A crash: the journal brings back every seat and every move.
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(
            JournalFormat::toJson(TournamentJournal::capture(played.tournament, played.time)), problem);
        QVERIFY2(read, qPrintable(problem));
        SeatedTournament resumed;
        TournamentJournal::restore(resumed.tournament, *read);
        QCOMPARE(resumed.seating().state(), played.seating().state());
        resumed.checkInOrder();

        // On to the final table.
        for (int index = 6; resumed.entrants().playingCount() > 10; ++index) {
            resumed.eliminate(index);
            resumed.checkInOrder();
        }
        QCOMPARE(resumed.plan().tableCount(), 1);
        QCOMPARE(resumed.seating().moves().constLast().why, SeatMove::Why::FinalTable);
    }

    // Buying in again before the clock starts gives a new list: everyone seated keeps the seat, the new
    // entrants come in as late entries, and those no longer entrants leave theirs.
    void newListKeepsTheSeats()
    {
        SeatedTournament played(12);
        QVERIFY(played.tournament.entrantSeating().draw({}).isDone());
        QHash<QString, SeatLocation> seats;
        for (int index = 0; index < 12; ++index)
            seats.insert(played.entrants().at(index).nickname, played.plan().locate(index));
        QList<Entrant> reordered = played.entrants().entrants();
        std::reverse(reordered.begin(), reordered.end());
        reordered.removeLast();
        reordered.append(SeatedTournament::entrant(13));
        played.entrants().setEntrants(reordered);
        played.answerButtons();
        played.checkInOrder();
        QSet<QString> moved;
        for (const SeatMove &move : played.seating().moves())
            moved.insert(move.nickname);
        for (int index = 0; index < played.entrants().count(); ++index) {
            const QString nickname = played.entrants().at(index).nickname;
            if (seats.contains(nickname) && !moved.contains(nickname))
                QCOMPARE(played.plan().locate(index), seats.value(nickname));
        }
        QCOMPARE(played.seating().moves().constFirst().nickname, QStringLiteral("P13"));
        QCOMPARE(played.seating().moves().constFirst().why, SeatMove::Why::LateEntry);

        played.entrants().clear();
        QVERIFY(played.plan().isEmpty());
        QVERIFY(played.seating().moves().isEmpty());
    }

    // Once the clock has ended the tournament, the places the results settle move nobody.
    void endOfTheTournamentMovesNobody()
    {
        RunningTournament played;
        QVERIFY(played.tournament.entrantSeating().draw({}).isDone());
        played.start();
        played.eliminate(1);
        QCOMPARE(played.tournament.seating().plan().playerCount(), 3);
        played.tournament.clock().stop();
        const SeatingState before = played.tournament.seating().state();
        played.tournament.entrants().settle(0, 1, std::nullopt);
        played.tournament.entrants().settle(2, 2, std::nullopt);
        QCOMPARE(played.tournament.seating().state(), before);
        QVERIFY(!played.tournament.seating().question());
    }

    // A journal whose seat names an entrant that is not there is refused as a whole.
    void journalSeatOfNoEntrantIsRefused()
    {
        SeatedTournament played(3);
        QVERIFY(played.tournament.entrantSeating().draw({}).isDone());
        JournalContents contents = TournamentJournal::capture(played.tournament, played.time);
        contents.entrants.removeLast();
        QString problem;
        QVERIFY(!JournalFormat::fromJson(JournalFormat::toJson(contents), problem));
        QVERIFY2(problem.contains(QStringLiteral("but there are 2 entrants")), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(TestEntrantSeating)
#include "tst_EntrantSeating.moc"

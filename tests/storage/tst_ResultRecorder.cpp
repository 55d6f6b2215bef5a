/*
 * Tests ResultRecorder on a ScratchDatabase created fresh for each test function. resultRecords
 * turns a tournament's entrants into rows to store: only registered players are kept, cents become
 * amounts, entries marked as later entries of the same player fold into one row, and bounties are
 * worked out when a bounty amount is given. store writes the TOURNAMENT row with those rows and
 * returns the new tournament id; any failure leaves both tables empty. Checks read back through
 * RecordedResults, whose rows helper joins the named columns with "|". Statistics and Leagues then
 * read the stored rows, showing that bounties and knockouts reach them.
 */
#include "core/text/DateTime.h"
#include "storage/DatabaseError.h"
#include "storage/LeagueTables.h"
#include "storage/Leagues.h"
#include "storage/Query.h"
#include "storage/ResultRecorder.h"
#include "storage/Statistics.h"
#include "support/RecordedResults.h"
#include "support/ScratchDatabase.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 1 March 2026, 20:00.
const double startedAt = 46082.0 + 20.0 / 24.0;

// What was won in cents; -1 for nothing worked out.
Entrant entrant(std::optional<qint32> playerId, const QString &nickname, qint32 place, qint32 spent, qint64 wonCents)
{
    Entrant made;
    made.playerId = playerId;
    made.nickname = nickname;
    made.place = place;
    made.spent = spent;
    // Only non-negative cents set won. -1 leaves it unset, and resultRecords stores that as 0, as
    // the "never worked out" row shows.
    if (wonCents >= 0)
        made.won = Money::fromCents(wonCents);
    return made;
}

TournamentRecord fridayCup()
{
    // A four-player tournament with a buy-in of 10 and a prize total of 95. Tests change only its
    // name.
    TournamentRecord tournament;
    tournament.name = u"Friday Cup"_s;
    tournament.players = 4;
    tournament.buyIn = 10;
    tournament.prizeTotal = 95;
    tournament.start = startedAt;
    // DateTime::minute is a fraction of a day, so the end lies 90 minutes after the start.
    tournament.end = startedAt + 90 * DateTime::minute;
    return tournament;
}

} // namespace

// Recording a finished tournament: its TOURNAMENT row and its RESULT rows, all or nothing.
class TestResultRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new scratch database for every test function, so the row counts below start at zero.
        m_scratch = std::make_unique<ScratchDatabase>();
        m_recorder = std::make_unique<ResultRecorder>(database());
    }

    void cleanup()
    {
        // The recorder was built over the scratch database, so it is released first.
        m_recorder.reset();
        m_scratch.reset();
    }

    void storesTheTournamentAndItsResults()
    {
        const qint32 annaId = data().addPlayer(u"Anna"_s);
        const qint32 bobId = data().addPlayer(u"Bob"_s);
        const QString anna = QString::number(annaId);
        const QString bob = QString::number(bobId);
        const QList<Entrant> entrants{entrant(annaId, u"Anna"_s, 1, 10, 4750), entrant(bobId, u"Bob"_s, 2, 30, 4750),
                                      entrant(annaId, u"Anna"_s, 25, 10, 0)};
        const qint32 id = m_recorder->store(fridayCup(), ResultRecorder::resultRecords(entrants));

        QCOMPARE(data().rows(u"select tournament_id, tournament_name, tournament_players, tournament_buyin, "
                             "tournament_pricetotal from tournament"_s,
                             {u"tournament_id"_s, u"tournament_name"_s, u"tournament_players"_s, u"tournament_buyin"_s,
                              u"tournament_pricetotal"_s}),
                 QStringList({QString::number(id) + u"|Friday Cup|4|10|95"_s}));
        Query times(database(), u"select tournament_start, tournament_end from tournament"_s);
        times.open();
        // Times are compared to within a second rather than exactly, since they come back as day
        // fractions read from the database.
        QVERIFY(qAbs(times.dateTime(u"tournament_start"_s) - startedAt) < DateTime::second);
        QVERIFY(qAbs(times.dateTime(u"tournament_end"_s) - (startedAt + 90 * DateTime::minute)) < DateTime::second);
        const QString prefix = QString::number(id) + u"|"_s;
        QCOMPARE(
            data().rows(u"select tournament_id, player_id, result_finish, result_spent, result_won from result "
                        "order by player_id, result_finish"_s,
                        {u"tournament_id"_s, u"player_id"_s, u"result_finish"_s, u"result_spent"_s, u"result_won"_s}),
            QStringList(
                {prefix + anna + u"|1|10|47.5"_s, prefix + anna + u"|25|10|0"_s, prefix + bob + u"|2|30|47.5"_s}));

        // The next tournament gets an id of its own.
        const qint32 next = m_recorder->store(fridayCup(), {});
        QVERIFY(next != id);
        QCOMPARE(data().countRows(u"tournament"_s), 2);
        QCOMPARE(data().countRows(u"result"_s), 3);
    }

    void namesAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Western European letters") << u"Café Zoë's Cup"_s;
        // 255 letters are stored whole, while the 300 letters below are refused.
        QTest::newRow("255 letters") << QString(255, u'x');
    }

    void namesAsTyped()
    {
        QFETCH(QString, name);
        TournamentRecord tournament = fridayCup();
        tournament.name = name;
        m_recorder->store(tournament, {});
        QCOMPARE(data().rows(u"select tournament_name from tournament"_s, {u"tournament_name"_s}), QStringList({name}));
    }

    // A name that reaches the database although it cannot be held fails the whole write.
    void nameTheDatabaseCannotHoldStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        // The spade has no place in Windows-1252, so the engine refuses the name.
        QTest::newRow("spade") << u"Night ♠"_s;
        QTest::newRow("300 letters") << QString(300, u'x');
    }

    void nameTheDatabaseCannotHoldStoresNothing()
    {
        QFETCH(QString, name);
        const qint32 anna = data().addPlayer(u"Anna"_s);
        TournamentRecord tournament = fridayCup();
        tournament.name = name;
        const QList<ResultRecord> results = ResultRecorder::resultRecords({entrant(anna, u"Anna"_s, 1, 10, 9500)});
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_recorder->store(tournament, results));
        // The name fails on the tournament row, and the result row for Anna is not kept either.
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);
    }

    void failureMidwayStoresNothing()
    {
        const QList<Entrant> entrants{entrant(data().addPlayer(u"Anna"_s), u"Anna"_s, 1, 10, 10000),
                                      entrant(data().addPlayer(u"Bob"_s), u"Bob"_s, 2, 666, 0),
                                      entrant(data().addPlayer(u"Carl"_s), u"Carl"_s, 3, 10, -1)};
        const QList<ResultRecord> results = ResultRecorder::resultRecords(entrants);
        // The check is added after the records were built, so resultRecords is unaffected. Only
        // Bob's row, the second result, breaks it, after the tournament row and Anna's row have
        // gone in.
        Query(database(), u"alter table result add constraint no_devil check (result_spent <> 666)"_s).execute();
        try {
            m_recorder->store(fridayCup(), results);
            QFAIL("the write went through");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), DatabaseError::engineClass);
            // The engine names the broken constraint in upper case.
            QVERIFY2(error.message().contains(u"NO_DEVIL"_s), qPrintable(error.message()));
        }
        // Zero rows in both tables: what was written before Bob's row was undone with it.
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);

        // Once the cause is gone, the same results are written whole.
        Query(database(), u"alter table result drop constraint no_devil"_s).execute();
        m_recorder->store(fridayCup(), results);
        QCOMPARE(data().countRows(u"tournament"_s), 1);
        QCOMPARE(data().countRows(u"result"_s), 3);
        // 10000 cents are stored as 100. Carl's row, never worked out, is written too, making 3
        // results.
        QCOMPARE(data().rows(u"select result_won from result where result_finish = 1"_s, {u"result_won"_s}),
                 QStringList({u"100"_s}));
    }

    void resultRecords_data()
    {
        QTest::addColumn<qint64>("wonCents");
        QTest::addColumn<double>("stored");
        QTest::newRow("half") << qint64(4750) << 47.5;
        // 231 cents become 2.31.
        QTest::newRow("cents") << qint64(231) << 2.31;
        QTest::newRow("nothing won") << qint64(0) << 0.0;
        QTest::newRow("never worked out") << qint64(-1) << 0.0;
    }

    // Only registered players get a row, in the order of the entrants.
    void resultRecords()
    {
        QFETCH(qint64, wonCents);
        QFETCH(double, stored);
        const QList<Entrant> entrants{entrant(7, u"Anna"_s, 2, 30, wonCents),
                                      entrant(std::nullopt, u"Bob (guest)"_s, 1, 10, 5000),
                                      entrant(3, u"Carl"_s, 3, 10, 0)};
        const QList<ResultRecord> records = ResultRecorder::resultRecords(entrants);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].playerId, 7);
        QCOMPARE(records[0].place, 2);
        QCOMPARE(records[0].spent, 30);
        QCOMPARE(records[0].won, stored);
        // The guest without a player id is skipped, so Carl, the third entrant, comes second.
        QCOMPARE(records[1].playerId, 3);
    }

    // Hand-computed: one row per player whatever their entries, and the bounties apart, in RESULT_BOUNTY.
    void entriesAndBounties_data()
    {
        QTest::addColumn<QList<Entrant>>("entrants");
        QTest::addColumn<qint32>("bounty");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("bounties");

        // Anna (2) won 60 and knocked out Bob and Anna's first entry was knocked out by Carl.
        QList<Entrant> reEntered{entrant(0, u"Anna"_s, 4, 20, -1), entrant(1, u"Bob"_s, 3, 20, 0),
                                 entrant(2, u"Carl"_s, 2, 20, 2000), entrant(0, u"Anna"_s, 1, 20, 6000)};
        // Marks the second Anna as her second entry, which is what folds both into one row: finish
        // 1, spent 20 + 20 = 40, and won 60, since the first entry's -1 adds nothing.
        reEntered[3].entry = 2;
        QTest::newRow("re-entry, no bounty")
            << reEntered << 0 << QStringList{"Anna|1|40|60", "Bob|3|20|0", "Carl|2|20|20"} << QStringList{};
        // The list was copied into the first data row when it was streamed, so these changes reach
        // only the second row.
        reEntered[2].knockouts = 1;
        reEntered[2].bounties = 5;
        reEntered[3].knockouts = 2;
        reEntered[3].bounties = 10;
        // The winner takes the bounty on their own head too.
        QTest::newRow("re-entry with bounties")
            << reEntered << 5 << QStringList{"Anna|1|40|60", "Bob|3|20|0", "Carl|2|20|20"}
            << QStringList{"Anna|2|15", "Carl|1|5"};
    }

    void entriesAndBounties()
    {
        QFETCH(QList<Entrant>, entrants);
        QFETCH(qint32, bounty);
        QFETCH(QStringList, results);
        QFETCH(QStringList, bounties);
        const QList<qint32> ids{data().addPlayer(u"Anna"_s), data().addPlayer(u"Bob"_s), data().addPlayer(u"Carl"_s)};
        for (Entrant &each : entrants)
            each.playerId = ids.at(*each.playerId);
        m_recorder->store(fridayCup(), ResultRecorder::resultRecords(entrants, bounty));
        // Won is cast to integer, so 60.0 shows as "60". Ordering by the joined text sorts rows by
        // nickname.
        QCOMPARE(data().rows(u"select p.player_nickname || '|' || r.result_finish || '|' || r.result_spent || '|' || "
                             u"cast(r.result_won as integer) as shown from result r join player p on p.player_id = "
                             u"r.player_id order by 1"_s,
                             {u"shown"_s}),
                 results);
        const bool made = !bounties.isEmpty();
        // RESULT_BOUNTY is expected to exist only when bounties were made, so the test checks for
        // the table itself in rdb$relations.
        QCOMPARE(data().countRows(u"rdb$relations where rdb$relation_name = 'RESULT_BOUNTY'"_s), made ? 1 : 0);
        if (made)
            QCOMPARE(data().rows(u"select p.player_nickname || '|' || b.bounty_knockouts || '|' || b.bounty_won as "
                                 u"shown from result_bounty b join player p on p.player_id = b.player_id order by 1"_s,
                                 {u"shown"_s}),
                     bounties);
    }

    // The bounties count as money won in the statistics, and the knockouts reach the league's formulas.
    void bountiesInStatisticsAndLeague()
    {
        const qint32 anna = data().addPlayer(u"Anna"_s);
        const qint32 bob = data().addPlayer(u"Bob"_s);
        QList<Entrant> entrants{entrant(anna, u"Anna"_s, 1, 10, 1500), entrant(bob, u"Bob"_s, 2, 10, 0)};
        entrants[0].knockouts = 1;
        entrants[0].bounties = 5;
        // With a bounty of 5, Anna's single knockout and her bounties of 5 are recorded.
        m_recorder->store(fridayCup(), ResultRecorder::resultRecords(entrants, 5));

        QList<PlayerStatistics> statistics;
        Statistics(database()).readPlayerStatistics(statistics);
        QCOMPARE(statistics.size(), 2);
        QCOMPARE(statistics[0].nickname, u"Anna"_s);
        // 15 of prize money and the bounties on Bob and on herself.
        QCOMPARE(statistics[0].won, 25.0);
        // Won 25 minus spent 10 gives netto 15.
        QCOMPARE(statistics[0].netto, 15.0);
        QCOMPARE(statistics[1].won, 0.0);

        // prepare must return an empty list before the league can be read from the tables.
        QVERIFY(LeagueTables::prepare(database()).isEmpty());
        LeagueDefinition league;
        league.name = u"Spring"_s;
        // The league's range takes in the tournament's start, so both players' results fall inside
        // it.
        league.from = QDate(2026, 3, 1);
        league.to = QDate(2026, 3, 31);
        QList<LeagueResult> results;
        Leagues(database()).readResults(league, results);
        QCOMPARE(results.size(), 2);
        for (const LeagueResult &result : std::as_const(results))
            QCOMPARE(result.knockouts, result.playerId == anna ? 1 : 0);
    }

    void unregisteredEntrants()
    {
        const QList<Entrant> entrants{entrant(1, u"Anna"_s, 1, 10, -1),
                                      entrant(std::nullopt, u"Bob (guest)"_s, 2, 10, -1),
                                      entrant(std::nullopt, u"Carl"_s, 3, 10, -1)};
        // Only entrants without a player id are listed, in entrant order and with their nicknames
        // as typed, including the "(guest)" text.
        QCOMPARE(ResultRecorder::unregisteredEntrants(entrants), QStringList({u"Bob (guest)"_s, u"Carl"_s}));
        QVERIFY(ResultRecorder::unregisteredEntrants({entrants[0]}).isEmpty());
    }

private:
    Database &database() { return m_scratch->database; }
    // A RecordedResults is made over the same database on every call, so it always reads what the
    // recorder has just written.
    RecordedResults data() { return RecordedResults{database()}; }

    std::unique_ptr<ScratchDatabase> m_scratch;
    std::unique_ptr<ResultRecorder> m_recorder;
};

// Runs the tests without a GUI application. The moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TestResultRecorder)
#include "tst_ResultRecorder.moc"

/*
 * Two threads, each with its own connection to one Firebird test server, save the same regulars
 * and their own guests while recording tournaments. The test then checks the server for duplicate
 * or missing players, each tournament id and name, each result row, and the statistics statement.
 * initTestCase starts the server and creates the club database, and init empties PLAYER,
 * TOURNAMENT and RESULT before every test so counts start at zero. The remaining tests hold a row
 * in an uncommitted transaction on a second connection. They check writeRetrying's pauses and
 * conflict error, a plain save that throws, and a tournament deleted twice.
 */
#include "storage/ConflictRetry.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/PlayerRegister.h"
#include "storage/ProgramTableLayout.h"
#include "storage/Query.h"
#include "storage/ResultRecorder.h"
#include "storage/ServerTables.h"
#include "storage/Statistics.h"
#include "storage/TournamentDeletion.h"
#include "storage/Transaction.h"
#include "support/FirebirdTestServer.h"

#include <QMap>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <thread>

// Two stations at one club record tournaments and register players on the same server at the same
// time: nothing is lost, doubled or mixed up, and the statistics add up.
class TestClubStations : public QObject
{
    Q_OBJECT

private:
    // Each station records one tournament per round, so 2 * rounds tournaments and 2 * rounds
    // guests reach the server; the counts in twoStationsWriteAtOnce are built on this.
    static constexpr int rounds = 50;
    // One guest plus regulars up to this count; it must not exceed regulars + 1, or a regular
    // would be listed twice, playerIds would return fewer ids than entrants and run would report a
    // failure.
    static constexpr int entrantsPerTournament = 6;
    // Both stations register the same regulars, and each its own guests.
    static constexpr int regulars = 8;

    // A tournament as its station stored it: the id ResultRecorder::store returned, a name unique
    // per station and round, and the results in place order, place 1 first.
    struct Recorded
    {
        qint32 id;
        QString name;
        QList<ResultRecord> results;
    };

    // What one station did: the tournaments it recorded, and the first failure it met.
    struct Station
    {
        QString name;
        QList<Recorded> tournaments;
        // Stays empty when the station finished every round; run returns right after setting it,
        // so it holds only the first failure.
        QString failure;
    };

    // Created in initTestCase and destroyed in cleanupTestCase; every test reaches its databases
    // through location().
    std::unique_ptr<FirebirdTestServer> m_server;

    static QString regular(int number) { return QStringLiteral("Regular %1").arg(number); }

    // Nicknames that are not registered are simply absent from the hash, so a caller detects lost
    // players by comparing sizes.
    static QHash<QString, qint32> playerIds(Database &database, const QStringList &nicknames)
    {
        QHash<QString, qint32> ids;
        PlayerRegister(database).readNamed(
            nicknames, [&](const RegisteredPlayer &player) { ids.insert(player.nickname, player.id.toInt()); });
        return ids;
    }

    // The station name goes in the field the last test reads back as player_firstname, and "Round
    // n" goes in the next one; round -1 marks the first registration. Saving a nickname that
    // exists must update it, which the duplicate count later checks.
    static void savePlayer(Database &database, const QString &nickname, const Station &station, int round)
    {
        PlayerRegister(database).save(
            RegisteredPlayer{QString(), nickname, station.name, QStringLiteral("Round %1").arg(round), QString()});
    }

    // Registers the regulars; then each round saves two regulars again and a guest, and records a
    // tournament of the guest and five regulars.
    static void run(const DatabaseLocation &location, Station &station)
    {
        // A DatabaseError ends this station's run and is kept in failure; tournaments recorded
        // before it stay in the list.
        try {
            // Each station opens its own connection inside its own thread.
            Database database(location);
            openServerDatabase(database);
            // Both stations save all regulars at once at the start, so their very first writes
            // already meet on the same nicknames.
            for (int number = 0; number < regulars; ++number)
                savePlayer(database, regular(number), station, -1);
            for (int round = 0; round < rounds; ++round) {
                const QString guest = QStringLiteral("%1 guest %2").arg(station.name).arg(round);
                // The two regulars rotate with the round: round 5 re-saves Regular 5 and Regular 0
                // ((5 + 3) % 8), so both stations keep touching the same rows.
                for (const QString &nickname : {regular(round % regulars), regular((round + 3) % regulars), guest})
                    savePlayer(database, nickname, station, round);
                // The guest comes first and takes place 1; the regulars follow from round %
                // regulars, e.g. round 6 adds Regular 6, 7, 0, 1, 2.
                QStringList entrants{guest};
                for (int number = 0; entrants.size() < entrantsPerTournament; ++number)
                    entrants << regular((round + number) % regulars);
                const QHash<QString, qint32> ids = playerIds(database, entrants);
                // A player that was lost or never stored leaves fewer ids than entrants.
                if (ids.size() != entrants.size()) {
                    station.failure = QStringLiteral("players missing in round %1").arg(round);
                    return;
                }

                // The id stays 0 until store returns the one the server assigned.
                Recorded recorded{0, QStringLiteral("%1 #%2").arg(station.name).arg(round), {}};
                // Everyone pays 10 + round; place 1 wins 40.5 + round, place 2 wins 19.25, the
                // rest nothing. In round 2 the guest spends 12 and wins 42.5.
                for (int place = 1; place <= entrants.size(); ++place)
                    recorded.results << ResultRecord{ids.value(entrants.at(place - 1)), place, 10 + round,
                                                     place == 1 ? 40.5 + round : (place == 2 ? 19.25 : 0.0)};
                TournamentRecord tournament;
                tournament.name = recorded.name;
                tournament.players = entrants.size();
                tournament.buyIn = 10;
                tournament.prizeTotal = 60;
                tournament.start = 46082.8 + round;
                tournament.end = 46082.9 + round;
                // The returned id is how the checks later find this tournament on the server.
                recorded.id = ResultRecorder(database).store(tournament, recorded.results);
                station.tournaments << recorded;
            }
        } catch (const DatabaseError &error) {
            station.failure = error.message();
        }
    }

    // Per-player totals of what the stations recorded: tournaments played, amounts spent and won,
    // and how many finishes won anything.
    struct PlayerSums
    {
        qint32 played = 0;
        double spent = 0;
        double won = 0;
        qint32 inTheMoney = 0;
    };

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<FirebirdTestServer>();
        // The server starts once for the whole test case; errorString explains a failed start or
        // creation.
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        QVERIFY2(m_server->createDatabase(QStringLiteral("club")), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { m_server.reset(); }

    // Empties the club tables before every test so counts and ids from one test cannot leak into
    // the next.
    void init()
    {
        Database database(m_server->location(QStringLiteral("club")));
        openServerDatabase(database);
        for (const char *table : {"PLAYER", "TOURNAMENT", "RESULT"})
            Query(database, QStringLiteral("delete from ") + QLatin1String(table)).execute();
    }

    void twoStationsStartTogetherOnAnEmptyDatabase()
    {
        // A database of its own, created just now and opened by nobody yet, unlike club, whose
        // tables the earlier tests have already used.
        QVERIFY2(m_server->createDatabase(QStringLiteral("together")), qPrintable(m_server->errorString()));
        const DatabaseLocation location = m_server->location(QStringLiteral("together"));
        // Each thread writes only its own element, which stays empty unless that thread's open
        // throws.
        QString failures[2];
        const auto start = [&](QString &failure) {
            try {
                Database database(location);
                openServerDatabase(database);
            } catch (const DatabaseError &error) {
                failure = error.message();
            }
        };
        // Without std::ref, std::thread would copy the QString, and the lambda's QString&
        // parameter could not bind to that copy.
        std::thread first(start, std::ref(failures[0]));
        std::thread second(start, std::ref(failures[1]));
        first.join();
        second.join();
        QCOMPARE(failures[0], QString());
        QCOMPARE(failures[1], QString());
        Database database(location);
        // An empty list means the tables match the program's layout after both opens ran at once.
        QCOMPARE(programTableProblems(database), QStringList());
    }

    void twoStationsWriteAtOnce()
    {
        const DatabaseLocation location = m_server->location(QStringLiteral("club"));
        Station bar{QStringLiteral("Bar"), {}, {}};
        Station terrace{QStringLiteral("Terrace"), {}, {}};
        std::thread first([&] { run(location, bar); });
        std::thread second([&] { run(location, terrace); });
        first.join();
        second.join();
        QCOMPARE(bar.failure, QString());
        QCOMPARE(terrace.failure, QString());

        Database database(location);
        // Total rows minus distinct nicknames is zero only if every concurrent save of a nickname
        // updated the row instead of adding another.
        Query duplicates(database,
                         QStringLiteral("select count(*) - count(distinct player_nickname) as n from player"));
        duplicates.open();
        QCOMPARE(duplicates.integer(QStringLiteral("n")), 0);
        Query players(database, QStringLiteral("select count(*) as n from player"));
        players.open();
        // There are 8 regulars plus one guest per station and round: 8 + 2 * 50 = 108 rows.
        QCOMPARE(players.integer(QStringLiteral("n")), regulars + 2 * rounds);

        // Every tournament once, under the id its station got back, with all its results.
        QMap<qint32, Recorded> expected;
        // The map is keyed by id, so if both stations got the same id back, it ends up with fewer
        // than 2 * rounds entries.
        for (const Station *station : {&bar, &terrace}) {
            QCOMPARE(station->tournaments.size(), rounds);
            for (const Recorded &recorded : station->tournaments)
                expected.insert(recorded.id, recorded);
        }
        QCOMPARE(expected.size(), 2 * rounds);
        Query tournaments(database, QStringLiteral("select tournament_id, tournament_name from tournament"));
        QMap<qint32, QString> stored;
        for (tournaments.open(); !tournaments.eof(); tournaments.next())
            stored.insert(tournaments.integer(QStringLiteral("tournament_id")),
                          tournaments.text(QStringLiteral("tournament_name")));
        // Equal size together with the name check below means no tournament is missing, extra, or
        // stored under another station's id.
        QCOMPARE(stored.size(), expected.size());
        QMap<qint32, PlayerSums> statistics;
        for (const Recorded &recorded : expected) {
            // An id absent on the server yields an empty string here and fails the comparison.
            QCOMPARE(stored.value(recorded.id), recorded.name);
            Query results(database, QStringLiteral("select player_id, result_finish, result_spent, result_won "
                                                   "from result where tournament_id = ? order by result_finish"));
            results.addInteger(recorded.id);
            QList<ResultRecord> found;
            for (results.open(); !results.eof(); results.next())
                found << ResultRecord{
                    results.integer(QStringLiteral("player_id")), results.integer(QStringLiteral("result_finish")),
                    results.integer(QStringLiteral("result_spent")), results.real(QStringLiteral("result_won"))};
            QCOMPARE(found.size(), recorded.results.size());
            for (int index = 0; index < found.size(); ++index) {
                const ResultRecord &result = recorded.results.at(index);
                QCOMPARE(found.at(index).playerId, result.playerId);
                QCOMPARE(found.at(index).spent, result.spent);
                QCOMPARE(found.at(index).won, result.won);
                // operator[] creates zeroed sums the first time a player appears.
                PlayerSums &player = statistics[result.playerId];
                ++player.played;
                player.spent += result.spent;
                player.won += result.won;
                // A finish is "in the money" only when something was won; here that means places 1
                // and 2.
                player.inTheMoney += result.won > 0 ? 1 : 0;
            }
        }

        // The statistics statement agrees with the sums of what the stations recorded.
        Query view(database, Statistics::playerStatisticsStatement());
        int rows = 0;
        for (view.open(); !view.eof(); view.next(), ++rows) {
            const qint32 id = view.integer(QStringLiteral("player_id"));
            QVERIFY(statistics.contains(id));
            const PlayerSums &player = statistics.value(id);
            QCOMPARE(view.integer(QStringLiteral("played")), player.played);
            QCOMPARE(view.real(QStringLiteral("spent")), player.spent);
            QCOMPARE(view.real(QStringLiteral("won")), player.won);
            QCOMPARE(view.real(QStringLiteral("netto")), player.won - player.spent);
            // itm is a percentage: 3 paid finishes in 12 played gives 25. It is compared within
            // 1e-9.
            QVERIFY(std::abs(view.real(QStringLiteral("itm")) - 100.0 * player.inTheMoney / player.played) < 1e-9);
        }
        QCOMPARE(rows, statistics.size());
    }

    // Another station's transaction holds the row: either it ends during the pauses, or not.
    void conflictIsRetried_data()
    {
        // Each row gives the statement the other connection runs without committing, the pause
        // after which it commits, and the first name expected at the end.
        QTest::addColumn<QString>("otherStation");
        QTest::addColumn<int>("endsAfterPauses");
        QTest::addColumn<QString>("firstName");
        const QString update =
            QStringLiteral("update player set player_firstname = 'Other' where player_nickname = 'Anna'");
        // The other connection inserts a nickname that does not exist yet, so both sides compete
        // for a row neither has committed.
        const QString add = QStringLiteral("update or insert into player (player_nickname, player_firstname) "
                                           "values ('Bert', 'Other') matching (player_nickname)");
        QTest::newRow("changing the player, done after one pause") << update << 1 << "Mine";
        QTest::newRow("changing the player, done after two pauses") << update << 2 << "Mine";
        QTest::newRow("adding the same new player, done after one pause") << add << 1 << "Mine";
        // With 3 attempts, writeRetrying pauses only twice, so a commit at pause 3 never happens
        // and the retries fail.
        QTest::newRow("changing the player, not done") << update << 3 << "Other";
        QTest::newRow("adding the same new player, not done") << add << 3 << "Other";
    }

    void conflictIsRetried()
    {
        QFETCH(QString, otherStation);
        QFETCH(int, endsAfterPauses);
        QFETCH(QString, firstName);
        // Retries write to whichever nickname the other station's statement touches.
        const QString nickname =
            otherStation.contains(QLatin1String("Bert")) ? QStringLiteral("Bert") : QStringLiteral("Anna");
        Database mine(m_server->location(QStringLiteral("club")));
        Database other(m_server->location(QStringLiteral("club")));
        // The nickname is committed before the other transaction starts, so the update row has a
        // row to hold.
        PlayerRegister(mine).save(RegisteredPlayer{QString(), QStringLiteral("Anna"), {}, {}, {}});

        // Held in a unique_ptr so the pause callback can commit it mid-retry and the test can end
        // it before reading back.
        auto otherTransaction = std::make_unique<Transaction>(other);
        Query(*otherTransaction, otherStation).execute();
        QList<std::chrono::milliseconds> pauses;
        // The pause callback records the wait writeRetrying asks for and does not sleep; at the
        // chosen pause it commits the other transaction, so the next attempt finds the row free.
        const auto pause = [&](std::chrono::milliseconds wait) {
            pauses << wait;
            if (pauses.size() == endsAfterPauses)
                otherTransaction->commit();
        };
        QString failure;
        try {
            writeRetrying(
                mine,
                [&](Transaction &transaction) {
                    Query(transaction,
                          QStringLiteral("update or insert into player (player_nickname, player_firstname) "
                                         "values (?, 'Mine') matching (player_nickname)"))
                        .addText(nickname)
                        .execute();
                },
                pause);
        } catch (const DatabaseError &error) {
            failure = error.message();
            // A conflict that outlasts every attempt must surface as Kind::Conflict.
            QCOMPARE(error.kind(), DatabaseError::Kind::Conflict);
        }
        using namespace std::chrono_literals;
        // After a commit at pause 1 or 2, the write succeeds with exactly that many pauses;
        // otherwise the waits are 50 ms, then 100 ms.
        if (endsAfterPauses < conflictAttempts) {
            QCOMPARE(failure, QString());
            QCOMPARE(pauses.size(), endsAfterPauses);
        } else {
            QCOMPARE(failure, QStringLiteral("Another station is changing the same data; tried 3 times. "
                                             "Try again in a moment."));
            QCOMPARE(pauses, (QList<std::chrono::milliseconds>{50ms, 100ms}));
            // Committing here stores the other station's value, which the read below then expects.
            otherTransaction->commit();
        }
        otherTransaction.reset();

        Query players(mine, QStringLiteral("select player_firstname from player where player_nickname = ?"));
        QStringList found;
        for (players.addText(nickname).open(); !players.eof(); players.next())
            found << players.text(QStringLiteral("player_firstname"));
        // Exactly one row: the retried write updated the row instead of adding a second one.
        QCOMPARE(found, QStringList{firstName});
    }

    // A plain save of a nickname another connection has inserted but not committed throws; after
    // the commit, the same save updates that single row.
    void savingAPlayerAnotherStationKeepsBusyIsReported()
    {
        Database mine(m_server->location(QStringLiteral("club")));
        Database other(m_server->location(QStringLiteral("club")));
        Transaction otherTransaction(other);
        Query(otherTransaction, QStringLiteral("insert into player (player_nickname) values ('Cleo')")).execute();
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, PlayerRegister(mine).save(RegisteredPlayer{QString(), QStringLiteral("Cleo"), {}, {}, {}}));
        otherTransaction.commit();
        PlayerRegister(mine).save(RegisteredPlayer{QString(), QStringLiteral("Cleo"), QStringLiteral("Mine"), {}, {}});
        Query players(mine, QStringLiteral("select count(*) as n, max(player_firstname) as first_name from player"));
        players.open();
        QCOMPARE(players.integer(QStringLiteral("n")), 1);
        QCOMPARE(players.text(QStringLiteral("first_name")), QStringLiteral("Mine"));
    }

    // After another connection deleted the tournament, a second deletion returns false instead of
    // throwing, and no result rows remain.
    void deletingATournamentAnotherStationDeletedIsNoError()
    {
        Database mine(m_server->location(QStringLiteral("club")));
        Database other(m_server->location(QStringLiteral("club")));
        TournamentRecord tournament;
        tournament.name = QStringLiteral("Friday");
        const qint32 id = ResultRecorder(mine).store(tournament, {ResultRecord{1, 1, 10, 20.0}});
        QVERIFY(TournamentDeletion(other).deleteTournament(id));
        QVERIFY(!TournamentDeletion(mine).deleteTournament(id));
        Query results(mine, QStringLiteral("select count(*) as n from result"));
        results.open();
        QCOMPARE(results.integer(QStringLiteral("n")), 0);
    }
};

QTEST_GUILESS_MAIN(TestClubStations)
#include "tst_ClubStations.moc"

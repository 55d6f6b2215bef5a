/*
 * Runs Leagues against a real database. Each test starts from a new ScratchDatabase with the
 * league tables prepared in init, then seeds tournaments through RecordedResults. It then saves,
 * reads, removes or filters leagues and checks what comes back. The helpers turn the out-parameter
 * reads of Leagues into returned lists, and tournamentsOf reduces result rows to the set of
 * tournaments they came from, so a test can compare which tournaments a league counts without
 * caring about row order or row count. The last test opens two connections to one
 * FirebirdTestServer database to show that tables, names and changes are shared between stations.
 */
#include "core/text/DateTime.h"
#include "league/Standings.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/LeagueTables.h"
#include "storage/Leagues.h"
#include "storage/ProgramTableLayout.h"
#include "storage/ServerTables.h"
#include "storage/TournamentDeletion.h"
#include "support/FirebirdTestServer.h"
#include "support/RecordedResults.h"
#include "support/ScratchDatabase.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Leagues kept in a real database: their tables made in a database that lacks them, saved, changed,
// deleted, their tournaments chosen by dates, name and checklist, and the results their formulas read.
class TestLeagues : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so no test sees another test's leagues or results.
    std::unique_ptr<ScratchDatabase> m_scratch;
    std::unique_ptr<Leagues> m_leagues;

    // Valid only between init and cleanup, while m_scratch is set.
    Database &database() { return m_scratch->database; }
    // Built afresh over the current database on each call.
    RecordedResults recorded() { return RecordedResults{database()}; }

    // Cup 1 to Cup 4 on 1 to 4 March 2026, 20:00.
    QHash<QString, qint32> addCups()
    {
        // The hash maps each nickname to its player id, which the tests read with ids.value.
        return recorded().addThreeTournaments(DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 1), QTime(20, 0))));
    }

    // The default span covers all of March 2026, so every seeded cup falls inside it.
    static LeagueDefinition spring(const QString &name = u"Spring"_s)
    {
        LeagueDefinition league;
        league.name = name;
        league.from = QDate(2026, 3, 1);
        league.to = QDate(2026, 3, 31);
        return league;
    }

    // namesAreUniqueWithoutRegardToCase expects Autumn first even though it has the higher id, so
    // this list is not in id order.
    QList<LeagueDefinition> stored()
    {
        QList<LeagueDefinition> leagues;
        m_leagues->readLeagues(leagues);
        return leagues;
    }

    QList<LeagueResult> resultsOf(const LeagueDefinition &league)
    {
        QList<LeagueResult> results;
        m_leagues->readResults(league, results);
        return results;
    }

    // Several result rows share one tournament; the set keeps each id once.
    static QSet<qint32> tournamentsOf(const QList<LeagueResult> &results)
    {
        QSet<qint32> ids;
        for (const LeagueResult &result : results)
            ids.insert(result.tournamentId);
        return ids;
    }

private slots:
    void init()
    {
        m_scratch = std::make_unique<ScratchDatabase>();
        m_leagues = std::make_unique<Leagues>(database());
        // prepare reports a problem as text, so an empty string means the league tables are in
        // place; QCOMPARE prints any problem it returns.
        QCOMPARE(m_leagues->prepare(), QString());
    }

    void cleanup()
    {
        // Leagues was built on a reference to the scratch database, so it has to go first.
        m_leagues.reset();
        m_scratch.reset();
    }

    // The four tables stay as they were; preparing again finds the new ones there.
    void tablesMadeBesideTheProgramsOwn()
    {
        QVERIFY(LeagueTables::present(database()));
        QCOMPARE(programTableProblems(database()), QStringList());
        // Counts the columns of the program's four own tables; had preparing the league tables
        // added a column to any of them, the total of 30 would differ.
        QCOMPARE(recorded().count(u"select count(*) as n from rdb$relation_fields where rdb$relation_name in "
                                  "('PLAYER', 'TOURNAMENT', 'RESULT', 'CHIPVALUE')"_s),
                 5 + 7 + 5 + 13);
        // A second prepare on a database that already has the tables must also succeed.
        QCOMPARE(m_leagues->prepare(), QString());
    }

    void savedLeagueReadBackAndChanged()
    {
        addCups();
        // A non-ASCII name checks that the text comes back from the database unchanged.
        LeagueDefinition league = spring(u"Café League"_s);
        league.nameContains = u"cup"_s;
        league.formula = PointsFormula::Kind::Table;
        league.formulaText = u"25 18 13"_s;
        league.bestOf = 2;
        league.minimumEvents = 3;
        league.leftOut = {2};
        // The second argument is the set of tournaments the league's checklist showed;
        // league_tournament ends up with one row for each, as the count of 4 below shows.
        QCOMPARE(m_leagues->save(league, {1, 2, 3, 4}), Leagues::Saved::Done);
        // save fills in the id of a new league.
        QVERIFY(league.id > 0);
        // Comparing whole definitions checks that every field comes back as it was saved.
        QCOMPARE(stored(), QList<LeagueDefinition>{league});

        league.name = u"Café League 2026"_s;
        league.formula = PointsFormula::Kind::Custom;
        league.formulaText = u"n - f + 1"_s;
        league.leftOut = {3};
        QCOMPARE(m_leagues->save(league, {1, 2, 3, 4}), Leagues::Saved::Done);
        QCOMPARE(stored(), QList<LeagueDefinition>{league});
        // Saving again replaces the league's rows instead of adding to them: four tournaments give
        // 4 rows, not 8.
        QCOMPARE(recorded().countRows(u"league_tournament"_s), 4);
    }

    void namesAreUniqueWithoutRegardToCase()
    {
        LeagueDefinition first = spring();
        QCOMPARE(m_leagues->save(first, {}), Leagues::Saved::Done);
        LeagueDefinition second = spring(u"SPRING"_s);
        QCOMPARE(m_leagues->save(second, {}), Leagues::Saved::NameTaken);
        // A refused save leaves the id at 0, so the same object can be saved again under another
        // name.
        QCOMPARE(second.id, 0);
        second.name = u"Autumn"_s;
        QCOMPARE(m_leagues->save(second, {}), Leagues::Saved::Done);
        QVERIFY(second.id > first.id);
        // Renaming a league to its own name in another case is no clash.
        first.name = u"spring"_s;
        QCOMPARE(m_leagues->save(first, {}), Leagues::Saved::Done);
        QCOMPARE(stored().size(), 2);
        QCOMPARE(stored().first().name, u"Autumn"_s);
    }

    void deletedLeagueIsGone()
    {
        addCups();
        LeagueDefinition league = spring();
        league.leftOut = {1};
        QCOMPARE(m_leagues->save(league, {1, 2}), Leagues::Saved::Done);
        QVERIFY(m_leagues->remove(league.id));
        QVERIFY(stored().isEmpty());
        // Removing the league also removes its checklist rows.
        QCOMPARE(recorded().countRows(u"league_tournament"_s), 0);
        // A second remove finds nothing and returns false.
        QVERIFY(!m_leagues->remove(league.id));
        // Another station deleted it while this one changed it.
        QCOMPARE(m_leagues->save(league, {1}), Leagues::Saved::Gone);
        // The Gone answer writes nothing: the league is not created again.
        QVERIFY(stored().isEmpty());
    }

    void tournamentsChosenByDatesAndName_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("nameContains");
        QTest::addColumn<QList<qint32>>("tournaments");
        QTest::newRow("all") << QDate(2026, 3, 1) << QDate(2026, 3, 4) << QString() << QList<qint32>{1, 2, 3, 4};
        // The cup on 3 March starts at 20:00 and still counts, so the to date takes in the whole
        // of its day.
        QTest::newRow("the last day whole")
            << QDate(2026, 3, 2) << QDate(2026, 3, 3) << QString() << QList<qint32>{2, 3};
        // UP 4 matches inside Cup 4 whatever the case.
        QTest::newRow("name without regard to case")
            << QDate(2026, 1, 1) << QDate(2026, 12, 31) << u"UP 4"_s << QList<qint32>{4};
        QTest::newRow("no such name") << QDate(2026, 1, 1) << QDate(2026, 12, 31) << u"Zoë"_s << QList<qint32>{};
        QTest::newRow("before the first") << QDate(2026, 2, 1) << QDate(2026, 2, 28) << QString() << QList<qint32>{};
    }

    void tournamentsChosenByDatesAndName()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, nameContains);
        QFETCH(QList<qint32>, tournaments);
        addCups();
        QList<LeagueCandidate> candidates;
        // The candidate list and the results of a league with the same dates and name must pick
        // the same tournaments; the results are compared as a set because they hold several rows
        // per tournament.
        m_leagues->readCandidates(from, to, nameContains, candidates);
        QList<qint32> ids;
        for (const LeagueCandidate &candidate : candidates)
            ids << candidate.tournamentId;
        QCOMPARE(ids, tournaments);
        LeagueDefinition league = spring();
        league.from = from;
        league.to = to;
        league.nameContains = nameContains;
        QCOMPARE(tournamentsOf(resultsOf(league)), QSet<qint32>(tournaments.begin(), tournaments.end()));
    }

    void spanOfTheRecordedTournaments()
    {
        // With no tournament recorded there is no span, so the optional is empty.
        QVERIFY(!m_leagues->readSpan());
        addCups();
        const std::optional<RecordedSpan> span = m_leagues->readSpan();
        QVERIFY(span);
        QCOMPARE(span->first, QDate(2026, 3, 1));
        QCOMPARE(span->last, QDate(2026, 3, 4));
    }

    // What the formulas read: the field, buy-in, spend, winnings, prize total and the places paid.
    void resultsHoldWhatTheFormulasNeed()
    {
        const QHash<QString, qint32> ids = addCups();
        const QList<LeagueResult> results = resultsOf(spring());
        QCOMPARE(results.size(), 12);
        // Returns a default LeagueResult when no row matches, so a missing row fails the
        // comparisons that follow instead of stopping the test.
        const auto find = [&](qint32 tournament, const QString &nickname) {
            for (const LeagueResult &result : results) {
                if (result.tournamentId == tournament && result.nickname == nickname)
                    return result;
            }
            return LeagueResult();
        };
        const LeagueResult bob = find(1, u"Bob"_s);
        QCOMPARE(bob.playerId, ids.value(u"Bob"_s));
        QCOMPARE(bob.tournamentName, u"Cup 1"_s);
        QCOMPARE(bob.date, QDateTime(QDate(2026, 3, 1), QTime(20, 0)));
        QCOMPARE(bob.place, 2);
        QCOMPARE(bob.players, 5);
        QCOMPARE(bob.buyIn, 10.0);
        QCOMPARE(bob.spent, 10.0);
        QCOMPARE(bob.won, 1234.5);
        QCOMPARE(bob.prizeTotal, 100.0);
        // Anna, Bob and Fay won money in Cup 1; nobody in Cup 2.
        QCOMPARE(bob.placesPaid, 3);
        QCOMPARE(find(2, u"Dora"_s).placesPaid, 0);
        QCOMPARE(find(2, u"Dora"_s).spent, 0.0);
        QCOMPARE(find(3, u"Anna"_s).placesPaid, 2);
    }

    // Unchecked tournaments do not count; a tournament recorded later in the league's days joins it.
    void leftOutTournamentsAndLaterOnes()
    {
        const QHash<QString, qint32> ids = addCups();
        LeagueDefinition league = spring();
        league.leftOut = {2};
        QCOMPARE(m_leagues->save(league, {1, 2, 3, 4}), Leagues::Saved::Done);
        QCOMPARE(tournamentsOf(resultsOf(league)), (QSet<qint32>{1, 3, 4}));
        // Cup 9 falls on 20 March, inside the league's dates, and was not in the saved checklist,
        // so it is not left out and joins without another save.
        recorded().addTournament(9, u"Cup 9"_s, 2,
                                 DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 20), QTime(19, 0))));
        recorded().addResult(9, ids.value(u"Anna"_s), 1, 10, 20);
        QCOMPARE(tournamentsOf(resultsOf(league)), (QSet<qint32>{1, 3, 4, 9}));
    }

    // Clear Results: the tournament leaves every league, the leagues stay.
    void deletedTournamentLeavesEveryLeague()
    {
        addCups();
        LeagueDefinition spring1 = spring();
        spring1.leftOut = {3};
        LeagueDefinition spring2 = spring(u"Spring cups"_s);
        QCOMPARE(m_leagues->save(spring1, {1, 2, 3, 4}), Leagues::Saved::Done);
        QCOMPARE(m_leagues->save(spring2, {1, 2, 3, 4}), Leagues::Saved::Done);
        // Both leagues have a row for tournament 3, checked or not: 2 leagues times 4 tournaments
        // is 8 rows, and removing the two rows for tournament 3 leaves 6.
        QVERIFY(TournamentDeletion(database()).deleteTournament(3));
        QCOMPARE(recorded().count(u"select count(*) as n from league_tournament where tournament_id = 3"_s), 0);
        QCOMPARE(recorded().countRows(u"league_tournament"_s), 6);
        QCOMPARE(stored().size(), 2);
        QCOMPARE(tournamentsOf(resultsOf(spring2)), (QSet<qint32>{1, 2, 4}));
    }

    // A database that never had leagues still lets a tournament be deleted.
    void deletionWithoutLeagueTables()
    {
        ScratchDatabase plain;
        RecordedResults{plain.database}.addThreeTournaments(46000);
        // Seeding results does not make the league tables.
        QVERIFY(!LeagueTables::present(plain.database));
        QVERIFY(TournamentDeletion(plain.database).deleteTournament(1));
        // Deleting a tournament must not create the league tables either.
        QVERIFY(!LeagueTables::present(plain.database));
    }

    // Two stations of a club on one server: the first makes the tables, the second sees its league,
    // and a league the second changes is what the first reads.
    void leagueSharedByTwoStations()
    {
        FirebirdTestServer server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QVERIFY2(server.createDatabase(u"club.fdb"_s), qPrintable(server.errorString()));
        // Two separate connections to one database stand for two stations.
        Database first(server.location(u"club.fdb"_s));
        Database second(server.location(u"club.fdb"_s));
        openServerDatabase(first);
        openServerDatabase(second);
        Leagues firstLeagues(first);
        Leagues secondLeagues(second);
        QCOMPARE(firstLeagues.prepare(), QString());
        // The second prepare finds the tables that the first connection has just made.
        QCOMPARE(secondLeagues.prepare(), QString());
        RecordedResults{first}.addThreeTournaments(DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 1), QTime(20, 0))));

        LeagueDefinition league = spring();
        QCOMPARE(firstLeagues.save(league, {1, 2, 3, 4}), Leagues::Saved::Done);
        QList<LeagueDefinition> seen;
        secondLeagues.readLeagues(seen);
        // The second station reads the league exactly as the first saved it.
        QCOMPARE(seen, QList<LeagueDefinition>{league});
        LeagueDefinition sameName = spring(u"spring"_s);
        // The clash is found across connections and without regard to case.
        QCOMPARE(secondLeagues.save(sameName, {}), Leagues::Saved::NameTaken);

        seen.first().bestOf = 1;
        seen.first().leftOut = {4};
        // The second station changes bestOf and leftOut, and the first must read back the same
        // values.
        QCOMPARE(secondLeagues.save(seen.first(), {1, 2, 3, 4}), Leagues::Saved::Done);
        QList<LeagueDefinition> reread;
        firstLeagues.readLeagues(reread);
        QCOMPARE(reread, seen);
        QList<LeagueResult> results;
        firstLeagues.readResults(reread.first(), results);
        // The rules are built from the tournaments that the results actually contain.
        const Standings standings = Standings::compute(results, reread.first().rules(tournamentsOf(results)));
        QVERIFY(standings.problem().isNone());
        // Linear, best tournament only: Eve's win of six (6), Anna's first of five (5), Bob's first of four (4).
        QCOMPARE(standings.rows().first().nickname, u"Eve"_s);
        QCOMPARE(standings.rows().first().points, 6.0);
        QCOMPARE(standings.rows().at(1).nickname, u"Anna"_s);
    }
};

QTEST_GUILESS_MAIN(TestLeagues)
#include "tst_Leagues.moc"

/*
 * Runs the tournament listing and deletion of TournamentDeletion against a fresh ScratchDatabase
 * for each test. init builds the database and cleanup tears it down in reverse order, so the
 * deletion object never outlives the database it was built on. addTournaments seeds tournaments 7
 * and 3, which share two players, and count reads a single number back through RecordedResults to
 * show what remains. The tests cover an empty list, the listed rows, a delete that spares the
 * other tournament and the players, a delete of an absent id, and a delete that a trigger makes
 * fail.
 */
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "storage/TournamentDeletion.h"
#include "support/RecordedResults.h"
#include "support/ScratchDatabase.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The recorded tournaments, and deleting one with its results, on a real database.
class TestTournamentDeletion : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scratch = std::make_unique<ScratchDatabase>();
        // Built on the scratch database's Database, so it has to be made after it.
        m_deletion = std::make_unique<TournamentDeletion>(database());
    }

    void cleanup()
    {
        // Reset first, because the deletion object was built on the scratch database and must go
        // before it.
        m_deletion.reset();
        m_scratch.reset();
    }

    void emptyList()
    {
        QList<QStringList> rows;
        m_deletion->readTournaments(rows);
        QVERIFY(rows.isEmpty());
    }

    void listShowsEveryTournament()
    {
        addTournaments();
        QList<QStringList> read;
        m_deletion->readTournaments(read);
        // sorted gives each row as one string in a fixed order, so the check does not rely on the
        // order in which readTournaments returns them; Monday Cup (3) comes before Friday Cup (7).
        const QStringList rows = RecordedResults::sorted(read);
        QCOMPARE(rows.size(), 2);
        // Only the start and the end of each row are checked. The end is the third value given to
        // addTournament, 4 for Monday Cup and 6 for Friday Cup.
        QVERIFY2(rows[0].startsWith(u"3|Monday Cup|"_s) && rows[0].endsWith(u"|4"_s), qPrintable(rows[0]));
        QVERIFY2(rows[1].startsWith(u"7|Friday Cup|"_s) && rows[1].endsWith(u"|6"_s), qPrintable(rows[1]));
    }

    void deletesTheTournamentAndItsResultsOnly()
    {
        addTournaments();
        // The call returns true when it removed the tournament.
        QVERIFY(m_deletion->deleteTournament(7));
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 7"_s), 0);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 7"_s), 0);
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 3"_s), 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 3"_s), 1);
        // Deleting a tournament removes no player rows, even though Anna and Bob played in it.
        QCOMPARE(count(u"select count(*) as n from player"_s), 2);
    }

    // Another station deleted it meanwhile: nothing to delete, and the caller reads the list again.
    void absentTournament()
    {
        addTournaments();
        // Id 5 was never added, so the call returns false, and both tournaments and all three
        // results stay.
        QVERIFY(!m_deletion->deleteTournament(5));
        QCOMPARE(count(u"select count(*) as n from tournament"_s), 2);
        QCOMPARE(count(u"select count(*) as n from result"_s), 3);
    }

    void failedDeleteDeletesNothing()
    {
        addTournaments();
        // The trigger makes every delete from result fail with this exception's text, whatever
        // order the deletion uses.
        Query(database(), u"create exception results_kept 'Results are kept'"_s).execute();
        Query(database(), u"create trigger keep_results for result before delete as "
                          "begin exception results_kept; end"_s)
            .execute();
        try {
            m_deletion->deleteTournament(7);
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), DatabaseError::engineClass);
            QVERIFY2(error.message().contains(u"Results are kept"_s), qPrintable(error.message()));
        }
        // Tournament 7 and both of its results are still there, so the part of the delete that ran
        // before the failure was undone with it.
        QCOMPARE(count(u"select count(*) as n from tournament where tournament_id = 7"_s), 1);
        QCOMPARE(count(u"select count(*) as n from result where tournament_id = 7"_s), 2);
    }

private:
    Database &database() { return m_scratch->database; }
    // Uses a new RecordedResults on each call; each select here names its single column n.
    qint32 count(const QString &select) { return RecordedResults{database()}.count(select); }

    // Tournament 7 with two results and tournament 3 with one.
    void addTournaments()
    {
        RecordedResults data{database()};
        const qint32 anna = data.addPlayer(u"Anna"_s);
        const qint32 bob = data.addPlayer(u"Bob"_s);
        // Added out of id order, so the listing test has to sort before comparing.
        data.addTournament(7, u"Friday Cup"_s, 6, 46082.8);
        data.addTournament(3, u"Monday Cup"_s, 4, 46085.8);
        data.addResult(7, anna, 1, 10, 40);
        data.addResult(7, bob, 2, 10, 20);
        data.addResult(3, anna, 1, 10, 40);
    }

    std::unique_ptr<ScratchDatabase> m_scratch;
    // Declared after m_scratch, so it is destroyed first even if cleanup did not run.
    std::unique_ptr<TournamentDeletion> m_deletion;
};

QTEST_GUILESS_MAIN(TestTournamentDeletion)
#include "tst_TournamentDeletion.moc"

/*
 * Checks Transaction against one TestDatabase. initTestCase builds it once, and init empties its
 * tables before each test, so every test starts with no rows. recordTournament writes a tournament
 * and two results through a transaction and returns the generated id. count and scalar read
 * outside any test transaction, which lets the tests tell committed rows from uncommitted ones.
 * The tests cover commit, rollback when a transaction ends or fails without commit, a paired
 * delete, what is visible inside and outside, and the errors raised after commit or after the
 * connection closes.
 */
#include "storage/DatabaseError.h"
#include "storage/TestDatabase.h"
#include "storage/Transaction.h"

#include <QTest>

#include <memory>

// A tournament and its results are written, or deleted, together or not at all.
class TestTransaction : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> m_test;
    Database &database() { return m_test->database; }
    qint32 count(const char *table)
    {
        // The table name is pasted into the statement text, so only the fixed names in these tests
        // are passed.
        return m_test->scalar(QStringLiteral("select count(*) as n from ") + QLatin1String(table));
    }

    // Inserts a tournament with two results in the transaction; returns the tournament's id.
    static qint32 recordTournament(Transaction &transaction, const QString &name)
    {
        Query tournament(transaction, QStringLiteral("insert into tournament (tournament_name, tournament_players) "
                                                     "values (?, ?) returning tournament_id"));
        tournament.addText(name).addInteger(2).execute();
        // Reads the column named in the returning clause, here spelled in mixed case.
        const qint32 id = tournament.integer(QStringLiteral("Tournament_Id"));
        for (qint32 place : {1, 2}) {
            Query result(transaction, QStringLiteral("insert into result (tournament_id, player_id, result_finish, "
                                                     "result_spent, result_won) values (?, ?, ?, 10, 0)"));
            // Player id and finishing place are both the loop's place, 1 and 2; no player rows are
            // created for them.
            result.addInteger(id).addInteger(place).addInteger(place).execute();
        }
        return id;
    }

private slots:
    void initTestCase() { m_test = std::make_unique<TestDatabase>(); }
    void init() { m_test->emptyTables(); }
    void cleanupTestCase() { m_test.reset(); }

    void committedRowsAreStored()
    {
        // Declared outside the inner scope so the id is still there after the transaction is
        // destroyed.
        qint32 id = 0;
        {
            Transaction transaction(database());
            id = recordTournament(transaction, QStringLiteral("Friday"));
            transaction.commit();
            // After commit the transaction is no longer active, and leaving the scope afterwards
            // does not undo the rows.
            QVERIFY(!transaction.isActive());
        }
        QVERIFY(id > 0);
        // The tables are emptied before each test, so the highest id is the one just written.
        QCOMPARE(m_test->scalar(QStringLiteral("select max (tournament_id) as n from tournament")), id);
        QCOMPARE(count("result"), 2);
    }

    void returnedIdsIncrease()
    {
        // Never committed, so both tournaments are dropped when the transaction ends; only the
        // order of the ids is checked, not a step of one.
        Transaction transaction(database());
        const qint32 first = recordTournament(transaction, QStringLiteral("One"));
        const qint32 second = recordTournament(transaction, QStringLiteral("Two"));
        QVERIFY(second > first);
    }

    void endingWithoutCommitStoresNothing()
    {
        {
            Transaction transaction(database());
            recordTournament(transaction, QStringLiteral("Friday"));
        }
        QCOMPARE(count("tournament"), 0);
        QCOMPARE(count("result"), 0);
    }

    void failurePartWayStoresNothing()
    {
        try {
            Transaction transaction(database());
            recordTournament(transaction, QStringLiteral("Friday"));
            // Fails on the unknown column after the tournament and results were inserted, so
            // commit is never reached.
            Query(transaction, QStringLiteral("insert into result (tournament_id, nosuchcolumn) values (1, 2)"))
                .execute();
            transaction.commit();
            QFAIL("the failing statement ran");
        } catch (const DatabaseError &) {
        }
        QCOMPARE(count("tournament"), 0);
        QCOMPARE(count("result"), 0);
    }

    void tournamentIsDeletedWithItsResults()
    {
        Transaction writing(database());
        const qint32 deleted = recordTournament(writing, QStringLiteral("Deleted"));
        recordTournament(writing, QStringLiteral("Kept"));
        writing.commit();

        Transaction deleting(database());
        Query(deleting, QStringLiteral("delete from tournament where tournament_id = ?")).addInteger(deleted).execute();
        Query(deleting, QStringLiteral("delete from result where tournament_id = ?")).addInteger(deleted).execute();
        // Both deletes commit together: one tournament and its two results go, while the other
        // tournament and its two results stay.
        deleting.commit();

        QCOMPARE(count("tournament"), 1);
        QCOMPARE(count("result"), 2);
    }

    void uncommittedRowsAreSeenInsideOnly()
    {
        Transaction transaction(database());
        recordTournament(transaction, QStringLiteral("Friday"));
        Query inside(transaction, QStringLiteral("select count(*) as n from tournament"));
        inside.open();
        // The uncommitted tournament is counted inside the transaction that wrote it.
        QCOMPARE(inside.integer(QStringLiteral("n")), 1);
        // count reads outside the transaction, which does not see the row yet.
        QCOMPARE(count("tournament"), 0);
    }

    void useAfterEndRaises()
    {
        Transaction transaction(database());
        transaction.commit();
        // A second commit raises DatabaseError, and so does any query opened on the ended
        // transaction.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, transaction.commit());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Query(transaction, "select * from player").open());
    }

    void closingTheConnectionEndsOpenTransactions()
    {
        {
            Transaction transaction(database());
            recordTournament(transaction, QStringLiteral("Friday"));
            // Closing the connection ends the open transaction without commit. The transaction
            // object stays in scope to show that it then refuses work.
            database().close();
            QVERIFY(!database().isConnected());
            QVERIFY_THROWS_EXCEPTION(DatabaseError, Query(transaction, "select * from player").open());
            QVERIFY_THROWS_EXCEPTION(DatabaseError, transaction.commit());
        }
        // The tournament written before the close was never stored.
        QCOMPARE(count("tournament"), 0);
    }
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_Transaction.moc"

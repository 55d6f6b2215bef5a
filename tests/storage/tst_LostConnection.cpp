/*
 * Cuts the test database's connection from outside, through a second connection, and checks how
 * Database recovers. An idle connection that was cut is replaced on the next statement. A cut
 * during a transaction fails it with a connection-lost error, and nothing of it is stored. Closing
 * a cut connection does not fail. Each test gets a new TestDatabase from init.
 */
#include "storage/DatabaseError.h"
#include "storage/TestDatabase.h"
#include "storage/Transaction.h"

#include <QTest>

#include <memory>

// A connection that the engine ends under the program (here: cut by a second connection, as an
// administrator would) is never used as if it were alive.
class TestLostConnection : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> m_test;
    Database &database() { return m_test->database; }

    // current_connection gives the engine's id for this attachment, so a changed id shows that a
    // new connection was made.
    qint32 connectionId() { return m_test->scalar(QStringLiteral("select current_connection as n from rdb$database")); }

    // Ends every other connection to the file, from a connection of its own.
    void cutOtherConnections()
    {
        Database administrator(database().fileName(), DatabaseSettings::user(), QStringLiteral("pondwater"));
        // Deleting rows from mon$attachments makes the engine end those attachments; the
        // connection's own row is spared so the statement can finish.
        Query(administrator,
              QStringLiteral("delete from mon$attachments where mon$attachment_id <> current_connection"))
            .execute();
    }

    qint32 players() { return m_test->scalar(QStringLiteral("select count(*) as n from player")); }

private slots:
    void init() { m_test = std::make_unique<TestDatabase>(); }
    void cleanup() { m_test.reset(); }

    void connectionCutWhileIdleIsReplaced()
    {
        const qint32 before = connectionId();
        cutOtherConnections();

        Query(database(), QStringLiteral("insert into player (player_nickname) values (?)"))
            .addText(QStringLiteral("Ann"))
            .execute();
        QVERIFY(database().isConnected());
        QVERIFY(connectionId() != before);
        QCOMPARE(players(), 1);
        // The replacement leaves no failure text behind.
        QVERIFY(database().lastFailure().isEmpty());
    }

    void connectionCutDuringTransactionFailsItAndIsReplaced()
    {
        {
            Transaction transaction(database());
            Query(transaction, QStringLiteral("insert into player (player_nickname) values ('Ann')")).execute();
            cutOtherConnections();
            try {
                Query(transaction, QStringLiteral("insert into player (player_nickname) values ('Bob')")).execute();
                transaction.commit();
                QFAIL("The statement ran on a connection that had been cut");
            } catch (const DatabaseError &error) {
                QVERIFY(error.isConnectionLost());
                QVERIFY2(error.message().contains(QLatin1String("shutdown")), qPrintable(error.message()));
            }
            QVERIFY(!database().isConnected());
            QCOMPARE(database().lastFailure(), QStringLiteral("connection shutdown"));
        }
        // Ann was inserted in the transaction that failed, so it was never committed and the table
        // stays empty.
        QCOMPARE(players(), 0);
        QVERIFY(database().isConnected());
    }

    void closingACutConnectionReturns()
    {
        cutOtherConnections();
        // close on a connection the engine has already ended returns without throwing.
        database().close();
        QVERIFY(!database().isConnected());
        QCOMPARE(players(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLostConnection)
#include "tst_LostConnection.moc"

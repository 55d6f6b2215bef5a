/*
 * Runs one Firebird test server and, before each test, starts it, makes a new database named
 * outage1, outage2 and so on, and opens a station on it in m_station; cleanup drops the station.
 * The tests kill the server process during or between writes. They then check the DatabaseError
 * message and its connection-lost flag, restart the server, and check that the next write on the
 * same Database object works and that the row counts match. The mid-write test uses a trigger and
 * a second connection to know when to kill, and a writer thread so the kill can happen while the
 * store call is blocked.
 */
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/PlayerRegister.h"
#include "storage/Query.h"
#include "storage/ResultRecorder.h"
#include "storage/ServerTables.h"
#include "support/FirebirdTestServer.h"

#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

// The server goes away while stations use it: what was being written is not half stored, the
// station hears which server is gone and why, and once the server is back the next step works.
class TestServerOutage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FirebirdTestServer> m_server;
    // init recreates it for every test and cleanup resets it, so each test starts with a freshly
    // opened station.
    std::unique_ptr<Database> m_station;
    int m_databases = 0;

    // The exact text expected when the connection drops in the middle of a statement.
    QString lostMessage() const
    {
        return QStringLiteral("The connection to the database server %1 was lost: network error.")
            .arg(m_server->address());
    }

    qint32 count(const QString &table)
    {
        Query query(*m_station, QStringLiteral("select count(*) as n from ") + table);
        query.open();
        return query.integer(QStringLiteral("n"));
    }

    // A fixed three-player tournament; its prize total of 30 equals three buy-ins of 10.
    static TournamentRecord friday()
    {
        TournamentRecord tournament;
        tournament.name = QStringLiteral("Friday");
        tournament.players = 3;
        tournament.buyIn = 10;
        tournament.prizeTotal = 30;
        tournament.start = 46082.8;
        tournament.end = 46082.9;
        return tournament;
    }

    static const QList<ResultRecord> &fridayResults()
    {
        // A static list, so the failed store and the retry write the very same rows.
        static const QList<ResultRecord> results{{1, 1, 10, 20.0}, {2, 2, 10, 10.0}, {3, 3, 10, 0.0}};
        return results;
    }

    // Polls a condition that a real process brings about, a bounded number of times.
    static bool eventually(const std::function<bool()> &condition)
    {
        // 500 tries 10 ms apart give the condition about five seconds before giving up.
        for (int attempt = 0; attempt < 500; ++attempt) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<FirebirdTestServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Starting here as well means each test begins with a running server, even after a test
        // that killed it.
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        const QString name = QStringLiteral("outage%1").arg(++m_databases);
        QVERIFY2(m_server->createDatabase(name), qPrintable(m_server->errorString()));
        m_station = std::make_unique<Database>(m_server->location(name));
        // Opening makes the program tables in the new database, so tests can write at once.
        openServerDatabase(*m_station);
    }

    void cleanup() { m_station.reset(); }
    void cleanupTestCase() { m_server.reset(); }

    void serverKilledMidWriteStoresNothingAndTheRetryStoresOnce()
    {
        // The first result row keeps the server busy until it is killed; a row written beside the
        // transaction tells that the tournament's row is already in.
        const QString name = m_station->location().database.section(QLatin1Char('/'), -1).chopped(4);
        // The trigger commits a row in an autonomous transaction, which the watcher can see while
        // the store's own transaction is still open, and then loops forever, holding the insert
        // until the kill.
        QVERIFY2(m_server->runSql(name, "create table write_reached (n integer);\n"
                                        "set term ^;\n"
                                        "create trigger hold_result for result before insert as\n"
                                        "declare spins integer = 0;\n"
                                        "begin\n"
                                        "  in autonomous transaction do insert into write_reached values (1);\n"
                                        "  while (1 = 1) do spins = spins + 1;\n"
                                        "end^\n"
                                        "set term ;^\n"
                                        "grant insert on write_reached to trigger hold_result;\n"
                                        "grant select on write_reached to user R5TEST;\n"
                                        "commit;\n"),
                 qPrintable(m_server->errorString()));

        QString failure;
        bool lost = false;
        // The store runs on its own thread because it blocks in the trigger, while the main thread
        // watches and kills.
        std::thread writer([&] {
            try {
                ResultRecorder(*m_station).store(friday(), fridayResults());
            } catch (const DatabaseError &error) {
                failure = error.message();
                lost = error.isConnectionLost();
            }
        });
        // A separate connection, so polling never touches the station that is blocked in the
        // writer thread.
        Database watcher(m_server->location(name));
        const bool reached = eventually([&] {
            Query rows(watcher, QStringLiteral("select count(*) as n from write_reached"));
            rows.open();
            return rows.integer(QStringLiteral("n")) > 0;
        });
        // The kill happens whether or not the row appeared, which ends the blocked store so that
        // join returns.
        m_server->kill();
        writer.join();
        // reached is checked only after join, so a failure here leaves no thread running.
        QVERIFY(reached);
        QCOMPARE(failure, lostMessage());
        QVERIFY(lost);
        QVERIFY(!m_station->isConnected());

        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        QVERIFY2(m_server->runSql(name, "drop trigger hold_result;\ncommit;\n"), qPrintable(m_server->errorString()));
        // Zero tournaments and zero results show that the interrupted store left nothing behind,
        // not even the tournament row that was already written inside its transaction.
        QCOMPARE(count(QStringLiteral("tournament")), 0);
        QCOMPARE(count(QStringLiteral("result")), 0);

        // The retry on the same station object stores exactly once: one tournament and three
        // results, all under the returned id.
        const qint32 id = ResultRecorder(*m_station).store(friday(), fridayResults());
        QCOMPARE(count(QStringLiteral("tournament")), 1);
        QCOMPARE(count(QStringLiteral("result")), 3);
        Query stored(*m_station, QStringLiteral("select count(*) as n from result where tournament_id = ?"));
        stored.addInteger(id).open();
        QCOMPARE(stored.integer(QStringLiteral("n")), 3);
    }

    void nextStepAfterARestartConnectsAnew()
    {
        PlayerRegister(*m_station).save(RegisteredPlayer{QString(), QStringLiteral("Anna"), {}, {}, {}});
        m_server->kill();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        // The kill happened between steps and nothing has used the connection since, so the
        // station still counts as connected.
        QVERIFY(m_station->isConnected());
        PlayerRegister(*m_station).save(RegisteredPlayer{QString(), QStringLiteral("Bert"), {}, {}, {}});
        QCOMPARE(count(QStringLiteral("player")), 2);
    }

    void stepWhileTheServerIsDownSaysSoAndTheNextOneWorks()
    {
        PlayerRegister(*m_station).save(RegisteredPlayer{QString(), QStringLiteral("Anna"), {}, {}, {}});
        m_server->kill();
        try {
            // With the server down, the save fails with the cannot-be-reached text, yet
            // isConnectionLost is still true.
            PlayerRegister(*m_station).save(RegisteredPlayer{QString(), QStringLiteral("Bert"), {}, {}, {}});
            QFAIL("saved without a server");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.message(), QStringLiteral("The database server %1 cannot be reached: no connection could be "
                                                     "made (refused or not answered).")
                                          .arg(m_server->address()));
            QVERIFY(error.isConnectionLost());
        }
        // The failed step leaves the station disconnected; the save after the restart has to
        // connect again.
        QVERIFY(!m_station->isConnected());

        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        PlayerRegister(*m_station).save(RegisteredPlayer{QString(), QStringLiteral("Bert"), {}, {}, {}});
        QCOMPARE(count(QStringLiteral("player")), 2);
    }
};

QTEST_GUILESS_MAIN(TestServerOutage)
#include "tst_ServerOutage.moc"

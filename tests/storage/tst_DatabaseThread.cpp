#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseTables.h"
#include "storage/DatabaseThread.h"
#include "storage/Query.h"
#include "storage/ServerTables.h"
#include "storage/StepGate.h"
#include "storage/Transaction.h"
#include "support/FirebirdTestServer.h"
#include "support/ScratchDatabase.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <typename Value>
DatabaseAnswer<Value> waitFor(const DatabaseRequest<Value> &request)
{
    QFuture<DatabaseAnswer<Value>> answer = request.answer;
    return answer.result();
}

qint32 count(Database &database, const QString &table)
{
    Query query(database, u"select count(*) as n from "_s + table);
    query.open();
    return query.integer(u"n"_s);
}

} // namespace

// The thread that runs every statement: steps in order, answers with what they read or the error,
// steps given up store nothing, and a server that does not answer holds up nobody but that thread.
class TestDatabaseThread : public QObject
{
    Q_OBJECT

private slots:
    void stepsRunInOrderOnTheirOwnThread()
    {
        ScratchDatabase scratch;
        DatabaseThread thread(DatabaseLocation::embedded(scratch.path(), DatabaseSettings::user(), u"pondwater"_s));
        QList<DatabaseRequest<QThread *>> requests;
        for (const QString &nickname : {u"Anna"_s, u"Bert"_s, u"Cleo"_s}) {
            requests << thread.send<QThread *>([nickname](DatabaseTables &tables, QThread *&ranOn) {
                tables.players.save(RegisteredPlayer{QString(), nickname, {}, {}, {}});
                ranOn = QThread::currentThread();
            });
        }
        const auto read = thread.send<QStringList>([](DatabaseTables &tables, QStringList &nicknames) {
            Query query(tables.database, u"select player_nickname from player order by player_id"_s);
            for (query.open(); !query.eof(); query.next())
                nicknames << query.text(u"player_nickname"_s);
        });
        const DatabaseAnswer<QStringList> answer = waitFor(read);
        QVERIFY(answer.isDone());
        QCOMPARE(answer.value, QStringList({u"Anna"_s, u"Bert"_s, u"Cleo"_s}));
        for (const auto &request : requests) {
            QVERIFY(request.answer.isFinished());
            QVERIFY(request.answer.result().value != QThread::currentThread());
            QCOMPARE(request.answer.result().value, requests.first().answer.result().value);
        }
        QCOMPARE(thread.stateText(), QString());
    }

    // A failing read answers with the error and what it read before.
    void failureComesWithWhatWasRead()
    {
        ScratchDatabase scratch;
        DatabaseThread thread(DatabaseLocation::embedded(scratch.path(), DatabaseSettings::user(), u"pondwater"_s));
        const DatabaseAnswer<QStringList> answer =
            waitFor(thread.send<QStringList>([](DatabaseTables &tables, QStringList &read) {
                read << u"before"_s;
                Query(tables.database, u"select * from nosuchtable"_s).open();
                read << u"after"_s;
            }));
        QVERIFY(answer.failure);
        QVERIFY(!answer.givenUp);
        QCOMPARE(answer.value, QStringList{u"before"_s});
        QCOMPARE(answer.failure->className(), DatabaseError::engineClass);
    }

    // A step given up while others still ran never runs; one given up while it runs stops at its
    // next statement or commit, and what it wrote is rolled back.
    void givenUpStepsStoreNothing()
    {
        ScratchDatabase scratch;
        DatabaseThread thread(DatabaseLocation::embedded(scratch.path(), DatabaseSettings::user(), u"pondwater"_s));
        auto release = std::make_shared<QAtomicInt>(0);
        const auto blocking = thread.send<bool>([release](DatabaseTables &, bool &) {
            while (!release->loadAcquire())
                QThread::msleep(1);
        });
        const auto queued = thread.send<bool>([](DatabaseTables &tables, bool &) {
            tables.players.save(RegisteredPlayer{QString(), u"Queued"_s, {}, {}, {}});
        });
        auto reached = std::make_shared<QAtomicInt>(0);
        const auto running = thread.send<bool>([reached](DatabaseTables &tables, bool &) {
            Transaction transaction(tables.database);
            Query(transaction, u"insert into player (player_nickname) values ('Running')"_s).execute();
            reached->storeRelease(1);
            while (reached->loadAcquire() != 2)
                QThread::msleep(1);
            transaction.commit();
        });
        QVERIFY(queued.gate->giveUp());
        release->storeRelease(1);
        QTRY_VERIFY(reached->loadAcquire() == 1);
        QVERIFY(running.gate->giveUp());
        reached->storeRelease(2);

        QVERIFY(waitFor(blocking).isDone());
        QVERIFY(waitFor(queued).givenUp);
        QVERIFY(waitFor(running).givenUp);
        QVERIFY(waitFor(thread.send<bool>([](DatabaseTables &tables, bool &empty) {
                    empty = count(tables.database, u"player"_s) == 0;
                })).value);
    }

    // Once a write has begun to commit it is stored; giving it up is refused from then on.
    void commitCannotBeGivenUp()
    {
        StepGate gate;
        QVERIFY(gate.start());
        gate.enterCommit(false);
        QVERIFY(!gate.isCommitting());
        gate.enterCommit(true);
        QVERIFY(gate.isCommitting());
        QVERIFY(!gate.giveUp());
        gate.enterCommit(true);
        gate.finish();
        QVERIFY(!gate.giveUp());

        StepGate waiting;
        QVERIFY(waiting.giveUp());
        QVERIFY(!waiting.start());
        QVERIFY_THROWS_EXCEPTION(StepGate::GivenUp, waiting.enterCommit(true));
    }

    // A server that takes connections but never answers: a new connection is given up after the
    // connect timeout, not after minutes; a step on the open connection waits until the director gives
    // it up, and once the server answers again it stores nothing and the next step works.
    void hungServer()
    {
        FirebirdTestServer server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QVERIFY2(server.createDatabase(u"hung"_s), qPrintable(server.errorString()));
        DatabaseThread thread(server.location(u"hung"_s));
        QVERIFY(waitFor(thread.send<bool>([](DatabaseTables &tables, bool &) {
                    openServerDatabase(tables.database);
                })).isDone());

        server.freeze();
        QElapsedTimer elapsed;
        elapsed.start();
        try {
            Database other(server.location(u"hung"_s));
            other.open();
            QFAIL("connected to a stopped server");
        } catch (const DatabaseError &error) {
            QVERIFY(error.isConnectionLost());
            QCOMPARE(error.message(), u"The database server %1 cannot be reached: no connection could be made "
                                      "(refused or not answered)."_s.arg(server.address()));
        }
        QVERIFY2(elapsed.elapsed() < 20000, qPrintable(QString::number(elapsed.elapsed())));

        auto started = std::make_shared<QAtomicInt>(0);
        const auto saving = thread.send<bool>([started](DatabaseTables &tables, bool &) {
            started->storeRelease(1);
            tables.players.save(RegisteredPlayer{QString(), u"Anna"_s, {}, {}, {}});
        });
        QTRY_VERIFY(started->loadAcquire() == 1);
        // Given up while it waits for the server: nothing of it can have been committed.
        QVERIFY(saving.gate->giveUp());
        server.resume();
        QVERIFY(waitFor(saving).givenUp);
        const DatabaseAnswer<qint32> players = waitFor(thread.send<qint32>([](DatabaseTables &tables, qint32 &n) {
            tables.players.save(RegisteredPlayer{QString(), u"Bert"_s, {}, {}, {}});
            n = count(tables.database, u"player"_s);
        }));
        QVERIFY(players.isDone());
        QCOMPARE(players.value, 1);
    }

    // The program ends: later steps fail instead of opening the database again.
    void closedForGood()
    {
        ScratchDatabase scratch;
        DatabaseThread thread(DatabaseLocation::embedded(scratch.path(), DatabaseSettings::user(), u"pondwater"_s));
        QVERIFY(waitFor(thread.send<bool>([](DatabaseTables &tables, bool &) { tables.database.open(); })).isDone());
        QVERIFY(thread.closeForGood(std::chrono::seconds(5)));
        QVERIFY(!thread.database().isConnected());
        const DatabaseAnswer<bool> later =
            waitFor(thread.send<bool>([](DatabaseTables &tables, bool &) { count(tables.database, u"player"_s); }));
        QVERIFY(later.failure);
        QVERIFY(thread.stop(std::chrono::seconds(5)));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseThread)
#include "tst_DatabaseThread.moc"

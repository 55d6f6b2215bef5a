#include "storage/DatabaseError.h"
#include "storage/TestDatabase.h"

#include <QTest>

#include <ibase.h>

// Once the engine has been shut down in the process (as the client library does by itself when it
// catches an interrupt), it takes no connection again; the engine cannot come back, so this runs
// in a test process of its own.
class TestEngineShutdown : public QObject
{
    Q_OBJECT

private slots:
    void statementsAfterEngineShutdownFailEveryTime()
    {
        TestDatabase test;
        Query(test.database, QStringLiteral("insert into player (player_nickname) values ('Ann')")).execute();
        QVERIFY(test.database.isConnected());

        QCOMPARE(fb_shutdown(0, fb_shutrsn_app_stopped), 0);

        for (int attempt = 1; attempt <= 2; ++attempt) {
            Query players(test.database, QStringLiteral("select count(*) as n from player"));
            QVERIFY_THROWS_EXCEPTION(DatabaseError, players.open());
            QVERIFY(!test.database.isConnected());
            QVERIFY2(test.database.lastFailure().contains(QLatin1String("shutdown")),
                     qPrintable(test.database.lastFailure()));
        }
        test.database.close();
        QVERIFY(!test.database.isConnected());
    }
};

QTEST_GUILESS_MAIN(TestEngineShutdown)
#include "tst_EngineShutdown.moc"

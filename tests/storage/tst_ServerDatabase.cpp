/*
 * Starts one Firebird test server for the whole case and gives each test a fresh database, named
 * club1, club2 and so on from a counter, so no test sees another's tables. Most tests open a
 * station through openServerDatabase or openAtStart. They then check the tables with
 * programTableProblems, with count queries, or with the DatabaseError message that opening raises.
 * The refusal tests build databases by hand, either by rewriting one fragment of the shared schema
 * script or by creating the database with another character set or dialect, and they compare the
 * whole message. The connection tests alter a DatabaseLocation field by field and check that the
 * password appears in no message.
 */
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseStartup.h"
#include "storage/PlayerRegister.h"
#include "storage/ProgramSchema.h"
#include "storage/ProgramTableLayout.h"
#include "storage/Query.h"
#include "storage/ServerTables.h"
#include "support/FirebirdTestServer.h"

#include <QTest>

#include <memory>

// A station's start against a database on a Firebird server: the tables made in an empty database,
// a database of another kind refused with a message naming what is wrong, a server out of reach.
class TestServerDatabase : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase and released in cleanupTestCase, so every test shares the one
    // running server.
    std::unique_ptr<FirebirdTestServer> m_server;
    // Counts the databases made so far; newDatabase raises it before use, so names start at club1
    // and never repeat within a run.
    int m_databases = 0;
    // Each pause that opening reports through its callback; init empties it, so a test sees only
    // the pauses of its own opening.
    QList<std::chrono::milliseconds> m_pauses;

    // A new empty database on the server for each test, as its administrator makes one.
    QString newDatabase(const QString &characterSet = QStringLiteral("WIN1252"), int dialect = 1)
    {
        const QString name = QStringLiteral("club%1").arg(++m_databases);
        // qFatal ends the whole run, since no test can go on without its database.
        if (!m_server->createDatabase(name, characterSet, dialect))
            qFatal("%s", qPrintable(m_server->errorString()));
        return name;
    }

    void open(Database &database)
    {
        // The callback records every pause that opening asks for, so a test can check that a
        // database reached at once caused none.
        openServerDatabase(database, [this](std::chrono::milliseconds pause) { m_pauses << pause; });
    }

    // The message of the DatabaseError that opening raises, or "" when it opens.
    QString openingError(Database &database)
    {
        // Only DatabaseError is caught; any other exception leaves the test.
        try {
            open(database);
        } catch (const DatabaseError &error) {
            return error.message();
        }
        // An empty result means opening succeeded, so a comparison with the expected message fails
        // and shows the difference.
        return {};
    }

    // Runs a select whose count column is aliased n and returns that value; every select passed
    // here is written with "as n".
    static qint32 count(Database &database, const QString &select)
    {
        Query query(database, select);
        query.open();
        return query.integer(QStringLiteral("n"));
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<FirebirdTestServer>();
        // If the server cannot start, QVERIFY2 reports the server's own error text and no test
        // runs.
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { m_server.reset(); }
    // Pauses left from a previous test would otherwise make the isEmpty check fail.
    void init() { m_pauses.clear(); }

    void emptyDatabaseGetsTheProgramTables()
    {
        const QString name = newDatabase();
        Database first(m_server->location(name));
        open(first);
        // An empty list means each program table and column has the expected shape after the first
        // opening made them.
        QCOMPARE(programTableProblems(first), QStringList());
        // No pause means the server answered on the first attempt.
        QVERIFY(m_pauses.isEmpty());

        // The empty id lets the database assign one, and the first player in a new database gets
        // 1; the accented letters and the apostrophe check that text passes the WIN1252 character
        // set and quoting unchanged.
        PlayerRegister(first).save(RegisteredPlayer{QString(), QStringLiteral("Zoë"), QStringLiteral("Café"),
                                                    QStringLiteral("O'Brien"), QStringLiteral("z@example.org")});
        QStringList stored;
        PlayerRegister(first).readAll([&](const RegisteredPlayer &player) {
            stored << player.id << player.nickname << player.firstName << player.lastName;
        });
        QCOMPARE(stored, (QStringList{"1", "Zoë", "Café", "O'Brien"}));

        // A second station finds the tables and uses them as they are.
        Database second(m_server->location(name));
        open(second);
        // The second opening kept the row the first station stored, so it neither dropped nor
        // remade the tables.
        QCOMPARE(count(second, QStringLiteral("select count(*) as n from player")), 1);
        // User tables are those whose system flag is zero or null; 4 means player, tournament,
        // result and chipvalue, with nothing extra made.
        QCOMPARE(count(second, QStringLiteral("select count(*) as n from rdb$relations "
                                              "where coalesce(rdb$system_flag, 0) = 0")),
                 4);
    }

    void nicknamesAreUniqueOnTheServer()
    {
        Database database(m_server->location(newDatabase()));
        open(database);
        Query(database, QStringLiteral("insert into player (player_nickname) values ('Anna')")).execute();
        // The repeated nickname must raise DatabaseError, so the tables made on the server have to
        // reject a second player with the same nickname.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError,
            Query(database, QStringLiteral("insert into player (player_nickname) values ('Anna')")).execute());
    }

    void startupOfAStationMakesTheTablesWithoutFirstRunStep()
    {
        Database database(m_server->location(newDatabase()));
        // On an empty database openAtStart returns Opened and makes the tables itself, with no
        // separate first-run step.
        QCOMPARE(openAtStart(database, [](std::chrono::milliseconds) {}), StartupOpen::Opened);
        QVERIFY(database.isConnected());
        QCOMPARE(programTableProblems(database), QStringList());
    }

    // Each row gives a fragment of the shared schema script, its replacement, and the problem text
    // the refusal must name; an empty definition means the replacement alone is the whole script.
    void databaseOfAnotherShapeIsRefused_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("problem");
        // All four missing tables go into one message, joined by semicolons, in the order player,
        // tournament, result, chipvalue.
        QTest::newRow("tables of something else only")
            << ""
            << "CREATE TABLE MEMBER (MEMBER_ID INTEGER)"
            << "table PLAYER is missing; table TOURNAMENT is missing; table RESULT is missing; "
               "table CHIPVALUE is missing.";
        // With one table renamed, the other three still match, so only this table is reported.
        QTest::newRow("a table missing") << "CREATE TABLE CHIPVALUE"
                                         << "CREATE TABLE OLD_CHIPVALUE"
                                         << "table CHIPVALUE is missing.";
        QTest::newRow("a column missing") << " PLAYER_EMAIL VARCHAR(255))"
                                          << " PLAYER_MAIL VARCHAR(255))"
                                          << "column PLAYER.PLAYER_EMAIL is missing.";
        QTest::newRow("text where numbers go") << " RESULT_SPENT INTEGER,"
                                               << " RESULT_SPENT VARCHAR(20),"
                                               << "column RESULT.RESULT_SPENT holds text, not whole numbers.";
        QTest::newRow("money without cents") << " RESULT_WON DOUBLE PRECISION)"
                                             << " RESULT_WON INTEGER)"
                                             << "column RESULT.RESULT_WON holds whole numbers, not amounts with cents.";
        QTest::newRow("text where dates go")
            << " TOURNAMENT_END DATE)"
            << " TOURNAMENT_END VARCHAR(30))"
            << "column TOURNAMENT.TOURNAMENT_END holds text, not dates with their time of day.";
        // The length check names both the length found and the length required.
        QTest::newRow("text too short") << " PLAYER_NICKNAME VARCHAR(100),"
                                        << " PLAYER_NICKNAME VARCHAR(20),"
                                        << "column PLAYER.PLAYER_NICKNAME holds 20 characters, fewer than 100.";
        QTest::newRow("text without character set")
            << " CHIPVALUE_TEXT VARCHAR(100),"
            << " CHIPVALUE_TEXT VARCHAR(100) CHARACTER SET NONE,"
            << "column CHIPVALUE.CHIPVALUE_TEXT holds text in the character set NONE, not WIN1252.";
        // Without the identity clause the column stays a primary key, but the database supplies no
        // value for it on insert.
        QTest::newRow("ids the database does not give")
            << " TOURNAMENT_ID INTEGER GENERATED BY DEFAULT AS IDENTITY NOT NULL PRIMARY KEY,"
            << " TOURNAMENT_ID INTEGER NOT NULL PRIMARY KEY,"
            << "column TOURNAMENT.TOURNAMENT_ID gets no value from the database on insert (it is no identity "
               "column).";
    }

    void databaseOfAnotherShapeIsRefused()
    {
        QFETCH(QString, definition);
        QFETCH(QString, replacement);
        QFETCH(QString, problem);
        const QString name = newDatabase();
        // With a definition, the full shared schema is joined into one script of statements
        // separated by semicolons; without one, only the replacement statement is run.
        QString script = definition.isEmpty() ? replacement + QLatin1Char(';')
                                              : sharedProgramSchema().join(QStringLiteral(";\n")) + QLatin1Char(';');
        if (!definition.isEmpty()) {
            // If the fragment were absent, replace would do nothing and the database would have
            // the right shape, so this guards the row's own text.
            QVERIFY(script.contains(definition));
            script.replace(definition, replacement);
        }
        // The trailing commit makes the new tables visible to the connection opened next.
        QVERIFY2(m_server->runSql(name, script.toUtf8() + "\ncommit;\n"), qPrintable(m_server->errorString()));

        Database database(m_server->location(name));
        // The expected text is built from the server's path for this database, its address and the
        // row's problem.
        QCOMPARE(openingError(database), QStringLiteral("The database %1 on the server %2 holds tables of another "
                                                        "shape than the program's: %3")
                                             .arg(m_server->databasePath(name), m_server->address(), problem));
        // Nothing was added to the database.
        QCOMPARE(count(database, QStringLiteral("select count(*) as n from rdb$relations where rdb$relation_name "
                                                "= 'PLAYER' and rdb$owner_name = 'R5TEST'")),
                 0);
    }

    // Each row makes the empty database with another character set or SQL dialect, and gives the
    // reason the refusal must end with.
    void databaseMadeOtherwiseIsRefused_data()
    {
        QTest::addColumn<QString>("characterSet");
        QTest::addColumn<int>("dialect");
        QTest::addColumn<QString>("reason");
        QTest::newRow("UTF8") << "UTF8" << 1
                              << "was made with the character set UTF8; the program's tables need a database made "
                                 "with DEFAULT CHARACTER SET WIN1252.";
        QTest::newRow("no character set") << "NONE" << 1
                                          << "was made with the character set NONE; the program's tables need a "
                                             "database made with DEFAULT CHARACTER SET WIN1252.";
        QTest::newRow("dialect 3") << "WIN1252" << 3
                                   << "was made in SQL dialect 3; the program needs a database made in dialect 1 "
                                      "(SET SQL DIALECT 1 before CREATE DATABASE).";
    }

    void databaseMadeOtherwiseIsRefused()
    {
        QFETCH(QString, characterSet);
        QFETCH(int, dialect);
        QFETCH(QString, reason);
        // The database is empty, so the refusal can only come from its character set or dialect.
        const QString name = newDatabase(characterSet, dialect);
        Database database(m_server->location(name));
        QCOMPARE(
            openingError(database),
            QStringLiteral("The database %1 on the server %2 ").arg(m_server->databasePath(name), m_server->address())
                + reason);
        // No user table exists afterwards, so the refusal came before any table was made.
        QCOMPARE(count(database, QStringLiteral("select count(*) as n from rdb$relations "
                                                "where coalesce(rdb$system_flag, 0) = 0")),
                 0);
    }

    // Each row changes one part of a working location: the server, the database name or the
    // password; an empty server keeps the test server's address.
    void unusableConnectionIsExplained_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        const int closedPort = 1;
        QTest::newRow("nothing listens")
            << QStringLiteral("127.0.0.1/%1").arg(closedPort) << "club" << FirebirdTestServer::password
            << QStringLiteral("The database server 127.0.0.1/%1 cannot be reached: no connection could be made "
                              "(refused or not answered).")
                   .arg(closedPort)
            << int(DatabaseError::Kind::ConnectionFailed);
        QTest::newRow("wrong password")
            << ""
            << "club"
            << "not-the-password"
            << "The database server %1 did not accept the user R5TEST with the password given."
            << int(DatabaseError::Kind::LoginRejected);
        // Only the start of the message is fixed; the server's own reason follows the colon.
        QTest::newRow("no such database")
            << ""
            << "missing" << FirebirdTestServer::password
            << "The database server %1 could not open the database %2: " << int(DatabaseError::Kind::Other);
        // A host followed by a colon and a port is refused as a setting; the accepted form is
        // host/port.
        QTest::newRow("port given with a colon")
            << "127.0.0.1:3050"
            << "club" << FirebirdTestServer::password
            << "The [Database] setting server=127.0.0.1:3050 is not a host name or address, optionally followed by "
               "/port"
            << int(DatabaseError::Kind::Other);
        QTest::newRow("no database named") << ""
                                           << "" << FirebirdTestServer::password
                                           << "The [Database] settings name the server %1 but no database on it "
                                              "(database=)"
                                           << int(DatabaseError::Kind::Other);
    }

    void unusableConnectionIsExplained()
    {
        QFETCH(QString, server);
        QFETCH(QString, database);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(int, kind);
        // The database column is still passed to location, and an empty one is then cleared so
        // that the location names no database.
        DatabaseLocation location = m_server->location(database);
        if (database.isEmpty())
            location.database.clear();
        location.password = password;
        if (!server.isEmpty())
            location.server = server;
        // %1 and %2 become the server and database actually used; the closed-port row already has
        // its number filled in, so nothing is replaced there.
        message.replace(QStringLiteral("%1"), location.server).replace(QStringLiteral("%2"), location.database);

        Database connection(location);
        try {
            connection.open();
            QFAIL("the connection was made");
        } catch (const DatabaseError &error) {
            // startsWith rather than equality, because detail that the server adds after the fixed
            // text may vary.
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
            QCOMPARE(int(error.kind()), kind);
            // Both message() and what() are checked, so the password appears in neither text.
            QVERIFY(!error.message().contains(password));
            QVERIFY(!QString::fromUtf8(error.what()).contains(password));
        }
        // The failed open leaves the Database disconnected for the second attempt below.
        QVERIFY(!connection.isConnected());

        // At start: the server and the reason, and never the password; no first-run step.
        try {
            // The same failure must come out of openAtStart with the same explanation.
            openAtStart(connection, [](std::chrono::milliseconds) {});
            QFAIL("the connection was made at start");
        } catch (const DatabaseError &error) {
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
            QVERIFY(!error.message().contains(password));
        }
        QVERIFY(!connection.isConnected());
    }
};

QTEST_GUILESS_MAIN(TestServerDatabase)
#include "tst_ServerDatabase.moc"

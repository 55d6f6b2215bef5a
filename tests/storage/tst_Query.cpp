/*
 * Tests Query, Transaction and Database against one embedded database. The database is created
 * once per run in initTestCase and has its tables emptied by init before each test function. A
 * statement is built from text with positional ? parameters, filled in order by chained addText,
 * addInteger, addDouble and addDateTime calls. It then runs either with open, which stands on the
 * first row to read, or with execute, which returns how many rows changed. Columns are read by
 * name, without regard to case, as text, integer, real or dateTime. Engine and conversion failures
 * arrive as DatabaseError, which carries a class name and a message the tests compare.
 */
#include "storage/DatabaseError.h"
#include "storage/TestDatabase.h"
#include "storage/Transaction.h"

#include "core/text/DateTime.h"

#include <QLocale>
#include <QTest>

#include <memory>

// The database layer against a real embedded database: dialect 1, parameters, reading rows and errors.
class TestQuery : public QObject
{
    Q_OBJECT

private:
    // Shared by all test functions. Only the rows are cleared between them, so the tests read ids
    // back or compare them with each other instead of expecting fixed values.
    std::unique_ptr<TestDatabase> m_test;
    Database &database() { return m_test->database; }

    void addPlayer(const QString &nickname, const QString &firstName = QStringLiteral("First"))
    {
        Query insert(database(),
                     QStringLiteral("insert into player (player_nickname, player_firstname, player_lastname, "
                                    "player_email) values (?, ?, ?, ?)"));
        // The four values fill the four ? marks from left to right. Each add returns the query
        // itself, which lets the calls be chained.
        insert.addText(nickname).addText(firstName).addText(QStringLiteral("Last")).addText(QStringLiteral("x@y.z"));
        insert.execute();
    }

    void addResult(int tournamentId, int playerId, double won)
    {
        // Finish is fixed at 0 and spent at 10 inside the text. Only tournament, player and won
        // are parameters.
        Query insert(database(), QStringLiteral("insert into result (tournament_id, player_id, result_finish, "
                                                "result_spent, result_won) values (?, ?, 0, 10, ?)"));
        insert.addInteger(tournamentId).addInteger(playerId).addDouble(won);
        insert.execute();
    }

private slots:
    void initTestCase() { m_test = std::make_unique<TestDatabase>(); }
    void init() { m_test->emptyTables(); }
    void cleanupTestCase() { m_test.reset(); }

    void createMakesDialectOneWindows1252DatabaseWithFourTables()
    {
        // mon$database reports the SQL dialect of the open database, and rdb$database holds its
        // default character set. Both tables have a single row, so the cross join gives one row.
        Query database_(database(), QStringLiteral("select mon$sql_dialect as dialect, rdb$character_set_name as "
                                                   "charset from mon$database, rdb$database"));
        database_.open();
        QCOMPARE(database_.integer(QStringLiteral("dialect")), 1);
        QCOMPARE(database_.text(QStringLiteral("charset")), QStringLiteral("WIN1252"));

        // A system flag of 0 leaves only user tables. The names come back in upper case because
        // the engine stores unquoted identifiers that way.
        Query tables(database(), QStringLiteral("select rdb$relation_name as name from rdb$relations where "
                                                "rdb$system_flag = 0 order by rdb$relation_name"));
        QStringList names;
        for (tables.open(); !tables.eof(); tables.next())
            names << tables.text(QStringLiteral("name"));
        QCOMPARE(names, QStringList({"CHIPVALUE", "PLAYER", "RESULT", "TOURNAMENT"}));
    }

    void createRefusesAnExistingFile()
    {
        addPlayer(QStringLiteral("Kept"));
        database().close();
        try {
            // The file is still there from initTestCase, so create must refuse it rather than
            // overwrite it.
            database().create(programSchema());
            QFAIL("creating over an existing file succeeded");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), QStringLiteral("EDatabaseError"));
        }
        // The player added before still counts, so the refused create left the file's contents
        // alone. The count statement reconnects on its own, as statementOnClosedConnectionOpensIt
        // shows.
        QCOMPARE(m_test->scalar(QStringLiteral("select count(*) as n from player")), 1);
    }

    void integerCountsDivideIntoFractions_data()
    {
        QTest::addColumn<int>("wonIn");
        QTest::addColumn<int>("played");
        QTest::addColumn<double>("share");
        // In dialect 1, dividing integers gives a fraction: 1 * 100 / 3 yields 33.33…, where
        // dialect 3 would cut it to 33.
        QTest::newRow("1 of 3") << 1 << 3 << 100.0 / 3.0;
        QTest::newRow("2 of 3") << 2 << 3 << 200.0 / 3.0;
        QTest::newRow("1 of 2") << 1 << 2 << 50.0;
        QTest::newRow("none of 4") << 0 << 4 << 0.0;
    }

    void integerCountsDivideIntoFractions()
    {
        QFETCH(int, wonIn);
        QFETCH(int, played);
        QFETCH(double, share);
        // Tournaments 1 to wonIn pay player 7 an amount of 25 and the rest pay nothing, so for "2
        // of 3" the inner count is 2 and the outer count is 3.
        for (int tournament = 1; tournament <= played; ++tournament)
            addResult(tournament, 7, tournament <= wonIn ? 25.0 : 0.0);

        Query inTheMoney(database(),
                         QStringLiteral("select (select count(Distinct(tournament_id)) from result where "
                                        "result_won > 0 and player_id = 7) * 100 / "
                                        "count(Distinct(tournament_id)) as itm from result where player_id = 7"));
        inTheMoney.open();
        // QCOMPARE on doubles allows a small relative difference, so 100.0 / 3.0 matches the
        // engine's own quotient.
        QCOMPARE(inTheMoney.real(QStringLiteral("itm")), share);
    }

    void textParametersRoundTrip_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("apostrophe") << QStringLiteral("O'Brien") << QStringLiteral("O'Brien");
        QTest::newRow("diaeresis") << QStringLiteral("Zoë") << QStringLiteral("Zoë");
        QTest::newRow("acute accent") << QStringLiteral("Café") << QStringLiteral("Café");
        // The euro sign, Š, the low and high double quotes and Œ exist in Windows-1252 but not in
        // Latin-1, so they test the 1252 table specifically.
        QTest::newRow("Windows-1252 only") << QStringLiteral("€ Šárka „Œ“") << QStringLiteral("€ Šárka „Œ“");
        QTest::newRow("quote and semicolon")
            << QStringLiteral("a\"; drop table player; --") << QStringLiteral("a\"; drop table player; --");
        // Surrounding blanks and the tab are gone when the text is read back, yet the lookup with
        // the padded text still finds the row.
        QTest::newRow("padded") << QStringLiteral("  Bob \t") << QStringLiteral("Bob");
        QTest::newRow("empty") << QString() << QString();
    }

    void textParametersRoundTrip()
    {
        QFETCH(QString, stored);
        QFETCH(QString, readBack);
        addPlayer(stored);

        Query find(database(), QStringLiteral("select player_nickname from player where player_nickname = ?"));
        // Searching with the same text bound as a parameter must find exactly one row. The
        // apostrophe, quote and semicolon cases show that the value is never spliced into the
        // statement.
        find.addText(stored).open();
        QVERIFY(!find.eof());
        QCOMPARE(find.text(QStringLiteral("player_nickname")), readBack);
        find.next();
        QVERIFY(find.eof());
        // One row per case, so the quote-and-semicolon text neither dropped the table nor added
        // rows.
        QCOMPARE(m_test->scalar(QStringLiteral("select count(*) as n from player")), 1);
    }

    void textOutsideWindows1252IsRefused()
    {
        try {
            // These characters have no place in Windows-1252, so the engine refuses them with a
            // transliteration error instead of storing substitutes.
            addPlayer(QStringLiteral("日本"));
            QFAIL("a text the database cannot hold was stored");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), QStringLiteral("EDatabaseError"));
            QVERIFY2(error.message().contains(QStringLiteral("transliterate")), qPrintable(error.message()));
        }
        // Nothing was inserted, so the refused text did not leave a half-written row behind.
        QCOMPARE(m_test->scalar(QStringLiteral("select count(*) as n from player")), 0);
    }

    void numbersAndDateTimesRoundTrip()
    {
        // DateTime values are day numbers with the time of day as a fraction, which is why adding
        // hours means adding a fraction of a day.
        const double start = DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 1), QTime(19, 30, 15)));
        // 3.5 / 24 of a day is 3 hours 30, so 19:30:15 becomes 23:00:15 as checked below.
        const double end = start + 3.5 / 24.0;
        Query insert(database(), QStringLiteral("insert into tournament (tournament_name, tournament_players, "
                                                "tournament_buyin, tournament_pricetotal, tournament_start, "
                                                "tournament_end) values (?, ?, ?, ?, ?, ?)"));
        // -20 checks the sign, and 2147483647 is the largest qint32, checking the top of the
        // 32-bit range.
        insert.addText(QStringLiteral("Friday")).addInteger(9).addInteger(-20).addInteger(2147483647);
        insert.addDateTime(start).addDateTime(end).execute();

        Query read(database(), QStringLiteral("select * from tournament"));
        read.open();
        QCOMPARE(read.integer(QStringLiteral("tournament_players")), 9);
        QCOMPARE(read.integer(QStringLiteral("tournament_buyin")), -20);
        QCOMPARE(read.integer(QStringLiteral("tournament_pricetotal")), 2147483647);
        QCOMPARE(DateTime::toQDateTime(read.dateTime(QStringLiteral("tournament_start"))),
                 QDateTime(QDate(2026, 3, 1), QTime(19, 30, 15)));
        QCOMPARE(DateTime::toQDateTime(read.dateTime(QStringLiteral("tournament_end"))),
                 QDateTime(QDate(2026, 3, 1), QTime(23, 0, 15)));
    }

    void dateTimesReadAsTextInTheUsersFormat()
    {
        const QDateTime evening(QDate(2026, 3, 1), QTime(19, 30, 15));
        // In dialect 1 a DATE carries the time of day as well, so the cast keeps 19:30:15.
        Query query(database(), QStringLiteral("select cast(? as date) as evening, cast(? as date) as midnight "
                                               "from rdb$database"));
        query.addDateTime(DateTime::fromQDateTime(evening))
            .addDateTime(DateTime::fromQDateTime(evening.date().startOfDay()));
        query.open();
        // The expected date is formatted the way the system locale shows a short date, which is
        // the format a date column read as text uses.
        const QString date = QLocale::system().toString(evening.date(), QLocale::ShortFormat);
        QVERIFY2(query.text(QStringLiteral("evening")).startsWith(date + QLatin1Char(' ')),
                 qPrintable(query.text(QStringLiteral("evening"))));
        // Only "30:15" is checked, because the hour's form (12 or 24 hours, leading zero) depends
        // on the locale.
        QVERIFY(query.text(QStringLiteral("evening")).contains(QStringLiteral("30:15")));
        // A value at the very start of the day reads as the date alone, with no time after it.
        QCOMPARE(query.text(QStringLiteral("midnight")), date);
    }

    void columnsReadAsEachType_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<double>("real");
        QTest::newRow("integer") << "cast(42 as integer)"
                                 << "42" << 42 << 42.0;
        QTest::newRow("negative integer") << "cast(-7 as integer)"
                                          << "-7" << -7 << -7.0;
        QTest::newRow("double") << "cast(47.5 as double precision)"
                                << "47.5" << 48 << 47.5;
        QTest::newRow("money written as text") << "cast('12.25' as double precision)"
                                               << "12.25" << 12 << 12.25;
        QTest::newRow("scaled number") << "cast(-0.05 as numeric(9,2))"
                                       << "-0.05" << 0 << -0.05;
        QTest::newRow("fixed-length text") << "cast(' 12' as char(10))"
                                           << "12" << 12 << 12.0;
        QTest::newRow("null") << "cast(null as integer)"
                              << "" << 0 << 0.0;
    }

    void columnsReadAsEachType()
    {
        QFETCH(QString, expression);
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(double, real);
        // The expression is pasted into the text, not bound as a parameter, because it is part of
        // the select list.
        Query query(database(), QStringLiteral("select %1 as v from rdb$database").arg(expression));
        query.open();
        QCOMPARE(query.text(QStringLiteral("v")), text);
        QCOMPARE(query.integer(QStringLiteral("v")), integer);
        QCOMPARE(query.real(QStringLiteral("v")), real);
    }

    void textThatIsNoNumberRaisesConversionError()
    {
        addPlayer(QStringLiteral("Ann"));
        Query query(database(), QStringLiteral("select * from player"));
        query.open();
        try {
            query.integer(QStringLiteral("player_nickname"));
            QFAIL("a nickname read as integer");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), QStringLiteral("EConvertError"));
            // The class name and message follow the form the rest of the program expects for a
            // failed conversion, so they are compared word for word.
            QCOMPARE(error.message(), QStringLiteral("'Ann' is not a valid integer value"));
        }
    }

    void columnsAreFoundWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("column");
        QTest::newRow("mixed case") << "select * from player"
                                    << "Player_Nickname";
        QTest::newRow("upper case") << "select * from player"
                                    << "PLAYER_NICKNAME";
        QTest::newRow("odd case") << "select * from player"
                                  << "player_NickName";
        QTest::newRow("alias") << "select player_nickname as maxid from player"
                               << "maxId";
    }

    void columnsAreFoundWithoutRegardToCase()
    {
        QFETCH(QString, statement);
        QFETCH(QString, column);
        addPlayer(QStringLiteral("Ann"));
        Query query(database(), statement);
        query.open();
        QCOMPARE(query.text(column), QStringLiteral("Ann"));
    }

    void unknownColumnRaises()
    {
        addPlayer(QStringLiteral("Ann"));
        Query query(database(), QStringLiteral("select * from player"));
        query.open();
        try {
            query.text(QStringLiteral("player_nick"));
            QFAIL("an unknown column was read");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), QStringLiteral("EDatabaseError"));
            // The message quotes the name exactly as it was asked for, not in upper case.
            QCOMPARE(error.message(), QStringLiteral("Field 'player_nick' not found"));
        }
    }

    void failingStatementRaisesTheEngineMessage_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unknown table") << "select * from nosuchtable"
                                       << "Table unknown\n-NOSUCHTABLE";
        QTest::newRow("syntax") << "selec * from player"
                                << "Token unknown";
        QTest::newRow("unknown column") << "update player set nosuchcolumn = 1"
                                        << "Column unknown\n-NOSUCHCOLUMN";
    }

    void failingStatementRaisesTheEngineMessage()
    {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        Query query(database(), statement);
        try {
            query.open();
            QFAIL("the statement ran");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), QStringLiteral("EDatabaseError"));
            QVERIFY2(error.message().startsWith(QStringLiteral("Dynamic SQL Error")), qPrintable(error.message()));
            QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
        }
    }

    void ambiguousColumnWarningDoesNotRaise()
    {
        addPlayer(QStringLiteral("Ann"));
        const int playerId = m_test->scalar(QStringLiteral("select player_id as n from player"));
        addResult(1, playerId, 30.0);
        Query statistics(database(),
                         QStringLiteral("select player_id, player_nickname, count(distinct(tournament_id)) as played, "
                                        "sum(result_won) as won, sum(result_spent) as spent, sum(result_won) - sum "
                                        "(result_spent) as netto from result inner join  player on (result.player_id = "
                                        "player.player_id) group by player_nickname, player_id"));
        statistics.open();
        QVERIFY(!statistics.eof());
        QCOMPARE(statistics.integer(QStringLiteral("player_id")), playerId);
        // The alias is read as "Played", which matches "played" because column lookup ignores
        // case.
        QCOMPARE(statistics.integer(QStringLiteral("Played")), 1);
        // Won 30 minus spent 10 gives netto 20.
        QCOMPARE(statistics.real(QStringLiteral("netto")), 20.0);
    }

    void rowsAreWalkedInOrder()
    {
        for (const char *nickname : {"Carl", "Ann", "Bob"})
            addPlayer(QString::fromLatin1(nickname));
        Query query(database(), QStringLiteral("select * from player order by Player_Nickname"));
        QStringList nicknames;
        for (query.open(); !query.eof(); query.next())
            nicknames << query.text(QStringLiteral("player_nickname"));
        QCOMPARE(nicknames, QStringList({"Ann", "Bob", "Carl"}));
        // Calling next again past the end keeps eof true instead of failing.
        query.next();
        QVERIFY(query.eof());
        // With no current row, reading a column raises DatabaseError rather than returning an
        // empty value.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, query.text(QStringLiteral("player_nickname")));
    }

    void idsIncreaseWithEachInsert()
    {
        for (const char *nickname : {"Ann", "Bob", "Carl"})
            addPlayer(QString::fromLatin1(nickname));
        Query query(database(), QStringLiteral("select player_id from player order by player_id"));
        QList<int> ids;
        for (query.open(); !query.eof(); query.next())
            ids << query.integer(QStringLiteral("player_id"));
        QCOMPARE(ids.size(), 3);
        // Only the increasing order is checked, since the shared database does not start ids again
        // from a known value.
        QVERIFY(ids[0] < ids[1] && ids[1] < ids[2]);
    }

    // Run again in its transaction with other values, as the results of a tournament are written.
    void statementRunsAgainWithOtherValues()
    {
        Transaction transaction(database());
        // The returning clause gives back a row, so the insert is run with open and its id is read
        // like any column.
        Query insert(transaction, QStringLiteral("insert into player (player_nickname, player_firstname) "
                                                 "values (?, ?) returning player_id"));
        QList<qint32> ids;
        for (const char *nickname : {"Anna", "Bert", "Cleo"}) {
            // clearValues drops the previous values; without it the next set would be added after
            // the old ones and the ? marks would get the wrong values.
            insert.clearValues().addText(QLatin1String(nickname)).addText(QStringLiteral("First")).open();
            ids << insert.integer(QStringLiteral("player_id"));
        }
        QCOMPARE(ids.size(), 3);
        QVERIFY(ids[0] < ids[1] && ids[1] < ids[2]);
        // Runs inside the same transaction, so it sees the three inserted rows before they are
        // committed.
        Query find(transaction, QStringLiteral("select player_nickname from player where player_id = ?"));
        QStringList found;
        for (const qint32 id : ids) {
            find.clearValues().addInteger(id).open();
            found << find.text(QStringLiteral("player_nickname"));
        }
        QCOMPARE(found, QStringList({QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo")}));
        transaction.commit();
        // After commit the rows are visible to a statement on the database itself as well.
        QCOMPARE(m_test->scalar(QStringLiteral("select count(*) as n from player")), 3);
    }

    void executeCountsChangedRows()
    {
        for (const char *nickname : {"Ann", "Bob", "Carl"})
            addPlayer(QString::fromLatin1(nickname));
        Query update(database(), QStringLiteral("update player set player_email = ? where player_nickname <> ?"));
        // Three players and one excluded nickname gives 2 changed rows. execute returns the count
        // as quint64.
        QCOMPARE(update.addText(QStringLiteral("new@mail")).addText(QStringLiteral("Bob")).execute(), quint64(2));
    }

    void statementOnClosedConnectionOpensIt()
    {
        database().close();
        QVERIFY(!database().isConnected());
        // The statement opens the closed connection itself before running.
        addPlayer(QStringLiteral("Ann"));
        QVERIFY(database().isConnected());
    }

    void statementFailsWhenConnectionCannotOpen()
    {
        // The folder "nowhere" does not exist, so no connection can be made.
        Database missing(m_test->folder.path() + QStringLiteral("/nowhere/R5BTDB.FDB"), DatabaseSettings::user(),
                         QStringLiteral("pondwater"));
        Query query(missing, QStringLiteral("select * from player"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, query.open());
        // A failed attempt leaves the connection closed instead of half-open.
        QVERIFY(!missing.isConnected());
    }
};

// Runs the tests without a GUI application. The moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TestQuery)
#include "tst_Query.moc"

/*
 * Tests PlayerRegister against a real embedded database that is copied fresh into a temporary
 * folder before each test function. init copies the empty database file, opens a Database on it
 * and builds the register over that connection. cleanup releases them in the reverse order. Each
 * test checks results in one of two ways: through the register itself (readAll), or straight from
 * the PLAYER table with Query (storedPlayers), so both what the register hands over and what it
 * wrote can be compared. loseDatabase closes the connection and moves the file away, so the next
 * statement of any kind fails.
 */
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseSettings.h"
#include "storage/PlayerRegister.h"
#include "storage/Query.h"
#include "support/EmptyDatabase.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The register of players in the PLAYER table of a real embedded database.
class TestPlayerRegister : public QObject
{
    Q_OBJECT

private:
    // All three are rebuilt by init for every test function. The temporary folder is deleted
    // together with the database file inside it when it is reset.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<PlayerRegister> m_register;

    // The database file's path inside the temporary folder. loseDatabase renames it, so a
    // connection opened afterwards cannot find it.
    QString databaseFile() const { return m_folder->filePath(QStringLiteral("R5BTDB.FDB")); }
    PlayerRegister &playerRegister() { return *m_register; }

    void save(const QString &nickname, const QString &firstName = QString(), const QString &lastName = QString(),
              const QString &email = QString())
    {
        // The id is left empty because the register does not use it. Omitted names and email stay
        // null and read back as empty fields, so save("Max") shows up as "3|Max|||".
        playerRegister().save(RegisteredPlayer{QString(), nickname, firstName, lastName, email});
    }

    static QString joined(const RegisteredPlayer &player)
    {
        // Fields go in the order id, nickname, first name, last name, email, so every helper and
        // every expected string uses that same shape.
        return QStringList{player.id, player.nickname, player.firstName, player.lastName, player.email}.join('|');
    }

    // What readAll hands over, in its order, each player's texts divided by "|".
    QStringList readAll()
    {
        QStringList rows;
        // The callback runs once per player handed over, so the list keeps the register's order.
        playerRegister().readAll([&rows](const RegisteredPlayer &player) { rows << joined(player); });
        return rows;
    }

    // Every row of PLAYER ordered by id, read past the register.
    QStringList storedPlayers()
    {
        // Keyed by the numeric id, so the values come out in ascending id order whatever order the
        // select returns, and id 10 sorts after 9 rather than after 1.
        QMap<int, QString> rows;
        Query query(*m_database, QStringLiteral("select * from player"));
        // open stands on the first row; on an empty table eof is already true, so nothing is
        // inserted and an empty list is returned.
        for (query.open(); !query.eof(); query.next()) {
            rows.insert(
                query.integer(QStringLiteral("PLAYER_ID")),
                QStringList{query.text(QStringLiteral("PLAYER_ID")), query.text(QStringLiteral("PLAYER_NICKNAME")),
                            query.text(QStringLiteral("PLAYER_FIRSTNAME")),
                            query.text(QStringLiteral("PLAYER_LASTNAME")), query.text(QStringLiteral("PLAYER_EMAIL"))}
                    .join('|'));
        }
        return rows.values();
    }

    // Counts RESULT rows, to show that removing a player leaves that player's results in place.
    qint32 resultCount()
    {
        Query query(*m_database, QStringLiteral("select count(*) as n from result"));
        query.open();
        return query.integer(QStringLiteral("n"));
    }

    // Later statements fail: the connection is closed and the database file is gone.
    void loseDatabase()
    {
        m_database->close();
        // A failed QVERIFY here records the failure but returns only from this helper, so the
        // calling test goes on to its next line.
        QVERIFY(QFile::rename(databaseFile(), databaseFile() + ".away"));
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // Each test starts from the same empty copy, so ids count from 1 in save order, and the
        // expected strings rely on that.
        QVERIFY(EmptyDatabase::copyTo(databaseFile()));
        m_database = std::make_unique<Database>(databaseFile(), DatabaseSettings::user(), QStringLiteral("pondwater"));
        // The connection is opened before the register is built over it.
        m_database->open();
        m_register = std::make_unique<PlayerRegister>(*m_database);
    }

    void cleanup()
    {
        // Released in the reverse order of creation: the register was built over the database, and
        // the database over the file in the folder.
        m_register.reset();
        m_database.reset();
        m_folder.reset();
    }

    void readAllListsByNickname()
    {
        // Saved in the order Zoë, Anna, Max, so their ids are 1, 2, 3. readAll still lists them
        // Anna, Max, Zoë, showing it sorts by nickname and not by id.
        save("Zoë", "Zoë", "Ångström", "zoe@example.org");
        save("Anna", "Anna", "Berg", "anna@example.org");
        save("Max");
        QCOMPARE(readAll(),
                 QStringList({"2|Anna|Anna|Berg|anna@example.org", "3|Max|||", "1|Zoë|Zoë|Ångström|zoe@example.org"}));
    }

    void emptyRegisterHandsOverNobody() { QVERIFY(readAll().isEmpty()); }

    void savingANewNicknameAddsAPlayer()
    {
        // The id entered is not looked at: the database gives it.
        playerRegister().save(RegisteredPlayer{"77", "Anna", "Anna", "Berg", "anna@example.org"});
        // The id 77 that was passed in is dropped, and the first row of the empty table gets 1.
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
    }

    void savingAKnownNicknameChangesThatPlayer()
    {
        save("Anna", "Anna", "Berg", "anna@example.org");
        save("Bob", "Robert", "Brown", "bob@example.org");
        // Same nickname as row 1, so row 1 is overwritten, including the email now saved as empty.
        // No third row appears, and Bob keeps id 2.
        save("Anna", "Annie", "Lund", "");
        QCOMPARE(storedPlayers(), QStringList({"1|Anna|Annie|Lund|", "2|Bob|Robert|Brown|bob@example.org"}));
    }

    void longestTextsAreKeptWhole()
    {
        // 99 plain letters plus é make 100 characters, the last one outside ASCII.
        const QString letters100 = QString(99, 'n') + QString::fromUtf8("é");
        // 243 letters plus the 12 characters of "@example.org" make 255. The test expects neither
        // text to be cut.
        const QString email = QString(243, 'a') + "@example.org";
        save(letters100, letters100, letters100, email);
        QCOMPARE(storedPlayers(),
                 QStringList{"1|" + QStringList({letters100, letters100, letters100, email}).join('|')});
    }

    void nicknameWithApostropheIsSavedFoundAndRemoved()
    {
        save("O'Brien", "Pat");
        // The second save finds the first by its apostrophe-bearing nickname and changes it, so
        // only one row remains.
        save("O'Brien", "Patrick", "O'Brien");
        QCOMPARE(storedPlayers(), QStringList{"1|O'Brien|Patrick|O'Brien|"});
        QVERIFY(playerRegister().remove("O'Brien"));
        QVERIFY(storedPlayers().isEmpty());
    }

    void removingDeletesOnlyThatPlayerAndKeepsResults()
    {
        save("Anna");
        save("Bob");
        // The result row belongs to player 2, which is Bob.
        Query(*m_database, QStringLiteral("insert into result (tournament_id, player_id, result_finish, result_spent, "
                                          "result_won) values (1, 2, 1, 10, 20)"))
            .execute();
        QVERIFY(playerRegister().remove("Bob"));
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|||"});
        // The result row outlives its player: remove deletes nothing in RESULT, and the database
        // does not refuse the delete.
        QCOMPARE(resultCount(), 1);
    }

    void removingAnUnknownNicknameFindsNobody_data()
    {
        QTest::addColumn<QString>("nickname");
        // Each text differs from "Anna" in some way: another name, case only, surrounding blanks,
        // or quotes that would match every row if pasted into the statement's text.
        QTest::newRow("other nickname") << "Nobody";
        QTest::newRow("other case") << "anna";
        QTest::newRow("blanks around") << " Anna ";
        QTest::newRow("quote") << "Anna' or '1'='1";
    }

    void removingAnUnknownNicknameFindsNobody()
    {
        QFETCH(QString, nickname);
        save("Anna");
        // remove reports false when no row matched, and the single stored player is untouched.
        QVERIFY(!playerRegister().remove(nickname));
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|||"});
    }

    // The nicknames go in statements of a limited number each; every player named comes once.
    void readNamedHandsOverThePlayersNamed_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<int>("named");
        QTest::newRow("none named") << 5 << 0;
        QTest::newRow("a few") << 5 << 3;
        // Each named nickname goes into the list three times (twice as itself, once as an
        // unknown), so 50 named gives 150 entries and 120 named gives 360.
        QTest::newRow("one statement full") << 60 << 50;
        QTest::newRow("several statements") << 130 << 120;
    }

    void readNamedHandsOverThePlayersNamed()
    {
        QFETCH(int, registered);
        QFETCH(int, named);
        for (int number = 1; number <= registered; ++number)
            save(QString("Player%1").arg(number, 3, 10, QChar('0')), QString("First%1").arg(number));
        QStringList nicknames;
        for (int number = 1; number <= named; ++number) {
            nicknames << QString("Player%1").arg(number, 3, 10, QChar('0'));
            // Twice, and one nobody has, each time.
            nicknames << QString("Player%1").arg(number, 3, 10, QChar('0')) << QString("Nobody%1").arg(number);
        }
        QMap<int, QString> read;
        int handedOver = 0;
        // Keyed by id, so a player handed over twice would still count once in read but twice in
        // handedOver. Comparing both with named catches duplicates.
        playerRegister().readNamed(nicknames, [&](const RegisteredPlayer &player) {
            read.insert(player.id.toInt(), joined(player));
            ++handedOver;
        });
        QCOMPARE(handedOver, named);
        QCOMPARE(read.size(), named);
        for (int number = 1; number <= named; ++number)
            QCOMPARE(read.value(number), QString("%1|Player%2|First%1||").arg(number).arg(number, 3, 10, QChar('0')));
    }

    void failedStatementRaisesDatabaseError_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("read all") << "readAll";
        QTest::newRow("read named") << "readNamed";
        QTest::newRow("save") << "save";
        QTest::newRow("remove") << "remove";
    }

    void failedStatementRaisesDatabaseError()
    {
        QFETCH(QString, call);
        // Anna is saved while the file is still there, so readNamed and remove name a player that
        // does exist.
        save("Anna");
        loseDatabase();
        // raised stays false if the call returns normally. Any exception other than DatabaseError
        // escapes the test function and fails it.
        bool raised = false;
        try {
            const auto ignore = [](const RegisteredPlayer &) {};
            if (call == "readAll")
                playerRegister().readAll(ignore);
            else if (call == "readNamed")
                playerRegister().readNamed({"Anna"}, ignore);
            else if (call == "save")
                save("Bob");
            else
                playerRegister().remove("Anna");
        } catch (const DatabaseError &) {
            raised = true;
        }
        QVERIFY(raised);
    }
};

// Runs the tests without a GUI application. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPlayerRegister)
#include "tst_PlayerRegister.moc"

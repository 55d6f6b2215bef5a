/*
 * Tests the start-up open: openAtStart first, then finishFirstRun whenever it does not return
 * Opened, the order connect reproduces while counting first-run steps and the pauses asked for.
 * init gives every test a fresh temporary program folder with an empty Data folder, so a first
 * connect has to create the database. Other cases cover a later run, a file of random bytes, a
 * folder that does not exist, and the lock folder set in the environment.
 */
#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/DatabaseStartup.h"
#include "storage/Query.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// Opening the database at start-up: first run, later runs and a file that cannot be opened. What the
// director is told meanwhile is the program's part (tests/app/tst_StartupOrder).
class TestDatabaseStartup : public QObject
{
    Q_OBJECT

private:
    // A program folder with an empty data folder, as before the first run.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Each wait the start-up code asks for is recorded here, not slept, so tests run at once and
    // can check the schedule.
    QList<std::chrono::milliseconds> m_pauses;
    // How many times the first-run step came.
    int m_firstRuns = 0;

    QString dataFolder() const { return m_folder->path() + QStringLiteral("/Data/"); }
    QString databaseFile() const { return DatabaseSettings::filePath(dataFolder()); }
    std::unique_ptr<Database> programDatabase() const
    {
        // An embedded connection to the Data folder's file, using the user DatabaseSettings gives.
        return std::make_unique<Database>(databaseFile(), DatabaseSettings::user(), QStringLiteral("pondwater"));
    }
    // The start-up open as the program runs it: the first open, then the first-run step.
    bool connect(Database &database)
    {
        const StartupPause pause = [this](std::chrono::milliseconds wait) { m_pauses << wait; };
        // Only a result other than Opened leads to the first-run step.
        if (openAtStart(database, pause) == StartupOpen::Opened)
            return true;
        ++m_firstRuns;
        return finishFirstRun(database, pause);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("Data")));
        m_pauses.clear();
        m_firstRuns = 0;
    }

    void cleanup() { m_folder.reset(); }

    void firstRunCreatesTheDatabase()
    {
        auto database = programDatabase();
        QVERIFY(connect(*database));
        QVERIFY(database->isConnected());
        QCOMPARE(m_firstRuns, 1);
        // A successful first run asks for a single 200 ms pause.
        QCOMPARE(m_pauses, QList<std::chrono::milliseconds>{200ms});
        QVERIFY(databaseFile().endsWith(QStringLiteral("/Data/R5BTDB.FDB")));

        Query players(*database, QStringLiteral("select count(*) as n from player"));
        players.open();
        QCOMPARE(players.integer(QStringLiteral("n")), 0);
    }

    void laterRunOpensTheExistingDatabase()
    {
        {
            auto database = programDatabase();
            QVERIFY(connect(*database));
            Query(*database, QStringLiteral("insert into player (player_nickname) values (?)"))
                .addText(QStringLiteral("Ann"))
                .execute();
        }
        // The counters are reset so the second connect is judged on its own.
        m_firstRuns = 0;
        m_pauses.clear();

        auto database = programDatabase();
        QVERIFY(connect(*database));
        QCOMPARE(m_firstRuns, 0);
        QVERIFY(m_pauses.isEmpty());
        Query players(*database, QStringLiteral("select player_nickname from player"));
        players.open();
        QCOMPARE(players.text(QStringLiteral("PLAYER_NICKNAME")), QStringLiteral("Ann"));
    }

    void unreadableFileIsLeftUntouched()
    {
        // A fixed seed writes the same 64 KiB every run, so the byte comparison is reproducible.
        QByteArray garbage(64 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(20260301);
        for (char &byte : garbage)
            byte = static_cast<char>(generator.bounded(256));
        QFile file(databaseFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();

        auto database = programDatabase();
        // The first-run step runs and pauses, but the file must stay byte for byte as it was.
        QVERIFY(!connect(*database));
        QVERIFY(!database->isConnected());
        QCOMPARE(m_firstRuns, 1);
        QCOMPARE(m_pauses, QList<std::chrono::milliseconds>{200ms});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
    }

    // With the folder missing, creation fails without asking for any pause, and the first-run step
    // runs once.
    void failedCreationIsSilentAndNotRetried()
    {
        Database database(m_folder->path() + QStringLiteral("/missing folder/R5BTDB.FDB"), DatabaseSettings::user(),
                          QStringLiteral("pondwater"));
        QVERIFY(!connect(database));
        QCOMPARE(m_firstRuns, 1);
        QVERIFY(m_pauses.isEmpty());
    }

    void everyFailingStartShowsTheFirstRunMessage()
    {
        QFile file(databaseFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a database");
        file.close();
        // Each start goes through the first-run step again; nothing remembers the earlier failure.
        for (int start = 0; start < 2; ++start) {
            auto database = programDatabase();
            QVERIFY(!connect(*database));
        }
        QCOMPARE(m_firstRuns, 2);
    }

    // After an embedded connect, FIREBIRD_LOCK must name an existing, writable folder.
    void embeddedEngineGetsAPrivateLockFolder()
    {
        auto database = programDatabase();
        QVERIFY(connect(*database));
        const QString lockFolder = qEnvironmentVariable("FIREBIRD_LOCK");
        QVERIFY(!lockFolder.isEmpty());
        QVERIFY(QFileInfo(lockFolder).isDir());
        QVERIFY(QFileInfo(lockFolder).isWritable());
    }
};

QTEST_GUILESS_MAIN(TestDatabaseStartup)
#include "tst_DatabaseStartup.moc"

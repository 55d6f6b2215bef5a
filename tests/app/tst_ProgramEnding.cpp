#include "app/ProgramEnding.h"
#include "core/Tournament.h"
#include "core/journal/JournalFormat.h"
#include "gui/MainWindow.h"
#include "gui/QtPrompter.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseSettings.h"
#include "storage/Query.h"
#include "support/ProgramTestCase.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// SIGTERM, SIGINT and SIGHUP end the program as closing its main window does: in this process
// through the program's own windows, and with the real program started as a child process.
class TestProgramEnding : public ProgramTestCase
{
    Q_OBJECT

    static void signalRows()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    QWidget &window() { return mainWindow(); }

    ClockSnapshot journaledClock() const
    {
        QFile file(m_env->services.dataFolder + QStringLiteral("running.r5j"));
        QString problem;
        const std::optional<JournalContents> contents =
            JournalFormat::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), problem);
        if (!contents)
            qFatal("The journal cannot be read: %s", qPrintable(problem));
        return contents->clock;
    }

    // Runs the event loop as the program does; an ending that does not come fails the test.
    static int runEventLoop()
    {
        QTimer::singleShot(10000, [] { QCoreApplication::exit(-2); });
        return QApplication::exec();
    }

    qint32 storedPlayers(const QString &databaseFile)
    {
        Database database(databaseFile, DatabaseSettings::user(), QStringLiteral("pondwater"));
        Query players(database, QStringLiteral("select count(*) as n from player"));
        players.open();
        return players.integer(QStringLiteral("n"));
    }

    // The child runs the program and got as far as the database: it holds the database file open
    // or, when there is none, has tried to open it and shows the first-run notice.
    static bool childIsUp(qint64 pid, const QString &program, const QString &databaseFile, bool withDatabase)
    {
        const QString process = QStringLiteral("/proc/%1").arg(pid);
        if (QFileInfo(process + QStringLiteral("/exe")).symLinkTarget() != program)
            return false;
        if (!withDatabase) {
            QFile maps(process + QStringLiteral("/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libEngine12");
        }
        const QDir descriptors(process + QStringLiteral("/fd"));
        for (const QFileInfo &descriptor :
             descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (descriptor.symLinkTarget() == databaseFile)
                return true;
        }
        return false;
    }

private slots:
    void signalClosesTheWindowAndEndsTheEventLoop_data() { signalRows(); }

    void signalClosesTheWindowAndEndsTheEventLoop()
    {
        QFETCH(int, signalNumber);
        ProgramEnding ending;
        m_app->endOn(ending);
        QSignalSpy endings(&ending, &ProgramEnding::ending);
        window().show();
        tournament().clock().start();
        QVERIFY(tournament().clock().isRunning());
        QVERIFY(m_app->database().isConnected());

        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QCOMPARE(runEventLoop(), 0);

        QVERIFY(!window().isVisible());
        QVERIFY(!m_app->database().isConnected());
        QCOMPARE(endings.count(), 1);
        QCOMPARE(endings.first().first().toInt(), signalNumber);
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    // The running tournament's file gets the clock as it is when the signal comes, not as it was at the
    // last periodic write, seconds before.
    void signalWritesTheJournalOnceMore_data() { signalRows(); }

    void signalWritesTheJournalOnceMore()
    {
        QFETCH(int, signalNumber);
        ProgramEnding ending;
        m_app->endOn(ending);
        window().show();
        tournament().settings().setLevelMinutes(15);
        tournament().structure().setLevels({{0, 25, 50, false}, {0, 50, 100, false}});
        tournament().clock().start();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(journaledClock().remainingMilliseconds, 15 * 60000);

        m_env->time.advance(std::chrono::milliseconds(7400));
        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        QCOMPARE(runEventLoop(), 0);

        const ClockSnapshot kept = journaledClock();
        QCOMPARE(kept.level, 1);
        QCOMPARE(kept.remainingMilliseconds, 15 * 60000 - 7400);
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    // A question open at that moment is answered "cancelled", and what its caller still does cannot
    // reach the database, which the closed window has closed for good.
    void signalEndsAnOpenQuestionAndNothingIsWrittenAfterIt()
    {
        ProgramEnding ending;
        m_app->endOn(ending);
        window().show();
        QtPrompter realPrompter(&window());
        bool answered = true;
        QString refusal;
        QTimer::singleShot(0, [&] {
            QCOMPARE(::kill(::getpid(), SIGTERM), 0);
            answered = realPrompter.confirm(QStringLiteral("Record the results?"));
            try {
                Query(m_app->database(), QStringLiteral("insert into player (player_nickname) values ('Ann')"))
                    .execute();
            } catch (const DatabaseError &error) {
                refusal = error.message();
            }
        });
        QCOMPARE(runEventLoop(), 0);

        QVERIFY(!answered);
        QVERIFY(!refusal.isEmpty());
        QVERIFY(!m_app->database().isConnected());
        QCOMPARE(storedPlayers(m_env->databaseFile()), 0);
    }

    // A process the program starts (as the browser for a link is started) ends on the signals as usual.
    void startedProcessGetsTheSignalsBack()
    {
        const QString output = m_env->folder.path() + QStringLiteral("/mask");
        QProcess grep;
        grep.setProgram(QStringLiteral("grep"));
        grep.setArguments({QStringLiteral("SigBlk"), QStringLiteral("/proc/self/status")});
        grep.setStandardOutputFile(output);
        QVERIFY(grep.startDetached());
        QFile mask(output);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output).size() > 0, 10000);
        QVERIFY(mask.open(QIODevice::ReadOnly));
        const qulonglong blocked = mask.readAll().split('\t').last().trimmed().toULongLong(nullptr, 16);
        for (int number : {SIGTERM, SIGINT, SIGHUP})
            QVERIFY2(!(blocked & (1ULL << (number - 1))), qPrintable(QString::number(number)));
    }

    void realProgramEndsOnSignal_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("withDatabase");
        QTest::newRow("SIGTERM while running") << SIGTERM << true;
        QTest::newRow("SIGINT while running") << SIGINT << true;
        QTest::newRow("SIGHUP while running") << SIGHUP << true;
        QTest::newRow("SIGTERM at the first-run notice") << SIGTERM << false;
    }

    // Within two seconds, with a normal exit, and the database detached: this process can open
    // the file, which the embedded engine of a still-running program would refuse.
    void realProgramEndsOnSignal()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, withDatabase);
        TestEnvironment folder(withDatabase ? TestEnvironment::WithDatabase : TestEnvironment::NoDatabase);
        const QString program = QFileInfo(folder.folder.path()).canonicalFilePath() + QStringLiteral("/r5VedevEdudu");
        QVERIFY(QFile::copy(QStringLiteral(R5_PROGRAM_PATH), program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // An engine lock folder of its own: a child stopped part-way can never block the engines of
        // other processes.
        QVERIFY(QDir(folder.folder.path()).mkpath(QStringLiteral("lock")));
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), folder.folder.path() + QStringLiteral("/lock"));
        QProcess child;
        child.setProcessEnvironment(environment);
        // The child starts as from a shell, with nothing held back: holding back is the program's own doing.
        child.setChildProcessModifier([] {
            sigset_t held;
            sigemptyset(&held);
            for (int number : {SIGTERM, SIGINT, SIGHUP})
                sigaddset(&held, number);
            pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
        });
        child.start(program, {});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            childIsUp(child.processId(), program, QFileInfo(folder.databaseFile()).canonicalFilePath(), withDatabase),
            20000);

        QCOMPARE(::kill(pid_t(child.processId()), signalNumber), 0);
        const bool ended = child.waitForFinished(2000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(ended, "still running two seconds after the signal");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        if (withDatabase)
            QCOMPARE(storedPlayers(folder.databaseFile()), 0);
        else
            QVERIFY(!QFile::exists(folder.databaseFile()));
    }
};

int main(int argc, char *argv[])
{
    // As the program does, before any thread exists.
    ProgramEnding::holdBackSignals();
    QApplication application(argc, argv);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    TestProgramEnding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProgramEnding.moc"

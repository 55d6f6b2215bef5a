/*
 * Checks which running process, if any, runs a given program file, both against real child
 * processes and against a fake process table built in a temporary folder. Each test gets a fresh
 * temporary folder from init. start() launches copies of /bin/sleep made by copyOfSleep and
 * records them so cleanup can kill them. processTable() lays out numbered entries whose exe links
 * point at chosen images, and a ProcessFinder constructed with that table path searches it
 * instead. The last test runs the built program itself to check that a second start from the same
 * file exits at once.
 */
#include "app/ProcessFinder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The single-instance rule, against real processes and against a process table laid out in a
// temporary folder.
class TestProcessFinder : public QObject
{
    Q_OBJECT

    // A copy of a long-running program at the given path below the temporary folder.
    QString copyOfSleep(const QString &relativePath)
    {
        // The path is relative to this test's temporary folder, and its parent folders are created
        // first, so rows can name nested folders such as Club/prog.
        const QString path = folder().path() + QLatin1Char('/') + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        // QFile::copy does not overwrite an existing file. The "same path" row asks for Club/prog
        // twice, so the second call keeps the first copy.
        if (!QFile::exists(path))
            QFile::copy(QStringLiteral("/bin/sleep"), path);
        // Adds the owner execute bit to whatever permissions the copy already has.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    QProcess *start(const QString &program)
    {
        auto *process = new QProcess(this);
        // sleep is given 30 seconds, which is longer than any test here waits.
        process->start(program, {QStringLiteral("30")});
        // Waits for the start, so that processId() is valid when a test compares it with
        // foundProcess().
        process->waitForStarted();
        // Each process is recorded so that cleanup kills it, even when a test fails part way.
        running << process;
        return process;
    }

    // A process table of `count` entries whose program images are `image`, except entry `matchAt`.
    QString processTable(int count, int matchAt, const QString &match)
    {
        // The table mirrors the /proc layout: numbered folders, each with an exe symlink.
        const QString table = folder().path() + QStringLiteral("/proc");
        for (int id = 1; id <= count; ++id) {
            const QString entry = table + QStringLiteral("/%1").arg(id);
            QDir().mkpath(entry);
            // Only entry matchAt links to the searched image; every other entry links to
            // /usr/bin/other. So with matchAt 1000, only entry 1000 can match.
            const QString image = id == matchAt ? match : QStringLiteral("/usr/bin/other");
            QFile::link(image, entry + QStringLiteral("/exe"));
        }
        // Adds a non-numeric "self" entry with no exe link, as a real process table has.
        QDir().mkpath(table + QStringLiteral("/self"));
        return table;
    }

private slots:
    void init()
    {
        // Replacing the pointer removes the previous test's folder, so each test starts empty.
        folderHolder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder().isValid());
    }

    void cleanup()
    {
        // Each process is killed and waited for before it is deleted, so no QProcess is destroyed
        // while its child is still running.
        for (QProcess *process : running) {
            process->kill();
            process->waitForFinished();
        }
        qDeleteAll(running);
        running.clear();
    }

    void initialState()
    {
        ProcessFinder search;
        // With nothing set, both process ids are 0 and find() reports nothing.
        QCOMPARE(search.ignoredProcess(), 0u);
        QCOMPARE(search.foundProcess(), 0u);
        QVERIFY(search.programPath().isEmpty());
        QVERIFY(!search.find());
    }

    void findsRunningCopy_data()
    {
        QTest::addColumn<QString>("runningPath");
        QTest::addColumn<QString>("searchedPath");
        QTest::addColumn<bool>("found");
        QTest::newRow("same path") << "Club/prog"
                                   << "Club/prog" << true;
        // The running path differs from the searched one only in letter case, and the row expects
        // a match.
        QTest::newRow("letters in other case") << "club/PROG"
                                               << "Club/prog" << true;
        QTest::newRow("other folder") << "Other/prog"
                                      << "Club/prog" << false;
        QTest::newRow("other file name") << "Club/prog2"
                                         << "Club/prog" << false;
    }

    void findsRunningCopy()
    {
        QFETCH(QString, runningPath);
        QFETCH(QString, searchedPath);
        QFETCH(bool, found);
        const QString searched = copyOfSleep(searchedPath);
        QProcess *process = start(copyOfSleep(runningPath));

        ProcessFinder search;
        // The test process is excluded, so only the started child can be found.
        search.setIgnoredProcess(quint32(getpid()));
        search.setProgramPath(searched);
        QCOMPARE(search.find(), found);
        // On a match foundProcess() holds the child's pid; otherwise it stays 0.
        QCOMPARE(search.foundProcess(), found ? quint32(process->processId()) : 0u);
    }

    void ownProcessNeverCounts()
    {
        ProcessFinder search;
        search.setIgnoredProcess(quint32(getpid()));
        // ownImagePath() is this test's own executable. The one process known to run it is the one
        // being ignored, so find() must fail.
        search.setProgramPath(ProcessFinder::ownImagePath());
        QVERIFY(!search.programPath().isEmpty());
        QVERIFY(!search.find());
        QCOMPARE(search.foundProcess(), 0u);
    }

    void missingProgramFileFindsNothing()
    {
        const QString image = copyOfSleep(QStringLiteral("Club/prog"));
        start(image);
        ProcessFinder search;
        // A child runs Club/prog, but the searched file Club/gone does not exist, so nothing may
        // match.
        search.setProgramPath(folder().path() + QStringLiteral("/Club/gone"));
        QVERIFY(!search.find());
    }

    void firstThousandProcessesExamined_data()
    {
        QTest::addColumn<int>("matchAt");
        QTest::addColumn<bool>("found");
        QTest::newRow("first") << 1 << true;
        QTest::newRow("thousandth") << 1000 << true;
        QTest::newRow("beyond the thousandth") << 1001 << false;
    }

    void firstThousandProcessesExamined()
    {
        QFETCH(int, matchAt);
        QFETCH(bool, found);
        const QString image = copyOfSleep(QStringLiteral("Club/prog"));
        // The table has 1001 entries. The rows expect a match at entries 1 and 1000 but not at
        // 1001, so only the first thousand entries are examined.
        ProcessFinder search(processTable(1001, matchAt, image));
        search.setProgramPath(image);
        QCOMPARE(search.find(), found);
        QCOMPARE(search.foundProcess(), found ? quint32(matchAt) : 0u);
    }

    void unreadableProcessesSkipped()
    {
        const QString image = copyOfSleep(QStringLiteral("Club/prog"));
        const QString table = processTable(3, 3, image);
        // Entry 1 has no readable program path, entry 2 is the caller itself.
        QFile::remove(table + QStringLiteral("/1/exe"));
        // QFile::link does not replace an existing link, so entry 2's link to /usr/bin/other is
        // removed before it is pointed at the image.
        QFile::remove(table + QStringLiteral("/2/exe"));
        QFile::link(image, table + QStringLiteral("/2/exe"));
        ProcessFinder search(table);
        // Entry 2 matches the image but is ignored, and entry 1 has no exe link. That leaves entry
        // 3 as the only answer.
        search.setIgnoredProcess(2);
        search.setProgramPath(image);
        QVERIFY(search.find());
        QCOMPARE(search.foundProcess(), 3u);
    }

    void secondCopyOfProgramEndsAtOnce_data()
    {
        QTest::addColumn<QString>("firstCopy");
        QTest::addColumn<QString>("otherCopy");
        QTest::addColumn<QString>("madeAtStart");
        QTest::addColumn<QString>("notMade");
        QTest::newRow("portable copies") << "A/r5VedevEdudu"
                                         << "B/r5VedevEdudu"
                                         << "A/Data"
                                         << "home/.local/share/r5VedevEdudu";
        QTest::newRow("installed copies") << "A/usr/bin/r5VedevEdudu"
                                          << "B/usr/bin/r5VedevEdudu"
                                          << "home/.local/share/r5VedevEdudu/sx/nl.wav"
                                          << "A/usr/bin/Data";
    }

    // The program itself: a second copy from the same file ends at once, silently; a copy in
    // another folder runs alongside. An installed copy (its shipped data in ../share) keeps its
    // data in the user's data folder.
    void secondCopyOfProgramEndsAtOnce()
    {
        QFETCH(QString, firstCopy);
        QFETCH(QString, otherCopy);
        QFETCH(QString, madeAtStart);
        QFETCH(QString, notMade);
        const QString root = folder().path() + QLatin1Char('/');
        for (const QString &copy : {firstCopy, otherCopy}) {
            const QString bin = QFileInfo(root + copy).path();
            QDir().mkpath(bin);
            // Each copy is a separate file with the same name. The installed row gets a shipped
            // sound in ../share, which marks it as installed.
            QVERIFY(QFile::copy(QStringLiteral(R5_PROGRAM_PATH), root + copy));
            if (bin.endsWith(QLatin1String("/usr/bin"))) {
                QDir().mkpath(bin + QStringLiteral("/../share/r5VedevEdudu/sx"));
                QVERIFY(QFile::copy(QStringLiteral(R5_SHIPPED_SOUND),
                                    bin + QStringLiteral("/../share/r5VedevEdudu/sx/nl.wav")));
            }
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // HOME and the XDG folders point into the temporary folder, so the children never touch
        // the real user's data or settings.
        environment.insert(QStringLiteral("HOME"), root + QStringLiteral("home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("home/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("home/.config"));

        auto launch = [&](const QString &program) {
            auto *process = new QProcess(this);
            process->setProcessEnvironment(environment);
            process->start(root + program, {});
            running << process;
            return process;
        };
        QProcess *running1 = launch(firstCopy);
        QVERIFY(running1->waitForStarted());
        // The first copy is past its own check once it has made its data folder.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(root + madeAtStart), 10000);
        QCOMPARE(running1->state(), QProcess::Running);

        // This is a second start from the same file as running1. It must exit normally with code 0
        // and print nothing.
        QProcess *second = launch(firstCopy);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(second->readAllStandardOutput().isEmpty());

        QProcess *alongside = launch(otherCopy);
        QVERIFY(alongside->waitForStarted());
        // A start from another folder must still be running after one second. Meanwhile the first
        // copy keeps running.
        QVERIFY(!alongside->waitForFinished(1000));
        QCOMPARE(running1->state(), QProcess::Running);
        // In the portable row no user data folder is made, and in the installed row no Data folder
        // appears beside the program.
        QVERIFY(!QFileInfo::exists(root + notMade));
    }

private:
    // This is only valid after init() has created the folder.
    QTemporaryDir &folder() { return *folderHolder; }

    std::unique_ptr<QTemporaryDir> folderHolder;
    QList<QProcess *> running;
};

QTEST_GUILESS_MAIN(TestProcessFinder)
#include "tst_ProcessFinder.moc"

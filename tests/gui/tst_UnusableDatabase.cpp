/*
 * Checks how the application starts when its database file exists but cannot be opened, and what
 * the Results tab then reports. Each row of startSaysWhyInTheResultsTab prepares one fault in a
 * TestEnvironment that has no database, and fixes the file's modification time and bytes. It then
 * builds an Application from the environment's services and inspects the prompter and the
 * lDatabaseState label. Once the application is destroyed, the file must keep the same time and
 * bytes. The other two tests show the label disappearing once a good file is in place, and never
 * appearing when the database opens at the first try.
 */
#include "app/Application.h"
#include "gui/MainWindow.h"
#include "storage/Database.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <unistd.h>

// A database file the engine cannot open: the start shows the first-run notice and nothing more,
// the Results tab says which file and why, and the file stays as it was.
class TestUnusableDatabase : public QObject
{
    Q_OBJECT

    enum class Fault { ZeroBytes, Truncated, Foreign, Unreadable, HeldByAnotherProgram };

    // Compared with the whole list of prompter texts, so a test fails on any extra prompt as well
    // as on a reworded one.
    static const QString firstRunMessage;

    // The bytes of a database with the program's tables, as the first run makes it.
    static QByteArray programDatabase()
    {
        // A default environment makes the database as a first run does; only the file's bytes
        // leave this function.
        TestEnvironment made;
        QFile file(made.databaseFile());
        // An empty result means the file could not be read; the truncated case checks for this so
        // that half of nothing is not taken as the fault.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // Opening WriteOnly truncates, so a file already there is replaced whole.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Another program with the file open through its own embedded engine; it keeps it until its
    // input ends.
    static std::unique_ptr<QProcess> holdOpen(const QString &path, const QString &lockFolder)
    {
        // Without this command-line client the caller skips the row instead of failing.
        const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
        if (isql.isEmpty())
            return nullptr;
        auto holder = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QDir().mkpath(lockFolder);
        // A separate lock folder gives the other program its own engine instance, so the
        // application finds the file opened by a different instance, which is the reason that row
        // expects.
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder);
        holder->setProcessEnvironment(environment);
        // Error output is merged in, so a refused attach shows up in the warning below.
        holder->setProcessChannelMode(QProcess::MergedChannels);
        holder->start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                             QStringLiteral("-password"), QStringLiteral("pondwater"), path});
        // The query makes the client attach and print a marker; the loop reads until the marker
        // appears or until 20 seconds pass with no new output.
        holder->write("select 'attached' from rdb$database;\n");
        QByteArray output;
        while (!output.contains("attached") && holder->waitForReadyRead(20000))
            output += holder->readAll();
        // Only a warning: the process is still returned, and the row then rests on the reason
        // shown in the label.
        if (!output.contains("attached"))
            qWarning("isql-fb did not attach: %s", output.constData());
        return holder;
    }

private slots:
    void startSaysWhyInTheResultsTab_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("zero bytes") << Fault::ZeroBytes << QStringLiteral("File size is less than expected");
        QTest::newRow("truncated") << Fault::Truncated << QStringLiteral("File size is less than expected");
        QTest::newRow("foreign") << Fault::Foreign << QStringLiteral("is not a valid database");
        QTest::newRow("no permission") << Fault::Unreadable << QStringLiteral("Permission denied");
        QTest::newRow("held by another program")
            << Fault::HeldByAnotherProgram << QStringLiteral("Database already opened with engine instance");
    }

    void startSaysWhyInTheResultsTab()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        // File permissions do not stop root, so the unreadable row could not produce its fault.
        if (fault == Fault::Unreadable && ::geteuid() == 0)
            QSKIP("Permissions do not hold for root");
        TestEnvironment environment(TestEnvironment::NoDatabase);
        // The Data folder is made before the database file is written.
        QVERIFY(QDir(environment.folder.path()).mkpath(QStringLiteral("Data")));
        const QString path = environment.databaseFile();
        switch (fault) {
        case Fault::ZeroBytes:
            write(path, QByteArray());
            break;
        case Fault::Truncated: {
            const QByteArray whole = programDatabase();
            QVERIFY(!whole.isEmpty());
            // Half of a whole database: a file of 2N bytes keeps its first N bytes.
            write(path, whole.left(whole.size() / 2));
            break;
        }
        case Fault::Foreign: {
            // 64 KiB of random bytes from a fixed seed, so every run writes the same file.
            QByteArray noise(64 * 1024, Qt::Uninitialized);
            QRandomGenerator generator(20261217);
            for (char &byte : noise)
                byte = static_cast<char>(generator.bounded(256));
            write(path, noise);
            break;
        }
        case Fault::Unreadable:
        case Fault::HeldByAnotherProgram:
            // A whole valid database, so the only fault is the permission or the other program's
            // hold.
            write(path, programDatabase());
            break;
        }
        std::unique_ptr<QProcess> holder;
        if (fault == Fault::HeldByAnotherProgram) {
            // The other program attaches before the time and bytes are recorded, so anything it
            // changes on attach is part of the baseline.
            holder = holdOpen(path, environment.folder.path() + QStringLiteral("/other-lock"));
            if (!holder)
                QSKIP("isql-fb is not installed");
        }
        // A fixed past modification time lets the end check catch any write, even one that leaves
        // the bytes unchanged.
        const QDateTime longAgo(QDate(2020, 1, 1), QTime(12, 0));
        {
            QFile file(path);
            // Opened read-write because setting a file time needs an open file; this must come
            // before the permissions are removed below.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        if (fault == Fault::Unreadable)
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // The test cannot read an unreadable file either, so its bytes are neither kept nor
        // compared.
        const QByteArray before = fault == Fault::Unreadable ? QByteArray() : [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        auto app = std::make_unique<Application>(environment.services);
        MainWindow &window = app->mainWindow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Runs the events still queued after the window appeared, so work posted during start-up
        // has run before the checks.
        QCoreApplication::processEvents();
        QWidget *resultsTab = window.findChild<QWidget *>(QStringLiteral("tabResult"));

        // The first-run notice is the only prompt; the failure itself is reported in the Results
        // tab, not in a dialog.
        QCOMPARE(environment.prompter.texts(), QStringList{firstRunMessage});
        QVERIFY(!app->databaseConnected());
        QLabel *line = resultsTab->findChild<QLabel *>(QStringLiteral("lDatabaseState"));
        QVERIFY(line);
        QVERIFY(line->isVisibleTo(resultsTab));
        // Plain text keeps a path containing markup characters from being rendered as markup.
        QCOMPARE(line->textFormat(), Qt::PlainText);
        const QString prefix = QStringLiteral("The database \"%1\" cannot be opened: ").arg(path);
        QVERIFY2(line->text().startsWith(prefix), qPrintable(line->text()));
        QVERIFY2(line->text().contains(reason), qPrintable(line->text()));
        // A line break anywhere fails the row, including inside the reason.
        QVERIFY(!line->text().contains(QLatin1Char('\n')));

        // The application is destroyed before the file checks, so anything it writes while
        // shutting down is caught too.
        app.reset();
        QCOMPARE(QFileInfo(path).lastModified(), longAgo);
        if (fault != Fault::Unreadable) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        if (holder) {
            // Ending its input lets the client quit and release the file; if the test stops
            // earlier, destroying the QProcess ends it instead.
            holder->closeWriteChannel();
            QVERIFY(holder->waitForFinished(20000));
        }
    }

    // The line is there only while the database is not open: once it opens, as when the Results
    // tab is shown again after the director has put a good file in place, it goes.
    void lineGoesOnceTheDatabaseOpens()
    {
        TestEnvironment environment(TestEnvironment::NoDatabase);
        QVERIFY(QDir(environment.folder.path()).mkpath(QStringLiteral("Data")));
        write(environment.databaseFile(), QByteArray());
        Application app(environment.services);
        // Start-up is finished without showing the window; the empty file already makes the line
        // visible.
        app.finishStart();
        MainWindow &window = app.mainWindow();
        QWidget *resultsTab = window.findChild<QWidget *>(QStringLiteral("tabResult"));
        QLabel *line = resultsTab->findChild<QLabel *>(QStringLiteral("lDatabaseState"));
        QVERIFY(line->isVisibleTo(resultsTab));

        // The unusable file is swapped for a whole program database before the Results tab is
        // shown.
        QVERIFY(QFile::remove(environment.databaseFile()));
        write(environment.databaseFile(), programDatabase());
        window.show();
        // Showing the Results tab is what makes the open be tried again here.
        window.findChild<QTabWidget *>(QStringLiteral("pControl"))->setCurrentWidget(resultsTab);

        QVERIFY(app.database().isConnected());
        QVERIFY(!line->isVisibleTo(resultsTab));
        QVERIFY(line->text().isEmpty());
        // Trying again adds no second prompt.
        QCOMPARE(environment.prompter.texts(), QStringList{firstRunMessage});
    }

    void noLineWhileTheDatabaseIsOpen()
    {
        // A default environment has a program database, so the start shows no prompt at all.
        TestEnvironment environment;
        Application app(environment.services);
        app.finishStart();
        MainWindow &window = app.mainWindow();
        QWidget *resultsTab = window.findChild<QWidget *>(QStringLiteral("tabResult"));
        window.show();
        window.findChild<QTabWidget *>(QStringLiteral("pControl"))->setCurrentWidget(resultsTab);
        QVERIFY(app.database().isConnected());
        QVERIFY(!resultsTab->findChild<QLabel *>(QStringLiteral("lDatabaseState"))->isVisibleTo(resultsTab));
        QVERIFY(environment.prompter.shown.isEmpty());
    }
};

const QString TestUnusableDatabase::firstRunMessage =
    QStringLiteral("r5VedevEdudu is started for the first time and will now register the Database DLL");

QTEST_MAIN(TestUnusableDatabase)
#include "tst_UnusableDatabase.moc"

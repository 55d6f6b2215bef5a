/*
 * Tests the running-tournament journal. Journaling writes a JournalFile as the tournament and its
 * clock change, JournalFormat turns JSON into JournalContents and back, and JournalResume offers,
 * restores or sets aside a journal found at start-up. JournaledTournament ties a RunningTournament
 * to a journal in a temporary folder; written() reads it back through the format and bytes() reads
 * the raw file. The failure tests block writes with putUp and must lift the obstacle with takeDown
 * before the temporary folder is removed, so that the file-size limit or permissions do not
 * outlast the test.
 */
#include "core/journal/JournalFile.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/JournalResume.h"
#include "core/journal/Journaling.h"
#include "core/journal/TournamentJournal.h"
#include "support/RunningTournament.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A running tournament that keeps its journal in a temporary folder.
struct JournaledTournament : RunningTournament
{
    // Members are built in declaration order, folder then file then journaling, so the journal
    // path exists before the file is named and the file exists before Journaling is given it.
    JournaledTournament()
        : file(folder.filePath(QStringLiteral("running.r5j")))
        , journaling(tournament, file, time)
    {
    }

    // An unreadable journal stops the whole test run through qFatal; a missing file reads as empty
    // bytes, which then fail to parse.
    JournalContents written() const
    {
        QString problem;
        const std::optional<QByteArray> bytes = file.read(problem);
        const std::optional<JournalContents> contents = JournalFormat::fromJson(bytes.value_or(QByteArray()), problem);
        if (!contents)
            qFatal("The journal cannot be read: %s", qPrintable(problem));
        return *contents;
    }
    // The raw bytes, for checking that a failed write left the file exactly as it was; empty if
    // the file cannot be opened.
    QByteArray bytes() const
    {
        QFile read(file.path());
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    JournalFile file;
    Journaling journaling;
};

// What keeps the journal from being written, and what lets it be written again.
enum class Obstacle { FullDisk, MissingFolder, ReadOnlyFolder };

// Each obstacle makes the next journal write fail while the tournament itself keeps working.
void putUp(Obstacle obstacle, JournaledTournament &journaled)
{
    const QString folder = journaled.folder.path();
    switch (obstacle) {
    case Obstacle::FullDisk: {
        // A file may grow no further than a few bytes: every write of the journal fails as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // A soft limit of 64 bytes on any file the process writes; with SIGXFSZ ignored, a larger
        // write fails with an error instead of ending the process.
        const rlimit limit{64, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        break;
    }
    case Obstacle::MissingFolder:
        // Moving the folder away leaves the journal path without a folder.
        QVERIFY(QDir().rename(folder, folder + QStringLiteral("-away")));
        break;
    case Obstacle::ReadOnlyFolder:
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        break;
    }
}

// Reverses putUp for the same obstacle, moving the folder back under its original name or
// restoring write permission.
void takeDown(Obstacle obstacle, JournaledTournament &journaled)
{
    const QString folder = journaled.folder.path();
    switch (obstacle) {
    case Obstacle::FullDisk: {
        // The limit applies to the whole test process, so it is lifted completely.
        const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        break;
    }
    case Obstacle::MissingFolder:
        QVERIFY(QDir().rename(folder + QStringLiteral("-away"), folder));
        break;
    case Obstacle::ReadOnlyFolder:
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        break;
    }
}

} // namespace

// Lets Obstacle be used as a QTest data column.
Q_DECLARE_METATYPE(Obstacle)

class TestJournaling : public QObject
{
    Q_OBJECT

private slots:
    void followsEveryAction()
    {
        JournaledTournament journaled;
        // Buy-ins before the start are kept too.
        journaled.tournament.entrants().setEntrants(journaled.tournament.entrants().entrants());
        journaled.settle();
        QCOMPARE(journaled.written().entrants.size(), 4);
        QCOMPARE(journaled.written().clock.level, 0);

        journaled.start();
        QCOMPARE(journaled.written().clock.level, 1);
        // With four entries, the first exit is 4th.
        journaled.eliminate(1);
        QCOMPARE(journaled.written().entrants.at(1).place, 4);
        // A re-buy changes the entrant, the prize money and every place's amount: one write, when all is done.
        QSignalSpy saved(&journaled.journaling, &Journaling::saved);
        // Spent goes from 20 to 45 and the added prize money becomes 25, with only one save for
        // the whole re-buy.
        journaled.addOn(3, 25);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(journaled.written().entrants.at(3).spent, 45);
        QCOMPARE(journaled.written().settings.prizeMoney, 25);
        journaled.tournament.clock().togglePause();
        journaled.settle();
        QVERIFY(journaled.written().clock.manualPause);
        journaled.tournament.clock().togglePause();
        journaled.settle();
        // After the pause is toggled back, the file holds exactly what a fresh capture of the
        // tournament gives.
        QCOMPARE(journaled.written(), TournamentJournal::capture(journaled.tournament, journaled.time));
    }

    void followsTheClockWithinTenSeconds()
    {
        JournaledTournament journaled;
        journaled.start();
        QSignalSpy saved(&journaled.journaling, &Journaling::saved);
        // After 7.8 seconds the file still shows the full 15-minute level, and nothing has been
        // saved since start.
        journaled.play(7800ms);
        QCOMPARE(journaled.written().clock.remainingMilliseconds, 15 * 60000);
        QCOMPARE(saved.count(), 0);
        // At 8.1 seconds one save writes the clock: 900000 - 8100 remaining.
        journaled.play(300ms);
        QCOMPARE(journaled.written().clock.remainingMilliseconds, 15 * 60000 - 8100);
        QCOMPARE(saved.count(), 1);
        // 1000 steps of 300 ms: the written clock is never 10 seconds or more behind the real one.
        for (int tick = 0; tick < 1000; ++tick) {
            journaled.play(300ms);
            const qint64 behind = journaled.written().clock.remainingMilliseconds
                                  - journaled.tournament.clock().snapshot().remainingMilliseconds;
            QVERIFY2(behind < 10000, qPrintable(QStringLiteral("%1 ms behind").arg(behind)));
        }
        // A new level is written at once.
        journaled.play(15min - 308100ms);
        QCOMPARE(journaled.written().clock.level, 2);
        QCOMPARE(journaled.written().clock.remainingMilliseconds, 15 * 60000);
    }

    void writeFailureTellsOnceAndPlayGoesOn_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::newRow("full disk") << Obstacle::FullDisk;
        QTest::newRow("data folder gone") << Obstacle::MissingFolder;
        QTest::newRow("read-only data folder") << Obstacle::ReadOnlyFolder;
    }

    void writeFailureTellsOnceAndPlayGoesOn()
    {
        QFETCH(Obstacle, obstacle);
        // Permission bits do not stop the superuser, so that row is skipped when running as root.
        if (obstacle == Obstacle::ReadOnlyFolder && ::geteuid() == 0)
            QSKIP("The superuser writes into read-only folders");
        JournaledTournament journaled;
        journaled.start();
        // The file as written at start, which no write during the obstacle may change.
        const QByteArray before = journaled.bytes();
        QSignalSpy failing(&journaled.journaling, &Journaling::failingChanged);

        putUp(obstacle, journaled);
        journaled.eliminate(0);
        // 100 seconds of play, long enough for several clock writes to be tried and fail.
        for (int tick = 0; tick < 100; ++tick)
            journaled.play(1s);
        journaled.addOn(1, 10);
        takeDown(obstacle, journaled);

        QVERIFY(journaled.journaling.isFailing());
        QCOMPARE(journaled.bytes(), before);
        // Many writes fail but failingChanged fires only once, with true.
        QCOMPARE(failing.count(), 1);
        QCOMPARE(failing.first().first().toBool(), true);
        const Outcome failure = journaled.journaling.failure();
        QCOMPARE(failure.kind(), Outcome::Kind::Notice);
        QVERIFY2(failure.text().startsWith(QStringLiteral("The running tournament could not be saved to ")
                                           + journaled.file.path() + QStringLiteral(" (")),
                 qPrintable(failure.text()));
        // Play went on: the re-buy took entrant 1 from 20 to 30 and the clock ran 100 seconds.
        QCOMPARE(journaled.tournament.entrants().at(1).spent, 30);
        QCOMPARE(journaled.tournament.clock().snapshot().remainingMilliseconds, 15 * 60000 - 100000);

        // The next write works, and a later failure is told again.
        journaled.play(10s);
        QVERIFY(!journaled.journaling.isFailing());
        QCOMPARE(failing.count(), 2);
        QCOMPARE(failing.last().first().toBool(), false);
        QCOMPARE(journaled.written().entrants, journaled.tournament.entrants().entrants());
        QCOMPARE(journaled.written().settings.prizeMoney, 10);
        putUp(obstacle, journaled);
        // A new failure after the recovery is reported again, as a third change to true.
        journaled.eliminate(2);
        takeDown(obstacle, journaled);
        QCOMPARE(failing.count(), 3);
        QCOMPARE(failing.last().first().toBool(), true);
    }

    // Changing a chip beside the clock or turning the live view on is kept like any action.
    void keepsChipsAndTheLiveView()
    {
        JournaledTournament journaled;
        journaled.start();
        journaled.tournament.chips().setValue(3, QStringLiteral("5000"));
        journaled.settle();
        // Chip changes are written like tournament actions.
        QCOMPARE(journaled.written().chips.at(3).value, QStringLiteral("5000"));
        QVERIFY(!journaled.written().liveView);
        journaled.journaling.setLiveViewOn(true);
        journaled.settle();
        QVERIFY(journaled.written().liveView);
        // The live-view flag stays in the journal through later writes that only concern chips.
        journaled.tournament.chips().nextColor(3);
        journaled.settle();
        QCOMPARE(journaled.written().chips.at(3).color, 4);
        QVERIFY(journaled.written().liveView);
    }

    void keptAfterTheEndUntilResultsAreSettled()
    {
        JournaledTournament journaled;
        journaled.start();
        journaled.eliminate(0);
        const QByteArray playing = journaled.bytes();
        // Stopping the clock and clearing the entrants leave the last playing journal untouched,
        // so it survives until discard().
        journaled.tournament.clock().stop();
        journaled.tournament.entrants().clear();
        journaled.settle();
        QCOMPARE(journaled.bytes(), playing);
        journaled.journaling.discard();
        // discard() deletes the file.
        QVERIFY(!journaled.file.exists());
        // The next tournament is kept from its first buy-in.
        journaled.tournament.entrants().setEntrants({{9, QStringLiteral("Zed"), {}, {}, {}, 0, 20, 0, 0, {}}});
        journaled.settle();
        QCOMPARE(journaled.written().entrants.first().nickname, QStringLiteral("Zed"));
    }

    void resumeAtStart_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void resumeAtStart()
    {
        QFETCH(bool, resume);
        JournaledTournament played;
        played.start();
        // Entrant 3 out leaves 3 of 4 players, and 4:15 of a 15-minute level leaves 10:45, as the
        // question shows.
        played.eliminate(3);
        played.play(4min + 15s);
        // save() forces a write, so the file holds the clock at 4:15 and not at the last timed
        // write.
        played.journaling.save();
        const JournalContents contents = played.written();
        const QDateTime writtenAt = QFileInfo(played.file.path()).lastModified();

        RunningTournament fresh;
        // The fresh tournament is emptied so that any entrants afterwards can only come from the
        // journal.
        fresh.tournament.entrants().clear();
        JournalResume found(played.file, fresh.tournament);
        QSignalSpy liveViewWasOn(&found, &JournalResume::liveViewWasOn);
        QCOMPARE(found.find(),
                 Outcome::question("Resume the tournament Friday Night (level 1, 10:45 left, 3 of 4 players)?"));
        // Resuming restores the entrants and starts the clock and keeps the file; declining leaves
        // the tournament empty and renames the file with its modification time to the minute.
        resume ? found.resume() : found.decline();
        QCOMPARE(fresh.tournament.entrants().entrants(), resume ? contents.entrants : QList<Entrant>());
        // The live view was never turned on, so the signal is not sent.
        QCOMPARE(liveViewWasOn.count(), 0);
        QCOMPARE(fresh.tournament.clock().isRunning(), resume);
        QCOMPARE(played.file.exists(), resume);
        const QString aside =
            played.folder.filePath(QStringLiteral("running-") + writtenAt.toString(QStringLiteral("yyyy-MM-dd-hhmm"))
                                   + QStringLiteral(".r5j"));
        QCOMPARE(QFile::exists(aside), !resume);
    }

    void unreadableJournalIsKeptAside()
    {
        QTemporaryDir folder;
        const JournalFile file(folder.filePath(QStringLiteral("running.r5j")));
        QFile damaged(file.path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Valid JSON cut off in the middle, so parsing fails.
        damaged.write("{\"format\": 1, \"settings\": {\"players\": -4");
        damaged.close();
        const QDateTime writtenAt = QFileInfo(file.path()).lastModified();
        // An earlier journal set aside in the same minute keeps its name.
        const QString earlier =
            folder.filePath(QStringLiteral("running-") + writtenAt.toString(QStringLiteral("yyyy-MM-dd-hhmm"))
                            + QStringLiteral(".r5j"));
        // A file already holding the minute-stamped name makes the unreadable journal take the
        // name with "-2" added.
        QVERIFY(QFile(earlier).open(QIODevice::WriteOnly));

        RunningTournament fresh;
        fresh.tournament.entrants().clear();
        const Outcome found = JournalResume(file, fresh.tournament).find();
        const QString aside = QString(earlier).replace(QStringLiteral(".r5j"), QStringLiteral("-2.r5j"));
        QCOMPARE(found.kind(), Outcome::Kind::Error);
        const QString message = found.text();
        QVERIFY2(message.startsWith("The saved running tournament could not be read: it is not readable JSON ("),
                 qPrintable(message));
        // The message names where the file was kept, in the platform's native separators.
        QVERIFY2(message.endsWith("). It is kept as " + QDir::toNativeSeparators(aside) + "."), qPrintable(message));
        QVERIFY(!file.exists());
        QVERIFY(QFile::exists(aside));
        // Nothing is restored: the clock stays stopped and the entrants stay empty.
        QVERIFY(!fresh.tournament.clock().isRunning());
        QVERIFY(fresh.tournament.entrants().isEmpty());
    }

    // A journal that is valid but larger than any the program writes is refused before it is read.
    void oversizedJournalIsRefusedUnread()
    {
        JournaledTournament played;
        played.start();
        QFile padded(played.file.path());
        QVERIFY(padded.open(QIODevice::Append));
        // Appending maximumSize blanks keeps the JSON valid, since trailing whitespace is allowed,
        // but makes the file larger than the limit.
        QVERIFY(padded.write(QByteArray(JournalFile::maximumSize, ' ')) == JournalFile::maximumSize);
        padded.close();

        RunningTournament fresh;
        fresh.tournament.entrants().clear();
        const Outcome found = JournalResume(played.file, fresh.tournament).find();
        QCOMPARE(found.kind(), Outcome::Kind::Error);
        QVERIFY2(found.text().startsWith(QStringLiteral("The saved running tournament could not be read: it is larger "
                                                        "than the 16 MB a running tournament's file can take. It is "
                                                        "kept as ")),
                 qPrintable(found.text()));
        // The oversized file is moved aside like an unreadable one, and nothing is loaded.
        QVERIFY(!played.file.exists());
        QVERIFY(fresh.tournament.entrants().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJournaling)
#include "tst_Journaling.moc"

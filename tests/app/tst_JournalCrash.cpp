#include "core/journal/JournalFile.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "support/JournaledPlayState.h"
#include "support/RunningTournament.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

constexpr int kills = 100;
constexpr int actions = 200;
constexpr int latestKill = 150;
constexpr qint64 longestLoss = 10000;

// Starts JournaledPlay in `folder`; the caller reads its lines.
std::unique_ptr<QProcess> startPlay(const QString &folder, quint32 seed)
{
    auto play = std::make_unique<QProcess>();
    play->setProgram(QStringLiteral(JOURNALED_PLAY));
    play->setArguments({folder, QString::number(seed), QString::number(actions)});
    play->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    play->start();
    return play;
}

// The complete lines read so far; a line cut short by the kill stays in `pending`.
QStringList lines(QProcess &play, QByteArray &pending)
{
    pending += play.readAllStandardOutput();
    const qsizetype end = pending.lastIndexOf('\n');
    if (end < 0)
        return {};
    const QStringList complete = QString::fromLatin1(pending.left(end)).split(QLatin1Char('\n'));
    pending.remove(0, end + 1);
    return complete;
}

// Where the journals are written: a memory file system when there is one. A killed process leaves
// what it wrote to the kernel, so syncing to the disk adds nothing here but time.
QString scratchFolder()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
}

} // namespace

// Kills a tournament in play a hundred times at random moments and resumes it from its journal.
class TestJournalCrash : public QObject
{
    Q_OBJECT

private slots:
    void resumesWhatWasDoneAfterEveryKill()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("Seed %u", seed);

        // The script is the same on every run: an uninterrupted run tells every state in order.
        const QString scratch = scratchFolder() + QStringLiteral("/journal-XXXXXX");
        QTemporaryDir whole(scratch);
        const std::unique_ptr<QProcess> reference = startPlay(whole.path(), seed);
        reference->closeWriteChannel();
        QVERIFY(reference->waitForFinished(60000));
        QByteArray pending;
        const QStringList states = lines(*reference, pending);
        QCOMPARE(states.size(), actions + 1);

        int resumed = 0;
        int duringPlay = 0;
        QRandomGenerator moments(seed);
        for (int kill = 0; kill < kills; ++kill) {
            QTemporaryDir folder(scratch);
            const std::unique_ptr<QProcess> play = startPlay(folder.path(), seed);
            const int killAfter = static_cast<int>(moments.bounded(1, latestKill));
            QStringList done;
            pending.clear();
            while (done.size() < killAfter && play->waitForReadyRead(10000))
                done += lines(*play, pending);
            ::kill(static_cast<pid_t>(play->processId()), SIGKILL);
            QVERIFY(play->waitForFinished(10000));
            QCOMPARE(play->exitStatus(), QProcess::CrashExit);
            done += lines(*play, pending);
            QVERIFY(!done.isEmpty());
            const qsizetype last = done.size() - 1;
            duringPlay += last < actions ? 1 : 0;
            QCOMPARE(done.last(), states.at(last));

            QString problem;
            const JournalFile file(folder.filePath(QStringLiteral("running.r5j")));
            const std::optional<QByteArray> bytes = file.read(problem);
            QVERIFY2(bytes, qPrintable(problem));
            const std::optional<JournalContents> contents = JournalFormat::fromJson(*bytes, problem);
            QVERIFY2(contents, qPrintable(problem));

            RunningTournament fresh;
            TournamentJournal::restore(fresh.tournament, *contents);
            const QString journaled = JournaledPlayState::line(
                fresh.tournament.entrants().entrants(), fresh.tournament.settings().prizeMoney(),
                fresh.tournament.entrantHistory().steps().size(), contents->clock);
            // The action under way when the process died may have written its journal before it could tell.
            QString matching = states.at(last);
            if (JournaledPlayState::moneyAndPlaces(journaled) != JournaledPlayState::moneyAndPlaces(matching)
                || JournaledPlayState::played(journaled) > JournaledPlayState::played(matching))
                matching = states.value(last + 1);
            QCOMPARE(JournaledPlayState::moneyAndPlaces(journaled), JournaledPlayState::moneyAndPlaces(matching));
            const qint64 lost = JournaledPlayState::played(matching) - JournaledPlayState::played(journaled);
            QVERIFY2(lost >= 0 && lost < longestLoss, qPrintable(QStringLiteral("%1 ms of play lost").arg(lost)));
            QCOMPARE(fresh.tournament.clock().snapshot().level, contents->clock.level);
            QCOMPARE(fresh.tournament.clock().phase(), TournamentClock::Phase::ManualPause);
            ++resumed;
        }
        qInfo("Resumed %d/%d; %d killed during play, the others after its last action", resumed, kills, duringPlay);
    }
};

QTEST_GUILESS_MAIN(TestJournalCrash)
#include "tst_JournalCrash.moc"

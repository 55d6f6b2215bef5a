/*
 * Starts the whole program over a TestEnvironment whose data folder may already hold running.r5j,
 * a journal written here from a RunningTournament captured by TournamentJournal and encoded by
 * JournalFormat. Each test queues its answers on the scripted prompter before the program starts,
 * then checks the resume question, the widgets, the tournament, and what became of the journal
 * file: kept, rewritten, removed, or set aside as a running-*.r5j file. cleanup fails any test
 * that left a question unexpected or an answer unused.
 */
#include "app/Application.h"
#include "app/LiveView.h"
#include "core/Tournament.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "core/settings/IniFile.h"
#include "gui/MainWindow.h"
#include "storage/Database.h"
#include "support/RunningTournament.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

// The whole program with a tournament left running in its data folder.
class TestJournalProgram : public QObject
{
    Q_OBJECT

private:
    // The file name is appended to the data folder with no separator added.
    QString journalPath() const { return m_env->services.dataFolder + QStringLiteral("running.r5j"); }

    // Level 1 with 10:45 left, one of four entrants out.
    void leaveRunningTournament(const QByteArray &journal = {})
    {
        // Empty bytes mean a journal built from play; any other bytes are written unchanged,
        // unreadable ones included.
        QByteArray bytes = journal;
        if (bytes.isEmpty()) {
            RunningTournament played;
            // Four entrants start, one is eliminated, and 4:15 of a 15:00 level is played, leaving
            // the 10:45 the resume question names.
            played.start();
            played.eliminate(3);
            played.play(4min + 15s);
            // Kept so that the tests can compare what the program resumed or wrote back with what
            // was captured.
            m_played = TournamentJournal::capture(played.tournament, played.time);
            bytes = JournalFormat::toJson(m_played);
        }
        // WriteOnly truncates, so a journal left by an earlier write in the same folder is
        // replaced.
        QFile file(journalPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // End Tournament, with Yes to "End the tournament now?" before what the test queued.
    void endTournament()
    {
        // The End question is asked before those the test queued, so its Yes is placed in front of
        // them.
        m_env->prompter.answerYesFirst();
        widget<QPushButton>("btnEnd")->click();
    }
    void startProgram()
    {
        // A new program reads the journal and asks the resume question during finishStart, so
        // answers must be queued before this call.
        m_app = std::make_unique<Application>(m_env->services);
        // What the program's event loop does right after the window is shown.
        m_app->finishStart();
    }

    template <typename Widget>
    Widget *widget(const char *name)
    {
        auto *found = m_app->mainWindow().findChild<Widget *>(QLatin1String(name));
        if (!found)
            qFatal("No widget named %s", name);
        return found;
    }

    // A missing file reads as empty bytes and fails in fromJson; qFatal then ends the run, as
    // every caller expects a readable journal.
    JournalContents journal() const
    {
        QFile file(journalPath());
        QString problem;
        const std::optional<JournalContents> contents =
            JournalFormat::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), problem);
        if (!contents)
            qFatal("The journal cannot be read: %s", qPrintable(problem));
        return *contents;
    }

    QStringList setAside() const
    {
        // The journals the program moved aside keep a running- prefix; an empty list means none
        // was.
        return QDir(m_env->services.dataFolder).entryList({QStringLiteral("running-*.r5j")});
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Application> m_app;
    // Filled only when leaveRunningTournament builds the journal itself.
    JournalContents m_played;

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }

    void cleanup()
    {
        // The program is destroyed first, so whatever it asks on the way down is counted before
        // the prompter is checked.
        m_app.reset();
        const ScriptedPrompter &prompter = m_env->prompter;
        QVERIFY2(prompter.unexpected.isEmpty(), qPrintable(prompter.unexpected.join(QStringLiteral("; "))));
        QVERIFY(prompter.allAnswersUsed());
        m_env.reset();
    }

    void resumesHeldOnPause()
    {
        leaveRunningTournament();
        // Yes to the resume question asked during finishStart.
        m_env->prompter.answerYes();
        startProgram();
        QCOMPARE(m_env->prompter.texts(),
                 QStringList{"Resume the tournament Friday Night (level 1, 10:45 left, 3 of 4 players)?"});
        QCOMPARE(widget<QLabel>("lTime")->text(), QStringLiteral("Tournament on manual pause"));
        QCOMPARE(widget<QLabel>("lBigBlind")->text(), QStringLiteral("50"));
        QVERIFY(widget<QPushButton>("btnPause")->isChecked());
        // A resumed tournament starts on manual pause, and End stays disabled while it is paused.
        QVERIFY(!widget<QPushButton>("btnEnd")->isEnabled());
        QCOMPARE(m_app->tournament().entrants().entrants(), m_played.entrants);

        // Un-pausing lets the level run on from where it was.
        widget<QPushButton>("btnPause")->click();
        // Test time does not move the clock by itself, so levelTick is called by hand; 10:45 less
        // 45 s is 10:00.
        m_env->time.advance(45s);
        m_app->tournament().clock().levelTick();
        QCOMPARE(widget<QLabel>("lTime")->text(), QStringLiteral("Next Level in 10:00"));
        // A resumed tournament keeps its journal in place and sets nothing aside.
        QVERIFY(setAside().isEmpty());
    }

    // The chips beside the clock as they were in play, and the phones' page back on.
    void resumesTheChipsAndTheLiveView()
    {
        RunningTournament played;
        played.start();
        played.play(3min);
        played.tournament.chips().setValue(4, QStringLiteral("2500"));
        played.tournament.chips().setColor(4, 9);
        JournalContents contents = TournamentJournal::capture(played.tournament, played.time);
        // The live view is turned on in the journal by hand, and the port setting 0 below lets it
        // take any free port on resume.
        contents.liveView = true;
        leaveRunningTournament(JournalFormat::toJson(contents));
        IniFile ini;
        ini.writeString(QStringLiteral("LiveView"), QStringLiteral("Port"), QStringLiteral("0"));
        QString error;
        QVERIFY2(ini.save(m_env->settings.filePath(), error), qPrintable(error));

        m_env->prompter.answerYes();
        startProgram();
        QCOMPARE(m_app->tournament().chips().value(4), QStringLiteral("2500"));
        QCOMPARE(m_app->tournament().chips().color(4), 9);
        QCOMPARE(widget<QLabel>("lBlack")->text(), QStringLiteral("2500"));
        QVERIFY(m_app->liveView().address().startsWith(QStringLiteral("http://")));
        QVERIFY(journal().liveView);
        QCOMPARE(journal().chips, contents.chips);

        // Turned off in play, it stays off after the next resume.
        m_app->liveView().stop();
        // Delivers posted events so that the journal written after the stop is on disk before it
        // is read.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!journal().liveView);
    }

    // The director hears once that the file cannot be written, play goes on, and a write that works
    // again makes the next failure heard again.
    void writeFailureIsToldOnce()
    {
        // A folder at the journal's path makes every write of the journal fail.
        QVERIFY(QDir().mkpath(journalPath()));
        startProgram();
        Tournament &tournament = m_app->tournament();
        tournament.settings().setLevelMinutes(15);
        tournament.structure().setLevels({{0, 25, 50, false}});
        tournament.clock().start();
        // Each sendPostedEvents lets the program try its write; after the start and the pause
        // there is still just one message.
        QCoreApplication::sendPostedEvents();
        tournament.clock().togglePause();
        QCoreApplication::sendPostedEvents();
        ScriptedPrompter &prompter = m_env->prompter;
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(prompter.shown.first().kind, ScriptedPrompter::Kind::Information);
        QVERIFY2(prompter.lastText().startsWith(QStringLiteral("The running tournament could not be saved to ")
                                                + journalPath() + QStringLiteral(" (")),
                 qPrintable(prompter.lastText()));
        QVERIFY(
            prompter.lastText().endsWith(QStringLiteral("). Play goes on; saving is tried again every 10 seconds.")));
        QCOMPARE(tournament.clock().phase(), TournamentClock::Phase::ManualPause);

        // With the folder gone the next write works, as the unpaused clock in the journal shows.
        QVERIFY(QDir().rmdir(journalPath()));
        tournament.clock().togglePause();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!journal().clock.manualPause);
        // A folder again: the failure that follows a write that worked is told a second time.
        QVERIFY(QFile::remove(journalPath()) && QDir().mkpath(journalPath()));
        tournament.clock().togglePause();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(prompter.shown.size(), 2);
    }

    void startsFreshAndKeepsTheJournalAside()
    {
        leaveRunningTournament();
        // No to resuming: a fresh tournament, and the journal moved aside under a new name, not
        // deleted.
        m_env->prompter.answerNo();
        startProgram();
        QVERIFY(!m_app->tournament().clock().isRunning());
        QVERIFY(m_app->tournament().entrants().isEmpty());
        QVERIFY(!QFile::exists(journalPath()));
        QCOMPARE(setAside().size(), 1);
    }

    void unreadableJournalNeverStopsTheStart()
    {
        // Level -2 is refused by the reader, so this journal cannot be resumed.
        leaveRunningTournament("{\"format\": 1, \"clock\": {\"level\": -2}}");
        startProgram();
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QCOMPARE(m_env->prompter.shown.first().kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(setAside().size(), 1);
        // The error ends with the set-aside file's native path and a full stop, and the program
        // can still start a tournament.
        QVERIFY2(m_env->prompter.lastText().endsWith(
                     QDir::toNativeSeparators(m_env->services.dataFolder + setAside().first()) + QLatin1Char('.')),
                 qPrintable(m_env->prompter.lastText()));
        QVERIFY(!QFile::exists(journalPath()));
        QVERIFY(widget<QPushButton>("btnStart")->isEnabled());
    }

    void closingKeepsTheJournal()
    {
        leaveRunningTournament();
        m_env->prompter.answerYes();
        startProgram();
        // Yes, close while the resumed tournament runs.
        m_env->prompter.answerYes();
        QVERIFY(m_app->mainWindow().close());
        m_app.reset();
        QFile kept(journalPath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QString problem;
        const std::optional<JournalContents> contents = JournalFormat::fromJson(kept.readAll(), problem);
        QVERIFY2(contents, qPrintable(problem));
        QCOMPARE(contents->entrants, m_played.entrants);
        QCOMPARE(contents->clock.level, 1);
        // The resumed clock stays paused and no test time passes, so the remaining time closed
        // into the journal is the captured one.
        QCOMPARE(contents->clock.remainingMilliseconds, m_played.clock.remainingMilliseconds);
    }

    void endedTournamentDropsTheJournal_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("results not kept") << false;
        QTest::newRow("results written") << true;
    }

    void endedTournamentDropsTheJournal()
    {
        QFETCH(bool, keep);
        leaveRunningTournament();
        m_env->prompter.answerYes();
        startProgram();
        // The resumed tournament is paused and End is disabled while paused, so this click
        // un-pauses it.
        widget<QPushButton>("btnPause")->click();
        ScriptedPrompter &prompter = m_env->prompter;
        if (!keep) {
            // No to keeping the results removes the journal at once.
            prompter.answerNo();
            endTournament();
            QVERIFY(!QFile::exists(journalPath()));
            return;
        }
        prompter.answerYes();
        // Yes to keeping the results, then the three places typed as text.
        for (const char *place : {"1", "2", "3"})
            prompter.answerText(QLatin1String(place));
        endTournament();
        // Until the results are in the database, the journal stays.
        QVERIFY(QFile::exists(journalPath()));
        widget<QPushButton>("btnWrite")->click();
        // On failure the message lists every text the prompter showed, so the reason the journal
        // stayed can be seen.
        QVERIFY2(!QFile::exists(journalPath()), qPrintable(prompter.texts().join(QStringLiteral(" | "))));
        QVERIFY(setAside().isEmpty());
    }
};

QTEST_MAIN(TestJournalProgram)
#include "tst_JournalProgram.moc"

/*
 * Runs the whole program against a Firebird test server and freezes that server in the middle of a
 * player save, a statistics read or a results write, with one fresh database per test row.
 * whileWaiting queues the checks on a zero timer before it runs the step, so they run inside the
 * event loop that the blocked step keeps turning, and it resumes the server after them. The checks
 * advance the test time one second at a time, follow the screen's clock and the wait note, and
 * press Cancel at the fifth second. Once the step has returned, the test checks the window and the
 * database, then repeats the step against the answering server.
 */
#include "app/Application.h"
#include "core/Tournament.h"
#include "core/clock/TournamentClock.h"
#include "gui/MainWindow.h"
#include "gui/TournamentScreen.h"
#include "gui/widgets/GridView.h"
#include "storage/Database.h"
#include "storage/PlayerRegister.h"
#include "storage/Query.h"
#include "storage/ResultRecorder.h"
#include "support/FirebirdTestServer.h"
#include "support/GridChoice.h"
#include "support/TestEnvironment.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The three steps the data rows cover; Q_DECLARE_METATYPE below lets QTest carry a Step as a
// column.
enum class Step { SavePlayer, ReadStatistics, RecordResults };

} // namespace

Q_DECLARE_METATYPE(Step)

// The club's server hangs (its process stopped with SIGSTOP) while the director saves a player, looks
// at the statistics or records a tournament: the clock goes on on the room's screen, a note says what
// the program waits for, Cancel gives the step up with the database as it was, and once the server
// answers again the same step works.
class TestHungServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<FirebirdTestServer> m_server;
    // The scripted prompter and the test time of this environment are what the test answers and
    // advances.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Application> m_app;
    // The database this test row works on, named in init.
    QString m_name;
    // Counts the databases made so far, so the rows get hung1, hung2, hung3 and none sees
    // another's rows.
    int m_databases = 0;

    MainWindow &window() { return m_app->mainWindow(); }
    Tournament &tournament() { return m_app->tournament(); }

    template <typename Widget>
    Widget *widget(const QString &name)
    {
        // qFatal ends the whole run, so a renamed widget stops the tests at once instead of
        // failing later on a null pointer.
        auto *found = window().findChild<Widget *>(name);
        if (!found)
            qFatal("No widget named %s", qPrintable(name));
        return found;
    }

    // Null when no such dialog exists; the test reads null as the note being gone, not merely
    // hidden.
    QDialog *waitNote() { return window().findChild<QDialog *>(u"frmDatabaseWait"_s); }

    // What the server holds, read over a connection of its own.
    QStringList stored(const QString &select)
    {
        // A second connection to the same database, so reading goes past the program's own
        // connection; it is opened and closed on every call.
        Database station(m_server->location(m_name));
        Query query(station, select);
        QStringList values;
        // Only the column aliased "v" is read, so every select passed here names its one column
        // "as v".
        for (query.open(); !query.eof(); query.next())
            values << query.text(u"v"_s);
        return values;
    }

    // Runs `during` inside the wait that `step` starts, and returns once the step has returned. However
    // `during` ends, the server answers again afterwards, so that the step cannot wait for ever.
    void whileWaiting(const std::function<void()> &step, const std::function<void()> &during)
    {
        bool ran = false;
        // The timer fires only when the step turns the event loop while it waits, which is what
        // QVERIFY(ran) checks once the step returns.
        QTimer::singleShot(0, &window(), [&] {
            during();
            // A failed check inside during returns only from during, so the server is still
            // resumed and the step can return.
            m_server->resume();
            ran = true;
        });
        step();
        QVERIFY(ran);
    }

    // Two levels of 20 minutes, the clock started on the room's screen.
    void startClock()
    {
        // With 20-minute levels a fresh level reads 20:00, so after n seconds the screen shows
        // 19:(60-n): 19:59 after one second, 19:55 after five.
        tournament().structure().setLevels({Level{std::nullopt, 25, 50, false}, Level{std::nullopt, 50, 100, false}});
        tournament().settings().setLevelMinutes(20);
        m_app->openTournamentScreen();
        tournament().clock().start();
        QVERIFY(tournament().clock().isRunning());
    }

    // The label is taken from the widget that openTournamentScreen returns, so the test reads
    // exactly what the room's screen shows.
    QLabel *screenTime() { return m_app->openTournamentScreen().findChild<QLabel *>(u"lScreenTime"_s); }

private slots:
    void initTestCase()
    {
        // One server for every test; each row only adds a database to it.
        m_server = std::make_unique<FirebirdTestServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        m_name = u"hung%1"_s.arg(++m_databases);
        QVERIFY2(m_server->createDatabase(m_name), qPrintable(m_server->errorString()));
        // NoDatabase keeps the environment's own database out; the next line points the program at
        // the test server instead.
        m_env = std::make_unique<TestEnvironment>(TestEnvironment::NoDatabase);
        m_env->services.database = m_server->location(m_name);
        m_app = std::make_unique<Application>(m_env->services);
        m_app->finishStart();
        QVERIFY(m_app->databaseConnected());
        window().show();
        // Visibility checks on the wait note and dialogs only mean something once the window is
        // really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }

    void cleanup()
    {
        // Resumed first, so that tearing the program down after a failed row cannot block on a
        // frozen server.
        m_server->resume();
        // Read while the environment still exists, and checked only after the program and
        // environment are released, so a failure still frees both.
        const bool answered = m_env->prompter.unexpected.isEmpty() && m_env->prompter.allAnswersUsed();
        m_app.reset();
        m_env.reset();
        QVERIFY(answered);
    }

    void cleanupTestCase() { m_server.reset(); }

    void stepGivenUpAndDoneAgain_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("saving a player") << Step::SavePlayer;
        QTest::newRow("reading the statistics") << Step::ReadStatistics;
        QTest::newRow("recording the results") << Step::RecordResults;
    }

    void stepGivenUpAndDoneAgain()
    {
        QFETCH(Step, step);
        // Anna and Bert are saved through the program's connection; Anna's id is read back through
        // a connection of the test's own.
        const qint32 anna = [&] {
            PlayerRegister(m_app->database()).save(RegisteredPlayer{QString(), u"Anna"_s, {}, {}, {}});
            PlayerRegister(m_app->database()).save(RegisteredPlayer{QString(), u"Bert"_s, {}, {}, {}});
            return stored(u"select player_id as v from player where player_nickname = 'Anna'"_s).value(0).toInt();
        }();
        // An earlier tournament with one result for Anna gives the statistics grid a row to show,
        // and makes the later result count 1 + 1 = 2.
        TournamentRecord earlier;
        earlier.name = u"Earlier"_s;
        earlier.players = 1;
        ResultRecorder(m_app->database()).store(earlier, {ResultRecord{anna, 1, 10, 20.0}});

        std::function<void()> doStep;
        auto *tabs = widget<QTabWidget>(u"pControl"_s);
        switch (step) {
        case Step::SavePlayer:
            startClock();
            // The Add Player dialog opens before the server freezes; only typing and saving happen
            // inside the wait.
            widget<QWidget>(u"tabSetup"_s)->findChild<QPushButton *>(u"btnAddPlayer"_s)->click();
            doStep = [this] {
                widget<QLineEdit>(u"eNick"_s)->setText(u"Cleo"_s);
                widget<QPushButton>(u"btnSavePlayer"_s)->click();
            };
            break;
        case Step::ReadStatistics:
            startClock();
            doStep = [this, tabs] {
                // Going to tabSetup first makes the second call a real change of tab, even when
                // the result tab is already current.
                tabs->setCurrentWidget(widget<QWidget>(u"tabSetup"_s));
                tabs->setCurrentWidget(widget<QWidget>(u"tabResult"_s));
            };
            break;
        case Step::RecordResults: {
            // The End button stops the clock; the screen shows where it stopped.
            Entrant first;
            // One entrant, Anna in first place with 10 spent, and the first place paid 100
            // percent, so the write stores one result.
            first.playerId = anna;
            first.nickname = u"Anna"_s;
            first.place = 1;
            first.spent = 10;
            tournament().entrants().setEntrants({first});
            tournament().settings().setPercentage(1, 100);
            tournament().settings().setName(u"Friday"_s);
            startClock();
            // One Yes for each of the two questions that End asks before the results dialog opens.
            m_env->prompter.answerYes();
            m_env->prompter.answerYes();
            widget<QPushButton>(u"btnEnd"_s)->click();
            QVERIFY(widget<QDialog>(u"frmResults"_s)->isVisible());
            doStep = [this] { widget<QPushButton>(u"btnWrite"_s)->click(); };
            break;
        }
        }
        // True for the first two steps, false for the results, whose End stopped the clock;
        // stoppedAt is the text the stopped screen must keep.
        const bool clockRuns = tournament().clock().isRunning();
        const QLabel *time = screenTime();
        const QString stoppedAt = time->text();
        // Clears what was shown before, so the two later checks see only questions asked during
        // the wait, the cancel or the retry.
        m_env->prompter.clear();

        m_server->freeze();
        whileWaiting(doStep, [&] {
            // At zero seconds no note yet; it may appear only once time has passed.
            QVERIFY(!waitNote());
            for (int second = 1; second <= 5; ++second) {
                m_env->time.advance(1s);
                // The clock on the room's screen counts on while the window waits for the server.
                if (clockRuns)
                    QTRY_COMPARE(time->text(), u"19:%1"_s.arg(60 - second));
                else
                    QCOMPARE(time->text(), stoppedAt);
                QTRY_VERIFY(waitNote() && waitNote()->isVisible());
                QCOMPARE(waitNote()->findChild<QLabel *>(u"lWaitNote"_s)->text(),
                         u"Waiting for the database server…"_s);
                auto *cancel = waitNote()->findChild<QPushButton *>(u"btnCancelWait"_s);
                // Cancel stays hidden for the first four seconds and shows at the fifth.
                if (second < 5)
                    QVERIFY(!cancel->isVisible());
                else
                    QTRY_VERIFY(cancel->isVisible());
            }
            // Cancel makes the step give up and return; the server is resumed only after this, by
            // whileWaiting.
            waitNote()->findChild<QPushButton *>(u"btnCancelWait"_s)->click();
        });
        // After the cancel the note is destroyed, and the clock keeps the state it had before the
        // step.
        QVERIFY(!waitNote());
        QVERIFY(m_env->prompter.shown.isEmpty());
        QCOMPARE(tournament().clock().isRunning(), clockRuns);

        // Given up: the window as it was, and once the server answers, the same step works and stores
        // what it stores once.
        switch (step) {
        case Step::SavePlayer:
            QVERIFY(widget<QDialog>(u"frmAddPlayer"_s)->isVisible());
            // The dialog stays open and keeps Cleo; the retry saves Dora, and the stored names
            // Anna, Bert, Dora without Cleo show the cancelled save left nothing.
            QCOMPARE(widget<QLineEdit>(u"eNick"_s)->text(), u"Cleo"_s);
            widget<QLineEdit>(u"eNick"_s)->setText(u"Dora"_s);
            widget<QPushButton>(u"btnSavePlayer"_s)->click();
            QCOMPARE(widget<QLineEdit>(u"eNick"_s)->text(), QString());
            QCOMPARE(stored(u"select player_nickname as v from player order by 1"_s),
                     QStringList({u"Anna"_s, u"Bert"_s, u"Dora"_s}));
            break;
        case Step::ReadStatistics: {
            const auto *players = widget<GridView>(u"sgResultP"_s);
            // After the cancel the grid's first row is still empty; the repeated tab change then
            // fills it with Anna.
            QCOMPARE(GridChoice::cell(*players, 0, 1), QString());
            doStep();
            QCOMPARE(GridChoice::cell(*players, 0, 1), u"Anna"_s);
            break;
        }
        case Step::RecordResults:
            QVERIFY(widget<QDialog>(u"frmResults"_s)->isVisible());
            // Only Earlier is stored after the cancel; the write that follows adds Friday and
            // exactly one result.
            QCOMPARE(stored(u"select tournament_name as v from tournament"_s), QStringList{u"Earlier"_s});
            doStep();
            QVERIFY(!widget<QDialog>(u"frmResults"_s)->isVisible());
            QCOMPARE(stored(u"select tournament_name as v from tournament order by tournament_id"_s),
                     QStringList({u"Earlier"_s, u"Friday"_s}));
            QCOMPARE(stored(u"select count(*) as v from result"_s), QStringList{u"2"_s});
            break;
        }
        // Neither the cancel nor the retry showed any question or message.
        QVERIFY(m_env->prompter.shown.isEmpty());
    }
};

QTEST_MAIN(TestHungServer)
#include "tst_HungServer.moc"

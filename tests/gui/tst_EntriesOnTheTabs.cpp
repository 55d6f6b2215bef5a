/*
 * Plays entries through the running program's own widgets and keys, with the scripted prompter
 * queued before each click. `init` registers four players, gives the structure two levels and sets
 * the buy-in to 10. `startWithEntries` then allows late entry to level 2, sets the bounty, and
 * buys in three of the four players before starting. The tests check the grid, the entrant list,
 * the prize total and the Undo action's text. They also check the results window and what Write
 * stores in the database.
 */
#include "gui/PlayersTestCase.h"
#include "gui/widgets/ActionButton.h"
#include "support/RecordedResults.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWindow>

// What the director does with entries during play, through the program's own controls: late entry from
// the buy-in dialog, Re-Enter, knockouts with a bounty, Undo, and Eliminate… from the Timer tab.
class TestEntriesOnTheTabs : public PlayersTestCase
{
    Q_OBJECT

private:
    QStringList shownEntrants() { return GridChoice::rows(entrantGrid()); }

    void chooseRow(int row) { entrantGrid().selectRow(row); }

    // The Undo button carries a QAction, whose text and enabled state are read here.
    QAction &undo() { return *setupControl<ActionButton>("btnUndo")->action(); }

    // The main window active, on the tab of that index: the keys reach it as the director's would.
    QWindow *activeOn(int tab)
    {
        mainWindow().show();
        mainWindow().activateWindow();
        // If the window never becomes active, the result is null, which the callers check before
        // sending keys.
        if (!QTest::qWaitForWindowActive(&mainWindow()))
            return nullptr;
        // The tests use tab 0 for the keys of the Setup grid and tab 1 for the Timer tab.
        mainWindow().findChild<QTabWidget *>()->setCurrentIndex(tab);
        return mainWindow().windowHandle();
    }

    // The players bought in and the tournament started with late entry until level 2 and a bounty.
    void startWithEntries(qint32 bounty)
    {
        setupBox("eLateLevels").setValue(2);
        setupBox("eBounty").setValue(bounty);
        buyIn({"Anna", "Bob", "Carl"});
        startTournament();
        // The prize total leaves out the bounties. With a bounty of 4, three buy-ins give 3 × 6 =
        // 18; with no bounty, 30.
        QCOMPARE(tournament().settings().prizeTotal(), 3 * (10 - bounty));
    }

    void eliminateChosen(int row, const QString &nickname)
    {
        chooseRow(row);
        prompter().answerYes();
        setupControl<QPushButton>("btnEliminate")->click();
        QCOMPARE(prompter().lastText(), "Eliminate " + nickname + " from Tournament?");
    }

private slots:
    void init()
    {
        startPlayersProgram();
        for (const QString &nickname : QStringList{"Anna", "Bob", "Carl", "Dora"})
            registerPlayer(nickname);
        addLevel();
        // Appends a second level after the one `addLevel` put in place.
        tournament().structure().appendLevel(Level{0, 50, 100, false});
        setupBox("eBuyIn").setValue(10);
    }

    void lateEntryAndUndo()
    {
        startWithEntries(0);
        // The tester checks that the grid's model stays consistent while rows come and go.
        QAbstractItemModelTester tester(entrantGrid().model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Without a bounty the grid has four columns; with one, a fifth column, "KOs", is added.
        QCOMPARE(entrantGrid().model()->columnCount(), 4);
        // Anna and Bob stay ticked; Dora comes in late; nobody leaves.
        buyIn({"Anna", "Dora"});
        QCOMPARE(tournament().entrants().count(), 4);
        QCOMPARE(tournament().settings().players(), 4);
        // Four entries of 10 make 40.
        QCOMPARE(tournament().settings().prizeTotal(), 40);
        QCOMPARE(undo().text(), QString("&Undo: late entry of Dora"));
        QCOMPARE(setupControl<ActionButton>("btnUndo")->text(), QString("&Undo: late entry of Dora"));

        eliminateChosen(1, "Bob");
        // With four entrants, Bob, the first player out, takes 4th.
        QCOMPARE(undo().text(), QString("&Undo: Bob out in 4th"));
        // Ctrl+Z in the main window takes back Bob's elimination, then Dora's entry.
        QWindow *window = activeOn(0);
        QVERIFY(window);
        // Ctrl+Z takes back the latest action only, the elimination, so Dora's entry is still
        // there.
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tournament().entrants().at(1).place, 0);
        setupControl<ActionButton>("btnUndo")->click();
        QCOMPARE(tournament().entrants().count(), 3);
        QCOMPARE(tournament().settings().prizeTotal(), 30);
        // With nothing left to take back, the action is disabled and its text drops the
        // description.
        QVERIFY(!undo().isEnabled());
        QCOMPARE(undo().text(), QString("&Undo"));
    }

    void reEntryWithKnockout()
    {
        startWithEntries(4);
        QCOMPARE(entrantGrid().model()->columnCount(), 5);
        QCOMPARE(entrantGrid().model()->headerData(4, Qt::Horizontal).toString(), QString("KOs"));
        chooseRow(0);
        prompter().answerYes();
        // The second answer goes to the knockout question that follows the confirmation.
        prompter().answerText("Carl");
        setupControl<QPushButton>("btnEliminate")->click();
        QCOMPARE(prompter().shown.last().text, QString("Who knocked out Anna?"));
        // The default text lists the players still in, one per line.
        QCOMPARE(prompter().shown.last().defaultText, QString("Bob\nCarl"));
        // Re-Enter acts on the row still chosen, Anna's, and adds a fourth row under the name
        // "Anna (2)".
        setupControl<QPushButton>("btnReEnter")->click();
        QCOMPARE(shownEntrants().size(), 4);
        QCOMPARE(GridChoice::rows(entrantGrid()).last().split('|').value(1), QString("Anna (2)"));
        QCOMPARE(tournament().entrants().at(2).knockouts, 1);
        QCOMPARE(tournament().entrants().at(2).bounties, 4);
        // Four entries of 10 less the bounty of 4 each give 24.
        QCOMPARE(tournament().settings().prizeTotal(), 4 * 6);
        QCOMPARE(undo().text(), QString("&Undo: Anna (2) re-entered"));
    }

    // A bounty tournament played to the end: the results window shows the bounties apart and in "Won", and the
    // database keeps one result per player with the knockouts beside it.
    void bountyTournamentToTheEnd()
    {
        startWithEntries(4);
        const auto eliminate = [this](int row, const QString &knockedOutBy) {
            chooseRow(row);
            prompter().answerYes();
            prompter().answerText(knockedOutBy);
            setupControl<QPushButton>("btnEliminate")->click();
        };
        // Carl is knocked out by Anna and re-enters. Carl (2), in row 3, goes out to Bob, and Bob
        // goes out to Anna, who wins.
        eliminate(2, "Anna");
        chooseRow(2);
        setupControl<QPushButton>("btnReEnter")->click();
        eliminate(3, "Bob");
        eliminate(1, "Anna");
        QCOMPARE(widget<QLabel>("lEntries")->text(), QString("Winner: Anna"));
        QCOMPARE(tournament().settings().prizeTotal(), 4 * 6);

        prompter().answerYes();
        // The two answers are queued for the questions that `pressEnd` brings up.
        prompter().answerText("1");
        pressEnd();
        auto *results = widget<GridView>("sgResult");
        QCOMPARE(results->model()->headerData(4, Qt::Horizontal).toString(), QString("Bounties"));
        // Each row shows nickname, place, spent, won and bounties. Anna's 36 won is the 24 of
        // prize money plus her 12 of bounties.
        QCOMPARE(GridChoice::rows(*results),
                 QStringList({"Anna|1|10|36|12", "Bob|2|10|4|4", "Carl|4|10|0|0", "Carl (2)|3|10|0|0"}));
        widget<QPushButton>("btnWrite")->click();
        RecordedResults data{m_app->database()};
        QCOMPARE(data.rows("select tournament_players, tournament_pricetotal from tournament",
                           {"tournament_players", "tournament_pricetotal"}),
                 QStringList{"4|24"});
        // The cast shows the amount won as a whole number. The database keeps one result per
        // player: Carl keeps his better place, 3, and his two entries' 20 spent.
        QCOMPARE(data.rows("select p.player_nickname || '|' || r.result_finish || '|' || r.result_spent || '|' || "
                           "cast(r.result_won as integer) as shown from result r join player p on p.player_id = "
                           "r.player_id order by 1",
                           {"shown"}),
                 QStringList({"Anna|1|10|24", "Bob|2|10|0", "Carl|3|20|0"}));
        QCOMPARE(data.rows("select p.player_nickname || '|' || b.bounty_knockouts || '|' || b.bounty_won as shown "
                           "from result_bounty b join player p on p.player_id = b.player_id order by 1",
                           {"shown"}),
                 QStringList({"Anna|2|12", "Bob|1|4"}));
    }

    // From the Timer tab: E opens the players still in, typing filters them, Enter asks the usual question.
    void eliminateFromTheTimerTab()
    {
        // With no bounty there is no knockout question, so a single Yes finishes each elimination.
        startWithEntries(0);
        QAction *eliminate = widget<QAction>("actEliminatePlayer");
        QCOMPARE(widget<QPushButton>("btnEliminatePlayer")->toolTip(), QString("Eliminate a player still in (E)"));
        QWindow *window = activeOn(1);
        QVERIFY(window);
        QTest::keyClick(window, Qt::Key_E);
        auto *filter = widget<QLineEdit>("eEliminateFilter");
        // Typing "ca" leaves only Carl, whom Enter then picks.
        QTest::keyClicks(filter, "ca");
        prompter().answerYes();
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(prompter().lastText(), QString("Eliminate Carl from Tournament?"));
        // Carl is first out of three and takes 3rd.
        QCOMPARE(tournament().entrants().at(2).place, 3);
        // Triggering the action opens the same list as the E key.
        eliminate->trigger();
        QTest::keyClicks(filter, "b");
        prompter().answerYes();
        QTest::keyClick(filter, Qt::Key_Return);
        // With Bob out too, only Anna is left. The board and the Setup label both name her the
        // winner.
        QCOMPARE(tournament().board().texts().entries, QString("Winner: Anna"));
        QCOMPARE(widget<QLabel>("lEntries")->text(), QString("Winner: Anna"));
    }
};

QTEST_MAIN(TestEntriesOnTheTabs)
#include "tst_EntriesOnTheTabs.moc"

#include "gui/PlayersTestCase.h"
#include "support/EntrantFields.h"
#include "support/RecordedResults.h"

#include <QLabel>

namespace {

const QStringList nicknames{"Anna", "Bob", "Carl", "Dora", "Emil", "Fritz", "Gina", "Hans", "Ines", "Jürgen"};

} // namespace

// Whole evenings played the way a director plays them, through the program's buttons, with a real
// database: eliminations, a re-buy after a bust, a reset, the end, and the results checked and written.
class TestPlayedTournament : public PlayersTestCase
{
    Q_OBJECT

private:
    GridView &grid() { return entrantGrid(); }
    EntrantList &entrantList() { return tournament().entrants(); }
    RecordedResults data() { return RecordedResults{m_app->database()}; }
    QDialog &results() { return *widget<QDialog>("frmResults"); }
    void press(const QString &button) { setupControl<QPushButton>(button)->click(); }
    int row(const QString &nickname) { return static_cast<int>(nicknames.indexOf(nickname)); }

    void eliminate(const QString &nickname)
    {
        grid().selectRow(row(nickname));
        prompter().answerYes();
        press("btnEliminate");
    }
    void payIn(const QString &nickname, int amount)
    {
        grid().selectRow(row(nickname));
        prompter().answerText(QString::number(amount));
        press("btnAddon");
    }
    QString placeShown(const QString &nickname) { return GridChoice::cell(grid(), row(nickname), 3); }

    // Ten registered players bought in at 23 (a pool of 230) shared 50/30/20, the clock started.
    void startFriday()
    {
        for (const QString &nickname : nicknames)
            registerPlayer(nickname);
        addLevel();
        tournament().settings().setName("Friday");
        const QList<int> shares{50, 30, 20};
        for (int place = 1; place <= shares.size(); ++place)
            setupBox(QStringLiteral("ep%1").arg(place)).setValue(shares[place - 1]);
        setupBox("eBuyIn").setValue(23);
        buyIn(nicknames);
        QCOMPARE(setupBox("ePriceTotal").value(), 230);
        startTournament();
        QVERIFY(prompter().shown.isEmpty());
    }

    QStringList storedResults()
    {
        return data().rows("select player.player_nickname, result.result_finish, result.result_spent, "
                           "result.result_won from result join player on player.player_id = result.player_id "
                           "order by result.result_finish",
                           {"player_nickname", "result_finish", "result_spent", "result_won"});
    }

private slots:
    void init() { startPlayersProgram(); }

    // Jürgen goes out first and buys back in; three go out and the director resets the places by
    // mistake, then eliminates them again; the last one left is placed at the end by pressing Enter.
    void rebuyAfterABustAndAReset()
    {
        startFriday();
        eliminate("Jürgen");
        QCOMPARE(placeShown("Jürgen"), "10");
        payIn("Jürgen", 23);
        QCOMPARE(placeShown("Jürgen"), "???");
        QCOMPARE(setupBox("ePrice").value(), 23);
        QCOMPARE(setupBox("ePriceTotal").value(), 253);
        for (const char *out : {"Anna", "Bob", "Carl"})
            eliminate(out);
        QCOMPARE(places(entrantList()), QList<int>({10, 9, 8, 0, 0, 0, 0, 0, 0, 0}));

        press("btnReset");
        QCOMPARE(places(entrantList()), QList<int>(10, 0));
        for (const char *out : {"Anna", "Bob", "Carl", "Dora", "Emil", "Fritz", "Gina", "Jürgen", "Hans"})
            eliminate(out);
        QCOMPARE(places(entrantList()), QList<int>({10, 9, 8, 7, 6, 5, 4, 2, 0, 3}));
        QCOMPARE(spentAmounts(entrantList()), QList<int>({23, 23, 23, 23, 23, 23, 23, 23, 23, 46}));

        prompter().clear();
        prompter().answerYes();
        prompter().answerCancel();
        pressEnd();
        QCOMPARE(prompter().shown.last().caption, "Result for: Ines(0 = no Place)");
        QCOMPARE(prompter().shown.last().defaultText, "1");
        QVERIFY(results().isVisible());
        widget<QPushButton>("btnWrite")->click();
        QVERIFY(!results().isVisible());

        QCOMPARE(data().rows("select tournament_name, tournament_players, tournament_buyin, tournament_pricetotal "
                             "from tournament",
                             {"tournament_name", "tournament_players", "tournament_buyin", "tournament_pricetotal"}),
                 QStringList({"Friday|10|23|253"}));
        QCOMPARE(storedResults(),
                 QStringList({"Ines|1|23|126.5", "Hans|2|23|75.9", "Jürgen|3|46|50.6", "Gina|4|23|0", "Fritz|5|23|0",
                              "Emil|6|23|0", "Dora|7|23|0", "Carl|8|23|0", "Bob|9|23|0", "Anna|10|23|0"}));
        QCOMPARE(data().rows("select sum(result_won) as paid from result", {"paid"}), QStringList({"253"}));
        QCOMPARE(widget<QLabel>("lResultsWritten")->text(), "Results of Friday written: 10 players");
        QVERIFY(entrantList().isEmpty());
    }

    // Results left broken by an earlier version (two players 1st) are not written: the dialog says why
    // and stays open, and nothing is stored.
    void brokenResultsAreRefusedAndKeepTheDialog()
    {
        startFriday();
        QList<Entrant> played = entrantList().entrants();
        for (int index = 0; index < played.size(); ++index)
            played[index].place = index == 0 ? 1 : static_cast<qint32>(index + 1);
        played[9].place = 1;
        entrantList().setEntrants(played);
        prompter().answerYes();
        pressEnd();
        QCOMPARE(GridChoice::cell(*widget<GridView>("sgResult"), 9, 3), "115");
        widget<QPushButton>("btnWrite")->click();
        QCOMPARE(prompter().texts().last(), "The results cannot be written:\n"
                                            "Anna and Jürgen are both placed 1st.\n"
                                            "The winnings add up to 345, more than the prize money of 230.");
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::Information);
        QVERIFY(results().isVisible());
        QCOMPARE(data().countRows("tournament") + data().countRows("result"), 0);
        QCOMPARE(entrantList().count(), 10);
        QVERIFY(widget<QLabel>("lResultsWritten")->isHidden());
        prompter().answerYes();
        results().close();
    }

    // Percentages that share out more than the prize money could never be written: the tournament
    // goes on until they are put right.
    void endWaitsForPercentagesThatAddUp()
    {
        startFriday();
        eliminate("Anna");
        setupBox("ep3").setValue(30);
        prompter().clear();
        pressEnd();
        QCOMPARE(prompter().texts(), QStringList({"End the tournament now?", "The sum % per Player is > 100%."}));
        QVERIFY(tournament().clock().isRunning());
        QCOMPARE(entrantList().count(), 10);

        setupBox("ep3").setValue(20);
        prompter().answerNo();
        pressEnd();
        QVERIFY(!tournament().clock().isRunning());
        QVERIFY(entrantList().isEmpty());
    }
};

QTEST_MAIN(TestPlayedTournament)
#include "tst_PlayedTournament.moc"

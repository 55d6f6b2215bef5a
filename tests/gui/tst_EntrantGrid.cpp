#include "gui/PlayersTestCase.h"
#include "support/EntrantFields.h"

namespace {

// The messages shown when Eliminate is pressed with no tournament running or with no row chosen.
const QString notRunning = "No Tournament running.";
const QString selectFirst = "Select a Player first.";
// The add-on refusal is the same as the elimination one but has no full stop at the end.
const QString selectFirstAddon = "Select a Player first";

} // namespace

// The entrant grid of the Setup tab and its buttons: eliminations, add-ons and re-buys on the chosen
// row, and taking the places back.
class TestEntrantGrid : public PlayersTestCase
{
    Q_OBJECT

private:
    GridView &grid() { return entrantGrid(); }
    QStringList shownEntrants() { return GridChoice::rows(grid()); }
    EntrantList &entrantList() { return tournament().entrants(); }
    // Finds the Setup tab's push button by its object name and clicks it.
    void press(const QString &button) { setupControl<QPushButton>(button)->click(); }

    // Registers the players, buys them all in at 10 each and starts the clock.
    void startWith(const QStringList &nicknames)
    {
        for (const QString &nickname : nicknames)
            registerPlayer(nickname);
        addLevel();
        setupBox("eBuyIn").setValue(10);
        buyIn(nicknames);
        startTournament();
        // Right after the start, the next place equals the number of entrants, so the first player
        // out takes last place.
        QCOMPARE(entrantList().nextPlace(), nicknames.size());
        // Registering, buying in and starting must not bring up any message.
        QVERIFY(prompter().shown.isEmpty());
    }

    void eliminateRow(int row)
    {
        grid().selectRow(row);
        // The Yes is queued before the press because Eliminate asks its question during the click.
        prompter().answerYes();
        press("btnEliminate");
    }

    QList<int> places() { return ::places(entrantList()); }
    QList<int> spentAmounts() { return ::spentAmounts(entrantList()); }

private slots:
    void init() { startPlayersProgram(); }

    void eliminationsShowTheirPlaces()
    {
        startWith({"Anna", "Bob", "Carl"});
        eliminateRow(1);
        // Only Bob's question has been shown at this point, because this check runs before the
        // other two eliminations.
        QCOMPARE(prompter().texts(), QStringList{"Eliminate Bob from Tournament?"});
        eliminateRow(2);
        eliminateRow(0);
        // Places count down in the order of elimination: Bob, out first of three, gets 3; Carl
        // gets 2; and Anna, out last, gets 1.
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|1", "2|Bob|10|3", "3|Carl|10|2"}));
        QCOMPARE(places(), QList<int>({1, 3, 2}));
        // With every place given out, the next place is 0 and the tournament no longer counts as
        // running.
        QCOMPARE(entrantList().nextPlace(), 0);
        prompter().clear();
        grid().selectRow(0);
        press("btnEliminate");
        // Eliminate now refuses with the not-running message, even though a row is chosen.
        QCOMPARE(prompter().texts(), QStringList{notRunning});
    }

    void resetPlacesShowsEveryPlaceOpen()
    {
        QStringList nicknames;
        for (int player = 1; player <= 10; ++player)
            nicknames << QString("Player%1").arg(player, 2, 10, QChar('0'));
        startWith(nicknames);
        for (int row : {3, 8, 0})
            eliminateRow(row);
        press("btnReset");
        QCOMPARE(places(), QList<int>(10, 0));
        for (int row = 0; row < 10; ++row)
            QCOMPARE(GridChoice::cell(grid(), row, 3), "???");
        // The row chosen before stays chosen, and the places count down from the entrants again.
        QCOMPARE(grid().selectedRow(), 0);
        // Rows 3, 8 and 0 were given places 10, 9 and 8. After the reset, the next player out
        // takes 10 again.
        eliminateRow(5);
        QCOMPARE(GridChoice::cell(grid(), 5, 3), "10");
        QCOMPARE(entrantList().at(5).place, 10);
    }

    void resetWithoutEntrantsDoesNothing()
    {
        press("btnReset");
        // With no entrants, the grid shows a single row of four empty cells, and Reset asks
        // nothing.
        QCOMPARE(shownEntrants(), QStringList{"|||"});
        QVERIFY(entrantList().isEmpty());
        QVERIFY(prompter().shown.isEmpty());
    }

    void nothingActsUntilARowIsChosen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("chosenRow");
        // An empty answer means the button asks Yes/No. Otherwise the answer is the typed amount.
        // Bob, eliminated as the second of two, takes place 2. An add-on of 5 raises his spent
        // amount from 10 to 15 and leaves his place open.
        QTest::newRow("eliminate") << "btnEliminate" << selectFirst << QString() << "2|Bob|10|2";
        QTest::newRow("add-on") << "btnAddon" << selectFirstAddon << "5"
                                << "2|Bob|15|???";
    }

    void nothingActsUntilARowIsChosen()
    {
        QFETCH(QString, button);
        QFETCH(QString, refusal);
        QFETCH(QString, answer);
        QFETCH(QString, chosenRow);
        startWith({"Anna", "Bob"});
        // The buttons act on the chosen row, not on the current index. Focus alone must therefore
        // still be refused.
        GridChoice::focusWithoutChoosing(grid());
        // The focus made the first row current, which does not choose it.
        QCOMPARE(grid().currentIndex().row(), 0);
        press(button);
        QCOMPARE(prompter().texts(), QStringList{refusal});
        // The refusal is an information message, not an error.
        QCOMPARE(prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", "2|Bob|10|???"}));
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10}));

        prompter().clear();
        // Clicking a row does choose it, so the same button now acts on Bob.
        GridChoice::clickRow(grid(), 1);
        answer.isNull() ? prompter().answerYes() : prompter().answerText(answer);
        press(button);
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", chosenRow}));
    }

    void rowOfAnEarlierListIsNoSelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate") << "btnEliminate" << selectFirst;
        QTest::newRow("add-on") << "btnAddon" << selectFirstAddon;
    }

    // A row chosen in the grid belongs to the list it was chosen in: a new list leaves none chosen.
    void rowOfAnEarlierListIsNoSelection()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        startWith({"Anna", "Bob"});
        grid().selectRow(1);
        QList<Entrant> entrants = entrantList().entrants();
        for (Entrant &entrant : entrants)
            entrant.playerId = *entrant.playerId * 10;
        entrantList().setEntrants(entrants);
        QCOMPARE(grid().selectedRow(), -1);
        press(button);
        QCOMPARE(prompter().texts(), QStringList{text});
        QCOMPARE(shownEntrants(), QStringList({"10|Anna|10|???", "20|Bob|10|???"}));
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10}));
        // Nothing moved: no places were given, the next place is still 2, and the prize money is
        // still 0.
        QCOMPARE(entrantList().nextPlace(), 2);
        QCOMPARE(setupBox("ePrice").value(), 0);
    }

    void addOnAsksForTheAmount_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("bob");
        QTest::addColumn<int>("prizeMoney");
        // An add-on of 10 on top of prize money 5 makes 15 and Bob's spent amount 20. Cancelling
        // keeps the 5 and the 10.
        QTest::newRow("add-on") << "10"
                                << "2|Bob|20|???" << 15;
        QTest::newRow("cancel") << QString() << "2|Bob|10|???" << 5;
    }

    // The prize money is worked out again after the amount, also after nothing added.
    void addOnAsksForTheAmount()
    {
        QFETCH(QString, answer);
        QFETCH(QString, bob);
        QFETCH(int, prizeMoney);
        startWith({"Anna", "Bob"});
        // Starting the prize money at 5 makes it clear whether the add-on is added to the existing
        // value.
        tournament().settings().setPrizeMoney(5);
        grid().selectRow(1);
        answer.isNull() ? prompter().answerCancel() : prompter().answerText(answer);
        press("btnAddon");
        QCOMPARE(prompter().shown.size(), 1);
        const ScriptedPrompter::Shown &input = prompter().shown.first();
        QCOMPARE(input.kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(input.caption, QString::fromUtf8("Add Bob\u00B4s $ to Pricemoney"));
        QCOMPARE(input.text, "AddOn/ReBuy Ammount:");
        QCOMPARE(input.defaultText, "0");
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", bob}));
        QCOMPARE(setupBox("ePrice").value(), prizeMoney);
        // The total is the two buy-ins of 10 plus the prize money: 20 + 15 = 35 after the add-on,
        // or 25 after the cancel.
        QCOMPARE(setupBox("ePriceTotal").value(), 20 + prizeMoney);
    }

    void refusedAmountChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "ten"
                                 << "AddOn / ReBuy must be a round amount";
        QTest::newRow("eleven digits")
            << "99999999999"
            << "An AddOn / ReBuy of 99999999999 is too large: the total prize money can be at most 2147483647.";
        QTest::newRow("a correction of the buy-in")
            << "-50"
            << "Bob paid nothing beyond the buy-in, so a correction of -50 has nothing to take back.";
    }

    void refusedAmountChangesNothing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        startWith({"Anna", "Bob"});
        grid().selectRow(1);
        prompter().answerText(answer);
        press("btnAddon");
        // The amount is asked for first, then the refusal follows as a second message.
        QCOMPARE(prompter().texts(), QStringList({"AddOn/ReBuy Ammount:", message}));
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", "2|Bob|10|???"}));
        QCOMPARE(setupBox("ePrice").value(), 0);
        // After a refusal, nothing has changed: the prize money is still 0 and the total is still
        // the 20 of the buy-ins.
        QCOMPARE(setupBox("ePriceTotal").value(), 20);
    }

    // Out and bought back in: the row shows the entrant playing again, and the next one out takes the
    // place the entrant had.
    void rebuyShowsTheEntrantBackIn()
    {
        startWith({"Anna", "Bob", "Carl"});
        eliminateRow(1);
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", "2|Bob|10|3", "3|Carl|10|???"}));
        // No row is chosen here because Bob's row is still chosen from his elimination.
        prompter().answerText("10");
        press("btnAddon");
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", "2|Bob|20|???", "3|Carl|10|???"}));
        // Three buy-ins of 10 plus Bob's 10 make 40.
        QCOMPARE(setupBox("ePriceTotal").value(), 40);
        eliminateRow(2);
        // Carl, the next player out, takes 3, the place Bob gave up by buying back in.
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", "2|Bob|20|???", "3|Carl|10|3"}));
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn, calling `init` before
// each one.
QTEST_MAIN(TestEntrantGrid)
#include "tst_EntrantGrid.moc"

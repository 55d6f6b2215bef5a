#include "gui/PlayersTestCase.h"
#include "support/EntrantFields.h"

namespace {

const QString notRunning = "No Tournament running.";
const QString selectFirst = "Select a Player first.";
const QString selectFirstAddon = "Select a Player first";

} // namespace

// The entrant grid of the Setup tab and its buttons: eliminations, add-ons and re-buys on the chosen
// row, and taking the places back.
class TestEntrantGrid : public PlayersTestCase
{
    Q_OBJECT

private:
    GridView &grid() { return entrantGrid(); }
    QStringList shownEntrants() { return gridRows(grid()); }
    EntrantList &entrantList() { return tournament().entrants(); }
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
        QCOMPARE(entrantList().nextPlace(), nicknames.size());
        QVERIFY(prompter().shown.isEmpty());
    }

    void eliminateRow(int row)
    {
        grid().selectRow(row);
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
        QCOMPARE(prompter().texts(), QStringList{"Eliminate Bob from Tournament?"});
        eliminateRow(2);
        eliminateRow(0);
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|1", "2|Bob|10|3", "3|Carl|10|2"}));
        QCOMPARE(places(), QList<int>({1, 3, 2}));
        QCOMPARE(entrantList().nextPlace(), 0);
        prompter().clear();
        grid().selectRow(0);
        press("btnEliminate");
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
        // The row chosen before stays chosen.
        QCOMPARE(grid().selectedRow(), 0);
        eliminateRow(5);
        QCOMPARE(GridChoice::cell(grid(), 5, 3), "7");
        QCOMPARE(entrantList().at(5).place, 7);
    }

    void resetWithoutEntrantsDoesNothing()
    {
        press("btnReset");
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
        GridChoice::focusWithoutChoosing(grid());
        // The focus made the first row current, which does not choose it.
        QCOMPARE(grid().currentIndex().row(), 0);
        press(button);
        QCOMPARE(prompter().texts(), QStringList{refusal});
        QCOMPARE(prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", "2|Bob|10|???"}));
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10}));

        prompter().clear();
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
            entrant.playerId += "0";
        entrantList().setEntrants(entrants);
        QCOMPARE(grid().selectedRow(), -1);
        press(button);
        QCOMPARE(prompter().texts(), QStringList{text});
        QCOMPARE(shownEntrants(), QStringList({"10|Anna|10|???", "20|Bob|10|???"}));
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10}));
        QCOMPARE(entrantList().nextPlace(), 2);
        QCOMPARE(setupBox("ePrice").value(), 0);
    }

    void addonShowsTheNewAmounts()
    {
        startWith({"Anna", "Bob"});
        tournament().settings().setPrizeMoney(5);
        grid().selectRow(1);
        prompter().answerText("10");
        press("btnAddon");
        QCOMPARE(shownEntrants(), QStringList({"1|Anna|10|???", "2|Bob|20|???"}));
        QCOMPARE(setupBox("ePrice").value(), 15);
        QCOMPARE(setupBox("ePriceTotal").value(), 35);
    }
};

QTEST_MAIN(TestEntrantGrid)
#include "tst_EntrantGrid.moc"

/*
 * Exercises the Setup tab's buy-in of registered players through the PlayersTestCase helpers. Each
 * test starts with Carl, Anna and Bob registered in that order, so their player ids are 1, 2 and
 * 3, plus one level and a buy-in of 10. It then opens the dialog with btnBuyInPlayer or buys in
 * through buyIn. The refusal tests check the order of the guards and that a refusal leaves the
 * dialog hidden and the entrants untouched. The later tests check what follows the dialog's
 * closing: entrants copied from the register, the grid, ePlayer, ePriceTotal, and the order of the
 * prize calculation's prompts.
 */
#include "core/prizes/PlaceResult.h"
#include "gui/PlayersTestCase.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

// Prompt texts, compared word for word against what the prompter records.
const QString noTournament = "There is no Tournament to Buy In Players";
const QString alreadyRunning = "A Tournament is already running";
const QString freeroll = "There is no BuyIn Value. Should the Tournament be a Freeroll?";
const QString noPlayers = "There are no Players in the System.";
const QString percentQuestion = "The sum % per Player is < 100% Calculate anyways?";

} // namespace

// Buying registered players into the tournament.
class TestEntrantBuyIn : public PlayersTestCase
{
    Q_OBJECT

private:
    QStringList shownEntrants() { return GridChoice::rows(entrantGrid()); }

    QStringList entrants()
    {
        QStringList result;
        for (const Entrant &entrant : tournament().entrants().entrants())
            result << QStringList{entrant.playerId ? QString::number(*entrant.playerId) : QString(),
                                  entrant.nickname,
                                  entrant.firstName,
                                  entrant.lastName,
                                  entrant.email,
                                  QString::number(entrant.place),
                                  QString::number(entrant.spent),
                                  wonText(entrant.won)}
                          .join('|');
        return result;
    }

    // Each item's text in list order, prefixed with "[x] " when checked and "[ ] " otherwise.
    QStringList listItems()
    {
        QStringList items;
        QListWidget &list = buyInList();
        for (int index = 0; index < list.count(); ++index) {
            const QListWidgetItem *item = list.item(index);
            items << (item->checkState() == Qt::Checked ? "[x] " : "[ ] ") + item->text();
        }
        return items;
    }

    void openBuyIn() { setupControl<QPushButton>("btnBuyInPlayer")->click(); }

private slots:
    void init()
    {
        startPlayersProgram();
        registerPlayer("Carl", "Carl", "Clay", "carl@example.org");
        registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        addLevel();
        setupBox("eBuyIn").setValue(10);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("level");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("buyInAmount");
        QTest::addColumn<QStringList>("texts");
        // Each row lets exactly one guard fail while the earlier ones pass. The single expected
        // text therefore shows the order: levels are checked before the running clock, and the
        // clock before a zero buy-in.
        QTest::newRow("no level first") << false << true << 0 << QStringList{noTournament};
        QTest::newRow("running next") << true << true << 0 << QStringList{alreadyRunning};
        QTest::newRow("no freeroll") << true << false << 0 << QStringList{freeroll};
    }

    void refusals()
    {
        QFETCH(bool, level);
        QFETCH(bool, running);
        QFETCH(int, buyInAmount);
        QFETCH(QStringList, texts);
        // Anna is bought in first so the test can see that the refusal leaves her entrant
        // unchanged.
        buyIn({"Anna"});
        prompter().clear();
        if (!level)
            tournament().structure().setLevels({});
        if (running)
            tournament().clock().start();
        tournament().settings().setBuyIn(buyInAmount);
        // Only the freeroll row is asked a question, and its No is the refusal.
        if (texts.contains(freeroll))
            prompter().answerNo();
        openBuyIn();
        QCOMPARE(prompter().texts(), texts);
        QVERIFY(!buyInDialog().isVisible());
        QCOMPARE(entrants(), QStringList{"2|Anna|Anna|Berg|anna@example.org|0|10|"});
    }

    void structureWithoutLevelsIsNoTournament()
    {
        // Removing the one level added in init leaves a structure with no levels, which counts as
        // no tournament.
        tournament().structure().removeLastLevel();
        openBuyIn();
        QCOMPARE(prompter().texts(), QStringList{noTournament});
    }

    void decliningAFreerollGoesToTheBuyIn()
    {
        setupBox("eBuyIn").setValue(0);
        // The window is shown so focus can move; declining the freeroll puts focus on the buy-in
        // box.
        widget<QWidget>("tabSetup")->window()->show();
        prompter().answerNo();
        openBuyIn();
        QCOMPARE(prompter().texts(), QStringList{freeroll});
        QCOMPARE(widget<QWidget>("tabSetup")->focusWidget(), &setupBox("eBuyIn"));
        QVERIFY(tournament().entrants().isEmpty());
    }

    void dialogListsEveryPlayerByNickname()
    {
        openBuyIn();
        QCOMPARE(buyInDialog().windowTitle(), "[Add Player to the Tournament]");
        // Items are sorted by nickname, not by register order, and show the nickname, two spaces,
        // then first and last name in brackets.
        QCOMPARE(listItems(),
                 QStringList({"[ ] Anna  (Anna, Berg)", "[ ] Bob  (Robert, Brown)", "[ ] Carl  (Carl, Clay)"}));
        buyInDialog().close();
    }

    void clickingAnItemsBoxTicksIt()
    {
        openBuyIn();
        QListWidget &list = buyInList();
        // Items are 20 pixels high and span the viewport. The click lands on the centre of the
        // check indicator the style places in Bob's item, so a click on the box alone must tick
        // it.
        const QRect item = list.visualItemRect(list.item(1));
        QCOMPARE(item.height(), 20);
        QCOMPARE(item.width(), list.viewport()->width());
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = item;
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(list.item(1)->checkState(), Qt::Checked);
        buyInButton().click();
        QCOMPARE(entrants(), QStringList{"3|Bob|Robert|Brown|bob@example.org|0|10|"});
    }

    void checkedPlayersBecomeTheEntrants()
    {
        // The entrants come out in nickname order, Anna before Carl, whatever order the names are
        // passed in.
        buyIn({"Carl", "Anna"});
        QCOMPARE(entrants(),
                 QStringList({"2|Anna|Anna|Berg|anna@example.org|0|10|", "1|Carl|Carl|Clay|carl@example.org|0|10|"}));
        QCOMPARE(shownEntrants(), QStringList({"2|Anna|10|???", "1|Carl|10|???"}));
        // ePlayer counts the entrants, and the total below is 2 × 10.
        QCOMPARE(setupBox("ePlayer").value(), 2);
        // The prize calculation ran after the grid was filled, once as the price money is 0.
        QCOMPARE(setupBox("ePriceTotal").value(), 20);
        QVERIFY(prompter().shown.isEmpty());
    }

    void prizeCalculationRunsTwiceWithPrizeMoney_data()
    {
        QTest::addColumn<int>("prizeMoney");
        QTest::addColumn<int>("questions");
        // The percentage question comes once without price money and twice with it.
        QTest::newRow("no price money") << 0 << 1;
        QTest::newRow("price money") << 5 << 2;
    }

    void prizeCalculationRunsTwiceWithPrizeMoney()
    {
        QFETCH(int, prizeMoney);
        QFETCH(int, questions);
        // Setting ep1 to 50% keeps the share sum under 100%, which raises the percentage question.
        setupBox("ep1").setValue(50);
        setupBox("ePrice").setValue(prizeMoney);
        for (int question = 0; question < questions; ++question)
            prompter().answerYes();
        buyIn({"Anna", "Bob"});
        QCOMPARE(prompter().texts(), QStringList(questions, percentQuestion));
        // The total is the buy-ins plus the price money; for example, 2 × 10 + 5 = 25.
        QCOMPARE(setupBox("ePriceTotal").value(), 20 + prizeMoney);
    }

    void stepsAfterTheDialogRunInOrder_data()
    {
        QTest::addColumn<int>("prizeMoney");
        QTest::addColumn<QStringList>("nicknames");
        QTest::addColumn<QStringList>("prompts");
        // Before: Carl alone was bought in, for a total of 10. Each prompt is noted with what the Setup tab
        // shows as it comes up: "#-Player", "Total Price $" and the entrant grid, which shows one empty row
        // once the entrants are none.
        const QString carl = "1|Carl|10|???";
        const QString annaAndBob = "2|Anna|10|???;3|Bob|10|???";
        // The single empty row the grid shows when there are no entrants.
        const QString none = "|||";
        // With price money, the first prize run comes after ePlayer is updated to 2 but before the
        // players' data, so it still sees total 10 and Carl. The second run sees Anna, Bob and the
        // total of 25.
        QTest::newRow("price money and players")
            << 5 << QStringList{"Anna", "Bob"}
            << QStringList{percentQuestion + " @ 2 players, total 10, " + carl,
                           percentQuestion + " @ 2 players, total 25, " + annaAndBob};
        // With no one chosen, the first run reports no players while Carl is still shown; the
        // no-players message follows once the grid is empty.
        QTest::newRow("price money, no players")
            << 5 << QStringList()
            << QStringList{"The Tournament has no Players. @ 0 players, total 10, " + carl,
                           noPlayers + " @ 0 players, total 10, " + none};
        QTest::newRow("no price money, players")
            << 0 << QStringList{"Anna", "Bob"}
            << QStringList{percentQuestion + " @ 2 players, total 10, " + annaAndBob};
        QTest::newRow("no price money, no players")
            << 0 << QStringList() << QStringList{noPlayers + " @ 0 players, total 10, " + none};
    }

    // Once the dialog has closed: the number of players, the prize calculation when there is price
    // money, the message when no one was chosen, the players' data, the grid, the prize calculation.
    void stepsAfterTheDialogRunInOrder()
    {
        QFETCH(int, prizeMoney);
        QFETCH(QStringList, nicknames);
        QFETCH(QStringList, prompts);
        buyIn({"Carl"});
        QCOMPARE(setupBox("ePriceTotal").value(), 10);
        setupBox("ep1").setValue(50);
        setupBox("ePrice").setValue(prizeMoney);
        for (const QString &prompt : prompts) {
            if (prompt.startsWith(percentQuestion))
                prompter().answerYes();
        }
        // Called as each prompt appears, stamping it with what the Setup tab shows at that moment;
        // reset afterwards so that later prompts are not stamped.
        prompter().describeState = [this] {
            return QString("%1 players, total %2, %3")
                .arg(setupBox("ePlayer").value())
                .arg(setupBox("ePriceTotal").value())
                .arg(shownEntrants().join(';'));
        };
        buyIn(nicknames);
        prompter().describeState = nullptr;
        QStringList seen;
        for (const ScriptedPrompter::Shown &prompt : prompter().shown)
            seen << prompt.text + " @ " + prompt.state;
        QCOMPARE(seen, prompts);
    }

    void freerollGivesEveryEntrantNothingSpent()
    {
        setupBox("eBuyIn").setValue(0);
        setupBox("ePrice").setValue(100);
        // Answering Yes to the freeroll question buys Bob in with nothing spent, so the total is
        // the price money alone, 100.
        prompter().answerYes();
        buyIn({"Bob"});
        QCOMPARE(prompter().texts(), QStringList{freeroll});
        QCOMPARE(entrants(), QStringList{"3|Bob|Robert|Brown|bob@example.org|0|0|"});
        QCOMPARE(setupBox("ePriceTotal").value(), 100);
    }

    void reopeningChecksTheEntrantsAndStartsThemAfresh()
    {
        buyIn({"Anna", "Carl"});
        QList<Entrant> played = tournament().entrants().entrants();
        // Anna gets place 3 and spent 50 and the buy-in rises to 20, yet after reopening every
        // entrant comes back with place 0 and spent 20. Dora, who has no email, joins with an
        // empty email field.
        played[0].place = 3;
        played[0].spent = 50;
        tournament().entrants().setEntrants(played);
        registerPlayer("Dora", "Dora", "Dean");
        setupBox("eBuyIn").setValue(20);
        openBuyIn();
        QCOMPARE(listItems(), QStringList({"[x] Anna  (Anna, Berg)", "[ ] Bob  (Robert, Brown)",
                                           "[x] Carl  (Carl, Clay)", "[ ] Dora  (Dora, Dean)"}));
        // The close box applies the check marks like the button.
        listItem("Dora")->setCheckState(Qt::Checked);
        // Closing alone buys in every checked item.
        buyInDialog().close();
        QCOMPARE(entrants(), QStringList({"2|Anna|Anna|Berg|anna@example.org|0|20|",
                                          "1|Carl|Carl|Clay|carl@example.org|0|20|", "4|Dora|Dora|Dean||0|20|"}));
        QCOMPARE(setupBox("ePlayer").value(), 3);
    }

    void noPlayerCheckedEmptiesTheGrid()
    {
        buyIn({"Anna", "Bob"});
        // Buying in nobody empties the entrants and leaves the grid with its single empty row.
        buyIn({});
        QCOMPARE(prompter().texts(), QStringList{noPlayers});
        QVERIFY(tournament().entrants().isEmpty());
        QCOMPARE(setupBox("ePlayer").value(), 0);
        QCOMPARE(shownEntrants(), QStringList{"|||"});
    }

    void nicknameWithBracketIsCutBeforeIt_data()
    {
        QTest::addColumn<bool>("cutNameRegistered");
        QTest::addColumn<QString>("entrant");
        QTest::addColumn<QString>("gridRow");
        // The nickname is cut to "Dan". With no player of that name, the entrant has no id or
        // names and spent 0. With Dan registered as player 5, that player's data and the buy-in of
        // 10 are taken.
        QTest::newRow("no player of the cut name") << false << "|Dan||||0|0|"
                                                   << "|Dan|0|???";
        QTest::newRow("player of the cut name") << true << "5|Dan|Daniel|Doe||0|10|"
                                                << "5|Dan|10|???";
    }

    void nicknameWithBracketIsCutBeforeIt()
    {
        QFETCH(bool, cutNameRegistered);
        QFETCH(QString, entrant);
        QFETCH(QString, gridRow);
        registerPlayer("Dan (the man)", "Dan", "Dunn");
        if (cutNameRegistered)
            registerPlayer("Dan", "Daniel", "Doe");
        buyIn({"Dan (the man)"});
        QCOMPARE(entrants(), QStringList{entrant});
        QCOMPARE(shownEntrants(), QStringList{gridRow});
        // Reopened, the item is not checked again: the entrant's nickname is the cut one.
        openBuyIn();
        // The entrant's nickname "Dan" no longer matches the bracketed item, so the item stays
        // unchecked.
        QCOMPARE(listItem("Dan (the man)")->checkState(), Qt::Unchecked);
        buyInDialog().close();
    }

    void registerChangesReachEntrantsOnlyByANewBuyIn()
    {
        buyIn({"Anna"});
        // Changing the register after the buy-in leaves the entrant as it was copied.
        registerPlayer("Anna", "Annie", "Lund");
        QCOMPARE(entrants(), QStringList{"2|Anna|Anna|Berg|anna@example.org|0|10|"});
    }

    void manyEntrantsAreAllFetched()
    {
        QStringList nicknames;
        {
            // 1600 players, P0001 to P1600, are inserted in one transaction; with the three from
            // init that makes 1603 checked items.
            Transaction transaction(m_app->database());
            for (int player = 1; player <= 1600; ++player) {
                nicknames << QString("P%1").arg(player, 4, 10, QChar('0'));
                Query(transaction, "insert into player (player_nickname) values (?)")
                    .addText(nicknames.last())
                    .execute();
            }
            transaction.commit();
        }
        openBuyIn();
        QListWidget &list = buyInList();
        for (int index = 0; index < list.count(); ++index)
            list.item(index)->setCheckState(Qt::Checked);
        buyInDialog().close();
        // Every one of the 1603 must arrive with its player id and spent 10, in the entrants and
        // in the grid alike.
        QCOMPARE(tournament().entrants().count(), 1603);
        for (const Entrant &entrant : tournament().entrants().entrants())
            QVERIFY2(entrant.playerId && entrant.spent == 10, qPrintable(entrant.nickname));
        QCOMPARE(entrantGrid().model()->rowCount(), 1603);
    }

    // The entrants are the players checked, known by their nicknames alone.
    void failedFetchIsReportedAndShowsTheNicknames()
    {
        buyIn({"Anna"});
        openBuyIn();
        listItem("Bob")->setCheckState(Qt::Checked);
        // The database is lost after Bob is ticked but before closing, so fetching the players'
        // data fails.
        loseDatabase();
        buyInDialog().close();
        QCOMPARE(prompter().shown.size(), 1);
        // The failure is reported once, in the class-and-message form, as a plain message.
        QVERIFY2(prompter().lastText().startsWith("EDatabaseError - "), qPrintable(prompter().lastText()));
        QCOMPARE(prompter().shown.first().kind, ScriptedPrompter::Kind::Message);
        // The entrants then carry only their nicknames: no ids, no names and spent 0.
        QCOMPARE(entrants(), QStringList({"|Anna||||0|0|", "|Bob||||0|0|"}));
        QCOMPARE(setupBox("ePlayer").value(), 2);
        QCOMPARE(shownEntrants(), QStringList({"|Anna|0|???", "|Bob|0|???"}));
    }

    void failedListingShowsTheProblemAndClosingEmptiesTheEntrants()
    {
        buyIn({"Anna"});
        loseDatabase();
        openBuyIn();
        // The listing fails as the dialog opens, which shows the fixed database-problem text and
        // leaves the list empty.
        QCOMPARE(prompter().texts(), QStringList{"There is a Database Problem. You have to register the IBOLE.dll"});
        QCOMPARE(buyInList().count(), 0);
        buyInDialog().close();
        // Closing the empty dialog counts as no player checked, so the entrants are emptied and
        // the no-players message follows.
        QVERIFY(tournament().entrants().isEmpty());
        QCOMPARE(prompter().lastText(), noPlayers);
    }
};

QTEST_MAIN(TestEntrantBuyIn)
#include "tst_EntrantBuyIn.moc"

/*
 * Qt Test cases for buying registered players into the tournament from the Setup tab. The Buy In
 * button first refuses when there is no level or a tournament is already running, and asks about a
 * freeroll when the buy-in is 0. It then opens a dialog listing the register by nickname with
 * check boxes. Closing the dialog, by its button or its close box, replaces the entrants with the
 * checked players, each with place 0 and the buy-in as spent. It also fills the grid, sets the
 * player count and runs the prize calculation. init registers three players and a level, and
 * cleanup fails on unanswered or unused prompts.
 */
#include "players/PlayersFixture.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

#include <QStyle>
#include <QStyleOptionViewItem>

#include <memory>

namespace {

// Prompt texts are compared exactly, so they must match the application's strings to the
// character.
const QString noTournament = "There is no Tournament to Buy In Players";
const QString alreadyRunning = "A Tournament is already running";
const QString freeroll = "There is no BuyIn Value. Should the Tournament be a Freeroll?";
const QString noPlayers = "There are no Players in the System.";
const QString percentQuestion = "The sum % per Player is < 100% Calculate anyways?";

} // namespace

// Buying registered players into the tournament.
class TestEntrantBuyIn : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PlayersFixture> f;

    QStringList entrantGrid() const { return PlayersFixture::gridRows(*f->setup.sgPlayerIn); }

    // One string per entrant, id|nickname|first|last|email|place|spent|won, so a single comparison
    // covers every copied field.
    QStringList entrants()
    {
        QStringList result;
        for (const TPlayer &entrant : f->workspace().entrants)
            result << QStringList{entrant.playerId, entrant.nickname, entrant.firstName, entrant.lastName,
                                  entrant.email, QString::number(entrant.place), QString::number(entrant.spent),
                                  entrant.won}
                          .join('|');
        return result;
    }

    // Prefixes each item with its check state; the item text itself is the nickname, two blanks
    // and "(first, last)".
    QStringList listItems() const
    {
        QStringList items;
        for (int index = 0; index < f->buyInDialog.lbPlayers->count(); ++index) {
            const QListWidgetItem *item = f->buyInDialog.lbPlayers->item(index);
            items << (item->checkState() == Qt::Checked ? "[x] " : "[ ] ") + item->text();
        }
        return items;
    }

private slots:
    void init()
    {
        f = std::make_unique<PlayersFixture>();
        // Registration order gives Carl id 1, Anna id 2 and Bob id 3, the ids seen in the expected
        // entrant strings.
        f->registerPlayer("Carl", "Carl", "Clay", "carl@example.org");
        f->registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        f->registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        // A level and a buy-in of 10 are what a buy-in needs to get past the refusals, with 10
        // spent per entrant.
        f->addLevel();
        f->setup.eBuyIn->setValue(10);
    }

    void cleanup()
    {
        QVERIFY2(f->prompter().unexpected.isEmpty(), qPrintable(f->prompter().unexpected.join('\n')));
        QVERIFY(f->prompter().allAnswersUsed());
        f.reset();
    }

    // The rows show the order of the checks: a missing level is reported even when running is
    // true, running comes next, and only then a buy-in of 0 asks about a freeroll.
    void refusals_data()
    {
        QTest::addColumn<bool>("level");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("buyIn");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("no level first") << false << true << 0 << QStringList{noTournament};
        QTest::newRow("running next") << true << true << 0 << QStringList{alreadyRunning};
        QTest::newRow("no freeroll") << true << false << 0 << QStringList{freeroll};
    }

    void refusals()
    {
        QFETCH(bool, level);
        QFETCH(bool, running);
        QFETCH(int, buyIn);
        QFETCH(QStringList, texts);
        // Anna is bought in first so the last check can show that a refusal leaves the earlier
        // entrants untouched.
        f->buyIn({"Anna"});
        f->prompter().clear();
        if (!level)
            f->setup.sgBlind->clearRows();
        f->workspace().tournamentRunning = running;
        f->setup.eBuyIn->setValue(buyIn);
        // Only the freeroll question needs an answer; No refuses the buy-in.
        if (texts.contains(freeroll))
            f->prompter().answerNo();
        f->setup.btnBuyInPlayer->click();
        QCOMPARE(f->prompter().texts(), texts);
        QVERIFY(!f->buyInDialog.isVisible());
        QCOMPARE(entrants(), QStringList{"2|Anna|Anna|Berg|anna@example.org|0|10|"});
    }

    void levelRowWithEmptyFirstCellIsNoTournament()
    {
        // A level row whose first cell is empty counts as no level at all.
        f->setup.sgBlind->setCell(0, 1, "");
        f->setup.btnBuyInPlayer->click();
        QCOMPARE(f->prompter().texts(), QStringList{noTournament});
    }

    // Carl, Anna and Bob were registered in that order but are listed by nickname, all unchecked.
    void dialogListsEveryPlayerByNickname()
    {
        f->setup.btnBuyInPlayer->click();
        QCOMPARE(f->buyInDialog.windowTitle(), "[Add Player to the Tournament]");
        QCOMPARE(listItems(), QStringList({"[ ] Anna  (Anna, Berg)", "[ ] Bob  (Robert, Brown)",
                                           "[ ] Carl  (Carl, Clay)"}));
        f->buyInDialog.close();
    }

    // The tick comes from a real mouse click: the check box's rect is computed with the current
    // style for the item's rect, and its centre is clicked. The asserted height of 20 and full
    // viewport width pin down that rect.
    void clickingAnItemsBoxTicksIt()
    {
        f->setup.btnBuyInPlayer->click();
        QListWidget &list = *f->buyInDialog.lbPlayers;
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
        // The dialog's own button applies the check marks, so only Bob becomes an entrant.
        f->buyInDialog.btnBuyInPlayer->click();
        QCOMPARE(entrants(), QStringList{"3|Bob|Robert|Brown|bob@example.org|0|10|"});
    }

    void checkedPlayersBecomeTheEntrants()
    {
        // Checked as Carl then Anna, the entrants still come out in nickname order. ePriceTotal 20
        // is 2 × 10 with no price money.
        f->buyIn({"Carl", "Anna"});
        QCOMPARE(entrants(), QStringList({"2|Anna|Anna|Berg|anna@example.org|0|10|",
                                          "1|Carl|Carl|Clay|carl@example.org|0|10|"}));
        QCOMPARE(entrantGrid(), QStringList({"2|Anna|10|???", "1|Carl|10|???"}));
        QCOMPARE(f->setup.ePlayer->value(), 2);
        // The prize calculation ran after the grid was filled, once as the price money is 0.
        QCOMPARE(f->setup.ePriceTotal->value(), 20);
        QVERIFY(f->prompter().shown.isEmpty());
    }

    // A 50% share in the first percent edit keeps the sum below 100%, so each prize calculation
    // asks once and gets Yes. With price money the calculation runs twice, so two answers are
    // queued.
    void prizeCalculationRunsTwiceWithPriceMoney_data()
    {
        QTest::addColumn<int>("priceMoney");
        QTest::addColumn<int>("questions");
        QTest::newRow("no price money") << 0 << 1;
        QTest::newRow("price money") << 5 << 2;
    }

    void prizeCalculationRunsTwiceWithPriceMoney()
    {
        QFETCH(int, priceMoney);
        QFETCH(int, questions);
        f->setup.percentEdit(1)->setValue(50);
        f->setup.ePrice->setValue(priceMoney);
        for (int question = 0; question < questions; ++question)
            f->prompter().answerYes();
        f->buyIn({"Anna", "Bob"});
        QCOMPARE(f->prompter().texts(), QStringList(questions, percentQuestion));
        QCOMPARE(f->setup.ePriceTotal->value(), 20 + priceMoney);
    }

    void stepsAfterTheDialogRunInOrder_data()
    {
        QTest::addColumn<int>("priceMoney");
        QTest::addColumn<QStringList>("nicknames");
        QTest::addColumn<QStringList>("prompts");
        // Before: Carl alone was bought in, for a total of 10. Each prompt is noted with what the Setup tab
        // shows as it comes up: "#-Player", "Total Price $" and the entrant grid.
        const QString carl = "1|Carl|10|???";
        const QString annaAndBob = "2|Anna|10|???;3|Bob|10|???";
        QTest::newRow("price money and players")
            << 5 << QStringList{"Anna", "Bob"}
            << QStringList{percentQuestion + " @ 2 players, total 10, " + carl,
                           percentQuestion + " @ 2 players, total 25, " + annaAndBob};
        QTest::newRow("price money, no players")
            << 5 << QStringList()
            << QStringList{"The Tournament has no Players. @ 0 players, total 10, " + carl,
                           noPlayers + " @ 0 players, total 10, " + carl};
        QTest::newRow("no price money, players")
            << 0 << QStringList{"Anna", "Bob"}
            << QStringList{percentQuestion + " @ 2 players, total 10, " + annaAndBob};
        QTest::newRow("no price money, no players")
            << 0 << QStringList() << QStringList{noPlayers + " @ 0 players, total 10, " + carl};
    }

    // Once the dialog has closed: the number of players, the prize calculation when there is price
    // money, the message when no one was chosen, the players' data, the grid, the prize calculation.
    void stepsAfterTheDialogRunInOrder()
    {
        QFETCH(int, priceMoney);
        QFETCH(QStringList, nicknames);
        QFETCH(QStringList, prompts);
        // Carl alone gives a known before state: total 10 and one grid row.
        f->buyIn({"Carl"});
        QCOMPARE(f->setup.ePriceTotal->value(), 10);
        f->setup.percentEdit(1)->setValue(50);
        f->setup.ePrice->setValue(priceMoney);
        // Only the percent questions take an answer; the other prompts are information messages
        // that need none.
        for (const QString &prompt : prompts) {
            if (prompt.startsWith(percentQuestion))
                f->prompter().answerYes();
        }
        // The prompter records this description as each prompt comes up, which shows the Setup tab
        // at the moment of each step.
        f->prompter().describeState = [this] {
            return QString("%1 players, total %2, %3")
                .arg(f->setup.ePlayer->value())
                .arg(f->setup.ePriceTotal->value())
                .arg(entrantGrid().join(';'));
        };
        f->buyIn(nicknames);
        QStringList seen;
        for (const ScriptedPrompter::Shown &prompt : f->prompter().shown)
            seen << prompt.text + " @ " + prompt.state;
        QCOMPARE(seen, prompts);
    }

    // A buy-in of 0 answered Yes gives the entrant 0 spent, so the total is the 100 price money
    // alone.
    void freerollGivesEveryEntrantNothingSpent()
    {
        f->setup.eBuyIn->setValue(0);
        f->setup.ePrice->setValue(100);
        f->prompter().answerYes();
        f->buyIn({"Bob"});
        QCOMPARE(f->prompter().texts(), QStringList{freeroll});
        QCOMPARE(entrants(), QStringList{"3|Bob|Robert|Brown|bob@example.org|0|0|"});
        QCOMPARE(f->setup.ePriceTotal->value(), 100);
    }

    void reopeningChecksTheEntrantsAndStartsThemAfresh()
    {
        f->buyIn({"Anna", "Carl"});
        // Place and spent are changed so the rebuy can be seen to reset them to 0 and the new
        // buy-in of 20.
        f->workspace().entrants[0].place = 3;
        f->workspace().entrants[0].spent = 50;
        f->registerPlayer("Dora", "Dora", "Dean");
        f->setup.eBuyIn->setValue(20);
        f->setup.btnBuyInPlayer->click();
        // Reopening checks the current entrants' items and lists Dora, registered meanwhile,
        // unchecked.
        QCOMPARE(listItems(), QStringList({"[x] Anna  (Anna, Berg)", "[ ] Bob  (Robert, Brown)",
                                           "[x] Carl  (Carl, Clay)", "[ ] Dora  (Dora, Dean)"}));
        // The close box applies the check marks like the button.
        f->listItem("Dora")->setCheckState(Qt::Checked);
        f->buyInDialog.close();
        // Dora was registered without an e-mail, so her e-mail field is empty.
        QCOMPARE(entrants(), QStringList({"2|Anna|Anna|Berg|anna@example.org|0|20|",
                                          "1|Carl|Carl|Clay|carl@example.org|0|20|", "4|Dora|Dora|Dean||0|20|"}));
        QCOMPARE(f->setup.ePlayer->value(), 3);
    }

    // With no one checked the entrants are emptied and the count drops to 0, but the grid keeps
    // showing the earlier two rows.
    void noPlayerCheckedKeepsTheGrid()
    {
        f->buyIn({"Anna", "Bob"});
        f->buyIn({});
        QCOMPARE(f->prompter().texts(), QStringList{noPlayers});
        QVERIFY(f->workspace().entrants.isEmpty());
        QCOMPARE(f->setup.ePlayer->value(), 0);
        QCOMPARE(entrantGrid(), QStringList({"2|Anna|10|???", "3|Bob|10|???"}));
    }

    // The nickname is cut before its bracket. Without a player "Dan", the entrant has an empty id
    // and names and 0 spent. With one (id 5, after "Dan (the man)" took 4), it copies that player
    // and spends 10.
    void nicknameWithBracketIsCutBeforeIt_data()
    {
        QTest::addColumn<bool>("cutNameRegistered");
        QTest::addColumn<QString>("entrant");
        QTest::addColumn<QString>("gridRow");
        QTest::newRow("no player of the cut name") << false << "|Dan||||0|0|" << "|Dan|0|???";
        QTest::newRow("player of the cut name") << true << "5|Dan|Daniel|Doe||0|10|" << "5|Dan|10|???";
    }

    void nicknameWithBracketIsCutBeforeIt()
    {
        QFETCH(bool, cutNameRegistered);
        QFETCH(QString, entrant);
        QFETCH(QString, gridRow);
        f->registerPlayer("Dan (the man)", "Dan", "Dunn");
        if (cutNameRegistered)
            f->registerPlayer("Dan", "Daniel", "Doe");
        f->buyIn({"Dan (the man)"});
        QCOMPARE(entrants(), QStringList{entrant});
        QCOMPARE(entrantGrid(), QStringList{gridRow});
        // Reopened, the item is not checked again: the entrant's nickname is the cut one.
        f->setup.btnBuyInPlayer->click();
        QCOMPARE(f->listItem("Dan (the man)")->checkState(), Qt::Unchecked);
        f->buyInDialog.close();
    }

    // Entrants hold copies taken at buy-in, so a later register change leaves Anna's first and
    // last name as bought in.
    void registerChangesReachEntrantsOnlyByANewBuyIn()
    {
        f->buyIn({"Anna"});
        f->registerPlayer("Anna", "Annie", "Lund");
        QCOMPARE(entrants(), QStringList{"2|Anna|Anna|Berg|anna@example.org|0|10|"});
    }

    // 1600 players are inserted in one transaction besides the three from init, 1603 in all, to
    // show the fetch is not cut short. The grid count runs one above the entrant count.
    void manyEntrantsAreAllFetched()
    {
        QStringList nicknames;
        {
            Transaction transaction(f->window.database());
            for (int player = 1; player <= 1600; ++player) {
                nicknames << QString("P%1").arg(player, 4, 10, QChar('0'));
                // The nickname is bound as a parameter, and only the nickname column is filled.
                Query(transaction, "insert into player (player_nickname) values (?)")
                    .addText(nicknames.last())
                    .execute();
            }
            transaction.commit();
        }
        f->setup.btnBuyInPlayer->click();
        for (int index = 0; index < f->buyInDialog.lbPlayers->count(); ++index)
            f->buyInDialog.lbPlayers->item(index)->setCheckState(Qt::Checked);
        f->buyInDialog.close();
        QCOMPARE(f->workspace().entrants.size(), 1603);
        for (const TPlayer &entrant : f->workspace().entrants)
            QVERIFY2(!entrant.playerId.isEmpty() && entrant.spent == 10, qPrintable(entrant.nickname));
        QCOMPARE(f->setup.sgPlayerIn->gridRowCount(), 1604);
    }

    // The database is lost with the dialog open, so only closing fails. Closing reports one
    // Message starting "EDatabaseError - ". The entrants are left with nicknames only (empty id, 0
    // spent), and the player count is already 2. The grid still shows the earlier Anna row.
    void failedFetchIsReportedAndLeavesTheGrid()
    {
        f->buyIn({"Anna"});
        f->setup.btnBuyInPlayer->click();
        f->listItem("Bob")->setCheckState(Qt::Checked);
        f->loseDatabase();
        f->buyInDialog.close();
        QCOMPARE(f->prompter().shown.size(), 1);
        QVERIFY2(f->prompter().lastText().startsWith("EDatabaseError - "), qPrintable(f->prompter().lastText()));
        QCOMPARE(f->prompter().shown.first().kind, ScriptedPrompter::Kind::Message);
        QCOMPARE(entrants(), QStringList({"|Anna||||0|0|", "|Bob||||0|0|"}));
        QCOMPARE(f->setup.ePlayer->value(), 2);
        QCOMPARE(entrantGrid(), QStringList{"2|Anna|10|???"});
    }

    // With the database lost before opening, the dialog lists no one; closing it then empties the
    // entrants and reports that there are no players.
    void failedListingShowsTheProblemAndClosingEmptiesTheEntrants()
    {
        f->buyIn({"Anna"});
        f->loseDatabase();
        f->setup.btnBuyInPlayer->click();
        QCOMPARE(f->prompter().texts(), QStringList{"There is a Database Problem. You have to register the IBOLE.dll"});
        QCOMPARE(f->buyInDialog.lbPlayers->count(), 0);
        f->buyInDialog.close();
        QVERIFY(f->workspace().entrants.isEmpty());
        QCOMPARE(f->prompter().lastText(), noPlayers);
    }
};

QTEST_MAIN(TestEntrantBuyIn)
#include "tst_EntrantBuyIn.moc"

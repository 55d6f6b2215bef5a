/*
 * Qt Test cases that drive the entrant grid's Eliminate, Reset and AddOn buttons through a
 * PlayersFixture, then check the workspace entrants, the grid, the money fields and every prompt
 * raised. Each test gets a fresh fixture from init, and cleanup fails the test if the
 * ScriptedPrompter met a prompt it had no answer for or kept an answer nobody asked for. Because
 * of that, each answer must be queued before the click that raises its prompt. Data-driven cases
 * pair a _data table with QFETCH, and the last case checks parseWholeNumber directly.
 */
#include "core/text/WholeNumber.h"
#include "gui/players/EntrantGrid.h"
#include "players/PlayersFixture.h"
#include "support/GridChoice.h"

#include <memory>
#include <optional>

namespace {

// Refusal texts are compared character for character; the add-on refusal differs from the
// eliminate one only by the missing full stop, so both are kept.
const QString notRunning = "No Tournament running.";
const QString selectFirst = "Select a Player first.";
const QString selectFirstAddon = "Select a Player first";
const QString alreadyOut = "This Player is already out.";
const QString notRound = "AddOn / ReBuy must be a round amount";

} // namespace

// Registers std::optional<qint32> with the meta-type system so roundAmounts_data can use it as a
// QTest column type and roundAmounts can QFETCH it.
Q_DECLARE_METATYPE(std::optional<qint32>)

// Eliminations, add-ons and re-buys, and taking the places back.
class TestEntrantActions : public QObject
{
    Q_OBJECT

private:
    // Recreated in init and destroyed in cleanup, so no grid, database or prompter state carries
    // over between test functions.
    std::unique_ptr<PlayersFixture> f;

    // In the grid's own numbering, as used by selectRow and cell, the first entrant is row 1.
    StringGrid &grid() { return *f->setup.sgPlayerIn; }
    QStringList entrantGrid() { return PlayersFixture::gridRows(grid()); }

    // Registers the players, buys them all in at 10 each and, unless told otherwise, starts the clock.
    void startWith(const QStringList &nicknames, bool start = true)
    {
        // Registering comes first because buy-in only takes players already in the register.
        for (const QString &nickname : nicknames)
            f->registerPlayer(nickname);
        // Buy-in is refused without a level, and a buy-in of 10 gives every entrant 10 spent.
        f->addLevel();
        f->setup.eBuyIn->setValue(10);
        f->buyIn(nicknames);
        if (start) {
            // Starting sets nextPlace to the entrant count, the place the next eliminated player
            // gets; for three players that is 3.
            f->startTournament();
            QCOMPARE(f->workspace().nextPlace, nicknames.size());
        }
        // A setup that raised no prompt means any prompt seen later comes from the test's own
        // action.
        QVERIFY(f->prompter().shown.isEmpty());
    }

    // Elimination asks for confirmation, so the Yes is queued before the click.
    void eliminateRow(int row)
    {
        grid().selectRow(row);
        f->prompter().answerYes();
        f->setup.btnEliminate->click();
    }

    // Reads the workspace model rather than the grid, so the tests check both the stored places
    // and the displayed ones.
    QList<int> places()
    {
        QList<int> result;
        for (const TPlayer &entrant : f->workspace().entrants)
            result << entrant.place;
        return result;
    }

    QList<int> spentAmounts()
    {
        QList<int> result;
        for (const TPlayer &entrant : f->workspace().entrants)
            result << entrant.spent;
        return result;
    }

private slots:
    // A new fixture per test gives an empty register, no levels and an idle prompter.
    void init() { f = std::make_unique<PlayersFixture>(); }

    void cleanup()
    {
        // The unexpected prompt texts are joined into the failure message so a failing test shows
        // what was asked.
        QVERIFY2(f->prompter().unexpected.isEmpty(), qPrintable(f->prompter().unexpected.join('\n')));
        QVERIFY(f->prompter().allAnswersUsed());
        f.reset();
    }

    // Three entrants start at nextPlace 3: Bob (row 2) gets 3, Carl gets 2 and Anna gets 1, which
    // leaves nextPlace at 0. With no place left, a further Eliminate is refused with the
    // not-running text.
    void eliminationsCountDownToFirstPlace()
    {
        startWith({"Anna", "Bob", "Carl"});
        eliminateRow(2);
        QCOMPARE(f->prompter().texts(), QStringList{"Eliminate Bob from Tournament?"});
        QCOMPARE(f->prompter().shown.first().kind, ScriptedPrompter::Kind::Confirmation);
        eliminateRow(3);
        eliminateRow(1);
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|1", "2|Bob|10|3", "3|Carl|10|2"}));
        QCOMPARE(places(), QList<int>({1, 3, 2}));
        QCOMPARE(f->workspace().nextPlace, 0);
        // Clearing the prompter makes texts() hold only the refusal that follows.
        f->prompter().clear();
        grid().selectRow(1);
        f->setup.btnEliminate->click();
        QCOMPARE(f->prompter().texts(), QStringList{notRunning});
    }

    // Answering No leaves every place unset and nextPlace at 2.
    void eliminationAnsweredNoChangesNothing()
    {
        startWith({"Anna", "Bob"});
        grid().selectRow(1);
        f->prompter().answerNo();
        f->setup.btnEliminate->click();
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|???", "2|Bob|10|???"}));
        QCOMPARE(f->workspace().nextPlace, 2);
    }

    // The second Eliminate on Bob is refused, and nextPlace stays at 2 instead of being counted
    // down again.
    void eliminatingTwiceIsRefused()
    {
        startWith({"Anna", "Bob", "Carl"});
        eliminateRow(2);
        f->prompter().clear();
        grid().selectRow(2);
        f->setup.btnEliminate->click();
        QCOMPARE(f->prompter().texts(), QStringList{alreadyOut});
        QCOMPARE(f->workspace().nextPlace, 2);
    }

    void resetPlacesKeepsNextPlace()
    {
        QStringList nicknames;
        // Two-digit padding keeps Player10 after Player09 in nickname order, so row n holds Player
        // n.
        for (int player = 1; player <= 10; ++player)
            nicknames << QString("Player%1").arg(player, 2, 10, QChar('0'));
        startWith(nicknames);
        // Ten entrants: rows 4, 9 and 1 take places 10, 9 and 8, leaving nextPlace at 7.
        for (int row : {4, 9, 1})
            eliminateRow(row);
        // Reset clears every place in both the model and the grid but leaves nextPlace alone, so
        // the next elimination (row 6, entrants[5]) gets 7, not 10.
        f->setup.btnReset->click();
        QCOMPARE(places(), QList<int>(10, 0));
        for (int row = 1; row <= 10; ++row)
            QCOMPARE(grid().cell(3, row), "???");
        eliminateRow(6);
        QCOMPARE(grid().cell(3, 6), "7");
        QCOMPARE(f->workspace().entrants[5].place, 7);
    }

    // With no entrants the cells are written straight into the grid; Reset leaves them as they are
    // and raises no prompt.
    void resetWithoutEntrantsDoesNothing()
    {
        grid().setCell(0, 1, "9");
        grid().setCell(3, 1, "4");
        f->setup.btnReset->click();
        QCOMPARE(entrantGrid(), QStringList{"9|||4"});
        QVERIFY(f->prompter().shown.isEmpty());
    }

    // nextPlace is set before the click and checked unchanged after it. With tournamentRunning
    // true and no entrants, Eliminate says not running when nextPlace is 0 but asks for a
    // selection when it is 3, so the place check comes first. AddOn with nextPlace 0 still asks
    // for a selection, so it does not depend on nextPlace.
    void refusalsBeforeStart_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("entrants");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("nextPlace");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate, not running") << "btnEliminate" << true << false << 3 << notRunning;
        QTest::newRow("add-on, not running") << "btnAddon" << true << false << 3 << notRunning;
        QTest::newRow("eliminate, no entrants, no places") << "btnEliminate" << false << true << 0 << notRunning;
        QTest::newRow("eliminate, no entrants") << "btnEliminate" << false << true << 3 << selectFirst;
        QTest::newRow("add-on, no entrants") << "btnAddon" << false << true << 0 << selectFirstAddon;
    }

    void refusalsBeforeStart()
    {
        QFETCH(QString, button);
        QFETCH(bool, entrants);
        QFETCH(bool, running);
        QFETCH(int, nextPlace);
        QFETCH(QString, text);
        // startWith with start false buys the three in without starting, so tournamentRunning and
        // nextPlace below are the only state under test.
        if (entrants)
            startWith({"Anna", "Bob", "Carl"}, false);
        f->workspace().tournamentRunning = running;
        f->workspace().nextPlace = nextPlace;
        // The button is looked up by object name, so the data names must match the widgets'
        // objectName values.
        f->setup.findChild<QPushButton *>(button)->click();
        QCOMPARE(f->prompter().texts(), QStringList{text});
        QCOMPARE(f->workspace().nextPlace, nextPlace);
    }

    // answer is null for Eliminate, which only needs a Yes, and holds the amount typed for AddOn.
    // After the real choice, Eliminate gives Bob place 2, and an add-on of 5 takes his spent from
    // 10 to 15.
    void nothingActsUntilARowIsChosen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("chosenRow");
        QTest::newRow("eliminate") << "btnEliminate" << selectFirst << QString() << "2|Bob|10|2";
        QTest::newRow("add-on") << "btnAddon" << selectFirstAddon << "5" << "2|Bob|15|???";
    }

    void nothingActsUntilARowIsChosen()
    {
        QFETCH(QString, button);
        QFETCH(QString, refusal);
        QFETCH(QString, answer);
        QFETCH(QString, chosenRow);
        startWith({"Anna", "Bob"});
        // Taking focus makes a row current without selecting it, which the buttons must not treat
        // as a choice.
        GridChoice::focusWithoutChoosing(grid());
        // The focus made the first row current, which does not choose it.
        QCOMPARE(grid().currentRow(), 0);
        f->setup.findChild<QPushButton *>(button)->click();
        QCOMPARE(f->prompter().texts(), QStringList{refusal});
        // A refusal for no selection is shown as Information, and nothing in places, spent or the
        // grid changes.
        QCOMPARE(f->prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|???", "2|Bob|10|???"}));
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10}));

        f->prompter().clear();
        GridChoice::clickRow(grid(), 2);
        // A null answer marks the Eliminate row, which only needs the Yes of its confirmation.
        answer.isNull() ? f->prompter().answerYes() : f->prompter().answerText(answer);
        f->setup.findChild<QPushButton *>(button)->click();
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|???", chosenRow}));
    }

    void entrantWithoutIdCannotBeChosen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate") << "btnEliminate" << selectFirst;
        QTest::newRow("add-on") << "btnAddon" << selectFirstAddon;
    }

    // startWith registers "Dan (the man)", but buy-in cuts the nickname to "Dan", which matches no
    // registered player. The entrant therefore has an empty id and 0 spent, and choosing its row
    // is refused like no choice at all.
    void entrantWithoutIdCannotBeChosen()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        startWith({"Anna", "Dan (the man)"});
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|???", "|Dan|0|???"}));
        grid().selectRow(2);
        f->setup.findChild<QPushButton *>(button)->click();
        QCOMPARE(f->prompter().texts(), QStringList{text});
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|???", "|Dan|0|???"}));
    }

    void rowOfAnEarlierListIsNoSelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("eliminate") << "btnEliminate";
        QTest::newRow("add-on") << "btnAddon";
    }

    // A grid row counts as chosen only if its id matches an entrant's playerId. Both buttons give
    // the same "Select a Player first." text here, and neither places, spent, nextPlace nor price
    // money changes.
    void rowOfAnEarlierListIsNoSelection()
    {
        QFETCH(QString, button);
        startWith({"Anna", "Bob"});
        // The grid still shows an earlier list whose ids match no entrant now.
        for (TPlayer &entrant : f->workspace().entrants)
            entrant.playerId += "0";
        grid().selectRow(2);
        f->setup.findChild<QPushButton *>(button)->click();
        QCOMPARE(f->prompter().texts(), QStringList{selectFirst});
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|???", "2|Bob|10|???"}));
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10}));
        QCOMPARE(f->workspace().nextPlace, 2);
        QCOMPARE(f->setup.ePrice->value(), 0);
    }

    // Bob starts with 10 spent against 5 price money. "10" and "+10" give 15 and 20, "-3" gives 2
    // and 7, and "0" or Cancel leave 5 and 10.
    void addonAddsToSpentAndPriceMoney_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("priceMoney");
        QTest::addColumn<int>("spent");
        QTest::newRow("re-buy") << "10" << 15 << 20;
        QTest::newRow("plus sign") << "+10" << 15 << 20;
        QTest::newRow("negative") << "-3" << 2 << 7;
        QTest::newRow("zero") << "0" << 5 << 10;
        QTest::newRow("cancel") << QString() << 5 << 10;
    }

    void addonAddsToSpentAndPriceMoney()
    {
        QFETCH(QString, answer);
        QFETCH(int, priceMoney);
        QFETCH(int, spent);
        startWith({"Anna", "Bob"});
        f->setup.ePrice->setValue(5);
        // The -1 is a value the prize calculation cannot leave behind, so the final check proves
        // the calculation ran, giving 20 buy-ins plus price money, e.g. 20 + 15 = 35.
        f->setup.ePriceTotal->setValue(-1);
        // Eliminated players may re-buy and stay out.
        eliminateRow(2);
        f->prompter().clear();
        if (answer.isNull())
            f->prompter().answerCancel();
        else
            f->prompter().answerText(answer);
        f->setup.btnAddon->click();
        // Exactly one prompt, the amount input, whose caption, label and default "0" are compared
        // verbatim.
        QCOMPARE(f->prompter().shown.size(), 1);
        const ScriptedPrompter::Shown &input = f->prompter().shown.first();
        QCOMPARE(input.kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(input.caption, QString::fromUtf8("Add Bob\u00B4s $ to Pricemoney"));
        QCOMPARE(input.text, "AddOn/ReBuy Ammount:");
        QCOMPARE(input.defaultText, "0");
        QCOMPARE(f->setup.ePrice->value(), priceMoney);
        QCOMPARE(spentAmounts(), QList<int>({10, spent}));
        QCOMPARE(entrantGrid(), QStringList({"1|Anna|10|???", QString("2|Bob|%1|2").arg(spent)}));
        // The prize calculation ran, also for nothing added.
        QCOMPARE(f->setup.ePriceTotal->value(), 20 + priceMoney);
    }

    // Price money starts at the row's value and Anna has 10 spent. "2147483648" is above qint32
    // and counts as not round. 50 + 2147483640 overflows the price money and -50 - 2147483640
    // underflows it. With -50, the price money can take 2147483640 but Anna's 10 + 2147483640
    // cannot.
    void malformedAmountChangesNothing_data()
    {
        QTest::addColumn<int>("priceMoney");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        const QString tooLarge = "An AddOn / ReBuy of %1 would take the Price Money or the $-Spent beyond the range "
                                 "of -2147483648 to 2147483647";
        QTest::newRow("decimal") << 50 << "2.5" << notRound;
        QTest::newRow("letters") << 50 << "abc" << notRound;
        QTest::newRow("empty") << 50 << "" << notRound;
        QTest::newRow("blank around") << 50 << " 5" << notRound;
        QTest::newRow("beyond 32 bits") << 50 << "2147483648" << notRound;
        QTest::newRow("far beyond 32 bits") << 50 << "99999999999999999999" << notRound;
        QTest::newRow("price money overflows") << 50 << "2147483640" << tooLarge.arg("2147483640");
        QTest::newRow("price money underflows") << -50 << "-2147483640" << tooLarge.arg("-2147483640");
        QTest::newRow("spent overflows") << -50 << "2147483640" << tooLarge.arg("2147483640");
    }

    void malformedAmountChangesNothing()
    {
        QFETCH(int, priceMoney);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        startWith({"Anna"});
        f->setup.ePrice->setValue(priceMoney);
        // Set to -1 so the last check shows the prize calculation did not run after a refused
        // amount.
        f->setup.ePriceTotal->setValue(-1);
        grid().selectRow(1);
        f->prompter().answerText(answer);
        f->setup.btnAddon->click();
        // lastText is used because the input prompt comes first and the error after it.
        QCOMPARE(f->prompter().lastText(), text);
        QCOMPARE(f->prompter().shown.last().kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(f->setup.ePrice->value(), priceMoney);
        QCOMPARE(spentAmounts(), QList<int>{10});
        QCOMPARE(entrantGrid(), QStringList{"1|Anna|10|???"});
        QCOMPARE(f->setup.ePriceTotal->value(), -1);
    }

    // parseWholeNumber accepts an optional minus and leading zeros within the full qint32 range.
    // It returns nullopt for a lone or doubled sign, values out of range, hexadecimal, blanks and
    // digits other than ASCII 0–9.
    void roundAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint32>>("amount");
        QTest::newRow("digits") << "25" << std::optional<qint32>(25);
        QTest::newRow("leading zeros") << "007" << std::optional<qint32>(7);
        QTest::newRow("minus") << "-25" << std::optional<qint32>(-25);
        QTest::newRow("largest") << "2147483647" << std::optional<qint32>(2147483647);
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so
        // -2147483648 would not have type int.
        QTest::newRow("smallest") << "-2147483648" << std::optional<qint32>(-2147483647 - 1);
        QTest::newRow("sign only") << "-" << std::optional<qint32>();
        QTest::newRow("two signs") << "--5" << std::optional<qint32>();
        QTest::newRow("below 32 bits") << "-2147483649" << std::optional<qint32>();
        QTest::newRow("hexadecimal") << "0x10" << std::optional<qint32>();
        QTest::newRow("trailing blank") << "5 " << std::optional<qint32>();
        QTest::newRow("other digits") << QString::fromUtf8("\u0665") << std::optional<qint32>();
    }

    void roundAmounts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint32>, amount);
        // An empty optional compares equal only to nullopt, so rejected text must give no value at
        // all, not 0.
        QCOMPARE(parseWholeNumber(text), amount);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestEntrantActions)
#include "tst_EntrantActions.moc"

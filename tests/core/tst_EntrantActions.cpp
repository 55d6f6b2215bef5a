#include "core/Tournament.h"
#include "core/text/WholeNumber.h"
#include "support/EntrantFields.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedPrompter.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

const QString notRunning = "No Tournament running.";
const QString selectFirst = "Select a Player first.";
const QString selectFirstAddon = "Select a Player first";
const QString alreadyOut = "This Player is already out.";
const QString notRound = "AddOn / ReBuy must be a round amount";

// A tournament of one level on a clock that moves only when told, without widgets or a database.
struct Table
{
    ScriptedPrompter prompter;
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    Tournament tournament{time, sound, prompter, QStringLiteral("nl.wav")};
};

} // namespace

Q_DECLARE_METATYPE(std::optional<qint32>)

// Eliminations, add-ons and re-buys, and taking the places back.
class TestEntrantActions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Table> t;

    ScriptedPrompter &prompter() { return t->prompter; }
    TournamentSettings &settings() { return t->tournament.settings(); }
    EntrantList &entrantList() { return t->tournament.entrants(); }
    EntrantActions &actions() { return t->tournament.entrantActions(); }

    // Buys the registered players in at 10 each, their ids from 1 in the order given, and, unless told
    // otherwise, starts the clock. All the prize money goes to the winner: the prize calculation asks nothing.
    void startWith(const QStringList &nicknames, bool start = true)
    {
        t->tournament.structure().appendLevel(Level{"0", "25", "50", QString()});
        settings().setLevelMinutes(20);
        settings().setBuyIn(10);
        settings().setPercentage(1, 100);
        QList<Entrant> entrants;
        for (const QString &nickname : nicknames) {
            Entrant entrant;
            entrant.playerId = QString::number(entrants.size() + 1);
            entrant.nickname = nickname;
            entrant.spent = 10;
            entrants << entrant;
        }
        entrantList().setEntrants(entrants);
        settings().setPlayers(static_cast<qint32>(nicknames.size()));
        if (start) {
            t->tournament.clock().start();
            QCOMPARE(entrantList().nextPlace(), nicknames.size());
        }
        QVERIFY(prompter().shown.isEmpty());
    }

    void eliminate(int index)
    {
        prompter().answerYes();
        actions().eliminate(index);
    }

    void act(const QString &action, int chosen)
    {
        if (action == "eliminate")
            actions().eliminate(chosen);
        else
            actions().addOn(chosen);
    }

    QList<int> places() { return ::places(entrantList()); }
    QList<int> spentAmounts() { return ::spentAmounts(entrantList()); }

private slots:
    void init() { t = std::make_unique<Table>(); }

    void cleanup()
    {
        QVERIFY2(prompter().unexpected.isEmpty(), qPrintable(prompter().unexpected.join('\n')));
        QVERIFY(prompter().allAnswersUsed());
        t.reset();
    }

    void eliminationsCountDownToFirstPlace()
    {
        startWith({"Anna", "Bob", "Carl"});
        eliminate(1);
        QCOMPARE(prompter().texts(), QStringList{"Eliminate Bob from Tournament?"});
        QCOMPARE(prompter().shown.first().kind, ScriptedPrompter::Kind::Confirmation);
        eliminate(2);
        eliminate(0);
        QCOMPARE(places(), QList<int>({1, 3, 2}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10, 10}));
        QCOMPARE(entrantList().nextPlace(), 0);
        prompter().clear();
        actions().eliminate(0);
        QCOMPARE(prompter().texts(), QStringList{notRunning});
    }

    void eliminationAnsweredNoChangesNothing()
    {
        startWith({"Anna", "Bob"});
        prompter().answerNo();
        actions().eliminate(0);
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(entrantList().nextPlace(), 2);
    }

    void eliminatingTwiceIsRefused()
    {
        startWith({"Anna", "Bob", "Carl"});
        eliminate(1);
        prompter().clear();
        actions().eliminate(1);
        QCOMPARE(prompter().texts(), QStringList{alreadyOut});
        QCOMPARE(entrantList().nextPlace(), 2);
    }

    void resetPlacesKeepsNextPlace()
    {
        QStringList nicknames;
        for (int player = 1; player <= 10; ++player)
            nicknames << QString("Player%1").arg(player, 2, 10, QChar('0'));
        startWith(nicknames);
        for (int index : {3, 8, 0})
            eliminate(index);
        actions().resetPlaces();
        QCOMPARE(places(), QList<int>(10, 0));
        QCOMPARE(entrantList().nextPlace(), 7);
        eliminate(5);
        QCOMPARE(entrantList().at(5).place, 7);
    }

    void resetWithoutEntrantsDoesNothing()
    {
        entrantList().setNextPlace(4);
        QSignalSpy reset(&entrantList(), &EntrantList::entrantsReset);
        QSignalSpy changed(&entrantList(), &EntrantList::entrantChanged);
        actions().resetPlaces();
        QVERIFY(entrantList().isEmpty());
        QCOMPARE(entrantList().nextPlace(), 4);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(prompter().shown.isEmpty());
    }

    void refusalsBeforeStart_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("entrants");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("nextPlace");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate, not running") << "eliminate" << true << false << 3 << 0 << notRunning;
        QTest::newRow("add-on, not running") << "addOn" << true << false << 3 << 0 << notRunning;
        QTest::newRow("eliminate, no entrants, no places") << "eliminate" << false << true << 0 << -1 << notRunning;
        QTest::newRow("eliminate, no entrants") << "eliminate" << false << true << 3 << -1 << selectFirst;
        QTest::newRow("add-on, no entrants") << "addOn" << false << true << 0 << -1 << selectFirstAddon;
        // The entrant grid shows one empty row when there are no entrants, and it can be chosen.
        QTest::newRow("eliminate, the empty row") << "eliminate" << false << true << 3 << 0 << selectFirst;
        QTest::newRow("add-on, the empty row") << "addOn" << false << true << 0 << 0 << selectFirstAddon;
    }

    void refusalsBeforeStart()
    {
        QFETCH(QString, action);
        QFETCH(bool, entrants);
        QFETCH(bool, running);
        QFETCH(int, nextPlace);
        QFETCH(int, chosen);
        QFETCH(QString, text);
        if (entrants)
            startWith({"Anna", "Bob", "Carl"}, false);
        if (running)
            t->tournament.clock().start();
        QCOMPARE(t->tournament.clock().isRunning(), running);
        entrantList().setNextPlace(nextPlace);
        act(action, chosen);
        QCOMPARE(prompter().texts(), QStringList{text});
        QCOMPARE(entrantList().nextPlace(), nextPlace);
        QCOMPARE(places(), QList<int>(entrantList().count(), 0));
        QCOMPARE(spentAmounts(), QList<int>(entrantList().count(), 10));
    }

    void entrantWithoutIdCannotBeChosen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate") << "eliminate" << selectFirst;
        QTest::newRow("add-on") << "addOn" << selectFirstAddon;
    }

    // A nickname the register does not know is an entrant without an id.
    void entrantWithoutIdCannotBeChosen()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        startWith({"Anna", "Dan"});
        Entrant dan = entrantList().at(1);
        dan.playerId.clear();
        dan.spent = 0;
        entrantList().replaceEntrant(1, dan);
        act(action, 1);
        QCOMPARE(prompter().texts(), QStringList{text});
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 0}));
        QCOMPARE(entrantList().nextPlace(), 2);
    }

    void chosenIndexBeyondTheEntrantsIsNoChoice_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("text");
        QTest::newRow("eliminate, next after the last") << "eliminate" << 2 << selectFirst;
        QTest::newRow("add-on, next after the last") << "addOn" << 2 << selectFirstAddon;
        QTest::newRow("eliminate, far beyond") << "eliminate" << 1000 << selectFirst;
        QTest::newRow("add-on, below the first") << "addOn" << -2 << selectFirstAddon;
    }

    void chosenIndexBeyondTheEntrantsIsNoChoice()
    {
        QFETCH(QString, action);
        QFETCH(int, chosen);
        QFETCH(QString, text);
        startWith({"Anna", "Bob"});
        settings().setPrizeMoney(5);
        act(action, chosen);
        QCOMPARE(prompter().texts(), QStringList{text});
        QCOMPARE(places(), QList<int>({0, 0}));
        QCOMPARE(spentAmounts(), QList<int>({10, 10}));
        QCOMPARE(entrantList().nextPlace(), 2);
        QCOMPARE(settings().prizeMoney(), 5);
    }

    void addonAddsToSpentAndPrizeMoney_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("prizeMoney");
        QTest::addColumn<int>("spent");
        QTest::newRow("re-buy") << "10" << 15 << 20;
        QTest::newRow("plus sign") << "+10" << 15 << 20;
        QTest::newRow("negative") << "-3" << 2 << 7;
        QTest::newRow("zero") << "0" << 5 << 10;
        QTest::newRow("cancel") << QString() << 5 << 10;
    }

    void addonAddsToSpentAndPrizeMoney()
    {
        QFETCH(QString, answer);
        QFETCH(int, prizeMoney);
        QFETCH(int, spent);
        startWith({"Anna", "Bob"});
        settings().setPrizeMoney(5);
        settings().setPrizeTotal(-1);
        // Eliminated players may re-buy and stay out.
        eliminate(1);
        prompter().clear();
        if (answer.isNull())
            prompter().answerCancel();
        else
            prompter().answerText(answer);
        actions().addOn(1);
        QCOMPARE(prompter().shown.size(), 1);
        const ScriptedPrompter::Shown &input = prompter().shown.first();
        QCOMPARE(input.kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(input.caption, QString::fromUtf8("Add Bob\u00B4s $ to Pricemoney"));
        QCOMPARE(input.text, "AddOn/ReBuy Ammount:");
        QCOMPARE(input.defaultText, "0");
        QCOMPARE(settings().prizeMoney(), prizeMoney);
        QCOMPARE(spentAmounts(), QList<int>({10, spent}));
        QCOMPARE(places(), QList<int>({0, 2}));
        // The prize calculation ran, also for nothing added.
        QCOMPARE(settings().prizeTotal(), 20 + prizeMoney);
    }

    void malformedAmountChangesNothing_data()
    {
        QTest::addColumn<int>("prizeMoney");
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
        QFETCH(int, prizeMoney);
        QFETCH(QString, answer);
        QFETCH(QString, text);
        startWith({"Anna"});
        settings().setPrizeMoney(prizeMoney);
        settings().setPrizeTotal(-1);
        prompter().answerText(answer);
        actions().addOn(0);
        QCOMPARE(prompter().lastText(), text);
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(settings().prizeMoney(), prizeMoney);
        QCOMPARE(spentAmounts(), QList<int>{10});
        QCOMPARE(places(), QList<int>{0});
        QCOMPARE(settings().prizeTotal(), -1);
    }

    void roundAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint32>>("amount");
        QTest::newRow("digits") << "25" << std::optional<qint32>(25);
        QTest::newRow("leading zeros") << "007" << std::optional<qint32>(7);
        QTest::newRow("minus") << "-25" << std::optional<qint32>(-25);
        QTest::newRow("largest") << "2147483647" << std::optional<qint32>(2147483647);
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
        QCOMPARE(parseWholeNumber(text), amount);
    }
};

QTEST_GUILESS_MAIN(TestEntrantActions)
#include "tst_EntrantActions.moc"

/*
 * Runs the director's entrant actions through a RunningTournament fixture and checks the resulting
 * entrant table, prize pool, late-entry notices and undo captions: eliminations, credited
 * knockouts, re-buys, late entries, re-entries and undo. Data rows describe actions as short
 * scripts that run() parses one step at a time, settling the fixture after each step so queued
 * work is finished before the next step reads state. QTest calls init() before every test
 * function, so each test starts from a fresh four-entrant fixture with two late levels. Results
 * are flattened by shownEntrants() so a whole table compares as one string.
 */
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "support/RunningTournament.h"

#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// A director's step, as a test script writes it: "out 3" eliminates entrant 3, "ko 3 1" eliminates 3 and
// credits the knockout to entrant 1, "rebuy 3 20" pays in, "late Eve" buys Eve in late, "reenter 3" and
// "undo".
using Script = QStringList;

// A registered player not yet in.
Entrant newcomer(const QString &nickname)
{
    Entrant entrant;
    // The id depends only on the first character, so the nickname must not be empty; "Eve" gives
    // 100 + 69 = 169.
    entrant.playerId = 100 + nickname.at(0).unicode();
    entrant.nickname = nickname;
    return entrant;
}

} // namespace

// Late entries, re-entries, knockouts with bounties, and taking them back, on the core objects.
class TestEntriesDuringPlay : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() before each test function, so no test sees another's eliminations or
    // settings.
    std::unique_ptr<RunningTournament> t;

    // Shortcuts into the current fixture; they are valid only after init() has created it.
    EntrantActions &actions() { return t->tournament.entrantActions(); }
    EntrantList &entrants() { return t->tournament.entrants(); }
    TournamentSettings &settings() { return t->tournament.settings(); }

    // Answers yes to every question the prize calculation asks and fails the test unless the
    // calculation finishes.
    void calculate()
    {
        QVERIFY(yesToAll([&](const Answers &answers) {
                    return t->tournament.prizeCalculation().calculate(answers);
                }).isDone());
    }

    // Entrant numbers in a step are indexes into the entrant list as it stands at that step, so a
    // late or re-entered entrant is addressed by the index it was appended at.
    void run(const Script &script)
    {
        for (const QString &step : script) {
            const QStringList words = step.split(' ');
            const QString &verb = words.at(0);
            // "out" and "ko" both eliminate first; "ko" then credits the knockout by shown name,
            // so "ko 0 4" after a late entry credits Eve at index 4.
            if (verb == "out" || verb == "ko") {
                const int index = words.at(1).toInt();
                t->eliminate(index);
                if (verb == "ko")
                    actions().creditKnockout(index, entrants().at(words.at(2).toInt()).shownName());
            } else if (verb == "rebuy") {
                // A re-buy goes through the fixture's addOn; "rebuy 3 20" takes Dealer's spent
                // from 20 to 40.
                t->addOn(words.at(1).toInt(), words.at(2).toInt());
            } else if (verb == "late") {
                // Both late entry and re-entry add an entry and so change the pool, which is why
                // the prize calculation is run again straight away.
                QVERIFY(actions().enterLate({newcomer(words.at(1))}).isDone());
                calculate();
            } else if (verb == "reenter") {
                QVERIFY(actions().reEnter(words.at(1).toInt()).isDone());
                calculate();
            } else if (verb == "undo") {
                QVERIFY(actions().undo().isDone());
            } else {
                // Fails on a misspelt verb instead of silently skipping the step.
                QFAIL(qPrintable("unknown step " + step));
            }
            // Lets queued work from this step finish before the next step reads places or the
            // board.
            RunningTournament::settle();
        }
    }

    QStringList shownEntrants() const
    {
        QStringList shown;
        // Each row reads name:place:spent:knockouts:bounties, with place 0 while the entrant is
        // still in; "Chip:3:20:0:0" is Chip out in 3rd, having spent 20.
        for (const Entrant &entrant : t->tournament.entrants().entrants())
            shown << QStringLiteral("%1:%2:%3:%4:%5")
                         .arg(entrant.shownName())
                         .arg(entrant.place)
                         .arg(entrant.spent)
                         .arg(entrant.knockouts)
                         .arg(entrant.bounties);
        return shown;
    }

private slots:
    void init()
    {
        t = std::make_unique<RunningTournament>();
        // Two late levels keep late entry and re-entry open for the scripts; lateEntryCloses sets
        // its own value.
        settings().setLateLevels(2);
    }

    // Hand-computed: the pool is entries x (buy-in - bounty) + added prize money; the fixture's buy-in is 20.
    void poolsAndPlaces_data()
    {
        QTest::addColumn<qint32>("bounty");
        QTest::addColumn<qint32>("added");
        QTest::addColumn<Script>("script");
        QTest::addColumn<qint32>("pool");
        QTest::addColumn<QStringList>("shown");

        // Four buy-ins of 20 with no bounty: 4 x 20 = 80.
        QTest::newRow("four entries") << 0 << 0 << Script{} << 80
                                      << QStringList{"Ace:0:20:0:0", "Bluff:0:20:0:0", "Chip:0:20:0:0",
                                                     "Dealer:0:20:0:0"};
        QTest::newRow("two late entries") << 0 << 0 << Script{"late Eve", "late Finn"} << 120
                                          << QStringList{"Ace:0:20:0:0",    "Bluff:0:20:0:0", "Chip:0:20:0:0",
                                                         "Dealer:0:20:0:0", "Eve:0:20:0:0",   "Finn:0:20:0:0"};
        // Dealer went out 4th of four; with Eve in there are five entries and Dealer is 5th of them.
        QTest::newRow("late entry after a knockout")
            << 0 << 0 << Script{"out 3", "late Eve", "out 2"} << 100
            << QStringList{"Ace:0:20:0:0", "Bluff:0:20:0:0", "Chip:4:20:0:0", "Dealer:5:20:0:0", "Eve:0:20:0:0"};
        // Ace goes out 4th of four; the re-entry makes five entries, so Ace is shown 5th and the
        // pool is 5 x 20 = 100.
        QTest::newRow("re-entry") << 0 << 0 << Script{"out 0", "reenter 0"} << 100
                                  << QStringList{"Ace:5:20:0:0", "Bluff:0:20:0:0", "Chip:0:20:0:0", "Dealer:0:20:0:0",
                                                 "Ace (2):0:20:0:0"};
        // Six entries give 120; each re-entry pushes the earlier exits one place down, so the
        // first Ace ends 6th and Ace (2) 5th.
        QTest::newRow("second re-entry") << 0 << 0 << Script{"out 0", "reenter 0", "out 4", "reenter 4"} << 120
                                         << QStringList{"Ace:6:20:0:0",    "Bluff:0:20:0:0",   "Chip:0:20:0:0",
                                                        "Dealer:0:20:0:0", "Ace (2):5:20:0:0", "Ace (3):0:20:0:0"};
        // With a bounty of 5 the pool is 4 x (20 - 5) = 60; Ace knocks out Dealer (4th) and Chip
        // (3rd), collecting 2 x 5 = 10.
        QTest::newRow("bounty") << 5 << 0 << Script{"ko 3 0", "ko 2 0"} << 60
                                << QStringList{"Ace:0:20:2:10", "Bluff:0:20:0:0", "Chip:3:20:0:0", "Dealer:4:20:0:0"};
        // 4 x 15 + 10 added + 20 re-buy = 90, so the whole re-buy goes into the pool; the re-buy
        // also brings Dealer back in, shown as place 0.
        QTest::newRow("bounty, added money, re-buy")
            << 5 << 10 << Script{"ko 3 1", "rebuy 3 20"} << 90
            << QStringList{"Ace:0:20:0:0", "Bluff:0:20:1:5", "Chip:0:20:0:0", "Dealer:0:40:0:0"};
        // Six entries at 15 each give 90; Eve knocks out Ace as 5th of five, the re-entry moves
        // Ace to 6th, and Bluff then knocks out Eve in 5th.
        QTest::newRow("bounty, late entry, re-entry")
            << 5 << 0 << Script{"late Eve", "ko 0 4", "reenter 0", "ko 4 1"} << 90
            << QStringList{"Ace:6:20:0:0",    "Bluff:0:20:1:5", "Chip:0:20:0:0",
                           "Dealer:0:20:0:0", "Eve:5:20:1:5",   "Ace (2):0:20:0:0"};
    }

    void poolsAndPlaces()
    {
        QFETCH(qint32, bounty);
        QFETCH(qint32, added);
        QFETCH(Script, script);
        QFETCH(qint32, pool);
        QFETCH(QStringList, shown);
        // Bounty and added money are set before start() so they count from the first pool
        // calculation.
        settings().setBounty(bounty);
        settings().setPrizeMoney(added);
        t->start();
        run(script);
        calculate();
        QCOMPARE(settings().prizeTotal(), pool);
        QCOMPARE(shownEntrants().join(' '), shown.join(' '));
        // Re-entries count as players: "second re-entry" has four people but six players.
        QCOMPARE(settings().players(), static_cast<qint32>(entrants().count()));
    }

    void lateEntryCloses_data()
    {
        QTest::addColumn<qint32>("lateLevels");
        // Minutes of play after which late entry closes, or 0 when it never opens; the fixture's
        // levels last 15 minutes, and reading 55 as 30 + 10 + 15 gives a 10-minute break after
        // level 2.
        QTest::addColumn<int>("openMinutes");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("after level 1") << 1 << 15;
        // Level 2 is followed by a break: entries close as it begins.
        QTest::newRow("after level 2, before its break") << 2 << 30;
        // Past the last level: closed without a notice.
        QTest::newRow("after level 3") << 3 << 55;
    }

    void lateEntryCloses()
    {
        QFETCH(qint32, lateLevels);
        QFETCH(int, openMinutes);
        settings().setLateLevels(lateLevels);
        t->start();
        const LateEntry &lateEntry = t->tournament.lateEntry();
        const BoardTexts &texts = t->tournament.board().texts();
        if (openMinutes > 0) {
            // One second before closing, a late entry is still accepted and the board shows
            // nothing.
            t->play(std::chrono::minutes(openMinutes) - 1s);
            QVERIFY(lateEntry.isOpen());
            QVERIFY(actions().enterLate({newcomer("Eve")}).isDone());
            QCOMPARE(texts.entries, QString());
            // The closing second: the notice appears unless entries end with the last level.
            t->play(1s);
            const QString notice = lateLevels < 3 ? QString("Late entry closed") : QString();
            QCOMPARE(texts.entries, notice);
            // The notice stays for a full minute: still shown after 59 more seconds and gone after
            // the 60th.
            t->play(59s);
            QCOMPARE(texts.entries, notice);
            t->play(1s);
            QCOMPARE(texts.entries, QString());
        }
        QVERIFY(!lateEntry.isOpen());
        // With no late levels the refusal is the general one for a running tournament, not the
        // closing notice.
        const QString closed = lateLevels == 0 ? QString("A Tournament is already running")
                                               : QString("Late entry closed at the end of level %1.").arg(lateLevels);
        QCOMPARE(actions().enterLate({newcomer("Finn")}), Outcome::notice(closed));
        // Entrant 0 must be out first, or the re-entry would be refused for being still in and
        // never reach the late-entry check.
        t->eliminate(0);
        QCOMPARE(actions().reEnter(0), Outcome::notice(closed));
    }

    void refusedEntries()
    {
        // Before start() there is no tournament, whatever the index.
        QCOMPARE(actions().reEnter(0), Outcome::notice("No Tournament running."));
        t->start();
        // -1 means no entrant is selected.
        QCOMPARE(actions().reEnter(-1), Outcome::notice("Select a Player first."));
        QCOMPARE(actions().reEnter(1), Outcome::notice("Bluff is still in."));
        QCOMPARE(actions().undo(), Outcome::notice("There is nothing to undo."));
    }

    void winnerIsNamed()
    {
        t->start();
        // Two of four out leaves two in, so no winner yet.
        run({"out 0", "out 1"});
        QCOMPARE(t->tournament.board().texts().entries, QString());
        run({"out 3"});
        // The third exit leaves only Chip in, and the board names the winner.
        QCOMPARE(t->tournament.board().texts().entries, QString("Winner: Chip"));
        run({"undo"});
        // Taking the last exit back clears the winner text.
        QCOMPARE(t->tournament.board().texts().entries, QString());
    }

    // Every action taken back in turn leaves the tournament as it was right after Start.
    void undoBackToTheStart()
    {
        settings().setBounty(5);
        t->start();
        calculate();
        // A snapshot after start and the first pool calculation, to compare against once
        // everything has been taken back.
        const QList<Entrant> startEntrants = entrants().entrants();
        const qint32 startNextPlace = entrants().nextPlace();
        const TournamentSettings::Values startSettings = settings().values();
        // "ko 2 5" credits Bluff (2), appended at index 5 by the re-entry.
        run({"ko 3 0", "rebuy 3 20", "late Eve", "ko 1 4", "reenter 1", "rebuy 0 15", "ko 2 5"});
        QStringList captions;
        EntrantHistory &history = t->tournament.entrantHistory();
        // The caption is read before each undo, so captions come out in reverse order of the
        // steps.
        while (history.canUndo()) {
            captions << history.undoText();
            run({"undo"});
        }
        // Each caption keeps the place as it was then: Dealer's re-buy brought Dealer back in, so
        // after Eve joined Bluff went out 5th of five, and after Bluff's re-entry made six, Chip
        // went out 5th.
        QCOMPARE(captions,
                 (QStringList{"Undo: Chip out in 5th", "Undo: Ace's add-on of 15", "Undo: Bluff (2) re-entered",
                              "Undo: Bluff out in 5th", "Undo: late entry of Eve", "Undo: Dealer's re-buy of 20",
                              "Undo: Dealer out in 4th"}));
        // With nothing left to take back the caption is plain "Undo".
        QCOMPARE(history.undoText(), QString("Undo"));
        QCOMPARE(entrants().nextPlace(), startNextPlace);
        QCOMPARE(entrants().count(), startEntrants.count());
        // Field by field, so a failure names the field that did not return.
        for (int index = 0; index < startEntrants.count(); ++index) {
            const Entrant &now = entrants().at(index);
            const Entrant &then = startEntrants.at(index);
            QCOMPARE(now.nickname, then.nickname);
            QCOMPARE(now.place, then.place);
            QCOMPARE(now.spent, then.spent);
            QCOMPARE(now.rebuys, then.rebuys);
            QCOMPARE(now.addOns, then.addOns);
            QCOMPARE(now.entry, then.entry);
            QCOMPARE(now.knockouts, then.knockouts);
            QCOMPARE(now.bounties, then.bounties);
        }
        QCOMPARE(settings().players(), startSettings.players);
        QCOMPARE(settings().prizeMoney(), startSettings.prizeMoney);
        QCOMPARE(settings().prizeTotal(), startSettings.prizeTotal);
        // Finally the whole settings value, covering any field not compared above.
        QCOMPARE(settings().values(), startSettings);
    }

    // The journal keeps what can be taken back: after a crash, Undo goes on where it was.
    void undoAfterResume()
    {
        settings().setBounty(5);
        t->start();
        run({"ko 3 0", "late Eve", "ko 1 4"});
        // Captures the journal as it would be written, then round-trips it through JSON to check
        // that undo steps and entrants survive encoding.
        const JournalContents written = TournamentJournal::capture(t->tournament, t->time);
        QString problem;
        // fromJson returns no value on failure and fills problem, which becomes the failure
        // message.
        const std::optional<JournalContents> read = JournalFormat::fromJson(JournalFormat::toJson(written), problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(read->undoSteps, written.undoSteps);
        QCOMPARE(read->entrants, written.entrants);

        RunningTournament resumed;
        // The restored fixture must settle before its history is read.
        TournamentJournal::restore(resumed.tournament, *read);
        RunningTournament::settle();
        // The last step, Eve knocking out Bluff, is the first to be taken back after the resume.
        QCOMPARE(resumed.tournament.entrantHistory().undoText(), QString("Undo: Bluff out in 4th"));
        QVERIFY(resumed.tournament.entrantActions().undo().isDone());
        // Both tournaments take back the same step, so they must then agree on entrants, settings
        // and the next undo caption.
        QVERIFY(actions().undo().isDone());
        QCOMPARE(resumed.tournament.entrants().entrants(), t->tournament.entrants().entrants());
        QCOMPARE(resumed.tournament.settings().values(), t->tournament.settings().values());
        QCOMPARE(resumed.tournament.entrantHistory().undoText(), QString("Undo: late entry of Eve"));
    }
};

QTEST_GUILESS_MAIN(TestEntriesDuringPlay)
#include "tst_EntriesDuringPlay.moc"

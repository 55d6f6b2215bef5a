/*
 * Runs the end of a tournament through the program's own buttons and dialogs, then reads back what
 * reached the database. Each test builds entrants and settings directly through tournament(),
 * queues the prompter's answers before the click that will ask, presses btnStart and then End, and
 * compares the prompts shown, the results grid sgResult and the tournament and result tables read
 * through RecordedResults. The prompter hands out its queued answers in the order the questions
 * come. verifyReset checks that the main window's prize fields and player grid are blank again
 * once results are written or discarded.
 */
#include "core/Tournament.h"
#include "core/text/DateTime.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "support/GridChoice.h"
#include "support/ModelTesters.h"
#include "support/ProgramTestCase.h"
#include "support/RecordedResults.h"

#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The end of a tournament on the whole program, with a real database: places asked, winnings,
// the results dialog, what is stored, and the reset for the next tournament.
class TestResultRecording : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // wholeTournament sets a comma locale as the default; without this reset, every test that
        // runs after it would format its numbers with commas.
        QLocale::setDefault(QLocale::c());
        finishProgram();
    }

    // The shown column is the winnings as the results grid formats them under that default locale;
    // the stored value is checked as 47.5 in both rows.
    void wholeTournament_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full stop") << QLocale::c() << u"47.5"_s;
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << u"47,5"_s;
    }

    // Anna was never eliminated and is asked for; Bob and Carl were eliminated; Dora is asked, offered
    // a place that does not exist and one held, and finishes without a place. Places 1 and 2 share the
    // prize money; place 3 has no percentage.
    void wholeTournament()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        // Set before anything is formatted, so the dialog's grid is built under this locale.
        QLocale::setDefault(locale);
        // addPlayer returns the database id as text, ready to be joined into the expected query
        // rows.
        const QString anna = addPlayer(u"Anna"_s), bob = addPlayer(u"Bob"_s), carl = addPlayer(u"Carl"_s),
                      dora = addPlayer(u"Dora"_s);
        // Place 0 marks an entrant who is still in: Anna and Dora are the two to be asked, and the
        // free places are 1 and 4.
        enter(u"Anna"_s, anna, 0, 10);
        enter(u"Bob"_s, bob, 2, 30);
        enter(u"Carl"_s, carl, 3, 10);
        enter(u"Dora"_s, dora, 0, 10);
        // The prize total works out as prize money plus buy-ins, 55 + 4 × 10 = 95, and 50% of 95
        // gives 47.5 to each of places 1 and 2.
        prepareTournament(u"Friday Cup"_s, 10, 55, {50, 50});
        // Taken before Start so that the stored start time can be compared with it, and the end
        // time with it plus 90 minutes.
        const double startedAt = m_env->time.now();
        button(u"btnStart"_s)->click();
        m_env->time.advanceMinutes(90);

        // Answers in the order they are used: x is refused with an error, -1 is asked again with
        // no message, and 1 places Anna; Dora's 25 is out of range, 2 is held by Bob, and 0 leaves
        // her without a place.
        prompter().answerYes();
        prompter().answerText(u"x"_s);
        prompter().answerText(u"-1"_s);
        prompter().answerText(u"1"_s);
        prompter().answerText(u"25"_s);
        prompter().answerText(u"2"_s);
        prompter().answerText(u"0"_s);
        pressEnd();

        // Indexes into prompts follow the order of the texts just below: 0 and 1 are the two
        // questions, 2 is Anna's first input and 6 is Dora's first.
        const auto &prompts = prompter().shown;
        QCOMPARE(
            prompter().texts(),
            QStringList({u"End the tournament now?"_s, u"Do you want to save the tournament result in the database?"_s,
                         u"Anna finished: "_s, u"Just Numbers please."_s, u"Anna finished: "_s, u"Anna finished: "_s,
                         u"Dora finished: "_s, u"Dora can finish from 1st to 4th, or 0 for no place."_s,
                         u"Dora finished: "_s, u"Bob is placed 2nd already."_s, u"Dora finished: "_s}));
        QCOMPARE(prompts[0].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(prompts[0].defaultText, u"No"_s);
        QCOMPARE(prompts[1].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(prompts[2].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(prompts[2].caption, u"Result for: Anna(0 = no Place)"_s);
        // The free places are 1 and 4: the next one out would have been 4th.
        QCOMPARE(prompts[2].defaultText, u"4"_s);
        QCOMPARE(prompts[3].kind, ScriptedPrompter::Kind::Error);
        // With 1 taken by Anna, 4 is still the free place offered to Dora.
        QCOMPARE(prompts[6].caption, u"Result for: Dora(0 = no Place)"_s);
        QCOMPARE(prompts[6].defaultText, u"4"_s);
        QCOMPARE(prompts[7].kind, ScriptedPrompter::Kind::Information);

        // Runs the support model testers over every model below the dialog.
        QVERIFY(results().isVisible());
        checkModelsUnder(results());
        // Columns are nickname, place, spent and winnings; Carl's 3rd place has no percentage and
        // so wins 0, and Dora without a place shows 0.00.
        QCOMPARE(GridChoice::rows(*widget<GridView>(u"sgResult"_s)),
                 QStringList({u"Anna|1|10|"_s + shown, u"Bob|2|30|"_s + shown, u"Carl|3|10|0"_s, u"Dora|0|10|0.00"_s}));
        QVERIFY(widget<GridView>(u"sgResult"_s)->editTriggers() == QAbstractItemView::NoEditTriggers);
        button(u"btnWrite"_s)->click();

        QVERIFY(!results().isVisible());
        // Four players, buy-in 10 and the prize total of 95 worked out above.
        QCOMPARE(data().rows(u"select tournament_name, tournament_players, tournament_buyin, tournament_pricetotal "
                             "from tournament"_s,
                             {u"tournament_name"_s, u"tournament_players"_s, u"tournament_buyin"_s,
                              u"tournament_pricetotal"_s}),
                 QStringList({u"Friday Cup|4|10|95"_s}));
        Query times(database(), u"select tournament_id, tournament_start, tournament_end from tournament"_s);
        times.open();
        // Both times are compared with a tolerance of one second.
        QVERIFY(qAbs(times.dateTime(u"tournament_start"_s) - startedAt) < DateTime::second);
        QVERIFY(qAbs(times.dateTime(u"tournament_end"_s) - (startedAt + 90 * DateTime::minute)) < DateTime::second);
        const QString id = times.text(u"tournament_id"_s);
        // After the write, the clock's record holds the id of the stored tournament row and the
        // prize total of 95.
        QCOMPARE(QString::number(tournament().clock().record().id), id);
        QCOMPARE(tournament().clock().record().prizeTotal, 95);
        // The stored winnings are 47.5 under either locale; only the grid follows the locale.
        QCOMPARE(
            data().rows(u"select tournament_id, player_id, result_finish, result_spent, result_won from result "
                        "order by player_id"_s,
                        {u"tournament_id"_s, u"player_id"_s, u"result_finish"_s, u"result_spent"_s, u"result_won"_s}),
            QStringList({id + u"|"_s + anna + u"|1|10|47.5"_s, id + u"|"_s + bob + u"|2|30|47.5"_s,
                         id + u"|"_s + carl + u"|3|10|0"_s, id + u"|"_s + dora + u"|0|10|0"_s}));
        verifyReset();
    }

    void lastOneLeftIsOfferedFirstPlace_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Enter") << false;
        QTest::newRow("Cancel") << true;
    }

    // Enter on the question, or Cancel, takes the place offered: the winner is placed 1st and paid.
    void lastOneLeftIsOfferedFirstPlace()
    {
        QFETCH(bool, cancel);
        // Bob is the only entrant still in, so the only free place is 1.
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 3, 10);
        enter(u"Bob"_s, addPlayer(u"Bob"_s), 0, 10);
        enter(u"Carl"_s, addPlayer(u"Carl"_s), 2, 10);
        // Three buy-ins of 10 make 30; 70% gives 21 to 1st and 30% gives 9 to 2nd.
        prepareTournament(u"Friday Cup"_s, 10, 0, {70, 30});
        button(u"btnStart"_s)->click();
        prompter().answerYes();
        cancel ? prompter().answerCancel() : prompter().answerText(u"1"_s);
        pressEnd();
        // The last prompt is Bob's, with 1 as its default text.
        QCOMPARE(prompter().shown.last().caption, u"Result for: Bob(0 = no Place)"_s);
        QCOMPARE(prompter().shown.last().defaultText, u"1"_s);
        QCOMPARE(GridChoice::rows(*widget<GridView>(u"sgResult"_s)),
                 QStringList({u"Anna|3|10|0"_s, u"Bob|1|10|21"_s, u"Carl|2|10|9"_s}));
        button(u"btnWrite"_s)->click();
        QCOMPARE(data().rows(u"select result_finish, result_won from result order by result_finish"_s,
                             {u"result_finish"_s, u"result_won"_s}),
                 QStringList({u"1|21"_s, u"2|9"_s, u"3|0"_s}));
    }

    void endingWithoutSaving_data()
    {
        QTest::addColumn<bool>("withEntrants");
        QTest::addColumn<QStringList>("prompts");
        // Without players the End button's prize calculation refuses; nothing more is asked.
        QTest::newRow("no entrants: no question")
            << false << QStringList({u"End the tournament now?"_s, u"The Tournament has no Players."_s});
        QTest::newRow("question answered No")
            << true
            << QStringList(
                   {u"End the tournament now?"_s, u"Do you want to save the tournament result in the database?"_s});
    }

    void endingWithoutSaving()
    {
        QFETCH(bool, withEntrants);
        QFETCH(QStringList, prompts);
        // The save question is asked only when there are entrants; No is queued for it.
        if (withEntrants) {
            enter(u"Anna"_s, addPlayer(u"Anna"_s), 0, 10);
            prompter().answerNo();
        }
        // Called after enter, because prepareTournament takes the player count from the entrants.
        prepareTournament(u"Friday Cup"_s, 10, 0, {100});
        button(u"btnStart"_s)->click();
        pressEnd();
        QCOMPARE(prompter().texts(), prompts);
        // Neither path opens the results dialog.
        QVERIFY(!mainWindow().findChild<QDialog *>(u"frmResults"_s));
        QCOMPARE(data().countRows(u"tournament"_s), 0);
        verifyReset();
    }

    void closingTheDialogAsksBeforeTheResultsAreLost_data()
    {
        QTest::addColumn<bool>("withEscape");
        QTest::newRow("close box") << false;
        QTest::newRow("Esc") << true;
    }

    void closingTheDialogAsksBeforeTheResultsAreLost()
    {
        QFETCH(bool, withEscape);
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        showResults();
        // Both ways of closing must go through the same discard question.
        const auto closeDialog = [&] {
            if (withEscape)
                QTest::keyClick(&results(), Qt::Key_Escape);
            else
                results().close();
        };

        // No to the discard question keeps the dialog, the entrant and the prize total of 1 × 10 =
        // 10.
        prompter().answerNo();
        closeDialog();
        QCOMPARE(prompter().shown.size(), 1);
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(prompter().shown[0].text,
                 u"The results have not been written to the database. Do you want to discard them?"_s);
        QCOMPARE(prompter().shown[0].defaultText, u"No"_s);
        QVERIFY(results().isVisible());
        QCOMPARE(tournament().entrants().count(), 1);
        QCOMPARE(widget<IntegerEdit>(u"ePriceTotal"_s)->value(), 10);

        // Yes discards: nothing is stored and the main window is reset.
        prompter().answerYes();
        closeDialog();
        QVERIFY(!results().isVisible());
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);
        verifyReset();
    }

    void writtenResultsCloseWithoutAQuestion()
    {
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        showResults();
        button(u"btnWrite"_s)->click();
        // showResults cleared the prompter, so an empty list means the write and the close asked
        // nothing.
        QVERIFY(prompter().shown.isEmpty());
        QVERIFY(!results().isVisible());
        QCOMPARE(data().countRows(u"result"_s), 1);
    }

    // The name is checked where it is typed or read; one that reaches the write all the same fails it
    // whole, and the results stay for another try.
    void nameTheDatabaseCannotHoldStoresNothingAndKeepsTheDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spade") << u"Night ♠"_s;
        QTest::newRow("300 letters") << QString(300, u'x');
    }

    void nameTheDatabaseCannotHoldStoresNothingAndKeepsTheDialog()
    {
        QFETCH(QString, name);
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        showResults();
        // The name is set in both the settings and the clock's record, so the write meets it
        // without passing the checks made where a name is typed or read.
        tournament().settings().setName(name);
        TournamentRecord record = tournament().clock().record();
        record.name = name;
        tournament().clock().setRecord(record);

        button(u"btnWrite"_s)->click();
        // One message, the dialog still open and no row in either table: the write stores all of
        // it or none of it.
        QCOMPARE(prompter().shown.size(), 1);
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Message);
        QVERIFY(results().isVisible());
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);
        QCOMPARE(tournament().entrants().count(), 1);

        // With a name the database can hold, the same dialog writes at the second press.
        record.name = u"Night"_s;
        tournament().clock().setRecord(record);
        button(u"btnWrite"_s)->click();
        QVERIFY(!results().isVisible());
        QCOMPARE(data().rows(u"select tournament_name from tournament"_s, {u"tournament_name"_s}),
                 QStringList({u"Night"_s}));
        QCOMPARE(data().countRows(u"result"_s), 1);
    }

    void failureMidwayStoresNothingAndKeepsTheDialog()
    {
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        // Spent 666 breaks the check constraint added below, which rejects only Bob's result row;
        // the test then checks that neither the tournament row nor the other results remain.
        enter(u"Bob"_s, addPlayer(u"Bob"_s), 2, 666);
        enter(u"Carl"_s, addPlayer(u"Carl"_s), 3, 10);
        // Buy-in 0 and prize money 100, all to 1st place: the winner is stored with 100 once the
        // write succeeds.
        prepareTournament(u"Friday Cup"_s, 0, 100, {100});
        Query(database(), u"alter table result add constraint no_devil check (result_spent <> 666)"_s).execute();
        button(u"btnStart"_s)->click();
        prompter().answerYes();
        pressEnd();
        // Drops the prompts from End, so the counts below see only what the write reports.
        prompter().clear();

        button(u"btnWrite"_s)->click();
        QCOMPARE(prompter().shown.size(), 1);
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Message);
        // Database failures are reported as the engine class, then " - ", then the engine's text;
        // that text names the constraint as NO_DEVIL.
        QVERIFY2(prompter().lastText().startsWith(DatabaseError::engineClass + u" - "_s),
                 qPrintable(prompter().lastText()));
        QVERIFY(prompter().lastText().contains(u"NO_DEVIL"_s));
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);
        QVERIFY(results().isVisible());
        // The entrants and the prize total stay as they were, ready for another press.
        QCOMPARE(tournament().entrants().count(), 3);
        QCOMPARE(widget<IntegerEdit>(u"ePriceTotal"_s)->value(), 100);

        // Pressing again while the cause is there fails again, whole.
        button(u"btnWrite"_s)->click();
        QCOMPARE(prompter().shown.size(), 2);
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);

        // The director may try again once the cause is gone.
        Query(database(), u"alter table result drop constraint no_devil"_s).execute();
        button(u"btnWrite"_s)->click();
        QVERIFY(!results().isVisible());
        QCOMPARE(data().countRows(u"tournament"_s), 1);
        QCOMPARE(data().countRows(u"result"_s), 3);
        QCOMPARE(data().rows(u"select result_won from result where result_finish = 1"_s, {u"result_won"_s}),
                 QStringList({u"100"_s}));
        verifyReset();
    }

    void unregisteredEntrants_data()
    {
        QTest::addColumn<bool>("recordWithoutThem");
        QTest::newRow("Yes stores the others") << true;
        QTest::newRow("No stores nothing") << false;
    }

    void unregisteredEntrants()
    {
        QFETCH(bool, recordWithoutThem);
        const QString anna = addPlayer(u"Anna"_s);
        enter(u"Anna"_s, anna, 1, 10);
        // An empty player id leaves the entrant with no registered player; the nickname alone does
        // not match one.
        enter(u"Bob (guest)"_s, QString(), 2, 10);
        enter(u"Carl"_s, QString(), 3, 10);
        showResults();

        // The answer is queued before the press, because the question comes from the write.
        recordWithoutThem ? prompter().answerYes() : prompter().answerNo();
        button(u"btnWrite"_s)->click();
        // The unmatched nicknames are listed together, joined by ", ", in one question.
        QCOMPARE(prompter().texts(),
                 QStringList({u"No registered player matches Bob (guest), Carl. Record the tournament without these "
                              "entrants?"_s}));
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(data().countRows(u"tournament"_s), recordWithoutThem ? 1 : 0);
        QCOMPARE(data().rows(u"select player_id from result"_s, {u"player_id"_s}),
                 recordWithoutThem ? QStringList({anna}) : QStringList());
        QCOMPARE(results().isVisible(), !recordWithoutThem);
        // Yes writes Anna's result and resets, which empties the entrants; No stores nothing and
        // keeps them.
        QCOMPARE(tournament().entrants().isEmpty(), recordWithoutThem);
        // The dialog left open after No is closed here, with Yes queued for the discard question.
        if (!recordWithoutThem) {
            prompter().answerYes();
            results().close();
        }
    }

private:
    ScriptedPrompter &prompter() { return m_env->prompter; }
    Database &database() { return m_app->database(); }
    // A new RecordedResults over the same database on each call.
    RecordedResults data() { return RecordedResults{database()}; }
    QPushButton *button(const QString &name) { return widget<QPushButton>(name); }
    QDialog &results() { return *widget<QDialog>(u"frmResults"_s); }

    QString addPlayer(const QString &nickname) { return QString::number(data().addPlayer(nickname)); }

    // An entrant as the buy-in and the eliminations leave it.
    void enter(const QString &nickname, const QString &playerId, qint32 place, qint32 spent)
    {
        Entrant entrant;
        // With no id the entrant's playerId is left as an Entrant has it by default.
        if (!playerId.isEmpty())
            entrant.playerId = playerId.toInt();
        entrant.nickname = nickname;
        entrant.place = place;
        entrant.spent = spent;
        // The entrants are copied, extended and set back as a whole list.
        QList<Entrant> entrants = tournament().entrants().entrants();
        entrants << entrant;
        tournament().entrants().setEntrants(entrants);
    }

    // One level; the buy-in, prize money and percentages that the End button calculates from.
    void prepareTournament(const QString &name, int buyIn, int price, const QList<int> &percentages)
    {
        TournamentSettings &settings = tournament().settings();
        settings.setName(name);
        // One level only, so Start has a structure to run.
        tournament().structure().setLevels({Level{std::nullopt, 1, std::nullopt, false}});
        settings.setBuyIn(buyIn);
        settings.setPrizeMoney(price);
        // Players come from the entrant count at this moment, so entrants must be entered first.
        settings.setPlayers(tournament().entrants().count());
        // Percentages are given from 1st place on: {70, 30} sets place 1 to 70 and place 2 to 30.
        for (int place = 1; place <= percentages.size(); ++place)
            settings.setPercentage(place, percentages[place - 1]);
    }

    // Start and End on a tournament of a buy-in of 10 a player that all goes to the winner, answered up
    // to the results dialog.
    void showResults()
    {
        prepareTournament(u"Friday Cup"_s, 10, 0, {100});
        button(u"btnStart"_s)->click();
        prompter().answerYes();
        pressEnd();
        QVERIFY(results().isVisible());
        // Later checks on the prompter see only what comes after the dialog is shown.
        prompter().clear();
    }

    // After a write or a discard: no prize money, no entrants, and the player grid back to a
    // single blank row.
    void verifyReset()
    {
        QCOMPARE(widget<IntegerEdit>(u"ePrice"_s)->value(), 0);
        QCOMPARE(widget<IntegerEdit>(u"ePriceTotal"_s)->value(), 0);
        QCOMPARE(tournament().settings().prizeTotal(), 0);
        QVERIFY(tournament().entrants().isEmpty());
        auto *grid = widget<GridView>(u"sgPlayerIn"_s);
        QCOMPARE(grid->model()->rowCount(), 1);
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            QCOMPARE(GridChoice::cell(*grid, 0, column), QString());
    }
};

QTEST_MAIN(TestResultRecording)
#include "tst_ResultRecording.moc"

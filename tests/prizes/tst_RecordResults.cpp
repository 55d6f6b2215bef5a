/*
 * Plays the end of a tournament against a running program and a real database. It also checks, on
 * their own, two pieces the end relies on: parsing a typed place, and the winnings for one place.
 * Helpers insert players with SQL, append entrants to the workspace and the setup grid, and fill
 * the setup tab. A test then either presses the timer's End button or calls RecordResults
 * directly, which asks for places, fills the results dialog and writes when Write is pressed.
 * Answers for every prompt are queued on the scripted prompter before the step that raises them.
 * Each test then reads back the stored rows, whether the dialog is visible, and whether the setup
 * tab was reset.
 */
#include "core/text/DateTime.h"
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "core/text/WholeNumber.h"
#include "gui/prizes/PlaceResult.h"
#include "gui/prizes/ResultRecording.h"
#include "gui/prizes/ufrmResults.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "support/ProgramTestCase.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The end of a tournament on the whole program, with a real database: places asked, winnings,
// the results dialog, what is stored, and the reset for the next tournament.
class TestRecordResults : public ProgramTestCase
{
    Q_OBJECT

private slots:
    // Runs after every test function: the default locale goes back to C, so the German row's comma
    // cannot reach later tests; then the program is finished.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        finishProgram();
    }

    void placeAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("place");
        // Only optionally signed digits within 32 bits count as a place. Letters, an empty answer,
        // a lone sign, decimals, a leading blank and 2147483648 (one above the maximum) give no
        // value.
        QTest::newRow("digits") << u"3"_s << 3;
        QTest::newRow("plus sign") << u"+12"_s << 12;
        QTest::newRow("negative") << u"-4"_s << -4;
        QTest::newRow("largest 32-bit") << u"2147483647"_s << 2147483647;
        QTest::newRow("letters") << u"x"_s << -999;
        QTest::newRow("empty") << QString() << -999;
        QTest::newRow("sign only") << u"-"_s << -999;
        QTest::newRow("decimals") << u"2.5"_s << -999;
        QTest::newRow("blank around") << u" 2"_s << -999;
        QTest::newRow("beyond 32 bits") << u"2147483648"_s << -999;
    }

    // -999 marks an answer that is not a place.
    void placeAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, place);
        const std::optional<qint32> parsed = parseWholeNumber(answer);
        QCOMPARE(parsed.value_or(-999), place);
    }

    void wonByPlace_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<QString>("won");
        // In order: 50 % of 95 is 47.5; 33 % of 7 is 2.31 with two decimals; a percentage of 0 or
        // below returns the passed text unchanged; a place outside 1 to 20, or a total of 0 or
        // below, gives 0.00.
        QTest::newRow("share of the total") << 1 << 95 << 50 << u"47.5"_s;
        QTest::newRow("cents") << 20 << 7 << 33 << u"2.31"_s;
        QTest::newRow("place without a percentage keeps won") << 3 << 95 << 0 << u"kept"_s;
        QTest::newRow("negative percentage keeps won") << 3 << 95 << -5 << u"kept"_s;
        QTest::newRow("place 25") << 25 << 95 << 50 << u"0.00"_s;
        QTest::newRow("place 21") << 21 << 95 << 50 << u"0.00"_s;
        QTest::newRow("no place") << 0 << 95 << 50 << u"0.00"_s;
        QTest::newRow("negative place") << -2 << 95 << 50 << u"0.00"_s;
        QTest::newRow("no prize money") << 1 << 0 << 50 << u"0.00"_s;
        QTest::newRow("negative total") << 1 << -10 << 50 << u"0.00"_s;
    }

    void wonByPlace()
    {
        QFETCH(int, place);
        QFETCH(int, total);
        QFETCH(int, percentage);
        QFETCH(QString, won);
        // The fourth argument comes back as is when the place has no positive percentage, which
        // lets a row keep its earlier value.
        QCOMPARE(WonForPlace(place, total, percentage, u"kept"_s), won);
    }

    void wholeTournament_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full stop") << QLocale::c() << u"47.5"_s;
        // Under a German default locale the dialog shows 47,5, while the stored result_won reads
        // 47.5 in both rows.
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << u"47,5"_s;
    }

    // Anna was never eliminated and is asked for; Bob and Carl were eliminated; Dora is asked and
    // gets place 25. Places 1 and 2 share the prize money; place 3 has no percentage.
    void wholeTournament()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        const QString anna = addPlayer(u"Anna"_s), bob = addPlayer(u"Bob"_s), carl = addPlayer(u"Carl"_s),
                      dora = addPlayer(u"Dora"_s);
        // Place 0 marks Anna and Dora as still in play, so only they are asked for; Bob and Carl
        // already hold places 2 and 3.
        enter(u"Anna"_s, anna, 0, 10);
        enter(u"Bob"_s, bob, 2, 30);
        enter(u"Carl"_s, carl, 3, 10);
        enter(u"Dora"_s, dora, 0, 10);
        // Total is 10 × 4 entrants + 55 = 95, split 50/50 between places 1 and 2.
        prepareTournament(u"Friday Cup"_s, 10, 55, {50, 50});
        // Read just before Start, so the stored start can be compared with it.
        const double startedAt = m_env->time.now();
        timer().btnStart->click();
        m_env->time.advanceMinutes(90);

        // Answers are consumed in the order the prompts come: Yes to saving, then three answers
        // for Anna, then one for Dora.
        prompter().answerYes();
        // x draws the Just Numbers error and the question again; −1 parses but is asked again with
        // no message, so only 1 is taken.
        prompter().answerText(u"x"_s);
        prompter().answerText(u"-1"_s);
        prompter().answerText(u"1"_s);
        // Place 25 is accepted even though only 20 places carry percentages, and it wins 0.00.
        prompter().answerText(u"25"_s);
        timer().btnEnd->click();

        const auto &prompts = prompter().shown;
        QCOMPARE(prompter().texts(),
                 QStringList({u"Do you want to save the tournament result in the database?"_s, u"Anna finished: "_s,
                              u"Just Numbers please."_s, u"Anna finished: "_s, u"Anna finished: "_s,
                              u"Dora finished: "_s}));
        QCOMPARE(prompts[0].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(prompts[1].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(prompts[1].caption, u"Result for: Anna(0 = no Place)"_s);
        QCOMPARE(prompts[1].defaultText, u"0"_s);
        QCOMPARE(prompts[2].kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(prompts[5].caption, u"Result for: Dora(0 = no Place)"_s);

        QVERIFY(results().isVisible());
        // Carl keeps the 0 his row already had because place 3 has no percentage, while Dora's
        // place 25 gets 0.00.
        QCOMPARE(gridRows(*results().sgResult),
                 QStringList({u"Anna|1|10|"_s + shown, u"Bob|2|30|"_s + shown, u"Carl|3|10|0"_s,
                              u"Dora|25|10|0.00"_s}));
        // Typed into the grid, never read.
        results().sgResult->setCell(3, 1, u"999"_s);
        // The write stores Anna's computed 47.5, not the 999 typed into her won cell.
        results().btnWrite->click();

        QVERIFY(!results().isVisible());
        // The stored player count is the four entrants, and the price total is the 95 from the
        // calculation.
        QCOMPARE(rows(u"select tournament_name, tournament_players, tournament_buyin, tournament_pricetotal "
                      "from tournament"_s,
                      {u"tournament_name"_s, u"tournament_players"_s, u"tournament_buyin"_s,
                       u"tournament_pricetotal"_s}),
                 QStringList({u"Friday Cup|4|10|95"_s}));
        Query times(database(), u"select tournament_id, tournament_start, tournament_end from tournament"_s);
        times.open();
        // The stored start must be within a second of the click, and the end within a second of 90
        // minutes later.
        QVERIFY(qAbs(times.dateTime(u"tournament_start"_s) - startedAt) < DateTime::second);
        QVERIFY(qAbs(times.dateTime(u"tournament_end"_s) - (startedAt + 90 * DateTime::minute)) < DateTime::second);
        const QString id = times.text(u"tournament_id"_s);
        // After the write, the workspace holds the new tournament's id and total.
        QCOMPARE(QString::number(workspace().tournament.tournamentId), id);
        QCOMPARE(workspace().tournament.tournamentPriceTotal, 95);
        // result_won reads back numerically: Carl's kept 0 and Dora's 0.00 both come back as 0,
        // and the German 47,5 as 47.5.
        QCOMPARE(rows(u"select tournament_id, player_id, result_finish, result_spent, result_won from result "
                      "order by player_id"_s,
                      {u"tournament_id"_s, u"player_id"_s, u"result_finish"_s, u"result_spent"_s, u"result_won"_s}),
                 QStringList({id + u"|"_s + anna + u"|1|10|47.5"_s, id + u"|"_s + bob + u"|2|30|47.5"_s,
                              id + u"|"_s + carl + u"|3|10|0"_s, id + u"|"_s + dora + u"|25|10|0"_s}));
        verifyReset();
    }

    void endingWithoutSaving_data()
    {
        QTest::addColumn<bool>("withEntrants");
        QTest::addColumn<QStringList>("prompts");
        // Without players the End button's prize calculation refuses; nothing more is asked.
        QTest::newRow("no entrants: no question") << false << QStringList({u"The Tournament has no Players."_s});
        // With Anna entered, No to the saving question ends without the results dialog and stores
        // nothing, yet the setup tab is still reset.
        QTest::newRow("question answered No")
            << true << QStringList({u"Do you want to save the tournament result in the database?"_s});
    }

    void endingWithoutSaving()
    {
        QFETCH(bool, withEntrants);
        QFETCH(QStringList, prompts);
        if (withEntrants) {
            enter(u"Anna"_s, addPlayer(u"Anna"_s), 0, 10);
            prompter().answerNo();
        }
        // The player count follows the entrants, 0 or 1, and that decides whether the prize check
        // refuses.
        prepareTournament(u"Friday Cup"_s, 10, 0, {100});
        timer().btnStart->click();
        timer().btnEnd->click();
        QCOMPARE(prompter().texts(), prompts);
        QVERIFY(!results().isVisible());
        QCOMPARE(count(u"tournament"_s), 0);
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
        // RecordResults is called directly, with the price total set by hand rather than by the
        // End button's calculation.
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        setup().ePriceTotal->setValue(10);
        prompter().answerYes();
        m_windows->resultRecording->RecordResults();
        QVERIFY(results().isVisible());
        // Drops the saving question, so shown holds only what closing raises.
        prompter().clear();
        // The close box and Esc must both lead to the same discard question.
        const auto closeDialog = [&] {
            if (withEscape)
                QTest::keyClick(&results(), Qt::Key_Escape);
            else
                results().close();
        };

        // No keeps the dialog open with the entrants and the total intact, and the question offers
        // No as its default.
        prompter().answerNo();
        closeDialog();
        QCOMPARE(prompter().shown.size(), 1);
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(prompter().shown[0].text,
                 u"The results have not been written to the database. Do you want to discard them?"_s);
        QCOMPARE(prompter().shown[0].defaultText, u"No"_s);
        QVERIFY(results().isVisible());
        QCOMPARE(workspace().entrants.size(), 1);
        QCOMPARE(setup().ePriceTotal->value(), 10);

        // Yes discards: nothing is stored, and the setup tab is reset as it is after a write.
        prompter().answerYes();
        closeDialog();
        QVERIFY(!results().isVisible());
        QCOMPARE(count(u"tournament"_s) + count(u"result"_s), 0);
        verifyReset();
    }

    void writtenResultsCloseWithoutAQuestion()
    {
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        prompter().answerYes();
        m_windows->resultRecording->RecordResults();
        prompter().clear();
        results().btnWrite->click();
        // Once the results are written, closing asks nothing.
        QVERIFY(prompter().shown.isEmpty());
        QVERIFY(!results().isVisible());
        QCOMPARE(count(u"result"_s), 1);
    }

    void nameTheDatabaseCannotHoldIsAskedForBeforeWriting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("correction");
        // The name must fit Windows-1252 and at most 255 characters; the 255-x correction is
        // stored, so the limit is inclusive.
        const QString spade = u"The tournament name cannot hold the character \"♠\": only Western European "
                              "(Windows-1252) characters can be stored. Please replace it."_s;
        const QString tooLong =
            u"The tournament name can hold at most 255 characters; this one has 300. Please shorten it."_s;
        QTest::newRow("spade, corrected") << u"Night ♠"_s << spade << u"Night"_s;
        QTest::newRow("300 letters, shortened") << QString(300, u'x') << tooLong << QString(255, u'x');
        QTest::newRow("300 letters, cancelled") << QString(300, u'x') << tooLong << QString();
    }

    void nameTheDatabaseCannotHoldIsAskedForBeforeWriting()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, correction);
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        // Set on the workspace without touching the setup field, and the check at Write still
        // catches it.
        workspace().tournament.tournamentName = name;
        prompter().answerYes();
        m_windows->resultRecording->RecordResults();
        prompter().clear();

        // Queued before Write: a typed answer replaces the name, while Cancel leaves it unchanged.
        correction.isNull() ? prompter().answerCancel() : prompter().answerText(correction);
        results().btnWrite->click();
        const auto &shown = prompter().shown;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shown[0].text, message);
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[1].caption, u"Tournament Results"_s);
        QCOMPARE(shown[1].text, u"Name your Tournament"_s);
        // The input starts from the rejected name.
        QCOMPARE(shown[1].defaultText, name);
        if (correction.isNull()) {
            QVERIFY(results().isVisible());
            QCOMPARE(count(u"tournament"_s), 0);
            QCOMPARE(workspace().entrants.size(), 1);
            // The unsaved results are discarded, so the dialog is closed when the test ends.
            prompter().answerYes();
            results().close();
            return;
        }
        QVERIFY(!results().isVisible());
        QCOMPARE(rows(u"select tournament_name from tournament"_s, {u"tournament_name"_s}), QStringList({correction}));
        QCOMPARE(count(u"result"_s), 1);
        // An accepted correction is also copied into the setup tab's name field.
        QCOMPARE(setup().ltName->text(), correction);
    }

    void failureMidwayStoresNothingAndKeepsTheDialog()
    {
        enter(u"Anna"_s, addPlayer(u"Anna"_s), 1, 10);
        // Only Bob's spent of 666 breaks the constraint added below.
        enter(u"Bob"_s, addPlayer(u"Bob"_s), 2, 666);
        enter(u"Carl"_s, addPlayer(u"Carl"_s), 3, 10);
        setup().ePriceTotal->setValue(100);
        setup().percentEdit(1)->setValue(100);
        // no_devil rejects any result row that spent 666.
        Query(database(), u"alter table result add constraint no_devil check (result_spent <> 666)"_s).execute();
        prompter().answerYes();
        m_windows->resultRecording->RecordResults();
        prompter().clear();

        results().btnWrite->click();
        QCOMPARE(prompter().shown.size(), 1);
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Message);
        // The message begins with the engine's class name and a dash, and names the constraint as
        // NO_DEVIL.
        QVERIFY2(prompter().lastText().startsWith(DatabaseError::engineClass + u" - "_s),
                 qPrintable(prompter().lastText()));
        QVERIFY(prompter().lastText().contains(u"NO_DEVIL"_s));
        // Neither the tournament nor any other entrant's result survives, so the write is all or
        // nothing.
        QCOMPARE(count(u"tournament"_s) + count(u"result"_s), 0);
        // The dialog, the entrants and the total all stay, so Write can be pressed again.
        QVERIFY(results().isVisible());
        QCOMPARE(workspace().entrants.size(), 3);
        QCOMPARE(setup().ePriceTotal->value(), 100);

        // Pressing again while the cause is there fails again, whole.
        results().btnWrite->click();
        QCOMPARE(prompter().shown.size(), 2);
        QCOMPARE(count(u"tournament"_s) + count(u"result"_s), 0);

        // The director may try again once the cause is gone.
        Query(database(), u"alter table result drop constraint no_devil"_s).execute();
        results().btnWrite->click();
        QVERIFY(!results().isVisible());
        QCOMPARE(count(u"tournament"_s), 1);
        QCOMPARE(count(u"result"_s), 3);
        // 100 % of the total of 100 set above goes to place 1.
        QCOMPARE(rows(u"select result_won from result where result_finish = 1"_s, {u"result_won"_s}),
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
        // An empty player id marks an entrant with no registered player.
        enter(u"Bob (guest)"_s, QString(), 2, 10);
        enter(u"Carl"_s, QString(), 3, 10);
        prompter().answerYes();
        m_windows->resultRecording->RecordResults();
        prompter().clear();

        recordWithoutThem ? prompter().answerYes() : prompter().answerNo();
        results().btnWrite->click();
        // Both unmatched nicknames are listed in one question, separated by a comma.
        QCOMPARE(prompter().texts(),
                 QStringList({u"No registered player matches Bob (guest), Carl. Record the tournament without these "
                              "entrants?"_s}));
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        // Yes writes the tournament with only Anna's result and closes the dialog; No writes
        // nothing and keeps the dialog and the entrants.
        QCOMPARE(count(u"tournament"_s), recordWithoutThem ? 1 : 0);
        QCOMPARE(rows(u"select player_id from result"_s, {u"player_id"_s}),
                 recordWithoutThem ? QStringList({anna}) : QStringList());
        QCOMPARE(results().isVisible(), !recordWithoutThem);
        QCOMPARE(workspace().entrants.isEmpty(), recordWithoutThem);
    }

private:
    ScriptedPrompter &prompter() { return m_env->prompter; }
    TfrmMainr5VedevEdudu &window() { return *m_windows->frmMainr5VedevEdudu; }
    Workspace &workspace() { return window().workspace(); }
    Database &database() { return window().database(); }
    SetupTab &setup() { return *window().tabSetup; }
    TimerTab &timer() { return *window().tabTimer; }
    TfrmResults &results() { return *m_windows->frmResults; }

    // Returns the new player_id as text, the form the tests compare inside joined row strings.
    QString addPlayer(const QString &nickname)
    {
        Query insert(database(), u"insert into player (player_nickname) values (?) returning player_id"_s);
        insert.addText(nickname).open();
        return insert.text(u"player_id"_s);
    }

    // An entrant as the buy-in and the eliminations leave it.
    void enter(const QString &nickname, const QString &playerId, qint32 place, qint32 spent)
    {
        TPlayer entrant;
        entrant.playerId = playerId;
        entrant.nickname = nickname;
        entrant.place = place;
        entrant.spent = spent;
        workspace().entrants << entrant;
        // The nickname goes into column 1 of the grid row that matches the entrant's position, so
        // the first entrant lands in row 1.
        setup().sgPlayerIn->setCell(1, workspace().entrants.size(), nickname);
    }

    // One level; the buy-in, prize money and percentages that the End button calculates from.
    void prepareTournament(const QString &name, int buyIn, int price, const QList<int> &percentages)
    {
        setup().ltName->setText(name);
        setup().sgBlind->setCell(0, 1, u"1"_s);
        setup().eBuyIn->setValue(buyIn);
        setup().ePrice->setValue(price);
        // The player count is taken from the entrants already entered, so enter must be called
        // before this.
        setup().ePlayer->setValue(static_cast<qint32>(workspace().entrants.size()));
        // Places past the list are left as they are.
        for (int place = 1; place <= percentages.size(); ++place)
            setup().percentEdit(place)->setValue(percentages[place - 1]);
    }

    void verifyReset()
    {
        QCOMPARE(setup().ePrice->value(), 0);
        QCOMPARE(setup().ePriceTotal->value(), 0);
        QVERIFY(workspace().entrants.isEmpty());
        // After a reset the grid has two rows, and the second is blank in all four columns.
        QCOMPARE(setup().sgPlayerIn->gridRowCount(), 2);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(setup().sgPlayerIn->cell(column, 1), QString());
    }

    int count(const QString &table)
    {
        // Aliased as n so the count can be read by name.
        Query query(database(), u"select count(*) as n from "_s + table);
        query.open();
        return query.integer(u"n"_s);
    }

    QStringList rows(const QString &select, const QStringList &columns)
    {
        QStringList result;
        Query query(database(), select);
        // The chosen columns of each row are joined with |, giving one comparable string per row;
        // no rows give an empty list.
        for (query.open(); !query.eof(); query.next()) {
            QStringList values;
            for (const QString &column : columns)
                values << query.text(column);
            result << values.join(u'|');
        }
        return result;
    }

    static QStringList gridRows(const StringGrid &grid)
    {
        QStringList result;
        // Starts at row 1, leaving out row 0, and joins every column of each row with |.
        for (int row = 1; row < grid.gridRowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.columnCount(); ++column)
                cells << grid.cell(column, row);
            result << cells.join(u'|');
        }
        return result;
    }
};

QTEST_MAIN(TestRecordResults)
#include "tst_RecordResults.moc"

/*
 * Qt Test cases for the "[Add/Edit Player]" dialog that keeps the player register. Opening it
 * loads the register into its grid in nickname order and clears the four edits, and choosing a row
 * copies that row's texts into them. Save and Delete go by the trimmed nickname. Save updates the
 * player with that nickname or adds a new one, and Delete removes it. Texts that break the
 * character set or length rules are refused before any statement, and database failures are shown
 * while the dialog keeps its list and texts. cleanup here checks only for unexpected prompts.
 */
#include "players/PlayersFixture.h"
#include "support/GridChoice.h"

#include <QLineEdit>

#include <memory>

namespace {

// Prompt texts are compared exactly against what the dialog shows.
const QString nicknameMissing = "You have to Enter at least a Nickname";
const QString databaseProblem = "There is a Database Problem. You have to register the IBOLE.dll";

} // namespace

// The register of players in "[Add/Edit Player]".
class TestPlayerRegistry : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PlayersFixture> f;

    TfrmAddPlayer &dialog() { return f->addPlayer; }

    void openDialog()
    {
        f->setup.btnAddPlayer->click();
        QVERIFY(dialog().isVisible());
    }

    // Every edit is set, to empty by default, so texts from an earlier call never leak into the
    // next action.
    void enter(const QString &nickname, const QString &firstName = QString(), const QString &lastName = QString(),
               const QString &email = QString())
    {
        dialog().eNick->setText(nickname);
        dialog().eFirst->setText(firstName);
        dialog().eLast->setText(lastName);
        dialog().eMail->setText(email);
    }

    QStringList edits()
    {
        return {dialog().eNick->text(), dialog().eFirst->text(), dialog().eLast->text(), dialog().eMail->text()};
    }

    // Rows read id|nickname|first|last|email.
    QStringList listed() { return PlayersFixture::gridRows(*dialog().sgPlayer); }

private slots:
    void init()
    {
        f = std::make_unique<PlayersFixture>();
    }

    void cleanup()
    {
        QVERIFY2(f->prompter().unexpected.isEmpty(), qPrintable(f->prompter().unexpected.join('\n')));
        f.reset();
    }

    void openingListsTheRegisterByNicknameAndEmptiesTheEdits()
    {
        // Zoë and Ångström are Western European characters and must round-trip unchanged.
        f->registerPlayer("Zoë", "Zoë", "Ångström", "zoe@example.org");
        f->registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        f->registerPlayer("Max");
        // Texts typed before opening must be cleared by the opening itself.
        enter("left over", "from", "last", "time");
        openDialog();
        QCOMPARE(dialog().windowTitle(), "[Add/Edit Player]");
        QCOMPARE(listed(), QStringList({"2|Anna|Anna|Berg|anna@example.org", "3|Max|||",
                                        "1|Zoë|Zoë|Ångström|zoe@example.org"}));
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
        QVERIFY(f->prompter().shown.isEmpty());
    }

    // An empty register shows a single empty row; choosing it copies its empty texts over whatever
    // was typed.
    void emptyRegisterShowsOneEmptyRowThatCopiesEmptyTexts()
    {
        openDialog();
        QCOMPARE(listed(), QStringList{"||||"});
        enter("typed", "a", "b", "c");
        dialog().sgPlayer->selectRow(1);
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
    }

    void selectingARowCopiesItsTexts()
    {
        f->registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        f->registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        openDialog();
        dialog().sgPlayer->selectRow(2);
        QCOMPARE(edits(), QStringList({"Bob", "Robert", "Brown", "bob@example.org"}));
        // Clicking the row already selected copies it again.
        enter("changed");
        // The widget's own item and index calls count rows from 0, so item(1, 1) is in Bob's row,
        // the one selectRow(2) chose.
        const QRect cell = dialog().sgPlayer->visualItemRect(dialog().sgPlayer->item(1, 1));
        QTest::mouseClick(dialog().sgPlayer->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(edits(), QStringList({"Bob", "Robert", "Brown", "bob@example.org"}));
    }

    // Only a real choice copies texts. Focus alone leaves the typed nickname, and a click on row 2
    // copies Bob. A Ctrl+click then clears the choice to selectedRow 0, leaves the edits as typed
    // and raises an Information prompt.
    void onlyAChosenRowIsCopied()
    {
        f->registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        f->registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        openDialog();
        enter("typed");
        GridChoice::focusWithoutChoosing(*dialog().sgPlayer);
        // The focus made the first row current, which does not choose it.
        QCOMPARE(dialog().sgPlayer->currentRow(), 0);
        QCOMPARE(edits(), QStringList({"typed", "", "", ""}));

        GridChoice::clickRow(*dialog().sgPlayer, 2);
        QCOMPARE(edits(), QStringList({"Bob", "Robert", "Brown", "bob@example.org"}));
        QVERIFY(f->prompter().shown.isEmpty());

        // A Ctrl+click on the chosen row takes the choice back.
        enter("typed again");
        const QRect cell = dialog().sgPlayer->visualRect(dialog().sgPlayer->model()->index(1, 0));
        QTest::mouseClick(dialog().sgPlayer->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        QCOMPARE(dialog().sgPlayer->selectedRow(), 0);
        QCOMPARE(edits(), QStringList({"typed again", "", "", ""}));
        QCOMPARE(f->prompter().texts(), QStringList{"Select a Player first."});
        QCOMPARE(f->prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
    }

    void savingANewNicknameAddsAPlayerWithTrimmedTexts()
    {
        openDialog();
        // Blanks, tabs and newlines around every text are trimmed before storing; the new player
        // gets id 1, the list reloads and the edits are cleared.
        enter("  Anna \t", " Anna", "Berg  ", "\tanna@example.org\n");
        dialog().btnSavePlayer->click();
        QCOMPARE(f->storedPlayers(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(listed(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
        QVERIFY(f->prompter().shown.isEmpty());
    }

    void savingAKnownNicknameChangesThatPlayer()
    {
        f->registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        f->registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        openDialog();
        // " Anna " trims to a known nickname, so Anna's row 1 is updated, the empty e-mail
        // included, and Bob is left as he was.
        enter(" Anna ", "Annie", "Lund", "");
        dialog().btnSavePlayer->click();
        QCOMPARE(f->storedPlayers(),
                 QStringList({"1|Anna|Annie|Lund|", "2|Bob|Robert|Brown|bob@example.org"}));
    }

    // Save goes by nickname, not by the chosen row, so a changed nickname adds player 2 with the
    // other texts copied.
    void changingTheNicknameOfASelectedPlayerAddsAPlayer()
    {
        f->registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        openDialog();
        dialog().sgPlayer->selectRow(1);
        dialog().eNick->setText("Annie");
        dialog().btnSavePlayer->click();
        QCOMPARE(f->storedPlayers(), QStringList({"1|Anna|Anna|Berg|anna@example.org",
                                                  "2|Annie|Anna|Berg|anna@example.org"}));
    }

    // A nickname of only blanks trims to empty and is refused by both buttons. Nothing is stored
    // and the edits keep their untrimmed texts.
    void nicknameOfBlanksCountsAsEmpty_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("save, empty") << "btnSavePlayer" << "";
        QTest::newRow("save, blanks") << "btnSavePlayer" << " \t ";
        QTest::newRow("delete, empty") << "btnDeletePlayer" << "";
        QTest::newRow("delete, blanks") << "btnDeletePlayer" << "   ";
    }

    void nicknameOfBlanksCountsAsEmpty()
    {
        QFETCH(QString, button);
        QFETCH(QString, nickname);
        f->registerPlayer("Anna");
        openDialog();
        enter(nickname, "first", "last", "mail");
        dialog().findChild<QPushButton *>(button)->click();
        QCOMPARE(f->prompter().texts(), QStringList{nicknameMissing});
        QCOMPARE(f->prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(f->storedPlayers(), QStringList{"1|Anna|||"});
        QCOMPARE(edits(), QStringList({nickname, "first", "last", "mail"}));
    }

    // Nickname, first and last name hold at most 100 characters and the e-mail 255; every text
    // must fit Windows-1252. "@example.org" is 12 characters, so 244 + 12 = 256 is refused and 243
    // + 12 = 255 fits. Fields are checked in order, so the first name's length is reported before
    // the last name's character. The nickname is measured after trimming, so 100 letters with
    // blanks around it pass.
    void textsTheDatabaseCannotHoldAreRefused_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        const QString letters100(100, 'n');
        const QString letters101(101, 'n');
        QTest::newRow("nickname with a letter outside the code page")
            << QStringList({"Łukasz", "", "", ""}) << "eNick"
            << "The Nickname cannot hold the character \"Ł\": only Western European (Windows-1252) characters can "
               "be stored. Please replace it.";
        QTest::newRow("nickname of 101 letters")
            << QStringList({letters101, "", "", ""}) << "eNick"
            << "The Nickname can hold at most 100 characters; this one has 101. Please shorten it.";
        QTest::newRow("first name with a heart")
            << QStringList({"Anna", "An♥na", "", ""}) << "eFirst"
            << "The Firstname cannot hold the character \"♥\": only Western European (Windows-1252) characters can "
               "be stored. Please replace it.";
        QTest::newRow("last name of 101 letters")
            << QStringList({"Anna", "", letters101, ""}) << "eLast"
            << "The Lastname can hold at most 100 characters; this one has 101. Please shorten it.";
        QTest::newRow("e-mail of 256 characters")
            << QStringList({"Anna", "", "", QString(244, 'a') + "@example.org"}) << "eMail"
            << "The EMail Adress can hold at most 255 characters; this one has 256. Please shorten it.";
        QTest::newRow("the first of several problems")
            << QStringList({"Anna", letters101, "Łukasz", ""}) << "eFirst"
            << "The Firstname can hold at most 100 characters; this one has 101. Please shorten it.";
        QTest::newRow("longest texts, blanks around") << QStringList({" " + letters100 + " ", letters100, letters100,
                                                                     QString(243, 'a') + "@example.org"})
                                                      << "" << "";
    }

    // Refused before any statement, with the texts kept for correction.
    void textsTheDatabaseCannotHoldAreRefused()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, field);
        QFETCH(QString, message);
        f->registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        openDialog();
        enter(texts[0], texts[1], texts[2], texts[3]);
        dialog().btnSavePlayer->click();
        // An empty message marks the row that must pass: a second player with the trimmed nickname
        // and the other texts as typed.
        if (message.isEmpty()) {
            QVERIFY(f->prompter().shown.isEmpty());
            QCOMPARE(f->storedPlayers().size(), 2);
            QCOMPARE(f->storedPlayers().last(), "2|" + QStringList({texts[0].trimmed(), texts[1], texts[2], texts[3]})
                                                            .join('|'));
            return;
        }
        QCOMPARE(f->prompter().texts(), QStringList{message});
        QCOMPARE(f->prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(f->storedPlayers(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(listed(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(edits(), texts);
        QVERIFY(dialog().isVisible());
        // Focus moves to the edit named in the row, so the user lands on the text to correct.
        QCOMPARE(dialog().focusWidget(), dialog().findChild<QLineEdit *>(field));
    }

    void deletingANicknameTheDatabaseCannotHoldFindsNobody_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::newRow("letter outside the code page") << "Łukasz";
        QTest::newRow("101 letters") << QString(101, 'n');
    }

    // A nickname the database could not hold is reported as not found, not as a database problem,
    // and the register is unchanged.
    void deletingANicknameTheDatabaseCannotHoldFindsNobody()
    {
        QFETCH(QString, nickname);
        f->registerPlayer("Anna");
        openDialog();
        enter(nickname);
        dialog().btnDeletePlayer->click();
        QCOMPARE(f->prompter().texts(), QStringList{"Cant find that Player!"});
        QCOMPARE(f->storedPlayers(), QStringList{"1|Anna|||"});
        QCOMPARE(listed(), QStringList{"1|Anna|||"});
    }

    void nicknameWithApostropheIsSavedFoundAndDeleted()
    {
        openDialog();
        enter("O'Brien", "Pat");
        dialog().btnSavePlayer->click();
        // Same nickname again, so the second save updates the first player instead of adding one;
        // deleting it afterwards leaves the single empty row.
        enter("O'Brien", "Patrick", "O'Brien");
        dialog().btnSavePlayer->click();
        QCOMPARE(f->storedPlayers(), QStringList{"1|O'Brien|Patrick|O'Brien|"});
        enter("O'Brien");
        dialog().btnDeletePlayer->click();
        QVERIFY(f->storedPlayers().isEmpty());
        QCOMPARE(listed(), QStringList{"||||"});
        QVERIFY(f->prompter().shown.isEmpty());
    }

    void deletingRemovesOnlyThatPlayer()
    {
        f->registerPlayer("Anna");
        f->registerPlayer("Bob");
        openDialog();
        // Only the trimmed nickname picks the player to delete; the other three texts are ignored
        // and all edits are cleared afterwards.
        enter(" Bob ", "texts other than", "the nickname", "do not matter");
        dialog().btnDeletePlayer->click();
        QCOMPARE(f->storedPlayers(), QStringList{"1|Anna|||"});
        QCOMPARE(listed(), QStringList{"1|Anna|||"});
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
    }

    void deletingAnUnknownNicknameIsRefusedAndReloads()
    {
        f->registerPlayer("Anna");
        openDialog();
        // Registered behind the open dialog's back: the reload shows it.
        f->registerPlayer("Bob");
        enter("Nobody", "x");
        dialog().btnDeletePlayer->click();
        QCOMPARE(f->prompter().texts(), QStringList{"Cant find that Player!"});
        QCOMPARE(f->storedPlayers(), QStringList({"1|Anna|||", "2|Bob|||"}));
        QCOMPARE(listed(), QStringList({"1|Anna|||", "2|Bob|||"}));
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
    }

    void failedStatementKeepsListAndTexts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("save") << "btnSavePlayer";
        QTest::newRow("delete") << "btnDeletePlayer";
    }

    // The database is lost after the list is loaded. Either button then shows the database problem
    // and keeps the list, the typed texts and the open dialog.
    void failedStatementKeepsListAndTexts()
    {
        QFETCH(QString, button);
        f->registerPlayer("Anna");
        openDialog();
        f->loseDatabase();
        enter("Anna", "new", "texts", "here");
        dialog().findChild<QPushButton *>(button)->click();
        QCOMPARE(f->prompter().texts(), QStringList{databaseProblem});
        QCOMPARE(listed(), QStringList{"1|Anna|||"});
        QCOMPARE(edits(), QStringList({"Anna", "new", "texts", "here"}));
        QVERIFY(dialog().isVisible());
    }

    void failedLoadShowsTheProblemAndOneEmptyRow()
    {
        f->registerPlayer("Anna");
        // Lost before opening: the load shows the problem and falls back to one empty row.
        f->loseDatabase();
        openDialog();
        QCOMPARE(f->prompter().texts(), QStringList{databaseProblem});
        QCOMPARE(listed(), QStringList{"||||"});
        QVERIFY(dialog().isVisible());
    }

    void deletingAnEntrantLeavesTheEntrants()
    {
        // A level and buy-in are needed so Anna can become an entrant before she is deleted.
        f->addLevel();
        f->setup.eBuyIn->setValue(10);
        f->registerPlayer("Anna");
        f->buyIn({"Anna"});
        openDialog();
        enter("Anna");
        dialog().btnDeletePlayer->click();
        QVERIFY(f->storedPlayers().isEmpty());
        // Entrants are copies, so deleting the registered player keeps the entrant with id "1" and
        // its grid row.
        QCOMPARE(f->workspace().entrants.size(), 1);
        QCOMPARE(f->workspace().entrants.first().playerId, "1");
        QCOMPARE(PlayersFixture::gridRows(*f->setup.sgPlayerIn), QStringList{"1|Anna|10|???"});
    }
};

QTEST_MAIN(TestPlayerRegistry)
#include "tst_PlayerRegistry.moc"

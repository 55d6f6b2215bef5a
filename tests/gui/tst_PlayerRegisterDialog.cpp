/*
 * Drives the player register dialog through its own widgets: players are put in the register by
 * test helpers, the dialog is opened with the add-player button, texts are typed into its four
 * edits and its save and delete buttons are pressed. Each test then checks the rows stored in the
 * database, the rows listed in the dialog's grid, the texts left in the edits and the prompts
 * recorded by the scripted prompter. Each test starts a fresh program in init, so the register,
 * the dialog and the prompter's record begin empty. Answers to questions are queued on the
 * prompter before the button that asks them is pressed.
 */
#include "gui/PlayersTestCase.h"
#include "support/ModelTesters.h"

#include <QLineEdit>

namespace {

// Compared word for word with the prompt shown for an empty or blank nickname, on save and on
// delete alike.
const QString nicknameMissing = "You have to Enter at least a Nickname";
// The exact text expected whenever loading or a statement fails after loseDatabase; any change to
// the program's wording must be made here too.
const QString databaseProblem = "There is a Database Problem. You have to register the IBOLE.dll";

} // namespace

// The register of players in "[Add/Edit Player]".
class TestPlayerRegisterDialog : public PlayersTestCase
{
    Q_OBJECT

private:
    // Exists once opened.
    QDialog &dialog() { return *widget<QDialog>("frmAddPlayer"); }
    // Looks the edits up by the program's object names, eNick, eFirst, eLast and eMail, among the
    // dialog's children.
    QLineEdit &edit(const QString &name) { return *dialog().findChild<QLineEdit *>(name); }
    GridView &grid() { return *dialog().findChild<GridView *>("sgPlayer"); }
    void press(const QString &button) { dialog().findChild<QPushButton *>(button)->click(); }

    // A failed QVERIFY here returns only from this helper, so the calling test goes on and may
    // fail again afterwards, though the first failure is recorded.
    void openDialog()
    {
        setupControl<QPushButton>("btnAddPlayer")->click();
        QVERIFY(dialog().isVisible());
        checkModelsUnder(dialog());
    }

    // Sets all four edits on every call, so omitted arguments clear those fields rather than
    // keeping earlier texts: enter("changed") also blanks the first name, last name and e-mail.
    void enter(const QString &nickname, const QString &firstName = QString(), const QString &lastName = QString(),
               const QString &email = QString())
    {
        edit("eNick").setText(nickname);
        edit("eFirst").setText(firstName);
        edit("eLast").setText(lastName);
        edit("eMail").setText(email);
    }

    // Same order as enter's arguments, so the result compares directly with a list of entered
    // texts.
    QStringList edits()
    {
        return {edit("eNick").text(), edit("eFirst").text(), edit("eLast").text(), edit("eMail").text()};
    }

    // Each listed row is its cells joined by '|': id, nickname, first name, last name, e-mail.
    QStringList listed() { return GridChoice::rows(grid()); }

private slots:
    void init() { startPlayersProgram(); }

    // Ids follow registration order (Zoë 1, Anna 2, Max 3), while the grid is sorted by nickname,
    // so the expected order is Anna, Max, Zoë with ids 2, 3, 1.
    void openingListsTheRegisterByNicknameAndEmptiesTheEdits()
    {
        registerPlayer("Zoë", "Zoë", "Ångström", "zoe@example.org");
        registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        registerPlayer("Max");
        // The dialog is made when first opened: texts left in it from an earlier opening.
        openDialog();
        enter("left over", "from", "last", "time");
        dialog().close();
        openDialog();
        QCOMPARE(dialog().windowTitle(), "[Add/Edit Player]");
        QCOMPARE(listed(),
                 QStringList({"2|Anna|Anna|Berg|anna@example.org", "3|Max|||", "1|Zoë|Zoë|Ångström|zoe@example.org"}));
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
        QVERIFY(prompter().shown.isEmpty());
    }

    // With no players the grid still has a single row of empty cells, and choosing it copies those
    // empty texts over what was typed.
    void emptyRegisterShowsOneEmptyRowThatCopiesEmptyTexts()
    {
        openDialog();
        QCOMPARE(listed(), QStringList{"||||"});
        enter("typed", "a", "b", "c");
        grid().selectRow(0);
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
    }

    void selectingARowCopiesItsTexts()
    {
        registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        openDialog();
        // Row 1 is Bob, because the grid lists Anna before Bob.
        grid().selectRow(1);
        QCOMPARE(edits(), QStringList({"Bob", "Robert", "Brown", "bob@example.org"}));
        // Clicking the row already selected copies it again.
        enter("changed");
        // The click is sent to the viewport, where an item view receives its mouse events, at the
        // centre of the nickname cell of row 1.
        const QRect cell = grid().visualRect(grid().model()->index(1, 1));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(edits(), QStringList({"Bob", "Robert", "Brown", "bob@example.org"}));
    }

    // Separates the current row, which focus alone sets, from a chosen row, which is the only one
    // whose texts are copied into the edits.
    void onlyAChosenRowIsCopied()
    {
        registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        openDialog();
        enter("typed");
        GridChoice::focusWithoutChoosing(grid());
        // The focus made the first row current, which does not choose it.
        QCOMPARE(grid().currentIndex().row(), 0);
        QCOMPARE(edits(), QStringList({"typed", "", "", ""}));

        GridChoice::clickRow(grid(), 1);
        QCOMPARE(edits(), QStringList({"Bob", "Robert", "Brown", "bob@example.org"}));
        QVERIFY(prompter().shown.isEmpty());

        // A Ctrl+click on the chosen row takes the choice back.
        enter("typed again");
        const QRect cell = grid().visualRect(grid().model()->index(1, 0));
        // Ctrl+click toggles the selection off, leaving selectedRow at -1; the program answers
        // with an information prompt and leaves the typed texts alone.
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        QCOMPARE(grid().selectedRow(), -1);
        QCOMPARE(edits(), QStringList({"typed again", "", "", ""}));
        QCOMPARE(prompter().texts(), QStringList{"Select a Player first."});
        QCOMPARE(prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
    }

    // Blanks, tabs and newlines at either end of all four texts are trimmed; the first player
    // stored gets id 1 and the edits are emptied after saving.
    void savingANewNicknameAddsAPlayerWithTrimmedTexts()
    {
        openDialog();
        enter("  Anna \t", " Anna", "Berg  ", "\tanna@example.org\n");
        press("btnSavePlayer");
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(listed(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
        QVERIFY(prompter().shown.isEmpty());
    }

    // Texts left empty would blank what the register holds: the director is asked first, and Enter
    // keeps the register as it is.
    void savingAKnownNicknameChangesThatPlayer_data()
    {
        // An empty question means no prompt is expected; "yes" is the queued answer; "anna" is
        // Anna's stored row afterwards.
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("anna");
        QTest::newRow("every text given") << QStringList({" Anna ", "Annie", "Lund", "a@example.org"}) << QString()
                                          << false << "1|Anna|Annie|Lund|a@example.org";
        QTest::newRow("e-mail left empty, Yes")
            << QStringList({" Anna ", "Annie", "Lund", ""}) << "Replace Anna's e-mail with an empty field?" << true
            << "1|Anna|Annie|Lund|";
        // The question names only the fields that would go from filled to empty, in the order
        // first name, last name, e-mail.
        QTest::newRow("only the nickname, No")
            << QStringList({"Anna", "", "", ""}) << "Replace Anna's first name, last name and e-mail with empty fields?"
            << false << "1|Anna|Anna|Berg|anna@example.org";
        QTest::newRow("only the nickname, Yes")
            << QStringList({"Anna", "", "", ""}) << "Replace Anna's first name, last name and e-mail with empty fields?"
            << true << "1|Anna|||";
    }

    // Anna keeps id 1 in every row, which shows that saving a nickname already registered updates
    // that player instead of adding one, even when typed with surrounding blanks.
    void savingAKnownNicknameChangesThatPlayer()
    {
        QFETCH(QStringList, entered);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        QFETCH(QString, anna);
        registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        registerPlayer("Bob", "Robert", "Brown", "bob@example.org");
        openDialog();
        enter(entered[0], entered[1], entered[2], entered[3]);
        // Answers are queued only when a question is expected; with no answer queued the prompt's
        // default, No, would be taken.
        if (!question.isEmpty())
            yes ? prompter().answerYes() : prompter().answerNo();
        press("btnSavePlayer");
        // At most one prompt is allowed, and none when every text is given.
        QCOMPARE(prompter().texts(), question.isEmpty() ? QStringList() : QStringList{question});
        if (!question.isEmpty()) {
            QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Confirmation);
            QCOMPARE(prompter().shown[0].defaultText, "No");
        }
        // Bob's row must stay untouched whichever answer is given.
        QCOMPARE(storedPlayers(), QStringList({anna, "2|Bob|Robert|Brown|bob@example.org"}));
        // Answered No, the texts stay for another try.
        QCOMPARE(edits(), !question.isEmpty() && !yes ? entered : QStringList({"", "", "", ""}));
    }

    // What the register holds empty already needs no question.
    void emptyTextsOverEmptyTextsAskNothing()
    {
        // Anna is stored with empty last name and e-mail; entering only a nickname and a new first
        // name would blank nothing already filled.
        registerPlayer("Anna", "Anna");
        openDialog();
        enter("Anna", "Annie");
        press("btnSavePlayer");
        QVERIFY(prompter().shown.isEmpty());
        QCOMPARE(storedPlayers(), QStringList({"1|Anna|Annie||"}));
    }

    // Saving matches by the nickname typed, not by the selected row, so a changed nickname inserts
    // id 2 and Anna keeps id 1.
    void changingTheNicknameOfASelectedPlayerAddsAPlayer()
    {
        registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        openDialog();
        grid().selectRow(0);
        edit("eNick").setText("Annie");
        press("btnSavePlayer");
        QCOMPARE(storedPlayers(),
                 QStringList({"1|Anna|Anna|Berg|anna@example.org", "2|Annie|Anna|Berg|anna@example.org"}));
    }

    void nicknameOfBlanksCountsAsEmpty_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("save, empty") << "btnSavePlayer"
                                     << "";
        QTest::newRow("save, blanks") << "btnSavePlayer"
                                      << " \t ";
        QTest::newRow("delete, empty") << "btnDeletePlayer"
                                       << "";
        QTest::newRow("delete, blanks") << "btnDeletePlayer"
                                        << "   ";
    }

    // The blank nickname is left untrimmed in the edits, and Anna's row remains the only one
    // stored.
    void nicknameOfBlanksCountsAsEmpty()
    {
        QFETCH(QString, button);
        QFETCH(QString, nickname);
        registerPlayer("Anna");
        openDialog();
        enter(nickname, "first", "last", "mail");
        press(button);
        QCOMPARE(prompter().texts(), QStringList{nicknameMissing});
        QCOMPARE(prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|||"});
        QCOMPARE(edits(), QStringList({nickname, "first", "last", "mail"}));
    }

    void textsTheDatabaseCannotHoldAreRefused_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        // 100 characters is the most a nickname, first name or last name may hold; 101 is one
        // over.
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
        // 244 letters plus "@example.org" (12 characters) make 256, one over the e-mail's limit of
        // 255.
        QTest::newRow("e-mail of 256 characters")
            << QStringList({"Anna", "", "", QString(244, 'a') + "@example.org"}) << "eMail"
            << "The EMail Adress can hold at most 255 characters; this one has 256. Please shorten it.";
        // The first name is checked before the last name, so only its length problem is reported
        // and the last name's character is never mentioned.
        QTest::newRow("the first of several problems")
            << QStringList({"Anna", letters101, "Łukasz", ""}) << "eFirst"
            << "The Firstname can hold at most 100 characters; this one has 101. Please shorten it.";
        // An empty field and message mean the texts are accepted: the nickname's 102 characters
        // trim to 100, and 243 plus 12 gives an e-mail of exactly 255, so the limits count after
        // trimming.
        QTest::newRow("longest texts, blanks around")
            << QStringList({" " + letters100 + " ", letters100, letters100, QString(243, 'a') + "@example.org"}) << ""
            << "";
    }

    // Refused before any statement, with the texts kept for correction.
    void textsTheDatabaseCannotHoldAreRefused()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, field);
        QFETCH(QString, message);
        registerPlayer("Anna", "Anna", "Berg", "anna@example.org");
        openDialog();
        enter(texts[0], texts[1], texts[2], texts[3]);
        press("btnSavePlayer");
        // Accepted texts are stored as id 2 after Anna; only the nickname needs trimming in the
        // expected row, as the other texts carry no blanks.
        if (message.isEmpty()) {
            QVERIFY(prompter().shown.isEmpty());
            QCOMPARE(storedPlayers().size(), 2);
            QCOMPARE(storedPlayers().last(),
                     "2|" + QStringList({texts[0].trimmed(), texts[1], texts[2], texts[3]}).join('|'));
            return;
        }
        QCOMPARE(prompter().texts(), QStringList{message});
        QCOMPARE(prompter().shown.first().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(listed(), QStringList{"1|Anna|Anna|Berg|anna@example.org"});
        QCOMPARE(edits(), texts);
        QVERIFY(dialog().isVisible());
        // Focus moves to the edit named by field, so the director can correct that text straight
        // away.
        QCOMPARE(dialog().focusWidget(), dialog().findChild<QLineEdit *>(field));
    }

    void deletingANicknameTheDatabaseCannotHoldFindsNobody_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::newRow("letter outside the code page") << "Łukasz";
        QTest::newRow("101 letters") << QString(101, 'n');
    }

    // A nickname that could never be stored is reported as not found, not with the character or
    // length message that saving gives.
    void deletingANicknameTheDatabaseCannotHoldFindsNobody()
    {
        QFETCH(QString, nickname);
        registerPlayer("Anna");
        openDialog();
        enter(nickname);
        press("btnDeletePlayer");
        QCOMPARE(prompter().texts(), QStringList{"Cant find that Player!"});
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|||"});
        QCOMPARE(listed(), QStringList{"1|Anna|||"});
    }

    // The second save updates id 1 without a question: the first name is replaced by another text,
    // the last name fills an empty field and the e-mail was already empty.
    void nicknameWithApostropheIsSavedFoundAndDeleted()
    {
        openDialog();
        enter("O'Brien", "Pat");
        press("btnSavePlayer");
        enter("O'Brien", "Patrick", "O'Brien");
        press("btnSavePlayer");
        QCOMPARE(storedPlayers(), QStringList{"1|O'Brien|Patrick|O'Brien|"});
        enter("O'Brien");
        press("btnDeletePlayer");
        QVERIFY(storedPlayers().isEmpty());
        // Deleting the last player leaves the single empty row that an empty register shows.
        QCOMPARE(listed(), QStringList{"||||"});
        QVERIFY(prompter().shown.isEmpty());
    }

    // Only the trimmed nickname decides which player is deleted; the other texts are ignored.
    void deletingRemovesOnlyThatPlayer()
    {
        registerPlayer("Anna");
        registerPlayer("Bob");
        openDialog();
        enter(" Bob ", "texts other than", "the nickname", "do not matter");
        press("btnDeletePlayer");
        QCOMPARE(storedPlayers(), QStringList{"1|Anna|||"});
        QCOMPARE(listed(), QStringList{"1|Anna|||"});
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
    }

    // The dialog listed only Anna when opened; a refused delete still reloads the list, which
    // brings Bob in, and empties the edits.
    void deletingAnUnknownNicknameIsRefusedAndReloads()
    {
        registerPlayer("Anna");
        openDialog();
        // Registered behind the open dialog's back: the reload shows it.
        registerPlayer("Bob");
        enter("Nobody", "x");
        press("btnDeletePlayer");
        QCOMPARE(prompter().texts(), QStringList{"Cant find that Player!"});
        QCOMPARE(storedPlayers(), QStringList({"1|Anna|||", "2|Bob|||"}));
        QCOMPARE(listed(), QStringList({"1|Anna|||", "2|Bob|||"}));
        QCOMPARE(edits(), QStringList({"", "", "", ""}));
    }

    void failedStatementKeepsListAndTexts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("save") << "btnSavePlayer";
        QTest::newRow("delete") << "btnDeletePlayer";
    }

    // The database is lost after opening, so loading worked and only the statement fails; the list
    // and the typed texts stay as they were.
    void failedStatementKeepsListAndTexts()
    {
        QFETCH(QString, button);
        registerPlayer("Anna");
        openDialog();
        loseDatabase();
        enter("Anna", "new", "texts", "here");
        press(button);
        QCOMPARE(prompter().texts(), QStringList{databaseProblem});
        QCOMPARE(listed(), QStringList{"1|Anna|||"});
        QCOMPARE(edits(), QStringList({"Anna", "new", "texts", "here"}));
        QVERIFY(dialog().isVisible());
    }

    // Losing the database before opening makes the load fail, which shows the message and the
    // single empty row.
    void failedLoadShowsTheProblemAndOneEmptyRow()
    {
        registerPlayer("Anna");
        loseDatabase();
        openDialog();
        QCOMPARE(prompter().texts(), QStringList{databaseProblem});
        QCOMPARE(listed(), QStringList{"||||"});
        QVERIFY(dialog().isVisible());
    }

    // After Anna's register row is deleted, the tournament still holds her as an entrant with
    // player id 1, and the entrant grid shows her nickname, buy-in of 10 and open place.
    void deletingAnEntrantLeavesTheEntrants()
    {
        addLevel();
        setupBox("eBuyIn").setValue(10);
        registerPlayer("Anna");
        buyIn({"Anna"});
        openDialog();
        enter("Anna");
        press("btnDeletePlayer");
        QVERIFY(storedPlayers().isEmpty());
        QCOMPARE(tournament().entrants().count(), 1);
        QCOMPARE(tournament().entrants().at(0).playerId, std::optional<qint32>(1));
        QCOMPARE(GridChoice::rows(entrantGrid()), QStringList{"1|Anna|10|???"});
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file rather than
// in a header.
QTEST_MAIN(TestPlayerRegisterDialog)
#include "tst_PlayerRegisterDialog.moc"

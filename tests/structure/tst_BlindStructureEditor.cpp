/*
 * Drives the blind structure grid on the setup tab, and the Add Level, Edit Level, Delete Level
 * and New Tournament flows, through the whole program built by ProgramTestCase. The scripted
 * prompter in m_env takes its answers in advance and records every prompt shown, so each answer
 * must be queued before the click that asks for it. The grid keeps a header in row 0 and one level
 * per row from row 1. An empty structure is a single blank row, so its row count is 2. setLevels
 * fills levels straight into the grid through BlindStructure, bypassing the dialogs, and levelRows
 * reads every row back as its cells joined with '|'.
 */
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/structure/BlindStructure.h"
#include "gui/structure/ufrmAddLevel.h"
#include "gui/structure/ufrmEditLevel.h"
#include "support/GridChoice.h"
#include "support/ProgramTestCase.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// "&New Tournament", "&Add Level", "&Edit Level" and "&Delete Level" with their dialogs, on the
// whole program.
class TestBlindStructureEditor : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void deleteAtStartAsksForLevelOneAndKeepsTheEmptyStructure()
    {
        // Queued before the click, so the next confirmation is answered Yes.
        m_env->prompter.answerYes();
        // With no level in the grid, the button still asks about level 1.
        setup().btnDeleteLevel->click();
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Level 1?"_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        // Deleting leaves the header and one blank row, not a grid without level rows.
        QCOMPARE(grid().gridRowCount(), 2);
        QCOMPARE(levelRows(), QStringList({u"||||"_s}));
    }

    void addingThreeLevelsToTheEmptyStructure()
    {
        setup().btnAddLevel->click();
        TfrmAddLevel &dialog = *m_windows->frmAddLevel;
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), u"[Add Level 1]"_s);
        // firstAdd is true while the structure has no level yet; it turns false after the first
        // add.
        QVERIFY(dialog.firstAdd);

        QStringList captions;
        addLevel(dialog, {0, 25, 50, false});
        // Each add writes a row and moves the caption on to the next level number.
        captions << dialog.windowTitle();
        addLevel(dialog, {0, 50, 100, true});
        captions << dialog.windowTitle();
        // A negative ante is accepted and written as -10.
        addLevel(dialog, {-10, 100, 200, false});
        captions << dialog.windowTitle();

        QCOMPARE(captions, QStringList({u"[Add Level 2]"_s, u"[Add Level 3]"_s, u"[Add Level 4]"_s}));
        QCOMPARE(levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s, u"3|-10|100|200|No"_s}));
        QVERIFY(!dialog.firstAdd);
        QVERIFY(dialog.isVisible());
        // After an add, the fields go back to zero, the pause box is unchecked and the dialog
        // stays open for the next level.
        QCOMPARE(dialog.eAnte->value(), 0);
        QCOMPARE(dialog.eSB->value(), 0);
        QCOMPARE(dialog.eBB->value(), 0);
        QVERIFY(!dialog.cbPauseAfter->isChecked());

        dialog.btnCancel->click();
        QVERIFY(!dialog.isVisible());
    }

    void addingAfterExistingLevels_data()
    {
        QTest::addColumn<int>("levels");
        QTest::newRow("one level gets level 2") << 1;
        QTest::newRow("two levels") << 2;
        QTest::newRow("ten levels") << 10;
    }

    void addingAfterExistingLevels()
    {
        QFETCH(int, levels);
        setLevels(levels);
        setup().btnAddLevel->click();
        TfrmAddLevel &dialog = *m_windows->frmAddLevel;
        // setLevels(n) makes n+1 rows with the header, so the caption offers level n+1; for
        // example, ten levels give [Add Level 11], then [Add Level 12] after the add.
        QCOMPARE(dialog.windowTitle(), u"[Add Level %1]"_s.arg(levels + 1));
        addLevel(dialog, {1, 2, 3, true});
        QCOMPARE(grid().gridRowCount(), levels + 2);
        // Level 1 as setLevels wrote it (ante 0, small blind 10, big blind 20), showing that the
        // existing rows are kept.
        QCOMPARE(levelRows().first(), u"1|0|10|20|No"_s);
        QCOMPARE(levelRows().last(), u"%1|1|2|3|Yes"_s.arg(levels + 1));
        QCOMPARE(dialog.windowTitle(), u"[Add Level %1]"_s.arg(levels + 2));
        dialog.btnCancel->click();
    }

    void reopeningTheAddDialogStartsAfterTheLastLevel()
    {
        setup().btnAddLevel->click();
        TfrmAddLevel &dialog = *m_windows->frmAddLevel;
        addLevel(dialog, {0, 25, 50, false});
        dialog.btnCancel->click();
        m_env->prompter.answerYes();
        // Deleting the only added level takes the grid back to the empty structure.
        setup().btnDeleteLevel->click();

        setup().btnAddLevel->click();
        // The same dialog object is reused, and reopening it works out firstAdd and the caption
        // again from the grid.
        QVERIFY(dialog.firstAdd);
        QCOMPARE(dialog.windowTitle(), u"[Add Level 1]"_s);
        addLevel(dialog, {0, 30, 60, false});
        // The new level replaces the blank row instead of going below it.
        QCOMPARE(levelRows(), QStringList({u"1|0|30|60|No"_s}));
        dialog.btnCancel->click();
    }

    void deleteRemovesTheLastLevelNotTheSelectedOne()
    {
        setLevels(10);
        // Row 5 is selected, yet the confirmation names level 10.
        grid().selectRow(5);
        m_env->prompter.answerYes();
        setup().btnDeleteLevel->click();
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Level 10?"_s}));
        QCOMPARE(grid().gridRowCount(), 10);
        // Level 5 (small blind 5×10, big blind 5×20) is unchanged, and level 9 is now the last.
        QCOMPARE(levelRows().at(4), u"5|0|50|100|No"_s);
        QCOMPARE(levelRows().last(), u"9|0|90|180|No"_s);
    }

    void deleteAnsweredNoChangesNothing()
    {
        setLevels(2);
        m_env->prompter.answerNo();
        setup().btnDeleteLevel->click();
        // Answered No, so the header and both levels remain.
        QCOMPARE(grid().gridRowCount(), 3);
    }

    void deletingTheOnlyLevelLeavesTheEmptyStructure()
    {
        setLevels(1);
        m_env->prompter.answerYes();
        setup().btnDeleteLevel->click();
        QCOMPARE(levelRows(), QStringList({u"||||"_s}));
    }

    void editingALevelTwiceKeepsTheSecondValues()
    {
        setLevels(5);
        // The pause is set by hand on row 3, so the dialog's checked box must come from the grid.
        grid().setCell(BlindStructure::PauseAfter, 3, u"Yes"_s);
        grid().selectRow(3);
        setup().btnEditLevel->click();
        TfrmEditLevel &dialog = *m_windows->frmEditLevel;
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), u"[Edit Level 3]"_s);
        // levelRow is the grid row this dialog writes back to.
        QCOMPARE(dialog.levelRow, 3);
        QCOMPARE(dialog.eAnte->value(), 0);
        // setLevels gave level 3 a small blind of 30 and a big blind of 60.
        QCOMPARE(dialog.eSB->value(), 30);
        QCOMPARE(dialog.eBB->value(), 60);
        QVERIFY(dialog.cbPauseAfter->isChecked());

        // Two edits on the open dialog: each click writes to the same row, so the second values
        // win.
        dialog.ShowLevel({5, 40, 80, false});
        dialog.btnEdit->click();
        dialog.ShowLevel({10, 50, 100, true});
        dialog.btnEdit->click();
        QVERIFY(dialog.isVisible());
        // Editing writes in place and adds no row.
        QCOMPARE(grid().gridRowCount(), 6);
        QCOMPARE(levelRows().at(2), u"3|10|50|100|Yes"_s);
        // The row above is left as setLevels wrote it.
        QCOMPARE(levelRows().at(1), u"2|0|20|40|No"_s);
        dialog.btnCancel->click();
        QVERIFY(!dialog.isVisible());
    }

    void editingARowThatIsNoLevelOfNumbersIsRefused_data()
    {
        QTest::addColumn<QString>("ante");
        QTest::addColumn<QString>("bigBlind");
        QTest::addColumn<QString>("message");
        QTest::newRow("text in Ante") << u"abc"_s << u"20"_s
                                      << u"Level 1 cannot be edited: its Ante \"abc\" is not a whole number."_s;
        // A null QString leaves the Big Blind cell empty, which the refusal quotes as "".
        QTest::newRow("empty Big Blind") << u"0"_s << QString()
                                         << u"Level 1 cannot be edited: its Big Blind \"\" is not a whole number."_s;
    }

    void editingARowThatIsNoLevelOfNumbersIsRefused()
    {
        QFETCH(QString, ante);
        QFETCH(QString, bigBlind);
        QFETCH(QString, message);
        setLevels(1);
        // Cells are overwritten directly, so the row no longer reads as whole numbers.
        grid().setCell(BlindStructure::Ante, 1, ante);
        grid().setCell(BlindStructure::BigBlind, 1, bigBlind);
        grid().selectRow(1);
        setup().btnEditLevel->click();
        // A single error is shown, and the edit dialog never opens.
        QCOMPARE(m_env->prompter.texts(), QStringList({message}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Error);
        QVERIFY(!m_windows->frmEditLevel->isVisible());
    }

    void editingTheEmptyStructureIsRefused()
    {
        // Row 1 is the blank row of the empty structure.
        grid().selectRow(1);
        setup().btnEditLevel->click();
        QCOMPARE(m_env->prompter.texts(), QStringList({u"There is no level to edit in row 1."_s}));
        QVERIFY(!m_windows->frmEditLevel->isVisible());
        QCOMPARE(levelRows(), QStringList({u"||||"_s}));
    }

    void editingWaitsForAChosenLevel()
    {
        setLevels(3);
        GridChoice::focusWithoutChoosing(grid());
        // The focus made the first row current, which does not choose it.
        QCOMPARE(grid().currentRow(), 0);
        setup().btnEditLevel->click();
        // Without a chosen row, the button only informs; it does not fall back to the current row.
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Select a Level first."_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Information);
        QVERIFY(!m_windows->frmEditLevel->isVisible());

        // Clicking chooses row 2, so the second attempt opens the dialog on level 2 (small blind
        // 20) and adds no prompt.
        GridChoice::clickRow(grid(), 2);
        setup().btnEditLevel->click();
        TfrmEditLevel &dialog = *m_windows->frmEditLevel;
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), u"[Edit Level 2]"_s);
        QCOMPARE(dialog.eSB->value(), 20);
        QCOMPARE(m_env->prompter.shown.size(), 1);
        dialog.btnCancel->click();
    }

    void newTournamentZeroesTheBasicSettingsOnly()
    {
        setLevels(2);
        // Basic and prize settings are both given values so the test can tell which ones New
        // Tournament resets.
        setup().eBuyIn->setValue(10);
        setup().ePlayer->setValue(9);
        setup().eLevelMin->setValue(20);
        setup().ePauseMin->setValue(5);
        setup().ePrice->setValue(100);
        setup().ePriceTotal->setValue(190);
        setup().percentEdit(1)->setValue(100);

        m_env->prompter.answerText(u" Friday "_s);
        setup().btnNewTournament->click();
        QCOMPARE(m_env->prompter.shown[0].caption, u"New Tournament"_s);
        QCOMPARE(m_env->prompter.shown[0].text, u"Name your new Tournament"_s);
        QCOMPARE(m_env->prompter.shown[0].defaultText, QString());
        // The name is kept as typed, blanks around it included.
        QCOMPARE(tournamentName(), u" Friday "_s);
        QCOMPARE(setup().ltName->text(), u" Friday "_s);
        QCOMPARE(setup().eBuyIn->value(), 0);
        QCOMPARE(setup().ePlayer->value(), 0);
        QCOMPARE(setup().eLevelMin->value(), 0);
        QCOMPARE(setup().ePauseMin->value(), 0);
        // The prize fields keep their values; only buy-in, players, level minutes and pause
        // minutes go to zero.
        QCOMPARE(setup().ePrice->value(), 100);
        QCOMPARE(setup().ePriceTotal->value(), 190);
        QCOMPARE(setup().percentEdit(1)->value(), 100);
        // Both levels stay in the grid.
        QCOMPARE(grid().gridRowCount(), 3);

        setup().btnNewTournament->click();
        // A second click, with no answer queued, adds no prompt to the record.
        QCOMPARE(m_env->prompter.shown.size(), 1);
    }

    void newTournamentWithoutANameIsRefused_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("blanks only") << u"   "_s;
        QTest::newRow("tab and line break") << u"\t\n"_s;
    }

    void newTournamentWithoutANameIsRefused()
    {
        QFETCH(QString, answer);
        setup().eBuyIn->setValue(10);
        // A null answer from the data table is scripted as a cancel, any other as typed text.
        answer.isNull() ? m_env->prompter.answerCancel() : m_env->prompter.answerText(answer);
        setup().btnNewTournament->click();
        QCOMPARE(m_env->prompter.texts(),
                 QStringList({u"Name your new Tournament"_s, u"You have to name your Tournament"_s}));
        QCOMPARE(m_env->prompter.shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(tournamentName(), QString());
        // A cancelled or blank name leaves the name empty and the buy-in at 10, so nothing was
        // reset.
        QCOMPARE(setup().eBuyIn->value(), 10);
    }

    void newTournamentNameTheDatabaseCannotHoldIsAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QString>("name");
        const QString spade = u"The tournament name cannot hold the character \"♠\": only Western European "
                              "(Windows-1252) characters can be stored. Please replace it."_s;
        QTest::newRow("spade, corrected") << u"Night ♠"_s << spade << u"Night"_s << u"Night"_s;
        QTest::newRow("spade, cancelled") << u"Night ♠"_s << spade << QString() << QString();
        // The card lies outside the first Unicode plane, so it takes two UTF-16 units, yet the
        // message quotes it as one character.
        QTest::newRow("card outside the first plane")
            << u"Ace 🂡"_s
            << u"The tournament name cannot hold the character \"🂡\": only Western European "
               "(Windows-1252) characters can be stored. Please replace it."_s
            << u"Ace"_s << u"Ace"_s;
        // 256 letters is one over the limit; the correction of exactly 255 is accepted.
        QTest::newRow("256 letters, shortened")
            << QString(256, u'x')
            << u"The tournament name can hold at most 255 characters; this one has 256. Please shorten it."_s
            << QString(255, u'x') << QString(255, u'x');
    }

    void newTournamentNameTheDatabaseCannotHoldIsAskedAgain()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, correction);
        QFETCH(QString, name);
        setup().eBuyIn->setValue(10);
        m_env->prompter.answerText(typed);
        // The second answer goes to the repeated input prompt.
        correction.isNull() ? m_env->prompter.answerCancel() : m_env->prompter.answerText(correction);
        setup().btnNewTournament->click();

        const auto &shown = m_env->prompter.shown;
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shown[1].text, message);
        QCOMPARE(shown[2].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[2].caption, u"New Tournament"_s);
        QCOMPARE(shown[2].text, u"Name your new Tournament"_s);
        // The repeated prompt starts from what was typed, so it can be corrected instead of
        // retyped.
        QCOMPARE(shown[2].defaultText, typed);
        QCOMPARE(tournamentName(), name);
        QCOMPARE(setup().ltName->text(), name);
        // The settings are reset only when a name was finally accepted.
        QCOMPARE(setup().eBuyIn->value(), name.isEmpty() ? 10 : 0);
    }

    void nameShowsAsPlainText()
    {
        m_env->prompter.answerText(u"<b>Friday</b>"_s);
        setup().btnNewTournament->click();
        // Plain text shows the markup as letters instead of making the name bold.
        QCOMPARE(setup().ltName->textFormat(), Qt::PlainText);
        QCOMPARE(setup().ltName->text(), u"<b>Friday</b>"_s);
    }

private:
    SetupTab &setup() { return *m_windows->frmMainr5VedevEdudu->tabSetup; }
    StringGrid &grid() { return *setup().sgBlind; }
    QString tournamentName() { return m_windows->frmMainr5VedevEdudu->workspace().tournament.tournamentName; }

    static void addLevel(TfrmAddLevel &dialog, const LevelValues &values)
    {
        dialog.ShowLevel(values);
        dialog.btnAdd->click();
    }

    // Levels 1…count with ante 0, small blind 10 × level and big blind 20 × level.
    void setLevels(int count)
    {
        // The row count includes header row 0, so count levels need count+1 rows.
        grid().setGridRowCount(count + 1);
        for (int row = 1; row <= count; ++row)
            BlindStructure(grid()).writeLevel(row, {0, row * 10, row * 20, false});
    }

    QStringList levelRows()
    {
        QStringList rows;
        // Starts at 1 to skip the header; an empty structure yields one row of blanks.
        for (int row = 1; row < grid().gridRowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid().columnCount(); ++column)
                cells << grid().cell(column, row);
            // A blank cell leaves two separators side by side, as in ||||.
            rows << cells.join(u'|');
        }
        return rows;
    }
};

QTEST_MAIN(TestBlindStructureEditor)
#include "tst_BlindStructureEditor.moc"

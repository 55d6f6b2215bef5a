/*
 * Drives the structure editor of the running program. It clicks the main window's buttons by
 * object name, fills in the Add and Edit Level dialogs, and answers each prompt through the
 * environment's scripted prompter. It then reads back the blind grid, the settings boxes and the
 * tournament model. The private helpers also reach the tournament's settings and blind structure
 * directly, so a test can set up levels without the dialogs and compare model and grid separately.
 * The tests expect to start from an empty structure whose grid shows one blank row.
 */
#include "core/Tournament.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "support/GridChoice.h"
#include "support/ProgramTestCase.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets QTest data columns carry a Level.
Q_DECLARE_METATYPE(Level)

// "&New Tournament", "&Add Level", "&Edit Level" and "&Delete Level" with their dialogs, and what
// "Sa&ve Tournament" and "&LoadTournament" show, on the whole program.
class TestStructureEditor : public ProgramTestCase
{
    Q_OBJECT

private slots:
    // With nothing to delete, the prompt still names Level 1. Yes leaves the structure empty and
    // the grid with its one blank row, which reads as four separators.
    void deleteAtStartAsksForLevelOneAndKeepsTheEmptyStructure()
    {
        m_env->prompter.answerYes();
        click(u"btnDeleteLevel"_s);
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Level 1?"_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        // A level deleted by a slip would be typed again: Enter keeps it.
        QCOMPARE(m_env->prompter.shown[0].defaultText, u"No"_s);
        QVERIFY(structure().isEmpty());
        QCOMPARE(levelRows(), QStringList({u"||||"_s}));
    }

    void addingThreeLevelsToTheEmptyStructure()
    {
        click(u"btnAddLevel"_s);
        QDialog &dialog = addDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), u"[Add Level 1]"_s);

        // The dialog stays open after each Add and its title moves on to the next level number, so
        // one dialog adds all three levels.
        QStringList captions;
        // LevelValues are ante, small blind, big blind and pause after; the third level shows that
        // a negative ante is taken as typed.
        enterLevel(dialog, {0, 25, 50, false}, u"btnAdd"_s);
        captions << dialog.windowTitle();
        enterLevel(dialog, {0, 50, 100, true}, u"btnAdd"_s);
        captions << dialog.windowTitle();
        enterLevel(dialog, {-10, 100, 200, false}, u"btnAdd"_s);
        captions << dialog.windowTitle();

        QCOMPARE(captions, QStringList({u"[Add Level 2]"_s, u"[Add Level 3]"_s, u"[Add Level 4]"_s}));
        QCOMPARE(levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s, u"3|-10|100|200|No"_s}));
        QVERIFY(dialog.isVisible());
        // After each Add the boxes go back to zeros and the box is unchecked.
        QCOMPARE(enteredLevel(dialog), u"0|0|0|No"_s);

        dialogButton(dialog, u"btnCancel"_s)->click();
        QVERIFY(!dialog.isVisible());
    }

    void addingAfterExistingLevels_data()
    {
        // levels is how many levels setLevels puts in first; the new level must be numbered levels
        // + 1 and go at the end.
        QTest::addColumn<int>("levels");
        QTest::newRow("one level gets level 2") << 1;
        QTest::newRow("two levels") << 2;
        QTest::newRow("ten levels") << 10;
    }

    void addingAfterExistingLevels()
    {
        QFETCH(int, levels);
        setLevels(levels);
        click(u"btnAddLevel"_s);
        QDialog &dialog = addDialog();
        QCOMPARE(dialog.windowTitle(), u"[Add Level %1]"_s.arg(levels + 1));
        enterLevel(dialog, {1, 2, 3, true}, u"btnAdd"_s);
        QCOMPARE(grid().model()->rowCount(), levels + 1);
        // The first row stays as setLevels made it: ante 0, blinds 10 and 20.
        QCOMPARE(levelRows().first(), u"1|0|10|20|No"_s);
        QCOMPARE(levelRows().last(), u"%1|1|2|3|Yes"_s.arg(levels + 1));
        QCOMPARE(dialog.windowTitle(), u"[Add Level %1]"_s.arg(levels + 2));
        dialogButton(dialog, u"btnCancel"_s)->click();
    }

    // The same dialog object is reopened after the only level has been deleted. Its numbering must
    // restart at 1 rather than carry on from its earlier count.
    void reopeningTheAddDialogStartsAfterTheLastLevel()
    {
        click(u"btnAddLevel"_s);
        QDialog &dialog = addDialog();
        enterLevel(dialog, {0, 25, 50, false}, u"btnAdd"_s);
        dialogButton(dialog, u"btnCancel"_s)->click();
        m_env->prompter.answerYes();
        click(u"btnDeleteLevel"_s);

        click(u"btnAddLevel"_s);
        QCOMPARE(dialog.windowTitle(), u"[Add Level 1]"_s);
        enterLevel(dialog, {0, 30, 60, false}, u"btnAdd"_s);
        QCOMPARE(levelRows(), QStringList({u"1|0|30|60|No"_s}));
        dialogButton(dialog, u"btnCancel"_s)->click();
    }

    // With ten levels and row index 4 selected, Delete asks about Level 10 and removes it. Row
    // index 4 keeps blinds 50/100, and the last row becomes level 9 with 90/180.
    void deleteRemovesTheLastLevelNotTheSelectedOne()
    {
        setLevels(10);
        grid().selectRow(4);
        m_env->prompter.answerYes();
        click(u"btnDeleteLevel"_s);
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Delete Level 10?"_s}));
        QCOMPARE(grid().model()->rowCount(), 9);
        QCOMPARE(levelRows().at(4), u"5|0|50|100|No"_s);
        QCOMPARE(levelRows().last(), u"9|0|90|180|No"_s);
    }

    // No leaves both the model and the grid at two levels.
    void deleteAnsweredNoChangesNothing()
    {
        setLevels(2);
        m_env->prompter.answerNo();
        click(u"btnDeleteLevel"_s);
        QCOMPARE(structure().count(), 2);
        QCOMPARE(grid().model()->rowCount(), 2);
    }

    void deletingTheOnlyLevelLeavesTheEmptyStructure()
    {
        setLevels(1);
        m_env->prompter.answerYes();
        click(u"btnDeleteLevel"_s);
        QVERIFY(structure().isEmpty());
        QCOMPARE(levelRows(), QStringList({u"||||"_s}));
    }

    void editingALevelTwiceKeepsTheSecondValues()
    {
        setLevels(5);
        // Row index 2 is changed in the model directly. The dialog must then show pause after Yes,
        // read from the model, rather than the No that setLevels gave.
        structure().replaceLevel(2, Level{0, 30, 60, true});
        grid().selectRow(2);
        click(u"btnEditLevel"_s);
        QDialog &dialog = editDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), u"[Edit Level 3]"_s);
        QCOMPARE(enteredLevel(dialog), u"0|30|60|Yes"_s);

        // Two Edits in a row keep the dialog open on the same level; the second overwrites the
        // first, and the row above stays unchanged.
        enterLevel(dialog, {5, 40, 80, false}, u"btnEdit"_s);
        enterLevel(dialog, {10, 50, 100, true}, u"btnEdit"_s);
        QVERIFY(dialog.isVisible());
        QCOMPARE(grid().model()->rowCount(), 5);
        QCOMPARE(levelRows().at(2), u"3|10|50|100|Yes"_s);
        QCOMPARE(levelRows().at(1), u"2|0|20|40|No"_s);
        dialogButton(dialog, u"btnCancel"_s)->click();
        QVERIFY(!dialog.isVisible());
    }

    void editingARowThatIsNoLevelOfNumbersIsRefused_data()
    {
        // Level holds optional numbers. A level with an empty Ante or Big Blind can't go into the
        // dialog's whole-number boxes, so Edit shows an error naming the field and its empty text,
        // and opens no dialog.
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty Ante") << Level{std::nullopt, 10, 20, false}
                                    << u"Level 1 cannot be edited: its Ante \"\" is not a whole number."_s;
        QTest::newRow("empty Big Blind") << Level{0, 10, std::nullopt, false}
                                         << u"Level 1 cannot be edited: its Big Blind \"\" is not a whole number."_s;
    }

    void editingARowThatIsNoLevelOfNumbersIsRefused()
    {
        QFETCH(Level, level);
        QFETCH(QString, message);
        // The structure gets just this one level, which is why the message speaks of Level 1.
        structure().setLevels({level});
        grid().selectRow(0);
        click(u"btnEditLevel"_s);
        QCOMPARE(m_env->prompter.texts(), QStringList({message}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Error);
        QVERIFY(!editDialogShown());
    }

    void editingTheEmptyStructureIsRefused()
    {
        // In the empty structure, row 0 is the blank row, which has no level behind it.
        grid().selectRow(0);
        click(u"btnEditLevel"_s);
        QCOMPARE(m_env->prompter.texts(), QStringList({u"There is no level to edit in row 1."_s}));
        QVERIFY(!editDialogShown());
        QCOMPARE(levelRows(), QStringList({u"||||"_s}));
    }

    void editingWaitsForAChosenLevel()
    {
        setLevels(3);
        // Only a row chosen by a click counts. Focus alone makes Edit ask for a selection, and
        // after a click on row index 1 the dialog opens without any further prompt.
        GridChoice::focusWithoutChoosing(grid());
        // The focus made the first row current, which does not choose it.
        QCOMPARE(grid().currentIndex().row(), 0);
        click(u"btnEditLevel"_s);
        QCOMPARE(m_env->prompter.texts(), QStringList({u"Select a Level first."_s}));
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Information);
        QVERIFY(!editDialogShown());

        GridChoice::clickRow(grid(), 1);
        click(u"btnEditLevel"_s);
        QDialog &dialog = editDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), u"[Edit Level 2]"_s);
        QCOMPARE(enteredLevel(dialog), u"0|20|40|No"_s);
        // Only the earlier "Select a Level first." prompt has been shown.
        QCOMPARE(m_env->prompter.shown.size(), 1);
        dialogButton(dialog, u"btnCancel"_s)->click();
    }

    void newTournamentZeroesTheBasicSettingsOnly()
    {
        // Basic and prize values are both set, so the checks below show which ones New Tournament
        // zeroes. Buy-in, players, level minutes and pause minutes go to 0. Prize money, prize
        // total, percentage 1 and the two levels stay.
        setLevels(2);
        settings().setBuyIn(10);
        settings().setPlayers(9);
        settings().setLevelMinutes(20);
        settings().setPauseMinutes(5);
        settings().setPrizeMoney(100);
        settings().setPrizeTotal(190);
        settings().setPercentage(1, 100);

        // The name is stored and shown exactly as typed, blanks at either end included.
        m_env->prompter.answerText(u" Friday "_s);
        click(u"btnNewTournament"_s);
        QCOMPARE(m_env->prompter.shown[0].caption, u"New Tournament"_s);
        QCOMPARE(m_env->prompter.shown[0].text, u"Name your new Tournament"_s);
        QCOMPARE(m_env->prompter.shown[0].defaultText, QString());
        QCOMPARE(settings().name(), u" Friday "_s);
        QCOMPARE(nameShown(), u" Friday "_s);
        QCOMPARE(settings().buyIn(), 0);
        QCOMPARE(settings().players(), 0);
        QCOMPARE(settings().levelMinutes(), 0);
        QCOMPARE(settings().pauseMinutes(), 0);
        QCOMPARE(settings().prizeMoney(), 100);
        QCOMPARE(settings().prizeTotal(), 190);
        QCOMPARE(settings().percentage(1), 100);
        QCOMPARE(boxValues(), QStringList({u"eBuyIn=0"_s, u"ePlayer=0"_s, u"eLevelMin=0"_s, u"ePauseMin=0"_s,
                                           u"ePrice=100"_s, u"ePriceTotal=190"_s, u"ep1=100"_s}));
        QCOMPARE(structure().count(), 2);

        // The second click shows no prompt at all: shown still holds only the first one.
        click(u"btnNewTournament"_s);
        QCOMPARE(m_env->prompter.shown.size(), 1);
    }

    void newTournamentWithoutANameIsRefused_data()
    {
        QTest::addColumn<QString>("answer");
        // A null answer stands for cancelling the input box; the others hold only whitespace. Each
        // is refused with an information prompt and leaves the name empty and the buy-in at 10.
        QTest::newRow("cancelled") << QString();
        QTest::newRow("blanks only") << u"   "_s;
        QTest::newRow("tab and line break") << u"\t\n"_s;
    }

    void newTournamentWithoutANameIsRefused()
    {
        QFETCH(QString, answer);
        settings().setBuyIn(10);
        // A null answer is scripted as a cancel, any other answer as typed text.
        answer.isNull() ? m_env->prompter.answerCancel() : m_env->prompter.answerText(answer);
        click(u"btnNewTournament"_s);
        QCOMPARE(m_env->prompter.texts(),
                 QStringList({u"Name your new Tournament"_s, u"You have to name your Tournament"_s}));
        QCOMPARE(m_env->prompter.shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(settings().name(), QString());
        QCOMPARE(settings().buyIn(), 10);
        QCOMPARE(widget<IntegerEdit>(u"eBuyIn"_s)->value(), 10);
    }

    void newTournamentNameTheDatabaseCannotHoldIsAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QString>("name");
        // Both characters lie outside Windows-1252, the limit the message names. The card is
        // beyond the first Unicode plane and so takes two UTF-16 units in a QString, yet the
        // message quotes it as one character.
        const QString spade = u"The tournament name cannot hold the character \"♠\": only Western European "
                              "(Windows-1252) characters can be stored. Please replace it."_s;
        QTest::newRow("spade, corrected") << u"Night ♠"_s << spade << u"Night"_s << u"Night"_s;
        QTest::newRow("spade, cancelled") << u"Night ♠"_s << spade << QString() << QString();
        QTest::newRow("card outside the first plane")
            << u"Ace 🂡"_s
            << u"The tournament name cannot hold the character \"🂡\": only Western European "
               "(Windows-1252) characters can be stored. Please replace it."_s
            << u"Ace"_s << u"Ace"_s;
        // 256 is one over the 255 limit, and the shortened retry of 255 characters is accepted.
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
        settings().setBuyIn(10);
        m_env->prompter.answerText(typed);
        // The second answer goes to the repeated input box, which offers the rejected name as its
        // default; a null correction cancels that box.
        correction.isNull() ? m_env->prompter.answerCancel() : m_env->prompter.answerText(correction);
        click(u"btnNewTournament"_s);

        const auto &shown = m_env->prompter.shown;
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shown[1].text, message);
        QCOMPARE(shown[2].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[2].caption, u"New Tournament"_s);
        QCOMPARE(shown[2].text, u"Name your new Tournament"_s);
        QCOMPARE(shown[2].defaultText, typed);
        QCOMPARE(settings().name(), name);
        QCOMPARE(nameShown(), name);
        // A refused name leaves the buy-in at 10. An accepted one starts the new tournament, which
        // zeroes the buy-in.
        QCOMPARE(settings().buyIn(), name.isEmpty() ? 10 : 0);
        QCOMPARE(widget<IntegerEdit>(u"eBuyIn"_s)->value(), name.isEmpty() ? 10 : 0);
    }

    // Markup in the name must show as typed, tags included, because the label is set to plain
    // text.
    void nameShowsAsPlainText()
    {
        m_env->prompter.answerText(u"<b>Friday</b>"_s);
        click(u"btnNewTournament"_s);
        QCOMPARE(widget<QLabel>(u"ltName"_s)->textFormat(), Qt::PlainText);
        QCOMPARE(nameShown(), u"<b>Friday</b>"_s);
    }

    // The saving and loading themselves are core tests; here the buttons and what the tab shows.
    void saveAndLoadShowTheTournament()
    {
        settings().setBuyIn(10);
        settings().setPercentage(3, 20);
        setLevels(3);
        // Saving an unnamed tournament first asks for a name. It then saves to Friday.r5t in the
        // data folder and reports that path.
        m_env->prompter.answerText(u"Friday"_s);
        click(u"btnSaveTournament"_s);
        QCOMPARE(m_env->prompter.texts().first(), u"Name your new Tournament"_s);
        const QString path = m_env->programFolder.dataFolder() + u"Friday.r5t"_s;
        QCOMPARE(m_env->prompter.lastText(), u"The tournament was saved to the file \"%1\"."_s.arg(path));
        QCOMPARE(nameShown(), u"Friday"_s);
        QVERIFY(QFile::exists(path));

        // Buy-in and levels are changed before loading, so what the tab shows afterwards proves
        // the load restored the saved values.
        settings().setBuyIn(77);
        setLevels(10);
        m_env->prompter.answerFile(path);
        click(u"btnLoadTournament"_s);
        QCOMPARE(m_env->prompter.lastFilter, u"r5VedevEdudu Tournament Settings *.r5t|*.r5t"_s);
        QCOMPARE(nameShown(), u"Friday"_s);
        QCOMPARE(widget<IntegerEdit>(u"eBuyIn"_s)->value(), 10);
        QCOMPARE(widget<IntegerEdit>(u"ep3"_s)->value(), 20);
        QCOMPARE(levelRows(), QStringList({u"1|0|10|20|No"_s, u"2|0|20|40|No"_s, u"3|0|30|60|No"_s}));
    }

private:
    // These accessors reach the tournament model through tournament() and the program's widgets by
    // object name through widget<T>().
    TournamentSettings &settings() { return tournament().settings(); }
    BlindStructure &structure() { return tournament().structure(); }
    GridView &grid() { return *widget<GridView>(u"sgBlind"_s); }
    QString nameShown() { return widget<QLabel>(u"ltName"_s)->text(); }
    void click(const QString &button) { widget<QPushButton>(button)->click(); }

    QDialog &addDialog() { return *widget<QDialog>(u"frmAddLevel"_s); }
    QDialog &editDialog() { return *widget<QDialog>(u"frmEditLevel"_s); }
    // The edit dialog is made when first opened.
    bool editDialogShown()
    {
        // A null from findChild means the dialog was never made, which counts as not shown.
        const auto *dialog = mainWindow().findChild<QDialog *>(u"frmEditLevel"_s);
        return dialog && dialog->isVisible();
    }

    static QPushButton *dialogButton(QDialog &dialog, const QString &name)
    {
        return dialog.findChild<QPushButton *>(name);
    }

    // Types the level into the dialog's boxes and presses its action button.
    static void enterLevel(QDialog &dialog, const LevelValues &values, const QString &action)
    {
        // The boxes are looked up by object name on every call, so the helper serves both dialogs,
        // which use the same box names.
        dialog.findChild<IntegerEdit *>(u"eAnte"_s)->setValue(values.ante);
        dialog.findChild<IntegerEdit *>(u"eSB"_s)->setValue(values.smallBlind);
        dialog.findChild<IntegerEdit *>(u"eBB"_s)->setValue(values.bigBlind);
        dialog.findChild<QCheckBox *>(u"cbPauseAfter"_s)->setChecked(values.pauseAfter);
        dialogButton(dialog, action)->click();
    }

    // What the dialog's boxes hold, as "Ante|Small Blind|Big Blind|Pause after".
    static QString enteredLevel(QDialog &dialog)
    {
        return QStringList({QString::number(dialog.findChild<IntegerEdit *>(u"eAnte"_s)->value()),
                            QString::number(dialog.findChild<IntegerEdit *>(u"eSB"_s)->value()),
                            QString::number(dialog.findChild<IntegerEdit *>(u"eBB"_s)->value()),
                            dialog.findChild<QCheckBox *>(u"cbPauseAfter"_s)->isChecked() ? u"Yes"_s : u"No"_s})
            .join(u'|');
    }

    // The settings boxes the New Tournament cares about, as "name=value".
    QStringList boxValues()
    {
        QStringList values;
        for (const QString &name :
             {u"eBuyIn"_s, u"ePlayer"_s, u"eLevelMin"_s, u"ePauseMin"_s, u"ePrice"_s, u"ePriceTotal"_s, u"ep1"_s})
            values << name + u'=' + QString::number(widget<IntegerEdit>(name)->value());
        return values;
    }

    // Levels 1…count with ante 0, small blind 10 × level and big blind 20 × level.
    void setLevels(int count)
    {
        QList<Level> levels;
        for (int level = 1; level <= count; ++level)
            levels << LevelValues{0, level * 10, level * 20, false}.toLevel();
        structure().setLevels(levels);
    }

    // Every row of the grid as "Level|Ante|Small Blind|Big Blind|Pause after".
    QStringList levelRows()
    {
        // Cells come from GridChoice::cell, so the empty structure's one blank row reads "||||":
        // five empty columns.
        QStringList rows;
        for (int row = 0; row < grid().model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid().model()->columnCount(); ++column)
                cells << GridChoice::cell(grid(), row, column);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

QTEST_MAIN(TestStructureEditor)
#include "tst_StructureEditor.moc"

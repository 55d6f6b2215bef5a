/*
 * Checks the dialog that saves, loads and deletes named sets of chip values and colours in the
 * program's database. init starts a fresh program, shows the main window, requires a database
 * connection and opens the dialog with the Timer tab's button, so every test begins with the
 * dialog visible and its list read from the database. Helpers read and write the chip slots as
 * pairs of text and colour tag, queue the name answer before clicking Save, and count stored rows
 * by exact name. Loading closes the dialog; refusals and errors leave it open.
 */
#include "gui/widgets/ClickableLabel.h"
#include "app/ProgramWindows.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/chips/ChipArtwork.h"
#include "gui/chips/ufrmChipValue.h"
#include "storage/Query.h"
#include "support/ProgramTestCase.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestChipValueSets : public ProgramTestCase
{
    Q_OBJECT

    using Chips = QList<QPair<QString, int>>;

    // Pairs each slot's value text with its picture's tag, in slot order, so whole chip sets can
    // be compared in one step.
    Chips chipsShown() const
    {
        Chips chips;
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot)
            chips << qMakePair(timer->chipValue(slot)->text(), timer->chipPicture(slot)->tag());
        return chips;
    }

    void setChips(const Chips &chips)
    {
        // Expects one entry per slot. Only the text and the tag are set; the pictures are not
        // redrawn here.
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot) {
            timer->chipValue(slot)->setText(chips[slot].first);
            timer->chipPicture(slot)->setTag(chips[slot].second);
        }
    }

    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < dialog->lbValue->count(); ++row)
            names << dialog->lbValue->item(row)->text();
        return names;
    }

    void select(const QString &name)
    {
        // Matches the whole item text with case counted, so Standard Valueset and standard
        // valueset are told apart.
        const QList<QListWidgetItem *> found = dialog->lbValue->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        dialog->lbValue->setCurrentItem(found.first());
    }

    void saveAs(const QString &name)
    {
        // The answer is queued first because the name prompt is shown inside the click.
        m_env->prompter.answerText(name);
        dialog->btnSaveValueSet->click();
    }

    int storedSets(const QString &name)
    {
        // The name is bound as a parameter and not spliced into the SQL, so names holding quotes
        // are counted as written.
        Query count(window->database(), QStringLiteral("select count(*) as n from chipvalue where chipvalue_text = ?"));
        count.addText(name).open();
        return count.integer(QStringLiteral("n"));
    }

    void openDialog()
    {
        // Loading closes the dialog, so tests that carry on afterwards reopen it through the same
        // button the program uses.
        timer->btnSaveChip->click();
        QVERIFY(dialog->isVisible());
    }

private slots:
    void init()
    {
        startProgram();
        window = m_windows->frmMainr5VedevEdudu.get();
        timer = window->tabTimer;
        dialog = m_windows->frmChipValue;
        window->show();
        QVERIFY(window->workspace().databaseConnected);
        openDialog();
    }

    void cleanup() { finishProgram(); }

    void dialogLayout()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("[Manage Chip Values]"));
        QCOMPARE(dialog->size(), QSize(330, 287));
        QCOMPARE(dialog->btnLoadValueSet->text(), QStringLiteral("Load Value Set"));
        QCOMPARE(dialog->btnDeleteValueset->text(), QStringLiteral("Delete Value Set"));
        QCOMPARE(dialog->btnSaveValueSet->text(), QStringLiteral("Save Current Value Set"));
        QVERIFY(listed().isEmpty());
    }

    void savedSetLoadsBackExactly()
    {
        // The repeated colour 7 and the negative value are kept as they are. The name is saved
        // with its surrounding blanks dropped, and the list shows Anniversary before Club night
        // even though Anniversary was saved second.
        const Chips club = {{QStringLiteral("25"), 7}, {QStringLiteral("-5"), 7}, {QStringLiteral("100"), 0},
                            {QStringLiteral("500"), 9}, {QStringLiteral("1000"), 4}, {QStringLiteral("5000"), 2}};
        setChips(club);
        saveAs(QStringLiteral("  Club night  "));
        saveAs(QStringLiteral("Anniversary"));
        QCOMPARE(listed(), (QStringList{QStringLiteral("Anniversary"), QStringLiteral("Club night")}));
        QVERIFY(dialog->isVisible());

        // Every slot is overwritten first, so only the load can bring back the saved values.
        setChips({{QStringLiteral("1"), 0}, {QStringLiteral("1"), 0}, {QStringLiteral("1"), 0},
                  {QStringLiteral("1"), 0}, {QStringLiteral("1"), 0}, {QStringLiteral("1"), 0}});
        select(QStringLiteral("Club night"));
        dialog->btnLoadValueSet->click();
        QCOMPARE(chipsShown(), club);
        QVERIFY(!dialog->isVisible());
        // Closing the dialog redraws every chip from its loaded colour.
        QCOMPARE(timer->ichip3->pixmap().toImage(), ChipArtwork::picture(9).toImage());
        QCOMPARE(timer->ichip0->pixmap().toImage(), ChipArtwork::picture(7).toImage());
    }

    void doubleClickLoads()
    {
        setChips({{QStringLiteral("2"), 1}, {QStringLiteral("4"), 2}, {QStringLiteral("8"), 3},
                  {QStringLiteral("16"), 4}, {QStringLiteral("32"), 5}, {QStringLiteral("64"), 6}});
        const Chips saved = chipsShown();
        saveAs(QStringLiteral("Powers"));
        setChips({{QStringLiteral("0"), 0}, {QStringLiteral("0"), 0}, {QStringLiteral("0"), 0},
                  {QStringLiteral("0"), 0}, {QStringLiteral("0"), 0}, {QStringLiteral("0"), 0}});
        select(QStringLiteral("Powers"));
        // The signal is emitted directly with the selected item. This takes the same path as a
        // real double-click without depending on the list's geometry.
        emit dialog->lbValue->itemDoubleClicked(dialog->lbValue->currentItem());
        QCOMPARE(chipsShown(), saved);
        QVERIFY(!dialog->isVisible());
    }

    void refusedNames_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << false << QString() << QStringLiteral("You have to type in a name for the new Valueset");
        QTest::newRow("cancelled") << true << QString()
                                   << QStringLiteral("You have to type in a name for the new Valueset");
        QTest::newRow("blanks only") << false << QStringLiteral("   ")
                                     << QStringLiteral("You have to type in a name for the new Valueset");
        QTest::newRow("name in use") << false << QStringLiteral("Home") << QStringLiteral("This name is already in use.");
        QTest::newRow("name in use with blanks") << false << QStringLiteral("  Home ")
                                                 << QStringLiteral("This name is already in use.");
    }

    void refusedNames()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // A set named Home is saved first, then the prompter's record is cleared so that only the
        // prompts of the refused save are checked.
        saveAs(QStringLiteral("Home"));
        m_env->prompter.clear();
        if (cancel)
            m_env->prompter.answerCancel();
        else
            m_env->prompter.answerText(name);
        dialog->btnSaveValueSet->click();
        QCOMPARE(m_env->prompter.shown.first().caption, QStringLiteral("Name the Valueset"));
        QCOMPARE(m_env->prompter.shown.first().text, QStringLiteral("Valueset Name: "));
        QCOMPARE(m_env->prompter.lastText(), message);
        QCOMPARE(m_env->prompter.shown.last().kind, ScriptedPrompter::Kind::Information);
        // A refusal stores nothing: the list and the table each still hold Home once, whether the
        // name was empty, blank, cancelled or a duplicate once trimmed.
        QCOMPARE(listed(), QStringList{QStringLiteral("Home")});
        QCOMPARE(storedSets(QStringLiteral("Home")), 1);
        QVERIFY(dialog->isVisible());
    }

    void namesTheDatabaseCannotHoldAreAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("correction");
        // Each row queues two answers: the first name, which is refused, and then either a
        // correction or a cancel for the second prompt.
        const QString spade = QStringLiteral("The value set name cannot hold the character \"♠\": only Western "
                                             "European (Windows-1252) characters can be stored. Please replace it.");
        QTest::newRow("spade, corrected") << QStringLiteral("Aces ♠") << spade << QStringLiteral("Aces");
        QTest::newRow("spade, cancelled") << QStringLiteral("Aces ♠") << spade << QString();
        // 101 characters is one over the limit. The correction of 100 characters with blanks
        // around it is accepted once it is trimmed.
        QTest::newRow("101 letters, shortened")
            << QString(101, u'v')
            << QStringLiteral("The value set name can hold at most 100 characters; this one has 101. Please shorten it.")
            << QStringLiteral("  %1  ").arg(QString(100, u'v'));
    }

    void namesTheDatabaseCannotHoldAreAskedAgain()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, correction);
        m_env->prompter.answerText(typed);
        correction.isNull() ? m_env->prompter.answerCancel() : m_env->prompter.answerText(correction);
        dialog->btnSaveValueSet->click();

        const auto &shown = m_env->prompter.shown;
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shown[1].text, message);
        QCOMPARE(shown[2].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[2].caption, QStringLiteral("Name the Valueset"));
        // The second prompt opens with the refused name already typed, so it can be edited instead
        // of typed again.
        QCOMPARE(shown[2].defaultText, typed);
        // A cancel at the second prompt saves nothing; a correction is listed trimmed.
        QCOMPARE(listed(), correction.isNull() ? QStringList() : QStringList{correction.trimmed()});
        QVERIFY(dialog->isVisible());
    }

    void standardSetIsProtectedByItsExactName()
    {
        // Both spellings can be saved, so the duplicate-name check counts case.
        saveAs(QStringLiteral("Standard Valueset"));
        saveAs(QStringLiteral("standard valueset"));
        m_env->prompter.clear();
        select(QStringLiteral("Standard Valueset"));
        // Only the exact name Standard Valueset is refused deletion; the lowercase set is deleted
        // like any other.
        dialog->btnDeleteValueset->click();
        QCOMPARE(m_env->prompter.texts(), QStringList{QStringLiteral("You cant delete this Valueset")});
        QCOMPARE(storedSets(QStringLiteral("Standard Valueset")), 1);

        select(QStringLiteral("standard valueset"));
        dialog->btnDeleteValueset->click();
        QCOMPARE(listed(), QStringList{QStringLiteral("Standard Valueset")});
        QCOMPARE(storedSets(QStringLiteral("standard valueset")), 0);
        QVERIFY(dialog->isVisible());
    }

    void nameWithApostrophe()
    {
        // Single and double quotes, a semicolon and a double dash must survive save, load and
        // delete unchanged.
        const QString name = QStringLiteral("O'Neill's \"home\" game; --");
        timer->lblue->setText(QStringLiteral("77"));
        saveAs(name);
        QCOMPARE(listed(), QStringList{name});
        timer->lblue->setText(QStringLiteral("10"));
        select(name);
        dialog->btnLoadValueSet->click();
        QCOMPARE(timer->lblue->text(), QStringLiteral("77"));
        // The load closed the dialog, so it is opened again before deleting.
        openDialog();
        select(name);
        dialog->btnDeleteValueset->click();
        QVERIFY(listed().isEmpty());
        QCOMPARE(storedSets(name), 0);
    }

    void nothingSelected_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("load") << QStringLiteral("btnLoadValueSet") << QStringLiteral("You have to choose a valueset to load");
        QTest::newRow("delete") << QStringLiteral("btnDeleteValueset")
                                << QStringLiteral("You have to choose a valueset to delete");
    }

    void nothingSelected()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        saveAs(QStringLiteral("Kept"));
        m_env->prompter.clear();
        // Nothing is selected after the save, so each button stops with its message, and Kept is
        // still stored once.
        dialog->findChild<QPushButton *>(button)->click();
        QCOMPARE(m_env->prompter.texts(), QStringList{message});
        QCOMPARE(storedSets(QStringLiteral("Kept")), 1);
        QVERIFY(dialog->isVisible());
    }

    void storedColourOutsideThePicturesShowsNothing()
    {
        // The row is written directly with SQL so that colour tags outside the pictures can be
        // stored. RefreshValueSetList reads the table again so the new name can be selected.
        Query(window->database(),
              QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, chipvalue_blue, "
                             "chipvalue_green, chipvalue_black, chipvalue_purple, chipvalue_tag0, chipvalue_tag1, "
                             "chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, chipvalue_tag5) "
                             "values ('Odd', 'a', 'b', 'c', 'd', 'e', 'f', 12, -1, 0, 1, 2, 3)"))
            .execute();
        dialog->RefreshValueSetList();
        select(QStringLiteral("Odd"));
        dialog->btnLoadValueSet->click();
        QCOMPARE(timer->lwhite->text(), QStringLiteral("a"));
        // The tag is loaded as stored. Tags 12 and -1 show no picture, while the 0 in slot 2 still
        // shows its picture.
        QCOMPARE(timer->ichip0->tag(), 12);
        QVERIFY(timer->ichip0->pixmap().isNull());
        QVERIFY(timer->ichip1->pixmap().isNull());
        QCOMPARE(timer->ichip2->pixmap().toImage(), ChipArtwork::picture(0).toImage());
    }

    void storedValuesShowAsTheyAreStored()
    {
        Query(window->database(),
              QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, chipvalue_blue, "
                             "chipvalue_green, chipvalue_black, chipvalue_purple, chipvalue_tag0, chipvalue_tag1, "
                             "chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, chipvalue_tag5) "
                             "values ('Markup', '<b>5</b>', '<i>25</i>', '-2147483648', '1 &amp; 2', '100', "
                             "'500', 0, 1, 2, 3, 4, 5)"))
            .execute();
        dialog->RefreshValueSetList();
        select(QStringLiteral("Markup"));
        dialog->btnLoadValueSet->click();
        // Markup, entity text and the smallest 32-bit number are loaded as they are stored. Each
        // label shows the characters as plain text, reports the same characters as its accessible
        // name, and fits them at its shown font.
        for (const auto &[label, stored] :
             {std::pair(timer->lwhite, "<b>5</b>"), std::pair(timer->lred, "<i>25</i>"),
              std::pair(timer->lblue, "-2147483648"), std::pair(timer->lGreen, "1 &amp; 2")}) {
            QCOMPARE(label->text(), QLatin1String(stored));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // The screen reader reads the same characters the screen shows.
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), QLatin1String(stored));
            QVERIFY(QFontMetrics(label->shownFont()).horizontalAdvance(label->text()) <= label->contentsRect().width());
        }
    }

    void databaseErrorIsReportedAndDialogStays()
    {
        saveAs(QStringLiteral("Gone"));
        select(QStringLiteral("Gone"));
        // Dropping the table after the set is selected makes the load fail in the database layer.
        Query(window->database(), QStringLiteral("drop table chipvalue")).execute();
        m_env->prompter.clear();
        dialog->btnLoadValueSet->click();
        QCOMPARE(m_env->prompter.shown.size(), 1);
        // The failure appears in a single message that starts with EDatabaseError, and the dialog
        // stays open.
        QVERIFY(m_env->prompter.lastText().startsWith(QStringLiteral("EDatabaseError - ")));
        QCOMPARE(m_env->prompter.shown.last().kind, ScriptedPrompter::Kind::Message);
        QVERIFY(dialog->isVisible());
    }

private:
    // Set in init from the program that startProgram made. Each pointer refers into that program
    // and is used only until cleanup.
    TfrmMainr5VedevEdudu *window = nullptr;
    TimerTab *timer = nullptr;
    TfrmChipValue *dialog = nullptr;
};

QTEST_MAIN(TestChipValueSets)
#include "tst_ChipValueSets.moc"

/*
 * Starts the full program with a real database before each test, shows the main window and opens
 * the "frmChipValue" dialog through "btnSaveChip". cleanup shuts the program down. The helpers
 * read the dialog's "lbValue" list and count edits, plus the main window's value and picture
 * labels, and set chips directly through tournament().chips(). Saving answers the name prompt
 * through the scripted prompter. Tests check the list, the dialog's visibility and the chipvalue
 * rows counted by SQL. The list is read only as the dialog opens, so tests that insert rows by SQL
 * reopen it.
 */
#include "core/Tournament.h"
#include "core/chips/ChipSet.h"
#include "gui/widgets/ChipArtwork.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/IntegerEdit.h"
#include "storage/Query.h"
#include "support/ProgramTestCase.h"

#include <QAccessible>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// "[Manage Chip Values]" on the whole program with a real database: the chips beside the clock saved
// as a named set, loaded back, deleted.
class TestChipValueSetsDialog : public ProgramTestCase
{
    Q_OBJECT

    using Chips = QList<QPair<QString, int>>;

    // The value labels' object names, by slot; "lGreen" is slot 3.
    static constexpr const char *valueNames[ChipSet::slotCount] = {"lwhite", "lred",   "lblue",
                                                                   "lGreen", "lBlack", "lPurp"};

    ClickableLabel *value(int slot) { return widget<ClickableLabel>(QLatin1String(valueNames[slot])); }
    ClickableLabel *picture(int slot) { return widget<ClickableLabel>(QStringLiteral("ichip%1").arg(slot)); }
    // The artwork of a colour at the size the chip is shown.
    QImage artwork(int slot, int colour)
    {
        return ChipArtwork::picture(colour, picture(slot)->pixmap().size()).toImage();
    }
    ChipSet &chips() { return tournament().chips(); }
    // These lookups search the current dialog, so openDialog must have run; init does this before
    // every test.
    QPushButton *button(const QString &name) { return dialog->findChild<QPushButton *>(name); }
    QListWidget *names() { return dialog->findChild<QListWidget *>(QStringLiteral("lbValue")); }
    IntegerEdit *count(int slot) { return dialog->findChild<IntegerEdit *>(QStringLiteral("eCount%1").arg(slot)); }

    QList<qint32> countsShown()
    {
        QList<qint32> shown;
        for (int slot = 0; slot < ChipSet::slotCount; ++slot)
            shown << count(slot)->value();
        return shown;
    }

    // Pairs each value label's text from the screen with the slot's colour from the model.
    Chips chipsShown()
    {
        Chips shown;
        for (int slot = 0; slot < ChipSet::slotCount; ++slot)
            shown << qMakePair(value(slot)->text(), chips().color(slot));
        return shown;
    }

    // Writes the model directly. set needs at least ChipSet::slotCount entries.
    void setChips(const Chips &set)
    {
        for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
            chips().setValue(slot, set[slot].first);
            chips().setColor(slot, set[slot].second);
        }
    }

    QStringList listed()
    {
        QStringList listedNames;
        for (int row = 0; row < names()->count(); ++row)
            listedNames << names()->item(row)->text();
        return listedNames;
    }

    void select(const QString &name)
    {
        const QList<QListWidgetItem *> found = names()->findItems(name, Qt::MatchExactly);
        // A missing name fails the test, but QVERIFY returns only from this helper.
        QVERIFY(!found.isEmpty());
        names()->setCurrentItem(found.first());
    }

    void saveAs(const QString &name)
    {
        // The answer is queued before the click because the name prompt appears during the click.
        m_env->prompter.answerText(name);
        button(QStringLiteral("btnSaveValueSet"))->click();
    }

    int storedSets(const QString &name)
    {
        // The name goes in as a bound parameter, so quotes and semicolons in it are matched as
        // plain text.
        Query count(m_app->database(), QStringLiteral("select count(*) as n from chipvalue where chipvalue_text = ?"));
        count.addText(name).open();
        return count.integer(QStringLiteral("n"));
    }

    // The list is read as the dialog opens.
    void reopenDialog()
    {
        dialog->close();
        openDialog();
    }

    void openDialog()
    {
        widget<QPushButton>(QStringLiteral("btnSaveChip"))->click();
        // The dialog is found again by object name after each click, so dialog always points at
        // the one just opened.
        dialog = widget<QDialog>(QStringLiteral("frmChipValue"));
        QVERIFY(dialog->isVisible());
    }

private slots:
    void init()
    {
        startProgram();
        mainWindow().show();
        QVERIFY(m_app->databaseConnected());
        openDialog();
    }

    void cleanup() { finishProgram(); }

    void dialogLayout()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("[Manage Chip Values]"));
        // The dialog has a fixed size. Every count is limited to 0..100000 and starts at 0, and
        // every value label repeats the chip's value.
        QCOMPARE(dialog->size(), QSize(530, 287));
        for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
            QCOMPARE(count(slot)->minimum(), 0);
            QCOMPARE(count(slot)->maximum(), 100000);
            QCOMPARE(count(slot)->value(), 0);
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lChipValue%1").arg(slot))->text(),
                     chips().value(slot));
        }
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lCountCaption"))->text(), QStringLiteral("Count"));
        QCOMPARE(button(QStringLiteral("btnLoadValueSet"))->text(), QStringLiteral("Load Value Set"));
        QCOMPARE(button(QStringLiteral("btnDeleteValueset"))->text(), QStringLiteral("Delete Value Set"));
        QCOMPARE(button(QStringLiteral("btnSaveValueSet"))->text(), QStringLiteral("Save Current Value Set"));
        // A fresh database holds no sets at all.
        QVERIFY(listed().isEmpty());
    }

    void savedSetLoadsBackExactly()
    {
        // Colour 7 appears twice and one value is negative, so a set may repeat colours and hold
        // "-5".
        const Chips club = {{QStringLiteral("25"), 7},  {QStringLiteral("-5"), 7},   {QStringLiteral("100"), 0},
                            {QStringLiteral("500"), 9}, {QStringLiteral("1000"), 4}, {QStringLiteral("5000"), 2}};
        setChips(club);
        // The name is saved trimmed, as "Club night", and is listed after "Anniversary" although
        // saved first.
        saveAs(QStringLiteral("  Club night  "));
        saveAs(QStringLiteral("Anniversary"));
        QCOMPARE(listed(), (QStringList{QStringLiteral("Anniversary"), QStringLiteral("Club night")}));
        QVERIFY(dialog->isVisible());

        setChips({{QStringLiteral("1"), 0},
                  {QStringLiteral("1"), 0},
                  {QStringLiteral("1"), 0},
                  {QStringLiteral("1"), 0},
                  {QStringLiteral("1"), 0},
                  {QStringLiteral("1"), 0}});
        select(QStringLiteral("Club night"));
        button(QStringLiteral("btnLoadValueSet"))->click();
        QCOMPARE(chipsShown(), club);
        QVERIFY(!dialog->isVisible());
        // Closing the dialog redraws every chip from its loaded colour.
        QCOMPARE(picture(3)->pixmap().toImage(), artwork(3, 9));
        QCOMPARE(picture(0)->pixmap().toImage(), artwork(0, 7));
    }

    // The counts typed beside the values go with the chips into the set, and come back with it; a set
    // stored before counts were kept brings unknown counts (all 0).
    void countsAreSavedAndLoadedWithTheSet()
    {
        const QList<qint32> typed{300, 100, 0, 40, 100000, 1};
        for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
            // selectAll makes the typed digits replace the initial 0 instead of adding to it.
            count(slot)->selectAll();
            QTest::keyClicks(count(slot), QString::number(typed[slot]));
        }
        // Typing updates chips().counts() right away, before any save.
        QCOMPARE(QList<qint32>(chips().counts().begin(), chips().counts().end()), typed);
        saveAs(QStringLiteral("Case"));
        // This row fills no count columns, like a set stored before counts were kept.
        Query(m_app->database(),
              QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, chipvalue_blue, "
                             "chipvalue_green, chipvalue_black, chipvalue_purple, chipvalue_tag0, chipvalue_tag1, "
                             "chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, chipvalue_tag5) "
                             "values ('Old', '25', '100', '500', '1000', '5000', '10000', 0, 1, 2, 3, 4, 5)"))
            .execute();
        reopenDialog();

        select(QStringLiteral("Old"));
        button(QStringLiteral("btnLoadValueSet"))->click();
        // Loading closed the dialog, so it is opened again to read the counts.
        openDialog();
        QCOMPARE(countsShown(), QList<qint32>(6, 0));

        select(QStringLiteral("Case"));
        button(QStringLiteral("btnLoadValueSet"))->click();
        QCOMPARE(QList<qint32>(chips().counts().begin(), chips().counts().end()), typed);
        openDialog();
        QCOMPARE(countsShown(), typed);
    }

    void doubleClickLoads()
    {
        setChips({{QStringLiteral("2"), 1},
                  {QStringLiteral("4"), 2},
                  {QStringLiteral("8"), 3},
                  {QStringLiteral("16"), 4},
                  {QStringLiteral("32"), 5},
                  {QStringLiteral("64"), 6}});
        const Chips saved = chipsShown();
        saveAs(QStringLiteral("Powers"));
        setChips({{QStringLiteral("0"), 0},
                  {QStringLiteral("0"), 0},
                  {QStringLiteral("0"), 0},
                  {QStringLiteral("0"), 0},
                  {QStringLiteral("0"), 0},
                  {QStringLiteral("0"), 0}});
        select(QStringLiteral("Powers"));
        // Emitting the signal stands in for a real double click: the set is loaded and the dialog
        // closes.
        emit names()->itemDoubleClicked(names()->currentItem());
        QCOMPARE(chipsShown(), saved);
        QVERIFY(!dialog->isVisible());
    }

    void refusedNames_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // An empty name, a cancel and blanks only all give the same message. "  Home " is trimmed
        // to the existing "Home" and refused.
        QTest::newRow("empty") << false << QString()
                               << QStringLiteral("You have to type in a name for the new Valueset");
        QTest::newRow("cancelled") << true << QString()
                                   << QStringLiteral("You have to type in a name for the new Valueset");
        QTest::newRow("blanks only") << false << QStringLiteral("   ")
                                     << QStringLiteral("You have to type in a name for the new Valueset");
        QTest::newRow("name in use") << false << QStringLiteral("Home")
                                     << QStringLiteral("This name is already in use.");
        QTest::newRow("name in use with blanks")
            << false << QStringLiteral("  Home ") << QStringLiteral("This name is already in use.");
    }

    void refusedNames()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // "Home" is saved first and the prompter cleared, so shown holds only the refused attempt.
        saveAs(QStringLiteral("Home"));
        m_env->prompter.clear();
        if (cancel)
            m_env->prompter.answerCancel();
        else
            m_env->prompter.answerText(name);
        button(QStringLiteral("btnSaveValueSet"))->click();
        QCOMPARE(m_env->prompter.shown.first().caption, QStringLiteral("Name the Valueset"));
        QCOMPARE(m_env->prompter.shown.first().text, QStringLiteral("Valueset Name: "));
        QCOMPARE(m_env->prompter.lastText(), message);
        QCOMPARE(m_env->prompter.shown.last().kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(listed(), QStringList{QStringLiteral("Home")});
        // The refused attempt adds no row, so exactly one "Home" remains.
        QCOMPARE(storedSets(QStringLiteral("Home")), 1);
        QVERIFY(dialog->isVisible());
    }

    void namesTheDatabaseCannotHoldAreAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("correction");
        // The expected messages for a character outside Windows-1252 and for a name one character
        // over the 100 limit.
        const QString spade = QStringLiteral("The value set name cannot hold the character \"♠\": only Western "
                                             "European (Windows-1252) characters can be stored. Please replace it.");
        QTest::newRow("spade, corrected") << QStringLiteral("Aces ♠") << spade << QStringLiteral("Aces");
        QTest::newRow("spade, cancelled") << QStringLiteral("Aces ♠") << spade << QString();
        QTest::newRow("101 letters, shortened")
            << QString(101, u'v')
            << QStringLiteral(
                   "The value set name can hold at most 100 characters; this one has 101. Please shorten it.")
            << QStringLiteral("  %1  ").arg(QString(100, u'v'));
    }

    void namesTheDatabaseCannotHoldAreAskedAgain()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, correction);
        m_env->prompter.answerText(typed);
        // The second answer goes to the repeated prompt; a null correction cancels it.
        correction.isNull() ? m_env->prompter.answerCancel() : m_env->prompter.answerText(correction);
        button(QStringLiteral("btnSaveValueSet"))->click();

        const auto &shown = m_env->prompter.shown;
        // Three prompts appear: the first name prompt, the message, then the name prompt again
        // with the refused text filled in.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shown[1].text, message);
        QCOMPARE(shown[2].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[2].caption, QStringLiteral("Name the Valueset"));
        QCOMPARE(shown[2].defaultText, typed);
        // The correction "  vvv…  " is saved trimmed to exactly 100 characters. A cancel saves
        // nothing.
        QCOMPARE(listed(), correction.isNull() ? QStringList() : QStringList{correction.trimmed()});
        QVERIFY(dialog->isVisible());
    }

    void standardSetIsProtectedByItsExactName()
    {
        // The protection goes by exact case: "Standard Valueset" cannot be deleted, but "standard
        // valueset" can.
        saveAs(QStringLiteral("Standard Valueset"));
        saveAs(QStringLiteral("standard valueset"));
        m_env->prompter.clear();
        select(QStringLiteral("Standard Valueset"));
        button(QStringLiteral("btnDeleteValueset"))->click();
        QCOMPARE(m_env->prompter.texts(), QStringList{QStringLiteral("You cant delete this Valueset")});
        QCOMPARE(storedSets(QStringLiteral("Standard Valueset")), 1);

        select(QStringLiteral("standard valueset"));
        button(QStringLiteral("btnDeleteValueset"))->click();
        QCOMPARE(listed(), QStringList{QStringLiteral("Standard Valueset")});
        QCOMPARE(storedSets(QStringLiteral("standard valueset")), 0);
        QVERIFY(dialog->isVisible());
    }

    void nameWithApostrophe()
    {
        // Quotes, a semicolon and "--" in the name must round-trip through save, load and delete
        // as plain text.
        const QString name = QStringLiteral("O'Neill's \"home\" game; --");
        chips().setValue(2, QStringLiteral("77"));
        saveAs(name);
        QCOMPARE(listed(), QStringList{name});
        chips().setValue(2, QStringLiteral("10"));
        select(name);
        button(QStringLiteral("btnLoadValueSet"))->click();
        QCOMPARE(value(2)->text(), QStringLiteral("77"));
        // Loading closed the dialog, so it is opened again before deleting.
        openDialog();
        select(name);
        button(QStringLiteral("btnDeleteValueset"))->click();
        QVERIFY(listed().isEmpty());
        QCOMPARE(storedSets(name), 0);
    }

    void nothingSelected_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("load") << QStringLiteral("btnLoadValueSet")
                              << QStringLiteral("You have to choose a valueset to load");
        QTest::newRow("delete") << QStringLiteral("btnDeleteValueset")
                                << QStringLiteral("You have to choose a valueset to delete");
    }

    void nothingSelected()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        // With a set listed but none selected, Load and Delete each show their message and leave
        // the row stored.
        saveAs(QStringLiteral("Kept"));
        m_env->prompter.clear();
        dialog->findChild<QPushButton *>(button)->click();
        QCOMPARE(m_env->prompter.texts(), QStringList{message});
        QCOMPARE(storedSets(QStringLiteral("Kept")), 1);
        QVERIFY(dialog->isVisible());
    }

    void storedColourOutsideThePicturesShowsNothing()
    {
        // Colour 12 and colour -1 are outside the pictures, so slots 0 and 1 show nothing. Slot
        // 2's colour 0 still shows artwork, and the letter values load as stored.
        Query(m_app->database(),
              QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, chipvalue_blue, "
                             "chipvalue_green, chipvalue_black, chipvalue_purple, chipvalue_tag0, chipvalue_tag1, "
                             "chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, chipvalue_tag5) "
                             "values ('Odd', 'a', 'b', 'c', 'd', 'e', 'f', 12, -1, 0, 1, 2, 3)"))
            .execute();
        reopenDialog();
        select(QStringLiteral("Odd"));
        button(QStringLiteral("btnLoadValueSet"))->click();
        QCOMPARE(value(0)->text(), QStringLiteral("a"));
        QCOMPARE(chips().color(0), 12);
        QVERIFY(picture(0)->pixmap().isNull());
        QVERIFY(picture(1)->pixmap().isNull());
        QCOMPARE(picture(2)->pixmap().toImage(), artwork(2, 0));
    }

    void storedValuesShowAsTheyAreStored()
    {
        Query(m_app->database(),
              QStringLiteral("insert into chipvalue (chipvalue_text, chipvalue_white, chipvalue_red, chipvalue_blue, "
                             "chipvalue_green, chipvalue_black, chipvalue_purple, chipvalue_tag0, chipvalue_tag1, "
                             "chipvalue_tag2, chipvalue_tag3, chipvalue_tag4, chipvalue_tag5) "
                             "values ('Markup', '<b>5</b>', '<i>25</i>', '-2147483648', '1 &amp; 2', '100', "
                             "'500', 0, 1, 2, 3, 4, 5)"))
            .execute();
        reopenDialog();
        select(QStringLiteral("Markup"));
        button(QStringLiteral("btnLoadValueSet"))->click();
        // Markup and the smallest 32-bit int are shown as plain text. Each is the label's
        // accessible name too, and each fits within the label's content width.
        for (const auto &[label, stored] : {std::pair(value(0), "<b>5</b>"), std::pair(value(1), "<i>25</i>"),
                                            std::pair(value(2), "-2147483648"), std::pair(value(3), "1 &amp; 2")}) {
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
        // The table is dropped after selecting, so the load hits a database error. It is reported
        // once as a Message starting "EDatabaseError - ", and the dialog stays open.
        Query(m_app->database(), QStringLiteral("drop table chipvalue")).execute();
        m_env->prompter.clear();
        button(QStringLiteral("btnLoadValueSet"))->click();
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QVERIFY(m_env->prompter.lastText().startsWith(QStringLiteral("EDatabaseError - ")));
        QCOMPARE(m_env->prompter.shown.last().kind, ScriptedPrompter::Kind::Message);
        QVERIFY(dialog->isVisible());
    }

private:
    // Set by openDialog each time the dialog is opened; null before the first one.
    QDialog *dialog = nullptr;
};

QTEST_MAIN(TestChipValueSetsDialog)
#include "tst_ChipValueSetsDialog.moc"

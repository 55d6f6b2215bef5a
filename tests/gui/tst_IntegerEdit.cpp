/*
 * Drives IntegerEdit the way a user would, with keys typed one at a time, Ctrl+V from the
 * clipboard, Return and focus moves, first on its own and then inside the application's windows.
 * Each key is judged against the range from setRange: a key that would leave the range or is not
 * allowed is dropped, and the text keeps what it had, while a paste is taken or refused whole. A
 * refusal shows a QLabel named after the box plus "Hint" just under it and puts the same text in
 * the accessible description, until the text next changes, focus leaves or the window closes.
 * Throughout, value() is checked against the text shown.
 */
#include "app/Application.h"
#include "gui/MainWindow.h"
#include "gui/widgets/IntegerEdit.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The full qint32 range, used where a row needs no limit of its own.
constexpr qint32 smallest = std::numeric_limits<qint32>::min();
constexpr qint32 largest = std::numeric_limits<qint32>::max();

} // namespace

// The whole-number box, typed into and pasted into as the director does.
class TestIntegerEdit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data()
    {
        QTest::addColumn<qint32>("minimum");
        QTest::addColumn<qint32>("maximum");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << smallest << largest << u"1234"_s << u"1234"_s;
        // A typed comma is dropped like any other non-digit; only a paste reads commas as group
        // separators.
        QTest::newRow("a comma is refused") << smallest << largest << u"1,000"_s << u"1000"_s;
        QTest::newRow("a blank is dropped") << smallest << largest << u"1 000"_s << u"1000"_s;
        QTest::newRow("letters and a plus are refused") << smallest << largest << u"+12ab3"_s << u"123"_s;
        QTest::newRow("largest") << smallest << largest << u"2147483647"_s << u"2147483647"_s;
        // 300000000 is accepted, but a tenth digit would make 3,000,000,000, above 2,147,483,647,
        // so only that last zero is dropped.
        QTest::newRow("no digit beyond the largest") << smallest << largest << u"3000000000"_s << u"300000000"_s;
        // Largest plus one: the final 8 is dropped, leaving 214748364; the negative row below
        // works the same way on the final 9.
        QTest::newRow("one past the largest") << smallest << largest << u"2147483648"_s << u"214748364"_s;
        QTest::newRow("smallest") << smallest << largest << u"-2147483648"_s << u"-2147483648"_s;
        QTest::newRow("one past the smallest") << smallest << largest << u"-2147483649"_s << u"-214748364"_s;
        QTest::newRow("a minus inside is refused") << smallest << largest << u"12-3"_s << u"123"_s;
        QTest::newRow("no minus without negatives") << 0 << largest << u"-5"_s << u"5"_s;
        QTest::newRow("percentage") << 0 << 100 << u"100"_s << u"100"_s;
        // 150 is above 100, so the closing 0 is refused and 15 stays.
        QTest::newRow("no percentage over 100") << 0 << 100 << u"150"_s << u"15"_s;
    }

    void typing()
    {
        QFETCH(qint32, minimum);
        QFETCH(qint32, maximum);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        IntegerEdit edit(u"box"_s);
        edit.setRange(minimum, maximum);
        // Starts the keys from an empty box, whatever the edit showed when it was built.
        edit.clear();
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), shown);
        // toInt on the expected text gives the number that value() must agree with.
        QCOMPARE(edit.value(), shown.toInt());
    }

    void pasting_data()
    {
        QTest::addColumn<qint32>("minimum");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << smallest << u"42"_s << u"42"_s;
        // The leading blank and the trailing newline are trimmed before the paste is read.
        QTest::newRow("blanks around") << smallest << u" 42\n"_s << u"42"_s;
        QTest::newRow("commas") << smallest << u"1,000"_s << u"1000"_s;
        QTest::newRow("blanks") << smallest << u"1 000"_s << u"1000"_s;
        QTest::newRow("full stops") << smallest << u"1.000"_s << u"1000"_s;
        QTest::newRow("apostrophes") << smallest << u"1'000'000"_s << u"1000000"_s;
        QTest::newRow("no-break spaces") << smallest << u"12\u00A0345\u00A0678"_s << u"12345678"_s;
        // Separators come out before the range check, so the grouped smallest value still fits.
        QTest::newRow("negative grouped") << smallest << u"-2,147,483,648"_s << u"-2147483648"_s;
        // Refused pastes leave the box as it was.
        QTest::newRow("a decimal is no group") << smallest << u"1.5"_s << u"7"_s;
        QTest::newRow("groups of two") << smallest << u"1,00"_s << u"7"_s;
        QTest::newRow("beyond the largest") << smallest << u"3000000000"_s << u"7"_s;
        // Grouping does not get round the range: this reads as 3000000000, above largest.
        QTest::newRow("grouped beyond the largest") << smallest << u"3,000,000,000"_s << u"7"_s;
        // With minimum 0, a minus sign refuses the paste even though its digits are well grouped.
        QTest::newRow("negative without negatives") << 0 << u"-1,000"_s << u"7"_s;
        QTest::newRow("words") << smallest << u"ten"_s << u"7"_s;
    }

    void pasting()
    {
        QFETCH(qint32, minimum);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        IntegerEdit edit(u"box"_s);
        edit.setRange(minimum, largest);
        // A known value and a full selection make Ctrl+V replace all the text, so a refused paste
        // shows as 7 still in the box.
        edit.setValue(7);
        edit.selectAll();
        // The text goes through the system clipboard, so the paste takes the same path as a user's
        // Ctrl+V.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.value(), shown.toInt());
    }

    void refusalsAreSaid_data()
    {
        QTest::addColumn<qint32>("minimum");
        QTest::addColumn<qint32>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        // The hint writes both bounds of the range with thousands separators.
        const QString fromZero = u"Whole numbers from 0 to 2,147,483,647"_s;
        const QString everything = u"Whole numbers from -2,147,483,648 to 2,147,483,647"_s;
        // In typing rows pasted is a null QString; shown is what stays after the refused key, here
        // the 1 before the point.
        QTest::newRow("a decimal point") << 0 << largest << u"1."_s << QString() << u"1"_s << fromZero;
        QTest::newRow("a letter") << 0 << largest << u"12a"_s << QString() << u"12"_s << fromZero;
        // The minus is refused on an empty box; the null QString for shown compares equal to the
        // empty text.
        QTest::newRow("a minus without negatives") << 0 << largest << u"-"_s << QString() << QString() << fromZero;
        QTest::newRow("a digit beyond the range")
            << 0 << largest << u"99999999999"_s << QString() << u"999999999"_s << fromZero;
        QTest::newRow("beyond the smallest")
            << smallest << largest << u"-3000000000"_s << QString() << u"-300000000"_s << everything;
        QTest::newRow("a blank at the end") << 0 << largest << u"12 "_s << QString() << u"12"_s << fromZero;
        QTest::newRow("a blank first") << 0 << largest << u" "_s << QString() << QString() << fromZero;
        QTest::newRow("over a hundred per cent")
            << 0 << 100 << u"150"_s << QString() << u"15"_s << u"Whole numbers from 0 to 100"_s;
        // 1 is taken, the point is refused and shows the hint, then 5 is taken and changes the
        // text to 15, which ends the hint, so said is empty.
        QTest::newRow("the next keystroke taken ends the hint")
            << 0 << largest << u"1.5"_s << QString() << u"15"_s << QString();
        QTest::newRow("pasted decimal") << 0 << largest << QString() << u"1.5"_s << u"7"_s << fromZero;
        QTest::newRow("pasted letters") << 0 << largest << QString() << u"12abc"_s << u"7"_s << fromZero;
        QTest::newRow("pasted negative") << 0 << largest << QString() << u"-50"_s << u"7"_s << fromZero;
        QTest::newRow("pasted beyond the range")
            << smallest << largest << QString() << u"99999999999"_s << u"7"_s << everything;
        // An accepted paste, even a grouped one, shows no hint.
        QTest::newRow("pasted thousands are the number")
            << 0 << largest << QString() << u"1,000"_s << u"1000"_s << QString();
    }

    // What the box cannot take is refused whole and said under the box and to a screen reader.
    void refusalsAreSaid()
    {
        QFETCH(qint32, minimum);
        QFETCH(qint32, maximum);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        QWidget window;
        window.resize(500, 200);
        // Parented to window, because the hint becomes a child of the box's window and is found
        // and checked there.
        auto *edit = new IntegerEdit(u"box"_s, &window);
        edit->setGeometry(10, 10, 100, 22);
        edit->setRange(minimum, maximum);
        window.show();
        // A null pasted marks a typing row; any other row pastes over the value 7.
        if (pasted.isNull()) {
            edit->clear();
            QTest::keyClicks(edit, typed);
        } else {
            edit->setValue(7);
            edit->selectAll();
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), shown);

        auto *hint = window.findChild<QLabel *>(u"boxHint"_s);
        // The label may never be made when nothing was refused, hence the null check; it must be
        // visible exactly when said is not empty.
        QCOMPARE(hint && hint->isVisible(), !said.isEmpty());
        // The edit's accessibleDescription and the accessibility interface's Description must both
        // carry the hint, so a screen reader hears it.
        QCOMPARE(edit->accessibleDescription(), said);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(spoken->text(QAccessible::Description), said);
        if (said.isEmpty())
            return;
        QCOMPARE(hint->text(), said);
        // Just under the box, over whatever lies there, within the window.
        QCOMPARE(hint->geometry().top(), edit->geometry().bottom() + 1);
        QCOMPARE(hint->geometry().left(), edit->geometry().left());
        QVERIFY(window.rect().contains(hint->geometry()));
        // As the window's last child, the hint is stacked above its siblings and draws over
        // whatever lies under the box.
        QCOMPARE(window.children().constLast(), hint);
    }

    // The hint stays until the box's text next changes, or the director leaves the box.
    void hintGoesWithTheNextChange_data()
    {
        QTest::addColumn<int>("next");
        QTest::newRow("a digit typed") << 0;
        QTest::newRow("Backspace") << 1;
        QTest::newRow("a new number shown") << 2;
        QTest::newRow("the focus elsewhere") << 3;
        QTest::newRow("the window closed") << 4;
    }

    void hintGoesWithTheNextChange()
    {
        QFETCH(int, next);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new IntegerEdit(u"box"_s);
        auto *other = new IntegerEdit(u"other"_s);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // Focus moves take effect only in the active window, so the test waits for activation
        // before calling setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        // 5 is taken and x is refused, which shows the hint while the box holds 5.
        QTest::keyClicks(edit, u"5x"_s);
        auto *hint = window.findChild<QLabel *>(u"boxHint"_s);
        QVERIFY(hint && hint->isVisible());
        // Refusals that do not change the text leave the hint as it is.
        QTest::keyClicks(edit, u"y"_s);
        QVERIFY(hint->isVisible());

        // Cases 0 and 1 change the text by typing, 2 by setValue, 3 moves focus to the other box,
        // and the default, 4, closes the window; each must hide the hint and clear the
        // description.
        switch (next) {
        case 0:
            QTest::keyClicks(edit, u"1"_s);
            break;
        case 1:
            QTest::keyClick(edit, Qt::Key_Backspace);
            break;
        case 2:
            edit->setValue(40);
            break;
        case 3:
            other->setFocus();
            break;
        default:
            window.close();
        }
        QVERIFY(!hint->isVisible());
        QCOMPARE(edit->accessibleDescription(), QString());
    }

    void leavingTheBoxShowsTheNumberItHolds_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty, Return") << QString() << true << u"0"_s;
        QTest::newRow("empty, focus elsewhere") << QString() << false << u"0"_s;
        QTest::newRow("lone minus, Return") << u"-"_s << true << u"0"_s;
        QTest::newRow("lone minus, focus elsewhere") << u"-"_s << false << u"0"_s;
        QTest::newRow("leading zeros") << u"007"_s << false << u"7"_s;
        QTest::newRow("minus zero") << u"-0"_s << true << u"0"_s;
        QTest::newRow("a number stays") << u"-12"_s << false << u"-12"_s;
    }

    void leavingTheBoxShowsTheNumberItHolds()
    {
        QFETCH(QString, keys);
        QFETCH(bool, byReturn);
        QFETCH(QString, shown);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new IntegerEdit(u"box"_s);
        auto *other = new IntegerEdit(u"other"_s);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QVERIFY(edit->hasFocus());

        // Select all and Delete empty whatever the box held, so the typed keys make up the whole
        // text.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
        // Until the box is left, the text stays exactly as typed, even a lone minus or leading
        // zeros.
        QCOMPARE(edit->text(), keys);
        // What is read while typing is what leaving the box will show.
        QCOMPARE(edit->value(), shown.toInt());
        // Return and losing focus both rewrite the text as the number it holds: empty and - become
        // 0, 007 becomes 7, -0 becomes 0.
        if (byReturn)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            other->setFocus();
        QCOMPARE(edit->text(), shown);
        QCOMPARE(edit->value(), shown.toInt());
    }

    void settingsBoxesTakeTheirRanges_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("inLevelDialog");
        QTest::addColumn<QString>("said");
        const QString fromZero = u"Whole numbers from 0 to 2,147,483,647"_s;
        // Each row names a box by objectName; where the range starts at 0 the typed minus is
        // dropped and only the digits stay.
        QTest::newRow("level minutes") << u"eLevelMin"_s << u"-20"_s << u"20"_s << false << fromZero;
        QTest::newRow("pause minutes") << u"ePauseMin"_s << u"-10"_s << u"10"_s << false << fromZero;
        QTest::newRow("buy-in") << u"eBuyIn"_s << u"-10"_s << u"10"_s << false << fromZero;
        QTest::newRow("price money may be negative")
            << u"ePrice"_s << u"-10"_s << u"-10"_s << false << u"Whole numbers from -2,147,483,648 to 2,147,483,647"_s;
        // ep1 takes 0 to 100, so the final 1 of 101 is refused.
        QTest::newRow("first place") << u"ep1"_s << u"101"_s << u"10"_s << false << u"Whole numbers from 0 to 100"_s;
        QTest::newRow("twentieth place") << u"ep20"_s << u"-100"_s << u"100"_s << false
                                         << u"Whole numbers from 0 to 100"_s;
        QTest::newRow("ante") << u"eAnte"_s << u"-25"_s << u"25"_s << true << fromZero;
        QTest::newRow("small blind") << u"eSB"_s << u"2147483648"_s << u"214748364"_s << true << fromZero;
        QTest::newRow("big blind") << u"eBB"_s << u"-50"_s << u"50"_s << true << fromZero;
    }

    void settingsBoxesTakeTheirRanges()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, inLevelDialog);
        QFETCH(QString, said);
        TestEnvironment env;
        // A whole Application over the test environment, so each box is checked with the range the
        // application gives it.
        Application app(env.services);
        // The level boxes are in the level window, which belongs to the main window once opened.
        if (inLevelDialog)
            app.mainWindow().findChild<QPushButton *>(u"btnAddLevel"_s)->click();
        auto *edit = app.mainWindow().findChild<IntegerEdit *>(box);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), shown);
        // Refused keys raise nothing through the prompter; the hint is their only report.
        QVERIFY(env.prompter.shown.isEmpty());
        // A refusal is said under the box, in the box's own window, naming the box's range.
        QTest::keyClicks(edit, u"."_s);
        QCOMPARE(edit->text(), shown);
        // The hint is looked for in the box's own window, which for the level boxes is the level
        // dialog, under the box's name plus Hint.
        auto *hint = edit->window()->findChild<QLabel *>(box + u"Hint"_s);
        QVERIFY(hint);
        QVERIFY(!hint->isHidden());
        QCOMPARE(hint->text(), said);
        QCOMPARE(edit->accessibleDescription(), said);
    }
};

QTEST_MAIN(TestIntegerEdit)
#include "tst_IntegerEdit.moc"

#include "app/Application.h"
#include "gui/MainWindow.h"
#include "gui/widgets/IntegerEdit.h"
#include "support/TestEnvironment.h"

#include <QPushButton>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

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
        QTest::newRow("a comma is refused") << smallest << largest << u"1,000"_s << u"1000"_s;
        QTest::newRow("a blank is dropped") << smallest << largest << u"1 000"_s << u"1000"_s;
        QTest::newRow("letters and a plus are refused") << smallest << largest << u"+12ab3"_s << u"123"_s;
        QTest::newRow("largest") << smallest << largest << u"2147483647"_s << u"2147483647"_s;
        QTest::newRow("no digit beyond the largest") << smallest << largest << u"3000000000"_s << u"300000000"_s;
        QTest::newRow("one past the largest") << smallest << largest << u"2147483648"_s << u"214748364"_s;
        QTest::newRow("smallest") << smallest << largest << u"-2147483648"_s << u"-2147483648"_s;
        QTest::newRow("one past the smallest") << smallest << largest << u"-2147483649"_s << u"-214748364"_s;
        QTest::newRow("a minus inside is refused") << smallest << largest << u"12-3"_s << u"123"_s;
        QTest::newRow("no minus without negatives") << 0 << largest << u"-5"_s << u"5"_s;
        QTest::newRow("percentage") << 0 << 100 << u"100"_s << u"100"_s;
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
        edit.clear();
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.value(), shown.toInt());
    }

    void pasting_data()
    {
        QTest::addColumn<qint32>("minimum");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << smallest << u"42"_s << u"42"_s;
        QTest::newRow("blanks around") << smallest << u" 42\n"_s << u"42"_s;
        QTest::newRow("commas") << smallest << u"1,000"_s << u"1000"_s;
        QTest::newRow("blanks") << smallest << u"1 000"_s << u"1000"_s;
        QTest::newRow("full stops") << smallest << u"1.000"_s << u"1000"_s;
        QTest::newRow("apostrophes") << smallest << u"1'000'000"_s << u"1000000"_s;
        QTest::newRow("no-break spaces") << smallest << u"12\u00A0345\u00A0678"_s << u"12345678"_s;
        QTest::newRow("negative grouped") << smallest << u"-2,147,483,648"_s << u"-2147483648"_s;
        // Refused pastes leave the box as it was.
        QTest::newRow("a decimal is no group") << smallest << u"1.5"_s << u"7"_s;
        QTest::newRow("groups of two") << smallest << u"1,00"_s << u"7"_s;
        QTest::newRow("beyond the largest") << smallest << u"3000000000"_s << u"7"_s;
        QTest::newRow("grouped beyond the largest") << smallest << u"3,000,000,000"_s << u"7"_s;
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
        edit.setValue(7);
        edit.selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.value(), shown.toInt());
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

        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), keys);
        // What is read while typing is what leaving the box will show.
        QCOMPARE(edit->value(), shown.toInt());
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
        QTest::newRow("level minutes") << u"eLevelMin"_s << u"-20"_s << u"20"_s << false;
        QTest::newRow("pause minutes") << u"ePauseMin"_s << u"-10"_s << u"10"_s << false;
        QTest::newRow("buy-in") << u"eBuyIn"_s << u"-10"_s << u"10"_s << false;
        QTest::newRow("price money may be negative") << u"ePrice"_s << u"-10"_s << u"-10"_s << false;
        QTest::newRow("first place") << u"ep1"_s << u"101"_s << u"10"_s << false;
        QTest::newRow("twentieth place") << u"ep20"_s << u"-100"_s << u"100"_s << false;
        QTest::newRow("ante") << u"eAnte"_s << u"-25"_s << u"25"_s << true;
        QTest::newRow("small blind") << u"eSB"_s << u"2147483648"_s << u"214748364"_s << true;
        QTest::newRow("big blind") << u"eBB"_s << u"-50"_s << u"50"_s << true;
    }

    void settingsBoxesTakeTheirRanges()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, inLevelDialog);
        TestEnvironment env;
        Application app(env.services);
        // The level boxes are in the level window, which belongs to the main window once opened.
        if (inLevelDialog)
            app.mainWindow().findChild<QPushButton *>(u"btnAddLevel"_s)->click();
        auto *edit = app.mainWindow().findChild<IntegerEdit *>(box);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), shown);
        QVERIFY(env.prompter.shown.isEmpty());
    }
};

QTEST_MAIN(TestIntegerEdit)
#include "tst_IntegerEdit.moc"

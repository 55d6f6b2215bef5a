/*
 * Checks the chip rules that work without widgets: stepping a chip's colour index, reading a typed
 * chip value, and asking for one through a prompter. NextChipColor and ParseChipValue are checked
 * against exact results in data rows. AskChipValue runs against a ScriptedPrompter that returns a
 * queued answer to the input prompt and records every prompt it showed, and that record is then
 * compared.
 */
#include "gui/chips/ChipRules.h"
#include "support/ScriptedPrompter.h"

#include <QTest>

#include <optional>

class TestChipRules : public QObject
{
    Q_OBJECT

private slots:
    void nextChipColorSteps_data()
    {
        QTest::addColumn<int>("colorIndex");
        QTest::addColumn<int>("next");
        QTest::newRow("white to red") << 0 << 1;
        QTest::newRow("orange to pink") << 8 << 9;
        // Only 9 wraps, to 0. Values outside 0 to 9 are not pulled back into range; they simply
        // count on by one, so 10 gives 11 and -1 gives 0.
        QTest::newRow("pink wraps to white") << 9 << 0;
        QTest::newRow("stored 10 counts on") << 10 << 11;
        QTest::newRow("stored -1 counts on") << -1 << 0;
    }

    void nextChipColorSteps()
    {
        QFETCH(int, colorIndex);
        QFETCH(int, next);
        QCOMPARE(Chips::NextChipColor(colorIndex), next);
    }

    void tenStepsBringEveryColorBack()
    {
        // From every start, ten steps must stay within 0 to colorCount − 1 and come back to the
        // start.
        for (int start = 0; start < Chips::colorCount; ++start) {
            int color = start;
            for (int click = 0; click < 10; ++click) {
                color = Chips::NextChipColor(color);
                QVERIFY(color >= 0 && color < Chips::colorCount);
            }
            QCOMPARE(color, start);
        }
    }

    void parseChipValue_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("plain") << "25" << std::optional<int>(25);
        // Blanks, tabs and line breaks around the digits are dropped, and so are leading zeros. A
        // blank inside the number or after the sign makes the text unreadable.
        QTest::newRow("leading zeros and blanks") << "  0025  " << std::optional<int>(25);
        QTest::newRow("tabs and line breaks around") << "\t0025\r\n" << std::optional<int>(25);
        QTest::newRow("negative") << "-5" << std::optional<int>(-5);
        QTest::newRow("plus sign") << "+7" << std::optional<int>(7);
        QTest::newRow("negative zero") << "-0" << std::optional<int>(0);
        QTest::newRow("largest") << "2147483647" << std::optional<int>(2147483647);
        // The whole 32-bit signed range is accepted. The smallest value is written as -2147483647
        // - 1 because 2147483648 on its own is not an int literal. One past either end gives no
        // value.
        QTest::newRow("smallest") << "-2147483648" << std::optional<int>(-2147483647 - 1);
        QTest::newRow("largest after many zeros") << "0000000000002147483647" << std::optional<int>(2147483647);
        QTest::newRow("empty") << "" << std::optional<int>();
        QTest::newRow("only blanks") << "   " << std::optional<int>();
        QTest::newRow("decimal") << "2.5" << std::optional<int>();
        QTest::newRow("decimal comma") << "2,5" << std::optional<int>();
        QTest::newRow("letters") << "abc" << std::optional<int>();
        QTest::newRow("digits then letters") << "12abc" << std::optional<int>();
        QTest::newRow("blank inside") << "1 000" << std::optional<int>();
        QTest::newRow("sign alone") << "-" << std::optional<int>();
        QTest::newRow("two signs") << "--5" << std::optional<int>();
        QTest::newRow("blank after sign") << "- 5" << std::optional<int>();
        QTest::newRow("one above range") << "2147483648" << std::optional<int>();
        QTest::newRow("one below range") << "-2147483649" << std::optional<int>();
        QTest::newRow("far out of range") << "99999999999999999999999" << std::optional<int>();
        // Only plain ASCII decimal digits count: a hexadecimal prefix and digits from other
        // scripts give no value.
        QTest::newRow("hexadecimal") << "0x10" << std::optional<int>();
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << std::optional<int>();
    }

    void parseChipValue()
    {
        QFETCH(QString, input);
        QFETCH(std::optional<int>, value);
        QCOMPARE(Chips::ParseChipValue(input), value);
    }

    void askChipValue_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("refused");
        // A refused answer or a cancel leaves the current caption 100 unchanged and adds an error
        // prompt after the input, so two prompts are shown instead of one.
        QTest::newRow("blanks and zeros dropped") << false << " 0025 " << "25" << false;
        QTest::newRow("negative accepted") << false << "-5" << "-5" << false;
        QTest::newRow("decimal refused") << false << "2.5" << "100" << true;
        QTest::newRow("letters refused") << false << "abc" << "100" << true;
        QTest::newRow("out of range refused") << false << "4294967296" << "100" << true;
        QTest::newRow("empty refused") << false << "" << "100" << true;
        QTest::newRow("cancel refused") << true << "" << "100" << true;
    }

    void askChipValue()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(bool, refused);
        ScriptedPrompter prompter;
        if (cancel)
            prompter.answerCancel();
        else
            prompter.answerText(typed);

        QCOMPARE(Chips::AskChipValue(prompter, QStringLiteral("100")), caption);

        QVERIFY(prompter.unexpected.isEmpty());
        QCOMPARE(prompter.shown.size(), refused ? 2 : 1);
        const ScriptedPrompter::Shown &input = prompter.shown.first();
        QCOMPARE(input.kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(input.caption, QStringLiteral("Assign chip value"));
        QCOMPARE(input.text, QStringLiteral("New Chip Value: "));
        // The input box opens empty; it does not hold the current value 100.
        QCOMPARE(input.defaultText, QString());
        if (refused) {
            QCOMPARE(prompter.shown.last().kind, ScriptedPrompter::Kind::Error);
            QCOMPARE(prompter.lastText(), QStringLiteral("Just Numbers Please"));
        }
    }
};

// Runs without a GUI application, since only the rules and the prompter are exercised.
QTEST_GUILESS_MAIN(TestChipRules)
#include "tst_ChipRules.moc"

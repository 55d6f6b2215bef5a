#include "core/chips/ChipSet.h"
#include "support/ScriptedPrompter.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

// The six chips beside the clock: stepping a chip's colour, and asking for its value.
class TestChipSet : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        ChipSet chips;
        const QStringList values{QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                                 QStringLiteral("25"), QStringLiteral("100"), QStringLiteral("500")};
        for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
            QCOMPARE(chips.value(slot), values[slot]);
            QCOMPARE(chips.color(slot), slot);
        }
    }

    void nextChipColorSteps_data()
    {
        QTest::addColumn<int>("colorIndex");
        QTest::addColumn<int>("next");
        QTest::newRow("white to red") << 0 << 1;
        QTest::newRow("orange to pink") << 8 << 9;
        QTest::newRow("pink wraps to white") << 9 << 0;
        QTest::newRow("stored 10 counts on") << 10 << 11;
        QTest::newRow("stored -1 counts on") << -1 << 0;
    }

    void nextChipColorSteps()
    {
        QFETCH(int, colorIndex);
        QFETCH(int, next);
        ChipSet chips;
        chips.setColor(4, colorIndex);
        QSignalSpy changed(&chips, &ChipSet::slotChanged);
        chips.nextColor(4);
        QCOMPARE(chips.color(4), next);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toInt(), 4);
        // The other slots are not touched.
        QCOMPARE(chips.color(3), 3);
    }

    void tenStepsBringEveryColorBack()
    {
        ChipSet chips;
        for (int start = 0; start < ChipSet::colorCount; ++start) {
            chips.setColor(0, start);
            for (int click = 0; click < 10; ++click) {
                chips.nextColor(0);
                QVERIFY(chips.color(0) >= 0 && chips.color(0) < ChipSet::colorCount);
            }
            QCOMPARE(chips.color(0), start);
        }
    }

    void parseChipValue_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("plain") << "25" << std::optional<int>(25);
        QTest::newRow("leading zeros and blanks") << "  0025  " << std::optional<int>(25);
        QTest::newRow("tabs and line breaks around") << "\t0025\r\n" << std::optional<int>(25);
        QTest::newRow("negative") << "-5" << std::optional<int>(-5);
        QTest::newRow("plus sign") << "+7" << std::optional<int>(7);
        QTest::newRow("negative zero") << "-0" << std::optional<int>(0);
        QTest::newRow("largest") << "2147483647" << std::optional<int>(2147483647);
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
        QTest::newRow("hexadecimal") << "0x10" << std::optional<int>();
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << std::optional<int>();
    }

    // What is typed becomes the chip's value as a whole number; anything else leaves the value.
    void parseChipValue()
    {
        QFETCH(QString, input);
        QFETCH(std::optional<int>, value);
        ChipSet chips;
        ScriptedPrompter prompter;
        prompter.answerText(input);
        chips.askValue(2, prompter);
        QCOMPARE(chips.value(2), value ? QString::number(*value) : QStringLiteral("10"));
        QCOMPARE(prompter.shown.size(), value ? 1 : 2);
    }

    void askChipValue_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("refused");
        QTest::newRow("blanks and zeros dropped") << false << " 0025 "
                                                  << "25" << false;
        QTest::newRow("negative accepted") << false << "-5"
                                           << "-5" << false;
        QTest::newRow("decimal refused") << false << "2.5"
                                         << "100" << true;
        QTest::newRow("letters refused") << false << "abc"
                                         << "100" << true;
        QTest::newRow("out of range refused") << false << "4294967296"
                                              << "100" << true;
        QTest::newRow("empty refused") << false << ""
                                       << "100" << true;
        QTest::newRow("cancel refused") << true << ""
                                        << "100" << true;
    }

    void askChipValue()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(bool, refused);
        ChipSet chips;
        chips.setValue(5, QStringLiteral("100"));
        ScriptedPrompter prompter;
        if (cancel)
            prompter.answerCancel();
        else
            prompter.answerText(typed);
        QSignalSpy changed(&chips, &ChipSet::slotChanged);

        chips.askValue(5, prompter);

        QCOMPARE(chips.value(5), caption);
        QCOMPARE(changed.size(), refused ? 0 : 1);
        QVERIFY(prompter.unexpected.isEmpty());
        QCOMPARE(prompter.shown.size(), refused ? 2 : 1);
        const ScriptedPrompter::Shown &input = prompter.shown.first();
        QCOMPARE(input.kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(input.caption, QStringLiteral("Assign chip value"));
        QCOMPARE(input.text, QStringLiteral("New Chip Value: "));
        QCOMPARE(input.defaultText, QString());
        if (refused) {
            QCOMPARE(prompter.shown.last().kind, ScriptedPrompter::Kind::Error);
            QCOMPARE(prompter.lastText(), QStringLiteral("Just Numbers Please"));
        }
    }
};

QTEST_GUILESS_MAIN(TestChipSet)
#include "tst_ChipSet.moc"

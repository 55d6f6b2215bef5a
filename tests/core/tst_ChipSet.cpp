/*
 * Checks ChipSet's six slots: their default values and colours, how nextColor steps a slot's
 * colour index, and how setTypedValue turns typed text into a whole-number value or refuses it
 * with an error Outcome. Each test builds a fresh ChipSet, so no test depends on another's
 * changes. A QSignalSpy on slotChanged checks that a change signals exactly the slot it touched,
 * and only when something really changed.
 */
#include "core/chips/ChipSet.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

// The six chips beside the clock: stepping a chip's colour, and the value the director types.
class TestChipSet : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        ChipSet chips;
        // Slot values rise in this order, and each slot's default colour index equals its slot
        // number; nextChipColorSteps relies on that when it expects slot 3 to still hold colour 3.
        const QStringList values{QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                                 QStringLiteral("25"), QStringLiteral("100"), QStringLiteral("500")};
        for (int slot = 0; slot < ChipSet::slotCount; ++slot) {
            QCOMPARE(chips.value(slot), values[slot]);
            QCOMPARE(chips.color(slot), slot);
        }
    }

    // The rows expect colours 0 to 9 with 9 wrapping to 0, while a stored index outside that cycle
    // is just incremented: 10 gives 11 and -1 gives 0.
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
        // setColor stores the start colour even when it lies outside the cycle, so out-of-range
        // starts can be tested.
        chips.setColor(4, colorIndex);
        // The spy is created after setColor, so it counts only the signal from nextColor.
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
            // Ten clicks make one full cycle from any start, and every colour in between must stay
            // within 0 to colorCount - 1.
            for (int click = 0; click < 10; ++click) {
                chips.nextColor(0);
                QVERIFY(chips.color(0) >= 0 && chips.color(0) < ChipSet::colorCount);
            }
            QCOMPARE(chips.color(0), start);
        }
    }

    void parseChipValue_data()
    {
        // The rows accept one optional sign, surrounding whitespace, leading zeros and the whole
        // int range. They refuse decimals, inner blanks, repeated or lone signs, hex, non-ASCII
        // digits and any value outside int.
        QTest::addColumn<QString>("input");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("plain") << "25" << std::optional<int>(25);
        QTest::newRow("leading zeros and blanks") << "  0025  " << std::optional<int>(25);
        QTest::newRow("tabs and line breaks around") << "\t0025\r\n" << std::optional<int>(25);
        QTest::newRow("negative") << "-5" << std::optional<int>(-5);
        QTest::newRow("plus sign") << "+7" << std::optional<int>(7);
        QTest::newRow("negative zero") << "-0" << std::optional<int>(0);
        QTest::newRow("largest") << "2147483647" << std::optional<int>(2147483647);
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so
        // negating it would not yield an int expression.
        QTest::newRow("smallest") << "-2147483648" << std::optional<int>(-2147483647 - 1);
        // Leading zeros do not count toward overflow: twenty-two digits still give INT_MAX.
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
        // These are Unicode digits from another script; only ASCII 0 to 9 count.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << std::optional<int>();
    }

    // What is typed becomes the chip's value as a whole number; anything else is refused and leaves
    // the value.
    void parseChipValue()
    {
        QFETCH(QString, input);
        QFETCH(std::optional<int>, value);
        ChipSet chips;
        QSignalSpy changed(&chips, &ChipSet::slotChanged);
        // Slot 2 starts at "10". An accepted value is stored in canonical form, so "  0025  "
        // becomes "25" and "-0" becomes "0". A refused one leaves "10" in place.
        const Outcome outcome = chips.setTypedValue(2, input);
        QCOMPARE(chips.value(2), value ? QString::number(*value) : QStringLiteral("10"));
        QCOMPARE(outcome.isDone(), value.has_value());
        if (!value) {
            QCOMPARE(outcome.kind(), Outcome::Kind::Error);
            QCOMPARE(outcome.text(), QStringLiteral("Just Numbers Please"));
        }
        // slotChanged fires only if the stored value differs. A refusal never signals, and an
        // accepted 10 would not either.
        QCOMPARE(changed.size(), value && *value != 10 ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestChipSet)
#include "tst_ChipSet.moc"

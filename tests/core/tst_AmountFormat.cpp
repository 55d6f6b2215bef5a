/*
 * Checks both directions between amounts and text: formatAmount on doubles and on Money held in
 * cents, parseAmount on typed text, and the separator taken from the default locale. Each _data
 * slot fills rows that its namesake reads with QFETCH. formatCents also reads every non-empty
 * result back with parseAmount, so formatting and parsing must agree on every amount that can be
 * shown.
 */
#include "core/prizes/AmountFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAmountFormat : public QObject
{
    Q_OBJECT

private slots:
    // Rounding is to two decimals, and trailing zeros and a lone leading 0 are dropped. For
    // example, 12.10 gives 12.1 and 0.5 gives .5. Zero, and anything that rounds to 0.00 such as
    // 0.004, is shown as empty text rather than 0.
    void format_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 45.0 << u"."_s << u"45"_s;
        QTest::newRow("two decimals") << 31.35 << u"."_s << u"31.35"_s;
        QTest::newRow("trailing zero dropped") << 12.10 << u"."_s << u"12.1"_s;
        QTest::newRow("no digit before the separator") << 0.5 << u"."_s << u".5"_s;
        QTest::newRow("zero is empty") << 0.0 << u"."_s << QString();
        QTest::newRow("rounds to zero") << 0.004 << u"."_s << QString();
        QTest::newRow("negative") << -12.5 << u"."_s << u"-12.5"_s;
        QTest::newRow("negative below 1") << -0.25 << u"."_s << u"-.25"_s;
        QTest::newRow("rounded to two decimals") << 2.666666 << u"."_s << u"2.67"_s;
        QTest::newRow("no thousands separator") << 1234567.5 << u"."_s << u"1234567.5"_s;
        QTest::newRow("whole hundreds keep their zeros") << 100.0 << u"."_s << u"100"_s;
        // 0.33 * 7 is a product computed in doubles. Both rows expect it to round to 2.31, and
        // only the separator passed in differs between them.
        QTest::newRow("33% of 7 with a point") << 0.33 * 7 << u"."_s << u"2.31"_s;
        QTest::newRow("33% of 7 with a comma") << 0.33 * 7 << u","_s << u"2,31"_s;
    }

    // The expected text is compared whole, so a stray thousands separator, trailing zero or
    // leading 0 fails the row.
    void format()
    {
        QFETCH(double, amount);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(formatAmount(amount, separator), text);
    }

    // Cents are shown exactly, however large the amount.
    void formatCents_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(4500) << u"."_s << u"45"_s;
        QTest::newRow("two decimals") << qint64(3135) << u"."_s << u"31.35"_s;
        QTest::newRow("trailing zero dropped") << qint64(1210) << u"."_s << u"12.1"_s;
        QTest::newRow("no digit before the separator") << qint64(50) << u"."_s << u".5"_s;
        QTest::newRow("a cent") << qint64(1) << u"."_s << u".01"_s;
        QTest::newRow("zero is empty") << qint64(0) << u"."_s << QString();
        QTest::newRow("negative") << qint64(-1250) << u"."_s << u"-12.5"_s;
        QTest::newRow("negative below 1") << qint64(-25) << u","_s << u"-,25"_s;
        // 214748364700 cents is 2147483647 whole units, the largest qint32. It needs no decimals,
        // so the text has none.
        QTest::newRow("largest total") << qint64(214748364700) << u"."_s << u"2147483647"_s;
        // 9007199254740993 is one above 2^53, which a double cannot hold exactly. The expected
        // text keeps the final 93 cents, which a round trip through a double would lose.
        QTest::newRow("beyond doubles' cents") << qint64(9007199254740993) << u"."_s << u"90071992547409.93"_s;
        QTest::newRow("comma") << qint64(231) << u","_s << u"2,31"_s;
    }

    void formatCents()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(formatAmount(Money::fromCents(cents), separator), text);
        // What is shown reads back as the same amount.
        if (!text.isEmpty())
            QCOMPARE(parseAmount(text, separator), std::optional(Money::fromCents(cents)));
    }

    // The rows show the accepted shapes. A full stop is read as the decimal point even when the
    // separator is a comma, but a comma is refused when the separator is a full stop. Besides
    // that: at most two decimals, a digit after the separator, no leading blank, and no
    // sixteen-digit text.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("full stop with a comma locale") << u"47.5"_s << u","_s << qint64(4750);
        QTest::newRow("comma") << u"47,5"_s << u","_s << qint64(4750);
        QTest::newRow("zeros") << u"0.00"_s << u"."_s << qint64(0);
        QTest::newRow("whole") << u"19"_s << u"."_s << qint64(1900);
        QTest::newRow("below 1") << u".07"_s << u"."_s << qint64(7);
        QTest::newRow("negative") << u"-2.5"_s << u"."_s << qint64(-250);
        // 2.315 has three decimals, and the text is refused rather than rounded to 2.32.
        QTest::newRow("three decimals") << u"2.315"_s << u"."_s << qint64(-1);
        QTest::newRow("a separator alone") << u"."_s << u"."_s << qint64(-1);
        QTest::newRow("nothing after the separator") << u"5."_s << u"."_s << qint64(-1);
        QTest::newRow("comma with a full-stop locale") << u"47,5"_s << u"."_s << qint64(-1);
        QTest::newRow("letters") << u"kept"_s << u"."_s << qint64(-1);
        QTest::newRow("empty") << QString() << u"."_s << qint64(-1);
        QTest::newRow("blank") << u" 5"_s << u"."_s << qint64(-1);
        QTest::newRow("sixteen digits") << u"1234567890123456"_s << u"."_s << qint64(-1);
    }

    // -1 cents: no amount.
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(qint64, cents);
        // Because -1 is the marker, no row can expect an amount of exactly minus one cent.
        const std::optional<Money> expected = cents == -1 ? std::nullopt : std::optional(Money::fromCents(cents));
        QCOMPARE(parseAmount(text, separator), expected);
    }

    // formatAmount called without a separator takes it from the default QLocale.
    void usesTheLocalesSeparator()
    {
        // A default-constructed QLocale captures the current default, so the default can be put
        // back afterwards.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = formatAmount(2.31);
        // The old default is restored before comparing. A failing QCOMPARE returns from the slot,
        // and without this German would stay the default for the slots that follow.
        QLocale::setDefault(saved);
        QCOMPARE(german, u"2,31"_s);
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application, and the .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestAmountFormat)
#include "tst_AmountFormat.moc"

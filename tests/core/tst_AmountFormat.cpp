#include "core/prizes/AmountFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAmountFormat : public QObject
{
    Q_OBJECT

private slots:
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
        QTest::newRow("33% of 7 with a point") << 0.33 * 7 << u"."_s << u"2.31"_s;
        QTest::newRow("33% of 7 with a comma") << 0.33 * 7 << u","_s << u"2,31"_s;
    }

    void format()
    {
        QFETCH(double, amount);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(formatAmount(amount, separator), text);
    }

    void usesTheLocalesSeparator()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = formatAmount(2.31);
        QLocale::setDefault(saved);
        QCOMPARE(german, u"2,31"_s);
    }
};

QTEST_GUILESS_MAIN(TestAmountFormat)
#include "tst_AmountFormat.moc"

/*
 * Checks each row both ways: QDateTime to a day count whose zero is midnight of 30 December 1899,
 * with the time of day as its fraction, and back.
 */
#include "core/text/DateTime.h"

#include <QTest>

class TestDateTime : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<double>("days");
        QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        // 1 January 1900 is two days after the zero, and noon adds half a day.
        QTest::newRow("noon of 1 January 1900") << QDateTime(QDate(1900, 1, 1), QTime(12, 0)) << 2.5;
        QTest::newRow("evening") << QDateTime(QDate(2026, 3, 1), QTime(18, 0)) << 46082.75;
    }

    void roundTrip()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(double, days);
        QCOMPARE(DateTime::fromQDateTime(dateTime), days);
        QCOMPARE(DateTime::toQDateTime(days), dateTime);
    }
};

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_DateTime.moc"

/*
 * Checks how StatisticsCells turns the typed statistics rows into the text of each cell, and how
 * RecordsModel shows those rows through Qt's model interface. Numbers follow the default locale at
 * the moment of formatting, so one test switches the locale and cleanup puts it back. The model
 * test runs under QAbstractItemModelTester, which fails the test on any broken model signal or
 * index.
 */
#include "core/text/DateTime.h"
#include "gui/StatisticsCells.h"
#include "gui/models/RecordsModel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The Results tab's cells as the director reads them, formatted from the typed rows the database
// gives, and the model that holds those rows.
class TestStatisticsCells : public QObject
{
    Q_OBJECT

private:
    // Collects the text of the seven player columns, 0 to 6, in order.
    static QStringList cells(const PlayerStatistics &row)
    {
        QStringList texts;
        for (int column = 0; column < 7; ++column)
            texts << StatisticsCells::playerCell(row, column);
        return texts;
    }

private slots:
    // Restores the C locale after every test function, so a failed check in modelOfRecords can't
    // leave German formatting to the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void inTheMoneyText_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("text");
        // Shares are percentages with at most two decimals and no trailing zeros: 33.333… reads
        // 33.33%, and 50 reads 50%.
        QTest::newRow("1 of 3") << 100.0 / 3 << u"33.33%"_s;
        QTest::newRow("2 of 3") << 200.0 / 3 << u"66.67%"_s;
        QTest::newRow("half") << 50.0 << u"50%"_s;
        QTest::newRow("all") << 100.0 << u"100%"_s;
        QTest::newRow("none") << 0.0 << u"0%"_s;
    }

    void inTheMoneyText()
    {
        QFETCH(double, share);
        QFETCH(QString, text);
        QCOMPARE(StatisticsCells::inTheMoneyText(share), text);
    }

    // Zero amounts are empty cells, except winnings, which read "0".
    void amounts()
    {
        QCOMPARE(cells(PlayerStatistics{7, u"Anna"_s, 3, 40, 47.75, 7.75, 200.0 / 3}),
                 QStringList({u"7"_s, u"Anna"_s, u"3"_s, u"40"_s, u"47.75"_s, u"7.75"_s, u"66.67%"_s}));
        QCOMPARE(cells(PlayerStatistics{8, u"Dora"_s, 1, 0, 0, 0, 0}),
                 QStringList({u"8"_s, u"Dora"_s, u"1"_s, QString(), QString(), QString(), u"0%"_s}));
        // The fraction 20/24 of a day sets the start at 20:00. Column 6 holds zero yet shows "0"
        // as winnings, and column 7 keeps the minus sign of a loss.
        const PlayerTournament cup{3, u"Cup 3"_s, DateTime::toQDateTime(46084.0 + 20.0 / 24.0), 6, 4, 10, 0, -10};
        QCOMPARE(StatisticsCells::tournamentCell(cup, 5), u"10"_s);
        QCOMPARE(StatisticsCells::tournamentCell(cup, 6), u"0"_s);
        QCOMPARE(StatisticsCells::tournamentCell(cup, 7), u"-10"_s);
        const TournamentResult eve{u"Eve"_s, 1, 10, 0.25, -9.75};
        // A value below one loses its leading zero: 0.25 reads ".25".
        QCOMPARE(StatisticsCells::resultCell(eve, 3), u".25"_s);
        QCOMPARE(StatisticsCells::resultCell(eve, 4), u"-9.75"_s);
    }

    // The user's short date and long time; the date alone at midnight.
    void dates()
    {
        const QDateTime evening = DateTime::toQDateTime(46082.0 + 20.0 / 24.0);
        const QDateTime midnight = DateTime::toQDateTime(46082.0);
        // The expected date is built from the system locale's short format, so the check holds
        // under any machine's locale.
        const QString date = QLocale::system().toString(evening.date(), QLocale::ShortFormat);
        const PlayerTournament cup{1, u"Cup"_s, evening, 5, 1, 10, 20, 10};
        QCOMPARE(StatisticsCells::tournamentCell(cup, 2), date + u" 20:00:00"_s);
        PlayerTournament atMidnight = cup;
        atMidnight.start = midnight;
        // At exactly midnight the time part is left out.
        QCOMPARE(StatisticsCells::tournamentCell(atMidnight, 2), date);
    }

    // The cells are formatted as the records come, in the locale of that moment.
    void modelOfRecords()
    {
        RecordsModel<PlayerStatistics> model(
            {u"ID"_s, u"Player"_s, u"Played"_s, u"$-Spent"_s, u"$-Won"_s, u"$-Netto"_s, u"In The Money"_s},
            StatisticsCells::playerCell);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);
        // With no records the model still has one row, with no record behind it and empty cells.
        QVERIFY(!model.record(0));
        QCOMPARE(model.index(0, 1).data().toString(), QString());

        // German is the default only while setRecords runs. The comma decimals read afterwards
        // therefore show that the cells were formatted when the records came, not when they were
        // read.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QList<PlayerStatistics> two{{1, u"Anna"_s, 3, 40, 47.75, 7.75, 200.0 / 3},
                                          {2, u"Fay"_s, 1, 10, 10.1, 0.1, 100}};
        model.setRecords(two);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 6).data().toString(), u"66,67%"_s);
        QCOMPARE(model.index(1, 4).data().toString(), u"10,1"_s);
        QCOMPARE(model.record(1)->playerId, 2);
        QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), u"In The Money"_s);

        // Cut short by an error: the rows read and a spare one.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // true marks the load as cut short. The row count stays at 2 with no rowsRemoved, and the
        // second row loses its record and shows empty cells.
        model.setRecords({two.first()}, true);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(removed.count(), 0);
        QVERIFY(!model.record(1));
        QCOMPARE(model.index(1, 1).data().toString(), QString());
        // An ordinary empty load shrinks the model to its single empty row, removing one row.
        model.setRecords({});
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(removed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStatisticsCells)
#include "tst_StatisticsCells.moc"

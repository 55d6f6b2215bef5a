#include "core/prizes/AmountFormat.h"
#include "core/text/DateTime.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "storage/Statistics.h"
#include "support/RecordedResults.h"
#include "support/ScratchDatabase.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 1 March 2026, 20:00, and the days after.
const double firstStart = 46082.0 + 20.0 / 24.0;

} // namespace

// The three lists of the Results tab as the statements read them from a real database.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scratch = std::make_unique<ScratchDatabase>();
        m_statistics = std::make_unique<Statistics>(database());
        m_ids.clear();
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        m_statistics.reset();
        m_scratch.reset();
    }

    void inTheMoneyText_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("text");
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
        QCOMPARE(Statistics::inTheMoneyText(share), text);
    }

    void emptyDatabase()
    {
        QCOMPARE(statisticsRows(), QList<QStringList>());
        QCOMPARE(playerTournaments(u"1"_s), QList<QStringList>());
        QCOMPARE(tournamentDetails(u"1"_s), QList<QStringList>());
    }

    void playerStatistics()
    {
        addThreeTournaments();
        const QList<QStringList> rows = statisticsRows();
        QCOMPARE(RecordedResults::sorted(rows),
                 QStringList({id(u"Anna"_s) + u"|Anna|3|40|47.75|7.75|66.67%"_s,
                              id(u"Bob"_s) + u"|Bob|3|30|1234.5|1204.5|33.33%"_s,
                              id(u"Carl"_s) + u"|Carl|1|12||-12|0%"_s, id(u"Dora"_s) + u"|Dora|1||||0%"_s,
                              id(u"Eve"_s) + u"|Eve|2|30|30||50%"_s, id(u"Fay"_s) + u"|Fay|1|10|10.1|.1|100%"_s}));
        // By nickname.
        QCOMPARE(RecordedResults::joined(rows), RecordedResults::sorted(rows));
    }

    void playerTournaments()
    {
        addThreeTournaments();
        QCOMPARE(RecordedResults::sorted(playerTournaments(id(u"Anna"_s))),
                 QStringList({u"1|Cup 1|"_s + dateText(0) + u"|5|1|10|47.5|37.5"_s,
                              u"2|Cup 2|"_s + dateText(1) + u"|4|3|20|0|-20"_s,
                              u"3|Cup 3|"_s + dateText(2) + u"|6|2|10|.25|-9.75"_s}));
        QCOMPARE(RecordedResults::sorted(playerTournaments(id(u"Fay"_s))),
                 QStringList({u"1|Cup 1|"_s + dateText(0) + u"|5|5|10|10.1|.1"_s}));
    }

    void tournamentDetails()
    {
        addThreeTournaments();
        // Eve entered tournament 3 twice and finished in two places.
        QCOMPARE(
            RecordedResults::sorted(tournamentDetails(u"3"_s)),
            QStringList({u"Anna|2|10|.25|-9.75"_s, u"Bob|4|10|0|-10"_s, u"Eve|1|10|30|20"_s, u"Eve|5|10|0|-10"_s}));
        QCOMPARE(RecordedResults::sorted(tournamentDetails(u"1"_s)),
                 QStringList({u"Anna|1|10|47.5|37.5"_s, u"Bob|2|10|1234.5|1224.5"_s, u"Carl|3|12|0|-12"_s,
                              u"Fay|5|10|10.1|.1"_s}));
    }

    void deletedPlayerDropsOut()
    {
        addThreeTournaments();
        Query(database(), u"delete from player where player_id = ?"_s).addInteger(m_ids[u"Carl"_s]).execute();
        const QList<QStringList> players = statisticsRows();
        QCOMPARE(players.size(), 5);
        for (const QStringList &row : players)
            QVERIFY(row[1] != u"Carl"_s);
        const QList<QStringList> details = tournamentDetails(u"1"_s);
        QCOMPARE(details.size(), 3);
        for (const QStringList &row : details)
            QVERIFY(row[0] != u"Carl"_s);
    }

    void commaLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        addThreeTournaments();
        const QList<QStringList> rows = statisticsRows();
        QLocale::setDefault(QLocale::c());
        for (const QStringList &row : rows) {
            if (row[1] == u"Anna"_s)
                QCOMPARE(row[6], u"66,67%"_s);
            if (row[1] == u"Fay"_s)
                QCOMPARE(row[4], u"10,1"_s);
        }
    }

    // A player whose results lie in no tournament has statistics, but no tournaments.
    void resultsOutsideAnyTournament()
    {
        const qint32 gus = addPlayer(u"Gus"_s);
        data().addResult(99, gus, 1, 10, 5);
        QCOMPARE(RecordedResults::joined(statisticsRows()),
                 QStringList({QString::number(gus) + u"|Gus|1|10|5|-5|100%"_s}));
        QCOMPARE(playerTournaments(QString::number(gus)), QList<QStringList>());
    }

    // The figures of all players come from one statement; they are those of the statement per
    // player it replaced, row for row.
    void sameFiguresAsOneStatementPerPlayer()
    {
        addThreeTournaments();
        const qint32 twin = addPlayer(u"Anna"_s);
        data().addResult(2, twin, 4, 10, 0);
        data().addResult(99, m_ids[u"Bob"_s], 2, 10, 12.34);
        Query(database(), u"delete from player where player_id = ?"_s).addInteger(m_ids[u"Carl"_s]).execute();
        const QList<QStringList> rows = statisticsRows();
        QCOMPARE(RecordedResults::joined(rows), statisticsOneStatementPerPlayer());
        QCOMPARE(rows.size(), 6);
    }

    // A reader that fails raises, and leaves the rows it read before.
    void failureRaises()
    {
        addThreeTournaments();
        database().close();
        QVERIFY(QFile::remove(m_scratch->path()));
        QList<QStringList> rows;
        try {
            m_statistics->readPlayerStatistics(rows);
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), DatabaseError::engineClass);
        }
        QVERIFY(rows.isEmpty());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_statistics->readTournamentDetails(u"1"_s, rows));
    }

private:
    Database &database() { return m_scratch->database; }
    RecordedResults data() { return RecordedResults{database()}; }

    QList<QStringList> statisticsRows()
    {
        QList<QStringList> rows;
        m_statistics->readPlayerStatistics(rows);
        return rows;
    }

    QList<QStringList> playerTournaments(const QString &playerId)
    {
        QList<QStringList> rows;
        m_statistics->readPlayerTournaments(playerId, rows);
        return rows;
    }

    QList<QStringList> tournamentDetails(const QString &tournamentId)
    {
        QList<QStringList> rows;
        m_statistics->readTournamentDetails(tournamentId, rows);
        return rows;
    }

    qint32 addPlayer(const QString &nickname)
    {
        const qint32 playerId = data().addPlayer(nickname);
        m_ids.insert(nickname, playerId);
        return playerId;
    }

    QString id(const QString &nickname) const { return QString::number(m_ids[nickname]); }

    static QString dateText(int day)
    {
        const QDateTime start = DateTime::toQDateTime(firstStart + day);
        return QLocale::system().toString(start.date(), QLocale::ShortFormat) + u" 20:00:00"_s;
    }

    // The recorded results of the shared fixture, with their players' ids kept by nickname.
    void addThreeTournaments() { m_ids.insert(data().addThreeTournaments(firstStart)); }

    // The player statistics read with the statement for all players and a further statement for
    // each player's in-the-money share, as the program once did.
    QStringList statisticsOneStatementPerPlayer()
    {
        QStringList rows;
        Query players(database(), u"select player_id, player_nickname, count(distinct(tournament_id)) as played, "
                                  "sum(result_won) as won, sum(result_spent) as spent, "
                                  "sum(result_won) - sum (result_spent) as netto "
                                  "from result inner join  player on (result.player_id = player.player_id) "
                                  "group by player_nickname, player_id"_s);
        for (players.open(); !players.eof(); players.next()) {
            const QString playerId = players.text(u"player_id"_s);
            Query share(database(), u"select (select count(Distinct(tournament_id)) from result where result_won > 0 "
                                    "and player_id = "_s
                                        + playerId + u") * 100 / count(Distinct(tournament_id)) as itm"_s
                                        + u" from result where player_id = "_s + playerId);
            share.open();
            const QString percent = formatAmount(share.real(u"itm"_s));
            rows << QStringList({playerId, players.text(u"player_nickname"_s), players.text(u"Played"_s),
                                 formatAmount(players.real(u"spent"_s)), formatAmount(players.real(u"won"_s)),
                                 formatAmount(players.real(u"netto"_s)),
                                 percent.isEmpty() ? u"0%"_s : percent + u"%"_s})
                        .join(u'|');
        }
        return rows;
    }

    std::unique_ptr<ScratchDatabase> m_scratch;
    std::unique_ptr<Statistics> m_statistics;
    QHash<QString, qint32> m_ids;
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_Statistics.moc"

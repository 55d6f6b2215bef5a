/*
 * Checks the three readers of Statistics against a fresh scratch database in each test: totals per
 * player, one player's tournaments, and one tournament's results. A line overload flattens each
 * row type into fields joined by "|", with numbers to ten significant digits, so whole result sets
 * compare as string lists. sortedLines removes row order where the reader's order is not under
 * test. Data comes from RecordedResults, whose three-tournament fixture returns player ids that
 * m_ids keeps by nickname. One test recomputes the totals with one statement per player plus a
 * share query, and requires the same rows.
 */
#include "core/text/DateTime.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "storage/Statistics.h"
#include "support/RecordedResults.h"
#include "support/ScratchDatabase.h"

#include <QFile>
#include <QHash>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 1 March 2026, 20:00, and the days after.
const double firstStart = 46082.0 + 20.0 / 24.0;

QString number(double value)
{
    // Ten significant digits print two thirds of 100 as 66.66666667 and drop trailing zeros, so
    // 47.75 and 0 appear as written.
    return QString::number(value, 'g', 10);
}

// A row's fields joined by "|", numbers to ten digits, the date as ISO 8601.
QString line(const PlayerStatistics &row)
{
    return QStringList{QString::number(row.playerId),
                       row.nickname,
                       QString::number(row.played),
                       number(row.spent),
                       number(row.won),
                       number(row.netto),
                       number(row.inTheMoney)}
        .join(u'|');
}

QString line(const PlayerTournament &row)
{
    return QStringList{QString::number(row.tournamentId),
                       row.name,
                       row.start.toString(Qt::ISODate),
                       QString::number(row.players),
                       QString::number(row.place),
                       number(row.spent),
                       number(row.won),
                       number(row.netto)}
        .join(u'|');
}

QString line(const TournamentResult &row)
{
    return QStringList{row.nickname, QString::number(row.place), number(row.spent), number(row.won), number(row.netto)}
        .join(u'|');
}

template <typename Row>
QStringList lines(const QList<Row> &rows)
{
    // Keeps the reader's own order, so comparing it with sortedLines tests the ordering.
    QStringList joined;
    for (const Row &row : rows)
        joined << line(row);
    return joined;
}

template <typename Row>
QStringList sortedLines(const QList<Row> &rows)
{
    // Sorting the joined texts makes the comparison independent of the order in which rows come
    // back.
    QStringList joined = lines(rows);
    joined.sort();
    return joined;
}

} // namespace

// The three lists of the Results tab as the statements read them from a real database, as typed rows.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new scratch database and a Statistics bound to it for each test; m_ids is cleared so
        // ids from an earlier test cannot leak in.
        m_scratch = std::make_unique<ScratchDatabase>();
        m_statistics = std::make_unique<Statistics>(database());
        m_ids.clear();
    }

    void cleanup()
    {
        // Statistics is released before the scratch database it was built on.
        m_statistics.reset();
        m_scratch.reset();
    }

    void emptyDatabase()
    {
        // With no rows, each reader returns an empty list, even for id 1.
        QCOMPARE(statisticsRows(), QList<PlayerStatistics>());
        QCOMPARE(playerTournaments(1), QList<PlayerTournament>());
        QCOMPARE(tournamentDetails(1), QList<TournamentResult>());
    }

    void playerStatistics()
    {
        addThreeTournaments();
        const QList<PlayerStatistics> rows = statisticsRows();
        // In the first expected row, the player spent 10 + 20 + 10 = 40 and won 47.5 + 0 + 0.25 =
        // 47.75, so netto is 7.75, and won money in 2 of 3 tournaments, giving 66.66666667.
        QCOMPARE(sortedLines(rows),
                 QStringList({id(u"Anna"_s) + u"|Anna|3|40|47.75|7.75|66.66666667"_s,
                              id(u"Bob"_s) + u"|Bob|3|30|1234.5|1204.5|33.33333333"_s,
                              id(u"Carl"_s) + u"|Carl|1|12|0|-12|0"_s, id(u"Dora"_s) + u"|Dora|1|0|0|0|0"_s,
                              id(u"Eve"_s) + u"|Eve|2|30|30|0|50"_s, id(u"Fay"_s) + u"|Fay|1|10|10.1|0.1|100"_s}));
        // By nickname.
        QCOMPARE(lines(rows), sortedLines(rows));
    }

    void playerTournaments()
    {
        addThreeTournaments();
        // Fields are tournament id, name, ISO start, players, place, spent, won and netto; for
        // example 0.25 won against 10 spent gives -9.75.
        QCOMPARE(sortedLines(playerTournaments(m_ids[u"Anna"_s])),
                 QStringList({u"1|Cup 1|"_s + dateText(0) + u"|5|1|10|47.5|37.5"_s,
                              u"2|Cup 2|"_s + dateText(1) + u"|4|3|20|0|-20"_s,
                              u"3|Cup 3|"_s + dateText(2) + u"|6|2|10|0.25|-9.75"_s}));
        QCOMPARE(sortedLines(playerTournaments(m_ids[u"Fay"_s])),
                 QStringList({u"1|Cup 1|"_s + dateText(0) + u"|5|5|10|10.1|0.1"_s}));
    }

    void tournamentDetails()
    {
        addThreeTournaments();
        // Eve entered tournament 3 twice and finished in two places.
        QCOMPARE(sortedLines(tournamentDetails(3)), QStringList({u"Anna|2|10|0.25|-9.75"_s, u"Bob|4|10|0|-10"_s,
                                                                 u"Eve|1|10|30|20"_s, u"Eve|5|10|0|-10"_s}));
        // Each netto is won minus spent, for example 1234.5 - 10 = 1224.5.
        QCOMPARE(sortedLines(tournamentDetails(1)), QStringList({u"Anna|1|10|47.5|37.5"_s, u"Bob|2|10|1234.5|1224.5"_s,
                                                                 u"Carl|3|12|0|-12"_s, u"Fay|5|10|10.1|0.1"_s}));
    }

    void deletedPlayerDropsOut()
    {
        addThreeTournaments();
        // After the delete, neither list shows that player: six players become five, and
        // tournament 1 drops from four rows to three.
        Query(database(), u"delete from player where player_id = ?"_s).addInteger(m_ids[u"Carl"_s]).execute();
        const QList<PlayerStatistics> players = statisticsRows();
        QCOMPARE(players.size(), 5);
        for (const PlayerStatistics &row : players)
            QVERIFY(row.nickname != u"Carl"_s);
        const QList<TournamentResult> details = tournamentDetails(1);
        QCOMPARE(details.size(), 3);
        for (const TournamentResult &row : details)
            QVERIFY(row.nickname != u"Carl"_s);
    }

    // A player whose results lie in no tournament has statistics, but no tournaments.
    void resultsOutsideAnyTournament()
    {
        const qint32 gus = addPlayer(u"Gus"_s);
        // Tournament 99 has no tournament row, yet the result counts as one played: spent 10, won
        // 5, netto -5, share 100.
        data().addResult(99, gus, 1, 10, 5);
        QCOMPARE(lines(statisticsRows()), QStringList({QString::number(gus) + u"|Gus|1|10|5|-5|100"_s}));
        // Listing a player's tournaments needs a tournament row, so nothing comes back here.
        QCOMPARE(playerTournaments(gus), QList<PlayerTournament>());
    }

    // The figures of all players come from one statement; they are those of the statement per
    // player it replaced, row for row.
    void sameFiguresAsOneStatementPerPlayer()
    {
        addThreeTournaments();
        // A second player with the same nickname checks that the totals stay apart by id; with the
        // result in tournament 99 and the deleted player, the six rows cover the cases of the
        // tests above.
        const qint32 twin = addPlayer(u"Anna"_s);
        data().addResult(2, twin, 4, 10, 0);
        data().addResult(99, m_ids[u"Bob"_s], 2, 10, 12.34);
        Query(database(), u"delete from player where player_id = ?"_s).addInteger(m_ids[u"Carl"_s]).execute();
        const QList<PlayerStatistics> rows = statisticsRows();
        // The order must match as well, not only the set of rows.
        QCOMPARE(lines(rows), statisticsOneStatementPerPlayer());
        QCOMPARE(rows.size(), 6);
    }

    // A reader that fails raises, and leaves the rows it read before.
    void failureRaises()
    {
        addThreeTournaments();
        // Closing and then deleting the scratch file makes the next read fail inside the database
        // engine.
        database().close();
        QVERIFY(QFile::remove(m_scratch->path()));
        QList<PlayerStatistics> rows;
        try {
            m_statistics->readPlayerStatistics(rows);
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), DatabaseError::engineClass);
        }
        // The failure came before any row was read, so the list passed in stays empty.
        QVERIFY(rows.isEmpty());
        QList<TournamentResult> details;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_statistics->readTournamentDetails(1, details));
    }

private:
    Database &database() { return m_scratch->database; }
    // Built anew on each call around the scratch database.
    RecordedResults data() { return RecordedResults{database()}; }

    QList<PlayerStatistics> statisticsRows()
    {
        QList<PlayerStatistics> rows;
        m_statistics->readPlayerStatistics(rows);
        return rows;
    }

    QList<PlayerTournament> playerTournaments(qint32 playerId)
    {
        QList<PlayerTournament> rows;
        m_statistics->readPlayerTournaments(playerId, rows);
        return rows;
    }

    QList<TournamentResult> tournamentDetails(qint32 tournamentId)
    {
        QList<TournamentResult> rows;
        m_statistics->readTournamentDetails(tournamentId, rows);
        return rows;
    }

    qint32 addPlayer(const QString &nickname)
    {
        const qint32 playerId = data().addPlayer(nickname);
        // QHash::insert replaces the entry, so a later player with the same nickname takes over
        // that name's id.
        m_ids.insert(nickname, playerId);
        return playerId;
    }

    // On a const QHash, operator[] gives 0 for an unknown nickname and inserts nothing.
    QString id(const QString &nickname) const { return QString::number(m_ids[nickname]); }

    // Day offsets are added to the fixture's first start and printed as ISO text, the way the
    // reader's start dates are printed.
    static QString dateText(int day) { return DateTime::toQDateTime(firstStart + day).toString(Qt::ISODate); }

    // The recorded results of the shared fixture, with their players' ids kept by nickname.
    void addThreeTournaments() { m_ids.insert(data().addThreeTournaments(firstStart)); }

    // The player statistics read with the statement for all players and a further statement for
    // each player's in-the-money share, as the program once did.
    QStringList statisticsOneStatementPerPlayer()
    {
        QStringList rows;
        // Grouping by both nickname and id keeps players who share a nickname in separate rows.
        Query players(database(), u"select player_id, player_nickname, count(distinct(tournament_id)) as played, "
                                  "sum(result_won) as won, sum(result_spent) as spent, "
                                  "sum(result_won) - sum (result_spent) as netto "
                                  "from result inner join  player on (result.player_id = player.player_id) "
                                  "group by player_nickname, player_id"_s);
        for (players.open(); !players.eof(); players.next()) {
            const QString playerId = players.text(u"player_id"_s);
            // The share is the number of tournaments with a positive win times 100, divided by the
            // number played; one of two gives 50.
            Query share(database(), u"select (select count(Distinct(tournament_id)) from result where result_won > 0 "
                                    "and player_id = "_s
                                        + playerId + u") * 100 / count(Distinct(tournament_id)) as itm"_s
                                        + u" from result where player_id = "_s + playerId);
            share.open();
            rows << QStringList({playerId, players.text(u"player_nickname"_s), players.text(u"Played"_s),
                                 number(players.real(u"spent"_s)), number(players.real(u"won"_s)),
                                 number(players.real(u"netto"_s)), number(share.real(u"itm"_s))})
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

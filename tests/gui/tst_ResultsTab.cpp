/*
 * Checks the Results tab's three grids against results written straight into a real database:
 * sgResultP lists per-player totals, choosing a player fills sgResultT with that player's
 * tournaments, and choosing a tournament fills sgResultTD with everyone's results in it. The grids
 * are read when the tab becomes current, on the Refresh button or F5, and on a click in a grid, so
 * tests switch to tab 0 and back to force a read. An empty grid shows one blank row, and choosing
 * that row reads nothing further. Failures reach the prompter as a single Message.
 */
#include "core/text/DateTime.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "support/GridChoice.h"
#include "support/ProgramTestCase.h"
#include "support/RecordedResults.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// 1 March 2026, 20:00, and the days after.
const double firstStart = 46082.0 + 20.0 / 24.0;

} // namespace

// The Results tab on the whole program with a real database: what the three grids show as players
// and tournaments are chosen, read again each time the tab is shown.
class TestResultsTab : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // commaLocale sets a comma locale as the default; this keeps it from reaching the tests
        // after it.
        QLocale::setDefault(QLocale::c());
        finishProgram();
    }

    void emptyDatabase()
    {
        showResultsTab();
        // Seven blank columns: an empty database still leaves one row in the players grid.
        QCOMPARE(GridChoice::rows(players()), QStringList({u"||||||"_s}));
        // A read of the tournaments would change that model's data; the spy's count of 0 shows
        // that choosing the blank row reads nothing.
        QSignalSpy tournamentsRead(tournaments().model(), &QAbstractItemModel::dataChanged);
        players().selectRow(0);
        QCOMPARE(tournamentsRead.count(), 0);
        QCOMPARE(GridChoice::rows(details()), QStringList({u"||||"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void playerStatistics()
    {
        addThreeTournaments();
        showResultsTab();
        // Columns are id, nickname, entries, spent, winnings, balance and the share of entries
        // with winnings. Anna: 3 entries, spent 40, won 47.5 + 0 + .25 = 47.75, balance 7.75, and
        // two of her three entries won something, giving 66.67%. Zero sums show as blank cells, as
        // Eve's balance of 30 − 30.
        QCOMPARE(sortedRows(players()),
                 QStringList({id(u"Anna"_s) + u"|Anna|3|40|47.75|7.75|66.67%"_s,
                              id(u"Bob"_s) + u"|Bob|3|30|1234.5|1204.5|33.33%"_s,
                              id(u"Carl"_s) + u"|Carl|1|12||-12|0%"_s, id(u"Dora"_s) + u"|Dora|1||||0%"_s,
                              id(u"Eve"_s) + u"|Eve|2|30|30||50%"_s, id(u"Fay"_s) + u"|Fay|1|10|10.1|.1|100%"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void playerTournamentsAndDetails()
    {
        addThreeTournaments();
        showResultsTab();
        chooseTournamentOf(u"Bob"_s, u"1"_s);
        players().selectRow(rowOf(players(), 1, u"Anna"_s));
        // Tournament columns are id, name, start, players, place, spent, winnings and balance; the
        // details stay blank until a tournament is chosen.
        QCOMPARE(sortedRows(tournaments()), QStringList({u"1|Cup 1|"_s + dateText(0) + u"|5|1|10|47.5|37.5"_s,
                                                         u"2|Cup 2|"_s + dateText(1) + u"|4|3|20|0|-20"_s,
                                                         u"3|Cup 3|"_s + dateText(2) + u"|6|2|10|.25|-9.75"_s}));
        QCOMPARE(GridChoice::rows(details()), QStringList({u"||||"_s}));

        tournaments().selectRow(rowOf(tournaments(), 0, u"3"_s));
        // Eve entered tournament 3 twice and finished in two places.
        QCOMPARE(sortedRows(details()), QStringList({u"Anna|2|10|.25|-9.75"_s, u"Bob|4|10|0|-10"_s, u"Eve|1|10|30|20"_s,
                                                     u"Eve|5|10|0|-10"_s}));
        tournaments().selectRow(rowOf(tournaments(), 0, u"1"_s));
        // Details columns are nickname, place, spent, winnings and balance; Fay's 10.1 − 10 shows
        // as .1.
        QCOMPARE(sortedRows(details()), QStringList({u"Anna|1|10|47.5|37.5"_s, u"Bob|2|10|1234.5|1224.5"_s,
                                                     u"Carl|3|12|0|-12"_s, u"Fay|5|10|10.1|.1"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void deletedPlayerDropsOut()
    {
        addThreeTournaments();
        // Only the player row is deleted; that player's results stay in the result table.
        Query(database(), u"delete from player where player_id = ?"_s).addInteger(m_ids[u"Carl"_s]).execute();
        showResultsTab();
        // The deleted player's results drop out of both grids: 5 of the 6 players and 3 of
        // tournament 1's 4 results remain.
        QCOMPARE(rowOf(players(), 1, u"Carl"_s), -1);
        QCOMPARE(players().model()->rowCount(), 5);
        chooseTournamentOf(u"Anna"_s, u"1"_s);
        QCOMPARE(rowOf(details(), 0, u"Carl"_s), -1);
        QCOMPARE(details().model()->rowCount(), 3);
    }

    void readAgainEachTimeTheTabIsShown()
    {
        showResultsTab();
        const qint32 anna = addPlayer(u"Anna"_s);
        data().addTournament(1, u"Cup 1"_s, 5, firstStart);
        data().addResult(1, anna, 1, 10, 50);
        // The tab was read before the data was added, so the grid stays blank until the tab is
        // shown again.
        QCOMPARE(GridChoice::cell(players(), 0, 1), QString());
        tabs().setCurrentIndex(0);
        showResultsTab();
        QCOMPARE(GridChoice::rows(players()), QStringList({QString::number(anna) + u"|Anna|1|10|50|40|100%"_s}));
    }

    void refresh_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("F5") << true;
    }

    // Another station writes a result into the tournament shown and deletes another one meanwhile.
    void refresh()
    {
        QFETCH(bool, byKey);
        addThreeTournaments();
        showResultsTab();
        chooseTournamentOf(u"Anna"_s, u"3"_s);
        // Fay gains a result in tournament 3, which is on display; tournament 2 loses its results
        // and its row.
        data().addResult(3, m_ids[u"Fay"_s], 3, 10, 0);
        Query(database(), u"delete from result where tournament_id = 2"_s).execute();
        Query(database(), u"delete from tournament where tournament_id = 2"_s).execute();

        if (byKey) {
            // F5 reaches the program only through the active window.
            QApplication::setActiveWindow(&mainWindow());
            QTest::keyClick(&mainWindow(), Qt::Key_F5);
        } else {
            widget<QPushButton>(u"btnRefresh"_s)->click();
        }
        // After the refresh the same player and tournament stay chosen, Fay's entry count rises to
        // 2, tournament 2 is gone and the details include Fay's new row.
        QCOMPARE(GridChoice::cell(players(), players().selectedRow(), 1), u"Anna"_s);
        QCOMPARE(GridChoice::cell(players(), rowOf(players(), 1, u"Fay"_s), 2), u"2"_s);
        QCOMPARE(rowOf(tournaments(), 0, u"2"_s), -1);
        QCOMPARE(GridChoice::cell(tournaments(), tournaments().selectedRow(), 0), u"3"_s);
        QCOMPARE(sortedRows(details()), QStringList({u"Anna|2|10|.25|-9.75"_s, u"Bob|4|10|0|-10"_s, u"Eve|1|10|30|20"_s,
                                                     u"Eve|5|10|0|-10"_s, u"Fay|3|10|0|-10"_s}));

        // The tournament shown is gone: the player stays chosen, the details go.
        Query(database(), u"delete from result where tournament_id = 3"_s).execute();
        Query(database(), u"delete from tournament where tournament_id = 3"_s).execute();
        widget<QPushButton>(u"btnRefresh"_s)->click();
        QCOMPARE(GridChoice::cell(players(), players().selectedRow(), 1), u"Anna"_s);
        // With the chosen tournament gone nothing is selected in the tournaments grid, and the
        // details fall back to a blank row.
        QCOMPARE(tournaments().selectedRow(), -1);
        QCOMPARE(GridChoice::rows(details()), QStringList({u"||||"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void commaLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        addThreeTournaments();
        showResultsTab();
        // Reset before comparing: the cells keep the comma formatting they got when they were
        // read.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(GridChoice::cell(players(), rowOf(players(), 1, u"Anna"_s), 6), u"66,67%"_s);
        QCOMPARE(GridChoice::cell(players(), rowOf(players(), 1, u"Fay"_s), 4), u"10,1"_s);
    }

    // A player whose results lie in no tournament shows no tournaments; that empty row selects nothing.
    void emptyTournamentRowChangesNothing()
    {
        const qint32 gus = addPlayer(u"Gus"_s);
        // Tournament 99 has no tournament row, so the player has statistics but no tournaments to
        // list.
        data().addResult(99, gus, 1, 10, 5);
        showResultsTab();
        QCOMPARE(GridChoice::rows(players()), QStringList({QString::number(gus) + u"|Gus|1|10|5|-5|100%"_s}));
        players().selectRow(0);
        QCOMPARE(GridChoice::rows(tournaments()), QStringList({u"|||||||"_s}));
        QSignalSpy detailsRead(details().model(), &QAbstractItemModel::dataChanged);
        tournaments().selectRow(0);
        QCOMPARE(detailsRead.count(), 0);
    }

    // A click on the player row already selected reads that player's tournaments again and empties
    // the details, as a click on another row does.
    void clickOnTheSelectedPlayerReadsAgain()
    {
        addThreeTournaments();
        showResultsTab();
        const int fay = rowOf(players(), 1, u"Fay"_s);
        GridChoice::clickRow(players(), fay);
        const QString cup1 = u"1|Cup 1|"_s + dateText(0) + u"|5|5|10|10.1|.1"_s;
        QCOMPARE(GridChoice::rows(tournaments()), QStringList{cup1});
        GridChoice::clickRow(tournaments(), 0);
        QCOMPARE(details().model()->rowCount(), 4);

        data().addResult(4, m_ids[u"Fay"_s], 1, 10, 20);
        // A plain mouse click on the row that is already selected, which must read again even
        // though the selection does not change.
        QTest::mouseClick(players().viewport(), Qt::LeftButton, {},
                          players().visualRect(players().model()->index(fay, 0)).center());
        QCOMPARE(players().selectedRow(), fay);
        // The new result in tournament 4 appears, and the details are emptied until a tournament
        // is chosen again.
        QCOMPARE(sortedRows(tournaments()), QStringList({cup1, u"4|Cup 4|"_s + dateText(3) + u"|2|1|10|20|10"_s}));
        QCOMPARE(GridChoice::rows(details()), QStringList({u"||||"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void failureIsReported()
    {
        addThreeTournaments();
        showResultsTab();
        players().selectRow(rowOf(players(), 1, u"Anna"_s));
        // Closing the database and removing its file makes the next read fail.
        database().close();
        QVERIFY(QFile::remove(m_env->databaseFile()));
        tabs().setCurrentIndex(0);
        showResultsTab();
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Message);
        QVERIFY2(m_env->prompter.lastText().startsWith(DatabaseError::engineClass + u" - "_s),
                 qPrintable(m_env->prompter.lastText()));
        // The failed read leaves the players grid with one blank row and one message.
        QCOMPARE(GridChoice::rows(players()), QStringList({u"||||||"_s}));

        m_env->prompter.clear();
        // The tournaments grid still holds the rows read before the failure, so choosing one tries
        // a read, reports once more and leaves the details with one row.
        tournaments().selectRow(rowOf(tournaments(), 0, u"1"_s));
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QCOMPARE(details().model()->rowCount(), 1);
    }

private:
    Database &database() { return m_app->database(); }
    RecordedResults data() { return RecordedResults{database()}; }
    QTabWidget &tabs() { return *widget<QTabWidget>(u"pControl"_s); }
    GridView &players() { return *widget<GridView>(u"sgResultP"_s); }
    GridView &tournaments() { return *widget<GridView>(u"sgResultT"_s); }
    GridView &details() { return *widget<GridView>(u"sgResultTD"_s); }

    void showResultsTab()
    {
        // The tab's grids are read when the tab becomes current on the shown window.
        mainWindow().show();
        tabs().setCurrentWidget(widget<QWidget>(u"tabResult"_s));
    }

    // Fills the details with a tournament of a player, by choosing both.
    void chooseTournamentOf(const QString &nickname, const QString &tournamentId)
    {
        players().selectRow(rowOf(players(), 1, nickname));
        tournaments().selectRow(rowOf(tournaments(), 0, tournamentId));
        // More than one row means the details were actually read, not left as the blank row.
        QVERIFY(details().model()->rowCount() > 1);
    }

    qint32 addPlayer(const QString &nickname)
    {
        const qint32 playerId = data().addPlayer(nickname);
        // Kept by nickname so the expected rows can be written with the ids the database gave.
        m_ids.insert(nickname, playerId);
        return playerId;
    }

    QString id(const QString &nickname) const { return QString::number(m_ids[nickname]); }

    static QString dateText(int day)
    {
        const QDateTime start = DateTime::toQDateTime(firstStart + day);
        // Uses the system locale, not the default, so the comma locale set in commaLocale does not
        // change the dates expected here.
        return QLocale::system().toString(start.date(), QLocale::ShortFormat) + u" 20:00:00"_s;
    }

    static QStringList sortedRows(const GridView &grid)
    {
        QStringList rows = GridChoice::rows(grid);
        rows.sort();
        return rows;
    }

    static int rowOf(const GridView &grid, int column, const QString &text)
    {
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            if (GridChoice::cell(grid, row, column) == text)
                return row;
        }
        // -1 when no row holds the text in that column; tests use this to show that a row is gone.
        return -1;
    }

    // The recorded results of the shared fixture, with their players' ids kept by nickname.
    void addThreeTournaments() { m_ids.insert(data().addThreeTournaments(firstStart)); }

    // Player ids by nickname, filled by addPlayer and addThreeTournaments.
    QHash<QString, qint32> m_ids;
};

QTEST_MAIN(TestResultsTab)
#include "tst_ResultsTab.moc"

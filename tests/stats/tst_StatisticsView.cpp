/*
 * Runs the whole program on a real database and checks the grids of its Results tab. sgResultP
 * lists one row per player with played, spent, won, net and in-the-money share. Selecting a player
 * fills sgResultT with that player's tournaments, and selecting a tournament fills sgResultTD with
 * each result in it. Each test writes rows through RecordedResults and then switches to the tab,
 * which is when the grids are read, so rows written while the tab is showing stay unseen until it
 * is shown again. Database failures must reach the scripted prompter as one message per read, and
 * several tests check that no prompt appeared at all.
 */
#include "core/text/DateTime.h"
#include "app/ProgramWindows.h"
#include "gui/ResultsTab.h"
#include "gui/SetupTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/prizes/AmountFormat.h"
#include "gui/stats/StatisticsView.h"
#include "stats/RecordedResults.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "support/ProgramTestCase.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QLocale>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 1 March 2026, 20:00, and the days after.
const double firstStart = 46082.0 + 20.0 / 24.0;

} // namespace

// The Results tab on the whole program with a real database.
class TestStatisticsView : public ProgramTestCase
{
    Q_OBJECT

private slots:
    // Shares keep at most two decimals, rounded, and drop trailing zeros: 200/3 gives 66.67% and
    // 50.0 gives 50%.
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
        QCOMPARE(InTheMoneyText(share), text);
    }

    void emptyDatabase()
    {
        showResultsTab();
        // With no players the grid still holds the header and one blank row, hence two rows and
        // six separators.
        QCOMPARE(tab().sgResultP->gridRowCount(), 2);
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultP), QStringList({u"||||||"_s}));
        // Marks both lower grids so the selection below shows which one it touches: the blank
        // player row leaves sgResultT as it was but still empties sgResultTD.
        tab().sgResultT->setCell(0, 1, u"kept"_s);
        tab().sgResultTD->setCell(0, 1, u"old"_s);
        tab().sgResultP->selectRow(1);
        QCOMPARE(tab().sgResultT->cell(0, 1), u"kept"_s);
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultTD), QStringList({u"||||"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void playerStatistics()
    {
        addThreeTournaments();
        showResultsTab();
        // Anna's row traced: tournaments 1, 2 and 3 cost 10 + 20 + 10 = 40 and won 47.5 + 0 + 0.25
        // = 47.75, giving a net of 7.75, and she won money in 2 of 3, so 66.67%. Amounts of zero
        // show as empty cells and 0.1 as .1; Eve's two entries in tournament 3 count as one
        // tournament played.
        QCOMPARE(RecordedResults::sortedRows(*tab().sgResultP),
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
        // Stale text in the details proves that choosing a player clears them.
        tab().sgResultTD->setCell(0, 1, u"old"_s);
        tab().sgResultP->selectRow(rowOf(*tab().sgResultP, 1, u"Anna"_s));
        // Columns are id, name, start, players, finish, spent, won and net; unlike the player
        // grid, a won amount of zero shows here as 0.
        QCOMPARE(RecordedResults::sortedRows(*tab().sgResultT),
                 QStringList({u"1|Cup 1|"_s + dateText(0) + u"|5|1|10|47.5|37.5"_s,
                              u"2|Cup 2|"_s + dateText(1) + u"|4|3|20|0|-20"_s,
                              u"3|Cup 3|"_s + dateText(2) + u"|6|2|10|.25|-9.75"_s}));
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultTD), QStringList({u"||||"_s}));

        // The tournament is found by its id in column 0, since grid order is not fixed.
        tab().sgResultT->selectRow(rowOf(*tab().sgResultT, 0, u"3"_s));
        // Eve entered tournament 3 twice and finished in two places.
        QCOMPARE(RecordedResults::sortedRows(*tab().sgResultTD),
                 QStringList({u"Anna|2|10|.25|-9.75"_s, u"Bob|4|10|0|-10"_s, u"Eve|1|10|30|20"_s,
                              u"Eve|5|10|0|-10"_s}));
        tab().sgResultT->selectRow(rowOf(*tab().sgResultT, 0, u"1"_s));
        QCOMPARE(RecordedResults::sortedRows(*tab().sgResultTD),
                 QStringList({u"Anna|1|10|47.5|37.5"_s, u"Bob|2|10|1234.5|1224.5"_s, u"Carl|3|12|0|-12"_s,
                              u"Fay|5|10|10.1|.1"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void deletedPlayerDropsOut()
    {
        addThreeTournaments();
        // Carl's results stay in the result table; only his player row goes.
        Query(database(), u"delete from player where player_id = ?"_s).addInteger(m_ids[u"Carl"_s]).execute();
        showResultsTab();
        QCOMPARE(rowOf(*tab().sgResultP, 1, u"Carl"_s), -1);
        // The header and five remaining players; the details of tournament 1 likewise hold the
        // header and three rows, leaving out Carl's result.
        QCOMPARE(tab().sgResultP->gridRowCount(), 6);
        // Loads the details directly, without selecting a row in either grid.
        LoadDetails(u"1"_s);
        QCOMPARE(rowOf(*tab().sgResultTD, 0, u"Carl"_s), -1);
        QCOMPARE(tab().sgResultTD->gridRowCount(), 4);
    }

    void readAgainEachTimeTheTabIsShown()
    {
        showResultsTab();
        const qint32 anna = addPlayer(u"Anna"_s);
        data().addTournament(1, u"Cup 1"_s, 5, firstStart);
        data().addResult(1, anna, 1, 10, 50);
        // A row written while the tab is showing is not read until the tab is left and shown
        // again.
        QCOMPARE(tab().sgResultP->cell(1, 1), QString());
        window().pControl->setCurrentWidget(window().tabSetup);
        showResultsTab();
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultP),
                 QStringList({QString::number(anna) + u"|Anna|1|10|50|40|100%"_s}));
    }

    void commaLocale()
    {
        // The grids format numbers with the default locale when they read, and it is put back
        // before the comparisons, so a failing check cannot leave German formatting to later
        // tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        addThreeTournaments();
        showResultsTab();
        QLocale::setDefault(QLocale::c());
        // Column 6 is the share and column 4 the amount won.
        QCOMPARE(tab().sgResultP->cell(6, rowOf(*tab().sgResultP, 1, u"Anna"_s)), u"66,67%"_s);
        QCOMPARE(tab().sgResultP->cell(4, rowOf(*tab().sgResultP, 1, u"Fay"_s)), u"10,1"_s);
    }

    // A player whose results lie in no tournament shows no tournaments; that empty row selects nothing.
    void emptyTournamentRowChangesNothing()
    {
        const qint32 gus = addPlayer(u"Gus"_s);
        // No tournament 99 exists, yet the result still counts in Gus's figures: played 1, spent
        // 10, won 5, net -5.
        data().addResult(99, gus, 1, 10, 5);
        showResultsTab();
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultP),
                 QStringList({QString::number(gus) + u"|Gus|1|10|5|-5|100%"_s}));
        tab().sgResultP->selectRow(1);
        // One blank row of eight columns; it is this row that is then selected.
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultT), QStringList({u"|||||||"_s}));
        tab().sgResultTD->setCell(0, 1, u"kept"_s);
        tab().sgResultT->selectRow(1);
        QCOMPARE(tab().sgResultTD->cell(0, 1), u"kept"_s);
    }

    // A click on the player row already selected reads that player's tournaments again and empties
    // the details, as a click on another row does.
    void clickOnTheSelectedPlayerReadsAgain()
    {
        addThreeTournaments();
        showResultsTab();
        const int fay = rowOf(*tab().sgResultP, 1, u"Fay"_s);
        // Clicks through the viewport instead of calling selectRow, so that a second click on this
        // same row can be tested below.
        clickRow(*tab().sgResultP, fay);
        const QString cup1 = u"1|Cup 1|"_s + dateText(0) + u"|5|5|10|10.1|.1"_s;
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultT), QStringList{cup1});
        clickRow(*tab().sgResultT, 1);
        // The header plus the four results of Cup 1.
        QCOMPARE(tab().sgResultTD->gridRowCount(), 5);

        // Cup 4 exists with two players: Fay finishes first, spends 10 and wins 20 for a net of
        // 10, and nothing reads this until the next click.
        data().addResult(4, m_ids[u"Fay"_s], 1, 10, 20);
        clickRow(*tab().sgResultP, fay);
        QCOMPARE(tab().sgResultP->selectedRow(), fay);
        QCOMPARE(RecordedResults::sortedRows(*tab().sgResultT),
                 QStringList({cup1, u"4|Cup 4|"_s + dateText(3) + u"|2|1|10|20|10"_s}));
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultTD), QStringList({u"||||"_s}));
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    // The figures of all players come from one statement; they are those of the statement per
    // player it replaced, row for row.
    void sameFiguresAsOneStatementPerPlayer()
    {
        addThreeTournaments();
        // A second player with the same nickname stays a row of its own, and m_ids now maps Anna
        // to this twin.
        const qint32 twin = addPlayer(u"Anna"_s);
        data().addResult(2, twin, 4, 10, 0);
        // A result in a tournament that does not exist still counts towards Bob's figures.
        data().addResult(99, m_ids[u"Bob"_s], 2, 10, 12.34);
        Query(database(), u"delete from player where player_id = ?"_s).addInteger(m_ids[u"Carl"_s]).execute();
        showResultsTab();
        // Compared without sorting, so the rows must also come in the reference statement's order;
        // the seven rows are the header and six players, Carl gone.
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultP), statisticsOneStatementPerPlayer());
        QCOMPARE(tab().sgResultP->gridRowCount(), 7);
    }

    void failureIsReported()
    {
        addThreeTournaments();
        showResultsTab();
        // Closing the database and removing its file makes the next read fail.
        database().close();
        QVERIFY(QFile::remove(m_env->databaseFile()));
        // Leaving and showing the tab again forces a read.
        window().pControl->setCurrentWidget(window().tabSetup);
        showResultsTab();
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Message);
        QVERIFY2(m_env->prompter.lastText().startsWith(DatabaseError::engineClass + u" - "_s),
                 qPrintable(m_env->prompter.lastText()));
        // After the failure the player grid shows one blank row.
        QCOMPARE(RecordedResults::gridRows(*tab().sgResultP), QStringList({u"||||||"_s}));

        m_env->prompter.clear();
        // The details read reports its own failure and leaves the header and one blank row.
        LoadDetails(u"1"_s);
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QCOMPARE(tab().sgResultTD->gridRowCount(), 2);
    }

private:
    TfrmMainr5VedevEdudu &window() { return *m_windows->frmMainr5VedevEdudu; }
    ResultsTab &tab() { return *window().tabResult; }
    Database &database() { return window().database(); }
    // A fresh helper bound to the window's database on each call; it holds only a reference.
    RecordedResults data() { return RecordedResults{database()}; }

    void showResultsTab() { window().pControl->setCurrentWidget(window().tabResult); }

    // Loads tournament details through the statistics view, with no row selected in any grid.
    void LoadDetails(const QString &tournamentId) { m_windows->statisticsView->LoadTournamentDetails(tournamentId); }

    // Remembers the id under the nickname; a repeated nickname replaces the earlier entry.
    qint32 addPlayer(const QString &nickname)
    {
        const qint32 playerId = data().addPlayer(nickname);
        m_ids.insert(nickname, playerId);
        return playerId;
    }

    // An unknown nickname reads as id 0 from the const hash.
    QString id(const QString &nickname) const { return QString::number(m_ids[nickname]); }

    // Every tournament here starts at 20:00 on firstStart plus a whole number of days, so only the
    // date part depends on the system locale.
    static QString dateText(int day)
    {
        const QDateTime start = DateTime::toQDateTime(firstStart + day);
        return QLocale::system().toString(start.date(), QLocale::ShortFormat) + u" 20:00:00"_s;
    }

    static void clickRow(StringGrid &grid, int row)
    {
        // Grid row 0 is the header and not an item, so grid row r is item row r - 1; the click
        // lands on the centre of that row's first cell.
        const QRect cell = grid.visualItemRect(grid.item(row - 1, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }

    static int rowOf(const StringGrid &grid, int column, const QString &text)
    {
        // Starts at 1 to skip the header; -1 means no row holds the text in that column.
        for (int row = 1; row < grid.gridRowCount(); ++row) {
            if (grid.cell(column, row) == text)
                return row;
        }
        return -1;
    }

    // Anna wins in two of three tournaments, Bob in one of three, Carl and Dora never; Dora spent
    // nothing; Eve entered tournament 3 twice; Fay won in her only tournament.
    void addThreeTournaments()
    {
        for (const QString &nickname : {u"Anna"_s, u"Bob"_s, u"Carl"_s, u"Dora"_s, u"Eve"_s, u"Fay"_s})
            addPlayer(nickname);
        RecordedResults results = data();
        results.addTournament(1, u"Cup 1"_s, 5, firstStart);
        results.addTournament(2, u"Cup 2"_s, 4, firstStart + 1);
        results.addTournament(3, u"Cup 3"_s, 6, firstStart + 2);
        results.addResult(1, m_ids[u"Anna"_s], 1, 10, 47.5);
        results.addResult(1, m_ids[u"Bob"_s], 2, 10, 1234.5);
        results.addResult(1, m_ids[u"Carl"_s], 3, 12, 0);
        // Fay finishes last of five yet wins 10.1, so the share counts money won, not places.
        results.addResult(1, m_ids[u"Fay"_s], 5, 10, 10.1);
        results.addResult(2, m_ids[u"Anna"_s], 3, 20, 0);
        results.addResult(2, m_ids[u"Bob"_s], 1, 10, 0);
        results.addResult(2, m_ids[u"Dora"_s], 2, 0, 0);
        results.addResult(3, m_ids[u"Anna"_s], 2, 10, 0.25);
        results.addResult(3, m_ids[u"Bob"_s], 4, 10, 0);
        results.addResult(3, m_ids[u"Eve"_s], 1, 10, 30);
        results.addResult(3, m_ids[u"Eve"_s], 5, 10, 0);
        // Cup 4 gives Eve a second tournament with nothing won, which makes her share 1 of 2.
        results.addTournament(4, u"Cup 4"_s, 2, firstStart + 3);
        results.addResult(4, m_ids[u"Eve"_s], 2, 10, 0);
    }

    // The player statistics read with the statement for all players and a further statement for
    // each player's in-the-money share, as the program once did.
    QStringList statisticsOneStatementPerPlayer()
    {
        QStringList rows;
        // Groups by nickname and id together, so same-named players stay apart, and the inner join
        // leaves out results whose player is gone.
        Query players(database(),
                      u"select player_id, player_nickname, count(distinct(tournament_id)) as played, "
                      "sum(result_won) as won, sum(result_spent) as spent, "
                      "sum(result_won) - sum (result_spent) as netto "
                      "from result inner join  player on (result.player_id = player.player_id) "
                      "group by player_nickname, player_id"_s);
        for (players.open(); !players.eof(); players.next()) {
            const QString playerId = players.text(u"player_id"_s);
            // The share per player: tournaments with money won, times 100, over tournaments
            // played, in one statement per player with the id placed in the text.
            Query share(database(), u"select (select count(Distinct(tournament_id)) from result where result_won > 0 "
                                    "and player_id = "_s
                                        + playerId + u") * 100 / count(Distinct(tournament_id)) as itm"_s
                                        + u" from result where player_id = "_s + playerId);
            share.open();
            // A zero share formats as empty text, which becomes 0% below, as the grid shows it.
            const QString percent = formatAmount(share.real(u"itm"_s));
            rows << QStringList({playerId, players.text(u"player_nickname"_s), players.text(u"Played"_s),
                                 formatAmount(players.real(u"spent"_s)), formatAmount(players.real(u"won"_s)),
                                 formatAmount(players.real(u"netto"_s)),
                                 percent.isEmpty() ? u"0%"_s : percent + u"%"_s})
                        .join(u'|');
        }
        return rows;
    }

    // Nickname to player id, filled by addPlayer.
    QHash<QString, qint32> m_ids;
};

QTEST_MAIN(TestStatisticsView)
#include "tst_StatisticsView.moc"

/*
 * Tests drive the Tables tab inside a bare window, built on a Tournament with a manual time
 * source, a recording sound player and a scripted prompter. A TableRequests object is connected to
 * the tab's draw and move signals, so button clicks reach the seating and its questions go through
 * the prompter. Each test buys in numbered entrants, may fix a seating with layOut, then reads the
 * seats and moves grids back as pipe-joined rows alongside the summary label. Prompter answers
 * must be queued before the action that asks, and cleanup requires the prompter's unexpected list
 * to be empty.
 */
#include "core/Tournament.h"
#include "gui/TableRequests.h"
#include "gui/TablesTab.h"
#include "gui/dialogs/MovePlayerDialog.h"
#include "gui/models/SeatMovesModel.h"
#include "gui/models/SeatsModel.h"
#include "gui/widgets/GridView.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedPrompter.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// Separator between the per-table player counts in the summary label, as in "9 · 9 · 8"; it
// carries its own spaces, so the tests concatenate it directly.
const QString middleDot = QStringLiteral(" \u00B7 ");

} // namespace

// The Tables tab as a director uses it: the settings, the draw, the grids, the button question of a
// balance (answered and cancelled), a move by hand.
class TestTablesTab : public QObject
{
    Q_OBJECT

private:
    // Time, sound and prompter are members so they last across tests; init hands them to each new
    // Tournament.
    ManualTimeSource m_time;
    RecordingSoundPlayer m_sound;
    ScriptedPrompter m_prompter;
    std::unique_ptr<Tournament> m_tournament;
    // Owns the tab and the TableRequests as Qt children, so resetting it deletes both.
    std::unique_ptr<QWidget> m_window;
    TablesTab *m_tab = nullptr;

    // Finds a child of the window by object name and stops the whole run with qFatal if it is
    // absent, so a renamed widget fails loudly instead of dereferencing null.
    template <typename Widget>
    Widget *control(const QString &name)
    {
        auto *found = m_window->findChild<Widget *>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }
    GridView *grid(const QString &name) { return control<GridView>(name); }
    // Reads every cell in display role and joins each row with '|', so an empty row of five
    // columns reads "||||", which is what the moves grid shows before any move.
    QStringList rows(const QString &name)
    {
        QStringList lines;
        const QAbstractItemModel *model = grid(name)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            lines << cells.join('|');
        }
        return lines;
    }
    QString summary() { return control<QLabel>(QStringLiteral("lTables"))->text(); }
    EntrantList &entrants() { return m_tournament->entrants(); }
    Seating &seating() { return m_tournament->seating(); }

    // Replaces the entrant list with players 1 to count, nicknamed with two-digit padding: 3 gives
    // P01, P02, P03.
    void buyIn(int count)
    {
        QList<Entrant> list;
        for (int number = 1; number <= count; ++number) {
            Entrant entrant;
            entrant.playerId = number;
            entrant.nickname = QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0'));
            list << entrant;
        }
        entrants().setEntrants(list);
    }
    // Tables of ten, the entrants seated in order from seat 1: "10 8".
    void layOut(const QList<int> &tables)
    {
        // Starts from the current seating settings with the other members empty, so nothing from
        // an earlier draw survives.
        SeatingState state{seating().settings(), {}, {}};
        // The entrant index runs across tables: for {10, 8}, table 1 holds indexes 0 to 9 and
        // table 2 holds 10 to 17. Index 0 is P01.
        int key = 0;
        for (int number = 1; number <= tables.size(); ++number) {
            state.plan.openTable(number, 10);
            for (int seat = 1; seat <= tables.at(number - 1); ++seat, ++key)
                state.plan.seat({key, entrants().at(key).nickname}, {number, seat});
        }
        // Restoring sets the seating in one step, without a draw and without any prompt.
        seating().restore(state);
    }
    // The index is zero-based into the entrant list, so eliminate(10) removes P11.
    void eliminate(int index)
    {
        entrants().eliminate(index);
        // The question comes once the elimination is complete.
        QCoreApplication::sendPostedEvents();
    }

private slots:
    // Each test gets a fresh tournament, window and tab, and the cleared prompter carries no
    // answers over from the previous test.
    void init()
    {
        m_prompter.clear();
        m_tournament = std::make_unique<Tournament>(m_time, m_sound, QString());
        m_window = std::make_unique<QWidget>();
        m_tab = new TablesTab(m_tournament->settings(), seating(), entrants(), m_window.get());
        // TableRequests gets the scripted prompter, so the draw confirmation, the button question
        // and the move dialog's messages are all recorded there.
        auto *requests = new TableRequests(m_tournament->entrantSeating(), seating(), m_prompter, m_window.get());
        connect(m_tab, &TablesTab::drawRequested, requests, &TableRequests::draw);
        connect(m_tab, &TablesTab::moveRequested, requests, &TableRequests::chooseMove);
        m_window->resize(1024, 700);
        m_window->show();
    }

    // The window goes first because the tab and the requests were built on the tournament's
    // settings, seating and entrants.
    void cleanup()
    {
        m_window.reset();
        m_tournament.reset();
        QVERIFY(m_prompter.unexpected.isEmpty());
    }

    void settingsAreTheTournaments()
    {
        QCOMPARE(control<QSpinBox>("eSeatsPerTable")->value(), 10);
        QCOMPARE(control<QSpinBox>("eFinalTableSeats")->value(), 10);
        QCOMPARE(control<QSpinBox>("eBalanceAt")->value(), 2);
        control<QSpinBox>("eSeatsPerTable")->setValue(9);
        // The final table follows until it is set itself.
        QCOMPARE(control<QSpinBox>("eFinalTableSeats")->value(), 9);
        // Only the spin box follows the change of seats per table; the stored final-table size
        // stays unset.
        QCOMPARE(m_tournament->settings().seating().finalTableSeats, std::nullopt);
        control<QSpinBox>("eFinalTableSeats")->setValue(8);
        control<QSpinBox>("eBalanceAt")->setValue(3);
        SeatingSettings expected;
        expected.seatsPerTable = 9;
        expected.finalTableSeats = 8;
        expected.balanceAt = 3;
        QCOMPARE(m_tournament->settings().seating(), expected);
        QCOMPARE(seating().settings(), expected);
        // A settings file loaded shows at once.
        TournamentSettings::Values values = m_tournament->settings().values();
        // A default-constructed seating block stands in for a freshly loaded file; the spin boxes
        // must return to 10 and 2.
        values.seating = {};
        m_tournament->settings().setValues(values);
        QCOMPARE(control<QSpinBox>("eSeatsPerTable")->value(), 10);
        QCOMPARE(control<QSpinBox>("eBalanceAt")->value(), 2);
    }

    void drawAndDrawAgain()
    {
        // The model testers check the grids' models for consistency through the resets that
        // drawing causes.
        QAbstractItemModelTester seatsTester(grid("sgSeats")->model());
        QAbstractItemModelTester movesTester(grid("sgMoves")->model());
        auto *draw = control<QPushButton>("btnDrawSeats");
        // With no entrants there is nothing to draw, so both buttons start disabled.
        QVERIFY(!draw->isEnabled());
        QVERIFY(!control<QPushButton>("btnMovePlayer")->isEnabled());
        QCOMPARE(grid("sgSeats")->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nickname"));
        QCOMPARE(grid("sgMoves")->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Why"));
        buyIn(26);
        QVERIFY(draw->isEnabled());
        draw->click();
        // Twenty-six players need three tables of ten, and the draw splits them as evenly as it
        // can: 9, 9 and 8.
        QCOMPARE(summary(), "3 tables, 26 players: 9" + middleDot + "9" + middleDot + "8");
        const QStringList drawn = rows("sgSeats");
        QCOMPARE(drawn.size(), 26);
        // Rows are ordered by table, so the first row is at table 1 and the last at table 3.
        QVERIFY(drawn.first().startsWith("1|"));
        QVERIFY(drawn.last().startsWith("3|"));
        QCOMPARE(rows("sgMoves"), QStringList{"||||"});
        QVERIFY(control<QPushButton>("btnMovePlayer")->isEnabled());

        // A second draw asks for confirmation with No as the default; the queued No leaves every
        // seat as it was.
        m_prompter.answerNo();
        draw->click();
        QCOMPARE(m_prompter.shown.last().text, QStringLiteral("Draw all seats again?"));
        QCOMPARE(m_prompter.shown.last().defaultText, QStringLiteral("No"));
        QCOMPARE(rows("sgSeats"), drawn);
    }

    // Two out at the second table: the first gives a player, the button's seat is asked; two more out:
    // the director cancels, a random player moves and the director is told who.
    void balanceAsksForTheButton()
    {
        buyIn(20);
        // Indexes 0 to 9 (P01 to P10) fill table 1 and indexes 10 to 19 (P11 to P20) fill table 2.
        layOut({10, 10});
        QAbstractItemModelTester movesTester(grid("sgMoves")->model());
        // P11 leaves table 2, making the tables 10 and 9; a difference of 1 is below balanceAt 2,
        // so nothing is asked.
        eliminate(10);
        QVERIFY(m_prompter.shown.isEmpty());
        m_prompter.answerText(QStringLiteral("Seat 3"));
        // P12 leaves as well, making the tables 10 and 8. That difference reaches balanceAt, so a
        // player must leave table 1 and the button is asked for there.
        eliminate(11);
        QCOMPARE(m_prompter.shown.size(), 1);
        const ScriptedPrompter::Shown asked = m_prompter.shown.first();
        QCOMPARE(asked.kind, ScriptedPrompter::Kind::Choice);
        QCOMPARE(asked.text, QStringLiteral("Table 1: which seat has the dealer button?"));
        // The options arrive newline-joined in the default text, one for each of table 1's ten
        // players.
        QCOMPARE(asked.defaultText.split('\n').size(), 10);
        QCOMPARE(summary(), "2 tables, 18 players: 9" + middleDot + "9");
        const QStringList moved = rows("sgMoves");
        QCOMPARE(moved.size(), 1);
        // With the button answered as seat 3, the player from seat 6 of table 1 moves into one of
        // the two seats P11 and P12 left free at table 2.
        QVERIFY2(moved.first().endsWith("|Table 1, Seat 6|Table 2, Seat 1|Balance")
                     || moved.first().endsWith("|Table 1, Seat 6|Table 2, Seat 2|Balance"),
                 qPrintable(moved.first()));

        // The queued Cancel answers the next button question. P13 and P14 then leave table 2 (9
        // against 8, then 9 against 7), a balance is made, and a notice reports which player
        // moved.
        m_prompter.answerCancel();
        eliminate(12);
        eliminate(13);
        QCOMPARE(m_prompter.shown.size(), 3);
        QCOMPARE(m_prompter.shown.at(1).text, QStringLiteral("Table 1: which seat has the dealer button?"));
        QVERIFY2(m_prompter.shown.at(2).text.startsWith(QStringLiteral("No button given at Table 1: ")),
                 qPrintable(m_prompter.shown.at(2).text));
        QCOMPARE(summary(), "2 tables, 16 players: 8" + middleDot + "8");
        QCOMPARE(rows("sgMoves").size(), 2);
        // After the cancelled answer has been handled, no question is left pending.
        QVERIFY(!seating().question());
    }

    void moveByHand()
    {
        buyIn(12);
        layOut({6, 6});
        QAbstractItemModelTester seatsTester(grid("sgSeats")->model());
        // With no row selected, clicking the move button only shows a message.
        control<QPushButton>("btnMovePlayer")->click();
        QCOMPARE(m_prompter.shown.last().text, QStringLiteral("Select a Player first."));

        // Row 0 is P01 at table 1, seat 1.
        grid("sgSeats")->selectRow(0);
        control<QPushButton>("btnMovePlayer")->click();
        auto *dialog = control<MovePlayerDialog>(QStringLiteral("frmMovePlayer"));
        QTRY_VERIFY(dialog->isVisible());
        auto *tables = dialog->findChild<QComboBox *>(QStringLiteral("cbTable"));
        auto *seats = dialog->findChild<QComboBox *>(QStringLiteral("cbSeat"));
        tables->setCurrentIndex(tables->findText(QStringLiteral("Table 2")));
        // Table 2 has ten seats with six taken, so four free seats (7 to 10) are offered.
        QCOMPARE(seats->count(), 4);
        seats->setCurrentIndex(seats->findText(QStringLiteral("Seat 9")));
        dialog->findChild<QPushButton *>(QStringLiteral("btnMove"))->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(seating().plan().locate(0), (SeatLocation{2, 9}));
        QVERIFY(rows("sgMoves").first().endsWith("|P01|Table 1, Seat 1|Table 2, Seat 9|By hand"));
        // Moving P01 leaves 5 at table 1 and makes 7 at table 2.
        QCOMPARE(summary(), "2 tables, 12 players: 5" + middleDot + "7");
        // The next check balances again: the director is asked where the button is at table 2.
        m_prompter.answerText(QStringLiteral("Seat 9"));
        // P02 leaves table 1, making the tables 4 and 7. A difference of 3 reaches balanceAt, so a
        // player leaves table 2 and the 5 and 6 below follow.
        eliminate(1);
        QCOMPARE(m_prompter.shown.last().text, QStringLiteral("Table 2: which seat has the dealer button?"));
        // The seat options are listed in ascending order, so the seat of the hand-moved player, 9,
        // comes last.
        QCOMPARE(m_prompter.shown.last().defaultText.split('\n').last(), QStringLiteral("Seat 9"));
        QCOMPARE(summary(), "2 tables, 11 players: 5" + middleDot + "6");
        // The button at seat 9 of seats 1 to 6 and 9: seat 3 is big blind next.
        QVERIFY(rows("sgMoves").first().contains("|P09|Table 2, Seat 3|Table 1, Seat "));
        QVERIFY(rows("sgMoves").first().endsWith("|Balance"));
    }
};

QTEST_MAIN(TestTablesTab)
#include "tst_TablesTab.moc"

/*
 * Exercises the room's screen inside a running program through ProgramTestCase: buttons are
 * clicked, fake time is advanced with pass(), and the screen's labels are compared with the Timer
 * tab. Most tests call prepareTournament to build the same small tournament and then start() to
 * press the start button, in that order, before reading the screen. Layout checks resize the
 * window and measure each FitLabel's shown font. Other tests cover state texts and colours,
 * full-screen keys, the screen's group in the settings file, and seat-move notices with their
 * three-minute expiry.
 */
#include "core/Tournament.h"
#include "gui/TournamentScreen.h"
#include "gui/widgets/FitLabel.h"
#include "support/ProgramTestCase.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Expected time colours: the warning colour in the last minute, the dimmed one while paused, and
// black otherwise.
const QColor warningColor(200, 0, 0);
const QColor dimmedColor(150, 150, 165);

// The colour a label's text is painted with, taken from its palette's WindowText role.
QColor textColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// The room's screen on the whole program: what it shows at the sizes of a laptop, a television and a
// 4K projector, the director's buttons changing it and the Timer tab alike, and its window.
class TournamentScreenTest : public ProgramTestCase
{
    Q_OBJECT

private:
    // Three levels of 15 minutes, a 5-minute pause after the first; nine players bought in.
    void prepareTournament()
    {
        Tournament &played = tournament();
        played.settings().setName(QStringLiteral("Friday Deepstack"));
        played.structure().setLevels({Level{0, 25, 50, true}, Level{10, 50, 100, false}, Level{25, 100, 200, false}});
        played.settings().setLevelMinutes(15);
        played.settings().setPauseMinutes(5);
        QList<Entrant> entrants;
        for (int number = 1; number <= 9; ++number) {
            Entrant entrant;
            entrant.playerId = number;
            entrant.nickname = QStringLiteral("Player %1").arg(number);
            // Only player 9 has a place, so eight are still playing, which the seating test's two
            // tables of four rely on.
            entrant.place = number == 9 ? 9 : 0;
            entrants << entrant;
        }
        played.entrants().setEntrants(entrants);
        played.settings().setPlayers(9);
        played.settings().setBuyIn(100);
        played.settings().setStartingChips(10000);
        // The five shares sum to 100 percent, and calculate must finish without asking anything.
        const QList<qint32> shares = {40, 25, 15, 10, 10};
        for (int place = 1; place <= shares.size(); ++place)
            played.settings().setPercentage(place, shares[place - 1]);
        QCOMPARE(played.prizeCalculation().calculate(Answers()), Outcome::done());
        // One value per chip slot; the label count in textsFitTheWindow expects six chip values.
        const QStringList values = {"25", "100", "500", "1000", "5000", "25000"};
        for (int slot = 0; slot < ChipSet::slotCount; ++slot)
            played.chips().setValue(slot, values[slot]);
    }

    void start() { widget<QPushButton>(QStringLiteral("btnStart"))->click(); }

    // Time passes; the clock's timer of the phase would have ticked.
    void pass(double seconds)
    {
        // Time is fake and no timer runs, so both tick handlers are called by hand after the time
        // moves.
        m_env->time.advanceSeconds(seconds);
        tournament().clock().levelTick();
        tournament().clock().pauseTick();
    }

    TournamentScreen &screen() { return m_app->openTournamentScreen(); }
    QLabel *screenLabel(const QString &name) { return screen().findChild<QLabel *>(name); }
    // The Timer tab's time line, which reads "Next Level in " followed by the time while a level
    // plays.
    QString timerTabTime() { return widget<QLabel>(QStringLiteral("lTime"))->text(); }

private slots:
    void textsFitTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("laptop") << QSize(800, 600);
        QTest::newRow("television") << QSize(1920, 1080);
        QTest::newRow("4K projector") << QSize(3840, 2160);
    }

    void textsFitTheWindow()
    {
        QFETCH(QSize, size);
        prepareTournament();
        start();
        // 61 seconds into a 15-minute level leave 13:59 to show.
        pass(61);
        TournamentScreen &shown = screen();
        shown.resize(size);
        QCOMPARE(shown.size(), size);
        QCOMPARE(shown.windowTitle(), QStringLiteral("[Friday Deepstack]"));

        QList<FitLabel *> texts;
        // Only labels that are shown and hold text are measured, so hidden or empty lines are left
        // out.
        for (FitLabel *label : shown.findChildren<FitLabel *>()) {
            if (label->isVisibleTo(&shown) && !label->text().isEmpty())
                texts << label;
        }
        // Every line of the board is there: name, level, time, blinds, ante, next, break, players, average,
        // prize, three payout lines and six chip values.
        QCOMPARE(texts.size(), 19);
        // Each text must be at least 4% of the height: 24 px at 600, 44 at 1080 (43.2 rounded up)
        // and 87 at 2160.
        const int smallest = qCeil(0.04 * size.height());
        for (FitLabel *label : std::as_const(texts)) {
            const QString what = label->objectName() + QStringLiteral(" \"") + label->text() + QLatin1Char('"');
            QVERIFY2(shown.rect().contains(label->geometry()), qPrintable(what));
            const QFont font = label->shownFont();
            QVERIFY2(font.pixelSize() >= smallest, qPrintable(what + QStringLiteral(" %1 px").arg(font.pixelSize())));
            const QFontMetrics metrics(font);
            // shownFont is the font the label draws with, so the text's width measured in it must
            // fit the label's contents width.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(), qPrintable(what));
            // The ink of the centred line, descenders included, stays inside the label.
            const int baseline = (label->height() - metrics.height()) / 2 + metrics.ascent();
            const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, baseline);
            QVERIFY2(ink.top() >= 0 && ink.bottom() < label->height(),
                     qPrintable(what
                                + QStringLiteral(" ink %1..%2 in %3 h %4 a %5")
                                      .arg(ink.top())
                                      .arg(ink.bottom())
                                      .arg(label->height())
                                      .arg(metrics.height())
                                      .arg(metrics.ascent())));
            // Each pair is compared both ways, and any overlap fails with both names.
            for (FitLabel *other : std::as_const(texts)) {
                if (other != label)
                    QVERIFY2(!label->geometry().intersects(other->geometry()),
                             qPrintable(what + QStringLiteral(" overlaps ") + other->objectName()));
            }
        }
        auto *time = qobject_cast<FitLabel *>(screenLabel(QStringLiteral("lScreenTime")));
        QCOMPARE(time->text(), QStringLiteral("13:59"));
        const int digitHeight =
            QFontMetrics(time->shownFont()).tightBoundingRect(QStringLiteral("0123456789")).height();
        // The clock's digits must fill at least a quarter of the height, which is 150 px in the
        // laptop window.
        QVERIFY2(digitHeight * 4 >= size.height(), qPrintable(QString::number(digitHeight)));
    }

    void stateTexts_data()
    {
        QTest::addColumn<double>("playedSeconds");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QColor>("timeColor");

        // Rows: seconds played, whether Pause is pressed, the state line (empty means hidden), the
        // time shown and its colour.
        QTest::newRow("playing") << 60.0 << false << ""
                                 << "14:00" << QColor(Qt::black);
        // 841 seconds leave 59 of the level's 900, inside the last minute.
        QTest::newRow("last minute") << 14 * 60.0 + 1 << false << ""
                                     << "00:59" << warningColor;
        QTest::newRow("paused") << 120.0 << true << "PAUSED"
                                << "13:00" << dimmedColor;
        // Past the 15-minute level, a minute into the 5-minute break leaves 04:00.
        QTest::newRow("break") << 15 * 60.0 + 60 << false << "BREAK"
                               << "04:00" << QColor(Qt::black);
    }

    void stateTexts()
    {
        QFETCH(double, playedSeconds);
        QFETCH(bool, paused);
        QFETCH(QString, state);
        QFETCH(QString, time);
        QFETCH(QColor, timeColor);
        prepareTournament();
        start();
        QLabel *stateLine = screenLabel(QStringLiteral("lScreenState"));
        QLabel *timeLabel = screenLabel(QStringLiteral("lScreenTime"));
        // The level's end is passed on its own first so it is reached before the rest of the time
        // counts toward the break.
        if (playedSeconds > 15 * 60) {
            pass(15 * 60);
            pass(playedSeconds - 15 * 60);
        } else {
            pass(playedSeconds);
        }
        if (paused)
            widget<QPushButton>(QStringLiteral("btnPause"))->click();
        QCOMPARE(stateLine->isVisibleTo(&screen()), !state.isEmpty());
        QCOMPARE(stateLine->text(), state);
        QCOMPARE(timeLabel->text(), time);
        QCOMPARE(textColor(timeLabel), timeColor);
        // A screen reader hears what is shown.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(timeLabel);
        QVERIFY(spoken);
        // The accessible name follows the shown time.
        QCOMPARE(spoken->text(QAccessible::Name), time);
    }

    void lastLevelIsSaid()
    {
        prepareTournament();
        start();
        tournament().clock().nextLevel();
        tournament().clock().nextLevel();
        tournament().clock().nextLevel();
        QCOMPARE(screenLabel(QStringLiteral("lScreenState"))->text(), QStringLiteral("Last Level reached!"));
        QCOMPARE(timerTabTime(), QStringLiteral("Last Level reached!"));
    }

    void buttonsChangeBothViewsAtOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("blinds");

        // At 70 seconds in the clock reads 13:50, and one minute more or less gives 14:50 or
        // 12:50. Next level restarts the clock at 15:00 with 50 / 100; previous level from the
        // first level keeps 25 / 50 and also restarts the clock.
        QTest::newRow("+1 min") << "btnAddMinute"
                                << "14:50"
                                << "25 / 50";
        QTest::newRow("-1 min") << "btnRemoveMinute"
                                << "12:50"
                                << "25 / 50";
        QTest::newRow("next level") << "btnNextLevel"
                                    << "15:00"
                                    << "50 / 100";
        QTest::newRow("previous level") << "btnPreviousLevel"
                                        << "15:00"
                                        << "25 / 50";
    }

    void buttonsChangeBothViewsAtOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, time);
        QFETCH(QString, blinds);
        prepareTournament();
        // The screen is opened before start so both views exist when the button is pressed.
        screen();
        auto *control = widget<QPushButton>(button);
        // The button stays disabled until the clock starts.
        QVERIFY(!control->isEnabled());
        start();
        pass(70);
        QVERIFY(control->isEnabled());
        control->click();
        QCOMPARE(screenLabel(QStringLiteral("lScreenTime"))->text(), time);
        QCOMPARE(timerTabTime(), QStringLiteral("Next Level in ") + time);
        QCOMPARE(screenLabel(QStringLiteral("lScreenBlinds"))->text(), blinds);
        // The Timer tab shows the blinds in two labels, joined here to compare with the screen's
        // single line.
        QCOMPARE(widget<QLabel>(QStringLiteral("lSmallBlind"))->text() + QStringLiteral(" / ")
                     + widget<QLabel>(QStringLiteral("lBigBlind"))->text(),
                 blinds);
    }

    void fullScreenByKeysAndDoubleClick()
    {
        prepareTournament();
        TournamentScreen &shown = screen();
        QVERIFY(shown.isVisible());
        QVERIFY(!shown.isFullScreen());
        // F11 toggles full screen, Escape only leaves it, and a double click enters it.
        QTest::keyClick(&shown, Qt::Key_F11);
        QVERIFY(shown.isFullScreen());
        QTest::keyClick(&shown, Qt::Key_Escape);
        QVERIFY(!shown.isFullScreen());
        QTest::mouseDClick(&shown, Qt::LeftButton);
        QVERIFY(shown.isFullScreen());
        QTest::keyClick(&shown, Qt::Key_F11);
        QVERIFY(!shown.isFullScreen());
    }

    void f11InTheMainWindowOpensTheScreen()
    {
        // The main window must be active for the key press to reach it.
        mainWindow().show();
        mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
        // No screen exists until F11 is pressed.
        QVERIFY(!mainWindow().findChild<TournamentScreen *>());
        QTest::keyClick(&mainWindow(), Qt::Key_F11);
        auto *shown = mainWindow().findChild<TournamentScreen *>(QStringLiteral("frmTournamentScreen"));
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        // The screen is a child of the main window yet is its own top-level window.
        QVERIFY(shown->isWindow());
    }

    void screenIsRemembered()
    {
        screen().close();
        // Closing the screen writes its group to the program's settings file, and the file's text
        // is printed if the group is missing.
        QFile settings(m_env->services.settings.filePath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray written = settings.readAll();
        QVERIFY2(written.contains("[TournamentScreen]"), written.constData());
    }

    // A move is shown over the chips for three minutes; the final table says so instead of its moves.
    void seatMovesShowForThreeMinutes()
    {
        prepareTournament();
        Tournament &played = tournament();
        SeatingSettings seating;
        // Five seats per table with balanceAt 4 put the eight players at two tables of four.
        seating.seatsPerTable = 5;
        seating.balanceAt = 4;
        played.settings().setSeating(seating);
        QVERIFY(played.entrantSeating().draw({}).isDone());
        QCOMPARE(played.seating().summary(), QStringLiteral("2 tables, 8 players: 4 \u00B7 4"));
        start();
        QLabel *newest = screenLabel(QStringLiteral("lScreenSeatMove1"));
        // No move has happened yet, so the newest-move line is hidden.
        QVERIFY(!newest->isVisibleTo(&screen()));

        const SeatingTable &first = played.seating().plan().tables().at(0);
        const qint32 moved = first.at(first.occupiedSeats().first()).key;
        // The first occupied seat at table 1 is moved by hand to the first empty seat at table 2.
        const SeatLocation to{2, played.seating().plan().tables().at(1).emptySeats().first()};
        QVERIFY(played.seating().moveByHand(moved, to).isDone());
        const QString line = QStringLiteral("Player %1 \u2192 Table 2, Seat %2").arg(moved + 1).arg(to.seat);
        QCOMPARE(newest->text(), line);
        QVERIFY(newest->isVisibleTo(&screen()));
        // Notices expire only when expire() is called: at 179 seconds the notice still shows, and
        // at 180 it is gone.
        m_env->time.advanceSeconds(179);
        played.seatNotices().expire();
        QCOMPARE(newest->text(), line);
        m_env->time.advanceSeconds(1);
        played.seatNotices().expire();
        QVERIFY(!newest->isVisibleTo(&screen()));

        // Out at the fuller table until five are left: the final table.
        while (played.entrants().playingCount() > 5) {
            const QList<SeatingTable> &tables = played.seating().plan().tables();
            const SeatingTable &fuller =
                tables.at(0).playerCount() >= tables.at(1).playerCount() ? tables.at(0) : tables.at(1);
            played.entrants().eliminate(fuller.at(fuller.occupiedSeats().first()).key);
        }
        QCOMPARE(played.seating().plan().tableCount(), 1);
        // The newest line now reports the final-table draw, and the second line stays hidden.
        QCOMPARE(newest->text(), QStringLiteral("Final table: seats drawn"));
        QVERIFY(!screenLabel(QStringLiteral("lScreenSeatMove2"))->isVisibleTo(&screen()));
    }
};

// QTEST_MAIN creates a full widget application, which the screen and main window need.
QTEST_MAIN(TournamentScreenTest)
#include "tst_TournamentScreen.moc"
